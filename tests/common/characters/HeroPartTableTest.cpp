// The hero part tables and the .Min layer files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/characters/HeroTextScanner.h"
#include "common/characters/cltHeroPartTable.h"
#include "common/characters/cltMinList.h"
#include "platform/ErrorSink.h"
#include "tests/common/characters/HeroImageFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

using namespace herotest;

// Joins caption and text with "|" so that a whole list of reports can be compared in one
// EXPECT_EQ. Taking the errors also empties the recorder, so the next call returns only what was
// reported since.
std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

class HeroTables : public ::testing::Test {
protected:
    // Reports left over from an earlier test would turn up in this test's comparisons, so the
    // recorder is drained here as well as in TearDown.
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }
    // The folder belongs to the fixture, so it outlives the tables, lists and main objects that
    // the test bodies create as locals.
    testsupport::TempGameFolder dir;
};

TEST_F(HeroTables, ActionCodesKeepFileOrderCodesAndFrameCounts) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    WriteTables(dir);
    // The constructor that takes a program mode reads the tables from the game folder itself, so
    // WriteTables has to run before it.
    cltHeroPartTable table(PROGRAMMODE_CLIENT);
    EXPECT_TRUE(TakeReports().empty());
    ASSERT_EQ(table.GetActionCodeCount(), kActionCount);
    for (SI32 i = 0; i < kActionCount; ++i) {
        const sHeroActionCode* row = table.GetActionCode(i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->szCode, kActionCodes[i]);
        EXPECT_EQ(row->siNumber, i + 100);  // kept, but rows are found by position
        // The row's own number runs from 100, so looking rows up by siNumber instead of by
        // position would miss every one of these.
        EXPECT_EQ(row->siFrameNum, FrameCountOf(i));
        EXPECT_EQ(row->siValue5, 5);
        EXPECT_EQ(row->siValue6, 6);
    }
    EXPECT_EQ(table.GetActionCode(-1), nullptr);
    EXPECT_EQ(table.GetActionCode(kActionCount), nullptr);
    EXPECT_EQ(table.GetPartCount(HEROPART_HELMET), 2u);
    EXPECT_STREQ(table.GetPartCode(HEROPART_HELMET, 1), "HEL01");
    EXPECT_STREQ(table.GetPartCode(HEROPART_MANTLE, 1), "EMN01");
    EXPECT_STREQ(table.GetPartCode(HEROPART_HORSE, 0), "HRS01");
    // Rows count from 0 here too. Row 2 has stance 3, the value that BOW01 gives in the stance
    // test below.
    EXPECT_EQ(table.GetWeaponRow(2)->siStance, 3);
    // The horse table has one row, so index 1 is just past its end. An index out of range gives
    // null, not an empty string.
    EXPECT_EQ(table.GetPartCode(HEROPART_HORSE, 1), nullptr);
    EXPECT_EQ(table.GetPartCode(HEROPART_HELMET, -1), nullptr);
    // the armour table has a reader but is not read at start
    EXPECT_EQ(table.GetPartCount(HEROPART_ARMOUR), 0u);
}

TEST_F(HeroTables, WeaponStanceTakesTheFirstExactMatchAndElseLeavesTheAction) {
    cltHeroPartTable table;
    const std::string weapons = std::string(kWeaponTable);
    // a second BOW01 row later in the file never wins
    const std::string twice = "W P T 6\nN C S C2 N2\n" + weapons.substr(weapons.find("Bare")) + "Again BOW01 1 X 0\n";
    ASSERT_TRUE(table.ReadPartRows(HEROPART_WEAPON, twice.data(), twice.size()));
    // "before" is the action passed in and "after" the one expected back. BOW01 turns 0 into 3,
    // and KOR01 turns 3 into 0, so a stance of 0 is written like any other. "bow01" and "BOW0"
    // leave 1 alone, since neither a different case nor a mere beginning of a code counts as a
    // match.
    struct Case {
        const char* code;
        SI16 before;
        SI16 after;
    } cases[] = {{"BOW01", 0, 3}, {"SPR01", 1, 2}, {"KOR01", 3, 0}, {"bow01", 1, 1},
                 {"KOR02", 0, 0}, {"AXE09", 2, 2}, {"BOW0", 1, 1},  {"", 1, 1}};
    for (const Case& c : cases) {
        SI16 action = c.before;
        // The action is both input and output: it is overwritten on a match and otherwise keeps
        // the caller's value, so callers must set it before the call.
        table.GetWeaponStance(c.code, &action);
        EXPECT_EQ(action, c.after) << c.code;
    }
    SI16 action = 1;
    // A null code behaves like an unknown one and leaves the action at 1.
    table.GetWeaponStance(nullptr, &action);
    EXPECT_EQ(action, 1);
}

