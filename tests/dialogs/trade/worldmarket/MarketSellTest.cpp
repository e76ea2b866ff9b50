// The cross-server market window and its sell page: the own order cleared and asked for on opening,
// the checks of an offer, the fee, the question and the requests its answers send, and the
// factory's second build closing the window.
#include <gtest/gtest.h>

#include "common/records/TradeServerRecords.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"
#include "dialogs/trade/worldmarket/CNTradeSellDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/trade/worldmarket/MarketFixture.h"

namespace worldmarkettest {
namespace {

// The tests work on the window and its sell page directly: they set controls, raise the events a
// click would raise, and compare the bytes sent.
class MarketSellTest : public MarketFixture {
protected:
    CNTradeBaseDlg* Open() { return Dlg<CNTradeBaseDlg>(CNTradeBaseDlg::kIndex); }
    CNTradeSellDlg* Page() {
        CNTradeBaseDlg* w = Open();
        return w ? w->GetSellPage() : nullptr;
    }
    // The page's list starts at inventory slot 15, so slot 18 is entry 3 and slot 79 is entry 64.
    // Setting the field alone does not tell the page; the event raised afterwards does.
    void Choose(CNTradeSellDlg* page, SI32 slot) {
        page->GetInventory()->m_siSelectedSlot = static_cast<SI16>(slot - 15);
        page->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, CNTradeSellDlg::ID_INVENTORY);
    }
    // An own-order answer with fixed values. The owner's id sits 40 bytes into the body and the
    // goods start at byte 48: item, count 3, enchant type 2, enchant level 9, rank 7, six bytes of
    // padding, price 4500 and rare grade 5. The order's index, 321, follows the 56 bytes of goods.
    static MsgBuilder MyOrder(SI16 unique, SI32 personId) {
        MsgBuilder m(GAMEMSG_RESPONSE_TRADESERVER_MYORDER);
        m.Zeros(40).I32(personId).Zeros(4);
        m.I16(unique).I16(3).I16(2).I16(9).I16(7).Zeros(6).I64(4500).U8(5).Zeros(31);  // the goods
        m.I32(321).Zeros(12);
        return m;
    }
    // Copies the person's stored order out as bytes, because the field is declared with another
    // type. The result is a snapshot, so call it again after each dispatched answer.
    cltTradeServerSellInfo SellInfo() {
        cltTradeServerSellInfo info;
        std::memcpy(&info, &Person().clWorldMarket, sizeof info);
        return info;
    }
};

TEST_F(MarketSellTest, OpeningClearsTheOrderUntilTheAnswerRestoresIt) {
    // Filling the record with a non-zero pattern first makes the clearing visible; a record that
    // was already zero would pass without it.
    std::memset(&Person().clWorldMarket, 0x11, sizeof Person().clWorldMarket);
    CNTradeBaseDlg* w = Open();
    ASSERT_NE(w, nullptr);
    const cltWorldMarketInfo zero{};
    EXPECT_EQ(std::memcmp(&Person().clWorldMarket, &zero, sizeof zero), 0);
    ASSERT_EQ(client->sent.size(), 1u);
    // The request's body is a single 32-bit zero.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_TRADESERVER_MYORDER).I32(0).Bytes());
    EXPECT_TRUE(w->GetSellPage()->IsShown());
    EXPECT_FALSE(w->GetBuyPage()->IsShown());
    EXPECT_STREQ(w->GetSellPage()->GetFeeRate()->GetText(), "1%");

    Dispatch(MyOrder(0, me->GetPersonID()));  // no order
    EXPECT_EQ(SellInfo().siUnique, 0);
    // The item is valid here and just the owner's id differs, so the order staying empty shows
    // that the id is compared.
    Dispatch(MyOrder(kPotion, me->GetPersonID() + 1));  // somebody else's
    EXPECT_EQ(SellInfo().siUnique, 0);
    Dispatch(MyOrder(kPotion, me->GetPersonID()));
    const cltTradeServerSellInfo info = SellInfo();
    EXPECT_EQ(info.siUnique, kPotion);
    EXPECT_EQ(info.siCount, 3);
    EXPECT_EQ(info.siPrice, 4500);
    EXPECT_EQ(info.siIndex, 321);
    EXPECT_EQ(info.siRank, 7);
    EXPECT_EQ(info.uiRareGrade, 5);
    // The stored order can be turned back into an item, and the enchant type and level must
    // survive that way as well as the count.
    const cltItem item = CNTradeSellDlg::OrderItem(info);
    EXPECT_EQ(item.siUnique, kPotion);
    EXPECT_EQ(item.siItemNum, 3);
    EXPECT_EQ(item.uiEnchantType, 2);
    EXPECT_EQ(item.siEnchantLevel, 9);
}

TEST_F(MarketSellTest, TheFeeIsAHundredthAndAtLeastOne) {
    // The fee is the price divided by 100 with the remainder dropped, raised to 1 when that gives
    // less. So 199 gives 1, 250 gives 2, and a price of 0 still gives 1.
    for (auto [price, fee] : {std::pair<SI64, SI64>{1, 1}, {199, 1}, {200, 2}, {250, 2}, {0, 1}, {123456789, 1234567}})
        EXPECT_EQ(CNTradeSellDlg::Fee(price), fee) << price;
    CNTradeSellDlg* page = Page();
    page->Show(true);
    page->GetPrice()->SetText("123456789");
    // Action brings the fee box in line with the typed price, and the box groups the digits by
    // thousands.
    page->Action();
    EXPECT_STREQ(page->GetFee()->GetText(), "1,234,567");
}

TEST_F(MarketSellTest, AnOfferIsCheckedStepByStep) {
    // One row per check. Slot 15 holds 20 potions with a least count of 5, so 4 is too few and 25
    // too many. A price of 100000 costs a fee of 1000, which 999 world money does not cover. The
    // sword is offered as a single piece whatever amount is typed, so 3 becomes 1.
    struct Case {
        const char* name;
        SI32 slot;
        const char* amount;
        const char* price;
        SI64 worldMoney;
        std::vector<std::string> notices;
        SI32 askedAmount;  // 0: no question
    } cases[] = {
        {"the whole least count", 15, "5", "100", 1000, {}, 5},
        {"below the least count", 15, "4", "100", 1000, {"t6166/min 5"}, 0},
        {"more than the slot holds", 15, "25", "100", 1000, {"t6166/t6167"}, 0},
        {"no price", 15, "5", "0", 1000, {"t6166/t6168"}, 0},
        {"world money short of the fee", 15, "5", "100000", 999, {"t6177/fee 1000"}, 0},
        {"not on the market", 18, "5", "100", 1000, {"t6224/t6225"}, 0},
        {"an object one at a time", 16, "3", "100", 1000, {}, 1},
        {"a slot outside the sale range", 79, "1", "100", 1000, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNTradeSellDlg* page = Page();
        ASSERT_NE(page, nullptr);
        // Slot 79 is filled with enough potions for a valid offer, so the last row is refused for
        // the slot's position and not for being empty. That refusal is silent: neither a notice
        // nor a question appears.
        Give(79, kPotion, 10);
        Person().clWorldMoney.siWorldMoney = c.worldMoney;
        ClearSent();
        Choose(page, c.slot);
        page->GetAmount()->SetText(c.amount);
        page->GetPrice()->SetText(c.price);
        page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_SELL);
        EXPECT_EQ(Notices(), c.notices);
        // Even an accepted offer sends nothing at this point; the request waits for the answer to
        // the question.
        EXPECT_TRUE(client->sent.empty());
        const CMsgBoxDlg* box = ShownBox();
        if (!c.askedAmount) {
            EXPECT_EQ(box, nullptr);
            continue;
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->GetRequest().siMsgNumber, CNTradeBaseDlg::MSG_SELL);
        // The owner is the market window and not the page, because the answer arrives in the
        // window's RetMsgBox.
        EXPECT_EQ(box->GetRequest().pOwner, client->GetDialog(CNTradeBaseDlg::kIndex));
        EXPECT_STREQ(box->GetRequest().szTitle, "t6178");
        // The box carries the offer as packed bytes: four for the amount and then eight for the
        // price, without padding between them. RetMsgBox reads the same arrangement back.
        ASSERT_EQ(box->GetDataLength(), 12);
        SI32 amount = 0;
        SI64 price = 0;
        std::memcpy(&amount, box->GetData(), 4);
        std::memcpy(&price, box->GetData() + 4, 8);
        EXPECT_EQ(amount, c.askedAmount);
        // Both rows that reach the question use a price of 100.
        EXPECT_EQ(price, 100);
        // The box has to go before the next row, or that row would find this one and take it for
        // its own.
        CloseBox();
    }
}

TEST_F(MarketSellTest, EditionMarksAndThePassportRefuseAnOffer) {
    // In these rows a mark for another edition refuses the item unless the area's own mark is set
    // too. Japan refuses the global mark alone but accepts it together with the Japan mark, and
    // the English area accepts the Japan mark once the global one is there. Korea accepts an item
    // marked for Japan.
    struct Case {
        UI32 area;
        UI32 marks;
        bool refused;
    } cases[] = {
        {ConstServiceArea_Japan, ITEMINFOATB_SPECIAL_KOREA, true},
        {ConstServiceArea_Japan, ITEMINFOATB_SPECIAL_GLOBAL, true},
        {ConstServiceArea_Japan, ITEMINFOATB_SPECIAL_GLOBAL | ITEMINFOATB_SPECIAL_JAPAN, false},
        {ConstServiceArea_English, ITEMINFOATB_SPECIAL_JAPAN, true},
        {ConstServiceArea_QZTChina, ITEMINFOATB_SPECIAL_KOREA, true},
        {ConstServiceArea_English, ITEMINFOATB_SPECIAL_JAPAN | ITEMINFOATB_SPECIAL_GLOBAL, false},
        {ConstServiceArea_Korea, ITEMINFOATB_SPECIAL_JAPAN, false},
    };
    CNTradeSellDlg* page = Page();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.area << " " << c.marks);
        client->uiServiceArea = c.area;
        items->GetItemInfo(kSpecial)->uiAtb = c.marks;
        // An accepted row leaves its question open, so it is closed before the next row looks for
        // one.
        CloseBox();
        ClearSent();
        Choose(page, 17);
        // One piece meets this item's least count, and a price of 10 costs a fee of 1, so the
        // marks alone decide the outcome.
        page->GetAmount()->SetText("1");
        page->GetPrice()->SetText("10");
        page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_SELL);
        EXPECT_EQ(Notices(), c.refused ? std::vector<std::string>{"t6224/t6642"} : std::vector<std::string>{});
        EXPECT_EQ(ShownBox() != nullptr, !c.refused);
    }
    // country switch 144 asks for a valid passport: a name and two values above 0
    client->uiServiceArea = ConstServiceArea_Korea;
    // The page still holds slot 17, amount 1 and price 10 from the last row, which was accepted in
    // Korea. The passport is therefore the one thing left that can refuse the offer.
    client->SetCountrySwitch(144, true);
    cltTradeServerOrderInfo passport;
    // The last value is 0, which is enough to make the passport invalid although the name and the
    // other value are present.
    passport.Set("Hero", 30, 0);
    std::memcpy(&Person().clWorldMarketOrder, &passport, sizeof passport);
    CloseBox();
    ClearSent();
    page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_SELL);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t8836/t8837"}));
    EXPECT_EQ(ShownBox(), nullptr);
    passport.Set("Hero", 30, 1);
    std::memcpy(&Person().clWorldMarketOrder, &passport, sizeof passport);
    ClearSent();
    page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_SELL);
    EXPECT_TRUE(Notices().empty());
    EXPECT_NE(ShownBox(), nullptr);
}

