#pragma once
// The gift item of a slot of the main object's gift table, and the data-file check list's message:
// the main object's operations that need the item manager and the player's character.
#include "NLib/NDataTypes.h"

class cltCommonLogic;
class cltItem;

// The item of gift slot 0..99, made with the item's default values and the slot's period (its own
// days, or the item's default when the slot has none), with the slot's count when the item piles
// up; a period's start date is left unset. False, and out cleared, for an empty slot, a unique
// outside 0..29,999 or unknown to the item manager, or an item that could not be made.
bool MakeGiftItem(cltCommonLogic* main, SI32 slot, cltItem* out);

// Message 8063 with every entry of the check list, through the player's character (nothing without
// the main object, the character manager, the player's character or the list). A list too large for
// one message is reported ("cltMsg", "type:%d datasize:%d") and not sent.
void SendDataFileCheckList(cltCommonLogic* main);
