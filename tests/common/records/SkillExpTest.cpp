#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/SkillLevelUpExp.h"
#include "tests/common/records/SkillsTestSupport.h"
#include "tests/support/TestMainObject.h"

using skilltest::SkillFolder;
using skilltest::TakeReports;
using testsupport::FileForm;
using testsupport::TestMainObject;

namespace {

struct GlobalTableScope {
    ~GlobalTableScope() { g_clSkillExpTable.Clear(); }
};

}  // namespace

// The fixture's rows: 0, 100, 250, 450, ... up to 127,750 at level 70.
TEST(SkillExpTable, ReadsPlainAndContainerFiles) {
    GlobalTableScope scope;
    for (FileForm form : {FileForm::Plain, FileForm::Container}) {
        SCOPED_TRACE(form == FileForm::Plain ? "plain" : "container");
        SkillFolder folder(skilltest::kLevelUpExp, form);
        TestMainObject main(PROGRAMMODE_CLIENT);
        ASSERT_TRUE(LoadSkillLevelUpExp());
        EXPECT_EQ(TakeReports(), std::vector<std::string>{});

        const struct {
            SI32 exp;
            SI32 level;
        } cases[] = {{0, 0}, {99, 0}, {100, 1}, {249, 1}, {250, 2}, {127749, 69}, {127750, 70},
                     {2000000000, 70}, {-1, -1}};
        for (const auto& c : cases) EXPECT_EQ(GetSkillExpLevel(c.exp), c.level) << c.exp;
        EXPECT_EQ(GetSkillRequiredExp(1), 100);
        EXPECT_EQ(GetSkillRequiredExp(70), 127750);
        EXPECT_EQ(GetSkillRequiredExp(0), 0);
        EXPECT_EQ(GetSkillRequiredExp(71), 0);
        const cltSkillExpRow* row = g_clSkillExpTable.GetRow(70);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->siLevel, 70);
        EXPECT_EQ(row->siValue, 700);
        EXPECT_EQ(g_clSkillExpTable.GetRow(71), nullptr);
        EXPECT_EQ(g_clSkillExpTable.GetRow(-1), nullptr);
    }
}

// Without the file the table stays empty: reported, and no skill gets experience levels from it.
TEST(SkillExpTable, AMissingFileIsReportedAndGivesLevelZero) {
    GlobalTableScope scope;
    SkillFolder folder(0);
    TestMainObject main(PROGRAMMODE_CLIENT);
    EXPECT_FALSE(LoadSkillLevelUpExp());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Error|File Open Error"});
    EXPECT_FALSE(g_clSkillExpTable.IsLoaded());
    for (SI32 exp : {0, 100, 1000000}) EXPECT_EQ(GetSkillExpLevel(exp), 0) << exp;
}

TEST(SkillExpTable, AContainerThatDoesNotFitItsBufferIsRefused) {
    GlobalTableScope scope;
    SkillFolder folder(0);
    TestMainObject main(PROGRAMMODE_CLIENT);
    std::string body = testsupport::ReadFixture("skills/SkillLevelUpExp.dat");
    body.resize(cltSkillExpTable::kTextBufferSize, ' ');  // no room left for the terminator
    testsupport::WriteGameFile("SkillLevelUpExp.dat", body, FileForm::Container);
    EXPECT_FALSE(LoadSkillLevelUpExp());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Error|File Open Error"});
    EXPECT_EQ(GetSkillExpLevel(5000), 0);

    body.resize(cltSkillExpTable::kTextBufferSize - 1);
    testsupport::WriteGameFile("SkillLevelUpExp.dat", body, FileForm::Container);
    EXPECT_TRUE(LoadSkillLevelUpExp());
    EXPECT_EQ(GetSkillExpLevel(250), 2);
}

// Lines are rows after the five header lines; short and odd rows keep what they hold.
TEST(SkillExpTable, ParsesRowsFromText) {
    const std::string text =
        "h1\nh2\r\nh3\r\n\r\nh5\r\n"
        "0 0 5 9\r\n"
        "1 10\r\n"
        "\r\n"          // row 2 stays zero
        "3 x 7\r\n"     // stops at the text: level only
        "4 99999999999 1\n"  // beyond 32 bits: clamped
        "5 -20 1 1 1 1";     // the last line needs no line end
    cltSkillExpTable table;
    table.ParseText(text.data(), text.size());
    ASSERT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.GetRow(0)->siValue, 5);
    EXPECT_EQ(table.GetRow(1)->siExp, 10);
    EXPECT_EQ(table.GetRow(1)->siValue, 0);
    EXPECT_EQ(table.GetRow(2)->siLevel, 0);
    EXPECT_EQ(table.GetRow(3)->siLevel, 3);
    EXPECT_EQ(table.GetRow(3)->siExp, 0);
    EXPECT_EQ(table.GetRow(4)->siExp, 2147483647);
    EXPECT_EQ(table.GetRow(5)->siExp, -20);
    EXPECT_EQ(table.GetExpLevel(0), 0);   // row 1 (10) is the first above 0
    EXPECT_EQ(table.GetExpLevel(10), 3);  // rows 2 and 3 are 0; row 4 is above

    // Rows past 70 are ignored.
    std::string many = "a\nb\nc\nd\ne\n";
    for (int i = 0; i < 100; ++i) many += std::to_string(i) + " " + std::to_string(i * 10) + " 0 0\n";
    table.Clear();
    table.ParseText(many.data(), many.size());
    EXPECT_EQ(table.GetRow(70)->siExp, 700);
    EXPECT_EQ(table.GetExpLevel(100000), 70);
}
