#pragma once
// What the amber box, the roulettes and the select box share: the player and his room, the item
// pictures and names, the sound effects by name and the texts with their marks filled.
#include <string>

#include "NLib/NDataTypes.h"

class CListView;
class CSprFile;
class cltCharClient;
class cltItemManager;

namespace chance {

cltCharClient* Player();
const cltItemManager* Items();
// The player's inventory has room for one item.
bool HasRoom();
void PlayEffect(const char* name);
// An item's name, empty when unknown.
const char* ItemName(SI32 unique);
// The list view's cell: the item's picture, count, name and explanation. False, and nothing
// added, for an item without a picture.
bool ShowItem(CListView* view, SI16 slot, SI32 unique, SI32 count);
// The item's picture in the global image table; null when it has none.
const CSprFile* ItemPicture(SI32 unique, SI32* frame);
// A text by number with each #mark# replaced once (up to 511 bytes).
std::string Text(SI32 number, const char* mark = nullptr, const char* value = nullptr, const char* mark2 = nullptr,
                 const char* value2 = nullptr);

}  // namespace chance
