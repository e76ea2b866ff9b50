// The making, enchanting, scroll and dismantling rules shared by the client's dialogs and the
// server's requests.
#include "common/items/cltItemRules.h"
#include "NLib/Services.h"

#include <algorithm>
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "common/items/ItemServices.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/BasicRecords.h"
#include "common/records/RecordServices.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"

namespace {

// Last limit on an option value in ApplyScroll, applied after the scroll's own maximum and also to
// a newly added option.
constexpr SI32 kMaxOptionValue = 1000;
// The repair scroll works with two limits: an item qualifies while its maximum durability is below
// kScrollRepairLimit, and the raised value may then go up to kMaxScrollDurability. An item at 480
// with an amount of 100 ends at 580, and the next scroll is refused.
constexpr UI32 kMaxScrollDurability = 1000;
constexpr UI32 kScrollRepairLimit = 500;
// Size of the path array in GetDisassembleMaterials as well as the deepest level of the walk, so
// the depth check in Disassemble is what keeps its write to path in bounds.
constexpr SI32 kMaxDisassembleDepth = 16;

// The hand ability that making asks for: luck with the manufacture-luck switch.
SI32 MakeHand(const cltBasicAbility& ability) {
    return Switch(Switch_ManufactureInfluenceLuck) ? ability.siLuk : ability.siHnd;
}

// A null list counts as an empty one, so a required tool is then reported missing and no material
// counts as locked.
bool ListHolds(const cltItem* list, SI32 count, SI32 unique) {
    if (!list) return false;
    for (SI32 i = 0; i < count; ++i)
        if (list[i].siUnique == unique) return true;
    return false;
}

// Tools: every tool of the info must be offered; the special item is only noted.
bool CheckTools(const cltItemInfo& info, SI32 count, const cltItem* tools, SI32& reason, SI32& missing) {
    // The special reason is set first and can be overwritten: a missing tool here, or later a
    // missing or locked material, takes its place. It therefore reaches the caller only when
    // nothing more serious is found, and it can accompany a successful result.
    if (ListHolds(tools, count, MAKE_SPECIAL_ITEM)) reason = MAKEREASON_SPECIAL;
    for (SI32 tool : info.siToolUnique) {
        // Zero or negative entries are unused tool places. The walk stops at the first tool not
        // offered, so missing names one tool even if several are absent.
        if (tool <= 0 || ListHolds(tools, count, tool)) continue;
        reason = MAKEREASON_TOOL;
        missing = tool;
        return false;
    }
    return true;
}

// The replacement list is taken only when it is requested, valid and not null; otherwise the
// item's own materials apply. A quest whose materials cannot be found thus falls back to the
// normal recipe.
const cltItemMaterial* MaterialsOf(const cltItemInfo& info, bool useOtherList, bool otherListValid,
                                   const cltItemMaterial* otherList) {
    return useOtherList && otherListValid && otherList ? otherList : info.clMaterial;
}

// An item without a price entry is worth 0, which keeps it out of the sums without stopping them.
SI64 PriceOf(cltItemManager& m, SI32 unique) {
    const cltItemPriceEntry* e = m.GetItemPrice(unique);
    return e ? e->siPrice : 0;
}

// A rate of 0 is read as 100, the neutral value. Both experience formulas divide by this result,
// so the replacement also keeps them from dividing by zero.
SI32 NpcRate(const cltItemManager& m) {
    const SI32 rate = m.clStatistic.siNPCPriceRate;
    return rate == 0 ? 100 : rate;
}

}  // namespace

// Two neighbouring types share one material: 3 and 4 both give 5355. Type 0 and values above 8
// give 0, meaning no material.
SI32 GetEnchantElementMaterial(SI32 enchantType) {
    switch (enchantType) {
        case 1:
        case 2: return 5350;
        case 3:
        case 4: return 5355;
        case 5:
        case 6: return 5360;
        case 7:
        case 8: return 5365;
        default: return 0;
    }
}

// --- cltItemInfo ---

bool cltItemInfo::CanMake(cltCharTable* chars, SI32 charId, const cltPItemInfo* items,
                          const cltBasicAbility* ability) const {
    cltPersonInfo* person = chars ? chars->GetPersonInfo(charId) : nullptr;
    if (!person || !ability) return false;
    // Magic and hand are checked before the skill, and they come from the ability passed in, not
    // from the person's record. With the manufacture-luck switch on, siNeedHnd is compared with
    // luck.
    if (ability->siMag < sMake.siNeedMag || MakeHand(*ability) < sMake.siNeedHnd) return false;
    if (!NeedsMakeSkill()) return true;
    // The skill total is computed with the items passed in, so a caller can ask about an equipment
    // set other than the one the character holds.
    return GetTotalSkillLevel(&person->clCharSkill, sMake.siMakeSkill, 0, 0, items, chars, charId) >=
           sMake.siMakeSkillLevel;
}

