/*
 * Drives the market's server steps on an order book in memory and checks the orders, database
 * messages and log files that come out. In the first fixture a test puts sell orders in the book,
 * sets the frame counter, prices or scripted random numbers, and calls ServerStep; purchases land
 * in the fake server, while a hook catches the messages, which are then picked out by type. The
 * second fixture does the same for the new market's monthly upkeep and timed reports, with date
 * and clock passed in as arguments. A step acts on the frame and random script it finds, so these
 * must be set before the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NStatistics.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1400MarketUpkeep.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMarketStatistics.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"
#include "tests/support/FakeServerCore.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MinisterRecords.h"
#include "tests/support/TestMainObject.h"

namespace {

// Keeps the link and its own copy of the bytes, so a test can look at a message after the sender's
// buffer has gone.
struct Sent {
    SI32 link;
    std::vector<UI8> bytes;
    // The type lies at byte 3, an odd offset, so it is copied out instead of being read through a
    // pointer. The message must have at least 5 bytes.
    UI16 Type() const {
        UI16 t;
        std::memcpy(&t, bytes.data() + 3, sizeof t);
        return t;
    }
    // T must be the struct of this message and no longer than its bytes, since sizeof(T) bytes are
    // copied from the start. The tests pick messages by type first and then name the matching
    // struct.
    template <class T>
    T As() const {
        T r;
        std::memcpy(&r, bytes.data(), sizeof r);
        return r;
    }
};

// Makes a sell order for 5 pieces of one item. The date counts in days and matters only to the
// price cut of a new-day step, so tests that call ServerStep(false) leave it at 0.
cltTradeOrder Sell(SI16 index, SI32 person, SI64 price, SI16 unique, SI32 date = 0) {
    cltTradeOrder o{};
    o.siIndex = index;
    o.siKind = TRADEORDER_KIND_ITEM;
    o.siPersonID = person;
    o.siPrice = price;
    o.siAmount = 5;
    o.siDate = date;
    o.clItem.siUnique = unique;
    o.clItem.siItemNum = 1;
    return o;
}

class MarketStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The fixed clock gives the statistics log a known name, as the day is part of it.
        platform::SetFakeLocalTime({2026, 12, 0, 27, 10, 0, 0, 0});
        dir.MakeDir("Config");
        // Returning true tells the market that the message was sent; nothing leaves the test.
        main.onSendDBMsg = [this](SI32 link, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.push_back({link, std::vector<UI8>(b, b + n)});
            return true;
        };
        today.Set(4, 3, 10, 0, 0);
        main.uiGameDate = today.GetWord();
        items = main.Install(MainManagerMember<cltItemManager>(), new cltItemManager());
        items->InitItemTypes();
        // Items 100 and 101 share type 2, and 102 has type 7, so a draw by type can meet an item
        // that is too dear or a type without orders.
        for (auto [unique, type, name] : {std::tuple{100, 2, "Iron Sword"}, {101, 2, "Bow"}, {102, 7, "Cap"}}) {
            cltItem item;
            item.InitUnique(unique);
            ASSERT_GT(items->AddItemInfo(0, 0, name, type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                                         nullptr, false, 0),
                      0);
        }
        items->pclItemPrice = new cltItemPriceTable(items);
        market = main.Install(MainManagerMember<cltMarketManager>(), new cltMarketManager(nullptr, PROGRAMMODE_SERVER, 4, ""));
        statistics = main.Install(MainManagerMember<NStatistics>(), new NStatistics());
    }
    // The fake clock and the random script are global to the process and would otherwise carry
    // over into later tests.
    void TearDown() override {
        platform::ClearFakeLocalTime();
        platform::ClearGameRandScript();
    }
    // An order has to go into both the book and the type index. The index does not follow the book
    // by itself, as the rebuild test below shows by leaving the second call out.
    void Put(const cltTradeOrder& o) {
        market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o);
        market->IndexOrder(&o);
    }
    std::vector<Sent> Of(UI16 type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.Type() == type) out.push_back(s);
        return out;
    }
    // Price and average are set to the same value, so a limit worked out from either of them comes
    // out the same.
    void SetItemPrice(SI32 unique, SI64 price) {
        cltItemPriceEntry* e = items->pclItemPrice->GetEntry(unique);
        ASSERT_NE(e, nullptr);
        e->siPrice = price;
        e->fAverage = static_cast<double>(price);
    }

    testsupport::TempGameFolder dir;
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    testsupport::FakeServerCore server;  // the server's market purchase
    cltDate today;
    cltItemManager* items = nullptr;
    cltMarketManager* market = nullptr;
    NStatistics* statistics = nullptr;
    std::vector<Sent> sent;
};

TEST_F(MarketStepTest, OrdersThatWaitedThirtyDaysLoseTheRateAtLeastTwo) {
    // Today as a day number, so an order's age is a plain subtraction.
    const SI32 days = today.GetDateVary();
    // With no rate, 1 % of anything plays no part and the minimum applies: 1000 - 2 = 998.
    Put(Sell(5, 7, 1000, 101, days - 31));
    market->ServerStep(true);  // no finance ministry: the least cut of 2
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 5)->siPrice, 998);
    sent.clear();
    // the finance ministry's price drop rate, as the database gave it
    cltMinisterMgr* ministers = main.Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    sIzoInfo izo{};
    // A rate of 1 means one percent. 1000 loses 10 and becomes 990; 1 % of 150 is below the
    // minimum, so 2 is taken and 148 is left; a price of 1 stops at 0 instead of going negative.
    izo.siPriceDropRate = 1;
    ASSERT_TRUE(ministers->GetIzo()->SetInfoFromDB(testsupport::MinisterInfoRecord(DBMSG_RESPONSE_GETIZOINFO, izo).data()));
    // Exactly 30 days is already old enough, while 29 is not.
    Put(Sell(0, 7, 150, 100, days - 30));
    Put(Sell(1, 7, 1, 100, days - 40));
    Put(Sell(2, 7, 1000, 100, days - 29));  // too young
    Put(Sell(3, 7, 1000, 101, days - 31));
    // Without the new-day flag no price is cut, however old the order is.
    market->ServerStep(false);
    EXPECT_TRUE(Of(DBMSG_REQUEST_MARKET_REDUCEPRICE).empty());
    main.uiFrame = 1;  // no other step falls due
    market->ServerStep(true);
    cltTradeOrderManager* book = market->GetOrderBook();
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 0)->siPrice, 148);
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 1)->siPrice, 0);
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 2)->siPrice, 1000);
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 3)->siPrice, 990);
    // The cut sets the order's date to today, so its waiting time starts again. That is why order
    // 5, cut in the first step, is not cut a second time here and three requests come out instead
    // of four.
    EXPECT_EQ(book->GetOrder(ORDERMODE_SELL, 0)->siDate, days);
    const auto requests = Of(DBMSG_REQUEST_MARKET_REDUCEPRICE);
    ASSERT_EQ(requests.size(), 3u);
    const auto first = requests[0].As<sDBRequest_MarketReducePrice>();
    EXPECT_EQ(requests[0].bytes.size(), 136u);
    cltTradeOrder stored;
    // The message carries the order as raw bytes, so it is copied into a real cltTradeOrder before
    // its fields are read.
    std::memcpy(&stored, first.uiOrder, sizeof stored);
    EXPECT_EQ(stored.siPrice, 148);
    EXPECT_EQ(first.siPriceBefore[0], 150);
    // The message has room for further orders, but each cut went out in a request of its own, so
    // the second place stays 0.
    EXPECT_EQ(first.siPriceBefore[1], 0);
}

TEST_F(MarketStepTest, TheTypeIndexIsRebuiltEveryTwentyThousandFrames) {
    const cltTradeOrder o = Sell(4, 7, 10, 100);
    // Going around Put leaves the order out of the type index, so the count can rise only through
    // a rebuild. Frame 19999 must not cause one, and frame 20000 must.
    market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o);  // not indexed
    const SI32 type = items->GetItemType(100);
    main.uiFrame = 19999;
    market->ServerStep(false);
    EXPECT_EQ(market->GetTypeCount(type), 0);
    main.uiFrame = 20000;
    market->ServerStep(false);
    EXPECT_EQ(market->GetTypeCount(type), 1);
}

TEST_F(MarketStepTest, SystemBuyingTakesOneItemOfACheapOrder) {
    // The limit is 150 % of this price: 1500 is still accepted and 1501 is not.
    SetItemPrice(100, 1000);
    SetItemPrice(101, 60000000);  // too dear for the system
    Put(Sell(0, 7, 1501, 100));   // above 150 %
    Put(Sell(1, 8, 1500, 100));
    // The order costs only 10, but its item is priced at 60000000. The item's own price rules it
    // out, not the order's.
    Put(Sell(2, 9, 10, 101));
    market->uiSystemBuyFrames = 10;
    main.uiFrame = 10;
    const SI32 type = items->GetItemType(100);
    ASSERT_EQ(type, 2);
    // The first number picks the item type and the second picks among that type's acceptable
    // orders. Only order 1 is left there, so 0 selects it.
    platform::ScriptGameRand({1, 0});  // type list position 1 (type 2), the first cheap order
    market->ServerStep(false);
    // one item of the order, through the server's purchase
    ASSERT_EQ(server.marketBuys.size(), 1u);
    const auto& bought = server.marketBuys[0];
    EXPECT_EQ(bought.kind, 2);
    EXPECT_EQ(bought.buyerId, 0);
    EXPECT_EQ(bought.village, 0);
    // The order handed on is a changed copy: seller 8 becomes 0 and the amount 5 becomes 1, while
    // price and index stay, so the purchase can still find the original.
    EXPECT_EQ(bought.order.siPersonID, 0);
    EXPECT_EQ(bought.order.siAmount, 1);
    EXPECT_EQ(bought.order.siPrice, 1500);
    EXPECT_EQ(bought.order.siIndex, 1);
    EXPECT_EQ(market->siPurchaseTotal, 1500);
    EXPECT_EQ(statistics->GetValue("Item", 100, "SystemBuy"), 1);
    EXPECT_EQ(statistics->GetValue("Item", 100, "SystemBuyPrice"), 1500);
    EXPECT_EQ(statistics->GetText("Item", 100, "Name"), "Iron Sword");
    // The space in the name is written as an underscore, which keeps the name one word in the
    // file.
    EXPECT_NE(dir.Read("Config/SystemBuyItemStatistics_20261227.log").find("100\tIron_Sword\t1\t1500\n"), std::string::npos);

    // One number is enough, because a type without orders leaves nothing to choose from.
    platform::ScriptGameRand({7});  // type 7: no order
    market->ServerStep(false);
    EXPECT_EQ(server.marketBuys.size(), 1u);
}

TEST_F(MarketStepTest, CashBuyingStopsOnceItsShareOfTheBudgetIsSpent) {
    // For cash items the limit is 90 % of the price, so 900 is accepted and 950 is not.
    SetItemPrice(102, 1000);
    Put(Sell(0, 7, 950, 102));  // above 90 %
    Put(Sell(1, 8, 900, 102));
    market->siCashItem[3] = 102;
    market->siCashBuyFrames = 5;
    // The spent sum is compared before a purchase, not after it. At 0 the first 900 is bought, at
    // 900 the second, since 900 is below 1,500; at 1800 the third step buys nothing. The total may
    // therefore pass the share by part of one purchase.
    market->siCashBudget = 1500000;  // 1,500 may be spent
    main.uiFrame = 5;
    market->ServerStep(false);
    market->ServerStep(false);
    ASSERT_EQ(server.marketBuys.size(), 2u);
    EXPECT_EQ(server.marketBuys[0].kind, 3);
    EXPECT_EQ(server.marketBuys[0].order.siPrice, 900);
    EXPECT_EQ(market->siCashSpent, 1800);
    const auto spent = Of(DBMSG_REQUEST_CASHBUY_SPENT);
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_EQ(spent[1].bytes.size(), 16u);
    // The message carries the running total, 900 + 900, and not the price of the last purchase.
    EXPECT_EQ(spent[1].As<sDBRequest_CashBuySpent>().siSpent[0], 1800);
    market->ServerStep(false);
    EXPECT_EQ(server.marketBuys.size(), 2u);
    EXPECT_NE(dir.Read("Config/SystemBuyItem_CashItem.log").find("ItemUnique:102\tPrice:900"), std::string::npos);
}

TEST_F(MarketStepTest, TheStatisticsFileGainsMissingItemsAndReadsBackWhatItWrote) {
    // The total 9000000000 does not fit in 32 bits and must survive the addition of 500. The line
    // with the count -1 comes back as zeros, the item 40000 and the cut line vanish, and item 102,
    // which the file lacks, is added with zeros.
    dir.Write("Config/SystemBuyItemStatistics_20261227.log",
              "ItemUnique\tItemName\tTotalCount\tTotalPrice\n100\tIron_Sword\t2\t9000000000\n101\tBow\t-1\t5\n"
              "40000\tFar\t1\t1\ncut line\n");
    market->AddBuyStatistics(100, 500);
    const std::string text = dir.Read("Config/SystemBuyItemStatistics_20261227.log");
    EXPECT_EQ(text,
              "ItemUnique\tItemName\tTotalCount\tTotalPrice\n100\tIron_Sword\t3\t9000000500\n101\tBow\t0\t0\n"
              "102\tCap\t0\t0\n");
    const auto lines = ReadBuyStatistics(text);
    ASSERT_EQ(lines.size(), 3u);
    // Writing what was read must give the same bytes, or the file would change each time it is
    // updated.
    EXPECT_EQ(WriteBuyStatistics(lines), text);
}

TEST(BuyStatisticsReaderTest, LongNamesAreCutAndBadLinesDropped) {
    // The title line is skipped. The line for 8 lacks a field and -1 is no valid item, so both are
    // dropped, while 29999 counts although no line break follows it.
    const std::string text = "title\n7\t" + std::string(300, 'n') + "\t1\t2\n8\tx\t1\n-1\tx\t1\t1\n29999\tz\t1\t1";
    const auto lines = ReadBuyStatistics(text);
    ASSERT_EQ(lines.size(), 2u);
    // A name keeps at most 127 characters, leaving the last byte of its array for the terminator.
    EXPECT_EQ(std::string(lines[0].szName), std::string(127, 'n'));
    EXPECT_EQ(lines[0].siTotal, 2);
    EXPECT_EQ(lines[1].siUnique, 29999);
    // Without a line break the title never ends, so there is nothing to read.
    EXPECT_TRUE(ReadBuyStatistics("no title end").empty());
}

// ---- the new market: the structures' upkeep and the server's reports ----
class NewMarketStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        main.onSendDBMsg = [this](SI32 link, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.push_back({link, std::vector<UI8>(b, b + n)});
            return true;
        };
        main.Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        newMarket = main.Install(MainManagerMember<cltNewMarketManager>(),
                                 new cltNewMarketManager(nullptr, PROGRAMMODE_SERVER, 18, ""));
        cltStrManager* managers[kStructureManagerCount] = {};
        // The manager's place in this array is 15, while the structure kind it looks after is 18;
        // the two numbers must not be mixed up. The other places stay null.
        managers[15] = newMarket;
        villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageSystem(PROGRAMMODE_SERVER, managers));
        main.siServerNumber = 12;
    }
    // A village whose new market stands, with the durability and the fifth value.
    void AddVillage(SI32 unique, SI32 durability, SI32 value) {
        villages->AddVillage(unique, "V", 10 * unique, 10, 0, 0, false, false);
        cltVillageInfo* v = villages->GetVillage(unique);
        const SI32 second = 1;
        std::memcpy(v->uiStockRecord + 4, &second, sizeof second);
        // Marks structure 18 as built in this village. Clearing the flag again, as the upkeep test
        // does for village 7, makes the upkeep pass it over.
        v->clStrSlots.siRankTypeFlag[18] = 1;
        cltStrInfo* info = newMarket->GetStrUnit(unique);
        ASSERT_NE(info, nullptr);
        info->siDura = durability;
        info->siValue532 = value;
    }
    std::vector<Sent> Of(UI16 type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.Type() == type) out.push_back(s);
        return out;
    }

    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltNewMarketManager* newMarket = nullptr;
    cltVillageSystem* villages = nullptr;
    std::vector<Sent> sent;
};

TEST_F(NewMarketStepTest, UpkeepOnTheFirstDayRepairsOrDecays) {
    struct Case {
        SI32 durability, value;
        bool sends;
        SI32 change;
    };
    // From a value of 1000 up, the value is added but durability stops at 10000: 9500 with 1500
    // gains only 500, and 2000 with 1000 gains the full 1000. Below that, the shortfall is taken
    // off: 800 - 1000 = -200. Durability does not go below 0, so at 0 the change is 0, which is
    // still sent; a structure already at 10000 sends no change.
    const Case cases[] = {{9500, 1500, true, 500}, {10000, 1500, false, 0}, {2000, 1000, true, 1000},
                          {5000, 800, true, -200}, {0, 800, true, 0}};
    for (SI32 i = 0; i < 5; ++i) AddVillage(i + 1, cases[i].durability, cases[i].value);
    AddVillage(6, 5000, 800);
    newMarket->GetStrUnit(6)->uiKindPart.uiBytes[2332] = 3;  // in succession: left alone
    AddVillage(7, 5000, 800);
    villages->GetVillage(7)->clStrSlots.siRankTypeFlag[18] = 0;  // no new market built

    sDayChange change;
    change.bNewDay = true;
    change.clDate.Set(4, 3, 2, 0, 0);
    newMarket->MonthlyUpkeep(&change);
    EXPECT_TRUE(sent.empty());  // not the first of the month
    change.clDate.Set(4, 3, 1, 0, 0);
    newMarket->MonthlyUpkeep(&change);
    const auto upkeep = Of(DBMSG_REQUEST_STRUCTURE_UPKEEP);
    const auto done = Of(DBMSG_REQUEST_STRUCTURE_UPKEEPDONE);
    // All five plain villages report that their upkeep is done, even the second one, which needed
    // no change. Villages 6 and 7 send neither message.
    EXPECT_EQ(done.size(), 5u);
    ASSERT_EQ(upkeep.size(), 4u);
    // Counts requests separately from villages, because the second village has none and the later
    // ones move up a place.
    size_t at = 0;
    for (SI32 i = 0; i < 5; ++i) {
        if (!cases[i].sends) continue;
        const auto r = upkeep[at++].As<sDBRequest_StructureUpkeep>();
        EXPECT_EQ(r.siVillage, i + 1);
        EXPECT_EQ(r.siStrKind, 18);
        EXPECT_EQ(r.siChange, cases[i].change) << i;
    }
    EXPECT_EQ(upkeep[0].bytes.size(), 20u);
    EXPECT_EQ(done[0].bytes.size(), 24u);
    EXPECT_EQ(sent[1].Type(), DBMSG_REQUEST_STRUCTURE_UPKEEPDONE);  // each village's pair in turn
}

TEST_F(NewMarketStepTest, ServerReportsGoOnTheirLinksAndClocks) {
    sDayChange none;
    platform::SYSTEMTIME t{2026, 12, 0, 27, 5, 59, 0, 0};
    // The last argument is a clock in milliseconds and t is the wall clock. The first step sends
    // the hour and alive reports at once, without waiting for an interval to pass.
    newMarket->Step(&none, t, 100000);
    ASSERT_EQ(Of(DBMSG_REQUEST_SERVER_HOUR).size(), 1u);
    const Sent hour = Of(DBMSG_REQUEST_SERVER_HOUR)[0];
    EXPECT_EQ(hour.link, 2);
    EXPECT_EQ(hour.bytes.size(), 22u);
    SI32 year;
    // The year starts at byte 6 of the message and is copied out, as it need not be aligned for an
    // SI32.
    std::memcpy(&year, hour.bytes.data() + 6, sizeof year);
    EXPECT_EQ(year, 2026);
    ASSERT_EQ(Of(DBMSG_REQUEST_SERVER_ALIVE).size(), 1u);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_ALIVE)[0].link, 2);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_ALIVE)[0].As<sDBRequest_ServerAlive>().siServerNumber, 12);
    // 59999 ms after the first alive report nothing is due; at 60000 ms the next one goes out. The
    // hour report follows the wall clock instead and is not repeated within the same hour.
    newMarket->Step(&none, t, 159999);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_ALIVE).size(), 1u);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_HOUR).size(), 1u);
    newMarket->Step(&none, t, 160000);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_ALIVE).size(), 2u);
    EXPECT_TRUE(Of(DBMSG_REQUEST_SERVER_DAILY).empty());

    // The daily report belongs to the first minutes after six. Steps at 6:00 and 6:04 together
    // give one report, because a flag remembers that it was sent. The change of hour also brings
    // the second hour report.
    t.wHour = 6;
    t.wMinute = 0;
    newMarket->Step(&none, t, 160001);
    t.wMinute = 4;
    newMarket->Step(&none, t, 160002);
    const auto daily = Of(DBMSG_REQUEST_SERVER_DAILY);
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0].link, 4);
    EXPECT_EQ(daily[0].bytes.size(), 24u);
    EXPECT_EQ(daily[0].As<sDBRequest_ServerDaily>().siServerNumber, 12);
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_HOUR).size(), 2u);
    // At 6:05 the window is over and the flag is cleared without a report. Setting the clock back
    // to 6:01 then stands for the next morning.
    t.wMinute = 5;
    newMarket->Step(&none, t, 160003);
    t.wMinute = 1;
    newMarket->Step(&none, t, 160004);  // the flag was cleared: the next morning's report
    EXPECT_EQ(Of(DBMSG_REQUEST_SERVER_DAILY).size(), 2u);
}

}  // namespace
