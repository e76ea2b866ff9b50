#pragma once
// The paid draw games: the buff lottery, the monster draw (a monster's look for a day) and the prize
// draw (a look, an item or a buff). A draw's entry stays with the character until it is claimed or
// given up; the claim charges the price and gives the drawn prize.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

ServerRequestRows DrawRequestRows();

// The draws' prices by the item manager's price index.
SI64 MonsterDrawCost(SI32 priceIndex, bool homeless, bool atHome);
SI64 PrizeDrawCost(SI32 priceIndex);
// The buff lottery's price: the prize draw's, less 30 per cent in the home village.
SI64 BuffLotteryCost(SI32 priceIndex, bool atHome);