// The scarcest material decides the count. If one make takes 2 of A and 3 of B, and the entries
// hold 10 A and 7 B, the counts are 5 and 2, so 2 makes are possible; with a siProductionCount of
// 4 the number is 8. Number is written on failure too, so use it only when the result is true.
bool cltItemInfo::GetMakeCount(SI32 entryCount, const cltItem* materialList, const cltItem* toolList, SI32* number,
                               SI32* reason, SI32* missing, bool skipTools, bool useOtherList, bool otherListValid,
                               const cltItemMaterial* otherList) const {
    // The pile limit caps the number of makes, not of products, because siProductionCount is
    // multiplied in afterwards.
    SI32 n = MAX_ITEM_PILE_NUMBER, r = 0, miss = 0;
    // Each exit goes through this helper so that the three outputs are filled on success and
    // failure alike. Any of the pointers may be null.
    auto done = [&](bool ok) {
        if (number) *number = n;
        if (reason) *reason = r;
        if (missing) *missing = miss;
        return ok;
    };
    if (entryCount <= 0 || !materialList) return done(false);
    // The tool list is read with the same entryCount as the materials, so it must hold at least
    // that many entries.
    if (!skipTools && !CheckTools(*this, entryCount, toolList, r, miss)) return done(false);

    const cltItemMaterial* materials = MaterialsOf(*this, useOtherList, otherListValid, otherList);
    bool any = false;
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) {
        const cltItemMaterial& need = materials[i];
        if (need.siUnique <= 0 || need.siNum <= 0) continue;
        any = true;
        // Only single entries count: two stacks of one material are not added up.
        SI32 best = 0;
        // The division rounds down, so an entry smaller than one make's need contributes 0.
        // Because single entries count, two entries of 2 do not satisfy a need of 3.
        for (SI32 e = 0; e < entryCount; ++e)
            if (materialList[e].siUnique == need.siUnique) best = std::max(best, materialList[e].siItemNum / need.siNum);
        if (best < 1) {
            r = MAKEREASON_MATERIAL;
            miss = need.siUnique;
            return done(false);
        }
        n = std::min(n, best);
    }
    // A recipe with no usable material line is not makeable. The reason stays 0 unless the special
    // item was offered.
    if (!any) return done(false);
    n *= siProductionCount;
    return done(true);
}

// Counts like GetMakeCount, but over chosen inventory slots and with a check for locked materials.
// Here listCount belongs to the tool list alone; positions must hold MAX_MAKE_INVENTORY_POS
// entries and lockedItems, if given, MAX_MAKE_LOCKED_ITEM.
bool cltItemInfo::GetMakeCountFromInventory(SI32 listCount, const cltPItemInfo* items, const cltItem* toolList,
                                            SI32* number, SI32* reason, SI32* missing, bool skipTools,
                                            const SI32* positions, const cltItem* lockedItems, bool checkLocked,
                                            bool useOtherList, bool otherListValid,
                                            const cltItemMaterial* otherList) const {
    SI32 n = MAX_ITEM_PILE_NUMBER, r = 0, miss = 0;
    auto done = [&](bool ok) {
        if (number) *number = n;
        if (reason) *reason = r;
        if (missing) *missing = miss;
        return ok;
    };
    if (!items || !positions) return done(false);
    if (!skipTools && !CheckTools(*this, listCount, toolList, r, miss)) return done(false);

    const cltItemMaterial* materials = MaterialsOf(*this, useOtherList, otherListValid, otherList);
    bool any = false;
    for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) {
        const cltItemMaterial& need = materials[i];
        if (need.siUnique <= 0 || need.siNum <= 0) continue;
        any = true;
        // The lock is checked before the slots are searched, so a locked material gives
        // MAKEREASON_LOCKED even when the inventory holds none of it.
        if (checkLocked && ListHolds(lockedItems, MAX_MAKE_LOCKED_ITEM, need.siUnique)) {
            r = MAKEREASON_LOCKED;
            miss = need.siUnique;
            return done(false);
        }
        SI32 found = 0;
        for (SI32 p = 0; p < MAX_MAKE_INVENTORY_POS; ++p) {
            const SI32 pos = positions[p];
            if (pos < 0 || pos >= MAX_ITEM_PER_PERSON) continue;  // a bad position names no slot
            const cltItem& slot = items->clItem[pos];
            // The first slot that covers at least one make is taken, not the fullest, so the order
            // of positions matters. With a need of 3 and slots holding 2, 4 and 9, the first is
            // passed over, the second gives 1 and the third is not looked at.
            if (slot.siUnique == need.siUnique && slot.siItemNum / need.siNum >= 1) {
                found = slot.siItemNum / need.siNum;
                break;
            }
        }
        if (found < 1) {
            r = MAKEREASON_MATERIAL;
            miss = need.siUnique;
            return done(false);
        }
        n = std::min(n, found);
    }
    if (!any) return done(false);
    n *= siProductionCount;
    return done(true);
}

