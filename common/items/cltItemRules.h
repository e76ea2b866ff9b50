#pragma once
// The making, enchanting, scroll and dismantling rules that the crafting dialogs and the server's
// requests both apply (members of cltItemInfo and cltItemManager, in cltItemRules.cpp).
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_MAKEABLE_ITEM = 100;
constexpr SI32 MAX_MAKE_INVENTORY_POS = 28;
constexpr SI32 MAX_MAKE_LOCKED_ITEM = 5;
constexpr SI32 MAX_DISASSEMBLE_ITEM = 20;
constexpr SI32 MAX_FARMING_ITEM = 14;

// Reasons of the make counts.
enum : SI32 {
    MAKEREASON_MATERIAL = 1,
    MAKEREASON_TOOL = 2,
    MAKEREASON_LOCKED = 3,
    MAKEREASON_SPECIAL = 4,  // informative: item 8109 is offered
};
constexpr SI32 MAKE_SPECIAL_ITEM = 8109;

// Scroll modes (the scroll's siUseValue3) other than an equipment mask.
constexpr SI32 SCROLLMODE_REPAIR = 1;
constexpr SI32 SCROLLMODE_MAKESKILL = 0x8000;
constexpr SI32 SCROLLMODE_WEAPONSKILL = 0x10000;

// ApplyScroll reasons.
enum : SI32 {
    SCROLLREASON_MAXIMUM = 1,
    SCROLLREASON_NOTFIT = 2,
    SCROLLREASON_NOOPTION = 3,
};

// Enchant materials.
constexpr SI32 ENCHANT_STONE_UNIQUE = 5370;
constexpr SI32 ENCHANT_BONUS_UNIQUE = 13606;
constexpr SI32 ENCHANT_BONUS2_UNIQUE = 13607;


// What the next enchant step takes and how likely it succeeds.
struct cltEnchantParam {
    SI32 siTargetLevel;
    float fSuccessRate;  // 1.0 = certain
    float fRate2;
    float fRate3;
    SI32 siItemUnique;
    SI32 siElementUnique;
    SI32 siStoneUnique;
    SI32 siBonusUnique;
    SI32 siBonus2Unique;
    SI32 siOne;
    SI32 siElementNum;
    SI32 siStoneNum;
    SI32 siBonusNum;
    SI32 siBonus2Flag;
    SI32 siRequiredSkillLevel;  // never set: the enchant skill check always passes
};
static_assert(sizeof(cltEnchantParam) == 60);
static_assert(std::is_trivially_copyable_v<cltEnchantParam>);

// The element material of an enchant element 1..8; 0 for any other.
SI32 GetEnchantElementMaterial(SI32 enchantType);