TEST_F(HeroTables, ShortFilesReadZerosAndLongWordsAreCut) {
    cltHeroPartTable table;
    const std::string text = "A B C 3\nN CODE NUM\nAVeryLongHelmetNameThatGoesOnAndOnAndOnPastSixtyFourCharactersForSure "
                             "LONGCODE99 7\nShort";
    ASSERT_TRUE(table.ReadPartRows(HEROPART_HELMET, text.data(), text.size()));
    // The header states 3 rows but the text holds one full row and the single word "Short". The
    // count still becomes 3, and the fields with no text behind them stay empty or zero.
    ASSERT_EQ(table.GetPartCount(HEROPART_HELMET), 3u);
    const sHeroPartRow* first = table.GetPartRow(HEROPART_HELMET, 0);
    // The name keeps 63 characters and the code 7, which leaves room for the terminating zero in
    // fields of 64 and 8.
    EXPECT_EQ(std::string(first->szName).size(), 63u);
    EXPECT_STREQ(first->szCode, "LONGCOD");
    // The 7 still lands in its own field, so the cut-off end of a long word is passed over and not
    // taken for the next column.
    EXPECT_EQ(first->siNumber, 7);
    EXPECT_STREQ(table.GetPartRow(HEROPART_HELMET, 1)->szName, "Short");
    EXPECT_STREQ(table.GetPartRow(HEROPART_HELMET, 1)->szCode, "");
    // The third row lies wholly past the end of the text, yet it exists and can be fetched.
    EXPECT_EQ(table.GetPartRow(HEROPART_HELMET, 2)->siNumber, 0);
    // a code of five characters is kept whole in the action table; a longer one is cut to four
    const std::string actions = "A B C 1\nN C N F 5 6\n0 1HSUX name 12 0 0\n";
    ASSERT_TRUE(table.ReadActionCodes(actions.data(), actions.size()));
    // The five characters of "1HSUX" come back as "1HSU". The frame count 12 is still read from
    // its own column, so the dropped character does not shift the fields after it.
    EXPECT_STREQ(table.GetActionCode(0)->szCode, "1HSU");
    EXPECT_EQ(table.GetActionCode(0)->siFrameNum, 12);
    // a stated count the tables cannot hold is refused
    const std::string huge = "A B C 99999999\nN C N\n";
    EXPECT_FALSE(table.ReadPartRows(HEROPART_HELMET, huge.data(), huge.size()));
    // The three helmet rows read above are gone as well: a refused read leaves the table empty and
    // does not keep the earlier contents.
    EXPECT_EQ(table.GetPartCount(HEROPART_HELMET), 0u);
    const std::string negative = "A B C -2\nN C N F 5 6\n";
    EXPECT_FALSE(table.ReadActionCodes(negative.data(), negative.size()));
    // A negative count is refused in the same way, and the one action code read before is dropped.
    EXPECT_EQ(table.GetActionCodeCount(), 0);
}

