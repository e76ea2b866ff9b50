// The road of one login against the scripted peer, windowless, through the program's entry dialogs
// (with the recording double over them): the player types into the real login dialog and presses
// Enter, the front server answers, the world list asks for fresh load figures and a double click on
// its first row enters the peer's game server, the game server keys the link and sends the character
// list, which the real character select shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NClientSettings.h"
#include "dialogs/entry/CNLoginDlg.h"
#include "dialogs/entry/CNSelectCharDlg.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"
#include "interface/CControllerObj.h"
#include "interface/CEditBox.h"
#include "NLib/NTextMgr.h"
#include "platform/Clock.h"
#include "tests/client/ClientLinksFixture.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/peer/PeerProcess.h"

namespace {

using peer::Link;

constexpr const char* kFrontKey = "send front 30000 z:2 b:17 z:1 b:34\n";
// Result code 0 for account number 777 (09030000), spelt "FrontSpelling" by the front server.
constexpr const char* kLoginOk = "send front 1000 w:0 d:777 s:20:FrontSpelling w:95 z:75 d:0\n";
constexpr const char* kPlayer = "706C6179657200";        // "player"
constexpr const char* kSecret = "73656372657400";        // "secret"
constexpr const char* kSpelling = "46726F6E745370656C6C696E6700";  // "FrontSpelling"

class LoginRoad : public testsupport::ClientLinksTest<> {
protected:
    void SetUp() override {
        m_savedSwitch = g_clClientSettings.bInterfaceSwitch;
        g_clClientSettings.bInterfaceSwitch = true;
        ClientLinksTest::SetUp();
        testsupport::WriteGameFile("ServerIP.dat", "127.0.0.1");
        entrytest::WriteLoginLayout();
        client->siGameState = GAMESTATE_LOGIN_START;
        TypeAndEnter();
    }
    // What the player types into the login dialog's boxes, then Enter in the password box.
    void TypeAndEnter() {
        Dialogs().SetLoginAccountBox("player");
        Dialogs().SetLoginPasswordBox("secret");
        auto* login = dynamic_cast<CNLoginDlg*>(client->GetDialog(CNLoginDlg::kIndex));
        ASSERT_NE(login, nullptr);
        login->OnEvent(EVENT_EDITBOX_ENTER, CNLoginDlg::ID_PASSWORD, login->GetPasswordBox());
    }
    void TearDown() override {
        ClientLinksTest::TearDown();
        g_clClientSettings.bInterfaceSwitch = m_savedSwitch;
    }
    bool OverProgramEntryDialogs() const override { return true; }
    // One pass of the main loop: the frame time, the network pass, the interface manager's message
    // pass and the game-state pass; the states seen, each once.
    void Pass() {
        client->CurrentClock = platform::GetMilliseconds();
        client->NetPass();
        Dialogs().MessagePass();
        client->Action();
        Note(gameStates, client->GetGameState());
        Note(netStates, static_cast<SI32>(client->clUserState.load()));
        // seen from the client: the peer's two links report from threads of their own, so the
        // order of its lines does not tell which link went first
        const NSession* front = client->GetFrontSession();
        const bool frontUp = front && front->GetState() != SESSION_STATE_NONE && front->GetState() != SESSION_STATE_CLOSING;
        if (frontUp)
            frontWasUp = true;
        else if (frontWasUp && !client->IsGameLinkUp())
            frontClosedBeforeGame = true;
    }
    static void Note(std::vector<SI32>& seen, SI32 state) {
        if (seen.empty() || seen.back() != state) seen.push_back(state);
    }
    bool PumpUntil(const std::function<bool()>& done, UI32 ms = 6000) { return peer.PumpUntil(done, [&] { Pass(); }, ms); }
    std::vector<UI16> Types(Link link) const {
        std::vector<UI16> out;
        for (const auto& m : peer.Received(link)) out.push_back(m.wireType);
        return out;
    }

    // The peer on free ports; the client's front link goes to the peer's.
    bool StartPeer(const std::string& script) {
        if (!peer.Start(VARDUN_PEER_PATH, script, 0)) return false;
        client->uiFrontServerPort = peer.FrontPort();
        return true;
    }

