#pragma once
// The short fixed goods of four NPC kinds (the waiting woman, the investment NPC, the magical raccoon
// and the anniversary NPC), whose prices follow the NPC price rate. The main object builds one list;
// every new NPC rate re-makes its items and prices.
#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltItemManager;

constexpr SI32 MAX_NPCITEMLIST_ENTRY = 10;
constexpr SI32 MAX_NPCITEMLIST_ITEM = 20;

// One pair of a fixed table; a table ends at the first pair whose unique is not above 0.
struct cltNPCItemPercent {
    SI32 siUnique;
    SI32 siPercent;
};

struct cltNPCPreparedItem {
    cltItem clItem;
    SI64 siPrice;
};

struct cltNPCItemEntry {
    SI32 siKind = 0;
    const cltNPCItemPercent* pclTable = nullptr;
    cltNPCPreparedItem clItem[MAX_NPCITEMLIST_ITEM] = {};
};

class cltNPCItemList {
public:
    // Empties the list, keeps the manager (a null one is reported) and adds the four NPC kinds.
    void Init(cltItemManager* manager);
    // False, with a report, once MAX_NPCITEMLIST_ENTRY entries exist.
    bool Add(SI32 kind, const cltNPCItemPercent* table);
    cltNPCItemEntry* FindEntry(SI32 kind);
    const cltNPCItemEntry* FindEntry(SI32 kind) const;
    // 0 when the kind or the unique is not listed.
    SI64 GetPercent(SI32 kind, SI32 itemUnique) const;
    SI64 GetPrice(SI32 kind, SI32 itemUnique) const;
    // Re-makes every item and its price for the rate; a rate not above 0 changes nothing.
    void MakeItems(SI32 rate);

    SI32 GetCount() const { return siCount; }

    cltNPCItemEntry clEntry[MAX_NPCITEMLIST_ENTRY];
    SI32 siCount = 0;
    cltItemManager* pclItemManager = nullptr;
};