// The base and step are in tenths of the returned unit, hence the final 0.1. With a base of 500, a
// step of 10 and 32 levels above the requirement, the first 25 levels add 250, the next five add 5
// each and the last two add 3 each: 781 in all, returned as 78.1.
double cltItemInfo::GetMakeSuccessRate(SI32 skillLevel) const {
    const SI32 required = sMake.siMakeSkillLevel;
    const SI32 base = sMake.siMakeValue1;
    const SI32 step = sMake.siMakeValue2;
    if (skillLevel < required) return 0.0;
    const SI32 a = skillLevel - required;
    if (a <= 25) return (base + a * step) * 0.1;
    // Beyond 25 levels each level adds less: a half, a third, then a quarter of the step.
    SI32 extra;
    // Each branch adds the full bands below it, so the rate does not jump where two bands meet.
    // The step is divided as an integer before multiplying: a third of 10 counts as 3.
    if (a <= 30)
        extra = (a - 25) * (step / 2);
    else if (a <= 35)
        extra = 5 * (step / 2) + (a - 30) * (step / 3);
    else
        extra = 5 * (step / 2) + 5 * (step / 3) + (a - 35) * (step / 4);
    return (base + 25 * step + extra) * 0.1;
}

// --- cltItemManager ---

SI32 cltItemManager::GetMakeRate(SI32 unique, cltCharTable* chars, SI32 charId, SI32* levels) {
    // An unknown item returns 0 and an item without a make skill returns 100. Both exits leave
    // levels unwritten, so the caller must give it a value beforehand.
    const cltItemInfo* info = GetItemInfo(unique);
    if (!info) return 0;
    if (info->sMake.siMakeSkill <= 0) return 100;

    cltPersonInfo* person = chars ? chars->GetPersonInfo(charId) : nullptr;
    const SI32 total = person ? GetTotalSkillLevel(&person->clCharSkill, info->sMake.siMakeSkill, 0, 0,
                                                   &person->clCharItem, chars, charId)
                              : 0;
    // Missing levels count as 0 rather than lowering the rate below 100; whether the character may
    // make the item at all is decided by CanMake.
    const SI32 over = std::max(0, total - info->sMake.siMakeSkillLevel);

    // Hand and luck are the character's totals; a table without parameters gives the record's own.
    cltBasicAbility ability;
    if (const cltBasicAbility* total = chars ? chars->GetTotalAbility(charId) : nullptr) ability = *total;
    else if (person) ability = person->clIP.clCommon.clBA;
    // With this switch on, luck takes the place of hand, and it wins if both switches are on. With
    // either switch the full value counts; with neither, only the hand above the item's
    // requirement does, never less than 0.
    const bool luck = Switch(Switch_HealthAddChange);
    SI32 hand;
    if (Switch(Switch_ManufactureRevitalize) || luck)
        hand = luck ? ability.siLuk : ability.siHnd;
    else
        hand = std::max(0, ability.siHnd - info->sMake.siNeedHnd);

    // Two numbers are packed into one: 7 levels over and a hand of 45 give 45007. They can be
    // separated again by dividing by 1000 as long as the levels stay below 1000.
    if (levels) *levels = over + 1000 * hand;
    // Each level over the requirement adds 3, up to 125: eight levels give 124, and nine already
    // reach the limit.
    return std::min(100 + 3 * over, 125);
}

