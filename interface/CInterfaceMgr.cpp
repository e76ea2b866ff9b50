/*
 * Keeps the open dialogs in a doubly linked list, front to back, and sends input through it.
 * MsgProc serves a modal dialog first, then ESC, then an item being dragged, and finally offers
 * the message to the dialogs from the front, with the manager itself moving and raising those that
 * did not use a mouse message. Dialogs are not deleted at the moment of the request: QueueDelete
 * collects them and ProcessDeletes removes them between handlers. Loops that call into dialogs
 * walk a copy of the list and use m_uiListChanges to learn when a copied pointer must be checked.
 * Focus, dragging and list order depend on one another, so the order of those calls matters.
 */
#include "interface/CInterfaceMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/cltPItemInfo.h"
#include "common/services/ClientCore.h"
#include "interface/CToolTip.h"
#include "interface/InterfaceScreen.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

namespace {

constexpr SI32 kInnerMargin = 80;      // the inner area lies this far inside the screen area
constexpr SI32 kKeepInside = 10;       // pixels of a dialog that stay inside the inner area
constexpr SI32 kTopLimit = 35;         // a dialog above this needs room at the top
constexpr SI32 kBottomBar = 24;        // the bottom of the drawing screen kept free
constexpr SI32 kSnapDistance = 5;      // closer than this to an edge snaps to it
constexpr SI16 kMsgBoxDialogId = 0;

// A range test over the message numbers, so the button and double-click messages lying between the
// two ends count too.
bool IsMouseMessage(UI32 message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

bool IsInventoryDialog(SI32 id) { return id == kInventoryDialogId || (id >= 238 && id <= 240); }


}  // namespace

// Null while there is no client, so callers have to test the result.
CInterfaceMgr* GetInterfaceMgr() { return pclClient ? MainManager<CInterfaceMgr>() : nullptr; }

void sMsgBox::Set(CDialogController* owner, const char* title, const char* text, SI16 kind, SI16 msgNumber) {
    pOwner = owner;
    // A null title or text leaves the one already held, so a reused request keeps its old wording
    // unless new text is given.
    if (title) CopyText(szTitle, sizeof szTitle, title);
    if (text) CopyText(szText, sizeof szText, text);
    siKind = kind;
    siMsgNumber = msgNumber;
}

CInterfaceMgr::CInterfaceMgr() : m_pToolTip(std::make_unique<CToolTip>(this)) {
    SetFaceName(nullptr);
    m_pToolTip->Create(kToolTipSurfaceWidth, kToolTipSurfaceHeight);
    m_clWorkSurface.Create(kWorkSurfaceWidth, kWorkSurfaceHeight);
}

CInterfaceMgr::~CInterfaceMgr() {
    m_pDragItem.reset();
    // The front is read anew on each round because deleting a dialog changes the list.
    while (CDialogController* dialog = m_pFront) {
        delete dialog;  // its destructor leaves the list
        if (m_pFront == dialog) RemoveDialog(dialog);
    }
    m_deleteQueue.clear();
}

// ---- The list ----

void CInterfaceMgr::Unlink(CDialogController* d) {
    if (d->m_pPrev) d->m_pPrev->m_pNext = d->m_pNext;
    else m_pFront = d->m_pNext;
    if (d->m_pNext) d->m_pNext->m_pPrev = d->m_pPrev;
    else m_pBack = d->m_pPrev;
    d->m_pPrev = d->m_pNext = nullptr;
    // Tells loops over a copied list that a pointer may have gone stale. While the count stands
    // still they skip the IsDialog walk.
    ++m_uiListChanges;
}

// The dialog must be out of the list already and the neighbour must be in it: old links of d are
// overwritten without being repaired.
void CInterfaceMgr::LinkBefore(CDialogController* d, CDialogController* before) {
    d->m_pNext = before;
    d->m_pPrev = before->m_pPrev;
    if (before->m_pPrev) before->m_pPrev->m_pNext = d;
    else m_pFront = d;
    before->m_pPrev = d;
    ++m_uiListChanges;
}

void CInterfaceMgr::LinkFront(CDialogController* d) {
    // An empty list has no neighbour for LinkBefore, so both ends are set by hand below.
    if (m_pFront) {
        LinkBefore(d, m_pFront);
        return;
    }
    d->m_pPrev = d->m_pNext = nullptr;
    m_pFront = m_pBack = d;
    ++m_uiListChanges;
}

void CInterfaceMgr::LinkBack(CDialogController* d) {
    d->m_pNext = nullptr;
    d->m_pPrev = m_pBack;
    if (m_pBack) m_pBack->m_pNext = d;
    else m_pFront = d;
    m_pBack = d;
    ++m_uiListChanges;
}

bool CInterfaceMgr::IsDialog(const CDialogController* dialog) const {
    if (!dialog) return false;
    // Compares addresses only and never reads through the argument, so it can be asked about a
    // dialog that may already have been deleted.
    for (const CDialogController* d = m_pFront; d; d = d->m_pNext)
        if (d == dialog) return true;
    return false;
}

bool CInterfaceMgr::IsDialogOrChild(const CDialogController* dialog) const {
    if (!dialog) return false;
    for (const CDialogController* d = m_pFront; d; d = d->m_pNext) {
        if (d == dialog) return true;
        // Looks one level deep: children of a child are not found.
        for (const CDialogController* child : d->m_pChild)
            if (child == dialog) return true;
    }
    return false;
}

void CInterfaceMgr::AddDialog(CDialogController* dialog) {
    if (!dialog) return;
    if (!IsDialog(dialog)) {
        LinkBack(dialog);
        dialog->m_pListedIn = this;
    }
    BringToFront(dialog);
}

void CInterfaceMgr::RemoveDialog(CDialogController* dialog) {
    // Being unlisted ends the call early, so removing a dialog twice does no harm. The dialog
    // itself is not deleted here.
    if (!IsDialog(dialog)) return;
    Unlink(dialog);
    dialog->m_pListedIn = nullptr;
    if (m_pFocusDialog == dialog) m_pFocusDialog = nullptr;
}

void CInterfaceMgr::ForgetDialog(CDialogController* dialog) {
    RemoveDialog(dialog);
    // Without this, ProcessDeletes would later delete a dialog that is already gone.
    m_deleteQueue.erase(std::remove(m_deleteQueue.begin(), m_deleteQueue.end(), dialog), m_deleteQueue.end());
    // Still needed after RemoveDialog, which returns before its own focus test when the dialog is
    // not listed.
    if (m_pFocusDialog == dialog) m_pFocusDialog = nullptr;
}

void CInterfaceMgr::BringToFront(CDialogController* dialog) {
    if (!IsDialog(dialog) || dialog->m_bTopMost) return;
    Unlink(dialog);
    // Top-most dialogs stay ahead of the rest: with T1, T2, A, B in the list, raising B gives T1,
    // T2, B, A. If only top-most ones are left, the dialog goes to the back.
    CDialogController* at = m_pFront;
    while (at && at->m_bTopMost) at = at->m_pNext;
    if (at) LinkBefore(dialog, at);
    else LinkBack(dialog);
    // Dragging stops only when the focus really changes. ManagerMouse depends on this: it raises
    // the dialog after it has started the drag.
    if (m_pFocusDialog != dialog) {
        m_bDragging = false;
        m_pFocusDialog = dialog;
    }
}

// Only moves the dialog and does not set m_bTopMost. The flag has to be changed before the call:
// when it is still set, BringToFront does nothing and switching off has no effect.
void CInterfaceMgr::SetTopMost(CDialogController* dialog, bool on) {
    if (!IsDialog(dialog)) return;
    if (!on) {
        BringToFront(dialog);
        return;
    }
    Unlink(dialog);
    LinkFront(dialog);
    if (m_pFocusDialog != dialog) {
        ClearFocus();
        m_pFocusDialog = dialog;
    }
}

void CInterfaceMgr::SetModal(CDialogController* dialog, bool on) {
    if (!IsDialog(dialog)) return;
    if (on) {
        Unlink(dialog);
        LinkFront(dialog);
    } else {
        BringToFront(dialog);
    }
    m_bModalActive = true;
    m_pFocusDialog = dialog;
    dialog->SetFocus(true);
    ReleaseImageCapture();
}

void CInterfaceMgr::CursorPoint(SI32& x, SI32& y) const { GetInterfaceCursor(x, y); }

bool CInterfaceMgr::DialogAtCursor(CDialogController** dialog, CControllerObj** control) const {
    if (dialog) *dialog = nullptr;
    if (control) *control = nullptr;
    SI32 x = 0, y = 0;
    CursorPoint(x, y);
    // Shifts the cursor point into the coordinates in which the dialogs keep their positions.
    x += kInterfaceOffsetX;
    y += kInterfaceOffsetY;
    for (CDialogController* d = m_pFront; d; d = d->m_pNext) {
        if (!d->m_bShow || !d->IsInsideDialog(x, y)) continue;
        if (dialog) *dialog = d;
        // The control search takes a point relative to the dialog: (300, 200) over a dialog at
        // (250, 180) becomes (50, 20).
        if (control) *control = d->ControllerAtDeep(ToSI16(x - d->m_siX), ToSI16(y - d->m_siY));
        return true;
    }
    return false;
}

bool CInterfaceMgr::IsMouseOverDialog() const { return DialogAtCursor(nullptr, nullptr); }

void CInterfaceMgr::SetFocusControl(CDialogController* dialog, CControllerObj* control) {
    m_pFocusDialog = dialog;
    if (dialog) dialog->SetFocusController(control);
}

void CInterfaceMgr::QueueDelete(CDialogController* dialog) {
    if (!dialog) return;
    // A second entry would make ProcessDeletes delete the same dialog twice.
    if (std::find(m_deleteQueue.begin(), m_deleteQueue.end(), dialog) != m_deleteQueue.end()) return;
    m_deleteQueue.push_back(dialog);
}

bool CInterfaceMgr::IsQueuedForDelete(const CDialogController* dialog) const {
    return std::find(m_deleteQueue.begin(), m_deleteQueue.end(), dialog) != m_deleteQueue.end();
}

bool CInterfaceMgr::ProcessDeletes() {
    bool deleted = false;
    // a destructor may queue further dialogs, or take queued ones with it
    while (!m_deleteQueue.empty()) {
        CDialogController* dialog = m_deleteQueue.front();
        // Taken out before the delete, because the destructor may change the queue and would make
        // a held position invalid.
        m_deleteQueue.erase(m_deleteQueue.begin());
        if (m_pFocusDialog == dialog) m_pFocusDialog = nullptr;
        // Has to be read while the dialog still exists.
        if (dialog->m_bModal) m_bModalActive = false;
        // The client core gets the first chance to delete the dialog; only when it reports false
        // is it deleted here.
        if (!MainService<cltClientCore>().DeleteDialog(dialog)) delete dialog;
        deleted = true;
    }
    return deleted;
}

void CInterfaceMgr::CloseAll() {
    ClearFocus();
    std::vector<CDialogController*> listed;
    for (CDialogController* d = m_pFront; d; d = d->m_pNext) listed.push_back(d);
    const UI32 changes = m_uiListChanges;
    for (CDialogController* d : listed) {
        // Hiding a dialog may change the list. The address is checked before the dialog is
        // touched, as it may be gone by now.
        if (m_uiListChanges != changes && !IsDialog(d)) continue;
        // Dialogs with the keep flag are only hidden. The others stay listed until the next
        // ProcessDeletes.
        if (d->m_bKeepOnCloseAll) d->Show(false);
        else QueueDelete(d);
    }
}

CKeepFocus::~CKeepFocus() {
    // The order of the tests matters: only once IsDialog has found the dialog in the list may its
    // m_bShow be read, since it may have been deleted in the meantime.
    if (!m_pMgr || !m_pFocus || !m_pMgr->IsDialog(m_pFocus) || !m_pFocus->m_bShow) return;
    if (m_pMgr->GetFocusDialog() == m_pFocus) return;
    if (m_pFocus->m_bTopMost) m_pMgr->SetTopMost(m_pFocus, true);
    else m_pMgr->BringToFront(m_pFocus);
}

void CInterfaceMgr::ClearFocus() {
    if (CDialogController* focus = m_pFocusDialog) focus->SetFocus(false);
    m_pFocusDialog = nullptr;
    m_bDragging = false;
}

CDialogController* CInterfaceMgr::GetFocusDialog() const {
    return IsDialog(m_pFocusDialog) ? m_pFocusDialog : nullptr;
}

void CInterfaceMgr::TakeFocus(CDialogController* dialog) {
    // The old focus dialog is told only while it is still listed, so a stale pointer is not
    // called. The new one must not be null.
    if (m_pFocusDialog != dialog && IsDialog(m_pFocusDialog)) m_pFocusDialog->SetFocus(false);
    m_pFocusDialog = dialog;
    dialog->SetFocus(true);
}

// ---- Geometry ----

void CInterfaceMgr::SetScreenArea(SI32 left, SI32 top, SI32 right, SI32 bottom) {
    m_rcScreen = {left, top, right, bottom};
    // For an area from (0, 0) to (800, 600) the inner area runs from (80, 80) to (720, 520).
    m_rcInner = {left + kInnerMargin, top + kInnerMargin, right - kInnerMargin, bottom - kInnerMargin};
}

bool CInterfaceMgr::FitsOnScreen(SI32 x, SI32 y, SI32 width, SI32 height) const {
    const sScreenRect& s = m_rcScreen;
    const sScreenRect& in = m_rcInner;
    // Across, it is enough that 10 pixels reach into the inner area: on an 800 wide screen a 200
    // wide dialog may lie anywhere from x -110 to 710.
    if (x + width - kKeepInside < in.left || x + kKeepInside > in.right) return false;
    if (y < kTopLimit && y - kKeepInside < in.top) return false;
    const SI32 screenHeight = InterfaceScreenYSize();
    if (y + height > screenHeight - kBottomBar && y > in.bottom) return false;
    // Compares the height with the bottom margin of 80 pixels. A higher dialog needs only its top
    // edge above the inner bottom: on a 600 high screen, 300 pixels at y 500 are accepted although
    // they end at 800.
    if (height > s.bottom - in.bottom) return y <= in.bottom;
    return y + height <= s.bottom;
}

void CInterfaceMgr::Snap(SI32* x, SI32* y, SI32 width, SI32 height) const {
    const sScreenRect& s = m_rcScreen;
    if (x) {
        // The left edge is tried before the right. With a right edge of 800 and a width of 200, x
        // 597 snaps to 600, while 595 is exactly 5 away and stays.
        if (std::abs(s.left - *x) < kSnapDistance) *x = s.left;
        else if (std::abs(s.right - width - *x) < kSnapDistance) *x = s.right - width;
    }
    if (y) {
        if (std::abs(s.top - *y) < kSnapDistance) *y = s.top;
        else if (std::abs(s.bottom - height - *y) < kSnapDistance) *y = s.bottom - height;
    }
}

// ---- Input ----

bool CInterfaceMgr::MsgProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) {
    // Carries out the deletions requested since the last message before any dialog pointer is
    // used.
    ProcessDeletes();

    if (m_bModalActive) {
        CDialogController* modal = m_pFront;
        while (modal && !modal->m_bModal) modal = modal->m_pNext;
        if (modal) {
            // Passed as not covered, whatever lies in front of it in the list.
            const bool used = modal->MsgProc(message, wParam, lParam, false);
            if (used) {
                if (message == WM_LBUTTONUP && lParam) GetInterfacePoint(*lParam, m_siLastMouseX, m_siLastMouseY);
                return true;
            }
            // ESC clicks a closable modal dialog's close button, as it does the focus dialog's
            // (the message box answers it), instead of reaching the game
            if (message == WM_KEYDOWN && wParam && *wParam == VK_ESCAPE && modal->m_bClosable) {
                if (CControllerObj* close = modal->GetController(0)) modal->Notify(EVENT_BUTTON_CLICKED, 1, close);
                return true;
            }
            if (message == WM_MOUSEMOVE || (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK)) {
                if (lParam) GetInterfacePoint(*lParam, m_siLastMouseX, m_siLastMouseY);
                // a move still reaches the game; a click beside the modal dialog is swallowed
                return message != WM_MOUSEMOVE;
            }
            // Other unused messages, such as keys, are reported as unused without being offered to
            // the dialogs behind.
            return false;
        }
        // The flag outlived its dialog: no listed dialog is modal any more, so input goes on along
        // the normal path.
        m_bModalActive = false;
    }

    ProcessDeletes();

    if (message == WM_KEYDOWN && wParam && *wParam == VK_ESCAPE) {
        CDialogController* focus = GetFocusDialog();
        if (focus && focus->m_bClosable) {
            // Control 0 is taken to be the close button. The key counts as used even when there is
            // no such control.
            if (CControllerObj* close = focus->GetController(0)) focus->Notify(EVENT_BUTTON_CLICKED, 1, close);
            return true;
        }
    } else if (message == WM_IME_SETCONTEXT && lParam) {
        *lParam = 0;  // the system draws no input-method windows of its own
    }

    // A false result lets the message go on to the dialogs with the item still held.
    if (m_pDragItem && Switch(Switch_ClickAndDrop) && DragAndDrop(message))
        return true;

    return RouteToDialogs(message, wParam, lParam);
}

