// The server event's quest, rank, bonus and dungeon panels, and the map name banner.
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NClientUtil.h"
#include "client/cltClient.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "dialogs/quest/events/CNMapNoticeDlg.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/events/CNServerEventIndunInfoDlg.h"
#include "dialogs/quest/events/CNServerEventQuestDlg.h"
#include "dialogs/quest/events/CNServerEventRankDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/EventFixture.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexEntry.h"

namespace questtest {
namespace {

// Fixture for the event panels. QuestWithTiles opens a quest panel already filled with known
// values, and Rows flattens a list box into one string, so a test can compare a whole list in a
// single expectation.
class ServerEventPanelsTest : public EventDialogFixture {
protected:
    // The record fixes the texts the tests expect: 12 gives "12 min", and progress 3 against a
    // need of 40 gives "3 / 40". The tile count and the flags are separate inputs: tiles says how
    // many are shown, flags which are lit.
    CNServerEventQuestDlg* QuestWithTiles(SI16 tiles, std::vector<UI8> flags = {}) {
        auto* quest = Open<CNServerEventQuestDlg>();
        sServerEventQuestRecord record{};
        record.siKind = 9;
        record.siNeedAmount = 40;
        record.siMinutes = 12;
        // Pads a short list with zeros to fifteen flags, the full row the panel takes. {0, 1, 0,
        // 1, 1} becomes lit tiles 1, 3 and 4, with 5 to 14 dark.
        flags.resize(15);
        quest->SetQuest(record, tiles, 3, flags.data(), static_cast<UI32>(flags.size()));
        return quest;
    }
    // Joins the rows as "a,b,c,d;". The first null in column 0 ends the loop, so an empty list
    // gives an empty string. A row that has column 0 must have the other three too, because a
    // std::string cannot be built from null.
    static std::string Rows(CListBox* list) {
        std::string out;
        for (SI16 r = 0; list->GetText(r, 0); ++r) {
            for (SI16 c = 0; c < 4; ++c) out += std::string(list->GetText(r, c)) + (c < 3 ? "," : ";");
        }
        return out;
    }
};

// ---- the quest panel ----

TEST_F(ServerEventPanelsTest, TheQuestPanelGrowsWithItsTilesAndShrinksToAButton) {
    auto* quest = QuestWithTiles(5);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->IsShown());
    EXPECT_TRUE(quest->IsExpanded());
    EXPECT_EQ(quest->m_siWidth, 256);
    EXPECT_EQ(quest->m_siHeight, 168);
    // Centred on a screen taken as 80 wider than it is, which moves the panel 40 to the right. At
    // a screen width of 800 the result is (800 + 80 - 256) / 2 = 312.
    EXPECT_EQ(quest->m_siX, (client->GetScreenXSize() + 80 - 256) / 2);
    EXPECT_EQ(quest->m_siY, 150);
    // Tile indices start at zero, so with five tiles index 4 is the last one shown and 5 the first
    // one hidden.
    EXPECT_TRUE(quest->Tile(4)->IsShown());
    EXPECT_FALSE(quest->Tile(5)->IsShown());
    EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_TIME), "12 min");
    EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_AMOUNT), "3 / 40");
    // Only the minutes and the reached amount change here. The 40 comes from the record given to
    // SetQuest and has to survive the update.
    quest->SetProgress(7, 9);
    EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_TIME), "7 min");
    EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_AMOUNT), "9 / 40");

    // sixteen tiles, or none given, change nothing
    sServerEventQuestRecord other{};
    // A need of 99 marks this record: had either call below been taken, the amount text would end
    // in 99 instead of 40.
    other.siNeedAmount = 99;
    const UI8 flags[15] = {};
    // Sixteen is one more than the fifteen flags. The next call has a valid count of 3 but no
    // flags, so each of the two conditions is tried alone.
    quest->SetQuest(other, 16, 0, flags, sizeof flags);
    quest->SetQuest(other, 3, 0, nullptr, 0);
    EXPECT_EQ(quest->GetTileCount(), 5);
    EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_AMOUNT), "9 / 40");

    // Minimising moves the panel as well as shrinking it. Comparing position and size as one
    // vector shows all four values when one of them is wrong.
    quest->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventQuestDlg::ID_MIN);
    EXPECT_EQ(std::vector<SI32>({quest->m_siX, quest->m_siY, quest->m_siWidth, quest->m_siHeight}),
              std::vector<SI32>({440, 48, 38, 38}));
    EXPECT_FALSE(quest->Tile(0)->IsShown());
    EXPECT_TRUE(quest->Control<CButton>(CNServerEventQuestDlg::ID_MAX)->IsShown());
    EXPECT_FALSE(quest->Control<CButton>(CNServerEventQuestDlg::ID_MIN)->IsShown());
    // No SetQuest comes in between, so the width of 256 and the fifth tile must come back from the
    // count the panel kept while it was small.
    quest->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventQuestDlg::ID_MAX);
    EXPECT_EQ(quest->m_siWidth, 256);
    EXPECT_TRUE(quest->Tile(4)->IsShown());
}

