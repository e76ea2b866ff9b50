// The world-money exchange window: the list request on opening, the offer pages and the list of the
// cheapest offers in exchange order, the three requests, the answers that update the person, and
// the factory's second build closing it.
#include <gtest/gtest.h>

#include <array>

#include "client/cltClient.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/TradeServerRecords.h"
#include "dialogs/trade/worldmarket/CNAqTradeWindowDlg.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/worldmarket/MarketFixture.h"

namespace worldmarkettest {
namespace {

using Exchange = CNAqTradeWindowDlg;

// Server answers fill the client's offer table, the window lists from that table, and the tests
// compare the listed indices, the shown texts and the requests sent.
class WorldMoneyExchangeTest : public MarketFixture {
protected:
    Exchange* Open() { return Dlg<Exchange>(Exchange::kIndex); }
    // A 7404 page of offers (amount, price, seller), the rest empty.
    static MsgBuilder OfferPage(SI32 number, const std::vector<std::array<SI64, 3>>& offers, bool last, SI64 money) {
        MsgBuilder m(GAMEMSG_RESPONSE_WORLDMONEY_LIST);
        // A page has a fixed 50 records; those without an offer are sent as zeros, which have no
        // seller and no price and so do not count as offers.
        for (SI32 i = 0; i < 50; ++i) {
            sWorldMoneyOffer o{};
            if (i < static_cast<SI32>(offers.size()))
                o = {offers[i][0], offers[i][1], static_cast<SI32>(offers[i][2]), 0};
            m.Raw(&o, sizeof o);
        }
        // After the records come the page number, the flag for the last page, three bytes of
        // padding and the money shown above the list.
        m.I32(number).U8(last ? 1 : 0).Zeros(3).I64(money);
        return m;
    }
    // A missing control or a null text reads as an empty string, so a failed comparison reports it
    // instead of crashing.
    static std::string Text(CStaticText* s) { return s && s->GetText() ? s->GetText() : ""; }
};

TEST_F(WorldMoneyExchangeTest, OpeningShowsThePersonAndAsksForTheList) {
    // Set before the window opens, because opening is what copies the person's own offer into the
    // list.
    Person().clWorldMoney.siTradeValue1 = 40;
    Person().clWorldMoney.siTradeValue2 = 7;
    Exchange* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_WORLDMONEY_LIST).Bytes());
    EXPECT_EQ(Text(d->GetStatic(Exchange::ID_WORLD_MONEY)), "1000");
    EXPECT_EQ(Rows(d->GetMyOffer(), 2), (std::vector<std::string>{"40|7"}));
    EXPECT_STREQ(d->GetExplain()->GetText(), "t6146");
    client->CreateInterface(Exchange::kIndex, false);
    EndPass();
    EXPECT_EQ(client->GetDialog(Exchange::kIndex), nullptr);
}

