#pragma once
// Block 1500: house rental, house storage and the stable.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"
#include "common/records/cltItem.h"
#include "common/protocol/SharedTypes.h"

// The house lists of the open village: renters, contracts, applicants (header, SI32 village).
constexpr UI16 GAMEMSG_REQUEST_HOUSE_UNITLIST = 1501;
constexpr UI16 GAMEMSG_REQUEST_HOUSE_CONTRACTLIST = 1503;
constexpr UI16 GAMEMSG_REQUEST_HOUSE_APPLYERLIST = 1505;

constexpr UI16 MSG_HOUSE_1514 = 1514;
constexpr UI16 MSG_HOUSE_1515 = 1515;
constexpr UI16 MSG_HOUSE_1516 = 1516;

// The rental window's requests.
constexpr UI16 GAMEMSG_REQUEST_HOUSE_SETCONTRACT = 1500;  // sHouseTerms (chief)
constexpr UI16 GAMEMSG_REQUEST_HOUSE_APPLY = 1507;        // sHouseTerms
constexpr UI16 GAMEMSG_REQUEST_HOUSE_APPLYCANCEL = 1508;  // SI32 village
constexpr UI16 GAMEMSG_REQUEST_HOUSE_RENT = 1509;         // sHouseRent (chief)
constexpr UI16 GAMEMSG_REQUEST_HOUSE_CLEARAPPLYERS = 1510;  // SI32 the chosen applicant's index (chief)
constexpr UI16 GAMEMSG_REQUEST_HOUSE_ENTER = 1512;        // sHousePlace
constexpr UI16 GAMEMSG_REQUEST_HOUSE_RECALL = 7232;       // sHousePlace
constexpr UI16 GAMEMSG_REQUEST_HOUSE_RECALL_OK = 7234;    // sHousePlace

// 1500 and 1507: the village and a rent contract (fee, period, date word).
struct sHouseTerms {
    SI32 siVillageUnique;
    SI32 siPad;
    SI64 siRentFee;
    SI32 siRentPeriod;
    UI32 uiDate;
};
VARDUN_WIRE_RECORD(sHouseTerms, 24);
static_assert(offsetof(sHouseTerms, siRentFee) == 8 && offsetof(sHouseTerms, uiDate) == 20);

// 1509: the applicant given the house.
struct sHouseRent {
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sHouseRent, 12);

// 1512, 7232 and 7234: one house of a village.
struct sHousePlace {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
};
VARDUN_WIRE_RECORD(sHousePlace, 8);

// The stable's requests.

// 1518 and 1522: a place of a house's stable and, taking out, its horse's kind.
struct sHouseStablePlace {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
    SI16 siPlace;
    SI16 siHorseType;
};
VARDUN_WIRE_RECORD(sHouseStablePlace, 12);
static_assert(offsetof(sHouseStablePlace, siPlace) == 8 && offsetof(sHouseStablePlace, siHorseType) == 10);

// 1520: the player's current horse into a place.
struct sHouseStableIn {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
    SI16 siHorseIndex;
    SI16 siHorseType;
    SI32 siPlace;
};
VARDUN_WIRE_RECORD(sHouseStableIn, 16);
static_assert(offsetof(sHouseStableIn, siHorseIndex) == 8 && offsetof(sHouseStableIn, siPlace) == 12);

// The store room's, stables' and second-hand shop's requests (1512, 1514, 1515, 7232 and 7234 above).
constexpr UI16 GAMEMSG_REQUEST_HOUSE_BUILDSTABLE = 1518;  // also called GAMEMSG_REQUEST_HOUSE_STABLE_OPEN
constexpr UI16 GAMEMSG_REQUEST_HOUSE_PUTHORSE = 1520;  // also called GAMEMSG_REQUEST_HOUSE_STABLE_IN
constexpr UI16 GAMEMSG_REQUEST_HOUSE_TAKEHORSE = 1522;  // also called GAMEMSG_REQUEST_HOUSE_STABLE_OUT
constexpr UI16 GAMEMSG_REQUEST_HOUSE_BUILDSECONDHAND = 1526;   // sHousePlace
constexpr UI16 GAMEMSG_REQUEST_HOUSE_DISMANTLEPREVIEW = 1528;  // cltItem
constexpr UI16 GAMEMSG_REQUEST_HOUSE_DISMANTLE = 1530;         // sHouseDismantle
constexpr UI16 GAMEMSG_RESPONSE_HOUSE_DISMANTLEPREVIEW = 1529;  // shares its number with GAMEMSG_RESPONSE_HOUSEUSERINFO

// 1514 and 1515: an item with its count moved between an inventory slot (1514) or a storage slot
// (1515) and one house.
struct sHouseItemMove {
    SI32 siCode;
    SI32 siSlot;
    SI32 siPad8;
    SI32 siVillageUnique;
    SI32 siHouseIndex;
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sHouseItemMove, 104);
static_assert(offsetof(sHouseItemMove, siVillageUnique) == 12 && offsetof(sHouseItemMove, clItem) == 20);

// 1530: a stored item and its count to dismantle.
struct sHouseDismantle {
    SI32 siVillageUnique;
    SI32 siHouseIndex;
    SI16 siSlot;
    UI8 uiPad10[2];
    cltItem clItem;
};
VARDUN_WIRE_RECORD(sHouseDismantle, 96);
static_assert(offsetof(sHouseDismantle, clItem) == 12);
