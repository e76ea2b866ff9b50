/*
 * Tests the text tables from the file walk up to the global lookup functions. UTF-16 tables, in a
 * file or in memory, are read one column at a time, converted to the current code page and stored
 * under their keys. The create tests let the main object choose code page, column and file form by
 * service area; the parser tests feed hand-made rows to a local manager. The code page, the global
 * managers, the recorded errors and the miss list are process-wide, so tests set or clear what
 * they rely on.
 */
#include "tests/support/CodePageScope.h"
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NNCRFile.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextMisses.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::CodePageScope;

using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {


// Writes the three tables in one form. This has to happen before a main object is built, because
// building it already loads them.
void WriteTextFiles(FileForm form) {
    testsupport::WriteTableFromFixture("TextMgr\\TextMgr.txt", "textmgr/TextMgr.txt", form);
    testsupport::WriteTableFromFixture("TextMgr\\TextMgr2.txt", "textmgr/TextMgr2.txt", form);
    testsupport::WriteTableFromFixture("TextMgr\\ItemTextMgr.txt", "textmgr/ItemTextMgr.txt", form);
}

std::string Bytes(std::u16string_view units) { return testsupport::Utf16Bytes(units); }

// Feeds the rows to the manager without a file; the byte count is passed along, so the data needs
// no terminator.
bool Load(cltTextMgr& mgr, std::u16string_view units, SI32 column = 1) {
    std::string bytes = Bytes(units);
    return mgr.LoadFromMemory(bytes.data(), bytes.size(), column);
}

// Turns a missing text into a marker, since a std::string must not be built from a null pointer.
std::string TextOf(const cltTextMgr& mgr, const char* key) {
    const char* t = mgr.GetText(key);
    return t ? t : "<none>";
}

}  // namespace

// The main object's create step: code page, column and file form follow the service area, and
// TextMgr2.txt overrides TextMgr.txt.
TEST(TextMgrCreate, LoadsTheEditionsColumnInItsCodePage) {
    // The "2" or "again" at the end of text 1 comes from the second file, which shows that it was
    // loaded after the first. A null item means that the item text is not compared for that area.
    struct Case {
        UI32 area;
        const char* one;   // text 1 (TextMgr2.txt wins)
        const char* item;  // item text 100
    } cases[] = {
        {ConstServiceArea_Korea, "\xC7\xCF\xB3\xAA" "2", "\xB0\xCB"},
        {ConstServiceArea_China, "\xD2\xBB" "2", "\xBD\xA3"},
        {ConstServiceArea_QZTChina, "\xD2\xBB" "2", "\xBD\xA3"},
        {ConstServiceArea_Japan, "\x82\xA2\x82\xBF" "2", "\x8C\x95"},
        {ConstServiceArea_English, "One again", "Sword"},
        {ConstServiceArea_USA, "One again", "Sword"},
        {ConstServiceArea_Europe, "One again", "Sword"},
        {ConstServiceArea_Taiwan, "\xB3\xFC" "2", nullptr},
    };
    // The main objects built in the loop change the process-wide code page; this puts the earlier
    // one back at the end, even when an assertion fails.
    CodePageScope restore(platform::GetCodePage());
    for (const Case& c : cases) {
        TempGameFolder dir;
        WriteTextFiles(FileForm::Container);
        TestMainObject main(PROGRAMMODE_MAPEDIT, c.area);
        // The code page is checked before the texts, because their expected bytes hold in that
        // code page alone.
        EXPECT_EQ(platform::GetCodePage(), platform::CodePageForServiceArea(c.area));
        EXPECT_STREQ(GetTxtFromMgr(1), c.one) << c.area;
        if (c.item) {
            EXPECT_STREQ(GetItemTxtFromMgr(100), c.item) << c.area;
        }
    }
}

