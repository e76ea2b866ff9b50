/*
 * Draws random entries from weighted lists, picks plain values and filters item uniques. The
 * weighted pickers reduce one random number modulo a total and let FindBand walk the running sum
 * to the entry whose band holds it. A pick that finds nothing comes back as 0, null or false.
 */
#include "common/records/RandomPicks.h"

#include <cstdlib>
#include <cstring>

#include "NLib/cltCommonLogic.h"
#include "common/records/cltItemLookup.h"
#include "platform/Random.h"

namespace {
constexpr size_t kRecordSize = 16;

// Copies the leading bytes, so the records need no particular alignment or type.
SI32 WeightAt(const void* records, SI32 index) {
    SI32 w;
    std::memcpy(&w, static_cast<const char*>(records) + static_cast<size_t>(index) * kRecordSize, sizeof w);
    return w;
}

// The index whose running-sum band holds r, -1 when none does.
template <class WeightOf>
SI32 FindBand(SI32 count, SI64 r, WeightOf weightOf) {
    // With weights 3, 0, 5 the bands are 0..2, none and 3..7, so r = 4 gives index 2 and a weight
    // of 0 is never hit.
    SI64 s = 0;
    for (SI32 i = 0; i < count; ++i) {
        SI64 w = weightOf(i);
        if (s <= r && r < s + w) return i;
        s += w;
    }
    return -1;
}
}  // namespace

SI32 PickByWeight(const sValueWeight* pairs, SI32 count, SI32 total) {
    if (total <= 0) return 0;
    // Drawn before the list is checked, so an empty list still uses up one random number.
    SI64 r = platform::GameRand() % total;
    if (!pairs || count <= 0) return 0;
    SI32 i = FindBand(count, r, [&](SI32 k) { return pairs[k].siWeight; });
    return i < 0 ? 0 : pairs[i].siValue;
}

bool PickDropOnHit(const sValueWeight* rows, SI32 count, SI32* unique, SI32* itemCount) {
    // Weights are parts of 10,000: a single row of 500 hits for draws 0..499 and the rest miss.
    constexpr SI32 kChanceTotal = 10000, kMaxRows = 29;
    if (!rows || count < 1 || count > kMaxRows) return false;
    const SI32 hit = PickByWeight(rows, count, kChanceTotal);
    if (hit <= 0) return false;
    if (unique) *unique = hit;
    if (itemCount) *itemCount = 1;
    return true;
}

const void* PickEntryByWeight(const void* records, SI32 count, SI32 total) {
    if (total <= 0) return nullptr;
    SI64 r = platform::GameRand() % total;
    if (!records || count <= 0) return nullptr;
    SI32 i = FindBand(count, r, [&](SI32 k) { return WeightAt(records, k); });
    return i < 0 ? nullptr : static_cast<const char*>(records) + static_cast<size_t>(i) * kRecordSize;
}

const void* PickEntryByWeightList(const void* records) {
    if (!records) return nullptr;
    SI32 count = 0;
    SI64 sum = 0;
    // No count bounds this walk, so the list must end in a weight of 0.
    while (WeightAt(records, count) != 0) {
        sum += WeightAt(records, count);
        ++count;
    }
    if (count == 0 || sum <= 0) return nullptr;
    SI64 r = platform::GameRand() % sum;
    SI32 i = FindBand(count, r, [&](SI32 k) { return WeightAt(records, k); });
    return i < 0 ? nullptr : static_cast<const char*>(records) + static_cast<size_t>(i) * kRecordSize;
}

SI32 PickRandomValue(const SI32* values, SI32 count) {
    if (!values || count <= 0) return 0;
    return values[platform::GameRand() % count];
}

SI32 DrawRatePercent() {
    struct Band {
        SI32 upTo;
        SI32 rate;
    };
    static constexpr Band kBands[] = {{100, 200},   {200, 160},   {410, 150},   {730, 140},  {1160, 130},
                                      {1700, 120},  {2350, 110},  {3110, 100},  {3980, 90},  {4960, 80},
                                      {6050, 70},   {7140, 60},   {8140, 50},   {9080, 40}};
    // The distance from 10,000: a remainder of 12,500 gives 2,500, first covered by the 3,110
    // band, so the rate is 100.
    SI32 a = std::abs(10000 - platform::GameRand() % 20000);
    for (const Band& b : kBands)
        if (a <= b.upTo) return b.rate;
    return 30;
}

SI32 CollectValidItemUniques(const SI32* source, SI32 sourceCount, SI32* target, SI32 capacity) {
    const cltItemLookup* items = pclClient ? pclClient->pclItemLookup : nullptr;
    if (!items || !source || !target) return 0;
    SI32 n = 0;
    // n never passes i, so source and target may be the same array.
    for (SI32 i = 0; i < sourceCount && n < capacity; ++i) {
        SI32 unique = source[i];
        if (unique >= 0 && unique < 30000 && items->IsRegisteredItem(unique)) target[n++] = unique;
    }
    return n;
}
