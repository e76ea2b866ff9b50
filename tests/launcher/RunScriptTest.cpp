// tools/run.sh --launcher in a tree of its own: the script itself, with stand-ins for the package
// check, the build and the test patch server, so that only its handling of the copy, the key store
// and the run lock is under test.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/GameFolder.h"

namespace {

class RunScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() + "/tools");
        std::filesystem::copy_file(std::string(VARDUN_SOURCE_ROOT) + "/tools/run.sh", folder.Path() + "/tools/run.sh");
        Script("tools/install-deps.sh", "exit 0");
        Script("bin/cmake", "exit 0");  // the build has nothing to do
        Script("build/run/tests/vardun_patch_peer", "echo NO-PORT");
        folder.Write("build/run/build.ninja", "");
        folder.Write("build/run/sample-game/GameMode.dat", "2 1 0 0 4");
        // what the first run is using
        folder.Write("build/run/launcher-game/GameMode.dat", "in use");
        folder.Write("build/run/launcher-config/vardun/key", "in use");
    }
    void Script(const std::string& path, const std::string& body) {
        folder.Write(path, "#!/bin/sh\n" + body + "\n");
        chmod((folder.Path() + "/" + path).c_str(), 0755);
    }
    // The script's exit code (bounded in time); its stderr in `err`.
    int Run() {
        const std::string command = "cd '" + folder.Path() + "' && PATH='" + folder.Path() +
                                    "/bin':\"$PATH\" DISPLAY=:0 timeout 60 bash tools/run.sh --launcher "
                                    ">out.txt 2>err.txt </dev/null";
        const int status = std::system(command.c_str());
        err = folder.Exists("err.txt") ? folder.Read("err.txt") : "";
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    testsupport::TempGameFolder folder;
    std::string err;
};

TEST_F(RunScriptTest, ASecondRunTouchesNothingWhileTheFirstHoldsTheFolder) {
    {
        // the first run holds the lock
        const std::string lock = folder.Path() + "/build/run/launcher-run.lock";
        const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(Run(), 1);
        close(fd);
        EXPECT_NE(err.find("Another 'bash tools/run.sh --launcher' is running"), std::string::npos) << err;
        EXPECT_EQ(folder.Read("build/run/launcher-game/GameMode.dat"), "in use");
        EXPECT_EQ(folder.Read("build/run/launcher-config/vardun/key"), "in use");
    }
    // once it has ended, the next run copies afresh (and here stops at the patch server stand-in)
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(err.find("The test patch server could not start: NO-PORT"), std::string::npos) << err;
    EXPECT_EQ(folder.Read("build/run/launcher-game/GameMode.dat"), "2 1 0 0 4");
    EXPECT_FALSE(folder.Exists("build/run/launcher-config/vardun/key"));
}

}  // namespace
