// The personal shop dialog as the owner and a visitor see it: the controls of each mode, running or
// not, in both layouts; a shop whose owner left; the inventory and showcase lists; the special kind's
// fall-back; the result line and the typed price's cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "tests/dialogs/trade/personal/PersonalShopFixture.h"

namespace {

using pshoptest::ShopDlg;
using pshoptest::PersonalShopFixture;

// An empty subclass gives these cases their own suite name, while set-up, helpers and the dialog
// pointer w come from the shared fixture.
class PersonalShopDialogTest : public PersonalShopFixture {};

// One row of the mode table. The lists are partial: a control named in none of them goes
// unchecked. Shown and enabled are judged separately, so ID_STOP of an owner's idle shop in mode 1
// stands in both shown and disabled.
struct sModeCase {
    bool own;
    SI32 mode;
    bool running;
    std::vector<SI16> shown;
    std::vector<SI16> hidden;
    std::vector<SI16> enabled;
    std::vector<SI16> disabled;
};

TEST_F(PersonalShopDialogTest, EachModeShowsItsControlsAndARunningShopCanOnlyStop) {
    // The six owner rows pair modes 1 to 3 with an idle and a running shop. The running flag of a
    // visitor row reaches only the trace text, because VisitShop takes no such flag and shows the
    // shop as running.
    const std::vector<sModeCase> cases = {
        {true, 1, false, {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_ITEM_NAME, ShopDlg::ID_CANCEL, ShopDlg::ID_PRICE, ShopDlg::ID_START, ShopDlg::ID_STOP},
         {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND, ShopDlg::ID_SKILL, ShopDlg::ID_TITLE},
         {ShopDlg::ID_AMOUNT, ShopDlg::ID_PRICE, ShopDlg::ID_REGISTER, ShopDlg::ID_ITEM_NAME, ShopDlg::ID_RADIO_BUY},
         {ShopDlg::ID_STOP}},
        {true, 1, true, {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_START, ShopDlg::ID_STOP},
         {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_TITLE, ShopDlg::ID_KIND, ShopDlg::ID_RADIO_PREMIUM, ShopDlg::ID_RADIO_NORMAL},
         {ShopDlg::ID_STOP},
         {ShopDlg::ID_AMOUNT, ShopDlg::ID_PRICE, ShopDlg::ID_START, ShopDlg::ID_CANCEL, ShopDlg::ID_REGISTER, ShopDlg::ID_ITEM_TYPE,
          ShopDlg::ID_ITEM_NAME, ShopDlg::ID_RADIO_BUY, ShopDlg::ID_RADIO_SELL}},
        {true, 2, false, {ShopDlg::ID_CANCEL, ShopDlg::ID_PRICE, ShopDlg::ID_REGISTER},
         {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_ITEM_NAME, ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND},
         {ShopDlg::ID_AMOUNT, ShopDlg::ID_PRICE, ShopDlg::ID_START},
         {ShopDlg::ID_STOP}},
        {true, 2, true, {ShopDlg::ID_STOP}, {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_KIND, ShopDlg::ID_TITLE},
         {ShopDlg::ID_STOP, ShopDlg::ID_INVENTORY},
         {ShopDlg::ID_AMOUNT, ShopDlg::ID_PRICE, ShopDlg::ID_START, ShopDlg::ID_REGISTER}},
        {true, 3, false, {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND, ShopDlg::ID_SKILL, ShopDlg::ID_PRICE},
         {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_ITEM_NAME},
         {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND, ShopDlg::ID_SKILL, ShopDlg::ID_AMOUNT},
         {ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_ITEM_NAME, ShopDlg::ID_STOP}},
        {true, 3, true, {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND}, {ShopDlg::ID_ITEM_TYPE},
         {ShopDlg::ID_STOP},
         {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND, ShopDlg::ID_SKILL, ShopDlg::ID_AMOUNT, ShopDlg::ID_PRICE, ShopDlg::ID_RADIO_MAKE}},
        // a visitor's view is the same running or not: he types a count and trades
        {false, 1, true, {ShopDlg::ID_REGISTER, ShopDlg::ID_AMOUNT},
         {ShopDlg::ID_CANCEL, ShopDlg::ID_PRICE, ShopDlg::ID_START, ShopDlg::ID_STOP, ShopDlg::ID_ITEM_TYPE, ShopDlg::ID_TITLE, ShopDlg::ID_KIND,
          ShopDlg::ID_RADIO_PREMIUM},
         {ShopDlg::ID_REGISTER, ShopDlg::ID_AMOUNT},
         {ShopDlg::ID_RADIO_BUY, ShopDlg::ID_RADIO_SELL}},
        {false, 2, false, {ShopDlg::ID_REGISTER, ShopDlg::ID_AMOUNT}, {ShopDlg::ID_PRICE, ShopDlg::ID_MONEY, ShopDlg::ID_ITEM_NAME, ShopDlg::ID_START},
         {ShopDlg::ID_REGISTER, ShopDlg::ID_AMOUNT, ShopDlg::ID_ITEM_NAME},
         {ShopDlg::ID_RADIO_BUY, ShopDlg::ID_RADIO_SELL, ShopDlg::ID_RADIO_MAKE}},
        {false, 3, true, {ShopDlg::ID_REGISTER}, {ShopDlg::ID_MAKE_ITEM, ShopDlg::ID_HAND, ShopDlg::ID_SKILL, ShopDlg::ID_STOP},
         {ShopDlg::ID_REGISTER, ShopDlg::ID_AMOUNT},
         {ShopDlg::ID_RADIO_SELL}},
    };
    // Nine rows in two layouts make eighteen passes, so the trace below names the layout, side and
    // mode; without it a failure would give just a control id.
    for (bool newLayout : {false, true}) {
        for (const sModeCase& c : cases) {
            SCOPED_TRACE(std::string(newLayout ? "new" : "old") + (c.own ? " owner" : " visitor") + " mode " +
                         std::to_string(c.mode) + (c.running ? " running" : ""));
            ASSERT_NE(Open(newLayout), nullptr);
            // Checked before the controls, because a dialog left over from the previous pass would
            // otherwise be judged under the wrong layout.
            ASSERT_EQ(w->IsNewLayout(), newLayout);
            if (c.own) OwnShop(c.mode, c.running);
            else VisitShop(c.mode);
            EXPECT_EQ(w->GetMode(), c.mode);
            EXPECT_EQ(w->IsOwn(), c.own ? 1 : 0);
            for (SI16 id : c.shown) EXPECT_TRUE(Shown(id)) << id;
            for (SI16 id : c.hidden) EXPECT_FALSE(Shown(id)) << id;
            for (SI16 id : c.enabled) EXPECT_TRUE(Enabled(id)) << id;
            for (SI16 id : c.disabled) EXPECT_FALSE(Enabled(id)) << id;
            // Open creates a dialog only when none exists. Without this deletion the next pass
            // would get the same object back, with its old layout and control states. DeleteDialog
            // alone is not relied on for the removal; ProcessDeletes completes it, and the
            // assertion after it stops the test if the dialog is still there.
            w->DeleteDialog();
            MainManager<CInterfaceMgr>(client)->ProcessDeletes();
            ASSERT_EQ(client->GetDialog(ShopDlg::kIndex), nullptr);
        }
    }
}

TEST_F(PersonalShopDialogTest, TheButtonsAndCaptionsFollowTheModeAndTheSide) {
    Open();
    OwnShop(1);
    // The fixture's texts are "t" plus their key, so an expected string tells which text number
    // the dialog picked; the title adds the name through the "%s" of text 2192.
    EXPECT_STREQ(w->Get<CButton>(ShopDlg::ID_REGISTER)->GetText(), "t2198");
    EXPECT_STREQ(w->m_szTitle, "t2192 Hero");
    AddOwner();
    VisitShop(2);
    EXPECT_STREQ(w->Get<CButton>(ShopDlg::ID_REGISTER)->GetText(), "t2207");
    EXPECT_STREQ(w->Get<CStaticText>(ShopDlg::ID_SHOPITEM_CAPTION)->GetStoredText(), "t2206 5");
    // AddOwner gives the trader kind 6 and the portrait frame is one less, 5.
    EXPECT_EQ(w->GetControl(ShopDlg::ID_PROFILE)->m_siImageFrame, 5);  // the owner's kind 6
    EXPECT_TRUE(w->Get<CRadioButton>(ShopDlg::ID_RADIO_SELL)->IsChecked());
    // a make shop's visitor sees the sell radio checked, and the shop stays a make shop
    VisitShop(3);
    EXPECT_EQ(w->GetMode(), 3);
    EXPECT_STREQ(w->Get<CButton>(ShopDlg::ID_REGISTER)->GetText(), "t2208");
    EXPECT_TRUE(w->Get<CRadioButton>(ShopDlg::ID_RADIO_SELL)->IsChecked());
}

TEST_F(PersonalShopDialogTest, AShopWhoseOwnerLeftShowsOnlyTheHeadingAndTheTexts) {
    Open();
    // Both values are read before ShowShop so the later checks can prove them untouched. The
    // std::string copies the characters, which keeps the reference independent of the button's own
    // buffer.
    const std::string button = w->Get<CButton>(ShopDlg::ID_REGISTER)->GetText();
    const SI16 frame = w->GetControl(ShopDlg::ID_PROFILE)->m_siImageFrame;
    Entry(0, kPotion, 3, 100);
    // The char unique 999 was never entered in the unique table, and this test adds no owner, so
    // no character can be found for it. Running is true here, yet ID_START is still expected to
    // show.
    w->ShowShop(999, 5, 2, "Gone", "", true);
    EXPECT_TRUE(w->IsShopShown());
    EXPECT_TRUE(w->IsShown());
    EXPECT_STREQ(w->m_szTitle, "t2193 Gone");
    EXPECT_EQ(w->GetMode(), 2);
    EXPECT_NE(std::string(w->GetShopText()).find("t3324"), std::string::npos);
    // nothing of the owner: no portrait frame, caption, button text or shop text in its box
    EXPECT_EQ(w->GetControl(ShopDlg::ID_PROFILE)->m_siImageFrame, frame);
    EXPECT_EQ(w->Get<CButton>(ShopDlg::ID_REGISTER)->GetText(), button);
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_EXPLAIN)->GetText(), "");
    EXPECT_TRUE(Shown(ShopDlg::ID_START));
}