TEST_F(ServerEventPanelsTest, EachConditionTypeWritesItsText) {
    InstallMaps();
    auto* quest = QuestWithTiles(1);
    // The meaning of first and second depends on the type: a range for 1 and 6, a quest NPC type
    // for 2 to 4, a map for 16, a plain number for 17.
    struct Case {
        SI32 type, first, second;
        const char* text;
    };
    // Type 4 with 0 names no NPC and says "any", and type 8 with 3 leaves the name blank. Keep the
    // type 17 row last: its "level 55" is the text that the second loop expects to find unchanged.
    const Case cases[] = {
        {1, 10, 20, "lv 10-20"},   {2, kDoctor, 0, "hunt Doc"}, {3, kDoctor, 0, "hunt Doc"},
        {4, 0, 0, "quests any"},   {5, 0, 0, "use "},           {6, 3, 4, "make 3-4"},
        {7, 0, 0, "rare"},         {8, 1, 0, "clear Pirate"},   {8, 2, 0, "clear Daemon"},
        {8, 3, 0, "clear "},       {9, 0, 0, "fish"},           {10, 0, 0, "farm"},
        {11, 0, 0, "mine"},        {12, 0, 0, "skill"},         {13, 0, 0, "black"},
        {14, 0, 0, "resident"},    {15, 0, 0, "gvg"},           {16, kHarbour, 0, "users Harbour"},
        {17, 55, 0, "level 55"},
    };
    for (const Case& c : cases) {
        quest->SetConditionText(c.type, c.first, c.second);
        EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_EVENTTYPE), c.text) << c.type;
    }
    // no quest NPC of the type, a map without a name, a type outside 1..17: the text stays
    for (const Case& c : {Case{4, 77, 0, ""}, Case{16, kNameless, 0, ""}, Case{0, 0, 0, ""}, Case{18, 0, 0, ""}}) {
        // Each of these calls must leave the text alone instead of emptying it. Type 4 differs by
        // its parameter: 0 wrote "quests any" above, while 77 matches no NPC and writes nothing.
        quest->SetConditionText(c.type, c.first, c.second);
        EXPECT_STREQ(quest->Text(CNServerEventQuestDlg::ID_EVENTTYPE), "level 55") << c.type;
    }
}

TEST_F(ServerEventPanelsTest, TilesLightWithinTheRowAndGiveTheirTextsWithinTheCount) {
    auto* quest = QuestWithTiles(5);
    // These are the two indices just outside 0 to 14. A refused index must not switch the
    // animation to the newest tile either.
    for (SI16 outside : {-1, 15}) quest->LightTile(outside);
    EXPECT_EQ(quest->GetAnimation(), CNServerEventQuestDlg::ANIMATE_ALL);
    // The limit for lighting is the row of fifteen, not the five tiles in use, so 14 is accepted
    // here although GetTileText already gives null from 5 on.
    quest->LightTile(14);
    EXPECT_TRUE(quest->IsTileLit(14));
    EXPECT_EQ(quest->GetAnimation(), CNServerEventQuestDlg::ANIMATE_NEWEST);
    EXPECT_STREQ(quest->GetTileText(0), "A");
    EXPECT_STREQ(quest->GetTileText(4), "E");
    EXPECT_EQ(quest->GetTileText(5), nullptr);
    EXPECT_EQ(quest->GetTileText(-1), nullptr);
    EXPECT_STREQ(quest->GetWord(1), "B");
}