bool CInterfaceMgr::DragAndDrop(UI32 message) {
    if (message == WM_RBUTTONDOWN || message == WM_RBUTTONUP) {
        EndDrag();
        return true;
    }
    CDialogController* dialog = nullptr;
    CControllerObj* control = nullptr;
    if (DialogAtCursor(&dialog, &control)) {
        // a list view takes the drop itself
        if (control && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) &&
            control->m_siKind != CONTROLLER_KIND_LISTVIEW) {
            EndDrag();
            return true;
        }
        // Reached over a list view, over bare dialog area and for other messages such as moves.
        // The drag stays alive and the normal routing goes on.
        return false;
    }
    if (message != WM_LBUTTONUP) return false;
    // A copy, so the values stay usable even if the drag were ended during the drop call.
    const sDragItem drag = *m_pDragItem;
    // Only an item from an inventory dialog with a slot from 0 to MAX_ITEM_PER_PERSON - 1 is
    // dropped; for anything else the release merely ends the drag.
    if (drag.siKind == DRAGITEM_KIND_ITEM && IsInventoryDialog(drag.siSourceDialogId) && drag.siSourceSlot >= 0 &&
        drag.siSourceSlot < MAX_ITEM_PER_PERSON)
        MainService<cltClientCore>().DropItemOutside(drag.clItem, drag.siSourceSlot);
    EndDrag();
    return true;
}

