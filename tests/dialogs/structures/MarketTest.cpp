// The market window, its sell page and the buy window: tabs, texts and the buy window's place; the
// order list, its filters, the name search and the requirement lines; the sell page's refusals, its
// fees and questions, taking back, and what it shows on its ticks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltGlobalValueTable.h"
#include "common/protocol/Msg1400Market.h"
#include "common/systems/cltMarketManager.h"
#include "dialogs/base/structure/CItemListSelection.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "dialogs/structures/market/CNMarketPages.h"
#include "dialogs/structures/market/CNMarketUserBuySubDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace structurestest {
namespace {

using testsupport::MsgBuilder;
using Buy = CNMarketUserBuySubDlg;
using Sell = CNMarketUserSellDlg;

// kSword is the first of six consecutive swords, 1101 to 1106, named Blade0 to Blade5.
constexpr SI32 kFood = 3001, kNoTrade = 3002, kSword = 1101;

// Tests fill the market manager, the player's record and the item table, then drive the market
// window, its sell page and the separate buy window by events and ticks. The manager is shared by
// these windows: it holds the listed orders, the chosen item and the chosen order.
class MarketTest : public StructuresFixture {
protected:
    void SetUp() override {
        StructuresFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // All five language columns get the same text, so a test may change the service area
        // without changing the expected strings.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1227, 1287, 1439, 1440, 1659, 1660, 1661, 1662, 1664, 1667, 1668, 1669, 1670, 1671, 1672,
                        1673, 1676, 1677, 1678, 1679, 1680, 2207, 3389, 3442, 3443, 3444, 3445, 3455, 3456, 3900,
                        3901, 3942, 5589, 5590, 5614, 6304, 6305, 8783, 10167, 10168, 15267, 714, 715, 716})
            text(key, "t" + std::to_string(key));
        // These keep real formats, so the tests can check the numbers and names put into them. In
        // 1675 the %c receives the percent sign, which gives texts like "2.5% fee 102?".
        text(611, " won");
        text(649, "level %d");
        text(655, "str %d");
        text(6301, "dex %d");
        text(653, "mag %d");
        text(6302, "vit %d");
        text(6303, "hand %d");
        text(6065, "luck %d");
        text(2266, "no [%s] item");
        text(1674, "at most #money#");
        text(1675, "%.1f%c fee %s?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        market = client->Install(MainManagerMember<cltMarketManager>(),
                                 new cltMarketManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_MARKET, ""));
        globals = client->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        // The limit up to which a typed price is accepted; larger entries are cut down to it.
        globals->Set("GV_MarketMoneyLimit", 5000000);
        WriteMarketLayouts();
        AddNamed(kFood, ITEMTYPE_FOOD, "Apple");
        // The item is marked for the market like the others, so a refusal to sell it comes from
        // the no-trade flag.
        AddNamed(kNoTrade, ITEMTYPE_FOOD, "Seal")->uiAtb |= ITEMINFOATB_NOTTRADE;
        for (SI32 i = 0; i < 6; ++i) AddNamed(kSword + i, ITEMTYPE_SWORD, ("Blade" + std::to_string(i)).c_str());
        // An account is present by default, because the sell page stops early without one. The
        // test about the missing account removes it again.
        Person().clBankAccount.Set(1, 7);
        Person().clIP.siMoney = 1000000;
    }
    cltItemInfo* AddNamed(SI32 unique, SI32 type, const char* name) {
        cltItemInfo* info = AddItem(unique, type);
        std::snprintf(info->szName, sizeof info->szName, "%s", name);
        info->bMarket = 1;
        return info;
    }
    CNMarketDlg* Open() {
        client->CreateInterface(CNMarketDlg::kIndex, false);
        return Window();
    }
    CNMarketDlg* Window() { return client->GetDialogAs<CNMarketDlg>(CNMarketDlg::kIndex); }
    Buy* BuyWindow() { return client->GetDialogAs<Buy>(Buy::kIndex); }
    Sell* SellPage() { return Window()->GetSellPage(); }
    // The rate is in tenths of a percent, so 25 means 2.5%. It is copied over the start of the
    // structure's kind-specific bytes, where the pages read it as a cltFee.
    void SetFeeRate(SI32 rate) {
        cltFee fee;
        fee.siFeeRate = rate;
        std::memcpy(market->clOpenStrInfo.uiKindPart.uiBytes, &fee, sizeof fee);
    }
    // Closing a window only queues it for deletion; it can still be found until this call has run.
    void ProcessDeletes() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // The items of the orders the buy window lists, in its order.
    std::vector<SI32> ListedOrders(Buy* buy) {
        // Each row's item data is the index of its order in the manager's list, so the result
        // shows sorting and filtering together.
        std::vector<SI32> out;
        const CListBox* list = buy->Get<CListBox>(Buy::ID_ORDERS);
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.push_back(list->GetItemData(r, 0));
        return out;
    }
    std::string Row0(Buy* buy) {
        // GetText gives null for a missing row, which must not be turned into a std::string.
        const char* t = buy->Get<CListBox>(Buy::ID_ORDERS)->GetText(0, 0);
        return t ? t : "<none>";
    }
    cltTradeOrder Order(SI32 unique, SI64 price, SI32 amount) {
        // Value initialisation gives the unnamed fields a known state, which matters because a
        // bought order is compared byte by byte.
        cltTradeOrder o{};
        o.siKind = TRADEORDER_KIND_ITEM;
        o.siPersonID = 99;
        o.siPrice = price;
        o.siAmount = amount;
        o.clItem.InitUnique(static_cast<SI16>(unique));
        return o;
    }
    // The inventory slot 15 holds count of the item, chosen in the sell page.
    void ChooseInventory(SI32 unique, SI32 count) {
        Person().clCharItem.clItem[15].InitUnique(static_cast<SI16>(unique));
        Person().clCharItem.clItem[15].siItemNum = static_cast<SI16>(count);
        // The tick lets the page take over the changed inventory before a slot is selected; a
        // refill after the selection could undo it. Position 0 of the view is slot 15.
        SellPage()->Action();
        auto* view = dynamic_cast<CListView*>(SellPage()->GetMapped(Sell::MAP_INVENTORY));
        view->m_siSelectedSlot = 0;
        Click(SellPage(), Sell::MAP_INVENTORY, EVENT_LISTVIEW_LBUTTONDOWN);
    }
    void TypeSale(const char* amount, const char* price) {
        Type(SellPage(), Sell::MAP_AMOUNT, amount);
        Type(SellPage(), Sell::MAP_PRICE, price);
    }

    cltMarketManager* market = nullptr;
    cltGlobalValueTable* globals = nullptr;
};

