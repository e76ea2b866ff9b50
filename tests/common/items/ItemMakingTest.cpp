/*
 * Checks item making by replaying scripted random draws, so that the expected rates, values,
 * grades and periods can be worked out by hand. The fixtures build on MakingTest: a test edits an
 * item's default or info, scripts the draws, calls the item manager and compares the packed bit
 * fields of the result. Draws are used up in the order the code asks for them, so a script must
 * match the path taken, and loops clear leftovers before the next case. Other shared state is the
 * manager's gate for rare items and the country switches, service area and program mode of main.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/items/ItemServices.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "tests/common/items/MakingTestSupport.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/FixtureWriter.h"

using namespace making;

namespace {

// --- GetRandomRate ---

struct RateCase {
    // One call of GetRandomRate and its result. The first draw places the roll in the spread, and
    // the second, where a case has one, is the small amount added or taken off inside the zone or
    // tail. With high false the result is cut at 250. A case needs at least one draw, because the
    // failure message prints draws[0].
    SI32 luck;
    bool high;
    SI32 base;
    std::vector<int> draws;
    SI32 expected;
};

class RandomRateTest : public MakingTest {
protected:
    // A case at the centre without bands uses one draw while banded cases and tails use two, so
    // the script is emptied after the call to keep a leftover from shifting the next case.
    // EXPECT_EQ does not leave the function on a failure, so the clearing still happens.
    void Check(const RateCase& c) {
        platform::ScriptGameRand(c.draws);
        EXPECT_EQ(cltItemManager::GetRandomRate(c.base, c.high, c.luck), c.expected)
            << "luck " << c.luck << " first draw " << c.draws[0];
        platform::ClearGameRandScript();
    }
};

// The spread s is 10,000 less 100 for each point of luck. With g as the first draw, o is the
// distance between s and g: 19,647 gives o = 9,647 = s - 353, the last core value, and one more
// enters the tail. Both sides of the centre raise the rate and differ only in the amount, so
// 'above' and 'below' name the sign of d and not a loss.
TEST_F(RandomRateTest, LuckZeroKeepsTheBaseInTheCoreAndReachesEveryTail) {
    // Spread 10,000: the draw d = 10,000 - g.
    const RateCase cases[] = {
        {0, false, 100, {10000}, 100},      // centre
        {0, false, 100, {19647}, 100},      // o = s - 353: still the core
        {0, false, 100, {19648, 10}, 135},  // o = s - 352, below: 25 + 10
        {0, false, 100, {352, 0}, 136},     // above: 36 + 0
        {0, false, 100, {3, 10}, 146},      // o = s - 3, above: 36 + 10
        {0, false, 100, {2, 25}, 225},      // o = s - 2, above: 100 + 25
        {0, false, 100, {19999, 24}, 199},  // o = s - 1, below: 75 + 24
        {0, false, 100, {0, 10}, 250},      // o = s, above: 145 + 10, cut at 250
        {0, true, 100, {0, 10}, 255},       // ... which the open gate lets through
        {0, true, 270, {0, 10}, 280},
        {0, false, 100, {20000, 9}, 244},   // o = s, below: 135 + 9
        {0, false, 5, {10000}, 10},         // never below 10
        {70, false, 100, {8000, 0}, 235},   // a spread of 3,000 is taken as 4,000: o = s
    };
    for (const RateCase& c : cases) Check(c);
}

// Four bands make five zones, and all but the last lower the base: by 9, 6, 3 and 0, less the
// second draw. For o = 1,850 with a draw of 1 that is 100 - 6 - 1 = 93. The cases sit on both
// sides of a boundary, so an off-by-one in the comparison shows up.
TEST_F(RandomRateTest, FourBandsSplitTheCoreIntoFiveZones) {
    // Spread 9,600, zones of (9,600 - 350) / 5 = 1,850 from the centre.
    const RateCase cases[] = {
        {4, false, 100, {9600, 3}, 88},   // zone 0: -9 - 3
        {4, false, 100, {7751, 0}, 91},   // o = 1,849: zone 0
        {4, false, 100, {7750, 1}, 93},   // o = 1,850: zone 1, -6 - 1
        {4, false, 100, {4050, 2}, 98},   // o = 5,550: zone 3, -0 - 2
        {4, false, 100, {2200, 2}, 102},  // o = 7,400: the last zone gains 0..2
        {4, false, 100, {353, 1}, 101},   // o = s - 353 still in the last zone
        {4, false, 100, {352, 0}, 136},   // o = s - 352: the tail
    };
    for (const RateCase& c : cases) Check(c);
}

// From nine bands on there are still only nine zones, with losses from 21 down to 0 in steps of 3
// and a gain in the last. With 38 bands each zone is 65 wider than the one before it: 390, 455,
// 520 and so on up to 845. The draws are written as spread minus o, so the boundary under test can
// be read directly.
TEST_F(RandomRateTest, NineOrMoreBandsMoveTheBoundariesTowardTheCentre) {
    // 38 bands: spread 6,200, w = 650, v = 650; boundaries 390, 845, 1365, 1950, 2600, 3315, 4095, 4940.
    const RateCase cases[] = {
        {38, false, 100, {6200 - 389, 3}, 76},   // zone 0: -21 - 3
        {38, false, 100, {6200 - 390, 0}, 82},   // zone 1: -18
        {38, false, 100, {6200 - 1950, 0}, 91},  // zone 4: -9
        {38, false, 100, {6200 - 4939, 0}, 100}, // zone 7: -0
        {38, false, 100, {6200 - 4940, 2}, 102}, // zone 8 gains
        {38, false, 100, {6200 - 5847, 1}, 101},
        // 9 bands: spread 9,100, w = 972, v = 32: the first boundary at 960, not 972.
        {9, false, 100, {9100 - 959, 0}, 79},
        {9, false, 100, {9100 - 960, 0}, 82},
    };
    for (const RateCase& c : cases) Check(c);
}

TEST_F(RandomRateTest, TheSpreadSwitchTakesExtraLuckAsWholeHundreds) {
    // luck 5,000: no bands, extra 1. Plain spread 9,999; with the switch 9,900.
    Check({5000, false, 100, {19800, 9}, 134});  // o = 9,801: the lower tail
    // The same draws give another result only because the spread shrinks: 19,800 - 9,999 = 9,801
    // is inside the tail and gives 25 + 9, while 19,800 - 9,900 = 9,900 equals s and gives 135 +
    // 9.
    main.SetCountrySwitch(Switch_ManufactureRevitalize, true);
    Check({5000, false, 100, {19800, 9}, 244});  // o = s: the far end
}

// --- MakeRandItem ---

class RandItemTest : public MakingTest {
protected:
    // The base SetUp must run first, since it provides the items that Default hands out. The sword
    // keeps its minimum damage in bits 0 to 10 and its maximum in bits 11 to 21. The reference
    // writes into the manager's own default, so items made later in the test start from 10, 20 and
    // 30 days.
    void SetUp() override {
        MakingTest::SetUp();
        cltItem& sword = Default(SWORD);
        sword.SetTypeBits(0, 11, 10);
        sword.SetTypeBits(11, 11, 20);
        sword.uiDateUseDay = 30;
        sword.uiEnchantType = 3;
        sword.siEnchantLevel = 2;
    }
};

// The second argument of Made is the base rate, and 0 means a plain copy without grade or roll.
// After the grade pointer come the three explicit rates, the rate for the period, the bonus and
// the days. The enchantment of the default is dropped as well.
TEST_F(RandItemTest, RateZeroCopiesTheDefaultItemWithoutItsPeriod) {
    SI16 grade = 5;
    cltItem it = Made(SWORD, 0, &grade);
    EXPECT_EQ(grade, 5);  // untouched
    EXPECT_EQ(it.uiDateUseDay, 0);
    EXPECT_EQ(it.GetTypeBits(0, 11), 10u);
    EXPECT_EQ(it.GetTypeBits(11, 11), 20u);
    EXPECT_EQ(it.uiEnchantType, 0);
    EXPECT_EQ(it.siEnchantLevel, 0);

    // Days given to an object item become its period, with the start date cleared.
    Default(SWORD).uiDateYear = 24;
    it = Made(SWORD, 0, &grade, 0, 0, 0, 0, 0, 12);
    EXPECT_EQ(it.uiDateUseDay, 12);
    EXPECT_EQ(it.uiDateYear, 0);

    // A necklace keeps its period.
    Default(NECK).uiDateUseDay = 30;
    EXPECT_EQ(Made(NECK, 0, &grade).uiDateUseDay, 30);
}

// An explicit rate other than 0 replaces the roll. Grade 1 starts at 260, grade 2 at 200 and grade
// 3 at 150; below that the grade is 0. Damage is the default times the rate over 100, rounded
// down: 10 x 259 / 100 = 25. Only grade 3 swaps the 30 days for the short period.
TEST_F(RandItemTest, ExplicitRatesGiveTheGradesOfTheirThresholds) {
    struct Case {
        SI32 rate1;
        SI16 grade;
        UI32 minDamage;
        UI16 days;
    };
    const Case cases[] = {
        {300, 1, 30, 30}, {260, 1, 26, 30}, {259, 2, 25, 30}, {200, 2, 20, 30},
        {199, 3, 19, 12}, {150, 3, 15, 12}, {149, 0, 14, 30},
    };
    for (const Case& c : cases) {
        Script({5});  // the short period of grade 3: 7 + 5
        SI16 grade = 0;
        cltItem it = Made(SWORD, 100, &grade, c.rate1);
        EXPECT_EQ(grade, c.grade) << c.rate1;
        EXPECT_EQ(it.GetTypeBits(0, 11), c.minDamage) << c.rate1;
        EXPECT_EQ(it.uiDateUseDay, c.days) << c.rate1;
        platform::ClearGameRandScript();
    }
}

// A grade of 1 or 2 closes the gate and stores the clock. Reopening is decided inside a later
// making call and not by time alone, which is why a harmless item with rate 100 is made after each
// step of the clock.
TEST_F(RandItemTest, TheRareGateClosesOnGradeOneOrTwoAndOpensTenMinutesLater) {
    platform::SetFakeClock(1000);
    SI16 grade = 0;
    Made(SWORD, 100, &grade, 300);
    EXPECT_EQ(grade, 1);
    EXPECT_FALSE(m.bCanMakeRareItem);
    EXPECT_EQ(m.siLastRareItemClock, 1000);

    // A rolled rate at the far end (110 + 155) stops at 250 while the gate is closed: grade 2.
    Script({0, 10});
    // Without an explicit rate the base of 110 is rolled. Cut at 250 it stays below the 260 needed
    // for grade 1.
    grade = 0;
    Made(SWORD, 110, &grade);
    EXPECT_EQ(grade, 2);

    // 599,999 ms after the closing is still too early; the next millisecond makes the full
    // 600,000.
    platform::AdvanceFakeClock(599999);
    grade = 0;
    Made(SWORD, 100, &grade, 100);
    EXPECT_FALSE(m.bCanMakeRareItem);
    platform::AdvanceFakeClock(1);
    Made(SWORD, 100, &grade, 100);
    EXPECT_TRUE(m.bCanMakeRareItem);

    Script({0, 10});
    grade = 0;
    cltItem it = Made(SWORD, 110, &grade);
    EXPECT_EQ(grade, 1);  // 265 with the gate open
    EXPECT_EQ(it.GetTypeBits(0, 11), 26u);
}

// Rate 150 would give grade 3 elsewhere. Here the damage is still scaled, 10 x 150 / 100 = 15, but
// the grade stays 0 and the item leaves without a period.
TEST_F(RandItemTest, ChinaHasNoGradeThreeAndNoShortPeriod) {
    main.uiServiceArea = ConstServiceArea_China;
    SI16 grade = 0;
    cltItem it = Made(SWORD, 100, &grade, 150);
    EXPECT_EQ(grade, 0);
    EXPECT_EQ(it.uiDateUseDay, 0);
    EXPECT_EQ(it.GetTypeBits(0, 11), 15u);
}

// Higher levels allow more slots and widen the range of draws that give any: below 28 from level
// 1, 30 from level 30, 33 from level 60 and 35 from level 90, with at most 2, 3, 4 and 5 slots. A
// draw past the range gives none. The base rate of 0 keeps other rolls away, so the scripted
// number is the slot draw.
TEST_F(RandItemTest, CrystalSlotsFollowTheRequiredLevel) {
    main.SetCountrySwitch(Switch_Artifact, true);
    struct Case {
        SI32 level;
        int draw;
        UI8 slots;
    };
    const Case cases[] = {
        {0, 0, 0},   {1, 14, 1},  {1, 15, 2},  {29, 27, 2}, {29, 28, 0}, {30, 12, 1}, {30, 29, 3},
        {59, 30, 0}, {60, 32, 4}, {89, 33, 0}, {90, 9, 1},  {90, 34, 5}, {120, 35, 0},
    };
    for (const Case& c : cases) {
        Info(SWORD).sCondition.siLevel = c.level;
        Script({c.draw});
        SI16 grade = 0;
        EXPECT_EQ(Made(SWORD, 0, &grade).uiCrystalSlotNum, c.slots) << c.level << " " << c.draw;
        platform::ClearGameRandScript();
    }

    // Neither mall items nor items that cannot hold crystals draw.
    Info(SWORD).sCondition.siLevel = 90;
    Info(SWORD).uiAtb = ITEMINFOATB_ITEMMALL;
    Info(RING).sCondition.siLevel = 90;
    Script({0, 0});
    SI16 grade = 0;
    EXPECT_EQ(Made(SWORD, 0, &grade).uiCrystalSlotNum, 0);
    EXPECT_EQ(Made(RING, 0, &grade).uiCrystalSlotNum, 0);
    // These calls take from the same script as the manager. Reading both zeros back shows that
    // neither item used one up.
    EXPECT_EQ(platform::GameRand(), 0);  // both scripted draws are still there
    EXPECT_EQ(platform::GameRand(), 0);
}

TEST_F(RandItemTest, HatsGetTheirOptionAndMallHatsTheirStartDate) {
    // The third value is the day of the week and the fourth the day of the month, so this is the
    // 17th of May. The item keeps the year as an offset from 2000, hence 24.
    platform::SetFakeLocalTime({2024, 5, 5, 17, 10, 0, 0, 0});
    Default(HAT).uiOptionWord = 0xABCD0000u;
    Info(HAT).uiAtb = ITEMINFOATB_ITEMMALL;
    SI16 grade = 0;
    cltItem it = Made(HAT, 0, &grade);
    // The option fills the low half of the word and leaves the high half alone. The kind lies in
    // the low 6 bits and the value above them: 28 + 20 x 64 = 1308 = 0x051C.
    EXPECT_EQ(it.uiOptionWord, 0xABCD051Cu);
    EXPECT_EQ(it.GetOptionKind(0), 28);
    EXPECT_EQ(it.GetOptionValue(0), 20);
    EXPECT_EQ(it.uiDateYear, 24);
    EXPECT_EQ(it.uiDateMonth, 5);
    EXPECT_EQ(it.uiDateDay, 17);

    Info(HAT).uiAtb = 0;
    it = Made(HAT, 0, &grade);
    EXPECT_EQ(it.uiOptionWord, 0xABCD0000u);
    EXPECT_EQ(it.uiDateYear, 0);

    // With a roll every hat gets the option, except unique 23061.
    it = Made(HAT, 100, &grade, 100, 0, 0, 100);
    EXPECT_EQ(it.uiOptionWord, 0xABCD051Cu);
    Add(23061, ITEMTYPE_HAT);
    it = Made(23061, 100, &grade, 100, 0, 0, 100);
    EXPECT_EQ(it.uiOptionWord & 0xFFFFu, 0u);
}

// The days are scaled by the period rate and then held between 1 and 360: 300 x 200 / 100 = 600
// becomes 360, and 30 x 1 / 100 = 0 becomes 1. The grade follows the rate and not the held value,
// so the first case is still grade 2.
TEST_F(RandItemTest, PeriodsStayWithinOneAndThreeHundredSixtyDays) {
    struct Case {
        SI32 unique;
        UI16 days;
        SI32 dayRate;
        UI16 expected;
        SI16 grade;
    };
    const Case cases[] = {
        {HAT, 300, 200, 360, 2}, {HAT, 30, 1, 1, 0},     {HAT, 0, 100, 1, 0},   {NECK, 30, 150, 45, 0},
        {NECK, 30, 260, 78, 1},  {PAPER, 200, 500, 360, 1}, {PAPER, 30, 10, 3, 0},
    };
    for (const Case& c : cases) {
        Default(c.unique).uiDateUseDay = c.days;
        SI16 grade = 0;
        cltItem it = Made(c.unique, 100, &grade, 100, 0, 0, c.dayRate);
        EXPECT_EQ(it.uiDateUseDay, c.expected) << c.unique << " " << c.dayRate;
        EXPECT_EQ(grade, c.grade) << c.unique << " " << c.dayRate;
        // Cases that reach grade 1 or 2 close the gate; reopening it gives each case the same
        // starting state.
        m.bCanMakeRareItem = true;
    }
}

// The rare check is replaced by a lambda that accepts just these two hats. The three draws set, in
// this order, the option value, the low 6 bits of the type value and which later byte gets a
// bonus. The base rate is 0, so these options do not depend on a making roll.
TEST_F(RandItemTest, RareGachaItemsGetRolledOptionsWithoutARate) {
    Add(23115, ITEMTYPE_HAT, ITEMINFOATB_ITEMMALL);
    Info(HAT).uiAtb = ITEMINFOATB_ITEMMALL;
    testsupport::FakeGachaQueries gacha;
    gacha.isRareItem = [](SI32 u) { return u == HAT || u == 23115; };

    Script({2, 4, 5});
    SI16 grade = 0;
    cltItem it = Made(HAT, 0, &grade);
    EXPECT_EQ(it.GetOptionKind(0), 28);
    EXPECT_EQ(it.GetOptionValue(0), 50);  // 10 x (3 + 2)
    EXPECT_EQ(it.GetTypeBits(0, 6), 7u);  // 3 + 4
    EXPECT_EQ(it.GetTypeByte(6), 15);     // byte 34
    // The third draw of 5 picked byte 6, so the bytes before it must stay empty. For 23115 a draw
    // of 0 picks byte 1. The type value begins at byte 28 of the item, which gives the byte
    // numbers in the comments here.
    for (SI32 b = 1; b <= 5; ++b) EXPECT_EQ(it.GetTypeByte(b), 0);

    Script({0, 0, 0});
    it = Made(23115, 0, &grade);
    EXPECT_EQ(it.GetOptionValue(0), 40);
    EXPECT_EQ(it.GetTypeBits(0, 6), 4u);
    EXPECT_EQ(it.GetTypeByte(1), 20);  // byte 29
}

// Each bonus has 4 bits and holds at most 15. The rate is divided by 100 before multiplying, so 99
// wipes out all three bonuses and 300 triples them: 7 becomes 21, held at 15, and 1 becomes 3.
TEST_F(RandItemTest, RingBonusesMultiplyByWholeHundredsAndSaturate) {
    Default(RING).uiTypeValue = 0x000517u;  // str 7, dex 1, mag 5
    SI16 grade = 0;
    cltItem it = Made(RING, 100, &grade, 99);
    EXPECT_EQ(it.uiTypeValue & 0xFFFFFFu, 0u);  // 99 / 100 = 0
    EXPECT_EQ(grade, 0);

    it = Made(RING, 100, &grade, 300);
    EXPECT_EQ(it.GetTypeBits(0, 4), 15u);  // 21 saturates instead of keeping its low bits (5)
    EXPECT_EQ(it.GetTypeBits(4, 4), 3u);
    EXPECT_EQ(it.GetTypeBits(8, 4), 15u);
    EXPECT_EQ(grade, 1);
}

// The second rate works on the staff's magic value in bits 22 to 31, which is held at 1000
// although 10 bits reach 1023. At 1000 a rate of 250 changes nothing, so the grade 2 it would
// bring is dropped. At 100 the value rises to 250 and the grade counts.
TEST_F(RandItemTest, ASecondRateThatChangesNothingTakesBackItsGrade) {
    Default(STAFF).SetTypeBits(0, 11, 10);
    Default(STAFF).SetTypeBits(11, 11, 20);
    Default(STAFF).SetTypeBits(22, 10, 1000);
    SI16 grade = 0;
    cltItem it = Made(STAFF, 100, &grade, 100, 250);
    EXPECT_EQ(it.GetTypeBits(22, 10), 1000u);
    EXPECT_EQ(grade, 0);

    Default(STAFF).SetTypeBits(22, 10, 100);
    grade = 0;
    it = Made(STAFF, 100, &grade, 100, 250);
    EXPECT_EQ(it.GetTypeBits(22, 10), 250u);
    EXPECT_EQ(grade, 2);

    // Grade 3 of the first rate stays when the second changes nothing.
    Default(STAFF).SetTypeBits(22, 10, 1000);
    grade = 0;
    Script({0});
    Made(STAFF, 100, &grade, 150, 300);
    EXPECT_EQ(grade, 3);
}

// A bonus of 50,000 stands for 50 percent and multiplies the chosen rate: 200 x 1.5 = 300, so the
// maximum damage of 20 becomes 60. The first coin decides whether the damage rate is raised, and
// the second can put the bonus on the magic rate only if the item has such a value.
TEST_F(RandItemTest, TheBonusRaisesTheRateThatItsCoinsPick) {
    SI16 grade = 0;
    Script({0});  // first coin 0: the first rate, 200 + 50 %
    cltItem it = Made(SWORD, 100, &grade, 200, 0, 0, 0, 50000);
    EXPECT_EQ(grade, 1);
    EXPECT_EQ(it.GetTypeBits(11, 11), 60u);

    grade = 0;
    Script({1});  // first coin 1 and no second value: nothing raised
    it = Made(SWORD, 100, &grade, 200, 0, 0, 0, 50000);
    EXPECT_EQ(grade, 2);
    EXPECT_EQ(it.GetTypeBits(11, 11), 40u);

    Default(STAFF).SetTypeBits(0, 11, 10);
    Default(STAFF).SetTypeBits(11, 11, 20);
    Default(STAFF).SetTypeBits(22, 10, 100);
    grade = 0;
    Script({1, 0});  // the second coin puts it on the magic rate
    it = Made(STAFF, 100, &grade, 100, 200, 0, 0, 50000);
    EXPECT_EQ(it.GetTypeBits(22, 10), 300u);
    EXPECT_EQ(grade, 1);
}

// With the switch on, a base below 100 wins over the explicit 300: 10 x 50 / 100 = 5 and 20 x 50 /
// 100 = 10. Grade -1 marks the poor result and does not close the gate.
TEST_F(RandItemTest, ForcedLowRatesAreTakenAsTheyAreWithGradeMinusOne) {
    main.SetCountrySwitch(Switch_DoNotFailedMakeItem, true);
    SI16 grade = 0;
    cltItem it = Made(SWORD, 50, &grade, 300);
    EXPECT_EQ(grade, -1);
    EXPECT_EQ(it.GetTypeBits(0, 11), 5u);
    EXPECT_EQ(it.GetTypeBits(11, 11), 10u);
    EXPECT_TRUE(m.bCanMakeRareItem);
}

// Some limits are those of the bit field and some are lower. Armour of 3000 x 2 stops at 4095, the
// most 12 bits hold, but the second value stops at 500 in a field of the same width. On shoes 5 x
// 3 = 15 stops at 9 although 6 bits could hold 63.
TEST_F(RandItemTest, ArmourValuesSaturateAtTheirFields) {
    cltItem& helmet = Default(HELMET);
    helmet.SetTypeBits(0, 12, 3000);
    helmet.SetTypeBits(12, 12, 200);
    helmet.SetTypeByte(3, 0x80 | 20);  // skill bonus 20 under a high bit that stays
    SI16 grade = 0;
    cltItem it = Made(HELMET, 100, &grade, 200, 300, 500);
    EXPECT_EQ(it.GetTypeBits(0, 12), 4095u);
    EXPECT_EQ(it.GetTypeBits(12, 12), 500u);
    EXPECT_EQ(it.GetTypeByte(3), 0x80 | 60);
    EXPECT_EQ(grade, 1);

    cltItem& shoes = Default(SHOES);
    shoes.SetTypeBits(0, 10, 1000);
    shoes.SetTypeBits(10, 6, 5);
    grade = 0;
    it = Made(SHOES, 100, &grade, 120, 300);
    EXPECT_EQ(it.GetTypeBits(0, 10), 1023u);
    EXPECT_EQ(it.GetTypeBits(10, 6), 9u);

    Default(BAG).SetTypeBits(0, 10, 100);
    // The explicit 300 has no effect on a bag. The draw of 10,000 is the centre of the spread, so
    // the base of 150 is the rate.
    Script({10000});  // bags always roll: the centre keeps the base
    it = Made(BAG, 150, &grade, 300);
    EXPECT_EQ(it.GetTypeBits(0, 10), 150u);
}

// Only the unknown unique leaves a caption. Null pointers and unique 0 fail silently, so the list
// holds exactly one entry after four failed calls. In server mode the same failure shows no
// caption.
TEST_F(RandItemTest, UnknownUniquesAreReportedOutsideTheServer) {
    cltItem it;
    SI16 grade = 0;
    EXPECT_FALSE(m.MakeRandItem(77, &it, 0, 0, &grade));
    EXPECT_FALSE(m.MakeRandItem(SWORD, nullptr, 0, 0, &grade));
    EXPECT_FALSE(m.MakeRandItem(SWORD, &it, 0, 0, nullptr));
    EXPECT_FALSE(m.MakeRandItem(0, &it, 0, 0, &grade));
    EXPECT_EQ(itemtest::TakeCaptions(), std::vector<std::string>{"MakeRandItem() f87s3:77|Error"});

    main.siProgramMode = PROGRAMMODE_SERVER;
    EXPECT_FALSE(m.MakeRandItem(77, &it, 0, 0, &grade));
    EXPECT_TRUE(itemtest::TakeCaptions().empty());
}

// --- MakeRareItem ---

TEST_F(RandItemTest, RareItemsTripleTheDefaultValues) {
    // The item's own damage of 15 is there to show that the tripling starts from the default: 10 x
    // 3 = 30, not 45.
    cltItem it = Default(SWORD);
    it.SetTypeBits(0, 11, 15);
    it.uiDateUseDay = 0;
    Script({0});
    EXPECT_TRUE(m.MakeRareItem(&it, 1));
    EXPECT_EQ(it.GetTypeBits(0, 11), 30u);
    EXPECT_EQ(it.GetTypeBits(11, 11), 60u);
    EXPECT_EQ(it.uiDateUseDay, 1);  // an item without a period leaves with one day

    // Kind 0: a draw of 0 takes the period path instead.
    it = Default(SWORD);
    // The period is tripled from the item's own days and not from the default's 30: 10 becomes 30,
    // and 200 x 3 = 600 is cut to 360. The damage stays as it was on this path.
    it.uiDateUseDay = 10;
    Script({3});
    EXPECT_TRUE(m.MakeRareItem(&it, 0));
    EXPECT_EQ(it.GetTypeBits(0, 11), 10u);
    EXPECT_EQ(it.uiDateUseDay, 30);
    it.uiDateUseDay = 200;
    Script({0});
    m.MakeRareItem(&it, 0);
    EXPECT_EQ(it.uiDateUseDay, 360);

    // 400 x 3 = 1200 is held at the magic limit of 1000.
    Default(STAFF).SetTypeBits(22, 10, 400);
    it = Default(STAFF);
    Script({1, 0});  // no damage path for kind 2; the magic path
    EXPECT_TRUE(m.MakeRareItem(&it, 2));
    EXPECT_EQ(it.GetTypeBits(22, 10), 1000u);

    Default(HELMET).SetTypeBits(0, 12, 100);
    it = Default(HELMET);
    it.SetTypeBits(0, 12, 120);
    Script({0});
    EXPECT_TRUE(m.MakeRareItem(&it, 1));
    EXPECT_EQ(it.GetTypeBits(0, 12), 300u);
}

// Food and a null pointer are refused without a caption; a unique that the manager does not know
// is also reported.
TEST_F(RandItemTest, RareMakingRefusesWhatIsNoObject) {
    cltItem food = Default(FOOD);
    EXPECT_FALSE(m.MakeRareItem(&food, 1));
    EXPECT_FALSE(m.MakeRareItem(nullptr, 1));
    cltItem unknown;
    unknown.Init();
    unknown.siUnique = 77;
    EXPECT_FALSE(m.MakeRareItem(&unknown, 1));
    EXPECT_EQ(itemtest::TakeCaptions(), std::vector<std::string>{"MakeRareItem() f827s3:77|Error"});
}

// --- MakeCrystalAbility ---

TEST_F(RandItemTest, CrystalAbilitiesFollowTheOptionChances) {
    // An option holds its kind, minimum, maximum and chance. The chances are added up in order
    // until they reach a, the first draw plus 1. With kind 0 left out, the sums are 30 and 60, so
    // a = 60 just reaches the second option.
    cltItemRandomOption* options = Info(CRYSTAL).clRandomOption;
    options[0] = {5, 2, 4, 30};
    options[1] = {0, 1, 1, 50};  // not an option: its chance does not count
    options[2] = {3, 10, 10, 30};

    cltItem crystal = Default(CRYSTAL);
    Script({59, 10000, 0});  // a = 60: the second option; the rate roll keeps 100
    EXPECT_EQ(m.MakeCrystalAbility(&crystal), 10);
    EXPECT_EQ(crystal.GetTypeBits(0, 16), 30000u);
    EXPECT_EQ(crystal.GetTypeByte(2), 3);
    EXPECT_EQ(crystal.GetTypeByte(3), 10);

    // Chances add up to 60: a of 61 or more sets nothing.
    crystal = Default(CRYSTAL);
    Script({60});
    EXPECT_EQ(m.MakeCrystalAbility(&crystal), 0);
    EXPECT_EQ(crystal.uiTypeValue, 0u);

    // A good roll scales the value; a low one counts as 100.
    Script({0, 0, 10, 2});  // a = 1, rate 100 + 145 + 10 = 255, value 4
    EXPECT_EQ(m.MakeCrystalAbility(&crystal), 10);
    EXPECT_EQ(crystal.GetTypeByte(2), 5);

    // A maximum below the minimum is the minimum.
    options[0] = {2, 5, 3, 100};
    Script({0, 10000, 0});
    EXPECT_EQ(m.MakeCrystalAbility(&crystal), 5);
    EXPECT_EQ(crystal.GetTypeByte(2), 2);
}

// --- Trade ranks ---

TEST_F(RandItemTest, TradeRanksFollowTheRankTable) {
    EXPECT_EQ(cltItemManager::GetTradeRankRate(0), 100);
    EXPECT_EQ(cltItemManager::GetTradeRankRate(224), 324);
    EXPECT_EQ(cltItemManager::GetTradeRankRate(225), 225);
    EXPECT_EQ(cltItemManager::GetTradeRankRate(459), 549);
    EXPECT_EQ(cltItemManager::GetTradeRankRate(499), 599);
    EXPECT_EQ(cltItemManager::GetTradeRankRate(500), 0);

    Default(HELMET).SetTypeBits(0, 12, 100);
    struct Case {
        UI32 ac;
        SI32 rank;
    };
    const Case cases[] = {{50, 0},    {100, 0},   {101, 1},   {225, 125}, {324, 224}, {325, 226}, {326, 226},
                          {549, 449}, {558, 458}, {559, 460}, {598, 498}, {599, 499}, {900, 499}};
    for (const Case& c : cases) {
        cltItem it = Default(HELMET);
        it.SetTypeBits(0, 12, c.ac);
        EXPECT_EQ(m.GetTradeServerObjectRank(&it), c.rank) << c.ac;
    }

    // Weapons compare their maximum damage.
    m.pclItemTypeInfo[ITEMTYPE_SWORD]->siatb |= ITEMATB_TRADESERVER;
    cltItem sword = Default(SWORD);
    sword.SetTypeBits(11, 11, 65);
    EXPECT_EQ(m.GetTradeServerObjectRank(&sword), 226);

    // Nothing to compare with, or no market item: rank 0.
    Default(HELMET).SetTypeBits(0, 12, 0);
    cltItem it = Default(HELMET);
    it.SetTypeBits(0, 12, 300);
    EXPECT_EQ(m.GetTradeServerObjectRank(&it), 0);
    cltItem ring = Default(RING);
    EXPECT_EQ(m.GetTradeServerObjectRank(&ring), 0);
}

TEST_F(RandItemTest, TradeItemsAreMadeForTheirRank) {
    Default(HELMET).SetTypeBits(0, 12, 100);
    cltItem it;
    // The arguments after the item are unique, count, rank, rare grade, enchant type and enchant
    // level. Rank 226 has rate 326, so a default of 100 becomes 326, and reading the rank back
    // gives 226 again.
    EXPECT_EQ(m.MakeTradeServerObjectForRank(&it, HELMET, 3, 226, 2, 4, 7), 1);
    EXPECT_EQ(it.GetTypeBits(0, 12), 326u);
    EXPECT_EQ(it.siItemNum, 3);
    EXPECT_EQ(it.GetRareGrade(), 2);
    EXPECT_EQ(it.uiEnchantType, 4);
    EXPECT_EQ(it.siEnchantLevel, 7);
    EXPECT_EQ(m.GetTradeServerObjectRank(&it), 226);

    // Ranks run from 0 to 499. A rank outside them or an item that is not for the market returns 0
    // without a caption.
    EXPECT_EQ(m.MakeTradeServerObjectForRank(&it, HELMET, 1, 500, 0, 0, 0), 0);
    EXPECT_EQ(m.MakeTradeServerObjectForRank(&it, HELMET, 1, -1, 0, 0, 0), 0);
    EXPECT_EQ(m.MakeTradeServerObjectForRank(&it, RING, 1, 10, 0, 0, 0), 0);
    EXPECT_TRUE(itemtest::TakeCaptions().empty());
}

TEST_F(RandItemTest, TradeOperationsReportUnknownUniquesAndTheServerLogsThem) {
    cltItem it;
    it.Init();
    it.siUnique = 77;
    EXPECT_EQ(m.GetTradeServerObjectRank(&it), 0);
    EXPECT_EQ(m.MakeTradeServerObjectForRank(&it, 78, 1, 0, 0, 0, 0), 0);
    EXPECT_EQ(itemtest::TakeCaptions(), (std::vector<std::string>{"GetTradeServerObjectRank() a35d6:77|Error",
                                                                  "MakeTradeServerObjectForRank() f3d67:78|Error"}));

    main.siProgramMode = PROGRAMMODE_SERVER;
    // The log is written below Config, so the directory is made before the failing call. In server
    // mode the message goes to this file and no caption appears.
    dir.MakeDir("Config");
    EXPECT_EQ(m.GetTradeServerObjectRank(&it), 0);
    EXPECT_TRUE(itemtest::TakeCaptions().empty());
    ASSERT_TRUE(dir.Exists("Config/MsgBoxError.log"));
    EXPECT_NE(dir.Read("Config/MsgBoxError.log").find("GetTradeServerObjectRank() a35d6:77"), std::string::npos);
}

// --- MakeRestoreItem ---

class RestoreTest : public MakingTest {
protected:
    // Level 5 uses row 4, because rows start at level 1. A row lists uniques, minimum counts,
    // maximum counts and limits side by side, so the second element is 5355 with 2 to 4 pieces and
    // limit 50. The fixture owns the lists, and the query only hands out a pointer to them.
    void SetUp() override {
        MakingTest::SetUp();
        for (SI32 u : {5350, 5355, 5360, 6000, 6001, 6002, 6003, 6004}) Add(u, ITEMTYPE_MINERAL);
        Info(HELMET).sCondition.siLevel = 5;

        lists = std::make_unique<cltRestoreLists>();
        cltElementRestoreRow& e = lists->clElement[4];
        e = {0, {5350, 5355, 5360}, {1, 2, 3}, {1, 4, 3}, {100, 50, 10}};
        cltPowderRestoreRow& p = lists->clPowder[4];
        p = {0, {6000, 6001, 6002, 6003, 6004}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {0, 0, 40, 0, 0}};
        restores.getRestoreLists = [this] { return lists.get(); };
        person = std::make_unique<cltPersonInfo>();
    }

    // The slot needs its unique as well as its level to look like a learned skill. The level is
    // stored in one byte, so values above 255 would wrap.
    void SetArtifactLevel(SI32 level) {
        person->clCharSkill.clSkill[SKILL_ARTIFACT].uiSkillUnique = SKILL_ARTIFACT;
        person->clCharSkill.clSkill[SKILL_ARTIFACT].uiLevel = static_cast<UI8>(level);
    }

    testsupport::FakeRestoreListQueries restores;
    std::unique_ptr<cltRestoreLists> lists;
    std::unique_ptr<cltPersonInfo> person;
    cltItem results[2];
};

// The first draw b serves both lists: b + 1 is compared with the element limits from the last
// entry down and with the powder limit of the class. For b = 20, 21 is not below 10 but is below
// 50, and it is below the powder limit of 40. The next draws are the element count and, only when
// there is powder, its count.
TEST_F(RestoreTest, TheDrawPicksTheElementFromTheLastEntryDown) {
    struct Case {
        std::vector<int> draws;
        SI32 element;
        SI32 elementNum;
        SI32 powder;
    };
    const Case cases[] = {
        {{5, 0, 0}, 5360, 3, 6002},   // b + 1 = 6: below the third limit; powder too
        {{20, 2, 0}, 5355, 4, 6002},  // second entry, count 2 + 2
        {{60, 0}, 5350, 1, 0},        // first entry; 61 is not below the powder limit
        {{99, 0}, 5350, 1, 0},        // no limit exceeds 100: the first entry
    };
    for (const Case& c : cases) {
        platform::ScriptGameRand(c.draws);
        ASSERT_TRUE(m.MakeRestoreItem(HELMET, 3, results, person.get())) << c.draws[0];
        EXPECT_EQ(results[0].siUnique, c.element) << c.draws[0];
        EXPECT_EQ(results[0].siItemNum, c.elementNum) << c.draws[0];
        EXPECT_EQ(results[1].siUnique, c.powder) << c.draws[0];
        platform::ClearGameRandScript();
    }
}

// Minimum and maximum are both 10, so the change in count comes from the skill alone. It has no
// effect up to level 29 and raises the count from level 30. Level 100 is a case of its own and
// gives 20, less than the 21 of level 99. Class 0 has a powder limit of 0, so no powder draw is
// needed.
TEST_F(RestoreTest, TheArtifactSkillScalesTheCounts) {
    lists->clElement[4] = {0, {5350, 5355, 5360}, {10, 10, 10}, {10, 10, 10}, {100, 100, 100}};
    struct Case {
        SI32 level;
        SI32 count;
    };
    const Case cases[] = {{0, 10},  {29, 10}, {30, 12}, {44, 13}, {45, 14}, {59, 15},
                          {60, 16}, {75, 18}, {99, 21}, {100, 20}};
    for (const Case& c : cases) {
        SetArtifactLevel(c.level);
        Script({60, 0});
        ASSERT_TRUE(m.MakeRestoreItem(HELMET, 0, results, person.get()));
        EXPECT_EQ(results[0].siItemNum, c.count) << c.level;
        platform::ClearGameRandScript();
    }
}

TEST_F(RestoreTest, PowderClassesAndRowsOutsideTheListsFail) {
    // Classes 0..8 pick the powder columns 0, 1, 1, 2, 2, 4, 4, 3, 3.
    lists->clPowder[4].siLimit[0] = 100;
    lists->clPowder[4].siLimit[1] = 100;
    lists->clPowder[4].siLimit[3] = 100;
    lists->clPowder[4].siLimit[4] = 100;
    const SI32 expected[9] = {6000, 6001, 6001, 6002, 6002, 6004, 6004, 6003, 6003};
    for (SI32 cls = 0; cls <= 8; ++cls) {
        Script({5, 0, 0});
        ASSERT_TRUE(m.MakeRestoreItem(HELMET, cls, results, person.get()));
        EXPECT_EQ(results[1].siUnique, expected[cls]) << cls;
        platform::ClearGameRandScript();
    }
    EXPECT_FALSE(m.MakeRestoreItem(HELMET, 9, results, person.get()));

    Info(HELMET).sCondition.siLevel = 151;  // past the powder list's 150 rows
    EXPECT_FALSE(m.MakeRestoreItem(HELMET, 1, results, person.get()));
    Info(HELMET).sCondition.siLevel = 0;
    EXPECT_FALSE(m.MakeRestoreItem(HELMET, 1, results, person.get()));
    Info(HELMET).sCondition.siLevel = 5;
    EXPECT_FALSE(m.MakeRestoreItem(77, 1, results, person.get()));
    restores.getRestoreLists = nullptr;
    EXPECT_FALSE(m.MakeRestoreItem(HELMET, 1, results, person.get()));
    // The successful calls above left an element in the first result, so a 0 here shows that a
    // failing call clears it.
    EXPECT_EQ(results[0].siUnique, 0);
}

// --- GetMixedSkillItem ---

TEST_F(MakingTest, MixedSkillLevelsAskForTheirParentsItem) {
    Add(5370, ITEMTYPE_MINERAL);
    testsupport::WriteTableFromFixture("Data\\SkillLimitInfo.txt", "skills/SkillLimitInfo.txt");
    cltSkillManager skills;
    skills.RegisterSkills();
    ASSERT_TRUE(skills.LoadSkillLimitInfo());
    const SI32 spearSwordIncdr = 66;  // mixed copy of SWORD_INCDR
    ASSERT_EQ(skills.GetSkillInfo(spearSwordIncdr)->siParentRef, SKILL_SWORD_INCDR);

    cltItem it;
    ASSERT_TRUE(GetMixedSkillItem(&skills, &m, spearSwordIncdr, 2, &it));
    EXPECT_EQ(it.siUnique, 5370);
    EXPECT_EQ(it.siItemNum, 2);
    EXPECT_FALSE(GetMixedSkillItem(&skills, &m, spearSwordIncdr, 3, &it));  // not learnable mixed
    EXPECT_FALSE(GetMixedSkillItem(&skills, &m, SKILL_SWORD_INCDR, 1, &it));  // no mixed skill
    EXPECT_FALSE(GetMixedSkillItem(&skills, &m, 67, 1, &it));  // parent without records
}

}  // namespace
