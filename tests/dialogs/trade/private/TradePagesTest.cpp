// The private trade window's pages: the inventory and money page, the stock page, the horse page
// and the house page, each handing its offer to the window's queue.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/requests/DialogActionPump.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/trade/private/CNPTradeChildDlgs.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"

namespace {

using privatetradetest::PrivateTradeFixture;

constexpr SI16 kSword = 5010;

// Every test starts with an open trade with the partner. The pages are driven through their own
// events, but their offers land in the window's queue, so results are read from w and not from the
// page.
class TradePagesTest : public PrivateTradeFixture {
protected:
    void SetUp() override {
        PrivateTradeFixture::SetUp();
        AddItem(kSword, ITEMTYPE_SWORD)->siImageIndex = 0;
        w = OpenTrade();
        ASSERT_NE(w, nullptr);
        platform::TakeRecordedErrors();
    }
    // Changes the person record only; the item page shows the new item after the window's next
    // Action().
    void PutItem(SI32 slot, SI16 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(kSword);
        item.SetItemNum(count);
    }
    // The queued records, oldest first.
    std::vector<sPrivateTradeAction> Queued() {
        std::vector<sPrivateTradeAction> out;
        sPrivateTradeAction a;
        while (w->PopPendingRequest(&a)) out.push_back(a);
        return out;
    }
    // The page arrives as its base class, so the cast that fits its real class picks the handler.
    // The call goes straight to that handler, which lets tests use a page that is hidden.
    void Click(CDialogBase* page, SI32 id) {
        if (auto* p1 = dynamic_cast<CNPTradeChild1Dlg*>(page)) p1->OnEvent(EVENT_BUTTON_CLICKED, id);
        if (auto* p2 = dynamic_cast<CNPTradeChild2Dlg*>(page)) p2->OnEvent(EVENT_BUTTON_CLICKED, id);
        if (auto* p3 = dynamic_cast<CNPTradeChild3Dlg*>(page)) p3->OnEvent(EVENT_BUTTON_CLICKED, id);
        if (auto* p4 = dynamic_cast<CNPTradeChild4Dlg*>(page)) p4->OnEvent(EVENT_BUTTON_CLICKED, id);
    }
    std::vector<std::string> TakeNotices() {
        std::vector<std::string> out = Notices();
        if (auto* n = Notify()) n->clTexts.clear();
        return out;
    }
    // A holding is the village number in its first four bytes and the amount in the next four.
    // Entry 1 thus has its village at kHoldingSize and its amount at kHoldingSize + 4.
    void SetHolding(SI32 i, SI32 village, SI32 amount) {
        std::memcpy(Person().clStockAccount.uiHoldings + i * cltStockAccount::kHoldingSize, &village, 4);
        std::memcpy(Person().clStockAccount.uiHoldings + i * cltStockAccount::kHoldingSize + 4, &amount, 4);
    }
    // The index is a row of the combo box, not a village number. Setting it does not tell the
    // page, so the selection event is sent by hand afterwards.
    void ChooseVillage(SI16 index) {
        CNPTradeChild2Dlg* page = w->GetStockPage();
        page->GetVillages()->m_siSelected = index;
        page->OnEvent(EVENT_COMBOBOX_SELECTION_CHANGED, CNPTradeChild2Dlg::ID_VILLAGES);
    }

    CNPrivateTradeDlg* w = nullptr;
};

// An opened trade starts on the item page. A tab hides the page shown before it, except the
// fourth, which changes nothing: the horse page stays up.
TEST_F(TradePagesTest, TheWindowBuildsFourHiddenPagesAndItsTabsShowOneAtATime) {
    ASSERT_NE(w->GetItemPage(), nullptr);
    EXPECT_TRUE(w->GetItemPage()->IsShown());
    EXPECT_FALSE(w->GetStockPage()->IsShown());
    EXPECT_FALSE(w->GetHorsePage()->IsShown());
    EXPECT_FALSE(w->GetHousePage()->IsShown());
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_PAGE2, nullptr);
    EXPECT_FALSE(w->GetItemPage()->IsShown());
    EXPECT_TRUE(w->GetStockPage()->IsShown());
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_PAGE3, nullptr);
    EXPECT_FALSE(w->GetStockPage()->IsShown());
    EXPECT_TRUE(w->GetHorsePage()->IsShown());
    w->OnEvent(EVENT_BUTTON_CLICKED, CNPrivateTradeDlg::ID_PAGE4, nullptr);  // hidden and without action
    EXPECT_TRUE(w->GetHorsePage()->IsShown());
    EXPECT_FALSE(w->GetHousePage()->IsShown());
    EXPECT_STREQ(w->GetItemPage()->GetMoneyBox()->GetText(), "0");
    EXPECT_STREQ(w->GetStockPage()->GetAmountBox()->GetText(), "0");
}

