/*
 * Checks how a player rearranges its item slots and passes on to the database what may be done.
 * Every handler first gets a cltSlotGuard for the sender and works through it, so locks, held
 * items and allowed places are judged on the server's side. Move and exchange share one path, and
 * a split ends in the same SendMoveItem call with a part of the stack. The slots themselves are
 * not rewritten here.
 */
#include "server/requests/InventoryRequests.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300Inventory.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// The reason sent with the use-item request to mark an item as thrown away.
constexpr SI16 kThrownAway = 5;

// The checks a move and an exchange share: both slots free of locks, the source holding an item,
// and the moving item allowed where it goes. An exchange checks the other direction as well.
bool PassesMove(const cltSlotGuard& guard, SI32 from, SI32 to, bool exchange) {
    // Both slots are tested before their items are read, and a slot cannot be moved onto itself.
    if (!guard.IsFree(from) || !guard.IsFree(to) || from == to) return false;
    const cltItem& source = guard.Item(from);
    const cltItem& dest = guard.Item(to);
    if (source.siUnique <= 0) return false;
    if (!guard.MayHold(source, from, to)) return false;
    // The way back matters only for an exchange onto a filled slot; onto an empty one nothing
    // returns.
    return !exchange || dest.siUnique <= 0 || guard.MayHoldInReturn(dest, to, from);
}

// An item leaving equipment: the changed equipment saved and the worn slots refreshed first.
void LeaveEquipment(cltCharServer& c, SI32 from) {
    // Slots below kEquipSlots are worn equipment; for others there is nothing to refresh.
    if (from >= kEquipSlots) return;
    c.SendEquipSave();
    c.ReevaluateWeapon();
}

void Move(cltServer* server, const UI8* msg, SI32 senderId, bool exchange) {
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    const auto body = MsgValue<sMoveItemBody>(msg, kPacketHeaderSize);
    const SI32 from = body.uiSource, to = body.uiDestination;
    if (!PassesMove(guard, from, to, exchange)) return;
    // Copied by value, so the request carries the two slots as they were checked, whatever
    // LeaveEquipment changes.
    const cltItem source = guard.Item(from);
    const cltItem dest = guard.Item(to);
    // a move goes only onto an empty slot or a stack of the same item
    if (!exchange && dest.siUnique > 0 && !(dest.siUnique == source.siUnique && dest.CanPile(guard.Items()))) return;
    LeaveEquipment(guard.Sender(), from);
    // A true result ends the request here, before anything is sent to the database.
    if (CheckStackLimit(server, guard, source, from, dest, to)) return;
    SendMoveItem(server, guard, from, source, to, dest);
}

void DoMsg_GAMEMSG_REQUEST_MOVEITEM(cltServer* server, const UI8* msg, SI32 senderId) { Move(server, msg, senderId, false); }
void DoMsg_GAMEMSG_REQUEST_EXCHANGEITEM(cltServer* server, const UI8* msg, SI32 senderId) { Move(server, msg, senderId, true); }

// A split: the count (1 up to less than the stack) onto an empty slot the item may lie in.
void DoMsg_GAMEMSG_REQUEST_SPLITITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    const auto body = MsgValue<sSplitItemBody>(msg, kPacketHeaderSize);
    // Read as unsigned, so a slot of -1 becomes 65535 instead of a negative index.
    const SI32 from = static_cast<UI16>(body.siSource), to = static_cast<UI16>(body.siTarget);
    // a split never lands in equipment
    if (!guard.IsFree(from) || !guard.IsFree(to) || from == to || to < kEquipSlots) return;
    const cltItem& source = guard.Item(from);
    // Of a stack of 10 at most 9 can be split off; all 10 would be a move.
    if (guard.Item(to).siUnique > 0 || !guard.HoldsCount(from, body.siCount) || body.siCount >= source.siItemNum) return;
    if (!source.CanPile(guard.Items()) || !guard.MayHold(source, from, to)) return;
    // The part keeps everything of the stack but its count.
    cltItem part = source;
    part.SetItemNum(body.siCount);
    const cltItem empty{};
    if (CheckStackLimit(server, guard, part, from, empty, to)) return;
    SendMoveItem(server, guard, from, part, to, empty);
}

void DoMsg_GAMEMSG_REQUEST_DESTROYITEM(cltServer* server, const UI8* msg, SI32 senderId) {
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    const auto body = MsgValue<sDropItemBody>(msg, kPacketHeaderSize);
    // The slot must be valid before it is used to fetch the item for the comparison.
    if (!cltSlotGuard::IsSlot(body.siSlot)) return;
    // The client names the item it believes is there. If the server's copy differs, the client is
    // sent the real one and nothing is destroyed.
    if (!body.clItem.IsSame(&guard.Item(body.siSlot), false)) {
        SendRealItem(guard, body.siSlot);
        return;
    }
    if (!guard.IsFree(body.siSlot) || !guard.HoldsCount(body.siSlot, body.clItem.siItemNum)) return;
    if (IsKeptItem(body.clItem.siUnique)) return;
    // Without this country switch, an unknown item or one marked as not tradable cannot be thrown
    // away; with it, that test is skipped.
    if (!server->IsCountrySwitch(Switch_DestroyDropItem)) {
        const cltItemInfo* info = guard.Items() ? guard.Items()->GetItemInfo(body.clItem.siUnique) : nullptr;
        if (!info || (info->uiAtb & ITEMINFOATB_NOTTRADE)) return;
    }
    const sDBRequest_UseItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(body.siSlot), body.clItem,
                                     kThrownAway);
    SendDBRequest(server, 0, &request);
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_MOVEITEM, "DoMsg_GAMEMSG_REQUEST_MOVEITEM", &DoMsg_GAMEMSG_REQUEST_MOVEITEM, sizeof(sMoveItemBody)},
    {GAMEMSG_REQUEST_EXCHANGEITEM, "DoMsg_GAMEMSG_REQUEST_EXCHANGEITEM", &DoMsg_GAMEMSG_REQUEST_EXCHANGEITEM,
     sizeof(sMoveItemBody)},
    {MSG_SPLIT_ITEM, "DoMsg_GAMEMSG_REQUEST_SPLITITEM", &DoMsg_GAMEMSG_REQUEST_SPLITITEM, sizeof(sSplitItemBody)},
    {GAMEMSG_REQUEST_DESTROYITEM, "DoMsg_GAMEMSG_REQUEST_DESTROYITEM", &DoMsg_GAMEMSG_REQUEST_DESTROYITEM,
     sizeof(sDropItemBody)},
};

}  // namespace

ServerRequestRows InventoryRequestRows() { return kRows; }
