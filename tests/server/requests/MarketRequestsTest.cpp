// The village market: a sale's money limit, fee and order count once the market's information is
// there; the list in pages of ten with the item's price first; the buyer's quoted price; the item
// price answer (none for an item without a price entry).
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/cltGlobalValueTable.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1400Market.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg1400ItemPriceAsk.h"
#include "common/protocol/Msg1400Market.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltStrUnit.h"
#include "server/requests/MarketRequests.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// These are the ids that requests are sent under. The database ids used inside orders are
// separate: 501 for the buyer and 601 for the seller.
constexpr SI32 kBuyer = 5, kSeller = 6;
// Apples and pears get a price in SetUp. kUnsold exists as an item but has neither a price set
// here nor an order of its own.
constexpr SI16 kApple = 3000, kPear = 3001, kUnsold = 3002;
constexpr SI64 kLimit = 1000000;

// Fixture with a priced item table, a market manager and two people online. Tests send a request
// as one of them and judge it by the database messages or client packets that result; an empty
// result means the request was refused.
class MarketRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kApple, kPear, kUnsold}, ITEMTYPE_FOOD);
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kApple, 750, 1, true);
        items->SetItemPrice(kPear, 900, 1, true);
        // The manager alone does not open the market. The village's information exists only once
        // OpenMarket has called MakeUnit, and the first test relies on that gap.
        market = server->Install(MainManagerMember<cltMarketManager>(),
                                 new cltMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MARKET, ""));
        auto* globals = server->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        globals->Set("GV_MarketMoneyLimit", kLimit);
        buyer = &Person(kBuyer, 501, 40, 10000000);
        seller = &Person(kSeller, 601, 40, 1000);
        // Slot 20 is the position the sale is expected to report to the database. An order has to
        // match this count, so tests that sell a single apple first reset the slot to 1.
        Apples(Info(*seller).clCharItem.clItem[20], 10);
    }
    static void Apples(cltItem& item, SI16 count) {
        item.InitUnique(kApple);
        item.siItemNum = count;
    }
    // The village's market information with the rate per mille.
    cltFee& OpenMarket(SI32 rate) {
        // The unit is made first, because the fee is then reached through the village's
        // information. The reference returned is the live record, so a test can see a rate that
        // the server writes back.
        market->MakeUnit(kMapType);
        cltFee* fee = &server->GetStrInfo(kMapType, RANKTYPE_MARKET)->uiKindPart.clFee;
        fee->siFeeRate = rate;
        return *fee;
    }
    // The price is for one item, so the total is siPrice times siAmount. The person is left unset;
    // the server fills in the seller, which the fee test checks as 601.
    static cltTradeOrder Order(SI16 count, SI64 price) {
        cltTradeOrder o;
        o.siKind = TRADEORDER_KIND_ITEM;
        o.siPrice = price;
        o.siAmount = count;
        Apples(o.clItem, count);
        return o;
    }
    std::vector<Bytes> Sell(const cltTradeOrder& o) {
        Send(kSeller, GAMEMSG_REQUEST_SELLITEMONMARKET, BodyBuilder(120).Put(0, o).bytes);
        return TakeDB();
    }
    // Puts an order straight into the book, past the sell request and its checks. Storing and
    // indexing are two separate steps. The item starts as five apples and is then renumbered to
    // the wanted item.
    void StoreOrder(SI16 index, SI16 unique, SI64 price, SI32 personId = 601) {
        cltTradeOrder o = Order(5, price);
        o.siIndex = index;
        o.siPersonID = personId;
        o.clItem.siUnique = unique;
        ASSERT_TRUE(market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o));
        market->IndexOrder(&o);
    }
    cltItemManager* items = nullptr;
    cltMarketManager* market = nullptr;
    servertest::OnlinePerson* buyer = nullptr;
    servertest::OnlinePerson* seller = nullptr;
};

TEST_F(MarketRequest, WithoutTheMarketsInformationASaleEndsThere) {
    EXPECT_TRUE(Sell(Order(10, 100)).empty());
    OpenMarket(20);
    // The order is identical to the refused one, so the opened market alone accounts for the
    // different result.
    EXPECT_EQ(Sell(Order(10, 100)).size(), 1u);
}

TEST_F(MarketRequest, TheTotalMayReachTheLimitPlusOne) {
    OpenMarket(10);
    // The seller holds 1000, while 10 per mille of 1000001 would be about 10000. The sale at the
    // limit passes with this flag set.
    Info(*seller).uiMarketPremium = 1;
    // Integer division gives 1000002 / 10 + 1 = 100001 for one apple, so ten cost 1000010, which
    // is past the accepted 1000001.
    EXPECT_TRUE(Sell(Order(10, (kLimit + 2) / 10 + 1)).empty());
    Apples(Info(*seller).clCharItem.clItem[20], 1);
    EXPECT_EQ(Sell(Order(1, kLimit + 1)).size(), 1u);
    EXPECT_TRUE(Sell(Order(1, kLimit + 2)).empty());
    // the largest amount at the top unit price: no total past 64 bits, no sale
    cltTradeOrder huge = Order(1, 100000000000LL);
    // 100000000000 times 2147483647 is about 2.1e20, while a signed 64-bit value ends near 9.2e18.
    // A wrapped product could look smaller than the limit, so the refusal must not depend on the
    // plain multiplication.
    huge.siAmount = INT32_MAX;
    EXPECT_TRUE(Sell(huge).empty());
}

