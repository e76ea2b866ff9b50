/*
 * Drives the server's price step and checks what comes out of it: the reference price, the NPC
 * rate, the prices of made items, the hourly market drift and the NPC item lists. A test registers
 * items with Add, calls Ready once, sets prices and then calls Pass, which runs UpdateNpcPrices
 * for a given local time. The date passed in decides the daily work and the fake clock the hourly
 * work, so the two can be moved separately. The market's answers come from the market map, and the
 * prices handed to the store are collected in sent.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "NLib/cltManagerSet.h"
#include "common/items/ItemServices.h"
#include "common/items/cltItemManagerServer.h"
#include "common/items/cltNPCItemList.h"
#include "platform/Clock.h"
#include "tests/common/items/EconomyTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using economytest::Date;
using itemtest::Register;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// The kind names the NPC list looks up.
class KindNames : public cltNameValueLookup {
public:
    const SI32* FindValueAddress(const char* name) const override {
        auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    // The numbers are this test's own. The list tests below use them as the NPC kinds: 201 the
    // waiting woman, 202 the investment NPC, 204 the anniversary NPC.
    std::map<std::string, SI32> values = {
        {"KIND_WAITINGWOMAN", 201}, {"KIND_INVESTMENT", 202}, {"KIND_MAGICALRACCOON_NPC", 203},
        {"KIND_ANNIVERSARY", 204}};
};

struct Offer {
    SI64 price;
    SI32 count;
};

class NpcPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");
        main.pclNameValueLookup = &names;
        m.SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        m.SetItemType(ITEMTYPE_NECK, 0x1001, 0x9, "NECK", "Neck");
        m.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
        m.SetItemType(ITEMTYPE_CRYSTAL, 0x10000000000LL, 0, "ATIFACTCRYSTAL", "Crystal");
        // The map is read at the time of the call, so a test can change an offer between two
        // passes. A unique that is not in the map answers false and leaves price and count as they
        // were.
        marketQueries.getItemMarketPrice = [this](SI32 unique, SI64& price, SI32& count) {
            auto it = market.find(unique);
            if (it == market.end()) return false;
            price = it->second.price;
            count = it->second.count;
            return true;
        };
        platform::SetFakeClock(1000);
    }
    void TearDown() override {
        platform::ClearFakeClock();
        platform::TakeRecordedErrors();
    }

    SI32 Add(SI32 unique, SI32 type, const char* name, const char* material = "") {
        const SI32 slot = Register(m, {unique, type, name, 0, 0, material});
        return slot;
    }
    // Call this after the last Add: the materials are set against the manager and the price tables
    // are made for the items it holds by then. SetItemPrice comes after it. Slots without an item
    // are skipped.
    void Ready() {
        for (cltItemInfo* info : m.pclItemInfo)
            if (info) info->SetMaterial(&m);
        m.CreatePriceTables();
    }
    // One pass of the server loop: the main object's clock follows the (fake) monotonic clock.
    void Pass(const platform::SYSTEMTIME& now = Date(2024, 5, 3, 12, 30)) {
        // The main object's clock has to be brought up to date before the step. Without this line,
        // advancing the fake clock would not open the hourly gate.
        main.CurrentClock = platform::GetMilliseconds();
        m.UpdateNpcPrices(now);
    }
    SI64 Price(SI32 unique) { return m.GetItemPrice(unique)->siPrice; }

    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_SERVER};
    KindNames names;
    cltItemManagerServer m{PROGRAMMODE_SERVER};
    // the learned prices as the price store is asked to store them
    testsupport::FakeItemPriceStore priceStore;
    // A reference into priceStore, so it must be declared after it. Clearing sent empties the
    // store's own list.
    std::vector<testsupport::FakeItemPriceStore::StoredPrice>& sent = priceStore.storedPrices;
    std::map<SI32, Offer> market;
    testsupport::FakeMarketQueries marketQueries;
};

}  // namespace

TEST_F(NpcPriceTest, RateLadder) {
    // Most pairs sit on the two sides of a step: 99,999 still gives 100 and 100,000 gives 110. The
    // steps get larger as the price rises, negative prices count as the lowest step, and from
    // 98,000,000 on the rate stays at 35,500.
    const std::pair<SI64, SI32> steps[] = {
        {-5, 100},          {0, 100},           {99999, 100},       {100000, 110},      {149999, 110},
        {150000, 120},      {699999, 220},      {700000, 240},      {799999, 240},      {800000, 260},
        {2099999, 500},     {4499999, 980},     {4500000, 1000},    {4999999, 1000},    {9999999, 2500},
        {10000000, 3000},   {10999999, 3000},   {19999999, 7500},   {20000000, 8500},   {49999999, 17500},
        {50000000, 19500},  {55999999, 19500},  {97999999, 33500},  {98000000, 35500},  {5000000000LL, 35500},
    };
    for (const auto& s : steps) EXPECT_EQ(cltItemManager::GetNPCRateForReferencePrice(s.first), s.second) << s.first;
}

TEST_F(NpcPriceTest, ReferencePriceFromThePlausiblePrices) {
    Add(5010, ITEMTYPE_HEAL, "Herb");
    Add(5020, ITEMTYPE_HEAL, "Tonic");
    Add(5030, ITEMTYPE_HEAL, "Dust");
    Add(5040, ITEMTYPE_HEAL, "Gem");
    Ready();
    m.SetItemPrice(5010, 100000, 1, true);
    m.SetItemPrice(5020, 150000, 1, true);
    // The two outliers stand just outside the range that counts. If either came into the average,
    // the 125,000 of the other two would move.
    m.SetItemPrice(5030, 99, 1, true);           // too cheap to count
    m.SetItemPrice(5040, 200000001, 1, true);    // too dear to count
    Pass();
    EXPECT_EQ(m.clStatistic.siReferencePrice, 100000);  // 125,000 x 0.8
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 110);
    EXPECT_EQ(m.clStatistic.bNPCRateComputed, 1);
    EXPECT_EQ(m.bFirstNPCRate, 1);
    EXPECT_FALSE(dir.Exists("Config/LastNPCRATE.log")) << "rates up to 3,000 are not recorded";

    // With the new market on, its table joins the same average.
    main.SetCountrySwitch(Switch_NewMarket, true);
    m.SetItemPrice2(5030, 1000000, 1, true);
    // The flag is cleared by hand because the rate is otherwise not computed again on the same
    // day. The sum is 1,250,000 / 3 = 416,666, x 8 / 10 = 333,332, which lies on the 150 step.
    m.clStatistic.bNPCRateComputed = 0;
    Pass();
    EXPECT_EQ(m.clStatistic.siReferencePrice, (100000 + 150000 + 1000000) / 3 * 8 / 10);
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 150);
}

TEST_F(NpcPriceTest, HighRatesClimbAHundredAboveTheLastRecordedOne) {
    Add(5010, ITEMTYPE_HEAL, "Herb");
    Ready();
    struct Case {
        const char* what;
        SI64 price;          // gives the reference price price x 0.8
        const char* file;    // null: no file
        SI32 rate;
        const char* after;
    };
    // The rate is the smaller of the computed one and the recorded one plus 100. Over 3,500 the
    // 4,000 becomes 3,600 and is recorded; over 5,000 it stays 4,000 and the file keeps the higher
    // number. A missing or unreadable file counts as 0, so even 35,500 starts at 100. A rate of
    // 3,000 or less skips the file altogether.
    const Case cases[] = {
        {"4,000 over 3,500", 15625000, "3500", 3600, "3600"},
        {"4,000 over 5,000", 15625000, "5000", 4000, "5000"},
        {"4,000 over 4,000", 15625000, "4000", 4000, "4000"},
        {"35,500 without a file", 122500000, nullptr, 100, "100"},
        {"35,500 over an unreadable file", 122500000, "x", 100, "100"},
        {"3,000 is not capped", 12500000, "10", 3000, "10"},
    };
    for (const Case& c : cases) {
        // Every case sets the file up anew, or removes it, since the case before may have written
        // to it.
        if (c.file) dir.Write("Config/LastNPCRATE.log", c.file);
        else std::remove((dir.Path() + "/Config/LastNPCRATE.log").c_str());
        m.SetItemPrice(5010, c.price, 1, true);
        m.clStatistic.bNPCRateComputed = 0;
        Pass();
        EXPECT_EQ(m.clStatistic.siNPCPriceRate, c.rate) << c.what;
        EXPECT_EQ(dir.Read("Config/LastNPCRATE.log"), c.after) << c.what;
    }
    EXPECT_EQ(m.clStatistic.siReferencePrice, 10000000);
}

TEST_F(NpcPriceTest, RateIsComputedOncePerDayAfterTheFirstTime) {
    Add(5010, ITEMTYPE_HEAL, "Herb");
    Ready();
    m.SetItemPrice(5010, 125000, 1, true);
    Pass();
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 110);

    m.SetItemPrice(5010, 250000, 1, true);  // reference 200,000: rate 130 once computed again
    // Same day, so only the reference price moves: 250,000 x 0.8 = 200,000. The rate waits for the
    // pass at 0:00.
    Pass(Date(2024, 5, 3, 23, 59));
    EXPECT_EQ(m.clStatistic.siReferencePrice, 200000) << "the reference price follows every pass";
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 110);
    Pass(Date(2024, 5, 4, 0, 0));
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 130) << "midnight clears the rate-computed flag";

    // A restored flag holds the rate back until 500 frames have passed.
    cltItemManagerServer restarted(PROGRAMMODE_SERVER);
    restarted.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
    Register(restarted, {5010, ITEMTYPE_HEAL, "Herb"});
    restarted.CreatePriceTables();
    restarted.SetItemPrice(5010, 125000, 1, true);
    // A state as if loaded after a restart: the flag says the rate is done, and 77, which no step
    // of the ladder gives, shows whether it was touched. The hour is 9, so midnight plays no part;
    // frame 500 still holds the rate and frame 501 lets it go.
    restarted.clStatistic.bNPCRateComputed = 1;
    restarted.clStatistic.siNPCPriceRate = 77;
    main.uiFrame = 500;
    restarted.UpdateNpcPrices(Date(2024, 5, 4, 9));
    EXPECT_EQ(restarted.clStatistic.siNPCPriceRate, 77);
    main.uiFrame = 501;
    restarted.UpdateNpcPrices(Date(2024, 5, 4, 9));
    EXPECT_EQ(restarted.clStatistic.siNPCPriceRate, 110);
}

TEST_F(NpcPriceTest, TheMinuteAfterMidnightRemakesTheRateOnceHoweverOftenThePriceStepRuns) {
    Add(5010, ITEMTYPE_HEAL, "Herb");
    Ready();
    m.SetItemPrice(5010, 15625000, 1, true);  // rate 4,000: each remake climbs 100 over the last recorded
    dir.Write("Config/LastNPCRATE.log", "3500");
    Pass(Date(2024, 5, 3, 23, 59));
    EXPECT_EQ(dir.Read("Config/LastNPCRATE.log"), "3600") << "the first rate of the run";
    // Sixty passes within one minute must count as one remake. If each pass remade the rate, the
    // climb would go on past 3,700 to the full 4,000.
    for (SI32 second = 0; second < 60; ++second) Pass(Date(2024, 5, 4, 0, 0));
    EXPECT_EQ(dir.Read("Config/LastNPCRATE.log"), "3700");
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 3700);
    Pass(Date(2024, 5, 4, 0, 1));
    Pass(Date(2024, 5, 4, 12, 0));
    EXPECT_EQ(dir.Read("Config/LastNPCRATE.log"), "3700");
    // the next night's minute remakes it once again
    Pass(Date(2024, 5, 5, 0, 0));
    // A second pass in the same minute, to show that the climb stops at 3,800 on this night too.
    Pass(Date(2024, 5, 5, 0, 0));
    EXPECT_EQ(dir.Read("Config/LastNPCRATE.log"), "3800");
}

TEST_F(NpcPriceTest, ObjectItemsArePricedByTheirMaterialsOnEveryPass) {
    Add(5010, ITEMTYPE_HEAL, "Herb");
    Add(5020, ITEMTYPE_HEAL, "Tonic");
    // The material text reads unique(count), joined by plus signs. With 5010 at 1,000 and 5020 at
    // 500 the sword costs 2 x 1000 + 3 x 500 = 3,500.
    Add(1200, ITEMTYPE_SWORD, "Forged", "5010(2)+5020(3)");
    Add(9000, ITEMTYPE_CRYSTAL, "Shard", "5020(1)");   // not an object type here, but priced the same way
    Add(2000, ITEMTYPE_NECK, "Amulet", "5010(9)");     // an object type, but drifts with the market
    Ready();
    m.SetItemPrice(5010, 1000, 1, true);
    m.SetItemPrice(5020, 500, 1, true);
    m.SetItemPrice(2000, 700, 5, true);
    Pass();
    EXPECT_EQ(Price(1200), 3500);
    EXPECT_EQ(m.GetItemPrice(1200)->siWeight, 100);
    EXPECT_EQ(Price(9000), 500);
    // Its materials would make 9 x 1,000 = 9,000. The neck item keeps its 700, so the material
    // pricing has passed it by.
    EXPECT_EQ(Price(2000), 700);

    m.SetItemPrice(5020, 100, 1, true);
    Pass();
    EXPECT_EQ(Price(1200), 2300) << "no hourly pass needed";
    // Prices worked out from materials are not handed to the price store.
    EXPECT_TRUE(sent.empty());

    // With no plausible price at all nothing is re-priced.
    m.SetItemPrice(5010, 10, 1, true);
    m.SetItemPrice(5020, 10, 1, true);
    m.SetItemPrice(2000, 10, 1, true);
    m.SetItemPrice(9000, 10, 1, true);
    m.SetItemPrice(1200, 10, 1, true);
    // From its materials the sword would now cost 2 x 10 + 3 x 10 = 50, so the 10 left in place
    // shows that the step did not run.
    Pass();
    EXPECT_EQ(Price(1200), 10);
    // This comes from the pass before and shows the order inside a pass: the average is taken
    // before the re-pricing. It still used the sword's old 3,500: (1000 + 100 + 3500 + 500 + 700)
    // / 5 = 1,160, x 0.8 = 928.
    EXPECT_EQ(m.clStatistic.siReferencePrice, 928) << "the last reference price stays";
}

TEST_F(NpcPriceTest, MarketDriftRunsHourlyOnTheClock) {
    Add(5055, ITEMTYPE_HEAL, "Golden apple");
    Ready();
    m.SetItemPrice(5055, 1000, 10, true);
    market[5055] = {2000, 1};

    Pass();  // the first pass computes the rate and sets the gate's clock: no drift
    EXPECT_EQ(Price(5055), 1000);
    platform::AdvanceFakeClock(3600000);
    Pass();
    EXPECT_EQ(Price(5055), 1000) << "exactly an hour is not more than an hour";
    platform::AdvanceFakeClock(1);
    Pass();
    // 1.005 as a float is a little below 1.005: the price truncates to 1,004.
    EXPECT_EQ(Price(5055), 1004);
    // The average keeps the fraction that the price loses, and the next drift starts from it.
    EXPECT_DOUBLE_EQ(m.GetItemPrice(5055)->fAverage, 1000.0 * static_cast<double>(1.005f));
    Pass();
    EXPECT_EQ(Price(5055), 1004) << "the gate starts a new hour";

    // Three passes had no drift and sent nothing, so the single entry belongs to the one pass in
    // which the gate was open.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itemUnique, 5055);
    EXPECT_EQ(sent[0].price, 1004);
    EXPECT_DOUBLE_EQ(sent[0].average, 1000.0 * static_cast<double>(1.005f));
    EXPECT_EQ(sent[0].weight, 10);
    EXPECT_EQ(sent[0].name, "Golden apple");

    const std::string log = dir.Read("price1.txt");
    // The line starts with the old price, the new average and the new price. Rises go to
    // price1.txt and falls to price2.txt.
    EXPECT_EQ(log.substr(0, 21), "1000\t1004.999995\t1004") << log;
    EXPECT_FALSE(dir.Exists("price2.txt"));

    market[5055] = {10, 1};
    platform::AdvanceFakeClock(3600001);
    Pass();
    // The fall starts from the kept average: 1004.999995 x 0.99 is about 994.9, truncated to 994.
    // Starting from the price 1,004 would give 993.
    EXPECT_EQ(Price(5055), 994);
    EXPECT_EQ(dir.Read("price2.txt").substr(0, 5), "1004\t");
}

TEST_F(NpcPriceTest, MarketDriftFactors) {
    struct Case {
        SI32 unique;
        SI64 price;
        bool offered;
        Offer offer;
        SI64 after;
        bool sends;
    };
    // The two items at 2,000,000 differ in the offer alone, so it is the offer that picks 0.95 or
    // 0.99. As a float 0.95 lies a little below its value, which gives 1,899,999. Item 5020 ends
    // at its old price but is still sent, because its average has moved.
    const Case cases[] = {
        {5010, 100, true, {150, 3}, 110, true},                // cheap items rise by 10 %
        {5020, 101, true, {150, 3}, 101, true},                // 101.5 truncated
        {5030, 50, true, {10, 3}, 49, true},                   // an offer below 20 counts as 20
        {5040, 20, true, {10, 3}, 20, false},                  // ... so it equals the price: nothing
        {5050, 2000000, true, {1500000, 1}, 1899999, true},    // 0.95 above a million
        {5060, 2000000, true, {999999, 1}, 1980000, true},     // 0.99 below it
        {5070, 500, true, {500, 9}, 500, false},
        {5080, 500, false, {}, 500, false},                    // no market answer
        {5090, 500, true, {100000000000LL, 0}, 500, false},    // no offer
        {5100, 500, true, {100, -1}, 500, false},              // a broken answer
    };
    for (const Case& c : cases) Add(c.unique, ITEMTYPE_HEAL, "Item");
    Ready();
    for (const Case& c : cases) {
        m.SetItemPrice(c.unique, c.price, 1, true);
        if (c.offered) market[c.unique] = c.offer;
    }
    // The first pass only starts the hour. What it may have sent is cleared, so that the
    // comparison below sees the drift pass alone.
    Pass();
    sent.clear();
    platform::AdvanceFakeClock(3600001);
    Pass();
    std::vector<SI32> expectedSent, actualSent;
    for (const Case& c : cases) {
        EXPECT_EQ(Price(c.unique), c.after) << c.unique;
        if (c.sends) expectedSent.push_back(c.unique);
    }
    for (const auto& r : sent) actualSent.push_back(r.itemUnique);
    // Comparing whole vectors checks the order of the sends too, not just which items were sent.
    EXPECT_EQ(actualSent, expectedSent);
}

TEST_F(NpcPriceTest, NpcItemListsFollowTheRate) {
    for (SI32 u : {7850, 7855, 3740, 3745, 2565, 2570, 2575, 2590, 2610, 8112, 24010, 24060, 24015, 24065, 8113,
                   24080, 24117, 13631, 2750, 7615})
        Add(u, ITEMTYPE_HEAL, "Goods");
    Ready();

    cltNPCItemList list;
    list.Init(&m);
    EXPECT_EQ(list.GetCount(), 4);
    // The percent is taken of the NPC rate: price = rate x percent / 100. At rate 10,000 the 50 of
    // item 3740 gives 5,000.
    EXPECT_EQ(list.GetPercent(202, 24117), 7000000);
    EXPECT_EQ(list.GetPercent(201, 3740), 50);
    EXPECT_EQ(list.GetPercent(201, 24065), 0) << "the investment NPC's item is not the waiting woman's";
    EXPECT_EQ(list.GetPercent(999, 3740), 0);

    list.MakeItems(0);
    EXPECT_EQ(list.GetPrice(201, 3740), 0) << "rate 0 changes nothing";
    // The record's place is there from Init on, but its item stays empty until MakeItems runs with
    // a rate above 0.
    EXPECT_EQ(list.FindEntry(201)->clItem[2].clItem.siUnique, 0);

    list.MakeItems(10000);
    EXPECT_EQ(list.GetPrice(201, 3740), 5000);
    EXPECT_EQ(list.GetPrice(202, 24065), 50000);
    EXPECT_EQ(list.GetPrice(201, 24065), 0);
    // Beyond 32 bits, so the product has to be worked out and kept in 64 bits.
    EXPECT_EQ(list.GetPrice(204, 7615), 8500000000LL);
    EXPECT_EQ(list.GetPrice(202, 13631), 32000000);
    const cltNPCItemEntry* woman = list.FindEntry(201);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(woman->clItem[2].clItem.siUnique, 3740);
    EXPECT_EQ(woman->clItem[2].clItem.siItemNum, 1);

    list.MakeItems(0);
    EXPECT_EQ(list.GetPrice(201, 3740), 5000) << "the records keep what they had";

    // The anniversary NPC in the USA takes 35,000 times the rate.
    main.uiServiceArea = ConstServiceArea_USA;
    // The area is changed without a new Init, so MakeItems looks at it on each call. 35,000 x 2 =
    // 70,000 for the anniversary NPC, while the waiting woman stays with the percent: 2 x 50 / 100
    // = 1.
    list.MakeItems(2);
    EXPECT_EQ(list.GetPrice(204, 7615), 70000);
    EXPECT_EQ(list.GetPrice(201, 3740), 1);

    // Taiwan's investment NPC has no 24117.
    main.uiServiceArea = ConstServiceArea_Taiwan;
    // Which items an NPC has is settled in Init, so the change of area needs a new one here.
    list.Init(&m);
    EXPECT_EQ(list.GetPercent(202, 24117), 0);
    EXPECT_EQ(list.GetPercent(202, 13631), 320000);
    list.MakeItems(100);
    EXPECT_EQ(list.GetPrice(202, 13631), 320000);
    EXPECT_EQ(list.GetPrice(204, 7615), 85000000);
}

TEST_F(NpcPriceTest, NpcItemListLimitsAndReports) {
    Add(3740, ITEMTYPE_HEAL, "Goods");
    Ready();
    cltNPCItemList list;
    list.Init(nullptr);  // the server logs its reports
    // rfind with position 0 asks whether the log starts with this text, so the report must be the
    // first thing in the file.
    EXPECT_EQ(dir.Read("Config/MsgBoxError.log").rfind("[fd9jf] ds9j1 ", 0), 0u);
    list.MakeItems(100);  // no manager: nothing to make items with
    EXPECT_EQ(list.GetPrice(201, 3740), 0);

    list.Init(&m);
    // The entry of unique 0 ends the table; Add is given no length.
    static const cltNPCItemPercent table[] = {{3740, 1}, {0, 0}};
    // Init brings four lists and these six fill the ten places. The next Add is refused, leaves
    // the count at 10 and logs a report on a line of its own.
    for (SI32 k = 0; k < 6; ++k) EXPECT_TRUE(list.Add(300 + k, table));
    EXPECT_FALSE(list.Add(400, table));
    EXPECT_EQ(list.GetCount(), 10);
    EXPECT_NE(dir.Read("Config/MsgBoxError.log").find("\n[fd38fd] fdf3dff "), std::string::npos);

    // Unregistered uniques keep their empty records; the registered one is made.
    list.MakeItems(100);
    EXPECT_EQ(list.GetPrice(201, 7850), 0);
    EXPECT_EQ(list.GetPrice(201, 3740), 50);
    // Rate 100 x percent 1 / 100 = 1, so the lists put in with Add are priced the same way as the
    // built-in ones.
    EXPECT_EQ(list.GetPrice(305, 3740), 1);
}

TEST_F(NpcPriceTest, ThePriceStepRepricesTheMainObjectsList) {
    Add(3740, ITEMTYPE_HEAL, "Goods");
    Ready();
    cltNPCItemList& list = *main.Install(&cltManagerSet::pclNPCItemList, new cltNPCItemList());
    // The test never calls MakeItems. The price step reaches the list through the main object and
    // prices it with the new rate: 110 x 50 / 100 = 55.
    list.Init(&m);
    m.SetItemPrice(3740, 125000, 1, true);
    Pass();
    EXPECT_EQ(m.clStatistic.siNPCPriceRate, 110);
    EXPECT_EQ(list.GetPrice(201, 3740), 55);
}
