// The stock exchange: the order limits (buy amount, open orders, the holding less what is offered,
// the trade limit), the match that trades at once, the city hall that stops trading and bidding, the
// least bid, the distribution windows and prices, the exchange lots, the beginners' gift and the
// lists sent whole.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/cltGlobalValueTable.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStockOfferingManager.h"
#include "common/systems/cltTradeOrder.h"
#include "tests/server/requests/support/MarketHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// A stock is identified by its village's number, so kStock also serves as the city hall and bid
// record number. kStock + 1 is used as a stock with no city hall. kLimit is installed as the trade
// limit, and prices of exactly that and one more probe it.
constexpr SI32 kTrader = 5, kOther = 6;
constexpr SI32 kStock = 9;
constexpr SI64 kLimit = 50000;

// Fixture with one trader who holds 300 shares of kStock, an order book, a city hall for that
// stock and a fixed date. Tests place a request through Place and inspect the database packet it
// produced; an empty result means the request was refused.
class StockRequest : public requesttest::MarketTest {
protected:
    // The base SetUp runs first, since server and cm are used right after it. The city hall unit,
    // the limit and the holding set here are what let a plain order through; tests then change one
    // of them at a time.
    void SetUp() override {
        MarketTest::SetUp();
        stocks = server->Install(MainManagerMember<cltStockManager>(), new cltStockManager(cm, PROGRAMMODE_SERVER, RANKTYPE_STOCK, ""));
        halls = server->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, PROGRAMMODE_SERVER, 1, ""));
        halls->MakeUnit(kStock);
        auto* globals = server->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        globals->Set("GV_StockTradeMoneyLimit", kLimit);
        trader = &Person(kTrader, 501, 40, 1000000);
        Person(kOther, 601);
        Info(*trader).clStockAccount.SetStockAmount(kStock, 300);
        server->clDate.Set(20, 6, 10, 12, 0);
    }
    // Person and date are left 0, as a client would not be relied on for them: the server fills
    // both in, which the first test checks in the database packet.
    static Bytes Order(SI32 amount, SI64 price, SI32 village = kStock) {
        cltTradeOrder o;
        o.SetStockOrder(0, price, amount, 0, village);
        return BodyBuilder(120).Put(0, o).bytes;
    }
    // An open order of the trader's own record in entry i (its amount and stock).
    void OpenOrder(SI32 i, SI32 amount, SI32 village = kStock) {
        // The entry is written straight into the trader's record without going through the order
        // book, so it counts against the trader's limits but cannot be matched. An amount of 0
        // makes the entry free again.
        cltTradeOrderManager::sMyOrder mine{};
        mine.clOrder.SetStockOrder(501, 100, amount, 0, village);
        std::memcpy(&Info(*trader).clStockOrder[i], &mine, sizeof mine);
    }
    // Takes the database packets away as it returns them, so results do not pile up from one call
    // to the next.
    std::vector<Bytes> Place(UI16 type, const Bytes& body) {
        Send(kTrader, type, body);
        return TakeDB();
    }
    cltStockManager* stocks = nullptr;
    cltCityHallManager* halls = nullptr;
    servertest::OnlinePerson* trader = nullptr;
};

