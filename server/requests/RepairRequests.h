#pragma once
// Item repair: the NPC repairer's price and repair, and a repair by a player's own making skill
// (also the private repair's service). A repair lowers the item's maximum durability by the
// repairer's loss and fills the durability to it; the database manager stores the item and moves
// the fee (326).
#include "NLib/NDataTypes.h"
#include "server/core/ServerHandlers.h"

class cltItem;
class cltItemManager;
class cltServer;

// The NPC's price from the item's worth in bands (above 1,200,000 a twelfth, to 1,200,000 a
// fifteenth, to 800,000 an eighteenth, to 400,000 a twentieth), tripled for rare grade 1 and doubled
// for grade 2, at least 1; 0 for an item that cannot be repaired or has no worth.
SI64 GetRepairPrice(const cltItemManager* items, const cltItem& item);
// The repair of an item by a loss: refused unless the item can be repaired, its durability is below
// its maximum and the maximum stays above 0; then both become the maximum less the loss.
bool RepairWithLoss(const cltItemManager* items, cltItem& item, SI32 loss);
// A player's repair of the owner's slot (the owner itself for a self repair) for a fee: false when
// a character or the slot is wrong, the item cannot be repaired or the repair fails. The wrong-item
// flag is set when the item differs from the slot's or may be repaired only by an NPC.
bool RepairItem(cltServer* server, SI32 repairerId, SI32 ownerId, SI32 slot, const cltItem& item, SI64 fee, bool* wrongItem);

ServerRequestRows RepairRequestRows();
