// The stock exchange, market and real-estate market answers: lists capped by their tables and by
// the bodies, the market's order limit, the trade notice and the sale line.
#include "tests/handlers/HandlerFixture.h"

#include <cstdint>
#include <utility>

#include "handlers/StockHandlers.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/records/DateMoney.h"
#include "graphics/PromptTicker.h"

namespace testsupport {
namespace {

class Stock : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
        villages->AddVillage(3, "Ash", 0, 0, 0, 0, false, false);
        stock = client->Install(MainManagerMember<cltStockManager>(), new cltStockManager(cm, PROGRAMMODE_CLIENT, 3, ""));
        market = client->Install(MainManagerMember<cltMarketManager>(), new cltMarketManager(cm, PROGRAMMODE_CLIENT, 4, ""));
        estate = client->Install(MainManagerMember<cltRealEstateMarketManager>(),
                                 new cltRealEstateMarketManager(cm, PROGRAMMODE_CLIENT, 10, ""));
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(851, " buy %d for %I64d");
        text(852, " sell %d for %I64d");
        text(828, "#item# x#num# = #money#");
        text(829, "sold #item#");
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MARKETSELLINFO", 90);
        AddItem(500, "Pearl");
    }
    // A counted list of seven-value records from 8, each record's first value given.
    static MsgBuilder CountedList(UI16 type, UI16 count, std::initializer_list<SI32> firsts) {
        MsgBuilder m(type);
        m.U16(count).Zeros(6);
        for (SI32 first : firsts) m.I32(first).I32(first * 10).Zeros(24);
        return m;
    }
    cltVillageManager* villages = nullptr;
    cltStockManager* stock = nullptr;
    cltMarketManager* market = nullptr;
    cltRealEstateMarketManager* estate = nullptr;
};

