// The game-state machine without servers: the dialogs are the recording double, the front link's
// answers are handed to the client directly and the clock is the fake one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "common/protocol/FrontMsg.h"
#include "platform/Clock.h"
#include "platform/NullWindow.h"
#include "tests/client/ClientLinksFixture.h"

namespace {

using Texts = std::vector<std::string>;
// Puts the client in a game state, sets what the dialogs or the link would report, and makes
// single passes to see which state, request or status text follows. Two values move side by side:
// the game state, which Action() advances, and clUserState, the net state, which the tests often
// write themselves in place of a server's answer. Requests are measured as bytes waiting in the
// front link's send buffer. Time stands still unless a test moves it, so waits can be checked to
// the millisecond.
constexpr UI32 kStart = 100000;

// A client whose game step is recorded.
class GameStepClient : public cltClient {
public:
    // Decides whether the in-game state has anything to run; the test turns it on through hasMap.
    bool HasCurrentMap() const override { return hasMap; }
    SI32 GameAction() override {
        calls.push_back("GameAction");
        return actionAnswer;
    }
    SI16 FrameStep() override {
        calls.push_back("FrameStep");
        return 0;
    }
    bool hasMap = false;
    // With 0 the in-game pass goes on to FrameStep(); with 1 it stops after GameAction().
    SI32 actionAnswer = 0;
    std::vector<std::string> calls;
};

class LoginStates : public testsupport::ClientLinksTest<GameStepClient> {
protected:
    void SetUp() override {
        // Set before the base set-up, so that times read from there on count from kStart.
        platform::SetFakeClock(kStart);
        // The settings are global and outlive the client; without restoring the switch, a test
        // that turns it off would change the tests after it.
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        ClientLinksTest::SetUp();
        client->siGameState = GAMESTATE_LOGIN_START;
        std::strcpy(Dialogs().szAccount, "player");
        std::strcpy(Dialogs().szPassword, "secret");
    }
    void TearDown() override {
        // The base goes down first, still under this test's switch and fake clock.
        ClientLinksTest::TearDown();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
        platform::ClearFakeClock();
    }
    // One pass as the main loop makes it, after the interface manager's message pass.
    void Pass() {
        // The order matters: a dialog deletion queued in one pass is carried out here in the next,
        // and Action() then finds the dialog gone within that same pass.
        Dialogs().MessagePass();
        client->Action();
    }
    SI32 State() const { return client->GetGameState(); }
    std::string LastStatus() { return Dialogs().clStatus.empty() ? "" : Dialogs().clStatus.back().text; }
    // States 1 and 2 up to the submit the login dialog gives at the start.
    void Submit() {
        // The first pass shows the login dialog and moves to GAMESTATE_LOGIN; the second takes the
        // typed account and password and starts the front connect.
        Pass();
        Pass();
        // A failure here only leaves Submit(); the calling test carries on.
        ASSERT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
    }
    void Worlds(const std::vector<sWorldInfo>& worlds) {
        NWorldList server;
        // Records are numbered from 1, and siScriptedWorld counts the same way: 2 picks the second
        // world of the vector.
        for (size_t i = 0; i < worlds.size(); ++i) server.SetRecord(static_cast<SI32>(i + 1), worlds[i]);
        std::vector<UI8> msg(NWorldList::kMaxListMsgSize);
        // LoadList() gets no length, so the message must have been built before it is read.
        ASSERT_GT(server.BuildList(FRONTMSG_WORLDLIST, msg.data(), msg.size()), 0u);
        ASSERT_TRUE(client->clWorldList.LoadList(msg.data()));
    }
    static sWorldInfo World(const char* name, const char* ip, UI16 port) {
        sWorldInfo w{};
        // Cut at the field's size and given no terminator of its own; a shorter name ends in the
        // zeros w was initialised with.
        std::memcpy(w.szName, name, std::min(std::strlen(name), sizeof w.szName));
        std::memcpy(w.szIP, ip, std::min(std::strlen(ip), sizeof w.szIP));
        w.uiPort = port;
        // The key equals the port, so a test can tell from it which world was taken.
        w.uiWorldKey = port;
        return w;
    }

private:
    bool m_savedSwitch = false;
};

TEST_F(LoginStates, TheFirstPassesShowTheLoginDialogAndSubmitWhatThePlayerTyped) {
    Pass();
    EXPECT_EQ(State(), GAMESTATE_LOGIN);
    EXPECT_TRUE(Dialogs().bLoginShown);
    EXPECT_EQ(Dialogs().ShownStatus(), Texts{"T1036"});
    Pass();
    EXPECT_EQ(State(), GAMESTATE_LOGIN);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
    EXPECT_STREQ(client->szAccount, "player");
    EXPECT_STREQ(client->szPassword, "secret");
    EXPECT_EQ(client->siLoginInProgress, 1);
    EXPECT_EQ(client->uiLastSubmitTime, kStart);
    EXPECT_EQ(client->uiLoginSubmitted, 1);
    EXPECT_NE(dir.Read("Config/ErrorLog.log").find(" clUserState.SetState(USERSTATE_FRONT_CONNECTING) "),
              std::string::npos);
    // the dialog gives nothing more: nothing happens
    client->clUserState = cltClient::USERSTATE_NONE;
    // The account is still held, but siLoginInProgress is still 1. The held-credentials test below
    // has it at 0, and there a pass submits without a click.
    Pass();
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_NONE);
}

