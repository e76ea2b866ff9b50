/*
 * Exercises the small client helpers: dialog positions, beginner balloons, level-up texts, game
 * tips and window regions cut from a bitmap. Tests that read files write them into a temporary
 * game folder first, then let the helper load them and compare what it answers. Random picks are
 * scripted through the platform's random source, so the order of the script values decides which
 * text comes out. That script, the recorded errors and g_clTextMgr are shared state, which is why
 * tests clear or initialise them around their own use.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NClientUtil.h"
#include "NLib/NTextMgr.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;
using testsupport::WriteTable;

TEST(DialogPosTable, RoundTripsAll389LinesForTheScreenLayoutsThatUseIt) {
    TempGameFolder dir;
    dir.MakeDir("Config");
    cltDialogPosTable out;
    // Every entry gets its own values, negative ones included, so a shifted or swapped line would
    // show. Entry 0 is written as "0 -100 0" and entry 1 begins "1 -97", which gives the 14
    // characters compared below.
    for (SI32 i = 0; i < MAX_DIALOG_POS; ++i) *out.Get(i) = {static_cast<UI16>(i % 2), i * 3 - 100, -i};
    out.Save(2, false);
    std::string text = dir.Read("Config/DLGPOS1024.dat");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), MAX_DIALOG_POS);
    EXPECT_EQ(text.substr(0, 14), "0 -100 0\r\n1 -9");
    EXPECT_FALSE(dir.Exists("Config/DLGPOS1024Full.dat"));

    cltDialogPosTable in;
    // Saved under layout 2 and loaded under layout 4: both use the same file.
    in.Load(4, false);
    for (SI32 i = 0; i < MAX_DIALOG_POS; ++i) {
        ASSERT_EQ(in.Get(i)->uiFlag, out.Get(i)->uiFlag);
        ASSERT_EQ(in.Get(i)->siX, out.Get(i)->siX);
        ASSERT_EQ(in.Get(i)->siY, out.Get(i)->siY);
    }
    EXPECT_EQ(in.Get(MAX_DIALOG_POS), nullptr);

    // other layouts neither read nor write; full screen has its own file
    cltDialogPosTable other;
    other.Load(1, false);
    // The file holds 5 * 3 - 100 = -85 for this entry, so 0 shows that layout 1 did not read it.
    EXPECT_EQ(other.Get(5)->siX, 0);
    other.Save(3, true);
    EXPECT_FALSE(dir.Exists("Config/DLGPOS1024Full.dat"));
    other.Save(2, true);
    EXPECT_TRUE(dir.Exists("Config/DLGPOS1024Full.dat"));
}

TEST(DialogPosTable, ShortAndMissingLinesKeepWhatTheyDoNotHold) {
    TempGameFolder dir;
    dir.Write("Config/DLGPOS1024Full.dat", "1 10 20\n7\n3 40\n");
    cltDialogPosTable t;
    for (SI32 i = 0; i < 4; ++i) *t.Get(i) = {9, 99, 999};
    t.Load(2, true);
    auto at = [&](SI32 i) { return std::vector<SI32>{t.Get(i)->uiFlag, t.Get(i)->siX, t.Get(i)->siY}; };
    EXPECT_EQ(at(0), (std::vector<SI32>{1, 10, 20}));
    EXPECT_EQ(at(1), (std::vector<SI32>{7, 99, 999}));
    EXPECT_EQ(at(2), (std::vector<SI32>{3, 40, 999}));
    EXPECT_EQ(at(3), (std::vector<SI32>{9, 99, 999}));

    // A line past the 255-byte line buffer goes on as the next entry; the same bytes from memory.
    const std::string text = "4 5 6" + std::string(250, ' ') + "8 9\n2 3 4\n";
    // "4 5 6" and 250 blanks fill exactly 255 characters, so "8 9" starts the next entry. That
    // entry has no third number and keeps 999 from before, and "2 3 4" moves on to entry 2.
    t.LoadText(text.data(), text.size());
    EXPECT_EQ(at(0), (std::vector<SI32>{4, 5, 6}));
    EXPECT_EQ(at(1), (std::vector<SI32>{8, 9, 999}));
    EXPECT_EQ(at(2), (std::vector<SI32>{2, 3, 4}));
}

TEST(BeginnerGuide, BalloonsComeAMinuteApartFromTheFilledEntriesOnly) {
    TempGameFolder dir;
    // The first number, 3, is the count of entries. Rows 1 and 3 fill indexes 0 and 2, index 1
    // stays empty, and the numbers 7 and 0 lie outside 1..3 and are dropped.
    WriteTable("TextMgr\\BeginnerGuide.txt",
               "<data>\nnumber\tunused\ttext\n3\t\t\n1\tx\tFirst\n3\tx\tThird\n7\tx\tNone\n0\tx\tNone\n");
    cltBeginnerGuide guide;
    ASSERT_TRUE(guide.Load("TextMgr\\BeginnerGuide.txt"));
    EXPECT_EQ(guide.GetCount(), 3);
    EXPECT_EQ(guide.GetText(1), nullptr);
    EXPECT_STREQ(guide.GetText(2), "Third");

    std::vector<std::string> shown;
    auto show = [&](const char* t) { shown.push_back(t); };
    // The picks count filled entries only: 1 means the second filled one, "Third", although its
    // index in the table is 2.
    platform::ScriptGameRand({1, 0});
    // The wait must be longer than 60,000 ms. 60001 passes and becomes the new start, so 120001 is
    // exactly 60,000 later and still too early, while 120002 passes.
    guide.ShowNext(60000, show);  // not yet a minute since the start
    guide.ShowNext(60001, show);
    guide.ShowNext(120001, show);  // 60,000 after the last
    guide.ShowNext(120002, show);
    platform::ClearGameRandScript();
    EXPECT_EQ(shown, (std::vector<std::string>{"Third", "First"}));

    // nothing loaded: nothing shown, and no division by a zero count
    cltBeginnerGuide empty;
    EXPECT_FALSE(empty.Load("TextMgr\\Missing.txt"));
    empty.ShowNext(1000000, show);
    // A count of 5 without any text row still loads, so a successful Load does not mean that there
    // is something to show.
    WriteTable("TextMgr\\Unfilled.txt", "<data>\nt\n5\n");
    ASSERT_TRUE(empty.Load("TextMgr\\Unfilled.txt"));
    empty.ShowNext(1000000, show);
    EXPECT_EQ(shown.size(), 2u);

    // the count from the file is bounded
    WriteTable("TextMgr\\Huge.txt", "<data>\nt\n2000000000\n1500\tx\tFar\n");
    ASSERT_TRUE(empty.Load("TextMgr\\Huge.txt"));
    EXPECT_EQ(empty.GetCount(), cltBeginnerGuide::kMaxTexts);
}

TEST(LevelUpText, LevelsOneToHundredWithATextAndTheContainerForAnEdition) {
    TempGameFolder dir;
    dir.MakeDir("Config");
    const char* rows = "<data>\nlevel\ttext\n0\tZero\n1\tOne\n100\tHundred\n101\tNo\n-1\tNo\n";
    WriteTable("TextMgr\\LevelUpText.txt", rows, FileForm::Container);
    TestMainObject main(PROGRAMMODE_CLIENT, ConstServiceArea_Korea);
    cltLevelUpText t;
    char buf[8];
    EXPECT_FALSE(t.GetText(0, buf, sizeof buf));
    ASSERT_TRUE(t.GetText(1, buf, sizeof buf));
    EXPECT_STREQ(buf, "One");
    // With room for 5 bytes the text is cut to four characters and the closing zero, and the call
    // still succeeds.
    ASSERT_TRUE(t.GetText(100, buf, 5));
    EXPECT_STREQ(buf, "Hund");
    EXPECT_FALSE(t.GetText(50, buf, sizeof buf));
    EXPECT_FALSE(t.GetText(101, buf, sizeof buf));
}

TEST(LevelUpTextAndGameTip, FailedLoadsAreReportedAndAnswerNothing) {
    TempGameFolder dir;
    dir.MakeDir("Config");
    platform::SetErrorEcho(false);
    // Empties the error record, so that the two errors counted below come from this test alone.
    platform::TakeRecordedErrors();
    TestMainObject main(PROGRAMMODE_CLIENT);
    cltLevelUpText levels;
    cltGameTip tips;
    // The constructors of both tables do the loading, so the errors stand in the order of the two
    // declarations.
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "LoadBeginnerText()");
    EXPECT_EQ(errors[0].text, "LoadError:[TextMgr\\LevelUpText.txt]");
    EXPECT_EQ(errors[1].caption, "LoadGameTipFile()");
    EXPECT_EQ(errors[1].text, "LoadError:[TextMgr/GameTip.txt]");
    char buf[16];
    EXPECT_FALSE(levels.GetText(1, buf, sizeof buf));
    EXPECT_EQ(tips.GetRandomTip(false), nullptr);
}

TEST(GameTip, OffersTheEnabledRowsAsTexts) {
    TempGameFolder dir;
    std::string rows = "<data>\nnumber\tenabled\n10\t1\n11\t0\n0\t1\n12\t5\n";
    WriteTable("TextMgr/GameTip.txt", rows);
    g_clTextMgr.Init();
    std::string texts = testsupport::TableBytes("10\tTen\n12\tTwelve\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));

    cltGameTip tips;
    // Any enabled value but 0 counts, so 10, 0 and 12 are kept in file order and 11 is left out.
    ASSERT_EQ(tips.GetCount(), 3);
    EXPECT_EQ(tips.GetTipNumber(1), 0);
    platform::ScriptGameRand({0, 1, 2, 2});
    EXPECT_STREQ(tips.GetRandomTip(false), "Ten");
    EXPECT_EQ(tips.GetRandomTip(false), nullptr);  // the number 0
    EXPECT_STREQ(tips.GetRandomTip(false), "Twelve");
    // Index 2 gave "Twelve" a moment ago; with true the answer is null all the same.
    EXPECT_EQ(tips.GetRandomTip(true), nullptr);
    platform::ClearGameRandScript();

    for (int i = 0; i < 70; ++i) rows += std::to_string(100 + i) + "\t1\n";
    WriteTable("TextMgr/GameTip.txt", rows);
    cltGameTip many;
    EXPECT_EQ(many.GetCount(), cltGameTip::kMaxTips);
    // Three tips come from the first rows, so index 63 is added row 60, numbered 100 + 60 = 160.
    // The 73 enabled rows are more than the table keeps.
    EXPECT_EQ(many.GetTipNumber(63), 160);
    g_clTextMgr.Init();
}

TEST(WindowRegion, RunsOfPixelsOutsideTheKeyBand) {
    const UI32 K = 0xFF00FF;  // magenta key
    // near is 17 away from the key in red and green and 15 in blue, and still counts as key. far
    // is 34 away in red and belongs to the window.
    const UI32 near = 0xEE11F0, far = 0xDD00FF, w = 0xFFFFFF;
    const UI32 px[] = {K,    w,   w, K,  //
                       near, far, K, w,  //
                       K,    K,   K, K};
    std::vector<sRegionRect> r;
    for (bool flag : {false, true}) {
        ASSERT_TRUE(MakeRegionFromBitmap(px, 4, 3, K, flag, r));
        // Each rectangle is left, top, right, bottom, with right and bottom outside it: {1, 0, 3,
        // 1} covers x 1 and 2 of row 0. Runs of different rows are not joined, and the list is
        // replaced by each call, since the second pass expects the same three.
        EXPECT_EQ(r, (std::vector<sRegionRect>{{1, 0, 3, 1}, {1, 1, 2, 2}, {3, 1, 4, 2}}));
    }
    // black and white keys take the bands 0..16 and 239..255
    const UI32 dark[] = {0x101010, 0x111111, 0x000000};
    ASSERT_TRUE(MakeRegionFromBitmap(dark, 3, 1, 0x000000, false, r));
    EXPECT_EQ(r, (std::vector<sRegionRect>{{1, 0, 2, 1}}));
    const UI32 light[] = {0xEFEFEF, 0xEEEFEF};
    ASSERT_TRUE(MakeRegionFromBitmap(light, 2, 1, 0xFFFFFF, false, r));
    EXPECT_EQ(r, (std::vector<sRegionRect>{{1, 0, 2, 1}}));
    EXPECT_FALSE(MakeRegionFromBitmap(nullptr, 2, 2, 0, false, r));
}
