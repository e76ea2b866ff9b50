#include "common/characters/ItemChangeTables.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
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

// Both tables are asked on every item request and are nearly always empty: the entries are read as
// 64-bit words or-ed together without an early exit, and only then are the uniques' lanes looked at.
bool cltItemChangeTable::HasEntries() const {
    // 4 entries of 3 words fill 3 64-bit words; the uniques are words 0, 3, 6 and 9 (little-endian)
    static_assert(sizeof(sItemChange) == 6 && offsetof(sItemChange, siUnique) == 0);
    static_assert(sizeof clEntry % 24 == 0);
    UI64 a = 0, b = 0, c = 0;
    const UI8* bytes = reinterpret_cast<const UI8*>(clEntry);
    for (size_t at = 0; at < sizeof clEntry; at += 24) {
        UI64 w[3];
        std::memcpy(w, bytes + at, sizeof w);
        a |= w[0];
        b |= w[1];
        c |= w[2];
    }
    return ((a & 0xFFFF00000000FFFFull) | (b & 0x0000FFFF00000000ull) | (c & 0x00000000FFFF0000ull)) != 0;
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
    // a used entry's index has its sign bit clear: the indexes (each entry's first byte) anded together
    static_assert(sizeof(sSummonAmmoChange) == 8 && offsetof(sSummonAmmoChange, siSummonIndex) == 0);
    UI8 all = 0xFF;
    const UI8* bytes = reinterpret_cast<const UI8*>(clEntry);
    for (size_t at = 0; at < sizeof clEntry; at += sizeof(sSummonAmmoChange)) all &= bytes[at];
    return (all & 0x80) == 0;
}

void cltSummonAmmoTable::Clear() { std::fill(std::begin(clEntry), std::end(clEntry), sSummonAmmoChange{}); }
