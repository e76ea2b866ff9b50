#pragma once
// The NPC trade answers: an item sold to or bought from an NPC merchant and an item repaired, the
// new balances put into the online persons, the village's share of a sale or a repair.
#include "server/core/ServerHandlers.h"

ServerDBRows NPCTradeDBRows();
