// The instant dungeon's status list, run overlay and board; the black-war run panel and result;
// the guild notice and the radio panel.
#include <cstring>

#include "common/map/cltMapManager.h"
#include "dialogs/quest/dungeon/CNBlackWarReformDlgs.h"
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"
#include "dialogs/quest/dungeon/CNRareItem2Dlg.h"
#include "graphics/CWebPageDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "platform/Clock.h"
#include "tests/dialogs/quest/DungeonLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/FakeVillageQueries.h"

namespace questtest {
namespace {

class DungeonDialogsTest : public QuestDialogFixture {
protected:
    // The base set-up has to come first, because the client used at the end of this method belongs
    // to the base fixture.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // The loop variable is deduced from the braced list, which works only while all the
        // writers share one signature. The layouts are written here so that they are in place
        // before a test opens its dialog.
        for (auto write : {&WriteDungeonStatusLayout, &WriteDungeonRunInfoLayout, &WriteDungeonBoardLayout,
                           &WriteBlackWarRunLayout, &WriteBlackWarRewardLayout, &WriteGuildNoticeLayout, &WriteMusicLayout})
            write();
        g_clTextMgr.Init();
        // Each line is a text id, a tab and the text. Words between # signs are filled in by the
        // dialogs, so 7836 with the guild Ours reads "goal Ours". The texts 7903 and 7904 merely
        // repeat their ids, which lets a test tell which of them a dialog chose.
        const std::string bytes = testsupport::TableBytes(
            "7844\tscore #Score#\n4791\tpt\n8812\tth\n610\tout\n7901\tgot #RewardMoney#\n7902\tvillage #Rank# #RewardMoney#\n"
            "7903\tV7903\n7904\tV7904\n1252\t%d min\n1508\t%d-%d-%d\n7836\tgoal #GuildName#\n"
            "7835\tscore #GuildName# #Score#\n");
        // A fatal failure here leaves SetUp at once; the test body is then skipped, but TearDown
        // still runs.
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        // Records the mark and answers with a frame inside a file of 256 marks: mark 256 gives
        // frame 0 and mark 5 gives frame 5. The sprite pointer is left untouched.
        village.getMarkSpr = [this](SI32 mark, CSprFile**, SI32* frame) {
            marksAsked.push_back(mark);
            *frame = mark % 256;
            return true;
        };
        // Time stands at 100,000 ms and moves only when a test advances it, so the timing checks
        // do not depend on the speed of the machine.
        platform::SetFakeClock(100'000);
        // Drops whatever was sent during set-up, so that a test counts only its own messages.
        client->sent.clear();
    }
    void TearDown() override {
        platform::ClearFakeClock();
        QuestDialogFixture::TearDown();
    }
    // All the texts of a row hang on its item in column 0, and the column picks one of them. A
    // missing row reads as an empty text, which is why the tests assert the row count first. The
    // column is not range-checked.
    static std::string Cell(CListBox* list, SI16 row, SI16 column) {
        const sListBoxItem* item = list->GetItem(row, 0);
        return item ? item->szText[column] : "";
    }

