#pragma once
// Block 5300: merchants.
#include "NLib/NDataTypes.h"

constexpr UI16 MSG_MERCHANT_SELL = 5300;
// The foreign merchant's requests, and 7229 its price for one item.
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_BUYINFO = 5301;      // SI16 merchant number
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_CASHITEMINFO = 5303;  // SI32 item type
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM = 5305;
constexpr UI16 GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE = 7229;