TEST_F(MarketRequest, AFeeOf100IsWaived101MustBeAffordedAndALowRateIsRaisedTo10AndKept) {
    // The reference is kept to show that the raise from 4 to 10 is stored in the village's record
    // and not just used for one sum.
    cltFee& fee = OpenMarket(4);  // raised to 10 per mille
    Info(*seller).clIP.siMoney = 100;
    Apples(Info(*seller).clCharItem.clItem[20], 1);
    // 10000 at 10 per mille is 100, which is still waived. At the original rate of 4 it would have
    // been 40.
    auto db = Sell(Order(1, 10000));  // fee 100
    ASSERT_EQ(db.size(), 1u);
    // The fee travels at offset 144, and the waived 100 is sent as 0.
    EXPECT_EQ(At<SI64>(db[0], 144), 0);
    EXPECT_EQ(fee.siFeeRate, 10);
    EXPECT_TRUE(Sell(Order(1, 10100)).empty());  // fee 101, 100 in hand
    Info(*seller).clIP.siMoney = 101;
    db = Sell(Order(1, 10100));
    ASSERT_EQ(db.size(), 1u);
    // The size is asserted before the fixed offsets are read, so a short message stops the test
    // here. The order starts at 16 and takes 120 bytes, which puts the inventory position at 136.
    ASSERT_EQ(db[0].size(), 152u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_ORDERMARKET);
    EXPECT_EQ(At<UI16>(db[0], 6), kSeller);
    EXPECT_EQ(At<SI32>(db[0], 8), ORDERMODE_SELL);
    EXPECT_EQ(At<SI32>(db[0], 12), kMapType);
    EXPECT_EQ(At<SI32>(db[0], 16 + 4), 601);
    EXPECT_EQ(At<SI32>(db[0], 16 + 20), server->clDate.GetDateVary());
    EXPECT_EQ(At<SI16>(db[0], 136), 20);
    EXPECT_EQ(db[0][138], 1);  // apples pile
    EXPECT_EQ(At<SI64>(db[0], 144), 101);
}

TEST_F(MarketRequest, FourOrdersAreTheLimitAndEightWithThePremiumFlag) {
    OpenMarket(10);
    cltPersonInfo& info = Info(*seller);
    // An account entry counts as taken once its siUnique is not zero. Four entries are filled by
    // hand with 3001 and 3002 in turn.
    for (SI32 i = 0; i < 4; ++i) info.clMarketAccount.clItem[i].siUnique = kPear + (i % 2 ? 1 : 0);
    EXPECT_TRUE(Sell(Order(10, 100)).empty());
    info.uiMarketPremium = 1;
    // With n orders held, one more is accepted for n = 4 to 7. The database never answers here, so
    // the entry is filled by hand after each sale to raise the count.
    for (SI32 n = 4; n < 8; ++n) {
        EXPECT_EQ(Sell(Order(10, 100)).size(), 1u) << n;
        info.clMarketAccount.clItem[n].siUnique = kPear;
    }
    // All eight entries are taken now. Entry 7 is emptied next, so that the refusal of nine apples
    // comes from the ten in slot 20 and not from the order limit.
    EXPECT_TRUE(Sell(Order(10, 100)).empty());
    // a count the inventory does not hold finds no position
    info.clMarketAccount.clItem[7].siUnique = 0;
    EXPECT_TRUE(Sell(Order(9, 100)).empty());
}