    testsupport::FakeVillageQueries village;
    // Marks in the order they were asked for; empty means that no drawing looked one up.
    std::vector<SI32> marksAsked;
};

// ---- the status list ----

TEST_F(DungeonDialogsTest, TheStatusListShowsTheNamedEntriesOncePerOpening) {
    // the entries at slots 0, 1 and 3: an unused slot between them
    auto body = [](std::initializer_list<const char*> names) {
        // Starting from zeros leaves the slots that are not filled without a name, and the list is
        // expected to pass over them.
        std::vector<UI8> bytes(kInstantDungeonStatusBody, 0);
        SI32 i = 0;
        for (const char* n : names) {
            sInstantDungeonStatus e{};
            std::memcpy(e.szGuildName, n, std::strlen(n));
            e.siMark = 256 + i;
            e.uiTimeMs = 125'000;
            e.siScore = 40 + i;
            // The first two names go to slots 0 and 1, later ones move up by one: Gamma has i = 2
            // and lands in slot 3.
            std::memcpy(bytes.data() + sizeof e * (i < 2 ? i : i + 1), &e, sizeof e);
            ++i;
        }
        return bytes;
    };
    auto* status = Open<CNInstantDungeonStatusDlg>();
    ASSERT_NE(status, nullptr);
    const auto first = body({"Alpha", "Beta", "Gamma"});
    status->SetStatusList(first.data(), static_cast<UI32>(first.size()));
    CListBox* list = status->GetList();
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(Cell(list, 0, 1), "Alpha");
    // 125,000 ms is 2 minutes and 5 seconds; the seconds are not padded with a zero.
    EXPECT_EQ(Cell(list, 0, 2), "2 : 5");
    // Gamma is the third row although it sits in slot 3, and its score is 40 + 2.
    EXPECT_EQ(Cell(list, 2, 3), "42");
    EXPECT_EQ(list->GetItem(0, 0)->siGlobalImage[0], 246);  // mark 256: the second mark file
    // A second list on the same open dialog must change nothing: a refill would leave one row
    // named Other.
    const auto second = body({"Other"});
    status->SetStatusList(second.data(), static_cast<UI32>(second.size()));
    EXPECT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(Cell(list, 0, 1), "Alpha");
}

// ---- the run overlay ----

std::vector<SI32> Frames(SI32 value, SI32 kind) {
    std::vector<sRunDraw> draws;
    // The draws are appended from the rightmost digit to the left, so the frames read backwards:
    // 305 gives 5, 0, 3.
    CNInstantDungeonRunInfoDlg::RunValueDraws(0, 0, value, kind, draws);
    std::vector<SI32> frames;
    for (const sRunDraw& d : draws) frames.push_back(d.frame);
    return frames;
}

sMsgInstanceRunInfo RunRecord(SI16 mode, UI8 step, SI32 elapsed, SI32 a, SI32 b) {
    // Starts from zeros so that fields not set below have a known value. Mode 1 is used for the
    // guild run and mode 2 for the pirate run.
    sMsgInstanceRunInfo r{};
    r.siTimeSpent = elapsed;
    r.siValueA = a;
    r.siValueB = b;
    r.uiStatus = step;
    r.siKind = mode;
    return r;
}

TEST_F(DungeonDialogsTest, TheGuildClockStartsAtThirtyMinutesAndCountsDownOnlyPastASecond) {
    auto* run = Open<CNInstantDungeonRunInfoDlg>();
    ASSERT_NE(run, nullptr);
    run->SetRunInfo(RunRecord(1, 1, 0, 120, 300));
    // From the right: two zeros for the seconds, frame 10 between seconds and minutes, then 0 and
    // 3 for thirty minutes.
    EXPECT_EQ(Frames(static_cast<SI32>(run->GetRemainMs()), CNInstantDungeonRunInfoDlg::KIND_CLOCK),
              (std::vector<SI32>{0, 0, 10, 0, 3}));  // 30:00 from the seconds' units leftwards
    // Exactly 1,000 ms is not yet past a second, so nothing is taken off. After 500 ms more the
    // whole 1,500 ms go at once, and 1,800,000 becomes 1,798,500; the first second is not lost.
    platform::AdvanceFakeClock(1'000);
    run->CountDown(CNInstantDungeonRunInfoDlg::kGuildCapMs);
    EXPECT_EQ(run->GetRemainMs(), 1'800'000u);
    platform::AdvanceFakeClock(500);
    run->CountDown(CNInstantDungeonRunInfoDlg::kGuildCapMs);
    EXPECT_EQ(run->GetRemainMs(), 1'798'500u);  // all the time passed
    EXPECT_EQ(run->GetScore(), 120);
    EXPECT_EQ(run->GetSecond(), 300);
    // 2,000,000 ms spent exceeds the 1,800,000 allowed, and the remainder stops at 0 instead of
    // going below it.
    run->SetRunInfo(RunRecord(1, 1, 2'000'000, 0, 0));  // started more than thirty minutes ago
    EXPECT_EQ(run->GetRemainMs(), 0u);
}

TEST_F(DungeonDialogsTest, ThePirateClockGainsFiveMinutesABonusAndIsHeldAtFortyFiveMinutes) {
    auto* run = Open<CNInstantDungeonRunInfoDlg>();
    ASSERT_NE(run, nullptr);
    run->SetRunInfo(RunRecord(2, 1, 0, 9, 0));
    // The last value is a running total of bonuses. Two bonuses add 2 x 300,000 ms to the
    // 1,800,000 of the start, which makes 2,400,000.
    run->SetRunInfo(RunRecord(2, 2, 0, 8, 2));
    EXPECT_EQ(run->GetRemainMs(), 2'400'000u);
    EXPECT_EQ(run->GetScore(), 8);
    run->SetRunInfo(RunRecord(2, 2, 0, 8, 2));  // no new bonus
    EXPECT_EQ(run->GetRemainMs(), 2'400'000u);
    // The total rises from 2 to 4, so only two bonuses are new. They would bring the clock to
    // 3,000,000 ms, and the limit holds it at 2,700,000.
    run->SetRunInfo(RunRecord(2, 2, 0, 7, 4));
    EXPECT_EQ(run->GetRemainMs(), 2'700'000u);
    // 45:00 again from the right, but this kind of clock has no separator frame between seconds
    // and minutes.
    EXPECT_EQ(Frames(static_cast<SI32>(run->GetRemainMs()), CNInstantDungeonRunInfoDlg::KIND_PIRATE_CLOCK),
              (std::vector<SI32>{0, 0, 5, 4}));
    // Zero still draws one digit rather than nothing.
    EXPECT_EQ(Frames(0, CNInstantDungeonRunInfoDlg::KIND_KILLS), std::vector<SI32>{0});
    EXPECT_EQ(Frames(305, CNInstantDungeonRunInfoDlg::KIND_SCORE), (std::vector<SI32>{5, 0, 3}));
}

// ---- the board ----

std::vector<UI8> BoardBody() {
    std::vector<UI8> body(kInstantDungeonBoardBody, 0);
    for (SI32 i = 0; i < MAX_INSTANTDUNGEON_BOARD; ++i) {
        sInstantDungeonRankEntry e{};
        // Only the first two entries carry a hall of fame number; the ranking shows all the
        // entries, the hall of fame just these two.
        e.uiHallOfFame = i < 2 ? static_cast<UI8>(i + 1) : 0;
        std::memcpy(e.szGuildName, "SixteenCharsLong", 16);  // fills its field: no terminator
        e.siScore = 100 - i;
        // 25 minutes and 59 seconds: the board shows "25 min", so the seconds are cut off and not
        // rounded up.
        e.siClearTimeMs = 25 * 60'000 + 59'000;
        e.siYear = 2026;
        e.siMonth = 12;
        e.siDay = 29;
        std::memcpy(body.data() + i * sizeof e, &e, sizeof e);
    }
    return body;
}

TEST_F(DungeonDialogsTest, ARankingPageNumbersItsRowsAndSetsItsButtons) {
    auto* board = Open<CNInstantDungeonBoardDlg>();
    ASSERT_NE(board, nullptr);
    const auto body = BoardBody();
    board->SetRankingList(body.data(), static_cast<UI32>(body.size()), 3, 3);
    CListBox* list = board->Control<CListBox>(CNInstantDungeonBoardDlg::ID_LIST);
    ASSERT_EQ(list->GetRowCount(), 10);
    // Rows are numbered on from the pages before: page 3 follows 2 x 10 entries and so runs from
    // 21 to 30.
    EXPECT_EQ(Cell(list, 0, 0), "21");
    EXPECT_EQ(Cell(list, 9, 0), "30");
    EXPECT_EQ(Cell(list, 0, 2), "SixteenCharsLong");
    EXPECT_EQ(Cell(list, 0, 4), "25 min");
    EXPECT_EQ(Cell(list, 0, 5), "2026-12-29");
    EXPECT_EQ(std::string(board->Control<CEditBox>(CNInstantDungeonBoardDlg::ID_PAGE)->GetText()), "3/3");
    EXPECT_EQ(board->Control<CEditBox>(CNInstantDungeonBoardDlg::ID_PAGE)->m_uiTextFormat, 37u);  // centred
    EXPECT_FALSE(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_NEXT)->IsEnabled());
    EXPECT_TRUE(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_PREV)->IsEnabled());
    board->SetRankingList(body.data(), static_cast<UI32>(body.size()), 4, 3);  // beyond the last: next unchanged
    EXPECT_FALSE(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_NEXT)->IsEnabled());
    // Page 1 is the opposite case to page 3 of 3: going on is possible, going back is not.
    board->SetRankingList(body.data(), static_cast<UI32>(body.size()), 1, 3);
    EXPECT_TRUE(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_NEXT)->IsEnabled());
    EXPECT_FALSE(board->Control<CButton>(CNInstantDungeonBoardDlg::ID_RANK_PREV)->IsEnabled());
    // The hall of fame fills the same list control as the ranking, so the view is switched before
    // its entries are set.
    board->ShowHallOfFame();
    board->SetHallOfFameList(body.data(), static_cast<UI32>(body.size()), 1, 1);
    ASSERT_EQ(list->GetRowCount(), 2);  // only entries with their number
    EXPECT_EQ(Cell(list, 1, 0), "2");
}

