// The market's buy page: a type choosing its first item and asking once, the order pages filling the
// client's array, the list by unit price, the fee rate, the refusals, and the cool-down of a
// purchase sent at once.
#include <gtest/gtest.h>

#include "common/records/TradeServerRecords.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "tests/dialogs/trade/worldmarket/MarketFixture.h"

namespace worldmarkettest {
namespace {

// Drives the buy page from both ends: order pages come in through Dispatch as the server would
// send them, while clicks go to the page and the answer of the message box to the base window that
// owns it.
class MarketBuyTest : public MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        w = Dlg<CNTradeBaseDlg>(CNTradeBaseDlg::kIndex);
        ASSERT_NE(w, nullptr);
        w->OnEvent(EVENT_BUTTON_CLICKED, CNTradeBaseDlg::ID_BUY_PAGE);
        page = w->GetBuyPage();
        // Opening the page may already have sent something; clearing it lets the tests count
        // messages from zero.
        ClearSent();
    }
    // The price is for the whole lot and not for one piece: 4 pieces at 100 make a unit price of
    // 25. The index identifies the order and need not match its position in a page.
    static cltTradeServerOrder Order(SI32 index, SI16 unique, SI16 count, SI64 price) {
        cltTradeServerOrder o;
        o.siIndex = index;
        o.clitem.siUnique = unique;
        o.clitem.siCount = count;
        o.clitem.siPrice = price;
        o.siCountry = 3;
        std::memcpy(o.szNation, "jpn", 4);
        o.siServerNumber = 1;
        return o;
    }
    // A 7507 page of orders at its positions (the rest empty).
    static MsgBuilder Page(SI32 number, const std::vector<cltTradeServerOrder>& orders, bool last,
                           const sTradeBuyFeeData& fee = {}) {
        MsgBuilder m(GAMEMSG_RESPONSE_TRADESERVER_LIST);
        // A page always carries 50 records, with cleared ones behind the given orders. Page 1
        // therefore starts at position 50 of the client's array.
        for (SI32 i = 0; i < 50; ++i) {
            const cltTradeServerOrder o = i < static_cast<SI32>(orders.size()) ? orders[i] : cltTradeServerOrder();
            m.Raw(&o, sizeof o);
        }
        m.I32(number).U8(last ? 1 : 0).Zeros(3).I64(fee.siReferencePrice).I64(fee.siWorldMoneyRate);
        m.U8(0).U8(fee.uiFeeFlag).Zeros(2).I32(fee.siThreshold).I32(fee.siBase);
        return m;
    }
    static sTradeBuyFeeData Fee(SI64 r, SI64 x, UI8 flag, SI32 t, SI32 k) {
        sTradeBuyFeeData f;
        f.siReferencePrice = r;
        f.siWorldMoneyRate = x;
        f.uiFeeFlag = flag;
        f.siThreshold = t;
        f.siBase = k;
        return f;
    }
    void SelectRow(SI16 row) {
        ASSERT_TRUE(page->GetOrderList()->SetSelectIndex(row));
        // The event is raised by hand after the selection, as the page's reaction to a click on a
        // row is what the tests need.
        page->OnEvent(EVENT_LISTBOX_SELECTION, CNTradeBuyDlg::ID_ORDERLIST);
    }
    void ClickBuy() { page->OnEvent(EVENT_BUTTON_CLICKED, CNTradeBuyDlg::ID_BUY); }

    CNTradeBaseDlg* w = nullptr;
    CNTradeBuyDlg* page = nullptr;
};

