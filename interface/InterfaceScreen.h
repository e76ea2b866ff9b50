#pragma once
// The screen as the interface toolkit takes it from the client core: the cursor and the mouse
// capture of the main window, window points after the client's correction, the drawing screen's size
// and its status bar, and the client's global images.
#include <cstdint>

#include "NLib/NDataTypes.h"

class CSprFile;

// Dialog coordinates are back-buffer pixels: a client point (x, y) is (x + 80, y + 40).
constexpr SI32 kInterfaceOffsetX = 80;
constexpr SI32 kInterfaceOffsetY = 40;

// The cursor as the interface takes it: the window's client point after the client's correction;
// (0, 0) before the correction when the point cannot be told.
void GetInterfaceCursor(SI32& x, SI32& y);
// A client point from a mouse message's long parameter, after the client's correction.
void GetInterfacePoint(intptr_t lParam, SI32& x, SI32& y);
// Takes or gives back the main window's mouse.
void SetInterfaceCapture(bool capture);
// The client core's answers (without a client: 800, 600 and 0).
SI32 InterfaceScreenXSize();
SI32 InterfaceScreenYSize();
SI32 InterfaceStatusBarHeight();
// A sprite of the client's global image table (0 to 301), null for none.
CSprFile* InterfaceGlobalImage(SI32 index);
