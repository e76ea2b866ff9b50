// World money: the GM's batch (its exact amount, its time and its stock), sell orders (one at a
// time, the world money held, the fee and its overflow), purchases from the exchange (own orders,
// the order's amount, the 10,000,000,000 ceiling), the exchange list's ten pages and the passport's
// name and days.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "server/requests/WorldMoneyRequests.h"
#include "tests/server/requests/support/RequestHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The sender's character id and person id. Request records carry them in separate fields, so the
// two values differ to show a swap.
constexpr SI32 kId = 5, kPerson = 501;

// Each test sets the person's record or the market directly, sends raw request bytes and reads the
// database requests that came out. Nothing answers those requests here, so a pending order or a
// passport has to be written into the record by hand.
class WorldMoneyRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        market = server->Install(MainManagerMember<cltWorldMoneyMarket>(), new cltWorldMoneyMarket());
        p = &Sender(kId, kPerson, "Alice");
        // These defaults satisfy the level, money and world money rules, so a test lowers only the
        // value it is about.
        Info().clIP.clCommon.siLevel = 30;
        Info().clIP.siMoney = 1000000;
        Info().clWorldMoney.siWorldMoney = 100;
        server->clDate.Set(10, 3, 5, 0, 0);
    }
    cltPersonInfo& Info() { return *p->character.GetPersonInfo(); }
    // The fixture holds the server as its recording base, so the cast reaches DBOfType from a
    // const method. The list covers everything since the last dbSent.clear(), which is why a
    // refusal shows as an unchanged count.
    std::vector<Bytes> DB(UI16 type) const { return static_cast<const requesttest::RequestServer&>(*server).DBOfType(type); }
    // Moves the clock on one second, so that a refused purchase or sale comes from the rule under
    // test and not from following the last request too closely.
    void Wait() { Advance(1000); }
    // Two 64-bit values side by side: amount, then price, for both the batch and the sell order.
    void Pair(UI16 type, SI64 first, SI64 second) { Send(kId, type, BodyBuilder(16).Put<SI64>(0, first).Put<SI64>(8, second).bytes); }
    // The index takes four bytes, and the amount starts at 8, leaving bytes 4 to 7 zero.
    void Buy(SI32 index, SI64 amount) {
        Wait();
        Send(kId, GAMEMSG_REQUEST_WORLDMONEY_TRADE, BodyBuilder(16).Put<SI32>(0, index).Put<SI64>(8, amount).bytes);
    }
    void Sell(SI64 amount, SI64 price) {
        Wait();
        Pair(GAMEMSG_REQUEST_WORLDMONEY_SELL, amount, price);
    }
    // The passport lies in the bytes of clWorldMarketOrder, so it is copied over that field as raw
    // memory. The zeroed struct and the copy of one byte less than the name's size keep the name
    // terminated.
    void SetPassport(const char* name, SI32 issue, SI32 expiry) {
        cltWorldPassport passport{};
        std::strncpy(passport.szName, name, sizeof passport.szName - 1);
        passport.siIssueDay = issue;
        passport.siExpiryDay = expiry;
        std::memcpy(static_cast<void*>(&Info().clWorldMarketOrder), &passport, sizeof passport);
    }
    SI32 Today() const { return server->clDate.GetDateVary(); }

    cltWorldMoneyMarket* market = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(WorldMoneyRequest, DistributionTakesExactlyTheBatchWhileItsTimeAndStockLast) {
    // Batches of 10 at a price of 50, 15 in stock, open for 60,000 ms.
    market->OpenOffer(10, 50, 15, server->CurrentClock, 60000);
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 5, 50);  // smaller than the batch
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION).empty());
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 10, 50);
    const auto sent = DB(DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 40u);
    EXPECT_EQ(At<UI16>(sent[0], 6), kId);
    EXPECT_EQ(At<SI32>(sent[0], 8), kPerson);
    // The cost of the batch: 10 * 50.
    EXPECT_EQ(At<SI64>(sent[0], 16), 500);
    EXPECT_EQ(At<SI64>(sent[0], 24), 10);
    EXPECT_EQ(At<SI32>(sent[0], 32), 1);
    // The stock drops as the request goes out: 15 - 10 = 5. The next buyer is refused, since a
    // batch is not split.
    EXPECT_EQ(market->GetOfferLeft(), 5);
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 10, 50);  // five left
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION).size(), 1u);
}

TEST_F(WorldMoneyRequest, DistributionClosesAtItsDurationAndAsksLevelAndMoney) {
    market->OpenOffer(10, 50, 100, server->CurrentClock, 60000);
    Info().clIP.clCommon.siLevel = 19;
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 10, 50);
    Info().clIP.clCommon.siLevel = 20;
    // One short of the batch's 10 * 50 = 500.
    Info().clIP.siMoney = 499;
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 10, 50);
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION).empty());
    EXPECT_EQ(market->GetOfferLeft(), 100);  // refusals by the person take nothing
    Info().clIP.siMoney = 500;
    // Lands exactly on the opening time plus the duration, which already counts as closed.
    Advance(60000);
    Pair(GAMEMSG_REQUEST_WORLDMONEY_BUY, 10, 50);
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_DISTRIBUTION).empty());
    EXPECT_FALSE(market->IsOfferOpen(server->CurrentClock));
}

