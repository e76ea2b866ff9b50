/*
 * Lays out two request records whose field offsets are checked at compile time. Each constructor
 * only zeroes its record, header included, so the code that builds one must still fill in the
 * header's size and type.
 */
#pragma once
// Database-manager block 1300: new shares issued by the stock exchange, and an offering's end.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_ISSUESTOCK = 1314;
constexpr UI16 DBMSG_REQUEST_STOCKOFFERINGEND = 1322;

struct sDBRequest_IssueStock {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siAmount;
    SI32 siDate;
    // siDate ends at 20 and the SI64 needs an 8-byte boundary, so these bytes put siPrice at 24.
    UI8 uiPad20[4];
    SI64 siPrice;

    sDBRequest_IssueStock() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_IssueStock, 32);
static_assert(offsetof(sDBRequest_IssueStock, siVillage) == 8 && offsetof(sDBRequest_IssueStock, siAmount) == 12 &&
              offsetof(sDBRequest_IssueStock, siDate) == 16 && offsetof(sDBRequest_IssueStock, siPrice) == 24);

struct sDBRequest_StockOfferingEnd {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;

    sDBRequest_StockOfferingEnd() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StockOfferingEnd, 12);
static_assert(offsetof(sDBRequest_StockOfferingEnd, siVillage) == 8);
