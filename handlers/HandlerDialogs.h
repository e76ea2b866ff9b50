#pragma once
// Dialog calls that several handler families make: the rare-item notice (46), built when missing.
#include "NLib/NDataTypes.h"

class cltClient;
class cltItem;

// A notice with the item (null for none), the person's name, a title and a text; the horse type and
// the kind give the picture when there is no item, the style its help button.
void ShowRareNotice(cltClient* client, const cltItem* item, const char* name, const char* title, const char* text,
                    SI32 horseType, SI32 kind, SI32 style);
// An item found or given, with its picture.
void ShowRareItem(cltClient* client, const cltItem& item, const char* name, const char* title, const char* text);