TEST_F(MarketBuyTest, ChoosingATypeSelectsItsFirstItemAndAsksOnce) {
    CComboBox* types = page->GetItemType();
    ASSERT_EQ(types->GetCount(), 2);  // each type once, in information order
    EXPECT_STREQ(types->GetItemText(0), "Potions");
    EXPECT_STREQ(types->GetItemText(1), "Swords");
    // An order left over from an earlier search is planted in the array, so its clearing can be
    // seen below.
    client->pclTradeServerOrderArray->Get(7)->clitem.siUnique = kSword;
    ASSERT_TRUE(types->SetCurSel(0, true));
    EXPECT_EQ(page->GetItem()->GetCount(), 2) << "the potion and the special item, not the one off the market";
    EXPECT_EQ(page->GetItem()->m_siSelected, 0);
    // Choosing the type also chooses its first item, and both could ask for orders; exactly one
    // request may go out, and it names that item.
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_TRADESERVER_LIST).I32(kPotion).Bytes());
    EXPECT_EQ(client->pclTradeServerOrderArray->Get(7)->clitem.siUnique, 0) << "the old orders are cleared";
    EXPECT_TRUE(page->IsCoolingDown());
    EXPECT_FALSE(page->GetRefresh()->IsEnabled());
}

TEST_F(MarketBuyTest, PagesFillTheArrayAndTheLastOneListsByUnitPrice) {
    Dispatch(Page(0, {Order(0, kPotion, 10, 1000), Order(1, kPotion, 0, 50), Order(2, kPotion, 4, 100)}, false));
    EXPECT_EQ(page->GetOrderList()->GetRowCount(), 0) << "only the last page refreshes";
    std::vector<cltTradeServerOrder> second;
    // The second page holds indexes 50 to 99, but only the first has an item. The other 49 reach
    // the array and are left out of the list, which gives four rows with the three from page 0.
    for (SI32 i = 0; i < 50; ++i) second.push_back(Order(50 + i, i == 0 ? kSword : 0, 1, 7));
    Dispatch(Page(1, second, true, Fee(100, 3, 1, 20, 10)));
    EXPECT_EQ(client->pclTradeServerOrderArray->Get(2)->siIndex, 2);
    EXPECT_EQ(client->pclTradeServerOrderArray->Get(99)->siIndex, 99);
    const sTradeBuyFeeData& fee = page->GetFeeData();
    EXPECT_EQ(fee.siReferencePrice, 100);
    EXPECT_EQ(fee.siWorldMoneyRate, 3);
    EXPECT_EQ(fee.uiFeeFlag, 1);
    EXPECT_EQ(fee.siThreshold, 20);
    EXPECT_EQ(fee.siBase, 10);
    char server[32] = {};
    cltCommonLogic::GetServerName("jpn", 1, server);
    const std::string s = std::string("|") + server + "|";
    // unit prices 7, 25, 50 (count 0 counts as 1) and 100
    EXPECT_EQ(Rows(page->GetOrderList(), 6),
              (std::vector<std::string>{"Item|1|7|7.000" + s + "21", "Item|4|100|25.000" + s + "75",
                                        "Item|0|50|50.000" + s + "150", "Item|10|1000|100.000" + s + "300"}));
    // Sorting separates the rows from the array, so each row keeps its order's number as item
    // data; the first row leads back to 50.
    EXPECT_EQ(page->GetOrderList()->GetItemData(0, 0), 50);
    EXPECT_STREQ(page->GetItemPrice()->GetText(), "100t611");
    EXPECT_STREQ(page->GetWorldMoneyPrice()->GetText(), "3t611");
    SelectRow(1);
    EXPECT_STREQ(page->GetAmount()->GetText(), "4");
    EXPECT_EQ(page->GetFlag()->m_siImageFrame, 3);
}

TEST_F(MarketBuyTest, TheFeeRateGrowsBelowTheThreshold) {
    struct Case {
        SI64 price;  // with R 100, X 1 and one item: C is the price
        SI64 rate;
        SI64 fee;
    } cases[] = {{50, 1, 0}, {20, 10, 2}, {5, 25, 1}, {21, 1, 0}};
    // Above the threshold of 20 the rate is 1. At or below it the rate is the base 10 plus the
    // distance to the threshold: 20 gives 10 + 0 = 10, and 5 gives 10 + 15 = 25. The fee is that
    // percentage rounded down, so 5 x 25 / 100 = 1.25 becomes 1.
    for (const Case& c : cases) {
        SI64 rate = 0, fee = 0;
        ASSERT_TRUE(CNTradeBuyDlg::FeeOf(Fee(100, 1, 1, 20, 10), c.price, 1, &rate, &fee));
        EXPECT_EQ(rate, c.rate) << c.price;
        EXPECT_EQ(fee, c.fee) << c.price;
    }
    // A count of zero or a reference price of zero yields no fee, and the call returns false; null
    // outputs are accepted in that case.
    EXPECT_FALSE(CNTradeBuyDlg::FeeOf(Fee(100, 1, 1, 20, 10), 50, 0, nullptr, nullptr));
    EXPECT_FALSE(CNTradeBuyDlg::FeeOf(Fee(0, 1, 1, 20, 10), 50, 1, nullptr, nullptr));
}

