// The inventory operations that need to know what kind of item a slot holds.
#include "common/records/cltPItemInfo.h"

#include <algorithm>
#include <iterator>

#include "NLib/NLog.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"

namespace {

// Both ends are inclusive, so loops over a range run with <=.
struct SlotRange {
    SI32 first;
    SI32 last;
};

struct SectionRanges {
    SlotRange whole;  // where a stack may be found
    SlotRange part;   // where a new item may be placed
};

// An unknown section is reported and leaves out unset, so a caller whose section can vary must
// check the result before reading the ranges.
bool GetSection(SI32 section, SectionRanges& out) {
    switch (section) {
        case INVSECTION_PERSON: out = {{15, 34}, {15, 34}}; return true;
        case INVSECTION_HORSE: out = {{35, 54}, {35, 54}}; return true;
        case INVSECTION_BAG1: out = {{55, 66}, {55, 66}}; return true;
        case INVSECTION_BAG2: out = {{67, 78}, {67, 78}}; return true;
        // The one case where the ranges differ: a stack may grow on the animal or in a bag, but a
        // new item goes only into the person's own slots 15..34.
        case INVSECTION_ALL: out = {{15, 78}, {15, 34}}; return true;
        default:
            ReportError("vdfd82", "fdvkd:%d", section);
            return false;
    }
}

// Every element is compared, including unused ones. A 0 there bars nothing in the person's
// sections, which start at 15, but in a space box it bars slot 0.
bool IsExcluded(const SI32* excluded, SI32 pos) {
    if (!excluded) return false;
    for (SI32 i = 0; i < MAX_ADDINV_EXCLUDED; ++i)
        if (excluded[i] == pos) return true;
    return false;
}

// The stack partner of a pileable item within a range: same unique, pileable, and room for the count
// on top of what is already held and promised. -1 when none.
SI32 FindStack(const cltItem* slots, SlotRange range, const cltItemManager* m, const cltItem& item,
               const SI32* promised) {
    for (SI32 p = range.first; p <= range.last; ++p) {
        const cltItem& s = slots[p];
        if (s.siUnique != item.siUnique || !s.CanPile(m)) continue;
        // With 9,990 held and 5 promised, an item of 5 still fits at exactly 10,000, while one of
        // 6 moves the search on.
        const SI32 held = s.siItemNum + (promised ? promised[p] : 0);
        if (held + item.siItemNum <= MAX_ITEM_PILE_NUMBER) return p;
    }
    return -1;
}

// A slot is empty when its unique is 0. The reserved flags are indexed by slot number, not by
// offset into the range.
SI32 FindEmpty(const cltItem* slots, SlotRange range, const bool* reserved, const SI32* excluded) {
    for (SI32 p = range.first; p <= range.last; ++p) {
        if (slots[p].siUnique != 0) continue;
        if (reserved && reserved[p]) continue;
        if (IsExcluded(excluded, p)) continue;
        return p;
    }
    return -1;
}

// CanAddInv over any list; `promised` (or null) holds counts already given to stacks.
bool CanAddTo(const cltItem* slots, SectionRanges ranges, const cltItemManager* m, const cltItem* item,
              const bool* reserved, SI32* pos, cltItem* copyOut, const SI32* excluded, const SI32* promised) {
    if (!item || item->siItemNum > MAX_ITEM_PILE_NUMBER) return false;
    if (item->CanPile(m)) {
        // Stacks are tried before empty slots. The reserved and excluded lists do not apply to
        // them, so a stack in a listed slot can still be chosen.
        const SI32 p = FindStack(slots, ranges.whole, m, *item, promised);
        if (p >= 0) {
            if (pos) *pos = p;
            if (copyOut) *copyOut = slots[p];
            return true;
        }
    }
    // On this path copyOut is left untouched; it is filled only when a stack was found.
    const SI32 p = FindEmpty(slots, ranges.part, reserved, excluded);
    if (p < 0) return false;
    if (pos) *pos = p;
    return true;
}

}  // namespace

// Counts all 80 slots: worn equipment, every section and the last slot.
SI32 cltPItemInfo::GetTotalWeight(const cltItemManager* manager) const {
    SI32 total = 0;
    for (const cltItem& it : clItem)
        if (it.siUnique != 0) total += it.GetWeight(manager, 1);
    return total;
}

SI32 cltPItemInfo::GetTypeInSlot(const cltItemManager* manager, SI32 pos) const {
    if (pos < 0 || pos >= MAX_ITEM_PER_PERSON) return 0;
    return clItem[pos].GetType(manager);
}