TEST_F(MarketTest, TheWindowHasItsTabsItsTextAndOpensTheBuyWindowBesideIt) {
    CNMarketDlg* w = Open();
    ASSERT_NE(w, nullptr);
    for (SI32 n = 0; n < 3; ++n) {
        ASSERT_NE(w->GetTabButton(n, 0), nullptr);
        EXPECT_EQ(w->GetTabButton(n, 0)->m_siX, 5 + 80 * n);
        EXPECT_EQ(w->GetTabButton(n, 0)->m_siWidth, 80);
    }
    // Three chief tabs follow each other at 5, 85 and 165. The fourth would start at 245 but is
    // placed at x 5 on a lower row.
    for (SI32 n = 0; n < 4; ++n) EXPECT_EQ(w->GetTabButton(n, 1)->m_siWidth, 80);
    EXPECT_EQ(w->GetTabButton(2, 1)->m_siX, 5 + 160);
    // the resign tab alone on a second row
    EXPECT_EQ(w->GetTabButton(3, 1)->m_siX, 5);
    EXPECT_GT(w->GetTabButton(3, 1)->m_siY, w->GetTabButton(0, 1)->m_siY);
    EXPECT_EQ(Explain(w), "t1667t10168");
    // The premium replaces the second half of the text, 10168 by 10167, and leaves the first half
    // as it is.
    Person().uiMarketPremium = 1;
    w->ShowDefaultExplain();
    EXPECT_EQ(Explain(w), "t1667t10167");

    // At x 100 with width 300 the buy window goes to the right, at 400. At x 500 it goes to the
    // left, ending where the market window begins.
    const struct {
        SI16 x, width;
        bool right;
    } kPlaces[] = {{100, 300, true}, {500, 300, false}};
    for (const auto& p : kPlaces) {
        w->m_siX = p.x;
        w->m_siY = 40;
        w->m_siWidth = p.width;
        // The buy tab opens a window of its own and shows no page, so the selected tab stays 0. In
        // the second round the buy window is already open and has to be moved to the other side.
        w->NotifyEvent(EVENT_BUTTON_CLICKED, CNStrBaseDlg::ID_USER_TAB + 1, nullptr);
        Buy* buy = BuyWindow();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->m_siX, p.right ? p.x + p.width : p.x - buy->m_siWidth);
        EXPECT_EQ(buy->m_siY, 40);
        EXPECT_EQ(w->GetSelectedTab(), 0);
        // a second click makes no second window and leaves this one open
        w->NotifyEvent(EVENT_BUTTON_CLICKED, CNStrBaseDlg::ID_USER_TAB + 1, nullptr);
        // Pending deletions are carried out first, so a window that was closed and replaced would
        // be noticed.
        ProcessDeletes();
        EXPECT_EQ(BuyWindow(), buy);
    }
    // ESC closes both
    w->NotifyEvent(EVENT_BUTTON_CLICKED, 0, nullptr);
    ProcessDeletes();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(BuyWindow(), nullptr);
    // The manager keeps a pointer to the window, which has to be cleared when the window goes away
    // or it would dangle.
    EXPECT_EQ(market->pclWindow, nullptr);
}

