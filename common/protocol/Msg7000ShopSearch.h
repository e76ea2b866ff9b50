#pragma once
// The shop search's requests and answer: the search (7014), its answer (7015, the search list at
// body offset 8), the warp to a found shop (6808).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SEARCHPERSONALSHOP = 7014;
constexpr UI16 GAMEMSG_REQUEST_WARPTOPOSITION = 6808;
constexpr size_t kShopSearchAnswerRecordAt = 8;

struct sShopSearchRequest {
    SI32 siMode;
    SI32 siItemType;
    SI64 siPrice;  // 0: no price condition
};
static_assert(sizeof(sShopSearchRequest) == 16 && offsetof(sShopSearchRequest, siPrice) == 8 &&
              std::is_trivially_copyable_v<sShopSearchRequest>);

struct sWarpToPositionRequest {
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
};
static_assert(sizeof(sWarpToPositionRequest) == 12 && offsetof(sWarpToPositionRequest, siY) == 8 &&
              std::is_trivially_copyable_v<sWarpToPositionRequest>);
