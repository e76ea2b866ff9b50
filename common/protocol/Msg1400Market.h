#pragma once
// Block 1400: the village market window's requests (the answers are the order pages 1402, the
// structure result values and the person record).
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

constexpr UI16 GAMEMSG_REQUEST_CANCELMARKETORDER = 1400;  // sMarketOrderCancel
constexpr UI16 GAMEMSG_REQUEST_MARKETORDERLIST = 1401;    // sMarketOrderListRequest
constexpr UI16 GAMEMSG_REQUEST_SELLITEMONMARKET = 1403;   // cltTradeOrder, an item order
constexpr UI16 GAMEMSG_REQUEST_BUYFROMMARKET = 1404;      // cltTradeOrder, the order bought from
constexpr UI16 GAMEMSG_REQUEST_SETMARKETFEE = 1407;       // cltFee, the rate only

// 1401: the orders of one item, at most the price condition when it is above 0.
struct sMarketOrderListRequest {
    SI16 siItemUnique;
    UI8 uiPad[6];
    SI64 siPriceCondition;
};
static_assert(sizeof(sMarketOrderListRequest) == 16 && offsetof(sMarketOrderListRequest, siPriceCondition) == 8);
static_assert(std::is_trivially_copyable_v<sMarketOrderListRequest>);

// 1400: an item taken back off sale from one storage slot.
struct sMarketOrderCancel {
    SI32 siZero;
    SI32 siSlot;   // 0..7
    SI32 siPile;   // 1: the item stacks
    cltItem clItem;  // the count is the amount taken back
    SI32 siMinusOne;
    cltItem clSecond;
};
static_assert(sizeof(sMarketOrderCancel) == 184 && offsetof(sMarketOrderCancel, clItem) == 12 &&
              offsetof(sMarketOrderCancel, siMinusOne) == 96 && offsetof(sMarketOrderCancel, clSecond) == 100);
static_assert(std::is_trivially_copyable_v<sMarketOrderCancel>);
