#pragma once
// The village market: goods put up for sale with the market's fee, the orders of an item listed in
// pages of ten, purchases, goods taken back, the market chief's fee and an item's price. The
// purchase also serves the market's own buying.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

struct cltTradeOrder;

ServerRequestRows MarketRequestRows();

// The purchase of a stored sell order (the requested order's index): a buyer (id above 0) must
// quote its price and kind, afford the amount and have room; the market's own purchase (buyer 0,
// village 0, kind 2) takes the order as it is. False when refused.
bool MarketBuy(cltServer* server, SI32 buyerId, SI32 village, const cltTradeOrder& order, SI16 kind);
