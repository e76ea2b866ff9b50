/*
 * Checks the conversions between UTF-16, UTF-8 and the code page in force, and the text helpers
 * that must know which bytes form one character. Apart from the service area test, each test sets
 * its code page with a CodePageScope, and the same bytes can give another result under another
 * page. Expected texts are written as raw bytes so that they do not depend on the encoding of the
 * source.
 */
#include "tests/support/CodePageScope.h"
#include <gtest/gtest.h>

#include <cstring>

#include "platform/CodePage.h"

using testsupport::CodePageScope;

TEST(CodePage, ServiceAreasPickTheirCodePages) {
    using platform::CodePage;
    // The areas are single bits. 8, 32 and 128 share CP1252, and so does 0, where no bit is set.
    struct { uint32_t area; CodePage cp; } cases[] = {
        {1, CodePage::CP949}, {2, CodePage::CP936}, {4, CodePage::CP932}, {8, CodePage::CP1252},
        {16, CodePage::CP950}, {32, CodePage::CP1252}, {64, CodePage::CP936}, {128, CodePage::CP1252},
        {0, CodePage::CP1252}};
    for (auto c : cases) EXPECT_EQ(platform::CodePageForServiceArea(c.area), c.cp) << c.area;
}

TEST(CodePage, Utf16CellsBecomeEditionBytes) {
    struct { platform::CodePage cp; const char16_t* utf16; const char* bytes; } cases[] = {
        {platform::CodePage::CP949, u"\uD55C\uAE00", "\xC7\xD1\xB1\xDB"},  // Korean "hangul"
        {platform::CodePage::CP932, u"\u65E5\u672C", "\x93\xFA\x96\x7B"},
        {platform::CodePage::CP936, u"\u4E2D", "\xD6\xD0"},
        {platform::CodePage::CP950, u"\u4E2D", "\xA4\xA4"},
        {platform::CodePage::CP1252, u"caf\u00E9", "caf\xE9"},
    };
    for (auto& c : cases) {
        CodePageScope scope(c.cp);
        char out[32];
        // The limit of 100 cells is far beyond these texts, so the terminating zero ends the
        // conversion. The result counts bytes without the terminator: two Korean characters give
        // 4.
        size_t n = platform::Utf16ToAnsi(c.utf16, 100, out, sizeof out);
        EXPECT_STREQ(out, c.bytes);
        EXPECT_EQ(n, std::strlen(c.bytes));
        EXPECT_EQ(platform::AnsiToUtf16(c.bytes), std::u16string(c.utf16));
    }
}

TEST(CodePage, CutsNeverSplitADoubleByteCharacter) {
    CodePageScope scope(platform::CodePage::CP949);
    // Room for three bytes and the terminator: 'a' and the first character fill it exactly, and
    // the second is left out whole.
    char out[4];
    platform::Utf16ToAnsi(u"a\uD55C\uAE00", 3, out, sizeof out);  // 'a' + 2 + 2 bytes into 3 bytes
    EXPECT_STREQ(out, "a\xC7\xD1");
    // Two bytes and the terminator. After 'a' one byte is free, too little for the pair C7 D1, so
    // the text ends at "a" and false reports the cut.
    char small[3];
    EXPECT_FALSE(platform::CopyText(small, sizeof small, "a\xC7\xD1"));
    EXPECT_STREQ(small, "a");
    // a source of exactly the destination's size, unterminated, is read no further
    const char full[3] = {'x', 'y', 'z'};
    EXPECT_FALSE(platform::CopyText(small, sizeof small, full));
    EXPECT_STREQ(small, "xy");
    EXPECT_TRUE(platform::IsLeadByte(0xC7));
    EXPECT_FALSE(platform::IsLeadByte('a'));
}

TEST(CodePage, UnmappableCharactersBecomeQuestionMarks) {
    CodePageScope scope(platform::CodePage::CP1252);
    EXPECT_EQ(platform::Utf16ToAnsi(std::u16string_view(u"a\uD55Cb")), "a?b");
    char out[8];
    // The question mark counts as one byte, so the four cells give 4.
    EXPECT_EQ(platform::Utf16ToAnsi(u"a\uD55Cb\u00E9", 10, out, sizeof out), 4u);
    EXPECT_STREQ(out, "a?b\xE9");
    // Three bytes hold two question marks and the terminator; the third character is dropped.
    EXPECT_EQ(platform::Utf16ToAnsi(u"\uD55C\uD55C\uD55C", 10, out, 3), 2u);  // cut to the buffer
    EXPECT_STREQ(out, "??");
    EXPECT_EQ(platform::Utf16ToAnsi(u"abc", 2, out, sizeof out), 2u);  // stops at the cell count
    EXPECT_STREQ(out, "ab");
}

