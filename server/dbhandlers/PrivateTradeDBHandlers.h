#pragma once
// The private trade's end: the houses, stock holdings and horses the server keeps in memory take
// the exchange, both persons hear the outcome, their trade ends and both inventories are asked
// again; and the inventory that answer brings.
#include "server/core/ServerHandlers.h"

ServerDBRows PrivateTradeDBRows();
