// The real program's road into the world, under a virtual X server against the test peer in the
// sample game folder: typed into the login dialog, the first world and the first slot chosen, the
// player's character stands on the village map at the peer's tile and walks tile by tile to where
// the map is clicked, with the frames at the frame clock's rate. The client's developer trace
// (VARDUN_TRACE) tells the character's tile. Run under tools/with-xvfb.sh (CTest does);
// VARDUN_WORLD_SHOTS=DIR has the client write a picture of its screen at each step of the README
// there (step-1.png to step-5.png). At each step no stand-in panel may stand open and no control of
// an open dialog may lie outside the window, and the road may ask for no text the sample folder
// lacks. On the same road a person record without abilities leaves the character dead under the
// death notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "client/frame/PresentedDump.h"
#include "platform/Clock.h"
#include "tests/client/world/WorldTrace.h"
#include "tests/peer/PeerProcess.h"
#include "tests/peer/PeerScript.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

// Xlib last: its macros would clash with the headers above.
#include "tests/client/binary/RealClient.h"

namespace {

using realclient::Click;
using realclient::FindWindow;
using realclient::Letters;

using realclient::kViewHeight;
using realclient::kViewWidth;
constexpr UI32 kStageLimitMs = 60000;
constexpr UI32 kEndLimitMs = 10000;
// where the peer puts the player's character
constexpr int kStartX = 33, kStartY = 36, kMap = 1;

using worldtrace::OwnTiles;
using worldtrace::sTile;

constexpr char kHello[] = "hello world";

// The dialogs the trace gave for the last screen: its lines "[trace] dialog ...".
std::vector<std::string> LastScreen(const std::vector<std::string>& lines) {
    std::vector<std::string> screen, current;
    for (const std::string& line : lines) {
        if (line.rfind("[trace] dialog ", 0) == 0) current.push_back(line);
        else if (line == "[trace] dialogs end") screen.swap(current), current.clear();
    }
    return screen;
}

// The texts the client asked for and did not find, as it reported them.
std::vector<std::string> MissingTexts(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        for (const char* caption : {"[Text Manager NoTextMsg]", "[Help NoTextMsg]", "[NoItemTextMsg]", "[NoStructureMsg]"})
            if (line.rfind(caption, 0) == 0 && std::find(out.begin(), out.end(), line) == out.end()) out.push_back(line);
    return out;
}

// The body of the last message of that type the client sent on the game link; empty when none.
std::vector<UI8> LastGameBody(const peer::PeerProcess& p, UI16 type) {
    std::vector<UI8> out;
    for (const peer::PeerProcess::Msg& m : p.Received(peer::Link::Game))
        if (m.bytes.size() >= 5 && (m.bytes[3] | m.bytes[4] << 8) == type) out.assign(m.bytes.begin() + 5, m.bytes.end());
    return out;
}

class ClientWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteSampleGameFolder();
        const char* shots = std::getenv("VARDUN_WORLD_SHOTS");
        if (shots) shotFolder = shots;
    }
    // A step of the README, once its last frames were drawn: no stand-in panel stands open and every
    // control of an open dialog lies inside the window; with VARDUN_WORLD_SHOTS the client's picture.
    void Step(const char* name) {
        platform::SleepMs(1500);
        for (const std::string& line : LastScreen(client.ErrorLines())) {
            EXPECT_EQ(line.find("standin=1"), std::string::npos) << name << ": " << line;
            EXPECT_NE(line.find("outside=0"), std::string::npos) << name << ": " << line;
        }
        if (shotFolder.empty()) return;
        client.Signal(SIGUSR1);
        platform::SleepMs(500);
    }
    // Pumps until done() holds, the peer fails or the client ends; false then and after the limit.
    bool Until(const std::function<bool()>& done, const std::function<void()>& act = nullptr,
               UI32 limit = kStageLimitMs) {
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < limit) {
            peer.Poll();
            client.ErrorLines();
            if (!window) window = FindWindow(display, DefaultRootWindow(display), "Vardun");
            if (done()) return true;
            if (peer.HasLine("FAIL") || !client.Running()) return false;
            if (act && window) act();
            platform::SleepMs(20);
        }
        return false;
    }
    void TearDown() override {
        if (const char* f = std::getenv("VARDUN_WORLD_ERRORS")) {
            FILE* out = std::fopen(f, "w");
            for (const std::string& l : client.ErrorLines()) std::fprintf(out, "%s\n", l.c_str());
            for (const std::string& l : peer.Lines()) std::fprintf(out, "PEER %s\n", l.substr(0, 200).c_str());
            std::fclose(out);
        }
    }
    std::string FrameLog() const { return dir.Path() + "/frames.log"; }
    // The frames presented in the game from the platform clock's from on, for ms (the client's log
    // has the same clock); the last line of the log besides.
    int GamePresents(UI32 from, UI32 ms, std::string* lastLine) const {
        std::ifstream in(FrameLog());
        int n = 0;
        for (std::string line; std::getline(in, line);) {
            char what[16] = {};
            unsigned at = 0, pass = 0;
            int state = 0;
            if (std::sscanf(line.c_str(), "%15s %u %u %d", what, &at, &pass, &state) != 4) continue;
            *lastLine = line;
            n += std::strcmp(what, "present") == 0 && state == 9 && at - from < ms;
        }
        return n;
    }
    // True at most once in ms.
    bool Every(UI32 ms) {
        if (platform::GetMilliseconds() - lastAct < ms) return false;
        lastAct = platform::GetMilliseconds();
        return true;
    }
    // The README's road into the village against the peer's script: typed login, the world list's
    // row, the select button, until the player's character stands at the peer's tile.
    void EnterTheVillage(const std::string& script) {
        // a free front port of the peer's, told to the client through its test-only setting
        ASSERT_TRUE(peer.Start(VARDUN_PEER_PATH, script, 0, 150));
        const std::string pictures = std::string(kStepPicturesVariable) + "=" + shotFolder;
        ASSERT_TRUE(client.Start(VARDUN_CLIENT_PATH,
                                 {"VARDUN_TRACE=1", "VARDUN_FRAME_LOG=" + FrameLog(),
                                  realclient::FrontPortVariable(peer.FrontPort()), "ALSOFT_DRIVERS=null",
                                  "ASAN_OPTIONS=detect_leaks=0", pictures},
                                 true));
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // windows come and go while the tree is walked: an error about a vanished one is no failure
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

        // the login dialog (its 180 x 22 boxes at (120, 86) and (120, 116) of the dialog at (309, -8);
        // the window shows the interface from (80, 40)) until the front server has the login, then the
        // world list's second row until the client connects to the game server
        ASSERT_TRUE(Until([&] { return window != 0; })) << "no window";
        Step("the login");
        ASSERT_TRUE(Until([&] { return peer.HasLine("RECV front 23"); },
                          [&] {
                              if (!Every(2000)) return;
                              realclient::TypeLogin(display, window);
                          }))
            << Last();
        ASSERT_TRUE(Until([&] { return peer.HasLine("RECV front 3"); })) << Last();
        Step("the world list");
        ASSERT_TRUE(Until([&] { return peer.HasLine("CONNECT game"); },
                          [&] {
                              if (Every(500)) realclient::DoubleClick(display, window, 330, 141);
                          }))
            << Last();

        // the character select with the peer's slots; its select button (at (12, 340) of the dialog at
        // (98, -8), 150 x 28) enters the game with the first slot, chosen when the select opens
        ASSERT_TRUE(Until([&] { return peer.HasLine("STEP 16 OK"); })) << Last();
        Step("the character select");
        ASSERT_TRUE(Until([&] { return peer.HasLine("STEP 17 OK"); },
                          [&] {
                              if (Every(1500)) Click(display, window, 105, 306);
                          }))
            << Last();

        // the player's character on the map at the peer's tile once the person record came
        ASSERT_TRUE(Until([&] {
            const std::vector<sTile> tiles = OwnTiles(client.ErrorLines());
            return peer.HasLine("DONE") && !tiles.empty() && tiles.back() == sTile{kStartX, kStartY, kMap};
        })) << Last();
        Step("the village");
    }

    std::string Last() const { return peer.Lines().empty() ? "no peer output" : peer.Lines().back(); }

    testsupport::TempGameFolder dir;
    peer::PeerProcess peer;
    realclient::ClientProcess client;
    Display* display = nullptr;
    Window window = 0;
    std::string shotFolder;
    UI32 lastAct = 0;
};

