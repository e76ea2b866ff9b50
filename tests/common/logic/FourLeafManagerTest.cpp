// The game server's four-leaf product list: read up to its first entry of 0 or less, and asked
// whether a unique is among its first ten.
#include <gtest/gtest.h>

#include <string>

#include "common/logic/StandInManagers.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

TEST(FourLeafManager, TheListEndsAtItsFirstEntryOfZeroOrLessAndAtACutRow) {
    struct Case {
        const char* name;
        const char* rows;
        SI32 count;
    };
    // The count is the index of the row that ends the list. In "zero", 13600 and 7850 are entries
    // 0 and 1, so the 0 in row 2 gives a count of 2 and the 5000 after it is no entry. The 78
    // without a line end is dropped, not read as 78.
    const Case cases[] = {
        {"zero", "13600\n7850\n0\n5000\n", 2},
        {"negative", "13600\n-1\n5000\n", 1},
        {"word", "13600\nclover\n5000\n", 1},
        {"short row", "13600\n\n5000\n", 1},
        {"cut in its last cell", "13600\n78", 1},
    };
    for (const Case& c : cases) {
        cltFourLeafManager list;
        const std::string table = testsupport::TableBytes(std::string("<data>\nunique\n") + c.rows);
        EXPECT_TRUE(list.LoadBuffer(table.data(), table.size())) << c.name;
        EXPECT_EQ(list.GetItemCount(), c.count) << c.name;
        EXPECT_EQ(list.GetItemUnique(0), 13600) << c.name;
        // c.count is one past the last entry, where the answer is 0 and not the value that ended
        // the list, such as -1.
        EXPECT_EQ(list.GetItemUnique(c.count), 0) << c.name;
    }
}

TEST(FourLeafManager, OnlyTheFirstTenEntriesCountAndAMissingFileLeavesTheListEmpty) {
    testsupport::TempGameFolder dir;
    std::string rows = "<data>\nunique\n";
    // The entries run from 101 to 112, which makes 110 the tenth and 111 the eleventh.
    for (int i = 1; i <= 12; ++i) rows += std::to_string(100 + i) + "\n";
    testsupport::WriteTable(cltFourLeafManager::kFile, rows);
    cltFourLeafManager list;
    ASSERT_TRUE(list.Load(cltFourLeafManager::kFile));
    EXPECT_EQ(list.GetItemCount(), 12);
    EXPECT_TRUE(list.IsFirstTenItem(101));
    EXPECT_TRUE(list.IsFirstTenItem(110));
    EXPECT_FALSE(list.IsFirstTenItem(111));
    EXPECT_FALSE(list.IsFirstTenItem(0));

    // A failed load also drops the twelve entries read before it.
    EXPECT_FALSE(list.Load("ServerData/none.txt"));
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_FALSE(list.IsFirstTenItem(101));
}

}  // namespace
