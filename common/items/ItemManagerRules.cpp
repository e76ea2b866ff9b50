/*
 * Decides whether a character may use or wear an item, writes the matching requirement lines,
 * checks crystal work, sums the bonuses of worn items and lists making materials. For a use
 * condition, GetHolder gathers the character's values; CheckItemCondition compares them for a yes
 * or no, and WriteConditionText compares them again to colour the unmet lines. The functions keep
 * no state of their own: they read items through the manager, characters through their table, and
 * quests and the calendar through the main object's services.
 */
#include "common/items/ItemManagerRules.h"
#include "NLib/Services.h"

#include "common/items/cltSetItemStepInfo.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/ItemCalendar.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "platform/CodePage.h"

namespace {

constexpr SI32 QUEST_CLEAR_SKILL_HELP = 161;  // a running quest of this kind lifts a skill requirement to 10
constexpr SI32 SPECIALSTATE_ALLSKILLS = 4;
constexpr SI32 SETSTEP_WEAPONSKILL_VALUE = 16;
constexpr SI64 ITEMATB_OPTION2 = 32;  // types whose worn items sum option kind 2

// The worn positions that count for bonuses: every position below 13 but the weapons and the first bag.
constexpr SI32 kWornPositions[] = {eHelmet, eArmor, eNecklace, eRing1, eRing2, eBelt, eShoes, eCloak, eHat, eDress};

SI32 HeroKind() { return pclClient ? pclClient->GetUniqueFromHash("KIND_HERO1") : 0; }

// The hero's kind counts as odd whatever its number. Kind 1 is not in the list, so it counts as
// odd only when it is the hero's; otherwise it is in neither group.
bool IsOddKind(SI32 kind) {
    const SI32 hero = HeroKind();
    return (hero != 0 && kind == hero) || kind == 3 || kind == 5 || kind == 7;
}

bool IsEvenKind(SI32 kind) {
    const SI32 hero = HeroKind();
    return !(hero != 0 && kind == hero) && (kind == 2 || kind == 4 || kind == 6 || kind == 8);
}

const cltItem* EquipAt(const cltPItemInfo* items, SI32 pos) {
    if (!items || pos < 0 || pos >= MAX_SHAPE_ITEM) return nullptr;
    return &items->clItem[pos];
}

// An item has two option places and both may hold the same kind: values 3 and 4 of the asked kind
// give 7.
SI32 OptionSum(const cltItem& it, SI32 kind) {
    SI32 sum = 0;
    for (SI32 which = 0; which < 2; ++which)
        if (it.GetOptionKind(which) == kind) sum += it.GetOptionValue(which);
    return sum;
}

// Appends a line to an explanation text of 256 bytes, optionally wrapped in the colour of an unmet
// requirement.
void AppendLine(char* text, const char* line, bool unmet) {
    char wrapped[256];
    // a cut line stays a line: the colour's closing tag may go, the text never runs over
    if (unmet) {
        if (std::snprintf(wrapped, sizeof wrapped, "%s%s%s", "<C08>", line, "</C>") < 0) wrapped[0] = 0;
    } else {
        platform::CopyText(wrapped, sizeof wrapped, line);
    }
    const size_t len = strnlen(text, 256);
    if (len + 1 < 256) platform::CopyText(text + len, 256 - len, wrapped);
}

void FormatLine(char* out, size_t size, SI32 textNum, std::initializer_list<cltDataTextArg> args) {
    const char* format = GetTxtFromMgr(textNum);
    if (!FormatDataText(out, size, format, args)) platform::CopyText(out, size, format);
}

// What the person brings to a condition; null for the plain text.
struct ConditionHolder {
    SI32 kind, level, str, dex, mag, vit, hnd, skillLevel, fame;
};

// Appends to the text without clearing it, so the caller must pass a terminated buffer of 256
// bytes. The result is true even when the condition asks for nothing and no line is added.
bool WriteConditionText(const cltItemConditionInfo* c, char* text, const char* skillName, SI32 skill,
                        const ConditionHolder* who) {
    if (!c || !text) return false;
    const bool luck = Switch(Switch_ManufactureInfluenceLuck);
    char line[256];
    struct Need {
        SI32 required;
        SI32 textNum;
        SI32 have;
    };
    // Without a holder the values are 0, which colours nothing because the loop also tests who.
    // The luck switch changes the last label in step with GetHolder, which then reads luk instead
    // of hnd.
    const Need needs[] = {
        {c->siLevel, 3514, who ? who->level : 0}, {c->siStr, 3515, who ? who->str : 0},
        {c->siDex, 3516, who ? who->dex : 0},     {c->siMag, 3517, who ? who->mag : 0},
        {c->siVit, 3518, who ? who->vit : 0},     {c->siHnd, luck ? 9862 : 3519, who ? who->hnd : 0},
    };
    for (const Need& n : needs) {
        if (n.required <= 0) continue;
        FormatLine(line, sizeof line, n.textNum, {n.required});
        AppendLine(text, line, who && n.have < n.required);
    }
    // The name belongs to the skill the caller passed, so the line is written only when the
    // condition asks for that same skill.
    if (c->siSkillUnique == skill && c->siSkillLevel > 0 && skillName) {
        FormatLine(line, sizeof line, 3520, {skillName, c->siSkillLevel});
        AppendLine(text, line, who && who->skillLevel < c->siSkillLevel);
    }
    if (c->siFameLevel > 0) {
        FormatLine(line, sizeof line, 3521, {static_cast<SI32>(c->siFameLevel)});
        AppendLine(text, line, who && who->fame < c->siFameLevel);
    }
    // A kind line is written only when exactly one flag is set. It is coloured only for a kind of
    // the other group, so a kind in neither group sees it plain.
    if (c->bForOddKind && !c->bForEvenKind) {
        FormatLine(line, sizeof line, 3522, {});
        AppendLine(text, line, who && IsEvenKind(who->kind));
    }
    if (c->bForEvenKind && !c->bForOddKind) {
        FormatLine(line, sizeof line, 3523, {});
        AppendLine(text, line, who && IsOddKind(who->kind));
    }
    return true;
}

// The character's values against a condition: level, abilities (hnd or luk), the total level of the
// condition's skill with the quest and special-state rules, kind and fame.
bool GetHolder(const cltItemConditionInfo& c, cltCharTable* chars, SI32 charId, bool forCheck, ConditionHolder& h) {
    cltPersonInfo* person = chars ? chars->GetPersonInfo(charId) : nullptr;
    if (!person) return false;
    SI32 skillLevel = 0;
    if (c.siSkillUnique != 0)
        skillLevel = GetTotalSkillLevel(&person->clCharSkill, c.siSkillUnique, 0, 0, &person->clCharItem, chars, charId);
    // The running quest lifts a level of 4 to 10 and leaves 12 as it is, so a requirement above 10
    // can still fail.
    if ((c.siSkillUnique == 0 || skillLevel <= 9) &&
        MainService<cltQuestQueries>().IsQuestGoing(charId, QUEST_CLEAR_SKILL_HELP, nullptr))
        skillLevel = 10;
    // Runs after the quest rule so that the special state's 100 overrides whatever was found.
    if (chars->GetSpecialState(charId) == SPECIALSTATE_ALLSKILLS) skillLevel = 100;

    const cltBasicAbility& ba = person->clIP.clCommon.clBA;
    h.kind = person->clBI.GetKind();
    h.level = person->clIP.GetLevel();
    h.str = ba.GetStr();
    h.dex = ba.GetDex();
    h.mag = ba.GetMag();
    h.vit = ba.GetVit();
    h.hnd = Switch(Switch_ManufactureInfluenceLuck) ? ba.GetLuk() : ba.GetHnd();
    // With the ability check off, INT_MAX meets every ability requirement, while level, skill,
    // kind and fame still count. The text functions pass forCheck as false, so their colours
    // follow the real abilities.
    if (forCheck && !chars->IsAbilityCheck(charId)) h.str = h.dex = h.mag = h.vit = h.hnd = INT_MAX;
    h.skillLevel = skillLevel;
    h.fame = person->clIP.siFameLevel;
    return true;
}

}  // namespace

