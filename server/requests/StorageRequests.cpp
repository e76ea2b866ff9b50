/*
 * Checks a client's wish to move an item between the inventory and a storage box or a summon's
 * equipment, and turns it into a database request. The move handlers read the client's body, take
 * a slot guard for the sender, compare the item the client names with the one the server holds,
 * work out the target slot and send. No slot is changed here, so a request that fails a check
 * simply ends without a trace. The table at the end ties message types to handlers.
 */
#include "server/requests/StorageRequests.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"

namespace {

// Bounds both the search for a place and the slot number a client sends, so it must not exceed the
// length of clItem in a box.
constexpr SI32 kBoxSlots = 32;
constexpr SI32 kPileLimit = 10000;
constexpr SI16 kExpired = 1;

// Selector 0 gives the first store and every other value the second, so the client's byte needs no
// range check. The caller does not own the result and has to test it for null.
cltItemList32* Box(cltCharServer& c, UI8 selector) {
    return (selector == 0 ? c.pclItemStore1 : c.pclItemStore2).get();
}

// Two items alike but for their count.
bool SameItem(const cltItem& a, const cltItem& b) { return a.IsSame(&b, false); }

// An item whose days ran out is removed rather than moved (308 from the inventory, 310 from a box).
// True when the item stops the move.
bool HandleExpired(cltServer* server, const cltSlotGuard& guard, SI32 slot, const cltItem& item, bool fromBox) {
    // StopsExpiredItem decides; the lambda only supplies the removal request, which differs
    // between box and inventory. It captures by reference, so it must not be kept beyond this
    // call.
    return StopsExpiredItem(server, guard, item, [&] {
        if (fromBox) {
            sMsgCharItemStoreUpdate request;
            request.Init(guard.CharId(), guard.PersonId(), slot, &item, kExpired);
            SendDBRequest(server, 0, &request);
        } else {
            const sDBRequest_UseItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(slot), item, kExpired);
            SendDBRequest(server, 0, &request);
        }
    });
}

// A box slot for the item: a pile joins the first stack of its unique that stays within 10,000,
// anything else the first empty slot; -1 when none.
SI32 FindStorageBoxPlace(const cltItemManager* items, const cltItemList32& box, const cltItem& item) {
    // More than 10,000 fits nowhere, not even an empty slot; exactly 10,000 still passes.
    if (item.siItemNum > kPileLimit) return -1;
    if (item.CanPile(items))
        for (SI32 i = 0; i < kBoxSlots; ++i)
            if (box.clItem[i].siUnique == item.siUnique && box.clItem[i].siItemNum + item.siItemNum <= kPileLimit) return i;
    // Reached by items that do not pile and by piles for which no stack has room. A pile is never
    // split: 300 join a stack of 9,700, but beside a stack of 9,701 they need an empty slot.
    for (SI32 i = 0; i < kBoxSlots; ++i)
        if (box.clItem[i].siUnique == 0) return i;
    return -1;
}

