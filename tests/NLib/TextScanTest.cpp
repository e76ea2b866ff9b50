/*
 * Checks the text scanners and the small text helpers on literal input, with guard characters
 * around some buffers. SplitLineToTokens fills one shared table that GetLineToken reads, so a
 * split replaces what the one before it left. ScanTokens and ScanTokensBy drop empty fields and
 * return how many destinations they filled, while ScanFields cuts at a whole separator string and
 * keeps empty fields. The remaining tests cover hex and binary text and the bounded copies, where
 * a given size includes the terminator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTextScan.h"
#include "platform/CodePage.h"

namespace {

// Copies the tokens into strings, so the result no longer depends on the shared table once another
// line is split.
std::vector<std::string> Tokens(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.emplace_back(GetLineToken(i));
    return out;
}

using V = std::vector<std::string>;

// Switches the process code page for one test.
struct CodePageScope {
    // The old page is read in the initializer, before the body sets the new one. The destructor
    // puts it back on any way out of the scope.
    explicit CodePageScope(platform::CodePage cp) : old(platform::GetCodePage()) { platform::SetCodePage(cp); }
    ~CodePageScope() { platform::SetCodePage(old); }
    platform::CodePage old;
};

}  // namespace

TEST(SplitLineToTokens, FieldsEndAtTabCrLfAndTheTerminator) {
    struct Case {
        const char* line;
        V tokens;  // the first tokens; the rest of the table must be empty
    } cases[] = {
        {"12\t34  \t\tabc", {"12", "34", "", "abc"}},  // blanks before a separator go, empty fields stay
        {"a\n", {"a", ""}},
        {"a\r\n", {"a", "", ""}},
        {"  lead\tx ", {"  lead", "x"}},  // leading blanks are kept
        {"", {""}},
    };
    for (const Case& c : cases) {
        // Puts text in the first six slots, so a token that the next split fails to clear shows up
        // as "stale".
        SplitLineToTokens("stale\tstale\tstale\tstale\tstale\tstale");
        SplitLineToTokens(c.line);
        V want = c.tokens;
        // Pads the expectation with empty strings to the full table size, so the unused slots are
        // compared too.
        want.resize(kLineTokenCount);
        EXPECT_EQ(Tokens(kLineTokenCount), want) << c.line;
    }
    // An index just outside the table on either side yields an empty text.
    EXPECT_STREQ(GetLineToken(-1), "");
    EXPECT_STREQ(GetLineToken(kLineTokenCount), "");
}

TEST(SplitLineToTokens, NeverWritesPastThirtyTokensOf256Bytes) {
    std::string line;
    // Forty short fields and a long one go into a table of thirty. Slot 29 must hold field "29"
    // alone, so the surplus is neither written nor joined to the last token.
    for (int i = 0; i < 40; ++i) line += std::to_string(i) + "\t";
    line += std::string(300, 'z');
    SplitLineToTokens(line.c_str());
    EXPECT_STREQ(GetLineToken(29), "29");

    // Of the 300 letters 255 stay, plus the terminator. The rest of the field is skipped up to the
    // TAB, so "next" still lands in token 1.
    SplitLineToTokens((std::string(300, 'q') + "\tnext").c_str());
    EXPECT_EQ(std::string(GetLineToken(0)), std::string(255, 'q'));
    EXPECT_STREQ(GetLineToken(1), "next");

    // a cut never leaves half of a double-byte character
    CodePageScope cp(platform::CodePage::CP949);
    // The lead byte would take index 254, the last one before the terminator, and leave no room
    // for its trail byte. The whole character goes, and 254 letters remain.
    SplitLineToTokens((std::string(254, 'a') + "\xB0\xA1" + "b").c_str());
    EXPECT_EQ(std::string(GetLineToken(0)), std::string(254, 'a'));
}

TEST(ScanTokens, ReadsEachCodeIntoItsDestination) {
    SI32 i = 0;
    SI64 big = 0;
    float f = 0;
    UI32 x = 0;
    char c = 0;
    char s[16] = {};
    // Codes in the format may be parted by a blank, a TAB or nothing. Only the text needs its
    // TABs, and %c takes just the first letter of "Zed".
    EXPECT_EQ(ScanTokens("-12\t5000000000\t1.5\tff\tZed\tname here \r\n", "%d %I64d\t%f %x %c %s", &i, &big, &f,
                         &x, &c, s),
              6);
    EXPECT_EQ(i, -12);
    EXPECT_EQ(big, 5000000000LL);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_EQ(x, 0xFFu);
    EXPECT_EQ(c, 'Z');
    EXPECT_STREQ(s, "name here");  // only TAB separates; trailing blanks of the text are cut

    EXPECT_EQ(ScanTokens("-9000000000", "%I64d", &big), 1);
    EXPECT_EQ(big, -9000000000LL);
}

TEST(ScanTokens, EmptyFieldsVanishAndTheScanStopsAtWhatItCannotFill) {
    SI32 a = 0, b = 0, c = -1;
    // The empty middle field is skipped and uses up no code, so b gets 3. No token is left for c,
    // which keeps its -1.
    EXPECT_EQ(ScanTokens("1\t\t3", "%d %d %d", &a, &b, &c), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(c, -1);

    // An unknown code, or on the next line a plain letter in the format, ends the scan; the value
    // read before it still counts.
    EXPECT_EQ(ScanTokens("1\t2", "%d%q", &a, &b), 1);
    EXPECT_EQ(ScanTokens("1\t2", "%d x %d", &a, &b), 1);
    EXPECT_EQ(ScanTokens("1\t2", "%d %d", &a), 1);            // too few destinations
    EXPECT_EQ(ScanTokens("1\t2", "%d %d", &a, nullptr), 1);   // a missing destination
    EXPECT_EQ(ScanTokens("1\t2", "%d %I32d", &a, &b), 1);     // 'I' not followed by 64d
    float f = 0;
    EXPECT_EQ(ScanTokens("1\t2", "%d %d", &a, &f), 1);        // destination of the wrong type
    EXPECT_EQ(ScanTokens("7", "%d %d", &a, &b), 1);           // tokens run out

    EXPECT_EQ(ScanTokens(nullptr, "%d", &a), 0);
    EXPECT_EQ(ScanTokens("1", nullptr, &a), 0);
    EXPECT_EQ(ScanTokens("", "%d", &a), 0);
    EXPECT_EQ(ScanTokens(" \t\r\n", "%d", &a), 0);
    EXPECT_EQ(ScanTokens("1", " \t ", &a), 0);
}

TEST(ScanTokens, NumbersFollowTheCLibraryRulesWithoutOverflow) {
    struct Case {
        const char* text;
        SI32 value;
    } ints[] = {{"12abc", 12}, {" -7", -7}, {"+4", 4}, {"abc", 0},
                {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}, {"-2147483648", INT32_MIN}};
    for (const Case& c : ints) {
        // Starting at 1 proves that "abc" really writes a 0. Text without digits still counts as a
        // filled destination.
        SI32 v = 1;
        EXPECT_EQ(ScanTokens(c.text, "%d", &v), 1);
        EXPECT_EQ(v, c.value) << c.text;
    }
    // Hex input may carry 0x. Nine F digits stop at the 32-bit maximum, and "-1" wraps to the same
    // value.
    struct HexCase {
        const char* text;
        UI32 value;
    } hexes[] = {{"1A", 0x1A}, {"0x1a", 0x1A}, {"FFFFFFFF", 0xFFFFFFFF}, {"FFFFFFFFF", 0xFFFFFFFF}, {"-1", 0xFFFFFFFF},
                 {"zz", 0}};
    for (const HexCase& c : hexes) {
        UI32 v = 1;
        EXPECT_EQ(ScanTokens(c.text, "%x", &v), 1);
        EXPECT_EQ(v, c.value) << c.text;
    }
    SI64 big = 0;
    ScanTokens("99999999999999999999", "%I64d", &big);
    EXPECT_EQ(big, INT64_MAX);
    float f = 0;
    ScanTokens("1e60", "%f", &f);
    EXPECT_TRUE(std::isinf(f));
}

TEST(ScanTokens, TextDestinationsAreCutToTheirSize) {
    // The array brings its own size, so three letters and a terminator fit. The rest of "abcdef"
    // is skipped and n still reads 9.
    char small[4] = {'#', '#', '#', '#'};
    SI32 n = 0;
    EXPECT_EQ(ScanTokens("abcdef\t9", "%s %d", small, &n), 2);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(n, 9);

    // A bare pointer has no size, so ScanText passes one along. The ninth byte, '!', stands guard
    // behind the eight that may be written.
    std::vector<char> heap(8, '#');
    heap.push_back('!');
    EXPECT_EQ(ScanTokens("abcdefghij", "%s", ScanText{heap.data(), 8}), 1);
    EXPECT_STREQ(heap.data(), "abcdefg");
    EXPECT_EQ(heap[8], '!');

    // Size 0 has no room even for a terminator, so nothing is counted as filled.
    EXPECT_EQ(ScanTokens("abc", "%s", ScanText{heap.data(), 0}), 0);

    // a text longer than the scan buffer is cut: the value after it is lost
    std::string text(kScanBufferSize + 50, 'a');
    text.replace(kScanBufferSize - 5, 2, "\t7");
    // This second TAB lies beyond the cut, so the scan sees two fields and b keeps its 0.
    text[kScanBufferSize + 10] = '\t';
    SI32 a = 0, b = 0;
    EXPECT_EQ(ScanTokens(text.c_str(), "%s %d %d", small, &a, &b), 2);
    EXPECT_EQ(a, 7);  // "7aaa" as atoi reads it
    EXPECT_EQ(b, 0);
}

TEST(ScanTokensBy, UsesUpToFourSeparators) {
    SI32 a = 0, b = 0, c = 0;
    EXPECT_EQ(ScanTokensBy(",;", "1,,2;3", "%d %d %d", &a, &b, &c), 3);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(ScanTokensBy(",;: /", "1/2", "%d %d", &a, &b), 1);  // the fifth separator is ignored
}

TEST(ScanFields, CutsAtTheWholeSeparatorAndKeepsEmptyFields) {
    SI32 a = -1, b = -1;
    char s[8] = "x";
    float f = 0;
    char c = 'q';
    // The fields are "1", "", "abc", "2.5" and "". The empty ones are converted too and turn b
    // from -1 and c from 'q' into 0.
    EXPECT_EQ(ScanFields("::", "1::::abc::2.5::  ", "%d %d %s %f %c", &a, &b, s, &f, &c), 5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(s, "abc");
    EXPECT_FLOAT_EQ(f, 2.5f);
    EXPECT_EQ(c, 0);  // the trailing blanks were cut, leaving an empty last field

    EXPECT_EQ(ScanFields("::", "12", "%d", &a), 0);  // no separator
    EXPECT_EQ(ScanFields("", "1::2", "%d", &a), 0);

    std::string longField = "1::" + std::string(kScanFieldMaxLength + 1, 'x') + "::3";
    // A field one character over the limit stops the scan, so only the leading 1 is counted.
    EXPECT_EQ(ScanFields("::", longField.c_str(), "%d %s %d", &a, s, &b), 1);
    std::string longText(kScanFieldsMaxText + 1, '1');
    longText[1] = ',';
    // The first field is a valid "1", yet a text over the total limit is refused before any field
    // is read.
    EXPECT_EQ(ScanFields(",", longText.c_str(), "%d", &a), 0);
}

TEST(HexText, DigitsBytesAndTexts) {
    EXPECT_EQ(HexDigitValue('7'), 7);
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('F'), 15);
    // A character that is no hex digit gives 0, so the result alone can't tell it from '0'.
    EXPECT_EQ(HexDigitValue('g'), 0);

    UI8 out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    EXPECT_TRUE(HexTextToBytes(out, sizeof out, "1A2"));
    EXPECT_EQ(out[0], 0x1A);
    EXPECT_EQ(out[1], 0x20);  // the odd last digit pairs with the terminator
    EXPECT_EQ(out[2], 0xEE);
    // The size limits the output: only the first of three pairs is written, the call still
    // succeeds, and out[1] keeps the 0x20 from before.
    EXPECT_TRUE(HexTextToBytes(out, 1, "AABBCC"));
    EXPECT_EQ(out[0], 0xAA);
    EXPECT_EQ(out[1], 0x20);
    EXPECT_FALSE(HexTextToBytes(nullptr, 4, "AA"));

    const UI8 bytes[] = {0x00, 0xAB, 0x7F};
    // Three bytes need 2 * 3 + 1 = 7 characters, so a size of 6 is refused.
    char text[7];
    EXPECT_TRUE(BytesToHexText(bytes, 3, text, sizeof text));
    EXPECT_STREQ(text, "00AB7F");
    EXPECT_FALSE(BytesToHexText(bytes, 3, text, 6));
    EXPECT_FALSE(BytesToHexText(bytes, 0, text, sizeof text));

    // Eight digits a byte, highest bit first, plus the terminator make 2 * 8 + 1 = 17. With 16 the
    // call fails.
    char bits[17];
    const UI8 two[] = {0xA5, 0x01};
    EXPECT_TRUE(BytesToBinaryText(two, 2, bits, sizeof bits));
    EXPECT_STREQ(bits, "1010010100000001");
    EXPECT_FALSE(BytesToBinaryText(two, 2, bits, 16));
}

TEST(SmallTextOperations, StayWithinTheirBuffers) {
    char dst[6];
    std::memset(dst, '#', sizeof dst);
    // The 4 includes the terminator: "abc" and its zero fill dst[0] to dst[3], and dst[4] stays as
    // it was.
    CopyTextN(dst, "abcdefgh", 4);
    EXPECT_STREQ(dst, "abc");
    EXPECT_EQ(dst[4], '#');
    EXPECT_STREQ(CopyTextTo(dst, sizeof dst, "abcdefgh"), "abcde");
    EXPECT_EQ(TextLength(nullptr), 0u);
    EXPECT_TRUE(IsBlankChar('\v'));
    EXPECT_FALSE(IsBlankChar(0xA0));

    char path[260];
    CopyPath260(path, std::string(400, 'p').c_str());
    EXPECT_EQ(std::strlen(path), 259u);

    char text[1024] = "xy";
    EXPECT_EQ(CharAt1024(text, 1), 'y');
    EXPECT_EQ(CharAt1024(text, -1), 0);
    EXPECT_EQ(CharAt1024(text, 1024), 0);
}
