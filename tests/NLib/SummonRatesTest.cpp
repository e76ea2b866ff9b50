/*
 * Checks the summon rates and the stamina that the main object derives from a level, with and
 * without a lookup of fixed values per kind.
 */
#include <gtest/gtest.h>

#include "NLib/NameValueLookup.h"
#include "tests/support/TestMainObject.h"

namespace {

// Knows a fixed value for kind 5 alone; false sends the caller back to the formula.
class FixedStamina : public cltKindStaminaLookup {
public:
    bool GetFixedSummonStamina(SI32 kind, SI32& stamina) const override {
        if (kind != 5) return false;
        stamina = 77;
        return true;
    }
};

}  // namespace

TEST(SummonRates, AttackAndDefenceRatesOfTheOwnersSummonSkill) {
    testsupport::TestMainObject main;
    struct Case {
        SI32 level, attack, defence;
    };
    // Attack matches a third of the level, rounded down (49 gives 16), and from 90 on grows by one
    // per level. The pairs 49/50 and 89/90 stand on either side of the steps in defence.
    const Case cases[] = {{0, 0, 0},    {30, 10, 0},  {49, 16, 0},  {50, 16, 2},  {60, 20, 4},
                          {89, 29, 8},  {90, 30, 10}, {95, 35, 15}, {100, 40, 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(main.GetSummonAttackRate(c.level), c.attack) << c.level;
        EXPECT_EQ(main.GetSummonDefenceRate(c.level), c.defence) << c.level;
    }
}

TEST(SummonRates, StaminaIsTheKindsFixedValueOrTheLevelsFormula) {
    testsupport::TestMainObject main;
    EXPECT_EQ(main.GetSummonStamina(30, 5), 500);
    FixedStamina kinds;
    main.pclKindStaminaLookup = &kinds;
    EXPECT_EQ(main.GetSummonStamina(30, 5), 77);
    EXPECT_EQ(main.GetSummonStamina(30, 6), 500);
    // kinds is destroyed before main, so the pointer must not outlive it.
    main.pclKindStaminaLookup = nullptr;
}