TEST_F(LoginStates, ASubmitWithinTenSecondsOfTheLastShowsText1037WithTheSecondsPassed) {
    Submit();
    platform::AdvanceFakeClock(5000);
    Dialogs().SubmitLogin();
    Pass();
    EXPECT_EQ(LastStatus(), "wait 5 s");
    // A refused submit leaves the stamp alone, so the wait runs from the last accepted submit and
    // not from the last try.
    EXPECT_EQ(client->uiLastSubmitTime, kStart);
    // 9999 ms after the first submit: the seconds are cut down to 9, not rounded up.
    platform::AdvanceFakeClock(4999);
    Dialogs().SubmitLogin();
    Pass();
    EXPECT_EQ(LastStatus(), "wait 9 s");
    // Exactly 10000 ms have passed, which is enough: this submit is accepted and moves the stamp.
    platform::AdvanceFakeClock(1);
    Dialogs().SubmitLogin();
    Pass();
    EXPECT_EQ(client->uiLastSubmitTime, kStart + 10000);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
}

TEST_F(LoginStates, AfterAFailedLoginTheNextSubmitWaitsForTheDialogAndTheTextShows) {
    Submit();
    client->clUserState = cltClient::USERSTATE_FRONT_CONNECTED;
    // The 112 bytes are a 5-byte header, a 2-byte result code and 105 bytes left at zero. Byte 5
    // is the code's low byte, so setting it to 1 makes this a refusal.
    std::vector<UI8> result(112, 0);
    SetPacketSize(result.data(), 112);
    SetPacketType(result.data(), 1000);
    result[5] = 1;
    client->OnFrontMsg(result.data());
    EXPECT_EQ(Dialogs().ShownStatus().back(), "T928");
    for (int i = 0; i < 3; ++i) Pass();
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTED);
    EXPECT_EQ(client->uiLastSubmitTime, kStart);
    // the player presses the button: submitted at once, the front link is made anew
    Dialogs().SubmitLogin();
    // The clock has not moved since the first submit, so this one gets through only because the
    // refusal lifted the ten-second wait.
    Pass();
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
    EXPECT_STREQ(client->szPassword, "secret");
}

TEST_F(LoginStates, HeldCredentialsWithoutALoginInProgressSubmitWithoutAClick) {
    Pass();
    // The dialog reports no submit, so whatever starts the login comes from the credentials the
    // client holds.
    Dialogs().siLoginResult = 0;
    std::strcpy(client->szAccount, "held");
    std::strcpy(client->szPassword, "held");
    Pass();
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
    EXPECT_STREQ(client->szAccount, "player");  // taken from the dialog all the same
}

TEST_F(LoginStates, LeavingEndsInStateTenAndResultThreeShowsTheHiddenDialog) {
    Pass();
    Dialogs().siLoginResult = 3;
    Dialogs().bLoginShown = false;
    Pass();
    EXPECT_EQ(Dialogs().ShownStatus().back(), "T1038");
    EXPECT_TRUE(Dialogs().bLoginShown);
    Pass();  // result 3 is kept; the dialog is shown now
    // Two texts, T1036 from the first pass and a single T1038: result 3 brings its text only while
    // the dialog is hidden.
    EXPECT_EQ(Dialogs().ShownStatus().size(), 2u);
    Dialogs().siLoginResult = 2;
    Pass();
    EXPECT_EQ(State(), GAMESTATE_EXIT);
    Pass();  // without a window there is nothing to destroy
    EXPECT_EQ(State(), GAMESTATE_EXIT);
}

