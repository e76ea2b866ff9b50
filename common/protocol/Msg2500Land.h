#pragma once
// Block 2500: the land's lists of the open village (header, SI32 village).
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_LAND_UNITLIST = 2501;
constexpr UI16 GAMEMSG_REQUEST_LAND_CONTRACTLIST = 2503;
constexpr UI16 GAMEMSG_REQUEST_LAND_APPLYERLIST = 2505;