TEST_F(MarketTest, TheChiefSetsTheFeeRate) {
    CNMarketDlg* w = Open();
    auto* chief = dynamic_cast<CNMarketChiefDlg*>(w->GetPage(0, 1));
    ASSERT_NE(chief, nullptr);
    // The typed "2.5" is sent as 25, in tenths of a percent. It stays in the box after the
    // refusal, so the second click needs no new input.
    Type(chief, CNMarketChiefDlg::MAP_FEERATE, "2.5");
    ClearSent();
    Click(chief, CNMarketChiefDlg::MAP_SETFEERATE);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(w), "t1440");
    MakeChief(RANKTYPE_MARKET, 1);
    Click(chief, CNMarketChiefDlg::MAP_SETFEERATE);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1407).I32(25).Zeros(20).Bytes()});
    ASSERT_EQ(client->sent.size(), 1u);
    // 5 bytes of header, 4 for the rate and 20 zero bytes.
    EXPECT_EQ(client->sent[0].size(), 29u);
}

TEST_F(MarketTest, ChoosingAnItemAsksItsOrdersOnTheNextActionAndWaitsFiveSeconds) {
    // A fake clock makes the five-second wait exact and spares the test from sleeping.
    platform::SetFakeClock(1000);
    client->CreateInterface(Buy::kIndex, false);
    Buy* buy = BuyWindow();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_FALSE(buy->HasNewItem());
    auto* types = buy->Get<CComboBox>(Buy::ID_TYPE);
    // The type comes first because the item box offers the items of the chosen type. Each event is
    // raised by hand after the selection is set.
    types->SetCurSel(types->FindItem("FOOD"), false);
    buy->NotifyEvent(EVENT_COMBOBOX_SELECTION_CHANGED, Buy::ID_TYPE);
    auto* items = buy->Get<CComboBox>(Buy::ID_ITEM);
    items->SetCurSel(items->FindItem("Apple"), false);
    buy->NotifyEvent(EVENT_COMBOBOX_SELECTION_CHANGED, Buy::ID_ITEM);
    // Choosing an item only notes the request and shows the waiting text; the packet goes out with
    // the next Action.
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Row0(buy), "t5614");
    buy->Action();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1401).I16(kFood).Zeros(6).I64(0).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 21u);
    EXPECT_TRUE(buy->IsWaiting());
    // The wait still holds at 4,999 ms after the request and ends at exactly 5,000, when the row
    // for no orders replaces the waiting text.
    platform::AdvanceFakeClock(4999);
    buy->Action();
    EXPECT_TRUE(buy->IsWaiting());
    platform::AdvanceFakeClock(1);
    buy->Action();
    EXPECT_FALSE(buy->IsWaiting());
    EXPECT_EQ(Row0(buy), "t3456");
    EXPECT_EQ(buy->Get<CListBox>(Buy::ID_ORDERS)->GetRowCount(), 1);
    // an answer without orders gives the same single row
    buy->Get<CListBox>(Buy::ID_ORDERS)->Clear();
    market->bListEmpty = true;
    buy->Action();
    EXPECT_EQ(Row0(buy), "t3456");
    EXPECT_FALSE(market->bListEmpty);
    // The fake clock is shared by the whole process and must be removed before the next test.
    platform::ClearFakeClock();
}

