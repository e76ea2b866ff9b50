#pragma once
// What the daily quest boards share: names of monsters and items, numbers as their texts show them.
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"

class CControllerObj;
class cltCommonLogic;

namespace dailyquest {

// The kind's or the item's display name; null for none or an empty one.
const char* MonsterName(cltCommonLogic* client, SI32 kind);
const char* ItemName(cltCommonLogic* client, SI32 unique);
std::string Commas(SI64 value);
// The data text of the number filled with the value; empty when the text does not take it.
std::string Formatted(SI32 textNumber, cltDataTextArg value);
// The text's own portrait (the kind whose name it is) on the control.
void SetNPCPortrait(cltCommonLogic* client, CControllerObj* control, SI32 nameText);

}  // namespace dailyquest
