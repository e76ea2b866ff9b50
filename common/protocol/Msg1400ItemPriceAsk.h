#pragma once
// 1408: a window asks the price of an item; the answer (1405) names the window again.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_ITEMPRICE = 1408;

struct sItemPriceRequest {
    SI16 siItemUnique;
    UI8 uiPad[2];
    SI32 siWindowId;
};
static_assert(sizeof(sItemPriceRequest) == 8 && offsetof(sItemPriceRequest, siWindowId) == 4 &&
              std::is_trivially_copyable_v<sItemPriceRequest>);

// 1405: the item's current price for the asking window (0 with the market's list).
struct sItemPriceAnswer {
    SI16 siItemUnique;
    UI8 uiPad2[6];
    SI64 siPrice;
    SI32 siWindowId;
    UI8 uiPad20[4];
};
static_assert(sizeof(sItemPriceAnswer) == 24 && offsetof(sItemPriceAnswer, siPrice) == 8 &&
              offsetof(sItemPriceAnswer, siWindowId) == 16 && std::is_trivially_copyable_v<sItemPriceAnswer>);
