#pragma once
// What the interface toolkit asks of the client above it: the main window's cursor and mouse
// capture, the client's correction of window points, the drawing screen's size and its status bar,
// its global image table, its dialog table and the inventory dialog. Each hook left empty gives the neutral answer written at it.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CDialogController;
class CSprFile;
class cltItem;

struct cltInterfaceHooks {
    // The cursor in the main window's client coordinates; false without a window. Empty: (0, 0).
    std::function<bool(SI32& x, SI32& y)> GetCursorPos;
    // Takes (true) or gives back (false) the mouse for the main window. Empty: nothing.
    std::function<void(bool capture)> SetMouseCapture;
    // The client's correction of a client point for its tool bar. Empty: unchanged.
    std::function<void(SI32& x, SI32& y)> AdjustMouse;
    // The drawing screen's width and height in pixels. Empty: 800 and 600.
    std::function<SI32()> GetScreenXSize;
    std::function<SI32()> GetScreenYSize;
    // The height of the status bar at the bottom of the screen, 0 while it is not counted. Empty: 0.
    std::function<SI32()> GetStatusBarHeight;
    // A sprite of the client's global image table (0 to 301), null for none. Empty: null.
    std::function<CSprFile*(SI32 index)> GetGlobalImage;
    // Deletes a dialog of the client's dialog table and empties its slot. Empty: the dialog is
    // deleted through its destructor.
    std::function<void(CDialogController* dialog)> DestroyInterface;
    // Builds the dialog of a table index on first use and opens it. Empty: nothing.
    std::function<void(SI16 index)> CreateInterface;
    // An inventory item released over no dialog: the inventory dialog, when it exists, takes the
    // item and its slot. Empty: nothing.
    std::function<void(const cltItem& item, SI32 slot)> DropOutside;

    void VisitHooks(const NHookVisitor& visit) const;
};
cltInterfaceHooks& InterfaceHooks();

// Dialog coordinates are back-buffer pixels: a client point (x, y) is (x + 80, y + 40).
constexpr SI32 kInterfaceOffsetX = 80;
constexpr SI32 kInterfaceOffsetY = 40;

// The cursor as the interface takes it: the window's client point after the client's correction.
void GetInterfaceCursor(SI32& x, SI32& y);
// A client point from a mouse message's long parameter, after the client's correction.
void GetInterfacePoint(intptr_t lParam, SI32& x, SI32& y);
// Takes or gives back the main window's mouse.
void SetInterfaceCapture(bool capture);
// The hooks' answers, or their neutral ones.
SI32 InterfaceScreenXSize();
SI32 InterfaceScreenYSize();
SI32 InterfaceStatusBarHeight();
CSprFile* InterfaceGlobalImage(SI32 index);
