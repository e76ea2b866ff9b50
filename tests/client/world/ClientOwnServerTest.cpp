// The real program against the project's own game server, under a virtual X server: VardunServer in
// the sample server folder with the database manager's peer, the test peer as the front server
// naming that server as its one world, the client in the sample game folder. Typed into the login
// dialog, the world and the first slot chosen, the player's character stands on the village map at
// the tile the database holds (the client's trace tells it), walks to a clicked tile, a typed line
// comes back from the server, and at the end of the client its position save reaches the database
// with the tile it walked to. The wooden sword and the padded armour worn from the inventory show on
// Aldric's composed figure; a raccoon fought leaves a salve, which a click from three tiles away
// walks him to and takes. VARDUN_WORLD_SHOTS=DIR has the client write a picture at each stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "client/frame/PresentedDump.h"
#include "platform/Clock.h"
#include "tests/client/world/WorldTrace.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/programs/server/OwnServer.h"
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
// the sample account's first person, as the database peer holds it
constexpr int kStartX = 33, kStartY = 36, kMap = 1;

using worldtrace::sTile;

// the sample world's raccoon kind
constexpr int kRaccoonKind = 30;

// the inventory's button on the menu bar (at (305, 12) of it)
constexpr int kInventoryButtonX = 305, kInventoryButtonY = 12;
// what a felled raccoon leaves, and how many of them Aldric carries to begin with
constexpr char kDropName[] = "Salve";
constexpr int kAldricSalves = 5;
// the gear he carries, and the parts it shows on a hero
constexpr char kGearSwordName[] = "Wooden sword", kGearArmourName[] = "Padded armour";
constexpr char kGearSwordCode[] = "SWD01", kGearArmourCode[] = "ARM01";

// A point well inside the view, where a click reaches the world.
bool InView(int x, int y) { return x > 40 && x < kViewWidth - 40 && y > 60 && y < kViewHeight - 60; }
bool InView(const worldtrace::sChar& c) { return InView(c.windowX, c.windowY); }

// How many of the item of that name the cells hold.
int CountOf(const std::vector<worldtrace::sCell>& cells, const std::string& name) {
    int n = 0;
    for (const worldtrace::sCell& c : cells)
        if (c.name == name) n += c.count;
    return n;
}

// The last tile the client's trace gave for its own character.
sTile LastOwnTile(const std::vector<std::string>& lines) {
    const std::vector<sTile> tiles = worldtrace::OwnTiles(lines);
    return tiles.empty() ? sTile{} : tiles.back();
}

class ClientOwnServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteSampleGameFolder();
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
        dir.Write("front.peer", testsupport::ReadFixture("client/SampleFront.peer"));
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
            if (!window) window = FindWindow(display, DefaultRootWindow(display), "Vardun");
            if (done()) return true;
            if (!client.Running()) return false;
            if (act && window) act();
            platform::SleepMs(20);
        }
        return false;
    }
    // Starts the client, types the login, picks the world and the first slot: the player's
    // character stands on the village map at the tile the database holds. Call with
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
        // windows come and go while the tree is walked: an error about a vanished one is no failure
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

        // the login dialog's boxes as ClientWorldTest types into them, then the world list's one row
        // (at (126, 138) of the dialog at (98, -8), 212 x 23)
        ASSERT_TRUE(Until([&] { return window != 0; })) << "no window";
        ASSERT_TRUE(Until([&] { return front.Has("RECV front 23"); },
                          [&] {
                              if (!Every(2000)) return;
                              realclient::TypeLogin(display, window);
                          }))
            << front.Last();
        ASSERT_TRUE(Until([&] { return own.db.Has("LOGIN player 777"); },
                          [&] {
                              if (Every(500)) realclient::DoubleClick(display, window, 330, 101);
                          }))
            << front.Last() << " / " << own.db.Last();

        // the character select's button enters with the first slot; the server asks the database for it
        ASSERT_TRUE(Until([&] { return own.db.Has("ENTER 1 1 33 36"); },
                          [&] {
                              if (Every(1500)) Click(display, window, 105, 306);
                          }))
            << own.db.Last();
        ASSERT_TRUE(Until([&] { return LastOwnTile(client.ErrorLines()) == sTile{kStartX, kStartY, kMap}; }))
            << "the own character is not on the village map; last tile " << LastOwnTile(client.ErrorLines()).x;
    }
    // Clicks the dialog of that index at (dx, dy) of it (dx below 0 counts from its right edge)
    // until it is gone, once it is shown or after a few seconds without it. Call with
    // ASSERT_NO_FATAL_FAILURE.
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
    // With VARDUN_WORLD_SHOTS=DIR, the client's picture of its screen there (step-N.png).
    void Shot() {
        if (!std::getenv("VARDUN_WORLD_SHOTS")) return;
        platform::SleepMs(1500);
        client.Signal(SIGUSR1);
        platform::SleepMs(500);
    }
    // True once every ms, for the acts repeated until the client answers.
    bool Every(UI32 ms) {
        if (platform::GetMilliseconds() - lastAct < ms) return false;
        lastAct = platform::GetMilliseconds();
        return true;
    }

    testsupport::TempGameFolder dir;
    programtest::OwnServer own;
    programtest::ChildLines front;
    UI16 frontPort = 0;
    realclient::ClientProcess client;
    Display* display = nullptr;
    Window window = 0;
    UI32 lastAct = 0;
};