TEST_F(MarketTest, OrdersAreListedCheapestFirstAndBoughtAtMostTheirAmount) {
    Open();
    client->CreateInterface(Buy::kIndex, false);
    Buy* buy = BuyWindow();
    // Two orders share the price 300 to show how ties are ordered, and the last is one above the
    // highest price that is listed.
    for (const cltTradeOrder& o : {Order(kFood, 500, 1), Order(kFood, 300, 4), Order(kFood, 300, 2),
                                   Order(kFood, 900, 1), Order(kFood, 100000000001LL, 1)})
        market->AddShownOrder(o);
    buy->Action();
    // the later of two equal prices first; a price above 100,000,000,000 never
    EXPECT_EQ(ListedOrders(buy), (std::vector<SI32>{2, 1, 0, 3}));
    EXPECT_STREQ(buy->Get<CListBox>(Buy::ID_ORDERS)->GetText(0, 1), "300 won");
    EXPECT_STREQ(buy->Get<CListBox>(Buy::ID_ORDERS)->GetText(0, 0), "Apple");
    EXPECT_EQ(market->siSelectedOrder, -1);

    // Row 1 holds order 1, because the tie puts order 2 in row 0. Choosing a row also presets the
    // amount to 1.
    buy->Get<CListBox>(Buy::ID_ORDERS)->SetSelectIndex(1);
    buy->NotifyEvent(EVENT_LISTBOX_SELECTION, Buy::ID_ORDERS);
    EXPECT_EQ(market->siSelectedOrder, 1);
    EXPECT_STREQ(buy->GetControl(Buy::ID_AMOUNT)->GetText(), "1");
    // Asking for 10 of an order that has 4 sends the order with amount 4. The packet is the header
    // and the whole 120-byte order, 125 bytes in all.
    buy->GetControl(Buy::ID_AMOUNT)->SetText("10");
    ClearSent();
    buy->NotifyEvent(EVENT_BUTTON_CLICKED, Buy::ID_BUY);
    cltTradeOrder bought = Order(kFood, 300, 4);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1404).Raw(&bought, sizeof bought).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 125u);

    // no amount: the market window explains, else a notice
    buy->GetControl(Buy::ID_AMOUNT)->SetText("0");
    ClearSent();
    buy->NotifyEvent(EVENT_BUTTON_CLICKED, Buy::ID_BUY);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(Window()), "t1680");
    // With the market window gone there is no explain line to write to, so the same refusal must
    // appear as a notice.
    client->DestroyInterface(Window());
    buy->NotifyEvent(EVENT_BUTTON_CLICKED, Buy::ID_BUY);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1664/t1680"});

    // a name no item has
    buy->SelectItemByName(" Pear");
    EXPECT_EQ(Notices().back(), "t5614/no Pear item");
}

TEST_F(MarketTest, ValueFourHundredTwentyAsksAgainThroughTheShownWindow) {
    Open();
    market->siSelectedItem = kFood;
    ClearSent();
    // The dirty mark is picked up by the window's next Action, which asks for the chosen item's
    // orders again.
    client->MarkDialogDirty(CNMarketDlg::kIndex);
    Window()->Action();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1401).I16(kFood).Zeros(6).I64(0).Bytes()});
    client->CreateInterface(Buy::kIndex, false);
    // The chosen item is set again after the buy window opens, so the check does not depend on
    // what opening does to it. The same request must now come from the buy window.
    market->siSelectedItem = kFood;
    ClearSent();
    client->MarkDialogDirty(Buy::kIndex);
    BuyWindow()->Action();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1401).I16(kFood).Zeros(6).I64(0).Bytes()});
}

TEST_F(MarketTest, TheFiltersOfTheNewLayoutPassTheirItems) {
    // The switch is set before the window is created, because it decides which layout, and so
    // which controls, the window gets.
    client->SetCountrySwitch(Switch_MarketBuyNew, true);
    client->CreateInterface(Buy::kIndex, false);
    Buy* buy = BuyWindow();
    ASSERT_NE(buy->GetControl(Buy::ID_SEARCH_LIST), nullptr);
    EXPECT_FALSE(buy->GetControl(Buy::ID_PRICECOND_CHECK)->IsShown());
    // grade 2, grade 1, grade 5, a weapon value, a slot, none of these
    std::vector<cltItem> kinds(6);
    for (SI32 i = 0; i < 6; ++i) kinds[i].InitUnique(static_cast<SI16>(kSword + i));
    kinds[0].SetRareGrade(2);
    kinds[1].SetRareGrade(1);
    kinds[2].SetRareGrade(5);
    kinds[3].uiEnchantType = 3;
    kinds[4].uiCrystalSlotNum = 1;
    kinds[4].clCrystal[0].siCrystalUnique = 8000;
    const SI16 kBoxes[] = {Buy::ID_FILTER_GRADE2, Buy::ID_FILTER_GRADE1, Buy::ID_FILTER_GRADE5,
                           Buy::ID_FILTER_WEAPON, Buy::ID_FILTER_SLOT, Buy::ID_FILTER_REST};
    // With a single box ticked, exactly the item of the same index may pass. This also shows that
    // the last box takes only items without any of the other features.
    for (SI32 ticked = 0; ticked < 6; ++ticked) {
        for (SI32 b = 0; b < 6; ++b) buy->Get<CCheckBox>(kBoxes[b])->SetChecked(b == ticked);
        for (SI32 i = 0; i < 6; ++i) EXPECT_EQ(buy->PassFilter(kinds[i]), i == ticked) << ticked << " " << i;
    }
    for (SI16 id : kBoxes) buy->Get<CCheckBox>(id)->SetChecked(true);
    for (const cltItem& item : kinds) EXPECT_TRUE(buy->PassFilter(item));
    // the list leaves out what the filters hold back
    buy->Get<CCheckBox>(Buy::ID_FILTER_REST)->SetChecked(false);
    // Prices rise with the index, so the sorted list keeps the order 0 to 4 and just the plain
    // Blade5 is missing.
    for (SI32 i = 0; i < 6; ++i) {
        cltTradeOrder o = Order(kSword + i, 100 + i, 1);
        o.clItem = kinds[i];
        market->AddShownOrder(o);
    }
    buy->Action();
    EXPECT_EQ(ListedOrders(buy), (std::vector<SI32>{0, 1, 2, 3, 4}));
}

