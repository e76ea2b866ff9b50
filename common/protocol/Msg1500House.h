#pragma once
// Block 1500: house rental, house storage and the stable.
#include "NLib/NDataTypes.h"

// The house lists of the open village: renters, contracts, applicants (header, SI32 village).
constexpr UI16 GAMEMSG_REQUEST_HOUSE_UNITLIST = 1501;
constexpr UI16 GAMEMSG_REQUEST_HOUSE_CONTRACTLIST = 1503;
constexpr UI16 GAMEMSG_REQUEST_HOUSE_APPLYERLIST = 1505;

constexpr UI16 MSG_HOUSE_1514 = 1514;
constexpr UI16 MSG_HOUSE_1515 = 1515;
constexpr UI16 MSG_HOUSE_1516 = 1516;
