#pragma once
// The answers that take items out of a person's slot: an item lost in a fight between persons, with
// its letters, and an item use the database confirmed, whose effect is applied then.
#include "server/core/ServerHandlers.h"

#include "NLib/NDataTypes.h"

class cltServer;
class cltCharServer;
class cltItem;

ServerDBRows ItemUseDBRows();

// Request 1144: the village's profit grows by the amount.
void SendCityHallProfit(cltServer* server, SI32 village, SI64 amount);
