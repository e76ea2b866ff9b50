/*
 * Checks a ring of message records that several processes share through a named memory block
 * guarded by a named mutex. Records are posted through one or more ring objects and read back from
 * oldest to newest, with a full ring overwriting its oldest record. Some tests open the block and
 * the mutex directly, under the ring's name with the prefixes MAP and MUTEX, to compare or damage
 * the raw bytes. A forked child plays the second process.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NLib/NShareBuffer.h"

namespace {

// The process id keeps parallel runs apart and the counter keeps the tests of one run apart, so no
// test meets a ring left open by another.
std::string UniqueName() {
    static int n = 0;
    return "VardunRingTest" + std::to_string(getpid()) + "_" + std::to_string(++n);
}

// Answers 0 when the body returned true, 1 when it returned false and -1 when the fork or wait
// failed or the child was killed. The body reports by its result because a test failure recorded
// in the child would not reach the parent.
int RunChild(const std::function<bool()>& body) {
    const pid_t child = fork();
    // _exit skips the exit handlers and static destructors that the child inherited from the test
    // program.
    if (child == 0) _exit(body() ? 0 : 1);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Lists the kinds in reading order, so one comparison covers both the content and the order of the
// ring.
std::vector<SI32> Kinds(NMsgShareBuffer& ring, UI32* oldest = nullptr) {
    std::vector<sMsgShareRecord> records;
    EXPECT_TRUE(ring.ReadRecords(records, oldest));
    std::vector<SI32> kinds;
    for (const auto& r : records) kinds.push_back(r.siKind);
    return kinds;
}

}  // namespace

TEST(MsgShareBuffer, TwoProcessesShareOneRingThatDropsItsOldest) {
    const std::string name = UniqueName();
    NMsgShareBuffer ring;
    ASSERT_TRUE(ring.Create(2, name.c_str()));
    ASSERT_TRUE(ring.Post(1, 10, 100, 1000));

    // another process opens the same ring, keeps the first record, and fills it past its capacity
    EXPECT_EQ(RunChild([&] {
                  NMsgShareBuffer other;
                  if (!other.Create(2, name.c_str())) return false;
                  std::vector<sMsgShareRecord> seen;
                  if (!other.ReadRecords(seen) || seen.size() != 1 || seen[0].siValue3 != 1000) return false;
                  return other.Post(2, 20, 200, 2000) && other.Post(3, 30, 300, 3000);
              }),
              0);

    UI32 oldest = 99;
    EXPECT_EQ(Kinds(ring, &oldest), (std::vector<SI32>{2, 3}));
    EXPECT_EQ(oldest, 1u);  // slot 1 holds record 2; record 3 replaced record 1 in slot 0
    std::vector<sMsgShareRecord> records;
    ASSERT_TRUE(ring.ReadRecords(records));
    EXPECT_EQ(records[1].siValue1, 30);
    EXPECT_EQ(records[1].siValue2, 300);
    EXPECT_EQ(records[1].siValue3, 3000);

    // Record 4 replaces record 2 in slot 1 and record 5 replaces record 3 in slot 0, so the order
    // is right again after a second wrap.
    ASSERT_TRUE(ring.Post(4, 0, 0, 0));
    ASSERT_TRUE(ring.Post(5, 0, 0, 0));
    EXPECT_EQ(Kinds(ring), (std::vector<SI32>{4, 5}));
}

TEST(MsgShareBuffer, TheBlockLayoutIsTheSharedFormat) {
    const std::string name = UniqueName();
    NMsgShareBuffer ring;
    ASSERT_TRUE(ring.Create(3, name.c_str()));
    ASSERT_TRUE(ring.Post(0x11223344, 5, 6, 7));
    // read the raw block as another program would, under the ring's own mutex
    platform::SharedMutex mutex;
    ASSERT_TRUE(mutex.Open("MUTEX" + name));
    platform::SharedMutexLock lock(mutex);
    platform::SharedBlock block;
    ASSERT_TRUE(block.Open("MAP" + name, 16));
    // Five units of 16 bytes: the signature, the header and three records.
    ASSERT_EQ(block.Size(), 5u * 16);
    // The numbers are little-endian: 0x11223344 is stored as 44 33 22 11. The header starts with
    // the capacity, 3, and its third number is the next index, 1 after one post. The two unused
    // slots are not compared.
    const UI8 expected[48] = {
        'N', 'M', 'S', 'G', 'S', 'H', 'A', 'R', 'E', 'B', 'U', 'F', 'F', 'E', 'R', 0,
        3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
        0x44, 0x33, 0x22, 0x11, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0,
    };
    EXPECT_EQ(std::memcmp(block.Data(), expected, sizeof expected), 0);
}

TEST(MsgShareBuffer, ARingMadeLargerElsewhereIsUsedAtItsRealSize) {
    const std::string name = UniqueName();
    NMsgShareBuffer big;
    ASSERT_TRUE(big.Create(8, name.c_str()));
    NMsgShareBuffer small;
    // Asking for 2 slots joins the existing ring of 8, so eight posts through this object lose
    // nothing.
    ASSERT_TRUE(small.Create(2, name.c_str()));
    for (SI32 k = 1; k <= 8; ++k) ASSERT_TRUE(small.Post(k, 0, 0, 0));
    EXPECT_EQ(Kinds(big), (std::vector<SI32>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MsgShareBuffer, ADamagedHeaderIsRefused) {
    const std::string name = UniqueName();
    NMsgShareBuffer ring;
    ASSERT_TRUE(ring.Create(2, name.c_str()));
    ASSERT_TRUE(ring.Post(1, 0, 0, 0));
    {
        platform::SharedMutex mutex;
        ASSERT_TRUE(mutex.Open("MUTEX" + name));
        // The lock ends with this block; the Post below needs the same mutex.
        platform::SharedMutexLock lock(mutex);
        platform::SharedBlock block;
        ASSERT_TRUE(block.Open("MAP" + name, 16));
        const UI32 capacity = 100;  // more slots than the block holds
        // The header follows the 16-byte signature, and the capacity is its first number.
        std::memcpy(static_cast<UI8*>(block.Data()) + 16, &capacity, 4);
    }
    EXPECT_FALSE(ring.Post(2, 0, 0, 0));
    NMsgShareBuffer other;
    // A damaged ring is refused both by an object that already has it open and by one that tries
    // to join it.
    EXPECT_FALSE(other.Create(2, name.c_str()));
    EXPECT_FALSE(other.IsOpen());
    {
        platform::SharedMutex mutex;
        ASSERT_TRUE(mutex.Open("MUTEX" + name));
        platform::SharedMutexLock lock(mutex);
        platform::SharedBlock block;
        ASSERT_TRUE(block.Open("MAP" + name, 16));
        // The capacity is valid again here, so the refusal can only come from the index.
        const UI32 header[4] = {2, 0, 7, 1};  // next index beyond the capacity
        std::memcpy(static_cast<UI8*>(block.Data()) + 16, header, sizeof header);
    }
    EXPECT_FALSE(ring.Post(2, 0, 0, 0));
    std::vector<sMsgShareRecord> records;
    EXPECT_FALSE(ring.ReadRecords(records));
}

TEST(MsgShareBuffer, AClosedOrUnmadeRingDoesNothing) {
    NMsgShareBuffer ring;
    EXPECT_FALSE(ring.Post(1, 2, 3, 4));
    std::vector<sMsgShareRecord> records;
    EXPECT_FALSE(ring.ReadRecords(records));
    EXPECT_FALSE(ring.Create(0, "x"));
    EXPECT_FALSE(ring.Create(-1, "x"));
    EXPECT_FALSE(ring.Create(NMsgShareBuffer::MAX_CAPACITY + 1, "x"));
    EXPECT_FALSE(ring.Create(2, nullptr));
    // After the refused Create calls the object is still closed and still refuses to post.
    EXPECT_FALSE(ring.Post(1, 2, 3, 4));

    const std::string name = UniqueName();
    ASSERT_TRUE(ring.Create(2, name.c_str()));
    ASSERT_TRUE(ring.Post(1, 0, 0, 0));
    ring.Close();
    EXPECT_FALSE(ring.Post(1, 0, 0, 0));
    // the last user closed it: a new ring under that name starts empty
    ASSERT_TRUE(ring.Create(2, name.c_str()));
    EXPECT_TRUE(Kinds(ring).empty());
    // a name longer than the mapping name allows is cut at 255 characters, like the original texts
    NMsgShareBuffer longName;
    // 300 characters are accepted, not refused, so two names that differ only after the cut would
    // mean the same ring.
    EXPECT_TRUE(longName.Create(2, std::string(300, 'L').c_str()));
}
