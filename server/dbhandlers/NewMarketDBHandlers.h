#pragma once
// The new market's answers (accounts, purchases, goods taken back, lists, its fee, the deposits of
// its sales, prices, notices, goods put up for sale with the listing fee, the settlement of what
// sold) and three neighbours of its number range: a person's notice, the instant-dungeon board and
// the system purchases' spent money.
#include "server/core/ServerHandlers.h"

ServerDBRows NewMarketDBRows();
