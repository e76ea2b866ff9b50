// The real program's start in the sample game folder, over several starts: its first frame of the
// login screen follows the window's showing in the main loop's first pass, under SDL's dummy video driver and, when the
// test has a display, on the X server; and the idle login screen rests instead of spinning. The
// figures (milliseconds to the first frame, the CPU share of the idle client) are printed. Run under
// tools/with-xvfb.sh (CTest does); the dummy driver's starts need no display.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

// Xlib last: its macros would clash with the headers above.
#include "tests/client/binary/RealClient.h"

namespace {

using realclient::ClientProcess;

constexpr int kDummyStarts = 3;
constexpr int kX11Starts = 2;
constexpr UI32 kStartLimitMs = 60000;
constexpr UI32 kEndLimitMs = 15000;
constexpr UI32 kIdleMs = 3000;
// A frame is due every 50 ms at the login screen; a pass that spins takes a core.
constexpr double kIdleCoreShareLimit = 0.5;

struct sFrameEvent {
    std::string what;
    UI32 ms = 0;
    UI32 pass = 0;
    int state = 0;
};

std::vector<sFrameEvent> ReadFrameLog(const std::string& path) {
    std::vector<sFrameEvent> out;
    std::ifstream in(path);
    sFrameEvent e;
    while (in >> e.what >> e.ms >> e.pass >> e.state) out.push_back(e);
    return out;
}

constexpr int kLoginStart = 1;  // the game states of the login screen
constexpr int kLogin = 2;

// The last showing of the window and the first login screen the main loop presents after it (the
// start's own present before the loop shows the interface alone), once both are logged.
bool FirstFrame(const std::vector<sFrameEvent>& log, sFrameEvent* shown, sFrameEvent* present) {
    int last = -1;
    for (size_t i = 0; i < log.size(); ++i)
        if (log[i].what == "shown") last = static_cast<int>(i);
    if (last < 0) return false;
    for (size_t i = last + 1; i < log.size(); ++i)
        if (log[i].what == "present" && log[i].pass >= 1 && (log[i].state == kLoginStart || log[i].state == kLogin)) {
            *shown = log[last];
            *present = log[i];
            return true;
        }
    return false;
}

class ClientStartTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::WriteSampleGameFolder(); }

    // Starts the client with the video driver; true once its first frame after the window's showing
    // is logged.
    bool Start(ClientProcess& client, const std::string& driver, const std::string& log, sFrameEvent* shown,
               sFrameEvent* present) {
        std::remove(log.c_str());
        std::vector<std::string> env = {"VARDUN_FRAME_LOG=" + log, "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0"};
        if (!driver.empty()) env.push_back("SDL_VIDEODRIVER=" + driver);
        if (!client.Start(VARDUN_CLIENT_PATH, env)) return false;
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < kStartLimitMs && client.Running()) {
            if (FirstFrame(ReadFrameLog(log), shown, present)) return true;
            platform::SleepMs(20);
        }
        return false;
    }
    std::vector<std::string> Drivers() const {
        std::vector<std::string> drivers = {"dummy"};
        if (std::getenv("DISPLAY")) drivers.push_back("x11");
        return drivers;
    }

    testsupport::TempGameFolder dir;
};

TEST_F(ClientStartTest, TheFirstFrameFollowsTheWindowWithinAPassEveryStart) {
    const std::string log = dir.Path() + "/frames.log";
    for (const std::string& driver : Drivers()) {
        const int starts = driver == "dummy" ? kDummyStarts : kX11Starts;
        for (int i = 0; i < starts; ++i) {
            SCOPED_TRACE(driver + " start " + std::to_string(i + 1));
            ClientProcess client;
            sFrameEvent shown, present;
            ASSERT_TRUE(Start(client, driver, log, &shown, &present)) << "no frame after the window was shown";
            // the loop's first pass draws the login screen
            EXPECT_EQ(present.pass, 1u);
            std::printf("[ figure ] %s start %d: the login screen %u ms after the window was shown (pass %u)\n",
                        driver.c_str(), i + 1, present.ms - shown.ms, present.pass);
            EXPECT_EQ(client.Terminate(kEndLimitMs), 0);
        }
    }
}

TEST_F(ClientStartTest, TheIdleLoginScreenRests) {
    const std::string log = dir.Path() + "/frames.log";
    ClientProcess client;
    sFrameEvent shown, present;
    ASSERT_TRUE(Start(client, std::getenv("DISPLAY") ? "x11" : "dummy", log, &shown, &present));
    platform::SleepMs(1000);  // past the start's own work
    const long long before = client.CpuMs();
    const UI32 start = platform::GetMilliseconds();
    platform::SleepMs(kIdleMs);
    const long long used = client.CpuMs() - before;
    const UI32 elapsed = platform::GetMilliseconds() - start;
    ASSERT_GE(before, 0);
    const double share = static_cast<double>(used) / elapsed;
    std::printf("[ figure ] the idle login screen used %.1f %% of one core over %u ms\n", share * 100, elapsed);
    EXPECT_LT(share, kIdleCoreShareLimit);
    EXPECT_EQ(client.Terminate(kEndLimitMs), 0);
}

}  // namespace