TEST_F(MarketTest, TheNameSearchListsEveryMarketItemHoldingTheText) {
    client->SetCountrySwitch(Switch_MarketBuyNew, true);
    // The area decides how the search steps through a name; this one moves by two bytes, a whole
    // character of this code page.
    client->uiServiceArea = ConstServiceArea_Korea;
    // two two-byte characters of the Korean code page
    AddNamed(3005, ITEMTYPE_FOOD, "\xB0\xA1\xB3\xAA Bread");
    AddNamed(3006, ITEMTYPE_FOOD, "Apple Pie");
    client->CreateInterface(Buy::kIndex, false);
    Buy* buy = BuyWindow();
    buy->Get<CCheckBox>(Buy::ID_SEARCH)->SetChecked(true);
    // The check box swaps the controls: the search text appears and the type box is hidden.
    buy->NotifyEvent(EVENT_RADIOBUTTON_CHANGED, Buy::ID_SEARCH);
    EXPECT_TRUE(buy->GetControl(Buy::ID_SEARCH_TEXT)->IsShown());
    EXPECT_FALSE(buy->GetControl(Buy::ID_TYPE)->IsShown());
    auto rows = [buy] {
        std::vector<std::string> out;
        const CListBox* list = buy->Get<CListBox>(Buy::ID_SEARCH_LIST);
        for (SI16 r = 0; r < list->GetRowCount(); ++r) out.push_back(list->GetText(r, 0));
        return out;
    };
    // No event is raised for the text; the window notices the change on its next tick.
    buy->GetControl(Buy::ID_SEARCH_TEXT)->SetText("Apple");
    buy->Action();
    EXPECT_EQ(rows(), (std::vector<std::string>{"Apple", "Apple Pie"}));
    EXPECT_TRUE(buy->GetControl(Buy::ID_SEARCH_LIST)->IsShown());
    // The item box is filled with the same two hits as the list, so both offer the same choice.
    EXPECT_EQ(buy->Get<CComboBox>(Buy::ID_ITEM)->GetCount(), 2);
    // another text of the same length is searched as well
    buy->GetControl(Buy::ID_SEARCH_TEXT)->SetText("Blade");
    buy->Action();
    EXPECT_EQ(rows().size(), 6u);
    // The text is the name's second character, which begins at byte 2, so a search in steps of two
    // finds it.
    buy->GetControl(Buy::ID_SEARCH_TEXT)->SetText("\xB3\xAA");
    buy->Action();
    EXPECT_EQ(rows(), std::vector<std::string>{"\xB0\xA1\xB3\xAA Bread"});
    // a chosen row picks its item
    buy->Get<CListBox>(Buy::ID_SEARCH_LIST)->SetSelectIndex(0);
    // Choosing a row stores the item in the manager and hides the list again.
    buy->NotifyEvent(EVENT_LISTBOX_SELECTION, Buy::ID_SEARCH_LIST);
    EXPECT_EQ(market->siSelectedItem, 3005);
    EXPECT_FALSE(buy->GetControl(Buy::ID_SEARCH_LIST)->IsShown());

    // The step is 2 for the areas 1, 2, 4 and 16 and 1 for 8, 32, 64 and 128. Other values, such
    // as 0 and 256, give 0.
    const struct {
        UI32 area;
        SI32 step;
    } kSteps[] = {{1, 2}, {2, 2}, {4, 2}, {16, 2}, {8, 1}, {32, 1}, {64, 1}, {128, 1}, {0, 0}, {256, 0}};
    for (const auto& s : kSteps) EXPECT_EQ(Buy::GetNameSearchStep(s.area), s.step) << s.area;
}

