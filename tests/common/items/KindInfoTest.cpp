/*
 * Checks how one cltKindInfo stores drops, boss items, chat lines, sounds and animations, and how
 * it picks from them. The tests build a kind from the fixture's create values, fill it through the
 * Add calls, ParseDropText or its fields, and read it back through the Roll, Pick and Get calls.
 * Random picks become exact because the draws are scripted just before the call, in the order the
 * code takes them. SetUp registers the items that drop texts may name, and TearDown clears
 * leftover draws and recorded errors so that one test does not disturb the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/items/cltItemManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "platform/Random.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/common/records/KindTestSupport.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using kindtest::TakeReports;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

class KindInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Errors left from earlier are discarded here, as they would otherwise turn up in a test's
        // comparison of reports.
        platform::TakeRecordedErrors();
        cltItemManager* items = CreateItemManager(&main, nullptr);
        // Texts naming these six numbers resolve without a report. 9999 and 30000 are not
        // registered, which is why DropTexts expects them to be reported.
        for (SI32 unique : {5110, 5120, 5130, 5140, 5150, 5160})
            itemtest::Register(*items, {unique, ITEMTYPE_HEAL, "Herb"});
        values.pszDisplayName = "Goblin";
        values.pszCode = "GOBLIN";
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    // Slots whose item is 0 are free and are skipped, so a comparison sees just the stored
    // entries, in slot order.
    static std::vector<cltKindDropEntry> Drops(const cltKindInfo& k) {
        std::vector<cltKindDropEntry> out;
        for (const cltKindDropEntry& e : k.clDrop)
            if (e.siItemUnique) out.push_back(e);
        return out;
    }

    TempGameFolder dir;
    TestMainObject main{PROGRAMMODE_CLIENT};
    cltKindCreateValues values;
};

}  // namespace

// GoogleTest prints values of a failed comparison through PrintTo. The order matches the braces in
// the tables below: item, rate, largest, smallest.
static void PrintTo(const cltKindDropEntry& e, std::ostream* os) {
    *os << "{" << e.siItemUnique << " " << e.siRate << " max " << e.siMaxNum << " min " << e.siMinNum << "}";
}

TEST_F(KindInfoTest, DropTexts) {
    const std::string longPart(101, '1');
    struct Case {
        std::string text;
        bool result;
        std::vector<cltKindDropEntry> drops;  // {item, rate, largest, smallest}
        std::vector<std::string> reports;
    };
    // A range only counts with its ':', so "300-2" stays at 1..1. "5:3" has its smallest above its
    // largest and becomes 1..3, and "0:50" is held to 1..20. NULL ends the parse with false but
    // keeps the entries before it. A sixth entry is dropped while the result stays true, and an
    // unknown item is reported and skipped without stopping the entries after it.
    const Case cases[] = {
        {"5110(300)", true, {{5110, 300, 1, 1}}, {}},
        {"5110(300-2)", true, {{5110, 300, 1, 1}}, {}},  // no ':'
        {"5110(300-5:3)", true, {{5110, 300, 3, 1}}, {}},
        {"5110(300-0:50)", true, {{5110, 300, 20, 1}}, {}},
        {"5110(300-2:4)+5120(50)", true, {{5110, 300, 4, 2}, {5120, 50, 1, 1}}, {}},
        {" 5110 ( 300 - 1 : 3 ) + 5120 (50) ", true, {{5110, 300, 3, 1}, {5120, 50, 1, 1}}, {}},
        {"NULL(10)", false, {}, {}},
        {"5110(10)+NULL(10)+5120(5)", false, {{5110, 10, 1, 1}}, {}},
        {"5110(1)+5120(2)+5130(3)+5140(4)+5150(5)+5160(6)", true,
         {{5110, 1, 1, 1}, {5120, 2, 1, 1}, {5130, 3, 1, 1}, {5140, 4, 1, 1}, {5150, 5, 1, 1}}, {}},
        {"30000(5)+5110(7)", true, {{5110, 7, 1, 1}},
         {"NotProperItem|text:[30000(5)+5110(7)] name:[Goblin] itemname:[30000]"}},
        {"-1(5)+9999(5)", true, {},
         {"NotProperItem|text:[-1(5)+9999(5)] name:[Goblin] itemname:[-1]",
          "NotProperItem|text:[-1(5)+9999(5)] name:[Goblin] itemname:[9999]"}},
        {longPart + "(5)", false, {}, {}},
        {"5110(" + longPart + ")", false, {}, {}},
        {"", true, {}, {}},
        {"5110(300", true, {}, {}},  // an unclosed entry adds nothing
    };
    for (const Case& c : cases) {
        // Entries accumulate in a kind, so each text gets a fresh one.
        cltKindInfo k(values);
        EXPECT_EQ(k.ParseDropText(c.text.c_str()), c.result) << c.text;
        EXPECT_EQ(Drops(k), c.drops) << c.text;
        EXPECT_EQ(TakeReports(), c.reports) << c.text;
    }
}

TEST_F(KindInfoTest, DropEntriesKeepTheirCountsInRange) {
    cltKindInfo k(values);
    EXPECT_TRUE(k.AddDropEntry(5110, 10, 0, 0));    // 1..1
    EXPECT_TRUE(k.AddDropEntry(5120, 10, 50, -3));  // 1..20
    EXPECT_TRUE(k.AddDropEntry(5130, 10, 2, 5));    // smallest above largest: 1..2
    // Item 0 is refused and uses up no slot: 5140 and 5150 still fit afterwards, and 5160 is
    // refused as the sixth entry.
    EXPECT_FALSE(k.AddDropEntry(0, 10, 1, 1));
    EXPECT_TRUE(k.AddDropEntry(5140, 10, 3, 3));
    EXPECT_TRUE(k.AddDropEntry(5150, 10, 3, 3));
    EXPECT_FALSE(k.AddDropEntry(5160, 10, 3, 3));
    EXPECT_EQ(Drops(k), (std::vector<cltKindDropEntry>{
                            {5110, 10, 1, 1}, {5120, 10, 20, 1}, {5130, 10, 2, 1}, {5140, 10, 3, 3}, {5150, 10, 3, 3}}));
    // every stored entry can be rolled without a zero divisor
    for (SI32 r = 0; r < 50; ++r) {
        // Five entries of rate 10 cover the draws 0 to 49, ten draws each, so the loop reaches all
        // of them. The second value is the draw for the count.
        platform::ScriptGameRand({r, 32767});
        SI32 item = 0, count = 0;
        if (k.RollDrop(0, &item, &count)) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, 20);
        }
    }
}

TEST_F(KindInfoTest, DropRollsAgainstAtLeastTenThousand) {
    cltKindInfo k(values);
    ASSERT_TRUE(k.AddDropEntry(5110, 300, 3, 1));
    SI32 item = 0, count = 0;
    // bonus 50 raises 300 to 450
    platform::ScriptGameRand({449, 2});
    ASSERT_TRUE(k.RollDrop(50, &item, &count));
    EXPECT_EQ(item, 5110);
    EXPECT_EQ(count, 3);  // 1 + 2 mod 3
    // One draw is enough here, because a miss never gets as far as the count. 450 is the first
    // value outside the raised rate.
    platform::ScriptGameRand({450});
    EXPECT_FALSE(k.RollDrop(50, &item, &count));
    platform::ScriptGameRand({10299});  // 10,299 mod 10,000 = 299
    EXPECT_TRUE(k.RollDrop(0, &item, &count));

    cltKindInfo two(values);
    ASSERT_TRUE(two.AddDropEntry(5110, 6000, 1, 1));
    ASSERT_TRUE(two.AddDropEntry(5120, 6000, 1, 1));
    // The two rates add up to 12,000, which replaces 10,000 as the modulus. With 10,000 the draw
    // 11,999 would become 1,999 and give 5110 instead of 5120.
    platform::ScriptGameRand({11999, 0});  // the modulus is 12,000: everything drops
    ASSERT_TRUE(two.RollDrop(0, &item, &count));
    EXPECT_EQ(item, 5120);
    platform::ScriptGameRand({5999, 0});
    ASSERT_TRUE(two.RollDrop(0, &item, &count));
    EXPECT_EQ(item, 5110);
}

TEST_F(KindInfoTest, CaptureRateGrowsHalfAsFastAfterThirtyLevels) {
    cltKindInfo k(values);
    k.siCaptureMinLevel = 10;
    k.siCaptureBaseRate = 100;
    k.siCaptureRatePerLevel = 20;
    // Below the smallest level the rate is 0. Level 40 is thirty levels above 10 and gives 100 +
    // 30 x 20 = 700. From there a level adds 10, so level 50 gives 800.
    const std::pair<SI32, SI32> cases[] = {{9, 0}, {10, 100}, {11, 120}, {40, 700}, {41, 710}, {50, 800}};
    for (auto [level, rate] : cases) EXPECT_EQ(k.GetCaptureRate(level), rate) << level;
}

TEST_F(KindInfoTest, BossItemsHoldThirtyAndStillDrop) {
    cltKindInfo k(values);
    SI32 item = 0, count = 0;
    EXPECT_FALSE(k.RollBossItem(&item, &count));
    // Thirty items of rate 100 cover the draws 0 to 2,999, so 2,999 hits the last one, 6029.
    for (SI32 i = 0; i < 30; ++i) ASSERT_TRUE(k.AddBossItem(static_cast<SI16>(6000 + i), 100));
    EXPECT_FALSE(k.AddBossItem(7000, 5000));
    EXPECT_EQ(k.clBossItem.siCount, 30);
    platform::ScriptGameRand({2999});
    ASSERT_TRUE(k.RollBossItem(&item, &count));
    EXPECT_EQ(item, 6029);
    EXPECT_EQ(count, 1);
    // The draw is not reduced by the sum of the rates, or 3,000 would wrap to 0 and hit the first
    // item. It also shows that the refused item 7000 with its rate of 5,000 left nothing behind.
    platform::ScriptGameRand({3000});
    EXPECT_FALSE(k.RollBossItem(&item, &count));
}

TEST_F(KindInfoTest, ChatListsKeepFiveLinesAndOneMap) {
    cltKindInfo k(values);
    EXPECT_EQ(k.GetChatText(), nullptr);
    for (SI32 i = 1; i <= 5; ++i) EXPECT_TRUE(k.AddChatLine(("line " + std::to_string(i)).c_str()));
    EXPECT_FALSE(k.AddChatLine("line 6"));
    // The draw is an index from 0, so 4 selects the fifth and last line.
    platform::ScriptGameRand({4});
    EXPECT_STREQ(k.GetChatText(), "line 5");

    // a line for map 0 leaves the condition unset; the next map sets it
    EXPECT_TRUE(k.AddMapChatLine(2, MAPINDEX_MAINFIELD, "main"));
    EXPECT_TRUE(k.AddMapChatLine(2, MAPINDEX_BEGINNER1, "beginner"));
    // Both lists share one map condition. Once a line of type 2 has set it, a line of type 1 for a
    // different map is refused too.
    EXPECT_FALSE(k.AddMapChatLine(1, MAPINDEX_PALACE, "palace"));
    EXPECT_TRUE(k.AddMapChatLine(1, MAPINDEX_BEGINNER1, "beginner 1"));
    EXPECT_FALSE(k.AddMapChatLine(3, MAPINDEX_BEGINNER1, "other type"));
    EXPECT_EQ(k.pclMapChat->siMapIndex, MAPINDEX_BEGINNER1);
    EXPECT_EQ(k.GetMapChatText(MAPINDEX_MAINFIELD), nullptr);
    // Type 2 lines come back from GetMapChatText, where draw 1 selects the second of two. The type
    // 1 list holds a single line.
    platform::ScriptGameRand({1});
    EXPECT_STREQ(k.GetMapChatText(MAPINDEX_BEGINNER1), "beginner");
    EXPECT_STREQ(k.GetMapChatText2(MAPINDEX_BEGINNER1), "beginner 1");
    EXPECT_EQ(k.GetMapChatText2(MAPINDEX_PALACE), nullptr);
}

TEST_F(KindInfoTest, SelectionSoundsAndAttackAnimations) {
    struct Case {
        SI32 sounds[3];
        SI32 draw;
        SI32 played;
    };
    const Case cases[] = {
        {{0, 0, 7}, 0, 0},  // one sound set, but the draw lands on the empty first column
        {{5, 6, 0}, 0, 5},
        {{5, 6, 0}, 1, 6},
        {{0, 0, 0}, 0, 0},
        {{5, 6, 8}, 2, 8},
    };
    for (const Case& c : cases) {
        cltKindInfo k(values);
        for (SI32 i = 0; i < 3; ++i) k.siSound[KIND_SOUND_SELECT1 + i] = c.sounds[i];
        platform::ScriptGameRand({c.draw});
        EXPECT_EQ(k.PickSelectSound(), c.played);
        // Drops a draw that a case may have left unused, so that it cannot reach the next case.
        platform::ClearGameRandScript();
    }

    cltKindInfo k(values);
    // With no animation added, the pick falls back to ANITYPE_ATTACK. The list then takes five,
    // and draw 3 selects the fourth.
    EXPECT_EQ(k.PickAttackAnimation(), ANITYPE_ATTACK);
    for (SI32 t : {ANITYPE_ATTACK1, ANITYPE_ATTACK2, ANITYPE_ATTACK, ANITYPE_MAGIC, ANITYPE_HIT})
        EXPECT_TRUE(k.AddAttackAnimation(t));
    EXPECT_FALSE(k.AddAttackAnimation(ANITYPE_MOVE));
    platform::ScriptGameRand({3});
    EXPECT_EQ(k.PickAttackAnimation(), ANITYPE_MAGIC);
}