TEST_F(PersonalShopDialogTest, TheInventoryListLeavesOutQuestHiddenAndMarkedItems) {
    // The view index is the slot less 15: slot 15 is index 0 and slot 19 is index 4. A left-out
    // item leaves its place empty instead of closing the gap, which is why the checks look for
    // null at 1 to 3.
    Put(15, kPotion, 5);
    Put(16, kQuestItem, 1);
    Put(17, kHiddenItem, 1);
    // The two apples differ in their mark: mark 1 keeps an item off the list, mark 2 does not.
    Put(18, kApple, 2).SetMark(1);
    Put(19, kApple, 4).SetMark(2);
    Put(3, kPotion, 1);  // worn slots are never listed
    Open();
    CListView* view = w->Get<CListView>(ShopDlg::ID_INVENTORY);
    EXPECT_EQ(view->GetItemCount(), 2);
    EXPECT_NE(view->GetItem(0), nullptr);
    EXPECT_EQ(view->GetItem(1), nullptr);
    EXPECT_EQ(view->GetItem(2), nullptr);
    EXPECT_EQ(view->GetItem(3), nullptr);
    EXPECT_NE(view->GetItem(4), nullptr);
    // a slot that changes is seen at the next pass
    Put(20, kApple, 1);
    // Put writes straight into the character's items and tells the dialog nothing; Action is the
    // pass in which the dialog compares the slots with its snapshot and refreshes the view.
    w->Action();
    EXPECT_EQ(view->GetItemCount(), 3);
    EXPECT_EQ(w->GetSnapshot(20).siUnique, kApple);
}

