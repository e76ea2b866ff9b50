// How the real program ends, under a virtual X server: the window's close request opens the exit
// confirmation in the sample game folder, on its panel over the login screen; its cancel button
// leaves the client running, its exit button ends it with 0 after a clean end (the dialog
// positions written). A SIGTERM that comes as the X server itself goes away, as when a virtual
// server's session is stopped, ends it as cleanly, without Xlib's fatal line, and so do the X
// server's going away alone and the window's destruction from outside. Run under
// tools/with-xvfb.sh (CTest does).
#include <gtest/gtest.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

// Xlib last: its macros would clash with the headers above.
#include "tests/client/binary/RealClient.h"

namespace {

using realclient::ClientProcess;
using realclient::FindWindow;
using realclient::RegionSum;

constexpr UI32 kShowLimitMs = 60000;
// An end waits on nothing but its own clean-up; on a machine busy with other builds that has taken
// more than 15 s.
constexpr UI32 kEndLimitMs = 30000;
// The clean end writes the remembered dialog positions of the windowed 1024 x 768 screen.
constexpr char kSettingsFile[] = "Config/DLGPOS1024.dat";
// The confirmation of the sample folder's layout at (450, 360) of the interface, 240 x 110, its
// exit and cancel buttons at (20, 70) and (130, 70), 90 x 28; the window shows the interface from
// (80, 40).
constexpr int kConfirmX = 450 - 80, kConfirmY = 360 - 40, kConfirmWidth = 240, kConfirmHeight = 110;
constexpr int kExitX = kConfirmX + 20 + 45, kCancelX = kConfirmX + 130 + 45, kButtonY = kConfirmY + 70 + 14;

bool HasXioLine(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (l.find("XIO") != std::string::npos) return true;
    return false;
}

class ClientEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteSampleGameFolder();
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }
    // The client started on the display, its window shown and drawn (the login screen is not black
    // where the confirmation will open, or it is and has been presented twice, which the frame log
    // tells).
    void StartOn(const std::string& displayName) {
        const std::string log = dir.Path() + "/frames.log";
        ASSERT_TRUE(client.Start(VARDUN_CLIENT_PATH,
                                 {"DISPLAY=" + displayName, "VARDUN_FRAME_LOG=" + log, "ALSOFT_DRIVERS=null",
                                  "ASAN_OPTIONS=detect_leaks=0"},
                                 true));
        display = XOpenDisplay(displayName.c_str());
        ASSERT_NE(display, nullptr);
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < kShowLimitMs && client.Running()) {
            if (!window) window = FindWindow(display, DefaultRootWindow(display), "Vardun");
            if (window && Presents(log) >= 2) return;
            platform::SleepMs(100);
        }
        FAIL() << "the window was not drawn";
    }
    static int Presents(const std::string& log) {
        std::ifstream in(log);
        int n = 0;
        for (std::string line; std::getline(in, line);) n += line.rfind("present", 0) == 0;
        return n;
    }
    unsigned long long ConfirmArea() {
        return RegionSum(display, window, kConfirmX, kConfirmY, kConfirmWidth, kConfirmHeight);
    }
    // Waits until the confirmation's area is (shown) or is no longer (!shown) what it was.
    bool WaitArea(unsigned long long before, bool changed) {
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < kShowLimitMs && client.Running()) {
            if ((ConfirmArea() != before) == changed) return true;
            platform::SleepMs(100);
        }
        return false;
    }
    // The shares of a rectangle's pixels that are light (the sample's panel) and dark (ink, or the
    // black screen).
    struct sShades {
        double light = 0, dark = 0;
    };
    sShades Shades(int x, int y, int width, int height) const {
        sShades out;
        XImage* image = XGetImage(display, window, x, y, width, height, AllPlanes, ZPixmap);
        if (!image) return out;
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col) {
                const unsigned long px = XGetPixel(image, col, row);
                const int luma = (299 * realclient::Channel(px, image->red_mask) +
                                  587 * realclient::Channel(px, image->green_mask) +
                                  114 * realclient::Channel(px, image->blue_mask)) / 1000;
                out.light += luma >= 160;
                out.dark += luma < 64;
            }
        XDestroyImage(image);
        out.light /= width * height;
        out.dark /= width * height;
        return out;
    }
    // Once faded in, the confirmation stands on its panel over the login screen's black, and its
    // question is ink on that panel.
    void ExpectConfirmationOnItsPanel() {
        platform::SleepMs(600);
        EXPECT_GT(Shades(kConfirmX, kConfirmY, kConfirmWidth, kConfirmHeight).light, 0.6) << "no panel";
        const sShades question = Shades(kConfirmX + 10, kConfirmY + 30, 220, 32);
        EXPECT_GT(question.light, 0.6) << "the question is not on the panel";
        EXPECT_GT(question.dark, 0.005) << "the question shows no ink";
    }
    void ExpectCleanEnd(int code) {
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(dir.Exists(kSettingsFile)) << "the clean end's settings were not written";
        EXPECT_FALSE(HasXioLine(client.ErrorLines()));
    }

    testsupport::TempGameFolder dir;
    ClientProcess client;
    Display* display = nullptr;
    Window window = 0;
};

