#pragma once
// Block 2500: the land's lists of the open village (header, SI32 village).
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_LAND_UNITLIST = 2501;
constexpr UI16 GAMEMSG_REQUEST_LAND_CONTRACTLIST = 2503;
constexpr UI16 GAMEMSG_REQUEST_LAND_APPLYERLIST = 2505;

// The land window's requests.
constexpr UI16 GAMEMSG_REQUEST_LAND_SETCONTRACT = 2500;   // sLandTerms (chief)
constexpr UI16 GAMEMSG_REQUEST_LAND_APPLY = 2507;         // the offered cltRentContract
constexpr UI16 GAMEMSG_REQUEST_LAND_APPLYCANCEL = 2509;   // SI32 0
constexpr UI16 GAMEMSG_REQUEST_LAND_RENT = 2511;          // sLandRent (chief)
constexpr UI16 GAMEMSG_REQUEST_LAND_CLEARAPPLYER = 2513;  // SI32 the chosen applicant's index (chief)

// 2500: the village and the new contract's fee and period.
struct sLandTerms {
    SI32 siVillageUnique;
    SI32 siPad;
    SI64 siRentFee;
    SI32 siRentPeriod;
    SI32 siPad2;
};
VARDUN_WIRE_RECORD(sLandTerms, 24);
static_assert(offsetof(sLandTerms, siRentFee) == 8 && offsetof(sLandTerms, siRentPeriod) == 16);

// 2511: the applicant given the plot.
struct sLandRent {
    SI32 siPersonID;
    SI32 siVillageUnique;
    SI32 siPlace;
};
VARDUN_WIRE_RECORD(sLandRent, 12);
