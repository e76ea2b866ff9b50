// The making time and experience rules: the three forms over level, skill and count, with the
// single-precision constants that move a truncation.
#include <gtest/gtest.h>

#include "common/items/MakingRules.h"

namespace {

// An input for a single made object: bObject is set and the count is fixed at 1. Price, rate and
// person level keep the values the struct starts with, so a case that needs them sets them
// afterwards.
sMakeRuleInput Object(SI32 need, SI32 skill, SI32 base = 0) {
    sMakeRuleInput in;
    in.bObject = true;
    in.siNeedLevel = need, in.siSkillLevel = skill, in.siBaseLevel = base, in.siCount = 1;
    return in;
}
// An input for goods made by the count, with bObject left as the struct starts it. The price
// matters to the Default rows; the Skill and Food rows leave it at 0.
sMakeRuleInput Other(SI32 need, SI32 count, SI64 price = 0) {
    sMakeRuleInput in;
    in.siNeedLevel = need, in.siCount = count, in.siPrice = price;
    return in;
}

struct sTimeCase {
    const char* what;
    eMakeRule rule;
    sMakeRuleInput in;
    SI32 ms;
};

// Default form: 1000 x 100 x 5 / 10 = 50000 ms, while a price of 10000 gives 500000 and is cut to
// 300000. Skill form: 5 x 20 - 30 = 70 s, and 5 x 5 - 30 = -5 is raised to 10 s.
TEST(MakeTime, FollowsTheFormsBoundsAndPrecision) {
    const sTimeCase cases[] = {
        {"price raised to 100, time raised to 10 s", eMakeRule::Default, Other(0, 1, 50), 10000},
        {"price x count x 5 / 10", eMakeRule::Default, Other(0, 100, 1000), 50000},
        {"at most 300 s", eMakeRule::Default, Other(0, 100, 10000), 300000},
        {"object level 36, skill 30 (h raised to 15)", eMakeRule::Default, Object(36, 30), 47000},
        {"object level 0 at least 10 s", eMakeRule::Default, Object(0, 0), 10000},
        {"object grade above 7 as 7, skill far above", eMakeRule::Default, Object(60, 120), 41000},
        {"skill form object 5L - s", eMakeRule::Skill, Object(20, 30), 70000},
        {"skill form at least 10 s", eMakeRule::Skill, Object(5, 30), 10000},
        // in doubles this is 122.99999999999999; the single constants in extended precision give 123
        {"skill form count, float constants", eMakeRule::Skill, Other(75, 820), 123000},
        {"food form at least 10 s", eMakeRule::Food, Other(10, 1), 10000},
        {"food form at most 300 s", eMakeRule::Food, Other(100, 2000), 300000},
        {"food form between", eMakeRule::Food, Other(75, 820), 123000},
    };
    for (const sTimeCase& c : cases) EXPECT_EQ(GetMakeTimeMs(c.rule, c.in), c.ms) << c.what;
}

struct sExpCase {
    const char* what;
    eMakeRule rule;
    sMakeRuleInput in;
    SI32 exp, skillExp;
};

TEST(MakeExp, TableOverLevelAndCount) {
    sMakeRuleInput plain = Other(0, 10, 1000);
    // Level 50 puts the cap at 20 x 50 = 1000, well over the 200 earned, so the copies below show
    // one change each. The 77 comes back as the skill experience whatever the rate or level.
    plain.siPersonLevel = 50, plain.siWorthSkillExp = 77;
    sMakeRuleInput lowLevel = plain;
    lowLevel.siPersonLevel = 5;
    sMakeRuleInput rated = plain;
    rated.siPriceRate = 200;
    sMakeRuleInput crystal = Object(10, 10);
    // Three crystals keep the experience of one object, 86. The skill experience alone takes the
    // count: 51 x 3 x 0.8 = 122.4, truncated to 122.
    crystal.bCrystal = true, crystal.siCount = 3;
    sMakeRuleInput food = Other(10, 2);
    food.siBaseLevel = 5, food.siPersonLevel = 50;
    sMakeRuleInput foodCapped = food;
    // Level 5 caps at 20 x 5 = 100, and in the food form the cap holds both results: 195 and 115
    // each come down to 100.
    foodCapped.siPersonLevel = 5;
    const sExpCase cases[] = {
        // factor 120 (skill grade below the item's), weights 550 and 290 at f = 6, 3b + 10 = 70
        {"default object below", eMakeRule::Default, Object(36, 30, 20), 462, 243},
        {"default object five grades above", eMakeRule::Default, Object(0, 30, 20), 19, 10},
        {"default object grades above 16 count as 15", eMakeRule::Default, Object(0, 120, 0), 1, 2},
        {"default by worth, rate 0 as 100", eMakeRule::Default, plain, 200, 77},
        {"default by worth capped at 20 x level", eMakeRule::Default, lowLevel, 100, 77},
        {"default by worth at rate 200", eMakeRule::Default, rated, 100, 77},
        {"skill form object on its level", eMakeRule::Skill, Object(10, 10), 86, 51},
        {"skill form object far off", eMakeRule::Skill, Object(10, 100), 4, 2},
        {"skill form count 10", eMakeRule::Skill, Other(10, 10), 1, 1},
        {"skill form count 100", eMakeRule::Skill, Other(10, 100), 17, 10},
        {"skill form crystal x count x 0.8", eMakeRule::Skill, crystal, 86, 122},
        {"food form", eMakeRule::Food, food, 195, 115},
        {"food form capped at 20 x level", eMakeRule::Food, foodCapped, 100, 100},
    };
    for (const sExpCase& c : cases) {
        EXPECT_EQ(GetMakeExpOf(c.rule, c.in), c.exp) << c.what;
        EXPECT_EQ(GetMakeSkillExpOf(c.rule, c.in), c.skillExp) << c.what;
    }
}

}  // namespace
