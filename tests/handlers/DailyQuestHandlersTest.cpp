/*
 * Checks how the answers for the three daily quest families change the player's records, the
 * progress line on screen, the quest dialogs and the requests sent back. Each test builds an
 * answer body, dispatches it through the client, then reads the outcome from the person data or
 * through helpers that return the shown text. The fixture registers the real dialog classes first,
 * because several answers build their dialog themselves. Some results depend on whether the quest
 * dialog is already open, so the order of opening and dispatching matters within a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/frame/ClientFrame.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/quest/quest/CNDailyQuestBoardDlg.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "platform/Random.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;

class DailyQuestHandlersTest : public testsupport::SocialFixture {
protected:
    static constexpr SI32 kHerb = 6100;
    void SetUp() override {
        SocialFixture::SetUp();
        // Progress() reads its line from the screen message object, so the screen objects are made
        // before any answer is dispatched.
        client->CreateScreenObjects(false);
        AddItem(kHerb, "Herb");
        DialogClasses().Set(DLG_DAILYQUEST, {&Construct<CNDailyQuestDlg>, nullptr, nullptr});
        DialogClasses().Set(DLG_DAILYQUEST2, {&Construct<CNDailyQuest2Dlg>, nullptr, nullptr});
        DialogClasses().Set(DLG_DAILYQUEST3, {&Construct<CNDailyQuest3Dlg>, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTIFYGETEXPANDITEM, {&Construct<CNNotifyGetExpAndItemDlg>, nullptr, nullptr});
        ClearNotBuiltReached();
    }
    void TearDown() override {
        // The scripted draws belong to the platform layer and not to this fixture, so any left
        // over would reach the next test.
        platform::ClearGameRandScript();
        SocialFixture::TearDown();
    }
    // A third-family record gathering 5 herbs, 2 so far, with the seconds left and the flag.
    static MsgBuilder& ItemRecord(MsgBuilder& m, SI32 seconds, UI8 flag = 0) {
        // Appends to the caller's builder and returns that same one, so the builder must outlive
        // the call. The record is 56 bytes long, the size the hand-built ones below also keep.
        return m.I32(kHerb).I32(5).Zeros(28).I32(seconds).I16(2).Zeros(6).U8(flag).Zeros(7);
    }
    static MsgBuilder End(UI16 type, bool success, SI64 exp, SI16 slot, const cltItem& item, SI64 money) {
        MsgBuilder m(type);
        // The seven zero bytes after the success flag bring the 64-bit experience to offset 8. The
        // item is copied in as raw bytes.
        m.U8(success ? 1 : 0).Zeros(7).I64(exp).I16(slot).I16(3).Raw(&item, sizeof item).I64(money).I32(40).I32(7).I32(9);
        return m;
    }
    static cltItem Reward() {
        cltItem item;
        item.siUnique = kHerb;
        item.siItemNum = 1;
        return item;
    }
    CNDailyQuestDlg* OpenQuestDialog() {
        client->CreateInterface(DLG_DAILYQUEST, false);
        client->GetDialog(DLG_DAILYQUEST)->Show(true);
        return client->GetDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST);
    }
    // The head chat's progress line (its first timed slot), the last one given.
    std::string Progress() const { return MainManager<cltScreenMsg>(client)->GetSlotText(SCREENSLOT_A); }
    std::string QuestExplain() {
        auto* d = client->GetDialogAs<CNDailyQuestDlg>(DLG_DAILYQUEST);
        // An unbuilt dialog reads as an empty text, so a test can compare without a null check.
        return d ? d->GetEditBox(CNDailyQuestDlg::ID_EXPLAIN)->GetText() : "";
    }
    std::string RewardText() {
        auto* n = client->GetDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
        // A notice that was built but is not shown also counts as empty.
        return n && n->IsShownNotice() ? n->GetExplain()->GetText() : "";
    }
    size_t SentOf(UI16 type) const {
        size_t count = 0;
        // The type sits in bytes 3 and 4 of a sent message, low byte first: 0x34 then 0x12 is type
        // 0x1234. Messages shorter than five bytes have no type to read and are skipped.
        for (const auto& m : client->sent) count += m.size() >= 5 && (m[3] | m[4] << 8) == type;
        return count;
    }
};

TEST_F(DailyQuestHandlersTest, TheProgressLineTellsTheTimeLeftInItsThreeForms) {
    struct Case {
        SI32 seconds;
        const char* line;
    } cases[] = {{130, "three Herb 2/5 2m10s"}, {120, "three Herb 2/5 2m"}, {60, "three Herb 2/5 60s"},
                 {61, "three Herb 2/5 1m1s"}};
    for (const Case& c : cases) {
        MsgBuilder m(GAMEMSG_RESPONSE_DAILYQUEST3_INFO);
        Dispatch(ItemRecord(m, c.seconds));
        EXPECT_EQ(Progress(), c.line) << c.seconds;
    }
    MsgBuilder gathered(GAMEMSG_RESPONSE_DAILYQUEST3_INFO);
    // With the flag set the line changes to its "all" form and leaves the time out, although 130
    // seconds are sent.
    Dispatch(ItemRecord(gathered, 130, 1));
    EXPECT_EQ(Progress(), "all Herb 2/5");
    // This answer carries only the seconds, the count and a flag. The herb and the needed 5 in the
    // line come from the record stored by the answer before.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION).I32(59).I16(4).U8(0));
    EXPECT_EQ(Progress(), "three now Herb 4/5 59s");
    EXPECT_EQ(Person().clDailyQuest3.siValue2[3], 59);
}

TEST_F(DailyQuestHandlersTest, NoLineForAnUnknownOrMissingTarget) {
    MsgBuilder unknown(GAMEMSG_RESPONSE_DAILYQUEST3_INFO);
    // The first target is an item number the fixture never added, the second is 0. Neither can be
    // named, so no line is given.
    Dispatch(unknown.I32(kHerb + 1).I32(5).Zeros(48));
    MsgBuilder none(GAMEMSG_RESPONSE_DAILYQUEST3_INFO);
    Dispatch(none.I32(0).I32(5).Zeros(48));
    EXPECT_EQ(Progress(), "");
    EXPECT_EQ(Person().clDailyQuest3.siLead[1], 5);  // stored all the same
}

TEST_F(DailyQuestHandlersTest, EachFamilysLineFollowsItsOwnTimer) {
    // Both tables must be written before CreateKindInfoSet() reads them.
    testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
    testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
    const cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    ASSERT_NE(kinds, nullptr);
    const std::string wolf = kinds->GetName(2);
    CNDailyQuestDlg* quest = OpenQuestDialog();
    MsgBuilder first(GAMEMSG_RESPONSE_DAILYQUEST_INFO);
    // Kind 2, 9 needed, 300 seconds left and 1 done give "1/9 5m".
    Dispatch(first.I16(2).I16(9).Zeros(32).I32(300).I16(1).Zeros(6));
    EXPECT_EQ(Progress(), "one " + wolf + " 1/9 5m");
    MsgBuilder second(GAMEMSG_RESPONSE_DAILYQUEST2_SELECT);
    // A select answer has the player's money after the record; it replaces the former amount,
    // hence 777 below.
    Dispatch(second.I16(2).I16(4).Zeros(32).I32(45).I16(0).Zeros(14).I64(777));
    EXPECT_EQ(Progress(), "two " + wolf + " 0/4 45s");
    EXPECT_EQ(Person().clIP.siMoney, 777);
    // the second family's board is built to show its quest, and asks for a fresh list
    auto* board = client->GetDialogAs<CNDailyQuest2Dlg>(DLG_DAILYQUEST2);
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->GetButton(CNDailyQuestBoardDlg::ID_START)->IsEnabled());
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_DAILYQUEST2_LIST), 1u);
    // the open dialog shows the task; the answer to a start asks for a fresh list as well
    EXPECT_FALSE(quest->GetButton(CNDailyQuestDlg::ID_START)->IsEnabled());
    EXPECT_TRUE(quest->GetButton(CNDailyQuestDlg::ID_STOP)->IsEnabled());
    // The plain info answer updates the open dialog without asking for a list; only the select
    // answer that follows does so, which moves this count from 0 to 1.
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_DAILYQUEST_LIST), 0u);
    MsgBuilder taken(GAMEMSG_RESPONSE_DAILYQUEST_SELECT);
    Dispatch(taken.I16(2).I16(9).Zeros(32).I32(300).I16(1).Zeros(6).I64(5));
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_DAILYQUEST_LIST), 1u);
}

TEST_F(DailyQuestHandlersTest, ASuccessPaysMoneyOrTheItemAndSetsTheExperienceNeverBelowZero) {
    Person().clIP.siMoney = 1000;
    // Set to a value other than 0, so the check below can see that the success cleared the quest.
    Person().clDailyQuest.siShort[0] = 2;
    // The answer offers both money and an item, and money wins: 1000 + 500 gives 1500 and slot 4
    // stays empty.
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST_END, true, 1234, 4, Reward(), 500));
    EXPECT_EQ(Person().clIP.siMoney, 1500);
    EXPECT_EQ(Person().clCharItem.clItem[4].siUnique, 0);
    EXPECT_EQ(Person().clIP.clCommon.siExp, 1234);
    EXPECT_EQ(Person().clDailyQuest.siShort[0], 0);

    // With no money the item goes to slot 4 instead. The experience is set, not added, and -5 is
    // raised to 0.
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST2_END, true, -5, 4, Reward(), 0));
    EXPECT_EQ(Person().clIP.siMoney, 1500);
    EXPECT_EQ(Person().clCharItem.clItem[4].siUnique, kHerb);
    EXPECT_EQ(Person().clIP.clCommon.siExp, 0);
    // the second family's notice, with its bonus (the answer's second value) appended
    EXPECT_EQ(RewardText(), "t8369t6892");
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_EQ(client->sounds, (std::vector<SI32>{82, 82}));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(DailyQuestHandlersTest, ARewardSlotOutsideTheInventoryTakesNothing) {
    const cltPItemInfo before = Person().clCharItem;
    // The money is 0 so that the item path is taken. The slots lie on both sides of the valid
    // range, and comparing the whole inventory shows a write to any slot.
    for (SI16 slot : {SI16(-1), SI16(80), SI16(32000)}) Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST3_END, true, 10, slot, Reward(), 0));
    EXPECT_EQ(std::memcmp(&before, &Person().clCharItem, sizeof before), 0);
}

TEST_F(DailyQuestHandlersTest, AFailureShowsTheNoticeWithTheDialogClosedAndTheResultInItWhenOpen) {
    // With the quest dialog closed each failure gives a notice, titled by its family, and the
    // experience of 10 is not taken over.
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST_END, false, 10, 4, Reward(), 0));
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST3_END, false, 10, 4, Reward(), 0));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1256/t1257", "t8058/t1257"}));
    EXPECT_EQ(Person().clIP.clCommon.siExp, 0);
    EXPECT_TRUE(NotBuiltReached().empty());
    OpenQuestDialog();
    // Now that the dialog is open the same failure is written into it, so the notice count below
    // stays at the two from before.
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST_END, false, 10, 4, Reward(), 0));
    EXPECT_EQ(QuestExplain(), "t3916");
    platform::ScriptGameRand({6});  // one draw: the dialog's text
    // The scripted draw of 6 fixes which text the success shows, here t3914.
    Dispatch(End(GAMEMSG_RESPONSE_DAILYQUEST_END, true, 10, 4, Reward(), 5));
    EXPECT_EQ(Notices().size(), 2u);
    EXPECT_EQ(QuestExplain(), "t3914");
    auto* notice = client->GetDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShownNotice());
    EXPECT_TRUE(NotBuiltReached().empty());
}

TEST_F(DailyQuestHandlersTest, ListsReachTheFamilysDialogExceptOnMapZero) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DAILYQUEST2_LIST).Zeros(1680));
    // The map changes between the two lists: the first arrives off map 0 and builds its board, the
    // second arrives on map 0 and must build nothing.
    me->GetPersonInfo()->clBI.SetMapIndex(0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DAILYQUEST_LIST).Zeros(2400));
    auto* board = client->GetDialogAs<CNDailyQuest2Dlg>(DLG_DAILYQUEST2);
    ASSERT_NE(board, nullptr);
    // The list was all zero bytes, and empty records add no rows.
    EXPECT_EQ(board->GetList()->GetRowCount(), 0);
    EXPECT_EQ(client->GetDialog(DLG_DAILYQUEST), nullptr);
    me->GetPersonInfo()->clBI.SetMapIndex(1);
    // The same answer as was ignored on map 0, so the map index alone makes the difference.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DAILYQUEST_LIST).Zeros(2400));  // builds the dialog
    EXPECT_EQ(QuestExplain(), "t1877");
}

}  // namespace
