#pragma once
// The handlers of the stock exchange, the market and the real-estate market: their managers' lists
// and orders, the trade notices and the item prices.
#include <cstddef>

#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows StockHandlerRows();
// The stock trade notice of the body of 1317: the bracketed village name, then the text of each
// nonzero amount; false when the village has no name.
bool MakeStockTradeNotice(cltClient* client, const UI8* body, UI32 size, char* text, size_t textSize);