TEST_F(ClientWorldTest, LogsInEntersTheVillageAndWalksWhereClicked) {
    ASSERT_NO_FATAL_FAILURE(EnterTheVillage(testsupport::ReadFixture("client/SampleWorld.peer")));
    // playing, the frames come at most at the frame clock's 20 a second (a loaded machine with a
    // checked build draws fewer; the optimised build's figure is the one to read)
    const UI32 from = platform::GetMilliseconds();
    platform::SleepMs(2000);
    std::string lastLine;
    const int frames = GamePresents(from, 2000, &lastLine);
    std::printf("[ figure ] %d frames presented in 2 s of the game\n", frames);
    EXPECT_LE(frames, 44) << "the frame log ends with " << lastLine;
    EXPECT_TRUE(!LastGameBody(peer, 246).empty() || peer.HasLine("RECV game 246 ")) << "the person record was not asked for";

    // the teacher's window, which the person record opened for a player below level 20, closes with
    // Escape, and Escape opens no exit window over the game while it does
    const auto onScreen = [&](int index) {
        const std::string head = "[trace] dialog " + std::to_string(index) + " ";
        for (const std::string& line : LastScreen(client.ErrorLines()))
            if (line.rfind(head, 0) == 0) return true;
        return false;
    };
    ASSERT_TRUE(Until([&] { return onScreen(DLG_CHILD); })) << "the teacher's window is not open";
    ASSERT_TRUE(Until([&] { return !onScreen(DLG_CHILD); },
                      [&] {
                          if (Every(2000)) realclient::Keys(display, {"Escape"});
                      }))
        << "Escape left the teacher's window open";
    platform::SleepMs(1000);
    client.ErrorLines();
    EXPECT_FALSE(onScreen(DLG_EXIT)) << "Escape opened the exit window over the teacher's";

    // a click on the map a few tiles away: the order goes out, comes back from the server, and the
    // character walks there a tile at a time
    const size_t before = OwnTiles(client.ErrorLines()).size();
    ASSERT_TRUE(Until([&] { return !LastGameBody(peer, 240).empty(); },
                      [&] {
                          if (Every(1500)) Click(display, window, kViewWidth / 2 + 160, kViewHeight / 2 - 120);
                      }))
        << Last();
    const std::vector<UI8> order = LastGameBody(peer, 240);
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order[0], 4) << "a move order";
    const sTile goal{order[4] | order[5] << 8, order[6] | order[7] << 8, kMap};
    EXPECT_FALSE(goal == (sTile{kStartX, kStartY, kMap}));
    ASSERT_TRUE(Until([&] {
        const std::vector<sTile> tiles = OwnTiles(client.ErrorLines());
        return !tiles.empty() && tiles.back() == goal;
    })) << "the character did not reach " << goal.x << "," << goal.y;
    EXPECT_TRUE(peer.HasLine("REPLY game 241"));
    const std::vector<sTile> walk = OwnTiles(client.ErrorLines());
    ASSERT_GT(walk.size(), before + 1) << "no tile between the start and the goal";
    for (size_t i = before; i < walk.size(); ++i) {
        const sTile& from = i == before ? walk[before - 1] : walk[i - 1];
        EXPECT_LE(std::abs(walk[i].x - from.x), 1) << "a jump of more than one tile";
        EXPECT_LE(std::abs(walk[i].y - from.y), 1) << "a jump of more than one tile";
    }

    // a typed chat line goes out as the player's chat and comes back as the server's chat line
    ASSERT_TRUE(Until([&] { return !LastGameBody(peer, 117).empty(); },
                      [&] {
                          if (Every(2000)) {
                              std::vector<std::string> keys{"Return"};
                              for (const std::string& k : realclient::Letters("hello world")) keys.push_back(k);
                              keys.emplace_back("Return");
                              realclient::Keys(display, keys);
                          }
                      }))
        << Last();
    const std::vector<UI8> said = LastGameBody(peer, 117);
    EXPECT_NE(std::search(said.begin(), said.end(), kHello, kHello + 11), said.end()) << "the typed text";
    ASSERT_TRUE(Until([&] { return peer.HasLine("REPLY game 118"); })) << Last();
    ASSERT_TRUE(Until([&] { return worldtrace::HasChatLine(client.ErrorLines(), "hello world"); })) << "the line did not come back";
    Step("the chat");

    EXPECT_EQ(MissingTexts(client.ErrorLines()), std::vector<std::string>{}) << "texts the sample folder lacks";

    XCloseDisplay(display);
    EXPECT_EQ(client.Terminate(kEndLimitMs), 0);
}

