/*
 * Keeps the fixed goods of each NPC kind and prices them from the NPC rate. Init must run first:
 * it stores the manager and points the entries at constant tables. MakeItems then makes one item
 * and one price per table row. Row i of a table and element i of the entry's clItem belong
 * together, and GetPrice relies on that match. Before MakeItems has filled a row its price reads
 * 0, while GetPercent already answers from the table.
 */
#include "common/items/cltNPCItemList.h"

#include <cstring>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"

namespace {

constexpr cltNPCItemPercent kWaitingWoman[] = {
    {7850, 5},   {7855, 6},   {3740, 50},  {3745, 70},  {2565, 50},  {2570, 70},
    {2575, 130}, {2590, 150}, {2610, 500}, {8112, 500}, {0, 0},
};
constexpr cltNPCItemPercent kInvestmentTaiwan[] = {
    {24010, 10000}, {24060, 10000}, {24015, 10000}, {24065, 500},
    {8113, 10000},  {24080, 300},   {13631, 320000}, {0, 0},
};
constexpr cltNPCItemPercent kInvestment[] = {
    {24010, 10000}, {24060, 10000}, {24015, 10000},   {24065, 500},    {8113, 10000},
    {24080, 300},   {24117, 7000000}, {13631, 320000}, {0, 0},
};
constexpr cltNPCItemPercent kMagicalRaccoon[] = {{2750, 10000}, {0, 0}};
constexpr cltNPCItemPercent kAnniversary[] = {{7615, 85000000}, {0, 0}};

SI32 Kind(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

}  // namespace

void cltNPCItemList::Init(cltItemManager* manager) {
    for (cltNPCItemEntry& e : clEntry) e = cltNPCItemEntry();
    siCount = 0;
    pclItemManager = manager;
    // A null manager does not stop the setup: the entries are still added, but MakeItems then
    // returns at once and the prices stay 0.
    if (!manager) ReportError("fd9jf", "ds9j1");

    Add(Kind("KIND_WAITINGWOMAN"), kWaitingWoman);
    // Taiwan's table leaves out unique 24117; without a client object the general table is taken.
    const bool taiwan = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Taiwan);
    Add(Kind("KIND_INVESTMENT"), taiwan ? kInvestmentTaiwan : kInvestment);
    Add(Kind("KIND_MAGICALRACCOON_NPC"), kMagicalRaccoon);
    Add(Kind("KIND_ANNIVERSARY"), kAnniversary);
}

bool cltNPCItemList::Add(SI32 kind, const cltNPCItemPercent* table) {
    if (siCount >= MAX_NPCITEMLIST_ENTRY) {
        ReportError("fd38fd", "fdf3dff");
        return false;
    }
    clEntry[siCount].siKind = kind;
    // Only the pointer is kept, so the table must outlive the list.
    clEntry[siCount].pclTable = table;
    ++siCount;
    return true;
}

cltNPCItemEntry* cltNPCItemList::FindEntry(SI32 kind) {
    // The first entry of a kind wins; Add does not refuse a duplicate, but lookups would not reach
    // it.
    for (SI32 i = 0; i < siCount; ++i)
        if (clEntry[i].siKind == kind) return &clEntry[i];
    return nullptr;
}

const cltNPCItemEntry* cltNPCItemList::FindEntry(SI32 kind) const {
    return const_cast<cltNPCItemList*>(this)->FindEntry(kind);
}

namespace {

// The table position of a unique, -1 when the table does not list it.
SI32 FindPair(const cltNPCItemEntry& e, SI32 itemUnique) {
    if (!e.pclTable) return -1;
    // The loop stops before the end pair, so a unique of 0 is never found, and the cap keeps the
    // result a valid index into clItem.
    for (SI32 i = 0; i < MAX_NPCITEMLIST_ITEM && e.pclTable[i].siUnique > 0; ++i)
        if (e.pclTable[i].siUnique == itemUnique) return i;
    return -1;
}

}  // namespace

SI64 cltNPCItemList::GetPercent(SI32 kind, SI32 itemUnique) const {
    const cltNPCItemEntry* e = FindEntry(kind);
    const SI32 i = e ? FindPair(*e, itemUnique) : -1;
    return i < 0 ? 0 : static_cast<SI64>(e->pclTable[i].siPercent);
}

SI64 cltNPCItemList::GetPrice(SI32 kind, SI32 itemUnique) const {
    const cltNPCItemEntry* e = FindEntry(kind);
    const SI32 i = e ? FindPair(*e, itemUnique) : -1;
    return i < 0 ? 0 : e->clItem[i].siPrice;
}

void cltNPCItemList::MakeItems(SI32 rate) {
    if (rate <= 0 || !pclItemManager) return;
    const bool usa = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_USA);
    for (SI32 n = 0; n < siCount; ++n) {
        cltNPCItemEntry& e = clEntry[n];
        if (!e.pclTable) continue;
        for (SI32 i = 0; i < MAX_NPCITEMLIST_ITEM && e.pclTable[i].siUnique > 0; ++i) {
            const SI32 unique = e.pclTable[i].siUnique;
            const cltItemInfo* info = pclItemManager->GetItemInfo(unique);
            const SI32 days = info ? (info->clItem.uiDateUseDay & 0xFF) : 0;
            cltItem item;
            item.Init();
            SI16 grade = 0;
            // A row whose item cannot be made keeps the item and price it had before.
            if (!pclItemManager->MakeRandItem(unique, &item, 0, 0, &grade, 0, 0, 0, 0, 0, days)) continue;
            if (item.siUnique == 0) continue;
            e.clItem[i].clItem = item;
            // The table value is a percentage of the rate, rounded down: rate 110 with 50 gives
            // 55, with 5 gives 5. In the USA the anniversary table, recognised by its address,
            // uses a fixed factor instead, so rate 100 gives 3,500,000 rather than 85,000,000. The
            // 64-bit cast comes before the multiplication because such products exceed 32 bits.
            e.clItem[i].siPrice = (usa && e.pclTable == kAnniversary)
                                      ? static_cast<SI64>(rate) * 35000
                                      : static_cast<SI64>(rate) * e.pclTable[i].siPercent / 100;
        }
    }
}
