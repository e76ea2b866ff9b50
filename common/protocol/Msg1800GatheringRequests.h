#pragma once
// Block 1800 as the client sends it: automatic fishing, starting farming and mining and paying the
// land and mine rents. Bodies follow the 5-byte message header and are copied in, never cast.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_FISHING_AUTO = 1800;        // sFishingAutoRequest
constexpr UI16 GAMEMSG_REQUEST_FARMING_START = 1812;       // sFarmingStartRequest
constexpr UI16 GAMEMSG_REQUEST_FARMING_PAYRENT = 1815;     // sLandRentRequest
constexpr UI16 GAMEMSG_REQUEST_MINING_START = 1816;        // sMiningStartRequest
constexpr UI16 GAMEMSG_REQUEST_MINING_PAYRENT = 1819;      // sMineRentRequest

struct sFishingAutoRequest {
    UI8 uiReserved;
    UI8 uiOn;
};
VARDUN_WIRE_RECORD(sFishingAutoRequest, 2);

struct sFarmingStartRequest {
    SI16 siCrop;
};
VARDUN_WIRE_RECORD(sFarmingStartRequest, 2);

struct sMiningStartRequest {
    SI16 siVillage;
    UI8 uiReserved[2];
    SI32 siFieldObject;
};
VARDUN_WIRE_RECORD(sMiningStartRequest, 8);
static_assert(offsetof(sMiningStartRequest, siFieldObject) == 4);

// 1815: the fee and the value of the rent offer.
struct sLandRentRequest {
    SI64 siFee;
    SI16 siValue;
    UI8 uiReserved[6];
};
VARDUN_WIRE_RECORD(sLandRentRequest, 16);
static_assert(offsetof(sLandRentRequest, siValue) == 8);

// 1819: the fee and the mine tile's field-object value.
struct sMineRentRequest {
    SI64 siFee;
    SI32 siFieldObject;
    UI8 uiReserved[4];
};
VARDUN_WIRE_RECORD(sMineRentRequest, 16);
static_assert(offsetof(sMineRentRequest, siFieldObject) == 8);