// Amounts 1001 and 0 and price 0 fail on their own, while 1000 is the largest amount that passes.
// The same order is then tried with five open entries and with four, so the entry count alone
// decides.
TEST_F(StockRequest, ABuyIsAtMost1000SharesAndASixthOpenOrderIsRefused) {
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BUYSTOCK, Order(1001, 100)).empty());
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BUYSTOCK, Order(0, 100)).empty());
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BUYSTOCK, Order(10, 0)).empty());
    // These orders are for another stock and still fill the five places: the limit on open orders
    // covers the trader's whole record, unlike the sell limit, which counts per stock.
    for (SI32 i = 0; i < 5; ++i) OpenOrder(i, 1, kStock + 1);
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BUYSTOCK, Order(1000, 100)).empty());
    OpenOrder(4, 0);
    server->clDate.Set(20, 6, 10, 12, 0);
    const auto db = Place(GAMEMSG_REQUEST_BUYSTOCK, Order(1000, 100));
    ASSERT_EQ(db.size(), 1u);
    // 16 bytes of head, mode and padding, then the 120-byte order; the offsets below are written
    // as 16 plus the place in the order.
    ASSERT_EQ(db[0].size(), 136u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_ORDERSTOCK);
    EXPECT_EQ(At<UI16>(db[0], 6), kTrader);
    EXPECT_EQ(At<SI32>(db[0], 8), ORDERMODE_BUY);
    EXPECT_EQ(At<SI16>(db[0], 16 + 2), TRADEORDER_KIND_STOCK);
    // The order arrived with person 0; the server put in the trader's own 501.
    EXPECT_EQ(At<SI32>(db[0], 16 + 4), 501);
    EXPECT_EQ(At<SI32>(db[0], 16 + 16), 1000);
    // The date is a day count with 360-day years and 30-day months, both month and day counted
    // from 0: 7200 + 5 * 30 + 9 = 7359. The hour is not part of it.
    EXPECT_EQ(At<SI32>(db[0], 16 + 20), 20 * 360 + 6 * 30 + 10 - 31);
    EXPECT_EQ(At<SI32>(db[0], 16 + 112), kStock);
}

// 300 held less 150 already offered leaves 150, so 151 is refused and 150 passes. The limit
// applies to the price per share, not the total: 150 shares at 50000 pass although they come to
// 7500000.
TEST_F(StockRequest, ASellIsBoundedByTheHoldingLessWhatIsOfferedAndByTheTradeLimit) {
    OpenOrder(0, 150);
    OpenOrder(1, 100, kStock + 1);  // another stock's order does not count
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_SELLSTOCK, Order(151, 100)).empty());
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_SELLSTOCK, Order(150, kLimit + 1)).empty());
    EXPECT_EQ(Place(GAMEMSG_REQUEST_SELLSTOCK, Order(150, kLimit)).size(), 1u);
}

// The waiting buyer offers 120 and the trader asks 110, so the orders cross, and a trade request
// goes out in place of an order request.
TEST_F(StockRequest, AWaitingOrderOfTheOtherSideTradesAtOnceAndAStoppedCityHallRefuses) {
    cltTradeOrder waiting;
    waiting.SetStockOrder(601, 120, 40, 0, kStock);
    waiting.siIndex = 17;
    ASSERT_TRUE(stocks->GetOrderBook()->SetOrder(ORDERMODE_BUY, &waiting));
    auto db = Place(GAMEMSG_REQUEST_SELLSTOCK, Order(30, 110));
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 152u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TRADESTOCK);
    EXPECT_EQ(At<SI32>(db[0], 8), ORDERMODE_SELL);
    EXPECT_EQ(At<SI32>(db[0], 12), kMapType);
    EXPECT_EQ(At<SI32>(db[0], 136), 17);
    // The trade is made at the waiting order's 120, not the 110 asked, and the 17 at offset 136
    // tells the database which waiting order it meets.
    EXPECT_EQ(At<SI64>(db[0], 144), 120);

    // From here the same sell that just traded is refused, so the city hall's state is the cause.
    // The bid of 9000 is well over the least bid for the same reason.
    halls->GetCityHallUnit(kStock)->Record().uiSuccessionState = 1;
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_SELLSTOCK, Order(30, 110)).empty());
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_STOCKBID, BodyBuilder(16).Put<SI32>(0, kStock).Put<SI64>(8, 9000).bytes).empty());
    const auto notices = Received(*trader, GAMEMSG_RESPONSE_VILLAGENOTICE);
    ASSERT_EQ(notices.size(), 2u);
    // A refusal here is not silent: the trader gets a 13-byte notice with the stock at offset 5.
    // Byte 10 tells the cases apart, 2 for the sell and 5 for the bid.
    EXPECT_EQ(notices[0], Bytes({13, 0, 0, 0x93, 4, kStock, 0, 0, 0, 1, 2, 0, 0}));
    EXPECT_EQ(notices[1][10], 5);
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_SELLSTOCK, Order(30, 110, kStock + 1)).empty());  // no city hall
}

