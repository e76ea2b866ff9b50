/*
 * Checks the item manager's rules against small hand-made recipes: make counts and rates,
 * experience, prices, scrolls, enchanting, dismantling and the profit ranking. The fixture
 * registers a few materials and gives the sword a recipe, and the tests then edit the item infos
 * in place and call the manager, so a change to an info takes effect on the next call. Tests that
 * depend on prices add their items first, then build the price tables, then set the prices. Scroll
 * tests share one scroll item whose use values are rewritten between steps. Expected numbers are
 * worked out by hand from the rule under test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "common/items/ItemServices.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/items/FakeCharacters.h"
#include "tests/common/items/MakingTestSupport.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeSystemQueries.h"

using namespace making;

namespace {

constexpr SI32 IRON_ORE = 5010;
constexpr SI32 WOOD = 5020;
constexpr SI32 HAMMER = 5030;
constexpr SI32 SCROLL = 24000;
constexpr SI32 CHAR = 5;

class RulesTest : public MakingTest {
protected:
    // The base set-up runs first because Add and Info work on the manager it prepares. The order
    // inside matters too: the materials are registered before the sword's recipe names them.
    void SetUp() override {
        MakingTest::SetUp();
        for (SI32 u : {IRON_ORE, WOOD, MAKE_SPECIAL_ITEM}) Add(u, ITEMTYPE_MINERAL);
        Add(HAMMER, ITEMTYPE_ETC);
        Add(SCROLL, ITEMTYPE_SCROLL);
        cltItemInfo& sword = Info(SWORD);
        // One making takes 10 ore and 2 wood. Most expected counts below follow from this pair, so
        // changing it shifts them.
        sword.clMaterial[0] = {IRON_ORE, 10};
        sword.clMaterial[1] = {WOOD, 2};
        chars.Add(CHAR);
    }

    // Entries become separate items in the given order, so the same unique listed twice gives two
    // stacks and not one merged stack.
    static std::vector<cltItem> List(std::initializer_list<std::pair<SI32, SI32>> entries) {
        std::vector<cltItem> out;
        for (auto [u, n] : entries) out.push_back(Item(u, n));
        return out;
    }

    cltPersonInfo& Person() { return *chars.At(CHAR).person; }
    // The skill's own number is also its index in the array. Both values are narrowed to eight
    // bits, so a level above 255 would wrap.
    void SetSkill(SI32 skill, SI32 level) {
        Person().clCharSkill.clSkill[skill].uiSkillUnique = static_cast<UI8>(skill);
        Person().clCharSkill.clSkill[skill].uiLevel = static_cast<UI8>(level);
    }

    struct Count {
        bool ok;
        SI32 number;
        SI32 reason;
        SI32 missing;
    };
    // Gathers the result and the three output values in one record that starts at zero. The same
    // list is passed for both item arguments, so these tests do not tell the two apart. The
    // defaults mean: tools are required and the recipe's own materials count.
    Count MakeCount(SI32 unique, const std::vector<cltItem>& list, bool skipTools = false, bool useOther = false,
                    bool otherValid = false, const cltItemMaterial* other = nullptr) {
        Count c{};
        c.ok = Info(unique).GetMakeCount(static_cast<SI32>(list.size()), list.data(), list.data(), &c.number,
                                         &c.reason, &c.missing, skipTools, useOther, otherValid, other);
        return c;
    }

    itemops::FakeCharTable chars;
};

// --- Make counts ---

TEST_F(RulesTest, MakeCountsTakeTheBestSingleStackOfEachMaterial) {
    // Stacks of one material are not added up. The best stack is divided by the amount needed, and
    // the smallest quotient over the materials gives the number of makings.
    Count c = MakeCount(SWORD, List({{IRON_ORE, 5}, {IRON_ORE, 5}, {WOOD, 4}}));
    EXPECT_FALSE(c.ok);  // two stacks of 5 are not 10
    EXPECT_EQ(c.reason, MAKEREASON_MATERIAL);
    EXPECT_EQ(c.missing, IRON_ORE);

    // With three pieces per making, the best ore stack gives 30 / 10 = 3 and the wood 7 / 2 = 3,
    // so the number is 3 makings times 3 pieces. It counts pieces, not makings.
    Info(SWORD).siProductionCount = 3;
    c = MakeCount(SWORD, List({{IRON_ORE, 10}, {IRON_ORE, 30}, {WOOD, 7}}));
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.number, 9);  // min(3, 3) makings of 3
    EXPECT_EQ(c.reason, 0);

    // The ore would do for three makings, but one wood is below the two needed, so the missing
    // material reported is the one that fell short.
    c = MakeCount(SWORD, List({{IRON_ORE, 30}, {WOOD, 1}}));
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.missing, WOOD);

    // An empty list passes a size of zero, so nothing may be read through its data pointer.
    EXPECT_FALSE(MakeCount(SWORD, {}).ok);
    EXPECT_FALSE(MakeCount(HELMET, List({{IRON_ORE, 30}})).ok);  // nothing to make it from
}

TEST_F(RulesTest, MakeCountsNeedTheToolsAndMayUseAnotherList) {
    // The list holds enough material for two makings, so the failure that follows can come from
    // the tool alone.
    Info(SWORD).siToolUnique[0] = HAMMER;
    const auto materials = List({{IRON_ORE, 20}, {WOOD, 4}});
    Count c = MakeCount(SWORD, materials);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.reason, MAKEREASON_TOOL);
    EXPECT_EQ(c.missing, HAMMER);
    // With the tool check skipped, the same list without a hammer passes.
    EXPECT_TRUE(MakeCount(SWORD, materials, true).ok);

    // The special item does not change the number, still min(20 / 10, 4 / 2) = 2, but it sets a
    // reason although the call succeeds. A non-zero reason therefore does not mean failure.
    c = MakeCount(SWORD, List({{IRON_ORE, 20}, {WOOD, 4}, {HAMMER, 1}, {MAKE_SPECIAL_ITEM, 1}}));
    EXPECT_TRUE(c.ok);
    EXPECT_EQ(c.number, 2);
    EXPECT_EQ(c.reason, MAKEREASON_SPECIAL);

    // The replacement list asks for one wood and no ore, so 4 wood give 4 makings. It takes effect
    // when both flags are set; with either one off, the sword's own recipe gives 2 again.
    cltItemMaterial other[MAX_MATERIAL_NUMBER] = {{WOOD, 1}};
    const auto offered = List({{IRON_ORE, 20}, {WOOD, 4}, {HAMMER, 1}});
    EXPECT_EQ(MakeCount(SWORD, offered, false, true, true, other).number, 4);
    EXPECT_EQ(MakeCount(SWORD, offered, false, true, false, other).number, 2);  // not valid: own list
    EXPECT_EQ(MakeCount(SWORD, offered, false, false, true, other).number, 2);
}

TEST_F(RulesTest, InventoryCountsReadTheGivenPositionsOnly) {
    cltPItemInfo items;
    items.Init();
    items.clItem[20] = Item(IRON_ORE, 25);
    items.clItem[21] = Item(WOOD, 4);
    items.clItem[23] = Item(IRON_ORE, 10);
    items.clItem[24] = Item(IRON_ORE, 5);
    SI32 positions[MAX_MAKE_INVENTORY_POS];
    // Minus one marks an unused entry. Filling the whole array first keeps the entries that are
    // not set below from pointing at a real slot.
    for (SI32& p : positions) p = -1;
    positions[0] = 80;     // outside the slots: skipped, never read
    positions[1] = 5000;
    positions[2] = 24;     // too few
    positions[3] = 23;     // the first that suffices: 1 making, though slot 20 would give 2
    positions[4] = 20;
    positions[5] = 21;
    SI32 number = 0, reason = 0, missing = 0;
    const cltItemInfo& sword = Info(SWORD);
    // Ore comes from slot 23 with 10 / 10 = 1 and wood from slot 21 with 4 / 2 = 2, and the
    // smaller decides. The order of the positions thus affects the result, unlike the best-stack
    // rule for plain lists.
    EXPECT_TRUE(sword.GetMakeCountFromInventory(0, &items, nullptr, &number, &reason, &missing, false, positions,
                                                nullptr, false, false, false, nullptr));
    EXPECT_EQ(number, 1);

    cltItem locked[MAX_MAKE_LOCKED_ITEM] = {};
    // Wood among the locked items blocks the making even though slot 21 still holds enough of it.
    // The two calls that follow differ just in the flag after the locked list: with it off, the
    // list is ignored.
    locked[2] = Item(WOOD, 1);
    EXPECT_FALSE(sword.GetMakeCountFromInventory(0, &items, nullptr, &number, &reason, &missing, false, positions,
                                                 locked, true, false, false, nullptr));
    EXPECT_EQ(reason, MAKEREASON_LOCKED);
    EXPECT_EQ(missing, WOOD);
    EXPECT_TRUE(sword.GetMakeCountFromInventory(0, &items, nullptr, &number, &reason, &missing, false, positions,
                                                locked, false, false, false, nullptr));

    // The wood is still in slot 21, but no position names that slot now, so it counts as missing.
    positions[5] = -1;
    EXPECT_FALSE(sword.GetMakeCountFromInventory(0, &items, nullptr, &number, &reason, &missing, false, positions,
                                                 nullptr, false, false, false, nullptr));
    EXPECT_EQ(reason, MAKEREASON_MATERIAL);
    EXPECT_EQ(missing, WOOD);
}

TEST_F(RulesTest, SuccessRatesGrowMoreSlowlyPastTwentyFiveLevels) {
    // The third and fourth numbers are in tenths: 100 is a rate of 10.0 at the required level 10,
    // and 12 adds 1.2 for each level above it.
    Info(SWORD).sMake = {SKILL_MAKESWORD1, 10, 100, 12, 0, 0};
    struct Case {
        SI32 level;
        double rate;
    };
    // Level 35 gives 10 + 25 x 1.2 = 40. The next five levels add half the step, 0.6 each, up to
    // 43 at level 40; the following five add a third, 0.4 each, up to 45; level 47 then adds a
    // quarter, 2 x 0.3. Below the required level the rate is zero.
    const Case cases[] = {{9, 0.0},   {10, 10.0}, {35, 40.0}, {37, 41.2}, {40, 43.0},
                          {42, 43.8}, {45, 45.0}, {47, 45.6}};
    for (const Case& c : cases) EXPECT_NEAR(Info(SWORD).GetMakeSuccessRate(c.level), c.rate, 1e-9) << c.level;
}

TEST_F(RulesTest, MakeRatesRiseThreePerLevelUpTo125) {
    // The fifth number is the hand value the recipe asks for, here 3; it is what the 7 hnd of the
    // character is measured against.
    Info(SWORD).sMake = {SKILL_MAKESWORD1, 10, 100, 12, 3, 0};
    Person().clIP.clCommon.clBA.Set(0, 0, 0, 0, 7, 9, 0);  // hnd 7, luk 9
    struct Case {
        SI32 level;
        SI32 rate;
        SI32 levels;
    };
    // The rate is 100 + 3 x (level - 10), held to 125: level 18 gives 124, and level 19 would give
    // 127. The second output packs two values, hand surplus x 1000 plus levels above the
    // requirement, so level 18 gives 4 x 1000 + 8. Level 5 lies below the requirement and counts
    // as no surplus, not as a negative one.
    const Case cases[] = {{5, 100, 4000}, {10, 100, 4000}, {18, 124, 4008}, {19, 125, 4009}, {40, 125, 4030}};
    for (const Case& c : cases) {
        SetSkill(SKILL_MAKESWORD1, c.level);
        SI32 levels = -1;
        EXPECT_EQ(m.GetMakeRate(SWORD, &chars, CHAR, &levels), c.rate) << c.level;
        EXPECT_EQ(levels, c.levels) << c.level;  // hand part 7 - 3
    }
    SI32 levels = 0;
    // Level 40 from the last case is still set, so the final 30 stays and the thousands alone
    // change. Under this switch they equal the character's 9 luk.
    main.SetCountrySwitch(Switch_HealthAddChange, true);
    m.GetMakeRate(SWORD, &chars, CHAR, &levels);
    EXPECT_EQ(levels, 9030);
    main.SetCountrySwitch(Switch_HealthAddChange, false);
    // The first switch is turned off before this one goes on, so that each is seen alone. The
    // thousands now equal the full hnd of 7, without the required 3 taken off.
    main.SetCountrySwitch(7, true);
    m.GetMakeRate(SWORD, &chars, CHAR, &levels);
    EXPECT_EQ(levels, 7030);

    // An item without a make skill gets the base rate of 100, while an unregistered unique gets 0,
    // so a caller can tell the two apart.
    EXPECT_EQ(m.GetMakeRate(HELMET, &chars, CHAR, &levels), 100);  // no make skill
    EXPECT_EQ(m.GetMakeRate(77, &chars, CHAR, &levels), 0);
}

TEST_F(RulesTest, MakingNeedsTheAbilitiesAndTheSkillLevel) {
    Info(SWORD).sMake = {SKILL_MAKESWORD1, 10, 100, 12, 5, 2};
    cltBasicAbility ability;
    // Each value sits exactly on its requirement, hnd 5, mag 2 and skill level 10, which shows
    // that the comparisons include the limit. Lowering any one of them by one must refuse the
    // making.
    ability.Set(0, 0, 0, 2, 5, 1, 0);  // mag 2, hnd 5, luk 1
    SetSkill(SKILL_MAKESWORD1, 10);
    const cltItemInfo& sword = Info(SWORD);
    EXPECT_TRUE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    // A missing character table, a character number with nobody behind it and a missing ability
    // each refuse the making of an item that needs a skill.
    EXPECT_FALSE(sword.CanMake(nullptr, CHAR, nullptr, &ability));
    EXPECT_FALSE(sword.CanMake(&chars, 77, nullptr, &ability));
    EXPECT_FALSE(sword.CanMake(&chars, CHAR, nullptr, nullptr));
    SetSkill(SKILL_MAKESWORD1, 9);
    EXPECT_FALSE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    SetSkill(SKILL_MAKESWORD1, 10);
    ability.siMag = 1;
    EXPECT_FALSE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    ability.siMag = 2;
    // With this switch on, luk has to reach the required hand value as well, so raising luk to 5
    // further down is enough to allow the sword again.
    main.SetCountrySwitch(Switch_ManufactureInfluenceLuck, true);  // luk 1 below the hand 5
    EXPECT_FALSE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    EXPECT_TRUE(Info(HELMET).CanMake(&chars, CHAR, nullptr, &ability));  // no skill, no hand needed
    ability.siLuk = 5;
    EXPECT_TRUE(sword.CanMake(&chars, CHAR, nullptr, &ability));

    // A skill without a required level (or a level without a skill) asks for no skill at all.
    EXPECT_TRUE(sword.NeedsMakeSkill());
    // Level 0 makes the character fail the skill check, so the passes that follow can only come
    // from the requirement itself being dropped.
    SetSkill(SKILL_MAKESWORD1, 0);
    EXPECT_FALSE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    Info(SWORD).sMake.siMakeSkillLevel = 0;
    EXPECT_FALSE(sword.NeedsMakeSkill());
    EXPECT_TRUE(sword.CanMake(&chars, CHAR, nullptr, &ability));
    Info(SWORD).sMake = {0, 10, 100, 12, 5, 2};
    EXPECT_FALSE(sword.NeedsMakeSkill());
    EXPECT_TRUE(sword.CanMake(&chars, CHAR, nullptr, &ability));
}

TEST_F(RulesTest, MakeableListsHonourSkillsAndTheQuestsOwnLists) {
    Info(SWORD).sMake = {SKILL_MAKESWORD1, 10, 100, 12, 0, 0};
    Info(HELMET).clMaterial[0] = {WOOD, 2};
    Info(HELMET).sCondition.siLevel = 30;
    // The offer is enough for two swords, min(20 / 10, 4 / 2), and for two helmets, 4 / 2. Each
    // entry is counted against the whole offer; making one is not taken off the other.
    const auto offered = List({{IRON_ORE, 20}, {WOOD, 4}});
    std::unique_ptr<cltItemMaterial[]> pairs;
    SI32 count = 0;
    cltBasicAbility ability;

    // Without a character table the skill check is left out, so the sword is listed although it
    // names a skill.
    ASSERT_TRUE(m.GetMakeableList(nullptr, 0, nullptr, &ability, 2, offered.data(), &count, pairs, false));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(pairs[0].siUnique, SWORD);
    EXPECT_EQ(pairs[0].siNum, 2);
    EXPECT_EQ(pairs[1].siUnique, HELMET);
    EXPECT_EQ(pairs[1].siNum, 2);

    // The character lacks the sword's skill.
    ASSERT_TRUE(m.GetMakeableList(&chars, CHAR, nullptr, &ability, 2, offered.data(), &count, pairs, false));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(pairs[0].siUnique, HELMET);

    // A make quest for the sword lists it without the skill check.
    cltQuestGoing quest;
    quest.siItemUnique = SWORD;
    quest.siGoal = 10;
    quest.siCounter = 3;
    SI32 askedFor = 0;
    testsupport::FakeQuestQueries quests;
    // The record is captured by reference, so the later edits of the quest change the answer
    // without installing a new function.
    quests.isQuestGoing = [&](SI32 id, SI32 kind, cltQuestGoing* q) {
        askedFor = id;
        // Answering for just one kind of quest keeps the level-quest rule out of this part.
        if (kind != QUEST_CLEAR_COND_MAKEITEM) return false;
        *q = quest;
        return true;
    };
    // The quest counter is 3 of 10, so the quest is still open and lifts the skill check for the
    // sword.
    ASSERT_TRUE(m.GetMakeableList(&chars, CHAR, nullptr, &ability, 2, offered.data(), &count, pairs, false));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(askedFor, PLAYER_CHAR_ID);
    quest.siCounter = 10;  // done: the skill counts again
    m.GetMakeableList(&chars, CHAR, nullptr, &ability, 2, offered.data(), &count, pairs, false);
    EXPECT_EQ(count, 1);

    // The quest item 25150 with goal 10 is made from the quest's own materials.
    Add(25150, ITEMTYPE_QUEST);
    // This registered recipe would be met by the 20 ore on offer. That the item is missing from
    // the next list shows the quest's list replaces it and does not add to it.
    Info(25150).clMaterial[0] = {IRON_ORE, 1};
    Info(25150).sMake = {SKILL_MAKESWORD1, 50, 0, 0, 0, 0};
    quest.siItemUnique = 25150;
    quest.siGoal = 10;
    quest.siCounter = 0;
    m.GetMakeableList(&chars, CHAR, nullptr, &ability, 2, offered.data(), &count, pairs, false);
    EXPECT_EQ(count, 1);  // the helmet only: the quest's list is not offered
    // The amounts are enough for two makings of the quest list, for example 60 / 30 and 6 / 3. The
    // entry 5020 is also the wood of the helmet, which is why the helmet still comes first.
    const auto questOffer = List({{5030, 60}, {5020, 16}, {7000, 4}, {6110, 6}});
    ASSERT_TRUE(m.GetMakeableList(&chars, CHAR, nullptr, &ability, 4, questOffer.data(), &count, pairs, false));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(pairs[1].siUnique, 25150);
    EXPECT_EQ(pairs[1].siNum, 2);

    // A level quest names the required level.
    quests.isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* q) {
        // For this kind the item field carries a level and not an item. The value 30 matches the
        // level set in the helmet's condition above.
        if (kind != QUEST_CLEAR_COND_MAKELEVELITEM) return false;
        q->siItemUnique = 30;
        q->siGoal = 1;
        return true;
    };
    // The character does not have this skill at level 90, so the helmet can appear in the list
    // just through the quest.
    Info(HELMET).sMake = {SKILL_MAKEHELMET1, 90, 0, 0, 0, 0};
    ASSERT_TRUE(m.GetMakeableList(&chars, CHAR, nullptr, &ability, 2, offered.data(), &count, pairs, false));
    EXPECT_EQ(pairs[0].siUnique, HELMET);

    // An empty offer fails and also clears the outputs: the count goes to zero and the list of the
    // call before is released, so no stale entries remain.
    EXPECT_FALSE(m.GetMakeableList(&chars, CHAR, nullptr, &ability, 0, offered.data(), &count, pairs, false));
    EXPECT_EQ(count, 0);
    EXPECT_EQ(pairs, nullptr);
}

TEST(QuestMakeMaterials, OnlyTheOneQuestItemHasItsOwnList) {
    cltItemMaterial pairs[MAX_MATERIAL_NUMBER];
    // The list belongs to the pair of unique 25150 and goal 10. Entry 4 has a zero unique, which
    // ends the list.
    ASSERT_TRUE(GetQuestMakeMaterials(25150, 10, pairs));
    EXPECT_EQ(pairs[0].siUnique, 5030);
    EXPECT_EQ(pairs[0].siNum, 30);
    EXPECT_EQ(pairs[3].siUnique, 6110);
    EXPECT_EQ(pairs[3].siNum, 3);
    EXPECT_EQ(pairs[4].siUnique, 0);
    // The array still holds the list from the call above, so the zero in entry 0 proves that a
    // refusal clears it.
    EXPECT_FALSE(GetQuestMakeMaterials(25150, 9, pairs));
    EXPECT_EQ(pairs[0].siUnique, 0);
    EXPECT_FALSE(GetQuestMakeMaterials(25151, 10, pairs));
}

// --- Experience and prices ---

TEST_F(RulesTest, MakeExperienceTakesANpcRateOfZeroAsOneHundred) {
    // At level 100 the result is 50,000 / 50. At level 10 it is held to 200, which matches 20 per
    // level.
    EXPECT_EQ(m.GetMakeExp(50000, 100), 1000);
    EXPECT_EQ(m.GetMakeExp(50000, 10), 200);
    EXPECT_EQ(m.GetMakeExp2(40000, 10), 24);   // 64,000 / 4,000 = 16, + 50 %
    EXPECT_EQ(m.GetMakeExp2(40001, 5), 25);    // x 1.7
    EXPECT_EQ(m.GetMakeExp2(40000, 40), 15);   // x 1.0
    EXPECT_EQ(m.GetMakeExp2(400000, 1), 20);   // at most 20 per level
    EXPECT_EQ(m.GetMakeExp2(400000, 0), 10);   // and at least that cap of 10
    // Doubling the rate halves the first result, from 1000 to 500, but takes the second from 24 to
    // 8. The two formulas do not scale alike with the rate.
    m.clStatistic.siNPCPriceRate = 200;
    EXPECT_EQ(m.GetMakeExp(50000, 100), 500);
    EXPECT_EQ(m.GetMakeExp2(40000, 10), 8);
}

TEST_F(RulesTest, NpcSellListsUseTheMinistersRate) {
    Add(1101, ITEMTYPE_SWORD);
    // The recipe is what puts the item on the sell list; 1102 is added without one and must stay
    // out.
    Info(1101).clMaterial[0] = {IRON_ORE, 1};
    Add(1102, ITEMTYPE_SWORD);  // without materials: not sold
    // The tables are built after both swords are registered, so that the prices set below have an
    // entry to go into.
    m.CreatePriceTables();
    m.SetItemPrice(SWORD, 1000, 1, true);
    m.SetItemPrice(1101, 5, 1, true);

    SI32 uniques[4];
    SI64 prices[4];
    SI32 count = 0;
    ASSERT_TRUE(m.GetNPCSellList(ITEMTYPE_SWORD, uniques, prices, &count, 4));
    ASSERT_EQ(count, 2);
    // The sale price is a percentage of the market price: 1000 x 50 % = 500. The second item is
    // raised to 10 first, and half of that is 5.
    EXPECT_EQ(prices[0], 500);  // no minister: 50 %
    EXPECT_EQ(prices[1], 5);    // a price below 10 counts as 10

    // The function below captures this by reference, so assigning 90 later changes the minister's
    // answer for the next list.
    SI32 ministerRate = 60;
    testsupport::FakeMinisterQueries ministers;
    ministers.getRate = [&](SI32& r) {
        r = ministerRate;
        return true;
    };
    m.GetNPCSellList(ITEMTYPE_SWORD, uniques, prices, &count, 4);
    EXPECT_EQ(prices[0], 600);
    // A rate of 90 gives 750 and not 900, so the minister's rate is held to 75 %. The limit of one
    // in the next call also bounds what is written to both arrays.
    ministerRate = 90;
    m.GetNPCSellList(ITEMTYPE_SWORD, uniques, prices, &count, 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(uniques[0], SWORD);
    EXPECT_EQ(prices[0], 750);
    // The helmet has no recipe here, so its type has nothing to sell and the call reports failure.
    EXPECT_FALSE(m.GetNPCSellList(ITEMTYPE_HELMET, uniques, prices, &count, 4));
}

TEST_F(RulesTest, UseDateCostsChargeEachPriceBand) {
    m.CreatePriceTables();
    struct Case {
        SI64 price;
        SI32 grade;
        SI64 cost;
    };
    // The price is charged band by band: a twentieth of the first 400,000, an eighteenth of the
    // next, a fifteenth of the third and a twelfth beyond 1,200,000. So 800,000 costs 20,000 +
    // 22,222, and 2,400,000 costs 68,888 + 100,000. A price of zero still costs 1. Grade 1 triples
    // the cost, grade 2 doubles it and grade 3 leaves it.
    const Case cases[] = {{0, 0, 1},          {400000, 0, 20000},  {800000, 0, 42222}, {1200000, 0, 68888},
                          {2400000, 0, 168888}, {400000, 1, 60000}, {400000, 2, 40000}, {400000, 3, 20000}};
    for (const Case& c : cases) {
        m.SetItemPrice(MANTLE, c.price, 1, true);
        cltItem it = Default(MANTLE);
        it.SetRareGrade(static_cast<UI32>(c.grade));
        EXPECT_EQ(m.GetUseDateCost(&it), c.cost) << c.price << " " << c.grade;
    }
    cltItem sword = Default(SWORD);
    EXPECT_EQ(m.GetUseDateCost(&sword), 0);  // not a sealing type
    EXPECT_EQ(m.GetUseDateCost(nullptr), 0);
}

TEST_F(RulesTest, PriceGradesStayWithinTheirRanges) {
    m.CreatePriceTables();
    struct Case {
        SI64 price;
        SI32 grade10;
        SI32 grade30;
    };
    // The rows fit one grade per 200 of price for the first scale and one per 400 for the second,
    // held between 1 and 10 and between 1 and 30. A price of 100 gives a quotient of zero and is
    // raised to 1; 20,000 / 400 = 50 is cut to 30.
    for (const Case& c : {Case{100, 1, 1}, Case{1000, 5, 2}, Case{10000, 10, 25}, Case{20000, 10, 30}}) {
        m.SetItemPrice(SWORD, c.price, 1, true);
        EXPECT_EQ(m.GetPriceGrade10(SWORD), c.grade10) << c.price;
        EXPECT_EQ(m.GetPriceGrade30(SWORD), c.grade30) << c.price;
    }
    // Zero lies outside both scales, so it marks an unregistered item and cannot be confused with
    // the lowest grade.
    EXPECT_EQ(m.GetPriceGrade10(77), 0);
    EXPECT_EQ(m.GetPriceGrade30(77), 0);
}

// --- Scrolls ---

class ScrollTest : public RulesTest {
protected:
    // Rewrites the one scroll item, so the settings hold for later applications until the next
    // call. The mode picks the rule: a skill mode, the repair mode, or otherwise a mask of
    // equipment places.
    void SetScroll(SI32 mode, SI32 kind, SI32 amount, SI32 cost, SI32 maximum) {
        cltItemInfo& s = Info(SCROLL);
        s.siUseValue3 = mode;
        s.siUseValue4 = kind;
        s.siUseValue5 = amount;
        s.siUseValue6 = cost;
        s.siUseValue7 = maximum;
    }
    // Gives the sword 100 for both durability values, so the cost of a scroll can be read off
    // directly.
    cltItem Weapon() {
        cltItem it = Default(SWORD);
        it.SetDurabilityBits(100);
        it.SetMaxDurabilityBits(100);
        return it;
    }
    struct Result {
        bool ok;
        SI32 reason;
        SI32 value;
        SI32 kind;
    };
    // Changes the item in place, so repeated calls build on one another. The outputs start at
    // zero, which means a reason of 0 after a refusal is the absence of a reason.
    Result Apply(cltItem& it) {
        Result r{};
        r.ok = m.ApplyScroll(&it, SCROLL, &r.reason, &r.value, &r.kind);
        return r;
    }
};

TEST_F(ScrollTest, ScrollsFitBySkillBonusOrEquipmentMask) {
    cltItemInfo& hat = Info(HAT);
    cltItemInfo& helmet = Info(HELMET);
    hat.siUpgradeSkillType = 1;
    hat.clItem.SetTypeByte(0, 3);  // the hat's own skill bonus
    helmet.siUpgradeSkillType = 3;
    helmet.clItem.SetTypeByte(3, 2);

    SetScroll(SCROLLMODE_MAKESKILL, 16, 1, 0, 0);
    EXPECT_TRUE(m.CanApplyScroll(SCROLL, HAT));
    EXPECT_TRUE(m.CanApplyScroll(SCROLL, HELMET));
    // Types 1 and 3 accept a make-skill scroll and type 2 does not, although the hat's bonus byte
    // is unchanged.
    hat.siUpgradeSkillType = 2;
    EXPECT_FALSE(m.CanApplyScroll(SCROLL, HAT));

    SetScroll(SCROLLMODE_WEAPONSKILL, 16, 1, 0, 0);
    EXPECT_FALSE(m.CanApplyScroll(SCROLL, HAT));     // byte 31 of the hat is empty
    EXPECT_FALSE(m.CanApplyScroll(SCROLL, HELMET));  // byte 28 of the helmet is empty
    // The type was already right for the weapon-skill scroll; the bonus in this byte was what the
    // hat lacked.
    hat.clItem.SetTypeByte(3, 1);
    EXPECT_TRUE(m.CanApplyScroll(SCROLL, HAT));

    // The mode is now an equipment mask: the helmet falls under it and the sword does not. An
    // unregistered unique on either side is refused as well.
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_ARMOUR), 1, 1, 0, 0);
    EXPECT_TRUE(m.CanApplyScroll(SCROLL, HELMET));
    EXPECT_FALSE(m.CanApplyScroll(SCROLL, SWORD));
    EXPECT_FALSE(m.CanApplyScroll(SCROLL, 77));
    EXPECT_FALSE(m.CanApplyScroll(77, HELMET));
}

TEST_F(ScrollTest, ANewOptionIgnoresTheMaximumARaisedOneRespectsIt) {
    // The amount of 80 lies above the maximum of 50 on purpose: the first application creates the
    // option and takes the amount as it is, the second would raise it and is refused.
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_WEAPON), 5, 80, 10, 50);
    cltItem sword = Weapon();
    Result r = Apply(sword);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(sword.GetOptionKind(0), 5);
    EXPECT_EQ(sword.GetOptionValue(0), 80);  // above the maximum of 50
    EXPECT_EQ(sword.GetDurabilityBits(), 90u);

    r = Apply(sword);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, SCROLLREASON_MAXIMUM);
    EXPECT_EQ(r.value, 50);
    EXPECT_EQ(sword.GetOptionValue(0), 80);
    EXPECT_EQ(sword.GetDurabilityBits(), 90u);  // a refused scroll costs nothing

    // The maximum is now 100, so 80 + 10 = 90 fits, and the cost takes durability from 90 to 80.
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_WEAPON), 5, 10, 10, 100);
    r = Apply(sword);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(sword.GetOptionValue(0), 90);
    EXPECT_EQ(r.value, 90);
    EXPECT_EQ(sword.GetDurabilityBits(), 80u);

    // A second kind takes the other option; a third finds none free.
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_WEAPON), 6, 1000, 10, 100);
    EXPECT_TRUE(Apply(sword).ok);
    EXPECT_EQ(sword.GetOptionKind(1), 6);
    EXPECT_EQ(sword.GetOptionValue(1), 1000);
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_WEAPON), 7, 10, 10, 100);
    r = Apply(sword);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, SCROLLREASON_NOOPTION);
    EXPECT_EQ(r.value, 100);
    EXPECT_EQ(sword.GetDurabilityBits(), 70u);

    // Not durable enough: refused without a reason.
    SetScroll(static_cast<SI32>(ITEMEQUIPATB_WEAPON), 5, 1, 70, 100);
    // The item has 70 durability left and the scroll costs 70, so the cost has to stay below what
    // is left. The maximum is not the cause, since 90 + 1 is within 100.
    r = Apply(sword);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, 0);
}

TEST_F(ScrollTest, RepairScrollsRaiseTheMaximumDurability) {
    SetScroll(SCROLLMODE_REPAIR, 1, 150, 0, 40);
    cltItem sword = Weapon();
    // The check looks at the value before the repair: 400 is below the limit, so the full 150 is
    // added and the result may pass it. At 550 the next scroll is refused, and the limit reported
    // is 500, not the scroll's own 40.
    sword.SetMaxDurabilityBits(400);
    Result r = Apply(sword);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(sword.GetMaxDurabilityBits(), 550u);
    r = Apply(sword);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, SCROLLREASON_MAXIMUM);
    EXPECT_EQ(r.value, 500);
    EXPECT_EQ(r.kind, 2);

    // For an item that does not fit, the value reported is the scroll's own maximum of 40.
    cltItem hat = Default(HAT);
    r = Apply(hat);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, SCROLLREASON_NOTFIT);
    EXPECT_EQ(r.value, 40);

    SetScroll(static_cast<SI32>(ITEMEQUIPATB_ARMOUR), 1, 1, 0, 40);
    cltItem sword2 = Weapon();
    r = Apply(sword2);
    EXPECT_EQ(r.reason, SCROLLREASON_NOTFIT);
    EXPECT_EQ(r.kind, 0);
    // A repair scroll with kind 0 is refused without a reason, so callers cannot rely on one being
    // set.
    SetScroll(SCROLLMODE_REPAIR, 0, 150, 0, 40);
    r = Apply(sword2);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, 0);
}

TEST_F(ScrollTest, SkillScrollsAreHeldToTenTimesTheItemsBonus) {
    cltItemInfo& helmet = Info(HELMET);
    helmet.siUpgradeSkillType = 1;
    // A bonus of 3 sets the limit at 30; the scroll's own maximum is left at 0 and plays no part.
    // The first scroll gives 20, and a second would make 40.
    helmet.clItem.SetTypeByte(3, 3);
    helmet.clItem.SetDurabilityBits(100);
    helmet.clItem.SetMaxDurabilityBits(100);
    // Works on a copy, so the scrolls do not alter the helmet's own info, from which the limit is
    // derived.
    cltItem it = helmet.clItem;
    SetScroll(SCROLLMODE_MAKESKILL, 16, 20, 1, 0);
    Result r = Apply(it);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.kind, 1);
    r = Apply(it);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, SCROLLREASON_MAXIMUM);
    EXPECT_EQ(r.value, 30);
}

// --- Enchanting ---

TEST_F(RulesTest, EnchantParametersFollowTheLevelTable) {
    struct Case {
        SI32 current;
        float success;
        float rate2;
        float rate3;
        SI32 elements;
        SI32 stones;
    };
    const Case cases[] = {
        {0, 1.0f, 0, 0, 0, 0},        {1, 0.8f, 0, 0.05f, 5, 5},      {2, 0.6f, 0.1f, 0.05f, 5, 5},
        {3, 0.4f, 0.2f, 0.05f, 7, 7}, {4, 0.3f, 0.2f, 0.05f, 7, 7},   {5, 0.2f, 0.2f, 0.05f, 10, 10},
        {6, 0.1f, 0.25f, 0.05f, 10, 10}, {7, 0.05f, 0.25f, 0.05f, 15, 30}, {8, 0.01f, 0.25f, 0.05f, 15, 40},
        {9, 0.001f, 0.3f, 0.05f, 20, 100},
    };
    for (const Case& c : cases) {
        cltItem it = Default(SWORD);
        it.uiEnchantType = 3;
        // The level held is the row's; the parameters describe the step to the next one. At level
        // 4 the target is 5 and the chance 0.3.
        it.siEnchantLevel = static_cast<SI16>(c.current);
        cltEnchantParam p;
        m.GetEnchantParam(it, &p, 0, false, false);
        EXPECT_EQ(p.siTargetLevel, c.current + 1);
        EXPECT_FLOAT_EQ(p.fSuccessRate, c.success) << c.current;
        EXPECT_FLOAT_EQ(p.fRate2, c.rate2) << c.current;
        EXPECT_FLOAT_EQ(p.fRate3, c.rate3) << c.current;
        EXPECT_EQ(p.siElementNum, c.elements) << c.current;
        // Enchant type 3 uses element 5355. The first step from level 0 needs no elements, so it
        // names none.
        EXPECT_EQ(p.siElementUnique, c.elements ? 5355 : 0) << c.current;
        EXPECT_EQ(p.siItemUnique, SWORD);
        EXPECT_EQ(p.siOne, 1);
        EXPECT_EQ(p.siStoneUnique, 0);

        // The same record is filled again, now with stones. They bring the second and third rates
        // down to zero but leave the success rate and the elements as they were.
        m.GetEnchantParam(it, &p, 0, true, false);
        EXPECT_EQ(p.siStoneNum, c.current >= 1 ? c.stones : 0) << c.current;
        EXPECT_FLOAT_EQ(p.fSuccessRate, c.success) << c.current;
        EXPECT_EQ(p.siElementNum, c.elements) << c.current;
        if (c.current >= 1) {
            EXPECT_EQ(p.siStoneUnique, ENCHANT_STONE_UNIQUE);
            EXPECT_FLOAT_EQ(p.fRate2, 0.0f);
            EXPECT_FLOAT_EQ(p.fRate3, 0.0f);
        }
    }
}

TEST_F(RulesTest, EnchantBonusesAndTheTopLevel) {
    cltItem it = Default(SWORD);
    it.uiEnchantType = 8;
    it.siEnchantLevel = 4;
    cltEnchantParam p;
    m.GetEnchantParam(it, &p, 3, false, true);
    // A bonus item adds 0.01 each, so three add 0.03. The 25 further down add just 0.1, which
    // means that no more than ten count.
    EXPECT_FLOAT_EQ(p.fSuccessRate, 0.3f + 0.03f);
    EXPECT_EQ(p.siBonusUnique, ENCHANT_BONUS_UNIQUE);
    EXPECT_EQ(p.siBonusNum, 3);
    EXPECT_EQ(p.siBonus2Unique, ENCHANT_BONUS2_UNIQUE);
    EXPECT_EQ(p.siBonus2Flag, 1);
    EXPECT_EQ(p.siElementUnique, 5365);
    m.GetEnchantParam(it, &p, 25, false, false);
    EXPECT_FLOAT_EQ(p.fSuccessRate, 0.3f + 0.1f);

    // Level 10 is the top, and level 11 is treated alike. The target stays at the level held and
    // the rest is zero, even with stones and both bonuses asked for. Comparing the whole record
    // also catches a field that is left filled.
    for (SI16 level : {10, 11}) {
        it.siEnchantLevel = level;
        m.GetEnchantParam(it, &p, 5, true, true);
        cltEnchantParam zero = {};
        zero.siTargetLevel = level;
        EXPECT_EQ(std::memcmp(&p, &zero, sizeof p), 0) << level;
    }

    EXPECT_EQ(GetEnchantElementMaterial(1), 5350);
    EXPECT_EQ(GetEnchantElementMaterial(6), 5360);
    EXPECT_EQ(GetEnchantElementMaterial(9), 0);
    EXPECT_TRUE(m.CheckEnchantSkill(it, &chars, CHAR));
    EXPECT_TRUE(m.CheckEnchantSkill(it, nullptr, 0));
}

TEST(ItemRuleTables, LevelValuesAndFarmingItems) {
    // Levels 1 to 10 have a value; 0 and 11 stand for the two sides outside the table and give
    // zero.
    const SI32 values[] = {0, 20, 30, 60, 100, 150, 200, 250, 320, 400, 500, 0};
    for (SI32 level = 0; level <= 11; ++level) EXPECT_EQ(cltItemManager::GetLevelValue(level), values[level]);

    std::unique_ptr<SI32[]> farming;
    SI32 count = 0;
    ASSERT_TRUE(cltItemManager::GetFarmingItemList(&count, farming));
    EXPECT_EQ(count, 14);
    EXPECT_EQ(farming[0], 3600);
    EXPECT_EQ(farming[13], 3665);
    // The pointer still holds the first list here, and the call fails. GetMakeableList differs: it
    // is handed a filled pointer again and again above and replaces the list.
    EXPECT_FALSE(cltItemManager::GetFarmingItemList(&count, farming));
}

// --- Dismantling ---

TEST_F(RulesTest, DisassemblyWalksIntoObjectMaterials) {
    Info(SWORD).clMaterial[2] = {HELMET, 1};
    Info(HELMET).clMaterial[0] = {IRON_ORE, 4};
    Info(HELMET).clMaterial[1] = {HAMMER, 10};
    Info(HELMET).clMaterial[2] = {77, 10};  // unknown: skipped

    cltItem items[MAX_DISASSEMBLE_ITEM] = {};
    // At 50 % the sword gives 10 / 2 = 5 ore and 2 / 2 = 1 wood. Its helmet is not returned as an
    // item but taken apart in turn, adding 4 / 2 = 2 ore and 10 / 2 = 5 hammers. Equal materials
    // are merged into one entry.
    ASSERT_TRUE(m.GetDisassembleMaterials(50, SWORD, items));
    EXPECT_EQ(items[0].siUnique, IRON_ORE);
    EXPECT_EQ(items[0].siItemNum, 7);  // 5 from the sword, 2 from its helmet
    EXPECT_EQ(items[1].siUnique, WOOD);
    EXPECT_EQ(items[1].siItemNum, 1);
    EXPECT_EQ(items[2].siUnique, HAMMER);
    EXPECT_EQ(items[2].siItemNum, 5);
    EXPECT_EQ(items[3].siUnique, 0);

    // Counts stop at 10,000; with every entry taken by others nothing is added.
    cltItem full[MAX_DISASSEMBLE_ITEM] = {};
    full[0] = Item(IRON_ORE, 9999);
    for (SI32 i = 1; i < MAX_DISASSEMBLE_ITEM; ++i) full[i] = Item(FOOD, 1);
    // At 100 % the sword and helmet give 14 ore, and 9999 + 14 is cut to 10,000. The wood and
    // hammers find no free entry and are dropped, yet the call still succeeds.
    ASSERT_TRUE(m.GetDisassembleMaterials(100, SWORD, full));
    EXPECT_EQ(full[0].siItemNum, 10000);
    for (SI32 i = 1; i < MAX_DISASSEMBLE_ITEM; ++i) EXPECT_EQ(full[i].siUnique, FOOD);

    EXPECT_FALSE(m.GetDisassembleMaterials(50, 77, items));
}

TEST_F(RulesTest, DisassemblyRefusesCyclesAndDeepChains) {
    Info(SWORD).clMaterial[2] = {HELMET, 1};
    // The sword and the helmet now contain each other, so the walk would not end by itself and has
    // to be refused.
    Info(HELMET).clMaterial[0] = {SWORD, 1};
    cltItem items[MAX_DISASSEMBLE_ITEM] = {};
    EXPECT_FALSE(m.GetDisassembleMaterials(50, SWORD, items));

    // A chain of object items, each made of the next.
    for (SI32 i = 0; i < 20; ++i) Add(3000 + i, ITEMTYPE_SWORD);
    // Links 3000 through 3019 into one line that ends in ore. Starting at 3010 passes ten items
    // and is accepted; starting at 3000 passes all twenty and is refused for its depth alone,
    // since there is no cycle.
    for (SI32 i = 0; i < 19; ++i) Info(3000 + i).clMaterial[0] = {3000 + i + 1, 1};
    Info(3019).clMaterial[0] = {IRON_ORE, 2};
    EXPECT_TRUE(m.GetDisassembleMaterials(50, 3010, items));
    EXPECT_EQ(items[0].siUnique, IRON_ORE);
    EXPECT_FALSE(m.GetDisassembleMaterials(50, 3000, items));
}

// --- Profit ranking ---

TEST_F(RulesTest, ProfitRankingKeepsItsOrder) {
    struct Row {
        SI32 unique;
        SI64 price;
    };
    // Two ore at 100 make each of these cost 200, so the profits are 100, 300, 50, -50 and 100.
    // Item 5103 loses money and must not be ranked; 5100 and 5104 tie.
    const Row rows[] = {{5100, 300}, {5101, 500}, {5102, 250}, {5103, 150}, {5104, 300}};
    for (const Row& r : rows) {
        Add(r.unique, ITEMTYPE_FOOD);
        Info(r.unique).clMaterial[0] = {IRON_ORE, 2};
    }
    m.CreatePriceTables();
    m.SetItemPrice(IRON_ORE, 100, 1, true);
    for (const Row& r : rows) m.SetItemPrice(r.unique, r.price, 1, true);
    m.SetItemPrice(SWORD, 100000, 1, true);
    m.SetItemPrice(WOOD, 1000, 1, true);  // the sword: 100,000 - 1,000 - 2,000

    // With false the ranking is left empty, although all prices are already set.
    m.MakeProfitRanking(false);
    EXPECT_EQ(m.clItemRanking[0].siUnique, 0);

    m.MakeProfitRanking(true);
    // Sorted by falling profit, with the tie kept in the order of registration: 5100 before 5104.
    // The zero checks that nothing follows the last profitable item.
    const SI32 order[] = {SWORD, 5101, 5100, 5104, 5102, 0};
    const SI64 profits[] = {97000, 300, 100, 100, 50, 0};
    for (SI32 i = 0; i < 6; ++i) {
        EXPECT_EQ(m.clItemRanking[i].siUnique, order[i]) << i;
        EXPECT_EQ(m.clItemRanking[i].siProfit, profits[i]) << i;
    }
    EXPECT_EQ(m.clItemRanking[1].siPrice, 500);
    // The stored material prices are for one unit, in recipe order: wood is the sword's second
    // material at 1000, and ore shows 100 and not the 200 that two of them cost.
    EXPECT_EQ(m.clItemRanking[0].siMaterialPrice[1], 1000);
    EXPECT_EQ(m.clItemRanking[1].siMaterialPrice[0], 100);
}

}  // namespace