bool CInterfaceMgr::RouteToDialogs(UI32 message, uintptr_t* wParam, intptr_t* lParam) {
    // the walk is over the list as it was: handlers may reorder, add or delete dialogs
    std::vector<CDialogController*> listed;
    for (CDialogController* d = m_pFront; d; d = d->m_pNext) listed.push_back(d);
    const UI32 changes = m_uiListChanges;
    bool covered = false;
    for (CDialogController* d : listed) {
        // An earlier handler may have deleted this dialog, so the address is looked up before the
        // dialog is called.
        if (m_uiListChanges != changes && !IsDialog(d)) continue;
        if (d->MsgProc(message, wParam, lParam, covered)) {
            // ProcessDeletes stands first so that it runs for each used message. If it deleted
            // something, or the message was a button release, focus and order are left alone.
            if (ProcessDeletes() || message == WM_LBUTTONUP || message == WM_RBUTTONUP) return true;
            if (IsDialog(d)) {
                TakeFocus(d);
                m_bDragging = false;
                BringToFront(d);
            }
            return true;
        }
        // covered is passed by reference: once a move lies inside one dialog, those further back
        // are told that the pointer is hidden from them.
        if (d->m_bShow && IsMouseMessage(message) && ManagerMouse(d, message, covered)) return true;
    }

    m_siToolTipClaimed = 0;
    if (message == WM_MOUSEMOVE) {
        CursorPoint(m_siLastMouseX, m_siLastMouseY);
    } else if (message >= WM_LBUTTONDOWN && message <= WM_RBUTTONDBLCLK) {
        // A left or right button message that no dialog took drops the capture and the focus, and
        // the false result leaves the message to the caller.
        SetInterfaceCapture(false);
        ClearFocus();
        m_bDragging = false;
        CursorPoint(m_siLastMouseX, m_siLastMouseY);
    }
    return false;
}

