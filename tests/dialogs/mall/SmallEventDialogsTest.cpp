// The Kindbloom window's quest check and ask, the auction result's frames and texts, the reward
// item choice, the level notice's ten seconds, the Christmas quest choice and the new-year button.
#include <gtest/gtest.h>

#include "NLib/cltCommonLogic.h"
#include "NLib/NTimeUtil.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/SeasonDialogs.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "platform/Clock.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexQuest.h"

namespace {

using malltest::MallFixture;

// Drives the small season and event windows through their public events and checks what they send,
// show and leave open. SetUp writes each window's layout and a text table, then a test opens a
// window with Open, calls OnEvent or Action, and reads the result from Sent, Notices or the
// controls. Closing is queued, so the tests that expect a window to go call Pump before they look
// it up. The derived Christmas fixture adds quest lists and a recording quest dialog, and the
// time-dependent tests set the clock themselves.
class SmallEventDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(CNKindbloomDlg::Layout());
        malltest::WriteMallLayout(CNAuctionEventDlg::Layout());
        malltest::WriteMallLayout(CNQuestSelectItemDlg::Layout());
        malltest::WriteMallLayout(CNNewNotifyDlg::Layout());
        malltest::WriteMallLayout(CNChristmasQuestDlg::Layout());
        malltest::WriteMallLayout(CNNewYearDlg::Layout());
        // Most texts are "t" plus their number, so a failed expectation shows which number the
        // window asked for. 7146 carries a percent sign to prove that texts are not used as
        // formats, while 676 is a real format for a name and a count.
        LoadTextTable({{223, "t223"}, {7146, "held 100%"}, {676, "%s x%d"}, {5614, "t5614"}, {7566, "t7566"},
                       {7567, "t7567"}, {7568, "t7568"}, {7569, "t7569"}, {7570, "t7570"}, {7571, "t7571"}});
    }
    // The fake clock outlives the fixture object, so it is cleared here; otherwise the next test
    // would start with a frozen time.
    void TearDown() override {
        platform::ClearFakeClock();
        MallFixture::TearDown();
    }
    // The player's own record, returned by reference so that a test can change it under an open
    // window. It checks no pointer, so the base fixture must have created the player first.
    cltPersonInfo& Person() {
        return *MainManager<cltCharManager>(client)->GetCharClient(PLAYER_CHAR_ID)->GetPersonInfo();
    }
};

TEST_F(SmallEventDialogsTest, KindbloomRefusesWhileItsQuestIsHeldElseAsksAndCloses) {
    // A quest number other than zero means that the quest is held, which is the refused case; zero
    // further down frees the way.
    Person().clQuestInfo.clKindbloomQuestInfo.siUnique = 5;
    auto* d = Open<CNKindbloomDlg>();
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNKindbloomDlg::ID_ACCEPT);
    Pump();
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_KINDBLOOM_DONATE).empty());
    // The refusal leaves the window open, so the same pointer can be used for the second click.
    EXPECT_EQ(client->GetDialog(CNKindbloomDlg::kIndex), d);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t223/held 100%"});  // a "%" of the text prints as it stands

    Person().clQuestInfo.clKindbloomQuestInfo.siUnique = 0;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNKindbloomDlg::ID_ACCEPT);
    Pump();
    EXPECT_EQ(client->GetDialog(CNKindbloomDlg::kIndex), nullptr);
    const auto sent = Sent(GAMEMSG_REQUEST_KINDBLOOM_DONATE);
    ASSERT_EQ(sent.size(), 1u);
    // The first byte is the message's full size, 13, and 0xDC 0x1E is type 7900 with its low byte
    // first (0x1EDC). The values 21 and 10 follow as four bytes each.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0xDC, 0x1E, 21, 0, 0, 0, 10, 0, 0, 0}));
}

