#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NTextMgr.h"
#include "common/records/DataTextFormat.h"
#include "common/records/DateMoney.h"
#include "tests/common/records/RecordsTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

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
    char buf[256] = "X:";
    c.GetText(buf, sizeof buf);
    EXPECT_STREQ(buf, "X:Fee 5000000000 for 2 years. From 10-6-15 0\xBD\xC3");
    char small[12] = "";
    c.GetText(small, sizeof small);
    EXPECT_STREQ(small, "Fee 5000000");
    c.GetText(nullptr, 10);  // nothing happens
}

TEST(DataTextFormat, ConversionsMustMatchTheirArguments) {
    char out[64];
    struct Case {
        const char* format;
        std::initializer_list<cltDataTextArg> args;
        bool ok;
        const char* expect;
    };
    const Case cases[] = {
        {"%I64d won, %d years", {SI64{20000000000LL}, SI32{3}}, true, "20000000000 won, 3 years"},
        {"%lld/%ld/%I32d", {SI64{-1}, SI32{2}, SI32{3}}, true, "-1/2/3"},
        {"%05d|%-3d|%+d", {SI32{42}, SI32{7}, SI32{9}}, true, "00042|7  |+9"},
        {"%x %X %u", {SI32{-1}, SI32{255}, SI32{-1}}, true, "ffffffff FF 4294967295"},
        {"%I64x", {SI64{-1}}, true, "ffffffffffffffff"},
        {"100%% of %s", {"all"}, true, "100% of all"},
        {"%.2s", {"abcdef"}, true, "ab"},
        {"no numbers", {SI32{1}}, true, "no numbers"},  // unused arguments are allowed
        {"%d", {SI64{1}}, false, ""},                   // a 64-bit value for a 32-bit conversion
        {"%I64d", {SI32{1}}, false, ""},
        {"%s", {SI32{1}}, false, ""},
        {"%d", {"text"}, false, ""},
        {"%d %d", {SI32{1}}, false, ""},                // too few arguments
        {"%n", {SI32{1}}, false, ""},
        {"%*d", {SI32{1}, SI32{2}}, false, ""},
        {"%1000d", {SI32{1}}, false, ""},
        {"%hd", {SI32{1}}, false, ""},
        {"%f", {SI32{1}}, false, ""},
        {"ends with %", {}, false, ""},
    };
    for (const Case& c : cases) {
        std::memset(out, 'z', sizeof out);
        EXPECT_EQ(FormatDataText(out, sizeof out, c.format, c.args), c.ok) << c.format;
        EXPECT_STREQ(out, c.expect) << c.format;
    }
    EXPECT_FALSE(FormatDataText(out, sizeof out, nullptr, {}));
    EXPECT_STREQ(out, "");
    EXPECT_FALSE(FormatDataText(nullptr, 10, "x", {}));
}

TEST(DataTextFormat, CutsOnACharacterBoundary) {
    CodePageScope cp(platform::CodePage::CP949);
    char out[6];
    ASSERT_TRUE(FormatDataText(out, sizeof out, "a%s", {"\xC7\xD1\xC7\xD1\xC7\xD1"}));
    EXPECT_STREQ(out, "a\xC7\xD1\xC7\xD1");
    std::string longText(3000, 'q');
    char big[2048];
    ASSERT_TRUE(FormatDataText(big, sizeof big, "%s!", {longText.c_str()}));
    EXPECT_EQ(std::string(big), std::string(2047, 'q'));
}