TEST_F(MarketSellTest, TheAnswersOfTheQuestionsSendTheOrderAndItsCancellation) {
    CNTradeBaseDlg* w = Open();
    CNTradeSellDlg* page = w->GetSellPage();
    Choose(page, 15);
    ClearSent();
    // Laid out as the question box carries it: the amount in bytes 0 to 3 and the price in bytes 4
    // to 11.
    UI8 data[12] = {};
    const SI32 amount = 6;
    // A price above the 32-bit range shows that it travels as a full 64-bit value from the box to
    // the request.
    const SI64 price = 5000000000LL;
    std::memcpy(data, &amount, 4);
    std::memcpy(data + 4, &price, 8);
    // Answering no drops the offer without a request.
    w->RetMsgBox(false, CNTradeBaseDlg::MSG_SELL, data, 12);
    EXPECT_TRUE(client->sent.empty());
    w->RetMsgBox(true, CNTradeBaseDlg::MSG_SELL, data, 12);
    ASSERT_EQ(client->sent.size(), 1u);
    ASSERT_EQ(client->sent[0].size(), 101u);
    EXPECT_EQ(GetPacketType(client->sent[0].data()), GAMEMSG_REQUEST_TRADESERVER_SETORDER);
    const auto order = Body<sTradeServerSetOrderMsg>(client->sent[0]);
    EXPECT_EQ(order.clItem.siUnique, kPotion);
    // The count is the 6 from the box's data and not the 20 in the slot, while the slot number
    // comes from the selection made by Choose.
    EXPECT_EQ(order.clItem.siItemNum, 6);
    EXPECT_EQ(order.siSlot, 15);
    EXPECT_EQ(order.siPrice, price);

    cltTradeServerSellInfo info;
    info.Clear();
    info.Set(4500, 321, kPotion, 3, 0, 0, 0, 0, nullptr);
    std::memcpy(&Person().clWorldMarket, &info, sizeof info);
    ClearSent();
    // A cancellation needs no data from the box: item 5000, count 3 and index 321 are read from
    // the person's stored order.
    w->RetMsgBox(true, CNTradeBaseDlg::MSG_CANCEL, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_TRADESERVER_CANCELORDER).I32(kPotion).I32(3).I32(321).Bytes());
}

