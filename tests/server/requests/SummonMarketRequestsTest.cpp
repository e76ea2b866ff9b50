// The summon markets: the summon market's pages and the hero market's start slot, the orders meant
// for the asker, whole orders in every list, the sale to anyone or to a named person, and the buy
// that only the designated buyer makes.
#include <gtest/gtest.h>

#include <cstring>

#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg2500SummonHeroMarket.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltOrderMarkets.h"
#include "tests/server/requests/support/MarketHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kBuyer = 5, kSeller = 6;
constexpr SI16 kKind = 1;

// Two online persons face each other, buyer 501 and seller 601, with both markets installed. The
// managers share the base cltSummonMarketBase, which lets AddOrder fill either one with the same
// orders.
class SummonMarketRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        summons = server->Install(MainManagerMember<cltSummonMarketManager>(),
                                  new cltSummonMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_SUMMONMARKET, ""));
        heroes = server->Install(MainManagerMember<cltSummonHeroMarketManager>(),
                                 new cltSummonHeroMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_SUMMONHEROMARKET, ""));
        buyer = &Person(kBuyer, 501);
        seller = &Person(kSeller, 601);
    }
    // An order in the next free place, its index the place plus 1,000.
    static void AddOrder(cltSummonMarketBase* market, SI16 kind, SI32 reservedFor = 0, SI64 price = 50000,
                         SI32 personId = 601) {
        cltSummonMarketOrder o;
        // Only five fields are set below; the rest of the order has to start at zero.
        ZeroRecord(&o);
        // Read before the order goes in, while its place is still free. In an empty table the
        // orders get 1000, 1001 and so on, which the tests rely on to tell the place from the
        // index.
        o.siIndex = market->pclTable->GetLowestFree() + 1000;
        o.siPersonID = personId;
        o.siPrice = price;
        o.clSummon.siKind = kind;
        // 0 leaves the order open to anyone; another number is the person it is kept for.
        o.siReservedPersonID = reservedFor;
        ASSERT_TRUE(market->AddOrder(&o));
    }
    // The answer's type is the request's plus 1. No answer gives empty bytes, so callers must
    // check before reading at an offset.
    Bytes List(UI16 type, SI32 page, SI32 kind, SI32 mode = 0) {
        Send(kBuyer, type, BodyBuilder(12).Put<SI32>(0, page).Put<SI32>(4, kind).Put<SI32>(8, mode).bytes);
        const auto sent = Received(*buyer, type + 1);
        EXPECT_LE(sent.size(), 1u);
        return sent.empty() ? Bytes{} : sent[0];
    }
    // A summon of the seller's entry 0, alive and wearing nothing.
    sSummon& OwnSummon() {
        // This is the live entry, not a copy, and each call sets it up again: a change such as
        // life 0 has to be made after the call.
        sSummon& s = *Info(*seller).clSummonInfo.GetSummon(0);
        s.siKind = kKind;
        s.siSummonID = 77;
        s.clIP.siLife = 30;
        return s;
    }
    // The 40-byte body has the summon's entry at 0, the price at 8, the buyer's name at 16 and the
    // kind of sale at 36. Only the database messages are returned; an empty list means the sale
    // was refused.
    std::vector<Bytes> Sell(UI16 type, SI64 price, const std::string& name, UI8 kind) {
        Send(kSeller, type, BodyBuilder(40).Put<SI32>(0, 0).Put<SI64>(8, price).Text(16, name).Put<UI8>(36, kind).bytes);
        return TakeDB();
    }
    cltSummonMarketManager* summons = nullptr;
    cltSummonHeroMarketManager* heroes = nullptr;
    servertest::OnlinePerson* buyer = nullptr;
    servertest::OnlinePerson* seller = nullptr;
};

