#pragma once
// Game messages of the summon market that the game systems send.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_SUMMONMARKET_MYORDER = 2302;  // SI32 0
