#pragma once
// Database-manager request 1912: a horse-market order stored with its stepped price.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_HORSEMARKET_UPDATEORDER = 1912;

// A sell order of the horse market: its place in the table, the seller (0: a free place), the price,
// the date of its last price step and the horse.
struct cltHorseMarketOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    cltHorse clHorse;
};
VARDUN_WIRE_RECORD(cltHorseMarketOrder, 120);
static_assert(offsetof(cltHorseMarketOrder, siPrice) == 8 && offsetof(cltHorseMarketOrder, clHorse) == 20);

struct sDBRequest_HorseMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltHorseMarketOrder clOrder;

    sDBRequest_HorseMarketUpdateOrder() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HORSEMARKET_UPDATEORDER;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HorseMarketUpdateOrder, 136);
static_assert(offsetof(sDBRequest_HorseMarketUpdateOrder, siPlace) == 8 &&
              offsetof(sDBRequest_HorseMarketUpdateOrder, clOrder) == 16);
