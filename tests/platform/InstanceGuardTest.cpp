/*
 * Checks the lock file that lets copies of a program notice each other by name. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder, so the lock files of the tests stay apart from real ones.
 * Guards in the test compete with each other and with a forked child that reports its result as an
 * exit code. Exclusive and shared holding, the window mark kept with the name, and a symbolic link
 * at the lock's path are covered.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/InstanceGuard.h"
#include "tests/support/GameFolder.h"
#include "tests/support/ScopedEnv.h"

using platform::InstanceGuard;

namespace {

// The folder is declared before the variable because the variable's value is the folder's path.
// Destruction runs the other way round, so the variable is dealt with before the folder goes.
class InstanceGuardTest : public ::testing::Test {
protected:
    testsupport::TempGameFolder dir;
    testsupport::ScopedEnv runtime{"XDG_RUNTIME_DIR", dir.Path()};
};

// Tries the guard in a child process; its exit code is the result.
int ResultInAnotherProcess(const std::string& name) {
    const pid_t pid = fork();
    if (pid == 0) {
        InstanceGuard g;
        // _exit ends the child at once, without running destructors or the test framework's exit
        // handlers inherited from the parent. A lock the child got goes away with the process.
        _exit(static_cast<int>(g.Acquire(name)));
    }
    int status = 0;
    // Waiting until the child has ended also means that its lock is gone before the caller's next
    // check.
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit code and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST_F(InstanceGuardTest, TheLockFileIsNamedByTheClassNameBytes) {
    // Each byte of the name becomes two hex digits, 'V' 56, 'a' 61 and so on, so a name with
    // spaces or non-ASCII bytes still makes a plain file name.
    EXPECT_EQ(InstanceGuard::LockPath("Vardun"), dir.Path() + "/vardun-56617264756e.lock");
    EXPECT_EQ(InstanceGuard::LockPath("\xB9\xD9 S"), dir.Path() + "/vardun-b9d92053.lock");
    EXPECT_EQ(InstanceGuard::LockPath(""), dir.Path() + "/vardun-.lock");
    // Overrides the fixture's setting for the rest of the test; the path then falls back to /tmp.
    testsupport::ScopedEnv none{"XDG_RUNTIME_DIR", ""};
    EXPECT_EQ(InstanceGuard::LockPath("A"), "/tmp/vardun-41.lock");
}

TEST_F(InstanceGuardTest, ASecondProcessOnTheSameNameIsRefusedUntilTheFirstLetsGo) {
    InstanceGuard first;
    ASSERT_EQ(first.Acquire("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_EQ(ResultInAnotherProcess("Vardun"), static_cast<int>(InstanceGuard::Result::Taken));
    EXPECT_EQ(ResultInAnotherProcess("Solmarin"), static_cast<int>(InstanceGuard::Result::Acquired));
    // within one process a second guard is refused as well
    InstanceGuard second;
    // The lock has to belong to the guard and not to the process: classic fcntl record locks never
    // conflict within one process and would let this second guard through.
    EXPECT_EQ(second.Acquire("Vardun"), InstanceGuard::Result::Taken);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_EQ(ResultInAnotherProcess("Vardun"), static_cast<int>(InstanceGuard::Result::Acquired));
    // an empty name is a name of its own
    ASSERT_EQ(first.Acquire(""), InstanceGuard::Result::Acquired);
    EXPECT_EQ(ResultInAnotherProcess(""), static_cast<int>(InstanceGuard::Result::Taken));
}

TEST_F(InstanceGuardTest, SharedHoldersRunSideBySideAndStillShowToAnExclusiveTry) {
    InstanceGuard a, b;
    ASSERT_EQ(a.AcquireShared("Vardun"), InstanceGuard::Result::Acquired);
    ASSERT_EQ(b.AcquireShared("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_EQ(ResultInAnotherProcess("Vardun"), static_cast<int>(InstanceGuard::Result::Taken));
    a.Release();
    // One shared holder is enough to refuse an exclusive try, so letting go of the first changes
    // nothing yet.
    EXPECT_EQ(ResultInAnotherProcess("Vardun"), static_cast<int>(InstanceGuard::Result::Taken));
    b.Release();
    // a copy holding it alone keeps the shared ones out
    InstanceGuard only;
    ASSERT_EQ(only.Acquire("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_EQ(a.AcquireShared("Vardun"), InstanceGuard::Result::Taken);
    EXPECT_FALSE(a.Held());
}

TEST_F(InstanceGuardTest, TheHolderTellsItsWindowIsShownAndANewOnlyHolderStartsUnmarked) {
    InstanceGuard a;
    ASSERT_EQ(a.Acquire("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_FALSE(InstanceGuard::IsWindowShown("Vardun"));
    a.MarkWindowShown();
    EXPECT_TRUE(InstanceGuard::IsWindowShown("Vardun"));
    EXPECT_FALSE(InstanceGuard::IsWindowShown("Solmarin"));
    a.Release();
    // the mark outlives its holder; the next one alone starts without it
    ASSERT_EQ(a.Acquire("Vardun"), InstanceGuard::Result::Acquired);
    EXPECT_FALSE(InstanceGuard::IsWindowShown("Vardun"));
    // a copy beside others keeps theirs
    a.MarkWindowShown();
    a.Release();
    InstanceGuard b;
    ASSERT_EQ(b.AcquireShared("Vardun"), InstanceGuard::Result::Acquired);
    // The first guard has already let go, so this holder is alone, yet the mark stands: Acquire
    // clears it, AcquireShared does not.
    EXPECT_TRUE(InstanceGuard::IsWindowShown("Vardun"));
}

TEST_F(InstanceGuardTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
    dir.Write("target.txt", "keep");
    // Asserted because without the link Acquire would simply create a lock file, and the test
    // would show nothing.
    ASSERT_EQ(symlink((dir.Path() + "/target.txt").c_str(), InstanceGuard::LockPath("Vardun").c_str()), 0);
    InstanceGuard g;
    // The outcome is Failed and not Taken, so a caller can tell an unusable lock file from another
    // running copy.
    EXPECT_EQ(g.Acquire("Vardun"), InstanceGuard::Result::Failed);
    EXPECT_EQ(dir.Read("target.txt"), "keep");
}
