#pragma once
// Enchanting and artifact crystals: the enchant request that starts the ten-second enchant, the
// enchant window's slots and the show to a partner, the enchant switch and an item's price, and
// the creation of crystal places on an item.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

// The place count after a creation with a material on an item of a needed level holding count
// places (the random draws for the higher levels).
SI32 NewCrystalPlaceCount(SI32 material, SI32 level, SI32 count);

ServerRequestRows EnchantRequestRows();