TEST_F(StockRequest, ABidIsAtLeast5000AndDated) {
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_STOCKBID, BodyBuilder(16).Put<SI32>(0, kStock).Put<SI64>(8, 4999).bytes).empty());
    const auto db = Place(GAMEMSG_REQUEST_STOCKBID, BodyBuilder(16).Put<SI32>(0, kStock).Put<SI64>(8, 5000).bytes);
    ASSERT_EQ(db.size(), 1u);
    // Little-endian throughout: 0xF5, 1 is person 501 and 0x88, 0x13 is 5000. The resize adds
    // eight zero bytes; the server's date word fills the first four and the rest stay zero.
    Bytes golden = {32, 0, 0, 0x26, 5, 0, kTrader, 0, 0xF5, 1, 0, 0, kStock, 0, 0, 0, 0x88, 0x13, 0, 0, 0, 0, 0, 0};
    golden.resize(32);
    const UI32 date = server->clDate.GetWord();
    std::memcpy(golden.data() + 24, &date, sizeof date);
    EXPECT_EQ(db[0], golden);
}

// The holder's window is 3 months from the distribution's date, the public's 6; the holder pays 80 %.
TEST_F(StockRequest, ADistributionKeepsItsWindowsAndTakesTheStoredPrice) {
    // The start is at 14:00, so the windows end at 14:00 on 20/6/10 and 20/9/10. The end moment
    // itself is already outside, as the checks at exactly 14:00 show.
    cltDate start;
    start.Set(20, 3, 10, 14, 0);
    stocks->clBidRecord[kStock].uiStartDate = start.GetWord();
    stocks->clBidRecord[kStock].siPrice = 700;
    // Kind 0 subscribes as a holder, kind 1 as the public. The price sent is 1, so a result based
    // on it would stand out against the stored 700.
    const auto subscribe = [&](SI16 kind, SI32 amount) {
        // the client's price per share is not taken
        return Place(GAMEMSG_REQUEST_INCREASESTOCK,
                     BodyBuilder(24).Put<SI16>(0, kind).Put<SI32>(4, kStock).Put<SI32>(8, amount).Put<SI64>(16, 1).bytes);
    };
    server->clDate.Set(20, 6, 10, 13, 0);  // the window's last day, an hour before its end
    auto db = subscribe(0, 100);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 56u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_BUYSTOCKDISTRIBUTION);
    EXPECT_EQ(At<SI64>(db[0], 24), 700);
    // 100 shares at 700 are 70000, and 80 % of that is 56000. The 5600 at offset 48 is a tenth of
    // the amount paid, and byte 40 is 1 for the holder's kind.
    EXPECT_EQ(At<SI64>(db[0], 32), 56000);
    EXPECT_EQ(db[0][40], 1);
    EXPECT_EQ(At<SI64>(db[0], 48), 5600);
    // The money flow entry is booked when the request is sent on, with the reduced amount.
    EXPECT_EQ(server->clMoneyFlow.Get(11), 56000);
    EXPECT_TRUE(subscribe(0, 301).empty());  // more than held
    server->clDate.Set(20, 6, 10, 14, 0);
    EXPECT_TRUE(subscribe(0, 100).empty());
    // At the moment the holder's window has closed, the public kind still passes, at the full
    // 70000 and with byte 40 at 0.
    db = subscribe(1, 100);
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(At<SI64>(db[0], 32), 70000);
    EXPECT_EQ(db[0][40], 0);
    server->clDate.Set(20, 9, 10, 14, 0);
    EXPECT_TRUE(subscribe(1, 100).empty());
    // Back inside the public window, so that being one short of the 70000 needed is what refuses
    // the request.
    server->clDate.Set(20, 9, 10, 13, 0);
    Info(*trader).clIP.siMoney = 69999;
    EXPECT_TRUE(subscribe(1, 100).empty());
}