TEST_F(HeroTables, MissingFilesAreReportedByProgramMode) {
    // The reports are compared as a list, so the order matters too: helmet, weapon, mantle, horse,
    // then action codes.
    struct Case {
        SI32 mode;
        std::vector<std::string> reports;
    } cases[] = {{PROGRAMMODE_CLIENT,
                  {"error|Load Helmet.txt Error", "error|Load Weapon.txt Error", "error|Load Mantle.txt Error",
                   "error|Load Horse.txt Error", "error|Load ActionCode.txt Error"}},
                 // in the server only the helmet and action-code tables are reported (to the log)
                 {PROGRAMMODE_SERVER, {}}};
    for (const Case& c : cases) {
        testsupport::TestMainObject main(c.mode);
        // Drained once more after the main object is built, so that the comparison sees only what
        // the table's constructor reports.
        platform::TakeRecordedErrors();
        cltHeroPartTable table(c.mode);
        EXPECT_EQ(TakeReports(), c.reports) << c.mode;
        EXPECT_EQ(table.GetActionCodeCount(), 0);
        EXPECT_EQ(table.GetPartCount(HEROPART_WEAPON), 0u);
        // With no weapon rows loaded even KOR01 finds no match, so the action stays 2.
        SI16 action = 2;
        table.GetWeaponStance("KOR01", &action);
        EXPECT_EQ(action, 2);
    }
    // The server's reports are looked for in a log under Config, so that folder is made before the
    // table is built.
    dir.MakeDir("Config");
    testsupport::TestMainObject server(PROGRAMMODE_SERVER);
    cltHeroPartTable table(PROGRAMMODE_SERVER);
    const std::string log = dir.Read("Config/MsgBoxError.log");
    EXPECT_NE(log.find("Load Helmet.txt Error"), std::string::npos);
    EXPECT_NE(log.find("Load ActionCode.txt Error"), std::string::npos);
    // The weapon file is just as absent as the other two, but in server mode its failure is left
    // out of the log.
    EXPECT_EQ(log.find("Load Weapon.txt Error"), std::string::npos);
}

TEST_F(HeroTables, ScannerReadsWordsCharactersAndNumbersLikeTheFilesWereWritten) {
    const std::string text = " word\tK1 -12x 2147483648 -9999999999 abc +7";
    cltHeroTextScanner in(text.data(), text.size());
    // Room for three characters and the terminating zero, so "word" is stored as "wor". The next
    // read gives 'K', which shows that the leftover "d" was consumed with its word.
    char word[4];
    in.Word(word, sizeof word);
    EXPECT_STREQ(word, "wor");
    EXPECT_EQ(in.Char(), 'K');
    // Char takes just one character, so the 1 of "K1" is still there for Int.
    EXPECT_EQ(in.Int(), 1);
    EXPECT_EQ(in.Int(), -12);
    in.SkipWord();  // the "x" left behind the number
    // One above the largest 32-bit value is held at that largest value and does not wrap to a
    // negative one; the line below checks the same at the lower end.
    EXPECT_EQ(in.Int(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the smallest value
    // cannot be written directly as an int literal.
    EXPECT_EQ(in.Int(), -2147483647 - 1);
    EXPECT_EQ(in.Int(), 0);  // "abc"
    // "abc" was consumed by the read that gave 0, so this one reaches "+7" and accepts the plus
    // sign.
    EXPECT_EQ(in.Int(), 7);
    EXPECT_TRUE(in.AtEnd());
    // Reads past the end give 0, which is why rows missing from a short table file come out as
    // zeros.
    EXPECT_EQ(in.Int(), 0);
    EXPECT_EQ(in.Char(), 0);
}

// ---- .Min files ----

class MinFiles : public HeroTables {};

TEST_F(MinFiles, RecordsAreReadFromTheirLinesAndNamedUpperCase) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    MinSpec m;
    m.letter = 'J';
    m.baseType = 2;
    m.image = 12;
    m.frames = 6;
    m.value4 = 44;
    m.delay = 5;
    // The second row ends in 3 on purpose: the record is expected to hold 8 there, as row1 below
    // shows.
    m.rows = {{7, 2, 1, 3, 5, 4, 6, 8}, {2, 1, 0, 0, 0, 0, 0, 3}};
    WriteMin(dir, "tp22hbr.min", m);
    cltMinList list(PROGRAMMODE_CLIENT);
    EXPECT_TRUE(TakeReports().empty());
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.IsLoaded());
    // The file name is lower case and the lookup mixed, yet both lead to the same record because
    // names are compared without regard to case.
    const sMinRecord* r = list.FindByName("tp22HBr");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->szName, "TP22HBR");
    EXPECT_EQ(r, list.FindByName("TP22HBR"));
    EXPECT_EQ(r->chLetter, 'J');
    EXPECT_EQ(r->siBaseType, 2);
    EXPECT_STREQ(r->szWord2, "WORD2");
    EXPECT_EQ(r->siImageNumber, 12);
    EXPECT_EQ(r->siFrameNum, 6);
    EXPECT_EQ(r->siValue4, 44);
    EXPECT_EQ(r->siDelay, 5);
    EXPECT_EQ(r->siRowCount, 2);
    const SI32 row0[8] = {7, 2, 1, 3, 5, 4, 6, 8}, row1[8] = {2, 1, 0, 0, 0, 0, 0, 8};
    for (SI32 i = 0; i < 8; ++i) {
        EXPECT_EQ(r->siLayer[0][i], row0[i]);
        EXPECT_EQ(r->siLayer[1][i], row1[i]);  // the eighth code is 8 whatever the file says
        EXPECT_EQ(r->siLayer[2][i], 0);        // rows the file does not have stay empty
    }
    EXPECT_EQ(list.FindByName("TP22HB"), nullptr);
    EXPECT_EQ(list.FindByName(nullptr), nullptr);
}

