/*
 * Checks the table that hands out character ids by range and keeps the used ones in a packed
 * active list, with separate counts for persons, middle characters and the others. Adding answers
 * the id's place in that list or -1, deleting answers 1 or 0. The table tests build their own
 * cltIDManager, so they can run in any order; the unique-to-id table belongs to no object and is
 * reset before it is used.
 */
#include <gtest/gtest.h>

#include "common/characters/cltIDManager.h"

namespace {

// The counters and the active list together, for before/after comparisons.
struct Counts {
    SI32 active, person, middle, other;
    bool operator==(const Counts&) const = default;
};
Counts CountsOf(const cltIDManager& m) {
    return {m.GetActiveNum(), m.GetPersonNum(), m.GetMiddleNum(), m.GetOtherNum()};
}

}  // namespace

TEST(IdTable, RangesAndBounds) {
    // The last two arguments are sizes: id 0 is never handed out, so 3 leaves 1 and 2 for range 1,
    // range 2 runs from 3 to 52, and the rest starts at 3 + 50 = 53.
    cltIDManager client(450, 3, 50);
    EXPECT_EQ(client.FindFreeId(1), 1);
    EXPECT_EQ(client.FindFreeId(2), 3);
    EXPECT_EQ(client.FindFreeId(0), 53);
    EXPECT_EQ(client.FindFreeId(7), 53);
    EXPECT_FALSE(client.IsUsed(0));
    EXPECT_FALSE(client.IsUsed(20000));
    // 500 lies past the client's id count: refused by the table, and never set
    EXPECT_EQ(client.AddChar(500, 5, false, false), -1);
    EXPECT_FALSE(client.IsUsed(500));
    EXPECT_EQ(client.AddChar(-1, 5, false, false), -1);
    EXPECT_EQ(client.AddChar(450, 5, false, false), -1);

    cltIDManager server(20000, 3000, 5500);
    EXPECT_EQ(server.FindFreeId(0), 8500);
    EXPECT_EQ(server.AddChar(19999, 1, false, false), 0);
    EXPECT_TRUE(server.IsUsed(19999));
}

TEST(IdTable, AFullRangeHasNoFreeId) {
    cltIDManager m(10, 3, 4);  // range 3 is 7..9
    for (SI32 id : {7, 8, 9}) ASSERT_GE(m.AddChar(id, 1, false, false), 0);
    EXPECT_EQ(m.FindFreeId(0), 0);
    EXPECT_EQ(m.FindFreeId(2), 3);
    for (SI32 id : {1, 2}) ASSERT_GE(m.AddChar(id, 1, true, false), 0);
    EXPECT_EQ(m.FindFreeId(1), 0);
}

TEST(IdTable, AnIdAddedTwiceKeepsTheFirstEntryAndCounters) {
    cltIDManager m(450, 3, 50);
    ASSERT_EQ(m.AddChar(60, 12, false, true), 0);
    const Counts before = CountsOf(m);
    // The second add differs in kind and in both flags, so an overwritten entry or a second count
    // would show.
    EXPECT_EQ(m.AddChar(60, 99, true, false), -1);
    EXPECT_EQ(CountsOf(m), before);
    EXPECT_EQ(m.GetEntry(60)->siKind, 12);
    EXPECT_EQ(m.GetEntry(60)->uiMiddle, 1);
}

TEST(IdTable, AddAndDeleteRestoreEveryCounter) {
    cltIDManager m(450, 3, 50);
    m.AddChar(1, 1, true, false);
    m.AddChar(10, 2, false, true);
    m.AddChar(60, 3, false, false);
    const Counts before = CountsOf(m);
    struct Case {
        bool person, middle;
    };
    for (Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        ASSERT_EQ(m.AddChar(70, 4, c.person, c.middle), 3);
        EXPECT_EQ(m.GetTotalNum(), 4);
        EXPECT_EQ(m.DelChar(70), 1);
        EXPECT_EQ(CountsOf(m), before);
        EXPECT_FALSE(m.IsUsed(70));
    }
    EXPECT_EQ(m.DelChar(70), 0);
    EXPECT_EQ(m.DelChar(5000), 0);
}

TEST(IdTable, DeletingMovesTheLastIdIntoThePlace) {
    cltIDManager m(450, 3, 50);
    for (SI32 id : {60, 61, 62, 63}) m.AddChar(id, 1, false, false);
    // The list 60, 61, 62, 63 becomes 60, 63, 62: the last id fills the hole. Code that deletes
    // while walking forward has to look at the same index again.
    ASSERT_EQ(m.DelChar(61), 1);
    EXPECT_EQ(m.GetActiveId(0), 60);
    EXPECT_EQ(m.GetActiveId(1), 63);
    EXPECT_EQ(m.GetActiveId(2), 62);
    EXPECT_EQ(m.GetActiveId(3), 0);
    EXPECT_EQ(m.GetActiveId(-1), 0);
    // the frame's in-place read answers as the lookup, before the list and past its end too
    for (SI32 i = -1; i <= 4; ++i) EXPECT_EQ(m.ActiveIdAt(i), m.GetActiveId(i)) << i;
}

TEST(IdTable, UniqueToIdTable) {
    ResetCharUniqueTable();
    SetCharIdOfUnique(8600, 60);
    EXPECT_EQ(GetCharIdOfUnique(8600), 60);
    SetCharIdOfUnique(0, 5);  // written, but never read
    EXPECT_EQ(GetCharIdOfUnique(0), 0);
    EXPECT_EQ(GetCharIdOfUnique(20000), 0);
    ClearCharIdOfUnique(8600);
    EXPECT_EQ(GetCharIdOfUnique(8600), 0);
}