TEST_F(MarketTest, RequirementsThePlayerMissesAreMarked) {
    client->CreateInterface(Buy::kIndex, false);
    Buy* buy = BuyWindow();
    cltItemInfo* blade = items->GetItemInfo(kSword);
    blade->sCondition.siLevel = 30;
    blade->sCondition.siHnd = 10;
    // The lines show the player's own values, not the required ones: level 25 misses 30 and is
    // marked, while hand 12 meets 10 and is plain.
    SetLevel(25);
    Person().clIP.clCommon.clBA.siHnd = 12;
    Person().clIP.clCommon.clBA.siLuk = 3;
    EXPECT_EQ(buy->BuildRequirementText(kSword), "<C08>level 25</C>\r\nhand 12\r\n");
    // With the switch on, the requirement of 10 stored as hand is measured against the player's
    // luck. Luck 3 misses it and gets the mark.
    client->SetCountrySwitch(Switch_ManufactureInfluenceLuck, true);
    EXPECT_EQ(buy->BuildRequirementText(kSword), "<C08>level 25</C>\r\n<C08>luck 3</C>\r\n");
    client->SetCountrySwitch(Switch_ManufactureInfluenceLuck, false);
    blade->sCondition = {};
    // Kind 7 does not fit an item for the east but fits one for the west. The text stays 6305 in
    // both cases and only the mark changes. The west flag is assigned, not added, so that the east
    // flag is gone.
    blade->uiAtb |= CANUSEITEM_TYPE_EAST;
    Person().clBI.SetKind(7);
    EXPECT_EQ(buy->BuildRequirementText(kSword), "<C08>t6305</C>\r\n");
    blade->uiAtb = CANUSEITEM_TYPE_WEST;
    EXPECT_EQ(buy->BuildRequirementText(kSword), "t6305\r\n");
    // A number without an item record gives an empty text.
    EXPECT_EQ(buy->BuildRequirementText(29999), "");
}

TEST_F(MarketTest, TheSellPageRefusesWithItsTexts) {
    Open();
    // The bound applies to the total, so one item at 100,000,000,001 is refused. The no-trade item
    // is tried with a small and a large fee: 10 * 100,000 at 2.5% is 25,000, which would normally
    // raise a question, yet the refusal comes first and without a sound.
    const struct {
        const char* name;
        SI32 unique;
        const char* amount;
        const char* price;
        const char* explain;
        bool sound;
    } kCases[] = {
        {"amount 0", kFood, "0", "10", "t1671", true},
        {"amount 10,001", kFood, "10001", "10", "t1672", true},
        {"price 0", kFood, "5", "0", "t1673", true},
        {"total one past the bound", kFood, "1", "100,000,000,001", "at most 100,000,000,000", true},
        {"not tradeable, low fee", kNoTrade, "1", "10", "t15267", false},
        {"not tradeable, high fee", kNoTrade, "10", "100,000", "t15267", false},
    };
    SetFeeRate(25);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ChooseInventory(c.unique, 10000);
        TypeSale(c.amount, c.price);
        // Reset after the inputs are filled, so the text found afterwards comes from the click on
        // sell.
        Window()->SetExplainText("before");
        ClearSent();
        client->sounds.clear();
        Click(SellPage(), Sell::MAP_SELL);
        EXPECT_TRUE(client->sent.empty());
        EXPECT_EQ(Explain(Window()), c.explain);
        EXPECT_EQ(client->sounds.size(), c.sound ? 1u : 0u);
    }
    EXPECT_EQ(ShownBox(), nullptr);

    // 10,000 and exactly the bound pass
    for (const auto& [amount, price] : {std::pair{"10000", "1"}, std::pair{"1", "100000000000"}}) {
        Person().uiMarketPremium = 1;  // no question whatever the fee
        ChooseInventory(kFood, 10000);
        TypeSale(amount, price);
        ClearSent();
        Click(SellPage(), Sell::MAP_SELL);
        EXPECT_EQ(SentTypes(), std::vector<UI16>{1403}) << amount;
    }
    // already on sale
    Person().clMarketAccount.clItem[3].InitUnique(kFood);
    ChooseInventory(kFood, 10);
    TypeSale("1", "10");
    Click(SellPage(), Sell::MAP_SELL);
    EXPECT_EQ(Explain(Window()), "t1670");
}

