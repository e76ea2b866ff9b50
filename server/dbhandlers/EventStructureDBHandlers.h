#pragma once
// The city hall's event structures and seasonal characters: a slot bought or emptied, and a base
// character turned into its seasonal form with an item.
#include "server/core/ServerHandlers.h"

ServerDBRows EventStructureDBRows();

class cltCharServer;
struct cltCityHallPart;
// Message 5217, the village's four seasonal kinds: to everyone around a character when one is
// given, else to the village's residents.
void SendSeasonKinds(cltServer* server, SI32 village, const cltCityHallPart& hall, cltCharServer* around = nullptr);