TEST_F(SmallEventDialogsTest, AuctionKindsSetTheirFrameAndTextAndOthersKeepBoth) {
    auto* d = Open<CNAuctionEventDlg>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->GetControl(CNAuctionEventDlg::ID_IMAGE), nullptr);
    // The picture stays hidden until a result is set, and the last line of the test finds it
    // shown.
    EXPECT_FALSE(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_bShow);
    // The frame for each kind, by position: kind 2 must give frame 6 and text 7566 + 2 = 7568. The
    // frames follow no formula, while the texts are numbered in a row.
    const SI16 frames[6] = {4, 9, 6, 0, 1, 2};
    for (SI32 kind = 0; kind < 6; ++kind) {
        d->SetResult(kind);
        EXPECT_EQ(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_siImageFrame, frames[kind]) << kind;
        EXPECT_EQ(d->TextOf(CNAuctionEventDlg::ID_CONGRA), "t" + std::to_string(7566 + kind)) << kind;
    }
    // 6 is the first kind past the table. Frame and text must stay those of kind 5, set by the
    // last pass of the loop.
    d->SetResult(6);
    EXPECT_EQ(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_siImageFrame, 2);
    EXPECT_EQ(d->TextOf(CNAuctionEventDlg::ID_CONGRA), "t7571");
    EXPECT_TRUE(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_bShow);
}

// Rewards by (unique, count); the rest of the six empty.
cltQuestReward Rewards(std::initializer_list<std::pair<SI16, SI16>> items) {
    // Value initialisation zeroes the slots the list does not name, and a slot with both numbers
    // zero counts as empty.
    cltQuestReward reward{};
    reward.bChooseItem = 1;
    SI32 i = 0;
    // Both arrays are written at the same index, since i moves on in the second assignment only.
    // The loop does not check the size, so a caller may pass six pairs at most.
    for (auto [unique, count] : items) {
        reward.siItemUnique[i] = unique;
        reward.siItemNum[i++] = count;
    }
    return reward;
}

TEST_F(SmallEventDialogsTest, TheRewardChoiceListsTheItemsFourRowsHighAtMost) {
    // the quest manager opens the window and hands it the reward
    cltQuestManager quests(PROGRAMMODE_CLIENT, 0);
    // A slot is skipped only when both its numbers are zero. Of the five given here, slots 0 and 3
    // drop out, while 11 with no count and the count 3 with no item stay, which makes three rows.
    quests.OpenSelectRewardDialog(Rewards({{0, 0}, {10, 2}, {11, 0}, {0, 0}, {0, 3}}), 3, 7);
    auto* d = client->GetDialogAs<CNQuestSelectItemDlg>(CNQuestSelectItemDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetQuestType(), 3);
    EXPECT_EQ(d->GetQuestUnique(), 7);
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 3);
    // The item has no name in this setup, so the format "%s x%d" leaves just the blank and the
    // count.
    EXPECT_STREQ(list->GetText(0, 0), " x2");
    // Row 2 comes from slot 4. The row number and the slot differ as soon as an empty slot lies
    // between, so the slot is kept as the row's data.
    EXPECT_EQ(list->GetItemData(2, 0), 4);  // the reward's index
    // What remains of the list's height without its three rows; the six-row case below is measured
    // against it.
    const SI32 header = list->m_siHeight - 3 * list->GetRowHeight();
    EXPECT_FALSE(list->GetScrollBar()->IsShown());
    // The button and the window's height follow the list's height, so both move whenever the
    // number of visible rows changes.
    EXPECT_EQ(d->GetControl(CNQuestSelectItemDlg::ID_RECEIVE)->m_siY, list->m_siHeight + 30);
    EXPECT_EQ(d->m_siHeight, list->m_siHeight + 60);

    // the same quest again keeps the list and its choice
    list->SetSelectIndex(2);
    // The reward differs but type 3 and quest 7 are those already shown, so the call must change
    // nothing. A refill here would drop the player's choice.
    d->SetReward(Rewards({{1, 1}}), 3, 7);
    EXPECT_EQ(list->GetRowCount(), 3);
    // Starting at -1 makes the check fail if the call writes nothing.
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, 2);

    // 40000 is above 32767, the largest signed 16-bit value, so the call is refused as a whole and
    // the old quest number stays.
    d->SetReward(Rewards({{1, 1}}), 3, 40000);  // no quest the step request can name
    EXPECT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(d->GetQuestUnique(), 7);

    // A new quest number does refill the list. Six rows are held, but the height stops at four of
    // them and the scroll bar appears for the rest.
    d->SetReward(Rewards({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}), 3, 8);
    EXPECT_EQ(list->GetRowCount(), 6);
    EXPECT_EQ(list->m_siHeight, header + 4 * list->GetRowHeight());
    EXPECT_TRUE(list->GetScrollBar()->IsShown());
}