TEST_F(MarketTest, WithoutAnAccountTheSellPageOffersOneWhereTheVillageHasABank) {
    Person().clBankAccount.Set(0, 0);
    Open();
    ChooseInventory(kFood, 10);
    TypeSale("1", "10");
    Click(SellPage(), Sell::MAP_SELL);
    // In a village without a bank there is nothing to offer, so a plain notice appears instead of
    // a question.
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t3942/t5590"});

    villages->GetVillage(1)->clStrSlots.siRankTypeFlag[RANKTYPE_BANK] = 1;
    ASSERT_TRUE(villages->IsStructureBuilt(1, RANKTYPE_BANK));
    client->sounds.clear();
    // The inputs are still filled from the first attempt; the bank is the only difference.
    Click(SellPage(), Sell::MAP_SELL);
    EXPECT_EQ(Explain(Window()), "t1669");
    EXPECT_EQ(client->sounds.size(), 1u);
    ASSERT_NE(ShownBox(), nullptr);
    // The cast makes both sides the same pointer type, as the request stores its owner as the
    // controller base.
    EXPECT_EQ(ShownBox()->GetRequest().pOwner, static_cast<CDialogController*>(Window()));
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, Sell::MSG_BANK);
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "t5589");
    // The village number 1 as four bytes, lowest first, as the box would hand it back. An answer
    // with only three of them is ignored.
    UI8 id[4] = {1, 0, 0, 0};
    ClearSent();
    Window()->RetMsgBox(true, Sell::MSG_BANK, id, 3);
    EXPECT_TRUE(client->sent.empty());
    Window()->RetMsgBox(true, Sell::MSG_BANK, id, 4);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1200).I32(1).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 9u);
}

TEST_F(MarketTest, AFeeAboveOneHundredIsAskedAndTheOrderGoesOutOnOk) {
    Open();
    SetFeeRate(25);
    ChooseInventory(kFood, 10);
    // Copied before the sale, so the expected packets keep the item as it was when chosen.
    const cltItem apple = Person().clCharItem.clItem[15];
    auto golden = [&apple](SI64 price, SI32 amount) {
        return MsgBuilder(1403).I16(0).I16(3).I32(0).I64(price).I32(amount).I32(0).I32(0).Raw(&apple, sizeof apple)
            .I32(0).Zeros(4).Bytes();
    };
    // 10 * 400 = 4,000 and 2.5% of that is exactly 100, which is not yet above the limit, so the
    // order goes out without a question.
    TypeSale("10", "400");
    ClearSent();
    Click(SellPage(), Sell::MAP_SELL);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden(400, 10)});
    EXPECT_EQ(client->sent[0].size(), 125u);
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_AMOUNT), "");

    // 10 * 410 = 4,100 gives a fee of 102.5, cut to 102. That is above 100, so the box is shown
    // and nothing is sent yet.
    TypeSale("10", "410");
    ClearSent();
    Click(SellPage(), Sell::MAP_SELL);
    EXPECT_TRUE(client->sent.empty());
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "2.5% fee 102?");
    ASSERT_EQ(ShownBox()->GetDataLength(), 24);
    std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + 24);
    // Number 1, price, amount and fee take 4 + 8 + 4 + 8 = 24 bytes. The builder puts its 5-byte
    // header in front, which is cut off for the comparison.
    const std::vector<UI8> asked = MsgBuilder(0).I32(1).I64(410).I32(10).I64(102).Bytes();
    EXPECT_EQ(data, std::vector<UI8>(asked.begin() + 5, asked.end()));
    // short data, a refusal and too little money send nothing
    Window()->RetMsgBox(true, Sell::MSG_FEE, data.data(), 23);
    Window()->RetMsgBox(false, Sell::MSG_FEE, data.data(), 24);
    EXPECT_TRUE(client->sent.empty());
    // The money is checked again when the answer arrives: 101 is one short of the fee, and exactly
    // 102 is enough.
    Person().clIP.siMoney = 101;
    Window()->RetMsgBox(true, Sell::MSG_FEE, data.data(), 24);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(Window()), "t1677");
    Person().clIP.siMoney = 102;
    Window()->RetMsgBox(true, Sell::MSG_FEE, data.data(), 24);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden(410, 10)});

    // with the market premium nothing is asked and eight orders are allowed
    client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    Person().uiMarketPremium = 1;
    TypeSale("10", "410");
    ClearSent();
    Click(SellPage(), Sell::MAP_SELL);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{golden(410, 10)});
    EXPECT_EQ(ShownBox(), nullptr);
    SellPage()->ShowOrderPrices();
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_ORDERCOUNT), "0/8");
    EXPECT_EQ(SellPage()->GetMapped(Sell::MAP_ORDERCOUNT)->m_uiTextColor, 255u);
    Person().uiMarketPremium = 0;
    SellPage()->ShowOrderPrices();
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_ORDERCOUNT), "0/4");
}