TEST_F(MarketBuyTest, RefusalsAndTheConfirmedPurchase) {
    Dispatch(Page(0, {Order(7, kPotion, 1, 500)}, true, Fee(100, 100, 1, 20, 10)));
    SelectRow(0);
    // C = 100 x 500 x 100 / 100 = 50,000 above T: rate 1, fee 1 x 100 x 500 / 100 = 500 money
    Person().clWorldMoney.siWorldMoney = 499;
    ClickBuy();
    Person().clWorldMoney.siWorldMoney = 500;
    // The price is paid in world money and the fee in money, each checked separately. With 499 of
    // either the click ends in its own notice and no box opens.
    Person().clIP.siMoney = 499;
    ClickBuy();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6261/t6262", "t1260/t1677"}));
    EXPECT_EQ(ShownBox(), nullptr);
    Person().clIP.siMoney = 500;
    ClickBuy();
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "fee 500");
    EXPECT_EQ(ShownBox()->GetRequest().pOwner, w);
    ASSERT_EQ(ShownBox()->GetDataLength(), 4);
    // With a fee the click only opens the box; the request waits for the confirmation.
    EXPECT_TRUE(client->sent.empty());
    UI8 data[4];
    // The four bytes identify the chosen order. They are copied out of the box, since they are
    // handed back twice, the second time after the order is gone.
    std::memcpy(data, ShownBox()->GetData(), 4);
    w->RetMsgBox(true, CNTradeBaseDlg::MSG_BUY, data, 4);
    ASSERT_EQ(client->sent.size(), 1u);
    ASSERT_EQ(client->sent[0].size(), 125u);
    EXPECT_EQ(GetPacketType(client->sent[0].data()), GAMEMSG_REQUEST_TRADESERVER_BUY);
    EXPECT_EQ(Body<cltTradeServerOrder>(client->sent[0]).siIndex, 7);
    EXPECT_FALSE(page->IsCoolingDown()) << "a confirmed purchase starts no cool-down";
    // the order went before the answer came back: nothing is bought
    client->pclTradeServerOrderArray->Get(0)->Clear();
    ClearSent();
    // The confirmation looks the order up again, so a box answered after the list has changed
    // sends nothing.
    w->RetMsgBox(true, CNTradeBaseDlg::MSG_BUY, data, 4);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(MarketBuyTest, APurchaseSentAtOnceBlocksTheButtonForElevenHundredMs) {
    // The fee flag is 0 here, so there is no fee to confirm and the click sends the purchase
    // directly.
    Dispatch(Page(0, {Order(7, kPotion, 1, 500), Order(8, kPotion, 1, 600)}, true, Fee(100, 100, 0, 20, 10)));
    SelectRow(0);
    ClickBuy();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 125u);
    EXPECT_EQ(ShownBox(), nullptr);
    SelectRow(1);
    ClickBuy();
    // One millisecond before the 1100 are over, Action leaves the button blocked and the click is
    // lost, not stored. With one more the next Action frees it, and a new click is needed to buy
    // order 8.
    platform::AdvanceFakeClock(1099);
    page->Action();
    ClickBuy();
    EXPECT_EQ(client->sent.size(), 1u) << "the second click waits";
    platform::AdvanceFakeClock(1);
    page->Action();
    EXPECT_TRUE(page->GetBuy()->IsEnabled());
    ClickBuy();
    ASSERT_EQ(client->sent.size(), 2u);
    EXPECT_EQ(Body<cltTradeServerOrder>(client->sent[1]).siIndex, 8);
}

}  // namespace
}  // namespace worldmarkettest
