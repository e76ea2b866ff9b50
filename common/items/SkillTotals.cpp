/*
 * Adds a skill's base level, experience level and equipment bonus into one total, and builds the
 * weapon checks, the draw of a raisable skill and the level text on that sum. The functions keep
 * no state: the managers are looked up through the main object at each call. OwnTotal serves the
 * callers that have no character at hand, while GetTotalSkillLevel passes the character on to the
 * equipment bonus. Only MakeSkillLevelText changes a record, the skill manager's own.
 */
#include "common/items/SkillTotals.h"

#include <cstdio>
#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltItem.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltWeaponSkillMaster.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

namespace {

constexpr SI32 kMaxKindSkillTotal = 100;
constexpr SI32 kLevelTextExtra = 70;  // the experience levels above the bought maximum
constexpr SI32 TEXT_SKILL_NOT_LEARNED = 674;

// Null before the main object exists; the bonus functions are then handed that null.
const cltItemManager* ItemManager() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

// The kind's own skill value; 0 for a kind outside 1..399 or without a record.
SI32 KindSkillValue(SI32 kind) {
    if (kind < 1 || kind >= MAX_KINDINFO_NUMBER || !pclClient || !MainManager<cltKindInfoSet>()) return 0;
    const cltKindInfo* info = MainManager<cltKindInfoSet>()->GetKindInfo(kind);
    return info ? info->siSkillLevel : 0;
}

SI32 EquipmentBonus(const cltPItemInfo* items, SI32 skill, cltCharTable* chars, SI32 charId) {
    return items ? GetUpgradeSkillLevel(ItemManager(), items, skill, chars, charId) : 0;
}

// Base level + experience level + equipment bonus, the equipment counted with the weapon at 2.
SI32 OwnTotal(const cltPSkillInfo* pskill, SI32 skill, const cltPItemInfo* items) {
    return GetSkillLevel(pskill, skill) + GetSkillExpLevel(pskill, skill) + EquipmentBonus(items, skill, nullptr, 0);
}

}  // namespace

SI32 GetTotalSkillLevel(const cltPSkillInfo* pskill, SI32 skill, SI32 kind, SI32 value, const cltPItemInfo* items,
                        cltCharTable* chars, SI32 charId) {
    // With a kind, the person's skills, the skill number and the items are not looked at.
    if (kind != 0) {
        // The division drops the remainder: a kind value of 95 with value 79 gives 95 + 7 = 102,
        // cut to 100, and a value of 9 adds nothing. Only the upper end is limited.
        const SI32 total = KindSkillValue(kind) + value / 10;
        return total > kMaxKindSkillTotal ? kMaxKindSkillTotal : total;
    }
    return GetSkillLevel(pskill, skill) + GetSkillExpLevel(pskill, skill) + EquipmentBonus(items, skill, chars, charId);
}

SI32 GetTotalSkillLevelOver(const cltPSkillInfo* pskill, SI32 skill, const cltItem* equipment, cltCharTable* chars,
                            SI32 charId) {
    const SI32 bonus = equipment ? GetUpgradeSkillLevelOver(ItemManager(), equipment, skill, chars, charId) : 0;
    return GetSkillLevel(pskill, skill) + GetSkillExpLevel(pskill, skill) + bonus;
}

SI32 GetParentSkillTotal(const cltPSkillInfo* pskill, SI32 skill, const cltPItemInfo* items) {
    const cltSkillManager* manager = pclClient ? MainManager<cltSkillManager>() : nullptr;
    // A parent number of 0 or less means no parent, so skill 0 cannot be reported as one.
    const SI32 parent = manager ? manager->GetParentSkill(skill) : 0;
    return parent > 0 ? OwnTotal(pskill, parent, items) : 0;
}

bool GetWeaponSkillLevel(const cltPSkillInfo* pskill, SI32 itemType, const cltPItemInfo* items, SI32* skill,
                         SI32* total) {
    SI32 s = GetUseWeaponSkill(itemType);
    // Animals are tied to horse training here, whatever the general lookup answered for them.
    if (itemType == ITEMTYPE_ANIMAL) s = SKILL_HORSETRAINING;
    if (s == 0) {
        // no use skill: a caller reading the total finds 0, not what it held before
        if (skill) *skill = 0;
        if (total) *total = 0;
        return false;
    }
    const SI32 t = OwnTotal(pskill, s, items);
    if (skill) *skill = s;
    if (total) *total = t;
    // Both outputs are already written when this is false, so the caller still learns which skill
    // was tried.
    return t > 0;
}