// An order is pending only when both its amount and its price are set. Selling all 100 held is
// allowed, 101 is not. In the last case 100 * (INT64_MAX / 50) is about twice what 64 bits hold,
// so the order is refused instead of getting a wrapped fee.
TEST_F(WorldMoneyRequest, SellOrderRules) {
    struct Case {
        const char* what;
        SI64 pendingAmount, pendingPrice, amount, price;
        bool sent;
    } cases[] = {
        {"a pending amount without price", 10, 0, 10, 5, true},
        {"a pending order", 10, 5, 10, 5, false},
        {"all world money held", 0, 0, 100, 5, true},
        {"one more than held", 0, 0, 101, 5, false},
        {"a price of 0", 0, 0, 10, 0, false},
        {"a fee past 64 bits", 0, 0, 100, INT64_MAX / 50, false},
    };
    for (const Case& c : cases) {
        // DB() counts the whole log, so each case starts from an empty one.
        Server().dbSent.clear();
        Info().clWorldMoney.siTradeValue1 = c.pendingAmount;
        Info().clWorldMoney.siTradeValue2 = c.pendingPrice;
        Sell(c.amount, c.price);
        EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_SELLORDER).size(), c.sent ? 1u : 0u) << c.what;
    }
}

TEST_F(WorldMoneyRequest, SellOrderCarriesItsFeeAndTodayAndIsCounted) {
    // The fee is one percent of the total, 100 * 5000 / 100 = 5000, so this is one short.
    Info().clIP.siMoney = 4999;
    Sell(100, 5000);  // fee 5,000
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_SELLORDER).empty());
    Info().clIP.siMoney = 5000;
    Sell(100, 5000);
    const auto sent = DB(DBMSG_REQUEST_WORLDMONEY_SELLORDER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 48u);
    EXPECT_EQ(At<SI64>(sent[0], 16), 5000);
    EXPECT_EQ(At<SI64>(sent[0], 24), 100);
    EXPECT_EQ(At<SI64>(sent[0], 32), 5000);
    EXPECT_EQ(At<SI32>(sent[0], 40), Today());
    // The fee rounds down: 3 * 50 / 100 is 1.5 and gives 1. A product that overflows gives -1.
    EXPECT_EQ(WorldMoneySellFee(3, 50), 1);
    EXPECT_EQ(WorldMoneySellFee(INT64_MAX / 2, 3), -1);
}

TEST_F(WorldMoneyRequest, PurchaseTakesWhatTheOrderHoldsAndKeepsTheCeiling) {
    *market->GetOrder(7) = {30, 40, 900, 1};
    *market->GetOrder(8) = {30, 40, kPerson, 1};
    Buy(8, 10);  // one's own order
    // Orders run from 0 to 499, so this index is one past the last.
    Buy(500, 10);
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_BUYORDER).empty());
    // Asks for 100 where the order holds 30: the request goes out for 30 at the order's price of
    // 40.
    Buy(7, 100);
    auto sent = DB(DBMSG_REQUEST_WORLDMONEY_BUYORDER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI32>(sent[0], 12), 7);
    EXPECT_EQ(At<SI64>(sent[0], 16), 30);
    EXPECT_EQ(At<SI64>(sent[0], 24), 40);
    // 1,199 is one short of what the 30 cost. The purchase is refused, not reduced to what the
    // money would buy.
    Info().clIP.siMoney = 30 * 40 - 1;
    Buy(7, 100);
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_BUYORDER).size(), 1u);
    Info().clIP.siMoney = 1000000;
    // Buying 2 would pass the ceiling of 10,000,000,000 by one; buying 1 reaches it exactly and is
    // allowed.
    Info().clWorldMoney.siWorldMoney = 9999999999LL;
    Buy(7, 2);
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_BUYORDER).size(), 1u);
    Buy(7, 1);
    sent = DB(DBMSG_REQUEST_WORLDMONEY_BUYORDER);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(At<SI64>(sent[1], 16), 1);
}

TEST_F(WorldMoneyRequest, TooSoonRequestsAreDropped) {
    Info().clWorldMoney.siTradeValue1 = 10;
    Info().clWorldMoney.siTradeValue2 = 5;
    Wait();
    Send(kId, GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL, {});
    // Sent on the same clock as the one before, so it is dropped.
    Send(kId, GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL, {});
    const auto sent = DB(DBMSG_REQUEST_WORLDMONEY_CANCELORDER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 12u);
    EXPECT_EQ(At<SI32>(sent[0], 8), kPerson);
    // Without a price there is no pending order to cancel, although the amount is still 10.
    Info().clWorldMoney.siTradeValue2 = 0;
    Wait();
    Send(kId, GAMEMSG_REQUEST_WORLDMONEY_CANCELSELL, {});
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_CANCELORDER).size(), 1u);
}