TEST_F(MinFiles, LongNamesKeepTheirLastSevenAndTheFirstOfEqualNamesWins) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    MinSpec m;
    m.rows = FiveRows({1, 2, 0, 0, 0, 0, 0, 0});
    // The three files differ only in their delay, which serves as a mark to tell which file a
    // found record came from.
    m.delay = 1;
    WriteMin(dir, "OLDTP11HSU.Min", m);  // listed first: its last seven are TP11HSU
    m.delay = 2;
    WriteMin(dir, "TP11HSU.Min", m);
    m.delay = 3;
    WriteMin(dir, "TP1SIT.MIN", m);  // a short name is the file name itself
    cltMinList list(PROGRAMMODE_CLIENT);
    // Records with equal names are all kept and counted; only the lookup prefers the first one.
    ASSERT_EQ(list.GetCount(), 3);
    ASSERT_NE(list.FindByName("TP11HSU"), nullptr);
    EXPECT_EQ(list.FindByName("TP11HSU")->siDelay, 1);
    ASSERT_NE(list.FindByName("TP1SIT"), nullptr);
    EXPECT_EQ(list.FindByName("TP1SIT")->siDelay, 3);
    // The stored name has been cut to seven characters, so the full file name no longer finds its
    // record.
    EXPECT_EQ(list.FindByName("OLDTP11HSU"), nullptr);
}

TEST_F(MinFiles, OverFiveRowsKeepsFiveAndShortFilesKeepTheDefaults) {
    sMinRecord many;
    MinSpec m;
    // The first code of each row is its position plus 1, so the check below proves that rows 1 to
    // 5 were kept and not the last five.
    for (SI32 i = 0; i < 7; ++i) m.rows.push_back({i + 1, 0, 0, 0, 0, 0, 0, 0});
    const std::string text = MinText(m);
    many.Read(text.data(), text.size());
    EXPECT_EQ(many.siRowCount, 5);
    for (SI32 r = 0; r < 5; ++r) EXPECT_EQ(many.siLayer[r][0], r + 1);

    // a row count of 1 with no further rows, and a file that stops in its header
    sMinRecord one;
    MinSpec single;
    single.rows = {{3, 0, 0, 0, 0, 0, 0, 0}};
    const std::string oneText = MinText(single);
    one.Read(oneText.data(), oneText.size());
    EXPECT_EQ(one.siRowCount, 1);
    // The fixed 8 in the last place is set only for rows the file has; an absent row holds 0 even
    // there.
    EXPECT_EQ(one.siLayer[1][7], 0);

    sMinRecord cut;
    const std::string header = "LETTER";
    cut.Read(header.data(), header.size());
    // The text ends before any value, so the letter 'K' and base type 1 are what a new record
    // starts with.
    EXPECT_EQ(cut.chLetter, 'K');
    EXPECT_EQ(cut.siBaseType, 1);
    EXPECT_EQ(cut.siRowCount, 0);

    sMinRecord negative;
    MinSpec neg;
    neg.statedRows = 0;
    std::string negText = MinText(neg);
    // The spec is first written with a count of 0 and the text then changed to -3. A negative
    // count is taken as no rows.
    negText.replace(negText.find("ROWS 0"), 6, "ROWS -3");
    negative.Read(negText.data(), negText.size());
    EXPECT_EQ(negative.siRowCount, 0);
}

