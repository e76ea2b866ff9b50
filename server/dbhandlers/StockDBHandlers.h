#pragma once
// The stock exchange's answers: the order book loaded, orders placed and cancelled, the trade chain
// that matches a new order one opposite order at a time, the villages' stock prices and stock fees.
// The trade answers of the markets share the fee helpers.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"
#include "server/dbhandlers/StructureDBShared.h"

class cltServer;
struct cltStrInfo;
struct cltFee;

ServerDBRows StockDBRows();
// The biddings, the distribution, the public offering, the holdings and the exchange.
ServerDBRows StockBidDBRows();

// count x price of the goods traded, held at the 64-bit bounds (the database's values are not trusted
// to stay small).
SI64 TradeValue(SI64 count, SI64 price);
// The sum of two money values held at the 64-bit bounds.
SI64 SumMoney(SI64 a, SI64 b);
// 5312 on session 0: a trade's fee paid by the payer to the village's structure of the rank type.
void SendChangeStrMoney(cltServer* server, SI32 payerCharId, SI32 payerPersonId, SI32 village, SI32 rankType,
                        SI32 reason, SI64 amount);
