#pragma once
// World money: bought from a game master's batch, sold and bought between players on the exchange
// of 500 orders (one order a person), and the passport of the world trade server bought and
// extended with it. The database manager moves the money and answers; the exchange list is
// answered here.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// The fee of a sell order, amount x price / 100; -1 when the product leaves 64 bits.
SI64 WorldMoneySellFee(SI64 amount, SI64 price);

ServerRequestRows WorldMoneyRequestRows();
