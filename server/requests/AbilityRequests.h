#pragma once
// A person's growth: bonus points placed on the abilities (or one bought back with an item), a
// skill lowered for its points, the magic the character casts, and a fight skill's price and its
// next level. The points apply at once and are saved; the skill changes are the database's.
#include "server/core/ServerHandlers.h"

ServerRequestRows AbilityRequestRows();