TEST_F(DungeonDialogsTest, PagingStaysWithinOneAndFiftyAndTheRankingCarriesTheYearsByte) {
    // Only the low byte, 0x2A, is the year. The message below has 42, 0 in its place, where the
    // full value would have given 42, 1.
    client->uiGameDate = 0x00012A;  // year 42
    auto* board = Open<CNInstantDungeonBoardDlg>();
    ASSERT_NE(board, nullptr);
    // Opening the board asks for the first page by itself, without a button event.
    auto ranking = SentMessages(GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING);
    ASSERT_EQ(ranking.size(), 1u);
    EXPECT_EQ(ranking[0], (std::vector<UI8>{9, 0, 0, 0x75, 0x1F, 42, 0, 1, 0}));
    client->sent.clear();
    board->OnEvent(0, CNInstantDungeonBoardDlg::ID_RANK_PREV);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(board->GetPage(), 1);
    // 49 steps lead from page 1 to page 50, with one request for each; the next press neither
    // sends nor moves.
    for (SI32 i = 0; i < 49; ++i) board->OnEvent(0, CNInstantDungeonBoardDlg::ID_RANK_NEXT);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_INSTANTDUNGEON_RANKING).size(), 49u);
    client->sent.clear();
    board->OnEvent(0, CNInstantDungeonBoardDlg::ID_RANK_NEXT);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(board->GetPage(), 50);
    board->OnEvent(0, CNInstantDungeonBoardDlg::ID_HALL_OF_FAME);
    const auto hall = SentMessages(GAMEMSG_REQUEST_INSTANTDUNGEON_HALLOFFAME);
    ASSERT_EQ(hall.size(), 1u);
    // The first five bytes are skipped to compare the payload alone. It starts with 1, not with
    // the 50 at which the ranking stands.
    EXPECT_EQ(std::vector<UI8>(hall[0].begin() + 5, hall[0].end()), (std::vector<UI8>{1, 0, 0, 0}));
}