// The road sends the entry's character (5), the person record (248) and its items (249) and none of
// the other messages of a real entry (244, 7203, 1170, 7600, 7606, 2926, 5217, 7617, 8001, 8064,
// 156): the first test walks on it. A record whose seven abilities are 0 gives the character no
// maximum life, so its life is lowered to 0 and it lies dead, as any character without life does,
// taking no order; a beginner's death notice stands over it with its title and text.
TEST_F(ClientWorldTest, ARecordWithoutAbilitiesLeavesTheCharacterDeadUnderItsNotice) {
    shotFolder.clear();  // the README's pictures are the first test's
    std::string script = testsupport::ReadFixture("client/SampleWorld.peer");
    const std::string abilities = "d:10 d:10 d:10 d:10 d:10 d:10 d:10 w:12";
    const size_t at = script.find(abilities);
    ASSERT_NE(at, std::string::npos) << "the sample road's person record";
    script.replace(at, abilities.size(), "d:0 d:0 d:0 d:0 d:0 d:0 d:0 w:5");
    ASSERT_NO_FATAL_FAILURE(EnterTheVillage(script));

    const auto noticeShown = [&] {
        for (const std::string& line : LastScreen(client.ErrorLines()))
            if (line.find(" CNNotifyMsgDlg ") != std::string::npos) return true;
        return false;
    };
    ASSERT_TRUE(Until(noticeShown)) << "no death notice";
    ASSERT_TRUE(Until([&] { return peer.HasLine("REPLY game 241"); },
                      [&] {
                          if (Every(1500)) Click(display, window, kViewWidth / 2 + 160, kViewHeight / 2 - 120);
                      }))
        << Last();
    platform::SleepMs(2000);
    const std::vector<sTile> tiles = OwnTiles(client.ErrorLines());
    ASSERT_FALSE(tiles.empty());
    EXPECT_TRUE(tiles.back() == (sTile{kStartX, kStartY, kMap})) << "the dead character walked";
    EXPECT_EQ(MissingTexts(client.ErrorLines()), std::vector<std::string>{}) << "texts the sample folder lacks";

    XCloseDisplay(display);
    EXPECT_EQ(client.Terminate(kEndLimitMs), 0);
}

}  // namespace
