#pragma once
// Database-manager request 2112: a summon-market order stored with its stepped price. The
// summon-hero market's orders and request have the same form.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/DateMoney.h"
#include "common/records/RecordBase.h"
#include "common/records/SummonInfo.h"

constexpr UI16 DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER = 2112;

// A sell order of a summon: place, seller (0: a free place), price, date of the last price step,
// the summon and the person the seller reserved the sale for (0: anyone).
struct cltSummonMarketOrder {
    SI32 siIndex;
    SI32 siPersonID;
    SI64 siPrice;
    cltDate clDate;
    UI8 uiPad20[4];
    sSummon clSummon;
    SI32 siReservedPersonID;
    UI8 uiPad116[4];
};
VARDUN_WIRE_RECORD(cltSummonMarketOrder, 120);
static_assert(offsetof(cltSummonMarketOrder, clSummon) == 24 &&
              offsetof(cltSummonMarketOrder, siReservedPersonID) == 112);

struct sDBRequest_SummonMarketUpdateOrder {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPlace;
    UI8 uiPad12[4];
    cltSummonMarketOrder clOrder;

    explicit sDBRequest_SummonMarketUpdateOrder(UI16 type = DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER) {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = type;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_SummonMarketUpdateOrder, 136);
static_assert(offsetof(sDBRequest_SummonMarketUpdateOrder, clOrder) == 16);
