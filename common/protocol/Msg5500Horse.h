#pragma once
// Block 5500: riding and naming horses.
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_RIDEHORSE = 5500;    // the current horse's index
constexpr UI16 GAMEMSG_REQUEST_UNRIDEHORSE = 5502;  // the current horse's index
constexpr UI16 GAMEMSG_REQUEST_CHANGEHORSENAME = 5505;  // sMsgHorseName

struct sMsgHorseName {
    SI16 siHorseIndex;
    char szName[12];
};
static_assert(sizeof(sMsgHorseName) == 14 && std::is_trivially_copyable_v<sMsgHorseName>);
