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


// ---- the land's answers (2301-2317); the mine's are the same records at the types + 300 ----
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/DbMsg5300StructureIncome.h"  // kStrInfoWireSize

constexpr UI16 DBMSG_RESPONSE_MANYLANDUNIT = 2301;
constexpr UI16 DBMSG_RESPONSE_LAND_SETINFO = 2303;
constexpr UI16 DBMSG_RESPONSE_LAND_APPLY = 2305;
constexpr UI16 DBMSG_RESPONSE_LAND_APPLYCANCEL = 2307;
constexpr UI16 DBMSG_RESPONSE_LANDAPPLYERLIST = 2309;
constexpr UI16 DBMSG_RESPONSE_LAND_APPLYREMOVE = 2311;
constexpr UI16 DBMSG_RESPONSE_LAND_RENT = 2313;
constexpr UI16 DBMSG_RESPONSE_LAND_PAYRENT = 2315;
constexpr UI16 DBMSG_RESPONSE_LAND_RECALL = 2317;
constexpr UI16 DBMSG_RESPONSE_HOUSE_DIRECTRENT = 5201;
constexpr UI16 kMineTypeOffset = 300;
constexpr SI32 kRentPlots = 50;

// 2303: the unit's structure information, whole (the protocol layer keeps it as bytes).
struct sDBResponse_LandSetInfo {
    sDBRentHead clHead;
    SI32 siVillage;
    alignas(8) UI8 uiStrInfo[kStrInfoWireSize];
};
VARDUN_WIRE_RECORD(sDBResponse_LandSetInfo, 16 + kStrInfoWireSize);
static_assert(offsetof(sDBResponse_LandSetInfo, uiStrInfo) == 16);

// 2305: an application; the contract's date (at 60) is not used.
struct sDBResponse_LandApply {
    sDBRentHead clHead;
    SI32 siVillage;
    UI8 uiPad16[4];
    sPersonIdName clPerson;
    UI8 uiPad44[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sDBResponse_LandApply, 64);
static_assert(offsetof(sDBResponse_LandApply, clPerson) == 20 && offsetof(sDBResponse_LandApply, clContract) == 48);

// 2307: an application withdrawn.
struct sDBResponse_LandApplyCancel {
    sDBRentHead clHead;
    SI32 siVillage;
    SI32 siPersonID;
};
VARDUN_WIRE_RECORD(sDBResponse_LandApplyCancel, 20);

// 2313: a plot rented (1) or refused (-1, -2).
struct sDBResponse_LandRent {
    sDBRentHead clHead;
    sPersonIdName clPerson;
    SI32 siVillage;
    SI32 siPlot;
    UI8 uiPad44[4];
    cltRentContract clContract;
};
VARDUN_WIRE_RECORD(sDBResponse_LandRent, 64);
static_assert(offsetof(sDBResponse_LandRent, siVillage) == 36 && offsetof(sDBResponse_LandRent, clContract) == 48);

// 2317: a plot recalled.
struct sDBResponse_LandRecall {
    sDBRentHead clHead;
    SI32 siPersonID;
    SI32 siReason;
    SI32 siVillage;
    SI32 siPlot;
};
VARDUN_WIRE_RECORD(sDBResponse_LandRecall, 28);

// 5201: a free house rented directly at the posted terms.
struct sDBResponse_HouseDirectRent {
    sDBRentHead clHead;
    sPersonIdName clPerson;
    SI32 siVillage;
    SI32 siConfirmation;
    SI32 siHouseIndex;
    cltRentContract clContract;
    SI64 siBankMoney;
};
VARDUN_WIRE_RECORD(sDBResponse_HouseDirectRent, 72);
static_assert(offsetof(sDBResponse_HouseDirectRent, siHouseIndex) == 44 &&
              offsetof(sDBResponse_HouseDirectRent, clContract) == 48 && offsetof(sDBResponse_HouseDirectRent, siBankMoney) == 64);

// Letters 36 (land) and 47 (mine): a plot recalled.
struct sLetterRecalled {
    explicit sLetterRecalled(UI16 kind) : uiKind(kind) {}
    UI16 uiKind;
    UI16 uiSize = sizeof(sLetterRecalled);
    SI32 siReason = 0;
    SI32 siVillage = 0;
    SI32 siPlot = 0;
};
VARDUN_WIRE_RECORD(sLetterRecalled, 16);
// The land's rental requests (layouts shared with the houses').
constexpr UI16 DBMSG_REQUEST_LAND_SETCONTRACT = 2302;
constexpr UI16 DBMSG_REQUEST_LAND_APPLY = 2304;
constexpr UI16 DBMSG_REQUEST_LAND_CANCELAPPLY = 2306;
constexpr UI16 DBMSG_REQUEST_LAND_DELETEAPPLYER = 2310;
constexpr UI16 DBMSG_REQUEST_LAND_RENTOUT = 2312;