bool CInterfaceMgr::ManagerMouse(CDialogController* d, UI32 message, bool& covered) {
    SI32 x = 0, y = 0;
    CursorPoint(x, y);
    const bool inside = d->IsInsideDialog(x + kInterfaceOffsetX, y + kInterfaceOffsetY);
    switch (message) {
        case WM_MOUSEMOVE:
            if (m_pFocusDialog == d && m_bDragging && d->m_bMovable && (x != m_siLastMouseX || y != m_siLastMouseY)) {
                SetInterfaceCapture(true);
                d->MoveBy(ToSI16(x - m_siLastMouseX), ToSI16(y - m_siLastMouseY));
                // The next step is measured from here. From (100, 100) to (104, 98) the dialog
                // moves by (4, -2); without the update the same distance would be added again on
                // the next move.
                m_siLastMouseX = x;
                m_siLastMouseY = y;
                return true;
            }
            if (!covered && inside) covered = true;
            return false;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
            m_siLastMouseX = x;
            m_siLastMouseY = y;
            if (!inside) return false;
            // The focus has to be taken before BringToFront, which would otherwise see a change of
            // focus and clear the m_bDragging set in between.
            TakeFocus(d);
            m_bDragging = true;
            BringToFront(d);
            return true;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
            if (!inside) return false;
            m_bDragging = false;
            SetInterfaceCapture(false);
            return true;
        default: return false;
    }
}

