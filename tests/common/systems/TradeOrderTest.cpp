/*
 * Checks the trade order record, the order book that holds buy and sell orders in numbered slots,
 * and the market manager built on top of that book. Orders are made by two helpers, put into the
 * book with SetOrder, and then looked up by matching, best-price and price-view searches. The
 * market tests add a small item table and a second step, IndexOrder, that lists a sell slot under
 * its item's type. Reports end up in the shared error list and texts in the global text manager,
 * so both are reset around each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/items/MarketQueries.h"
#include "common/items/cltItemManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltTradeOrder.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// Makes an order for an item, zeroed first so that unset fields are 0. siAmount is how much is on
// order, while siItemNum belongs to the item and is compared by IsSameKind; keeping it at 1 lets
// two orders for the same unique count as the same kind.
cltTradeOrder ItemOrder(SI16 index, SI32 person, SI64 price, SI16 unique = 100, SI32 amount = 1) {
    cltTradeOrder o{};
    o.siIndex = index;
    o.siKind = TRADEORDER_KIND_ITEM;
    o.siPersonID = person;
    o.siPrice = price;
    o.siAmount = amount;
    o.clItem.siUnique = unique;
    o.clItem.siItemNum = 1;
    return o;
}

// Makes an order for shares of a village. The village takes the part the item has in ItemOrder: it
// decides which orders are of the same kind, and SetOrder refuses a share order whose village is
// 0.
cltTradeOrder ShareOrder(SI16 index, SI32 person, SI64 price, SI32 village, SI32 amount = 10) {
    cltTradeOrder o{};
    o.siIndex = index;
    o.siKind = TRADEORDER_KIND_STOCK;
    o.siPersonID = person;
    o.siPrice = price;
    o.siAmount = amount;
    o.siVillageUnique = village;
    return o;
}

class TradeOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        g_clTextMgr.Init();
        const std::string texts = testsupport::TableBytes("422\tOrder\n1681\tNo village\n");
        // Without these two texts the refusal report of a share order without a village could not
        // be compared with "Order" and "No village".
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    }
    void TearDown() override {
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};  // reports show as boxes
    // The valid slots are 0 to 19 on each side, so index 20 is the first one outside the book.
    cltTradeOrderManager book{20};
};

TEST_F(TradeOrderTest, OrderTravelsAsItsByteLayout) {
    cltTradeOrder o = ShareOrder(7, 0x01020304, 0x0A0B0C0D0E0F1011LL, 42, 99);
    o.siDate = 1234;
    o.uiFlag = 1;
    o.clItem.siUnique = 5350;
    UI8 bytes[sizeof o];
    std::memcpy(bytes, &o, sizeof o);
    // The numbers are little-endian: index at 0, kind at 2, person at 4, price at 8, amount at 16,
    // date at 20, flag at 24 and the item's unique at 28. For example, date 1234 is 0x04D2 and is
    // stored as D2 04 00 00, and unique 5350 is 0x14E6, stored as E6 14.
    const UI8 head[] = {7, 0, 1, 0, 4, 3, 2, 1, 0x11, 0x10, 0x0F, 0x0E, 0x0D, 0x0C, 0x0B, 0x0A, 99, 0, 0, 0,
                        0xD2, 0x04, 0, 0, 1, 0, 0, 0, 0xE6, 0x14};
    EXPECT_EQ(std::memcmp(bytes, head, sizeof head), 0);
    // The village sits behind the item data, at offset 112. Moving any field before it changes
    // what the other side of a connection or a stored record would read.
    EXPECT_EQ(bytes[112], 42);
}

// The refusal flag is the byte at 24: what a peer leaves in the three bytes after it flags nothing.
TEST_F(TradeOrderTest, TheRefusalFlagIsTheOneByteAt24) {
    UI8 bytes[sizeof(cltTradeOrder)];
    const cltTradeOrder plain = ItemOrder(3, 1, 40, 300, 2);
    std::memcpy(bytes, &plain, sizeof bytes);
    bytes[25] = bytes[26] = bytes[27] = 0xFF;
    cltTradeOrder read;
    std::memcpy(&read, bytes, sizeof read);
    EXPECT_EQ(read.uiFlag, 0);
    // The order goes in with the stray bytes still set, so the search that follows shows they do
    // not hide it: 40 is found.
    book.SetOrder(ORDERMODE_SELL, &read);
    SI64 price = 0;
    SI32 amount = 0;
    ASSERT_TRUE(book.GetLowestItemSell(300, &price, &amount));
    EXPECT_EQ(price, 40);

    bytes[24] = 1;
    std::memcpy(&read, bytes, sizeof read);
    // Slot 3 already holds the unflagged order, and this call replaces it. As it was the single
    // sell order for item 300, the search now finds nothing.
    book.SetOrder(ORDERMODE_SELL, &read);
    EXPECT_FALSE(book.GetLowestItemSell(300, &price, &amount));
}

TEST_F(TradeOrderTest, StockOrderFormFillsAShareOrderOverAnyEarlierContent) {
    // The order starts out full of item data, a flag and filler bytes, so that anything
    // SetStockOrder fails to overwrite shows up in the byte comparison.
    cltTradeOrder o = ItemOrder(9, 77, 5, 4321, 3);
    o.uiFlag = 1;
    std::memset(o.uiFurther, 0xAB, sizeof o.uiFurther);
    // The arguments are person, price, amount, date and village. Price 1500 is 0x05DC, hence DC 05
    // at offset 8 below, and village 33 lands at offset 112. The index goes from 9 back to 0.
    o.SetStockOrder(0, 1500, 12, 0, 33);
    UI8 bytes[sizeof o];
    std::memcpy(bytes, &o, sizeof o);
    UI8 want[sizeof o] = {};
    const UI8 head[] = {0, 0, 1, 0, 0, 0, 0, 0, 0xDC, 0x05, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0};
    std::memcpy(want, head, sizeof head);
    want[112] = 33;
    EXPECT_EQ(std::memcmp(bytes, want, sizeof want), 0);
    o.SetStockOrder(5, 1, 2, 6, 7);
    EXPECT_EQ(o.siPersonID, 5);
    EXPECT_EQ(o.siDate, 6);
}

TEST_F(TradeOrderTest, SetOrderStoresClearsRefusesAndLogsOutsideTheBook) {
    cltTradeOrder a = ItemOrder(3, 5, 100);
    ASSERT_TRUE(book.SetOrder(ORDERMODE_SELL, &a));
    EXPECT_EQ(book.GetOrder(ORDERMODE_SELL, 3)->siPersonID, 5);
    EXPECT_EQ(book.GetOrder(ORDERMODE_BUY, 3)->siPersonID, 0);
    EXPECT_EQ(book.CountOrders(ORDERMODE_SELL), 1);
    // A price of 0 is the way to withdraw an order: SetOrder still returns true, but empties the
    // slot. An empty slot is recognised by person 0.
    a.siPrice = 0;  // withdrawn
    ASSERT_TRUE(book.SetOrder(ORDERMODE_SELL, &a));
    EXPECT_EQ(book.GetOrder(ORDERMODE_SELL, 3)->siPersonID, 0);
    EXPECT_EQ(book.CountOrders(ORDERMODE_SELL), 0);

    const cltTradeOrder noVillage = ShareOrder(1, 5, 100, 0);
    EXPECT_FALSE(book.SetOrder(ORDERMODE_BUY, &noVillage));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Order");
    EXPECT_EQ(errors[0].text, "No village");
    EXPECT_EQ(book.GetOrder(ORDERMODE_BUY, 1)->siPersonID, 0);

    const cltTradeOrder outside = ShareOrder(20, 5, 300, 9);
    // The log's folder has to exist first; otherwise a missing file would not show that the client
    // skipped logging.
    dir.MakeDir("Config");
    EXPECT_FALSE(book.SetOrder(ORDERMODE_SELL, &outside));
    EXPECT_FALSE(dir.Exists("Config/ErrorLog.log"));  // only the server logs
    main.siProgramMode = PROGRAMMODE_SERVER;
    EXPECT_FALSE(book.SetOrder(ORDERMODE_SELL, &outside));
    // GetOrder gives null for an index outside the book, unlike an empty slot inside it, which
    // gives an order with person 0.
    EXPECT_EQ(book.GetOrder(ORDERMODE_SELL, 20), nullptr);
    ASSERT_TRUE(dir.Exists("Config/ErrorLog.log"));
    EXPECT_NE(dir.Read("Config/ErrorLog.log").find("SetOrder():0 ordermode:1 index:20 type:1 villageunique:9 price:300"),
              std::string::npos);
}

TEST_F(TradeOrderTest, FindMatchTakesTheBestCounterOrderOfAnotherPersonAndTheLastOfEqualPrices) {
    // The buyer below is person 1 with a limit of 100. That leaves slot 1 at 95 as the single
    // candidate, until slot 5 adds an equal price.
    cltTradeOrder sells[] = {ItemOrder(0, 1, 90), ItemOrder(1, 2, 95), ItemOrder(2, 3, 101), ItemOrder(3, 4, 95, 200)};
    for (auto& o : sells) book.SetOrder(ORDERMODE_SELL, &o);
    const cltTradeOrder buy = ItemOrder(0, 1, 100);
    const cltTradeOrder* m = book.FindMatch(ORDERMODE_BUY, &buy);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->siIndex, 1);  // A's own 90 skipped, 101 too dear, item 200 another kind
    cltTradeOrder same = ItemOrder(5, 6, 95);
    book.SetOrder(ORDERMODE_SELL, &same);
    // Slots 1 and 5 both ask 95 and the higher slot wins. The lowest and highest price searches
    // break ties the other way, so the two rules must not be merged.
    EXPECT_EQ(book.FindMatch(ORDERMODE_BUY, &buy)->siIndex, 5);

    cltTradeOrder buys[] = {ItemOrder(0, 7, 120), ItemOrder(1, 8, 130), ItemOrder(2, 9, 130)};
    for (auto& o : buys) book.SetOrder(ORDERMODE_BUY, &o);
    const cltTradeOrder sell = ItemOrder(9, 1, 125);
    // A seller at 125 can take bids of 125 or more: 120 is out, the two bids of 130 tie, and slot
    // 2 wins as the last. At 131 no bid is high enough and the result is null.
    EXPECT_EQ(book.FindMatch(ORDERMODE_SELL, &sell)->siIndex, 2);
    const cltTradeOrder dear = ItemOrder(9, 1, 131);
    EXPECT_EQ(book.FindMatch(ORDERMODE_SELL, &dear), nullptr);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(TradeOrderTest, LowestAndHighestSearchesKeepTheFirstOfEqualPrices) {
    // The amounts 7 and 8 tell the two orders at 400 apart, so the amount that comes back shows
    // which slot was chosen. Village 4's cheaper 100 must not leak into the answer for village 3.
    cltTradeOrder sells[] = {ShareOrder(0, 1, 500, 3), ShareOrder(1, 2, 400, 3, 7), ShareOrder(2, 3, 400, 3, 8),
                             ShareOrder(3, 4, 100, 4), ShareOrder(4, 5, kNoSellPrice, 5)};
    for (auto& o : sells) book.SetOrder(ORDERMODE_SELL, &o);
    SI64 price = 0;
    SI32 amount = 0;
    ASSERT_TRUE(book.GetLowestSell(3, &price, &amount));
    EXPECT_EQ(price, 400);
    EXPECT_EQ(amount, 7);
    EXPECT_FALSE(book.GetLowestSell(5, &price, &amount));  // only at the no-price mark
    EXPECT_FALSE(book.GetLowestSell(6, &price, &amount));

    cltTradeOrder buys[] = {ShareOrder(0, 1, 200, 3, 1), ShareOrder(1, 2, 300, 3, 2), ShareOrder(2, 3, 300, 3, 3),
                            ShareOrder(3, 4, 900, 4, 0)};
    for (auto& o : buys) book.SetOrder(ORDERMODE_BUY, &o);
    ASSERT_TRUE(book.GetHighestBuy(3, &price, &amount));
    EXPECT_EQ(amount, 2);
    EXPECT_FALSE(book.GetHighestBuy(4, &price, &amount));  // nothing left to buy

    // These go into slots 10 and 11, clear of the share orders already on the sell side in slots 0
    // to 4.
    cltTradeOrder items[] = {ItemOrder(10, 1, 50, 300, 4), ItemOrder(11, 2, 60, 300, 5)};
    items[0].uiFlag = 1;
    for (auto& o : items) book.SetOrder(ORDERMODE_SELL, &o);
    ASSERT_TRUE(book.GetLowestItemSell(300, &price, &amount));
    EXPECT_EQ(price, 60);  // the flagged cheaper order is left out
    // Person 2 holds sell slots 1 and 11 and buy slot 1. Deleting works on both sides of the book,
    // which the empty buy slot below confirms.
    book.DeleteOrdersOf(2);
    EXPECT_FALSE(book.GetLowestItemSell(300, &price, &amount));
    EXPECT_EQ(book.GetOrder(ORDERMODE_BUY, 1)->siPersonID, 0);
}

TEST_F(TradeOrderTest, PriceViewListsTheEightBestWithTheAveragesOfAll) {
    // The ten prices are 10 to 100 in mixed order. The view shows the cheapest eight, 10 to 80,
    // but the average covers all ten: 550 / 10 = 55.
    const SI64 sellPrices[] = {50, 20, 90, 10, 70, 30, 100, 40, 60, 80};
    for (SI16 i = 0; i < 10; ++i) {
        cltTradeOrder o = ItemOrder(i, 1 + i, sellPrices[i]);
        book.SetOrder(ORDERMODE_SELL, &o);
    }
    // Another item at price 1 would come first and pull the average down if the view did not
    // filter by kind.
    cltTradeOrder other = ItemOrder(10, 50, 1, 999);
    book.SetOrder(ORDERMODE_SELL, &other);
    for (SI16 i = 0; i < 3; ++i) {
        cltTradeOrder o = ItemOrder(i, 20 + i, 5 + i);
        book.SetOrder(ORDERMODE_BUY, &o);
    }
    // The view fills arrays of eight. Sells run from the cheapest up and buys from the dearest
    // down, 7, 6, 5; entries beyond the orders found come back with person 0.
    cltTradeOrder sells[8], buys[8];
    // Starting at -1 makes an average that was not written stand out, since 0 is what an empty
    // side gives.
    SI64 sellAverage = -1, buyAverage = -1;
    const cltTradeOrder key = ItemOrder(0, 0, 1);
    book.GetPriceView(&key, sells, buys, &sellAverage, &buyAverage);
    for (SI32 i = 0; i < 8; ++i) EXPECT_EQ(sells[i].siPrice, 10 * (i + 1)) << i;
    EXPECT_EQ(buys[0].siPrice, 7);
    EXPECT_EQ(buys[2].siPrice, 5);
    EXPECT_EQ(buys[3].siPersonID, 0);
    EXPECT_EQ(sellAverage, 55);
    EXPECT_EQ(buyAverage, 6);
}

// The searches look only at the slots listed under the order's item or village: after any mix of
// placings, replacements, clearings, price changes in place and deletions they answer what a scan of
// every slot answers.
TEST_F(TradeOrderTest, SearchesAgreeWithAScanOfEverySlotAfterAnyChanges) {
    // This is the plain reference for FindMatch. It walks the opposite side in slot order and
    // skips empty slots, the asker's own orders and prices beyond the limit.
    auto scanMatch = [&](SI32 mode, const cltTradeOrder& order) {
        const bool sell = mode == ORDERMODE_SELL;
        const cltTradeOrder* best = nullptr;
        for (SI32 i = 0; i < book.GetCapacity(); ++i) {
            const cltTradeOrder& o = *book.GetOrder(sell ? ORDERMODE_BUY : ORDERMODE_SELL, i);
            if (o.siPersonID == 0 || o.siPersonID == order.siPersonID || o.siKind != order.siKind) continue;
            if (sell ? o.siPrice < order.siPrice : o.siPrice > order.siPrice) continue;
            // The comparison is strict, so an equal price replaces the earlier find. That
            // reproduces FindMatch's rule that the last of equal prices wins.
            if (best && (sell ? o.siPrice < best->siPrice : o.siPrice > best->siPrice)) continue;
            if (cltTradeOrderManager::IsSameKind(&o, &order)) best = &o;
        }
        return best;
    };
    // A fixed seed repeats the same sequence of changes in each run, so a failing step number can
    // be reached again.
    platform::SeedGameRand(7);
    auto draw = [](SI32 n) { return static_cast<SI32>(platform::GameRand() % static_cast<UI32>(n)); };
    auto randomOrder = [&](SI16 index) {
        const SI32 person = 1 + draw(4);
        // One price in five is 0 and so clears the slot. The rest are 10 to 60 in steps of ten,
        // and with four persons, three items and two villages this makes ties and replacements
        // frequent.
        const SI64 price = draw(5) == 0 ? 0 : 10 + draw(6) * 10;
        return draw(3) == 0 ? ShareOrder(index, person, price, 3 + draw(2))
                            : ItemOrder(index, person, price, static_cast<SI16>(100 + draw(3)));
    };
    for (SI32 step = 0; step < 3000; ++step) {
        const SI32 mode = draw(2) == 0 ? ORDERMODE_SELL : ORDERMODE_BUY;
        const SI16 index = static_cast<SI16>(draw(20));
        switch (draw(10)) {
        case 0: book.DeleteOrdersOf(1 + draw(4)); break;
        // This write goes past SetOrder, so the book gets no notice of it. The searches must read
        // prices from the slots when asked and not rely on a stored price order. The slot may be
        // empty; with person 0 it stays ignored.
        case 1: book.GetOrder(mode, index)->siPrice = 10 + draw(6) * 10; break;  // a price changed in place
        default: {
            const cltTradeOrder o = randomOrder(index);
            book.SetOrder(mode, &o);
        }
        }
        const cltTradeOrder ask = randomOrder(0);
        // A price of 0 means withdrawal, so it makes no sense as a limit to search with.
        if (ask.siPrice == 0) continue;
        // Pointers are compared, not contents, so both searches must choose the very same slot or
        // both give null.
        for (SI32 m : {ORDERMODE_SELL, ORDERMODE_BUY})
            ASSERT_EQ(book.FindMatch(m, &ask), scanMatch(m, ask)) << "step " << step;
        cltTradeOrder sells[8], buys[8];
        SI64 sellAverage = 0, buyAverage = 0;
        book.GetPriceView(&ask, sells, buys, &sellAverage, &buyAverage);
        // Index 0 gathers the sell side and index 1 the buy side. The asker's own orders count
        // here, unlike in matching, because the price view does not filter by person.
        SI64 sums[2] = {}, counts[2] = {};
        for (SI32 i = 0; i < book.GetCapacity(); ++i)
            for (SI32 side = 0; side < 2; ++side) {
                const cltTradeOrder& o = *book.GetOrder(side == 0 ? ORDERMODE_SELL : ORDERMODE_BUY, i);
                if (o.siPersonID == 0 || !cltTradeOrderManager::IsSameKind(&o, &ask)) continue;
                sums[side] += o.siPrice;
                ++counts[side];
            }
        // The average is a whole-number division, and a side without orders gives 0.
        ASSERT_EQ(sellAverage, counts[0] ? sums[0] / counts[0] : 0) << "step " << step;
        ASSERT_EQ(buyAverage, counts[1] ? sums[1] / counts[1] : 0) << "step " << step;
        // Occupied slots have a price above 0, so a first price of 0 must mean that there is no
        // sell order of this kind.
        ASSERT_EQ(sells[0].siPrice == 0, counts[0] == 0) << "step " << step;
    }
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(TradeOrderTest, KindComparisonsReportUnknownKinds) {
    // Orders a and b differ only in their slot index, which IsSameOrder leaves out of the
    // comparison. Order c differs in its village, so it is already of another kind.
    const cltTradeOrder a = ShareOrder(0, 1, 10, 3), b = ShareOrder(1, 1, 10, 3), c = ShareOrder(1, 1, 10, 4);
    EXPECT_TRUE(cltTradeOrderManager::IsSameKind(&a, &b));
    EXPECT_TRUE(cltTradeOrderManager::IsSameOrder(&a, &b));
    EXPECT_FALSE(cltTradeOrderManager::IsSameKind(&a, &c));
    cltTradeOrder i1 = ItemOrder(0, 1, 10), i2 = ItemOrder(0, 1, 10);
    i2.clItem.siItemNum = 2;  // counts are compared
    EXPECT_FALSE(cltTradeOrderManager::IsSameKind(&i1, &i2));
    EXPECT_FALSE(cltTradeOrderManager::IsSameKind(&a, &i1));
    cltTradeOrder odd = a, odd2 = a;
    // Both sides get the same unknown kind, 2. Comparing a known kind with a different known one
    // just gives false without a report, so exactly two reports are expected, one from each
    // function.
    odd.siKind = odd2.siKind = 2;
    EXPECT_FALSE(cltTradeOrderManager::IsSameKind(&odd, &odd2));
    EXPECT_FALSE(cltTradeOrderManager::IsSameOrder(&odd, &odd2));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "cltTradeOrderManager::IsSameKind()");
    EXPECT_EQ(errors[0].text, "fd98yj:2");
    EXPECT_EQ(errors[1].caption, "fd93");
    EXPECT_EQ(errors[1].text, "fd983:2");
}

TEST_F(TradeOrderTest, MyOrdersHoldEightReplacedByKeyAndIndex) {
    // The list has eight entries, filled in order, so entry i holds the order with index i and a
    // ninth order is refused.
    for (SI16 i = 0; i < 8; ++i) {
        const cltTradeOrder o = ItemOrder(i, 1, 10);
        EXPECT_TRUE(book.SetMyOrder(1, &o));
    }
    const cltTradeOrder ninth = ItemOrder(8, 1, 10);
    EXPECT_FALSE(book.SetMyOrder(1, &ninth));
    const cltTradeOrder update = ItemOrder(3, 1, 77);
    EXPECT_TRUE(book.SetMyOrder(1, &update));
    EXPECT_EQ(book.GetMyOrder(3).clOrder.siPrice, 77);
    // Amount 0 marks the order as finished: the call succeeds and frees the entry.
    const cltTradeOrder done = ItemOrder(3, 1, 77, 100, 0);
    EXPECT_TRUE(book.SetMyOrder(1, &done));
    EXPECT_EQ(book.GetMyOrder(3).clOrder.siPersonID, 0);
    EXPECT_TRUE(book.SetMyOrder(1, &ninth));  // the freed entry
    // GetMyOrder takes the position in the list, not the order's index. The order with index 8 has
    // moved into entry 3, the one just freed.
    EXPECT_EQ(book.GetMyOrder(3).clOrder.siIndex, 8);
}

// ---- the market manager over a small item table ----
class MarketTest : public TradeOrderTest {
protected:
    void SetUp() override {
        TradeOrderTest::SetUp();
        items = main.Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->InitItemTypes();
        // Four items share type 2 and item 200 stands alone in type 7, so the tests can tell lists
        // of different types apart.
        for (auto [unique, type] : {std::pair{100, 2}, {101, 2}, {5350, 2}, {7185, 2}, {200, 7}}) {
            cltItem item;
            item.InitUnique(static_cast<SI16>(unique));
            ASSERT_GT(items->AddItemInfo(0, 0, "Item", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                         nullptr, false, 0),
                      0);
        }
        // The market manager is made in server mode although the main object runs as a client,
        // because a client's market manager has no order book.
        market = main.Install(MainManagerMember<cltMarketManager>(), new cltMarketManager(nullptr, PROGRAMMODE_SERVER, 4, ""));
    }
    // Placing an order takes two calls: the book stores it in its sell slot, then IndexOrder lists
    // that slot under the item's type. The same pair with price 0 withdraws it from both, so
    // leaving out the second call would let index and book drift apart.
    void Put(const cltTradeOrder& o) {
        market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o);
        market->IndexOrder(&o);
    }
    cltItemManager* items = nullptr;
    cltMarketManager* market = nullptr;
};

TEST_F(MarketTest, TypeIndexFollowsTheBookThroughSwapRemoval) {
    const SI32 type = items->GetItemType(100);
    // The list for this type grows to 4, 9, 12. Repeating slot 12 adds nothing, and item 200 goes
    // to another list. Withdrawing 4 moves 12 into its place, giving 12, 9.
    Put(ItemOrder(4, 1, 10, 100));
    Put(ItemOrder(9, 2, 20, 101));
    Put(ItemOrder(12, 3, 30, 100));
    Put(ItemOrder(12, 3, 35, 100));  // already listed
    Put(ItemOrder(1, 4, 30, 200));
    ASSERT_EQ(market->GetTypeCount(type), 3);
    Put(ItemOrder(4, 1, 0, 100));  // withdrawn: the last moves into its place
    ASSERT_EQ(market->GetTypeCount(type), 2);
    EXPECT_EQ(market->GetTypeSlot(type, 0), 12);
    EXPECT_EQ(market->GetTypeSlot(type, 1), 9);
    // Removing 9 leaves 12 alone, and slot 4 is then appended behind it, so the list does not stay
    // in slot order.
    Put(ItemOrder(9, 2, 0, 101));
    Put(ItemOrder(4, 1, 10, 100));
    EXPECT_EQ(market->GetTypeSlot(type, 1), 4);
    // Rebuilding from the book must give the same counts as the step-by-step updates: slots 12 and
    // 4 for this type and slot 1 for the other.
    market->RebuildIndex();
    EXPECT_EQ(market->GetTypeCount(type), 2);
    EXPECT_EQ(market->GetTypeCount(items->GetItemType(200)), 1);
}

TEST_F(MarketTest, RandomOrderItemNeverGivesTheExcludedUniques) {
    const SI32 type = items->GetItemType(100);
    EXPECT_EQ(market->RandomOrderItem(type), 0);
    Put(ItemOrder(0, 1, 10, 5350));
    Put(ItemOrder(1, 1, 10, 7185));
    // Two orders are listed, yet the answer is 0, as both items are excluded. A caller must take 0
    // as no item.
    EXPECT_EQ(market->RandomOrderItem(type), 0);
    Put(ItemOrder(2, 1, 10, 101));
    platform::SeedGameRand(7);
    // Two of the three listed orders are excluded, so fifty draws would very likely expose a wrong
    // pick.
    for (SI32 i = 0; i < 50; ++i) EXPECT_EQ(market->RandomOrderItem(type), 101);
}

TEST_F(MarketTest, LowestPricesAndTheItemsQueryComeFromTheBook) {
    Put(ItemOrder(0, 1, 70, 100, 3));
    Put(ItemOrder(1, 2, 50, 100, 4));
    cltTradeOrder flagged = ItemOrder(2, 3, 10, 100, 5);
    flagged.uiFlag = 1;
    Put(flagged);
    SI64 price = 0;
    SI32 value = 0;
    // GetLowestPrice answers from what the last RefreshLowestPrices stored, not from the book, so
    // newly placed orders stay unseen until the next refresh.
    EXPECT_FALSE(market->GetLowestPrice(100, &price, &value));  // not refreshed yet
    market->RefreshLowestPrices();
    ASSERT_TRUE(market->GetLowestPrice(100, &price, &value));
    EXPECT_EQ(price, 50);
    EXPECT_EQ(value, 4);
    EXPECT_FALSE(market->GetLowestPrice(101, &price, &value));

    SI32 count = 0;
    // The item code asks for the price through this service, which must reach the market manager
    // installed in the main object. It gives the same unflagged order, 50 with amount 4.
    ASSERT_TRUE(MainService<cltMarketQueries>().GetItemMarketPrice(100, price, count));
    EXPECT_EQ(price, 50);
    EXPECT_EQ(count, 4);
    // This search does not leave out flagged orders: slot 2 at price 10 wins, although the lowest
    // price above was 50.
    EXPECT_EQ(market->FindCheapestAtMost(100, 60)->siIndex, 2);
    EXPECT_EQ(market->FindCheapestAtMost(101, 60), nullptr);
    EXPECT_EQ(market->FindCheapestAtMost(30000, 60), nullptr);
}

TEST_F(MarketTest, ShownOrdersStopAtAHundred) {
    cltMarketManager client(nullptr, PROGRAMMODE_CLIENT, 4, "");
    EXPECT_EQ(client.GetOrderBook(), nullptr);
    SI64 price;
    SI32 count;
    EXPECT_FALSE(client.GetItemMarketPrice(100, price, count));
    const cltTradeOrder o = ItemOrder(0, 1, 10);
    for (SI32 i = 0; i < 100; ++i) ASSERT_TRUE(client.AddShownOrder(o));
    // The list takes a hundred shown orders and refuses the next one. The same order is added each
    // time, so duplicates count as separate entries.
    EXPECT_FALSE(client.AddShownOrder(o));
    EXPECT_TRUE(client.bChanged);
}

}  // namespace
