/*
 * Forwards the toolkit's questions about cursor, capture, screen and global images to the client
 * core, which is looked up through MainService on every call and not kept here.
 */
#include "interface/InterfaceScreen.h"

#include "NLib/Services.h"
#include "common/services/ClientCore.h"
#include "platform/UiMsg.h"

void GetInterfaceCursor(SI32& x, SI32& y) {
    cltClientCore& core = MainService<cltClientCore>();
    // A failed query may have left something in x or y, so both go back to zero before the
    // correction, which runs either way.
    if (!core.GetCursorPos(x, y)) x = y = 0;
    core.AdjustMouse(x, y);
}

void GetInterfacePoint(intptr_t lParam, SI32& x, SI32& y) {
    x = platform::PointX(lParam);
    y = platform::PointY(lParam);
    MainService<cltClientCore>().AdjustMouse(x, y);
}

void SetInterfaceCapture(bool capture) { MainService<cltClientCore>().SetMouseCapture(capture); }

SI32 InterfaceScreenXSize() { return MainService<cltClientCore>().GetScreenXSize(); }

SI32 InterfaceScreenYSize() { return MainService<cltClientCore>().GetScreenYSize(); }

SI32 InterfaceStatusBarHeight() { return MainService<cltClientCore>().GetStatusBarHeight(); }

CSprFile* InterfaceGlobalImage(SI32 index) { return MainService<cltClientCore>().GetGlobalSpr(index); }
