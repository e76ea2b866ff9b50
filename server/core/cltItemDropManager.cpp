/*
 * Gives ground items their ids by a circular search that starts after the entry filled last, so a
 * freed entry is normally reused only once the search comes round to it. Add and Delete keep
 * m_used equal to the entries in use, which lets a full pool be refused without a walk.
 */
#include "server/core/cltItemDropManager.h"

cltItemDropManager::cltItemDropManager() : m_items(std::make_unique<sGroundItem[]>(kMaxGroundItems)) {}

SI32 cltItemDropManager::Add(SI32 mapIndex, SI32 x, SI32 y, const cltItem& item, SI32 value) {
    if (IsFull()) return 0;
    for (SI32 n = 0; n < kMaxGroundItems; ++n) {
        // With m_next at 9999 the search tries 9999, then 0, 1 and so on, each entry once.
        const SI32 i = (m_next + n) % kMaxGroundItems;
        sGroundItem& e = m_items[i];
        if (e.bUsed) continue;
        e.siMapIndex = static_cast<SI16>(mapIndex);
        e.siX = static_cast<SI16>(x);
        e.siY = static_cast<SI16>(y);
        e.clItem = item;
        e.siValue = value;
        e.bUsed = true;
        ++m_used;
        m_next = (i + 1) % kMaxGroundItems;
        return i + 1;
    }
    return 0;
}

const sGroundItem* cltItemDropManager::Get(SI32 id) const {
    if (id < 1 || id > kMaxGroundItems) return nullptr;
    const sGroundItem& e = m_items[id - 1];
    return e.bUsed ? &e : nullptr;
}

bool cltItemDropManager::Delete(SI32 id) {
    if (!Get(id)) return false;
    m_items[id - 1] = sGroundItem{};
    --m_used;
    return true;
}
