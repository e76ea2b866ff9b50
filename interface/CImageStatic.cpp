/*
 * Gives dialogs two picture controls: one that turns mouse messages into numbered events for its
 * parent, and one that only draws a frame. MouseProc stores the pointer position or the wheel
 * steps in the control before it calls Send, so the parent's handler can read them back from the
 * control it is handed. The pressed flags tie a button press to its later release, even one
 * outside the picture. A tooltip takes two halves: MouseProc hands the text to the manager's
 * shared tip, and Draw asks for the tip to be shown.
 */
#include "interface/CImageStatic.h"

#include "graphics/CGraphics.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceDraw.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

// ---- CImageStatic ----

CImageStatic::CImageStatic(CDialogController* parent) : CControllerObj(parent) {}
CImageStatic::~CImageStatic() = default;

void CImageStatic::Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x,
                          SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight) {
    CControllerObj::Create(id, CONTROLLER_KIND_IMAGESTATIC, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
}

// Null only lowers the flag; the buffer, its text and the style stay. The buffer is allocated at
// the first text and reused after that. An empty text raises the flag, yet no tip is asked for,
// because Draw and MouseProc also test the first character.
void CImageStatic::SetToolTip(const char* text, UI8 style) {
    if (!text) {
        m_bToolTip = false;
        return;
    }
    m_uiToolTipStyle = style;
    if (!m_pToolTipText) m_pToolTipText = std::make_unique<char[]>(kImageStaticToolTipSize);
    CopyText(m_pToolTipText.get(), kImageStaticToolTipSize, text);
    m_bToolTip = true;
}

void CImageStatic::GetMousePos(SI32* x, SI32* y) const {
    if (x) *x = m_siMouseX;
    if (y) *y = m_siMouseY;
}

void CImageStatic::StorePos(SI16 x, SI16 y) {
    // The arguments share the coordinates of m_siX and m_siY: with the control at 40, a pointer at
    // 55 is stored as 15. During a drag the result can be negative or lie beyond the size.
    m_siMouseX = x - m_siX;
    m_siMouseY = y - m_siY;
}

void CImageStatic::Send(SI32 event) {
    if (m_pParent) m_pParent->Notify(event, 1, this);
}

void CImageStatic::Draw(SI16 ox, SI16 oy, SI16) {
    CInterfaceMgr* mgr = GetManager();
    if (m_bMouseOver && m_bToolTip && m_pToolTipText && m_pToolTipText[0] && mgr) mgr->m_bToolTipWanted = true;
    DrawImage(ox, oy, false);
}

bool CImageStatic::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t*) {
    if (!IsUsable()) return false;
    const bool inside = IsInside(x, y);
    switch (message) {
        case WM_MOUSEMOVE:
            if (inside && m_bToolTip && m_pToolTipText && m_pToolTipText[0]) {
                CInterfaceMgr* mgr = GetManager();
                if (CToolTip* tip = mgr ? mgr->GetToolTip() : nullptr)
                    tip->SetText(m_pToolTipText.get(), m_uiToolTipStyle);
            }
            // This comes before the hover case and skips the inside test, so a drag keeps
            // reporting after the pointer has left the picture.
            if (m_bLeftPressed) {
                StorePos(x, y);
                Send(EVENT_IMAGESTATIC_DRAG);
                return true;
            }
            if (inside) {
                StorePos(x, y);
                Send(EVENT_IMAGESTATIC_MOUSEMOVE);
            }
            return false;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: {
            if (!inside) return false;
            SetInterfaceCapture(true);
            (message == WM_RBUTTONDOWN ? m_bRightPressed : m_bLeftPressed) = true;
            StorePos(x, y);
            // Read before Send, so the focus call does not depend on m_pParent after the handler
            // has run.
            CDialogController* dialog = m_pParent;
            Send(message == WM_LBUTTONDOWN     ? EVENT_IMAGESTATIC_LBUTTONDOWN
                 : message == WM_LBUTTONDBLCLK ? EVENT_IMAGESTATIC_LBUTTONDBLCLK
                                               : EVENT_IMAGESTATIC_RBUTTONDOWN);
            if (dialog) dialog->SetFocusByMouse(this);
            return true;
        }
        case WM_LBUTTONUP:
        case WM_RBUTTONUP: {
            bool& pressed = message == WM_LBUTTONUP ? m_bLeftPressed : m_bRightPressed;
            // A release counts only if the press began on this control.
            if (!pressed) return false;
            SetInterfaceCapture(false);
            pressed = false;
            if (inside) {
                StorePos(x, y);
                Send(message == WM_LBUTTONUP ? EVENT_IMAGESTATIC_LBUTTONUP : EVENT_IMAGESTATIC_RBUTTONUP);
            }
            return true;
        }
        case WM_MOUSEWHEEL:
            if (!inside) return false;
            // the high word of the word parameter is the signed delta
            m_siWheelSteps = static_cast<SI16>(((wParam ? *wParam : 0) >> 16) & 0xFFFF) / kWheelDelta;
            // The division drops parts of a notch: a delta of -240 gives -2 and 60 gives 0, and
            // the event is sent even then.
            Send(EVENT_IMAGESTATIC_WHEEL);
            return true;
        default: return false;
    }
}

// ---- COutLine ----

COutLine::COutLine(CDialogController* parent) : CControllerObj(parent) {}
COutLine::~COutLine() = default;

void COutLine::Create(SI16 id, const char*, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces,
                      SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight) {
    CControllerObj::Create(id, CONTROLLER_KIND_OUTLINE, imageFile, imageFrame, frameFlag, pieces, x, y, width,
                           height, surfaceWidth, surfaceHeight);
}

void COutLine::Draw(SI16 ox, SI16 oy, SI16) {
    if (m_bFrameFlag) {
        DrawImage(ox, oy, false);
        return;
    }
    if (m_siDrawMode != INTERFACE_DRAW_OPAQUE) return;
    const SI32 x = m_siX + ox, y = m_siY + oy, w = m_siWidth, h = m_siHeight;
    CGraphicsDevice& device = g_Graphics.Device();
    const UI16 dark = device.MakeRGB(115, 130, 175);
    const UI16 light = device.MakeRGB(248, 240, 224);
    device.DrawBox(x, y, x + w - 1, y + h - 1, dark);
    // The light lines run one pixel right of and below the dark ones, which gives the engraved
    // look. At x 10 with width 100 the dark box ends at 109 and the outer light line stands at
    // 110, one pixel outside the control's own size.
    device.DrawLine(x + 1, y + 1, x + w - 2, y + 1, light);
    device.DrawLine(x + 1, y + 1, x + 1, y + h - 2, light);
    device.DrawLine(x + 1, y + h, x + w, y + h, light);
    device.DrawLine(x + w, y + 1, x + w, y + h, light);
}