// The flash blends over the lit tiles, from the newest one once a tile was found, and writes the
// tiles' letters on its last frame.
TEST_F(ServerEventPanelsTest, TheFlashBlendsFromTheNewestTileAndEndsWithTheLetters) {
    // The effect frame belongs to the class, not to one panel, so without the reset the flash
    // could start at a frame left by an earlier test.
    CNServerEventQuestDlg::ResetEffectFrame();
    auto* quest = QuestWithTiles(5, {0, 1, 0, 1, 1});
    // Tile 3 is already lit by the flags. Lighting it again makes it the newest, so the flash
    // starts there and leaves out tile 1.
    quest->LightTile(3);
    client->uiFrame = 5;
    testsupport::RecordingGraphics drawn;
    quest->DrawFront(0, 0);
    const auto screen = drawn.Of(eSprDraw::Screen);
    ASSERT_EQ(screen.size(), 2u);  // tiles 3 and 4, not 1
    // Tiles stand 44 apart with the first at 7, so tile 3 is at 44 * 3 + 7 = 139 from the panel's
    // left edge.
    EXPECT_EQ(screen[0].x, quest->m_siX + 44 * 3 + 7);
    EXPECT_EQ(screen[0].y, quest->m_siY + 12);
    EXPECT_EQ(screen[0].frame, 1);
    EXPECT_EQ(screen[0].image, &quest->EffectSprite());
    EXPECT_STREQ(quest->Tile(3)->GetText(), "");
    // With the call above this makes nineteen draws. The last one brings the frame counter back to
    // 0, ends the animation and writes the letters.
    for (SI32 i = 0; i < 18; ++i) quest->DrawFront(0, 0);
    EXPECT_EQ(CNServerEventQuestDlg::EffectFrame(), 0);
    EXPECT_EQ(quest->GetAnimation(), CNServerEventQuestDlg::ANIMATE_NONE);
    EXPECT_STREQ(quest->Tile(3)->GetText(), "D");
    // Tile 1 is lit, but it lies before the newest tile, so the flash passes it by and writes no
    // letter on it.
    EXPECT_STREQ(quest->Tile(1)->GetText(), "");
    drawn.Clear();
    quest->DrawFront(0, 0);
    EXPECT_TRUE(drawn.Records().empty());
}

// ---- the rank panel ----

TEST_F(ServerEventPanelsTest, TheRankPanelListsNamedEntriesOfItsTabStartingWithToday) {
    auto* rank = Open<CNServerEventRankDlg>();
    ASSERT_NE(rank, nullptr);
    // The rank panel opens as its small button. The list is filled all the same, so the tabs can
    // be tested without expanding it.
    EXPECT_EQ(std::vector<SI32>({rank->m_siX, rank->m_siY, rank->m_siWidth, rank->m_siHeight}),
              std::vector<SI32>({390, 48, 38, 38}));
    cltServerEventRankInfo info;
    std::strcpy(info.clServerDailyRank[0].szName, "North");
    info.clServerDailyRank[0].uiScore = 500;
    info.clServerDailyRank[0].siValue = 3;
    info.clServerDailyRank[2].uiScore = 9;  // no name: left out
    std::strcpy(info.clServerDailyRank[3].szName, "South");
    std::strcpy(info.clPersonalRank[1].szName, "Kim");
    info.clPersonalRank[1].siValue = 42;
    info.clPersonalRank[1].siScore = 700;
    rank->SetRankInfo(info);
    EXPECT_EQ(rank->GetTab(), CNServerEventRankDlg::TAB_DAILY);
    // The rank is the array index plus one and is not renumbered when an entry is left out. With
    // index 2 skipped, index 3 still shows as 4; its score and value were never set and read 0.
    EXPECT_EQ(Rows(rank->List()), "1,North,500,3;4,South,0,0;");

    // a list that comes alone shows only once its tab is chosen
    cltServerEventRankInfo overall;
    std::strcpy(overall.clServerRank[1].szName, "East");
    overall.clServerRank[1].uiScore = 8;
    // Offset 0 places these bytes on the overall server ranking. The daily tab is the current one,
    // so its rows must stay until ID_SERVER is chosen.
    rank->SetRankList(0, reinterpret_cast<const UI8*>(overall.clServerRank), SERVEREVENT_SERVER_RANK_SIZE);
    EXPECT_EQ(Rows(rank->List()), "1,North,500,3;4,South,0,0;");
    rank->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventRankDlg::ID_SERVER);
    EXPECT_EQ(rank->GetTab(), CNServerEventRankDlg::TAB_SERVER);
    EXPECT_EQ(Rows(rank->List()), "2,East,8,0;");
    rank->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventRankDlg::ID_PERSONAL);
    // Personal rows put the value before the score, "42,700", while the server rows put the score
    // first, "500,3".
    EXPECT_EQ(Rows(rank->List()), "2,Kim,42,700;");
    EXPECT_EQ(rank->Control<CButton>(CNServerEventRankDlg::ID_PERSONAL)->m_siFontWeight, 700);
    EXPECT_EQ(rank->Control<CButton>(CNServerEventRankDlg::ID_DAILY)->m_siFontWeight, 400);
    // a list that does not fit the record is refused
    rank->SetRankList(400, reinterpret_cast<const UI8*>(overall.clServerRank), SERVEREVENT_SERVER_RANK_SIZE);
    // Choosing the tab again rebuilds its rows from the stored record, so anything the refused
    // call had written over the personal ranking would show up here.
    rank->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventRankDlg::ID_PERSONAL);
    EXPECT_EQ(Rows(rank->List()), "2,Kim,42,700;");
}

