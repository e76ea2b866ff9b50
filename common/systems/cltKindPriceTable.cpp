/*
 * Counts placed characters by kind in a fixed table and keeps each kind's price beside its count.
 * Add and Remove change an entry and the total together, and GetPrice only reads the stored price,
 * so a change of count has to be followed by a new price.
 */
#include "common/systems/cltKindPriceTable.h"

#include <algorithm>

#include "NLib/Managers.h"
#include "common/records/cltKindInfoSet.h"

namespace {
SI64 KindValue(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    return kinds ? kinds->GetKindValue64(kind) : 0;
}
}  // namespace

void cltKindPriceTable::Clear() {
    for (sEntry& e : clEntry) e = sEntry{};
    siTotal = 0;
    siFurther = 0;
}

void cltKindPriceTable::Reprice(sEntry& entry) {
    // The extra stays at 20000 up to a count of 24000, is 26000 at 30000, and stops at 200000 from
    // 204000 on.
    const SI64 extra = std::clamp<SI64>(static_cast<SI64>(entry.siCount) - 4000, 20000, 200000);
    entry.siPrice = KindValue(entry.siKind) + extra;
}

void cltKindPriceTable::Add(SI32 kind) {
    if (kind == 0) return;  // kind 0 marks a free entry
    for (sEntry& e : clEntry) {
        if (e.siKind != kind || kind == 0) continue;
        ++e.siCount;
        ++siTotal;
        Reprice(e);
        return;
    }
    // With no entry free, the kind is dropped and the total stays as it was.
    for (sEntry& e : clEntry) {
        if (e.siKind != 0) continue;
        e.siKind = kind;
        e.siCount = 1;
        ++siTotal;
        e.siPrice = KindValue(kind) + 20000;
        return;
    }
}

void cltKindPriceTable::Remove(SI32 kind) {
    if (kind == 0) return;
    for (sEntry& e : clEntry) {
        if (e.siKind != kind) continue;
        --e.siCount;
        --siTotal;
        if (e.siCount <= 0) {
            e = sEntry{};
            continue;
        }
        Reprice(e);
    }
}

SI64 cltKindPriceTable::GetPrice(SI32 kind) const {
    for (const sEntry& e : clEntry)
        if (e.siKind == kind && kind != 0) return e.siPrice;
    return 0;
}
