#pragma once
// The structure information answers: a structure's record stored at start-up and after changes, its
// taxes and their payment, dividends, the city hall's spending, fees from bank accounts, repair
// values, durability and the chief's information.
#include "server/core/ServerHandlers.h"

ServerDBRows StructureDBRows();