TEST_F(SmallEventDialogsTest, ReceiveSendsTheChosenRewardAndHidesAndTheNextQuestShowsItAgain) {
    auto* d = Open<CNQuestSelectItemDlg>();
    ASSERT_NE(d, nullptr);
    // Slots 0 and 2 are filled, so row 1 of the list stands for slot 2; the request below depends
    // on that difference.
    d->SetReward(Rewards({{10, 1}, {0, 0}, {12, 1}}), 15, 150);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNQuestSelectItemDlg::ID_RECEIVE);  // no row: nothing
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_QUEST_CLEAR).empty());
    EXPECT_TRUE(d->IsShown());

    d->GetList()->SetSelectIndex(1);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNQuestSelectItemDlg::ID_RECEIVE);
    const auto sent = Sent(GAMEMSG_REQUEST_QUEST_CLEAR);
    ASSERT_EQ(sent.size(), 1u);
    // Type 5700 (0x1644), then four values of two bytes each. The first two are the quest type 15
    // and quest 150, and the last is 2, the reward's slot and not its row 1.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0x44, 0x16, 15, 0, 150, 0, 40, 0, 2, 0}));
    // The window is hidden, not destroyed, which is why d is still valid for the checks after the
    // next opening.
    EXPECT_FALSE(d->IsShown());

    cltQuestManager quests(PROGRAMMODE_CLIENT, 0);
    // The manager finds the hidden window and shows it again. Quest 151 differs from 150, so the
    // old two rows give way to one.
    quests.OpenSelectRewardDialog(Rewards({{10, 1}}), 15, 151);
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->GetList()->GetRowCount(), 1);
}

TEST_F(SmallEventDialogsTest, TheLevelNoticeNeedsItsSwitchAndStaysTenSecondsAfterTheLastShow) {
    auto* off = Open<CNNewNotifyDlg>();
    ASSERT_NE(off, nullptr);
    // With the switch off the window object exists but builds no controls, so ShowText has to cope
    // with a missing text control.
    EXPECT_FALSE(off->m_bCreated);
    off->ShowText("t", "%s", {"x"});  // nothing to show in
    EXPECT_EQ(off->GetControl(CNNewNotifyDlg::ID_NOTIFY), nullptr);
    // The unbuilt window is removed first, so that the next Open makes a new one that sees the
    // switch turned on.
    client->DestroyInterface(off);

    client->SetCountrySwitch(Switch_LevelupUpText, true);
    auto* d = Open<CNNewNotifyDlg>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->m_bCreated);
    // Even when built, the notice stays hidden until there is a text to show.
    EXPECT_FALSE(d->IsShown());
    platform::SetFakeClock(1000);
    // The percent sign comes in as an argument to "%s" and must print as it is.
    d->ShowText("t5614", "%s", {"100% ready"});
    EXPECT_TRUE(d->IsShown());
    EXPECT_EQ(d->TextOf(CNNewNotifyDlg::ID_NOTIFY), "100% ready");
    EXPECT_EQ(d->m_siX, 350);
    EXPECT_EQ(d->m_siY, 40);
    EXPECT_TRUE(d->m_bActionTimer);
    EXPECT_EQ(d->m_uiActionInterval, CNNewNotifyDlg::kActionMs);

    // The second show at 6000 restarts the ten seconds, so the end moves from 11000 to 16000.
    platform::SetFakeClock(6000);
    d->ShowText("t5614", "%s", {"again"});
    // This is 9.5 s after the second show. Had the time still counted from the first, the notice
    // would already be gone.
    platform::SetFakeClock(15500);  // 14.5 s after the first
    d->Action();
    EXPECT_TRUE(d->IsShown());
    // One millisecond past 6000 + 10000. The notice hides and stops its timer, so no further
    // passes run while it is hidden.
    platform::SetFakeClock(16001);
    d->Action();
    EXPECT_FALSE(d->IsShown());
    EXPECT_FALSE(d->m_bActionTimer);

    // Closing by hand must stop the timer as well, not just hide the window.
    d->ShowText("t5614", "%s", {"closed"});
    d->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_FALSE(d->IsShown());
    EXPECT_FALSE(d->m_bActionTimer);
    // Leaves the switch off, as the test found it.
    client->SetCountrySwitch(Switch_LevelupUpText, false);
}

