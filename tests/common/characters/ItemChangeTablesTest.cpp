// The change tables' question "anything to flush?", which reads the entries as whole words: an entry
// in any place counts by its unique (or summon index) alone, whatever the other fields hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <random>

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

namespace {

// The search in order, entry by entry, that the table's index must answer as.
struct ScanTable {
    bool exact;
    sItemChange entry[kItemChangeEntries];
    bool Add(SI32 unique, SI32 change, SI32 slot) {
        auto sum = [](SI32 a, SI32 b) { return static_cast<SI16>(std::clamp(a + b, -32768, 32767)); };
        if (unique <= 0) return false;
        for (sItemChange& e : entry)
            if (e.siUnique == unique && ((!exact && slot == -1) || e.siPos == slot)) {
                e.siChange = sum(e.siChange, change);
                return true;
            }
        for (sItemChange& e : entry)
            if (e.siUnique == 0) {
                e = {static_cast<SI16>(unique), sum(0, change), static_cast<SI16>(slot)};
                return true;
            }
        return false;
    }
};

}  // namespace

// Changes mixed with everything done to the public entries in place (the flush that sends and clears
// each, one entry cleared, written with another item or an earlier copy of one, its slot or count
// changed, Clear): every change lands in the entry a search in order picks, or fails as it does.
TEST(ItemChangeTables, ChangesLandWhereASearchInOrderPutsThemWhateverWasWrittenInPlace) {
    // 4464 is what 70000 keeps in 16 bits; 200 distinct items fill the table
    const SI32 pool[] = {1, 2, 3, 1001, 1002, 1003, 4464, 32767, 32768, 70000, 0, -5};
    for (const bool exact : {false, true}) {
        cltItemChangeTable table(exact);
        ScanTable scan{exact, {}};
        std::mt19937 random(exact ? 7u : 11u);
        auto pick = [&](SI32 n) { return static_cast<SI32>(random() % static_cast<UI32>(n)); };
        for (SI32 step = 0; step < 30000; ++step) {
            const SI32 what = pick(100);
            const SI32 at = pick(kItemChangeEntries);
            if (what < 80) {
                const bool many = (step / 3000) % 2 == 1;  // some stretches use so many items the table fills
                const SI32 unique = many ? 1 + pick(200) : pool[pick(static_cast<SI32>(std::size(pool)))];
                const SI32 slot = std::array<SI32, 4>{-1, 3, 4, 20}[static_cast<size_t>(pick(4))];
                const SI32 change = pick(2) ? 1 + pick(30000) : -1 - pick(3);
                ASSERT_EQ(table.AddChange(unique, change, slot), scan.Add(unique, change, slot)) << step;
            } else if (what < 82) {
                for (SI32 i = 0; i < kItemChangeEntries; ++i) table.clEntry[i] = scan.entry[i] = sItemChange{};
            } else if (what < 87) {
                table.clEntry[at] = scan.entry[at] = sItemChange{};
            } else if (what < 92) {
                const sItemChange written{static_cast<SI16>(pool[pick(10)]), static_cast<SI16>(pick(9) - 4),
                                          static_cast<SI16>(std::array<SI32, 3>{3, 4, 20}[static_cast<size_t>(pick(3))])};
                table.clEntry[at] = scan.entry[at] = written;
            } else if (what < 95) {
                table.clEntry[at].siPos = scan.entry[at].siPos = static_cast<SI16>(pick(2) ? 3 : 20);
            } else if (what < 98) {
                table.clEntry[at].siChange = scan.entry[at].siChange = static_cast<SI16>(pick(100));
            } else {
                table.Clear();
                std::fill(std::begin(scan.entry), std::end(scan.entry), sItemChange{});
            }
            ASSERT_EQ(std::memcmp(table.clEntry, scan.entry, sizeof scan.entry), 0) << "step " << step << " kind " << what;
        }
    }
}
