/*
 * Checks small records and helpers at their limits: a 512-byte text, a ten-entry contract list,
 * two byte-exact records, a money clamp and a step table. Where layout matters the whole object is
 * compared through Bytes, so stale bytes behind a terminator would show as well as wrong fields.
 * Each test builds its own objects and depends on no other test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DateMoney.h"
#include "common/records/FixedText.h"
#include "common/records/PersonParts.h"
#include "common/records/SummonInfo.h"
#include "common/records/TupleRecords.h"
#include "tests/common/records/PersonTestSupport.h"

using namespace persontest;

TEST(SmallHelpers, AppendToAFullTextChangesNothing) {
    Text512 text;
    // 600 characters are cut to 511, which leaves byte 511 for the terminator.
    text.Copy(std::string(600, 'a').c_str());
    ASSERT_EQ(text.Length(), 511);
    const std::vector<unsigned char> before = Bytes(text);
    EXPECT_EQ(text.Append("more"), text.Get());
    EXPECT_EQ(Bytes(text), before);
    EXPECT_EQ(text.Get()[511], 0);
    // appending up to the end cuts the source and keeps the terminator
    Text512 near;
    near.Copy(std::string(509, 'b').c_str());
    // 509 + 2 = 511, so "xy" fits and the "z" is dropped.
    EXPECT_STREQ(near.Append("xyz") + 509, "xy");
    EXPECT_EQ(near.Length(), 511);
    EXPECT_EQ(near.Append(nullptr), near.Get());
    near.Clear();
    // Clear zeroes the whole buffer, not just the first character.
    EXPECT_EQ(Bytes(near), std::vector<unsigned char>(512, 0));
}

TEST(SmallHelpers, TheEntryListKeysTenEntriesByThreeNumbers) {
    sAccountEntryList list;
    list.Init();
    cltRentContract a, b;
    a.siRentFee = 100;
    b.siRentFee = 200;
    EXPECT_TRUE(list.Set(1, 2, 3, &a));
    EXPECT_TRUE(list.Set(1, 2, 4, &a));
    EXPECT_TRUE(list.Set(1, 2, 3, &b));  // the same keys: only the contract changes
    // Two distinct key sets use entries 0 and 1. A third Set that added instead of replacing would
    // make this 3.
    EXPECT_EQ(list.FindFree(), 2);
    // Find takes its second key first, so (2, 1, 3) reaches what Set(1, 2, 3) stored, while the
    // order used by Set finds nothing.
    const cltRentHouse* found = list.Find(2, 1, 3);  // key 2 comes first
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found, &list.clEntry[0]);
    EXPECT_EQ(found->clContract.siRentFee, 200);
    EXPECT_EQ(list.Find(1, 2, 3), nullptr);
    for (SI32 i = 2; i < MAX_RENT_HOUSE; ++i) EXPECT_TRUE(list.Set(1, 10 + i, 0, &a)) << i;
    EXPECT_FALSE(list.Set(9, 9, 9, &a));  // an eleventh set of keys
    EXPECT_EQ(list.FindFree(), -1);
    EXPECT_FALSE(list.Set(0, 5, 5, &a));  // key 1 = 0 would look free
    EXPECT_TRUE(list.Remove(1, 2, 4));
    // Removing frees the entry in place. The later entries do not move up, so position 1 is the
    // free one.
    EXPECT_EQ(list.FindFree(), 1);
    EXPECT_EQ(list.clEntry[1].clContract.siRentFee, 0);
    EXPECT_FALSE(list.Remove(1, 2, 4));
    EXPECT_EQ(list.Find(0, 0, 0), nullptr);  // a free entry is never found
    static_assert(sizeof(sAccountEntryList) == 320 && sizeof(cltRentHouse) == 32);
}

TEST(SmallHelpers, SmallRecordsAndTheNineByteMessage) {
    sShortQuad quad;
    quad.Set(1, -2, 3, 4, 0x01020304);
    EXPECT_EQ(Bytes(quad), (std::vector<unsigned char>{1, 0, 0xFE, 0xFF, 3, 0, 4, 0, 4, 3, 2, 1}));
    sValueMsg9 msg;
    msg.Set(0x1234, -2);
    // The 16-bit 0x1234 sits at offset 3 and the 32-bit value at offset 5, low byte first, with no
    // padding between them.
    EXPECT_EQ(Bytes(msg), (std::vector<unsigned char>{9, 0, 0, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(msg.GetValue(), -2);
    EXPECT_EQ(ClampMoney(-5).itMoney, 0);
    EXPECT_EQ(ClampMoney(70).itMoney, 70);
}

TEST(SmallHelpers, SummonEvolveItemCountByRank) {
    // The steps do not simply rise: 48 gives 200, but 49 and the ranks sampled above it fall back
    // to 50.
    const std::pair<SI32, SI32> cases[] = {{-1, 10}, {0, 10}, {6, 10}, {7, 10},  {8, 20},   {15, 20},  {16, 30},
                                           {24, 40}, {38, 40}, {39, 50}, {45, 50}, {46, 100}, {47, 100}, {48, 200},
                                           {49, 50}, {200, 50}};
    for (const auto& [rank, count] : cases) EXPECT_EQ(GetSummonEvolveItemCount(rank), count) << rank;
}