bool cltItemManager::GetMakeableList(cltCharTable* chars, SI32 charId, const cltPItemInfo* items,
                                     const cltBasicAbility* ability, SI32 listCount, const cltItem* list, SI32* count,
                                     std::unique_ptr<cltItemMaterial[]>& pairs, bool skipTools) {
    // The outputs are emptied first, so whatever the caller's pointer owned is released, and a
    // false result leaves no list and a count of 0.
    pairs.reset();
    if (count) *count = 0;

    // The client's own character may run a quest that brings its own make list.
    cltQuestGoing makeQuest, levelQuest;
    bool hasMakeQuest = false, hasLevelQuest = false;
    // the make-list quests are the client's own player's
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_CLIENT) {
        cltRecordServices& quests = MainService<cltRecordServices>();
        // A make quest whose counter has reached its goal no longer changes the recipe; the item
        // then goes back to the normal checks.
        hasMakeQuest = quests.IsQuestGoing(PLAYER_CHAR_ID, QUEST_CLEAR_COND_MAKEITEM, &makeQuest) &&
                       makeQuest.siCounter < makeQuest.siGoal;
        hasLevelQuest = quests.IsQuestGoing(PLAYER_CHAR_ID, QUEST_CLEAR_COND_MAKELEVELITEM, &levelQuest);
    }

    cltItemMaterial found[MAX_MAKEABLE_ITEM];
    SI32 n = 0;
    // Items are taken in slot order and the walk ends once MAX_MAKEABLE_ITEM are found, which also
    // keeps the writes to found in bounds. Makeable items in later slots are then not listed.
    for (SI32 slot = 0; slot < MAX_ITEMINFO_NUMBER && n < MAX_MAKEABLE_ITEM; ++slot) {
        const cltItemInfo* info = pclItemInfo[slot];
        if (!info) continue;
        const cltQuestGoing* quest = nullptr;
        // The two quests use siItemUnique differently: the make quest compares it with the item's
        // unique, the level quest with the item's level, so a level quest can match many items.
        // The make quest is tested first and wins when both fit.
        if (hasMakeQuest && makeQuest.siItemUnique == info->GetUnique())
            quest = &makeQuest;
        else if (hasLevelQuest && levelQuest.siItemUnique == info->sCondition.siLevel)
            quest = &levelQuest;

        SI32 number = 0, reason = 0, missing = 0;
        bool ok;
        if (quest) {
            cltItemMaterial questMaterials[MAX_MATERIAL_NUMBER];
            const bool valid = GetQuestMakeMaterials(quest->siItemUnique, quest->siGoal, questMaterials);
            // A quest item skips CanMake, so the character's ability and skill do not matter for
            // it. Its tools are required even if the caller passed skipTools as true.
            ok = info->GetMakeCount(listCount, list, list, &number, &reason, &missing, false, true, valid,
                                    questMaterials);
        } else {
            // Without a character table the ability and skill check is left out, and the list
            // shows what the materials and tools alone allow.
            if (chars && !info->CanMake(chars, charId, items, ability)) continue;
            // The one list serves as both materials and tools, so a tool has to lie among the same
            // entries as the materials.
            ok = info->GetMakeCount(listCount, list, list, &number, &reason, &missing, skipTools, false, false,
                                    nullptr);
        }
        if (ok) found[n++] = {info->GetUnique(), number};
    }
    if (n == 0) return false;
    // The caller owns the new array, which holds exactly n pairs of item unique and makeable
    // number.
    pairs.reset(new cltItemMaterial[n]);
    std::copy(found, found + n, pairs.get());
    if (count) *count = n;
    return true;
}

// A price of 5000 at a rate of 200 gives 5000 / 50 * 100 / 200 = 50, and a level 2 character is
// held to 40. The division by 50 comes first and rounds down, so totals below 50 give nothing.
SI32 cltItemManager::GetMakeExp(SI64 totalPrice, SI32 level) const {
    const SI64 exp = totalPrice / 50 * 100 / NpcRate(*this);
    return static_cast<SI32>(std::min<SI64>(exp, 20LL * level));
}

SI32 cltItemManager::GetMakeExp2(SI64 totalPrice, SI32 level) const {
    static const double kFactor[] = {1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1};
    // The factor drops every five levels: 1 to 5 use 1.7, 6 to 10 use 1.6, 31 to 35 use 1.1, and
    // from 36 on it is 1.0. Level 0 and below are raised to the first entry, which keeps the index
    // valid.
    const double f = level <= 35 ? kFactor[std::max(0, level - 1) / 5] : 1.0;
    const SI32 rate = NpcRate(*this);
    const SI64 x = static_cast<SI64>(static_cast<double>(totalPrice) * f);
    const SI64 e = x / 4000 * 100 / rate;
    // A rate below 150 adds the difference as a percentage. A total of 400000 at level 36 and rate
    // 100 gives e = 100, and 50 percent more makes 150.
    const SI64 result = e + e * std::max(0, 150 - rate) / 100;
    // The limit is 20 per level but at least 10, so a level of 0 does not reduce the result to
    // nothing.
    return static_cast<SI32>(std::min<SI64>(result, std::max(20LL * level, 10LL)));
}

bool cltItemManager::GetNPCSellList(SI32 type, SI32* uniques, SI64* prices, SI32* count, SI32 capacity) const {
    // The count is cleared before the other pointers are checked, so a refused call still reports
    // an empty list. Both arrays must have room for capacity entries.
    if (count) *count = 0;
    if (!uniques || !prices || !count) return false;
    SI32 rate = 0;
    if (!MainService<cltRecordServices>().GetMinisterRate(rate)) rate = 0;
    // If no minister rate is available, the 0 set above is raised to 50, so the list is still
    // priced.
    rate = std::clamp(rate, 50, 75);
    SI32 n = 0;
    for (SI32 slot = 1; slot < MAX_ITEMINFO_NUMBER && n < capacity; ++slot) {
        const cltItemInfo* info = pclItemInfo[slot];
        if (!info || info->siType != type || !HasMaterial(info->GetUnique())) continue;
        const cltItemPriceEntry* entry = pclItemPrice ? pclItemPrice->GetEntry(info->GetUnique()) : nullptr;
        if (!entry) continue;
        // The table price is raised to at least 10 before the percentage is taken: 1000 at a rate
        // of 60 sells for 600, and a price of 0 at a rate of 50 sells for 5.
        const SI64 price = static_cast<SI64>(static_cast<double>(std::max<SI64>(entry->siPrice, 10)) * 0.01 * rate);
        uniques[n] = info->GetUnique();
        prices[n] = std::max<SI64>(price, 1);
        ++n;
    }
    *count = n;
    return n > 0;
}

