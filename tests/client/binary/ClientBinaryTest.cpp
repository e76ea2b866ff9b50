// The real program under a virtual X server: the client runs in the sample game folder against the
// test peer, logs in by typing into its login dialog, enters the first world of its world list on a
// double click, reaches the character select, shows its visible area in a window of that size, and
// ends with 0 on SIGTERM. Run under tools/with-xvfb.sh (CTest does).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/peer/PeerProcess.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

// Xlib last: its macros would clash with the headers above.
#include "tests/client/binary/RealClient.h"

namespace {

using realclient::ClickAndType;
using realclient::ClientProcess;
using realclient::DoubleClick;
using realclient::FileExists;
using realclient::FindWindow;
using realclient::Letters;

using realclient::kViewHeight;
using realclient::kViewWidth;
constexpr UI32 kStateLimitMs = 60000;
constexpr UI32 kEndLimitMs = 10000;

// A binary PPM: width, height and the RGB bytes.
bool ReadPpm(const std::string& path, int* width, int* height, std::vector<unsigned char>* rgb) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    if (!(in >> magic >> *width >> *height >> max) || magic != "P6" || max != 255) return false;
    in.get();
    rgb->resize(static_cast<size_t>(*width) * *height * 3);
    in.read(reinterpret_cast<char*>(rgb->data()), static_cast<std::streamsize>(rgb->size()));
    return static_cast<size_t>(in.gcount()) == rgb->size();
}

// The first pixel of the window that differs from the dump by more than 4 in a channel; empty when
// all agree.
std::string Mismatch(Display* display, Window window, const std::vector<unsigned char>& rgb) {
    XImage* image = XGetImage(display, window, 0, 0, kViewWidth, kViewHeight, AllPlanes, ZPixmap);
    if (!image) return "the window cannot be read";
    std::string out;
    int wrong = 0;
    for (int y = 0; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            const unsigned long px = XGetPixel(image, x, y);
            const unsigned char* want = &rgb[(static_cast<size_t>(y) * kViewWidth + x) * 3];
            const int r = realclient::Channel(px, image->red_mask), g = realclient::Channel(px, image->green_mask),
                      b = realclient::Channel(px, image->blue_mask);
            if (std::abs(r - want[0]) > 4 || std::abs(g - want[1]) > 4 || std::abs(b - want[2]) > 4) {
                if (wrong++ == 0) {
                    std::ostringstream s;
                    s << "pixel " << x << "," << y << " is " << r << "," << g << "," << b << ", the dump has "
                      << int(want[0]) << "," << int(want[1]) << "," << int(want[2]);
                    out = s.str();
                }
            }
        }
    }
    XDestroyImage(image);
    if (wrong) out += " (" + std::to_string(wrong) + " pixels differ)";
    return out;
}

TEST(ClientBinary, ReachesTheCharacterSelectShowsItsViewAndEndsOnSigterm) {
    testsupport::TempGameFolder dir;
    testsupport::WriteSampleGameFolder();
    const std::string dump = dir.Path() + "/presented.ppm";

    peer::PeerProcess peer;
    // the sample run's script: the road of one login as far as the character select
    const std::string script = testsupport::ReadFixture("client/SampleLogin.peer");
    // a free front port of the peer's, told to the client through its test-only setting
    ASSERT_TRUE(peer.Start(VARDUN_PEER_PATH, script, 0, 100));
    ClientProcess client;
    ASSERT_TRUE(client.Start(VARDUN_CLIENT_PATH, {"VARDUN_DUMP_PRESENTED=" + dump, realclient::FrontPortVariable(peer.FrontPort()), "ALSOFT_DRIVERS=null",
                                                  "ASAN_OPTIONS=detect_leaks=0"}));

    // the login dialog (English edition, windowed: at (309, -8), its boxes at (120, 134) and (120, 164),
    // 180 x 22; the window shows the interface from (80, 40)) is typed into until the front server has
    // the login; then the world list's first row
    // (the dialog at (98, -8), the row at (126, 138), 212 x 23) is double-clicked until the client
    // connects to the game server
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // windows come and go while the tree is walked: an error about a vanished one is no failure
    // (the default handler would end the test program)
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    UI32 lastClick = platform::GetMilliseconds();
    auto pickWorld = [&] {
        if (peer.HasLine("CONNECT game") || platform::GetMilliseconds() - lastClick < 500) return;
        Window w = FindWindow(display, DefaultRootWindow(display), "Vardun");
        if (!w) return;
        if (!peer.HasLine("RECV front 23")) {
            if (platform::GetMilliseconds() - lastClick < 2000) return;
            lastClick = platform::GetMilliseconds();
            ClickAndType(display, w, 439, 97, Letters("player"));
            std::vector<std::string> password = Letters("secret");
            password.push_back("Return");
            ClickAndType(display, w, 439, 127, password);
            return;
        }
        lastClick = platform::GetMilliseconds();
        DoubleClick(display, w, 330, 141);
    };
    // the peer has sent the character list and the client shows the character select (game state 8),
    // which it tells by writing the dump
    const bool reached = peer.PumpUntil(
        [&] {
            pickWorld();
            return (peer.HasLine("DONE") && FileExists(dump)) || peer.HasLine("FAIL") || !client.Running();
        },
        nullptr, kStateLimitMs);
    ASSERT_TRUE(reached) << (peer.Lines().empty() ? "no peer output" : peer.Lines().back());
    ASSERT_TRUE(peer.HasLine("DONE")) << peer.Lines().back();
    ASSERT_TRUE(FileExists(dump));
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    ASSERT_TRUE(ReadPpm(dump, &width, &height, &rgb));
    EXPECT_EQ(width, kViewWidth);
    EXPECT_EQ(height, kViewHeight);

    Window window = 0;
    std::string mismatch = "not compared";
    const UI32 start = platform::GetMilliseconds();
    while (platform::GetMilliseconds() - start < 5000) {
        if (!window) window = FindWindow(display, DefaultRootWindow(display), "Vardun");
        if (window) {
            XWindowAttributes a;
            XGetWindowAttributes(display, window, &a);
            EXPECT_EQ(a.width, kViewWidth);
            EXPECT_EQ(a.height, kViewHeight);
            mismatch = Mismatch(display, window, rgb);
            if (mismatch.empty()) break;
        }
        platform::SleepMs(100);
    }
    ASSERT_NE(window, 0u) << "no window named Vardun";
    EXPECT_EQ(mismatch, "");
    XCloseDisplay(display);

    EXPECT_EQ(client.Terminate(kEndLimitMs), 0);
}

}  // namespace