// Adds what the Christmas window reads: two quests for each of its types, the lists that order
// them, and the kind the quest dialog is opened for. The real quest dialog is replaced by a
// recorder, so a test can see what was handed to it.
class ChristmasQuestTest : public SmallEventDialogsTest {
protected:
    static constexpr SI32 kRudolph = 5;
    void SetUp() override {
        // The base setup has to run first, because the lines below use the client it prepares.
        SmallEventDialogsTest::SetUp();
        // The window looks the kind up by this name, and the value 5 comes back in the recorder's
        // clOpenedFor.
        MainManager<cltNameValueTable>(client)->Add("KIND_RUDOLPH", kRudolph);
        // Set before any window opens, so that the start button creates the recorder in place of
        // the real dialog.
        DialogClasses().Set(DLG_NEWQUEST,
                            {[]() -> CDialogBase* { return new testsupport::RecordingNewQuest(); }, nullptr, nullptr});
        quests = client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        const cltQuestClearCondition none{};
        for (SI32 type : CNChristmasQuestDlg::kQuestTypes) {
            // the type's list: eight heading lines, then "index unique" rows
            std::string list;
            for (int i = 0; i < 8; ++i) list += "header\r\n";
            // A quest's number is its type times ten plus its place in the list: type 25 gets 250
            // and 251, named "Q250" and "Q251". The row texts therefore tell both the type and the
            // step.
            for (SI32 i = 0; i < 2; ++i) {
                list += std::to_string(i) + " " + std::to_string(type * 10 + i) + "\r\n";
                ASSERT_TRUE(quests->AddQuest(type, type * 10 + i, nullptr, none, cltQuestReward{},
                                             ("Q" + std::to_string(type * 10 + i)).c_str(), nullptr));
            }
            // The list is read after its quests have been added, so each number in it names a
            // quest the manager knows.
            quests->ReadQuestTypeList(type, list.c_str(), list.size());
        }
    }
    // Looks up without creating, and gives null while the dialog is not open.
    testsupport::RecordingNewQuest* NewQuest() {
        return dynamic_cast<testsupport::RecordingNewQuest*>(client->GetDialog(DLG_NEWQUEST));
    }
    cltQuestManager* quests = nullptr;
};

TEST_F(ChristmasQuestTest, RowsNameEachTypesNextQuestAndStartHandsTheChosenTypeToTheQuestDialog) {
    // One cleared quest in type 25 moves that row on from Q250 to Q251. The other two types have
    // none cleared and show their first quest.
    Person().clQuestInfo.clQuest[25].siValue1 = 1;  // the first cake quest cleared
    auto* d = Open<CNChristmasQuestDlg>();
    ASSERT_NE(d, nullptr);
    CListBox* list = d->GetList();
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_STREQ(list->GetText(0, 0), "Q240");
    EXPECT_STREQ(list->GetText(1, 0), "Q251");
    EXPECT_STREQ(list->GetText(2, 0), "Q260");

    // Row 1 is type 25. The index is set from code, so the test sends the selection event itself
    // before the start button.
    list->SetSelectIndex(1);
    d->OnEvent(EVENT_LISTBOX_SELECTION, CNChristmasQuestDlg::ID_LIST);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNChristmasQuestDlg::ID_START);
    Pump();
    EXPECT_EQ(client->GetDialog(CNChristmasQuestDlg::kIndex), nullptr);
    auto* quest = NewQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->siChristmasType, 25);
    EXPECT_EQ(quest->siPage, 0);
    // The dialog was opened once, for the kind behind KIND_RUDOLPH, on page 0 and with the type of
    // the chosen row.
    EXPECT_EQ(quest->clOpenedFor, std::vector<SI32>{kRudolph});
    EXPECT_TRUE(quest->IsShown());

    // while the quest dialog is open a start does nothing
    d = Open<CNChristmasQuestDlg>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(NewQuest(), nullptr);
    // The record of the first start is emptied, so anything found in it afterwards would come from
    // the second.
    NewQuest()->clOpenedFor.clear();
    d->StartQuest();
    EXPECT_TRUE(NewQuest()->clOpenedFor.empty());
}

