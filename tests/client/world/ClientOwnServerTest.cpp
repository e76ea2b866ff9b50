// The real program against the project's own game server, under a virtual X server: VardunServer in
// the sample server folder with the database manager's peer, the test peer as the front server
// naming that server as its one world, the client in the sample game folder. Typed into the login
// dialog, the world and the first slot chosen, the player's character stands on the village map at
// the tile the database holds (the client's trace tells it), walks to a clicked tile, a typed line
// comes back from the server, and at the end of the client its position save reaches the database
// with the tile it walked to. The elder by the well offers the hunt, the screen counts its kills and
// he pays the claim; a second player, logged in the same run, trades with the first and joins his
// party. VARDUN_WORLD_SHOTS=DIR has the clients write pictures of what they show (step-N.png, the
// second player's in DIR/other).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"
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
using realclient::FindWindowOf;
using realclient::Letters;

using realclient::kViewHeight;
using realclient::kViewWidth;
constexpr UI32 kStageLimitMs = 60000;
// the sample account's first person, as the database peer holds it
constexpr int kStartX = 33, kStartY = 36, kMap = 1;

using worldtrace::sTile;

// the sample world's raccoon kind, and the heroes' of the two sample players
constexpr int kRaccoonKind = 30;
constexpr int kAldricKind = 5, kCorwinKind = 7;
// the second player's first person, as the database peer holds it
constexpr int kOtherX = peer::kSecondSampleX, kOtherY = peer::kSecondSampleY;
// his person id: after Aldric's and Brenna's and the one load account's the peer is started with
constexpr int kCorwinPerson = 4;
// the NPC quest window's action button (accept, hand in) and close button, from its top left
constexpr int kQuestActionX = 527, kQuestActionY = 155, kQuestCloseX = 554, kQuestCloseY = 10;
// the private trade's count and money boxes, from the window's top left (the items page at (10, 312),
// its boxes at (236, 22) and (236, 48) of it)
constexpr int kTradeCountX = 283, kTradeBoxY = 344, kTradeMoneyY = 370;
constexpr int kTradeCountBox = 3006, kTradeMoneyBox = 3007;
// the hunt's state rows as the database saves them: taken, one and two kills, claimed, closed
const std::string kHuntSaved = "SAVE quest 1 1 " + std::to_string(testsupport::kSampleHuntQuest) + " ";

// the inventory's button on the menu bar (at (305, 12) of it)
constexpr int kInventoryButtonX = 305, kInventoryButtonY = 12;
// what a felled raccoon leaves, and how many of them Aldric carries to begin with
constexpr char kDropName[] = "Salve";
constexpr int kAldricSalves = 5;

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

// A character of that kind drawn well inside the view, 0 when none.
int InViewOfKind(const std::vector<std::string>& lines, int kind) {
    for (const auto& [id, c] : worldtrace::Chars(lines))
        if (c.kind == kind && !c.gone && c.life > 0 && InView(c)) return id;
    return 0;
}