TEST_F(ServerEventPanelsTest, ExpandedTheRankPanelHidesTheOverallTabInTheWesternEditions) {
    for (UI32 area : {1u, 8u, 64u, 128u}) {
        client->uiServiceArea = area;
        auto* rank = Open<CNServerEventRankDlg>();
        ASSERT_NE(rank, nullptr);
        rank->OnEvent(EVENT_BUTTON_CLICKED, CNServerEventRankDlg::ID_BIG);
        EXPECT_EQ(std::vector<SI32>({rank->m_siX, rank->m_siY, rank->m_siWidth, rank->m_siHeight}),
                  std::vector<SI32>({390, 95, 355, 192}));
        // Of the four areas only 1 keeps the overall tab. The daily tab is there in all of them.
        EXPECT_EQ(rank->Control<CButton>(CNServerEventRankDlg::ID_SERVER)->IsShown(), area == 1) << area;
        EXPECT_TRUE(rank->Control<CButton>(CNServerEventRankDlg::ID_DAILY)->IsShown());
        EXPECT_FALSE(rank->Control<CButton>(CNServerEventRankDlg::ID_BIG)->IsShown());
        client->CloseDialog(CNServerEventRankDlg::kIndex);
    }
}

// ---- the bonus panel ----

TEST_F(ServerEventPanelsTest, BonusNumbersDrawOneCentredDigitOrTwo) {
    auto* bonus = Open<CNServerEventBonusDlg>();
    ASSERT_NE(bonus, nullptr);
    const SI16 numbers[4] = {9, 10, 0, 57};
    bonus->ShowNumbers(numbers);
    EXPECT_STREQ(bonus->Explain()->GetText(), "numbers");
    testsupport::RecordingGraphics drawn;
    bonus->DrawFront(0, 0);
    // Filtering by the digit sprite keeps the indices below free of whatever else DrawFront draws.
    // 9, 10, 0 and 57 take 1 + 2 + 1 + 2 = 6 digits.
    const auto digits = drawn.OfImage(&bonus->DigitSprite());
    ASSERT_EQ(digits.size(), 6u);
    // The four number places are the controls 415 to 418, in the order of the array. A digit's
    // position is the panel's plus the control's plus an offset: 43 for a single digit, 22 and 62
    // for a pair.
    auto place = [bonus](SI16 i) { return bonus->Control<CImageStatic>(static_cast<SI16>(415 + i)); };
    EXPECT_EQ(std::vector<SI32>({digits[0].frame, digits[0].x}), std::vector<SI32>({9, bonus->m_siX + place(0)->m_siX + 43}));
    EXPECT_EQ(digits[0].y, bonus->m_siY + place(0)->m_siY + 39);
    EXPECT_EQ(std::vector<SI32>({digits[1].frame, digits[1].x, digits[2].frame, digits[2].x}),
              std::vector<SI32>({1, bonus->m_siX + place(1)->m_siX + 22, 0, bonus->m_siX + place(1)->m_siX + 62}));
    // Zero is drawn as one digit of its own and not left blank.
    EXPECT_EQ(digits[3].frame, 0);
    EXPECT_EQ(std::vector<SI32>({digits[4].frame, digits[5].frame}), std::vector<SI32>({5, 7}));
    // another state draws no numbers
    bonus->ShowMessage("hello");
    drawn.Clear();
    bonus->DrawFront(0, 0);
    EXPECT_TRUE(drawn.OfImage(&bonus->DigitSprite()).empty());
}

