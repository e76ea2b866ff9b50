#pragma once
// The handlers of the world money, the trade-server market, the acu trade and the MofuMofu event:
// the player's balances and own order, the client's order and offer tables and the event village.
#include "client/net/ClientHandlers.h"

// The family's table of rows.
ClientHandlerRows WorldMoneyHandlerRows();
