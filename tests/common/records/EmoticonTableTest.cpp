// The emoticon table read from Data/EmoticonInfo.txt.
#include <gtest/gtest.h>

#include <string>

#include "NLib/ServiceArea.h"
#include "common/records/cltEmoticonInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

using testsupport::FileForm;

// Rows 0..n-1: name "Emo<i>", code "<i>ab" cut to three, first frame 3i, count 1 + i % 4, hold i.
std::string Rows(int n, int zeroCountAt = -1) {
    // Two lines stand before the rows, the tag and the column names, and the columns are split by
    // tabs.
    std::string text = "<data>\nnumber\tname\tcode\tfirst\tcount\thold\n";
    for (int i = 0; i < n; ++i) {
        // Row 7 gets 1 + 7 % 4 = 4 frames and row 49 gets 1 + 49 % 4 = 2. The default of -1
        // matches no row, so no count is zero unless a caller asks for it.
        const int count = i == zeroCountAt ? 0 : 1 + i % 4;
        text += std::to_string(i) + "\tEmo" + std::to_string(i) + "\t" + std::to_string(i) + "ab\t" +
                std::to_string(3 * i) + "\t" + std::to_string(count) + "\t" + std::to_string(i) + "\n";
    }
    return text;
}

class EmoticonTable : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    // Takes away what a test recorded, so it does not turn up in the next test's error list.
    void TearDown() override { platform::TakeRecordedErrors(); }
    // gtest builds a new fixture object for each test, so each one starts with its own folder. It
    // outlives the main object and table, which are locals of the test body.
    testsupport::TempGameFolder dir;
};

TEST_F(EmoticonTable, SixtyRowsFillFiftyEntriesFromTheContainer) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    testsupport::WriteTable("Data/EmoticonInfo.txt", Rows(60), FileForm::Container);
    cltEmoticonInfo table;
    table.Load();
    // Rows 50 to 59 are dropped, and the empty error list below shows that this happens without a
    // report.
    EXPECT_EQ(table.GetCount(), 50);
    EXPECT_STREQ(table.GetName(7), "Emo7");
    EXPECT_STREQ(table.GetEntry(7), "7ab");
    EXPECT_STREQ(table.GetEntry(12), "12a");  // cut to three
    // Entry 49 is the last one kept: its first frame is 3 * 49 = 147.
    EXPECT_EQ(table.GetFirstFrame(49), 147);
    EXPECT_EQ(table.GetFrameCount(49), 2);
    EXPECT_EQ(table.GetHoldCount(49), 49);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(EmoticonTable, AZeroFrameCountEndsTheCountButLaterEntriesAreKept) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, 0);  // no area: the plain file
    std::string rows = Rows(20, 10);
    // The tab is part of the five characters searched for and is put back, so the row keeps its
    // columns.
    rows.replace(rows.find("Emo3\t"), 5, "AVeryLongEmoticonName\t");
    testsupport::WriteTable("Data/EmoticonInfo.txt", rows);
    cltEmoticonInfo table;
    table.Load();
    // Counting stops at row 10, the first with no frames, yet row 11 is still loaded with 1 + 11 %
    // 4 = 4 frames.
    EXPECT_EQ(table.GetCount(), 10);
    EXPECT_EQ(table.GetFrameCount(11), 4);
    EXPECT_STREQ(table.GetName(3), "AVeryLongEmoti");  // 14 bytes
}

TEST_F(EmoticonTable, IndexesOutsideTheTableAnswerEmptyAndAMissingFileLeavesItEmpty) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    cltEmoticonInfo table;
    table.Load();
    EXPECT_EQ(table.GetCount(), 0);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    // One filled entry makes sure that the empty answers below come from the index check and not
    // from an empty table. GetEntry answers null there, while GetName answers an empty string, so
    // callers must treat the two differently.
    ASSERT_TRUE(table.SetEntry(3, "abc", 1, 2, 3));
    for (SI16 index : {SI16{-1}, SI16{50}, SI16{7619}}) {
        EXPECT_STREQ(table.GetName(index), "") << index;
        EXPECT_EQ(table.GetEntry(index), nullptr) << index;
        EXPECT_EQ(table.GetFirstFrame(index), 0) << index;
        EXPECT_EQ(table.GetFrameCount(index), 0) << index;
        EXPECT_EQ(table.GetHoldCount(index), 0) << index;
    }
    // a plain file where the container is expected is not read
    testsupport::WriteTable("Data/EmoticonInfo.txt", Rows(5));
    // Entry 3 is removed first, so the count after Load depends on the file alone.
    table.Clear();
    table.Load();
    EXPECT_EQ(table.GetCount(), 0);
}

}  // namespace
