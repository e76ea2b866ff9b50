#pragma once
// The SDL2 back-end of the window: one SDL window, its events translated into window messages.
// Keys give key-down and key-up with virtual keys (system keys while Alt is held), and the
// characters the window system would add: Ctrl+letter 1 to 26, Enter 13, Backspace 8, Tab 9, Esc 27.
// Typed and composed text becomes input-method messages and characters of the edition's code page
// (platform/InputMethod.h); the text-input rectangle is SDL's. While the window is open the clipboard
// is SDL's. Mouse buttons give down, up and double click
// (the second click of a pair), the wheel 120 a notch; the cursor is SDL's mouse state and the
// capture SDL's mouse capture. Focus gives WM_ACTIVATEAPP, exposure WM_PAINT,
// the close button WM_CLOSE. SDL keeps its hands off SIGINT and SIGTERM (platform/QuitSignals.h).
#include <memory>
#include <string>

#include "platform/Window.h"

namespace platform {

// Null, with the reason in *error, when SDL cannot open a window.
std::unique_ptr<Window> CreateSdlWindow(const WindowDesc& desc, std::string* error);

// The desktop's size from SDL; 0 x 0 when SDL's video cannot start.
DesktopSize SdlDesktopSize();

}  // namespace platform
