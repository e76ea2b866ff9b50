#pragma once
// The post office: items, money and texts posted to a name or to a group of up to 100 names for the
// village post office's fees, the post box taken out, the chief's fees, the kept goods taken out and
// the market-conditions board. The database manager keeps the posts and takes the fees.
#include <string_view>

#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// A receiver is the sender himself when the names match without regard to letter case; a
// double-byte character compares whole.
bool IsOwnName(std::string_view receiver, std::string_view own);

// The market board's fee split: a twentieth to the village of the board, the rest to the treasury.
struct sMarketFeeSplit {
    SI64 siVillage;
    SI64 siTreasury;
};
sMarketFeeSplit SplitMarketFee(SI64 fee);

ServerRequestRows PostOfficeRequestRows();
