#include <gtest/gtest.h>

#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/ServiceArea.h"
#include "platform/CodePage.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;

namespace {

// A word table as the data supplies it: the word first, further cells ignored.
std::string Table(const std::string& words) { return "<data>\nword\tnote\n" + words + "<end>\n"; }

class WordFilterTest : public ::testing::Test {
protected:
    // Both lists as plain tables (no service area).
    void Load(const std::string& bad, const std::string& allowed) {
        testsupport::WriteTable("GImg/mirror1.txt", Table(bad));
        testsupport::WriteTable("GImg/mirror2.txt", Table(allowed));
        filter.Load(kBadWordFile, kAllowedWordFile);
    }
    std::string Filtered(std::string text) {
        EXPECT_TRUE(filter.Filter(text.data()));
        return text;
    }

    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT, 0};
    CWordFilter filter;
};

}  // namespace

TEST_F(WordFilterTest, MasksBadWordsOutsideTheAllowedOnes) {
    Load("ABC\tx\nABA\t\n", "XABCY\n");
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {"XABCY ABC", "XABCY ***"},  // the allowed word whole stays, the lone bad word goes
        {"abc xabcy", "*** xabcy"},  // compared in upper case, masked at the same bytes
        {"ABCY", "***Y"},            // the allowed word would have to begin before the text
        {"XABC", "X***"},            // the allowed word would run past the end
        {"ABABA", "***BA"},          // of two overlapping occurrences only the first
        {"ABAABA", "******"},
        {"nothing here", "nothing here"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Filtered(c.text), c.masked) << c.text;
    EXPECT_STREQ(filter.GetBadWord(0), "ABC");
    EXPECT_EQ(filter.GetBadWordCount(), 2);
    EXPECT_EQ(filter.GetAllowedWordCount(), 1);
}

TEST_F(WordFilterTest, ComparesUpperCasedBytesAndWritesOnlyMasks) {
    testsupport::CodePageScope cp949(platform::CodePage::CP949);
    // a double-byte character whose trail byte is a lower-case letter, listed and typed
    const std::string wide = "\xB0\x61";
    Load(platform::AnsiToUtf8(wide) + "\nabc\n", "");
    ASSERT_EQ(filter.GetBadWordCount(), 2);
    EXPECT_EQ(std::string(filter.GetBadWord(0)), "\xB0\x41");  // the trail byte upper-cased like a letter
    EXPECT_STREQ(filter.GetBadWord(1), "ABC");
    EXPECT_EQ(Filtered("x" + wide + "y"), "x**y");
    // a trail byte is never the start of a bad word
    EXPECT_EQ(Filtered("\xB1\x41" "BC"), "\xB1\x41" "BC");
    // the caller's own bytes stay where nothing is masked
    EXPECT_EQ(Filtered("aBc-Abc"), "***-***");
}

TEST_F(WordFilterTest, HasBadWordCountsEveryStar) {
    Load("ABC\n", "");
    EXPECT_TRUE(filter.HasBadWord("an abc"));
    EXPECT_TRUE(filter.HasBadWord("a * b"));  // typed by the player, no bad word
    EXPECT_FALSE(filter.HasBadWord("fine"));
    EXPECT_FALSE(filter.HasBadWord(nullptr));
    // the text itself is left as it was
    const std::string text = "abc";
    EXPECT_TRUE(filter.HasBadWord(text.c_str()));
    EXPECT_EQ(text, "abc");
}

TEST_F(WordFilterTest, WithoutListsNothingIsFiltered) {
    std::string text = "ABC";
    EXPECT_FALSE(filter.Filter(text.data()));  // never loaded
    filter.Load(kBadWordFile, kAllowedWordFile);  // missing files: empty lists, nothing reported
    EXPECT_EQ(filter.GetBadWordCount(), 0);
    EXPECT_FALSE(filter.Filter(text.data()));
    EXPECT_EQ(text, "ABC");
    Load("ABC\n", "");
    EXPECT_FALSE(filter.Filter(nullptr));
}

TEST_F(WordFilterTest, ABadWordOfStarsEnds) {
    Load("**\n*\nABC\n", "");
    EXPECT_EQ(Filtered("a***b abc"), "a***b ***");
}

TEST_F(WordFilterTest, OnlyTheFirst1023BytesAreFiltered) {
    Load("ABC\n", "");
    // masked up to byte 1,022; an occurrence reaching byte 1,023 or beyond stays
    const std::string head(1020, '.');
    EXPECT_EQ(Filtered(head + "ABC" + "ABC"), head + "***" + "ABC");
    EXPECT_EQ(Filtered(head + ".ABC"), head + ".ABC");
}

TEST_F(WordFilterTest, WordsPastTheLimitsAreDropped) {
    std::string many;
    for (SI32 i = 0; i <= kWordFilterMaxWords; ++i) many.append("W").append(std::to_string(i)).append("\n");
    Load(many, "KEPT\n");
    EXPECT_EQ(filter.GetBadWordCount(), kWordFilterMaxWords);
    EXPECT_STREQ(filter.GetBadWord(kWordFilterMaxWords - 1), std::string("W").append(std::to_string(kWordFilterMaxWords - 1)).c_str());
    EXPECT_EQ(filter.GetAllowedWordCount(), 1);

    // 4,800 words of 63 bytes fill the text exactly: the next, and every allowed word, are dropped
    std::string long63;
    for (SI32 i = 0; i <= 4800; ++i) long63 += std::string(58, 'L') + std::to_string(10000 + i) + "\n";
    Load(long63, "KEPT\n");
    EXPECT_EQ(filter.GetBadWordCount(), 4800);
    EXPECT_EQ(filter.GetAllowedWordCount(), 0);
}

TEST(WordFilterFiles, ListsComeFromTheContainerWhenAnAreaIsSet) {
    struct Case {
        UI32 area;
        FileForm form;
        SI32 words;
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, FileForm::Container, 1},
        {ConstServiceArea_Korea, FileForm::Plain, 0},
        {ConstServiceArea_Europe, FileForm::Container, 1},
        {0, FileForm::Plain, 1},
        {0, FileForm::Container, 0},
    };
    for (const Case& c : cases) {
        testsupport::TempGameFolder dir;
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT, c.area);
        testsupport::WriteTable("GImg/mirror1.txt", Table("ABC\n"), c.form);
        testsupport::WriteTable("GImg/mirror2.txt", Table("XABCY\n"), c.form);
        CWordFilter filter;
        filter.Load(kBadWordFile, kAllowedWordFile);
        EXPECT_EQ(filter.GetBadWordCount(), c.words) << c.area;
        EXPECT_EQ(filter.GetAllowedWordCount(), c.words) << c.area;
    }
}
