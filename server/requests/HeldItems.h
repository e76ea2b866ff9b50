#pragma once
// An item the sender pays a request with: the first inventory slot (15..78) that holds it and a
// copy of that slot's item with the count paid, and the use request (308) that tells the database.
#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltServer;
class cltCharServer;
class cltPersonInfo;

struct sHeldItem {
    SI16 siSlot = -1;
    cltItem clItem;  // the count is the number paid
};

// The person holds at least count of the unique over the inventory; out: the first slot.
bool HoldsInTotal(const cltPersonInfo& person, SI32 unique, SI32 count, sHeldItem* out);
// The first inventory slot of the unique itself holds at least count.
bool HoldsInFirstSlot(const cltPersonInfo& person, SI32 unique, SI32 count, sHeldItem* out);
// 308 for the item paid with the reason, its use counted in the item statistics. With takeNow the
// slot gives up the count at once, so that the effect the request gave at once is paid only once
// even before the database answers.
bool SendHeldItemUse(cltServer* server, cltCharServer& sender, const sHeldItem& held, SI16 reason, bool takeNow);