TEST_F(LoginStates, PublisherModesSubmitWithoutTheDialogAndPickTheirRequest) {
    struct Case {
        SI16 quillmart;
        UI8 webLogin;
        const char* name;
        size_t pending;  // what goes out on the front link
    } cases[] = {{1, 0, "QuillmartJP", 225}, {0, 1, "WebLogin", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->siQuillmartJPMode = c.quillmart;
        client->uiWebLoginMode = c.webLogin;
        // Both cases share one client, so the progress flag, state, dialog result and texts of the
        // round before are cleared here.
        client->siLoginInProgress = 0;
        client->siGameState = GAMESTATE_LOGIN;
        Dialogs().siLoginResult = 0;
        Dialogs().clStatus.clear();
        Pass();
        EXPECT_EQ(client->clUserState, cltClient::USERSTATE_FRONT_CONNECTING);
        EXPECT_EQ(Dialogs().strAccountBox, c.name);
        EXPECT_EQ(Dialogs().strPasswordBox, "password");
        // Fetched after the pass that starts the connect, and counted as growth, so bytes already
        // waiting do not matter.
        NSendBuffer* out = client->GetFrontSession()->GetSendBuffer();
        const size_t before = out->GetPending();
        client->clUserState = cltClient::USERSTATE_FRONT_CONNECTED;
        // A connected link is not enough: requests are held back until the front coder is keyed.
        client->uiFrontCoderReady = 1;
        Pass();
        EXPECT_EQ(out->GetPending() - before, c.pending);
        ASSERT_EQ(Dialogs().clStatus.size(), 1u);
        EXPECT_EQ(Dialogs().clStatus[0].text, "T1039");
        EXPECT_FALSE(Dialogs().clStatus[0].shown);  // a publisher mode hides the status line's texts
    }
    EXPECT_EQ(std::string::npos, dir.Read("Config/ErrorLog.log").find("secret"));
    EXPECT_NE(std::string::npos, dir.Read("Config/ErrorLog.log").find("sRequest_QuillmartJP_LogIn"));
    // the web login's own request: account, banner value, eight zero bytes, password
    const size_t before = client->GetFrontSession()->GetSendBuffer()->GetPending();
    client->WebLogin();
    EXPECT_EQ(client->GetFrontSession()->GetSendBuffer()->GetPending() - before, 73u);
}

TEST_F(LoginStates, StateTenDestroysTheWindowAndWithItTheClient) {
    platform::NullWindow window;
    // Destroying the window also deletes the client, so the fixture must give up ownership first
    // or it would be deleted twice.
    cltClient* raw = client.release();
    raw->pclWindow = &window;
    raw->siGameState = GAMESTATE_EXIT;
    // raw is dangling after this call; only pclClient and the window may be looked at.
    raw->Action();
    EXPECT_EQ(pclClient, nullptr);
    EXPECT_TRUE(window.IsDestroyed());
}

TEST_F(LoginStates, EachFrontRequestGoesOutOncePerSubmitAsTheNetStateMoves) {
    Submit();
    NSendBuffer* out = client->GetFrontSession()->GetSendBuffer();
    client->clUserState = cltClient::USERSTATE_FRONT_CONNECTED;
    Pass();  // the front coder is not keyed yet
    EXPECT_EQ(out->GetPending(), 0u);
    client->uiFrontCoderReady = 1;
    Pass();
    Pass();
    // Two passes, yet one login request of 65 bytes. The next two requests are bare 5-byte
    // headers, which gives 70 and then 75.
    EXPECT_EQ(out->GetPending(), 65u);
    client->clUserState = cltClient::USERSTATE_LOGIN_OK;
    Pass();
    Pass();
    EXPECT_EQ(out->GetPending(), 70u);
    EXPECT_EQ(State(), GAMESTATE_LOGIN);
    client->clUserState = cltClient::USERSTATE_FRONT_ANSWERED;
    Pass();
    EXPECT_EQ(out->GetPending(), 75u);
    EXPECT_EQ(State(), GAMESTATE_WORLD_LIST_OPEN);
    EXPECT_FALSE(Dialogs().bLoginShown);
    Texts asked;
    for (const auto& s : Dialogs().clStatus) asked.push_back(s.text);
    // One text for each step, although several steps were given two passes.
    EXPECT_EQ(asked, (Texts{"T1036", "T1039", "T1040"}));
}

TEST_F(LoginStates, TheWorldListOpensWithEntriesTheSwitchAndAHiddenDialog) {
    client->siGameState = GAMESTATE_WORLD_LIST_OPEN;
    // A header and two zero bytes, which the client reads as a list with no worlds.
    std::vector<UI8> empty(7, 0);
    SetPacketSize(empty.data(), 7);
    SetPacketType(empty.data(), 1002);
    client->OnFrontMsg(empty.data());
    // The net state advances even for an empty list, so it is the missing entries that hold the
    // game state back in the next pass.
    ASSERT_EQ(client->clUserState, cltClient::USERSTATE_WORLD_LIST);
    Pass();  // a list without worlds
    EXPECT_EQ(State(), GAMESTATE_WORLD_LIST_OPEN);
    // The second address has 16 characters, one more than the client keeps.
    Worlds({World("Ashfall", "10.1.2.3", 6001), World("Brightwater", "123.123.123.1234", 6002)});
    // From here one condition at a time is unmet: the switch is off, then the dialog is missing,
    // then it is already shown.
    g_clClientSettings.bInterfaceSwitch = false;
    Pass();
    Dialogs().bWorldListExists = false;
    g_clClientSettings.bInterfaceSwitch = true;
    Pass();
    Dialogs().bWorldListExists = true;
    Dialogs().bWorldListShown = true;
    Pass();
    EXPECT_EQ(State(), GAMESTATE_WORLD_LIST_OPEN);
    EXPECT_EQ(Dialogs().siWorldListShows, 0);

    // the list enters its scripted world and hides itself
    Dialogs().bWorldListShown = false;
    Dialogs().siScriptedWorld = 2;
    Pass();
    // The list has already hidden itself, but the move on to the connect takes another pass.
    EXPECT_EQ(State(), GAMESTATE_WORLD_LIST);
    EXPECT_EQ(Dialogs().siWorldListShows, 1);
    EXPECT_EQ(Dialogs().siBannerOpened, 1);
    EXPECT_STREQ(client->szGameServerIP, "123.123.123.123");  // 15 characters of the field
    EXPECT_EQ(client->uiGameServerPort, 6002);
    EXPECT_STREQ(client->szSelectedWorldName, "Brightwater");
    EXPECT_EQ(client->clSelectedWorld.uiWorldKey, 6002u);
    // A marker value: the 1 found later shows that connecting to the game server copied the switch
    // anew.
    client->uiInterfaceSwitchCopy = 7;
    Pass();
    EXPECT_EQ(State(), GAMESTATE_GAME_CONNECT);
    Pass();
    EXPECT_EQ(State(), GAMESTATE_GAME_LOGON);
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_GAME_CONNECTING);
    EXPECT_EQ(client->uiInterfaceSwitchCopy, 1);
    Pass();  // the game server has not answered
    EXPECT_EQ(State(), GAMESTATE_GAME_LOGON);
}

