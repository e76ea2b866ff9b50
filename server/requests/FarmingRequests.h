#pragma once
// Farming and mining: the start request either starts the work under a running rent or tenancy or
// answers the rent price; the pay request checks the price and the money and pays the rent.
#include "server/core/ServerHandlers.h"

ServerRequestRows FarmingRequestRows();