TEST(CodePage, FindSkipsTrailBytes) {
    CodePageScope scope(platform::CodePage::CP932);
    // 0x83 0x5C is one character whose trail byte equals '\'
    const char* s = "\x83\x5C" "a\\b";
    // The bytes are 83 5C, 'a', 5C, 'b'. The 5C at index 1 belongs to the first character, so the
    // match is at index 3.
    EXPECT_EQ(platform::FindChar(s, '\\'), s + 3);
    EXPECT_EQ(platform::FindText(s, "\\b"), s + 3);
    // In CP1252 every byte is a character of its own, so the same search now stops at index 1.
    CodePageScope latin(platform::CodePage::CP1252);
    EXPECT_EQ(platform::FindChar(s, '\\'), s + 1);
}

TEST(CodePage, AlternatingDirectionsKeepTheirConvertersAndResults) {
    CodePageScope scope(platform::CodePage::CP949);
    const char* hangul = "\xC7\xD1\xB1\xDB";
    const char* utf8 = "\xED\x95\x9C\xEA\xB8\x80";
    // One round uses each conversion between the three encodings that the test covers, in mixed
    // order, so a converter kept for one direction is needed again after others have run.
    const auto round = [&] {
        char out[8];
        EXPECT_EQ(platform::Utf16ToAnsi(u"\uD55C\uAE00", 8, out, sizeof out), 4u);
        EXPECT_STREQ(out, hangul);
        EXPECT_EQ(platform::Utf16ToAnsi(std::u16string_view(u"\uD55C\uAE00")), hangul);
        EXPECT_EQ(platform::AnsiToUtf16(hangul), u"\uD55C\uAE00");
        EXPECT_EQ(platform::AnsiToUtf8(hangul), utf8);
        EXPECT_EQ(platform::Utf8ToAnsi(utf8), hangul);
        EXPECT_EQ(platform::Utf8ToUtf16(utf8), u"\uD55C\uAE00");
    };
    round();
    // Counted after the first round, when every converter the rounds need has been opened.
    const size_t opened = platform::ConverterOpenCount();
    for (int i = 0; i < 3; ++i) round();
    EXPECT_EQ(platform::ConverterOpenCount(), opened);  // no direction reopened another's converter
    CodePageScope japan(platform::CodePage::CP932);
    EXPECT_EQ(platform::AnsiToUtf16("\x93\xFA"), u"\u65E5");  // a new code page opens afresh
    // Just one direction ran under the new page, hence exactly one more.
    EXPECT_EQ(platform::ConverterOpenCount(), opened + 1);
}

// '@' and '`', '[' and '{', and the trail bytes 41 and 61 differ by 0x20, just like 'A' and 'a',
// so folding by that bit alone would wrongly match them. Several differences sit past the eighth
// byte, where a comparison working in blocks of eight would have moved on to its next part.
TEST(CodePage, CaseBlindTextsFoldOnlyLettersAndNeverATrailByte) {
    CodePageScope scope(platform::CodePage::CP949);
    // "\xB0\x41" is one character whose trail byte is the code of 'A': it must match exactly, at any
    // place, also past the first eight bytes
    const struct {
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"PostmasterAlice", "postmasterALICE", true},
        {"PostmasterAlice", "PostmasterAlicf", false},
        {"PostmasterAlice", "PostmasterAlic", false},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ@[`{", "abcdefghijklmnopqrstuvwxyz@[`{", true},
        {"abcdefgh@", "ABCDEFGH`", false},  // '@' and '`' are no letters
        {"abcdefgh[", "ABCDEFGH{", false},
        {"abcdefg\xB0\x41z", "ABCDEFG\xB0\x41Z", true},
        {"abcdefg\xB0\x41z", "ABCDEFG\xB0\x61Z", false},
        {"abcdefghij\xB0\x41", "ABCDEFGHIJ\xB0\x61", false},
        {"\xB0\x41\xB0\x41\xB0\x41\xB0\x41", "\xB0\x41\xB0\x41\xB0\x41\xB0\x61", false},
        {"", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::EqualNoCaseText(c.a, c.b), c.equal) << c.a << " / " << c.b;
        // The answer must not depend on which text comes first.
        EXPECT_EQ(platform::EqualNoCaseText(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}
