#pragma once
// The foreign merchants: each buys the items of one item type at prices that follow the item price
// table, up to a server-wide daily amount, and a table of cash items is bought back for value
// credited to the account. The database manager carries out the sales; quotes and lists are
// answered at once.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltServer;
struct sForeignMerchantBuyInfo;

// The most a cash-item sale is worth, for one item and in all.
constexpr SI32 kMaxCashItemValue = 60000;

// The price of one item before its use period: by the item's own rare grade, the price table's
// price for grades 1, 2 and 5 (times 10, 5 and 2) and the merchant's list price for the others;
// without switch 75 grade 2 gives three fifths and grade 5 a half. 0 when there is no price.
SI64 ForeignMerchantPrice(cltServer* server, const sForeignMerchantBuyInfo& list, SI32 unique, SI32 grade);

ServerRequestRows ForeignMerchantRequestRows();