TEST(TextMgrCreate, ReadsPlainFilesWithoutAServiceArea) {
    TempGameFolder dir;
    WriteTextFiles(FileForm::Plain);
    TestMainObject main(PROGRAMMODE_CLIENT, 0);
    EXPECT_EQ(g_clTextMgr.TextCount(), 0);  // column 0 takes nothing
    main.siDevRegion = DEVREGION_KOREA;  // a Korean developer's client reads column 1
    // The region was changed after construction, so the create step has to run again to take it
    // into account.
    main.Create();
    EXPECT_EQ(platform::GetCodePage(), platform::CodePage::CP1252);
    // Each of the two Korean letters becomes one question mark, and the digit survives.
    EXPECT_STREQ(g_clTextMgr.GetText("1"), "??2");  // Korean letters have no place in CP1252
    EXPECT_STREQ(g_clTextMgr.GetText("15005"), "??");

    // a service area wants the container: the plain files are refused
    TestMainObject korea(PROGRAMMODE_MAPEDIT, ConstServiceArea_Korea);
    // The managers held texts from the Korean developer's run above. A count of 0 therefore shows
    // that the create step empties them even when the load is then refused.
    EXPECT_EQ(g_clTextMgr.TextCount(), 0);
    EXPECT_EQ(g_clItemTextMgr.TextCount(), 0);
    // The last main object switched to the code page of its area, so it is set back by hand for
    // the tests that follow.
    platform::SetCodePage(platform::CodePage::CP1252);
}

TEST(TextMgrLookups, FindTheirKeysAndReportEveryMiss) {
    TempGameFolder dir;
    WriteTextFiles(FileForm::Container);
    platform::SetErrorEcho(false);
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_English);
    // Errors and misses left by the set-up or by earlier tests would spoil the exact lists
    // compared below.
    platform::TakeRecordedErrors();
    ClearTextMisses();

    EXPECT_STREQ(GetTxtFromMgr(5), "Five");  // quotes removed
    // The flag adds 15,000 to the number, so 5 looks up 15005. Help texts add 20,000 in the same
    // way.
    EXPECT_STREQ(GetTxtFromMgr(5, true), "Structure");  // key 15005
    EXPECT_STREQ(GetTxtFromMgr(30), "Line\r\nbreak");
    EXPECT_STREQ(GetTxtFromMgr(40), "Only English");
    EXPECT_STREQ(GetHelpTxtFromMgr(12), "Help");  // key 20012
    EXPECT_STREQ(GetItemTxtFromMgr(100), "Sword");
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());

    // This miss is reported with the number passed in, 6, and not with the key 15006. The help
    // lookup below reports the sum, 20013.
    EXPECT_STREQ(GetTxtFromMgr(6, true), "NULL");
    EXPECT_STREQ(GetTxtFromMgr(7), "NULL");
    EXPECT_STREQ(GetHelpTxtFromMgr(13), "NULL");
    EXPECT_STREQ(GetItemTxtFromMgr(101), "NULL");
    EXPECT_STREQ(GetQuestTxtFromMgr(nullptr), "NULL");  // no report
    EXPECT_STREQ(GetQuestTxtFromMgr("Q1"), "NULL");
    // Written as a subtraction because 2147483648 does not fit an int. It is the lowest SI32, and
    // adding the offset to it stays in range.
    EXPECT_STREQ(GetTxtFromMgr(-2147483647 - 1, true), "NULL");
    std::vector<std::pair<std::string, std::string>> reports;
    for (const auto& r : platform::TakeRecordedErrors()) reports.emplace_back(r.caption, r.text);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, std::string>>{
                           {"NoStructureMsg", "6: TextMgr\\TextMgr.txt"},
                           {"Text Manager NoTextMsg", "7: TextMgr\\TextMgr.txt"},
                           {"Help NoTextMsg", "20013: TextMgr\\TextMgr.txt"},
                           {"NoItemTextMsg", "101: TextMgr\\ItemTextMgr.txt"},
                           {"Quest NoTextMsg", "Q1"},  // nothing loads the quest instance
                           {"NoStructureMsg", "-2147483648: TextMgr\\TextMgr.txt"},
                       }));
    // the miss list keeps each miss once, the found texts not at all
    EXPECT_STREQ(GetTxtFromMgr(7), "NULL");
    EXPECT_STREQ(GetTxtFromMgr(5), "Five");
    const std::vector<sTextMiss> expected{{"NoStructureMsg", "6"},        {"Text Manager NoTextMsg", "7"},
                                          {"Help NoTextMsg", "20013"},    {"NoItemTextMsg", "101"},
                                          {"Quest NoTextMsg", "Q1"},      {"NoStructureMsg", "-2147483648"}};
    EXPECT_EQ(GetTextMisses(), expected);
    EXPECT_EQ(GetTextMissCount(), expected.size());
    ClearTextMisses();
    EXPECT_EQ(GetTextMissCount(), 0u);
}

