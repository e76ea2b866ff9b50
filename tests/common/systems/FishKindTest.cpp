/*
 * Feeds small text tables to the fish-kind manager and checks what it stores, finds and rolls.
 * Each test builds its rows as a string, which Load puts behind a fixed heading and hands to the
 * manager's buffer loader; the later calls then read the parsed kinds by index, by fish, by bait
 * or by map tile. A subclass answers the manager's questions about characters and items from plain
 * fields, so tool checks run without a world. Place and water names are matched against the global
 * text manager, which has to be filled before any row is loaded.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "common/systems/cltFishKindManager.h"
#include "NLib/NTextMgr.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// Six lines stand before the first row: two of text, three empty and the column names. The rows
// below follow this column order.
const std::string kHead = "FishKind\nv1\n\n\n\nunique\tmin\tv\tbase\tper\tname\tplace\ttools\tbait\twater\tarea\n";

// Tools known to the item table by type; the character holds one tool in its slot.
class ToolFishKinds : public cltFishKindManager {
public:
    std::map<SI32, SI32> types;
    SI32 slot = 0;

protected:
    bool IsCharInUse(SI32 id) override { return id == 7; }
    // A unique not in the map answers -1. The count comes first because operator[] would insert
    // the unique with type 0.
    SI32 ItemType(SI32 unique) override { return types.count(unique) ? types[unique] : -1; }
    SI32 ToolInSlot(SI32) override { return slot; }
};

class FishKindTest : public ::testing::Test {
protected:
    // Errors raised while the texts load are drained last, so a test that counts reports sees just
    // its own.
    void SetUp() override {
        platform::SetErrorEcho(false);
        // the place and water names the rows are matched against
        const std::string texts = testsupport::TableBytes("5080\tsea\n5081\triver\n5082\tx\n5083\ty\n5084\tz\n5085\tw\n");
        g_clTextMgr.Init();
        g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::ClearGameRandScript(); }
    // A failed assertion here leaves this helper but not the calling test, which runs on with
    // whatever was loaded.
    void Load(const std::string& rows, bool korean = false) {
        const std::string text = kHead + rows;
        ASSERT_TRUE(fish.LoadBuffer(text.data(), text.size(), korean));
    }
    // the client mode, whose reports the error sink records
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    ToolFishKinds fish;
};

TEST_F(FishKindTest, RowsSplitByEditionIntoTheirLists) {
    // One row covers the separators: both + and . split a list, so the tools come out as 300, 301
    // and 302 with the 0 dropped. The spaces after Carp are trimmed.
    Load("5000\t10\t0\t20\t2\tCarp  \tsea+river\t300+301.0+302\t900\tx+y\t(10.20.30.40)(50.50.60.60)\n");
    const cltFishKindInfo* k = fish.GetKind(0);
    ASSERT_NE(k, nullptr);
    EXPECT_STREQ(k->szName, "Carp");
    EXPECT_EQ(k->siTool[0], 300);
    EXPECT_EQ(k->siTool[1], 301);
    EXPECT_EQ(k->siTool[2], 302);  // zeros skipped
    EXPECT_EQ(k->siBait[0], 900);
    // Sea and river each add a bit to one mask, giving 3. Waters are kept as separate codes
    // instead, and x+y is expected as 3 and then 2.
    EXPECT_EQ(k->uiPlaceFlags, 3u);
    EXPECT_EQ(k->siWater[0], 3);
    EXPECT_EQ(k->siWater[1], 2);
    EXPECT_TRUE(k->HoldsTile(10, 20));
    EXPECT_TRUE(k->HoldsTile(30, 40));
    EXPECT_FALSE(k->HoldsTile(31, 40));
    EXPECT_TRUE(k->HoldsTile(55, 60));
    EXPECT_EQ(fish.FindByFish(5000), 0);
    EXPECT_EQ(fish.FindByBait(900), 0);
    EXPECT_EQ(fish.FindByBait(901), -1);

    ToolFishKinds korean;
    // With the Korean flag on, the same columns are parted by spaces instead of tabs.
    const std::string text = kHead + "5001 3 0 40 1 Eel sea 300 901 x (1.1.2.2)\n";
    ASSERT_TRUE(korean.LoadBuffer(text.data(), text.size(), true));
    ASSERT_NE(korean.GetKind(0), nullptr);
    EXPECT_STREQ(korean.GetKind(0)->szName, "Eel");
    EXPECT_EQ(korean.GetKind(0)->siBait[0], 901);
    EXPECT_TRUE(korean.GetKind(0)->HoldsTile(2, 2));
}

TEST_F(FishKindTest, ChanceAndCastFollowTheSkill) {
    // The three kinds differ in minimum skill and base chance: Carp 10 and 20, Whale 10 and 450,
    // None 0 and 0. They share the bait and the area.
    Load("5000\t10\t0\t20\t2\tCarp\ts\t0\t900\tx\t(0.0.9.9)\n"
         "5001\t10\t0\t450\t2\tWhale\ts\t0\t900\tx\t(0.0.9.9)\n"
         "5002\t0\t0\t0\t2\tNone\ts\t0\t900\tx\t(0.0.9.9)\n");
    const cltFishKindInfo& carp = *fish.GetKind(0);
    // Base 20 plus 2 for each of the 5 skill points above the minimum 10 makes 30. Skill below the
    // minimum or another bait gives 0.
    EXPECT_EQ(carp.GetChance(15, 900), 30);
    EXPECT_EQ(carp.GetChance(9, 900), 0);
    EXPECT_EQ(carp.GetChance(15, 901), 0);
    EXPECT_EQ(carp.Cast(9, 50000, 0), -5);
    EXPECT_EQ(carp.Cast(9, 1, 0), 1);  // a roll of 1 always brings one
    // The roll is compared with the chance times 1,000: a chance of 30 catches up to 30,000, and
    // 30,001 is a miss, reported as -2. Skill below the minimum is told apart by -5.
    EXPECT_EQ(carp.Cast(15, 30000, 0), 1);
    EXPECT_EQ(carp.Cast(15, 30001, 0), -2);
    // A base of 0 gives no fish even on a roll of 1, although 2 per skill point would add up to 30
    // at skill 15.
    EXPECT_EQ(fish.GetKind(2)->Cast(15, 1, 0), -2);

    // A chance of 450 puts the limit at 450,000, above the highest roll tried, so each of these
    // rolls must catch. What varies is the number of fish, from 1 to 4.
    const cltFishKindInfo& whale = *fish.GetKind(1);
    for (int roll = 2; roll <= 100000; roll += 997) {
        const SI32 n = whale.Cast(10, roll, 0);
        EXPECT_GE(n, 1) << roll;
        EXPECT_LE(n, 4) << roll;
    }
    SI32 found[30] = {}, count = 0;
    // The arguments are bait, tile x, tile y and skill. At skill 10 all three kinds qualify, the
    // one with base 0 included, since the search looks at the minimum and not at the chance.
    EXPECT_TRUE(fish.FindFishHere(900, 5, 5, 10, found, &count));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(fish.FindFishHere(900, 5, 5, 5, found, &count));
    EXPECT_EQ(count, 1);  // only the one of minimum 0
    EXPECT_FALSE(fish.FindFishHere(900, 50, 5, 10000, found, &count));
    SI16 uniques[100], chances[100];
    // Here the skill comes first, ahead of the bait and the tile. The two arrays run in step, so
    // chances[0] is Carp's 30.
    EXPECT_EQ(fish.ListFishHere(15, 900, 5, 5, uniques, chances), 3);
    EXPECT_EQ(uniques[1], 5001);
    EXPECT_EQ(chances[0], 30);
}

TEST_F(FishKindTest, TheEditionsTableIsFoundUnderItsGamePath) {
    testsupport::TempGameFolder folder;
    testsupport::WriteGameFile("FishKind/FishKindE.txt", kHead + "5000\t10\t0\t20\t2\tCarp\ts\t0\t900\tx\t(0.0.9.9)\n");
    // The path is given with a backslash while the fixture was written with a slash, so the loader
    // has to accept the game's own path style.
    ASSERT_TRUE(fish.Load("FishKind\\FishKindE.txt", false));
    EXPECT_EQ(fish.FindByFish(5000), 0);
    EXPECT_FALSE(fish.Load("FishKind\\FishKindK.txt", true));
}

TEST_F(FishKindTest, AChanceBeyondThirtyTwoBitsIsHeldAtTheLimitAndTheCastStillRolls) {
    // For Big, the skill gap times the step goes far past 32 bits and must stop at INT32_MAX
    // rather than wrap to a negative chance. For Low, the gap is 0 and the lowest base comes
    // through unchanged.
    Load("5000\t-2147483648\t0\t2147483647\t2147483647\tBig\ts\t0\t900\tx\t(0.0.9.9)\n"
         "5001\t-2147483648\t0\t-2147483648\t2\tLow\ts\t0\t900\tx\t(0.0.9.9)\n");
    EXPECT_EQ(fish.GetKind(0)->GetChance(2147483647, 900), INT32_MAX);
    EXPECT_EQ(fish.GetKind(1)->GetChance(-2147483648, 900), INT32_MIN);
    // Multiplying the held chance by 1,000 would overflow 32 bits again, so a cast that still
    // catches shows the product is formed wider.
    const SI32 n = fish.GetKind(0)->Cast(2147483647, 50000, 0);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 4);
    EXPECT_EQ(fish.GetKind(1)->Cast(-2147483648, 50000, 0), -2);
}

TEST_F(FishKindTest, ToolsAreCheckedByTheFirstOfEachType) {
    Load("5000\t0\t0\t20\t2\tCarp\ts\t300+301+400\t900\tx\t(0.0.9.9)\n"
         "5001\t0\t0\t20\t2\tEel\ts\t30000\t900\tx\t(0.0.9.9)\n");
    fish.types = {{300, 30}, {301, 30}, {400, 31}};
    fish.slot = 300;
    // 300 is met for type 30 and 301 skipped; type 31's first tool 400 is not in the slot
    EXPECT_FALSE(fish.HasTools(7, 0));
    // With 400 turned into type 30, all three tools share one type and the first of them, 300,
    // decides alone.
    fish.types[400] = 30;
    EXPECT_TRUE(fish.HasTools(7, 0));
    EXPECT_FALSE(fish.HasTools(8, 0));  // not in use
    EXPECT_FALSE(fish.HasTools(7, 1));  // above 29,999
    // 301 has the right type but is not the first tool of that type in the row, so holding it does
    // not count.
    fish.slot = 301;
    EXPECT_FALSE(fish.HasTools(7, 0));
}

TEST_F(FishKindTest, RowsPastTheHundredthAreSkippedAndReported) {
    std::string rows;
    // Uniques 6000 to 6101 make 102 rows. 6099 takes the last index, 99, and the two after it are
    // dropped.
    for (int i = 0; i < 102; ++i) rows += std::to_string(6000 + i) + "\t0\t0\t20\t2\tF\ts\t0\t900\tx\t(0.0.1.1)\n";
    Load(rows);
    EXPECT_EQ(fish.FindByFish(6099), 99);
    EXPECT_EQ(fish.FindByFish(6100), -1);
    const auto errors = platform::TakeRecordedErrors();
    // Two rows are dropped but one report is expected, so the loader reports once per load and not
    // once per row.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "cltFishKindManager");
}

}  // namespace
