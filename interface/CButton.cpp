/*
 * Draws push, tab and icon buttons and turns mouse, key and hot-key input into notices to the
 * parent dialog. Input sets the press flags, and drawing reads them to choose the sprite frame, so
 * the picture needs no separate update. A press takes the mouse capture and the matching release
 * gives it back. The tooltip works in two halves: a mouse move hands over the text, and drawing a
 * hovered button asks for it to be shown.
 */
#include "interface/CButton.h"

#include <algorithm>
#include <cstring>

#include "graphics/CGraphics.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr uintptr_t kEnterKey = 13;
constexpr uintptr_t kSpaceKey = 32;

}  // namespace

// ---- CButton ----

CButton::CButton(CDialogController* parent) : CStaticText(parent) { m_uiTextFormat = BUTTON_FORMAT; }

CButton::~CButton() = default;

void CButton::Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                     SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight) {
    CControllerObj::Create(id, CONTROLLER_KIND_BUTTON, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
    // The format is read at this moment, so one changed before Create takes effect for the first
    // text.
    SetText(text, static_cast<SI32>(m_uiTextFormat));
}

void CButton::SetToolTip(const char* text) {
    if (!text) {
        m_bToolTip = false;
        return;
    }
    // The buffer is allocated with the first text and then reused; turning the tooltip off clears
    // just the flag and keeps the buffer.
    if (!m_pToolTipText) m_pToolTipText = std::make_unique<char[]>(kButtonToolTipSize);
    CopyText(m_pToolTipText.get(), kButtonToolTipSize, text);
    m_bToolTip = true;
}

void CButton::MarkToolTipWanted() {
    if (CInterfaceMgr* mgr = GetManager()) mgr->m_bToolTipWanted = true;
}

void CButton::OfferToolTip(SI16 x, SI16 y) {
    if (!HasToolTip() || !IsInside(x, y)) return;
    if (CInterfaceMgr* mgr = GetManager())
        if (CToolTip* tip = mgr->GetToolTip()) tip->SetText(m_pToolTipText.get(), TOOLTIP_STYLE_TAGGED);
}

// The order of the tests is the priority: disabled beats pressed, pressed beats over. Focus
// without the mouse looks like over but does not ask for the tooltip.
SI16 CButton::ButtonState() {
    if (!m_bEnable) return BUTTON_STATE_DISABLED;
    if (m_bLeftPressed) return BUTTON_STATE_PRESSED;
    if (m_bMouseOver) {
        if (HasToolTip()) MarkToolTipWanted();
        return BUTTON_STATE_OVER;
    }
    return m_bFocus ? BUTTON_STATE_OVER : BUTTON_STATE_NORMAL;
}

// Advances once per call, so the fade runs at the drawing rate. With sliced frames and f = 0,
// hovering gives 6, 9, 12 and stays at 12; leaving gives 9, 6 and then 0. With single frames
// hovering gives 3, 4, 4 and leaving 3, 2, 0. Pressed and disabled reset the animation, so it
// starts afresh afterwards.
SI32 CButton::GlowFrame(SI16 state) {
    const SI32 f = m_siImageFrame;
    const bool sliced = m_bFrameFlag;  // three frames a state
    if (state == BUTTON_STATE_PRESSED || state == BUTTON_STATE_DISABLED) {
        m_uiGlowStep = 0;
        m_uiGlowMode = 0;
        if (state == BUTTON_STATE_PRESSED) return f + (sliced ? 3 : 1);
        return f + (sliced ? 15 : 5);
    }
    if (state == BUTTON_STATE_OVER) {
        const SI32 before = m_uiGlowStep;
        m_uiGlowStep = static_cast<UI16>(std::min(m_uiGlowStep + 1, 2));
        m_uiGlowMode = 2;
        return sliced ? f + 6 + 3 * before : f + 2 + m_uiGlowStep;
    }
    if (m_uiGlowMode == 2) {
        if (m_uiGlowStep > 0) {
            --m_uiGlowStep;
            return sliced ? f + 6 + 3 * m_uiGlowStep : f + 2 + m_uiGlowStep;
        }
        m_uiGlowMode = 0;
    }
    return f;
}

void CButton::DrawButton(SI16 ox, SI16 oy, SI16 state, const char* arrowFile, SI16 arrowFirst) {
    const SI32 x = m_siX + ox, y = m_siY + oy;
    const bool combo = m_siKind == CONTROLLER_KIND_COMBOBOX;
    const bool glow = m_bGlow && !combo;
    // Computed before the sprite is fetched, so the animation moves on even when the image is
    // missing.
    const SI32 glowFrame = glow ? GlowFrame(state) : 0;
    if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
        const SI16 f = m_siImageFrame;
        if (glow) {
            if (m_bFrameFlag)
                DrawFrameRect(spr, m_siDrawMode, static_cast<SI16>(glowFrame), m_siAlphaLevel, static_cast<SI16>(x),
                              static_cast<SI16>(y), m_siWidth, m_siHeight, 3, true);
            else
                PutInterfaceSpr(spr, x, y, glowFrame, m_siDrawMode, m_siAlphaLevel, false);
        } else if (m_bFrameFlag) {
            // Three slices a state: a plain button at frame 10 draws its disabled state from 19,
            // while a combo box keeps 10 whatever its state.
            const SI16 frame = combo ? f : static_cast<SI16>(f + 3 * state);
            DrawFrameRect(spr, m_siDrawMode, frame, m_siAlphaLevel, static_cast<SI16>(x), static_cast<SI16>(y),
                          m_siWidth, m_siHeight, 3, true);
        } else {
            PutInterfaceSpr(spr, x, y, f + state, m_siDrawMode, m_siAlphaLevel, false);
        }
    }
    DrawTextImage(x, y);
    if (combo && m_bFrameFlag && arrowFile) {
        if (const CSprFile* arrow = GetInterfaceSpr(m_pParent, arrowFile))
            g_Graphics.PutSpr(arrow, x + m_siWidth - arrow->GetXSize() - 1, y + 1, arrowFirst + state, false);
    }
}

