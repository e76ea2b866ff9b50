#pragma once
// What the information book's pages look up alike: the player, the kind and map tables, and the
// rows they add to their lists.
#include "NLib/NDataTypes.h"

class CComboBox;
class CListBox;
class cltCharClient;
class cltKindInfoSet;
class cltMapManager;

namespace infobook {

// The player's own character (id 1), or null.
cltCharClient* Player();
const cltKindInfoSet* Kinds();
const cltMapManager* Maps();
// The map's name in the map table, or null.
const char* MapName(SI32 map);
// The edition's service area as the kinds' area bit (one of eight), 0 for any other.
UI32 AreaBit();
void AddComboText(CComboBox& box, const char* text);
// A row with the text in column 0 and, when given, another in column 1.
void AddRow(CListBox& list, const char* first, const char* second = nullptr);

}  // namespace infobook
