/*
 * Decides whether a request may touch, fill or empty one of a person's item slots, and builds the
 * database request for a move. GuardSender comes first: it turns away unfit or busy senders,
 * flushes their pending changes and returns the guard, whose tests read the person's current item
 * array. A slot number needs its range test before Item is called, since Item indexes the array as
 * given. MayHold adds the bag rule to the slot rules of MayHoldInReturn. CheckStackLimit and
 * StopsExpiredItem return true when the ordinary move must not follow.
 */
#include "server/requests/SlotGuard.h"

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

constexpr SI32 kAmmo[] = {7850, 7855, 13600, 13601};
constexpr SI32 kPileLimit = 10000;
constexpr SI32 kAmmoLimit = 500;
constexpr SI32 kServiceAmmoLimit = 1000;
// The person's dated services: the bullet service raises the weapon slots' ammunition limit.
constexpr SI32 kBulletService = 3;
constexpr SI32 kSellingShop = 2;

constexpr bool InRange(SI32 v, SI32 lo, SI32 hi) { return v >= lo && v <= hi; }

}  // namespace

bool IsAmmunition(SI32 unique) {
    for (SI32 a : kAmmo)
        if (a == unique) return true;
    return false;
}

bool IsKeptItem(SI32 unique) { return unique == 8150 || unique == 14300 || unique == 14400 || unique == 14500; }

cltSlotGuard::cltSlotGuard(cltServer* server, cltCharServer& sender)
    : m_server(server), m_sender(sender), m_items(MainManager<cltItemManager>(server)) {}

const cltItem& cltSlotGuard::Item(SI32 slot) const { return m_sender.GetPersonInfo()->clCharItem.clItem[slot]; }
UI16 cltSlotGuard::CharId() const { return static_cast<UI16>(m_sender.GetId()); }
SI32 cltSlotGuard::PersonId() const { return m_sender.GetPersonID(); }

bool cltSlotGuard::IsBusy() const { return m_sender.IsBusy(); }

void cltSlotGuard::Flush() const {
    m_sender.FlushItemChanges();
    m_sender.FlushPendingUpdates();
}

// The shop's entries name their inventory slot in the entry's 16-bit value; the extra entry is the
// sign item, whose slot is the record's last value.
bool cltSlotGuard::IsShopHeld(SI32 slot, bool anyEntry) const {
    const sPersonShopData& shop = m_sender.clShopData;
    if (m_sender.uiPersonalShop[0] != 1 || shop.siShopMode != kSellingShop) return false;
    // Without anyEntry an entry counts only with an item in it; an itemless entry whose value is 0
    // would otherwise claim slot 0.
    for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i)
        if (shop.siItemValue[i] == slot && (anyEntry || shop.clItem[i].siUnique > 0)) return true;
    return shop.siValue3 == slot && shop.clSignItem.siUnique > 0;
}

bool cltSlotGuard::IsTradeLocked(SI32 slot) const { return m_sender.IsTradeServerSlot(slot) != 0; }

bool cltSlotGuard::IsOwnerBound(const cltItem& item) { return (item.uiDurabilityWord >> 25) == 1; }

bool cltSlotGuard::HoldsCount(SI32 slot, SI32 count) const {
    // IsSlot must stay first, as it keeps Item from reading outside the array. With 5 in the slot,
    // counts 1 to 5 pass while 0 and 6 fail.
    return IsSlot(slot) && count >= 1 && Item(slot).siUnique > 0 && count <= Item(slot).siItemNum;
}

// Slots outside the three sections need only be in range, so 0 to 34 and 79 are open whatever the
// person owns.
bool cltSlotGuard::IsSectionOpen(SI32 slot) const {
    if (InRange(slot, 35, 54)) return m_sender.HasHorse();
    if (InRange(slot, 55, 66)) return Item(kFirstBagSlot).siUnique > 0;
    if (InRange(slot, 67, 78)) return Item(kSecondBagSlot).siUnique > 0;
    return IsSlot(slot);
}

bool cltSlotGuard::LeavesBagEmpty(SI32 from, SI32 to) const {
    const auto sectionEmpty = [&](SI32 first, SI32 last) {
        for (SI32 s = first; s <= last; ++s)
            if (Item(s).siUnique > 0) return false;
        return true;
    };
    // A bag going from slot 10 to slot 20 needs 55 to 66 empty; going to slot 60 it is refused
    // even then, because it would lie in the section that it opens itself.
    if (from == kFirstBagSlot) return !InRange(to, 55, 66) && sectionEmpty(55, 66);
    if (from == kSecondBagSlot) return !InRange(to, 67, 78) && sectionEmpty(67, 78);
    return true;
}

