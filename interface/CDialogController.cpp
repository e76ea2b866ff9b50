/*
 * Keeps a dialog's control list, child slots, focus and saved position, and carries window
 * messages to whichever control should handle them. MsgProc is the hub: it offers a message to the
 * focus control, then to the visible children, and only then sorts it into activation, key or
 * mouse handling. The focus and mouse-over pointers do not own their controls, so code that takes
 * a control out of the list has to clear them too. Manager-wide work such as z-order, modality and
 * deletion goes through Manager(), and is skipped when there is none. CDialogBase adds the
 * restored position and the close button on top; its CreateDialog is also what puts a top-level
 * dialog in the manager's list.
 */
#include "interface/CDialogController.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "NLib/NLog.h"
#include "graphics/PixelSnapshot.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceDraw.h"
#include "interface/InterfaceScreen.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {


bool IsKeyMessage(UI32 message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR || message == WM_SYSKEYDOWN ||
           message == WM_SYSKEYUP;
}

// Relies on the button messages lying between these two values in the Win32 numbering, so the
// range takes in presses, releases and double clicks of the first three buttons.
bool IsMouseMessage(UI32 message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

}  // namespace

CDialogController::CDialogController() : NNodePool(false) {}

// Unhooks the dialog from everything that points at it: controls, children, the parent's slots and
// the managers. Each pass of the first loop removes the node it fetched, which is what ends the
// loop.
CDialogController::~CDialogController() {
    // the dialog class deleted its controls; any left are let go, not deleted
    while (NListNode* node = GetUsedList()->GetFirst()) {
        auto* control = static_cast<CControllerObj*>(node);
        GetUsedList()->Remove(node);
        node->ClearLinks();
        control->m_pListOwner = nullptr;
        if (control->m_pParent == this) control->m_pParent = nullptr;
    }
    for (CDialogController*& child : m_pChild) {
        if (child && child->m_pParent == this) child->m_pParent = nullptr;
        child = nullptr;
    }
    if (m_pParent) {
        for (CDialogController*& slot : m_pParent->m_pChild)
            if (slot == this) slot = nullptr;
    }
    if (m_pListedIn) m_pListedIn->ForgetDialog(this);
    // A dialog that is not listed can still have been queued through Manager()'s fallback to the
    // main object's manager, so that manager has to forget it as well.
    if (CInterfaceMgr* mgr = GetInterfaceMgr()) mgr->ForgetDialog(this);
}

// ---- Virtual operations ----

void CDialogController::Action() {}
void CDialogController::DrawBack(SI16, SI16) {}
void CDialogController::DrawFront(SI16, SI16) {}
void CDialogController::DrawAfter(CSurface16*, SI16, SI16) {}

void CDialogController::ReleaseFocus() {
    for (CDialogController* child : m_pChild)
        if (child && child->m_bShow) child->ReleaseFocus();
    if (CControllerObj* focus = m_pFocusController) {
        // Cleared before SetFocus(false) runs, so code reached from that call already sees no
        // focus control and a nested ReleaseFocus does not notify the same control twice.
        m_pFocusController = nullptr;
        focus->SetFocus(false);
    }
    SetInterfaceCapture(false);
}

// Moves the focus between controls of this dialog only: the children's focus and the mouse capture
// stay as they are, unlike with ReleaseFocus. The new pointer is stored before either control is
// told.
void CDialogController::SetFocusController(CControllerObj* control) {
    CControllerObj* old = m_pFocusController;
    if (control == old) return;
    m_pFocusController = control;
    if (old) old->SetFocus(false);
    if (control) control->SetFocus(true);
}

void CDialogController::SetFocus(bool focus) {
    m_bFocus = focus;
    if (!focus) ReleaseFocus();
}

void CDialogController::RetMsgBox(bool, SI16, UI8*, SI16) {}
bool CDialogController::OnDrop(sDragItem*) { return false; }

// ---- Operations ----

CInterfaceMgr* CDialogController::Manager() const { return m_pListedIn ? m_pListedIn : GetInterfaceMgr(); }

// The flag marks the entry as written, which CreateDialog tests before using it. An id without an
// entry is ignored.
void CDialogController::WritePosition() const {
    if (sDialogPos* entry = g_clDialogPosTable.Get(m_siDialogId)) {
        entry->uiFlag = 1;
        entry->siX = m_siX;
        entry->siY = m_siY;
    }
}

