/*
 * Keeps one shared set of client callbacks and turns the toolkit's questions into calls of them,
 * with a fixed answer while a callback is empty. Each function looks at the set anew, so a hook
 * filled later takes effect from the next call. Cursor and message points both pass through
 * AdjustMouse last, which puts them in the same coordinates.
 */
#include "interface/InterfaceHooks.h"

#include "platform/UiMsg.h"

// Reports each hook's name and whether it is filled; a hook added to the struct has to be added
// here to be reported.
void cltInterfaceHooks::VisitHooks(const NHookVisitor& visit) const {
    visit("GetCursorPos", static_cast<bool>(GetCursorPos));
    visit("SetMouseCapture", static_cast<bool>(SetMouseCapture));
    visit("AdjustMouse", static_cast<bool>(AdjustMouse));
    visit("GetScreenXSize", static_cast<bool>(GetScreenXSize));
    visit("GetScreenYSize", static_cast<bool>(GetScreenYSize));
    visit("GetStatusBarHeight", static_cast<bool>(GetStatusBarHeight));
    visit("GetGlobalImage", static_cast<bool>(GetGlobalImage));
    visit("DestroyInterface", static_cast<bool>(DestroyInterface));
    visit("CreateInterface", static_cast<bool>(CreateInterface));
    visit("DropOutside", static_cast<bool>(DropOutside));
}

cltInterfaceHooks& InterfaceHooks() {
    // Built on the first call, so it can be used whatever the order in which static objects are
    // set up.
    static cltInterfaceHooks hooks;
    return hooks;
}

void GetInterfaceCursor(SI32& x, SI32& y) {
    x = 0;
    y = 0;
    const cltInterfaceHooks& hooks = InterfaceHooks();
    // A failing hook may already have written to x or y, so both are reset; the correction below
    // still runs on (0, 0).
    if (hooks.GetCursorPos && !hooks.GetCursorPos(x, y)) x = y = 0;
    if (hooks.AdjustMouse) hooks.AdjustMouse(x, y);
}

void GetInterfacePoint(intptr_t lParam, SI32& x, SI32& y) {
    x = platform::PointX(lParam);
    y = platform::PointY(lParam);
    const cltInterfaceHooks& hooks = InterfaceHooks();
    if (hooks.AdjustMouse) hooks.AdjustMouse(x, y);
}

void SetInterfaceCapture(bool capture) {
    const cltInterfaceHooks& hooks = InterfaceHooks();
    if (hooks.SetMouseCapture) hooks.SetMouseCapture(capture);
}

SI32 InterfaceScreenXSize() {
    const cltInterfaceHooks& hooks = InterfaceHooks();
    return hooks.GetScreenXSize ? hooks.GetScreenXSize() : 800;
}

SI32 InterfaceScreenYSize() {
    const cltInterfaceHooks& hooks = InterfaceHooks();
    return hooks.GetScreenYSize ? hooks.GetScreenYSize() : 600;
}

SI32 InterfaceStatusBarHeight() {
    const cltInterfaceHooks& hooks = InterfaceHooks();
    return hooks.GetStatusBarHeight ? hooks.GetStatusBarHeight() : 0;
}

CSprFile* InterfaceGlobalImage(SI32 index) {
    const cltInterfaceHooks& hooks = InterfaceHooks();
    return hooks.GetGlobalImage ? hooks.GetGlobalImage(index) : nullptr;
}
