#pragma once
// Database-manager requests of the world money market: a sell order offered cheaper.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_WORLDMONEY_REDUCEPRICE = 522;

struct sDBRequest_WorldMoneyReducePrice {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siOrderIndex;
    UI8 uiPad12[4];
    SI64 siPrice;
    SI32 siDate;
    SI32 siPersonID;
    SI64 siAmount;

    sDBRequest_WorldMoneyReducePrice() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_WorldMoneyReducePrice, 40);
static_assert(offsetof(sDBRequest_WorldMoneyReducePrice, siOrderIndex) == 8 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siPrice) == 16 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siDate) == 24 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siPersonID) == 28 &&
              offsetof(sDBRequest_WorldMoneyReducePrice, siAmount) == 32);
