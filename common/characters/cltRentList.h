#pragma once
// The villages whose land or mine a person has paid rent for, each with the minute the rent runs
// until, and the village and start clock of the work going on.
#include "NLib/NDataTypes.h"

class cltRentList {
public:
    static constexpr SI32 kEntries = 10;

    void Clear() { *this = cltRentList{}; }
    // 0..9, -1 for a village of 0 or less or one not listed.
    SI32 IndexOf(SI32 village) const;
    // Overwrites the village's entry, else takes the first free one; a full list stays unchanged.
    void Set(SI32 village, SI32 minute);
    void Remove(SI32 village);
    SI32 GetPaidUntil(SI32 village) const;
    // Listed with a minute, and the minute now is below it.
    bool IsPaid(SI32 village, SI32 nowMinute) const;
    bool SetCurrent(SI32 village, SI32 clock) {
        siCurrentVillage = village, siStartClock = clock;
        return true;
    }
    SI32 ClearCurrent() {
        siCurrentVillage = siStartClock = 0;
        return 1;
    }

    SI32 siVillage[kEntries] = {};
    SI32 siPaidUntil[kEntries] = {};
    SI32 siStartClock = 0;
    SI32 siCurrentVillage = 0;
};
static_assert(sizeof(cltRentList) == 88);
