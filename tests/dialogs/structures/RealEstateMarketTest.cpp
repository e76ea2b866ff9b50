// The real-estate market: the sell tab's houses, refusals, question and requests, the price box's
// limit, and the buy tab's list, details and purchase.
#include <gtest/gtest.h>

#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/MsgBuilder.h"

namespace structurestest {
namespace {

using Sell = CNRealEstateMarketUserDlg;
using Buy = CNRealEstateMarketBuyDlg;
using testsupport::MsgBuilder;

// Opens the real-estate market with two rented houses and drives its sell and buy tabs by clicks,
// then compares the explain text, the box and the sent bytes. Orders arrive as server messages
// through Dispatch and show up in a tab once its Action runs. The selected house lives in the
// shared estate object, so a test can reset it there without touching the list. House numbers are
// zero-based in messages and in the contract data but shown one higher, so house 3 reads "4".
class RealEstateMarketTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        // two rented houses: Oak's fourth and Elm's first
        cltRentContract contract;
        Person().clRentHouse.Set(1, 1, 3, &contract);
        Person().clRentHouse.Set(1, 5, 0, &contract);
        window = Open<CNRealEstateMarketDlg>();
        // The pages are taken from the window, so setup stops here if it did not open.
        ASSERT_NE(window, nullptr);
        sell = PageOf<Sell>(window, 0);
        buy = PageOf<Buy>(window, 1);
        ASSERT_NE(sell, nullptr);
        ASSERT_NE(buy, nullptr);
    }
    CListBox* ListOf(CNStrTabDlg* page, SI32 map) { return dynamic_cast<CListBox*>(page->GetMapped(map)); }
    // An order record of 32 bytes: index, seller, price, a word, village, house, 4 bytes.
    static MsgBuilder& Order(MsgBuilder& m, SI32 index, SI32 seller, SI64 price, SI32 village, SI32 house) {
        // 4+4+8+4+4+4+4 = 32 bytes. It returns the builder it was given, so a single order can go
        // straight into Dispatch and several can be appended in turn.
        return m.I32(index).I32(seller).I64(price).I32(0).I32(village).I32(house).Zeros(4);
    }
    // Clears the sent messages and the explain text first, so a check after it sees only this
    // attempt. Typing raises no change event, which lets a price above the limit reach the button.
    void TrySell(const char* price) {
        ClearSent();
        window->SetExplainText("");
        Type(sell, Sell::MAP_SELLPRICE, price);
        Click(sell, Sell::MAP_SELL);
    }

    CNRealEstateMarketDlg* window = nullptr;
    Sell* sell = nullptr;
    Buy* buy = nullptr;
};

// Both lists are requested once at opening, although only one tab is shown then.
TEST_F(RealEstateMarketTest, OpeningAsksForTheOwnOrdersAndTheListAndShowsTheRentedHouses) {
    for (UI16 type : {GAMEMSG_REQUEST_REALESTATE_MYORDERS, GAMEMSG_REQUEST_REALESTATE_ORDERLIST}) {
        const auto sent = SentOf(type);
        ASSERT_EQ(sent.size(), 1u) << type;
        EXPECT_EQ(sent[0].size(), 9u);
    }
    const CListBox* houses = ListOf(sell, Sell::MAP_MYHOUSE);
    ASSERT_EQ(houses->GetRowCount(), 2);
    EXPECT_EQ(Cell(houses, 0, 0), "Oak");
    EXPECT_EQ(Cell(houses, 0, 1), "4");
    EXPECT_EQ(Cell(houses, 1, 0), "Elm");
    window->ShowDefaultExplain();
    EXPECT_EQ(Explain(window), "t1779");
}

// Each case fails one check: no house chosen, no price, house already on sale, price too low,
// price above the limit. A price of 0 has its own text, so it is tested before the lower bound
// that refuses 4999.
TEST_F(RealEstateMarketTest, TheSellButtonRefusesInOrder) {
    // Oak's fourth house is already on sale
    MsgBuilder mine(GAMEMSG_RESPONSE_REALESTATE_MYORDERS);
    // The count and 6 zero bytes come before the first order, which therefore starts at offset 8
    // of the body.
    mine.U16(1).Zeros(6);
    Dispatch(Order(mine, 9, 1, 50000, 1, 3));
    sell->Action();
    ASSERT_EQ(ListOf(sell, Sell::MAP_MYORDER)->GetRowCount(), 1);
    struct Case {
        SI16 row;  // of the house list, -1 none chosen
        const char* price;
        const char* explain;
    };
    const Case cases[] = {
        {-1, "100000", "t3484"},  {1, "0", "t1758"},           {0, "100000", "t1776"},
        {1, "4999", "t1759"},     {1, "90000001", "at most 90,000,000"},
    };
    for (const Case& c : cases) {
        // A list has no click for "none chosen", so the selection is cleared in the estate object.
        if (c.row >= 0) Choose(sell, Sell::MAP_MYHOUSE, c.row);
        else estate->siSelectedHouse = -1;
        TrySell(c.price);
        EXPECT_EQ(Explain(window), c.explain) << c.price;
        EXPECT_EQ(ShownBox(), nullptr) << c.price;
        EXPECT_TRUE(client->sent.empty());
    }
}

