#pragma once
// Database-manager requests of the farm-land rentals' monthly step: 2314 the rent of a place, 2316
// the end of its contract. Zero-filled; the constructor sets the header.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_LAND_PAYRENT = 2314;
constexpr UI16 DBMSG_REQUEST_LAND_CONTRACTEND = 2316;

struct sDBRequest_LandPayRent {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI64 siRent;
    SI32 siVillage;
    SI32 siPlace;

    sDBRequest_LandPayRent() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_LAND_PAYRENT;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_LandPayRent, 32);
static_assert(offsetof(sDBRequest_LandPayRent, siPersonID) == 8 && offsetof(sDBRequest_LandPayRent, siRent) == 16 &&
              offsetof(sDBRequest_LandPayRent, siPlace) == 28);

struct sDBRequest_LandContractEnd {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siReason;
    SI32 siVillage;
    SI32 siPlace;

    sDBRequest_LandContractEnd() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_LAND_CONTRACTEND;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_LandContractEnd, 24);
static_assert(offsetof(sDBRequest_LandContractEnd, siReason) == 12 && offsetof(sDBRequest_LandContractEnd, siPlace) == 20);
