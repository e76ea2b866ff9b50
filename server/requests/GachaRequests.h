#pragma once
// The gacha: its prize lists and the draws with keys. The server decides the prize; the database
// manager takes the keys, gives the prize and keeps the counter that raises the top prize's chance.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

ServerRequestRows GachaRequestRows();

// A roll 0..999: its hundreds digit and the rest each from the game's random source.
SI32 GachaRoll();
