// The real program's death against the project's own game server, under a virtual X server: Aldric,
// one life left as the database holds him this time and standing at the meadow's edge, attacks a
// raccoon and its blow back fells him; once the dying is over the revival question stands in front
// with its title and its words. No puts it away and leaves him dead, Escape asks it again, and a
// click on its Yes sends the answer: he stands alive again, full of life, on the village square where
// the village's gate leads in, and the server saves him there. VARDUN_WORLD_SHOTS=DIR has the client
// write a picture of the question and of him revived.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "client/frame/PresentedDump.h"
#include "platform/Clock.h"
#include "tests/client/world/WorldTrace.h"
#include "tests/peer/DbPeer.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/programs/server/OwnServer.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

// Xlib last: its macros would clash with the headers above.
#include "tests/client/binary/RealClient.h"

namespace {

using realclient::Click;
using realclient::kViewHeight;
using realclient::kViewWidth;
using worldtrace::sTile;

constexpr UI32 kStageLimitMs = 60000;
// Aldric's tile this time: at the meadow's edge, the raccoons in the first view
constexpr int kStartX = 29, kStartY = 41, kMap = 1;
constexpr int kRaccoonKind = 30;
// the village map's entry gate leads onto this tile; the revived stand on a free tile beside it
constexpr int kGateX = 33, kGateY = 30, kGateReach = 5;
// the notice box's body and the middles of its two buttons (at (53, 86) and (153, 86) of it, 72 x 24)
constexpr int kNoticeBody = 3, kNoticeYesX = 53 + 36, kNoticeNoX = 153 + 36, kNoticeButtonY = 86 + 12;
constexpr char kQuestion[] = "You have fallen. Rise again in the village?";
// the life line of the panel at the top left
constexpr int kPanelLife = 267;

bool InView(int x, int y) { return x > 40 && x < kViewWidth - 40 && y > 60 && y < kViewHeight - 60; }

sTile LastOwnTile(const std::vector<std::string>& lines) {
    const std::vector<sTile> tiles = worldtrace::OwnTiles(lines);
    return tiles.empty() ? sTile{} : tiles.back();
}

class ClientDeathRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteSampleGameFolder();
        dir.Write("front.peer", testsupport::ReadFixture("client/SampleFront.peer"));
        // Aldric one raccoon's blow from his end
        peer::DbAccount sample = peer::SampleAccount();
        sample.slots[0].life = 1;
        sample.slots[0].x = kStartX;
        sample.slots[0].y = kStartY;
        std::filesystem::create_directories(dir.Path() + "/db");
        std::ofstream(dir.Path() + "/db/player.acc") << peer::DbStore::Format(sample);
        // the dying lasts 300 of the server's frames: at three times its usual rate it is over in 5 s
        own.serverArgs = {"--frame-rate", "60"};
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
        ASSERT_TRUE(front.Start(VARDUN_PEER_PATH, {"--script", dir.Path() + "/front.peer", "--front-port", "0", "--world-port",
                                                   std::to_string(own.gamePort), "--max-seconds", "200"}));
        const std::string ports = front.WaitFor("PORT ", 5000);
        unsigned game = 0, port = 0;
        ASSERT_EQ(std::sscanf(ports.c_str(), "PORT %u %u", &game, &port), 2) << ports;
        frontPort = static_cast<UI16>(port);
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
        if (const char* f = std::getenv("VARDUN_WORLD_ERRORS")) {
            FILE* out = std::fopen(f, "w");
            for (const std::string& l : client.ErrorLines()) std::fprintf(out, "%s\n", l.c_str());
            std::fprintf(out, "FRONT %s\nDB %s\nSERVER %s\n", front.Last().c_str(), own.db.Last().c_str(),
                         own.server.Last().c_str());
            std::fclose(out);
        }
        front.Process().Terminate(5000);
        own.Stop();
    }
    // Pumps until done() holds or the client ends; false then and after the limit.
    bool Until(const std::function<bool()>& done, const std::function<void()>& act = nullptr,
               UI32 limitMs = kStageLimitMs) {
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < limitMs) {
            front.Poll();
            own.db.Poll();
            client.ErrorLines();
            if (!window) window = realclient::FindWindow(display, DefaultRootWindow(display), "Vardun");
            if (done()) return true;
            if (!client.Running()) return false;
            if (act && window) act();
            platform::SleepMs(20);
        }
        return false;
    }
    bool Every(UI32 ms) {
        if (platform::GetMilliseconds() - lastAct < ms) return false;
        lastAct = platform::GetMilliseconds();
        return true;
    }
    void Shot() {
        if (!std::getenv("VARDUN_WORLD_SHOTS")) return;
        platform::SleepMs(1500);
        client.Signal(SIGUSR1);
        platform::SleepMs(500);
    }
    // The login typed, the world and the first slot chosen: Aldric on the village map. Call with
    // ASSERT_NO_FATAL_FAILURE.
    void EnterVillage() {
        const char* shots = std::getenv("VARDUN_WORLD_SHOTS");
        ASSERT_TRUE(client.Start(VARDUN_CLIENT_PATH,
                                 {"VARDUN_TRACE=1", realclient::FrontPortVariable(frontPort), "ALSOFT_DRIVERS=null",
                                  "ASAN_OPTIONS=detect_leaks=0",
                                  std::string(kStepPicturesVariable) + "=" + (shots ? shots : "")},
                                 true));
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        ASSERT_TRUE(Until([&] { return window != 0; })) << "no window";
        ASSERT_TRUE(Until([&] { return front.Count("RECV front 23") > 0; },
                          [&] {
                              if (Every(2000)) realclient::TypeLogin(display, window);
                          }))
            << front.Last();
        ASSERT_TRUE(Until([&] { return own.db.Count("LOGIN player 777") > 0; },
                          [&] {
                              if (Every(500)) realclient::DoubleClick(display, window, 330, 101);
                          }))
            << own.db.Last();
        ASSERT_TRUE(Until([&] { return own.db.Count(kEntered) > 0; },
                          [&] {
                              if (Every(1500)) Click(display, window, 105, 306);
                          }))
            << own.db.Last();
    ASSERT_TRUE(Until([&] { return LastOwnTile(client.ErrorLines()) == sTile{kStartX, kStartY, kMap}; }))
            << "not on the village map";
    }
    // Clicks the dialog of that index at (dx, dy) of it (dx below 0 from its right edge) until it is
    // gone, once it shows or after a few seconds without it. Call with ASSERT_NO_FATAL_FAILURE.
    void Dismiss(int index, int dx, int dy) {
        const auto shown = [&] { return worldtrace::LastDialogs(client.ErrorLines()).count(index) != 0; };
        Until(shown, nullptr, 10000);
        ASSERT_TRUE(Until([&] { return !shown(); },
                          [&] {
                              if (!Every(1000)) return;
                              const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                              if (!dialogs.count(index)) return;
                              const worldtrace::sDialog& d = dialogs.at(index);
                              Click(display, window, dx >= 0 ? d.x + dx : d.x + d.width + dx, d.y + dy);
                          }))
            << "dialog " << index << " stays";
    }

    const std::string kEntered = "ENTER 1 1 " + std::to_string(kStartX) + " " + std::to_string(kStartY);
    testsupport::TempGameFolder dir;
    programtest::OwnServer own;
    programtest::ChildLines front;
    UI16 frontPort = 0;
    realclient::ClientProcess client;
    Display* display = nullptr;
    Window window = 0;
    UI32 lastAct = 0;

    // A click a few tiles from Aldric towards the raccoons' meadow, where the view centres on him: a
    // tile (dx, dy) away lies (dx - dy) * 40, (dx + dy) * 20 pixels off; far, the step is cut short.
    void WalkTowardsTheMeadow() {
        const sTile own = LastOwnTile(client.ErrorLines());
        const int dx = testsupport::kSampleRaccoonX - own.x, dy = testsupport::kSampleRaccoonY - own.y;
        int px = (dx - dy) * 40, py = (dx + dy) * 20;
        const int longest = std::max(std::abs(px) / 240, std::abs(py) / 160);
        if (longest > 1) px /= longest, py /= longest;
        Click(display, window, kViewWidth / 2 + px, kViewHeight / 2 + py);
    }
};