void DoMsg_GAMEMSG_REQUEST_PUTINTOSTORAGEBOX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sStorageBoxBody>(msg, kPacketHeaderSize);
    // Box 0 needs both service fields set; any other box number skips this test.
    if (body.uiBox == 0 && (c->uiStorageService == 0 || c->siStorageServiceValue == 0)) return;
    if (c->uiPersonalShop[1] != 0) return;
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    const SI32 slot = body.siSlot;
    // IsFree is asked first, before the client's slot number is used to read the slot.
    if (!guard.IsFree(slot) || cltSlotGuard::IsOwnerBound(guard.Item(slot))) return;
    const cltItem held = guard.Item(slot);
    // The count is tested apart from the rest of the item because a part of a pile may be moved:
    // the item must match, the number only has to be there.
    if (!SameItem(body.clItem, held) || !guard.HoldsCount(slot, body.clItem.siItemNum)) return;
    // Comes before the box is looked at, so an expired item is dealt with even when the box is
    // full.
    if (HandleExpired(server, guard, slot, held, false)) return;
    cltItemList32* box = Box(*c, body.uiBox);
    if (!box) return;
    // Searches with the client's item, whose count is the amount to move, not the amount held.
    const SI32 boxSlot = FindStorageBoxPlace(guard.Items(), *box, body.clItem);
    if (boxSlot < 0) return;
    // The box slot's full content after the move, built on a copy. An empty slot gets the moved
    // item as it is; a stack of 9,000 that receives 300 becomes 9,300. The search above already
    // kept the sum within the limit.
    cltItem merged = box->clItem[boxSlot];
    if (merged.siUnique == 0) merged = body.clItem;
    else merged.Increase(body.clItem.siItemNum);
    const sDBRequest_StorageBox request(DBMSG_REQUEST_PUTINTOSTORAGEBOX, guard.CharId(), guard.PersonId(),
                                        static_cast<SI16>(slot), body.clItem, static_cast<SI16>(boxSlot), merged,
                                        body.uiBox);
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX(cltServer* server, const UI8* msg, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return;
    const auto body = MsgValue<sStorageBoxBody>(msg, kPacketHeaderSize);
    const SI32 boxSlot = body.siSlot;
    // The number indexes the box's array directly below, so it has to be in range by then.
    if (boxSlot < 0 || boxSlot >= kBoxSlots) return;
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    cltItemList32* box = Box(*c, body.uiBox);
    if (!box) return;
    const cltItem held = box->clItem[boxSlot];
    const SI32 count = body.clItem.siItemNum;
    // An empty box slot ends here, as does a count outside 1 to the amount held: with 50 in the
    // slot, 0 and 51 are both refused.
    if (held.siUnique <= 0 || !SameItem(body.clItem, held) || count < 1 || count > held.siItemNum) return;
    if (HandleExpired(server, guard, boxSlot, held, true)) return;
    SI32 slot = -1;
    cltItem slotItem{};
    // FindItemPlace chooses the inventory slot and fills slot and slotItem; the guard is then
    // asked about that choice, as the client named no inventory slot.
    if (!c->FindItemPlace(5, body.clItem, &slot, &slotItem, nullptr) || !guard.IsFree(slot)) return;
    // The items sit the other way round than when putting in: the box side carries the moved
    // amount, the inventory side what FindItemPlace returned.
    const sDBRequest_StorageBox request(DBMSG_REQUEST_TAKEFROMSTORAGEBOX, guard.CharId(), guard.PersonId(),
                                        static_cast<SI16>(slot), slotItem, static_cast<SI16>(boxSlot), body.clItem,
                                        body.uiBox);
    SendDBRequest(server, 0, &request);
}

template <UI16 kType>
void DoMsg_StorageBoxQuery(cltServer* server, const UI8*, SI32 senderId) {
    if (!PassRequestTests(server, senderId, {})) return;
    const sDBRequest_StorageBoxQuery request(kType);
    SendDBRequest(server, 0, &request);
}

// 345 and 346: the summon 0..2, then two slots (345: inventory, equipment; 346: equipment, inventory).
struct sSummonEquipBody {
    UI8 uiSummon;
    UI8 uiPad;
    UI16 uiFirst;
    UI16 uiSecond;
};
// The struct is read from the packet bytes, so its layout is the message's: 1 + 1 + 2 + 2 bytes.
static_assert(sizeof(sSummonEquipBody) == 6);

// Null for an index out of range or an entry whose uiValueA is not 1. The result points into the
// character's own data, and a non-null result also proves the index good for clEquip.
sSummon* LiveSummon(cltCharServer& c, SI32 index) {
    if (index < 0 || index >= MAX_SUMMON_OWN) return nullptr;
    sSummon& s = c.GetPersonInfo()->clSummonInfo.clSummon[index];
    return s.uiValueA == 1 ? &s : nullptr;
}