// --- Period ---

bool IsPeriodValid(const cltItemManager*, const cltItem* item) {
    if (!item || item->siUnique == 0) return false;
    // each program's main object keeps its own item calendar
    cltItemCalendar& calendar = MainService<cltItemCalendar>();
    // Before the calendar's owner is there, an item that has not started counts its whole period.
    if (!calendar.KeepsItemCalendar()) return item->uiDateYear == 0;
    SI32 days = 0;
    // Zero days left still passes and a negative count fails. A calendar that cannot tell answers
    // false, and the item then counts as not valid.
    return calendar.GetItemRemainDays(item, days) && days >= 0;
}

// --- Equipment skill bonus ---

SI32 GetUpgradeSkillLevel(const cltItemManager* manager, const cltPItemInfo* equipment, SI32 skill,
                          cltCharTable* chars, SI32 charId) {
    return GetUpgradeSkillLevelOver(manager, equipment ? equipment->clItem : nullptr, skill, chars, charId);
}

// Adds the skill bonuses of the worn items, their crystals and the item set. The array is indexed
// by equipment position, so it must reach the highest worn or weapon position.
SI32 GetUpgradeSkillLevelOver(const cltItemManager* manager, const cltItem* equipment, SI32 skill,
                              cltCharTable* chars, SI32 charId) {
    if (!manager || !equipment) return 0;
    const bool valid = chars && chars->IsValidCharId(charId);
    SI32 weaponPos = valid ? static_cast<SI32>(chars->GetActiveWeaponPos(charId)) : static_cast<SI32>(eWeapon1);
    // One weapon counts, the one in use. Without a valid character, or with any other position
    // reported, the first weapon stands in, which also keeps the index below within the equipment.
    if (weaponPos != eWeapon1 && weaponPos != eWeapon2) weaponPos = eWeapon1;

    const SI32 code = cltItem::GetSkillCrystalCode(skill);
    SI32 sum = 0, crystal = 0;
    auto count = [&](SI32 pos) {
        const cltItem& it = equipment[pos];
        // An empty place or an item whose period has run out adds neither its own bonus nor its
        // crystals.
        if (it.siUnique <= 0 || !IsPeriodValid(manager, &it)) return;
        sum += it.GetSkillBonus(manager, skill, false);
        if (it.HasCrystalSlot() && code != 0) crystal += it.GetCrystalAbilityValue(code);
    };
    for (SI32 pos : kWornPositions) count(pos);
    count(weaponPos);

    // The set bonus needs the switch, a skill in 16..21, a valid character and a first set. Set
    // parts of 2 and 1 on top of item bonuses of 5 and a crystal of 1 give 9.
    if (Switch(Switch_Set_Item_Add) && skill >= 16 && skill <= 21 && valid && chars->GetSetState(charId).siFirstSetId > 0) {
        if (const cltSetItemStepInfo* steps = manager->pclSetItemStepInfo) {
            const cltCharSetItemState worn = ToSetItemState(chars->GetSetState(charId));
            sum += steps->GetValue(worn, SETSTEP_WEAPONSKILL_VALUE, 1);
            sum += steps->GetValue(worn, SETSTEP_WEAPONSKILL_VALUE, 2);
        }
    }
    return sum + crystal;
}