TEST_F(ServerEventPanelsTest, TheBonusPanelClosesSecondsAfterThePaperIsOpen) {
    // keptFor is in milliseconds: area 1 closes after four seconds, 8 and 128 after ten.
    struct Case {
        UI32 area, keptFor;
    };
    for (const Case& c : {Case{1, 4000}, Case{8, 10000}, Case{128, 10000}}) {
        client->uiServiceArea = c.area;
        auto* bonus = Open<CNServerEventBonusDlg>();
        ASSERT_NE(bonus, nullptr);
        bonus->ShowResult(true);
        // Counting from 1 makes one frame fewer than kOpenSteps, so the paper is still closed
        // afterwards: no start time is set and the text is hidden.
        for (SI32 i = 1; i < CNServerEventBonusDlg::kOpenSteps; ++i) {
            bonus->DrawBack(0, 0);
            bonus->DrawFront(0, 0);
        }
        EXPECT_EQ(bonus->GetCloseStart(), 0u);
        EXPECT_FALSE(bonus->Explain()->IsShown());
        bonus->DrawBack(0, 0);  // the fiftieth frame opens the paper
        bonus->DrawFront(0, 0);
        EXPECT_TRUE(bonus->Explain()->IsShown());
        EXPECT_EQ(bonus->GetCloseStart(), platform::GetMilliseconds());
        bonus->ShowMessage("later");  // text, not the countdown
        // At exactly keptFor the panel is still there and one millisecond later it is gone, so the
        // limit has to be passed, not just reached. Pump follows each Action so that a requested
        // close has taken effect before the lookup.
        platform::AdvanceFakeClock(c.keptFor);
        bonus->Action();
        Pump();
        ASSERT_NE(client->GetDialog(CNServerEventBonusDlg::kIndex), nullptr) << c.area;
        EXPECT_STREQ(bonus->Explain()->GetText(), "later");
        platform::AdvanceFakeClock(1);
        bonus->Action();
        Pump();
        EXPECT_EQ(client->GetDialog(CNServerEventBonusDlg::kIndex), nullptr) << c.area;
    }
}

TEST_F(ServerEventPanelsTest, ThePaperUnrollsStepByStepUpToFifty) {
    auto* bonus = Open<CNServerEventBonusDlg>();
    ASSERT_NE(bonus, nullptr);
    testsupport::RecordingGraphics drawn;
    for (SI32 i = 0; i < 3; ++i) bonus->DrawBack(0, 0);
    // Drops what the first three frames drew, so that only the pieces of the fourth are counted.
    drawn.Clear();
    bonus->DrawBack(0, 0);
    const auto paper = drawn.OfImage(&bonus->PaperSprite());
    ASSERT_EQ(paper.size(), 5u);  // the head, three steps, the end
    const SI32 x = bonus->m_siX + 78, y = bonus->m_siY + 125;
    EXPECT_EQ(std::vector<SI32>({paper[0].frame, paper[0].x, paper[0].y}), std::vector<SI32>({0, x, y}));
    EXPECT_EQ(paper[1].call, eSprDraw::Alpha);
    // The steps start at 33 and stand 6 apart: the third is at 33 + 2 * 6 and the end piece
    // follows at 33 + 3 * 6.
    EXPECT_EQ(std::vector<SI32>({paper[3].frame, paper[3].x, paper[3].level}), std::vector<SI32>({5, x + 33 + 12, 1}));
    EXPECT_EQ(std::vector<SI32>({paper[4].frame, paper[4].x}), std::vector<SI32>({2, x + 33 + 18}));
    EXPECT_EQ(bonus->GetPaperSteps(), 4);
}

// ---- the dungeon panel ----

TEST_F(ServerEventPanelsTest, TheDungeonPanelClosesOffTheEventMapAndItsClones) {
    InstallMaps();
    struct Case {
        SI32 map;
        bool stays;
    };
    for (const Case& c : {Case{kEventMap, true}, Case{kEventClone, true}, Case{kHarbour, false}}) {
        // The panel compares the player's map when Action runs. On the event map or its clone it
        // stays, on any other map, here the harbour, it closes.
        Person().clBI.SetMapIndex(c.map);
        auto* panel = Open<CNServerEventIndunInfoDlg>();
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsShown());
        EXPECT_EQ(panel->m_uiActionInterval, 1000u);
        panel->Action();
        Pump();
        EXPECT_EQ(client->GetDialog(CNServerEventIndunInfoDlg::kIndex) != nullptr, c.stays) << c.map;
        client->CloseDialog(CNServerEventIndunInfoDlg::kIndex);
    }
}

// ---- the map name banner ----

