/*
 * Writes small level, fame and reward tables into a temporary game folder, loads them through the
 * real loaders and checks the lookups built on them. The loaded tables and the recorded errors are
 * shared state that outlives a single test, so the fixture clears both around each one. Tests
 * therefore write their files first, load, and then compare return values and drained error
 * reports. Later tests go on to the person record's experience functions, which depend on the same
 * thresholds, and to the level-up rewards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/characters/LevelTables.h"
#include "common/records/LevelThresholds.h"
#include "common/records/PersonBasicInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;

namespace {

// Five lines of head, then one line a row: the row number, the threshold, a third value and a fourth.
std::string LevelText(SI32 rows, SI64 (*threshold)(SI32)) {
    // The first five lines are skipped by count, not by content, so adding or dropping one here
    // would shift every row.
    std::string text = "LEVEL TABLE\r\n\r\nlevel\texp\r\n-----\r\nvalues\r\n";
    for (SI32 i = 0; i < rows; ++i)
        text += std::to_string(i + 1) + "\t" + std::to_string(threshold(i)) + " 7\t-9\r\n";
    return text;
}
// The LL suffix makes the product 64-bit; 100 * 40000000 would overflow a 32-bit integer.
SI64 Linear(SI32 row) { return (row + 1) * 40000000LL; }  // row 99 reaches 4,000,000,000
SI64 Small(SI32 row) { return (row + 1) * 100LL; }

// Taking the errors also empties the record, so each call returns only what was reported since the
// previous one.
std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

class LevelTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        ClearLevelTables();
    }
    void TearDown() override {
        ClearLevelTables();
        platform::TakeRecordedErrors();
    }
    void WriteBoth(const std::string& levels, const std::string& fame, FileForm form) {
        testsupport::WriteGameFile("LevelUpExp.dat", levels, form);
        testsupport::WriteGameFile("LevelUpFame.dat", fame, form);
    }

    // Members are built before SetUp and destroyed after TearDown, so the folder and the main
    // object exist for the whole test.
    testsupport::TempGameFolder dir;
    // the client shows reports through the error sink (the server logs them)
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT, ConstServiceArea_Korea};
};

}  // namespace

TEST_F(LevelTablesTest, FiveHeadLinesThenOneRowALineInEitherForm) {
    for (FileForm form : {FileForm::Plain, FileForm::Container}) {
        SCOPED_TRACE(form == FileForm::Plain ? "plain" : "container");
        // The second pass must not succeed on rows left over from the first.
        ClearLevelTables();
        // 101 data lines: the last is ignored
        std::string levels = LevelText(100, Linear) + "101\t99\t99\t99\r\n";
        WriteBoth(levels, LevelText(100, Small), form);
        ASSERT_EQ(LoadLevelTables(), 1);
        EXPECT_TRUE(Reports().empty());
        for (SI32 row : {0, 1, 58, 99}) {
            ASSERT_NE(GetLevelRow(row), nullptr);
            EXPECT_EQ(GetLevelRow(row)->siValue1, row + 1);
            EXPECT_EQ(GetLevelRow(row)->siThreshold, Linear(row));
            EXPECT_EQ(GetLevelRow(row)->siValue3, 7);
        }
        // Rows count from 0 and levels from 1, so row 99 is level 100 and row 100 is out of range.
        EXPECT_EQ(GetLevelRow(100), nullptr);
        EXPECT_EQ(GetFameRow(99)->siThreshold, 10000);

        // Zero or negative experience gives level 1, while a positive amount below the first
        // threshold gives 0. From there a level starts at its own row's threshold: 3,000,000,000 /
        // 40,000,000 = 75.
        EXPECT_EQ(GetLevelFromExp(0), 1);
        EXPECT_EQ(GetLevelFromExp(-5), 1);
        EXPECT_EQ(GetLevelFromExp(39999999), 0);
        EXPECT_EQ(GetLevelFromExp(40000000), 1);
        // experience past the 32-bit range finds its level
        EXPECT_EQ(GetLevelFromExp(3000000000LL), 75);
        EXPECT_EQ(GetLevelFromExp(4000000000LL), 100);
        EXPECT_EQ(GetExpForLevel(0), 0);
        EXPECT_EQ(GetExpForLevel(1), Linear(0));
        EXPECT_EQ(GetExpForLevel(100), Linear(99));
        EXPECT_EQ(GetExpForLevel(101), 0);
        EXPECT_EQ(GetFameExpForLevel(3), 300);
        EXPECT_EQ(GetFameExpForLevel(0), 0);
        EXPECT_EQ(GetFameLevelFromExp(250), 2);
        // Unlike the level lookup, which gives 100 at its last threshold, the fame lookup gives 0
        // at its own, 10000.
        EXPECT_EQ(GetFameLevelFromExp(10000), 0);
    }
}

TEST_F(LevelTablesTest, AShortTableEndsAtLevel100) {
    WriteBoth(LevelText(60, Small), LevelText(3, Small), FileForm::Plain);
    ASSERT_EQ(LoadLevelTables(), 1);
    EXPECT_EQ(GetLevelRow(59)->siThreshold, 6000);
    // Rows absent from the file stay zero and the load still succeeds. 5999 lies between rows 58
    // and 59 (5900 and 6000), giving level 59; from 6000 up no later threshold is larger, and the
    // result is 100.
    EXPECT_EQ(GetLevelRow(60)->siThreshold, 0);
    EXPECT_EQ(GetLevelFromExp(5999), 59);
    EXPECT_EQ(GetLevelFromExp(6000), 100);
    EXPECT_EQ(GetLevelFromExp(1000000), 100);
}

TEST_F(LevelTablesTest, LinesWithFewerNumbersKeepTheRest) {
    // After the five head lines, "10 20" is row 0, the blank line still uses up row 1, and the
    // indented line is row 2, whose numbers past the third do not disturb the fields checked.
    const std::string text = "1\n2\n3\n4\n5\n10 20\n\n  30 40 50 60 70\nx\n";
    ParseLevelTable(text.data(), text.size(), false);
    EXPECT_EQ(GetLevelRow(0)->siValue1, 10);
    EXPECT_EQ(GetLevelRow(0)->siThreshold, 20);
    EXPECT_EQ(GetLevelRow(0)->siValue3, 0);
    EXPECT_EQ(GetLevelRow(1)->siThreshold, 0);
    EXPECT_EQ(GetLevelRow(2)->siThreshold, 40);
    EXPECT_EQ(GetLevelRow(2)->siValue3, 50);
}

TEST_F(LevelTablesTest, AMissingPlainFileIsReportedWithItsName) {
    EXPECT_EQ(LoadLevelTables(), 0);
    // Both files are missing, yet only the first is reported: the load stops at the first failure.
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error|File Open Error: LevelUpExp.dat"});
    testsupport::WriteGameFile("LevelUpExp.dat", LevelText(5, Small));
    EXPECT_EQ(LoadLevelTables(), 0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error|File Open Error fd3: LevelUpFame.dat"});
    // a container cut short is refused the same way
    std::string cut = LevelText(5, Small);
    testsupport::WriteGameFile("LevelUpFame.dat", cut, FileForm::Container);
    // Keeps only the first 30 bytes of the valid container just written.
    dir.Write("LevelUpFame.dat", dir.Read("LevelUpFame.dat").substr(0, 30));
    EXPECT_EQ(LoadLevelTables(), 0);
    EXPECT_EQ(Reports(), std::vector<std::string>{"Error|File Open Error fd3: LevelUpFame.dat"});
}

TEST_F(LevelTablesTest, TheRecordsExperienceTestsReadTheTables) {
    WriteBoth(LevelText(100, Small), LevelText(100, Small), FileForm::Plain);
    ASSERT_EQ(LoadLevelTables(), 1);
    ASSERT_NE(GetLevelThresholds(), nullptr);
    cltPIPInfo ip;
    ip.clCommon.siLevel = 5;
    ip.clCommon.siExp = 500;
    EXPECT_EQ(ip.AddExp(0), 0);
    EXPECT_EQ(ip.AddExp(-10), 0);
    EXPECT_EQ(ip.clCommon.siExp, 500);
    // 500 + 99 = 599 stays below the threshold of 600 and returns 0; the next single point reaches
    // it and returns 1.
    EXPECT_EQ(ip.AddExp(99), 0);  // row 5 ends at 600
    EXPECT_EQ(ip.AddExp(1), 1);
    // At level 100 there is no further level to reach, so even a huge gain returns 0.
    ip.clCommon.siLevel = 100;
    EXPECT_EQ(ip.AddExp(1000000), 0);
    EXPECT_EQ(ip.AddExp(0x7FFFFFFFFFFFFFFFLL), 0);
    EXPECT_EQ(ip.clCommon.siExp, 0x7FFFFFFFFFFFFFFFLL);  // held at the top, not wrapped

    ip.siFameLevel = 2;
    ip.siFameExp = 250;
    EXPECT_FALSE(ip.AddFameExp(-1));
    EXPECT_EQ(ip.siFameExp, 250);
    EXPECT_FALSE(ip.AddFameExp(49));  // 299: fame level 2
    // 299 + 1 = 300 meets the threshold of fame level 3.
    EXPECT_TRUE(ip.AddFameExp(1));
}

TEST_F(LevelTablesTest, RewardsFillTwoSlotsALevel) {
    const std::string head = "<data>\nlevel\tunique\tnum\tannounce\ttext\n";
    // Level 10 has three rows for two slots, and levels 0 and 101 lie just outside the valid
    // range. Each bad row is reported in file order and skipped, and the load still returns true.
    testsupport::WriteTable("ServerData\\LevelUpRewardK.txt",
                            head + "10\t5000\t3\t1\tfirst\n10\t5001\t1\t0\tsecond\n10\t5002\t1\t0\tthird\n" +
                                "0\t5003\t1\t0\tlow\n101\t5004\t1\t0\thigh\n100\t5005\t2\t-1\tlast\n",
                            FileForm::Container);
    EXPECT_TRUE(LoadLevelupReward());
    EXPECT_EQ(Reports(), (std::vector<std::string>{"Error|NoMore Item Reward", "Error|Invalid Level",
                                                   "Error|Invalid Level"}));
    SI32 uniques[2] = {-1, -1}, nums[2] = {-1, -1};
    SI16 announces[2] = {-1, -1};
    ASSERT_EQ(GetLevelUpReward(10, uniques, nums, announces), 1);
    EXPECT_EQ(uniques[0], 5000);
    EXPECT_EQ(nums[0], 3);
    EXPECT_EQ(announces[0], 1);
    EXPECT_EQ(uniques[1], 5001);
    ASSERT_EQ(GetLevelUpReward(100, uniques, nums, announces), 1);
    EXPECT_EQ(uniques[0], 5005);
    EXPECT_EQ(announces[0], -1);
    // The arrays still hold level 10's answer, so a 0 here shows that an empty slot is written out
    // rather than left at 5001.
    EXPECT_EQ(uniques[1], 0);
    EXPECT_EQ(GetLevelUpReward(0, uniques, nums, announces), 0);
    EXPECT_EQ(GetLevelUpReward(101, uniques, nums, announces), 0);
    EXPECT_EQ(GetLevelUpReward(10, uniques, nullptr, announces), 0);

    cltLevelUpReward row;
    row.Clear();
    // Slot 2 is past the end and counts as in use, so a search for a free slot never picks it.
    EXPECT_TRUE(row.IsSlotInUse(2));
    EXPECT_FALSE(row.SetSlot(-1, 1, 1, 0));
    EXPECT_FALSE(row.IsSlotInUse(1));
    // A zero in the second argument still leaves the slot in use, because the 4 beside it is not
    // zero.
    EXPECT_TRUE(row.SetSlot(1, 0, 4, 0));
    EXPECT_TRUE(row.IsSlotInUse(1));
}

TEST_F(LevelTablesTest, AMissingRewardFileIsReported) {
    EXPECT_FALSE(LoadLevelupReward());
    EXPECT_EQ(Reports(), std::vector<std::string>{"LoadLevelupReward()|LoadError:[ServerData\\LevelUpRewardK.txt]"});
    // The name is worked out on each load, so changing the area between two calls changes the
    // reported name.
    main.uiServiceArea = 0;  // no area: no name, a plain file
    EXPECT_FALSE(LoadLevelupReward());
    EXPECT_EQ(Reports(), std::vector<std::string>{"LoadLevelupReward()|LoadError:[]"});
}
