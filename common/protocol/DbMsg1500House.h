#pragma once
// Database-manager requests of the houses' server step: the monthly rent, the end of a contract, a
// stabled horse stored again and a storage item used as horse food. Zero-filled; the constructor sets
// the header.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/records/HorseRecord.h"
#include "common/records/RecordBase.h"

constexpr UI16 DBMSG_REQUEST_HOUSE_RENT = 1522;
constexpr UI16 DBMSG_REQUEST_HOUSE_CONTRACTEND = 1524;
constexpr UI16 DBMSG_REQUEST_HOUSE_SETHORSE = 1532;
constexpr UI16 DBMSG_REQUEST_HOUSE_USEITEM = 1534;

// 1522: the rent due from a tenant.
struct sDBRequest_HouseRent {
    sPacketHeader clHeader;
    UI8 uiPad5;
    SI16 siZero;
    SI32 siPersonID;
    UI8 uiPad12[4];
    SI64 siRent;
    SI32 siVillage;
    SI32 siHouseIndex;

    sDBRequest_HouseRent() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_RENT;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseRent, 32);
static_assert(offsetof(sDBRequest_HouseRent, siZero) == 6 && offsetof(sDBRequest_HouseRent, siPersonID) == 8 &&
              offsetof(sDBRequest_HouseRent, siRent) == 16 && offsetof(sDBRequest_HouseRent, siVillage) == 24 &&
              offsetof(sDBRequest_HouseRent, siHouseIndex) == 28);

// 1524: a contract ended; the name stays empty.
struct sDBRequest_HouseContractEnd {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siPersonID;
    SI32 siReason;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siZero[2];
    char szName[20];
    UI8 uiPad52[4];

    sDBRequest_HouseContractEnd() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_CONTRACTEND;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseContractEnd, 56);
static_assert(offsetof(sDBRequest_HouseContractEnd, siPersonID) == 8 &&
              offsetof(sDBRequest_HouseContractEnd, siReason) == 12 &&
              offsetof(sDBRequest_HouseContractEnd, siHouseIndex) == 20 &&
              offsetof(sDBRequest_HouseContractEnd, szName) == 32);

// 1532: a stabled horse stored as it now is.
struct sDBRequest_HouseSetHorse {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI32 siStall;
    cltHorse clHorse;

    sDBRequest_HouseSetHorse() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_SETHORSE;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseSetHorse, 128);
static_assert(offsetof(sDBRequest_HouseSetHorse, siCharID) == 8 && offsetof(sDBRequest_HouseSetHorse, siStall) == 24 &&
              offsetof(sDBRequest_HouseSetHorse, clHorse) == 28);

// 1534: a number of a storage slot's item used up.
struct sDBRequest_HouseUseItem {
    sPacketHeader clHeader;
    UI8 uiPad5[3];
    SI32 siCharID;
    SI32 siPersonID;
    SI32 siVillage;
    SI32 siHouseIndex;
    SI16 siSlot;
    SI16 siItemUnique;
    SI16 siUsed;
    UI8 uiPad30[2];

    sDBRequest_HouseUseItem() {
        ZeroRecord(this);
        clHeader.uiSize = sizeof *this;
        clHeader.uiType = DBMSG_REQUEST_HOUSE_USEITEM;
    }
};
VARDUN_WIRE_RECORD(sDBRequest_HouseUseItem, 32);
static_assert(offsetof(sDBRequest_HouseUseItem, siSlot) == 24 && offsetof(sDBRequest_HouseUseItem, siItemUnique) == 26 &&
              offsetof(sDBRequest_HouseUseItem, siUsed) == 28);