// ---- the black war ----

TEST_F(DungeonDialogsTest, TheRunPanelIsNotBuiltOnAnInstanceMap) {
    auto* maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
    sMapInfoColumns columns = {};
    columns.siInstanceKind = 1;
    maps->SetMapInfo(12, columns);
    // The person must stand on the instance map before the panel is requested, since that is the
    // condition under test.
    Person().clBI.SetMapIndex(12);
    client->CreateInterface(CNBlackWarReformRunDlg::kIndex, false);
    Pump();
    EXPECT_EQ(client->GetDialog(CNBlackWarReformRunDlg::kIndex), nullptr);
}

TEST_F(DungeonDialogsTest, TheRunPanelUnfoldsOnItsSecondTimerCallAndZoomsInOverTenFrames) {
    auto* run = Open<CNBlackWarReformRunDlg>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->IsSmall());
    EXPECT_EQ(run->m_siWidth, 50);
    run->DrawFront(0, 0);
    EXPECT_EQ(run->GetZoom(), 0.0f);  // folded: nothing drawn
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
    // The fake clock is not advanced; the later time is handed to Action directly. The calls come
    // at 110,001 and 120,002 ms, more than ten seconds apart, and only the second unfolds the
    // panel.
    mgr->Action(platform::GetMilliseconds() + 10'001);
    EXPECT_TRUE(run->IsSmall());
    mgr->Action(platform::GetMilliseconds() + 20'002);
    EXPECT_FALSE(run->IsSmall());
    EXPECT_EQ(run->m_siX, 380);
    EXPECT_FALSE(run->m_bActionTimer);
    // Each DrawFront is one step of the zoom, so drawing changes state. Nine steps stay below full
    // size, the tenth overshoots to 1.023 and the eleventh settles at exactly 1.
    for (SI32 i = 0; i < 9; ++i) run->DrawFront(0, 0);
    EXPECT_LT(run->GetZoom(), 1.0f);
    run->DrawFront(0, 0);
    EXPECT_NEAR(run->GetZoom(), 1.023f, 1e-4);
    run->DrawFront(0, 0);
    EXPECT_EQ(run->GetZoom(), 1.0f);
    run->OnEvent(0, CNBlackWarReformRunDlg::ID_FOLD);
    mgr->Action(platform::GetMilliseconds() + 40'000);
    EXPECT_TRUE(run->IsSmall());  // the timer stopped: it stays folded
}

TEST_F(DungeonDialogsTest, TheResultShowsScoresRanksAndRewardsAndFoldsTheRunPanel) {
    // Rank 0 means no rank and takes the "out" text with a comma; other ranks are put in brackets.
    EXPECT_EQ(CNBlackWarReformRewardDlg::ScoreText(120, 0), "120pt, (out)");
    EXPECT_EQ(CNBlackWarReformRewardDlg::ScoreText(120, 3), "120pt (3 th)");
    auto* run = Open<CNBlackWarReformRunDlg>();
    // The run panel is unfolded first, so that finding it small further down shows that the result
    // folded it.
    run->ShowLarge();
    auto* reward = Open<CNBlackWarReformRewardDlg>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetResultFrame(), 1);
    sBlackWarVillageResult village{};
    village.siScore = 900;
    village.siRank = 2;
    // Five thousand million does not fit in 32 bits, so this also checks that the money stays 64
    // bits wide up to the text.
    village.siRewardMoney = 5'000'000'000LL;
    village.uiResult = 1;
    reward->SetVillageResult(village);
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_MY_REWARD), "V7904");
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_VILLAGE_SCORE), "900pt (2 th)");
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_VILLAGE_REWARD), "village 2 5000000000");
    EXPECT_EQ(reward->GetResultFrame(), 0);
    EXPECT_TRUE(run->IsSmall());
    sBlackWarCharResult mine{};
    mine.siScore = 30;
    mine.siRewardMoney = 1'000'000;
    mine.uiResult = 2;
    // Each of the two setters writes both reward lines: the village result put V7904 in the
    // personal line, and this one replaces it and puts V7903 in the village line. The result
    // picture follows the latest record too: uiResult 1 gave frame 0, 2 gives frame 1.
    reward->SetCharResult(mine);
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_MY_REWARD), "got 1000000");
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_MY_SCORE), "30pt, (out)");
    EXPECT_STREQ(reward->Text(CNBlackWarReformRewardDlg::ID_VILLAGE_REWARD), "V7903");
    EXPECT_EQ(reward->GetResultFrame(), 1);
}

