#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NHashTable.h"

TEST(NHashTable, IntegerKeysShareBucketsReplaceValuesAndRecycleEntries) {
    NHashTable<SI32, SI32> t;
    EXPECT_FALSE(t.Insert(1, 1));  // not built
    ASSERT_TRUE(t.Build(500, 3));
    EXPECT_EQ(t.BucketOf(7), t.BucketOf(507));
    EXPECT_TRUE(t.Insert(7, 70));
    EXPECT_TRUE(t.Insert(507, 5070));
    SI32 v = 0;
    EXPECT_TRUE(t.Find(7, &v));
    EXPECT_EQ(v, 70);
    EXPECT_TRUE(t.Find(507, &v));
    EXPECT_EQ(v, 5070);

    EXPECT_TRUE(t.Insert(7, 71));  // present: the value is replaced, no entry taken
    EXPECT_EQ(t.UsedCount(), 2);
    EXPECT_TRUE(t.Insert(-3, 30));  // negative keys hash as unsigned
    EXPECT_EQ(t.BucketOf(-3), static_cast<SI32>(0xFFFFFFFDu % 500));
    EXPECT_FALSE(t.Insert(8, 80));  // pool empty
    EXPECT_FALSE(t.Find(8, &v));

    EXPECT_TRUE(t.Remove(7));
    EXPECT_FALSE(t.Remove(7));
    EXPECT_FALSE(t.Find(7, &v));
    EXPECT_TRUE(t.Find(507, &v));  // its bucket neighbour stays
    EXPECT_TRUE(t.Insert(8, 80));  // the freed entry serves again
    EXPECT_EQ(t.FreeCount(), 0);

    t.Destroy();
    EXPECT_FALSE(t.Find(507, &v));
    EXPECT_FALSE(t.Remove(507));
}

TEST(NHashTable, OwnerHashFunctionChoosesTheBucket) {
    NHashTable<SI32, SI32> t;
    ASSERT_TRUE(t.Build(10, 4, [](SI32 key) { return static_cast<UI32>(key) / 100; }));
    EXPECT_EQ(t.BucketOf(1234), 2);
    EXPECT_TRUE(t.Insert(1234, 1));
    EXPECT_TRUE(t.Insert(1299, 2));  // same bucket, other key
    SI32 v = 0;
    EXPECT_TRUE(t.Find(1299, &v));
    EXPECT_EQ(v, 2);
}

TEST(NHashTable, TextKeysArePositionalSumsComparedWithCaseAndCutToTheKeyWidth) {
    NHashTable<const char*, SI32> t;
    ASSERT_TRUE(t.Build(2000, 5, 8));
    EXPECT_EQ(t.BucketOf("ab"), (1 * 97 + 2 * 98) % 2000);
    // bytes above 127 count as negative numbers; the unsigned sum wraps
    EXPECT_EQ(t.BucketOf("\xB0\xA1"), static_cast<SI32>(static_cast<UI32>(1 * -80 + 2 * -95) % 2000u));

    for (const char* bad : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_FALSE(t.Insert(bad, 1));
        EXPECT_FALSE(t.Find(bad, nullptr));
        EXPECT_FALSE(t.Remove(bad));
    }
    EXPECT_TRUE(t.Insert("Kind", 1));
    EXPECT_FALSE(t.Find("kind", nullptr));
    EXPECT_FALSE(t.Find("Kin", nullptr));
    EXPECT_FALSE(t.Find("Kinds", nullptr));

    // width 8: seven characters are kept, and the same key given in full finds them
    EXPECT_TRUE(t.Insert("ABCDEFGHIJ", 2));
    SI32 v = 0;
    EXPECT_TRUE(t.Find("ABCDEFGHIJ", &v));
    EXPECT_EQ(v, 2);
    EXPECT_TRUE(t.Find("ABCDEFG", &v));
    EXPECT_TRUE(t.Insert("ABCDEFGxx", 3));  // the same key once cut
    EXPECT_EQ(t.UsedCount(), 2);
    EXPECT_EQ(*t.FindValue("ABCDEFG"), 3);

    EXPECT_TRUE(t.Remove("Kind"));
    EXPECT_TRUE(t.Insert("Other", 4));  // the recycled entry's key slot was cleared
    EXPECT_FALSE(t.Find("Kind", nullptr));
    EXPECT_TRUE(t.Find("Other", &v));
    EXPECT_EQ(v, 4);
}