TEST_F(ClientOwnServerTest, LogsInEntersTheVillageWalksChatsAndItsTileIsSavedAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    Shot();

    // a click a few tiles away: the server moves the person and the client walks it there
    ASSERT_TRUE(Until([&] { return !(LastOwnTile(client.ErrorLines()) == sTile{kStartX, kStartY, kMap}); },
                      [&] {
                          if (Every(1500)) Click(display, window, kViewWidth / 2 + 160, kViewHeight / 2 - 120);
                      }))
        << "the character did not move";
    sTile goal = LastOwnTile(client.ErrorLines());
    // until it stands still
    for (UI32 still = platform::GetMilliseconds(); platform::GetMilliseconds() - still < 2000;) {
        Until([] { return true; });
        const sTile now = LastOwnTile(client.ErrorLines());
        if (!(now == goal)) goal = now, still = platform::GetMilliseconds();
        platform::SleepMs(50);
    }
    EXPECT_EQ(goal.map, kMap);

    // a typed line goes to the server, which sends it to the persons in sight, the player's own too
    ASSERT_TRUE(Until([&] { return worldtrace::HasChatLine(client.ErrorLines(), "hello world"); },
                      [&] {
                          if (!Every(2000)) return;
                          std::vector<std::string> keys{"Return"};
                          for (const std::string& k : Letters("hello world")) keys.push_back(k);
                          keys.emplace_back("Return");
                          realclient::Keys(display, keys);
                      }))
        << "the line did not come back";
    Shot();

    // the client's end drops the link: the server saves the person where it stands
    EXPECT_EQ(client.Terminate(10000), 0);
    const std::string saved = "SAVE pos 1 1 " + std::to_string(goal.x) + " " + std::to_string(goal.y);
    EXPECT_NE(own.db.WaitFor(saved, 15000), "") << "wanted " << saved << "; " << own.db.Last();
    EXPECT_NE(own.db.WaitFor("LOGOUT 1", 15000), "") << own.db.Last();
}

// The wooden sword and the padded armour Aldric carries, worn from the inventory with a double click
// each: the server puts them on, and Aldric's composed picture shows them in place of the bare hand
// and body.
TEST_F(ClientOwnServerTest, TheSwordAndTheArmourWornFromTheInventoryShowOnAldric) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto own = [&] { return worldtrace::Looks(client.ErrorLines())[1]; };
    ASSERT_TRUE(Until([&] { return own().armour == "KOR01"; })) << "no looks of Aldric";
    EXPECT_EQ(own().weapon, "KOR01");
    Shot();
    for (const char* name : {kGearSwordName, kGearArmourName}) {
        // gone from the shown inventory, which still holds the salves
        const auto worn = [&] {
            const auto cells = worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0);
            return CountOf(cells, kDropName) > 0 && CountOf(cells, name) == 0;
        };
        ASSERT_TRUE(Until(worn,
                          [&] {
                              if (!Every(2000)) return;
                              const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                              if (!dialogs.count(DLG_NEWINVENTORY0)) {
                                  if (dialogs.count(DLG_MENUBAR))
                                      Click(display, window, dialogs.at(DLG_MENUBAR).x + kInventoryButtonX,
                                            dialogs.at(DLG_MENUBAR).y + kInventoryButtonY);
                                  return;
                              }
                              for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0))
                                  if (c.name == name && c.windowX >= 0)
                                      realclient::DoubleClick(display, window, c.windowX, c.windowY);
                          }))
            << name << " stays in the inventory";
    }
    ASSERT_TRUE(Until([&] { return own().weapon == kGearSwordCode && own().armour == kGearArmourCode; }))
        << "Aldric wears " << own().weapon << " and " << own().armour;
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NEWINVENTORY0, -12, 9));
    Shot();
}