// The change event lowers 90000001 to 90000000, and that price is still accepted.
TEST_F(RealEstateMarketTest, APriceOverTheLimitIsResetAndTheLimitItselfSells) {
    Type(sell, Sell::MAP_SELLPRICE, "90000001");
    Click(sell, Sell::MAP_SELLPRICE, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(sell, Sell::MAP_SELLPRICE), "90000000");
    Choose(sell, Sell::MAP_MYHOUSE, 1);
    TrySell("90000000");
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    // The amount asked about is a hundredth of the price: 90,000,000 / 100 = 900,000.
    EXPECT_STREQ(box->GetRequest().szText, "house for 900,000?");
    ASSERT_EQ(box->GetDataLength(), 8);
    std::vector<UI8> data(box->GetData(), box->GetData() + 8);
    // The answer needs all 8 bytes of its data; with 7 the window must not act even though OK was
    // pressed.
    window->RetMsgBox(true, 0, data.data(), 7);  // short: nothing
    EXPECT_TRUE(client->sent.empty());
    window->RetMsgBox(true, 0, data.data(), 8);
    // golden: type 2206, Elm (5), house 0, the price 90,000,000
    const std::vector<UI8> golden = {21, 0, 0, 0x9E, 0x08, 5, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x4A, 0x5D, 0x05, 0, 0, 0, 0};
    ASSERT_EQ(client->sent.size(), 1u);
    std::vector<UI8> got = client->sent[0];
    // The third header byte is left out of the comparison.
    got[2] = 0;
    EXPECT_EQ(got, golden);
}

TEST_F(RealEstateMarketTest, CancelSendsTheChosenOrdersHouse) {
    MsgBuilder mine(GAMEMSG_RESPONSE_REALESTATE_MYORDERS);
    mine.U16(1).Zeros(6);
    Dispatch(Order(mine, 9, 1, 50000, 1, 3));
    sell->Action();
    ClearSent();
    Click(sell, Sell::MAP_CANCELORDER);
    EXPECT_TRUE(client->sent.empty());  // none chosen
    Choose(sell, Sell::MAP_MYORDER, 0);
    Click(sell, Sell::MAP_CANCELORDER);
    const auto sent = SentOf(GAMEMSG_REQUEST_REALESTATE_CANCELORDER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 13u);
    // An order is cancelled by village and house, 1 and 3; the order's index 9 is not sent.
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_REALESTATE_CANCELORDER), (testsupport::Bytes().Put<SI32>(1).Put<SI32>(3).v));
}

// The list arrives while the sell tab is shown and is still there when the buy tab is.
TEST_F(RealEstateMarketTest, TheBuyTabListsChoosesAHouseAndShowsItsDetails) {
    MsgBuilder list(GAMEMSG_RESPONSE_REALESTATE_ORDERLIST);
    list.U16(2).Zeros(6);
    Order(list, 31, 8, 700000, 1, 0);
    Order(list, 32, 9, 600000, 5, 6);
    Dispatch(list);
    sell->Action();
    window->ShowTab(1);
    buy->Action();
    const CListBox* rows = ListOf(buy, Buy::MAP_LIST);
    // The second order sent, at 600,000, is shown above the first at 700,000. Row keys refer to
    // the order's place in the message, not to the row.
    ASSERT_EQ(RowKeys(rows), (std::vector<SI32>{1, 0}));
    EXPECT_EQ(Cell(rows, 0, 0), "Elm");
    EXPECT_EQ(Cell(rows, 0, 1), "7");
    EXPECT_EQ(Cell(rows, 0, 2), "600,000 won");

    ClearSent();
    Choose(buy, Buy::MAP_LIST, 0);
    // Action runs twice but the details are requested once; asking on every Action would repeat
    // the request until the answer came.
    buy->Action();
    buy->Action();
    const auto asked = SentOf(GAMEMSG_REQUEST_REALESTATE_INFO);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 13u);
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_REALESTATE_INFO), (testsupport::Bytes().Put<SI32>(5).Put<SI32>(6).v));

    cltDate date;
    date.Set(12, 3, 4, 0, 0);
    // The fields are eleven 4-byte numbers. The seventh is added to the year of the date after it,
    // so 12/3/4 with 2 more years is shown as 14/3/4.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_REALESTATE_INFO)
                 .I32(5)
                 .I32(6)
                 .I32(11)
                 .I32(12)
                 .I32(13)
                 .I32(14)
                 .I32(2)  // years added to the contract's
                 .I32(static_cast<SI32>(date.GetWord()))
                 .I32(15)
                 .I32(16)
                 .I32(17));
    buy->Action();
    EXPECT_EQ(Text(buy, Buy::MAP_EXPLAIN), "Elm-7 11 12 13 14 14/3/4 15 16 17");

    // Level 20 is the first that may buy: 19 is refused with an explain text and sends nothing.
    SetLevel(19);
    ClearSent();
    Click(buy, Buy::MAP_BUY);
    EXPECT_EQ(Explain(window), "level 20 first");
    EXPECT_TRUE(client->sent.empty());
    SetLevel(20);
    Click(buy, Buy::MAP_BUY);
    const auto bought = SentOf(GAMEMSG_REQUEST_REALESTATE_BUY);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].size(), 17u);
    // Unlike a cancel, a purchase names the order's index (32) as well as the village and house,
    // 12 bytes in all and 17 with the header.
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_REALESTATE_BUY),
              (testsupport::Bytes().Put<SI32>(32).Put<SI32>(5).Put<SI32>(6).v));
}

}  // namespace
}  // namespace structurestest
