#pragma once
// The client's window procedure and the process-wide state it keeps: the quit request and the
// mouse-button state. Everything here runs on the main thread, called from the main loop.
#include <atomic>
#include <cstdint>

#include "NLib/NDataTypes.h"
#include "platform/UiMsg.h"

namespace platform {
class Window;
}

// 0: no quit requested. Otherwise a frame time: the main loop destroys the window once the frame
// time is more than 2,000 ms past it, so 1 quits at the next pass.
extern std::atomic<UI32> QuitRequestTime;

// The mouse buttons as the window procedure saw them; the in-game input step reads and clears them.
struct sMouseClickState {
    SI32 siLeftDown = 0;
    SI32 siLeftReleased = 0;
    SI32 siDoubleClick = 0;          // a double click was seen
    SI32 siDoubleClickReleased = 0;  // and its button came up
    SI32 siRightDown = 0;
    SI32 siRightReleased = 0;
    UI32 uiLastLeftRelease = 0;  // frame times
    UI32 uiPrevLeftRelease = 0;
};
extern sMouseClickState MouseClickState;

// The client's window procedure; 0 for what it handles, otherwise the default handling's answer.
intptr_t MainWndProc(platform::Window& window, const platform::UiMsg& msg);

// Destroys the main window as the window system would: the native window goes, then the window
// procedure gets WM_DESTROY, which frees the main object and posts the quit message.
void DestroyMainWindow(platform::Window& window);
