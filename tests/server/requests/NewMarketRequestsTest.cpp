// The new market: the daily pause by the server's clock, the database delay, the own orders and the
// order list, a sale's stack and fee, a purchase's own-order rule and the 100,000 a person may hold,
// and the chief's fee of 50 to 150.
#include <gtest/gtest.h>

#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg9000NewMarket.h"
#include "common/protocol/Msg8100BoxBodies.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltStrInfo.h"
#include "server/requests/NewMarketRequests.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// The slot the person is online in, passed to Send as the sender, and the person id. Both turn up
// in the expected bytes below: 5 at offset 6 of the order list record, and 501 (0x1F5) as 0xF5,
// 0x01 in the own-orders record.
constexpr SI32 kId = 5, kPerson = 501;
constexpr SI16 kHerb = 5000, kSword = 5010;

// One person online with a stack to sell, and a market manager without a market yet. The helpers
// build a message body and push it through Send; the tests then read what reached the database
// sessions. No test feeds a database answer back, so a test that needs another state writes it by
// hand.
class NewMarketRequest : public requesttest::MarketTest {
protected:
    // The base comes first because the rest writes into its server. Both items get bMarket set, so
    // a refused sale in a test has to come from the condition under test.
    void SetUp() override {
        MarketTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        items->GetItemInfo(kHerb)->bMarket = 1;
        items->GetItemInfo(kSword)->bMarket = 1;
        p = &Person(kId, kPerson, 40, 100000);
        // A stack of 10 in slot 15, the slot most sales below name.
        Info(*p).clCharItem.clItem[15].siUnique = kHerb;
        Info(*p).clCharItem.clItem[15].siItemNum = 10;
        // Together with the person id this decides whose an order is: an offer from server 3 by
        // person 501 is one's own, the same person id from server 4 is not.
        server->ServerUnique = 3;
        server->sTime.wHour = 12;
        markets = server->Install(MainManagerMember<cltNewMarketManager>(),
                                  new cltNewMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_NEWMARKET, ""));
    }
    // Needed before a sale can succeed. MakeUnit has to run first, since GetStrInfo is expected to
    // find the unit it makes. The rate is per mille and is copied as raw bytes into the unit's
    // kind part. A failed assert leaves just this helper, and the calling test carries on.
    void OpenMarket(SI32 rate) {
        markets->MakeUnit(kMapType);
        cltStrInfo* info = server->GetStrInfo(kMapType, RANKTYPE_NEWMARKET);
        ASSERT_NE(info, nullptr);
        cltFee fee;
        fee.siFeeRate = rate;
        std::memcpy(info->uiKindPart.uiBytes, &fee, sizeof fee);
    }
    void SetTime(UI16 hour, UI16 minute, UI16 second) {
        server->sTime.wHour = hour;
        server->sTime.wMinute = minute;
        server->sTime.wSecond = second;
    }
    void List() { Send(kId, GAMEMSG_REQUEST_NEWMARKET_ORDERLIST, BodyBuilder(5).Put<SI16>(0, kHerb).Put<SI16>(2, 2).Put<UI8>(4, 7).bytes); }
    // The item is the seller's own picture of the stack, which the server compares with what lies
    // at the given slot. The body starts zeroed and is cut to kNewMarketSellBody bytes before it
    // is sent.
    void Sell(const cltItem& item, SI32 amount, SI64 price, SI16 pos) {
        sNewMarketSellMsg body{};
        body.clItem = item;
        body.siAmount = amount;
        body.siPrice = price;
        body.siInvPos = pos;
        const UI8* b = reinterpret_cast<const UI8*>(&body);
        Send(kId, GAMEMSG_REQUEST_NEWMARKET_SELL, Bytes(b, b + kNewMarketSellBody));
    }
    void Buy(const cltNewMarketOrder& order) {
        const UI8* b = reinterpret_cast<const UI8*>(&order);
        Send(kId, GAMEMSG_REQUEST_NEWMARKET_BUY, Bytes(b, b + sizeof order));
    }
    // The price is for one piece: 10 pieces at 10 cost 100. The count is stored twice, narrowed to
    // 16 bits in the item and in full in siAmount.
    static cltNewMarketOrder Offer(SI32 person, SI16 serverUnique, SI32 amount, SI64 price) {
        cltNewMarketOrder o{};
        o.clItem.siUnique = kHerb;
        o.clItem.siItemNum = static_cast<SI16>(amount);
        o.siServerUnique = serverUnique;
        o.siPersonID = person;
        o.siAmount = amount;
        o.siPrice = price;
        return o;
    }
    cltItem Herb(SI16 count) const {
        cltItem item{};
        item.siUnique = kHerb;
        item.siItemNum = count;
        return item;
    }

    cltItemManager* items = nullptr;
    cltNewMarketManager* markets = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(NewMarketRequest, DailyPauseByTheServersClock) {
    // The pause runs from 5:50:00 up to but not including 6:00:00. The case of 15:55 shows that
    // the minute alone does not decide.
    struct Case {
        UI16 h, m, s;
        bool handled;
    } cases[] = {{5, 49, 59, true}, {5, 50, 0, false}, {5, 59, 59, false}, {6, 0, 0, true}, {15, 55, 0, true}};
    for (const Case& c : cases) {
        SetTime(c.h, c.m, c.s);
        List();
        EXPECT_EQ(TakeDB().size(), c.handled ? 1u : 0u) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST_F(NewMarketRequest, OrderListAndOwnOrdersGoToTheirSessions) {
    List();
    // One past the limit: at 3001 the list request is dropped, so a single list record is expected
    // below, while the own-orders request at 3000 still goes out.
    server->siDBDelay = 3001;  // the database answers late
    List();
    server->siDBDelay = 3000;
    Send(kId, GAMEMSG_REQUEST_NEWMARKET_MYORDER, {});
    const auto list = Server().DBOn(2);
    ASSERT_EQ(list.size(), 1u);
    // Length 20, type 0x238A, the slot at 6, then three 32-bit values: the request's byte 7, the
    // herb (5000 is 0x1388) and page 2.
    EXPECT_EQ(list[0], (Bytes{20, 0, 0, 0x8A, 0x23, 0, kId, 0, 7, 0, 0, 0, 0x88, 0x13, 0, 0, 2, 0, 0, 0}));
    const auto own = Server().DBOn(0);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0], (Bytes{16, 0, 0, 0x82, 0x23, 0, kId, 0, 0xF5, 0x01, 0, 0, 3, 0, 0, 0}));
    Server().dbSent.clear();
    Send(kId, GAMEMSG_REQUEST_NEWMARKET_ORDERLIST, BodyBuilder(5).Put<SI16>(0, kHerb).Put<SI16>(2, 0).bytes);  // page 0
    Send(kId, GAMEMSG_REQUEST_NEWMARKET_ORDERLIST, BodyBuilder(5).Put<SI16>(0, 30000).Put<SI16>(2, 1).bytes);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(NewMarketRequest, SaleQuotesTheStackAsItStandsAndPaysTheFee) {
    Sell(Herb(10), 10, 500, 15);  // no new market in the village
    EXPECT_TRUE(TakeDB().empty());
    OpenMarket(20);
    // Nine could be taken from a stack of ten, yet the quote has to match the whole stack, so a
    // picture gone stale is refused.
    Sell(Herb(9), 9, 500, 15);  // the stack holds 10 now
    EXPECT_TRUE(TakeDB().empty());
    Sell(Herb(10), 10, 500, 15);
    const auto sent = Server().DBOn(2);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 152u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_NEWMARKETORDER);
    // The map kind stands at 8 and the order at 16. Inside the order the server is at 86, the
    // person at 92, the amount at 96 and the price at 104; the slot and the fee follow it.
    EXPECT_EQ(At<SI32>(r, 8), kMapType);
    EXPECT_EQ(At<SI16>(r, 16), kHerb);
    EXPECT_EQ(At<SI16>(r, 16 + 86), 3);
    EXPECT_EQ(At<SI32>(r, 16 + 92), kPerson);
    EXPECT_EQ(At<SI32>(r, 16 + 96), 10);
    EXPECT_EQ(At<SI64>(r, 16 + 104), 500);
    EXPECT_EQ(At<SI16>(r, 128), 15);
    EXPECT_EQ(At<SI64>(r, 136), 100);  // 20 per mille of 5,000
    Server().dbSent.clear();
    // One short of the fee of 100 worked out above.
    Info(*p).clIP.siMoney = 99;
    Sell(Herb(10), 10, 500, 15);
    Info(*p).clIP.siMoney = 100000;
    Sell(Herb(10), 10, 100000000001LL, 15);
    Sell(Herb(10), 10, 0, 15);
    // The flag stays on the herb from here, so this case has to come last. The sale itself equals
    // the accepted one, with the purse full again.
    items->GetItemInfo(kHerb)->uiAtb |= ITEMINFOATB_NOTTRADE;
    Sell(Herb(10), 10, 500, 15);
    EXPECT_TRUE(Server().dbSent.empty());
}

