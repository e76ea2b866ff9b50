#pragma once
// The making time and the making experience: pure rules over the item's needed level, the maker's
// skill levels, the count and the unit price. Three forms each: the default, the skill form (country
// switch 108) and the food form (switch 158 with food or heal items).
#include "NLib/NDataTypes.h"

enum class eMakeRule { Default, Skill, Food };

struct sMakeRuleInput {
    bool bObject = false;   // an object item (type attribute bit 1)
    bool bCrystal = false;  // an item of type 25
    SI32 siNeedLevel = 0;   // L: the making skill level the item needs
    SI32 siSkillLevel = 0;  // s: the maker's total level in the item's making skill
    SI32 siBaseLevel = 0;   // b: the skill's base level, without experience or equipment
    SI32 siCount = 0;
    SI64 siPrice = 0;       // the unit price of the price table
    SI32 siPersonLevel = 0;
    SI32 siPriceRate = 0;   // the item manager's NPC price rate (0 counts as 100)
    SI32 siWorthSkillExp = 0;  // the item manager's skill experience of count x price (default, non-object)
};

// Milliseconds of a make (before the skip and fast-make overrides).
SI32 GetMakeTimeMs(eMakeRule rule, const sMakeRuleInput& in);
// The maker's person experience and skill experience of a make.
SI32 GetMakeExpOf(eMakeRule rule, const sMakeRuleInput& in);
SI32 GetMakeSkillExpOf(eMakeRule rule, const sMakeRuleInput& in);
