/*
 * Checks the fixed-size text buffers: how they copy, append, replace, search, slice and print
 * without passing their last byte. A buffer of N bytes holds at most N - 1 bytes of text and a
 * terminator, and a cut falls back to the last whole character of the active code page. Tests with
 * double-byte text therefore set a CodePageScope before they touch the buffer and keep it alive
 * until their checks are done. Other tests write behind the terminator through GetBuffer, to show
 * that the text ends at the first zero whatever lies after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/records/FixedText.h"
#include "tests/common/records/RecordsTestSupport.h"

namespace {
// Two bytes long, so a space with an odd number of bytes left always has one that must stay
// unused.
const std::string kHan = "\xC7\xD1";  // one CP949 character

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}
}  // namespace

TEST(FixedText, CopyIsBoundedZeroPaddedAndIgnoresNull) {
    Text256 t;
    std::string src(300, 'x');
    t.Copy(src.c_str());
    EXPECT_EQ(t.Length(), 255);
    EXPECT_EQ(std::string(t.Get()), std::string(255, 'x'));
    // The buffer is full of 'x' at this point, so the loop shows that a short copy zeroes the
    // whole rest and not just one terminator.
    t.Copy("ab");
    for (int i = 2; i < 256; ++i) ASSERT_EQ(t.Get()[i], 0) << i;
    t.Copy(nullptr);
    EXPECT_STREQ(t.Get(), "ab");
    t.Append(nullptr);
    EXPECT_STREQ(t.Get(), "ab");
}

TEST(FixedText, AppendStopsAtTheLastByte) {
    Text128 t;
    t.Copy(std::string(120, 'a').c_str());
    // 120 + 20 is more than the 127 bytes available, so seven of the 'b's fit.
    t.Append(std::string(20, 'b').c_str());
    EXPECT_EQ(t.Length(), 127);
    EXPECT_EQ(std::string(t.Get()), std::string(120, 'a') + std::string(7, 'b'));
    t.Append("c");
    EXPECT_EQ(t.Length(), 127);
}

TEST(FixedText, CutsNeverSplitADoubleByteCharacter) {
    CodePageScope cp(platform::CodePage::CP949);
    Text32 t;
    t.Copy(Repeat(kHan, 16).c_str());  // 32 bytes into 31: the 16th character does not fit whole
    EXPECT_EQ(std::string(t.Get()), Repeat(kHan, 15));
    t.Copy("ab");
    t.Append(Repeat(kHan, 16).c_str());  // room for 29 bytes: 14 characters
    EXPECT_EQ(std::string(t.Get()), "ab" + Repeat(kHan, 14));
    t.Copy(Repeat(kHan, 2).c_str());
    // The third byte is the first half of the second character, so Mid gives up that byte and
    // returns one character.
    EXPECT_EQ(std::string(t.Mid(0, 3).Get()), kHan);

    Text128 big;
    // The leading 'a' shifts the pairs: 1 + 63 * 2 is exactly 127. Without it 63 pairs make 126,
    // and the last free byte stays empty.
    big.Copy(std::string("a").append(Repeat(kHan, 70)).c_str());
    EXPECT_EQ(big.Length(), 127);
    big.Copy(Repeat(kHan, 70).c_str());
    EXPECT_EQ(big.Length(), 126);
}

TEST(FixedText, ReplaceChangesOnlyTheFirstOccurrence) {
    Text128 t;
    t.Copy("Lv #level# to #level#");
    t.Replace("#level#", "10");
    EXPECT_STREQ(t.Get(), "Lv 10 to #level#");
    t.Replace("#level#", "20");
    EXPECT_STREQ(t.Get(), "Lv 10 to 20");

    Text256 u;
    u.Copy("no placeholder here");
    u.GetBuffer()[200] = 'z';  // a stray byte after the terminator must survive untouched
    // Copies the whole object, stray byte included, so the memcmp over 256 bytes also notices
    // changes behind the terminator.
    Text256 before = u;
    u.Replace("#value#", "5");
    EXPECT_EQ(std::memcmp(u.Get(), before.Get(), 256), 0);
    u.Replace(nullptr, "5");
    // "no" does occur in the text, so it is the null replacement that keeps the buffer as it was.
    u.Replace("no", nullptr);
    EXPECT_EQ(std::memcmp(u.Get(), before.Get(), 256), 0);
}

TEST(FixedText, ReplaceCutsALongResult) {
    Text32 t;
    t.Copy("A#x#B");
    // 'A' and 30 of the 'r's fill the 31 bytes; the 'B' that followed the pattern falls off the
    // end.
    t.Replace("#x#", std::string(40, 'r').c_str());
    EXPECT_EQ(std::string(t.Get()), "A" + std::string(30, 'r'));

    CodePageScope cp(platform::CodePage::CP949);
    t.Copy("#x#");
    // 1 + 15 * 2 is exactly 31, so here the cut lands on a character edge by itself.
    t.Replace("#x#", std::string("a").append(Repeat(kHan, 16)).c_str());
    EXPECT_EQ(std::string(t.Get()), std::string("a").append(Repeat(kHan, 15)));
}

TEST(FixedText, MidCases) {
    Text128 t;
    t.Copy("abcdefgh");
    // Start 7 is the last character and 8 the terminator, which gives an empty text. A count past
    // the end is shortened, and a negative start or count gives an empty text too.
    struct {
        SI32 start, count;
        const char* expect;
    } cases[] = {
        {0, 3, "abc"},     {2, 128, "cdefgh"}, {2, 100, "cdefgh"}, {7, 1, "h"},  {8, 1, ""},
        {127, 5, ""},      {126, 5, ""},       {-1, 3, ""},        {0, -1, ""},  {0, 0, ""},
        {0, 128, "abcdefgh"},
    };
    for (auto& c : cases) EXPECT_STREQ(t.Mid(c.start, c.count).Get(), c.expect) << c.start << "," << c.count;
}

TEST(FixedText, StaleBytesAfterTheTerminatorAreNeverRead) {
    Text128 t;
    t.Copy("abcdefgh");
    t.GetBuffer()[3] = 0;  // "abc" with "efgh" left behind it
    EXPECT_STREQ(t.Mid(5, 3).Get(), "");
    EXPECT_STREQ(t.Mid(1, 128).Get(), "bc");
    EXPECT_EQ(t.Find("fg", 0), -1);
    // The start points straight at the stale "fg", yet the search must not begin behind the
    // terminator.
    EXPECT_EQ(t.Find("fg", 5), -1);
    EXPECT_EQ(t.Find("c", 2), 2);
}

TEST(FixedText, FindCases) {
    Text512 t;
    t.Copy("one two one");
    // A start of 511 lies in the buffer but past the text, 512 lies outside the buffer, and both
    // find nothing. An empty pattern matches at the start itself.
    struct {
        const char* pattern;
        SI32 start, expect;
    } cases[] = {
        {"one", 0, 0}, {"one", 1, 8}, {"two", 4, 4}, {"two", 5, -1}, {"xyz", 0, -1},
        {nullptr, 0, -1}, {"one", -1, -1}, {"one", 512, -1}, {"one", 511, -1}, {"", 3, 3},
    };
    for (auto& c : cases) EXPECT_EQ(t.Find(c.pattern, c.start), c.expect) << (c.pattern ? c.pattern : "null") << c.start;
}

TEST(FixedText, FindMatchesOnlyAtCharacterStarts) {
    CodePageScope cp(platform::CodePage::CP932);
    Text128 t;
    // The literal is split because a hex escape takes every hex digit after it, so the 'a' would
    // become part of "\x5C". The real backslash is at byte 3: two bytes of character, then 'a'.
    t.Copy("\x83\x5C" "a\\");  // a character whose trail byte is '\', then "a\"
    EXPECT_EQ(t.Find("\\", 0), 3);
    EXPECT_EQ(t.Find("\\", 1), 3);  // a start inside a character begins at the next one
    t.Replace("\\", "/");
    EXPECT_STREQ(t.Get(), "\x83\x5C" "a/");
}

TEST(FixedText, PrintIsCutAndTerminated) {
    Text1024 t;
    t.Print("%s-%d", std::string(2000, 'p').c_str(), 7);
    EXPECT_EQ(std::string(t.Get()), std::string(1023, 'p'));
    t.Print("%d/%s", 12, "ab");
    EXPECT_STREQ(t.Get(), "12/ab");

    CodePageScope cp(platform::CodePage::CP949);
    // After "ab" 1,021 bytes are left, which hold 510 pairs and one unused byte, so the text is
    // 1,022 bytes long.
    t.Print("ab%s", Repeat(kHan, 600).c_str());  // a cut at 1,023 bytes would split a character
    EXPECT_EQ(std::string(t.Get()), "ab" + Repeat(kHan, 510));
}
