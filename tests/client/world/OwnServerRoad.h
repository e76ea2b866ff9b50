#pragma once
// The road of the real program against the project's own game server, under a virtual X server:
// VardunServer in the sample server folder with the database manager's peer, the test peer as the
// front server naming that server as its one world, the client in the sample game folder with its
// developer trace. The including test program defines VARDUN_CLIENT_PATH, VARDUN_PEER_PATH and what
// OwnServer.h asks for. Include it last: it brings the real client's header, and Xlib's macros
// would clash with the headers after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

namespace ownroad {

using worldtrace::sTile;

// How long one stage of a road may take.
constexpr UI32 kStageLimitMs = 60000;

// A point well inside the view, where a click reaches the world.
inline bool InView(int x, int y) {
    return x > 40 && x < realclient::kViewWidth - 40 && y > 60 && y < realclient::kViewHeight - 60;
}
inline bool InView(const worldtrace::sChar& c) { return InView(c.windowX, c.windowY); }

// The last tile the client's trace gave for its own character.
inline sTile LastOwnTile(const std::vector<std::string>& lines) {
    const std::vector<sTile> tiles = worldtrace::OwnTiles(lines);
    return tiles.empty() ? sTile{} : tiles.back();
}

class OwnServerRoad : public ::testing::Test {
protected:
    // A client a test starts beside the first one, with its window once found.
    struct sOtherClient {
        realclient::ClientProcess* process;
        Window* window;
    };

    void SetUp() override {
        testsupport::WriteSampleGameFolder();
        dir.Write("front.peer", testsupport::ReadFixture("client/SampleFront.peer"));
        ASSERT_NO_FATAL_FAILURE(StartServers());
    }
    void TearDown() override {
        for (const sOtherClient& o : Others()) o.process->Terminate(10000);
        if (display) XCloseDisplay(display);
        if (const char* f = std::getenv("VARDUN_WORLD_ERRORS")) {
            if (FILE* out = std::fopen(f, "w")) {
                for (const std::string& l : client.ErrorLines()) std::fprintf(out, "%s\n", l.c_str());
                for (const sOtherClient& o : Others())
                    for (const std::string& l : o.process->ErrorLines()) std::fprintf(out, "OTHER %s\n", l.c_str());
                std::fprintf(out, "FRONT %s\nDB %s\nSERVER %s\n", front.Last().c_str(), own.db.Last().c_str(),
                             own.server.Last().c_str());
                std::fclose(out);
            }
        }
        front.Process().Terminate(5000);
        own.Stop();
    }

    // The clients the test runs beside the first one: pumped with it in Until, ended before it.
    virtual std::vector<sOtherClient> Others() { return {}; }

    // The game server with the database manager's peer (on the database folder as the last run left
    // it), then the front peer naming that server. Call with ASSERT_NO_FATAL_FAILURE.
    void StartServers() {
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
        ASSERT_TRUE(front.Start(VARDUN_PEER_PATH, {"--script", dir.Path() + "/front.peer", "--front-port", "0", "--world-port",
                                                   std::to_string(own.gamePort), "--max-seconds",
                                                   std::to_string(frontSeconds)}));
        const std::string ports = front.WaitFor("PORT ", 5000);
        unsigned game = 0, port = 0;
        ASSERT_EQ(std::sscanf(ports.c_str(), "PORT %u %u", &game, &port), 2) << ports;
        frontPort = static_cast<UI16>(port);
    }

    // Starts a client on the front peer with its trace, its pictures in that folder under the
    // pictures' one, and opens the display. Call with ASSERT_NO_FATAL_FAILURE.
    void StartClient(realclient::ClientProcess& process, const std::string& pictures) {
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
    }

    // Pumps until done() holds or a client ends; false then and after the limit. Each client's
    // window is the one its own process made.
    bool Until(const std::function<bool()>& done, const std::function<void()>& act = nullptr,
               UI32 limitMs = kStageLimitMs) {
        const std::vector<sOtherClient> others = Others();
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < limitMs) {
            front.Poll();
            own.db.Poll();
            client.ErrorLines();
            for (const sOtherClient& o : others) o.process->ErrorLines();
            if (display && !window) window = WindowOf(client);
            for (const sOtherClient& o : others)
                if (display && !*o.window && o.process->Pid() > 0) *o.window = WindowOf(*o.process);
            if (done()) return true;
            if (!client.Running()) return false;
            for (const sOtherClient& o : others)
                if (o.process->Pid() > 0 && !o.process->Running()) return false;
            if (act && window) act();
            platform::SleepMs(20);
        }
        return false;
    }
    // True once every ms, for the acts repeated until the client answers.
    bool Every(UI32 ms) {
        if (platform::GetMilliseconds() - lastAct < ms) return false;
        lastAct = platform::GetMilliseconds();
        return true;
    }