// Only items with the sealing attribute have a cost; others, and a null item, give 0. A price of
// 900000 costs 20000 for the first band, 22222 for the second and 6666 for the part above 800000:
// 48888 in all, before the rare grade.
SI64 cltItemManager::GetUseDateCost(const cltItem* item) {
    if (!item || (GetItemAtb(item->siUnique) & ITEMATB_SEALING) == 0) return 0;
    const SI64 p = PriceOf(*this, item->siUnique);
    // Each band of the price costs a larger share.
    SI64 cost = std::min<SI64>(p, 400000) / 20;
    if (p > 400000) cost += (std::min<SI64>(p, 800000) - 400000) / 18;
    if (p > 800000) cost += (std::min<SI64>(p, 1200000) - 800000) / 15;
    if (p > 1200000) cost += (p - 1200000) / 12;
    const SI32 grade = item->GetRareGrade();
    if (grade == 1) cost *= 3;
    else if (grade == 2) cost *= 2;
    // The minimum of 1 separates a cheap or unpriced sealing item from the 0 that means no cost
    // applies.
    return std::max<SI64>(cost, 1);
}

// Grades rise by one per 200 of price, from 1 up to 10 at 2000; a price of 1000 is grade 5. A
// result of 0 means the item has no price entry, since even a price of 0 is grade 1.
SI32 cltItemManager::GetPriceGrade10(SI32 unique) {
    const cltItemPriceEntry* e = GetItemPrice(unique);
    return e ? static_cast<SI32>(std::clamp<SI64>(e->siPrice / 200, 1, 10)) : 0;
}

// As GetPriceGrade10, but in steps of 400 and up to grade 30, reached at a price of 12000.
SI32 cltItemManager::GetPriceGrade30(SI32 unique) {
    const cltItemPriceEntry* e = GetItemPrice(unique);
    return e ? static_cast<SI32>(std::clamp<SI64>(e->siPrice / 400, 1, 30)) : 0;
}

bool cltItemManager::CanApplyScroll(SI32 scrollUnique, SI32 itemUnique) const {
    const cltItemInfo* scroll = GetItemInfo(scrollUnique);
    const cltItemInfo* target = GetItemInfo(itemUnique);
    if (!scroll || !target) return false;
    const SI32 mode = scroll->siUseValue3;
    const bool hatOrDress = target->siType == ITEMTYPE_HAT || target->siType == ITEMTYPE_DRESS;
    // The make-skill bonus lies in byte 28 of hats and dresses and in byte 31 of the others; the
    // weapon-skill bonus in the other byte.
    const UI8 makeByte = target->clItem.GetTypeByte(hatOrDress ? 0 : 3);
    const UI8 weaponByte = target->clItem.GetTypeByte(hatOrDress ? 3 : 0);
    // The skill scrolls need two things: the matching bit in siUpgradeSkillType and a bonus other
    // than zero in the low six bits of the byte. The upper two bits are masked off, so they alone
    // do not make an item fit.
    if (mode == SCROLLMODE_MAKESKILL) return (target->siUpgradeSkillType & 1) && (makeByte & 0x3F);
    if (mode == SCROLLMODE_WEAPONSKILL) return (target->siUpgradeSkillType & 2) && (weaponByte & 0x3F);
    // Any other mode is a mask of equipment bits, and one bit in common with the item type is
    // enough. The repair mode takes this path as well: its value of 1 is tested as bit 0 of
    // siEquipAtb.
    const cltItemType* type = GetItemTypeInfo(target->siType);
    return type && (static_cast<SI64>(mode) & type->siEquipAtb) != 0;
}

