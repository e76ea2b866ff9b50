#pragma once
// The item changes a server character collects between its database requests: fixed tables of 128
// entries, searched in order, a change of an item already pending merged into its entry.
#include "NLib/NDataTypes.h"

constexpr SI32 kItemChangeEntries = 128;

// A count change of a unique at a slot; unique 0 marks a free entry.
struct sItemChange {
    SI16 siUnique = 0;
    SI16 siChange = 0;
    SI16 siPos = -1;
};

// The inventory's changes (slot -1 matches any entry of the unique) or, with exactSlot, the
// ammunition's (the slot must match).
class cltItemChangeTable {
public:
    explicit cltItemChangeTable(bool exactSlot) : m_exactSlot(exactSlot) {}
    // False when the change finds neither its entry nor a free one.
    bool AddChange(SI32 unique, SI32 change, SI32 slot);
    bool HasEntries() const;
    void Clear();
    sItemChange clEntry[kItemChangeEntries];

private:
    bool m_exactSlot;
};

// A summon's ammunition: summon index 0..2, a negative index marks a free entry.
struct sSummonAmmoChange {
    SI8 siSummonIndex = -1;
    SI16 siUnique = 0;
    SI16 siChange = 0;
    SI16 siPos = -1;
};

class cltSummonAmmoTable {
public:
    // False for a summon index outside 0..2 or a full table.
    bool AddChange(SI32 summonIndex, SI32 unique, SI32 change, SI32 slot);
    bool HasEntries() const;
    void Clear();
    sSummonAmmoChange clEntry[kItemChangeEntries];
};
