/*
 * Draws the check box and the radio button and turns mouse clicks into state changes and dialog
 * events. Both work in two steps: Press records a button press inside the control and asks for the
 * focus, and a later release inside completes the click. The check box then flips its state, while
 * the radio button sets its own and has the dialog uncheck the rest of its group.
 */
#include "interface/CCheckBox.h"

#include "graphics/CGraphics.h"
#include "interface/CDialogController.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr SI16 kCheckBoxFrame = 7;
constexpr SI16 kCheckMarkFrame = 8;
constexpr SI16 kRadioBoxFrame = 9;
constexpr SI16 kRadioMarkFrame = 13;

}  // namespace

// ---- CCheckBox ----

CCheckBox::CCheckBox(CDialogController* parent) : CButton(parent) {}
CCheckBox::~CCheckBox() = default;

void CCheckBox::Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag,
                       SI16 pieces, SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth,
                       SI16 surfaceHeight) {
    // The base gets the width without the box: 100 is passed on as 88, and DrawBox shifts the
    // caption by the same 12, so box and caption together span the asked 100.
    CControllerObj::Create(id, CONTROLLER_KIND_CHECKBOX, imageFile, imageFrame, frameFlag, pieces, x, y,
                           static_cast<SI16>(width - kCheckBoxSize), height, surfaceWidth, surfaceHeight);
    SetText(text, BUTTON_FORMAT);
}

// The state is stored before the event goes out, so a handler that reads IsChecked gets the new
// value. An unchanged state is announced too, and a kind other than the two sends nothing.
void CCheckBox::SetCheck(bool checked, SI16 kind, bool notify) {
    m_bChecked = checked;
    if (!notify || !m_pParent) return;
    if (kind == CONTROLLER_KIND_CHECKBOX) m_pParent->Notify(EVENT_CHECKBOX_CHANGED, 1, this);
    else if (kind == CONTROLLER_KIND_RADIOBUTTON) m_pParent->Notify(EVENT_RADIOBUTTON_CHANGED, 1, this);
}

void CCheckBox::DrawBox(SI16 ox, SI16 oy, SI16 boxFrame, SI16 markFrame) {
    const SI32 x = m_siX + ox, y = m_siY + oy;
    const CSprFile* sheet = GetInterfaceSpr(m_pParent, kCheckBoxSheet);
    if (sheet) {
        g_Graphics.PutSpr(sheet, x, y, boxFrame, false);
        if (m_bChecked) g_Graphics.PutSpr(sheet, x, y, markFrame, false);
    }
    // Without the sheet there is no box to make room for, so the caption starts at the left edge.
    DrawTextImage(sheet ? x + kCheckBoxSize : x, y);
}

void CCheckBox::Draw(SI16 x, SI16 y, SI16) { DrawBox(x, y, kCheckBoxFrame, kCheckMarkFrame); }

bool CCheckBox::Press(UI32 message, SI16 x, SI16 y) {
    // A fast second click can arrive as a double-click message instead of a button-down; it has to
    // count as a press or that click would be lost.
    if ((message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) || !IsInside(x, y)) return false;
    m_bLeftPressed = true;
    if (m_pParent) m_pParent->SetFocusByMouse(this);
    return true;
}

bool CCheckBox::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t*, intptr_t*) {
    if (!IsUsable()) return false;
    if (Press(message, x, y)) return true;
    // a release outside keeps the press, so the next release inside toggles
    if (message != WM_LBUTTONUP || !m_bLeftPressed || !IsInside(x, y)) return false;
    m_bLeftPressed = false;
    SetCheck(!m_bChecked, m_siKind, true);
    return true;
}

// ---- CRadioButton ----

CRadioButton::CRadioButton(CDialogController* parent) : CCheckBox(parent) {}
CRadioButton::~CRadioButton() = default;

void CRadioButton::Create(SI16 id, const char* text, const char* imageFile, SI16 imageFrame, bool frameFlag,
                          SI16 pieces, SI16 x, SI16 y, SI16 width, SI16 height, SI16 surfaceWidth,
                          SI16 surfaceHeight, SI32 group) {
    CControllerObj::Create(id, CONTROLLER_KIND_RADIOBUTTON, imageFile, imageFrame, frameFlag, pieces, x, y,
                           static_cast<SI16>(width - kCheckBoxSize), height, surfaceWidth, surfaceHeight);
    m_siGroup = group;
    SetText(text, BUTTON_FORMAT);
}

void CRadioButton::Select() {
    m_bChecked = true;
    if (m_pParent) m_pParent->ClearRadioGroup(m_siGroup, m_siId);
}

void CRadioButton::Draw(SI16 x, SI16 y, SI16) { DrawBox(x, y, kRadioBoxFrame, kRadioMarkFrame); }

bool CRadioButton::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t*, intptr_t*) {
    if (!IsUsable()) return false;
    if (Press(message, x, y)) return true;
    if (message != WM_LBUTTONUP || !m_bLeftPressed || !IsInside(x, y)) return false;
    m_bLeftPressed = false;
    // Copied before the event goes out: a handler may remove this button, so nothing after
    // SetCheck reads a member.
    CDialogController* dialog = m_pParent;
    const SI32 group = m_siGroup;
    const SI16 id = m_siId;
    CCheckBox::SetCheck(true, m_siKind, true);
    // even a button already checked sends the events again
    if (dialog) dialog->UncheckRadioGroup(group, id);
    return true;
}
