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
// ammunition's (the slot must match). A change merges into the first entry in order that matches,
// else takes the first free one. An index beside the entries finds that entry at once; it answers
// for the entries as the table last left them, and the entries up to its answer (all of them when
// it finds none) are compared with that copy, so entries flushed or written in place make it build
// itself again rather than answer otherwise than a search in order.
class cltItemChangeTable {
public:
    explicit cltItemChangeTable(bool exactSlot);
    // False when the change finds neither its entry nor a free one.
    bool AddChange(SI32 unique, SI32 change, SI32 slot);
    bool HasEntries() const;
    void Clear();
    sItemChange clEntry[kItemChangeEntries];

private:
    static constexpr SI32 kBuckets = 2 * kItemChangeEntries;
    static constexpr UI8 kNone = 0xFF;
    void Rebuild();
    // The first entry of the copy, in order, that a change of (unique, slot) merges into; -1 none.
    SI32 Find(SI16 unique, SI32 slot) const;
    // Adds entry i (its unique in the copy) to its unique's chain, kept in entry order.
    void Link(SI32 i);
    SI32 Bucket(SI16 unique) const;

    bool m_exactSlot;
    sItemChange m_seen[kItemChangeEntries];  // the entries as the table last left them
    UI8 m_head[kBuckets];                     // per unique (open addressing): its first entry
    UI8 m_next[kItemChangeEntries];           // the next entry of the same unique
    UI64 m_free[2];                           // the free entries of the copy, a bit each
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