TEST_F(NewMarketRequest, AnObjectItemMustBeSealed) {
    OpenMarket(20);
    cltItem sword{};
    sword.siUnique = kSword;
    sword.siItemNum = 1;
    sword.uiDateYear = 10;
    sword.uiDateMonth = 1;
    sword.uiDateDay = 1;
    Info(*p).clCharItem.clItem[20] = sword;
    Sell(sword, 1, 500, 20);
    EXPECT_TRUE(TakeDB().empty());
    // The same sword without its date is accepted. The inventory holds a copy of its own, so it is
    // written again; otherwise the quote would no longer match the slot.
    sword.uiDateYear = sword.uiDateMonth = sword.uiDateDay = 0;
    Info(*p).clCharItem.clItem[20] = sword;
    Sell(sword, 1, 500, 20);
    EXPECT_EQ(TakeDB().size(), 1u);
}

TEST_F(NewMarketRequest, PurchaseKeepsTheHoldingLimitAndRefusesOwnOrders) {
    // Nine stacks of 10,000 and one of 9,990 make 99,990. Buying 11 would give 100,001 and is
    // refused, buying 10 gives exactly 100,000 and passes.
    for (SI32 i = 0; i < 9; ++i) {
        Info(*p).clCharItem.clItem[15 + i].siUnique = kHerb;
        Info(*p).clCharItem.clItem[15 + i].siItemNum = 10000;
    }
    Info(*p).clCharItem.clItem[24].siUnique = kHerb;
    Info(*p).clCharItem.clItem[24].siItemNum = 9990;
    server->sTime.wMinute = 34;
    Buy(Offer(900, 3, 11, 10));
    EXPECT_TRUE(TakeDB().empty());
    Buy(Offer(kPerson, 3, 10, 10));  // one's own order
    EXPECT_TRUE(TakeDB().empty());
    Buy(Offer(kPerson, 4, 10, 10));  // the same person id on another server
    const auto sent = Server().DBOn(2);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 168u);
    EXPECT_EQ(At<SI32>(r, 8), 3);
    EXPECT_EQ(At<SI32>(r, 12), kMapType);
    EXPECT_EQ(At<SI32>(r, 16), kPerson);
    EXPECT_EQ(At<SI16>(r, 24 + 86), 4);
    EXPECT_EQ(At<SI64>(r, 136), 10);
    EXPECT_GE(At<SI16>(r, 144), 15);
    // The record carries the server's time as a SYSTEMTIME from 148, whose hour lies at 8 and
    // minute at 10.
    EXPECT_EQ(At<UI16>(r, 148 + 8), 12);
    EXPECT_EQ(At<UI16>(r, 148 + 10), 34);
    Server().dbSent.clear();
    Info(*p).clIP.siMoney = 99;
    Buy(Offer(900, 3, 10, 10));
    EXPECT_TRUE(Server().dbSent.empty());
    // an amount of none or less buys nothing, though it costs no money either
    for (const SI32 amount : {0, -10}) {
        // At a price of 10 an amount of -10 costs -100, which a purse of 99 covers, so the money
        // check alone would not stop it.
        Buy(Offer(900, 3, amount, 10));
        EXPECT_TRUE(Server().dbSent.empty()) << amount;
    }
}

