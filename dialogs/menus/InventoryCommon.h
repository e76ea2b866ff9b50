#pragma once
// What the inventory windows and the count input read of the client: the player's character and
// person record, the item manager and the notices.
#include "NLib/NDataTypes.h"

class cltCharClient;
class cltPersonInfo;
class cltItemManager;
class cltItem;

namespace inventory {

constexpr SI32 kPlayerId = 1;

cltCharClient* Player();
cltPersonInfo* Person();
cltItemManager* Items();
bool HasHorse();
// The person's item in a slot of 0 to 79, null outside or without a person.
const cltItem* PersonItem(SI32 slot);
// Equipment slot 10 or 13 holds a bag.
bool HasBag(SI32 equipSlot);
// The notify window with the two texts by number.
void Refuse(SI32 title, SI32 text);
void PlaySound(const char* name);
bool HasDialog(SI16 index);

}  // namespace inventory
