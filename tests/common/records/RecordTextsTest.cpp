/*
 * Checks the texts that cltDate and cltRentContract build from the format strings in the global
 * g_clTextMgr. The fixture loads a small table into column 1 before each test and resets the
 * manager afterwards, so the tests do not share texts. The methods fill buffers owned by the
 * caller, and the tests compare exact bytes, including what a short, null or zero-sized buffer
 * ends up with.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NTextMgr.h"
#include "common/records/DateMoney.h"
#include "tests/common/records/RecordsTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {
// The main texts of these records in column 1, loaded for one test.
class RecordTexts : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes = testsupport::TableBytes(
            "3808\t%d-%d-%d %d\xEC\x8B\x9C\n"  // "시" (hour) after the numbers
            "3510\tFee %I64d for %d years. \n"
            "3511\tFrom %s\n");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    }
    void TearDown() override { g_clTextMgr.Init(); }

    testsupport::TempGameFolder folder;
    testsupport::TestMainObject main{PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea};
    // Members are built before SetUp runs, so CP949 is already active when the table is loaded.
    // The hour sign goes in as UTF-8 (EC 8B 9C) and is expected back as the two bytes BD C3.
    CodePageScope cp{platform::CodePage::CP949};
};
}  // namespace

TEST_F(RecordTexts, DateTextFillsYearMonthDayHour) {
    cltDate d;
    d.Set(5, 3, 17, 12, 45);
    char buf[128];
    ASSERT_TRUE(d.GetDateText(buf, sizeof buf));
    EXPECT_STREQ(buf, "5-3-17 12\xBD\xC3");
    char small[11];  // "5-3-17 12" and half of the last character do not fit
    ASSERT_TRUE(d.GetDateText(small, sizeof small));
    EXPECT_STREQ(small, "5-3-17 12");
    EXPECT_FALSE(d.GetDateText(nullptr, 128));
    char untouched[4] = "abc";
    EXPECT_FALSE(d.GetDateText(untouched, 0));
    EXPECT_STREQ(untouched, "abc");
}

TEST_F(RecordTexts, RentTextAppendsFeePeriodAndDate) {
    cltDate start;
    start.Set(10, 6, 15, 0, 0);
    cltRentContract c;
    c.Set(5000000000LL, 2, &start);
    // GetText adds after what the buffer already holds, so each buffer must be a terminated string
    // before the call.
    char buf[256] = "X:";
    c.GetText(buf, sizeof buf);
    EXPECT_STREQ(buf, "X:Fee 5000000000 for 2 years. From 10-6-15 0\xBD\xC3");
    // Room for 11 characters and the terminator: "Fee " takes 4, the first 7 digits of the fee
    // take the rest.
    char small[12] = "";
    c.GetText(small, sizeof small);
    EXPECT_STREQ(small, "Fee 5000000");
    c.GetText(nullptr, 10);  // nothing happens
}


TEST_F(RecordTexts, YearMonthDayTextOfDayCounts) {
    // The fixture's table has no text 1644, so it is replaced for this test.
    g_clTextMgr.Init();
    const std::string bytes = testsupport::TableBytes("1644\t%d/%d/%d\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    // The cases follow 30-day months and 360-day years: 389 = 360 + 29 gives year 1, month 1, day
    // 30, and one day more starts month 2.
    struct {
        SI32 days;
        const char* text;
    } cases[] = {{0, "0/1/1"}, {389, "1/1/30"}, {390, "1/2/1"}};
    for (const auto& c : cases) {
        cltDate d;
        d.SetFromDays(c.days);
        char buf[128] = "x";
        EXPECT_EQ(d.GetYearMonthDayText(buf), 1);
        EXPECT_STREQ(buf, c.text) << c.days;
    }
    EXPECT_EQ(cltDate{}.GetYearMonthDayText(nullptr), 0);
}