// The words of the dialog's shown controls that read "NULL" or name no text, joined for a message.
std::string UnwrittenWords(const std::vector<worldtrace::sText>& texts) {
    std::string out;
    for (const worldtrace::sText& t : texts)
        if (t.words.find("NULL") != std::string::npos) out += "[" + std::to_string(t.id) + " " + t.words + "]";
    return out;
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
        other.Terminate(10000);
        if (display) XCloseDisplay(display);
        if (const char* f = std::getenv("VARDUN_WORLD_ERRORS")) {
            FILE* out = std::fopen(f, "w");
            for (const std::string& l : client.ErrorLines()) std::fprintf(out, "%s\n", l.c_str());
            for (const std::string& l : other.ErrorLines()) std::fprintf(out, "OTHER %s\n", l.c_str());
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
            other.ErrorLines();
            if (display && !window) window = FindWindowOf(display, DefaultRootWindow(display), "Vardun", client.Pid());
            if (display && !otherWindow && other.Pid() > 0)
                otherWindow = FindWindowOf(display, DefaultRootWindow(display), "Vardun", other.Pid());
            if (done()) return true;
            if (!client.Running() || (other.Pid() > 0 && !other.Running())) return false;
            if (act && window) act();
            platform::SleepMs(20);
        }
        return false;
    }
    // Starts the client, types the login, picks the world and the first slot: the player's
    // character stands on the village map at the tile the database holds. Call with
    // ASSERT_NO_FATAL_FAILURE.
    void EnterVillage() {
        ASSERT_NO_FATAL_FAILURE(Enter(client, window, "player", "LOGIN player 777", "ENTER 1 1 33 36",
                                      sTile{kStartX, kStartY, kMap}, ""));
    }
    // The same for the second player, his window beside the first one's.
    void EnterVillageAsTheOther() {
        if (window) realclient::MoveWindow(display, window, 0, 0);
        const std::string enter = "ENTER " + std::to_string(kCorwinPerson) + " 1 " + std::to_string(kOtherX) + " " + std::to_string(kOtherY);
        ASSERT_NO_FATAL_FAILURE(Enter(other, otherWindow, peer::kSecondSampleAccount, "LOGIN friend 778", enter,
                                      sTile{kOtherX, kOtherY, kMap}, "/other", kViewWidth + 10));
    }
    // One client's road in: started (its pictures in that folder under the pictures' one), its window
    // moved to x, the account typed, the world and the first slot chosen, the database lines that
    // show each.
    void Enter(realclient::ClientProcess& process, Window& w, const char* account, const std::string& login,
               const std::string& enter, const sTile& start, const std::string& pictures, int x = -1) {
        const char* shots = std::getenv("VARDUN_WORLD_SHOTS");
        const std::string folder = shots ? shots + pictures : std::string();
        if (shots) std::filesystem::create_directories(folder);
        ASSERT_TRUE(process.Start(VARDUN_CLIENT_PATH,
                                  {"VARDUN_TRACE=1", realclient::FrontPortVariable(frontPort), "ALSOFT_DRIVERS=null",
                                   "ASAN_OPTIONS=detect_leaks=0", std::string(kStepPicturesVariable) + "=" + folder},
                                  true));
        if (!display) display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        // windows come and go while the tree is walked: an error about a vanished one is no failure
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

        // the login dialog's boxes as ClientWorldTest types into them, then the world list's one row
        // (at (126, 138) of the dialog at (98, -8), 212 x 23)
        ASSERT_TRUE(Until([&] { return w != 0; })) << "no window";
        if (x >= 0) realclient::MoveWindow(display, w, x, 0);
        const size_t logins = front.Count("RECV front 23");
        ASSERT_TRUE(Until([&] { return front.Count("RECV front 23") > logins; },
                          [&] {
                              if (!Every(2000)) return;
                              realclient::TypeLogin(display, w, account);
                          }))
            << front.Last();
        ASSERT_TRUE(Until([&] { return own.db.Has(login); },
                          [&] {
                              if (Every(500)) realclient::DoubleClick(display, w, 330, 101);
                          }))
            << front.Last() << " / " << own.db.Last();

        // the character select's button enters with the first slot; the server asks the database for it
        ASSERT_TRUE(Until([&] { return own.db.Has(enter); },
                          [&] {
                              if (Every(1500)) Click(display, w, 105, 306);
                          }))
            << own.db.Last();
        ASSERT_TRUE(Until([&] { return LastOwnTile(process.ErrorLines()) == start; }))
            << "the own character is not on the village map; last tile " << LastOwnTile(process.ErrorLines()).x;
    }
    // Clicks the dialog of that index at (dx, dy) of it (dx below 0 counts from its right edge)
    // until it is gone, once it is shown or after a few seconds without it; in the second player's
    // client when asked. Call with ASSERT_NO_FATAL_FAILURE.
    void Dismiss(int index, int dx, int dy, bool ofTheOther = false) {
        realclient::ClientProcess& process = ofTheOther ? other : client;
        const auto shown = [&] { return worldtrace::LastDialogs(process.ErrorLines()).count(index) != 0; };
        Until(shown, nullptr, 10000);
        ASSERT_TRUE(Until([&] { return !shown(); },
                          [&] {
                              if (!Every(1000)) return;
                              const auto dialogs = worldtrace::LastDialogs(process.ErrorLines());
                              if (!dialogs.count(index)) return;
                              const worldtrace::sDialog& d = dialogs.at(index);
                              Click(display, ofTheOther ? otherWindow : window,
                                    dx >= 0 ? d.x + dx : d.x + d.width + dx, d.y + dy);
                          }))
            << "dialog " << index << " stays";
    }
    // Clicks the control of the dialog that shows the words (in the process's window) until done
    // holds. Call with ASSERT_NO_FATAL_FAILURE.
    void ClickWords(realclient::ClientProcess& process, Window w, int dialog, const std::string& words,
                    const std::function<bool()>& done) {
        ASSERT_TRUE(Until(done,
                          [&] {
                              if (Every(1500)) ClickWordsOnce(process, w, dialog, words);
                          }))
            << "\"" << words << "\" of dialog " << dialog << " did not do it";
    }
    // Clicks the control of the dialog that shows the words, once; false when none shows them.
    bool ClickWordsOnce(realclient::ClientProcess& process, Window w, int dialog, const std::string& words) {
        for (const worldtrace::sText& t : worldtrace::LastTexts(process.ErrorLines(), dialog))
            if (t.words == words && t.id >= 0) {
                Click(display, w, t.x + t.width / 2, t.y + t.height / 2);
                return true;
            }
        return false;
    }
    // Types the keys into the window, into the box of the dialog's control that lies at (bx, by)
    // of the dialog.
    void TypeInto(realclient::ClientProcess& process, Window w, int dialog, int bx, int by, const std::string& text) {
        const auto dialogs = worldtrace::LastDialogs(process.ErrorLines());
        if (!dialogs.count(dialog)) return;
        std::vector<std::string> keys{"BackSpace", "BackSpace", "BackSpace", "BackSpace"};
        for (const std::string& k : Letters(text)) keys.push_back(k);
        realclient::ClickAndType(display, w, dialogs.at(dialog).x + bx, dialogs.at(dialog).y + by, keys);
    }
    // A click of the view towards a tile of the map, a few tiles at most from the own character.
    void WalkTowards(realclient::ClientProcess& process, Window w, int x, int y) {
        // a tile step east is 40 pixels right and 20 down, a step south 40 left and 20 down
        const sTile own = LastOwnTile(process.ErrorLines());
        const int dx = x - own.x, dy = y - own.y;
        int sx = (dx - dy) * 40, sy = (dx + dy) * 20;
        const int scale = std::max({1, std::abs(sx) / 300 + 1, std::abs(sy) / 220 + 1});
        sx /= scale;
        sy /= scale;
        Click(display, w, kViewWidth / 2 + sx, kViewHeight / 2 + sy);
    }
    // With VARDUN_WORLD_SHOTS=DIR, the client's picture of its screen there (step-N.png; the second
    // player's in DIR/other).
    void Shot(bool ofTheOther = false) {
        if (!std::getenv("VARDUN_WORLD_SHOTS")) return;
        platform::SleepMs(1500);
        (ofTheOther ? other : client).Signal(SIGUSR1);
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
    realclient::ClientProcess other;  // the second player's, when a test starts it
    Display* display = nullptr;
    Window window = 0;
    Window otherWindow = 0;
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

TEST_F(ClientOwnServerTest, AClickedRaccoonIsFoughtUntilItDiesAndTheSalveItLeavesIsPickedUpIntoTheInventory) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    // the first log-in's teacher window (its frame's close button, 16 x 15 at 20 pixels in from the
    // top right) and recommender question (its "Nobody") stand where the meadow is
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    Shot();
    // towards the meadow south-west of the start, until a raccoon is drawn well inside the view
    int target = 0;
    const auto pick = [&] {
        for (const auto& [id, c] : worldtrace::Chars(client.ErrorLines()))
            if (c.kind == kRaccoonKind && !c.gone && c.life > 0 && InView(c)) return id;
        return 0;
    };
    ASSERT_TRUE(Until([&] { return (target = pick()) != 0; },
                      [&] {
                          if (Every(3000)) Click(display, window, kViewWidth / 2 - 320, kViewHeight / 2);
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
    ASSERT_TRUE(Until([&] { return !worldtrace::GroundItems(client.ErrorLines()).count(lying.y * 10000 + lying.x); },
                      [&] {
                          const worldtrace::sGroundItem now = drop();
                          if (Every(1500) && now.unique) Click(display, window, now.windowX, now.windowY);
                      }))
        << "the drop was not picked up";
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

// The elder by the well offers the hunt in his window: its title, text and reward in words. Taken,
// the screen counts the two kills; back at the elder the claim pays (the money shows), and the
// window's hand-in closes the quest.
TEST_F(ClientOwnServerTest, TheElderOffersTheHuntTheScreenCountsItsKillsAndTheClaimPays) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto quest = [&] { return worldtrace::LastDialogs(client.ErrorLines()).count(DLG_NEWQUEST) != 0; };
    const auto texts = [&] { return worldtrace::LastTexts(client.ErrorLines(), DLG_NEWQUEST); };
    // to the elder, a walk towards his tile by the well when he is not in view, until his window opens
    const auto talk = [&] {
        if (!Every(1500)) return;
        const auto chars = worldtrace::Chars(client.ErrorLines());
        const int elder = InViewOfKind(client.ErrorLines(), testsupport::kSampleQuestGiverKind);
        if (elder) {
            Click(display, window, chars.at(elder).windowX, chars.at(elder).windowY);
            return;
        }
        WalkTowards(client, window, testsupport::kSampleQuestGiverX, testsupport::kSampleQuestGiverY);
    };
    ASSERT_TRUE(Until([&] { return quest() && worldtrace::FindText(texts(), "Raccoons keep raiding").id; }, talk))
        << "the elder's window did not open";
    EXPECT_NE(worldtrace::FindText(texts(), "The raccoon hunt").id, 0);
    EXPECT_NE(worldtrace::FindText(texts(), "10 money").id, 0);
    EXPECT_EQ(UnwrittenWords(texts()), "");
    Shot();

    // accepted with the window's button: the server takes the hunt, the screen shows none killed yet
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 0"); },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                          if (Every(1500) && dialogs.count(DLG_NEWQUEST))
                              Click(display, window, dialogs.at(DLG_NEWQUEST).x + kQuestActionX,
                                    dialogs.at(DLG_NEWQUEST).y + kQuestActionY);
                      }))
        << own.db.Last();
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NEWQUEST, kQuestCloseX, kQuestCloseY));
    const auto shown = [&](const std::string& count) {
        for (const std::string& line : worldtrace::QuestLines(client.ErrorLines()))
            if (line.find(count) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(Until([&] { return shown("(0/2)"); }, nullptr, 5000));

    // two raccoons of the meadow, each kill counted on the screen
    int target = 0;
    const auto hunt = [&] {
        if (!Every(1200)) return;
        const auto chars = worldtrace::Chars(client.ErrorLines());
        if (!chars.count(target) || chars.at(target).gone || chars.at(target).life <= 0 || !InView(chars.at(target)))
            target = InViewOfKind(client.ErrorLines(), kRaccoonKind);
        if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
        else Click(display, window, kViewWidth / 2 - 320, kViewHeight / 2);
    };
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 1"); }, hunt, 120000)) << own.db.Last();
    EXPECT_TRUE(Until([&] { return shown("(1/2)"); }, nullptr, 5000));
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 2"); }, hunt, 120000)) << own.db.Last();
    EXPECT_TRUE(Until([&] { return shown("(2/2)"); }, nullptr, 5000));
    Shot();

    // back at the elder his window claims the reward: the quest is done and the money grows by ten
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "40 2"); }, talk, 120000)) << own.db.Last();
    EXPECT_NE(own.db.WaitFor("SAVE money 1 1010", 10000), "") << own.db.Last();
    const auto money = [&] {
        const std::vector<std::string>& lines = client.ErrorLines();
        for (const auto& [index, d] : worldtrace::LastDialogs(lines))
            if (worldtrace::FindText(worldtrace::LastTexts(lines, index), "1,010").id) return true;
        return false;
    };
    EXPECT_TRUE(Until([&] { return money() && worldtrace::FindText(texts(), "Well done").id; }, nullptr, 10000))
        << "the window or the money does not show the claim";
    Shot();
    // handed in with the window's button, the quest closes
    EXPECT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 0 0 0"); },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                          if (Every(1500) && dialogs.count(DLG_NEWQUEST))
                              Click(display, window, dialogs.at(DLG_NEWQUEST).x + kQuestActionX,
                                    dialogs.at(DLG_NEWQUEST).y + kQuestActionY);
                      }))
        << own.db.Last();
}