TEST_F(SummonMarketRequest, ASummonPageSkipsSixtySlotsAPageAndCountsPagesOverTheWholeTable) {
    // The kinds alternate, so kind 1 has the even slots. Page 2 starts at slot 2 * 60 = 120,
    // counting slots and not matches, which leaves 120, 122 up to 198: 40 orders.
    for (SI32 i = 0; i < 200; ++i) AddOrder(summons, i % 2 == 0 ? kKind : 2);  // 100 of the kind
    const Bytes page2 = List(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST, 2, kKind);
    ASSERT_FALSE(page2.empty());
    const UI16 n = At<UI16>(page2, 5 + 10);
    EXPECT_EQ(n, 40u);  // slots 120, 122 .. 198
    EXPECT_EQ(page2.size(), 21u + 120u * n);  // whole orders
    EXPECT_EQ(At<SI32>(page2, 5), 2);
    // The page count divides all 100 matches by 60 and drops the remainder; it does not depend on
    // the 40 listed here.
    EXPECT_EQ(At<UI16>(page2, 5 + 8), 1u);  // 100 / 60
    EXPECT_EQ(At<SI32>(page2, 21), 1120);    // the first order listed is slot 120's
    // The last order starts at 21 + 120 * 39 = 4701, and its index 1198 shows that the orders are
    // packed without gaps.
    EXPECT_EQ(At<SI32>(page2, 21 + 120 * (n - 1)), 1198);
    // no match still answers, with a count of 0
    const Bytes none = List(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST, 0, 3);
    ASSERT_EQ(none.size(), 21u);
    EXPECT_EQ(At<UI16>(none, 5 + 10), 0u);
}

TEST_F(SummonMarketRequest, TheHeroListStartsAfterItsSlotAndTheOrdersMeantForTheAskerComeInMode1) {
    for (SI32 i = 0; i < 10; ++i) AddOrder(heroes, kKind, i == 8 ? 501 : 0);
    const Bytes from5 = List(GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST, 5, kKind);
    ASSERT_FALSE(from5.empty());
    // The number sent is a slot here, not a page: after slot 5 come 6, 7, 8 and 9. Slot 8 is
    // listed too, although it is reserved.
    ASSERT_EQ(At<UI16>(from5, 5), 4u);
    EXPECT_EQ(from5.size(), 13u + 4 * 120u);
    EXPECT_EQ(At<SI32>(from5, 13), 1006);
    // The hero market stays silent when nothing matches, where the summon market answers with a
    // count of 0.
    EXPECT_TRUE(List(GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST, 0, 3).empty());
    // Mode 1 goes by the reserved person and not by kind: kind 0 is sent, yet the order of kind 1
    // in slot 8 comes back.
    const Bytes mine = List(GAMEMSG_REQUEST_SUMMONHEROMARKET_ORDERLIST, 0, 0, 1);
    ASSERT_EQ(At<UI16>(mine, 5), 1u);
    EXPECT_EQ(At<SI32>(mine, 13), 1008);
    AddOrder(summons, 2, 501);
    // Kind 1 is asked for and the reserved order is of kind 2, so the kind is ignored in this
    // market as well.
    const Bytes summonMine = List(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST, 3, kKind, 1);
    EXPECT_EQ(At<SI32>(summonMine, 5), 0);  // page 0 and no page count in mode 1
    EXPECT_EQ(At<UI16>(summonMine, 5 + 10), 1u);
}