TEST_F(PersonalShopDialogTest, TheShowcaseShowsEntriesWithACountAndItsRowsMapToThem) {
    Open();
    OwnShop(2);
    Entry(0, kPotion, 0, 100);  // no count: not shown
    Entry(2, kApple, 4, 1234567);
    const SI64 reference = 900;
    // The reference value is copied as eight raw bytes into the storage for entry 2, the same
    // index as the apple, so it shows up in the apple's row.
    std::memcpy(w->Record().siRefValue[2], &reference, sizeof reference);
    // The entries were written through Record(), behind the dialog's back. The record is handed
    // back through SetRecord and one Action is run before the list is read. A record set this way
    // does not count as changed, as the last check shows.
    w->SetRecord(w->Record());
    w->Action();
    CListBox* list = w->Get<CListBox>(ShopDlg::ID_SHOWCASE);
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_STREQ(list->GetText(0, 0), "Apple");
    // The price is grouped by thousands and followed by text 611, " g".
    EXPECT_STREQ(list->GetText(0, 1), "1,234,567 g");
    EXPECT_STREQ(list->GetText(0, 2), "t2209 4");
    EXPECT_STREQ(list->GetText(0, 3), "ref 900");
    // Row and entry numbers differ once an entry is skipped: entry 0 has no count, so row 0 stands
    // for entry 2. A row that does not exist gives -1, which callers must test before using it as
    // an index.
    EXPECT_EQ(w->GetShowcaseEntry(0), 2);
    EXPECT_EQ(w->GetShowcaseEntry(1), -1);
    EXPECT_FALSE(w->IsRecordChanged());
}