// --- Use condition ---

bool CheckItemCondition(const cltItemConditionInfo* c, SI32 kind, SI32 level, SI32 str, SI32 dex, SI32 mag,
                        SI32 vit, SI32 hnd, SI32 skillLevel, SI32 fameLevel, SI32* reason) {
    if (!c) return false;
    // A failure writes its reason only here, so the reason stays untouched on success and for a
    // null condition.
    auto fail = [&](SI32 r) {
        if (reason) *reason = r;
        return false;
    };
    // The first unmet rule gives the reason: someone short of both skill and strength is told of
    // the skill.
    if (c->siSkillUnique != 0 && skillLevel < c->siSkillLevel) return fail(ITEMCONDITION_SKILL);
    const struct {
        SI32 required, have, reason;
    } needs[] = {{c->siLevel, level, ITEMCONDITION_LEVEL}, {c->siStr, str, ITEMCONDITION_STR},
                 {c->siDex, dex, ITEMCONDITION_DEX},       {c->siMag, mag, ITEMCONDITION_MAG},
                 {c->siVit, vit, ITEMCONDITION_VIT},       {c->siHnd, hnd, ITEMCONDITION_HND}};
    for (const auto& n : needs)
        if (n.required > 0 && n.have < n.required) return fail(n.reason);
    // These two tests look at separate groups, so a kind in neither passes both even with both
    // flags off.
    if (IsOddKind(kind) && !c->bForOddKind) return fail(ITEMCONDITION_ODDKIND);
    if (IsEvenKind(kind) && !c->bForEvenKind) return fail(ITEMCONDITION_EVENKIND);
    if (c->siFameLevel > 0 && fameLevel < c->siFameLevel) return fail(ITEMCONDITION_FAME);
    return true;
}

