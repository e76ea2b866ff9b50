#pragma once
// Block 2800: the mine's lists of the open village (header, SI32 village).
#include "NLib/NDataTypes.h"

constexpr UI16 GAMEMSG_REQUEST_MINE_UNITLIST = 2801;
constexpr UI16 GAMEMSG_REQUEST_MINE_CONTRACTLIST = 2803;
constexpr UI16 GAMEMSG_REQUEST_MINE_APPLYERLIST = 2805;

// The mine window's requests (bodies as the land's).
constexpr UI16 GAMEMSG_REQUEST_MINE_SETCONTRACT = 2800;   // sLandTerms (chief)
constexpr UI16 GAMEMSG_REQUEST_MINE_APPLY = 2807;         // the offered cltRentContract
constexpr UI16 GAMEMSG_REQUEST_MINE_APPLYCANCEL = 2809;   // none read
constexpr UI16 GAMEMSG_REQUEST_MINE_RENT = 2811;          // sLandRent (chief)
constexpr UI16 GAMEMSG_REQUEST_MINE_CLEARAPPLYER = 2813;  // UI8 the applicant place (chief)
