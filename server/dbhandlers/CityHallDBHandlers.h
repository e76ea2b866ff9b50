#pragma once
// The city hall's money and structures: the investor list, the saved money-list entries, building
// and tearing down structures, the profit and money set, money moved between villages and village
// value 6.
#include "server/core/ServerHandlers.h"

ServerDBRows CityHallDBRows();
