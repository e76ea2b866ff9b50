#pragma once
// The land's and the mine's rental answers (one table over both kinds of unit) and a house rented
// directly at the posted terms.
#include "server/core/ServerHandlers.h"

ServerDBRows LandMineDBRows();
