#pragma once
// Block 5500: riding and naming horses.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_RIDEHORSE = 5500;    // the current horse's index
constexpr UI16 GAMEMSG_REQUEST_UNRIDEHORSE = 5502;  // the current horse's index