bool CheckCondition(const cltItemManager* manager, SI32 unique, cltCharTable* chars, SI32 charId, SI32* reason) {
    const cltItemInfo* info = manager ? manager->GetItemInfo(unique) : nullptr;
    // An unknown item or character gives false without writing a reason, so a caller that reads
    // the reason must set it beforehand.
    if (!info) return false;
    ConditionHolder h;
    if (!GetHolder(info->sCondition, chars, charId, true, h)) return false;
    return CheckItemCondition(&info->sCondition, h.kind, h.level, h.str, h.dex, h.mag, h.vit, h.hnd, h.skillLevel,
                              h.fame, reason);
}

bool GetItemConditionText(const cltItemConditionInfo* condition, char* text, const char* skillName, SI32 skill) {
    return WriteConditionText(condition, text, skillName, skill, nullptr);
}

bool GetItemConditionTextFor(const cltItemConditionInfo* condition, char* text, const char* skillName, SI32 skill,
                             cltCharTable* chars, SI32 charId) {
    if (!condition) return false;
    ConditionHolder h;
    const bool known = GetHolder(*condition, chars, charId, false, h);
    // A character that is not found gives the plain text without colours rather than a failure.
    return WriteConditionText(condition, text, skillName, skill, known ? &h : nullptr);
}

// --- Equipment positions ---

bool CheckEquipPos(const cltItemManager* manager, const cltItem* item, SI32 pos, SI32 kind) {
    if (!item || !manager) return false;
    const cltItemInfo* info = manager->GetItemInfo(item->siUnique);
    const SI32 type = item->GetType(manager);
    if (!info || type == 0) return false;
    // Positions above 13 take any item with a known record and type, before bEquip is asked for;
    // from there down the item must be wearable and fit the place.
    if (pos > 13) return true;
    if (!info->bEquip) return false;
    // The character's kind is tested for the helmet, the armour and the weapons alone; the other
    // places go by type.
    switch (pos) {
        case eHelmet: return type == ITEMTYPE_HELMET && item->CanUseByKind(manager, kind);
        case eArmor: return type == ITEMTYPE_ARMOUR && item->CanUseByKind(manager, kind);
        case eNecklace: return type == ITEMTYPE_NECK;
        case eRing1:
        case eRing2: return type == ITEMTYPE_RING;
        case eBelt: return type == ITEMTYPE_BELT;
        case eShoes: return type == ITEMTYPE_SHOES;
        case eCloak: return type == ITEMTYPE_MANTLE;
        case eBag1:
        case eBag2: return type == ITEMTYPE_BAG;
        case eHat: return type == ITEMTYPE_HAT;
        case eDress: return type == ITEMTYPE_DRESS;
        case eWeapon1:
        case eWeapon2: {
            if (!item->CanUseByKind(manager, kind)) return false;
            const cltItemType* t = manager->GetItemTypeInfo(type);
            return (t && t->IsAtb(ITEMATB_WEAPON)) || type == ITEMTYPE_FISHINGROD || type == ITEMTYPE_IRON ||
                   item->IsPileItem();
        }
        default: return false;
    }
}

bool CanSummonEquipPos(SI32 pos, SI32 unique) {
    switch (pos) {
        case eHelmet:
        case eArmor:
        case eWeapon1:
        case eBelt:
        case eShoes:
        case eCloak: return true;
        case eWeapon2: return unique == 7850 || unique == 7855 || unique == 13600 || unique == 13601;
        default: return false;
    }
}

// --- Crystals ---

