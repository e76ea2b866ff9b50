/*
 * Pins the exact output of the text helpers: bounded copies, template filling, number formatting
 * and numbered tokens, together with the random draw within a range. Several results depend on
 * state outside the call, namely the code page, the service area file, the loaded main texts and
 * the random script. The tests set that state first and put it back or clear it, so their order
 * does not matter. Double-byte texts are compared as escaped bytes.
 */
#include "tests/support/CodePageScope.h"
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

using testsupport::CodePageScope;

using testsupport::TempGameFolder;

TEST(CopyStringN, CopiesBoundedAndKeepsDoubleByteCharactersWhole) {
    CopyStringN(nullptr, "abc", 4);  // nothing happens
    char buf[8];
    // Eight bytes include the terminator, so the buffer is still a valid string when the calls
    // with sizes 0 and -1 write nothing.
    std::memcpy(buf, "zzzzzzz", 8);
    CopyStringN(buf, "abc", 0);
    EXPECT_STREQ(buf, "zzzzzzz");
    CopyStringN(buf, "abc", -1);
    EXPECT_STREQ(buf, "zzzzzzz");
    CopyStringN(buf, nullptr, 8);
    EXPECT_STREQ(buf, "");
    CopyStringN(buf, "abcdefghij", 8);
    EXPECT_STREQ(buf, "abcdefg");
    CopyStringN(buf, "abc", 8);
    EXPECT_STREQ(buf, "abc");
    // a field filled to its end without a terminator: its first size - 1 bytes, nothing read past
    // it (the heap block ends there) and nothing of what follows it in a record
    auto field = std::make_unique<char[]>(8);
    std::memset(field.get(), 'n', 8);
    CopyStringN(buf, field.get(), 8);
    EXPECT_STREQ(buf, "nnnnnnn");
    struct {
        char name[4];
        char next[4];
    } record;
    // The seven letters and the terminator fill both fields: name gets "abcd" without an end, and
    // next follows it directly.
    std::memcpy(&record, "abcdXYZ", 8);
    char small[8];
    CopyStringN(small, record.name, sizeof record.name);
    EXPECT_STREQ(small, "abc");

    CodePageScope korean(platform::CodePage::CP949);
    // Size 4 leaves three bytes for text. After "ab" only the lead byte of the letter would fit,
    // so the whole letter is dropped. The code page must be set first, as it decides which bytes
    // are lead bytes.
    CopyStringN(buf, "ab\xC7\xCF\xB3\xAA", 4);  // the first Korean letter does not fit whole
    EXPECT_STREQ(buf, "ab");
}

