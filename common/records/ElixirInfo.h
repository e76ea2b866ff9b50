#pragma once
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

// A character's elixir: its end (a minute count of the game calendar), the multiple (0 when none is in force), the
// points not yet distributed and the shares of the six abilities.
struct cltElixirInfo {
    UI32 uiEndDate = 0;
    UI8 uiMultiple = 0;
    UI8 uiReserved = 0;
    SI16 siBonus = 0;
    SI16 siStr = 0;
    SI16 siDex = 0;
    SI16 siLife = 0;
    SI16 siMag = 0;
    SI16 siHnd = 0;
    SI16 siWis = 0;
};
static_assert(sizeof(cltElixirInfo) == 20 && std::is_trivially_copyable_v<cltElixirInfo>);
static_assert(offsetof(cltElixirInfo, uiMultiple) == 4 && offsetof(cltElixirInfo, siBonus) == 6);
static_assert(offsetof(cltElixirInfo, siStr) == 8 && offsetof(cltElixirInfo, siWis) == 18);