    peer::PeerProcess peer;
    std::vector<SI32> gameStates{GAMESTATE_LOGIN_START};
    std::vector<SI32> netStates{cltClient::USERSTATE_NONE};
    bool frontWasUp = false;
    bool frontClosedBeforeGame = false;

private:
    bool m_savedSwitch = false;
};

TEST_F(LoginRoad, FromTheLoginDialogToTheCharacterSelect) {
    const std::string script =
        std::string(kFrontKey) + "expect front 23 size:65 at:5:" + kPlayer + " at:25:" + kSecret + " at:45:" +
        std::string(40, '0') + "\n" + kLoginOk +
        "expect front 2 size:5\n"
        "send front 1001\n"
        "expect front 3 size:5\n"
        "send front 1002 worlds:2\n"
        "expect front 8 size:5\n"
        "send game 1 d:4321 b:90 b:195 w:460\n"
        "expect game 2 size:53 at:5:09030000 at:9:" + kSpelling + " at:29:" + kSecret + " at:49:01000000\n"
        "send game 3 z:24 b:0 z:2143\n"
        "send game 3 z:24 b:1 z:2143\n"
        "send game 3 z:24 b:2 z:2143\n";
    client->CreateInterface(CNSelectWorldListDlg::kIndex, true);
    auto* worlds = dynamic_cast<CNSelectWorldListDlg*>(client->GetDialog(CNSelectWorldListDlg::kIndex));
    ASSERT_NE(worlds, nullptr);
    ASSERT_TRUE(StartPeer(script));
    // the core opens the real dialog and waits while it is shown
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_WORLD_LIST; }));
    ASSERT_TRUE(worlds->IsShown());
    ASSERT_EQ(worlds->GetRowCount(), 2);
    // opening ran the first action step; the 31st asks for fresh load figures
    for (int step = 2; step <= 31; ++step) worlds->Action();
    ASSERT_TRUE(PumpUntil([&] { return Types(Link::Front).size() == 4; }));
    EXPECT_EQ(client->GetGameState(), GAMESTATE_WORLD_LIST);
    worlds->Notify(EVENT_BUTTON_DBCLICKED, 0, worlds->GetRowButton(0));
    EXPECT_FALSE(worlds->IsShown());
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_CHAR_SELECT; }))
        << (peer.Lines().empty() ? "" : peer.Lines().back());
    ASSERT_TRUE(PumpUntil([&] { return peer.HasLine("DONE") || peer.HasLine("FAIL"); }));
    EXPECT_TRUE(peer.HasLine("DONE")) << peer.Lines().back();

    EXPECT_EQ(gameStates, (std::vector<SI32>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(netStates, (std::vector<SI32>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Types(Link::Front), (std::vector<UI16>{23, 2, 3, 8}));
    EXPECT_EQ(Types(Link::Game), (std::vector<UI16>{2}));
    // the front link is closed once the game link is up
    ASSERT_TRUE(PumpUntil([&] { return peer.HasLine("CLOSE front"); }));
    EXPECT_TRUE(peer.HasLine("CONNECT game"));
    EXPECT_TRUE(frontWasUp);
    EXPECT_FALSE(frontClosedBeforeGame);
    // the dialog went once the front server accepted, and holds nothing typed
    auto* login = dynamic_cast<CNLoginDlg*>(client->GetDialog(CNLoginDlg::kIndex));
    ASSERT_NE(login, nullptr);
    EXPECT_FALSE(login->IsShown());
    EXPECT_STREQ(login->GetAccountField(), "");
    EXPECT_STREQ(login->GetPasswordField(), "");
    EXPECT_EQ(Dialogs().siCharSelectCreated, 1);
    // the real character select, in the client's table, with its slot chosen
    auto* select = dynamic_cast<CNSelectCharDlg*>(client->GetDialog(CNSelectCharDlg::kIndex));
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->IsShown());
    EXPECT_EQ(client->siSelectedCharSlot, 0);
    EXPECT_STREQ(client->szSelectedWorldName, "World1");
    EXPECT_EQ(std::count(client->szPassword, client->szPassword + sizeof client->szPassword, 0),
              static_cast<long>(sizeof client->szPassword));
}

// The front server's part up to the world list, then the game server's up to the character list.
const std::string kToTheWorldList = std::string(kFrontKey) + "expect front 23 size:65\n" + kLoginOk +
                                    "expect front 2 size:5\nsend front 1001\nexpect front 3 size:5\n"
                                    "send front 1002 worlds:2\n";
const std::string kToTheCharacterList = "expect front 8 size:5\n"
                                        "send game 1 d:4321 b:90 b:195 w:460\n"
                                        "expect game 2 size:53\n"
                                        "send game 3 z:24 b:0 z:2143\nsend game 3 z:24 b:1 z:2143\n"
                                        "send game 3 z:24 b:2 z:2143\n";

// A link lost on the way into the game: the world list hidden, the character select gone, the login
// dialog shown with the message, nothing held that would submit on its own, and the player's next
// submit reaches a front server again.
void ExpectBackAtTheLogin(cltClient& client, const testsupport::RecordingEntryDialogs& dialogs) {
    EXPECT_EQ(client.GetGameState(), GAMESTATE_LOGIN);
    EXPECT_EQ(client.clUserState.load(), static_cast<UI32>(cltClient::USERSTATE_NONE));
    auto* worlds = dynamic_cast<CNSelectWorldListDlg*>(client.GetDialog(CNSelectWorldListDlg::kIndex));
    ASSERT_NE(worlds, nullptr);
    EXPECT_FALSE(worlds->IsShown());
    EXPECT_EQ(client.GetDialog(CNSelectCharDlg::kIndex), nullptr);
    auto* login = dynamic_cast<CNLoginDlg*>(client.GetDialog(CNLoginDlg::kIndex));
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsShown());
    const auto shown = dialogs.ShownStatus();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), GetTxtFromMgr(5728));
    EXPECT_FALSE(client.HoldsLoginCredentials());
}