SI32 CheckCrystalMixture(const cltItemManager* manager, const cltItem* item, const cltItem* crystals) {
    if (!manager || !item || item->siUnique < 1) return CRYSTALCHECK_NOITEM;
    if (!manager->CanHaveCrystal(item->siUnique)) return CRYSTALCHECK_CANNOTHAVE;
    bool any = false;
    // Blank entries are passed over, and the first item that is no crystal ends the check. A null
    // list or a list of blanks ends as no crystal. The list must hold MAX_CRYSTAL_NUM entries.
    for (SI32 i = 0; crystals && i < MAX_CRYSTAL_NUM; ++i) {
        const cltItem& c = crystals[i];
        if (c.siUnique <= 0 || c.siItemNum <= 0) continue;
        if (c.GetType(manager) != ITEMTYPE_CRYSTAL) return CRYSTALCHECK_NOTCRYSTAL;
        any = true;
    }
    return any ? CRYSTALCHECK_OK : CRYSTALCHECK_NOCRYSTAL;
}

SI32 CheckCrystalRemove(const cltItemManager* manager, const cltItem* item, const UI8* selected,
                        const cltItem* materials) {
    if (!manager || !item || item->siUnique < 1) return CRYSTALCHECK_NOITEM;
    if (!manager->CanHaveCrystal(item->siUnique)) return CRYSTALCHECK_CANNOTHAVE;
    // Caps the item's own slot count so that the loops stay within MAX_CRYSTAL_NUM places;
    // selected and materials need an entry for each slot.
    const SI32 slots = item->uiCrystalSlotNum > MAX_CRYSTAL_NUM ? MAX_CRYSTAL_NUM : item->uiCrystalSlotNum;
    bool anySelected = false;
    for (SI32 i = 0; selected && i < slots; ++i)
        if (selected[i] == 1) {
            anySelected = true;
            if (item->clCrystal[i].siCrystalUnique == 0) return CRYSTALCHECK_NOSLOT;
        }
    // A null selection ends here, so the materials loop can read selected[i] without testing it
    // again.
    if (slots == 0 || !anySelected) return CRYSTALCHECK_NOSLOT;
    bool counted = false;
    for (SI32 i = 0; materials && i < slots; ++i) {
        const cltItem& m = materials[i];
        if (m.siUnique <= 0 || m.siItemNum <= 0) continue;
        if (m.siUnique == CRYSTAL_REMOVE_MATERIAL) {
            counted = true;
        } else if (m.siUnique == CRYSTAL_REMOVE_KEEP_MATERIAL) {
            // Materials pair with slots by index: the keeping material in place 2 is held against
            // the crystal in slot 2, and a chosen crystal below the minimum durability refuses the
            // removal.
            if (selected[i] == 1 && item->clCrystal[i].siDurability < CRYSTAL_KEEP_MIN_DURABILITY)
                return CRYSTALCHECK_WORN;
            counted = true;
        }
    }
    return counted ? CRYSTALCHECK_OK : CRYSTALCHECK_NOMATERIAL;
}

SI32 CheckCrystalSlotCreate(const cltItemManager* manager, const cltItem* item, const cltItem* material) {
    if (!manager || !item || !material || item->siUnique <= 0 || material->siUnique <= 0) return CRYSTALCHECK_NOITEM;
    if (!manager->CanHaveCrystal(item->siUnique)) return CRYSTALCHECK_CANNOTHAVE;
    // An item with 4 slots may get a fifth; one with 5 is full.
    if (item->uiCrystalSlotNum > 4) return CRYSTALCHECK_SLOTFULL;
    return material->GetType(manager) == ITEMTYPE_CRYSTAL ? CRYSTALCHECK_OK : CRYSTALCHECK_NOTCRYSTAL;
}

// --- Equipment sums ---

SI32 GetEquipUseValue1(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    return it ? it->GetUseValue(manager, 1) : 0;
}

SI32 GetEquipUseValue2(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    return it ? it->GetUseValue(manager, 2) : 0;
}

SI32 GetEquipUseValue3(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    return it ? it->GetUseValue(manager, 3) : 0;
}

SI32 GetEquipEnchantType(const cltItemManager* manager, const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    return it ? it->GetEnchantType(manager) : 0;
}

SI32 GetOption1Sum(const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    return it ? OptionSum(*it, 1) : 0;
}

// Adds the belt's option to that of the asked position: 5 there and 2 on the belt give 7. An empty
// position still gets the belt's 2, while a position out of range gives 0.
SI32 GetOption3Sum(const cltPItemInfo* items, SI32 pos) {
    const cltItem* it = EquipAt(items, pos);
    if (!it) return 0;
    SI32 sum = it->siUnique >= 1 ? OptionSum(*it, 3) : 0;
    const cltItem& belt = items->clItem[eBelt];
    if (belt.siUnique >= 1) sum += OptionSum(belt, 3);
    return sum;
}

