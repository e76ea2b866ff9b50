#pragma once
// How often each character kind stands among the city halls' placed characters, with a price per
// kind that grows from the kind's base value.
#include "NLib/NDataTypes.h"

class cltKindPriceTable {
public:
    static constexpr SI32 kEntries = 80;
    struct sEntry {
        SI32 siKind;  // 0: free
        SI32 siCount;
        SI64 siPrice;
    };

    cltKindPriceTable() { Clear(); }
    void Clear();
    void Add(SI32 kind);
    void Remove(SI32 kind);
    SI64 GetPrice(SI32 kind) const;

    const sEntry& GetEntry(SI32 i) const { return clEntry[i]; }
    SI32 GetTotal() const { return siTotal; }

private:
    void Reprice(sEntry& entry);

    sEntry clEntry[kEntries];
    SI32 siTotal;
    SI32 siFurther;
};
