/*
 * Checks how the client item manager learns prices, what it pays for an item by type, and how it
 * decides dismantling and the chance roll. The fixture registers two items and builds the price
 * tables; tests that set prices for further items build the tables again first. Random numbers
 * come from a script, and the calendar, gacha and minister answers from fakes. Program mode,
 * country switches and service area are read from the main object, so a test changes them there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/items/ItemServices.h"
#include "common/items/cltItemManagerClient.h"
#include "common/items/cltItemManagerServer.h"
#include "platform/Random.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::ItemRow;
using itemtest::Register;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class ItemPriceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m.SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        m.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
        Register(m, {5010, ITEMTYPE_HEAL, "Herb"});
        Register(m, {1100, ITEMTYPE_SWORD, "Blade"});
        m.CreatePriceTables();
    }
    void TearDown() override {
        // Scripted draws and recorded errors live outside the fixture, so leftovers would carry
        // over into the next test.
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltItemManagerClient m{nullptr, PROGRAMMODE_CLIENT};
};

}  // namespace

TEST_F(ItemPriceTest, LearnedPricesMoveAFewPercentPerSample) {
    struct Step {
        const char* what;
        SI64 price;
        SI32 count;
        bool force;
        SI32 weight;     // answered and kept
        SI64 newPrice;
    };
    // The steps share one entry, so each starts from the price and weight the one before left, and
    // the force rows set a known start. For 1,016 the sample of 2,000 is cut to 1,050 and its
    // count of 50 to 10: 30,500 / 30, fraction dropped. A forced count of 0 leaves weight 0, so
    // the next sample is treated as a first one.
    const Step steps[] = {
        {"first sample is capped", 5000, 50, false, 10, 100},
        {"force", 1000, 20, true, 20, 1000},
        {"above 105 %: 1,050 with at most 10", 2000, 50, false, 30, 1016},  // (10*1050 + 20*1000) / 30
        {"force", 1000, 20, true, 20, 1000},
        {"below 70 %: 700", 100, 5, false, 25, 940},  // (5*700 + 20*1000) / 25
        {"force", 1, 5, true, 5, 1},
        {"price 1: the upper bound is 2", 1000, 5, false, 10, 1},  // (5*2 + 5*1) / 10 = 1.5
        {"force", 100, 100, true, 100, 100},
        {"a count of 600 counts as 500", 100, 600, false, 600, 100},
        {"force", 100, 9900, true, 9900, 100},
        {"the weight stops at 10,000", 100, 500, false, 10000, 100},
        {"a forced weight stops at 10,000 too", 100, 20000, true, 10000, 100},
        {"force with count 0", 5000, 0, true, 0, 5000},
        {"then a sample restarts at no more than 100", 5000, 3, false, 3, 100},
        {"a count of 0 changes nothing", 100, 0, false, 3, 100},
        {"a negative count is refused", 1, -3, false, 3, 100},
        {"also when forced", 1, -3, true, 3, 100},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(m.SetItemPrice(5010, s.price, s.count, s.force), s.weight) << s.what;
        const cltItemPriceEntry* e = m.GetItemPrice(5010);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->siWeight, s.weight) << s.what;
        EXPECT_EQ(e->siPrice, s.newPrice) << s.what;
        EXPECT_EQ(e->siUnique, 5010) << s.what;
    }

    // object items are only ever forced
    EXPECT_EQ(m.SetItemPrice(1100, 500, 5, false), 0);
    EXPECT_EQ(m.GetItemPrice(1100)->siPrice, 0);
    EXPECT_EQ(m.SetItemPrice(1100, 500, 5, true), 5);
    EXPECT_EQ(m.GetItemPrice(1100)->siPrice, 500);

    // unknown uniques are ignored; the second table is apart from the first
    EXPECT_EQ(m.SetItemPrice(5011, 500, 5, true), 0);
    EXPECT_EQ(m.GetItemPrice(5011), nullptr);
    EXPECT_EQ(m.GetItemPrice(30000), nullptr);
    EXPECT_EQ(m.SetItemPrice2(5010, 3000, 4, true), 4);
    EXPECT_EQ(m.GetItemPrice2(5010)->siPrice, 3000);
    EXPECT_EQ(m.GetItemPrice(5010)->siPrice, 100);

    m.pclItemPrice->SetAnnouncedPrice(5010, 777);
    EXPECT_EQ(m.pclItemPrice->FindAnnouncedPrice(5010), 777);
    EXPECT_EQ(m.pclItemPrice->FindAnnouncedPrice(1234), 0);
}

TEST_F(ItemPriceTest, PriceTablesTakeTheUniquesOfTheInformationRecords) {
    // Entries start at index 1 in the order of registration, and one with no item behind it has
    // unique 0.
    EXPECT_EQ(m.pclItemPrice->clEntry[1].siUnique, 5010);
    EXPECT_EQ(m.pclItemPrice->clEntry[2].siUnique, 1100);
    EXPECT_EQ(m.pclItemPrice2->clEntry[2].siUnique, 1100);
    EXPECT_EQ(m.pclItemPrice->clEntry[3].siUnique, 0);
    cltItemManagerClient fresh(nullptr, PROGRAMMODE_CLIENT);
    EXPECT_EQ(fresh.GetItemPrice(5010), nullptr);  // no tables before the load sequence
    EXPECT_EQ(fresh.SetItemPrice(5010, 1, 1, true), 0);
}

TEST_F(ItemPriceTest, SystemBuyPriceByType) {
    struct Case {
        SI32 unique;
        SI32 type;
        const char* material;
        SI64 price;
    };
    // Type 18 appears twice because its price also depends on materials: 2118, made from two of
    // 5010, brings 20 instead of 40.
    const Case cases[] = {
        {2001, 1, "", 200},  {2008, 8, "", 200},  {2013, 13, "", 200}, {2016, 16, "", 200},
        {2019, 19, "", 200}, {2039, 39, "", 200}, {2040, 40, "", 200}, {2009, 9, "", 100},
        {2012, 12, "", 100}, {2017, 17, "", 20},  {2020, 20, "", 20},  {2038, 38, "", 20},
        {2018, 18, "", 40},  {2118, 18, "5010(2)", 20},
    };
    for (const Case& c : cases) {
        Register(m, {c.unique, c.type, "Sold", 0, 0, c.material});
        m.GetItemInfo(c.unique)->SetMaterial(&m);
        EXPECT_EQ(m.GetSystemBuyPrice(c.unique), c.price) << c.unique;
    }
    EXPECT_EQ(m.GetSystemBuyPrice(24105), 0);  // without item information
    EXPECT_EQ(m.GetSystemBuyPrice(0), 0);
    EXPECT_EQ(m.GetSystemBuyPrice(30000), 0);
    Register(m, {24105, 1, "Gold bar"});
    // Type 1 alone would give 200, so 24105 is priced by its unique. The service area is looked up
    // on each call, so the changes below work without registering again.
    EXPECT_EQ(m.GetSystemBuyPrice(24105), 1000000);
    main.uiServiceArea = ConstServiceArea_Taiwan;
    EXPECT_EQ(m.GetSystemBuyPrice(24105), 88888);
    main.uiServiceArea = ConstServiceArea_Korea;
    EXPECT_EQ(m.GetSystemBuyPrice(24105), 1000000);
}

TEST_F(ItemPriceTest, DismantlingGivesEveryCodeOnScriptedDraws) {
    Register(m, {500, ITEMTYPE_HEAL, "Rare"});
    Register(m, {13010, ITEMTYPE_HEAL, "Box A"});
    Register(m, {13018, ITEMTYPE_HEAL, "Box B"});
    Register(m, {600, ITEMTYPE_HEAL, "Mall", 0, ITEMINFOATB_ITEMMALL});
    Register(m, {700, ITEMTYPE_HEAL, "Material", 0, ITEMINFOATB_WENNYOLDMAN_MATERIAL});
    Register(m, {800, ITEMTYPE_HEAL, "Dear"});
    Register(m, {900, ITEMTYPE_HEAL, "Plain"});
    m.GetItemInfo(800)->sCondition.siLevel = 10;
    // SetUp built the tables before these items existed, and a price for a unique missing from
    // them is ignored, so they are rebuilt before the prices are set.
    m.CreatePriceTables();
    m.SetItemPrice(800, 1600, 10, true);  // ratio 160: grade 5
    m.SetItemPrice(900, 1000, 10, true);  // ratio 100: grade 1
    // The fakes are not handed to m; they must be in place before the first case and stay in scope
    // until the last.
    testsupport::FakeGachaQueries gacha;
    gacha.isRareItem = [](SI32 u) { return u == 500; };
    testsupport::FakeItemCalendar calendar;
    calendar.getItemRemainDays = [](const cltItem&, SI32& days) {
        days = 50;  // t = 60
        return true;
    };
    testsupport::FakeMinisterQueries ministers;
    ministers.getDismantleBonus = [](SI16& bonus) {
        bonus = 25;
        return true;
    };

    struct Case {
        const char* what;
        SI32 unique;
        SI64 reference;
        std::vector<int> draws;  // each draw d gives d % 100 (+1 for the 1..100 draws)
        std::vector<SI32> switches;
        SI32 mode;
        SI16 result;
        SI16 percent;
    };
    // The mall item compares r with t = 60: draw 59 is r = 60 and gives 6, 61 is 62 and gives 7,
    // 62 is 63 and gives 5. Item 800 has grade 5, so r = 5 gives 4 and r = 10 gives 5. Either box
    // switch takes that 5 away and a second draw sets the percent, while the mall item keeps its 7
    // with the box disabled. In the last row 50 + 25 = 75 passes 70 and turns 2 into 3.
    const Case cases[] = {
        {"gacha rare item", 500, 1000, {}, {}, 2, 10, 0},
        {"13006..13014", 13010, 1000, {}, {}, 2, 11, 0},
        {"13016..13020", 13018, 1000, {}, {}, 2, 12, 0},
        {"mall item, r <= t", 600, 1000, {59}, {}, 2, 6, 0},
        {"mall item, r <= t + 2", 600, 1000, {61}, {}, 2, 7, 0},
        {"mall item, above", 600, 1000, {62}, {}, 2, 5, 0},
        {"mall item, box disabled", 600, 1000, {61}, {Switch_WENNYBOXDisable}, 2, 7, 0},
        {"old man's material", 700, 1000, {9}, {}, 2, 9, 0},
        {"no reference price", 700, 0, {10}, {}, 2, 8, 0},
        {"r <= grade", 800, 1000, {4}, {}, 2, 4, 200},
        {"r <= 2 grade", 800, 1000, {9}, {}, 2, 5, 0},
        {"r <= 2 grade, box disabled", 800, 1000, {9, 0}, {Switch_WENNYBOXDisable}, 2, 1, 31},
        {"r <= 2 grade, low level checked", 800, 1000, {9, 0}, {Switch_WENNYBOXCHECKLEVEL}, 2, 1, 31},
        {"percent below 50", 900, 1000, {50, 0}, {}, 2, 1, 31},
        {"percent below 70", 900, 1000, {50, 29}, {}, 2, 2, 50},
        {"percent 70 or more", 900, 1000, {50, 89}, {}, 2, 3, 70},
        {"the minister's bonus in the server", 900, 1000, {50, 29}, {}, 1, 3, 75},
    };
    bool seen[13] = {};
    for (const Case& c : cases) {
        m.clStatistic.siReferencePrice = c.reference;
        for (SI32 sw : c.switches) main.SetCountrySwitch(sw, true);
        main.siProgramMode = c.mode;
        platform::ScriptGameRand(c.draws);
        cltItem item;
        item.InitUnique(c.unique);
        SI16 percent = 0;
        SI16 r = m.GetDismantleResult(&item, &percent);
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_EQ(percent, c.percent) << c.what;
        // EXPECT_EQ reports a wrong code but does not stop the loop, so the range test keeps it
        // from indexing outside the array.
        if (r >= 1 && r <= 12) seen[r] = true;
        platform::ClearGameRandScript();
        for (SI32 sw : c.switches) main.SetCountrySwitch(sw, false);
    }
    // Removing the only row that yields a code makes this fail.
    for (int code = 1; code <= 12; ++code) EXPECT_TRUE(seen[code]) << code;
}

TEST_F(ItemPriceTest, ItemChanceRollByDaysOrPrice) {
    Register(m, {600, ITEMTYPE_HEAL, "Mall", 0, ITEMINFOATB_ITEMMALL});
    Register(m, {800, ITEMTYPE_HEAL, "Dear"});
    Register(m, {900, ITEMTYPE_HEAL, "Plain"});
    m.CreatePriceTables();
    m.clStatistic.siReferencePrice = 100;
    m.SetItemPrice(800, 1500, 10, true);  // 15 x the reference price
    m.SetItemPrice(900, 1499, 10, true);

    // Clearing the script keeps an unused draw from feeding the next roll. The first call below
    // uses draw 0, the number 1, which would win at a chance of 1 or more, so its failure comes
    // from the missing days.
    auto roll = [this](SI32 unique, int draw) {
        cltItem item;
        item.InitUnique(unique);
        platform::ScriptGameRand({draw});  // the 1..100 number is draw mod 100 + 1
        const bool hit = m.RollItemChance(&item);
        platform::ClearGameRandScript();
        return hit;
    };
    // without the remaining days a mall item never wins
    EXPECT_FALSE(roll(600, 0));

    SI32 days = 0;
    testsupport::FakeItemCalendar calendar;
    calendar.getItemRemainDays = [&days](const cltItem&, SI32& out) {
        out = days;
        return true;
    };
    struct Case {
        SI32 unique;
        SI32 days;
        SI32 chance;
    };
    for (Case c : {Case{600, 0, 34}, Case{600, -3, 34}, Case{600, 1, 36}, Case{600, 10, 54}, Case{600, 30, 94},
                   Case{600, 40, 94}, Case{800, 0, 3}, Case{900, 0, 2}}) {
        days = c.days;
        // The two draws bracket the chance. Mall items get 34 + 2 x days, with days held to 0..30:
        // 10 days give 54, so draw 53 (number 54) wins and draw 54 (number 55) loses. By price, 15
        // times the reference gives 3 and 1,499 just under it gives 2.
        EXPECT_TRUE(roll(c.unique, c.chance - 1)) << c.unique << " " << c.days;
        EXPECT_FALSE(roll(c.unique, c.chance)) << c.unique << " " << c.days;
    }
    cltItem unknown;
    unknown.InitUnique(5011);
    // An item without an information record and a null pointer both count as a lost roll.
    EXPECT_FALSE(m.RollItemChance(&unknown));
    EXPECT_FALSE(m.RollItemChance(nullptr));
}
