#pragma once
// Random item making: the quality roll, rare items, crystal abilities, the cross-server market's
// ranks and the restore results of dismantling (members of cltItemManager, in cltItemMaking.cpp),
// and the item that learning a mixed skill level asks for.
#include "NLib/NDataTypes.h"

class cltItem;
class cltItemManager;
class cltSkillManager;

constexpr SI32 MAX_TRADE_SERVER_RANK = 500;   // ranks 0..499
constexpr UI32 RARE_ITEM_GATE_MS = 600000;    // ten minutes between two grade-1 or grade-2 items
constexpr SI32 MAX_RAND_ITEM_DAYS = 360;

// For a mixed skill whose parent is a fight skill with a mixed item for `level`: that item (made
// without a quality roll) with the record's count; false otherwise.
bool GetMixedSkillItem(const cltSkillManager* skills, cltItemManager* items, SI32 skill, SI32 level,
                       cltItem* item);
