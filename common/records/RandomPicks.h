#pragma once
// Random choices of the game logic, drawn from the game's random source (0..32,767).
#include <type_traits>

#include "NLib/NDataTypes.h"

struct sValueWeight {
    SI32 siValue;
    SI32 siWeight;
};
static_assert(sizeof(sValueWeight) == 8);

// The value of the pair drawn by weight (r = rand() mod total); 0 for a total or count of 0 or less,
// or when the weights add up to less than the total.
SI32 PickByWeight(const sValueWeight* pairs, SI32 count, SI32 total);

// A drop-on-hit table of 1 to 29 rows {item unique, chance in 1/10,000}: the unique of the row the
// draw hits, count 1; false for no hit or a table of another size.
bool PickDropOnHit(const sValueWeight* rows, SI32 count, SI32* unique, SI32* itemCount);

// Records of 16 bytes whose first SI32 is the weight.
const void* PickEntryByWeight(const void* records, SI32 count, SI32 total);
// The list ends at the first record of weight 0; null for an empty list.
const void* PickEntryByWeightList(const void* records);

template <class T>
const T* PickEntryByWeight(const T* records, SI32 count, SI32 total) {
    static_assert(sizeof(T) == 16 && std::is_trivially_copyable_v<T>);
    return static_cast<const T*>(PickEntryByWeight(static_cast<const void*>(records), count, total));
}
template <class T>
const T* PickEntryByWeightList(const T* records) {
    static_assert(sizeof(T) == 16 && std::is_trivially_copyable_v<T>);
    return static_cast<const T*>(PickEntryByWeightList(static_cast<const void*>(records)));
}

// The element at rand() mod count; 0 for a null list or a count of 0 or less.
SI32 PickRandomValue(const SI32* values, SI32 count);

// A bell-shaped rate from 30 to 200 per cent, 100 the most likely band.
SI32 DrawRatePercent();

// Copies, in order, the uniques in 0..29,999 that the item manager has registered, up to the
// capacity; the number copied.
SI32 CollectValidItemUniques(const SI32* source, SI32 sourceCount, SI32* target, SI32 capacity);