// Two players in one run, each in a window of his own: Corwin asks Aldric to trade, Aldric's question
// and both trade windows read their words; Aldric offers a salve and money, Corwin money, both accept
// and the deal closes. Then Corwin invites Aldric to a party, whose invitation reads its words, and
// both stand in one party.
TEST_F(ClientOwnServerTest, TwoPlayersTradeASalveAndMoneyUntilTheDealClosesAndFormAParty) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(EnterVillageAsTheOther());
    for (bool ofTheOther : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9, ofTheOther));
        ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62, ofTheOther));
    }
    // Corwin's click on Aldric opens his person menu; its "Trade" asks Aldric
    const auto aldricSeen = [&] {
        const int id = InViewOfKind(other.ErrorLines(), kAldricKind);
        return id ? worldtrace::Chars(other.ErrorLines()).at(id) : worldtrace::sChar{};
    };
    const auto menu = [&](const std::string& item, const std::function<bool()>& done) {
        ASSERT_TRUE(Until([&] { return worldtrace::FindText(worldtrace::LastTexts(other.ErrorLines(), DLG_CHARMENU), item).id; },
                          [&] {
                              if (!Every(2000)) return;
                              // Corwin walks up to Aldric when he stands out of view
                              const worldtrace::sChar aldric = aldricSeen();
                              if (aldric.id) {
                                  realclient::RightClick(display, otherWindow, aldric.windowX, aldric.windowY);
                                  return;
                              }
                              const sTile there = LastOwnTile(client.ErrorLines());
                              WalkTowards(other, otherWindow, there.x, there.y);
                          }))
            << "no person menu";
        ASSERT_NO_FATAL_FAILURE(ClickWords(other, otherWindow, DLG_CHARMENU, item, done));
    };
    const auto asked = [&] {
        return worldtrace::FindText(worldtrace::LastTexts(client.ErrorLines(), DLG_MSGBOX11), "Corwin asks you to trade").id;
    };
    ASSERT_NO_FATAL_FAILURE(menu("Trade", asked));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastTexts(client.ErrorLines(), DLG_MSGBOX11)), "");
    Shot();
    const auto trading = [&](realclient::ClientProcess& p) {
        return worldtrace::LastDialogs(p.ErrorLines()).count(DLG_PRIVATETRADE) != 0;
    };
    ASSERT_NO_FATAL_FAILURE(ClickWords(client, window, DLG_MSGBOX11, "Yes", [&] { return trading(client) && trading(other); }));
    for (realclient::ClientProcess* p : {&client, &other}) {
        const auto words = worldtrace::LastTexts(p->ErrorLines(), DLG_PRIVATETRADE);
        EXPECT_EQ(UnwrittenWords(words), "");
        EXPECT_NE(worldtrace::FindText(words, "Accept").id, 0);
        EXPECT_NE(worldtrace::FindText(words, "100,000,000").id, 0) << "the money a trade may carry";
    }
    EXPECT_NE(worldtrace::FindText(worldtrace::LastTexts(client.ErrorLines(), DLG_PRIVATETRADE), "Trade with Corwin").id, 0);

    // Aldric puts one of his salves on his offer: its cell chosen, one typed, added
    const auto offered = [&](realclient::ClientProcess& p, const std::string& row) {
        return worldtrace::FindText(worldtrace::LastTexts(p.ErrorLines(), DLG_PRIVATETRADE), row).id != 0;
    };
    // (the box's words as the trace gives them: a button is clicked only once the typed keys are in)
    const auto holds = [&](realclient::ClientProcess& p, int id, const std::string& words) {
        for (const worldtrace::sText& t : worldtrace::LastTexts(p.ErrorLines(), DLG_PRIVATETRADE))
            if (t.id == id) return t.words == words;
        return false;
    };
    ASSERT_TRUE(Until([&] { return offered(other, "Salve x1"); },
                      [&] {
                          if (!Every(2500)) return;
                          if (holds(client, kTradeCountBox, "1")) {
                              ClickWordsOnce(client, window, DLG_PRIVATETRADE, "Add");
                              return;
                          }
                          for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_PRIVATETRADE))
                              if (c.name == kDropName) {
                                  Click(display, window, c.x, c.y);
                                  platform::SleepMs(300);
                                  TypeInto(client, window, DLG_PRIVATETRADE, kTradeCountX, kTradeBoxY, "1");
                                  return;
                              }
                      }))
        << "the salve is not on Aldric's offer";
    EXPECT_FALSE(offered(other, "Salve x5")) << "the whole pile went on the offer";
    // each side's money: 100 from Aldric, 50 from Corwin
    const auto setMoney = [&](realclient::ClientProcess& p, Window w, const char* amount, const std::string& row) {
        ASSERT_TRUE(Until([&] { return offered(&p == &other ? client : other, row); },
                          [&] {
                              if (!Every(2500)) return;
                              if (holds(p, kTradeMoneyBox, amount)) ClickWordsOnce(p, w, DLG_PRIVATETRADE, "Set money");
                              else TypeInto(p, w, DLG_PRIVATETRADE, kTradeCountX, kTradeMoneyY, amount);
                          }))
            << row << " is not on the partner's side";
    };
    ASSERT_NO_FATAL_FAILURE(setMoney(client, window, "100", "100 money"));
    ASSERT_NO_FATAL_FAILURE(setMoney(other, otherWindow, "50", "50 money"));
    // each notice that the money is on the offer closed with its close mark
    for (bool ofTheOther : {false, true}) ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NOTIFYMSG, -12, 9, ofTheOther));
    Shot();
    Shot(true);
    // both accept (each click honoured once its button is back, three seconds after the last change);
    // the server swaps the offers and closes both windows
    ASSERT_TRUE(Until([&] { return !trading(client) && !trading(other); },
                      [&] {
                          if (!Every(1000)) return;
                          for (auto [p, w] : {std::pair{&client, window}, std::pair{&other, otherWindow}})
                              if (!ClickWordsOnce(*p, w, DLG_PRIVATETRADE, "Accept"))
                                  ClickWordsOnce(*p, w, DLG_PRIVATETRADE, "Accept again");
                      },
                      90000))
        << "the deal did not close";
    // the settlement: Aldric 1,000 - 100 + 50, Corwin 800 + 100 - 50, the salve Corwin's
    const std::string deal = own.db.WaitFor("SAVE trade ", 10000);
    const std::string corwin = std::to_string(kCorwinPerson) + " 850";
    EXPECT_TRUE(deal == "SAVE trade 1 950 " + corwin || deal == "SAVE trade " + corwin + " 1 950") << deal << " / " << own.db.Last();

    // the party: Corwin's menu invites, Aldric's invitation reads its words and its Accept forms it
    const auto invited = [&] {
        return worldtrace::FindText(worldtrace::LastTexts(client.ErrorLines(), DLG_PARTYINVITE), "Corwin invites you").id;
    };
    ASSERT_NO_FATAL_FAILURE(menu("Party", invited));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastTexts(client.ErrorLines(), DLG_PARTYINVITE)), "");
    Shot();
    // each party window counts its two members
    const auto inParty = [&](realclient::ClientProcess& p) {
        return worldtrace::FindText(worldtrace::LastTexts(p.ErrorLines(), DLG_PARTY), "2 / 6").id != 0;
    };
    ASSERT_NO_FATAL_FAILURE(ClickWords(client, window, DLG_PARTYINVITE, "Accept", [&] { return inParty(client); }));
    EXPECT_TRUE(Until([&] { return inParty(other); }, nullptr, 10000));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastTexts(client.ErrorLines(), DLG_PARTY)), "");
    Shot();
}
}  // namespace
