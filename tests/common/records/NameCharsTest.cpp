/*
 * Checks which characters a name may have in each edition of the game, and the Unicode range tests
 * used for that. The edition comes from the main object and the meaning of the bytes from the
 * active code page, so a test sets up both before it calls IsValidNameChars. The name is judged as
 * a whole: one character outside the edition's set, a broken double-byte sequence or too great a
 * length makes it invalid. The last test calls the range functions directly and probes both ends
 * of each range.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/records/NameChars.h"
#include "tests/common/records/RecordsTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

TEST(NameChars, PerEdition) {
    // The names are raw bytes in the code page of their own edition, so a row makes sense only
    // together with its area. Several rows differ in one point: the same kind of ideograph passes
    // for China and fails for Korea, and a space of the ideographic kind passes for Japan and
    // fails for China.
    struct {
        UI32 area;
        const char* name;
        bool ok;
    } cases[] = {
        {ConstServiceArea_English, "Knight42", true},
        {ConstServiceArea_English, "Sir Knight", false},
        {ConstServiceArea_English, "a_b", false},
        {ConstServiceArea_English, "caf\xE9", false},
        {ConstServiceArea_USA, "Zed9", true},
        {ConstServiceArea_Europe, "a-b", false},
        {ConstServiceArea_Korea, "\xC7\xD1\xB1\xDB" "12", true},    // Hangul and digits
        {ConstServiceArea_Korea, "\xC7\xD1\xF1\xE9", false},        // a Chinese ideograph
        {ConstServiceArea_China, "\xD6\xD0\xB9\xFA" "a1", true},
        {ConstServiceArea_QZTChina, "\xD6\xD0", true},
        {ConstServiceArea_China, "\xA1\xA1", false},                // ideographic space
        {ConstServiceArea_Taiwan, "\xA4\xA4" "b", true},
        {ConstServiceArea_Japan, "\x82\xD0\x83J\x8A\xBF" "7", true},  // hiragana, katakana, kanji
        {ConstServiceArea_Japan, "\x81\x40", true},                 // ideographic space: a CJK symbol
        {ConstServiceArea_Japan, "\x82\x60", true},                 // full-width A
        {ConstServiceArea_Japan, "a b", false},
        {0, "abc", false},                                          // no edition
    };
    for (auto& c : cases) {
        // Both objects are made anew for each row and end with it, so no edition or code page
        // carries over to the next one.
        testsupport::TestMainObject main(PROGRAMMODE_MAPEDIT, c.area);
        CodePageScope cp(platform::CodePageForServiceArea(c.area));
        EXPECT_EQ(IsValidNameChars(c.name), c.ok) << c.area << " " << c.name;
    }
}

TEST(NameChars, EmptyPassesEverywhereAndBrokenTextFails) {
    // The 0 stands for no edition, where even "abc" fails in the test above, yet the empty name
    // still passes. Null is not treated as empty: it fails everywhere.
    const UI32 areas[] = {ConstServiceArea_Korea, ConstServiceArea_China, ConstServiceArea_Japan,
                          ConstServiceArea_English, ConstServiceArea_Taiwan, 0};
    for (UI32 area : areas) {
        testsupport::TestMainObject main(PROGRAMMODE_MAPEDIT, area);
        EXPECT_TRUE(IsValidNameChars("")) << area;
        EXPECT_FALSE(IsValidNameChars(nullptr)) << area;
    }
    // The loop's objects are gone by now, so the edition and code page are set again for the
    // double-byte checks.
    testsupport::TestMainObject main(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    CodePageScope cp(platform::CodePage::CP949);
    EXPECT_FALSE(IsValidNameChars("\xC7"));       // a lead byte with nothing after it
    EXPECT_FALSE(IsValidNameChars("ab\xC7\x00"));  // the same at the end of a longer name
    EXPECT_TRUE(IsValidNameChars(std::string(31, 'a').c_str()));
    EXPECT_FALSE(IsValidNameChars(std::string(32, 'a').c_str()));  // does not fit 32 units with the terminator
}

TEST(NameChars, RangeEdges) {
    // Each row is a test function with the first and last character of its range, both included.
    struct {
        bool (*test)(char16_t);
        char16_t lo, hi;
    } cases[] = {
        {IsDigitChar, 0x30, 0x39},           {IsHangulSyllableChar, 0xAC00, 0xD7A3},
        {IsCjkIdeographChar, 0x4E00, 0x9FFF}, {IsCjkRadicalChar, 0x2E80, 0x2EFF},
        {IsCjkSymbolChar, 0x3000, 0x303F},    {IsHiraganaChar, 0x3040, 0x309F},
        {IsKatakanaChar, 0x30A0, 0x30FF},     {IsCjkCompatibilityChar, 0x3300, 0x33FF},
        {IsCjkExtensionAChar, 0x3400, 0x4DB5}, {IsCjkCompatibilityIdeographChar, 0xF900, 0xFAFF},
        {IsFullwidthFormChar, 0xFF00, 0xFFEF}, {IsCjkCompatibilityFormChar, 0xFE30, 0xFE4F},
    };
    for (auto& c : cases) {
        EXPECT_TRUE(c.test(c.lo) && c.test(c.hi)) << std::hex << static_cast<int>(c.lo);
        // The neighbours on both sides must fail. Some ranges touch, such as symbols ending at
        // 0x303F and hiragana starting at 0x3040, so an edge moved by one would put a character in
        // two ranges. The casts are needed because the sums are made in int; no row wraps around
        // 16 bits.
        EXPECT_FALSE(c.test(static_cast<char16_t>(c.lo - 1)) || c.test(static_cast<char16_t>(c.hi + 1))) << std::hex << static_cast<int>(c.lo);
    }
    EXPECT_TRUE(IsLatinLetterChar(u'A') && IsLatinLetterChar(u'z'));
    // '@' comes just before 'A', '[' just after 'Z' and '`' just before 'a', so a single range
    // from 'A' to 'z' would fail here.
    EXPECT_FALSE(IsLatinLetterChar(u'[') || IsLatinLetterChar(u'`') || IsLatinLetterChar(u'@'));
}