// Checks the scroll and item, then changes the item in place. On success value holds the new
// durability or option value; on a refusal that sets a reason it holds the limit concerned. A
// false result with reason 0 means an unusable scroll or item, or too little durability.
bool cltItemManager::ApplyScroll(cltItem* item, SI32 scrollUnique, SI32* reason, SI32* value, SI32* kind) {
    SI32 r = 0, v = 0, k = 0;
    auto done = [&](bool ok) {
        if (reason) *reason = r;
        if (value) *value = v;
        if (kind) *kind = k;
        return ok;
    };
    const cltItemInfo* scroll = GetItemInfo(scrollUnique);
    // Option kind and amount must both be positive, even for a repair scroll, which does not use
    // the kind.
    if (!item || !scroll || scroll->siUseValue4 <= 0 || scroll->siUseValue5 <= 0) return done(false);
    const SI32 mode = scroll->siUseValue3;
    const SI32 optionKind = scroll->siUseValue4;
    const SI32 amount = scroll->siUseValue5;
    const SI32 cost = scroll->siUseValue6;
    const SI32 optionMax = scroll->siUseValue7;

    if (!CanApplyScroll(scrollUnique, item->siUnique)) {
        r = SCROLLREASON_NOTFIT;
        v = optionMax;
        return done(false);
    }

    if (mode == SCROLLMODE_REPAIR) {
        const UI32 maxDurability = item->GetMaxDurabilityBits();
        // This limit is checked before the item type, so a dress at or above it is reported as
        // MAXIMUM rather than NOTFIT. A kind of 2 marks the reported limit as one of durability.
        if (maxDurability >= kScrollRepairLimit) {
            r = SCROLLREASON_MAXIMUM;
            v = static_cast<SI32>(kScrollRepairLimit);
            k = 2;
            return done(false);
        }
        const SI32 type = GetItemType(item->siUnique);
        if (type == ITEMTYPE_DRESS || type == ITEMTYPE_HAT || type == ITEMTYPE_NECK) {
            r = SCROLLREASON_NOTFIT;
            v = optionMax;
            return done(false);
        }
        // Repair returns from this block before the durability cost is looked at, so siUseValue6
        // has no effect on it.
        const UI32 raised = std::min<UI32>(maxDurability + static_cast<UI32>(amount), kMaxScrollDurability);
        item->SetMaxDurabilityBits(raised);
        v = static_cast<SI32>(raised);
        return done(true);
    }

    // The durability has to exceed the cost, not just equal it, so paying the cost leaves
    // something over.
    if (static_cast<SI32>(item->GetDurabilityBits()) <= cost) return done(false);
    SI32 maximum;
    if (mode == SCROLLMODE_MAKESKILL || mode == SCROLLMODE_WEAPONSKILL) {
        if (!GetItemInfo(item->siUnique)) return done(false);
        k = 1;
        maximum = 10 * (item->GetTypeByte(3) & 0x3F);
    } else {
        k = 0;
        maximum = optionMax;
    }

    // Decide first: a scroll that cannot apply costs no durability.
    SI32 slot = -1;
    SI32 newValue;
    // An option of the same kind is raised where it stands, so one scroll kind does not fill both
    // slots. The first slot is looked at first.
    if (item->GetOptionKind(0) == optionKind) slot = 0;
    else if (item->GetOptionKind(1) == optionKind) slot = 1;
    if (slot >= 0) {
        newValue = item->GetOptionValue(slot) + amount;
        // A sum above the maximum is refused, not cut down: 45 plus 10 with a maximum of 50
        // changes nothing and reports 50. Reaching 50 exactly is allowed.
        if (newValue > maximum) {
            r = SCROLLREASON_MAXIMUM;
            v = maximum;
            return done(false);
        }
    } else {
        // A new option is not held to the maximum.
        slot = item->GetOptionKind(0) == 0 ? 0 : item->GetOptionKind(1) == 0 ? 1 : -1;
        // A kind of 0 marks a free slot. With both slots taken by other kinds the scroll is
        // refused, so no existing option is replaced.
        if (slot < 0) {
            r = SCROLLREASON_NOOPTION;
            v = maximum;
            return done(false);
        }
        newValue = amount;
    }
    newValue = std::min(newValue, kMaxOptionValue);

    item->DecreaseDurability(this, cost);
    // A unique of 0 after the decrease means the item is gone, so no option may be written to the
    // emptied entry.
    if (item->siUnique == 0) return done(false);
    item->SetOption(slot, static_cast<UI32>(optionKind), static_cast<UI32>(newValue));
    v = newValue;
    return done(true);
}