    // The first client's road in: started, the sample account typed, the world and the first slot
    // chosen, the character on the village map at startTile. Again once the client has ended, it
    // logs in again. Call with ASSERT_NO_FATAL_FAILURE.
    void EnterVillage() {
        const std::string enter = "ENTER 1 1 " + std::to_string(startTile.x) + " " + std::to_string(startTile.y);
        ASSERT_NO_FATAL_FAILURE(Enter(client, window, "player", "LOGIN player 777", enter, startTile, ""));
    }
    // One client's road in: started (its pictures in that folder under the pictures' one), its window
    // moved to x, the account typed, the world and the first slot chosen, the database lines that
    // show each. Call with ASSERT_NO_FATAL_FAILURE.
    void Enter(realclient::ClientProcess& process, Window& w, const char* account, const std::string& login,
               const std::string& enter, const sTile& start, const std::string& pictures, int x = -1) {
        const size_t logins = front.Count("RECV front 23"), accounts = own.db.Count(login),
                     entries = own.db.Count(enter);
        w = 0;
        ASSERT_NO_FATAL_FAILURE(StartClient(process, pictures));

        // the login dialog's boxes as ClientWorldTest types into them, then the world list's one row
        // (at (126, 138) of the dialog at (98, -8), 212 x 23)
        ASSERT_TRUE(Until([&] { return w != 0; })) << "no window";
        if (x >= 0) realclient::MoveWindow(display, w, x, 0);
        ASSERT_TRUE(Until([&] { return front.Count("RECV front 23") > logins; },
                          [&] {
                              if (!Every(2000)) return;
                              realclient::TypeLogin(display, w, account);
                          }))
            << front.Last();
        ASSERT_TRUE(Until([&] { return own.db.Count(login) > accounts; },
                          [&] {
                              if (Every(500)) realclient::DoubleClick(display, w, 330, 101);
                          }))
            << front.Last() << " / " << own.db.Last();

        // the character select's button enters with the first slot; the server asks the database for it
        ASSERT_TRUE(Until([&] { return own.db.Count(enter) > entries; },
                          [&] {
                              if (Every(1500)) realclient::Click(display, w, 105, 306);
                          }))
            << own.db.Last();
        ASSERT_TRUE(Until([&] { return LastOwnTile(process.ErrorLines()) == start; }))
            << "the own character is not on the village map; last tile " << LastOwnTile(process.ErrorLines()).x << " "
            << LastOwnTile(process.ErrorLines()).y;
    }

    // Clicks the first client's dialog of that index at (dx, dy) of it (dx below 0 counts from its
    // right edge) until it is gone, once it is shown or after a few seconds without it. Call with
    // ASSERT_NO_FATAL_FAILURE.
    void Dismiss(int index, int dx, int dy) { DismissIn(client, window, index, dx, dy); }
    // The same in that client's window.
    void DismissIn(realclient::ClientProcess& process, const Window& w, int index, int dx, int dy) {
        const auto shown = [&] { return worldtrace::LastDialogs(process.ErrorLines()).count(index) != 0; };
        Until(shown, nullptr, 10000);
        ASSERT_TRUE(Until([&] { return !shown(); },
                          [&] {
                              if (!Every(1000)) return;
                              const auto dialogs = worldtrace::LastDialogs(process.ErrorLines());
                              if (!dialogs.count(index)) return;
                              const worldtrace::sDialog& d = dialogs.at(index);
                              realclient::Click(display, w, dx >= 0 ? d.x + dx : d.x + d.width + dx, d.y + dy);
                          }))
            << "dialog " << index << " stays";
    }

    // A click of the view towards a tile of the map, a few tiles at most from the own character.
    void WalkTowards(realclient::ClientProcess& process, Window w, int x, int y) {
        // a tile step east is 40 pixels right and 20 down, a step south 40 left and 20 down
        const sTile at = LastOwnTile(process.ErrorLines());
        const int dx = x - at.x, dy = y - at.y;
        int sx = (dx - dy) * 40, sy = (dx + dy) * 20;
        const int scale = std::max({1, std::abs(sx) / 300 + 1, std::abs(sy) / 220 + 1});
        sx /= scale;
        sy /= scale;
        realclient::Click(display, w, realclient::kViewWidth / 2 + sx, realclient::kViewHeight / 2 + sy);
    }

    // With VARDUN_WORLD_SHOTS=DIR, the client's picture of its screen there (step-N.png in its
    // pictures' folder).
    void Shot() { Shot(client); }
    void Shot(realclient::ClientProcess& process) {
        if (!std::getenv("VARDUN_WORLD_SHOTS")) return;
        platform::SleepMs(1500);
        process.Signal(SIGUSR1);
        platform::SleepMs(500);
    }

    testsupport::TempGameFolder dir;
    programtest::OwnServer own;
    programtest::ChildLines front;
    UI16 frontPort = 0;
    // how long the front peer serves, set before SetUp
    int frontSeconds = 200;
    // where the sample account's first person stands as the database holds him
    sTile startTile{33, 36, 1};
    realclient::ClientProcess client;
    Display* display = nullptr;
    Window window = 0;
    UI32 lastAct = 0;

private:
    Window WindowOf(const realclient::ClientProcess& process) {
        return realclient::FindWindowOf(display, DefaultRootWindow(display), "Vardun", process.Pid());
    }
};

}  // namespace ownroad