TEST_F(ServerEventPanelsTest, TheMapBannerShowsTheNameAndClosesSixteenTicksAfterTheLastOne) {
    InstallMaps();
    client->Whole().ShowMapNotice(kNameless);  // built, but a map without a name shows nothing
    auto* banner = client->GetDialogAs<CNMapNoticeDlg>(CNMapNoticeDlg::kIndex);
    ASSERT_NE(banner, nullptr);
    EXPECT_STREQ(banner->GetName(0)->GetText(), "");
    // The same banner is reused, and the name goes into two controls that must always agree.
    client->Whole().ShowMapNotice(kHarbour);
    EXPECT_STREQ(banner->GetName(0)->GetText(), "Harbour");
    EXPECT_STREQ(banner->GetName(1)->GetText(), "Harbour");
    EXPECT_EQ(banner->m_siX, (client->GetScreenXSize() - 620) / 2);
    EXPECT_EQ(banner->m_siY, 70);
    EXPECT_TRUE(banner->m_bTopMost);
    EXPECT_EQ(banner->m_uiActionInterval, 300u);
    for (SI32 i = 0; i < 10; ++i) banner->Action();
    client->Whole().ShowMapNotice(kEventMap);  // a second map restarts the ticks
    EXPECT_STREQ(banner->GetName(0)->GetText(), "Arena");
    client->Whole().ShowMapNotice(kNameless);
    EXPECT_STREQ(banner->GetName(0)->GetText(), "Arena");
    // Ten ticks ran before the second map and fifteen run here. That is 25 since the first name,
    // so a banner still open proves that the count was restarted; the sixteenth tick closes it.
    for (SI32 i = 0; i < 15; ++i) banner->Action();
    Pump();
    ASSERT_NE(client->GetDialog(CNMapNoticeDlg::kIndex), nullptr);
    banner->Action();
    Pump();
    EXPECT_EQ(client->GetDialog(CNMapNoticeDlg::kIndex), nullptr);
}

TEST_F(ServerEventPanelsTest, TheBannerTipFollowsTheEditionAndTheOptions) {
    InstallMaps();
    testsupport::WriteTable("TextMgr/GameTip.txt", "<data>\nnumber\tenabled\n10\t1\n", testsupport::FileForm::Container);
    client->Whole().pclGameTip = std::make_unique<cltGameTip>();
    // With a single enabled tip the random choice has one possible result, which lets the cases
    // compare the banner with a fixed text.
    ASSERT_EQ(client->Whole().pclGameTip->GetCount(), 1);
    ASSERT_STREQ(client->Whole().pclGameTip->GetRandomTip(false), "Tip ten");
    struct Case {
        bool countrySwitch;
        UI32 area;
        bool hidden;
        const char* tip;
        SI16 font;
    };
    // The tip needs the switch on and the option not hidden. Area 8 uses the larger font of 14.
    // The font is checked even where the tip is empty.
    const Case cases[] = {{false, 1, false, "", 13}, {true, 1, false, "Tip ten", 13}, {true, 8, false, "Tip ten", 14},
                          {true, 1, true, "", 13}};
    for (const Case& c : cases) {
        client->SetCountrySwitch(Switch_GameTip, c.countrySwitch);
        client->uiServiceArea = c.area;
        DialogClasses().Set(DLG_SOUNDONOFF,
                            {[]() -> CDialogBase* { return new testsupport::RecordingSoundOnOff(); }, nullptr, nullptr});
        client->CreateInterface(DLG_SOUNDONOFF, false);
        // Set before the notice is shown, since the banner's tip is read right after ShowMapNotice
        // with no tick in between.
        client->GetDialogAs<testsupport::RecordingSoundOnOff>(DLG_SOUNDONOFF)->bGameTipHidden = c.hidden;
        client->Whole().ShowMapNotice(kHarbour);
        auto* banner = client->GetDialogAs<CNMapNoticeDlg>(CNMapNoticeDlg::kIndex);
        ASSERT_NE(banner, nullptr);
        for (SI32 i = 0; i < 2; ++i) {
            EXPECT_STREQ(banner->GetTip(i)->GetText(), c.tip) << c.area << c.hidden;
            EXPECT_EQ(banner->GetTip(i)->m_siFontHeight, c.font);
            EXPECT_EQ(banner->GetTip(i)->m_siFontWeight, 700);
        }
        client->CloseDialog(CNMapNoticeDlg::kIndex);
        client->CloseDialog(DLG_SOUNDONOFF);
    }
}

}  // namespace
}  // namespace questtest
