#pragma once
// What an NPC merchant pays for one item a player sells, by the item's type, shown by the NPC trade
// dialog before the sale (the server decides the real price).
#include "NLib/NDataTypes.h"

class cltItemManager;

// 0 for a unique outside 1 to 29,999 or without information.
SI64 GetNPCBuyPrice(const cltItemManager* items, SI32 unique, UI32 serviceArea);
