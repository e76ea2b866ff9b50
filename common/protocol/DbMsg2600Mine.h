#pragma once
// Database-manager requests of the mine rentals' monthly step: 2614 the rent of a place, 2616 the
// end of its contract. Zero-filled; the constructor sets the header.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_MINE_PAYRENT = 2614;
constexpr UI16 DBMSG_REQUEST_MINE_CONTRACTEND = 2616;

struct sDBRequest_MinePayRent {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI64 siRent;
    SI32 siVillage;
    SI32 siPlace;

    sDBRequest_MinePayRent() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_MINE_PAYRENT;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_MinePayRent, 32);
static_assert(offsetof(sDBRequest_MinePayRent, siPersonID) == 8 && offsetof(sDBRequest_MinePayRent, siRent) == 16 &&
              offsetof(sDBRequest_MinePayRent, siPlace) == 28);

struct sDBRequest_MineContractEnd {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siReason;
    SI32 siVillage;
    SI32 siPlace;

    sDBRequest_MineContractEnd() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_MINE_CONTRACTEND;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_MineContractEnd, 24);
static_assert(offsetof(sDBRequest_MineContractEnd, siReason) == 12 && offsetof(sDBRequest_MineContractEnd, siPlace) == 20);
// The mine's rental requests (layouts shared with the houses').
constexpr UI16 DBMSG_REQUEST_MINE_SETCONTRACT = 2602;
constexpr UI16 DBMSG_REQUEST_MINE_APPLY = 2604;
constexpr UI16 DBMSG_REQUEST_MINE_CANCELAPPLY = 2606;
constexpr UI16 DBMSG_REQUEST_MINE_DELETEAPPLYER = 2610;
constexpr UI16 DBMSG_REQUEST_MINE_RENTOUT = 2612;
