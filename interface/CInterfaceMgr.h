#pragma once
// The interface manager: the one object that knows every top-level dialog of the client. It keeps
// them in z-order (top-most ones in front), holds the focus dialog and the modal state, routes every
// window message to the dialogs before the game sees it, drags dialogs, runs their action timers,
// deletes them when they ask for it, and carries the drag and drop of items between dialogs and the
// picture that follows the cursor. The client owns it (pclInterfaceMgr of its manager set). Child
// dialogs are not listed: their parents route them. Main thread only.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/SprCache.h"
#include "interface/CDialogController.h"
#include "interface/InterfaceDraw.h"

class CToolTip;

// The item being dragged (country switch 97).
struct sDragItem {
    SI32 siKind;  // 1: an item record, the only kind made
    SI32 siSourceDialogId;
    SI32 siTargetDialogId;  // the targets are filled in when the item is released over a list view
    SI32 siSourceControlId;
    SI32 siTargetControlId;
    SI32 siSourceSlot;
    SI32 siSpare[3];  // always 0
    cltItem clItem;
};
static_assert(std::is_trivially_copyable_v<sDragItem>);
static_assert(sizeof(sDragItem) == 120 && offsetof(sDragItem, clItem) == 36);

constexpr SI32 DRAGITEM_KIND_ITEM = 1;

// A message-box request: the owner gets the answer through RetMsgBox.
struct sMsgBox {
    CDialogController* pOwner;
    char szTitle[128];
    char szText[512];
    SI16 siKind;  // 0 OK, 1 OK and CANCEL, 2 the other two-button captions
    SI16 siMsgNumber;

    // Title and text are cut at 127 and 511 bytes (never inside a double-byte character); a missing
    // one leaves its field as it was.
    void Set(CDialogController* owner, const char* title, const char* text, SI16 kind, SI16 msgNumber);
};
static_assert(std::is_trivially_copyable_v<sMsgBox>);

// What the message box (dialog id 0) offers the manager.
class CMsgBoxTarget {
public:
    virtual ~CMsgBoxTarget() = default;
    // Shows the request; data of 1 to 255 bytes is kept and handed back with the answer.
    virtual void SetUp(const sMsgBox& request, const UI8* data, SI16 dataLength) = 0;
};

// The dialog ids of the inventory and its three bag views, whose items may be dropped outside.
constexpr SI16 kInventoryDialogId = 197;

// The input method's candidate list as the system hands it over (its fixed part; the offsets of the
// strings follow it there).
struct sImeCandidateList {
    UI32 uiSize;
    UI32 uiStyle;
    UI32 uiCount;
    UI32 uiSelection;
    UI32 uiPageStart;
    UI32 uiPageSize;
};
static_assert(std::is_trivially_copyable_v<sImeCandidateList> && sizeof(sImeCandidateList) == 24);

// One formatted candidate of the edit box's page: its text and the text's length.
constexpr size_t kCandidateTextSize = 260;
struct sCandidateEntry {
    char szText[kCandidateTextSize];
    SI32 siLength;
};
static_assert(std::is_trivially_copyable_v<sCandidateEntry> && sizeof(sCandidateEntry) == 264);

constexpr SI32 kCandidatePageSize = 9;        // candidates a page shows
constexpr SI32 kWorkSurfaceWidth = 800;       // the candidate window is rendered on it
constexpr SI32 kWorkSurfaceHeight = 600;
constexpr SI16 kToolTipSurfaceWidth = 260;
constexpr SI16 kToolTipSurfaceHeight = 500;

class CInterfaceMgr {
public:
    CInterfaceMgr();
    // Deletes every dialog still listed.
    virtual ~CInterfaceMgr();
    CInterfaceMgr(const CInterfaceMgr&) = delete;
    CInterfaceMgr& operator=(const CInterfaceMgr&) = delete;