// 150 is within the 300 held but not a multiple of 100; 400 is a whole number of lots but more
// than is held. 199 and 200 shares then test the holding right at the edge of a 200-share
// exchange.
TEST_F(StockRequest, AnExchangeIsInLotsOf100WithinTheHolding) {
    const auto exchange = [&](SI32 amount) {
        return Place(GAMEMSG_REQUEST_STOCKEXCHANGE, BodyBuilder(52)
                                                        .Put<SI32>(0, kStock)
                                                        .Put<SI32>(4, amount)
                                                        .Put<SI32>(8, 3)
                                                        .Text(12, "ACC-1")
                                                        .Text(32, "secret")
                                                        .bytes);
    };
    EXPECT_TRUE(exchange(150).empty());
    EXPECT_TRUE(exchange(400).empty());
    Info(*trader).clStockAccount.SetStockAmount(kStock, 199);
    EXPECT_TRUE(exchange(200).empty());
    Info(*trader).clStockAccount.SetStockAmount(kStock, 200);
    const auto db = exchange(200);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 68u);
    // The character id in the head is 0 here; the trader is named in the body at offset 8 instead.
    EXPECT_EQ(At<UI16>(db[0], 6), 0u);
    EXPECT_EQ(At<SI32>(db[0], 8), kTrader);
    // The two texts change places on the way: the one sent at offset 32 lands at 16, and the one
    // sent at 12 lands at 48.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db[0].data() + 16)), "secret");
    EXPECT_EQ(At<SI32>(db[0], 40), 200);
    EXPECT_EQ(At<SI32>(db[0], 44), 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db[0].data() + 48)), "ACC-1");
}

// The sale is a distribution as the database's 1329 opens it and its 1327 counts it sold.
TEST_F(StockRequest, AStockSaleSellsWholeLotsCutToWhatIsLeftAtItsOwnPrice) {
    auto* sales = server->Install(MainManagerMember<cltStockOfferingManager>(), new cltStockOfferingManager());
    // Unlike Place, this reads the queue without emptying it, so later calls still see earlier
    // packets and a count has to be read as a running total.
    const auto buy = [&](SI32 amount, UI8 kind = 2) {
        Send(kTrader, GAMEMSG_REQUEST_BUYSTOCKSALE, BodyBuilder(12).Put<SI32>(0, kStock).Put<SI32>(4, amount).Put<UI8>(8, kind).bytes);
        return Server().DBOn(4);
    };
    EXPECT_TRUE(buy(50).empty());  // nothing on sale yet
    // 120 shares in lots of 50 at 300 each, of kind 2. With 100 counted as sold below, 20 are
    // left, less than one lot.
    ASSERT_GE(sales->AddOffering(kStock, 120, 50, 300, 2, 0), 1);
    sales->AddSold(kStock, 100);
    EXPECT_TRUE(buy(40).empty());     // not a lot
    EXPECT_TRUE(buy(50, 1).empty());  // no sale of that kind
    // Level 19 is refused and 20 accepted, with the request otherwise the same.
    Info(*trader).clIP.clCommon.siLevel = 19;
    EXPECT_TRUE(buy(50).empty());
    Info(*trader).clIP.clCommon.siLevel = 20;
    const auto db = buy(50);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 40u);
    EXPECT_EQ(At<UI16>(db[0], 6), 0u);
    EXPECT_EQ(At<SI32>(db[0], 8), kStock);
    EXPECT_EQ(At<SI32>(db[0], 16), kTrader);
    // The lot rule is checked on the amount asked, 50, and the cut comes afterwards; that is why
    // 20, itself not a lot, can be sold. The money flow below is 20 * 300 = 6000.
    EXPECT_EQ(At<SI32>(db[0], 20), 20);  // cut to the 20 left
    EXPECT_EQ(At<SI64>(db[0], 24), 300);
    EXPECT_EQ(db[0][32], 2);
    EXPECT_EQ(server->clMoneyFlow.Get(11), 6000);
    sales->AddSold(kStock, 20);  // sold out: the sale closes
    // Still 1 is the packet from the earlier purchase: the request made after the sale closed
    // added nothing.
    EXPECT_EQ(buy(50).size(), 1u);
}

