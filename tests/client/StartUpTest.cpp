/*
 * Runs the program's whole start-up in a temporary game folder, with null windows and a fake
 * desktop size, and checks the exit code, stderr, the window and the global start-up values. A
 * test writes the folder's files, adjusts `options`, calls Run and then reads `window`, `err` and
 * g_clStartupValues. Start-up frees its window and main object before it returns, so observing
 * subclasses copy their state out as they are destroyed. Config/ErrorLog.log serves as a marker:
 * the client's start removes it, so a log that is still there means the run ended earlier.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/MainWindow.h"
#include "NLib/NStartupFiles.h"
#include "client/StartUp.h"
#include "client/cltClient.h"
#include "mapeditor/cltMapEditor.h"
#include "platform/ErrorSink.h"
#include "platform/InstanceGuard.h"
#include "platform/NullWindow.h"
#include "platform/VideoClip.h"
#include "tests/client/RecordingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

using namespace platform;

namespace {

// What start-up did with its window, kept after start-up has freed it.
struct SeenWindow {
    // Set only when the window is destroyed, so true means that it was made and also freed.
    bool made = false;
    bool destroyed = false;
    bool shown = false;
    bool fullScreen = false;
    std::string title;
    std::vector<NullWindow::Box> boxes;
};

// Takes its snapshot in the destructor, where the NullWindow part still exists and can be asked
// for its title and boxes. The SeenWindow it refers to must outlive it, which is why the fixture
// owns that.
class ObservedWindow : public NullWindow {
public:
    ObservedWindow(const WindowDesc& desc, SeenWindow& seen) : NullWindow(desc), m_seen(seen) {}
    ~ObservedWindow() override {
        m_seen.made = true;
        m_seen.destroyed = IsDestroyed();
        m_seen.shown = m_shownOnce;
        m_seen.fullScreen = FullScreen();
        m_seen.title = Title();
        m_seen.boxes = Boxes();
    }
    void Show() override {
        m_shownOnce = true;
        NullWindow::Show();
    }

private:
    SeenWindow& m_seen;
    // Remembers that Show was called at any time, whatever the window's state is when it is freed.
    bool m_shownOnce = false;
};

// A game folder with GameMode.dat and ServiceArea.txt, a fake desktop and null windows; start-up
// stops before the loop.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The first number is the program mode, and 2 is the client. A fifth number, where there
        // is one, is the run mode.
        dir.Write("GameMode.dat", "2 1 0");
        dir.Write("ServiceArea.txt", "SERVICEAREA_ENGLISH");
        dir.Write("Config/ErrorLog.log", "last run");
        Desktop::SetFakeSize(1280, 1024);
        options.createWindow = [this](const WindowDesc& desc, std::string*) -> std::unique_ptr<Window> {
            // Each new window starts with a clean record. A run that ends before making a window
            // leaves the previous run's record in place, so `made` proves nothing after a second
            // Run in the same test.
            window = SeenWindow();
            return std::make_unique<ObservedWindow>(desc, window);
        };
        options.bStopBeforeLoop = true;
    }
    // The desktop size, the recorded errors and the quit request are program-wide, so they are put
    // back here; a quit request left set would end the loop of a later test.
    void TearDown() override {
        Desktop::ClearFakeSize();
        platform::TakeRecordedErrors();
        QuitRequestTime.store(0);
    }

    // Runs start-up; its stderr goes to `err`.
    int Run() {
        testing::internal::CaptureStderr();
        const int code = RunClientProgram(0, nullptr, options);
        err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(pclClient, nullptr);  // nothing is left behind
        return code;
    }
    // Means something only if the log was there before the run. A test that runs again after a
    // successful start has to write the log anew.
    bool ReachedTheClient() const { return !dir.Exists("Config/ErrorLog.log"); }

    // Must stay ahead of the environment scopes: their initialisers use its path, and they are
    // destroyed before it.
    testsupport::TempGameFolder dir;
    testsupport::ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.Path()};
    testsupport::ScopedEnv config{"XDG_CONFIG_HOME", dir.Path() + "/config"};
    // A run may change the code page, as the Korean edition does to CP949, so the one in force
    // beforehand is held here.
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    sStartupOptions options;
    SeenWindow window;
    std::string err;
};

}  // namespace

TEST_F(StartUpTest, TheClientStartsAndItsWindowClosesCleanly) {
    // FullScreen.txt asks for the full screen; the next test leaves it out and gets a window that
    // is not full screen.
    dir.Write("FullScreen.txt", "1");
    EXPECT_EQ(Run(), 0);
    ASSERT_TRUE(window.made);
    EXPECT_EQ(window.title, "Vardun");
    EXPECT_TRUE(window.fullScreen);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.destroyed);
    EXPECT_TRUE(ReachedTheClient());  // the client's start removes the last error log
    EXPECT_TRUE(dir.Exists("Config"));
    EXPECT_EQ(g_clStartupValues.siProgramMode, PROGRAMMODE_CLIENT);
    EXPECT_EQ(g_clStartupValues.siFullScreen, 1);
    EXPECT_EQ(g_clStartupValues.uiServiceArea, ConstServiceArea_English);
    EXPECT_EQ(g_clStartupValues.siScreenMode, 2);  // the large screen is the default
    EXPECT_TRUE(err.empty()) << err;
    // the client object was made with the run's identity: the edition's version went out
    EXPECT_EQ(ReadVersion(), 357);
}

TEST_F(StartUpTest, TheClientObjectGetsTheRunsIdentityAndIsCreated) {
    testsupport::ClientRecord record;
    // Dangles once Run has returned, because start-up destroys the client. It may only be compared
    // with null, to show that the factory was used.
    cltClient* made = nullptr;
    options.createClient = [&] { return made = new testsupport::RecordingClient(record); };
    options.bStopBeforeLoop = false;
    // a quit request from the first pass ends the loop
    QuitRequestTime.store(1);
    // The fifth number is what makes siRunMode 2 below.
    dir.Write("GameMode.dat", "2 1 0 0 2");
    dir.Write("ServiceArea.txt", "SERVICEAREA_KOREA");
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(record.destroyed);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(window.title, "\xB9\xD9\xB8\xA3\xB5\xD0 Special");
    EXPECT_FALSE(window.fullScreen);
    EXPECT_TRUE(window.shown);
    EXPECT_TRUE(window.destroyed);
    EXPECT_EQ(g_clStartupValues.siRunMode, 2);
    EXPECT_EQ(g_clStartupValues.uiServiceArea, ConstServiceArea_Korea);
    EXPECT_EQ(platform::GetCodePage(), platform::CodePage::CP949);
}

TEST_F(StartUpTest, AMissingGameModeEndsWithAReportOnStderrAndANonZeroCode) {
    std::remove((dir.Path() + "/GameMode.dat").c_str());
    EXPECT_NE(Run(), 0);
    EXPECT_NE(err.find("No <GameMode.dat> file"), std::string::npos) << err;
    EXPECT_FALSE(window.made);  // before the window
}

// Tests both limits from one below: 599 fails on the height alone and 1023 on the width alone.
// Exactly 1024 x 600 passes, and gives screen mode 4 where the fixture's 1280 x 1024 gives 2.
TEST_F(StartUpTest, TheDesktopMustBeAtLeast1024By600) {
    Desktop::SetFakeSize(1024, 599);
    EXPECT_NE(Run(), 0);
    EXPECT_NE(err.find("1024 x 600"), std::string::npos) << err;
    EXPECT_FALSE(ReachedTheClient());

    Desktop::SetFakeSize(1023, 768);
    EXPECT_NE(Run(), 0);

    Desktop::SetFakeSize(1024, 600);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(g_clStartupValues.siScreenMode, 4);
}

// Unlike the other refusals this one ends with code 0 and speaks through a message box, so the
// window has to exist and be shown first.
TEST_F(StartUpTest, ProgramModeOneIsRefusedInABoxAndEnds) {
    dir.Write("GameMode.dat", "1");
    EXPECT_EQ(Run(), 0);
    ASSERT_TRUE(window.made);
    ASSERT_EQ(window.boxes.size(), 1u);
    EXPECT_EQ(window.boxes[0].caption, "exe");
    EXPECT_EQ(window.boxes[0].text, "can't execute mode");
    EXPECT_TRUE(window.shown);
    EXPECT_FALSE(ReachedTheClient());
}

TEST_F(StartUpTest, EveryOtherProgramModeStartsTheMapEditor) {
    // what the editor was when start-up freed it
    struct Seen {
        bool made = false;
        SI32 mode = 0;
        std::string file;
    };
    // Takes the same start-up values as the real editor and reads the mode and the map file name
    // in its destructor, while the cltMapEditor part is still alive.
    struct ObservedEditor : cltMapEditor {
        ObservedEditor(const sStartupValues& v, Seen& seen)
            : cltMapEditor(v.szClassName, nullptr, nullptr, v.uiServiceArea, v.siRunMode), m_seen(seen) {}
        ~ObservedEditor() override {
            m_seen.made = true;
            m_seen.mode = siProgramMode;
            m_seen.file = GetMapEditorState()->szMapFileName;
        }
        Seen& m_seen;
    };
    // Modes 0 and 4 stand for the values with no meaning of their own: they too end up as
    // PROGRAMMODE_MAPEDIT, but with an empty map file name.
    for (const char* mode : {"3", "0", "4"}) {
        Seen seen;
        options.createMapEditor = [&](const sStartupValues& v) -> cltClient* { return new ObservedEditor(v, seen); };
        dir.Write("GameMode.dat", mode);
        EXPECT_EQ(Run(), 0) << mode << err;
        EXPECT_TRUE(seen.made) << mode;
        EXPECT_EQ(seen.mode, PROGRAMMODE_MAPEDIT) << mode;
        // only mode 3 names the map file
        EXPECT_EQ(seen.file, std::string(mode) == "3" ? "MainMap.map" : "") << mode;
        EXPECT_TRUE(window.shown);
        EXPECT_TRUE(ReachedTheClient());
        // The run has just removed the log. It is put back for the next turn, and for the refused
        // run after the loop, which expects to find it untouched.
        dir.Write("Config/ErrorLog.log", "last run");
    }
    // a program without the editor refuses those modes with a report
    options.createMapEditor = nullptr;
    dir.Write("GameMode.dat", "3");
    EXPECT_NE(Run(), 0);
    EXPECT_NE(err.find("map editor"), std::string::npos) << err;
    EXPECT_FALSE(ReachedTheClient());
}

TEST_F(StartUpTest, ASecondCopyEndsWithZeroUnlessMasterDatExists) {
    // The guard goes by the window class name, so the name has to be that of the English edition
    // set in SetUp. The test holds it itself and so plays the first copy.
    InstanceGuard first;  // the first copy, by the English class name
    ASSERT_EQ(first.Acquire("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_EQ(Run(), 0);
    EXPECT_NE(err.find("Another copy"), std::string::npos) << err;
    EXPECT_FALSE(ReachedTheClient());

    // `first` still holds the guard here; the file alone lets this second run go ahead.
    dir.Write("Config/master.dat", "global");
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(ReachedTheClient());

    // copies beside each other hold the guard shared, so that the launcher can tell one runs
    first.Release();
    // Starts as Failed, so the check below also fails if the factory is never called.
    InstanceGuard::Result seen = InstanceGuard::Result::Failed;
    // Probes from inside start-up, while the run holds its guard. As `first` has been released,
    // Taken can only come from the run itself. The null it returns ends the run, whose exit code
    // is of no interest here.
    options.createClient = [&seen] {
        InstanceGuard probe;
        seen = probe.Acquire("Vardun");
        return nullptr;
    };
    Run();
    EXPECT_EQ(seen, InstanceGuard::Result::Taken);
    // once its window is shown the copy says so, for the launcher that waits on it
    options.createClient = nullptr;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(InstanceGuard::IsWindowShown("Vardun"));
}

// A decoder that keeps the files it is asked to open and opens none.
struct RefusingDecoder : platform::VideoDecoder {
    explicit RefusingDecoder(std::vector<std::string>& opened) : m_opened(opened) {}
    const char* Name() const override { return "refusing"; }
    std::unique_ptr<platform::VideoClip> Open(const char* file, int, platform::ClipOpen* result) override {
        m_opened.push_back(file);
        *result = platform::ClipOpen::NoVideo;
        return nullptr;
    }
    std::vector<std::string>& m_opened;
};

// The client plays the logo clip when the game folder has one, and starts as well without it or
// when it will not play; the map editor plays none.
TEST_F(StartUpTest, TheLogoClipPlaysOnlyWhereTheFolderHasOne) {
    // The installed decoder keeps a reference to this list, so the list must live until the
    // decoder is taken out again on the test's last line.
    std::vector<std::string> opened;
    platform::InstallVideoDecoder(std::make_unique<RefusingDecoder>(opened));
    const std::string refused = "\xb9\xcc\xb5\xf0\xbe\xee \xbd\xba\xc6\xae\xb8\xb2 \xbf\xac\xb0\xe1\xbd\xc7\xc6\xd0";
    // Counts the boxes of the latest run's window whose text matches exactly; each comparison adds
    // 0 or 1.
    auto boxesSaying = [&](const std::string& text) {
        size_t n = 0;
        for (const NullWindow::Box& b : window.boxes) n += b.text == text;
        return n;
    };
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(ReachedTheClient());

    dir.Write("Config/ErrorLog.log", "last run");
    // The spelling differs on purpose from the "Logo\\Intro.avi" the client asks for, so the clip
    // is found whatever the case of its name and the kind of slash.
    dir.Write("logo/intro.AVI", "a clip the decoder refuses");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"Logo\\Intro.avi"}));
    EXPECT_EQ(boxesSaying(refused), 1u);
    EXPECT_TRUE(ReachedTheClient());

    // The clip stays in the folder, so a list that is still empty after the editor's run shows
    // that the editor did not ask for it.
    opened.clear();
    options.createMapEditor = [](const sStartupValues& v) -> cltClient* {
        return new cltMapEditor(v.szClassName, nullptr, nullptr, v.uiServiceArea, v.siRunMode);
    };
    dir.Write("GameMode.dat", "3");
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(opened.empty());
    platform::InstallVideoDecoder(nullptr);
}

TEST_F(StartUpTest, AMainObjectThatCannotBeAllocatedEndsWithANonZeroCode) {
    // A null from the factory plays the failed allocation.
    options.createClient = [] { return nullptr; };
    EXPECT_NE(Run(), 0);
    EXPECT_NE(err.find("ds9f37jf"), std::string::npos) << err;
}

// The program mode counts as well as the edition: China has one name for mode 2 and another for
// mode 3. An unknown edition gives an empty string and not null, which EXPECT_STREQ tells apart.
TEST(WindowClassName, ByEditionAndProgramMode) {
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_Korea, 2), "\xB9\xD9\xB8\xA3\xB5\xD0 Special");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_China, 2), "Haulmere");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_China, 3), "ZazuvaDezav");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_Japan, 2), "Orlevan");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_English, 2), "Vardun");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_QZTChina, 2), "Vardun");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_Taiwan, 2), "Vardun-Taiwan");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_USA, 2), "Solmarin");
    EXPECT_STREQ(GetWindowClassName(ConstServiceArea_Europe, 2), "Solmarin");
    EXPECT_STREQ(GetWindowClassName(0, 2), "");
}