TEST_F(LoginStates, OutsideTheClientModeTheLoginStatesPassAtOnce) {
    client->siProgramMode = PROGRAMMODE_MAPEDIT;
    Dialogs().siLoginResult = 0;
    std::vector<SI32> states;
    for (int i = 0; i < 7; ++i) {
        Pass();
        states.push_back(State());
    }
    // Six passes climb one state each, from 2 to 7; the seventh stays at 7, the character list, as
    // no slot has arrived.
    EXPECT_EQ(states, (std::vector<SI32>{2, 3, 4, 5, 6, 7, 7}));
    EXPECT_EQ(client->clUserState, cltClient::USERSTATE_NONE);
    EXPECT_EQ(Dialogs().siWorldListShows, 0);
}

TEST_F(LoginStates, TheCharacterSelectComesWithAllThreeSlotsAndAChoiceEntersTheGame) {
    client->siGameState = GAMESTATE_CHAR_LIST;
    auto slot = [&](UI8 index) {
        sCharSlotInfo info;
        info.clBI.SetIndex(index);
        client->SetCharListEntry(&info);
    };
    // Entry 1 alone leaves the state waiting; it goes on once entry 2 has come as well and no
    // character select is in the way.
    slot(1);
    Pass();
    EXPECT_EQ(State(), GAMESTATE_CHAR_LIST);
    slot(2);
    Dialogs().bCharSelectExists = true;  // already there: state 7 waits
    Pass();
    EXPECT_EQ(State(), GAMESTATE_CHAR_LIST);
    EXPECT_EQ(Dialogs().siCharSelectCreated, 0);
    Dialogs().bCharSelectExists = false;
    Pass();
    EXPECT_EQ(State(), GAMESTATE_CHAR_SELECT);
    EXPECT_EQ(Dialogs().siCharSelectCreated, 1);

    // Panel 12 is the control, which entering the game must leave hidden. Panel 279 starts out
    // shown and must stay so, and 323 is never added, so it must not be created either.
    for (SI32 index : {13, 193, 194, 195, 277, 12}) Dialogs().AddPanel(index, false);
    Dialogs().AddPanel(279, true);
    Pass();
    Pass();
    EXPECT_EQ(State(), GAMESTATE_CHAR_SELECT);  // shown, its enter flag never set
    // the player's choice queues the dialog's deletion; the pass that carries it out enters the game
    Dialogs().siScriptedCharSlot = 1;
    Pass();
    EXPECT_TRUE(Dialogs().bCharSelectDeleteQueued);
    EXPECT_EQ(State(), GAMESTATE_CHAR_SELECT);
    Pass();
    EXPECT_FALSE(Dialogs().bCharSelectExists);
    EXPECT_EQ(State(), GAMESTATE_IN_GAME);
    EXPECT_EQ(Dialogs().siChosenCharSlot, 1);
    for (SI32 index : {13, 193, 194, 195, 277, 279}) EXPECT_TRUE(Dialogs().IsPanelShown(index)) << index;
    EXPECT_FALSE(Dialogs().IsPanelShown(12));
    EXPECT_FALSE(Dialogs().PanelExists(323));
}