bool cltSlotGuard::MayHold(const cltItem& item, SI32 from, SI32 to) const {
    return LeavesBagEmpty(from, to) && MayHoldInReturn(item, from, to);
}

bool cltSlotGuard::MayHoldInReturn(const cltItem& item, SI32 from, SI32 to) const {
    if (!IsSectionOpen(to)) return false;
    if (m_sender.uiDisguise == 1 && (to < kEquipSlots || from < kEquipSlots) && !IsAmmunition(item.siUnique)) return false;
    // From here on the rules concern worn items, so a move into slot 15 or above has already
    // passed.
    if (to >= kEquipSlots) return true;
    if (!CheckEquipPos(m_items, &item, to, m_sender.GetKind())) return false;
    if (item.IsUseDateUnset(m_items)) return false;  // sealed
    SI32 days = 0;
    // An item on its last day, with 0 days left, can still be worn; -1 refuses it.
    if (m_server->GetItemRemainDays(&item, days) && days < 0) return false;
    return m_sender.CanEquipItem(m_items, to, &item, 0);
}

std::optional<cltSlotGuard> GuardSender(cltServer* server, SI32 senderId) {
    cltCharServer* c = PassRequestTests(server, senderId, {});
    if (!c) return std::nullopt;
    std::optional<cltSlotGuard> guard(std::in_place, server, *c);
    // The busy test precedes the flush, so a refused sender causes no database traffic.
    if (guard->IsBusy()) return std::nullopt;
    guard->Flush();
    return guard;
}

bool SendMoveItem(cltServer* server, const cltSlotGuard& guard, SI32 fromSlot, const cltItem& moving, SI32 toSlot,
                  const cltItem& to) {
    // Marks a move that may stack: the moving item can pile and the destination is empty or holds
    // an item that can pile too.
    const bool pile = moving.CanPile(guard.Items()) && (to.siUnique == 0 || to.CanPile(guard.Items()));
    const sDBRequest_MoveItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(fromSlot), moving, pile,
                                      static_cast<SI16>(toSlot), to);
    return SendDBRequest(server, 0, &request);
}

bool CheckStackLimit(cltServer* server, cltSlotGuard& guard, const cltItem& from, SI32 fromSlot, const cltItem& to,
                     SI32 toSlot) {
    const cltItemManager* items = guard.Items();
    SI32 limit = kPileLimit;
    const bool ammo = (toSlot == 2 || toSlot == 8) && IsAmmunition(from.siUnique);
    if (ammo) {
        const cltPersonInfo* person = guard.Sender().GetPersonInfo();
        limit = person->clBI.clPremium[kBulletService].uiUse != 0 ? kServiceAmmoLimit : kAmmoLimit;
    }
    if (!from.CanPile(items)) return false;
    if (!ammo && to.siUnique != 0 && !to.CanPile(items)) return false;
    // Only an equal item adds to the total; another item in the destination counts as nothing.
    const SI32 total = from.siItemNum + (to.siUnique == from.siUnique ? to.siItemNum : 0);
    if (fromSlot == toSlot) return false;
    if (to.siUnique != 0 && to.siUnique != from.siUnique && !ammo) return false;
    if (total <= limit) return false;
    // The cut is made on a copy, so the count in the sender's slot stays as it is.
    cltItem part = from;
    // Moving 300 onto 9,900 of the same item gives 10,200, over the limit of 10,000: room is 100,
    // so 100 are sent and 200 stay behind.
    const SI32 room = limit - (to.siUnique == from.siUnique ? to.siItemNum : 0);
    // a destination already at or past the limit takes nothing: the request is handled
    if (room < 1) return true;
    part.SetItemNum(room);
    SendMoveItem(server, guard, fromSlot, part, toSlot, to);
    return true;
}

void SendRealItem(const cltSlotGuard& guard, SI32 slot) { guard.Sender().SendItemSlot(slot, 0, 0, 0); }

bool StopsExpiredItem(cltServer* server, const cltSlotGuard& guard, const cltItem& item,
                      const std::function<void()>& useUp) {
    constexpr SI32 kRareGradeKept = 5;
    if (item.siUnique <= 0 || item.uiDateUseDay == 0) return false;
    SI32 days = 0;
    // Unknown days stop the move but do not use the item up.
    if (!server->GetItemRemainDays(&item, days)) return true;
    if (days >= 0) return false;
    // A kept item still stops the move, but without a notice and without the call to useUp.
    if (server->IsCountrySwitch(Switch_DateOverItemNoDestroy) || item.GetRareGrade() == kRareGradeKept) return true;
    useUp();
    const sItemExpiredBody notice{item.siUnique, days};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_ITEMEXPIRED>(notice);
    guard.Sender().SendNetMsg(msg);
    return true;
}