    // ---- The dialog list ----
    // Appends at the back, then BringToFront; a listed dialog is only brought to the front.
    void AddDialog(CDialogController* dialog);
    void RemoveDialog(CDialogController* dialog);
    // In front of every dialog that is not top-most, behind the top-most ones (at the back when all
    // are top-most); the dialog becomes the focus dialog without its SetFocus. Nothing for an
    // unlisted or top-most dialog.
    void BringToFront(CDialogController* dialog);
    // On: to the very front, with the focus. Off: BringToFront.
    void SetTopMost(CDialogController* dialog, bool on);
    // To the front (on) or BringToFront (off); then modal active, the dialog has the focus with its
    // SetFocus, and the image capture is released.
    void SetModal(CDialogController* dialog, bool on);
    bool IsDialog(const CDialogController* dialog) const;
    // Also the children of listed dialogs.
    bool IsDialogOrChild(const CDialogController* dialog) const;
    // The front-most visible dialog under the cursor, and the control under it there (children
    // included; null when none).
    bool DialogAtCursor(CDialogController** dialog, CControllerObj** control) const;
    bool IsMouseOverDialog() const;
    // The dialog becomes the focus dialog (without its SetFocus) and takes the control.
    void SetFocusControl(CDialogController* dialog, CControllerObj* control);
    // Every dialog asked for is kept, each once; ProcessDeletes deletes them.
    void QueueDelete(CDialogController* dialog);
    // Deletes the queued dialogs through the client's dialog table; true when any was deleted.
    bool ProcessDeletes();
    // The focus is dropped; a dialog that is kept on closing all is hidden, any other queued.
    void CloseAll();
    // The focus dialog loses the focus (SetFocus false); no focus, no dragging.
    void ClearFocus();
    // The focus dialog while it is listed.
    CDialogController* GetFocusDialog() const;
    CDialogController* GetFront() const { return m_pFront; }
    CDialogController* GetBack() const { return m_pBack; }
    bool IsDragging() const { return m_bDragging; }
    bool IsModalActive() const { return m_bModalActive; }
    size_t QueuedDeleteCount() const { return m_deleteQueue.size(); }
    // A dialog that has asked to go is no longer drawn, though it is deleted only at the next message.
    bool IsQueuedForDelete(const CDialogController* dialog) const;

    // ---- Geometry ----
    // The screen area, and the inner area 80 pixels inside it on every side.
    void SetScreenArea(SI32 left, SI32 top, SI32 right, SI32 bottom);
    const sScreenRect& GetScreenArea() const { return m_rcScreen; }
    const sScreenRect& GetInnerArea() const { return m_rcInner; }
    // Whether a dialog at (x, y) keeps enough of itself on the screen.
    bool FitsOnScreen(SI32 x, SI32 y, SI32 width, SI32 height) const;
    // Within 4 pixels of a screen edge the dialog goes to the edge.
    void Snap(SI32* x, SI32* y, SI32 width, SI32 height) const;

    // ---- Input ----
    // True when the interface used the message (the game then does not see it).
    virtual bool MsgProc(UI32 message, uintptr_t* wParam, intptr_t* lParam);
    // Each listed dialog with its action timer on gets ActionTick; then the sprite cache drops the
    // sprites not asked for lately.
    virtual void Action(UI32 now);
    // The input method's open state: no input method reports one here, so it stays 0.
    void UpdateImeStatus();
    SI32 GetImeOpen() const { return m_siImeOpen; }
    // Cut at 31 bytes, never inside a double-byte character; null gives "Tahoma".
    void SetFaceName(const char* faceName);
    const char* GetFaceName() const { return m_szFaceName; }
    // The last cursor point seen, in client coordinates after the client's correction.
    SI32 GetLastMouseX() const { return m_siLastMouseX; }
    SI32 GetLastMouseY() const { return m_siLastMouseY; }

    // ---- Capture and drag ----
    // A picture follows the cursor while the main window holds the mouse: a global image and frame,
    // or a sprite file and frame.
    void SetImageCapture(SI16 globalImage, SI16 frame);
    void SetImageCapture(const char* imageFile, SI16 frame);
    void ReleaseImageCapture();
    bool IsImageCapture() const { return m_bImageCapture; }
    SI16 GetCaptureImage() const { return m_siCaptureImage; }
    SI16 GetCaptureFrame() const { return m_siCaptureFrame; }
    const char* GetCaptureFile() const { return m_szCaptureFile; }
    // Only without a drag in progress and with an item: a drag of kind 1 with a copy of the item.
    bool StartDrag(const cltItem* item, SI32 sourceDialogId, SI32 sourceControlId, SI32 sourceSlot, SI32 spare1,
                   SI32 spare2, SI32 spare3);
    void EndDrag();
    sDragItem* GetDragItem() const { return m_pDragItem.get(); }

