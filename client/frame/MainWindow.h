#pragma once
// The client's window procedure and the process-wide state it keeps: the quit request and the
// mouse-button state. Everything here runs on the main thread, called from the main loop.
#include <atomic>
#include <cstdint>
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"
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

// What the window procedure asks of parts of the client that are not built yet: the interface
// manager, the dialogs, the player's character, the graphics device and the cursors. Each hook left
// empty gives the neutral answer (nothing taken, nothing shown, no player).
struct cltMainWindowHooks {
    // The interface manager sees the message first; true when it took it.
    std::function<bool(const platform::UiMsg& msg)> InterfaceMsgProc;
    // The interface manager's timed actions, with the process clock, outside the game.
    std::function<void(UI32 clock)> InterfaceTimer;
    // The input method's open state changed.
    std::function<void()> ImeOpenStatusChanged;
    // Opens the exit dialog.
    std::function<void()> OpenExitDialog;
    // True when the player's character has no life left and a death notice is pending.
    std::function<bool()> IsDeathNoticePending;
    // Opens the notice box for the player's death (built first when missing).
    std::function<void()> OpenDeathNotice;
    // The chat window, when it exists, gives the keyboard focus to its input line.
    std::function<void()> FocusChatInput;
    // Draws the interface and presents the frame.
    std::function<void()> Paint;
    // The graphics device is ready; activation messages are ignored before.
    std::function<bool()> IsGraphicsReady;
    // Brings back lost surfaces after a reactivation, setting the display mode again first when asked.
    std::function<void(bool setDisplayModeAgain)> RestoreSurfaces;
    // Gives the desktop its own display mode back.
    std::function<void()> RestoreDisplayMode;
    // Shows the cursor's pressed (true) or released image.
    std::function<void(bool pressed)> CursorPressed;

    void VisitHooks(const NHookVisitor& visit) const;
};
cltMainWindowHooks& MainWindowHooks();

// The client's window procedure; 0 for what it handles, otherwise the default handling's answer.
intptr_t MainWndProc(platform::Window& window, const platform::UiMsg& msg);

// Destroys the main window as the window system would: the native window goes, then the window
// procedure gets WM_DESTROY, which frees the main object and posts the quit message.
void DestroyMainWindow(platform::Window& window);
