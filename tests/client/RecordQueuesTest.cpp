// The small record queues of the dialogs: first in first out, zeroed remainders, the letter pool's
// reuse of its oldest node.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "client/requests/RecordQueues.h"
#include "platform/CodePage.h"
#include "tests/support/CodePageScope.h"

namespace {

// The tests fill a buffer with 0xEE before a Pop, so that a byte the queue did not write stands
// out from one it set to zero.
template <size_t N>
std::array<UI8, N> Filled(UI8 value) {
    std::array<UI8, N> out;
    out.fill(value);
    return out;
}

}  // namespace

TEST(RecordQueuesTest, Queue96KeepsOrderAndPopAfterClearIsFalse) {
    CRecordQueue96 queue;
    // 24 values of 4 bytes make one 96-byte record. The last element of `a` is set too, so a copy
    // that stops short would be noticed. Push returns the count after the push.
    SI32 a[24] = {25000}, b[24] = {25001};
    a[23] = -7;
    b[1] = 0x12345678;
    EXPECT_EQ(queue.Push(a), 1);
    EXPECT_EQ(queue.Push(b), 2);

    auto out = Filled<96>(0xEE);
    ASSERT_TRUE(queue.Pop(out.data()));
    EXPECT_EQ(std::memcmp(out.data(), a, 96), 0);
    EXPECT_EQ(queue.GetCount(), 1);
    ASSERT_TRUE(queue.Pop(out.data()));
    EXPECT_EQ(std::memcmp(out.data(), b, 96), 0);

    // A Pop on an empty queue must leave the caller's buffer alone as well as return false.
    auto untouched = Filled<96>(0xEE);
    EXPECT_FALSE(queue.Pop(untouched.data()));
    EXPECT_EQ(untouched, Filled<96>(0xEE));

    queue.Push(a);
    queue.Push(b);
    queue.Clear();
    EXPECT_EQ(queue.GetCount(), 0);
    EXPECT_FALSE(queue.Pop(untouched.data()));
    EXPECT_FALSE(queue.Pop(nullptr));
}

TEST(RecordQueuesTest, EveryFormOfQueue120ZeroesWhatItDoesNotWrite) {
    CRecordQueue120 queue;
    UI8 item[84];
    // The bytes run from 1 to 84, so none of them can be mistaken for zero fill.
    for (size_t i = 0; i < sizeof item; ++i) item[i] = static_cast<UI8>(i + 1);
    SI32 seven[7] = {1, 2, 3, 4, 5, 6, 7};
    SI32 many[25];
    for (SI32 i = 0; i < 25; ++i) many[i] = -1 - i;
    queue.Push(26000, 11, 12, 13, 14, item);
    queue.Push(26001, 21, 22, 23, 24, nullptr);
    queue.Push(seven);
    EXPECT_EQ(queue.Push(many), 4);

    // The expected record starts all zero. The first form puts the 2-byte kind at 0, the four
    // values at 4 to 19 and the item at 20 to 103, leaving 2 to 3 and 104 to 119 zero; a null item
    // leaves everything from 20 on zero. The array forms fill 28 and 100 bytes from the start.
    struct Case {
        std::array<UI8, 120> expected{};
    } cases[4];
    auto put = [](std::array<UI8, 120>& r, size_t at, const void* p, size_t n) { std::memcpy(r.data() + at, p, n); };
    const SI16 k0 = 26000, k1 = 26001;
    const SI32 v0[] = {11, 12, 13, 14}, v1[] = {21, 22, 23, 24};
    put(cases[0].expected, 0, &k0, 2);
    put(cases[0].expected, 4, v0, 16);
    put(cases[0].expected, 20, item, 84);
    put(cases[1].expected, 0, &k1, 2);
    put(cases[1].expected, 4, v1, 16);
    put(cases[2].expected, 0, seven, sizeof seven);
    put(cases[3].expected, 0, many, sizeof many);
    for (const Case& c : cases) {
        auto out = Filled<120>(0xEE);
        ASSERT_TRUE(queue.Pop(out.data()));
        EXPECT_EQ(out, c.expected);
    }
    EXPECT_EQ(queue.GetCount(), 0);
}

TEST(RecordQueuesTest, TheTwentyFirstLetterTakesTheOldestLettersNode) {
    CLetterQueue letters;
    EXPECT_FALSE(letters.Push(nullptr, 1));
    EXPECT_FALSE(letters.Push("", 1));
    // There are 20 nodes, so the push of letter 21 finds none free and takes over that of letter
    // 1. The push still succeeds, and the count stays at 20.
    for (SI32 i = 1; i <= 21; ++i) ASSERT_TRUE(letters.Push(("letter " + std::to_string(i)).c_str(), i));
    EXPECT_EQ(letters.GetCount(), 20);
    EXPECT_EQ(letters.GetFreeCount(), 0);

    sLetterRecord letter;
    ASSERT_TRUE(letters.Pop(&letter));
    EXPECT_EQ(letter.siKind, 29000);
    EXPECT_EQ(letter.siSize, 932);
    EXPECT_STREQ(letter.szText, "letter 2");  // letter 1's node was reused
    EXPECT_EQ(letter.siValue, 2);
    letters.Clear();
    EXPECT_FALSE(letters.Pop(&letter));
}

TEST(RecordQueuesTest, ALongLetterIsCutAt923BytesWithoutSplittingACharacter) {
    // The cut depends on the code page: in CP949 the bytes B0 A1 are one character. It sits at
    // offsets 922 and 923, so a plain cut at 923 would keep only its first half; the whole
    // character is dropped and 922 bytes remain.
    testsupport::CodePageScope codePage{platform::CodePage::CP949};
    CLetterQueue letters;
    std::string text(922, 'a');
    text += "\xB0\xA1";  // a double-byte character across the cut
    text += "tail";
    ASSERT_TRUE(letters.Push(text.c_str(), 0));
    sLetterRecord letter;
    ASSERT_TRUE(letters.Pop(&letter));
    EXPECT_EQ(std::strlen(letter.szText), 922u);

    // With single-byte text nothing straddles the limit, so all 923 bytes are used.
    ASSERT_TRUE(letters.Push(std::string(2000, 'b').c_str(), 0));
    ASSERT_TRUE(letters.Pop(&letter));
    EXPECT_EQ(std::strlen(letter.szText), 923u);
}
