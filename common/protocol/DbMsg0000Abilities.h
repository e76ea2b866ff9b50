#pragma once
// Database-manager requests of a person's growth: the abilities and bonus points after points were
// placed, a skill lowered for its points, a fight skill raised. Zero-filled; each is sent whole.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"

constexpr UI16 DBMSG_REQUEST_SETABILITY = 24;
constexpr UI16 DBMSG_REQUEST_DECREASESKILL = 202;
constexpr UI16 DBMSG_REQUEST_BUYSKILL = 208;

// 24: the seven abilities (str, dex, vit, mag, hnd, luk, wis) and the bonus points.
struct sDBRequest_SetAbility {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siAbility[7];
    SI16 siBonus;
    UI8 uiPad42[2];
};
VARDUN_WIRE_RECORD(sDBRequest_SetAbility, 44);
static_assert(offsetof(sDBRequest_SetAbility, siAbility) == 12 && offsetof(sDBRequest_SetAbility, siBonus) == 40);

// 202: levels of a skill given back for their points (kind 1 free, 2 one level for an item, 3 all
// levels for as many items); the first four child skills, 0 when none.
struct sDBRequest_DecreaseSkill {
    sDBCharHead clHead;
    SI32 siPersonID;
    SI32 siSkillUnique;
    UI8 uiSkillUnique;
    UI8 uiLevels;
    UI8 uiPointsPerLevel;
    UI8 uiChild[4];
    UI8 uiPad23;
    SI16 siKind;
    SI16 siItemPos;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sDBRequest_DecreaseSkill, 112);
static_assert(offsetof(sDBRequest_DecreaseSkill, uiSkillUnique) == 16 && offsetof(sDBRequest_DecreaseSkill, uiChild) == 19 &&
              offsetof(sDBRequest_DecreaseSkill, siKind) == 24 && offsetof(sDBRequest_DecreaseSkill, siItemPos) == 26 &&
              offsetof(sDBRequest_DecreaseSkill, clItem) == 28);

// 208: a fight skill raised to a level for its points and its price, or for an item (a skill of
// another weapon; slot -1 without one).
struct sDBRequest_BuySkill {
    sDBCharHead clHead;
    SI32 siPersonID;
    UI8 uiSkillUnique;
    UI8 uiLevel;
    UI8 uiSkillPoints;
    UI8 uiPad15;
    SI64 siPrice;
    cltItem clItem;
    SI16 siItemPos;
    UI8 uiPad110[2];
};
VARDUN_WIRE_RECORD(sDBRequest_BuySkill, 112);
static_assert(offsetof(sDBRequest_BuySkill, uiLevel) == 13 && offsetof(sDBRequest_BuySkill, siPrice) == 16 &&
              offsetof(sDBRequest_BuySkill, clItem) == 24 && offsetof(sDBRequest_BuySkill, siItemPos) == 108);
