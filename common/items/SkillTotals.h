#pragma once
// The skill level that counts in play: base level, experience level and the bonus of the equipped
// items; and what is built on it (weapon use, the raisable-skill draw, the level text). The item
// manager, the kind set and the skill manager are the main object's.
#include "NLib/NDataTypes.h"

class cltPSkillInfo;
class cltPItemInfo;
class cltItem;
class cltCharTable;
class cltSkillManager;

// With a kind (1..399): the kind's skill value plus value / 10, at most 100 (a kind without a record
// counts 0). Without one: base level + experience level + the equipment bonus of `items` (when given)
// for the character (the weapon at position 2 when the id is not valid).
SI32 GetTotalSkillLevel(const cltPSkillInfo* pskill, SI32 skill, SI32 kind, SI32 value, const cltPItemInfo* items,
                        cltCharTable* chars = nullptr, SI32 charId = 0);
// The person's own total (kind 0) with the bonus of the first 15 records of an item array (a person's
// slots or a summon's equipment; none for null).
SI32 GetTotalSkillLevelOver(const cltPSkillInfo* pskill, SI32 skill, const cltItem* equipment,
                            cltCharTable* chars = nullptr, SI32 charId = 0);
// The total of the skill's parent skill; 0 when it has none.
SI32 GetParentSkillTotal(const cltPSkillInfo* pskill, SI32 skill, const cltPItemInfo* items);
// The use skill of a weapon's item type and its total; whether the total is above 0. Types that have
// no use skill give false with skill and total 0.
bool GetWeaponSkillLevel(const cltPSkillInfo* pskill, SI32 itemType, const cltPItemInfo* items, SI32* skill,
                         SI32* total);
// Whether the person may use the weapon; skill receives the skill that fails.
bool CanUseWeaponType(const cltPSkillInfo* pskill, const cltItem* weapon, const cltPItemInfo* items, SI32* skill);
// A random skill that can still be raised, and the level it would reach.
bool PickRaisableSkill(const cltPSkillInfo* pskill, const cltSkillManager* manager, const cltPItemInfo* items,
                       SI32* skill, SI32* next);
// Rebuilds the skill's level text from the total of the client's own character: "name(total/limit)",
// the limit being the maximum level (maxOnly) or the maximum + 70; text 674 for a total of 0.
void MakeSkillLevelText(cltSkillManager* manager, const cltPSkillInfo* pskill, const cltPItemInfo* items,
                        SI32 skill, bool maxOnly, cltCharTable* chars = nullptr);
