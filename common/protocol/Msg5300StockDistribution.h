#pragma once
// Game message 5319: a village stock offering (share distribution) opens, to everybody or to the
// village's residents.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/protocol/SharedTypes.h"

constexpr UI16 GAMEMSG_RESPONSE_STOCKDISTRIBUTION = 5319;

struct sMsgStockDistribution {
    SI32 siVillage;
    SI32 siTotal;
    SI32 siBatch;
    UI8 uiPad12[4];
    SI64 siPrice;
    UI8 uiResidentsOnly;
    UI8 uiPad25[7];
};
VARDUN_WIRE_RECORD(sMsgStockDistribution, 32);
static_assert(offsetof(sMsgStockDistribution, siBatch) == 8 && offsetof(sMsgStockDistribution, siPrice) == 16 &&
              offsetof(sMsgStockDistribution, uiResidentsOnly) == 24);

// 5320: shares bought in the offering; the offer's flag goes back in the low byte of the last word.
struct sRequest_StockDistribution {
    SI32 siVillage;
    SI32 siAmount;
    UI8 uiOfferFlag;
    UI8 uiReserved[3];
};
VARDUN_WIRE_RECORD(sRequest_StockDistribution, 12);
static_assert(offsetof(sRequest_StockDistribution, siAmount) == 4 && offsetof(sRequest_StockDistribution, uiOfferFlag) == 8);
