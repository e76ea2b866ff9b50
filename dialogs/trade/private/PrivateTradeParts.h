#pragma once
// What the private trade window, its pages and the private repair window share: the typed amounts,
// the money texts, the queue of requests the pump takes one a pass and the inventory list a page or
// the repair window offers from.
#include "NLib/NDataTypes.h"
#include "client/requests/DialogActionPump.h"
#include "common/records/cltItem.h"
#include "common/records/cltPItemInfo.h"

class CEditBox;
class CListView;
class NNodePool;
class cltPersonInfo;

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

// The first inventory slot a deal offers from: the equipment before it is never traded.
constexpr SI16 kFirstOfferSlot = 15;
// The copy takes the person's items (empty ones without a person); the view lists the known items
// of slots 15 on, cell 0 for slot 15, with their image, count, name and explanation; with
// repairableOnly, only those a repair can take.
void FillInventory(CListView* view, cltItem (&copy)[MAX_ITEM_PER_PERSON], const cltPersonInfo* person,
                   bool repairableOnly);
// Slots 15 on of the copy differ from the person's; false without a person.
bool InventoryChanged(const cltItem (&copy)[MAX_ITEM_PER_PERSON], const cltPersonInfo* person);

}  // namespace privatetrade
