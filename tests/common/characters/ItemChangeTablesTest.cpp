// The change tables' question "anything to flush?", which reads the entries as whole words: an entry
// in any place counts by its unique (or summon index) alone, whatever the other fields hold.
#include <gtest/gtest.h>

#include "common/characters/ItemChangeTables.h"

TEST(ItemChangeTables, AnEntryInAnyPlaceCountsAndOnlyItsUniqueOrSummonIndexMakesIt) {
    for (const bool exact : {false, true}) {
        cltItemChangeTable table(exact);
        EXPECT_FALSE(table.HasEntries());
        for (SI32 i = 0; i < kItemChangeEntries; ++i) {
            table.clEntry[i].siChange = -1;  // the other fields of a free entry say nothing
            table.clEntry[i].siPos = 77;
        }
        EXPECT_FALSE(table.HasEntries());
        for (SI32 i = 0; i < kItemChangeEntries; ++i) {
            for (const SI16 unique : {SI16{1}, SI16{-32768}, SI16{0x100}}) {
                table.clEntry[i].siUnique = unique;
                EXPECT_TRUE(table.HasEntries()) << i << " " << unique;
                table.clEntry[i].siUnique = 0;
            }
        }
        EXPECT_FALSE(table.HasEntries());
        EXPECT_TRUE(table.AddChange(1001, -3, 20));
        EXPECT_TRUE(table.HasEntries());
        table.Clear();
        EXPECT_FALSE(table.HasEntries());
    }

    cltSummonAmmoTable summons;
    EXPECT_FALSE(summons.HasEntries());
    for (SI32 i = 0; i < kItemChangeEntries; ++i) {
        summons.clEntry[i].siUnique = 5;
        summons.clEntry[i].siChange = 1;
        summons.clEntry[i].siPos = 0;
    }
    EXPECT_FALSE(summons.HasEntries());
    for (SI32 i = 0; i < kItemChangeEntries; ++i) {
        for (const SI8 index : {SI8{0}, SI8{2}, SI8{127}}) {
            summons.clEntry[i].siSummonIndex = index;
            EXPECT_TRUE(summons.HasEntries()) << i << " " << int{index};
        }
        summons.clEntry[i].siSummonIndex = -1;
    }
    EXPECT_FALSE(summons.HasEntries());
    EXPECT_TRUE(summons.AddChange(1, 5, 3, 0));
    EXPECT_TRUE(summons.HasEntries());
}
