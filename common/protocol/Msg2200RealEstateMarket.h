#pragma once
// Block 2200: the real-estate market window's requests (the answers are read in Msg1300StockMarket.h).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_REALESTATE_CANCELORDER = 2200;  // sRealEstateHouse
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_MYORDERS = 2202;     // SI32 0
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_ORDERLIST = 2204;    // SI32 0
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_SELL = 2206;         // sRealEstateSell
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_BUY = 2208;          // sRealEstateBuy
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_SETFEE = 2210;       // cltFee, the rate only
constexpr UI16 GAMEMSG_REQUEST_REALESTATE_INFO = 2211;         // sRealEstateHouse

// 2200 and 2211: one house of a village.
struct sRealEstateHouse {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sRealEstateHouse, 8);

// 2206: the rented house put on sale at the price.
struct sRealEstateSell {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
    SI64 siPrice;
};
VARDUN_WIRE_RECORD(sRealEstateSell, 16);
static_assert(offsetof(sRealEstateSell, siPrice) == 8);

// 2208: the order bought and its house.
struct sRealEstateBuy {
    SI32 siOrderIndex;
    SI32 siVillageUnique;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sRealEstateBuy, 12);