void CButton::Draw(SI16 x, SI16 y, SI16) { DrawButton(x, y, ButtonState(), nullptr, 0); }

bool CButton::KeyProc(UI32 message, uintptr_t* wParam, intptr_t*) {
    if (!IsUsable() || !m_bFocus) return false;
    if (message != WM_CHAR || !wParam || (*wParam != kEnterKey && *wParam != kSpaceKey)) return false;
    m_bLeftPressed = false;
    if (m_pParent) m_pParent->Notify(EVENT_BUTTON_CLICKED, 1, this);
    return true;
}

bool CButton::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t*, intptr_t*) {
    if (!IsUsable()) return false;
    CDialogController* dialog = m_pParent;
    switch (message) {
        case WM_MOUSEMOVE: OfferToolTip(x, y); return false;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            if (!IsInside(x, y)) return false;
            (message == WM_LBUTTONDOWN ? m_bLeftPressed : m_bRightPressed) = true;
            SetInterfaceCapture(true);
            if (dialog) dialog->SetFocusByMouse(this);
            return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            // The press flag records that the press began on this button. A release without it is
            // ignored; a release outside the rectangle ends the capture but reports no click,
            // which lets the user back out.
            bool& pressed = message == WM_LBUTTONUP ? m_bLeftPressed : m_bRightPressed;
            if (!pressed) return false;
            pressed = false;
            SetInterfaceCapture(false);
            if (IsInside(x, y) && dialog)
                dialog->Notify(message == WM_LBUTTONUP ? EVENT_BUTTON_CLICKED : EVENT_BUTTON_RCLICKED, 1, this);
            return true;
        }
        case WM_LBUTTONDBLCLK:
            // Windows sends down, up, double click, up. The second press arrives as this message
            // and sets no flag, so a double click reports one click and one double click.
            if (IsInside(x, y) && dialog) dialog->Notify(EVENT_BUTTON_DBCLICKED, 1, this);
            return true;
        default: return false;
    }
}

void CButton::OnHotKey() {
    if (m_pParent) m_pParent->Notify(EVENT_BUTTON_CLICKED, 1, this);
}

// ---- CTabButton ----

CTabButton::CTabButton(CDialogController* parent) : CButton(parent) {}
CTabButton::~CTabButton() = default;

void CTabButton::Draw(SI16 ox, SI16 oy, SI16) {
    const SI32 x = m_siX + ox, y = m_siY + oy;
    const SI32 f = m_siImageFrame;
    // Frame f is the current or pressed tab, f + 1 the idle one and f + 3 the disabled one, which
    // wins over selected. Hovering changes no frame here.
    SI32 frame = f + 1;
    if (!m_bEnable) frame = f + 3;
    else if (m_bLeftPressed || m_siSelected == 1) frame = f;
    if (!m_bLeftPressed && m_bMouseOver && HasToolTip()) MarkToolTipWanted();
    // With the slice flag or the glow flag set no image is drawn, and the tab shows its text
    // alone.
    if (!m_bFrameFlag && !m_bGlow)
        PutInterfaceSpr(GetInterfaceSpr(m_pParent, m_szImageFile), x, y, frame, m_siDrawMode, m_siAlphaLevel, false);
    DrawTextImage(x, y);
}

// ---- CIconButton ----

CIconButton::CIconButton(CDialogController* parent) : CButton(parent) {}
CIconButton::~CIconButton() = default;

void CIconButton::SetIconFile(const char* name) {
    if (name) CopyText(m_szIconFile, sizeof m_szIconFile, name);
}

void CIconButton::Draw(SI16 ox, SI16 oy, SI16) {
    const SI32 x = m_siX + ox, y = m_siY + oy;
    SI16 state = BUTTON_STATE_NORMAL;
    if (!m_bEnable) {
        state = BUTTON_STATE_DISABLED;
    } else if (m_bLeftPressed) {
        state = BUTTON_STATE_PRESSED;
    } else if (m_bMouseOver) {
        if (HasToolTip()) MarkToolTipWanted();
        state = BUTTON_STATE_OVER;
    } else if (m_bFocus) {
        state = BUTTON_STATE_PRESSED;  // focus alone shows as pressed here
    }
    if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
        if (m_bFrameFlag)
            DrawFrameRect(spr, INTERFACE_DRAW_OPAQUE, static_cast<SI16>(m_siImageFrame + 3 * state), m_siAlphaLevel,
                          static_cast<SI16>(x), static_cast<SI16>(y), m_siWidth, m_siHeight, 3, true);
        else
            g_Graphics.PutSpr(spr, x, y, m_siImageFrame + state, false);
    }
    // Drawn between background and text, with the same frame and place whatever the state; a
    // pressed button does not shift its icon.
    if (const CSprFile* icon = GetInterfaceSpr(m_pParent, m_szIconFile))
        g_Graphics.PutSpr(icon, x + m_siIconX, y + m_siIconY, m_siIconFrame, false);
    DrawTextImage(x + m_siTextX, y + m_siTextY);
}