// Stops at the first worn item that CheckEquipPos rejects for this kind and reports its unique and
// position; when everything passes, the outputs stay unwritten.
bool cltPItemInfo::CheckEquip(const cltItemManager* manager, SI32 kind, SI32* unique, SI32* pos) const {
    for (SI32 p = 0; p < MAX_SHAPE_ITEM; ++p) {
        const cltItem& it = clItem[p];
        if (it.siUnique == 0 || CheckEquipPos(manager, &it, p, kind)) continue;
        if (unique) *unique = it.siUnique;
        if (pos) *pos = p;
        return false;
    }
    return true;
}

SI32 cltPItemInfo::GetEquipOptionSkillBonus(const cltItemManager* manager, SI32 skill) const {
    SI32 sum = 0;
    // Only these four positions contribute; options on weapons, rings or other equipment are not
    // added.
    for (SI32 p : {eHelmet, eArmor, eHat, eDress}) sum += clItem[p].GetOptionSkillBonus(manager, skill);
    return sum;
}

bool cltPItemInfo::HasEquipOptionSkillBonus(const cltItemManager* manager, SI32 skill) const {
    return GetEquipOptionSkillBonus(manager, skill) != 0;
}

// Finds the first occupied slot of 15..34 without changing it; the caller receives only a position
// and a copy.
bool cltPItemInfo::TakeFirstMainItem(const cltItemManager* manager, SI32* pos, cltItem* copy) const {
    for (SI32 p = PERSONITEM_INV0; p < PERSONITEM_HORSE0; ++p) {
        const cltItem& it = clItem[p];
        if (it.siUnique == 0) continue;
        if (pos) *pos = p;
        if (copy) {
            *copy = it;
            const cltItemInfo* info = manager ? manager->GetItemInfo(it.siUnique) : nullptr;
            // The copy carries the use-day value of the item's definition instead of the slot's
            // own, or 0 when there is no definition.
            copy->uiDateUseDay = info ? info->clItem.uiDateUseDay : 0;
        }
        return true;
    }
    return false;
}

// --- Placement ---

bool cltPItemInfo::CanAddInv(const cltItemManager* manager, SI32 section, const cltItem* item, const bool* reserved,
                             SI32* pos, cltItem* copyOut, SI32* full, const SI32* excluded) const {
    if (!item || item->siItemNum > MAX_ITEM_PILE_NUMBER) return false;
    SectionRanges ranges;
    if (!GetSection(section, ranges)) return false;
    if (CanAddTo(clItem, ranges, manager, item, reserved, pos, copyOut, excluded, nullptr)) return true;
    // Separates lack of room from bad input, and only for INVSECTION_ALL. The flag is never
    // cleared here, so the caller must set it to 0 beforehand.
    if (section == INVSECTION_ALL && full) *full = 1;
    return false;
}

// Plans places for MAX_ADDINV_MANY items at once without changing the inventory; the array must
// have that many elements, and those with a unique of 0 or less are skipped. Each item gets a slot
// of its own, even among stacks: of two lots of 5 that both fit the stack in slot 20, the second
// must find another stack or an empty slot.
bool cltPItemInfo::CanAddInvMany(const cltItemManager* manager, SI32 section, const cltItem* items,
                                 const bool* reserved, SI32* full, SI32* slots) const {
    SectionRanges ranges;
    if (!GetSection(section, ranges)) return false;
    if (!items) return false;
    bool chosen[MAX_ITEM_PER_PERSON] = {};
    SI32 found[MAX_ADDINV_MANY];
    for (SI32 i = 0; i < MAX_ADDINV_MANY; ++i) {
        found[i] = -1;
        const cltItem& item = items[i];
        if (item.siUnique <= 0) continue;
        SI32& at = found[i];
        if (item.CanPile(manager)) {
            for (SI32 p = ranges.whole.first; p <= ranges.whole.last && at < 0; ++p) {
                const cltItem& s = clItem[p];
                if (!chosen[p] && s.siUnique == item.siUnique && s.CanPile(manager) &&
                    s.siItemNum + item.siItemNum <= MAX_ITEM_PILE_NUMBER)
                    at = p;
            }
        }
        // Runs only while no stack was found, since both loops stop as soon as at holds a
        // position.
        for (SI32 p = ranges.part.first; p <= ranges.part.last && at < 0; ++p)
            if (!chosen[p] && clItem[p].siUnique == 0 && !(reserved && reserved[p])) at = p;
        if (at < 0) {
            if (full) *full = 1;
            return false;
        }
        chosen[at] = true;
    }
    // Written only when every item found a place; skipped items read -1.
    if (slots) std::copy(std::begin(found), std::end(found), slots);
    return true;
}

