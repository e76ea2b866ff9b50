/*
 * Collects item count changes in fixed tables, merging a change into its matching entry or taking
 * the first free one. cltItemChangeTable looks entries up through hash chains built over a private
 * copy, m_seen, and checks that copy against the public clEntry before it acts on an answer. Each
 * write therefore goes to both arrays, and a difference leads to Rebuild. cltSummonAmmoTable has
 * no index and simply scans its entries.
 */
#include "common/characters/ItemChangeTables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <cstring>
#include <iterator>

namespace {
// A merged change stays within the 16-bit field.
SI16 Sum16(SI32 a, SI32 b) { return static_cast<SI16>(std::clamp(a + b, -32768, 32767)); }
}  // namespace

// Rebuild gives the copy, the chains and the free bits their first values; they have no
// initializers.
cltItemChangeTable::cltItemChangeTable(bool exactSlot) : m_exactSlot(exactSlot) { Rebuild(); }

// Going through UI16 keeps a negative unique from being sign-extended. Unique 1 gives 40503 >> 8 =
// 158, and unique 2 gives 316 % 256 = 60.
SI32 cltItemChangeTable::Bucket(SI16 unique) const {
    return static_cast<SI32>((static_cast<UI32>(static_cast<UI16>(unique)) * 40503u >> 8) % kBuckets);
}

// The unique must already stand in m_seen. At most 128 uniques share 256 buckets, so the probe
// always meets its own bucket or an empty one. Linking entry 5 and then entry 2 of one unique
// makes 2 the head and 5 its next.
void cltItemChangeTable::Link(SI32 i) {
    const SI16 unique = m_seen[i].siUnique;
    SI32 b = Bucket(unique);
    while (m_head[b] != kNone && m_seen[m_head[b]].siUnique != unique) b = (b + 1) % kBuckets;
    m_next[i] = kNone;
    if (m_head[b] == kNone || m_head[b] > i) {
        m_next[i] = m_head[b];
        m_head[b] = static_cast<UI8>(i);
        return;
    }
    SI32 at = m_head[b];
    while (m_next[at] != kNone && m_next[at] < i) at = m_next[at];
    m_next[i] = m_next[at];
    m_next[at] = static_cast<UI8>(i);
}

void cltItemChangeTable::Rebuild() {
    std::memcpy(m_seen, clEntry, sizeof m_seen);
    std::memset(m_head, kNone, sizeof m_head);
    std::memset(m_next, kNone, sizeof m_next);
    m_free[0] = m_free[1] = 0;
    for (SI32 i = 0; i < kItemChangeEntries; ++i) {
        if (m_seen[i].siUnique == 0)
            m_free[i / 64] |= UI64{1} << (i % 64);
        else
            Link(i);
    }
}

SI32 cltItemChangeTable::Find(SI16 unique, SI32 slot) const {
    SI32 b = Bucket(unique);
    for (SI32 n = 0; m_head[b] != kNone && m_seen[m_head[b]].siUnique != unique; ++n) {
        if (n == kBuckets) return -1;
        b = (b + 1) % kBuckets;
    }
    SI32 i = m_head[b];
    // Chains ascend by entry index, so the first match is the one a scan in order would find. With
    // exactSlot, slot -1 matches only entries stored at -1.
    for (SI32 n = 0; i != kNone && n < kItemChangeEntries; ++n, i = m_next[i])
        if ((!m_exactSlot && slot == -1) || m_seen[i].siPos == slot) return i;
    return -1;
}

bool cltItemChangeTable::AddChange(SI32 unique, SI32 change, SI32 slot) {
    if (unique <= 0) return false;
    static_assert(kItemChangeEntries <= 128, "the free bits and the links hold 128 entries");
    // a unique past 16 bits is in no entry
    const bool findable = unique <= INT16_MAX;
    SI32 found = -1;
    // Runs at most twice: after a rebuild the copy equals the entries, so the second answer is
    // final.
    for (bool rebuilt = false;; rebuilt = true) {
        found = findable ? Find(static_cast<SI16>(unique), slot) : -1;
        // the answer stands when the entries up to it are those it was given (all, for none)
        const size_t upTo = found >= 0 ? static_cast<size_t>(found) + 1 : static_cast<size_t>(kItemChangeEntries);
        if (rebuilt || std::memcmp(clEntry, m_seen, upTo * sizeof(sItemChange)) == 0) break;
        Rebuild();
    }
    if (found >= 0) {
        sItemChange& e = clEntry[found];
        // Changes of +5 and -5 leave a used entry with change 0; it is not freed.
        e.siChange = Sum16(e.siChange, change);
        m_seen[found].siChange = e.siChange;
        return true;
    }
    // Getting here means all 128 entries matched the copy or were just copied, so the free bits
    // are current. The lowest set bit is the first free entry: bit 3 of the second word is entry
    // 67.
    const SI32 free = m_free[0] ? std::countr_zero(m_free[0]) : m_free[1] ? 64 + std::countr_zero(m_free[1]) : -1;
    if (free < 0) return false;
    sItemChange& e = clEntry[free];
    e.siUnique = static_cast<SI16>(unique);
    e.siChange = Sum16(0, change);
    e.siPos = static_cast<SI16>(slot);
    // The copy is written before Link, which reads the unique from it.
    m_seen[free] = e;
    m_free[free / 64] &= ~(UI64{1} << (free % 64));
    Link(free);
    return true;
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
    // The masks keep only the uniques. A free entry holds slot -1, so without them an empty table
    // would look used.
    return ((a & 0xFFFF00000000FFFFull) | (b & 0x0000FFFF00000000ull) | (c & 0x00000000FFFF0000ull)) != 0;
}

void cltItemChangeTable::Clear() {
    std::fill(std::begin(clEntry), std::end(clEntry), sItemChange{});
    Rebuild();
}

bool cltSummonAmmoTable::AddChange(SI32 summonIndex, SI32 unique, SI32 change, SI32 slot) {
    if (summonIndex < 0 || summonIndex > 2) return false;
    // The whole table is searched for a match before a free entry is taken, so a match behind a
    // gap still merges. The slot must be equal; -1 is no wildcard here.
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
    // Free entries hold -1 (0xFF) and keep the top bit set; a single used index such as 1 clears
    // it.
    UI8 all = 0xFF;
    const UI8* bytes = reinterpret_cast<const UI8*>(clEntry);
    for (size_t at = 0; at < sizeof clEntry; at += sizeof(sSummonAmmoChange)) all &= bytes[at];
    return (all & 0x80) == 0;
}

// Filling with default entries restores index -1; zeroed bytes would read as used entries of
// summon 0.
void cltSummonAmmoTable::Clear() { std::fill(std::begin(clEntry), std::end(clEntry), sSummonAmmoChange{}); }
