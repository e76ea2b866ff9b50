/*
 * Checks a printf-like formatter that takes its format from data and compares each conversion with
 * the type of its argument before using it. A mismatch, too few arguments or an unsupported
 * conversion gives false and an empty text. A result that is too long is cut to the buffer and
 * still counts as success.
 */
#include "tests/support/CodePageScope.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "platform/CodePage.h"

using testsupport::CodePageScope;

TEST(DataTextFormat, ConversionsMustMatchTheirArguments) {
    char out[64];
    struct Case {
        const char* format;
        std::initializer_list<cltDataTextArg> args;
        bool ok;
        const char* expect;
    };
    // Arguments match by type, not by value: '%' passed as a character suits %c, while the number
    // 37 is refused. The two %n and %*d rows fail even though enough arguments are given.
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
        {"%d%c", {SI32{5}, '%'}, true, "5%"},
        {"%c", {SI32{37}}, false, ""},
        {"ends with %", {}, false, ""},
    };
    for (const Case& c : cases) {
        // The buffer starts full of 'z', so an empty result shows that a refused format clears it.
        // "%d %d" with one argument leaves no half-written "1 " behind.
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
    // Six bytes hold "a", two characters of two bytes each and the closing zero; the third
    // character is dropped whole.
    ASSERT_TRUE(FormatDataText(out, sizeof out, "a%s", {"\xC7\xD1\xC7\xD1\xC7\xD1"}));
    EXPECT_STREQ(out, "a\xC7\xD1\xC7\xD1");
    std::string longText(3000, 'q');
    char big[2048];
    // 3000 letters and "!" are cut to 2047 bytes plus the zero, and the call answers true, so the
    // return value does not tell that text was lost.
    ASSERT_TRUE(FormatDataText(big, sizeof big, "%s!", {longText.c_str()}));
    EXPECT_EQ(std::string(big), std::string(2047, 'q'));
}

TEST(DataTextFormat, DoublesForTheDropTexts) {
    struct Case {
        const char* format;
        bool ok;
        const char* text;
    };
    const Case cases[] = {
        {"%d-%d (%.2f%%)", true, "2-5 (12.50%)"},
        {"%ld~%I32d %6.1f", true, "2~5   12.5"},
        {"count %d", true, "count 2"},  // arguments beyond the conversions are not used
        {"%s-%d", false, ""},
        {"%d-%d %d", false, ""},  // the third argument is a double
        {"%I64d", false, ""},
        {"%d %d %f %d", false, ""},  // too few arguments
        {"%1234d", false, ""},
        {"%d%", false, ""},
        {"%n", false, ""},
    };
    for (const Case& c : cases) {
        char out[64] = "junk";
        // Every case gets the same arguments 2, 5 and 12.5. A third %d therefore fails on the
        // double, and "%d %d %f %d" fails for want of a fourth argument.
        EXPECT_EQ(FormatDataText(out, sizeof out, c.format, {SI32(2), SI32(5), 12.5}), c.ok) << c.format;
        EXPECT_STREQ(out, c.text) << c.format;
    }
    char small[6];
    // "12345-678" loses everything from the dash on, since only five characters fit before the
    // zero.
    EXPECT_TRUE(FormatDataText(small, sizeof small, "%d-%d", {12345, 678}));
    EXPECT_STREQ(small, "12345");
}