TEST_F(SummonMarketRequest, ANamedSaleNeedsKind2TheDesignationItemAndTheMinistersMinimum) {
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(kKind)->siSummonRank = 1;
    OwnSummon();
    // A name and the kind of sale must agree: an open sale with a name is refused, and so is a
    // named sale without one.
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 20000000, "Friend", SUMMONMARKET_SALE_OPEN).empty());
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 20000000, "", SUMMONMARKET_SALE_NAMED).empty());
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 20000000, "Friend", SUMMONMARKET_SALE_NAMED).empty());  // no item
    cltItem& ticket = Info(*seller).clCharItem.clItem[22];
    ticket.siUnique = 24055;
    ticket.siItemNum = 3;
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 9999999, "Friend", SUMMONMARKET_SALE_NAMED).empty());
    auto* ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    // The minister's amount becomes the lowest price for a named sale. 20,000,000 is then refused
    // and exactly 30,000,000 accepted, so the bound itself is allowed.
    ministers->GetIzo()->clInfo.siAmount2 = 30000000;
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 20000000, "Friend", SUMMONMARKET_SALE_NAMED).empty());
    const auto db = Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, 30000000, "Friend", SUMMONMARKET_SALE_NAMED);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 256u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_SUMMONMARKETORDERSELL);
    // The order starts at 16 and takes 120 bytes, up to 136. Its person is 4 bytes in and its
    // summon 24 bytes in, hence the sums below.
    EXPECT_EQ(At<SI32>(db[0], 20), 601);
    EXPECT_EQ(db[0][16 + 24], 2);  // the summon's state: on sale
    EXPECT_EQ(At<SI16>(db[0], 16 + 24 + 4), kKind);
    // The fee is a hundredth of the price: 30,000,000 / 100 = 300,000. The same amount is found in
    // the server's money flow below.
    EXPECT_EQ(At<SI64>(db[0], 136), 300000);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(db[0].data() + 144)), "Friend");
    EXPECT_EQ(At<SI16>(db[0], 164), 22);
    EXPECT_EQ(At<SI16>(db[0], 168), 24055);
    // One of the 3 items held goes with the sale; the slot it comes from is at 164.
    EXPECT_EQ(At<SI16>(db[0], 170), 1);
    EXPECT_EQ(db[0][252], SUMMONMARKET_SALE_NAMED);
    EXPECT_EQ(server->clMoneyFlow.Get(1), 300000);
    // an open sale carries no item; a dead or equipped summon is refused
    const auto open = Sell(GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL, 5000, "", SUMMONMARKET_SALE_OPEN);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(GetPacketType(open[0].data()), DBMSG_REQUEST_SUMMONHEROMARKETORDERSELL);
    // The seller still has the designation item, but an open sale leaves its place at 0. The price
    // of 5000 also shows that the named sale's minimum does not apply here.
    EXPECT_EQ(At<SI16>(open[0], 168), 0);
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL, 0, "", SUMMONMARKET_SALE_OPEN).empty());
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONMARKET_SELL, -5000, "", SUMMONMARKET_SALE_OPEN).empty());  // a fee paid out
    OwnSummon().clIP.siLife = 0;
    EXPECT_TRUE(Sell(GAMEMSG_REQUEST_SUMMONHEROMARKET_SELL, 5000, "", SUMMONMARKET_SALE_OPEN).empty());
}

TEST_F(SummonMarketRequest, OnlyTheDesignatedBuyerBuysAndNeverTheSellerOrAtNoPrice) {
    // Both markets get the same four orders with the same indexes, so one set of requests serves
    // for either type.
    for (cltSummonMarketBase* market : {static_cast<cltSummonMarketBase*>(summons), static_cast<cltSummonMarketBase*>(heroes)}) {
        AddOrder(market, kKind, 777);             // 1000: meant for another
        AddOrder(market, kKind, 0, 50000, 501);   // 1001: the buyer's own
        AddOrder(market, kKind, 0, 0);            // 1002: no price
        AddOrder(market, kKind, 501, 42000);      // 1003: meant for the buyer
    }
    for (UI16 type : {GAMEMSG_REQUEST_SUMMONMARKET_BUY, GAMEMSG_REQUEST_SUMMONHEROMARKET_BUY}) {
        SCOPED_TRACE(type);
        // Each of the three breaks a different rule, and they are checked together: a single
        // message in the queue means that one rule failed.
        for (SI32 index : {1000, 1001, 1002}) Send(kBuyer, type, BodyBuilder(4).Put<SI32>(0, index).bytes);
        EXPECT_TRUE(TakeDB().empty());
        Send(kBuyer, type, BodyBuilder(4).Put<SI32>(0, 1003).bytes);
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), 1u);
        ASSERT_EQ(db[0].size(), 32u);
        EXPECT_EQ(GetPacketType(db[0].data()), type == GAMEMSG_REQUEST_SUMMONMARKET_BUY ? 2104 : 2504);
        EXPECT_EQ(At<SI32>(db[0], 8), 501);
        EXPECT_EQ(At<SI32>(db[0], 16), 1003);
        // The client sent nothing but the index; the price of 42000 is taken from the order.
        EXPECT_EQ(At<SI64>(db[0], 24), 42000);
    }
}

}  // namespace