    // ---- Drawing ----
    // The dialogs from the back to the front onto the surface (x, y: the view origin), each locked
    // apart and fading in while its fade-in time runs, each then given DrawAfter; then the dragged
    // item or the captured picture and the tooltip beside the cursor, then the candidate window.
    void Draw(CSurface16* surface, SI16 x, SI16 y);
    // Renders the input method's candidate page into the candidate image: a vertical list of the
    // page's candidates with a "page/pages " footer, or a horizontal one. Nothing for an empty list.
    void SetCandidateWindow(const sImeCandidateList* list, SI32 pageStart, bool vertical,
                            const sCandidateEntry* entries, SI32 fontHeight, SI32 fontWidth, SI32 fontWeight,
                            const char* faceName, UI32 textColor);
    CSprCache& GetSprCache() { return m_clSprCache; }
    CToolTip* GetToolTip() const { return m_pToolTip.get(); }
    const CInterfaceImage& GetCandidateImage() const { return m_clCandidateImage; }
    SI32 GetCandidateWidth() const { return m_siCandidateWidth; }
    SI32 GetCandidateHeight() const { return m_siCandidateHeight; }

    // ---- Message boxes ----
    // The message box (dialog id 0, built through the client's dialog table when missing) shows the
    // request. Nothing without a request or an owner.
    void ShowMsgBox(const sMsgBox* request, const UI8* data, SI16 dataLength);

    // ---- Fields ----
    SI32 m_siToolTipClaimed = 0;  // the first control of a routing pass has set the tooltip text
    bool m_bToolTipWanted = false;  // a control under the mouse wants the tooltip this frame
    // The candidate window: shown and placed by the edit box on every frame its list is open (the
    // anchor, the composition's height below it and the target clause's x offset).
    bool m_bCandidateShown = false;
    SI32 m_siCandidateAnchorX = 0;
    SI32 m_siCandidateAnchorY = 0;
    SI32 m_siCandidateLineHeight = 0;
    SI32 m_siCandidateClauseX = 0;

private:
    friend class CDialogController;
    void Unlink(CDialogController* dialog);
    void LinkFront(CDialogController* dialog);
    void LinkBefore(CDialogController* dialog, CDialogController* before);
    void LinkBack(CDialogController* dialog);
    // A dialog going away: out of the list, the queue and the focus.
    void ForgetDialog(CDialogController* dialog);
    void TakeFocus(CDialogController* dialog);
    bool DragAndDrop(UI32 message);
    bool RouteToDialogs(UI32 message, uintptr_t* wParam, intptr_t* lParam);
    bool ManagerMouse(CDialogController* dialog, UI32 message, bool& covered);
    void CursorPoint(SI32& x, SI32& y) const;
    void DrawCursorPictures(SI32 x, SI32 y);
    void DrawCandidateWindow();

    CDialogController* m_pFront = nullptr;
    CDialogController* m_pBack = nullptr;
    CDialogController* m_pFocusDialog = nullptr;
    bool m_bDragging = false;
    SI32 m_siLastMouseX = 0;
    SI32 m_siLastMouseY = 0;
    bool m_bImageCapture = false;
    SI16 m_siCaptureImage = 0;
    SI16 m_siCaptureFrame = 0;
    char m_szCaptureFile[kInterfaceNameSize] = {};
    char m_szFaceName[32] = {};
    std::vector<CDialogController*> m_deleteQueue;
    sScreenRect m_rcScreen;
    sScreenRect m_rcInner;
    bool m_bModalActive = false;
    SI32 m_siImeOpen = 0;
    std::unique_ptr<sDragItem> m_pDragItem;
    CSprCache m_clSprCache;
    std::unique_ptr<CToolTip> m_pToolTip;
    CControllerSurfaceObj m_clWorkSurface;
    CInterfaceImage m_clCandidateImage;
    SI32 m_siCandidateWidth = 0;
    SI32 m_siCandidateHeight = 0;
    UI32 m_uiListChanges = 0;  // counts changes of the list, so a routing pass knows to check
};

// Keeps the focus dialog, and its place in front, across building or showing panels that draw
// over the game screen: a dialog built or shown takes the focus, and one hidden at once drops it,
// which would leave the window the player has open without the keys (Escape would not close it).
class CKeepFocus {
public:
    explicit CKeepFocus(CInterfaceMgr* mgr) : m_pMgr(mgr), m_pFocus(mgr ? mgr->GetFocusDialog() : nullptr) {}
    ~CKeepFocus();
    CKeepFocus(const CKeepFocus&) = delete;
    CKeepFocus& operator=(const CKeepFocus&) = delete;

private:
    CInterfaceMgr* m_pMgr;
    CDialogController* m_pFocus;
};

// The main object's interface manager; null before the client builds it.
CInterfaceMgr* GetInterfaceMgr();