TEST_F(WorldMoneyExchangeTest, TheCheapestTwoHundredFiftyAreListedInExchangeOrder) {
    Exchange* d = Open();
    // 300 valid offers, dearest first, one without a seller and one without a price
    for (SI32 p = 0; p < 6; ++p) {
        // Page p fills the table from index p x 50, so the offer at index n costs 1000 - n. Index
        // 0 is the dearest at 1000 and index 299 the cheapest at 701.
        std::vector<std::array<SI64, 3>> offers;
        for (SI32 i = 0; i < 50; ++i) offers.push_back({10, 1000 - (p * 50 + i), 1});
        Dispatch(OfferPage(p, offers, false, 0));
    }
    client->pclWorldMoneyOffers[310] = {10, 0, 1, 0};
    client->pclWorldMoneyOffers[311] = {10, 1, 0, 0};  // no seller
    // Both broken offers are cheaper than any valid one, so if either were accepted it would head
    // the list. Page 9 is empty and marked as the last, which completes the list.
    Dispatch(OfferPage(9, {}, true, 1234567));
    ASSERT_EQ(d->GetListed().size(), 250u);
    EXPECT_EQ(d->GetListed().front(), 299);
    // The list stops after 250 offers. The cheapest are the indices 299 down to 50, so the fifty
    // dearest, 0 to 49, drop out.
    EXPECT_EQ(d->GetListed().back(), 50);
    EXPECT_EQ(Text(d->GetStatic(Exchange::ID_LIST_MONEY)), "1,234,567t611");
    EXPECT_EQ(d->GetOffers()->GetRowCount(), 250);
    EXPECT_STREQ(d->GetOffers()->GetText(0, 1), "701");

    // equal prices: each place takes a lower one from further on, so the two threes swap
    for (SI32 i = 0; i < cltClient::kWorldMoneyOffers; ++i) client->pclWorldMoneyOffers[i] = {};
    client->pclWorldMoneyOffers[0] = {1, 5, 1, 0};
    client->pclWorldMoneyOffers[1] = {1, 3, 1, 0};
    client->pclWorldMoneyOffers[2] = {1, 3, 1, 0};
    client->pclWorldMoneyOffers[3] = {1, 1, 1, 0};
    // The order starts as 0, 1, 2, 3 with prices 5, 3, 3, 1. Filling the first place swaps in 1
    // and then 3, giving 3, 0, 2, 1. The second place takes 2, giving 3, 2, 0, 1, and the third
    // takes 1, giving 3, 2, 1, 0. A stable sort would put 1 before 2 and fail here.
    d->Refresh();
    EXPECT_EQ(d->GetListed(), (std::vector<SI32>{3, 2, 1, 0}));
}

TEST_F(WorldMoneyExchangeTest, ThePlacedOfferTheBuyAndTheCancellation) {
    Exchange* d = Open();
    ClearSent();
    // the total of amount and price
    d->GetSellAmount()->SetText("30");
    // Setting the text does not by itself update the total, so the change event is raised by hand.
    d->OnEvent(EVENT_EDITBOX_CHANGE, Exchange::ID_SELL_AMOUNT);
    d->GetSellPrice()->SetText("2000");
    d->OnEvent(EVENT_EDITBOX_CHANGE, Exchange::ID_SELL_PRICE);
    EXPECT_EQ(Text(d->GetStatic(Exchange::ID_TOTAL)), "60,000");
    d->GetSellAmount()->SetText("0");
    d->OnEvent(EVENT_EDITBOX_CHANGE, Exchange::ID_SELL_AMOUNT);
    EXPECT_EQ(Text(d->GetStatic(Exchange::ID_TOTAL)), "60,000") << "an amount of 0 leaves the total";
    // Puts the valid amount back for the sale below; the sale reads the box, so no change event is
    // needed.
    d->GetSellAmount()->SetText("30");

    // fee 30 x 2,000 / 100 = 600 money; no bank account refuses
    Person().clIP.siMoney = 599;
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_SELL);
    Person().clIP.siMoney = 600;
    // With 600 the fee is covered and the missing bank account refuses instead. The two notices in
    // this order show that the money is checked before the account.
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_SELL);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6198/t6199", "t6175/t6357"}));
    Person().clBankAccount.siSecond = 12;
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_SELL);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->GetRequest().szText, "pay 600 now, 600");
    EXPECT_TRUE(client->sent.empty());
    // No data comes with the answer, so the 30 and the 2000 in the request are taken from the
    // window itself.
    d->RetMsgBox(true, Exchange::MSG_SELL, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_WORLDMONEY_SELL).I64(30).I64(2000).Bytes());

    // a buy needs an offer chosen
    client->pclWorldMoneyOffers[42] = {10, 5, 9, 0};
    // Index 42 holds the one valid offer, so it becomes row 0 of the list.
    d->Refresh();
    ClearSent();
    d->GetBuyAmount()->SetText("4");
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_BUY);
    EXPECT_TRUE(client->sent.empty());
    ASSERT_TRUE(d->GetOffers()->SetSelectIndex(0));
    // Selecting the row in the list is not enough; the event is what makes the window note the
    // chosen offer.
    d->OnEvent(EVENT_LISTBOX_SELECTION, Exchange::ID_OFFERS);
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_BUY);
    ASSERT_EQ(client->sent.size(), 1u);
    // The request names the offer by its table index, 42, and not by its row, 0. A 32-bit zero
    // stands before the 64-bit amount.
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_WORLDMONEY_TRADE).I32(42).I32(0).I64(4).Bytes());
    // The choice is dropped after the request, so a further purchase needs a new selection.
    EXPECT_EQ(d->GetSelected(), -1);

    // cancelling needs an own offer
    ClearSent();
    // The person has no own offer yet, so this press must send nothing; the single request counted
    // below belongs to the second press.
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_CANCEL);
    Person().clWorldMoney.siTradeValue1 = 3;
    Person().clWorldMoney.siTradeValue2 = 4;
    d->OnEvent(EVENT_BUTTON_CLICKED, Exchange::ID_CANCEL);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL).Bytes());
}

