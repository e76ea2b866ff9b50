#pragma once
// What the private trade window, its pages and the private repair window share: the typed amounts,
// the money texts and the queue of requests the pump takes one a pass.
#include "NLib/NDataTypes.h"
#include "client/requests/DialogActionPump.h"

class CEditBox;
class NNodePool;
class cltItem;

namespace privatetrade {

// The text read as a signed 64-bit number, 0 when it holds none or one out of range.
SI64 ReadNumber(const char* text);
// The money with commas, with the money unit when asked for.
void MoneyText(SI64 money, char* out, UI16 size, bool withUnit);
// The oldest queued request; false when none waits.
bool PopRequest(NNodePool& queue, sPrivateTradeAction* action);
// Queues the record with its size and the deal's partner, index and key; dropped when every node waits.
void PushRequest(NNodePool& queue, sPrivateTradeAction& action, SI16 size, SI32 partner, SI16 index, SI16 key);
// The item's description into the side's text box; nothing for an item without one.
void ShowExplain(const cltItem& item, CEditBox* box);

}  // namespace privatetrade
