/*
 * Exercises named shared memory and a named mutex between real processes. Names come from
 * UniqueName, and forked children open the same names as the parent and report back through exit
 * codes or a pipe. The block test follows one block from its creation to its last close; the mutex
 * test lets a child die while it holds the lock.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sys/select.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/SharedMemory.h"

using platform::SharedBlock;
using platform::SharedMutex;

namespace {

// The process id keeps parallel runs apart and the counter keeps calls within one run apart. Call
// it before forking, so that parent and child share the name.
std::string UniqueName(const char* what) {
    static int n = 0;
    return std::string("VardunTest") + what + std::to_string(getpid()) + "_" + std::to_string(++n);
}

// Runs body in a forked child and returns 0 if it held, 1 if not, and -1 if the fork failed or the
// child did not exit normally. _exit skips the destructors of objects copied from the parent,
// while body's own locals are closed when it returns.
int RunChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    if (child == 0) _exit(body() ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

// '%' is escaped as well as '/', so "a/b" and "a%2Fb" cannot meet in one name. The 255-character
// limit applies after escaping: 100 slashes grow to 300 characters and give an empty name.
TEST(SharedMemory, ObjectNamesAreValidAndDistinct) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"MAPRing", "/MAPRing"},
        {"MAPLocal\\Ring", "/MAPLocal\\Ring"},
        {"MAPa/b", "/MAPa%2Fb"},
        {"MAPa%2Fb", "/MAPa%252Fb"},
        {"MAP\x01", "/MAP%01"},
        {".", "/%2E"},
        {"..", "/%2E."},
        {"", ""},
        {std::string(255, 'n'), "/" + std::string(255, 'n')},
        {std::string(256, 'n'), ""},
        {std::string(100, '/'), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::SharedObjectName(c.in), c.out) << c.in;
}

TEST(SharedMemory, ABlockIsSharedAndTheLastCloseRemovesIt) {
    const std::string name = UniqueName("Block");
    SharedMutex mutex;
    ASSERT_TRUE(mutex.Open(name + "mutex"));
    SharedBlock a;
    ASSERT_TRUE(a.Open(name, 64));
    EXPECT_TRUE(a.Created());
    EXPECT_EQ(a.Size(), 64u);
    std::memcpy(a.Data(), "hello", 6);

    // a second opener asking for more gets the block at its real size
    EXPECT_EQ(RunChild([&] {
                  SharedBlock b;
                  if (!b.Open(name, 4096) || b.Created() || b.Size() != 64) return false;
                  if (std::strcmp(static_cast<char*>(b.Data()), "hello") != 0) return false;
                  std::memcpy(b.Data(), "world", 6);
                  return true;
              }),
              0);
    EXPECT_STREQ(static_cast<char*>(a.Data()), "world");

    SharedBlock same;
    ASSERT_TRUE(same.Open(name, 8));
    EXPECT_FALSE(same.Created());
    same.Close();  // not the last user: the block stays
    SharedBlock again;
    ASSERT_TRUE(again.Open(name, 8));
    EXPECT_FALSE(again.Created());
    again.Close();
    // The child's block and the two local ones are closed by now, so this is the last user and the
    // next Open must create a zeroed block of the new size.
    a.Close();
    SharedBlock fresh;
    ASSERT_TRUE(fresh.Open(name, 32));
    EXPECT_TRUE(fresh.Created());
    EXPECT_EQ(fresh.Size(), 32u);
    EXPECT_EQ(static_cast<char*>(fresh.Data())[0], 0);
    EXPECT_FALSE(fresh.Open("", 8));
    EXPECT_FALSE(fresh.Open(name, 0));
}

TEST(SharedMemory, TheMutexSerialisesProcessesAndSurvivesADeadOwner) {
    const std::string name = UniqueName("Mutex");
    SharedMutex m;
    ASSERT_TRUE(m.Open(name));
    ASSERT_TRUE(m.Lock());
    // while this process holds it, another process cannot take it... and once released, can
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SharedMutex c;
        if (!c.Open(name) || !c.Lock()) _exit(1);
        char byte = 'x';
        if (write(pipefd[1], &byte, 1) != 1) _exit(2);
        _exit(0);  // dies holding the lock
    }
    // Gives the child time to reach Lock before the pipe is checked.
    usleep(50 * 1000);
    char byte = 0;
    // the child waits for the lock, so nothing is written yet
    fd_set set;
    FD_ZERO(&set);
    FD_SET(pipefd[0], &set);
    // A zero timeout makes select look once without waiting.
    timeval tv{0, 0};
    EXPECT_EQ(select(pipefd[0] + 1, &set, nullptr, nullptr, &tv), 0);
    m.Unlock();
    ASSERT_EQ(read(pipefd[0], &byte, 1), 1);
    int status = 0;
    // The child must be gone before the next Lock, which is meant to meet a dead owner.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    close(pipefd[0]);
    close(pipefd[1]);
    // the owner died holding it: the next lock takes it over
    ASSERT_TRUE(m.Lock());
    // The second round shows that the mutex stays usable after being taken over.
    m.Unlock();
    ASSERT_TRUE(m.Lock());
    m.Unlock();

    SharedMutex bad;
    EXPECT_FALSE(bad.Open(""));
    EXPECT_FALSE(bad.Lock());
}