void CInterfaceMgr::Action(UI32 now) {
    // Ticks may open or close dialogs, so the walk is over a copy, with the same check as in
    // RouteToDialogs.
    std::vector<CDialogController*> listed;
    for (CDialogController* d = m_pFront; d; d = d->m_pNext) listed.push_back(d);
    const UI32 changes = m_uiListChanges;
    for (CDialogController* d : listed) {
        if (m_uiListChanges != changes && !IsDialog(d)) continue;
        if (d->m_bActionTimer) d->ActionTick(now);
    }
    m_clSprCache.DropStale();
}

void CInterfaceMgr::UpdateImeStatus() {}

void CInterfaceMgr::SetFaceName(const char* faceName) {
    CopyText(m_szFaceName, sizeof m_szFaceName, faceName ? faceName : "Tahoma");
}

// ---- Capture and drag ----

void CInterfaceMgr::SetImageCapture(SI16 globalImage, SI16 frame) {
    m_bImageCapture = true;
    m_siCaptureImage = globalImage;
    m_siCaptureFrame = frame;
    // A capture is named either by number or by file, so each form clears the value of the other.
    m_szCaptureFile[0] = '\0';
    SetInterfaceCapture(true);
}

void CInterfaceMgr::SetImageCapture(const char* imageFile, SI16 frame) {
    m_bImageCapture = true;
    m_siCaptureImage = 0;
    m_siCaptureFrame = frame;
    CopyText(m_szCaptureFile, sizeof m_szCaptureFile, imageFile ? imageFile : "");
    SetInterfaceCapture(true);
}