TEST_F(MarketRequest, TheListSendsThePriceThenPagesOfTenOrOneClearedPage) {
    // Apples at prices 100 to 122 under the even indexes 0 to 44, so the list has to cope with
    // gaps in the book.
    for (SI16 i = 0; i < 23; ++i) StoreOrder(static_cast<SI16>(i * 2), kApple, 100 + i);
    // Neither of these two orders may show up: one is for another item, the other costs more than
    // the 1000 the buyer asks for at most.
    StoreOrder(60, kPear, 100);
    StoreOrder(61, kApple, 100000);
    const auto list = [&](SI16 unique, SI64 most) {
        Send(kBuyer, GAMEMSG_REQUEST_MARKETORDERLIST, BodyBuilder(16).Put<SI16>(0, unique).Put<SI64>(8, most).bytes);
        Advance(800);
        return buyer->TakeSent();
    };
    auto sent = list(kApple, 1000);
    // One price message and three pages, since 23 orders split into 10, 10 and 3.
    ASSERT_EQ(sent.size(), 4u);
    // golden 1405: unique, price, tag 0
    Bytes price = {29, 0, 0, 0x7D, 5, 0xB8, 0x0B, 0, 0, 0, 0, 0, 0, 0xEE, 2, 0, 0, 0, 0, 0, 0};
    // The bytes written out end at 21; the resize adds zeros up to the full 29.
    price.resize(29);
    EXPECT_EQ(sent[0], price);
    const SI32 counts[] = {10, 10, 3};
    for (SI32 p = 0; p < 3; ++p) {
        // A page is the 5-byte header and ten orders of 120 bytes, and keeps that size when partly
        // filled.
        ASSERT_EQ(sent[1 + p].size(), 1205u);
        EXPECT_EQ(GetPacketType(sent[1 + p].data()), GAMEMSG_RESPONSE_MARKETORDERS);
        SI32 filled = 0;
        // Offset 4 of an order is its person. Stored orders carry 601, so a zero marks an unused
        // row.
        for (SI32 r = 0; r < 10; ++r) filled += At<SI32>(sent[1 + p], 5 + 120 * r + 4) != 0 ? 1 : 0;
        EXPECT_EQ(filled, counts[p]);
    }
    // The third page opens with i = 20, whose price is 100 + 20.
    EXPECT_EQ(At<SI64>(sent[3], 5 + 8), 120);  // the 21st order
    sent = list(kUnsold, 0);  // no order: one cleared page
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], [] {
        Bytes cleared(1205, 0);
        SetPacketSize(cleared.data(), 1205);
        SetPacketType(cleared.data(), GAMEMSG_RESPONSE_MARKETORDERS);
        return cleared;
    }());
    // Item number 0 gets no answer at all, not even the price message.
    EXPECT_TRUE(list(0, 0).empty());
}

TEST_F(MarketRequest, ABuyerQuotesTheStoredPriceAndNeverBuysHisOwnOrder) {
    StoreOrder(4, kApple, 300);
    // A copy of the stored order, so each refusal below comes from one changed field that is put
    // back before the next try.
    cltTradeOrder want = *market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 4);  // as the buyer saw it
    want.siAmount = 2;
    // The stored price is 300. A quote that differs by 1 is refused, not corrected.
    want.siPrice = 301;
    const auto buy = [&](const cltTradeOrder& o) {
        Send(kBuyer, GAMEMSG_REQUEST_BUYFROMMARKET, BodyBuilder(120).Put(0, o).bytes);
        return TakeDB();
    };
    EXPECT_TRUE(buy(want).empty());
    want.siPrice = 300;
    want.siPersonID = 501;
    EXPECT_TRUE(buy(want).empty());  // the order he names as his own
    want.siPersonID = 601;
    want.siKind = 1;
    EXPECT_TRUE(buy(want).empty());
    want.siKind = TRADEORDER_KIND_ITEM;
    // Two apples at 300 cost 600, so 599 falls one short and 600 is just enough.
    Info(*buyer).clIP.siMoney = 599;
    EXPECT_TRUE(buy(want).empty());
    Info(*buyer).clIP.siMoney = 600;
    const auto db = buy(want);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 160u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TRADEMARKET);
    EXPECT_EQ(At<SI32>(db[0], 8), kMapType);
    // The order sent on names the buyer, although the request carried the seller's 601. The
    // order's index follows at 136 and the unit price at 144.
    EXPECT_EQ(At<SI32>(db[0], 16 + 4), 501);
    EXPECT_EQ(At<SI32>(db[0], 136), 4);
    EXPECT_EQ(At<SI64>(db[0], 144), 300);
    EXPECT_EQ(At<SI16>(db[0], 152), 15);
    EXPECT_EQ(At<SI16>(db[0], 154), MARKETBUY_PLAYER);
    // the market's own purchase takes the order as it is, with no position
    cltTradeOrder system = *market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 4);
    system.siPersonID = 0;
    system.siAmount = 1;
    // Called directly and not through a request, so there is no sender: the id at offset 6 and the
    // position at 152 are both 0.
    ASSERT_TRUE(server->MarketBuy(0, 0, system, MARKETBUY_SYSTEM));
    const auto own = TakeDB();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(At<UI16>(own[0], 6), 0u);
    EXPECT_EQ(At<SI16>(own[0], 152), 0);
    EXPECT_EQ(At<SI16>(own[0], 154), MARKETBUY_SYSTEM);
}

TEST_F(MarketRequest, AnItemsPriceNamesTheAskingWindowAndAnItemWithoutAPriceEntryGetsNothing) {
    Send(kBuyer, GAMEMSG_REQUEST_ITEMPRICE, BodyBuilder(8).Put<SI16>(0, kPear).Put<SI32>(4, 77).bytes);
    Send(kBuyer, GAMEMSG_REQUEST_ITEMPRICE, BodyBuilder(8).Put<SI16>(0, 3999).Put<SI32>(4, 77).bytes);  // no entry
    const auto sent = Received(*buyer, GAMEMSG_RESPONSE_ITEMPRICE);
    // Two requests but one answer: item 3999 is passed over in silence.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 5), kPear);
    EXPECT_EQ(At<SI64>(sent[0], 13), 900);
    // The 77 from the request comes back unchanged, which lets the client match the answer to its
    // window.
    EXPECT_EQ(At<SI32>(sent[0], 21), 77);
}

}  // namespace