TEST(FillTextTemplate, FillsNamedPlaceholdersAndCutsToTheOutput) {
    // Unknown and empty names are replaced by nothing. A mark without a partner disappears but the
    // text after it stays, and a closing mark does not open the next placeholder, so two names may
    // touch.
    struct Case {
        const char* tmpl;
        const char* expected;
    } cases[] = {
        {"#year#-#month#", "2009-3"},
        {"Lv #level#!", "Lv 10!"},
        {"a#unknown#b", "ab"},
        {"a##b", "ab"},
        {"end #abc", "end abc"},
        {"#month##month#", "33"},
        {"no marks", "no marks"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        // The values follow as pairs of name and text. The null ends the list, as a variadic call
        // cannot count its arguments.
        FillTextTemplate(out, sizeof out, c.tmpl, "year", "2009", "month", "3", "level", "10", nullptr);
        EXPECT_STREQ(out, c.expected) << c.tmpl;
    }

    char out[64];
    // When a name is given twice, the first pair wins.
    FillTextTemplate(out, sizeof out, "#a#", "a", "first", "a", "second", nullptr);
    EXPECT_STREQ(out, "first");
    FillTextTemplate(out, sizeof out, "#a#|#b#", "a", "x", nullptr, "b", "y");  // the list ends at a null name
    EXPECT_STREQ(out, "x|");
    // A name of 64 characters is not matched although the list holds the same name: the
    // placeholder vanishes and only the full stop remains.
    std::string longName(64, 'n');
    FillTextTemplate(out, sizeof out, ("#" + longName + "#.").c_str(), longName.c_str(), "v", nullptr);
    EXPECT_STREQ(out, ".");

    char small[8];
    // Seven characters fit: the six digits and the blank.
    FillTextTemplate(small, sizeof small, "#value# gold", "value", "123456", nullptr);
    EXPECT_STREQ(small, "123456 ");
    FillTextTemplate(small, sizeof small, nullptr, nullptr);
    EXPECT_STREQ(small, "");
}

TEST(FormatNumberWithCommas, WritesGroupsEveryExtremeAndCutsToTheBuffer) {
    // The sign does not count as a digit, so six digits get no leading comma, with or without it.
    // LLONG_MIN has no positive counterpart in 64 bits, so simply negating it would overflow.
    struct Case {
        SI64 value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-1234567, "-1,234,567"},
        {100000, "100,000"},
        {LLONG_MAX, "9,223,372,036,854,775,807"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        char out[32];
        FormatNumberWithCommas(c.value, out, sizeof out);
        EXPECT_STREQ(out, c.expected) << c.value;
    }
    char out[12];
    FormatNumberWithCommas(1000, out, sizeof out, " gold");
    EXPECT_STREQ(out, "1,000 gold");
    // The buffer holds eleven characters. The number takes nine of them, which leaves two for the
    // suffix.
    FormatNumberWithCommas(1000000, out, sizeof out, " gold");  // suffix cut to the room left
    EXPECT_STREQ(out, "1,000,000 g");
    FormatNumberWithCommas(LLONG_MIN, out, sizeof out);  // digits cut as well
    EXPECT_STREQ(out, "-9,223,372,");
    // Ten bytes are the nine letters and the terminator. Size 0 must not write even a terminator.
    std::memcpy(out, "untouched", 10);
    FormatNumberWithCommas(5, out, 0);
    EXPECT_STREQ(out, "untouched");
}

TEST(FormatNumberWithUnits, WritesKoreanUnitWordsAsCp949Bytes) {
    TempGameFolder dir;  // no ServiceArea.txt: the Korean words
    // The literals are split because a hex escape would otherwise swallow the digit that follows
    // it. Units whose digit is zero are left out, a digit 1 before a unit is written, and negative
    // values are shown as 0.
    struct Case {
        SI64 value;
        const char* expected;
    } cases[] = {
        {12345, "1\xB8\xB8" "2\xC3\xB5" "3\xB9\xE9" "4\xBD\xCA" "5"},  // 1만2천3백4십5
        {100001234, "1\xBE\xEF" "1\xC3\xB5" "2\xB9\xE9" "3\xBD\xCA" "4"},  // 1억1천2백3십4
        {10000, "1\xB8\xB8"},  // 1만
        {7, "7"},
        {20, "2\xBD\xCA"},  // 2십
        {0, "0"},
        {-5, "0"},
        // two groups of zeros in a row: 1조5, not 1조만5
        {1000000000005LL, "1\xC1\xB6" "5"},
        {10000000000000000LL, "1\xB0\xE6"},  // 1경
    };
    for (const Case& c : cases) {
        char out[64];
        FormatNumberWithUnits(c.value, out, sizeof out);
        EXPECT_STREQ(out, c.expected) << c.value;
    }
    char out[16];
    FormatNumberWithUnits(-5, out, sizeof out, "won");
    EXPECT_STREQ(out, "0won");
    // The result is 10 bytes long in a buffer of 16, so it is the limit on the suffix that cuts
    // here and not the room.
    FormatNumberWithUnits(20, out, sizeof out, " gold coins");  // the suffix keeps seven characters
    EXPECT_STREQ(out, "2\xBD\xCA gold c");
    char tiny[5];
    // Four bytes are free: the 1, one double-byte letter and the 2 fill them exactly.
    FormatNumberWithUnits(12345, tiny, sizeof tiny);  // never half a letter
    EXPECT_STREQ(tiny, "1\xB8\xB8" "2");
}

TEST(FormatNumberWithUnits, TakesTheEditionFromServiceAreaTxt) {
    TempGameFolder dir;
    dir.Write("ServiceArea.txt", "SERVICEAREA_ENGLISH\r\n");
    char out[64];
    FormatNumberWithUnits(12345, out, sizeof out, " gold");
    EXPECT_STREQ(out, "12345 gold");
    // The file is rewritten between the calls and the next result follows it, so the edition is
    // not fixed by the first call.
    dir.Write("ServiceArea.txt", "SERVICEAREA_TAIWAN");
    FormatNumberWithUnits(20, out, sizeof out);
    EXPECT_STREQ(out, "2\xBD\xCA");

    // China and Japan take texts 5667 to 5672 of the main texts; 10^16 keeps the Korean word
    dir.Write("ServiceArea.txt", "SERVICEAREA_JAPAN");
    // Set before the load, because the texts are converted to the current code page when they are
    // read.
    CodePageScope japanese(platform::CodePage::CP932);
    testsupport::WriteTableFromFixture("TextMgr/TextMgr.txt", "textmgr/TextMgr.txt");
    g_clTextMgr.Init();
    ASSERT_TRUE(g_clTextMgr.LoadFile("TextMgr\\TextMgr.txt", 3));
    FormatNumberWithUnits(12345, out, sizeof out);
    EXPECT_STREQ(out, "1\x96\x9C" "2\x90\xE7" "3\x95\x53" "4\x8F\x5C" "5");  // 1万2千3百4十5
    FormatNumberWithUnits(10000000000000000LL, out, sizeof out);
    EXPECT_STREQ(out, "1\xB0\xE6");
    // Empties the global text manager so that later tests do not find these texts.
    g_clTextMgr.Init();
}

TEST(NumberToText, IntegerFormsWriteRadixSignAndCut) {
    static const std::string sixtyThreeOnes(63, '1');
    // A negative value gets a sign in base 10 but shows its bit pattern in base 16. CharToText
    // widens to 32 bits first, hence eight digits for -1. Bases 1 and 37 give an empty text, while
    // 36 still works. The largest 64-bit value needs 64 binary digits, of which 63 are kept.
    struct Case {
        NSmallText text;
        const char* expected;
    } cases[] = {
        {IntToText(255, 16), "ff"},
        {IntToText(-1, 16), "ffffffff"},
        {IntToText(-42), "-42"},
        {IntToText(INT_MIN), "-2147483648"},
        {IntToText(35, 36), "z"},
        {IntToText(5, 1), ""},
        {IntToText(5, 37), ""},
        {UIntToText(4294967295u), "4294967295"},
        {ShortToText(static_cast<SI16>(0xFFFF)), "-1"},
        {UShortToText(0xFFFF), "65535"},
        {CharToText(-1, 16), "ffffffff"},
        {UCharToText(255), "255"},
        {Int64ToText(LLONG_MIN), "-9223372036854775808"},
        {Int64ToText(-1, 16), "ffffffffffffffff"},
        {UInt64ToText(18446744073709551615ull), "18446744073709551615"},
        {UInt64ToText(18446744073709551615ull, 2), sixtyThreeOnes.c_str()},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.text, c.expected);
}

TEST(NumberToText, DecimalFormsUseWidthOnlyWhenNotPositive) {
    EXPECT_STREQ(FloatToText(3.14159f, -1, 2), "3.14");
    EXPECT_STREQ(FloatToText(3.14159f, 6, 2), "3.14");
    // A negative width pads on the right: "3.1" and five blanks make eight characters. The
    // positive 6 above adds no padding.
    EXPECT_STREQ(FloatToText(3.14159f, -8, 1), "3.1     ");
    // 2.5 lies exactly between two whole numbers and goes to the even one.
    EXPECT_STREQ(DoubleToText(2.5, 0, 0), "2");
    EXPECT_STREQ(DoubleToText(-0.125, -1, 3), "-0.125");
    EXPECT_STREQ(DoubleToText(1.0, -1, -3), "1");
    // Written out, 1e300 has over 300 digits. The decimal forms keep 62 characters, one fewer than
    // the integer forms.
    EXPECT_EQ(std::strlen(DoubleToText(1e300, -1, 2)), 62u);
    EXPECT_EQ(std::strlen(DoubleToText(1.0, INT_MIN, INT_MAX)), 62u);
}

TEST(RandomInRange, AddsTheDrawModuloTheRangeAndAnswersLowForAnEmptyRange) {
    platform::ScriptGameRand({5, 32767, 7});
    EXPECT_EQ(RandomInRange(10, 12), 12);  // 10 + 5 % 3
    // This range has 2^32 values, which a 32-bit count would turn into 0, and a modulo by 0 is
    // undefined. In 64 bits, 32767 stays as it is.
    EXPECT_EQ(RandomInRange(INT_MIN, INT_MAX), INT_MIN + 32767);  // the range taken in 64 bits
    EXPECT_EQ(RandomInRange(3, 3), 3);
    EXPECT_EQ(RandomInRange(3, 2), 3);
    EXPECT_EQ(RandomInRange(3, -100), 3);
    // The scripted 7 is still the next draw, which proves that the three calls before took none.
    EXPECT_EQ(platform::GameRand(), 7);  // empty ranges draw nothing
    platform::ClearGameRandScript();
}

TEST(NTextFormatter, FillsNumberedTokensInTheOrderOfTheArguments) {
    NTextFormatter f;
    f.SetFormat("{2} and {1}");
    f.AddArg("A");
    f.AddArg("B");
    EXPECT_STREQ(f.GetText(), "B and A");

    // SetFormat starts the numbering again, so the next argument that counts fills {1}.
    f.SetFormat("{1}/{3}/{2}");
    f.AddArg(static_cast<const char*>(nullptr));  // ignored, uses up no number
    // An SI8 is written as a number, not as a character.
    f.AddArg(static_cast<SI8>(-1));
    f.AddArg(static_cast<UI16>(65535));
    f.AddArg(INT64_MIN);
    EXPECT_STREQ(f.GetText(), "-1/-9223372036854775808/65535");
    EXPECT_EQ(f.GetArgCount(), 3);

    // An argument fills the first token with its number, so the second {1} stays in the text. As a
    // float, 1.005 is slightly below that value and rounds to 1.00.
    f.SetFormat("{1} {1} {3}");
    f.AddArg(1.005f);
    f.AddArg(7);  // no {2}: the number is used up
    f.AddArg(2.0);
    EXPECT_STREQ(f.GetText(), "1.00 {1} 2.00");
    // A null format leaves the finished text as it was.
    f.SetFormat(nullptr);
    EXPECT_STREQ(f.GetText(), "1.00 {1} 2.00");

    std::string big(2040, 'x');
    f.SetFormat((big + "{1}").c_str());
    f.AddArg("0123456789");
    EXPECT_EQ(std::strlen(f.GetText()), NTextFormatter::kSize - 1);
    // 2,040 letters leave room for seven of the ten digits.
    EXPECT_EQ(std::string(f.GetText()).substr(2040), "0123456");
}