TEST_F(LoginRoad, AFrontLinkLostAtTheWorldListLeadsBackToTheLoginWithAMessage) {
    const std::string script = kToTheWorldList + "wait 1000\ndrop front\nconnected front 2 within:8000\n" + kFrontKey +
                               "expect front 23 size:65 at:5:" + kPlayer + "\n";
    client->CreateInterface(CNSelectWorldListDlg::kIndex, true);
    ASSERT_TRUE(StartPeer(script));
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_WORLD_LIST; }));
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_LOGIN; }));
    ExpectBackAtTheLogin(*client, Dialogs());

    TypeAndEnter();
    ASSERT_TRUE(PumpUntil([&] { return peer.HasLine("DONE") || peer.HasLine("FAIL"); }, 8000));
    EXPECT_TRUE(peer.HasLine("DONE")) << peer.Lines().back();
}

TEST_F(LoginRoad, AGameLinkLostAtTheCharacterSelectLeadsBackToTheLoginWithAMessage) {
    const std::string script = kToTheWorldList + kToTheCharacterList + "wait 1000\ndrop game\n";
    client->CreateInterface(CNSelectWorldListDlg::kIndex, true);
    auto* worlds = dynamic_cast<CNSelectWorldListDlg*>(client->GetDialog(CNSelectWorldListDlg::kIndex));
    ASSERT_NE(worlds, nullptr);
    ASSERT_TRUE(StartPeer(script));
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_WORLD_LIST; }));
    for (int step = 2; step <= 31; ++step) worlds->Action();
    ASSERT_TRUE(PumpUntil([&] { return Types(Link::Front).size() == 4; }));
    worlds->Notify(EVENT_BUTTON_DBCLICKED, 0, worlds->GetRowButton(0));
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_CHAR_SELECT; }));
    ASSERT_NE(client->GetDialog(CNSelectCharDlg::kIndex), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return client->GetGameState() == GAMESTATE_LOGIN; }));
    ExpectBackAtTheLogin(*client, Dialogs());
}

TEST_F(LoginRoad, AFailedLoginSendsNoFurtherRequestUntilThePlayerSubmits) {
    const std::string script = std::string(kFrontKey) +
                               "expect front 23 size:65\n"
                               "send front 1000 w:1 z:105\n"
                               "connected front 2 within:8000\n"
                               "send front 30000 z:2 b:5 z:1 b:6\n"
                               "expect front 23 size:65 at:25:" + kSecret + "\n";
    ASSERT_TRUE(StartPeer(script));
    ASSERT_TRUE(PumpUntil([&] {
        const auto shown = Dialogs().ShownStatus();
        return !shown.empty() && shown.back() == "T928";
    }));
    const UI32 start = platform::GetMilliseconds();
    PumpUntil([&] { return platform::GetMilliseconds() - start >= 300; });
    EXPECT_EQ(Types(Link::Front), (std::vector<UI16>{23}));
    EXPECT_EQ(peer.CountLines("CONNECT front"), 1u);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_LOGIN);

    TypeAndEnter();
    ASSERT_TRUE(PumpUntil([&] { return peer.HasLine("DONE") || peer.HasLine("FAIL"); }, 8000));
    EXPECT_TRUE(peer.HasLine("DONE")) << peer.Lines().back();
    EXPECT_EQ(Types(Link::Front), (std::vector<UI16>{23, 23}));
}