TEST_F(WorldMoneyExchangeTest, TheAnswersUpdateThePersonAndAskAgain) {
    Open();
    client->CreateInterface(DLG_NOTIFYMSG, false);  // the notice window stands from start-up
    // The rows run in order on the same person, so each one's expected values build on the row
    // before. The purchase keeps the own offer of 30 at 2000 that the sale set, the cancellation
    // clears it, and the final notice changes none of the four values.
    struct Case {
        MsgBuilder msg;
        SI64 worldMoney, money, value1, value2;
        std::string notice;
        bool asks;
    };
    Person().clWorldMoney.siTradeValue1 = 3;
    Person().clWorldMoney.siTradeValue2 = 4;
    std::vector<Case> cases;
    // The body holds the result 1, four bytes of padding, the own offer's amount and price, and
    // then the new world money and money. The balances are the server's totals and replace the old
    // ones; they are not added to them.
    cases.push_back({MsgBuilder(GAMEMSG_RESPONSE_WORLDMONEY_SELL).I32(1).Zeros(4).I64(30).I64(2000).I64(970).I64(99400),
                     970, 99400, 30, 2000, "t6196/t6333", true});
    cases.push_back({MsgBuilder(GAMEMSG_RESPONSE_WORLDMONEY_TRADE).I32(1).Zeros(4).I64(5).I64(975).I64(90000), 975,
                     90000, 30, 2000, "t6226/bought 5, now 975", true});
    cases.push_back({MsgBuilder(GAMEMSG_RESPONSE_WORLDMONEY_CANCELSELL).I32(1).Zeros(4).I64(1005), 1005, 90000, 0, 0,
                     "t6228/back to 1005", true});
    // Tells the player about a sale: a name in a 24-byte field and two numbers for the text. It
    // does not lead to a new list request.
    cases.push_back({MsgBuilder(GAMEMSG_RESPONSE_WORLDMONEY_NOTICE).Text("Ann", 24).I64(7).I64(8), 1005, 90000, 0, 0,
                     "t2045/Ann sold 7/8", false});
    for (Case& c : cases) {
        SCOPED_TRACE(c.notice);
        // Also removes the list request that opening the window sent, so the first row counts just
        // the one its answer causes.
        ClearSent();
        Dispatch(c.msg);
        EXPECT_EQ(Person().clWorldMoney.siWorldMoney, c.worldMoney);
        EXPECT_EQ(Person().clIP.siMoney, c.money);
        EXPECT_EQ(Person().clWorldMoney.siTradeValue1, c.value1);
        EXPECT_EQ(Person().clWorldMoney.siTradeValue2, c.value2);
        EXPECT_EQ(Notices(), (std::vector<std::string>{c.notice}));
        // The whole list of sent types is compared, so an additional request fails the row as much
        // as a missing one.
        EXPECT_EQ(SentTypes(), c.asks ? std::vector<UI16>{GAMEMSG_REQUEST_WORLDMONEY_LIST} : std::vector<UI16>{});
    }
}

}  // namespace
}  // namespace worldmarkettest
