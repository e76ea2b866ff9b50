#pragma once
// The answers that change a person's summons: revival, change of kind, scrolls, ability reset,
// settings, the sale to the merchant, the summon dialog's actions, equipment, and placing and
// deleting a summon record.
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltCharServer;

ServerDBRows SummonDBRows();

// The owner's summon out is taken in when it is the summon of the index (0..2): it leaves its cell
// and is deleted, and the owner hears that none is out (277).
void TakeSummonIn(cltCharServer& owner, SI32 index);