TEST_F(MinFiles, FindDelayMatchesImageAndParityAndSkipsUnreadRecords) {
    cltMinList list;
    // An empty list gives 0, while a list with records but no match gives -1, so callers must tell
    // the two apart.
    EXPECT_EQ(list.FindDelay(0, 1), 0);  // an empty list
    // a record whose file could not be read has image number 0 and base type 1, yet never matches
    list.Add(new sMinRecord());
    EXPECT_EQ(list.FindDelay(0, 1), -1);
    // A record that was not read is passed over by name as well as by image.
    EXPECT_EQ(list.FindByName(""), nullptr);
    auto* odd = new sMinRecord();
    odd->bLoaded = true;
    odd->siImageNumber = 4;
    odd->siBaseType = 1;
    odd->siDelay = 7;
    list.Add(odd);
    // Same image number as the record before, so only the base type, odd or even, decides between
    // the two.
    auto* even = new sMinRecord();
    even->bLoaded = true;
    even->siImageNumber = 4;
    even->siBaseType = 2;
    even->siDelay = 200;  // used as a signed 8-bit value
    list.Add(even);
    EXPECT_EQ(list.FindDelay(4, 1), 7);
    // 200 does not fit a signed 8-bit value and comes back as 200 - 256 = -56.
    EXPECT_EQ(list.FindDelay(4, 2), -56);
    EXPECT_EQ(list.FindDelay(5, 1), -1);
}

TEST_F(MinFiles, AFileThatCannotBeReadIsReportedOutsideTheServerAndStaysUnfound) {
    for (SI32 mode : {PROGRAMMODE_CLIENT, PROGRAMMODE_SERVER}) {
        testsupport::TestMainObject main(mode);
        platform::TakeRecordedErrors();
        // The shift binds tighter than the "or", so the size is 1,048,576 + 1 bytes.
        dir.Write("CCD/MinData/TP11HSU.Min", std::string(size_t(1) << 20 | 1, ' '));  // past the reader's limit
        cltMinList list(mode);
        EXPECT_EQ(TakeReports(), mode == PROGRAMMODE_SERVER ? std::vector<std::string>{}
                                                            : std::vector<std::string>{"strFileName|Load Min File Error"});
        // The unread file still takes a place in the list, so the count alone does not tell how
        // many records are usable.
        EXPECT_EQ(list.GetCount(), 1);
        EXPECT_EQ(list.FindByName("TP11HSU"), nullptr);
        EXPECT_EQ(list.FindDelay(0, 1), -1);
    }
}

TEST_F(MinFiles, NoFolderOrNoFileLeavesTheListEmptyAndUnloaded) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    cltMinList none(PROGRAMMODE_CLIENT);
    EXPECT_FALSE(none.IsLoaded());
    dir.MakeDir("CCD/MinData");
    // A file with another extension is not picked up, so this folder counts as empty and nothing
    // is reported.
    dir.Write("CCD/MinData/readme.txt", "x");
    cltMinList empty(PROGRAMMODE_CLIENT);
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_TRUE(TakeReports().empty());
    // a reload clears what was there
    MinSpec m;
    m.rows = FiveRows({1, 0, 0, 0, 0, 0, 0, 0});
    WriteMin(dir, "TP11HSU.Min", m);
    empty.LoadAll();
    // Loading twice must still give one record; if LoadAll only appended, the count would be 2.
    empty.LoadAll();
    EXPECT_EQ(empty.GetCount(), 1);
    EXPECT_TRUE(empty.IsLoaded());
}

}  // namespace