TEST_F(TradePagesTest, TheItemPageListsSlots15To79AndQueuesTheSelectedSlotWithTheTypedCount) {
    PutItem(3, 1);  // worn equipment
    PutItem(15, 4);
    PutItem(79, 7);
    w->Action();  // the inventory changed: the page refills
    CNPTradeChild1Dlg* page = w->GetItemPage();
    CListView* list = page->GetList();
    EXPECT_EQ(list->GetItemCount(), 2);
    ASSERT_NE(list->GetItem(0), nullptr);
    ASSERT_NE(list->GetItem(64), nullptr);
    EXPECT_EQ(page->IsItemsChanged(), false);

    // Cell 64 stands for slot 64 + 15 = 79. Selecting it fills the count box with the whole stack,
    // 7, which the test then replaces by 5.
    list->m_siSelectedSlot = 64;
    page->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, CNPTradeChild1Dlg::ID_LIST);
    EXPECT_EQ(page->GetSelectedSlot(), 79);
    EXPECT_STREQ(page->GetCountBox()->GetText(), "7");
    page->GetCountBox()->SetText("5");
    // Accept is opened by hand so that the next check proves the add click closes it.
    w->GetAcceptButton()->Enable(true);
    Click(page, CNPTradeChild1Dlg::ID_ADD);
    EXPECT_FALSE(w->GetAcceptButton()->IsEnabled());
    page->GetCountBox()->SetText("");
    Click(page, CNPTradeChild1Dlg::ID_ADD);
    const auto q = Queued();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].siCode, 5001);
    EXPECT_EQ(q[0].siPosition, 79);
    EXPECT_EQ(q[0].siCount, 5);
    cltItem sent;
    std::memcpy(&sent, q[0].uiItem, sizeof sent);
    EXPECT_EQ(sent.siUnique, kSword);
    EXPECT_EQ(q[1].siCount, 0);  // no number: the server judges
}

// Each change is parsed without its commas, held to 100,000,000 and written back grouped. "1,234"
// must therefore come out unchanged, 100000001 drops by one, and 999999999999 shows that numbers
// beyond 32 bits are held too. Text without a digit, such as a lone comma, becomes empty and not
// 0.
TEST_F(TradePagesTest, TheMoneyBoxIsHeldToTheLimitWhileTypingAndItsButtonQueuesTheAmount) {
    CNPTradeChild1Dlg* page = w->GetItemPage();
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"1234", "1,234"}, {"1,234", "1,234"}, {"100000001", "100,000,000"}, {"999999999999", "100,000,000"}, {"", ""},
        {",", ""},
    };
    for (const Case& c : cases) {
        page->GetMoneyBox()->SetText(c.typed);
        page->OnEvent(EVENT_EDITBOX_CHANGE, CNPTradeChild1Dlg::ID_MONEY);
        EXPECT_STREQ(page->GetMoneyBox()->GetText(), c.shown) << c.typed;
    }
    // The button has to drop the comma as well: the queued amount is 1234.
    page->GetMoneyBox()->SetText("1,234");
    Click(page, CNPTradeChild1Dlg::ID_MONEY_BUTTON);
    const auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5004);
    SI64 money = 0;
    std::memcpy(&money, &q[0].siValueF, sizeof money);
    EXPECT_EQ(money, 1234);
}

