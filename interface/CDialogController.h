#pragma once
// The two bases of every dialog. A dialog keeps its controls in its list in the order they were
// created, holds up to 15 child dialogs, takes focus and mouse-over, routes the window messages it
// is given to its focus control, its children and the control under the mouse, and reports control
// events to its callback. Top-level dialogs live in the interface manager's list (CInterfaceMgr.h).
// Coordinates are back-buffer pixels (a client point plus (80, 40)); a child's and a control's
// position are relative to the dialog holding it. Main thread only.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "NLib/NList.h"
#include "interface/CControllerObj.h"

class CButton;
class CDialogController;
class CInterfaceImage;
class CInterfaceMgr;
class CPixelSnapshot;
class CSurface16;
struct sDragItem;

// A dialog's event callback: (dialog, event code, control id, control).
using DialogCallback = void (*)(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

enum : SI16 {
    DIALOG_KIND_TOP = 1,
    DIALOG_KIND_CHILD = 2,
};

constexpr SI32 kMaxChildDialogs = 15;
constexpr SI16 kDialogTitleHeight = 20;  // the title image is the dialog's width by this
// The title's look unless a dialog sets its own.
constexpr UI32 kDialogTitleColor = InterfaceRGB(80, 100, 135);
constexpr SI16 kDialogTitleFontHeight = 13;

class CDialogController : public NNodePool {
public:
    CDialogController();
    // Leaves the manager's list and queue and its parent's child slots; controls still in the list
    // are let go (the dialog class deletes its controls before this runs).
    ~CDialogController() override;

    // ---- Virtual operations, in slot order after the destructor ----
    // Called by the action timer.
    virtual void Action();
    // The dialog's own drawing before its controls (x, y: the offset DrawDialog was given).
    virtual void DrawBack(SI16 x, SI16 y);
    // The dialog's own drawing after its controls.
    virtual void DrawFront(SI16 x, SI16 y);
    // After the back buffer is unlocked.
    virtual void DrawAfter(CSurface16* surface, SI16 x, SI16 y);
    // The visible children's ReleaseFocus, the focus control loses the focus, and the main window's
    // mouse is given back.
    virtual void ReleaseFocus();
    // A control other than the current one: the old loses, the new gains the focus; null clears it.
    virtual void SetFocusController(CControllerObj* control);
    // false clears the flag and runs ReleaseFocus; true only sets the flag.
    virtual void SetFocus(bool focus);
    // The answer of a message box this dialog opened.
    virtual void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength);
    // A dragged item was released over one of this dialog's list views; true ends the drag.
    virtual bool OnDrop(sDragItem* item);
    // For a dialog that keeps its pixels: appends what its own draws read beyond its and its
    // controls' fields (values, sprites' load ids); false (the default) when it cannot say, and then
    // every frame's draws are made and compared. A dialog answering true draws nothing in DrawFront:
    // DrawFront runs every frame, also when the kept pixels are pasted; it draws over its controls
    // in DrawOver, which the kept pixels hold.
    virtual bool AppendDrawKey(std::vector<UI8>& key) const;
    // The dialog's own drawing after its controls and before DrawFront; not run when kept pixels
    // are pasted in its place.
    virtual void DrawOver(SI16 x, SI16 y);

    // ---- Operations ----
    // Stores the values and registers with the parent (its first empty child slot; with all 15
    // taken the report "Child Dialog Insert Error" and the dialog stays unregistered).
    void Create(SI16 id, SI16 kind, CDialogController* parent, DialogCallback callback, const char* title,
                const char* frameSprite, SI16 frameImage, bool frameFlag, SI16 pieces, SI16 x, SI16 y, SI16 width,
                SI16 height, bool movable, bool spare, bool closable);
    // Showing brings a top-level dialog to the front and restarts its fade-in; hiding drops the
    // focus and remembers the position at the dialog's id.
    void Show(bool show);
    // Remembers the position at the dialog's id and queues the dialog for deletion.
    void DeleteDialog();
    // Calls the callback with (this, event, the control's id, the control); the flag is ignored.
    void Notify(SI32 event, SI32 flag, CControllerObj* control);
    CControllerObj* GetController(SI16 id) const;
    // Renders the title (one line, vertically centred, in (3, 1, width - 1, 19) of a surface the
    // dialog's width by 20) into its image; an empty or missing text clears it. Drawn at the
    // dialog's corner plus the offset plus 3 pixels across.
    void SetTitle(const char* text, UI32 color, SI16 fontHeight, SI16 offsetX, SI16 offsetY);
    void SetTopMost(bool topMost);
    void SetModal(bool modal);
    // A listed dialog moves only where it fits the screen, snapped to the screen's edges.
    void MoveBy(SI16 dx, SI16 dy);
    // The point (in the coordinates of the dialog's own position) lies in its rectangle: left and
    // top edges inside, right and bottom edges outside.
    bool IsInsideDialog(SI32 x, SI32 y) const;
    void ShowController(SI16 id, bool show);
    // Appends a control to the list; false when it is null or already in a list.
    bool AddController(CControllerObj* control);
    void RemoveController(CControllerObj* control);
    // A pressed control takes the focus (see the source for the rules).
    void SetFocusByMouse(CControllerObj* control);
    // Every other radio button of the group gets unchecked, with or without its notification.
    void UncheckRadioGroup(SI32 group, SI16 exceptId);
    void ClearRadioGroup(SI32 group, SI16 exceptId);
    // Routes one window message; true when it was used. covered: a dialog in front holds the mouse.
    bool MsgProc(UI32 message, uintptr_t* wParam, intptr_t* lParam, bool covered);
    // Runs Action (and every child's) once the interval has passed.
    void ActionTick(UI32 now);
    // Onto the locked surface; x, y: the parent's absolute position (the view origin for a top-level
    // dialog). The frame, the title, the visible children, DrawBack, the visible controls from the
    // last created to the first, DrawOver, DrawFront, and for a top-level dialog the open combo lists.
    void DrawDialog(SI16 x, SI16 y);
    // While the dialog fades in (percent 0 to 100): the frame, the title, the children and the
    // controls translucent, without DrawBack, DrawOver, DrawFront and the combo lists.
    void DrawDialogFading(SI16 x, SI16 y, SI32 percent);
    // The open lists of the combo boxes of the visible children (first) and of this dialog.
    void DrawComboLists(SI16 x, SI16 y);
    // The first control in creation order whose hit test takes the dialog point.
    CControllerObj* ControllerAt(SI16 x, SI16 y) const;
    // The same, then in the visible children with the point made relative to each.
    CControllerObj* ControllerAtDeep(SI16 x, SI16 y) const;
    void SetControllerDrawMode(SI16 mode);
    void SetControllerAlphaLevel(SI16 level);  // capped at 16
    void SetFrameSprite(const char* name);

    // The controls in creation order.
    CControllerObj* FirstController() const;
    CControllerObj* NextController(const CControllerObj* control) const;
    CDialogController* GetChild(SI32 slot) const {
        return slot >= 0 && slot < kMaxChildDialogs ? m_pChild[slot] : nullptr;
    }
    CDialogController* GetParent() const { return m_pParent; }
    bool IsShown() const { return m_bShow; }
    // The manager this dialog is listed in, else the main object's (null before one exists).
    CInterfaceMgr* GetManager() const { return Manager(); }
    const CInterfaceImage* GetTitleImage() const { return m_pTitleImage.get(); }
    const CPixelSnapshot* GetPixelSnapshot() const { return m_pPixels.get(); }
    CControllerSurfaceObj* GetTitleSurface() const { return m_pTitleSurface.get(); }
    // The next dialog toward the back, and the previous toward the front, in the manager's list.
    CDialogController* GetNextDialog() const { return m_pNext; }
    CDialogController* GetPrevDialog() const { return m_pPrev; }

    // ---- Fields (dialogs set the timer, fade-in, movable and mouse-input fields directly) ----
    DialogCallback m_pCallback = nullptr;
    SI16 m_siDialogId = 0;
    SI16 m_siKind = DIALOG_KIND_TOP;
    CDialogController* m_pChild[kMaxChildDialogs] = {};
    CDialogController* m_pParent = nullptr;
    bool m_bSpare = true;  // from the layout; nothing reads it
    bool m_bClosable = true;
    bool m_bTopMost = false;
    SI16 m_siX = 0;
    SI16 m_siY = 0;
    SI16 m_siWidth = 0;
    SI16 m_siHeight = 0;
    bool m_bFocus = false;
    bool m_bShow = true;
    bool m_bMovable = true;
    SI16 m_siTitleX = 0;
    SI16 m_siTitleY = 0;
    bool m_bMouseInput = true;
    bool m_bTitleReady = false;
    char m_szTitle[kInterfaceNameSize] = {};
    UI32 m_uiTitleColor = 0;
    SI16 m_siTitleFontHeight = 13;
    char m_szFrameSprite[kInterfaceNameSize] = {};
    SI16 m_siFrameImage = 0;
    bool m_bFrameFlag = true;
    SI16 m_siPieces = 9;
    CControllerObj* m_pFocusController = nullptr;
    CControllerObj* m_pMouseOverController = nullptr;
    bool m_bActionTimer = false;
    UI32 m_uiActionInterval = 1000;
    UI32 m_uiLastActionTime = 0;
    bool m_bHasComboBox = false;
    bool m_bCreated = false;
    bool m_bModal = false;
    bool m_bKeepOnCloseAll = false;
    SI16 m_siDrawMode = 0;  // 0 opaque, 1 translucent background
    SI16 m_siAlphaLevel = 16;
    UI32 m_uiFadeInTime = 0;
    UI32 m_uiOpenTime = 0;
    // A top-level dialog drawn every frame with mostly unchanged contents (the panels): DrawDialog
    // pastes its last pixels when it draws exactly the same over the same screen.
    bool m_bKeepPixels = false;

protected:
    // The manager this dialog is listed in, else the main object's.
    CInterfaceMgr* Manager() const;
    // {flag 1, x, y} at the dialog's id in the remembered-position table.
    void WritePosition() const;

private:
    friend class CInterfaceMgr;
    // The focus control when it is this dialog's, shown and enabled.
    CControllerObj* UsableFocusController() const;
    void SetMouseOver(CControllerObj* control);
    void RadioGroup(SI32 group, SI16 exceptId, bool notify);
    void RegisterChild(CDialogController* child);
    // The background: sliced at a level, or one frame in a draw mode at a level.
    void DrawFrame(SI16 x, SI16 y, SI16 slicedLevel, SI16 singleMode, SI16 singleLevel);
    void DrawTitle(SI16 x, SI16 y);
    void DrawOwnComboLists(SI16 ox, SI16 oy);

    void DrawDialogNow(SI16 x, SI16 y);
    // The key of everything this frame's DrawDialog would draw from; false when there is none.
    bool MakeDrawKey(SI16 x, SI16 y, std::vector<UI8>& key) const;

    std::unique_ptr<CPixelSnapshot> m_pPixels;  // while m_bKeepPixels
    std::unique_ptr<CInterfaceImage> m_pTitleImage;
    std::unique_ptr<CControllerSurfaceObj> m_pTitleSurface;
    SI16 m_siTitleImageWidth = 0;  // the width the title image was encoded with

    CDialogController* m_pPrev = nullptr;  // toward the front
    CDialogController* m_pNext = nullptr;  // toward the back
    CInterfaceMgr* m_pListedIn = nullptr;
};