// Level 30 is refused without a share, level 29 is refused while one share of stock 1 is held, and
// level 29 with none passes, so both conditions must hold together.
TEST_F(StockRequest, TheBeginnersGiftGoesOnlyToALowLevelOfVillage1WithoutItsStock) {
    cltPersonInfo& info = Info(*trader);
    info.clBI.siHomeVillage = 1;
    info.clIP.clCommon.siLevel = 30;
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BEGINNERSTOCK, {}).empty());
    info.clIP.clCommon.siLevel = 29;
    info.clStockAccount.SetStockAmount(1, 1);
    EXPECT_TRUE(Place(GAMEMSG_REQUEST_BEGINNERSTOCK, {}).empty());
    info.clStockAccount.SetStockAmount(1, 0);
    const auto db = Place(GAMEMSG_REQUEST_BEGINNERSTOCK, {});
    ASSERT_EQ(db.size(), 1u);
    // After the 8-byte head, whose character id is 0, come character 5, person 501 (0xF5, 1),
    // village 1 and the value 10, as 4-byte little-endian numbers.
    EXPECT_EQ(db[0], Bytes({24, 0, 0, 0x4A, 5, 0, 0, 0, kTrader, 0, 0, 0, 0xF5, 1, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0}));
}

// Three answers with different shapes: the book has a fixed size, the village list grows with its
// entries, and the bidder list is packed from a sparse table.
TEST_F(StockRequest, TheBookAndTheBiddingListsAreSentWhole) {
    cltTradeOrder sell;
    sell.SetStockOrder(601, 90, 5, 0, kStock);
    sell.siIndex = 3;
    ASSERT_TRUE(stocks->GetOrderBook()->SetOrder(ORDERMODE_SELL, &sell));
    Send(kTrader, GAMEMSG_REQUEST_STOCKTABLES, BodyBuilder(2).Put<SI16>(0, kStock).bytes);
    auto sent = Received(*trader, GAMEMSG_RESPONSE_STOCKTABLES);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 1941u);
    // The sell price 90 is found twice, in the book's entries at body offset 8 and again near the
    // end at 1920.
    EXPECT_EQ(At<SI64>(sent[0], 5 + 8), 90);
    EXPECT_EQ(At<SI64>(sent[0], 5 + 1920), 90);

    Send(kTrader, GAMEMSG_REQUEST_STOCKVILLAGELIST, {});
    // With no entries there is no answer at all, not a packet with a count of 0.
    EXPECT_TRUE(trader->TakeSent().empty());  // no village is bid for
    for (SI32 v : {4, kStock}) {
        stocks->clBidRecord[v].siVillageUnique = v;
        // A different price per village, 1004 and 1009, shows that the second 32-byte entry was
        // filled from village 9's own record.
        stocks->clBidRecord[v].siPrice = 1000 + v;
    }
    Send(kTrader, GAMEMSG_REQUEST_STOCKVILLAGELIST, {});
    sent = Received(*trader, GAMEMSG_RESPONSE_STOCKVILLAGELIST);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 13u + 2 * 32u);
    EXPECT_EQ(At<SI32>(sent[0], 13 + 32), kStock);
    EXPECT_EQ(At<SI64>(sent[0], 13 + 32 + 16), 1000 + kStock);

    // Slot 3 is used with the slots before it left unset. The bidder still comes first in the
    // answer, with a count of 1 at offset 9, so empty slots are skipped.
    stocks->GetBidders(kStock)[3].clPerson.Set(777, "Bidder");
    Send(kTrader, GAMEMSG_REQUEST_STOCKBIDDERLIST, BodyBuilder(4).Put<SI32>(0, kStock).bytes);
    sent = Received(*trader, GAMEMSG_RESPONSE_STOCKHOLDERS);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 973u);
    EXPECT_EQ(At<UI16>(sent[0], 9), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 13), 777);
}

}  // namespace