// Of five holdings two are listed: village 1 falls to the switch, village 6 has no amount and
// village 99 no name. Both remaining rows read "Ham", and the choice is resolved by that name, so
// picking the second row still offers village 7, whose holding comes first.
TEST_F(TradePagesTest, TheStockPageOffersNamedVillagesAndTheFirstOfTwoSameNamedOnes) {
    auto* villages = MainManager<cltVillageManager>(client);
    villages->AddVillage(1, "First", 50, 10, 0, 0, false, false);
    villages->AddVillage(7, "Ham", 70, 10, 0, 0, false, false);  // the same name as village 5
    client->SetCountrySwitch(98, true);
    SetHolding(0, 1, 30);  // village 1, not offered under switch 98
    SetHolding(1, 7, 20);
    SetHolding(2, 5, 10);
    SetHolding(3, 6, 0);   // no amount
    SetHolding(4, 99, 5);  // no name
    w->Action();
    CComboBox* list = w->GetStockPage()->GetVillages();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_STREQ(list->GetItemText(0), "Ham");
    EXPECT_STREQ(list->GetItemText(1), "Ham");

    ChooseVillage(1);
    w->GetStockPage()->GetAmountBox()->SetText("15");
    Click(w->GetStockPage(), CNPTradeChild2Dlg::ID_OFFER);
    auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5005);
    SI32 village = 0;
    // The village number is read as four bytes starting at siPosition.
    std::memcpy(&village, &q[0].siPosition, sizeof village);
    EXPECT_EQ(village, 7);  // the first entry of that name
    EXPECT_EQ(q[0].siValueF, 15);
    EXPECT_EQ(w->GetStockVillage(), 7);
    EXPECT_EQ(w->GetStockAmount(), 15);
}

// The holding of 9000 is far above the limit of 5000, so it is the limit that refuses 5001.
// Exactly 5000 is still accepted.
TEST_F(TradePagesTest, StockAboveTheLimitIsRefusedAndNoChoiceQueuesNothing) {
    SetHolding(0, 5, 9000);
    w->Action();
    CNPTradeChild2Dlg* page = w->GetStockPage();
    page->GetAmountBox()->SetText("100");
    Click(page, CNPTradeChild2Dlg::ID_OFFER);  // no village chosen
    EXPECT_TRUE(Queued().empty());
    ChooseVillage(0);
    page->GetAmountBox()->SetText("5001");
    Click(page, CNPTradeChild2Dlg::ID_OFFER);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t2352/t2353"});
    page->GetAmountBox()->SetText("5000");
    Click(page, CNPTradeChild2Dlg::ID_OFFER);
    EXPECT_EQ(Queued().size(), 1u);
}

// The wait ends only after more than 3000 ms: 30000 - 27000 = 3000 keeps accept closed, 40000 -
// 36999 = 3001 opens it. The cases share one window, so their times rise from case to case and
// each partner change replaces the one before.
TEST_F(TradePagesTest, TheStockButtonEnablesAcceptOnlyOutsideThePartnersWaitAfterAChange) {
    SetHolding(0, 5, 100);
    w->Action();
    ChooseVillage(0);
    CNPTradeChild2Dlg* page = w->GetStockPage();
    page->GetAmountBox()->SetText("10");
    cltItem sword;
    sword.InitUnique(kSword);
    const testsupport::Bytes partnerItem =
        testsupport::Bytes().Put(kPartner).Put(SI16{0}).Zero(2).Raw(&sword, sizeof sword);
    struct Case {
        const char* name;
        UI32 partnerChangeAt;  // 0: no change by the partner yet
        UI32 clickAt;
        bool enabled;
    } cases[] = {
        {"no change by the partner", 0, 10000, true},
        {"the partner changed 1,500 ms before", 18500, 20000, false},
        {"the partner changed 3,000 ms before", 27000, 30000, false},
        {"the partner changed 3,001 ms before", 36999, 40000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.partnerChangeAt) {
            // The clock is set before the answer arrives because the window takes the time of the
            // partner's change from it.
            client->CurrentClock = c.partnerChangeAt;
            w->OnItemSet(partnerItem.v.data(), partnerItem.v.size());
        }
        client->CurrentClock = c.clickAt;
        // Accept is closed first, so an enabled button afterwards can only come from the click.
        w->GetAcceptButton()->Enable(false);
        Click(page, CNPTradeChild2Dlg::ID_OFFER);
        EXPECT_EQ(w->GetAcceptButton()->IsEnabled(), c.enabled);
        // Both times are stamped on every offer, also when accept stays closed, and the offer
        // itself is queued in all four cases.
        EXPECT_EQ(w->GetChangeTime(), static_cast<SI32>(c.clickAt));
        EXPECT_EQ(page->GetClickTime(), static_cast<SI32>(c.clickAt));
        EXPECT_EQ(Queued().size(), 1u);
    }
}