// Two passes are needed. If the child sits in slot 3 and slot 1 has since been emptied, a single
// pass would store it again in slot 1, and it would be drawn and sent messages twice.
void CDialogController::RegisterChild(CDialogController* child) {
    for (CDialogController* slot : m_pChild)
        if (slot == child) return;
    for (CDialogController*& slot : m_pChild) {
        if (!slot) {
            slot = child;
            return;
        }
    }
    ReportError("Child Dialog Insert Error", "Child Dialog Num Exceed");
}

void CDialogController::Create(SI16 id, SI16 kind, CDialogController* parent, DialogCallback callback,
                               const char* title, const char* frameSprite, SI16 frameImage, bool frameFlag,
                               SI16 pieces, SI16 x, SI16 y, SI16 width, SI16 height, bool movable, bool spare,
                               bool closable) {
    m_siDialogId = id;
    m_siKind = kind;
    m_pParent = parent;
    if (parent) parent->RegisterChild(this);
    m_pCallback = callback;
    SetFrameSprite(frameSprite);
    m_siFrameImage = frameImage;
    m_bFrameFlag = frameFlag;
    m_siPieces = pieces;
    m_siX = x;
    m_siY = y;
    m_siWidth = width;
    m_siHeight = height;
    m_bMovable = movable;
    m_bSpare = spare;
    m_bClosable = closable;
    // Has to follow the width assignment, because SetTitle sizes the title surface from m_siWidth.
    SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    m_bCreated = true;
    m_bTopMost = false;
    m_uiOpenTime = GetMilliseconds();
}

void CDialogController::Show(bool show) {
    m_bShow = show;
    CInterfaceMgr* mgr = Manager();
    if (show) {
        if (m_siKind == DIALOG_KIND_TOP && mgr) mgr->BringToFront(this);
        m_uiOpenTime = GetMilliseconds();
        return;
    }
    // Only the manager's focus dialog clears the manager's focus, so hiding a dialog in the
    // background leaves the active one alone. ReleaseFocus still runs for this dialog's own
    // controls and the capture.
    if (mgr && mgr->m_pFocusDialog == this) mgr->ClearFocus();
    ReleaseFocus();
    WritePosition();
}

// The position is written even when no manager exists; in that case nothing is queued and the
// dialog stays alive.
void CDialogController::DeleteDialog() {
    WritePosition();
    if (CInterfaceMgr* mgr = Manager()) mgr->QueueDelete(this);
}

// A null control is reported as id 0, the id CreateDialog also gives the close button, so a
// callback that must tell them apart has to look at the control pointer.
void CDialogController::Notify(SI32 event, SI32, CControllerObj* control) {
    if (m_pCallback) m_pCallback(this, event, control ? control->m_siId : 0, control);
}

// With duplicate ids the control created first is found.
CControllerObj* CDialogController::GetController(SI16 id) const {
    for (CControllerObj* c = FirstController(); c; c = NextController(c))
        if (c->m_siId == id) return c;
    return nullptr;
}

void CDialogController::SetTopMost(bool topMost) {
    m_bTopMost = topMost;
    if (CInterfaceMgr* mgr = Manager()) mgr->SetTopMost(this, topMost);
}

void CDialogController::SetModal(bool modal) {
    m_bModal = modal;
    if (CInterfaceMgr* mgr = Manager()) mgr->SetModal(this, modal);
}

// The sums are made in SI32, so 32760 + 20 is tested as 32780 rather than wrapping. A listed
// dialog that would not fit drops the whole step instead of being moved part of the way; snapping
// comes after that test.
void CDialogController::MoveBy(SI16 dx, SI16 dy) {
    SI32 x = m_siX + dx;
    SI32 y = m_siY + dy;
    // a listed dialog's position is on the screen; a child's is relative to its parent
    if (m_pListedIn) {
        if (!m_pListedIn->FitsOnScreen(x, y, m_siWidth, m_siHeight)) return;
        m_pListedIn->Snap(&x, &y, m_siWidth, m_siHeight);
    }
    m_siX = ToSI16(x);
    m_siY = ToSI16(y);
}

// With m_siX 100 and width 50, x from 100 to 149 is inside and 150 is not. A zero width or height
// contains no point.
bool CDialogController::IsInsideDialog(SI32 x, SI32 y) const {
    return x >= m_siX && x < m_siX + m_siWidth && y >= m_siY && y < m_siY + m_siHeight;
}

void CDialogController::ShowController(SI16 id, bool show) {
    if (CControllerObj* c = GetController(id)) c->Show(show);
}

