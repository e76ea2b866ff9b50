#pragma once
// The village market: goods put up for sale with the market's fee, the orders of an item listed in
// pages of ten, purchases (through the server's purchase, which the market's own buying shares),
// goods taken back, the market chief's fee and an item's price.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"


ServerRequestRows MarketRequestRows();
