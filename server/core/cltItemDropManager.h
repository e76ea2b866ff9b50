#pragma once
// The items lying on the ground: a fixed pool of entries, each an item on a map tile with the person
// id of whoever dropped it. A ground item's id is its entry's number + 1, so that 0 names none.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

struct sGroundItem {
    SI16 siMapIndex = 0;
    SI16 siX = 0;
    SI16 siY = 0;
    cltItem clItem{};
    SI32 siValue = 0;
    bool bUsed = false;
};

class cltItemDropManager {
public:
    // The pool's entries (a guess: far more than the players of a server leave lying at once).
    static constexpr SI32 kMaxGroundItems = 10000;

    cltItemDropManager();
    // A free entry filled: its id, or 0 when the pool is full.
    SI32 Add(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value);
    // The entry of an id in use; null for any other.
    const sGroundItem* Get(SI32 id) const;
    // False when the id names no entry in use.
    bool Delete(SI32 id);
    bool IsFull() const { return m_used >= kMaxGroundItems; }
    SI32 GetCount() const { return m_used; }

private:
    std::unique_ptr<sGroundItem[]> m_items;
    SI32 m_used = 0;
    SI32 m_next = 0;  // where the search for a free entry starts
};
