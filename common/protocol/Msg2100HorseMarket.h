#pragma once
// Block 2100: the horse market window's requests (the answers are read in Msg1900HuntPostMarkets.h).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER = 2100;  // SI32 0
constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_MYORDER = 2102;      // SI32 0
constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST = 2104;    // sHorseMarketQuery
constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_SELL = 2106;         // sHorseMarketSell
constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_BUY = 2108;          // sHorseMarketBuy
constexpr UI16 GAMEMSG_REQUEST_HORSEMARKET_SETFEE = 2110;       // cltFee, the rate only

// 2104: the orders of one horse type in one price band (0..6).
struct sHorseMarketQuery {
    SI32 siHorseType;
    SI32 siPriceBand;
};
VARDUN_WIRE_RECORD(sHorseMarketQuery, 8);

// 2106: the horse of the person's list (0..4) put on sale at the price.
struct sHorseMarketSell {
    SI16 siHorseIndex;
    UI8 uiPad[6];
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sHorseMarketSell, 16);
static_assert(offsetof(sHorseMarketSell, siPrice) == 8);

// 2108: the first two words of the order bought.
struct sHorseMarketBuy {
    SI32 siOrderIndex;
    SI32 siSellerPersonID;
};
VARDUN_WIRE_RECORD(sHorseMarketBuy, 8);
