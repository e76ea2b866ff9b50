// The horse market's list by type and price band, its sell order and buy, and the structure fee
// request every market and the stock exchange share.
#include <gtest/gtest.h>

#include <cstring>

#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/DbMsg2500SummonHeroMarket.h"
#include "common/protocol/Msg1300StockRequests.h"
#include "common/protocol/Msg1400Market.h"
#include "common/protocol/Msg2100HorseMarket.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/systems/cltOrderMarkets.h"
#include "tests/server/requests/support/MarketHarness.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// Connection ids. The person ids are 501 for the buyer and 601 for the seller, and orders store
// the person id.
constexpr SI32 kBuyer = 5, kSeller = 6;

// Tests put orders into the market directly or send requests as the buyer or the seller. A request
// that passes its checks shows up as a packet to the database, so an empty TakeDB stands for a
// refusal.
class HorseMarketRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        market = server->Install(MainManagerMember<cltHorseMarketManager>(),
                                 new cltHorseMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_HORSEMARKET, ""));
        buyer = &Person(kBuyer, 501);
        seller = &Person(kSeller, 601);
    }
    // An order of the seller: the next free place, its index the place plus 100.
    void AddOrder(SI16 type, SI64 price, SI32 personId = 601) {
        cltHorseMarketOrder o;
        ZeroRecord(&o);
        // The place is read before AddOrder fills it, so the first order gets index 100 and the
        // second 101. The tests name orders by these numbers.
        o.siIndex = market->pclTable->GetLowestFree() + 100;
        o.siPersonID = personId;
        o.siPrice = price;
        o.clHorse.siHorseType = type;
        ASSERT_TRUE(market->AddOrder(&o));
    }
    // The prices listed for a type and band; none when nothing was answered.
    std::vector<SI64> List(SI32 type, SI32 band) {
        Send(kBuyer, GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST, BodyBuilder(8).Put<SI32>(0, type).Put<SI32>(4, band).bytes);
        const auto sent = Received(*buyer, GAMEMSG_RESPONSE_HORSEMARKET_LIST);
        std::vector<SI64> prices;
        // An answer that lists no orders gives the same empty result as no answer at all.
        if (sent.empty()) return prices;
        const UI16 n = At<UI16>(sent[0], 5);
        // After the 5-byte header come 8 bytes that begin with the count, then 120 bytes for each
        // order. Two orders make 13 + 240 = 253.
        EXPECT_EQ(sent[0].size(), 13u + 120u * n);
        // The price is at offset 8 in each record, so the second order's price is read at 13 + 120
        // + 8 = 141.
        for (UI16 i = 0; i < n; ++i) prices.push_back(At<SI64>(sent[0], 13 + 120 * i + 8));
        return prices;
    }
    cltHorseMarketManager* market = nullptr;
    servertest::OnlinePerson* buyer = nullptr;
    servertest::OnlinePerson* seller = nullptr;
};

TEST_F(HorseMarketRequest, TheListKeepsTheTypeAndTheBandInSlotOrder) {
    // The prices sit on the edges of the bands: 199999 is the last of band 0 and 200000 the first
    // of band 1, 9999999 the last of band 5 and 10000000 the first of band 6. A negative price
    // falls in band 0, and 80000000 is still in band 6.
    for (SI64 price : {-5, 199999, 200000, 9999999, 10000000, 80000000}) AddOrder(1, price);
    // Same price as an order of type 1, so band 1 would list two orders if the type were not
    // compared.
    AddOrder(2, 200000);
    EXPECT_EQ(List(1, 0), (std::vector<SI64>{-5, 199999}));
    EXPECT_EQ(List(1, 1), (std::vector<SI64>{200000}));
    EXPECT_EQ(List(1, 5), (std::vector<SI64>{9999999}));
    EXPECT_EQ(List(1, 6), (std::vector<SI64>{10000000, 80000000}));
    EXPECT_TRUE(List(1, 7).empty());
    EXPECT_TRUE(List(1, -1).empty());
    EXPECT_TRUE(List(3, 1).empty());  // a type no order has
}

