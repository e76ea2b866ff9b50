#pragma once
// Block 7900: event quests, auction, the seasonal events, the mission quest, the empire.
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_HALLOWEEN = 7910;
