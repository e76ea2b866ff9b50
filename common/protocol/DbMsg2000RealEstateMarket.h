#pragma once
// Database-manager requests of the real-estate market: 2010 cancels an order whose seller no longer
// rents the house, 2014 stores an order with its stepped price.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_REALESTATEMARKET_CANCELORDER = 2010;
constexpr UI16 DBMSG_REQUEST_REALESTATEMARKET_UPDATEORDER = 2014;

// A sell order of a rented house: place, seller (0: a free place), price, date of the last price
// step, the house's village and index, and one further value.
struct cltRealEstateOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siValue;
};
VARDUN_WIRE_RECORD(cltRealEstateOrder, 32);
static_assert(offsetof(cltRealEstateOrder, clDate) == 16 && offsetof(cltRealEstateOrder, siHouseIndex) == 24);

struct sDBRequest_RealEstateMarketCancelOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siIndex;
    SI32 siPersonID;

    sDBRequest_RealEstateMarketCancelOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_REALESTATEMARKET_CANCELORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketCancelOrder, 16);
static_assert(offsetof(sDBRequest_RealEstateMarketCancelOrder, siIndex) == 8);

// The order's first 28 bytes at 16; its last 4 are not set.
struct sDBRequest_RealEstateMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltRealEstateOrder clOrder;

    sDBRequest_RealEstateMarketUpdateOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_REALESTATEMARKET_UPDATEORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_RealEstateMarketUpdateOrder, 48);
static_assert(offsetof(sDBRequest_RealEstateMarketUpdateOrder, clOrder) == 16);
