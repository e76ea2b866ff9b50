/*
 * Drives the client's main loop and window procedure on a null window with a fake clock, and
 * checks what reaches a recording client. Pass runs a whole loop pass (messages, network, game
 * state), while Send calls the window procedure alone; both leave their traces in record as calls,
 * events and sent packets. The client pointer, click state, quit request time, dialog classes and
 * graphics device are globals, so the fixture resets them around each test. Destroying the window
 * frees the client, after which tests may read record and window but not client.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/frame/MainLoop.h"
#include "client/frame/MainWindow.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CursorManager.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/NullWindow.h"
#include "platform/QuitSignals.h"
#include "tests/client/RecordingClient.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexMenus.h"

using namespace platform;
using testsupport::ClientRecord;
using testsupport::RecordingClient;

namespace {

// The interface manager's input and timed actions, recorded; it takes the clicks.
class RecordingInterfaceMgr : public CInterfaceMgr {
public:
    // True ends the handling of a message here. A left press is taken; a right press returns false
    // and goes on to the click handling.
    bool MsgProc(UI32 message, uintptr_t*, intptr_t*) override {
        seen.push_back(message);
        return message == WM_LBUTTONDOWN;
    }
    void Action(UI32 now) override { ticks.push_back(now); }
    std::vector<uint32_t> seen;
    std::vector<UI32> ticks;
};

// A recording client in game state 9 past frame 40 on a null window, with a fake clock.
class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        QuitRequestTime.store(0);
        MouseClickState = sMouseClickState();
        SetFakeClock(10000);
        client = new RecordingClient(record);
        // Constructing the client must set the global, because the loop and the window procedure
        // are given only the window and find the client through it.
        ASSERT_EQ(pclClient, client);
        client->SetGameState(GAMESTATE_IN_GAME);
        // The lowest frame count at which mouse and system-key events pass; at 40 they are still
        // dropped.
        client->uiFrame = 41;
        client->pclWindow = &window;
    }
    void TearDown() override {
        // Deletes through the global, not the client member: after a test that destroyed the
        // window the global is null, while the member still holds the old address.
        if (pclClient) delete pclClient;
        pclClient = nullptr;
        // The exit dialog test puts its own class into the shared table; without the reset later
        // tests would create that panel too.
        DialogClasses().ResetToDefaults();
        g_GraphicsDevice.Release();
        QuitRequestTime.store(0);
        ClearFakeClock();
    }

    // Empty while the loop goes on, and the exit code once the quit message is taken.
    // EXPECT_FALSE(Pass()) therefore tests for no value: an exit code of 0 would count as true.
    std::optional<int> Pass() { return MainLoopPass(window, accelerators); }
    // Sends one message straight to the window procedure.
    void Send(uint32_t code, uintptr_t wParam = 0, intptr_t lParam = 0) {
        // Goes around the queue, so no accelerator is tried and no pass updates CurrentClock;
        // tests that need a frame time set it by hand.
        MainWndProc(window, UiMsg{code, wParam, lParam});
    }
    // Compares whole strings, so "RestoreSurfaces" does not count "RestoreSurfaces again".
    size_t Count(const std::string& call) const {
        return static_cast<size_t>(std::count(record.calls.begin(), record.calls.end(), call));
    }

    // Outlives the client, which TearDown or the window's destruction frees first, so the client
    // can still write to it while being destroyed.
    ClientRecord record;
    RecordingClient* client = nullptr;
    NullWindow window;
    // Ctrl+A gives command 40077 and Alt+Q gives 40099.
    cltAcceleratorTable accelerators{{{FVIRTKEY | FCONTROL, 'A', 40077}, {FVIRTKEY | FALT, 'Q', 40099}}};
};

}  // namespace

TEST_F(MainLoopTest, APassTakesTenMessagesThenTheNetworkPassThenTheGameStatePass) {
    // Commands 100 to 110: one more than a pass takes, so 109 is the last of the first pass and
    // 110 opens the second.
    for (int i = 0; i < 11; ++i) window.QueueInput(UiMsg{WM_COMMAND, static_cast<uintptr_t>(100 + i), 0});
    EXPECT_FALSE(Pass());
    EXPECT_EQ(window.PendingInput(), 1u);  // the eleventh waits
    ASSERT_EQ(record.calls.size(), 12u);
    EXPECT_EQ(record.calls[9], "Command 109");
    EXPECT_EQ(record.calls[10], "NetPass");
    EXPECT_EQ(record.calls[11], "Action");
    EXPECT_EQ(client->CurrentClock, 10000u);

    AdvanceFakeClock(16);
    EXPECT_FALSE(Pass());
    EXPECT_EQ(window.PendingInput(), 0u);
    EXPECT_EQ(record.calls[12], "Command 110");
    EXPECT_EQ(client->CurrentClock, 10016u);
}

TEST_F(MainLoopTest, AQuitRequestDestroysTheWindowOnceTheFrameTimeIsMoreThanTwoSecondsPastIt) {
    SetFakeClock(2001);
    Pass();  // the frame time is now 2,001
    // The smallest request time that counts, since 0 means that no quit is wanted.
    QuitRequestTime.store(1);
    // A pass checks the request against the frame time the pass before it stored, and stores the
    // new one afterwards. Here 2,001 - 1 = 2,000, which is not more than 2,000.
    Pass();
    EXPECT_FALSE(window.IsDestroyed());  // 2,000 past it is not enough
    EXPECT_EQ(client->CurrentClock, 2001u);
    SetFakeClock(2002);
    // Still compares with the stored 2,001, so the window survives this pass as well; the next one
    // sees 2,002 - 1 = 2,001 and acts.
    Pass();  // stores 2,002
    // Cleared so that the empty list further down proves that neither the network pass nor the
    // game state pass ran in the destroying pass.
    record.calls.clear();
    Pass();  // sees it and destroys the window before the main object's passes
    EXPECT_TRUE(window.IsDestroyed());
    EXPECT_TRUE(record.destroyed);
    EXPECT_EQ(pclClient, nullptr);
    EXPECT_TRUE(record.calls.empty());
    EXPECT_EQ(QuitRequestTime.load(), 0u);
    // Destroying the window posted the quit message; this pass takes it and returns its exit code.
    EXPECT_EQ(Pass(), std::optional<int>(0));
}

TEST_F(MainLoopTest, WithoutAMainObjectAQuitRequestDestroysTheWindowAtOnce) {
    delete pclClient;
    // Far ahead of the fake clock's 10,000, yet the first pass destroys the window: without a main
    // object there is no frame time to wait for.
    QuitRequestTime.store(5000000);
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(window.IsDestroyed());
    EXPECT_EQ(Pass(), std::optional<int>(0));
}

TEST_F(MainLoopTest, AfterSigtermTheNextPassDestroysTheWindowAndTheLoopReturnsZero) {
    // Must come before the raise, because the default action of SIGTERM ends the test process.
    InstallQuitSignals();
    std::raise(SIGTERM);
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(window.IsDestroyed());
    EXPECT_EQ(pclClient, nullptr);
    // The quit message is already queued, so the loop returns instead of running on.
    EXPECT_EQ(RunMainLoop(window, accelerators), 0);
    RestoreQuitSignals();
}

TEST_F(MainLoopTest, AcceleratorsOnlyInGameAndAfterTheFirstFrame) {
    window.SetKeyHeld(VK_CONTROL, true);
    const UiMsg ctrlA{WM_KEYDOWN, 'A', 0};
    const struct {
        UI32 frame;
        SI32 state;
        bool translated;
    } cases[] = {{0, GAMESTATE_IN_GAME, false}, {1, GAMESTATE_CHAR_SELECT, false}, {1, GAMESTATE_IN_GAME, true}};
    // Each of the first two cases fails one condition, the frame or the state; the third meets
    // both.
    for (const auto& c : cases) {
        record.calls.clear();
        client->uiFrame = c.frame;
        client->SetGameState(c.state);
        window.QueueInput(ctrlA);
        Pass();
        EXPECT_EQ(Count("Command 40077"), c.translated ? 1u : 0u) << c.frame << " " << c.state;
    }
    // the modifiers must be exactly the entry's
    record.calls.clear();
    // Ctrl+Shift+A must not match the Ctrl+A entry.
    window.SetKeyHeld(VK_SHIFT, true);
    window.QueueInput(ctrlA);
    Pass();
    EXPECT_EQ(Count("Command 40077"), 0u);
    window.SetKeyHeld(VK_SHIFT, false);
    window.SetKeyHeld(VK_CONTROL, false);
    // No Alt key is marked as held; the system key message is enough to match the FALT entry.
    window.QueueInput(UiMsg{WM_SYSKEYDOWN, 'Q', 0});
    Pass();
    EXPECT_EQ(Count("Command 40099"), 1u);
    // a translated key is done: the window procedure does not see it as a system key
    EXPECT_TRUE(record.events.empty());
}

TEST_F(MainLoopTest, MouseAndSystemKeyEventsOnlyAfterFrameForty) {
    client->siMouseX = 7;
    client->siMouseY = 9;
    client->uiFrame = 40;
    // The point in the message differs from the stored 7, 9 on purpose, to show which of the two
    // the click event carries.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(100, 100));
    Send(WM_SYSKEYDOWN, 'Q');
    EXPECT_TRUE(record.events.empty());
    EXPECT_EQ(MouseClickState.siLeftDown, 0);

    client->uiFrame = 41;
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(100, 100));
    Send(WM_SYSKEYDOWN, 'Q');
    ASSERT_EQ(record.events.size(), 2u);
    const sMouseEvent& click = record.events[0];
    EXPECT_EQ(click.siLeft, 1);
    EXPECT_EQ(click.siRight, 0);
    EXPECT_EQ(click.siDouble, 0);
    EXPECT_EQ(click.uiMoved, 0);
    EXPECT_EQ(click.siX, 7);  // the position the mouse-move handling stored
    EXPECT_EQ(click.siY, 9);
    const sMouseEvent& key = record.events[1];
    // -1 marks a button the event says nothing about, as distinct from 0 for not pressed.
    EXPECT_EQ(key.siLeft, -1);
    EXPECT_EQ(key.siRight, -1);
    EXPECT_EQ(key.siDouble, -1);
    EXPECT_EQ(key.siKey, 'Q');
}

TEST_F(MainLoopTest, TheClickStateFollowsADoubleClickAndTheRightButton) {
    auto* cursors = new CCursorManager();
    client->Install(MainManagerMember<CCursorManager>(), cursors);
    // Starts from a special cursor, so the test also shows that releasing the button gives the
    // normal cursor and not the one before the press.
    cursors->SetCursorIndex(CURSOR_ATTACK);
    Send(WM_MOUSEMOVE, 0, MakePointLParam(30, 40));
    EXPECT_EQ(client->siMouseX, 30);
    EXPECT_EQ(client->siMouseY, 40);
    client->CurrentClock = 500;
    Send(WM_LBUTTONDOWN);
    EXPECT_EQ(cursors->GetCursorIndex(), CURSOR_CLICK);  // the button-held cursor while it is down
    Send(WM_LBUTTONUP);
    EXPECT_EQ(cursors->GetCursorIndex(), CURSOR_NORMAL);
    EXPECT_EQ(MouseClickState.siLeftDown, 0);
    EXPECT_EQ(MouseClickState.siLeftReleased, 1);
    // The second release stores 700 as the last one and moves the first release's 500 to the
    // previous one.
    client->CurrentClock = 700;
    Send(WM_LBUTTONDBLCLK);
    EXPECT_EQ(MouseClickState.siDoubleClick, 1);
    Send(WM_LBUTTONUP);
    EXPECT_EQ(MouseClickState.siDoubleClick, 0);
    EXPECT_EQ(MouseClickState.siDoubleClickReleased, 1);
    EXPECT_EQ(MouseClickState.uiLastLeftRelease, 700u);
    EXPECT_EQ(MouseClickState.uiPrevLeftRelease, 500u);
    Send(WM_RBUTTONDOWN);
    EXPECT_EQ(MouseClickState.siRightDown, 1);
    Send(WM_RBUTTONUP);
    EXPECT_EQ(MouseClickState.siRightDown, 0);
    EXPECT_EQ(MouseClickState.siRightReleased, 1);

    // in game the move itself is queued first, as a plain move
    ASSERT_EQ(record.events.size(), 7u);
    // The events in order: 0 move, 1 left down, 2 left up, 3 double click, 4 left up, 5 right
    // down, 6 right up.
    EXPECT_EQ(record.events[0].uiMoved, 1);
    EXPECT_EQ(record.events[0].siLeft, -1);
    EXPECT_EQ(record.events[3].siDouble, 1);
    EXPECT_EQ(record.events[5].siRight, 1);
    EXPECT_EQ(record.events[6].siRight, 0);
    EXPECT_EQ(record.events[6].siX, 30);
}

TEST_F(MainLoopTest, InsertInGameSendsThePoseRequest) {
    // without a player character nothing is sent
    auto* cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
    Send(WM_KEYUP, VK_INSERT);
    EXPECT_TRUE(record.sent.empty());

    cltCharClient& me = *client->Own(new cltCharClient());  // freed after the character manager
    ASSERT_TRUE(cm->SetForeignChar(1, &me));
    cltPersonInfo person;
    person.clBI.SetKind(1);
    me.SetCharInfo(1, 3001, 0, 0, 1, nullptr, nullptr, &person, nullptr);
    me.SetDirection(6);
    me.SetCurrentOrder(17);  // seated
    Send(WM_KEYUP, VK_INSERT);
    me.SetCurrentOrder(3);
    Send(WM_KEYUP, VK_INSERT);
    // The third Insert comes outside the game and sends nothing, which leaves two packets.
    client->SetGameState(GAMESTATE_CHAR_SELECT);
    Send(WM_KEYUP, VK_INSERT);
    ASSERT_EQ(record.sent.size(), 2u);
    // The type stands in bytes 3 and 4, low byte first: 0x1C3F is 7231. Byte 5 is the flag and
    // byte 9 the direction 6 set above.
    const UI8 seated[13] = {13, 0, 0, 0x3F, 0x1C, 0, 0, 0, 0, 6, 0, 0, 0};  // size 13, type 7231, flag 0
    ASSERT_EQ(record.sent[0].size(), 13u);
    EXPECT_EQ(std::memcmp(record.sent[0].data(), seated, 13), 0);
    EXPECT_EQ(record.sent[1][5], 1);  // standing: the flag is 1
    EXPECT_EQ(GetPacketType(record.sent[1].data()), GAMEMSG_REQUEST_POSE);
}

TEST_F(MainLoopTest, CloseAndEscapeOpenTheExitDialogOrTheDeathNotice) {
    // the exit dialog counts its Creates
    DialogClasses().Set(DLG_EXIT, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_EXIT); }, nullptr, nullptr});
    // Looks the dialog up on each call, and gives 0 while none has been opened.
    auto exitDialogs = [this] {
        auto* exit = testsupport::DialogAs<testsupport::RecordingPanel>(client, 22);
        return exit ? exit->siCreateCalls : 0;
    };
    Send(WM_CLOSE);
    Send(WM_KEYDOWN, VK_ESCAPE);
    Send(WM_SYSKEYDOWN, VK_ESCAPE);
    EXPECT_EQ(exitDialogs(), 3);
    EXPECT_EQ(Count("OpenDeathNotice"), 0u);
    record.deathNoticePending = true;
    Send(WM_CLOSE);
    EXPECT_EQ(Count("OpenDeathNotice"), 1u);
    EXPECT_EQ(exitDialogs(), 3);
    // Closing only opens a dialog: the window stays and no quit is requested.
    EXPECT_FALSE(window.IsDestroyed());
    EXPECT_EQ(QuitRequestTime.load(), 0u);
}

TEST_F(MainLoopTest, TheInterfaceManagerSeesMessagesFirst) {
    auto* mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new RecordingInterfaceMgr());
    Send(WM_LBUTTONDOWN);
    Send(WM_RBUTTONDOWN);
    EXPECT_EQ(mgr->seen, (std::vector<uint32_t>{WM_LBUTTONDOWN, WM_RBUTTONDOWN}));
    // The left press ended at the manager, so the right press is the one event queued.
    ASSERT_EQ(record.events.size(), 1u);
    EXPECT_EQ(record.events[0].siRight, 1);
}

TEST_F(MainLoopTest, TheTimerFlashesWhileAttentionIsWantedAndTheWindowIsNotInFront) {
    std::vector<UI32>& interfaceTicks = client->Install(MainManagerMember<CInterfaceMgr>(), new RecordingInterfaceMgr())->ticks;
    window.SetForeground(false);
    client->bAttention = true;
    Send(WM_TIMER, 1);
    Send(WM_TIMER, 1);
    // Each tick turns the flash over: on, then off.
    EXPECT_EQ(window.Flashes(), (std::vector<bool>{true, false}));
    EXPECT_TRUE(interfaceTicks.empty());  // in game the interface's timed actions do not run
    window.SetForeground(true);
    // With the window in front the tick drops the wish for attention and adds no flash.
    Send(WM_TIMER, 1);
    EXPECT_FALSE(client->bAttention);
    EXPECT_EQ(window.Flashes().size(), 2u);
    client->SetGameState(GAMESTATE_LOGIN);
    Send(WM_TIMER, 1);
    EXPECT_EQ(interfaceTicks, (std::vector<UI32>{10000}));
}

TEST_F(MainLoopTest, ReactivationRestoresSurfacesAndStopsTheFlashing) {
    g_GraphicsDevice.Release();
    // Sums both recorded forms, so a restore of either kind shows up.
    auto restores = [this] { return Count("RestoreSurfaces") + Count("RestoreSurfaces again"); };
    Send(WM_ACTIVATEAPP, 1);
    EXPECT_TRUE(client->bActive);
    EXPECT_EQ(restores(), 0u);  // not on the first activation
    Send(WM_ACTIVATEAPP, 0);
    EXPECT_FALSE(client->bActive);
    client->bAttention = true;
    Send(WM_ACTIVATEAPP, 1);
    EXPECT_EQ(Count("RestoreSurfaces"), 1u);  // the display mode is not set again when windowed
    EXPECT_FALSE(client->bAttention);
    // activation messages wait for the graphics device's back buffer
    Send(WM_ACTIVATE, 1);
    // Unchanged, because the device was released at the start and has no back buffer yet.
    EXPECT_EQ(restores(), 1u);
    ASSERT_TRUE(g_Graphics.InitMemory(800, 600, PIXELFORMAT_565));
    Send(WM_ACTIVATE, 1);
    EXPECT_EQ(restores(), 2u);
}

TEST_F(MainLoopTest, WindowsKeysMinimiseOnlyWithTheFullScreenSwitch) {
    Send(WM_KEYDOWN, VK_LWIN);
    EXPECT_FALSE(window.IsMinimized());
    client->SetCountrySwitch(Switch_ChangeFullScreen, true);
    Send(WM_KEYDOWN, VK_RWIN);
    EXPECT_TRUE(window.IsMinimized());
    EXPECT_EQ(Count("RestoreDisplayMode"), 1u);
}

TEST_F(MainLoopTest, DestroyingTheWindowFreesTheMainObjectAndPostsTheQuitMessage) {
    DestroyMainWindow(window);
    EXPECT_TRUE(record.destroyed);
    EXPECT_EQ(pclClient, nullptr);
    UiMsg m;
    // Peek takes the message out, so the last Peek would find a second quit message if the second
    // call had posted one.
    ASSERT_TRUE(window.Peek(m));
    EXPECT_EQ(m.code, static_cast<uint32_t>(WM_QUIT));
    DestroyMainWindow(window);  // a second time does nothing
    EXPECT_FALSE(window.Peek(m));
}

TEST_F(MainLoopTest, TheLoopRestsUntilTheNextFrameInGameAndOneFrameDelayAfterAPassBeforeIt) {
    client->siFrameDelay = 50;
    // before the game (and in it while there is no map) a pass is followed by one frame delay's rest
    for (SI32 state : {GAMESTATE_LOGIN, GAMESTATE_CHAR_SELECT, GAMESTATE_IN_GAME}) {
        client->SetGameState(state);
        // The pass ran from 10,000 to 10,010, so 50 - 10 = 40 ms of the frame delay are left.
        EXPECT_EQ(MainLoopRestMs(10000, 10010), 40u) << state;
        EXPECT_EQ(MainLoopRestMs(10000, 10050), 0u) << state;
        EXPECT_EQ(MainLoopRestMs(10000, 10300), 0u) << state;  // a long pass: no rest at all
    }

    auto* maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(4, 0, nullptr));
    maps->SetMap(1, new cltMapClient(1, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr));
    // With a current map in game the frame clock decides the rest, no longer the length of the
    // pass.
    maps->SetCurrentMap(1);
    client->SetGameState(GAMESTATE_IN_GAME);
    cltFrameState& f = client->clFrame;
    struct Case {
        double next;
        bool due;
        UI32 rest;
    };
    // All cases are asked at 10,010: 10,030.5 is 20.5 ms away and gives 21, 10,500 is 490 away and
    // is cut to 50, and 10,005 has already passed.
    const Case cases[] = {
        {0, false, 0},          // the clock has not started: its first call draws
        {10030.5, false, 21},   // up to the next frame, rounded up
        {10500, false, 50},     // never more than a frame delay
        {10005, false, 0},      // late
        {10030, true, 0},       // a drawn frame's logic runs at once
    };
    for (const Case& c : cases) {
        f.dNextFrameTime = c.next;
        f.bFrameDue = c.due;
        EXPECT_EQ(MainLoopRestMs(10000, 10010), c.rest) << c.next << " " << c.due;
    }

    delete pclClient;
    EXPECT_EQ(MainLoopRestMs(10000, 10010), 0u);  // the quit message is taken at once
}
