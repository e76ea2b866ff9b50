#pragma once
// The skill requests of the skill windows and the weapon-skill master, and the price answer.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_DECREASESKILL = 251;     // sMsgDecreaseSkill
constexpr UI16 GAMEMSG_REQUEST_WEAPONSKILLPRICE = 293;  // sMsgWeaponSkillLevel
constexpr UI16 GAMEMSG_RESPONSE_WEAPONSKILLPRICE = 294; // sMsgWeaponSkillPrice
constexpr UI16 GAMEMSG_REQUEST_WEAPONSKILLUP = 295;     // sMsgWeaponSkillLevel
constexpr UI16 GAMEMSG_REQUEST_CURRENT_MAGIC = 278;     // sMsgSelectMagic

// 251: lower a skill. Flag 0 one level free, 1 one level for one item 24040, 2 the whole base level
// for that many items 24040.
struct sMsgDecreaseSkill {
    SI16 siSkillUnique;
    SI16 siFlag;
};
VARDUN_WIRE_RECORD(sMsgDecreaseSkill, 4);

// 293 and 295: a fight skill and the level to reach (1 to 5).
struct sMsgWeaponSkillLevel {
    SI32 siSkillUnique;
    SI32 siLevel;
};
VARDUN_WIRE_RECORD(sMsgWeaponSkillLevel, 8);

// 294: the money a level costs.
struct sMsgWeaponSkillPrice {
    SI32 siSkillUnique;
    SI32 siLevel;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sMsgWeaponSkillPrice, 16);
static_assert(offsetof(sMsgWeaponSkillPrice, siPrice) == 8);

// 278: the magic kind (1 to 114) the player's character is to hold as its current magic.
struct sMsgSelectMagic {
    SI32 siMagicKind;
};
VARDUN_WIRE_RECORD(sMsgSelectMagic, 4);