void CInterfaceMgr::ReleaseImageCapture() {
    m_bImageCapture = false;
    m_siCaptureImage = 0;
    m_siCaptureFrame = 0;
    m_szCaptureFile[0] = '\0';
    SetInterfaceCapture(false);
}

bool CInterfaceMgr::StartDrag(const cltItem* item, SI32 sourceDialogId, SI32 sourceControlId, SI32 sourceSlot,
                              SI32 spare1, SI32 spare2, SI32 spare3) {
    // One item is carried at a time: a second start is refused and leaves the first drag as it
    // was.
    if (m_pDragItem || !item) return false;
    auto drag = std::make_unique<sDragItem>();
    drag->siKind = DRAGITEM_KIND_ITEM;
    drag->siSourceDialogId = sourceDialogId;
    drag->siTargetDialogId = 0;
    drag->siSourceControlId = sourceControlId;
    drag->siTargetControlId = 0;
    drag->siSourceSlot = sourceSlot;
    drag->siSpare[0] = spare1;
    drag->siSpare[1] = spare2;
    drag->siSpare[2] = spare3;
    // The item is copied, so the drag does not depend on the caller's pointer afterwards.
    drag->clItem = *item;
    m_pDragItem = std::move(drag);
    return true;
}

void CInterfaceMgr::EndDrag() { m_pDragItem.reset(); }

// ---- Message boxes ----

void CInterfaceMgr::ShowMsgBox(const sMsgBox* request, const UI8* data, SI16 dataLength) {
    if (!request || !request->pOwner) return;
    auto find = [this]() -> CDialogController* {
        for (CDialogController* d = m_pFront; d; d = d->m_pNext)
            if (d->m_siDialogId == kMsgBoxDialogId) return d;
        return nullptr;
    };
    // A box that is already open is used again, so a new request goes to the same dialog and no
    // second one is opened.
    CDialogController* box = find();
    if (!box) {
        MainService<cltClientCore>().OpenDialog(kMsgBoxDialogId);
        // Searched again because the box is reached through the list. If it did not open, the null
        // pointer passes through the cast and nothing is shown.
        box = find();
    }
    if (auto* target = dynamic_cast<CMsgBoxTarget*>(box)) target->SetUp(*request, data, dataLength);
}