class CDialogBase : public CDialogController {
public:
    CDialogBase();
    // Remembers the position (when asked to) and deletes the close button.
    ~CDialogBase() override;

    using CDialogController::Create;
    // ---- Virtual operations after the controller's ----
    // Each dialog builds itself here from its layout file.
    virtual void Create();
    // A record from the client's message handlers.
    virtual void OnRecord(const UI8* record);
    // The notify dialogs show themselves with the title and the text filled by the checked formatter
    // (NLib/NDataTextFormat.h); a text the caller did not write itself goes in as the argument of
    // "%s", never as the format.
    virtual void ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args);

    // Create, on a remembered place when fix windows is on, remember is 1 and the stored place
    // fits; then the close button (control 0) of a closable dialog; a top-level dialog joins the
    // manager's list in front.
    void CreateDialog(SI16 id, SI16 kind, CDialogController* parent, DialogCallback callback, const char* title,
                      const char* frameSprite, SI16 frameImage, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                      SI16 width, SI16 height, bool movable, bool spare, bool closable, SI32 remember);
    // With remember set, the position goes into the remembered-position table.
    void StorePosition();
    // The rectangle, the title for the new width, the close button at (width - 20, 2).
    void SetRect(SI16 x, SI16 y, SI16 width, SI16 height);

    CButton* GetCloseButton() const { return m_pCloseButton.get(); }

    SI32 m_siRememberPos = 0;

private:
    std::unique_ptr<CButton> m_pCloseButton;
};