TEST_F(MarketSellTest, TheCancelQuestionNeedsTheOrderSelected) {
    cltTradeServerSellInfo info;
    info.Clear();
    info.Set(4500, 321, kPotion, 3, 0, 0, 0, 0, nullptr);
    CNTradeSellDlg* page = Page();
    // The order is stored after the page is fetched, because opening the window clears
    // clWorldMarket and would wipe it.
    std::memcpy(&Person().clWorldMarket, &info, sizeof info);
    page->Show(true);
    page->Action();  // the order reaches the storage list
    page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_CANCEL_ORDER);
    EXPECT_EQ(ShownBox(), nullptr) << "nothing selected";
    // Entry 0 is where the order just stored appears, so selecting it is what lets the question
    // come up.
    page->GetStorage()->m_siSelectedSlot = 0;
    page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeSellDlg::ID_CANCEL_ORDER);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, CNTradeBaseDlg::MSG_CANCEL);
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t6171");
}

// Exactly one of the two pages is shown after each button.
TEST_F(MarketSellTest, PageButtonsSwitchAndASecondBuildCloses) {
    CNTradeBaseDlg* w = Open();
    w->OnEvent(EVENT_BUTTON_CLICKED, CNTradeBaseDlg::ID_BUY_PAGE);
    EXPECT_FALSE(w->GetSellPage()->IsShown());
    EXPECT_TRUE(w->GetBuyPage()->IsShown());
    w->OnEvent(EVENT_BUTTON_CLICKED, CNTradeBaseDlg::ID_SELL_PAGE);
    EXPECT_TRUE(w->GetSellPage()->IsShown());
    EXPECT_FALSE(w->GetBuyPage()->IsShown());
    // Asking the factory for a window that is already open closes it, and the window disappears
    // once the pending deletes have run.
    client->CreateInterface(CNTradeBaseDlg::kIndex, false);
    EndPass();
    EXPECT_EQ(client->GetDialog(CNTradeBaseDlg::kIndex), nullptr);
    // Open builds a new window here, since the earlier one is gone, and then tries the close
    // button as the other way out.
    Open()->OnEvent(EVENT_BUTTON_CLICKED, CNTradeBaseDlg::ID_CLOSE);
    EndPass();
    EXPECT_EQ(client->GetDialog(CNTradeBaseDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace worldmarkettest