// m_pListOwner is the mark of membership: a control has one set of links and so can be in one list
// at a time.
bool CDialogController::AddController(CControllerObj* control) {
    if (!control || control->m_pListOwner) return false;
    PutUsed(control);
    control->m_pListOwner = this;
    // The kind is read only here, so it must be set before the control is added. The flag turns on
    // the combo list drawing and makes MakeDrawKey give up.
    if (control->m_siKind == CONTROLLER_KIND_COMBOBOX) m_bHasComboBox = true;
    return true;
}

// The focus pointer is dropped without SetFocus(false), so the control is not told that it lost
// the focus. A control listed elsewhere is left untouched.
void CDialogController::RemoveController(CControllerObj* control) {
    if (!control || control->m_pListOwner != this) return;
    GetUsedList()->Remove(control);
    control->ClearLinks();
    control->m_pListOwner = nullptr;
    // nothing may point at a control that left
    if (m_pFocusController == control) m_pFocusController = nullptr;
    if (m_pMouseOverController == control) m_pMouseOverController = nullptr;
}

// Pressing the control that already has the focus, or one that is not usable, changes nothing.
// Otherwise the old focus goes through ReleaseFocus, which also clears the visible children's
// focus and gives back the capture.
void CDialogController::SetFocusByMouse(CControllerObj* control) {
    if (!control || control == m_pFocusController || !control->IsUsable()) return;
    if (CControllerObj* old = m_pFocusController) {
        // typing a count for a list view's item keeps the list view's focus
        const bool listToEdit =
            old->m_siKind == CONTROLLER_KIND_LISTVIEW && control->m_siKind == CONTROLLER_KIND_EDITBOX;
        // When this is skipped the list view is never told of a loss, yet the focus pointer moves
        // on, so keys go to the edit box.
        if (!listToEdit) ReleaseFocus();
    }
    control->SetFocus(true);
    m_pFocusController = control;
}

void CDialogController::RadioGroup(SI32 group, SI16 exceptId, bool notify) {
    CControllerObj* c = FirstController();
    while (c) {
        // Read before SetCheck, which may notify the dialog. If that removed c from the list, its
        // links would be cleared and the walk would end early.
        CControllerObj* next = NextController(c);
        if (c->m_siKind == CONTROLLER_KIND_RADIOBUTTON && c->m_siId != exceptId) {
            auto* member = dynamic_cast<CRadioGroupMember*>(c);
            if (member && member->GetRadioGroup() == group) member->SetCheck(false, notify);
        }
        c = next;
    }
}

void CDialogController::UncheckRadioGroup(SI32 group, SI16 exceptId) { RadioGroup(group, exceptId, true); }
void CDialogController::ClearRadioGroup(SI32 group, SI16 exceptId) { RadioGroup(group, exceptId, false); }

// Filters without clearing: a focus control that is hidden or disabled gets no input, but
// m_pFocusController still holds it and it receives input again once usable.
CControllerObj* CDialogController::UsableFocusController() const {
    CControllerObj* c = m_pFocusController;
    return c && c->m_pParent == this && c->IsUsable() ? c : nullptr;
}

// Keeps the flag on at most one control as the mouse moves on; null clears it.
void CDialogController::SetMouseOver(CControllerObj* control) {
    if (m_pMouseOverController && m_pMouseOverController != control) m_pMouseOverController->m_bMouseOver = false;
    m_pMouseOverController = control;
    if (control) control->m_bMouseOver = true;
}