// A login that fails on its way says why on the login dialog, keeps the typed account there and
// takes the player's next submit at once; after a refusal the front server's closing leaves the
// refusal's text.
struct LoginStop {
    const char* name;
    const char* serverIP;  // written before the first submit; null: the good one
    std::string script;    // the front server up to the failure
    SI32 text;             // what the dialog then says
    UI32 answerWaitMs = 1500;  // the client's bound on a silent front server
};

std::ostream& operator<<(std::ostream& out, const LoginStop& c) { return out << c.name; }

class LoginStops : public LoginRoad, public ::testing::WithParamInterface<LoginStop> {};

TEST_P(LoginStops, EachSaysWhyKeepsTheAccountAndTheNextSubmitLogsIn) {
    const LoginStop& c = GetParam();
    if (c.serverIP) testsupport::WriteGameFile("ServerIP.dat", c.serverIP);
    client->uiFrontAnswerWaitMs = c.answerWaitMs;
    const std::string next = "connected front " + std::to_string(c.serverIP ? 1 : 2) + " within:8000\n" + kFrontKey +
                             "expect front 23 size:65 at:5:" + kPlayer + " at:25:" + kSecret + "\n";
    ASSERT_TRUE(StartPeer(c.script + next));
    const std::string expected = GetTxtFromMgr(c.text);
    auto login = dynamic_cast<CNLoginDlg*>(client->GetDialog(CNLoginDlg::kIndex));
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return client->siLoginInProgress == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return client->clUserState == cltClient::USERSTATE_NONE && !client->siLoginInProgress; }, 8000))
        << (Dialogs().clStatus.empty() ? "" : Dialogs().clStatus.back().text);
    // a few passes more: nothing overwrites the reason and nothing submits on its own
    const UI32 start = platform::GetMilliseconds();
    PumpUntil([&] { return platform::GetMilliseconds() - start >= 300; });
    EXPECT_EQ(client->clUserState.load(), static_cast<UI32>(cltClient::USERSTATE_NONE));
    EXPECT_TRUE(login->IsShown());
    EXPECT_EQ(std::string(login->GetMessageLine()->GetStoredText()), expected);
    EXPECT_STREQ(login->GetAccountBox()->GetText(), "player");
    EXPECT_STREQ(login->GetPasswordBox()->GetText(), "");
    EXPECT_FALSE(client->HoldsLoginCredentials());
    if (!c.serverIP) {
        // the road's own texts showed while the client held the password
        const auto shown = Dialogs().ShownStatus();
        EXPECT_NE(std::find(shown.begin(), shown.end(), GetTxtFromMgr(926)), shown.end());
    }

    // the player types the password again and presses Enter
    if (c.serverIP) testsupport::WriteGameFile("ServerIP.dat", "127.0.0.1");
    Dialogs().SetLoginPasswordBox("secret");
    login->OnEvent(EVENT_EDITBOX_ENTER, CNLoginDlg::ID_PASSWORD, login->GetPasswordBox());
    ASSERT_TRUE(PumpUntil([&] { return peer.HasLine("DONE") || peer.HasLine("FAIL"); }, 8000));
    EXPECT_TRUE(peer.HasLine("DONE")) << peer.Lines().back();
}

INSTANTIATE_TEST_SUITE_P(
    LoginRoad, LoginStops,
    ::testing::Values(
        // held open past the client's next look at its connect (once a second), closed well within
        // the client's bound
        LoginStop{"TheFrontServerClosesBeforeTheKey", nullptr, "connected front 1\nwait 2500\ndrop front\n", 5728, 5000},
        LoginStop{"TheFrontServerClosesBeforeItAnswers", nullptr, std::string(kFrontKey) + "expect front 23\ndrop front\n", 5728},
        LoginStop{"TheFrontServerSendsGarbage", nullptr, "send front 4660 rand:40:7\n", 927},
        LoginStop{"TheLoginResultIsCutShort", nullptr, std::string(kFrontKey) + "expect front 23\nsend front 1000 w:0 d:777\n", 927},
        LoginStop{"TheFrontServerNeverAnswers", nullptr, "connected front 1\n", 938},
        LoginStop{"ServerIPIsEmpty", "", "", 939},
        LoginStop{"ServerIPIsGarbled", "\x8F\x01\x02\xFF", "", 939},
        LoginStop{"TheFrontServerClosesAfterARefusal", nullptr,
                  std::string(kFrontKey) + "expect front 23\nsend front 1000 w:1 z:105\nwait 200\ndrop front\n", 928}),
    [](const ::testing::TestParamInfo<LoginStop>& info) { return std::string(info.param.name); });

}  // namespace
