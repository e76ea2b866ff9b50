#pragma once
// Block 7000: personal shops.
#include "NLib/NDataTypes.h"

constexpr UI16 kStatusRequest7000 = 7000;          // a char unique, 16 bits
constexpr UI16 kMsgCommand107 = 7002;
constexpr UI16 GAMEMSG_REQUEST_SHOP_CLOSE = 7008;  // the player's char unique, 16 bits
