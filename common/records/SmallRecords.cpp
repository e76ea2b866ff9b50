/*
 * Raises a capped amount in place and fills the war ranking record from optional blocks of raw
 * values.
 */
#include "common/records/SmallRecords.h"

#include <cstring>

void cltCappedAmount::Add(SI32 value) {
    if (!psiAmount) return;
    // Summing in 32 bits keeps the cap test right: 32,760 + 100 is 32,860 and becomes 300 instead
    // of wrapping in 16 bits.
    const SI32 sum = static_cast<SI32>(*psiAmount) + value;
    // below the cap the sum is kept as the 16-bit amount holds it
    *psiAmount = static_cast<SI16>(sum > kMax ? kMax : sum);
}

void sBlackWarRankInfo::Init(const SI32* values, const SI32* extra, UI8 flag, const char* names1,
                             const SI32* points1, const char* names2, const SI32* points2) {
    // Also clears uiPad, which none of the copies below writes.
    ZeroRecord(this);
    if (values) std::memcpy(siValue, values, sizeof siValue);
    if (extra) std::memcpy(siExtra, extra, sizeof siExtra);
    uiFlag = flag;
    if (names1) std::memcpy(szName1, names1, sizeof szName1);
    if (points1) std::memcpy(siPoint1, points1, sizeof siPoint1);
    if (names2) std::memcpy(szName2, names2, sizeof szName2);
    if (points2) std::memcpy(siPoint2, points2, sizeof siPoint2);
}