TEST_F(HorseMarketRequest, ABuyTakesTheStoredPriceOnlyFromTheSellerTheBuyerSaw) {
    AddOrder(1, 300000);
    AddOrder(1, 400000, 501);  // the buyer's own
    // The buyer sends the order's index and the seller he saw, but no price. The seller parameter
    // is a person id and hides the fixture's pointer of that name.
    const auto buy = [&](SI32 index, SI32 seller) {
        Send(kBuyer, GAMEMSG_REQUEST_HORSEMARKET_BUY, BodyBuilder(8).Put<SI32>(0, index).Put<SI32>(4, seller).bytes);
        return TakeDB();
    };
    EXPECT_TRUE(buy(100, 602).empty());  // the index matches, the seller does not
    EXPECT_TRUE(buy(101, 501).empty());  // his own order
    EXPECT_TRUE(buy(107, 601).empty());  // no such order
    // Levels 14 and 15 stand on both sides of the limit. The same request is refused at 14 and
    // goes through at 15.
    Info(*buyer).clIP.clCommon.siLevel = 14;
    EXPECT_TRUE(buy(100, 601).empty());
    Info(*buyer).clIP.clCommon.siLevel = 15;
    // Fills horse place 0, so the bought horse has to go to place 1, the value expected at offset
    // 12 of the packet.
    Info(*buyer).clHorseInfo.clHorse[0].siHorseType = 1;
    const auto db = buy(100, 601);
    ASSERT_EQ(db.size(), 1u);
    // Buyer's connection at 6, his person id 0x01F5 = 501 at 8, the horse place at 12, the village
    // at 16 and the order's index at 20. The price follows at 24 as eight bytes, copied in after
    // the resize.
    Bytes golden = {32, 0, 0, 0x70, 7, 0, kBuyer, 0, 0xF5, 1, 0, 0, 1, 0, 0, 0, kMapType, 0, 0, 0, 100, 0, 0, 0};
    const SI64 price = 300000;
    golden.resize(32);
    std::memcpy(golden.data() + 24, &price, sizeof price);
    EXPECT_EQ(db[0], golden);
    // Filling every place makes the request that just succeeded fail.
    for (auto& h : Info(*buyer).clHorseInfo.clHorse) h.siHorseType = 1;  // no free horse place
    EXPECT_TRUE(buy(100, 601).empty());
}

TEST_F(HorseMarketRequest, ASaleTakesAHundredthAsFeeAndRefusesHorsesThatCannotBeSold) {
    cltPersonInfo& info = Info(*seller);
    info.clHorseInfo.clHorse[2].siHorseType = 3;
    info.clHorseInfo.clHorse[3].siHorseType = 9;
    // Horse 2 is both the current one and the one for sale, so the item put in place 40 counts as
    // carried by it, and the sale must also end the ride.
    info.clHorseInfo.siCurrentHorseIndex = 2;
    info.clHorseInfo.uiRiding = 1;
    const auto sell = [&](SI16 index, SI64 price) {
        Send(kSeller, GAMEMSG_REQUEST_HORSEMARKET_SELL, BodyBuilder(16).Put<SI16>(0, index).Put<SI64>(8, price).bytes);
        return TakeDB();
    };
    EXPECT_TRUE(sell(3, 500000).empty());  // type 9
    EXPECT_TRUE(sell(0, 500000).empty());  // no horse
    EXPECT_TRUE(sell(5, 500000).empty());
    info.clCharItem.clItem[40].siUnique = 5000;  // the horse carries an item
    EXPECT_TRUE(sell(2, 500000).empty());
    info.clCharItem.clItem[40].siUnique = 0;
    EXPECT_TRUE(sell(2, 0).empty());
    EXPECT_TRUE(sell(2, -500000).empty());  // its fee would be paid to the seller
    // A fixed date, so the date word in the packet can be compared.
    server->clDate.Set(12, 3, 4, 0, 0);
    // The fee is a hundredth with the fraction dropped: 512345 / 100 gives 5123. A price that is
    // no multiple of 100 makes the cut visible.
    const auto db = sell(2, 512345);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 144u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_HORSEMARKETORDERSELL);
    EXPECT_EQ(At<SI32>(db[0], 8), kMapType);
    EXPECT_EQ(At<SI32>(db[0], 12), 2);
    EXPECT_EQ(At<SI32>(db[0], 20), 601);
    EXPECT_EQ(At<SI64>(db[0], 24), 512345);
    EXPECT_EQ(At<UI32>(db[0], 32), server->clDate.GetWord());
    EXPECT_EQ(At<SI16>(db[0], 36), 3);
    EXPECT_EQ(At<SI64>(db[0], 136), 5123);
    EXPECT_EQ(info.clHorseInfo.uiRiding, 0);  // off the horse
    // The fee is entered in the money flow with the request itself; no database answer has been
    // handled at this point.
    EXPECT_EQ(server->clMoneyFlow.Get(2), 5123);
}

