/*
 * Runs the table that maps names to numbers through adding, replacing, lookup, bucket choice, a
 * full pool and over-long names. It then reaches a table made for the main object through that
 * object's own lookup functions, both before it exists and after it is freed. The fixture gives
 * each test a new folder, main object and empty table, and drains the recorded platform errors at
 * both ends so that none carry over. The last test covers a separate table that turns text cells
 * into bit masks.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/AtbNameTable.h"
#include "NLib/Managers.h"
#include "common/records/KindConstants.h"
#include "common/records/cltNameValueTable.h"
#include "tests/common/records/KindTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using kindtest::TakeReports;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class NameValueTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // main object and outlives it.
    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltNameValueTable table;
};

}  // namespace

TEST_F(NameValueTableTest, AddingAgainReplacesAndNamesCompareWithCase) {
    EXPECT_TRUE(table.Add("KIND_GOBLIN", 1));
    EXPECT_TRUE(table.Add("KIND_GOBLIN", 2));
    EXPECT_EQ(table.GetUsedCount(), 1);
    SI32 v = -1;
    ASSERT_TRUE(table.Find("KIND_GOBLIN", &v));
    EXPECT_EQ(v, 2);

    // Back to -1 so that a failed lookup that wrote to its output would show.
    v = -1;
    EXPECT_FALSE(table.Find("kind_goblin", &v));
    EXPECT_FALSE(table.Find("KIND_GOBLI", &v));
    EXPECT_FALSE(table.Find("", &v));
    EXPECT_FALSE(table.Find(nullptr, &v));
    EXPECT_EQ(v, -1);  // left untouched
    EXPECT_FALSE(table.Add("", 3));
    EXPECT_FALSE(table.Add(nullptr, 3));
    EXPECT_EQ(table.FindValueAddress("kind_goblin"), nullptr);
    ASSERT_NE(table.FindValueAddress("KIND_GOBLIN"), nullptr);
    EXPECT_EQ(*table.FindValueAddress("KIND_GOBLIN"), 2);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(NameValueTableTest, BucketIsThePositionalSumOfSignedBytes) {
    // (1 x 'A' + 2 x 'B') mod 2,000
    EXPECT_EQ(table.GetBucketOf("AB"), (65 + 2 * 66) % 2000);
    // double-byte text: 0xB0 and 0xED count as -80 and -19; the sum wraps as an unsigned number
    const char dbcs[] = "\xB0\xED";
    // The sum is -118, which wraps to 4294967178 and gives bucket 1178. A remainder taken on the
    // signed value would be -118, which is no valid bucket.
    const UI32 sum = static_cast<UI32>(-80 + 2 * -19);
    EXPECT_EQ(table.GetBucketOf(dbcs), static_cast<SI32>(sum % 2000u));
    ASSERT_TRUE(table.Add(dbcs, 77));
    SI32 v = 0;
    ASSERT_TRUE(table.Find(dbcs, &v));
    EXPECT_EQ(v, 77);
}

TEST_F(NameValueTableTest, PoolHoldsFiveThousandNames) {
    char name[32];
    for (SI32 i = 0; i < cltNameValueTable::kEntryCount; ++i) {
        std::snprintf(name, sizeof name, "NAME_%d", i);
        ASSERT_TRUE(table.Add(name, i)) << i;
    }
    // NAME_0 to NAME_4999 have used all 5,000 entries, so a new name is refused. Find accepts a
    // null output and then only tells whether the name is there.
    EXPECT_FALSE(table.Add("NAME_5000", 5000));
    EXPECT_FALSE(table.Find("NAME_5000", nullptr));
    // an existing name still takes a new value when the pool is empty
    EXPECT_TRUE(table.Add("NAME_4999", -1));
    SI32 v = 0;
    ASSERT_TRUE(table.Find("NAME_4999", &v));
    EXPECT_EQ(v, -1);
    EXPECT_TRUE(TakeReports().empty());  // callers do not report a full pool
}

TEST_F(NameValueTableTest, NamesOfSixtyFourCharactersAreRefused) {
    const std::string longest(63, 'A');
    // Both refused names begin with the 63 accepted characters, so a table that cut names to fit
    // would wrongly match them to that entry.
    const std::string tooLong = longest + "B";
    const std::string other = longest + "C";
    EXPECT_TRUE(table.Add(longest.c_str(), 1));
    EXPECT_FALSE(table.Add(tooLong.c_str(), 2));
    EXPECT_FALSE(table.Add(other.c_str(), 3));
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"cltNameValueTable|name too long:" + tooLong,
                                                       "cltNameValueTable|name too long:" + other}));
    // the long names never reach the 63-character entry
    SI32 v = 0;
    EXPECT_FALSE(table.Find(tooLong.c_str(), &v));
    EXPECT_EQ(table.FindValueAddress(other.c_str()), nullptr);
    ASSERT_TRUE(table.Find(longest.c_str(), &v));
    EXPECT_EQ(v, 1);
}

TEST_F(NameValueTableTest, FixedListsAndTheMainObjectsLookup) {
    // 0 is the answer for a missing table and a missing name alike, so it cannot be told from a
    // name registered as 0. FindHashValue can tell them apart, since it returns null for a missing
    // name.
    EXPECT_EQ(main.GetUniqueFromHash("ConstServiceArea_Taiwan"), 0);  // no table yet
    cltNameValueTable* global = CreateNameValueTable(&main);
    ASSERT_NE(global, nullptr);
    EXPECT_EQ(MainManager<cltNameValueTable>(&main), global);
    RegisterFixedNames(*global);

    struct Case {
        const char* name;
        SI32 value;
    };
    const Case cases[] = {
        {"ConstServiceArea_Taiwan", 16}, {"ConstServiceArea_EUROPE", 128}, {"ConstServiceArea_USA", 0},
        {"ANITYPE_ATTACK", 1},           {"ANITYPE_SITDOWN", 23},          {"ANITYPE_CRY", 27},
        {"ANITYPE_ROUDOLPHSUPRISE", 44}, {"TRANSPARENT_MODE_ALPHA", 7},    {"DEFENCEATB_STONE", 6},
        {"MAPINDEX_MAINFIELD", 0},       {"MAPINDEX_MASTERWORLD", 329},    {"ATB_MOVE", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(main.GetUniqueFromHash(c.name), c.value) << c.name;
    EXPECT_NE(main.FindHashValue("MAPINDEX_MAINFIELD"), nullptr);  // registered as 0
    EXPECT_EQ(main.FindHashValue("ConstServiceArea_USA"), nullptr);
    EXPECT_EQ(global->GetUsedCount(), 41 + 7 + 5 + 7 + 4);

    // Freeing the managers also resets the lookup pointer, so later queries answer 0 as they did
    // before the table was made.
    main.FreeManagers();
    EXPECT_EQ(main.pclNameValueLookup, nullptr);
    EXPECT_EQ(main.GetUniqueFromHash("ANITYPE_ATTACK"), 0);
}

TEST_F(NameValueTableTest, KindAttributeCellsParseToTheirBits) {
    AtbNameTable atb, area, block;
    RegisterKindAtbNames(atb);
    RegisterServiceAreaAtbNames(area);
    RegisterBlockNames(block);
    EXPECT_EQ(atb.GetCount(), 32);
    // A bar and a space both separate names. ATB_MOVE is 1 and the other two names supply the
    // remaining 6.
    EXPECT_EQ(atb.Parse("ATB_MOVE|ATB_ATTACK ATB_HERO"), 7u);
    // An unknown name adds no bit and does not spoil the rest of the cell.
    EXPECT_EQ(atb.Parse("ATB_MOVE ATB_UNKNOWN"), 1u);
    EXPECT_EQ(atb.Parse("ATB_EVENT|ATB_TRANSFORM"), 0xC0000000u);
    EXPECT_EQ(area.Parse("SERVICEAREA_ATB_USA|SERVICEAREA_ATB_EUROPE"), 160u);
    EXPECT_EQ(block.Parse("BLOCK_EVENT6 BLOCK_EVENT7"), 2048u + 8192u);
}