SI32 GetOption2Sum(const cltItemManager* manager, const cltPItemInfo* items) {
    if (!manager || !items) return 0;
    SI32 sum = 0;
    for (SI32 pos : {eHelmet, eHat, eArmor, eDress, eBelt, eShoes}) {
        const cltItem& it = items->clItem[pos];
        if (it.siUnique == 0) continue;
        const cltItemType* t = manager->GetItemTypeInfo(it.GetType(manager));
        // An empty place is skipped, but a worn item whose type lacks the attribute ends the walk,
        // so the order of the positions affects the sum.
        if (!t || !t->IsAtb(ITEMATB_OPTION2)) break;
        sum += OptionSum(it, 2);
    }
    return sum;
}

SI32 GetShoesWeight(const cltItemManager* manager, const cltPItemInfo* items) {
    const cltItem* it = EquipAt(items, eShoes);
    return it ? it->GetWeight(manager, 0) : 0;
}

SI32 GetShoesWeightIfUsable(const cltItemManager* manager, const cltPItemInfo* items, cltCharTable* chars,
                            SI32 charId) {
    const cltItem* it = EquipAt(items, eShoes);
    if (!it) return 0;
    // CheckCondition fills this reason, but shoes that may not be used simply weigh 0 here.
    SI32 reason = 0;
    if (!CheckCondition(manager, it->siUnique, chars, charId, &reason)) return 0;
    return it->GetWeight(manager, 0);
}

// --- Explanation and making materials ---

SI32 GetExplainByUnique(cltItemManager* manager, SI32 unique, std::span<char> buffer) {
    const cltItemInfo* info = manager ? manager->GetItemInfo(unique) : nullptr;
    if (!info) return 0;
    return manager->GetExplain(&info->clItem, buffer, 0, true, false, 0, true);
}

// Looks through the materials first and the tools after them. A tool is found with a count of 0,
// so the caller must go by the return value. Count stays unwritten when nothing is found.
bool GetMaterialNeed(const cltItemInfo* info, SI32 unique, SI32* count) {
    if (!info) return false;
    for (const cltItemMaterial& m : info->clMaterial)
        if (m.siUnique > 0 && m.siNum > 0 && m.siUnique == unique) {
            if (count) *count = m.siNum;
            return true;
        }
    for (SI32 tool : info->siToolUnique)
        if (tool > 0 && tool == unique) {
            if (count) *count = 0;
            return true;
        }
    return false;
}

SI32 GetMakeMaterialRows(const cltItemManager* manager, SI32 unique, cltMakeMaterialRow* rows, SI32 capacity,
                         SI32* rowCount) {
    if (rowCount) *rowCount = 0;
    const cltItemInfo* info = manager ? manager->GetItemInfo(unique) : nullptr;
    if (!info || info->siType == 0) return 0;
    SI32 n = 0;
    auto add = [&](SI32 u, const char* name, const char* count) {
        // Rows beyond the capacity are dropped quietly, and the count covers the rows written.
        // With no row array the count stays 0, so a call cannot be used to ask for the size.
        if (!rows || n >= capacity) return;
        cltMakeMaterialRow& r = rows[n++];
        std::memset(&r, 0, sizeof r);
        r.siUnique = u;
        platform::CopyText(r.szName, sizeof r.szName, name ? name : "");
        platform::CopyText(r.szCount, sizeof r.szCount, count);
    };
    // Heading rows have number 0 and no count. Two named materials and one named tool make 5 rows
    // with both headings; a capacity of 3 keeps the first three, and the result is still 1.
    add(0, GetTxtFromMgr(5062), "");
    for (const cltItemMaterial& m : info->clMaterial) {
        const char* name = manager->GetName(m.siUnique);
        if (!name) continue;
        char count[20];
        std::snprintf(count, sizeof count, "%d", m.siNum);
        add(m.siUnique, name, count);
    }
    add(0, GetTxtFromMgr(5063), "");
    for (SI32 tool : info->siToolUnique) {
        const char* name = manager->GetName(tool);
        // Tools show a fixed count of 1, whereas GetMaterialNeed gives 0 for them.
        if (name) add(tool, name, "1");
    }
    if (rowCount) *rowCount = n;
    return 1;
}