TEST_F(NewMarketRequest, ChiefsFeeOf50To150) {
    MakeChief(RANKTYPE_NEWMARKET, kMapType, kPerson);
    struct Case {
        SI32 rate;
        bool sent;
    } cases[] = {{49, false}, {50, true}, {150, true}, {151, false}};
    for (const Case& c : cases) {
        Send(kId, GAMEMSG_REQUEST_NEWMARKET_SETFEE, BodyBuilder(24).Put<SI32>(0, c.rate).bytes);
        const auto sent = TakeDB();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u) << c.rate;
        if (!c.sent) continue;
        EXPECT_EQ(sent[0].size(), 48u);
        // Unlike the order list record, this one leaves offset 6 at zero and carries the slot as
        // 32 bits at 8.
        EXPECT_EQ(At<UI16>(sent[0], 6), 0);
        EXPECT_EQ(At<SI32>(sent[0], 8), kId);
        EXPECT_EQ(At<SI32>(sent[0], 16), kMapType);
        EXPECT_EQ(At<SI32>(sent[0], 24), c.rate);
    }
    markets->uiFlag3[0] = 0;  // a fee change is under way
    Send(kId, GAMEMSG_REQUEST_NEWMARKET_SETFEE, BodyBuilder(24).Put<SI32>(0, 100).bytes);
    // Set back so that the second refusal can come only from the chief being person 900 now.
    markets->uiFlag3[0] = 1;
    MakeChief(RANKTYPE_NEWMARKET, kMapType, 900);
    Send(kId, GAMEMSG_REQUEST_NEWMARKET_SETFEE, BodyBuilder(24).Put<SI32>(0, 100).bytes);
    EXPECT_TRUE(TakeDB().empty());
}

}  // namespace
