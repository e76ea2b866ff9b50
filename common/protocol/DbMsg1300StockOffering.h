/*
 * Lays out one 40-byte request with its offsets pinned at compile time; construction leaves every
 * field 0, so the sender fills in the header as well as the values.
 */
#pragma once
// Database-manager block 1300: opening a village stock offering.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_STOCKOFFERING = 1328;

struct sDBRequest_StockOffering {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siVillage;
    SI32 siTotal;
    SI32 siBatch;
    UI8 uiPad20[4];
    SI64 siPrice;
    UI8 uiResidentsOnly;
    UI8 uiOpen;
    // The two flags end at 34, so two bytes bring the SI32 to 36 and the record to 40.
    UI8 uiPad34[2];
    SI32 siResidentsVillage;

    sDBRequest_StockOffering() { ZeroRecord(this); }
};
VARDUN_WIRE_RECORD(sDBRequest_StockOffering, 40);
static_assert(offsetof(sDBRequest_StockOffering, siVillage) == 8 && offsetof(sDBRequest_StockOffering, siBatch) == 16 &&
              offsetof(sDBRequest_StockOffering, siPrice) == 24 && offsetof(sDBRequest_StockOffering, uiResidentsOnly) == 32 &&
              offsetof(sDBRequest_StockOffering, uiOpen) == 33 && offsetof(sDBRequest_StockOffering, siResidentsVillage) == 36);