TEST_F(ClientOwnServerTest, AClickedRaccoonIsFoughtUntilItDiesAndTheSalveItLeavesIsPickedUpIntoTheInventory) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    // the first log-in's teacher window (its frame's close button, 16 x 15 at 20 pixels in from the
    // top right) and recommender question (its "Nobody") stand where the meadow is
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    Shot();
    // the raccoons wander in the meadow below the start, in the first view; until one is drawn well
    // inside it, a few steps towards the meadow
    int target = 0, steps = 0;
    const auto pick = [&] {
        for (const auto& [id, c] : worldtrace::Chars(client.ErrorLines()))
            if (c.kind == kRaccoonKind && !c.gone && c.life > 0 && InView(c)) return id;
        return 0;
    };
    ASSERT_TRUE(Until([&] { return (target = pick()) != 0; },
                      [&] {
                          if (Every(3000) && steps++ < 3) Click(display, window, kViewWidth / 2 - 120, kViewHeight / 2 + 120);
                      }))
        << "no raccoon came into view";
    // clicked again while it wanders, until its life falls
    const int full = worldtrace::Chars(client.ErrorLines()).at(target).life;
    ASSERT_TRUE(Until(
        [&] {
            const auto chars = worldtrace::Chars(client.ErrorLines());
            return chars.count(target) && chars.at(target).life < full;
        },
        [&] {
            if (!Every(1000)) return;
            const auto chars = worldtrace::Chars(client.ErrorLines());
            if (!chars.count(target) || chars.at(target).gone || !InView(chars.at(target))) target = pick();
            if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
        }))
        << "no raccoon was hurt; target " << target;
    Shot();
    // the player's character goes on attacking it without another click, until it falls and leaves
    ASSERT_TRUE(Until([&] { return worldtrace::Chars(client.ErrorLines()).at(target).life <= 0; }))
        << "the raccoon did not die";
    Shot();
    ASSERT_TRUE(Until([&] { return worldtrace::Chars(client.ErrorLines()).at(target).gone; }))
        << "the dead raccoon stays";

    // its drop lies on the ground; clicked, it is picked up and leaves the map
    const auto drop = [&] {
        for (const auto& [tile, g] : worldtrace::GroundItems(client.ErrorLines()))
            if (g.unique == testsupport::kSampleRaccoonDrop && InView(g.windowX, g.windowY)) return g;
        return worldtrace::sGroundItem{};
    };
    ASSERT_TRUE(Until([&] { return drop().unique != 0; })) << "nothing lies where the raccoon fell";
    Shot();
    const worldtrace::sGroundItem lying = drop();
    // Aldric steps three tiles away from it, to a free tile on his side of it (by the tile's window
    // point, from the item's as the view shows it now)
    const sTile from = LastOwnTile(client.ErrorLines());
    sTile away;
    for (const auto& [dx, dy] : {std::pair{from.x >= lying.x ? 1 : -1, from.y >= lying.y ? 1 : -1}, std::pair{1, 0},
                                 std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        if (away.x < 0 && testsupport::SampleVillageTileFree(lying.x + 3 * dx, lying.y + 3 * dy))
            away = {lying.x + 3 * dx, lying.y + 3 * dy, kMap};
    ASSERT_GE(away.x, 0);
    ASSERT_TRUE(Until([&] { return LastOwnTile(client.ErrorLines()) == away; },
                      [&] {
                          const worldtrace::sGroundItem now = drop();
                          const int dx = away.x - lying.x, dy = away.y - lying.y;
                          if (Every(3000) && now.unique)
                              Click(display, window, now.windowX + (dx - dy) * 40, now.windowY + (dx + dy) * 20);
                      }))
        << "Aldric did not step away from the drop; he stands at " << LastOwnTile(client.ErrorLines()).x << ","
        << LastOwnTile(client.ErrorLines()).y;
    // from there one click on it walks him to it, and he takes it
    ASSERT_TRUE(Until([&] { return !worldtrace::GroundItems(client.ErrorLines()).count(lying.y * 10000 + lying.x); },
                      [&] {
                          const worldtrace::sGroundItem now = drop();
                          if (Every(4000) && now.unique) Click(display, window, now.windowX, now.windowY);
                      }))
        << "the drop was not picked up";
    const sTile took = LastOwnTile(client.ErrorLines());
    EXPECT_LE(std::max(std::abs(took.x - lying.x), std::abs(took.y - lying.y)), 2)
        << "he took it from " << took.x << "," << took.y;
    // the inventory window, opened from the menu bar, holds it beside the salves Aldric carried
    const auto salves = [&] { return CountOf(worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0), kDropName); };
    ASSERT_TRUE(Until([&] { return salves() == kAldricSalves + 1; },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                          if (!Every(2000) || dialogs.count(DLG_NEWINVENTORY0) || !dialogs.count(DLG_MENUBAR)) return;
                          Click(display, window, dialogs.at(DLG_MENUBAR).x + kInventoryButtonX,
                                dialogs.at(DLG_MENUBAR).y + kInventoryButtonY);
                      }))
        << "the inventory holds " << salves() << " salves";
    Shot();
}
}  // namespace