// The summon equipment move to the database: from a slot to a slot, with both slots' items.
void SendSummonItem(cltServer* server, const cltSlotGuard& guard, UI16 type, const sSummon& summon, SI32 from,
                    const cltItem& fromItem, SI32 to, const cltItem& toItem) {
    sDBRequest_SummonItem request{};
    request.clHead = ItemRequestHead(type, sizeof request, guard.CharId());
    request.siPersonID = guard.PersonId();
    request.uiSummonID = static_cast<UI32>(summon.siSummonID);
    request.siFromPos = static_cast<SI16>(from);
    request.clFromItem = fromItem;
    request.bCanPile = fromItem.CanPile(guard.Items()) ? 1 : 0;
    request.siToPos = static_cast<SI16>(to);
    request.clToItem = toItem;
    SendDBRequest(server, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONEQUIP(cltServer* server, const UI8* msg, SI32 senderId) {
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    cltCharServer* c = &guard.Sender();
    const auto body = MsgValue<sSummonEquipBody>(msg, kPacketHeaderSize);
    sSummon* summon = LiveSummon(*c, body.uiSummon);
    if (!summon) return;
    const SI32 inv = body.uiFirst, equip = body.uiSecond;
    // Equipment slots lie below kEquipSlots and inventory slots start there, so neither number can
    // stand for the other kind.
    if (equip >= kEquipSlots || inv < kEquipSlots || !guard.IsFree(inv)) return;
    cltItem moving = guard.Item(inv);
    if (moving.siUnique <= 0) return;
    const cltItem current = c->GetPersonInfo()->clSummonInfo.clEquip[body.uiSummon].clItem[equip];
    const cltItemManager* items = guard.Items();
    // the slot takes items at all, and this one: a helmet in the helmet slot, a weapon in the hand
    if (!CanSummonEquipPos(equip, moving.siUnique) || !CheckEquipPos(items, &moving, equip, summon->siKind)) return;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    const SI32 summonId = c->GetSummonCharId();
    if (!chars || !chars->GetValidChar(summonId)) return;
    SI32 reason = 0;
    if (!items || !items->CanSummonEquip(chars, c->GetId(), moving.siUnique, summon, &moving, &reason)) return;
    if (moving.IsUseDateUnset(items)) return;
    SI32 days = 0;
    // Only a known, negative number of days refuses the item; 0 days left still passes.
    if (server->GetItemRemainDays(&moving, days) && days < 0) return;
    if (IsAmmunition(moving.siUnique)) {
        // Trims the moving count to what the slot still takes. The item is a copy, so the
        // inventory slot keeps its number here.
        const SI32 count = SummonAmmoCount(current, moving);
        if (count < 1) return;
        moving.SetItemNum(count);
    }
    SendSummonItem(server, guard, DBMSG_REQUEST_SUMMONEQUIP, *summon, inv, moving, equip, current);
}

void DoMsg_GAMEMSG_REQUEST_SUMMONUNEQUIP(cltServer* server, const UI8* msg, SI32 senderId) {
    if (senderId < 1 || senderId > 2999) return;
    std::optional<cltSlotGuard> guarded = GuardSender(server, senderId);
    if (!guarded) return;
    cltSlotGuard& guard = *guarded;
    cltCharServer* c = &guard.Sender();
    const auto body = MsgValue<sSummonEquipBody>(msg, kPacketHeaderSize);
    sSummon* summon = LiveSummon(*c, body.uiSummon);
    if (!summon) return;
    const SI32 equip = body.uiFirst, inv = body.uiSecond;
    if (equip >= kEquipSlots || inv < kEquipSlots || !guard.IsFree(inv) || !guard.IsSectionOpen(inv)) return;
    const cltItem worn = c->GetPersonInfo()->clSummonInfo.clEquip[body.uiSummon].clItem[equip];
    // Something must be worn and the inventory slot must be empty, so taking off never swaps two
    // items.
    if (worn.siUnique <= 0 || guard.Item(inv).siUnique != 0) return;
    SendSummonItem(server, guard, DBMSG_REQUEST_SUMMONUNEQUIP, *summon, equip, worn, inv, guard.Item(inv));
}

const sServerRequestRow kRows[] = {
    {GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, "DoMsg_GAMEMSG_REQUEST_PUTINTOSTORAGEBOX", &DoMsg_GAMEMSG_REQUEST_PUTINTOSTORAGEBOX,
     sizeof(sStorageBoxBody)},
    {GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, "DoMsg_GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX",
     &DoMsg_GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, sizeof(sStorageBoxBody)},
    {GAMEMSG_REQUEST_STORAGEBOXQUERY1, "DoMsg_GAMEMSG_REQUEST_STORAGEBOXQUERY1",
     &DoMsg_StorageBoxQuery<DBMSG_REQUEST_STORAGEBOXQUERY1>, 0},
    {GAMEMSG_REQUEST_STORAGEBOXQUERY2, "DoMsg_GAMEMSG_REQUEST_STORAGEBOXQUERY2",
     &DoMsg_StorageBoxQuery<DBMSG_REQUEST_STORAGEBOXQUERY2>, 0},
    {MSG_SUMMON_EQUIP, "DoMsg_GAMEMSG_REQUEST_SUMMONEQUIP", &DoMsg_GAMEMSG_REQUEST_SUMMONEQUIP, sizeof(sSummonEquipBody)},
    {MSG_SUMMON_UNEQUIP, "DoMsg_GAMEMSG_REQUEST_SUMMONUNEQUIP", &DoMsg_GAMEMSG_REQUEST_SUMMONUNEQUIP,
     sizeof(sSummonEquipBody)},
};

}  // namespace

// With 450 worn and 100 more of the same unique moving, 550 passes the limit and 50 is returned;
// with 500 worn it is 0. Ammunition of another unique counts as nothing held, so 600 moving gives
// 500.
SI32 SummonAmmoCount(const cltItem& worn, const cltItem& moving) {
    const SI32 held = worn.siUnique == moving.siUnique ? worn.siItemNum : 0;
    return held + moving.siItemNum > kSummonAmmoLimit ? kSummonAmmoLimit - held : moving.siItemNum;
}

ServerRequestRows StorageRequestRows() { return kRows; }
