/*
 * Both handlers run the sender tests, compare what the client claims with what the server holds,
 * and end in one database request; a failed check simply returns. A drop leaves the slot as it is
 * and only sends the request, while a pick-up changes server state first, because the item must
 * leave the ground before anybody else can ask for it. The slot guard stands between the handlers
 * and the inventory, and the item drop manager owns the ground entries. The table at the end ties
 * each message type to its handler and body size.
 */
#include "server/requests/GroundItemRequests.h"

#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "server/core/ServerApi.h"
#include "server/core/cltItemDropManager.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

constexpr SI16 kFromGround = 3;

// The checks run from the slot outwards: the index, the item in it, holds by shop or trade, the
// item's own limits, then room on the ground. No database request goes out until all of them pass.
void DoMsg_GAMEMSG_REQUEST_DROPITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    cltCharServer* c = &guard.Sender();
    const auto body = MsgValue<sDropItemBody>(msg, kPacketHeaderSize);
    const SI32 slot = body.siSlot;
    if (!cltSlotGuard::IsSlot(slot)) return;
    // The client sends its own copy of the item. When that differs from the slot, the drop is
    // given up and the slot's real content is sent back.
    if (!body.clItem.IsSame(&guard.Item(slot), false)) {
        SendRealItem(guard, slot);
        return;
    }
    if (guard.IsShopHeld(slot, true) || guard.IsTradeLocked(slot) || !guard.HoldsCount(slot, body.clItem.siItemNum)) return;
    if (IsKeptItem(body.clItem.siUnique)) return;
    const cltItemManager* items = guard.Items();
    const cltItemInfo* info = items ? items->GetItemInfo(body.clItem.siUnique) : nullptr;
    if (!info || (info->uiAtb & ITEMINFOATB_NOTTRADE) || body.clItem.IsUseDateSet(items) ||
        cltSlotGuard::IsOwnerBound(body.clItem))
        return;
    // a full ground list would lose the item the database takes out of the slot
    if (server->ItemDrops().IsFull()) return;
    // The character's tile is only the starting point; the tile found goes into the request.
    SI32 x = 0, y = 0;
    if (!server->FindDropPos(c->GetMapIndex(), c->GetX(), c->GetY(), x, y)) return;
    const sDBRequest_DropItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(slot), body.clItem,
                                      static_cast<SI16>(c->GetMapIndex()), static_cast<SI16>(x), static_cast<SI16>(y));
    SendDBRequest(server, 0, &request);
}

// Reach is measured on each axis separately, so an item exactly PICKUP_REACH tiles away on both
// still counts as near.
void DoMsg_GAMEMSG_REQUEST_PICKUPITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    cltSlotGuard guard(server, *c);
    guard.Flush();
    const auto body = MsgValue<sPickUpRequestBody>(msg, kPacketHeaderSize);
    if (body.siItemUnique < 1 || body.siItemUnique >= MAX_ITEM_UNIQUE || body.siGroundId < 0) return;
    const sGroundItem* lying = server->ItemDrops().Get(body.siGroundId);
    // A ground id alone proves little: the entry must still hold the item kind, map and tile the
    // client named, so a request meant for an earlier item under that id fails.
    if (!lying || lying->clItem.siUnique != body.siItemUnique || lying->clItem.siItemNum <= 0) return;
    if (lying->siMapIndex != body.siMapIndex || lying->siX != body.siX || lying->siY != body.siY) return;
    // the picker stands on the item's map, near its tile
    if (c->GetMapIndex() != lying->siMapIndex || std::abs(c->GetX() - lying->siX) > PICKUP_REACH ||
        std::abs(c->GetY() - lying->siY) > PICKUP_REACH)
        return;
    // Item and value are copied now because the entry behind the pointer is given up by the take
    // below.
    const cltItem item = lying->clItem;
    const SI32 value = lying->siValue;
    SI32 slot = -1;
    cltItem slotItem{};
    // The slot is found before the take, so a character without room leaves the item lying.
    if (!c->FindItemPlace(5, item, &slot, &slotItem, nullptr) || !cltSlotGuard::IsSlot(slot)) return;
    // When the take fails no request is sent, so one ground item cannot be given out twice.
    if (!server->TakeGroundItem(body.siGroundId)) return;
    c->SetSlotValue(slot, static_cast<SI32>(server->CurrentClock));
    const cltItemManager* items = guard.Items();
    sDBRequest_InputItemToPerson request(guard.CharId(), guard.PersonId(), static_cast<SI16>(slot), kFromGround,
                                         item.CanPile(items), item, item.IsObject(items));
    request.siValue = value;
    SendDBRequest(server, 0, &request);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_DROPITEM, "DoMsg_GAMEMSG_REQUEST_DROPITEM", &DoMsg_GAMEMSG_REQUEST_DROPITEM, sizeof(sDropItemBody)},
    {GAMEMSG_REQUEST_PICKUPITEM, "DoMsg_GAMEMSG_REQUEST_PICKUPITEM", &DoMsg_GAMEMSG_REQUEST_PICKUPITEM,
     sizeof(sPickUpRequestBody)},
};

}  // namespace

ServerRequestRows GroundItemRequestRows() { return kRows; }