// Each refusal breaks one condition and keeps the others good. Level 14 on either side is too low,
// while 15 on both sides passes.
TEST_F(TradePagesTest, HorseOffersAreRefusedBelowLevel15WhileRidingOrWithLoadedBags) {
    struct Case {
        const char* name;
        SI16 partnerLevel;
        SI32 ownLevel;
        bool riding;
        bool bags;
        const char* notice;  // null: queued
    } cases[] = {
        {"partner below 15", 14, 50, false, false, "t2317/from level 15"},
        {"self below 15", 30, 14, false, false, "t2317/from level 15"},
        {"riding", 30, 50, true, false, "t2317/t2356"},
        {"loaded bags", 30, 50, false, true, "t2132/t2133"},
        {"a good offer", 15, 15, false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->CreateInterface(CNPrivateTradeDlg::kIndex, false);
        // Starting again replaces the partner's level, which the page checks along with the own
        // one.
        w->StartTrade(kPartner, c.partnerLevel, "Bob", "bob@x", 3, 9);
        SetLevel(c.ownLevel);
        cltPersonHorseInfo& horses = Person().clHorseInfo;
        horses.siCurrentHorseIndex = 2;
        horses.clHorse[2].siHorseType = 3;
        horses.uiRiding = c.riding ? 1 : 0;
        // Slot 40 is emptied for every case; otherwise the item of the loaded bags case would
        // still be there and refuse the good offer after it.
        Person().clCharItem.clItem[40].Init();
        if (c.bags) PutItem(40, 1);
        Click(w->GetHorsePage(), CNPTradeChild3Dlg::ID_OFFER);
        const auto q = Queued();
        ASSERT_EQ(q.size(), c.notice ? 0u : 1u);
        if (!c.notice) {
            EXPECT_EQ(q[0].siCode, 5007);
            // The offer names the horse by its index, 2, and not by its type, 3.
            EXPECT_EQ(q[0].siPosition, 2);
        }
        EXPECT_EQ(TakeNotices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    }
    // no horse at the current index: nothing at all
    Person().clHorseInfo.clHorse[2].siHorseType = 0;
    Click(w->GetHorsePage(), CNPTradeChild3Dlg::ID_OFFER);
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(TakeNotices().empty());
}

// Entry 0 is skipped for want of a village name, so row 0 of the list is entry 1. The offer must
// carry that entry's village 6 and house 2, which fails if the row is taken as the entry's index.
// Level 19 is refused and 20 passes.
TEST_F(TradePagesTest, TheHousePageListsNamedHousesAndOffersTheChosenOneFromLevel20) {
    auto rent = [this](SI32 i, SI32 village, SI32 house) {
        cltRentHouse& e = Person().clRentHouse.clEntry[i];
        e.siKey1 = 1;
        e.siKey2 = village;
        e.siKey3 = house;
    };
    rent(0, 99, 0);  // no village name: not listed
    rent(1, 6, 2);
    w->Action();
    CNPTradeChild4Dlg* page = w->GetHousePage();
    ASSERT_EQ(page->GetHouses()->GetRowCount(), 1);
    // The tab of this page is hidden, yet the page still fills its list and answers its button.
    EXPECT_FALSE(w->GetButton(CNPrivateTradeDlg::ID_PAGE4)->IsShown());
    page->GetHouses()->SetSelectIndex(0);
    SetLevel(19);
    Click(page, CNPTradeChild4Dlg::ID_OFFER);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t2354/house from level 20"});
    SetLevel(20);
    Click(page, CNPTradeChild4Dlg::ID_OFFER);
    const auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5006);
    SI32 village = 0;
    std::memcpy(&village, &q[0].siPosition, sizeof village);
    EXPECT_EQ(village, 6);
    EXPECT_EQ(q[0].siValueF, 2);
}

}  // namespace
