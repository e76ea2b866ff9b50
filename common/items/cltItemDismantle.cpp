// What dismantling takes apart and what a recipe gives back.
#include <algorithm>

#include "NLib/CountrySwitches.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltItem.h"

namespace {

constexpr SI32 kMaxCount = 10000;
constexpr SI32 kLowLevel = 20, kBeginnerLevel = 29;
// Materials within materials: a recipe that names itself stops here.
constexpr SI32 kMaxDepth = 8;

bool IsChuseokItem(SI32 unique) { return unique == 13047 || unique == 13048 || unique == 23114 || unique == 23496; }

bool InRange(SI32 v, SI32 lo, SI32 hi) { return v >= lo && v <= hi; }

// Adds a count to the result of its unique, else to the first empty result; false when the
// results are full.
bool Merge(cltItem* results, SI32 capacity, const cltItemManager& manager, SI32 unique, SI64 count) {
    // Looks through all results before a free one is used, so a unique already present gets no
    // second entry.
    for (SI32 i = 0; i < capacity; ++i)
        if (results[i].siUnique == unique) {
            // The sum is formed in 64 bits and then capped: 9,990 plus 20 gives 10,000.
            results[i].SetItemNum(static_cast<SI32>(std::min<SI64>(results[i].siItemNum + count, kMaxCount)));
            return true;
        }
    for (SI32 i = 0; i < capacity; ++i)
        if (results[i].siUnique <= 0) {
            const cltItemInfo* info = manager.GetItemInfo(unique);
            if (!info) return true;  // an unknown material gives nothing
            // Copies the material's template item whole; only the count is then replaced.
            results[i] = info->clItem;
            results[i].SetItemNum(static_cast<SI32>(std::min<SI64>(count, kMaxCount)));
            return true;
        }
    return false;
}

// The percentage grows on the way down and is divided only at a plain material, so nothing is
// rounded in between. At 50 percent, an object material needed 3 times is entered with 150, and 4
// of a material inside it give 150 * 4 / 100 = 6.
void AddRecipe(const cltItemManager& manager, SI64 percent, SI32 unique, cltItem* results, SI32 capacity, SI32 depth) {
    const cltItemInfo* info = manager.GetItemInfo(unique);
    if (!info || depth > kMaxDepth) return;
    for (const cltItemMaterial& m : info->clMaterial) {
        if (m.siUnique <= 0 || m.siNum <= 0) continue;
        // an object material is taken apart in turn, its whole count at the percentage
        if (manager.IsObjectItem(m.siUnique)) {
            AddRecipe(manager, percent * m.siNum, m.siUnique, results, capacity, depth + 1);
            continue;
        }
        const SI64 count = percent * m.siNum / 100;
        // Fractions are dropped, so half of a single material gives nothing.
        if (count < 1) continue;
        // Full results end this recipe only; a recipe that called it goes on with its next
        // material.
        if (!Merge(results, capacity, manager, m.siUnique, count)) return;
    }
}

}  // namespace

// The refusals are tested first and win over any ground for consent. An item that passes them
// still needs one of the grounds at the end.
bool cltItem::CanDismantle(const cltItemManager* manager, const sDismantleAsk& ask) const {
    const cltItemInfo* info = manager && siUnique > 0 ? manager->GetItemInfo(siUnique) : nullptr;
    if (!info) return false;
    const SI32 type = info->siType;
    if (type == ITEMTYPE_NECK || type == ITEMTYPE_RING || type == ITEMTYPE_MANTLE) return false;
    if (info->uiAtb & ITEMINFOATB_NOTTRADE) return false;
    const SI32 level = info->sCondition.siLevel;
    if (Switch(Switch_WENNYDISASSEMBLELEVEL) && level <= kLowLevel) return false;
    const bool mall = (info->uiAtb & ITEMINFOATB_ITEMMALL) != 0;
    // Being rare lifts the refusal for mall hats and dresses, but not the switch that bars all
    // mall items.
    const bool rare = ask.bGachaRare;
    if (mall && Switch(Switch_ItemmallNotDisassemble)) return false;
    if (mall && Switch(Switch_WENNYDISASSEMBLEAvata) && (type == ITEMTYPE_HAT || type == ITEMTYPE_DRESS) && !rare)
        return false;
    if (IsChuseokItem(siUnique) && !ask.bChuseokOpen) return false;

    const bool object = IsObject(manager);
    // A date counts only when year, month and day are all set.
    const bool dated = object && uiDateYear != 0 && uiDateMonth != 0 && uiDateDay != 0;
    if (dated || (mall && !CanPile(manager)) || rare) return true;
    if (InRange(siUnique, 13006, 13014) || InRange(siUnique, 13016, 13020)) return true;
    // With the low-level switch on as well, levels up to 20 were already refused, so this ground
    // then covers 21 to 29.
    return Switch(Switch_NotScailed) && object && InRange(level, 1, kBeginnerLevel);
}

// The results are not cleared here: entries already filled are merged into and included in the
// returned count.
SI32 cltItemManager::GetDismantleResults(SI32 percent, SI32 unique, cltItem* results, SI32 capacity) const {
    if (!results || capacity <= 0) return 0;
    AddRecipe(*this, percent, unique, results, capacity, 0);
    SI32 n = 0;
    for (SI32 i = 0; i < capacity; ++i) n += results[i].siUnique > 0;
    return n;
}

bool cltItemManager::ResolveItem(const cltItem&, cltItem*, SI32) const {
    // the server keeps no resolve table: nothing can be resolved
    return false;
}
