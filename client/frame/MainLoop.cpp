/*
 * Drives the program in passes: RunMainLoop repeats MainLoopPass until the quit message yields an
 * exit code, and sleeps between passes for as long as MainLoopRestMs allows. In game a message is
 * offered to the accelerator table first, and goes to MainWndProc if no entry matches. The window
 * procedure can delete the main object, so pclClient is read again at each stage instead of being
 * kept across a pass.
 */
#include "client/frame/MainLoop.h"

#include <algorithm>
#include <cmath>

#include "client/frame/MainWindow.h"
#include "client/frame/PresentedDump.h"
#include "graphics/CGraphicsDevice.h"
#include "client/cltClient.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/QuitSignals.h"
#include "platform/Window.h"

using namespace platform;

namespace {

constexpr int kMessagesPerPass = 10;
constexpr UI32 kQuitDelayMs = 2000;  // the frame time must pass the request by more than this
UI32 g_passes = 0;

void TakeStepPicture() {
    const cltClient* client = ClientObject();
    if (const CSurface16* back = g_GraphicsDevice.GetBackBuffer(); client && back) WriteStepPicture(*client, *back);
}

}  // namespace

bool cltAcceleratorTable::Find(const Window& window, const UiMsg& msg, UI16& command) const {
    if (msg.code != WM_KEYDOWN && msg.code != WM_SYSKEYDOWN) return false;
    // With Alt held a key press arrives as WM_SYSKEYDOWN, so the message code itself tells the Alt
    // state.
    const bool alt = msg.code == WM_SYSKEYDOWN;
    const bool shift = window.IsKeyHeld(VK_SHIFT);
    const bool ctrl = window.IsKeyHeld(VK_CONTROL);
    for (const sAccelerator& a : m_entries) {
        if (a.uiKey != msg.wParam) continue;
        // Modifiers must match both ways: an entry with only FCONTROL is not found while Shift is
        // held as well. The first matching entry wins.
        if (((a.uiFlags & FALT) != 0) != alt || ((a.uiFlags & FSHIFT) != 0) != shift ||
            ((a.uiFlags & FCONTROL) != 0) != ctrl)
            continue;
        command = a.uiCommand;
        return true;
    }
    return false;
}

bool cltAcceleratorTable::Translate(Window& window, const UiMsg& msg) const {
    UI16 command = 0;
    if (!Find(window, msg, command)) return false;
    // The window procedure is called directly, so the command has already run when this returns.
    MainWndProc(window, UiMsg{WM_COMMAND, MakeWParam(command, 1), 0});
    return true;
}

UI32 MainLoopPassCount() { return g_passes; }

std::optional<int> MainLoopPass(Window& window, const cltAcceleratorTable& accelerators) {
    ++g_passes;
    for (int i = 0; i < kMessagesPerPass; ++i) {
        UiMsg msg;
        // An empty queue does not end the loop; the remaining tries still pick up messages that
        // arrive meanwhile.
        if (!window.Peek(msg)) continue;
        if (msg.code == WM_QUIT) return static_cast<int>(static_cast<intptr_t>(msg.wParam));
        // Read for each message, since an earlier one may have deleted the main object.
        cltCommonLogic* main = pclClient;
        auto* client = ClientObject();
        // accelerators only in game, and not before the first frame
        if (client && main->uiFrame > 0 && client->GetGameState() == GAMESTATE_IN_GAME &&
            accelerators.Translate(window, msg))
            continue;
        MainWndProc(window, msg);
    }

    if (TakeQuitSignal()) QuitRequestTime.store(1);
    if (TakePictureSignal()) TakeStepPicture();
    // CurrentClock still holds the previous pass's time here. A request made at 5000 takes effect
    // once the clock reads 7001 or more.
    if (const UI32 request = QuitRequestTime.load()) {
        cltCommonLogic* main = pclClient;
        if (!main) {
            // Without a main object there is no frame clock to wait on, so the window goes at
            // once.
            DestroyMainWindow(window);
        } else if (main->CurrentClock - request > kQuitDelayMs) {
            QuitRequestTime.store(0);
            DestroyMainWindow(window);
        }
    }

    // Read again because destroying the window above deletes the main object. The clock is set
    // first so that the network pass and the game pass see the same time.
    if (cltCommonLogic* main = pclClient) {
        main->CurrentClock = GetMilliseconds();
        main->NetPass();
        main->Action();
    }
    return std::nullopt;
}

UI32 MainLoopRestMs(UI32 passStart, UI32 now) {
    cltCommonLogic* main = pclClient;
    if (!main) return 0;
    const UI32 delay = main->siFrameDelay > 0 ? static_cast<UI32>(main->siFrameDelay) : 50;
    auto* client = ClientObject();
    if (client && client->GetGameState() == GAMESTATE_IN_GAME && client->GetCurrentMapClient()) {
        const cltFrameState& f = client->clFrame;
        if (f.bFrameDue || f.dNextFrameTime == 0) return 0;
        const double ahead = f.dNextFrameTime - static_cast<double>(now);
        // Rounded up so that the loop does not wake just before the frame: 12.3 ms ahead rests 13,
        // but never longer than one frame delay.
        return ahead > 0 ? std::min(static_cast<UI32>(std::ceil(ahead)), delay) : 0;
    }
    // The unsigned difference stays right when the millisecond count wraps. With a delay of 50, a
    // pass that took 20 rests 30.
    const UI32 spent = now - passStart;
    return spent < delay ? delay - spent : 0;
}

int RunMainLoop(Window& window, const cltAcceleratorTable& accelerators) {
    platform::SetDisplayLossQuitsLoop(true);  // a display lost from here on ends the program cleanly
    for (;;) {
        const UI32 passStart = GetMilliseconds();
        if (std::optional<int> code = MainLoopPass(window, accelerators)) return *code;
        if (const UI32 rest = MainLoopRestMs(passStart, GetMilliseconds())) window.WaitReady(rest);
    }
}