TEST_F(SmallEventDialogsTest, TheNewYearButtonFadesInBlinksAndGoesAtItsMinute) {
    // Two minutes before the turn of the year, so that the closing time falls on the next day, in
    // the next month and year.
    platform::SYSTEMTIME start{};
    start.wYear = 2026;
    start.wMonth = 12;
    start.wDay = 31;
    start.wHour = 23;
    start.wMinute = 58;
    client->SetServerTime(start);
    auto* d = Open<CNNewYearDlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetCloseButton(), nullptr);
    EXPECT_EQ(d->m_siWidth, 300);
    EXPECT_EQ(d->m_siHeight, 54);
    EXPECT_EQ(d->m_siX, client->GetScreenXSize() / 2 - 100);
    EXPECT_EQ(d->m_siY, 120);
    // Minute 3 is five minutes after 23:58, counted across midnight.
    EXPECT_EQ(CNNewYearDlg::GetCloseTime().wMinute, 3);
    auto* check = d->Get<CButton>(CNNewYearDlg::ID_CHECK);
    ASSERT_NE(check, nullptr);
    // The button starts in the blended mode at level 0, that is, invisible, and each pass of
    // Action raises the level by one.
    EXPECT_EQ(check->m_siDrawMode, 1);
    EXPECT_EQ(check->m_siAlphaLevel, 0);

    for (int i = 0; i < 16; ++i) d->Action();
    EXPECT_EQ(check->m_siAlphaLevel, 16);
    EXPECT_EQ(check->m_siDrawMode, 1);
    std::string shown;  // one cycle from the counter's 0
    // Fourteen more passes bring the count to 30, so the recording below starts at the beginning
    // of a cycle.
    for (int i = 16; i < 30; ++i) d->Action();
    for (int i = 0; i < 30; ++i) {
        d->Action();
        shown += check->IsShown() ? '1' : '0';
    }
    EXPECT_EQ(check->m_siDrawMode, 0);
    // Three short blinks, hidden on passes 1, 3 and 5, and then 24 passes shown without a break: 6
    // + 24 = 30.
    EXPECT_EQ(shown, "010101" + std::string(24, '1'));

    platform::SYSTEMTIME later{};
    ASSERT_TRUE(AddMinutesToTime(&start, 4, &later));
    // The seconds are set after the call because it fills the whole structure. The time is now
    // 00:02:59, the last second before the closing minute.
    later.wSecond = 59;
    client->SetServerTime(later);
    d->Action();
    Pump();
    ASSERT_EQ(client->GetDialog(CNNewYearDlg::kIndex), d);
    // a pass that comes late still closes it
    ASSERT_TRUE(AddMinutesToTime(&start, 6, &later));
    // 23:58 plus six minutes is 00:04, so no pass ever saw minute 3. A test for that exact minute
    // would leave the button standing.
    client->SetServerTime(later);
    d->Action();
    Pump();
    EXPECT_EQ(client->GetDialog(CNNewYearDlg::kIndex), nullptr);
}

TEST_F(SmallEventDialogsTest, TheNewYearButtonAsksForTheGiftAndCloses) {
    auto* d = Open<CNNewYearDlg>();
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNewYearDlg::ID_CHECK);
    Pump();
    EXPECT_EQ(client->GetDialog(CNNewYearDlg::kIndex), nullptr);
    const auto sent = Sent(GAMEMSG_REQUEST_NEWYEARGIFT);
    ASSERT_EQ(sent.size(), 1u);
    // Nine bytes in all, type 7908 (0x1EE4), and a four-byte zero as the only content.
    EXPECT_EQ(sent[0], (std::vector<UI8>{9, 0, 0, 0xE4, 0x1E, 0, 0, 0, 0}));
}

}  // namespace