void cltItemManager::GetEnchantParam(cltItem item, cltEnchantParam* param, SI32 bonusCount, bool useStones,
                                     bool secondBonus) const {
    if (!param) return;
    // Fields not set below must read as 0, since a unique or number of 0 means nothing is asked.
    // Clearing by bytes is allowed because the struct is trivially copyable, which the header
    // asserts.
    std::memset(param, 0, sizeof *param);
    const SI32 current = item.siEnchantLevel;
    // An item at level 10 or more cannot be raised: the level stays and nothing is asked.
    if (current >= 10) {
        param->siTargetLevel = current;
        return;
    }
    // A negative level is kept as the target instead of being raised, and the row lookup below
    // treats it as step 1.
    const SI32 target = current >= 0 ? current + 1 : current;
    struct Row {
        float success;
        float rate2;
        float rate3;
        SI32 elements;
        SI32 stones;
    };
    // Rows are indexed by the target level: an item at level 4 aims for 5 and gets a success rate
    // of 0.3 with 7 elements and 7 stones. Targets run up to 10, so eleven rows cover them, and
    // row 0 is not reached because the index is at least 1.
    static const Row kRows[11] = {
        {1.0f, 0.0f, 0.0f, 0, 0},        {1.0f, 0.0f, 0.0f, 0, 0},        {0.8f, 0.0f, 0.05f, 5, 5},
        {0.6f, 0.1f, 0.05f, 5, 5},       {0.4f, 0.2f, 0.05f, 7, 7},       {0.3f, 0.2f, 0.05f, 7, 7},
        {0.2f, 0.2f, 0.05f, 10, 10},     {0.1f, 0.25f, 0.05f, 10, 10},    {0.05f, 0.25f, 0.05f, 15, 30},
        {0.01f, 0.25f, 0.05f, 15, 40},   {0.001f, 0.3f, 0.05f, 20, 100},
    };
    const Row& row = kRows[std::max(target, 1)];
    param->siTargetLevel = target;
    param->fSuccessRate = row.success;
    param->fRate2 = row.rate2;
    param->fRate3 = row.rate3;
    param->siItemUnique = item.siUnique;
    param->siOne = 1;
    // The step to level 1 asks for no element material, and useStones has no effect there.
    if (target >= 2) {
        param->siElementUnique = GetEnchantElementMaterial(item.uiEnchantType);
        param->siElementNum = row.elements;
        // Adding stones sets both further rates to 0 and leaves the success rate as it is.
        if (useStones) {
            param->siStoneUnique = ENCHANT_STONE_UNIQUE;
            param->siStoneNum = row.stones;
            param->fRate2 = 0.0f;
            param->fRate3 = 0.0f;
        }
    }
    if (bonusCount > 0) {
        param->siBonusUnique = ENCHANT_BONUS_UNIQUE;
        param->siBonusNum = bonusCount;
        // Each bonus piece adds 0.01 up to 0.1: four add 0.04, and ten or more add 0.1. siBonusNum
        // still carries the full count. Where the row already gives 1.0 the sum goes above 1.0.
        param->fSuccessRate += std::min(0.01f * static_cast<float>(bonusCount), 0.1f);
    }
    if (secondBonus) {
        param->siBonus2Unique = ENCHANT_BONUS2_UNIQUE;
        param->siBonus2Flag = 1;
    }
}

bool cltItemManager::CheckEnchantSkill(cltItem item, cltCharTable* chars, SI32 charId) const {
    // Indexed by item type, giving the skill to compare; type 4 uses skill 9. A 0 means the type
    // has no enchant skill, and such items pass without looking at the character.
    static const SI32 kSkillOfType[MAX_ITEMTYPE_NUMBER] = {
        0, 5, 6, 7, 9, 10, 8, 4, 3, 12, 11, 0, 0, 0, 32, 14, 0, 0, 0, 0, 0, 0, 0, 0, 0, 55,
    };
    const SI32 type = GetItemType(item.siUnique);
    const SI32 skill = type > 0 && type < MAX_ITEMTYPE_NUMBER ? kSkillOfType[type] : 0;
    if (skill == 0) return true;
    cltEnchantParam param;
    GetEnchantParam(item, &param, 0, false, false);
    cltPersonInfo* person = chars ? chars->GetPersonInfo(charId) : nullptr;
    const SI32 total =
        person ? GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, chars, charId) : 0;
    return total >= param.siRequiredSkillLevel;
}

// The grade limit is read from the item's siValue2; an unknown item gives 0.
SI32 cltItemManager::GetMaxEnchantGrade(SI32 unique) const {
    const cltItemInfo* info = GetItemInfo(unique);
    return info ? info->siValue2 : 0;
}

// Only known items with a use-day date qualify. With the switch on, the types 1 to 10 pass
// whatever their grade; with it off, the rare grade must be 5 and the type does not matter.
bool cltItemManager::CanUpdateMaterial(const cltItem& item) const {
    if (!HasItemInfo(item.siUnique) || item.uiDateUseDay == 0) return false;
    if (Switch(Switch_UseDayPlusRevitalize)) {
        const SI32 type = GetItemType(item.siUnique);
        return type >= 1 && type <= 10;
    }
    return item.GetRareGrade() == 5;
}

// Levels outside 1 to 10 give 0, so the table is never read beyond its ends.
SI32 cltItemManager::GetLevelValue(SI32 level) {
    static const SI32 kValue[11] = {0, 20, 30, 60, 100, 150, 200, 250, 320, 400, 500};
    return level >= 1 && level <= 10 ? kValue[level] : 0;
}

bool cltItemManager::GetFarmingItemList(SI32* count, std::unique_ptr<SI32[]>& array) {
    // The array must come in empty. One that already holds a list is refused and left as it is,
    // and count is not written.
    if (array) return false;
    array.reset(new SI32[MAX_FARMING_ITEM]);
    // The uniques are computed, not looked up: steps of 5 from 3600 to 3665 for the 14 entries.
    // The caller owns the array.
    for (SI32 i = 0; i < MAX_FARMING_ITEM; ++i) array[i] = 3600 + 5 * i;
    if (count) *count = MAX_FARMING_ITEM;
    return true;
}

