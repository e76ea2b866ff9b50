#pragma once
// Block 2800: the mine's lists of the open village (header, SI32 village).
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MINE_UNITLIST = 2801;
constexpr UI16 GAMEMSG_REQUEST_MINE_CONTRACTLIST = 2803;
constexpr UI16 GAMEMSG_REQUEST_MINE_APPLYERLIST = 2805;