// ---- the guild notice ----

TEST_F(DungeonDialogsTest, TheGuildNoticeSetsThePrivilegeOnlyForTheOwnGuildAndLivesTwoHundredCalls) {
    std::strcpy(Person().clBI.clGuild.szGuildName, "Ours");
    auto* notice = Open<CNRareItem2Dlg>();
    ASSERT_NE(notice, nullptr);
    notice->SetGuildNotice(3, "Ours", "Lead");
    EXPECT_EQ(me->uiGuildPrivilege, 1);
    EXPECT_STREQ(notice->Control<CStaticText>(CNRareItem2Dlg::ID_TEXT)->GetStoredText(), "goal Ours");
    notice->SetGuildNotice(3, "Theirs", "Lead");
    EXPECT_EQ(me->uiGuildPrivilege, 0);
    // Set to 1 by hand because the previous notice cleared it; a score notice for another guild
    // must leave it alone.
    me->uiGuildPrivilege = 1;
    notice->SetGuildScoreNotice(3, "Theirs", 77, "Lead");
    EXPECT_EQ(me->uiGuildPrivilege, 1);
    EXPECT_STREQ(notice->Control<CStaticText>(CNRareItem2Dlg::ID_TEXT)->GetStoredText(), "score Theirs 77");
    // The notice survives 200 calls and goes with the 201st. Pump runs before both checks, so that
    // one call is the only difference between them.
    for (SI32 i = 0; i < 200; ++i) notice->Action();
    Pump();
    ASSERT_EQ(client->GetDialog(CNRareItem2Dlg::kIndex), notice);
    notice->Action();
    Pump();
    EXPECT_EQ(client->GetDialog(CNRareItem2Dlg::kIndex), nullptr);
}