// Unlike CanAddInvMany, several items may join the same stack here. The slots stay unchanged
// during planning, so earlier choices live only in excluded and promised.
bool cltPItemInfo::CanAddInvAll(const cltItemManager* manager, const cltItem* items, SI32 count,
                                SI32* positions) const {
    if (!items || count > MAX_ADDINV_ALL) return false;
    SectionRanges ranges;
    // The result needs no check because INVSECTION_ALL is a handled case and always sets the
    // ranges.
    GetSection(INVSECTION_ALL, ranges);
    SI32 excluded[MAX_ADDINV_EXCLUDED] = {};
    SI32 given = 0;
    // What earlier items were promised on each stack, so that two items never share a stack past
    // 10,000.
    SI32 promised[MAX_ITEM_PER_PERSON] = {};
    for (SI32 i = 0; i < count; ++i) {
        const cltItem& item = items[i];
        if (item.siUnique <= 0) continue;
        SI32 pos = -1;
        if (!CanAddTo(clItem, ranges, manager, &item, nullptr, &pos, nullptr, excluded, promised)) return false;
        // Skipped items leave their element untouched, and a later failure leaves the earlier
        // positions written, so the array counts only when the result is true.
        if (positions) positions[i] = pos;
        // With 9,000 on a stack, a first item of 600 brings the expected count to 9,600, so a
        // second 600 must go elsewhere. An empty slot needs no promise: FindStack still sees it as
        // empty, and the exclusion below keeps later items out of it.
        if (clItem[pos].siUnique != 0) promised[pos] += item.siItemNum;
        excluded[given++] = pos;
    }
    return true;
}

// Places the item for real, following the INVSECTION_ALL ranges: a stack anywhere in 15..78 first,
// then an empty slot in 15..34. Once a stack is chosen, the result is that of AddTo, with no
// second try in an empty slot.
bool cltPItemInfo::AddInv(const cltItemManager* manager, const cltItem* item) {
    if (!item || item->siItemNum > MAX_ITEM_PILE_NUMBER) return false;
    if (item->CanPile(manager)) {
        const SI32 p = FindStack(clItem, {PERSONITEM_INV0, PERSONITEM_LAST - 1}, manager, *item, nullptr);
        if (p >= 0) return clItem[p].AddTo(manager, item);
    }
    const SI32 p = FindEmpty(clItem, {PERSONITEM_INV0, PERSONITEM_HORSE0 - 1}, nullptr, nullptr);
    if (p < 0) return false;
    clItem[p] = *item;
    return true;
}

// True when every valid material of the item is held; an item without valid materials gives false.
bool cltPItemInfo::HasMaterials(const cltItemManager* manager, SI32 unique, SI32 multiplier) const {
    const cltItemInfo* info = manager ? manager->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    bool anyValid = false;
    for (const cltItemMaterial& mat : info->clMaterial) {
        if (mat.siUnique < 1 || mat.siNum < 1) continue;
        anyValid = true;
        // A multiplier below 1 counts as 1. The product is 64-bit so that large multipliers do not
        // overflow.
        const SI64 need = multiplier >= 1 ? static_cast<SI64>(mat.siNum) * multiplier : mat.siNum;
        bool found = false;
        // One slot must hold the whole need: for 100 pieces, two slots of 60 do not count
        // together. Worn equipment is left out, but slot 79 is included.
        for (SI32 p = PERSONITEM_INV0; p < MAX_ITEM_PER_PERSON && !found; ++p)
            found = clItem[p].siUnique == mat.siUnique && clItem[p].siItemNum >= need;
        if (!found) return false;
    }
    return anyValid;
}

// --- Space box ---

bool cltSpaceBox::CanAdd(const cltItem* list, const cltItemManager* manager, const cltItem* item,
                         const bool* reserved, SI32* pos, cltItem* copyOut, const SI32* excluded) {
    if (!list) return false;
    // A box has no sections, so stacks and new items share the full range, and positions count
    // from 0.
    const SectionRanges box = {{0, MAX_ITEM_SPACE_BOX - 1}, {0, MAX_ITEM_SPACE_BOX - 1}};
    return CanAddTo(list, box, manager, item, reserved, pos, copyOut, excluded, nullptr);
}
