#pragma once
// Block 6800: the warp to a listed person.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

constexpr UI16 GAMEMSG_REQUEST_WARPTOPERSON = 6809;
constexpr SI16 kWarpToPersonFriend = 2;  // the person is a friend of the list

struct sWarpToPerson {
    SI32 siPersonId;
    SI16 siMode;
    UI8 uiReserved[2];
};
VARDUN_WIRE_RECORD(sWarpToPerson, 8);
static_assert(offsetof(sWarpToPerson, siMode) == 4);