// Each page is a 5-byte header and a 1,216-byte body: 50 orders of 24 bytes, then the page number
// at 1200, the last-page mark at 1204 and the market price at 1208.
TEST_F(WorldMoneyRequest, ExchangeListArrivesAsTenPages) {
    market->SetPrice(777);
    *market->GetOrder(0) = {11, 12, 13, 14};
    *market->GetOrder(499) = {21, 22, 23, 24};
    // Empties what the person received earlier, so the count below is the list's alone.
    p->TakeSent();
    Send(kId, GAMEMSG_REQUEST_WORLDMONEY_LIST, {});
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 10u);
    for (SI32 page = 0; page < 10; ++page) {
        const Bytes& m = sent[page];
        ASSERT_EQ(m.size(), 1221u);
        EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_RESPONSE_WORLDMONEY_LIST);
        EXPECT_EQ(At<SI32>(m, 5 + 1200), page);
        EXPECT_EQ(m[5 + 1204], page == 9 ? 1 : 0);
        EXPECT_EQ(At<SI64>(m, 5 + 1208), 777);
    }
    EXPECT_EQ(At<SI64>(sent[0], 5), 11);
    EXPECT_EQ(At<SI32>(sent[0], 5 + 20), 14);
    // Order 499 is slot 49 of page 9 (9 * 50 + 49), and its price lies 8 bytes into the slot.
    EXPECT_EQ(At<SI64>(sent[9], 5 + 49 * 24 + 8), 22);
}

// Letters and digits pass; a space, a hyphen, a byte outside ASCII and an empty name do not. The
// literal with \xe9 is split because the hex escape would otherwise take in the following "ce".
TEST_F(WorldMoneyRequest, PassportNames) {
    struct Case {
        const char* name;
        bool sent;
    } cases[] = {{"Alice99", true}, {"Al ice", false}, {"Al-ice", false}, {"Al\xe9" "ce", false}, {"", false}};
    for (const Case& c : cases) {
        Server().dbSent.clear();
        Send(kId, GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT, BodyBuilder(20).Text(0, c.name).bytes);
        EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_SETPASSPORT).size(), c.sent ? 1u : 0u) << c.name;
    }
}

TEST_F(WorldMoneyRequest, PassportIssuedForFiveYearsOnceAndWithItsPrice) {
    // One short of the passport's price of 5 world money.
    Info().clWorldMoney.siWorldMoney = 4;
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT, BodyBuilder(20).Text(0, "Alice").bytes);
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_SETPASSPORT).empty());
    Info().clWorldMoney.siWorldMoney = 5;
    // 20 bytes without a terminator: the name is cut at 19
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT, BodyBuilder(20).Text(0, "ABCDEFGHIJKLMNOPQRST").bytes);
    const auto sent = DB(DBMSG_REQUEST_WORLDMONEY_SETPASSPORT);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 56u);
    EXPECT_EQ(At<UI16>(sent[0], 6), 0);
    EXPECT_EQ(At<SI32>(sent[0], 8), kPerson);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&sent[0][16])), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(At<SI32>(sent[0], 36), Today());
    // Five years are counted as 360 days each: 5 * 360 = 1800.
    EXPECT_EQ(At<SI32>(sent[0], 40), Today() + 1800);
    EXPECT_EQ(At<SI32>(sent[0], 48), 5);
    // Holding a passport is what refuses the second issue.
    SetPassport("Alice", 100, 200);
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_ISSUEPASSPORT, BodyBuilder(20).Text(0, "Alice").bytes);
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_SETPASSPORT).size(), 1u);
}

TEST_F(WorldMoneyRequest, PassportExtendsFromTheLaterOfTodayAndItsExpiry) {
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, {});  // none yet
    EXPECT_TRUE(DB(DBMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT).empty());
    // Expired ten days ago, so the 1,800 days count from today. With ten days left, as in the next
    // one, they are added to the expiry and the remaining days are kept.
    SetPassport("Alice", 100, Today() - 10);
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, {});
    SetPassport("Alice", 100, Today() + 10);
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, {});
    const auto sent = DB(DBMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 32u);
    EXPECT_EQ(At<SI32>(sent[0], 16), Today() + 1800);
    EXPECT_EQ(At<SI32>(sent[1], 16), Today() + 10 + 1800);
    EXPECT_EQ(At<SI32>(sent[1], 24), 3);
    // One short of the extension's price of 3.
    Info().clWorldMoney.siWorldMoney = 2;
    Send(kId, GAMEMSG_REQUEST_ACUTRADE_EXTENDPASSPORT, {});
    EXPECT_EQ(DB(DBMSG_REQUEST_WORLDMONEY_EXTENDPASSPORT).size(), 2u);
}

}  // namespace