TEST(NHashTable, TextKeysFillThePoolAndRebuildEmpty) {
    NHashTable<const char*, SI32> t;
    ASSERT_TRUE(t.Build(3, 4, 64, NHashTextMixed));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(t.Insert(std::to_string(i).c_str(), i));
    EXPECT_FALSE(t.Insert("4", 4));
    EXPECT_TRUE(t.Insert("3", 33));  // a present key still takes its new value
    for (int i = 0; i < 3; ++i) {
        SI32 v = -1;
        EXPECT_TRUE(t.Find(std::to_string(i).c_str(), &v));
        EXPECT_EQ(v, i);
    }
    ASSERT_TRUE(t.Build(3, 4, 64));
    EXPECT_FALSE(t.Find("0", nullptr));
    EXPECT_EQ(t.FreeCount(), 4);
    EXPECT_FALSE(t.Build(3, 4, 1));
    EXPECT_FALSE(t.Build(0, 4, 64));
    EXPECT_FALSE(t.IsBuilt());
}

TEST(cltNameHashTable, ReinsertedIdsKeepTheirSlotAndTheAreaHoldsOneThousandNames) {
    cltNameHashTable names;
    char out[64];
    EXPECT_FALSE(names.Insert(1, "early"));  // not created
    ASSERT_TRUE(names.Create(500, 1000));
    EXPECT_FALSE(names.Insert(1, nullptr));

    EXPECT_TRUE(names.Insert(7, "First"));
    EXPECT_TRUE(names.Insert(7, "Second"));
    ASSERT_TRUE(names.Find(7, out, sizeof out));
    EXPECT_STREQ(out, "Second");
    EXPECT_EQ(names.UsedSlots(), 1);

    EXPECT_TRUE(names.Insert(507, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"));  // cut to 19 characters
    ASSERT_TRUE(names.Find(507, out, sizeof out));
    EXPECT_STREQ(out, "ABCDEFGHIJKLMNOPQRS");
    ASSERT_TRUE(names.Find(507, out, 5));  // cut to the destination
    EXPECT_STREQ(out, "ABCD");
    EXPECT_FALSE(names.Find(8, out, sizeof out));

    for (SI32 id = 1000; names.UsedSlots() < 1000; ++id) ASSERT_TRUE(names.Insert(id, "n"));
    EXPECT_FALSE(names.Insert(5000, "one too many"));
    EXPECT_TRUE(names.Insert(7, "Third"));  // known ids are still renamed
    ASSERT_TRUE(names.Find(7, out, sizeof out));
    EXPECT_STREQ(out, "Third");
}

TEST(cltPersonHashTable, RecordsAreCopiedRenewedAndLimited) {
    cltPersonHashTable people;
    ASSERT_TRUE(people.Create(500, 1000));
    cltPersonHashRecord r{42, "Hong"};
    EXPECT_TRUE(people.Insert(3, r));
    r.siValue = 43;
    std::memset(r.szName, 'x', sizeof r.szName);  // unterminated: kept to 19 characters
    EXPECT_TRUE(people.Insert(3, r));
    EXPECT_EQ(people.UsedRecords(), 1);
    cltPersonHashRecord out{};
    ASSERT_TRUE(people.Find(3, &out));
    EXPECT_EQ(out.siValue, 43);
    EXPECT_EQ(std::string(out.szName), std::string(19, 'x'));

    // a thousand answers for one id still leave room for others
    for (SI32 i = 0; i < 1000; ++i) ASSERT_TRUE(people.Insert(3, r));
    EXPECT_EQ(people.UsedRecords(), 1);
    ASSERT_TRUE(people.Insert(4, r));
    EXPECT_TRUE(people.Find(4, &out));

    for (SI32 id = 10; people.UsedRecords() < 1000; ++id) ASSERT_TRUE(people.Insert(id, r));
    EXPECT_FALSE(people.Insert(99999, r));
    EXPECT_FALSE(people.Find(99999, &out));
}