// The file walk on hand-made UTF-16 bytes.
TEST(TextMgrParser, TakesCellsQuotesLineBreaksAndRowEndsAsTheFormatSays) {
    // A row counts once its CR is reached: the last row without one is dropped, while a CR without
    // LF is enough. An empty cell leaves the key absent, but a cell of one or two quotes stores an
    // empty text. A backslash followed by r becomes CR LF, and any other backslash stays. Column 0
    // is the key's own and yields nothing.
    struct Case {
        const char* what;
        std::u16string file;
        SI32 column;
        const char* key;
        const char* expected;  // null: absent
    } cases[] = {
        {"quoted", u"k\t\"abc\"\r\n", 1, "k", "abc"},
        {"only a closing quote", u"k\tabc\"\r\n", 1, "k", "abc"},
        {"inner quote", u"k\ta\"b\r\n", 1, "k", "a\"b"},
        {"one quote", u"k\t\"\r\n", 1, "k", ""},
        {"two quotes", u"k\t\"\"\r\n", 1, "k", ""},
        {"backslash r", u"k\ta\\rb\\r\r\n", 1, "k", "a\r\nb\r\n"},
        {"backslash alone", u"k\ta\\b\\\r\n", 1, "k", "a\\b\\"},
        {"later row wins", u"k\tx\r\nk\ty\r\n", 1, "k", "y"},
        {"last row without CR LF", u"k\tx\r\nm\ty", 1, "m", nullptr},
        {"last CR without LF", u"k\tx\r", 1, "k", "x"},
        {"byte-order mark", u"\uFEFFk\tx\r\n", 1, "k", "x"},
        {"empty text cell", u"k\t\r\n", 1, "k", nullptr},
        {"empty key cell", u"\tx\r\nk\ty\r\n", 1, "k", "y"},
        {"second column", u"k\ta\tb\r\n", 2, "k", "b"},
        {"column past the cells", u"k\ta\r\n", 3, "k", nullptr},
        {"column 0", u"k\ta\r\n", 0, "k", nullptr},
        {"key only", u"k\r\nm\tz\r\n", 1, "m", "z"},
        {"heading row", u"Key\tKorea\r\n", 1, "Key", "Korea"},
        {"key of a blank row", u"k\tx\r\n\r\nm\ty\r\n", 1, "m", "y"},
    };
    for (const Case& c : cases) {
        cltTextMgr mgr;
        mgr.Init();
        // The load succeeds in all these cases, even when no key is entered, so the result has to
        // be checked through the key.
        ASSERT_TRUE(Load(mgr, c.file, c.column)) << c.what;
        const char* got = mgr.GetText(c.key);
        if (c.expected) EXPECT_STREQ(got, c.expected) << c.what;
        else EXPECT_EQ(got, nullptr) << c.what;
    }
}

// In CP932 the trail byte of many letters is 0x5C, the backslash: only a real backslash followed by
// 'r' becomes a line break.
TEST(TextMgrParser, KeepsDoubleByteLettersWithABackslashTrailByte) {
    CodePageScope japanese(platform::CodePage::CP932);
    cltTextMgr mgr;
    mgr.Init();
    // The first letter is 8F 5C in CP932 and a plain r follows it. A search byte by byte would
    // take 5C and r for a line break and destroy the letter.
    ASSERT_TRUE(Load(mgr, u"k\t\u5341r\u30BDr\\r\r\n"));  // 十r ソr \r
    EXPECT_STREQ(mgr.GetText("k"), "\x8F\x5Cr\x83\x5Cr\r\n");
}