TEST_F(MarketTest, TakingBackSendsTheStorageItemWithTheCount) {
    Person().clMarketAccount.clItem[0].InitUnique(kFood);
    Person().clMarketAccount.clItem[0].siItemNum = 50;
    Person().clMarketAccount.clPrice[0].itMoney = 70;
    Open();
    auto* view = dynamic_cast<CListView*>(SellPage()->GetMapped(Sell::MAP_STORAGE));
    view->m_siSelectedSlot = 0;
    Click(SellPage(), Sell::MAP_STORAGE, EVENT_LISTVIEW_LBUTTONDOWN);
    // Side 0 means the choice is in the storage view and side 1 in the inventory view. The choice
    // also fills in the full count and the price of the row.
    EXPECT_EQ(SellPage()->GetSide(), 0);
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_AMOUNT), "50");
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_ROWPRICE), "70");
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_ORDERCOUNT), "1/4");
    // the box takes digits only; a negative count is refused all the same
    dynamic_cast<CEditBox*>(SellPage()->GetMapped(Sell::MAP_AMOUNT))->SetDigitsOnly(false);
    Type(SellPage(), Sell::MAP_AMOUNT, "-1");
    ClearSent();
    Click(SellPage(), Sell::MAP_CANCEL);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Explain(Window()), "t1668");
    Type(SellPage(), Sell::MAP_AMOUNT, "20");
    Click(SellPage(), Sell::MAP_CANCEL);
    // The packet carries a copy of the stored item with its count lowered to the typed 20, not the
    // 50 that are stored.
    cltItem back = Person().clMarketAccount.clItem[0];
    back.siItemNum = 20;
    cltItem none{};
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1400).I32(0).I32(0).I32(1).Raw(&back, sizeof back)
                                                              .I32(-1).Raw(&none, sizeof none).Bytes()});
    // Header 5, three numbers 12, item 84, the -1 of the unused second part 4 and its empty item
    // 84 make 189.
    EXPECT_EQ(client->sent[0].size(), 189u);
}

TEST_F(MarketTest, TheTicksCapTheAmountAndRefillOnlyWhenTheRecordChanges) {
    Open();
    ChooseInventory(kFood, 3);
    EXPECT_EQ(SellPage()->GetSide(), 1);
    // More than the 3 pieces held may be typed; the next tick lowers the amount to 3.
    Type(SellPage(), Sell::MAP_AMOUNT, "5");
    SellPage()->Action();
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_AMOUNT), "3");
    // the views keep what they show while the record stays
    auto* view = dynamic_cast<CListView*>(SellPage()->GetMapped(Sell::MAP_INVENTORY));
    // A refill would drop the selection, so its survival shows that an unchanged record causes
    // none. Adding an item to slot 16 then changes the record and must bring it into the view.
    view->m_siSelectedSlot = 0;
    SellPage()->Action();
    EXPECT_EQ(view->m_siSelectedSlot, 0);
    Person().clCharItem.clItem[16].InitUnique(kFood);
    SellPage()->Action();
    EXPECT_EQ(SellPage()->GetInventory()->GetItem(16)->siUnique, kFood);
    // the price is capped at the limit itself
    CControllerObj* price = SellPage()->GetMapped(Sell::MAP_PRICE);
    // The change event cuts the price to the limit and also groups its digits by commas. The limit
    // itself is a valid price.
    price->SetText("9999999");
    SellPage()->NotifyEvent(EVENT_EDITBOX_CHANGE, 1, price);
    EXPECT_STREQ(price->GetText(), "5,000,000");
    price->SetText("1234");
    SellPage()->NotifyEvent(EVENT_EDITBOX_CHANGE, 1, price);
    EXPECT_STREQ(price->GetText(), "1,234");
    // 3 * 1,234 = 3,702, and 2.5% of it is 92.55, shown as 92 because the fraction is cut off.
    SetFeeRate(25);
    Type(SellPage(), Sell::MAP_AMOUNT, "3");
    SellPage()->Action();
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_TOTAL), "3,702 won");
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_FEE), "92");
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_FEERATE), "2.5%");
    // A rate below ten keeps its leading zero: 5 tenths are shown as 0.5%.
    SetFeeRate(5);
    SellPage()->Action();
    EXPECT_STREQ(SellPage()->GetControlText(Sell::MAP_FEERATE), "0.5%");
}

}  // namespace
}  // namespace structurestest