bool CanUseWeaponType(const cltPSkillInfo* pskill, const cltItem* weapon, const cltPItemInfo* items, SI32* skill) {
    if (!weapon) return false;
    // Pile items are accepted before their type is looked at, so they need no use skill.
    if (weapon->IsPileItem()) return true;
    const SI32 itemType = weapon->GetType(ItemManager());
    SI32 s;
    switch (itemType) {
        case ITEMTYPE_IRON: s = SKILL_FARM; break;
        case ITEMTYPE_FISHINGROD: s = SKILL_FISH; break;
        default:
            s = GetUseWeaponSkill(itemType);
            // This refusal leaves skill unwritten, as does the one for a missing weapon.
            if (s == 0) return false;
            break;
    }
    // The person's total against the total the weapon-skill query reports for the same type: the
    // two are the same figure for the weapons, so this rule never refuses.
    const SI32 have = GetTotalSkillLevel(pskill, s, 0, 0, items);
    SI32 reportedSkill = 0, reported = 0;
    // A false answer counts as a requirement of 0, so a person whose total is 0 passes with 0 >=
    // 0.
    if (!GetWeaponSkillLevel(pskill, itemType, items, &reportedSkill, &reported)) reported = 0;
    if (have >= reported) return true;
    if (skill) *skill = s;
    return false;
}

bool PickRaisableSkill(const cltPSkillInfo* pskill, const cltSkillManager* manager, const cltPItemInfo* items,
                       SI32* skill, SI32* next) {
    if (!pskill || !manager) return false;
    // One place for each skill number, so the list cannot overflow even if every skill qualifies.
    SI32 candidates[MAX_SKILL_NUMBER];
    SI32 n = 0;
    for (SI32 s = 0; s < MAX_SKILL_NUMBER; ++s) {
        const SI32 level = GetSkillLevel(pskill, s);
        // Only the base level decides: with a maximum of 30, a base of 29 qualifies and 30 does
        // not, however high experience or equipment lift the total. A base of 0 cannot be drawn.
        if (level <= 0 || level >= manager->GetMaxBaseLevel(s)) continue;
        if (manager->GetSkillType(s) == SKILLTYPE_FIGHT) continue;
        candidates[n++] = s;
    }
    // Without a candidate the remainder below would divide by zero; both outputs stay untouched.
    if (n == 0) return false;
    const SI32 s = candidates[platform::GameRand() % n];
    if (skill) *skill = s;
    // The level is the total plus one, not the base plus one: base 12, experience 3 and bonus 2
    // give 18.
    if (next) *next = OwnTotal(pskill, s, items) + 1;
    return true;
}

void MakeSkillLevelText(cltSkillManager* manager, const cltPSkillInfo* pskill, const cltPItemInfo* items,
                        SI32 skill, bool maxOnly, cltCharTable* chars) {
    if (!manager || !pskill) return;
    // The level text belongs to the manager's own (non-const) record; the manager only hands it out
    // read-only.
    cltSkillInfo* info = const_cast<cltSkillInfo*>(manager->GetSkillInfo(skill));
    if (!info) return;
    const SI32 total = GetTotalSkillLevel(pskill, skill, 0, 0, items, chars, PLAYER_CHAR_ID);
    // A maximum of 30 is shown as 30 with maxOnly and as 100 without it.
    const SI32 limit = maxOnly ? info->siMaxSkillLevel : info->siMaxSkillLevel + kLevelTextExtra;
    char text[SKILL_TEXT_SIZE * 2];
    if (total > 0) {
        std::snprintf(text, sizeof text, "%s(%d/%d)", info->szName, total, limit);
    } else {
        const char* format = GetTxtFromMgr(TEXT_SKILL_NOT_LEARNED);
        // When the name cannot be put into the text, the text is shown unfilled.
        if (!FormatDataText(text, sizeof text, format, {static_cast<const char*>(info->szName)}))
            platform::CopyText(text, sizeof text, format);
    }
    platform::CopyText(info->szSkillLevelText, sizeof info->szSkillLevelText, text);
}
