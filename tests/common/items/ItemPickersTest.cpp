/*
 * Checks the server item manager's random pickers against a small item table with rows on both
 * sides of the selection rules. The fixture registers types and items and notes their prices;
 * Price then builds the price tables and fills them in, and a test that skips it works with
 * unpriced items. Scripted draws replace the random numbers, so results can be worked out by hand.
 * A draw is taken modulo the number of candidates, which stand in slot order, so the order of
 * registration decides what is picked.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/items/cltItemManagerServer.h"
#include "platform/Random.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using itemtest::Register;
using testsupport::TestMainObject;

namespace {

class PickersTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m.SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
        m.SetItemType(ITEMTYPE_HEAL, 0x10040000CLL, 0, "HEAL", "Heal");
        m.SetItemType(ITEMTYPE_BOOK, 0x800008, 0, "BOOK", "Book");
        m.SetItemType(ITEMTYPE_BOX, 0x80000000000LL, 0, "Box", "Box");
        m.SetItemType(ITEMTYPE_MINERAL, 0x101000008LL, 0, "MINERAL", "Mineral");
        m.SetItemType(ITEMTYPE_TREE, 0x100000008LL, 0, "TREE", "Tree");

        // Several rows are there to be passed over: by money, 5040 fails on its price of 99, 5050
        // on being a box and 5060 on being made from materials. Adding or moving a row shifts the
        // candidate lists and so changes what the draws below pick.
        Add({5010, ITEMTYPE_HEAL, "Herb", 0, 0x8}, 500);
        Add({5020, ITEMTYPE_HEAL, "Tonic", 0, 0x8 | ITEMINFOATB_NOTTRADE}, 150);
        Add({5030, ITEMTYPE_HEAL, "Mall potion", 0, ITEMINFOATB_ITEMMALL}, 5000);
        Add({5035, ITEMTYPE_HEAL, "Not daily", 0, ITEMINFOATB_NOTDAILYQUEST}, 5000);
        Add({5040, ITEMTYPE_HEAL, "Cheap"}, 99);
        Add({5050, ITEMTYPE_BOX, "Box", 0, 0x8}, 1000);
        Add({3730, ITEMTYPE_HEAL, "Excluded"}, 1000);
        Add({5060, ITEMTYPE_HEAL, "Brew", 0, 0, "5010(1)"}, 1000);
        Add({6000, ITEMTYPE_BOOK, "Tome", 0, 0x8}, 1000);
        // Make levels 30 and 20 straddle the limit in GetRandomMadeEquip: 1110 at exactly 20 does
        // not qualify. 785 and 1120 have level 50 but are left out by unique and by the mall
        // attribute.
        Add({1100, ITEMTYPE_SWORD, "Blade"}, 1000, 30);
        Add({1110, ITEMTYPE_SWORD, "Dagger"}, 1000, 20);
        Add({785, ITEMTYPE_SWORD, "Excluded blade"}, 1000, 50);
        Add({1120, ITEMTYPE_SWORD, "Mall blade", 0, ITEMINFOATB_ITEMMALL}, 1000, 50);
        Add({7000, ITEMTYPE_MINERAL, "Ore"}, 2000);
        Add({7010, ITEMTYPE_TREE, "Twig"}, 999);
        Add({1200, ITEMTYPE_SWORD, "Forged", 0, 0, "7000(2)"}, 50000, 10);
        Add({1210, ITEMTYPE_SWORD, "Bound", 0, ITEMINFOATB_NOTTRADE, "7000(2)"}, 50000, 10);
    }
    void TearDown() override { platform::ClearGameRandScript(); }

    void Add(const itemtest::ItemRow& row, SI64 price, SI32 makeLevel = 0) {
        const SI32 slot = Register(m, row);
        // The slot must be above 0 before it is used as an index. On failure ASSERT_GT leaves Add
        // only, and SetUp goes on with the next row.
        ASSERT_GT(slot, 0);
        m.pclItemInfo[slot]->sMake.siMakeSkillLevel = makeLevel;
        m.pclItemInfo[slot]->SetMaterial(&m);
        prices.push_back({row.unique, price});
    }
    // Prices go in once every item is known (the tables take the uniques at creation).
    void Price() {
        m.CreatePriceTables();
        // Forced, because a plain first sample would be held to 100 and object items take forced
        // prices only; ItemPriceTest checks both on the client manager.
        for (auto& p : prices) m.SetItemPrice(p.first, p.second, 1, true);
    }

    TestMainObject main{PROGRAMMODE_SERVER};
    cltItemManagerServer m{PROGRAMMODE_SERVER};
    std::vector<std::pair<SI32, SI64>> prices;
};

}  // namespace

TEST_F(PickersTest, ByMoneyAndQuestDrawAmongTheDailyCandidates) {
    Price();
    struct Case {
        SI64 money;
        int draw;
        SI32 unique, count;
        SI64 total;
    };
    // Candidates by money, in slot order: 5010 (500), 5020 (150), 7000 (2,000), 7010 (999).
    const Case cases[] = {
        {6000, 0, 5010, 2, 1000},  {6000, 1, 5020, 6, 900},     {6000, 2, 7000, 1, 2000}, {6000, 7, 7010, 1, 999},
        {0, 1, 5020, 1, 150},      {-500, 0, 5010, 1, 500},     {1000000, 0, 5010, 30, 15000},
    };
    // With four candidates draw 7 gives 7 % 4 = 3, which is 7010. The count stays within 1 and 30:
    // zero or negative money still yields one piece, and 1,000,000 stops at 30 x 500 = 15,000.
    for (const Case& c : cases) {
        platform::ScriptGameRand({c.draw});
        SI32 unique = 0, count = 0;
        SI64 total = 0;
        ASSERT_TRUE(m.GetRandomItemByMoney(c.money, &unique, &count, &total));
        EXPECT_EQ(unique, c.unique) << c.money << " draw " << c.draw;
        EXPECT_EQ(count, c.count) << c.money;
        EXPECT_EQ(total, c.total) << c.money;
    }

    // Quest items need a price of 300: 5010, 7000, 7010; one chance in 100 swaps in a special item.
    SI32 unique = 0, count = -1;
    SI64 total = -1;
    platform::ScriptGameRand({4, 44});
    ASSERT_TRUE(m.GetRandomQuestItem(&unique, &count, &total));
    EXPECT_EQ(unique, 7000);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(total, 0);
    const SI32 special[] = {5380, 7175, 6140};
    for (int pick = 0; pick < 3; ++pick) {
        // 145 hits the one in 100 chance that 44 missed, and the third draw indexes the special
        // list. The fixture registers none of these uniques.
        platform::ScriptGameRand({0, 145, pick});
        ASSERT_TRUE(m.GetRandomQuestItem(&unique, &count, &total));
        EXPECT_EQ(unique, special[pick]);
    }
}

TEST_F(PickersTest, MadeEquipMaterialAndMerchantFollowTheirRules) {
    Price();
    SI32 unique = 0, count = 0, number = 0;
    SI64 money = 0;

    // Only 1100 (make level 30) and 1200, 1210 (level 10) are swords; 1100 alone is above 20 and allowed.
    platform::ScriptGameRand({0, 29});
    ASSERT_TRUE(m.GetRandomMadeEquip(&unique, &count));
    EXPECT_EQ(unique, 1100);
    // The second draw sets the count: 39 / 3 + 5 = 18.
    EXPECT_EQ(count, (10 + 29) / 3 + 5);

    // Materials: 7000 only (7010 is priced below 1,000).
    platform::ScriptGameRand({0});
    ASSERT_TRUE(m.GetRandomMaterial(10, 30, &unique, &money, &number));
    EXPECT_EQ(unique, 7000);
    // 10 x 900 = 9,000, from which the number is 630,000 / 4,000 = 157, fraction dropped.
    EXPECT_EQ(money, 10 * (30 * 10 * 300 / 100));
    EXPECT_EQ(number, 9000 * 10 * 7 / (2 * 2000));
    platform::ScriptGameRand({0});
    ASSERT_TRUE(m.GetRandomMaterial(2, 9, &unique, &money, &number));
    EXPECT_EQ(money, 162);
    EXPECT_EQ(number, 1) << "at least 1";
    platform::ScriptGameRand({0});
    ASSERT_TRUE(m.GetRandomMaterial(1000, 300, &unique, &money, &number));
    EXPECT_EQ(number, 300) << "at most 300";
    EXPECT_FALSE(m.GetRandomMaterial(10, 2, &unique, &money, &number));

    // Merchant: 1200 (made from materials, tradable, 50,000): buys at 6 x 15,000, 1,000 at most.
    SI64 buy = 0;
    platform::ScriptGameRand({0});
    ASSERT_TRUE(m.GetRandomMerchantItem(&unique, &buy, &count));
    EXPECT_EQ(unique, 1200);
    // The factor 6 is 50,000 / 10,000 + 1. A total of 100,000,000 would allow 1,111 pieces at this
    // price, so the limit of 1,000 decides.
    EXPECT_EQ(buy, 90000);
    EXPECT_EQ(count, 1000);

    m.SetItemPrice(1200, 9000000, 1, true);
    ASSERT_TRUE(m.GetRandomMerchantItem(&unique, &buy, &count));
    // 9,000,000 / 10,000 + 1 = 901, or 13,515,000 apiece; now the total decides and allows 7.
    EXPECT_EQ(buy, 901 * 15000);
    EXPECT_EQ(count, 100000000 / (901 * 15000));

    m.AddItemStatTradeNum(1200, 20);  // 20 x 9,000,000 is above 100,000,000
    EXPECT_FALSE(m.GetRandomMerchantItem(&unique, &buy, &count));
    m.SetItemPrice(1200, 50000, 1, true);
    EXPECT_TRUE(m.GetRandomMerchantItem(&unique, &buy, &count));
    // Trades add up, 20 + 81 = 101. At 50,000 they are worth 5,050,000, far below the money limit,
    // so the count alone causes the refusal.
    m.AddItemStatTradeNum(1200, 81);  // 101 trades: too common
    EXPECT_FALSE(m.GetRandomMerchantItem(&unique, &buy, &count));
}

TEST_F(PickersTest, FixedListsAndNames) {
    Price();
    platform::ScriptGameRand({0, 1, 2, 3, 0, 1, 2});
    EXPECT_EQ(m.GetRandomElementItem(), 5350);
    EXPECT_EQ(m.GetRandomElementItem(), 5355);
    EXPECT_EQ(m.GetRandomElementItem(), 5360);
    EXPECT_EQ(m.GetRandomElementItem(), 5365);
    EXPECT_EQ(m.GetRandomTuneItem(), 1000);
    EXPECT_EQ(m.GetRandomTuneItem(), 1010);
    EXPECT_EQ(m.GetRandomTuneItem(), 1020);

    // Names: the attribute value 8, tradable, not a book or ticket: Herb and Box.
    platform::ScriptGameRand({0, 1, 2});
    EXPECT_STREQ(m.GetRandomItemName(), "Herb");
    EXPECT_STREQ(m.GetRandomItemName(), "Box");
    EXPECT_STREQ(m.GetRandomItemName(), "Herb");
}

TEST_F(PickersTest, NoCandidateGivesFalseWithoutADraw) {
    // Without price tables nothing has a price.
    SI32 unique = -1, count = -1, number = -1;
    SI64 total = -1;
    platform::ScriptGameRand({5});
    EXPECT_FALSE(m.GetRandomItemByMoney(1000, &unique, &count, &total));
    EXPECT_FALSE(m.GetRandomQuestItem(&unique, &count, &total));
    EXPECT_FALSE(m.GetRandomMaterial(1, 30, &unique, &total, &number));
    EXPECT_FALSE(m.GetRandomMerchantItem(&unique, &total, &count));
    EXPECT_EQ(unique, -1);
    // 5 % 4 = 1 is the second element item, 5355. A failing picker that drew first would have
    // taken the 5.
    EXPECT_EQ(m.GetRandomElementItem(), 5355) << "the scripted draw was not used up";

    cltItemManagerServer empty(PROGRAMMODE_SERVER);
    EXPECT_FALSE(empty.GetRandomMadeEquip(&unique, &count));
    EXPECT_EQ(empty.GetRandomItemName(), nullptr);
}