// Every structure's fee: the sender's village, a rate of 1..100 and the chief there.
TEST_F(HorseMarketRequest, OnlyTheStructuresChiefInHisVillageSetsAFeeOf1To100) {
    server->Install(MainManagerMember<cltRealEstateMarketManager>(),
                    new cltRealEstateMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_REALESTATEMARKET, ""));
    struct Case {
        UI16 request, db;
        SI32 rankType;
    };
    const Case cases[] = {
        {GAMEMSG_REQUEST_HORSEMARKET_SETFEE, DBMSG_REQUEST_SETHORSEMARKETFEE, RANKTYPE_HORSEMARKET},
        {GAMEMSG_REQUEST_REALESTATE_SETFEE, DBMSG_REQUEST_SETREALESTATEMARKETFEE, RANKTYPE_REALESTATEMARKET},
        {GAMEMSG_REQUEST_SUMMONMARKET_SETFEE, DBMSG_REQUEST_SETSUMMONMARKETFEE, RANKTYPE_SUMMONMARKET},
        {GAMEMSG_REQUEST_SUMMONHEROMARKET_SETFEE, DBMSG_REQUEST_SETSUMMONHEROMARKETFEE, RANKTYPE_SUMMONHEROMARKET},
        {GAMEMSG_REQUEST_SETSTOCKFEE, DBMSG_REQUEST_SETSTOCKFEE, RANKTYPE_STOCK},
        {GAMEMSG_REQUEST_SETMARKETFEE, 1416, RANKTYPE_MARKET},  // the market's header names its answer as the stock's
    };
    // The rate is at 0, and two eight-byte amounts follow at 8 and 16. Both are passed on
    // unchanged, at 24 and 32 of the database packet.
    const auto fee = [](SI32 rate) {
        return BodyBuilder(24).Put<SI32>(0, rate).Put<SI64>(8, 1000).Put<SI64>(16, 90000).bytes;
    };
    for (const Case& k : cases) {
        // Adds the request number to a failure message, which tells the rows of this loop apart.
        SCOPED_TRACE(k.request);
        // Being chief of the same kind of structure is not enough; the village has to be the one
        // the sender is in.
        MakeChief(k.rankType, kMapType + 1, 501);  // the chief of another village
        Send(kBuyer, k.request, fee(50));
        EXPECT_TRUE(TakeDB().empty());
        MakeChief(k.rankType, kMapType, 501);
        // Rates 0 and 101 lie just outside the range. The one TakeDB below covers these two and
        // the seller's request.
        Send(kBuyer, k.request, fee(0));
        Send(kBuyer, k.request, fee(101));
        Send(kSeller, k.request, fee(50));  // not the chief
        EXPECT_TRUE(TakeDB().empty());
        Send(kBuyer, k.request, fee(100));
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), 1u);
        // 0xE8, 3 is 1000 and 0x90, 0x5F, 1 is 90000, lowest byte first. Only the packet type
        // differs between the rows.
        Bytes golden = {40, 0, 0, static_cast<UI8>(k.db), static_cast<UI8>(k.db >> 8), 0, kBuyer, 0, 0xF5, 1, 0, 0,
                        kMapType, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 0xE8, 3, 0, 0, 0, 0, 0, 0, 0x90, 0x5F, 1, 0, 0, 0, 0, 0};
        EXPECT_EQ(db[0], golden);
    }
}

}  // namespace