TEST(TextMgrParser, CutsLongKeysAndTextsAndNeverOverrunsThePool) {
    CodePageScope japanese(platform::CodePage::CP932);
    cltTextMgr mgr;
    mgr.Init();
    // Keys keep 63 characters. The lookup cuts its key in the same way, so the full 70 characters
    // still find the row.
    std::u16string longKey(70, u'K');
    std::u16string file = longKey + u"\tkey text\r\n" + u"a\t" + std::u16string(2000, u'x') + u"\r\n" + u"b\t" +
                          std::u16string(600, u'\u5341') + u"\r\n";
    ASSERT_TRUE(Load(mgr, file));
    EXPECT_STREQ(mgr.GetText(std::string(63, 'K').c_str()), "key text");
    EXPECT_STREQ(mgr.GetText(std::string(70, 'K').c_str()), "key text");
    EXPECT_EQ(TextOf(mgr, "a"), std::string(1023, 'x'));
    // 600 letters of two bytes are cut to 1,023 bytes at most. That is an odd number, so 511 whole
    // letters remain, which makes 1,022 bytes.
    EXPECT_EQ(std::strlen(mgr.GetText("b")), 1022u);  // never half a letter

    // 1,001-byte texts: 511 fit the 512,000-byte pool, the rest are dropped, a short one still fits
    mgr.Init();
    // A text takes 1,000 letters and a terminator. 511 of them use 511,511 bytes, and the 489 left
    // are too few for another but enough for "fits". The keys 0 to 510 are therefore present, and
    // 511 is the first one missing.
    std::u16string big;
    for (int i = 0; i < 600; ++i) {
        std::string key = std::to_string(i);
        big += std::u16string(key.begin(), key.end()) + u"\t" + std::u16string(1000, u'y') + u"\r\n";
    }
    big += u"short\tfits\r\n";
    ASSERT_TRUE(Load(mgr, big));
    EXPECT_LE(mgr.PoolUsed(), cltTextMgr::kPoolSize);
    EXPECT_NE(mgr.GetText("510"), nullptr);
    EXPECT_EQ(mgr.GetText("511"), nullptr);
    EXPECT_EQ(mgr.GetText("599"), nullptr);
    EXPECT_STREQ(mgr.GetText("short"), "fits");
}

TEST(TextMgrParser, EntersAtMostTenThousandKeys) {
    cltTextMgr mgr;
    mgr.Init();
    std::u16string file;
    // Runs to 10000 inclusive, which makes 10,001 different keys, one more than the table takes.
    for (int i = 0; i <= 10000; ++i) {
        std::string key = std::to_string(i);
        file += std::u16string(key.begin(), key.end()) + u"\tt\r\n";
    }
    file += u"0\tagain\r\n";  // a known key is still renewed
    ASSERT_TRUE(Load(mgr, file));
    EXPECT_EQ(mgr.TextCount(), 10000);
    EXPECT_STREQ(mgr.GetText("9999"), "t");
    EXPECT_EQ(mgr.GetText("10000"), nullptr);
    // The full table turns away new keys only; the row for 0 after the limit still replaces the
    // old text.
    EXPECT_STREQ(mgr.GetText("0"), "again");
}

TEST(TextMgrFiles, FailedLoadsKeepWhatWasLoadedAndInitEmpties) {
    TempGameFolder dir;
    std::string table = testsupport::TableBytes("1\tone\n2\ttwo\n");
    testsupport::WriteGameFile("Plain.txt", table);
    testsupport::WriteGameFile("Packed.txt", table, FileForm::Container);
    std::string packed = dir.Read("Packed.txt");
    // Damaged copies of the container: one lacks its last three bytes, the other ends after 20.
    testsupport::WriteGameFile("Cut.txt", packed.substr(0, packed.size() - 3));
    testsupport::WriteGameFile("Short.txt", packed.substr(0, 20));

    cltTextMgr mgr;
    EXPECT_FALSE(mgr.LoadFile("Missing.txt", 1));
    // The name differs from the written one in case and is found all the same.
    ASSERT_TRUE(mgr.LoadFile("plain.TXT", 1));  // uninitialised: the first load initialises
    EXPECT_STREQ(mgr.GetText("2"), "two");
    EXPECT_FALSE(mgr.LoadNCRFile("Plain.txt", 1));  // no container
    EXPECT_FALSE(mgr.LoadNCRFile("Cut.txt", 1));
    EXPECT_FALSE(mgr.LoadNCRFile("Short.txt", 1));
    EXPECT_FALSE(mgr.LoadNCRFile("Missing.txt", 1));
    // The four failed loads have not touched the texts of the first one.
    EXPECT_STREQ(mgr.GetText("1"), "one");

    mgr.Init();
    EXPECT_EQ(mgr.GetText("1"), nullptr);
    // Init gives back the pool as well as the keys, so a later load starts with the full room.
    EXPECT_EQ(mgr.PoolUsed(), 0u);
    ASSERT_TRUE(mgr.LoadNCRFile("Packed.txt", 1));
    EXPECT_STREQ(mgr.GetText("1"), "one");
    EXPECT_EQ(mgr.GetText(""), nullptr);
    EXPECT_EQ(mgr.GetText(nullptr), nullptr);
    // GetText answers null for a missing key, while this form gives an empty string that can be
    // used directly.
    EXPECT_STREQ(mgr.GetTextOrEmpty("9"), "");
    EXPECT_STREQ(mgr.GetTextOrEmpty("2"), "two");
}
