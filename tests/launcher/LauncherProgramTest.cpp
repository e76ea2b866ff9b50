// The launcher program end to end: VardunRun under SDL's dummy video driver in a temporary game
// folder against the test patch server, starting a client stand-in that writes down its arguments.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NLib/ServiceArea.h"
#include "launcher/CLauncherDlg.h"
#include "launcher/LauncherProgram.h"
#include "platform/Clock.h"
#include "platform/InstanceGuard.h"
#include "platform/NullWindow.h"
#include "tests/support/SampleGameFolder.h"
#include "tests/launcher/LauncherFixture.h"

extern char** environ;

namespace launchertest {
namespace {

constexpr UI32 kRunLimitMs = 30000;

// The program's exit code, or -1 when it had to be killed after the limit.
int RunLauncher(const std::vector<std::string>& args) {
    std::vector<std::string> all{VARDUN_LAUNCHER_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, all[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -2;
    const UI32 start = platform::GetMilliseconds();
    int status = 0;
    while (platform::GetMilliseconds() - start < kRunLimitMs) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        platform::SleepMs(10);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

class LauncherProgramTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        video = std::make_unique<testsupport::ScopedEnv>("SDL_VIDEODRIVER", "dummy");
        audio = std::make_unique<testsupport::ScopedEnv>("SDL_AUDIODRIVER", "dummy");
        stub = folder.Path() + "/client.sh";
        folder.Write("client.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PWD/started.txt\"\n");
        chmod(stub.c_str(), 0755);
        SetKey(100, stub.c_str());
    }
    // The stand-in's arguments once it wrote them (it runs after the launcher ended).
    std::string Started() {
        const UI32 start = platform::GetMilliseconds();
        while (!folder.Exists("started.txt") && platform::GetMilliseconds() - start < 5000) platform::SleepMs(10);
        platform::SleepMs(50);
        return folder.Exists("started.txt") ? folder.Read("started.txt") : "(not started)";
    }

    std::string stub;
    std::unique_ptr<testsupport::ScopedEnv> video;
    std::unique_ptr<testsupport::ScopedEnv> audio;
};

TEST_F(LauncherProgramTest, UpdatesThenStartsTheClientWithItsCommandLine) {
    server.SetPatches({{101, Zip({{"Data/One.txt", "1"}})}, {102, Zip({{"Data/Old.txt", "from 102"}})}});
    ASSERT_EQ(RunLauncher({"-a", "two words"}), LAUNCHER_EXIT_OK);
    EXPECT_EQ(Started(), "-a\ntwo words\n");
    EXPECT_EQ(KeyVersion(), 102);
    EXPECT_EQ(folder.Read("Data/One.txt"), "1");
    EXPECT_EQ(folder.Read("Data/Old.txt"), "from 102");
    EXPECT_EQ(server.Downloads(), 2u);

    // the second run finds nothing missing and starts the client at once
    platform::RemoveFile("started.txt");
    ASSERT_EQ(RunLauncher({}), LAUNCHER_EXIT_OK);
    EXPECT_EQ(Started(), "");
    EXPECT_EQ(server.LastAsked(), 102);
    EXPECT_EQ(server.Downloads(), 2u);
}

TEST_F(LauncherProgramTest, ARefusedStartEndsWithoutTheClient) {
    platform::RemoveFile("ServerIP.dat");
    EXPECT_EQ(RunLauncher({}), LAUNCHER_EXIT_REFUSED);
    EXPECT_FALSE(folder.Exists("started.txt"));
}

}  // namespace
}  // namespace launchertest

namespace launchertest {
namespace {

// Keeps every picture shown.
class RecordingTarget : public platform::PresentTarget {
public:
    explicit RecordingTarget(std::vector<std::vector<UI16>>& frames) : m_frames(frames) {}
    bool Open(int, int, bool) override { return true; }
    void Close() override {}
    int PixelFormat() const override { return platform::PRESENT_FORMAT_565; }
    bool Present(const platform::PresentCopy* copies, int count) override {
        for (int i = 0; i < count; ++i) {
            const platform::PresentCopy& c = copies[i];
            std::vector<UI16> frame;
            for (int y = 0; y < c.height; ++y) {
                const UI16* row = c.pixels + static_cast<size_t>(y) * (c.pitchBytes / 2);
                frame.insert(frame.end(), row, row + c.width);
            }
            m_frames.push_back(std::move(frame));
        }
        return true;
    }

private:
    std::vector<std::vector<UI16>>& m_frames;
};

// The program in the test's own process, on a null window.
class LauncherWindowTest : public LauncherTest {
protected:
    int Run() {
        sLauncherProgramOptions options;
        options.createWindow = [this](const platform::WindowDesc& desc, std::string*) -> std::unique_ptr<platform::Window> {
            auto made = std::make_unique<platform::NullWindow>(desc);
            window = made.get();
            return made;
        };
        options.createPresenter = [this](platform::Window&) { return std::make_unique<RecordingTarget>(frames); };
        char name[] = "VardunRun";
        char* argv[] = {name, nullptr};
        return RunLauncherProgram(1, argv, options);
    }

    platform::NullWindow* window = nullptr;
    std::vector<std::vector<UI16>> frames;
};

TEST_F(LauncherWindowTest, ShowsTheFolderAndTheNewNotesAndStaysUntilTheClientsWindowIsUp) {
    testsupport::WriteSampleLauncherFiles();
    server.SetPatches({{101, Zip({{"PatchInfo/Text.txt", "Patch 101 is installed.\r\n"}})}});
    // a client that takes its guard a moment after it starts, shows its window a moment later and
    // keeps it a while
    const std::string lock = platform::InstanceGuard::LockPath("Vardun");
    folder.Write("client.sh", "#!/bin/sh\nsleep 0.2\nexec flock -n '" + lock + "' sh -c 'sleep 0.3; printf 1 > \"" +
                                  lock + "\"; sleep 3'\n");
    chmod((folder.Path() + "/client.sh").c_str(), 0755);
    SetKey(100, (folder.Path() + "/client.sh").c_str());
    const sPatchFiles before = LoadPatchFiles(ConstServiceArea_English);
    ASSERT_GT(before.background.width, 0);

    ASSERT_EQ(Run(), LAUNCHER_EXIT_OK);
    EXPECT_TRUE(platform::InstanceGuard::IsWindowShown("Vardun")) << "the launcher ended before the client's window";

    ASSERT_FALSE(frames.empty());
    // the first picture is the folder's background with its texts, not a blank one
    CLauncherDlg first(before);
    first.Draw(sLauncherStatus{LauncherPhase::Asking, "", 0, 0, 0, 100, ""});
    EXPECT_EQ(frames.front(), first.Pixels());
    EXPECT_EQ(frames.front()[8 * CLauncherDlg::kWidth + 2], before.background.pixels[8 * 640 + 2]);
    // the last one shows the notes the patch brought
    const sPatchFiles after = LoadPatchFiles(ConstServiceArea_English);
    ASSERT_EQ(after.notes, std::vector<std::string>{"Patch 101 is installed."});
    CLauncherDlg last(after);
    last.Draw(sLauncherStatus{LauncherPhase::UpToDate, "", 1, 1, 100, 101, ""});
    EXPECT_EQ(frames.back(), last.Pixels());
}

}  // namespace
}  // namespace launchertest
