#pragma once
// Block 6200: friends, the king election and the daily quest.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_BALLOTBOX = 6220;   // header only
constexpr UI16 kStatusRequest6229 = 6229;          // a char unique, 16 bits
constexpr UI16 GAMEMSG_REQUEST_POLLINGGATE = 6233; // header only
