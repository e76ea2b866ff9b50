/*
 * Checks that a person can pay with an item and sends the payment to the database. The two Holds
 * functions differ in what they count but fill the same record, which SendHeldItemUse then takes.
 */
#include "server/requests/HeldItems.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

bool Fill(const cltPersonInfo& person, SI32 pos, SI32 count, sHeldItem* out) {
    // Refuses a failed search, whose position is negative, and a count below 1, so a payment of
    // nothing never passes.
    if (pos < 0 || pos >= MAX_ITEM_PER_PERSON || count < 1) return false;
    if (out) {
        out->siSlot = static_cast<SI16>(pos);
        out->clItem = person.clCharItem.clItem[pos];
        // The copy keeps everything of the slot's item except its number, which becomes the amount
        // to pay.
        out->clItem.siItemNum = static_cast<SI16>(count);
    }
    return true;
}

}  // namespace

bool HoldsInTotal(const cltPersonInfo& person, SI32 unique, SI32 count, sHeldItem* out) {
    // With 3 pieces in the first slot and 4 in another, a count of 5 passes here but fails in
    // HoldsInFirstSlot.
    if (unique <= 0 || person.clCharItem.GetItemNum(unique) < count) return false;
    return Fill(person, person.clCharItem.FindItemPos(unique), count, out);
}

bool HoldsInFirstSlot(const cltPersonInfo& person, SI32 unique, SI32 count, sHeldItem* out) {
    const SI32 pos = unique > 0 ? person.clCharItem.FindItemPos(unique) : -1;
    if (pos < 0 || person.clCharItem.clItem[pos].siItemNum < count) return false;
    return Fill(person, pos, count, out);
}

bool SendHeldItemUse(cltServer* server, cltCharServer& sender, const sHeldItem& held, SI16 reason, bool takeNow) {
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatUseNum(held.clItem.siUnique, held.clItem.siItemNum);
    const sDBRequest_UseItem request(static_cast<UI16>(sender.GetId()), sender.GetPersonID(), held.siSlot, held.clItem, reason);
    const bool sent = SendDBRequest(server, 0, &request);
    // The slot is reduced only after the request went out, so a failed send costs the sender
    // nothing in memory.
    if (takeNow && sent && held.siSlot >= 0) {
        cltItem left = sender.GetPersonInfo()->clCharItem.clItem[held.siSlot];
        left.Decrease(held.clItem.siItemNum);
        sender.PutItem(held.siSlot, left, eRecordNotice::Silent);
    }
    return sent;
}