TEST_F(Stock, VillageStockListKeepsVillagesInRangeAndReadsNoMoreThanTheBodyHolds) {
    // a count of 150 over 100 records: the table's 100 at most; uniques outside 0..99 skipped
    MsgBuilder full(GAMEMSG_RESPONSE_STOCKVILLAGELIST);
    full.U16(150).Zeros(6);
    for (SI32 i = 0; i < 150; ++i) full.I32(i == 5 ? 120 : i == 6 ? -1 : i).I32(i + 1000).Zeros(24);
    Dispatch(full);
    EXPECT_TRUE(stock->bVillageStockLoaded);
    EXPECT_TRUE(stock->bVillageStockChanged);
    EXPECT_EQ(stock->siVillageStock[99][1], 1099);
    EXPECT_EQ(stock->siVillageStock[5][1], 0);  // record 5 named village 120
    EXPECT_EQ(stock->siVillageStock[6][1], 0);

    // a count beyond a short body: the records present only
    stock->siVillageStock[42][1] = 0;
    Dispatch(CountedList(GAMEMSG_RESPONSE_STOCKVILLAGELIST, 60, {41, 42}));
    EXPECT_EQ(stock->siVillageStock[42][1], 420);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(Stock, ShareholdersResetThenTakeTheEntriesPresent) {
    stock->clHolder[5].clPerson.Set(9, "Old");
    MsgBuilder m(GAMEMSG_RESPONSE_STOCKHOLDERS);
    m.I32(0).U16(30).Zeros(2).I32(7).Text("Amy", 20).I32(11).Zeros(20);
    Dispatch(m);
    EXPECT_STREQ(stock->clHolder[0].clPerson.GetName(), "Amy");
    EXPECT_EQ(stock->clHolder[0].siValue[0], 11);
    EXPECT_STREQ(stock->clHolder[1].clPerson.GetName(), "NOPERSONNAME");
    EXPECT_STREQ(stock->clHolder[5].clPerson.GetName(), "NOPERSONNAME");
    EXPECT_TRUE(stock->bHoldersChanged);
}

TEST_F(Stock, MarketPagesAppendPricedOrdersUpToAHundred) {
    auto page = [](SI64 price) {
        MsgBuilder m(GAMEMSG_RESPONSE_MARKETORDERS);
        for (SI32 i = 0; i < 10; ++i) m.I32(i + 1).I32(0).I64(price).Zeros(104);
        return m;
    };
    Dispatch(page(0));
    EXPECT_EQ(market->siOrderCount, 0);
    EXPECT_TRUE(market->bListEmpty);
    EXPECT_FALSE(market->bChanged);

    market->bListEmpty = false;
    for (SI32 i = 0; i < 9; ++i) Dispatch(page(5));
    EXPECT_EQ(market->siOrderCount, 90);
    Dispatch(page(5));
    EXPECT_EQ(market->siOrderCount, 100);
    EXPECT_FALSE(market->bListEmpty);
    UI8 order[120] = {1};
    EXPECT_FALSE(market->AddOrder(order));  // the 101st
    Dispatch(page(5));
    EXPECT_EQ(market->siOrderCount, 100);
    EXPECT_TRUE(market->bListEmpty);
}

TEST_F(Stock, TradeNoticeNamesTheVillageAndEachNonzeroAmount) {
    struct Case {
        SI64 first, second;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "[Ash]"},
        {500, 0, "[Ash] buy 2 for 500"},
        {0, 3'000'000'000LL, "[Ash] sell 4 for 3000000000"},
        {500, 700, "[Ash] buy 2 for 500 sell 4 for 700"},
    };
    for (const Case& c : cases) {
        MsgBuilder m(GAMEMSG_RESPONSE_STOCKTRADE_NOTICE);
        m.I16(3).Zeros(6).I64(c.first).I32(2).Zeros(4).I64(c.second).I32(4);
        const std::vector<UI8> bytes = m.Bytes();
        char text[256];
        ASSERT_TRUE(MakeStockTradeNotice(client.get(), bytes.data() + kPacketHeaderSize,
                                         static_cast<UI32>(bytes.size() - kPacketHeaderSize), text, sizeof text));
        EXPECT_STREQ(text, c.text);
    }
    // a village without a name gives no notice
    MsgBuilder unnamed(GAMEMSG_RESPONSE_STOCKTRADE_NOTICE);
    unnamed.I16(4).Zeros(34);
    const std::vector<UI8> bytes = unnamed.Bytes();
    char text[64];
    EXPECT_FALSE(MakeStockTradeNotice(client.get(), bytes.data() + kPacketHeaderSize,
                                      static_cast<UI32>(bytes.size() - kPacketHeaderSize), text, sizeof text));
    g_PromptMgr.Clear();
    Dispatch(unnamed);
    EXPECT_EQ(g_PromptMgr.GetCount(), 0);
    // a named one runs once on the prompt strip in the notice colour
    MsgBuilder named(GAMEMSG_RESPONSE_STOCKTRADE_NOTICE);
    named.I16(3).Zeros(6).I64(500).I32(2).Zeros(4).I64(0).I32(4);
    Dispatch(named);
    ASSERT_EQ(g_PromptMgr.GetCount(), 1);
    const CPromptItem& shown = g_PromptMgr.Items().front();
    EXPECT_STREQ(shown.szText, "[Ash] buy 2 for 500");
    EXPECT_STREQ(shown.szLink, "");
    EXPECT_EQ(shown.siRepeat, 1);
    EXPECT_EQ(shown.uiColor, 0xFAFAFAu);
    g_PromptMgr.Clear();
}

TEST_F(Stock, SaleLineShowsTheSixtyFourBitTotalAndPlaysItsSound) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MARKETSELLINFO).I32(500).I32(3).I64(1'000'000'000));
    const auto lines = HeadTexts();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Pearl x3 = 3000000000");
    EXPECT_EQ(lines[1], "sold Pearl");
    EXPECT_EQ(client->sounds, std::vector<SI32>{90});

    // a total that wraps, or that no account could hold, is no sale: nothing shown or played
    const std::pair<SI32, SI64> beyond[] = {{INT32_MAX, INT64_MAX / 2}, {-3, INT64_MIN}, {2, cltMoney::kMaxMoney}};
    for (const auto& [count, price] : beyond) {
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MARKETSELLINFO).I32(500).I32(count).I64(price));
        EXPECT_EQ(HeadTexts().size(), 2u) << count;
        EXPECT_EQ(client->sounds.size(), 1u) << count;
    }
}

TEST_F(Stock, RealEstateOrdersFillTheirSlotsAndListsWithinBounds) {
    std::initializer_list<SI32> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    Dispatch(CountedList(GAMEMSG_RESPONSE_REALESTATE_MYORDERS, 12, twelve));
    EXPECT_EQ(estate->clMyOrder[9].siValue[0], 10);
    EXPECT_TRUE(estate->bMyOrdersChanged);
    EXPECT_FALSE(estate->bChanged);

    // cancelling empties the first slot of the key; a new order takes the first free slot
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_REALESTATE_CANCELORDER).I32(4));
    EXPECT_EQ(estate->clMyOrder[3].siValue[1], 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_REALESTATE_SETORDER).I32(77).I32(1).Zeros(24));
    EXPECT_EQ(estate->clMyOrder[3].siValue[0], 77);

    // the list keeps the count it read, not the count stated
    Dispatch(CountedList(GAMEMSG_RESPONSE_REALESTATE_ORDERLIST, 300, {5, 6, 7}));
    EXPECT_EQ(estate->siListCount, 3);
    EXPECT_EQ(estate->clList[2].siValue[1], 70);
    EXPECT_TRUE(estate->bChanged);
}

}  // namespace
}  // namespace testsupport