TEST_F(ClientDeathRoadTest, ARaccoonFellsAldricTheRevivalQuestionAsksAndYesRevivesHimOnTheVillageSquare) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto lines = [&] { return client.ErrorLines(); };
    const auto shown = [&] { return worldtrace::LastDialogs(lines()).count(DLG_NOTICEBOX) != 0; };
    const auto question = [&] { return worldtrace::LastTexts(lines(), DLG_NOTICEBOX); };
    const auto life = [&] { return worldtrace::LastTexts(lines(), DLG_PANNELCHARSTATUS)[kPanelLife]; };
    const auto box = [&] { return worldtrace::LastDialogs(lines()).at(DLG_NOTICEBOX); };
    ASSERT_EQ(life(), "1 / 40");

    // towards the meadow and at a raccoon there, until its blow back fells him and the question asks
    int target = 0;
    ASSERT_TRUE(Until(shown,
                      [&] {
                          if (!Every(1500) || life() == "0 / 40") return;
                          const auto chars = worldtrace::Chars(lines());
                          if (target && (!chars.count(target) || chars.at(target).gone || chars.at(target).life <= 0 ||
                                         !InView(chars.at(target).windowX, chars.at(target).windowY)))
                              target = 0;
                          for (const auto& [id, c] : chars)
                              if (!target && c.kind == kRaccoonKind && !c.gone && c.life > 0 && InView(c.windowX, c.windowY))
                                  target = id;
                          if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
                          else WalkTowardsTheMeadow();
                      },
                      90000))
        << "no revival question; life " << life() << ", at " << LastOwnTile(lines()).x << " " << LastOwnTile(lines()).y
        << ", target " << target;
    EXPECT_EQ(life(), "0 / 40");
    EXPECT_EQ(question()[-1], "Revival");
    EXPECT_EQ(question()[kNoticeBody], kQuestion);
    const sTile fell = LastOwnTile(lines());

    // No puts the question away and he stays where he fell; Escape asks it again
    Click(display, window, box().x + kNoticeNoX, box().y + kNoticeButtonY);
    ASSERT_TRUE(Until([&] { return !shown(); }, nullptr, 10000)) << "No leaves the question up";
    ASSERT_TRUE(Until(shown,
                      [&] {
                          if (Every(1500)) realclient::Keys(display, {"Escape"});
                      },
                      10000))
        << "Escape does not ask again";
    EXPECT_EQ(question()[kNoticeBody], kQuestion);
    EXPECT_EQ(LastOwnTile(lines()), fell);
    EXPECT_EQ(life(), "0 / 40");
    Shot();

    // Yes: the answer goes to the server, which brings him back to life by the square where the
    // village's gate leads in, and saves him there
    const size_t saves = own.db.Count("SAVE pos 1 ");
    ASSERT_TRUE(Until([&] { return !shown(); },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(lines());
                          if (!Every(1500) || !dialogs.count(DLG_NOTICEBOX)) return;
                          const worldtrace::sDialog& d = dialogs.at(DLG_NOTICEBOX);
                          Click(display, window, d.x + kNoticeYesX, d.y + kNoticeButtonY);
                      },
                      10000))
        << "the question stays";
    ASSERT_TRUE(Until([&] {
        const sTile t = LastOwnTile(lines());
        return t.map == kMap && std::abs(t.x - kGateX) <= kGateReach && std::abs(t.y - kGateY) <= kGateReach &&
               life() == "40 / 40";
    })) << "at " << LastOwnTile(lines()).x << " " << LastOwnTile(lines()).y << ", life " << life();
    ASSERT_TRUE(Until([&] { return own.db.Count("SAVE pos 1 ") > saves; })) << own.db.Last();
    const sTile now = LastOwnTile(lines());
    EXPECT_EQ(own.db.All("SAVE pos 1 ").back(),
              "SAVE pos 1 " + std::to_string(kMap) + " " + std::to_string(now.x) + " " + std::to_string(now.y));
    Shot();
}

}  // namespace