// Returns at the first taker. The children are asked before this dialog's own key and mouse
// handling, so a child's control wins over one of this dialog's at the same point.
bool CDialogController::MsgProc(UI32 message, uintptr_t* wParam, intptr_t* lParam, bool covered) {
    if (!m_bShow) return false;
    // Comes before any sorting by message type, so the focus control's CharProc sees every
    // message, not just characters.
    if (CControllerObj* focus = UsableFocusController())
        if (focus->CharProc(message, wParam, lParam)) return true;
    for (CDialogController* child : m_pChild)
        if (child && child->m_bShow && child->MsgProc(message, wParam, lParam, covered)) return true;

    // The result is false either way, so activation is never used up here and the caller can go on
    // offering it. The visible children were offered it in the loop above.
    if (message == WM_ACTIVATEAPP) {
        if (CControllerObj* focus = UsableFocusController()) {
            if (wParam && *wParam) focus->SetFocus(true);
            else ReleaseFocus();
        }
        return false;
    }
    if (IsKeyMessage(message)) {
        if (CControllerObj* focus = UsableFocusController())
            if (focus->KeyProc(message, wParam, lParam)) return true;
        // Hot keys fire on release, and a null wParam carries no key to compare.
        if (message != WM_KEYUP || !wParam) return false;
        // Tests the raw focus pointer, so an edit box blocks the hot keys even while it is not
        // usable. Without this, typing a letter would also trigger the control with that hot key.
        if (m_pFocusController && m_pFocusController->m_siKind == CONTROLLER_KIND_EDITBOX) return false;
        for (CControllerObj* c = FirstController(); c; c = NextController(c)) {
            if (c->m_uiHotKey == *wParam) {
                c->OnHotKey();
                return true;
            }
        }
        return false;
    }
    if (!IsMouseMessage(message) || !m_bMouseInput) return false;

    // The point comes from the interface cursor, not from lParam. With the offset (80, 40), a
    // cursor at (120, 60) and a dialog at (150, 70), the result is (50, 30). For a child at (10,
    // 5) in that dialog it is (40, 25).
    SI32 cx = 0, cy = 0;
    GetInterfaceCursor(cx, cy);
    cx += kInterfaceOffsetX - m_siX;
    cy += kInterfaceOffsetY - m_siY;
    if (m_siKind == DIALOG_KIND_CHILD && m_pParent) {
        cx -= m_pParent->m_siX;
        cy -= m_pParent->m_siY;
    }
    const SI16 x = ToSI16(cx);
    const SI16 y = ToSI16(cy);

    // The focus control is asked before the hit test, so it keeps getting mouse messages after the
    // cursor has left its rectangle.
    if (CControllerObj* focus = UsableFocusController())
        if (focus->m_siKind != CONTROLLER_KIND_IMAGESTATIC && focus->MouseProc(message, x, y, wParam, lParam))
            return true;
    CControllerObj* hit = ControllerAt(x, y);
    if (hit && hit->IsUsable()) {
        // scroll bars inside lists are reached through their owners
        if (hit->m_siKind == CONTROLLER_KIND_SCROLLBAR) return false;
        if (hit->MouseProc(message, x, y, wParam, lParam)) return true;
    } else if (message == WM_LBUTTONDOWN && m_pFocusController) {
        // Reached by a press on empty space or on a control that is not usable; both take the
        // focus away.
        ReleaseFocus();
    }
    // Only a move that no handler used gets here. The control is looked up again, so one that its
    // own MouseProc took out of the list is not marked.
    if (message == WM_MOUSEMOVE) SetMouseOver(covered ? nullptr : ControllerAt(x, y));
    return false;
}

void CDialogController::ActionTick(UI32 now) {
    if (!m_bActionTimer) return;
    // Strictly more than the interval must pass: with 1000 and a last run at 5000, 6000 waits and
    // 6001 runs. When the 32-bit clock wraps, say from 4294967000 to 200, the 64-bit distance is
    // huge, so the action runs at once instead of stalling.
    if (std::llabs(static_cast<SI64>(now) - static_cast<SI64>(m_uiLastActionTime)) <= m_uiActionInterval) return;
    // Set to now, not advanced by one interval, so a long pause gives one call and no burst to
    // catch up.
    m_uiLastActionTime = now;
    Action();
    // The children run on this dialog's timer whether shown or not, and their own timer fields are
    // not looked at.
    for (CDialogController* child : m_pChild)
        if (child) child->Action();
}

CControllerObj* CDialogController::ControllerAt(SI16 x, SI16 y) const {
    for (CControllerObj* c = FirstController(); c; c = NextController(c))
        if (c->IsInside(x, y)) return c;
    return nullptr;
}

// This dialog's controls win over the children's here, the reverse of the order in MsgProc. Only
// direct children are searched.
CControllerObj* CDialogController::ControllerAtDeep(SI16 x, SI16 y) const {
    if (CControllerObj* c = ControllerAt(x, y)) return c;
    for (CDialogController* child : m_pChild) {
        if (!child || !child->m_bShow) continue;
        if (CControllerObj* c = child->ControllerAt(ToSI16(x - child->m_siX), ToSI16(y - child->m_siY))) return c;
    }
    return nullptr;
}

void CDialogController::SetControllerDrawMode(SI16 mode) {
    for (CControllerObj* c = FirstController(); c; c = NextController(c)) c->m_siDrawMode = mode;
}

void CDialogController::SetControllerAlphaLevel(SI16 level) {
    // Only the upper end is limited; a negative level is stored as it is.
    const SI16 capped = std::min<SI16>(level, 16);
    for (CControllerObj* c = FirstController(); c; c = NextController(c)) c->m_siAlphaLevel = capped;
}

void CDialogController::SetFrameSprite(const char* name) {
    CopyText(m_szFrameSprite, sizeof m_szFrameSprite, name ? name : "");
}