TEST_F(LoginStates, AMissingCharacterSelectEntersAtOnceAndTheSwitchGatesThePanels) {
    client->siGameState = GAMESTATE_CHAR_SELECT;
    Dialogs().AddPanel(13, false);
    g_clClientSettings.bInterfaceSwitch = false;
    // A missing dialog counts as a choice already made, just as after its deletion. The switch
    // holds back only the panels, not the change of state.
    Pass();
    EXPECT_EQ(State(), GAMESTATE_IN_GAME);
    EXPECT_FALSE(Dialogs().IsPanelShown(13));
}

TEST_F(LoginStates, InGameTheStepsRunWithAMapAndThePlayTimeNoticeIsHourlyInKorea) {
    client->siGameState = GAMESTATE_IN_GAME;
    Pass();
    EXPECT_TRUE(client->calls.empty());
    client->hasMap = true;
    Pass();
    client->actionAnswer = 1;
    Pass();
    // The pass without a map adds nothing, the second adds both steps, and the third ends at
    // GameAction() because it answered 1.
    EXPECT_EQ(client->calls, (std::vector<std::string>{"GameAction", "FrameStep", "GameAction"}));

    // The limit is one hour, 3600000 ms, and reaching it exactly is enough; one millisecond less
    // gives no notice.
    struct Case {
        UI32 area;
        UI32 after;
        SI32 notices;
    } cases[] = {{ConstServiceArea_Korea, 3599999, 0}, {ConstServiceArea_Korea, 3600000, 1},
                 {ConstServiceArea_English, 3600000, 0}};
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        client->uiPlayTimeStamp = kStart;
        client->clFrame.bPlayTimeShown = false;
        // Pass() does not refresh the frame time as the main loop would, so it is set by hand
        // here.
        client->CurrentClock = kStart + c.after;
        Pass();
        Pass();
        EXPECT_EQ(client->clFrame.bPlayTimeShown ? 1 : 0, c.notices) << c.area << " " << c.after;
        if (c.notices) {
            EXPECT_EQ(client->clFrame.siPlayTimePos, 1) << "in game it shows 225 pixels down";
        }
    }
    // The English case runs last, so this is the stamp as that case left it.
    EXPECT_EQ(client->uiPlayTimeStamp, kStart);  // the English edition leaves the timer alone
}

}  // namespace