TEST_F(ClientEndTest, TheCloseRequestAsksAndCancelKeepsTheClientWhileExitEndsItCleanly) {
    ASSERT_NO_FATAL_FAILURE(StartOn(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ""));
    const unsigned long long login = ConfirmArea();

    // No: the confirmation goes and the login screen is as it was
    ASSERT_TRUE(realclient::SendCloseRequest(display, window));
    ASSERT_TRUE(WaitArea(login, true)) << "no confirmation after the close request";
    ExpectConfirmationOnItsPanel();
    ASSERT_TRUE(realclient::Click(display, window, kCancelX, kButtonY));
    ASSERT_TRUE(WaitArea(login, false)) << "the confirmation stayed after its cancel button";
    EXPECT_TRUE(client.Running());
    EXPECT_FALSE(dir.Exists(kSettingsFile));

    // Yes: the client ends by itself
    ASSERT_TRUE(realclient::SendCloseRequest(display, window));
    ASSERT_TRUE(WaitArea(login, true)) << "no confirmation after the second close request";
    ASSERT_TRUE(realclient::Click(display, window, kExitX, kButtonY));
    ExpectCleanEnd(client.WaitExit(kEndLimitMs));
}

// A virtual X server of the test's own, which the test stops.
class OwnXServer {
public:
    ~OwnXServer() { Stop(); }
    bool Start(const std::string& folder) {
        const std::string numberFile = folder + "/display-number";
        m_pid = fork();
        if (m_pid == 0) {
            const int fd = open(numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0) _exit(127);
            dup2(fd, 3);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1280x1024x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        const UI32 start = platform::GetMilliseconds();
        while (platform::GetMilliseconds() - start < 30000) {
            std::ifstream in(numberFile);
            int number = -1;
            if (in >> number && number >= 0) {
                m_name = ":" + std::to_string(number);
                return true;
            }
            platform::SleepMs(50);
        }
        return false;
    }
    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    const std::string& Name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

TEST_F(ClientEndTest, SigtermAsTheXServerGoesAwayEndsTheClientCleanly) {
    OwnXServer server;
    ASSERT_TRUE(server.Start(dir.Path())) << "Xvfb did not start";
    ASSERT_NO_FATAL_FAILURE(StartOn(server.Name()));
    XCloseDisplay(display);
    display = nullptr;
    // the session's end: the server first, the client a moment later
    server.Stop();
    kill(client.Pid(), SIGTERM);
    ExpectCleanEnd(client.WaitExit(kEndLimitMs));
}

// A window destroyed from outside (a desktop that kills it, a tool's window close) is a close: the
// display's errors about the window end the client as cleanly as its exit button.
TEST_F(ClientEndTest, AWindowDestroyedFromOutsideEndsTheClientCleanly) {
    ASSERT_NO_FATAL_FAILURE(StartOn(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : ""));
    XDestroyWindow(display, window);
    XFlush(display);
    ExpectCleanEnd(client.WaitExit(kEndLimitMs));
}

// The X server goes away under a running client with no signal after it: the client ends by
// itself, cleanly. One that finds no X server at its start ends at once with the reason instead of
// running unseen on SDL's offscreen driver.
TEST_F(ClientEndTest, AClientWhoseXServerGoesAwayEndsByItself) {
    OwnXServer server;
    ASSERT_TRUE(server.Start(dir.Path())) << "Xvfb did not start";
    ASSERT_NO_FATAL_FAILURE(StartOn(server.Name()));
    XCloseDisplay(display);
    display = nullptr;
    server.Stop();
    ExpectCleanEnd(client.WaitExit(kEndLimitMs));

    ClientProcess late;
    ASSERT_TRUE(late.Start(VARDUN_CLIENT_PATH, {"DISPLAY=" + server.Name(), "ALSOFT_DRIVERS=null",
                                                "ASAN_OPTIONS=detect_leaks=0"},
                           true));
    EXPECT_EQ(late.WaitExit(kEndLimitMs), 1);
    bool told = false;
    for (const std::string& line : late.ErrorLines()) told = told || line.find("no display") != std::string::npos;
    EXPECT_TRUE(told) << "the client did not say why it ended";
}

// A system without the test extension's library: the checks that click fail at once, naming it and
// the package script, instead of clicking to no effect until their waits run out.
TEST(TestExtension, AMissingLibraryIsNamedInTheFailure) {
    const realclient::sTestExtension missing = realclient::OpenTestExtension("libXtst-absent.so.6");
    EXPECT_EQ(missing.motion, nullptr);
    EXPECT_NE(missing.error.find("libXtst-absent.so.6"), std::string::npos) << missing.error;
    EXPECT_NE(missing.error.find("tools/install-deps.sh"), std::string::npos) << missing.error;
    EXPECT_EQ(realclient::OpenTestExtension(realclient::kTestExtensionLibrary).error, "");
}

}  // namespace
