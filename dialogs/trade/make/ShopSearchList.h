#pragma once
// The shop search's list as the dialog reads and orders it: the answer's record taken whole, the
// entries sorted by price (ascending for sell shops, else descending; equal prices keep the
// server's order; empty entries last).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/characters/CharRecords.h"

static_assert(sizeof(sShopSearchList) == 6520 && offsetof(sShopSearchList, szName) == 16 &&
              offsetof(sShopSearchList, siValue1) == 1016 && offsetof(sShopSearchList, siValue2) == 1216 &&
              offsetof(sShopSearchList, siValue3) == 1316 && offsetof(sShopSearchList, siValue4) == 1516 &&
              offsetof(sShopSearchList, clItem) == 1716 && offsetof(sShopSearchList, siPrice) == 5920 &&
              offsetof(sShopSearchList, siValue5) == 6320 && offsetof(sShopSearchList, siValue6) == 6420);

namespace shopsearch {

constexpr SI32 kModeBuy = 1, kModeSell = 2, kModeMake = 3;

inline SI32 Mode(const sShopSearchList& list) { return list.siHeader[0]; }
inline SI32 ItemType(const sShopSearchList& list) { return list.siHeader[1]; }
SI64 PriceCondition(const sShopSearchList& list);

// The answer's body (result at 0, the record at 8): false and nothing kept for a short body or a
// result below 1.
bool ReadAnswer(const UI8* body, size_t size, sShopSearchList* out);
void Sort(sShopSearchList& list);

}  // namespace shopsearch