TEST_F(PersonalShopDialogTest, TheSpecialKindWithoutASealedTicketFallsBackToPremium) {
    // The kind combo box exists only in the new layout, so this case has to open that one.
    Open(true);
    OwnShop(2);
    // Failed() searches the sounds played since the last clear, so earlier ones must go first.
    client->sounds.clear();
    // The true argument lets the dialog react to the choice at once; the checks below depend on
    // that reaction and run no Action.
    w->Get<CComboBox>(ShopDlg::ID_KIND)->SetCurSel(ShopDlg::KIND_SPECIAL, true);
    EXPECT_EQ(w->Get<CComboBox>(ShopDlg::ID_KIND)->m_siSelected, ShopDlg::KIND_PREMIUM);
    EXPECT_EQ(Message(), "t8405");
    EXPECT_TRUE(Failed());
    EXPECT_TRUE(Shown(ShopDlg::ID_SHOWCASE));
    EXPECT_FALSE(Shown(ShopDlg::ID_ITEM_VIEW));
    EXPECT_TRUE(Shown(ShopDlg::ID_TITLE));
    EXPECT_EQ(w->Record().clItem[0].siUnique, 0);
}

TEST_F(PersonalShopDialogTest, TheSpecialKindListsActivatedWeaponsAndTheTicketAndRegistersTheTicket) {
    Put(20, ShopDlg::kSealedPremiumTicket, 2);
    cltItem& sword = Put(21, kSword, 1);
    // A weapon with a date counts as activated. The sword of slot 22 keeps the empty date left by
    // Init and so counts as sealed.
    sword.uiDateYear = 26;
    sword.uiDateMonth = 1;
    sword.uiDateDay = 2;
    Put(22, kSword, 1);  // sealed: not listed for a special shop
    Put(23, kPotion, 3);
    Open(true);
    OwnShop(2);
    w->Get<CComboBox>(ShopDlg::ID_KIND)->SetCurSel(ShopDlg::KIND_SPECIAL, true);
    // Choosing the special kind fills entry 0 by itself: one ticket although the slot holds two,
    // price 0, and 20 as the inventory slot it came from.
    EXPECT_EQ(w->Record().clItem[0].siUnique, ShopDlg::kSealedPremiumTicket);
    EXPECT_EQ(w->Record().clItem[0].siItemNum, 1);
    EXPECT_EQ(w->Record().siPrice[0], 0);
    EXPECT_EQ(w->Record().siItemValue[0], 20);
    EXPECT_FALSE(Shown(ShopDlg::ID_SHOWCASE));
    EXPECT_FALSE(Enabled(ShopDlg::ID_RADIO_BUY));
    CListView* view = w->Get<CListView>(ShopDlg::ID_INVENTORY);
    // Index 5 is the ticket in slot 20 and index 6 the dated sword in slot 21; the undated sword
    // and the potion are left out.
    EXPECT_EQ(view->GetItemCount(), 2);
    EXPECT_NE(view->GetItem(5), nullptr);
    EXPECT_NE(view->GetItem(6), nullptr);
    // The ticket view is read after a pass of Action. The item view stays empty because no weapon
    // has been registered yet.
    w->Action();
    ASSERT_NE(w->Get<CListView>(ShopDlg::ID_TICKET_VIEW)->GetItem(0), nullptr);
    EXPECT_EQ(w->Get<CListView>(ShopDlg::ID_ITEM_VIEW)->GetItem(0), nullptr);
}

