// The launcher program end to end: VardunRun under SDL's dummy video driver in a temporary game
// folder against the test patch server, starting a client stand-in that writes down its arguments.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launcher/LauncherProgram.h"
#include "platform/Clock.h"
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
