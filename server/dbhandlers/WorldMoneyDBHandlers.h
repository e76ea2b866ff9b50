#pragma once
// The world money market: world money bought from the system, sell orders placed, bought, cancelled
// and repriced, the reference price and a person's world money set.
#include "server/core/ServerHandlers.h"

ServerDBRows WorldMoneyDBRows();