TEST_F(PersonalShopDialogTest, AResultBelowOnePlaysTheFailureSoundAndShowsItsText) {
    Open();
    w->ShowResult(1, "done");
    EXPECT_FALSE(Failed());
    EXPECT_EQ(Message(), "done");
    w->ShowResult(0, "refused");
    EXPECT_TRUE(Failed());
    EXPECT_EQ(Message(), "refused");
    // The sounds are not cleared after result 0, so Failed() would be true here whatever happened;
    // this step therefore checks only the text.
    w->ShowResult(-2, "");
    EXPECT_EQ(Message(), "refused");  // no text leaves the line
}

TEST_F(PersonalShopDialogTest, APriceTypedAboveTheGlobalLimitIsReplacedByIt) {
    Open();
    OwnShop(2);
    Type(ShopDlg::ID_PRICE, "99999999999");
    // Type sets the text without raising an event, so the change is reported by hand; the limit is
    // applied in answer to it. 99999999999 becomes 5000000, while 4999999, one below the limit,
    // stays as typed.
    w->OnEvent(EVENT_EDITBOX_CHANGE, ShopDlg::ID_PRICE);
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_PRICE)->GetText(), "5000000");
    Type(ShopDlg::ID_PRICE, "4999999");
    w->OnEvent(EVENT_EDITBOX_CHANGE, ShopDlg::ID_PRICE);
    EXPECT_STREQ(w->Get<CEditBox>(ShopDlg::ID_PRICE)->GetText(), "4999999");
    w->Action();
    EXPECT_STREQ(w->Get<CStaticText>(ShopDlg::ID_MONEY)->GetStoredText(), "4,999,999 g");
}

TEST_F(PersonalShopDialogTest, TheNoticeBoxsShopQuestionClosesTheShopDialog) {
    // The fixture registers the trade family only, so the notice box's class has to be added
    // before CreateInterface can make it.
    RegisterMenusDialogClasses(DialogClasses());
    Open();
    OwnShop(2, true);
    client->CreateInterface(CNNoticeBoxDlg::kIndex, false);
    auto* box = dynamic_cast<CNNoticeBoxDlg*>(client->GetDialog(CNNoticeBoxDlg::kIndex));
    ASSERT_NE(box, nullptr);
    box->Open(4);
    box->OnEvent(EVENT_BUTTON_CLICKED, 4);
    // The dialog is looked up again after the deletes are processed; w must not be used from here
    // on. The expected 7008 is the message the stop button sends as well.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(ShopDlg::kIndex), nullptr);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7008});
}

}  // namespace