namespace {

// One level of the dismantling walk; `path` holds the uniques being dismantled above this one.
bool Disassemble(const cltItemManager& m, SI32 percent, SI32 unique, cltItem* items, SI32* path, SI32 depth) {
    const cltItemInfo* info = m.GetItemInfo(unique);
    if (!info || depth >= kMaxDisassembleDepth) return false;
    for (SI32 i = 0; i < depth; ++i)
        if (path[i] == unique) return false;  // an item made of itself
    // Only the items above the current one are compared, and later branches overwrite this place.
    // The same part may therefore appear in two separate branches without being taken for a loop.
    path[depth] = unique;

    for (const cltItemMaterial& material : info->clMaterial) {
        const cltItemInfo* part = m.GetItemInfo(material.siUnique);
        if (material.siUnique < 1 || !part) continue;
        if (m.IsObjectItem(material.siUnique)) {
            if (!Disassemble(m, percent, material.siUnique, items, path, depth + 1)) return false;
            continue;
        }
        // The share is rounded down for each material line: 50 percent of 3 gives 1, and 50
        // percent of 1 gives 0 and is dropped.
        const SI64 n = static_cast<SI64>(percent) * material.siNum / 100;
        if (n <= 0) continue;
        cltItem* same = nullptr;
        cltItem* empty = nullptr;
        // The search goes on past a free entry, because an entry with the same unique may follow
        // it; stopping early would split one material over two entries.
        for (SI32 i = 0; i < MAX_DISASSEMBLE_ITEM; ++i) {
            if (items[i].siUnique == material.siUnique) {
                same = &items[i];
                break;
            }
            if (!empty && items[i].siUnique == 0) empty = &items[i];
        }
        // Existing entries are added to and held at the pile limit. With neither a matching nor a
        // free entry the material is left out, and the walk still succeeds.
        if (same) {
            same->SetItemNum(static_cast<SI32>(std::min<SI64>(same->siItemNum + n, MAX_ITEM_PILE_NUMBER)));
        } else if (empty) {
            *empty = part->clItem;
            empty->SetItemNum(static_cast<SI32>(std::min<SI64>(n, MAX_ITEM_PILE_NUMBER)));
        }
    }
    return true;
}

}  // namespace

// The array must hold MAX_DISASSEMBLE_ITEM entries, with a unique of 0 marking the free ones. It
// is not cleared here, so materials already in it are added to.
bool cltItemManager::GetDisassembleMaterials(SI32 percent, SI32 unique, cltItem* items) const {
    if (!items) return false;
    SI32 path[kMaxDisassembleDepth];
    return Disassemble(*this, percent, unique, items, path, 0);
}

// Builds the list of the most profitable items, best first, by inserting each one into its place.
// Without rebuild the earlier ranking stays as it is.
void cltItemManager::MakeProfitRanking(bool rebuild) {
    if (!rebuild) return;
    std::memset(clItemRanking, 0, sizeof clItemRanking);
    for (SI32 slot = 1; slot < MAX_ITEMINFO_NUMBER; ++slot) {
        const cltItemInfo* info = pclItemInfo[slot];
        if (!info || !HasMaterial(info->GetUnique())) continue;
        cltItemRanking record = {};
        record.siUnique = info->GetUnique();
        SI64 cost = 0;
        for (SI32 i = 0; i < MAX_MATERIAL_NUMBER; ++i) {
            const cltItemMaterial& m = info->clMaterial[i];
            if (m.siUnique <= 0) continue;
            record.siMaterialPrice[i] = PriceOf(*this, m.siUnique);
            cost += static_cast<SI64>(m.siNum) * record.siMaterialPrice[i];
        }
        record.siPrice = PriceOf(*this, record.siUnique);
        // Profit is the worth of one make's products less its materials: 2 products at 500 from 3
        // materials at 200 give 1000 - 600 = 400.
        record.siProfit = static_cast<SI64>(info->siProductionCount) * record.siPrice - cost;
        // Cleared entries have a profit of 0, so a record must be above 0 for the search below to
        // stop at the first free place.
        if (record.siProfit <= 0) continue;
        SI32 at = 0;
        while (at < MAX_ITEM_RANKING && clItemRanking[at].siProfit >= record.siProfit) ++at;
        if (at == MAX_ITEM_RANKING) continue;
        // Moves the entries from the insertion point down by one, and the last one falls off. At
        // the final place the size is 0 and nothing moves. The regions overlap, hence memmove.
        // Equal profits keep their slot order, since the search passes them.
        std::memmove(&clItemRanking[at + 1], &clItemRanking[at],
                     sizeof(cltItemRanking) * static_cast<size_t>(MAX_ITEM_RANKING - 1 - at));
        clItemRanking[at] = record;
    }
}