TEST_F(DungeonDialogsTest, TheWhisperButtonNeedsAnotherCharactersNameAndNoMarkDrawsNothing) {
    Person().clBI.clPerson.SetName("Hero");
    auto* notice = Open<CNRareItem2Dlg>();
    ASSERT_NE(notice, nullptr);
    for (const char* name : {"", "Hero"}) {
        // Mark -1 stands for no mark, so the DrawFront after this loop must not ask for one.
        notice->SetGuildNotice(-1, "G", name);
        notice->OnEvent(0, CNRareItem2Dlg::ID_WHISPER);
        EXPECT_TRUE(client->sent.empty()) << name;
    }
    notice->DrawFront(0, 0);
    EXPECT_TRUE(marksAsked.empty());
    // Another character's name and a real mark turn both results round: one message is sent and
    // mark 5 is looked up.
    notice->SetGuildNotice(5, "G", "Friend");
    notice->OnEvent(0, CNRareItem2Dlg::ID_WHISPER);
    EXPECT_EQ(SentMessages(123).size(), 1u);
    notice->DrawFront(0, 0);
    EXPECT_EQ(marksAsked, std::vector<SI32>{5});
}

// ---- the radio panel ----

TEST_F(DungeonDialogsTest, TheRadioPanelOpensThePageOnceThenHidesAndShowsIt) {
    // The address is shared by the whole class and outlives the panel, so it is set before the
    // first press and cleared at the end of the test.
    CNMusicDlg::RadioAddress() = "https://radio.example/";
    auto music = std::make_unique<CNMusicDlg>();
    music->Create();
    EXPECT_FALSE(music->IsShown());
    EXPECT_EQ(music->m_siX, 302);
    // The first press opens the page; later presses only switch its visibility, so the state goes
    // from never opened to shown, hidden and shown again.
    music->OnEvent(0, CNMusicDlg::ID_BUTTON);
    EXPECT_EQ(music->GetState(), CNMusicDlg::STATE_SHOWN);
    EXPECT_STREQ(g_WebPageDlg.GetAddress(), "https://radio.example/");
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 412);
    EXPECT_EQ(g_WebPageDlg.GetRect().height, 138);
    EXPECT_EQ(g_WebPageDlg.GetCallerValue(), CWebPageDlg::CALLER_RADIO);
    music->OnEvent(0, CNMusicDlg::ID_BUTTON);
    EXPECT_EQ(music->GetState(), CNMusicDlg::STATE_HIDDEN);
    EXPECT_FALSE(g_WebPageDlg.IsVisible());
    music->OnEvent(0, CNMusicDlg::ID_BUTTON);
    EXPECT_EQ(music->GetState(), CNMusicDlg::STATE_SHOWN);
    EXPECT_TRUE(g_WebPageDlg.IsVisible());
    client->RadioStopped();  // the web window closed: the panel starts over
    EXPECT_EQ(music->GetState(), CNMusicDlg::STATE_NEVER_OPENED);
    // The web page dialog is global, so it is closed here to keep it from staying open for the
    // tests that follow.
    g_WebPageDlg.Close();
    CNMusicDlg::RadioAddress().clear();
}

}  // namespace
}  // namespace questtest