CControllerObj* CDialogController::FirstController() const {
    // The cast only gets past GetUsedList not being const; the list is not changed.
    return static_cast<CControllerObj*>(const_cast<CDialogController*>(this)->GetUsedList()->GetFirst());
}

CControllerObj* CDialogController::NextController(const CControllerObj* control) const {
    return control ? static_cast<CControllerObj*>(control->GetNext()) : nullptr;
}

// ---- CDialogBase ----

namespace {

constexpr char kCloseButtonImage[] = "NInterface/Button/Button_16X15_00_000.Spr";
constexpr SI16 kCloseButtonFrame = 56;
constexpr SI16 kCloseButtonWidth = 16;
constexpr SI16 kCloseButtonHeight = 15;
constexpr SI16 kCloseButtonRight = 20;  // its x is the dialog's width less this
constexpr SI16 kCloseButtonTop = 2;

}  // namespace

CDialogBase::CDialogBase() = default;

CDialogBase::~CDialogBase() {
    // Done here because the button must go while the base part, which holds the control list,
    // still exists.
    StorePosition();
    m_pCloseButton.reset();
}

void CDialogBase::Create() {}
void CDialogBase::OnRecord(const UI8*) {}
void CDialogBase::ShowText(const char*, const char*, std::initializer_list<cltDataTextArg>) {}

void CDialogBase::CreateDialog(SI16 id, SI16 kind, CDialogController* parent, DialogCallback callback,
                               const char* title, const char* frameSprite, SI16 frameImage, bool frameFlag,
                               SI16 pieces, SI16 x, SI16 y, SI16 width, SI16 height, bool movable, bool spare,
                               bool closable, SI32 remember) {
    // 0 neither restores nor stores in StorePosition, 1 does both, and any other value only
    // stores.
    m_siRememberPos = remember;
    CInterfaceMgr* mgr = GetInterfaceMgr();
    if (g_clClientSettings.bFixWindows && remember == 1 && mgr) {
        const sDialogPos* entry = g_clDialogPosTable.Get(id);
        // A flag of 0 means no position was written. A stored place that no longer fits, for
        // instance on a smaller screen, is passed over and the caller's x and y stand.
        if (entry && entry->uiFlag != 0 && mgr->FitsOnScreen(entry->siX, entry->siY, width, height)) {
            x = ToSI16(entry->siX);
            y = ToSI16(entry->siY);
        }
    }
    CDialogController::Create(id, kind, parent, callback, title, frameSprite, frameImage, frameFlag, pieces, x, y,
                              width, height, movable, spare, closable);
    if (closable) {
        // A second CreateDialog reuses the button and only sets it up again.
        if (!m_pCloseButton) m_pCloseButton = std::make_unique<CButton>(this);
        // In a dialog 300 wide the button starts at 280 and covers 280 to 295, leaving 4 pixels to
        // the right edge.
        m_pCloseButton->Create(0, "", kCloseButtonImage, kCloseButtonFrame, false, 0,
                               static_cast<SI16>(width - kCloseButtonRight), kCloseButtonTop, kCloseButtonWidth,
                               kCloseButtonHeight, kCloseButtonWidth, kCloseButtonHeight);
    }
    // Comes last, so the manager receives a dialog whose id, size and title are set. Children stay
    // out of the list, which is why MoveBy does not test them against the screen.
    if (kind == DIALOG_KIND_TOP && mgr) mgr->AddDialog(this);
}

// Guards only this path; Show(false) and DeleteDialog write the position whatever m_siRememberPos
// holds.
void CDialogBase::StorePosition() {
    if (m_siRememberPos) WritePosition();
}

// Sets the place directly, without the fit test and snapping of MoveBy.
void CDialogBase::SetRect(SI16 x, SI16 y, SI16 width, SI16 height) {
    m_siX = x;
    m_siY = y;
    m_siWidth = width;
    m_siHeight = height;
    // the title is made again for the new width
    char title[kInterfaceNameSize];
    // The copy is needed because the next call overwrites m_szTitle with the blank. An empty title
    // stays empty: the last SetTitle clears it again.
    CopyText(title, sizeof title, m_szTitle);
    SetTitle(" ", m_uiTitleColor, m_siTitleFontHeight, m_siTitleX, m_siTitleY);
    SetTitle(title, m_uiTitleColor, m_siTitleFontHeight, m_siTitleX, m_siTitleY);
    if (m_pCloseButton) m_pCloseButton->SetPos(static_cast<SI16>(width - kCloseButtonRight), kCloseButtonTop);
}
