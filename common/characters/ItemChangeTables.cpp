#include "common/characters/ItemChangeTables.h"

#include <algorithm>
#include <iterator>

namespace {
// A merged change stays within the 16-bit field.
SI16 Sum16(SI32 a, SI32 b) { return static_cast<SI16>(std::clamp(a + b, -32768, 32767)); }
}  // namespace

bool cltItemChangeTable::AddChange(SI32 unique, SI32 change, SI32 slot) {
    if (unique <= 0) return false;
    for (sItemChange& e : clEntry)
        if (e.siUnique == unique && ((!m_exactSlot && slot == -1) || e.siPos == slot)) {
            e.siChange = Sum16(e.siChange, change);
            return true;
        }
    for (sItemChange& e : clEntry)
        if (e.siUnique == 0) {
            e.siUnique = static_cast<SI16>(unique);
            e.siChange = Sum16(0, change);
            e.siPos = static_cast<SI16>(slot);
            return true;
        }
    return false;
}

bool cltItemChangeTable::HasEntries() const {
    return std::any_of(std::begin(clEntry), std::end(clEntry), [](const sItemChange& e) { return e.siUnique != 0; });
}

void cltItemChangeTable::Clear() { std::fill(std::begin(clEntry), std::end(clEntry), sItemChange{}); }

bool cltSummonAmmoTable::AddChange(SI32 summonIndex, SI32 unique, SI32 change, SI32 slot) {
    if (summonIndex < 0 || summonIndex > 2) return false;
    for (sSummonAmmoChange& e : clEntry)
        if (e.siSummonIndex == summonIndex && e.siUnique == unique && e.siPos == slot) {
            e.siChange = Sum16(e.siChange, change);
            return true;
        }
    for (sSummonAmmoChange& e : clEntry)
        if (e.siSummonIndex < 0) {
            e.siSummonIndex = static_cast<SI8>(summonIndex);
            e.siUnique = static_cast<SI16>(unique);
            e.siChange = Sum16(0, change);
            e.siPos = static_cast<SI16>(slot);
            return true;
        }
    return false;
}

bool cltSummonAmmoTable::HasEntries() const {
    return std::any_of(std::begin(clEntry), std::end(clEntry),
                       [](const sSummonAmmoChange& e) { return e.siSummonIndex >= 0; });
}

void cltSummonAmmoTable::Clear() { std::fill(std::begin(clEntry), std::end(clEntry), sSummonAmmoChange{}); }
