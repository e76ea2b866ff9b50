#pragma once
// The checks every item request makes of a sender's slots before it asks the database manager for a
// change: the slot range, the slot a personal shop holds, the trade-server lock, the busy state,
// the mark of an item that never leaves its owner and a count of 1 up to what the slot holds; and
// the sections a slot belongs to (the horse's and the two bags', usable only while they are there).
#include <functional>
#include <optional>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"

class cltCharServer;
class cltItemManager;
class cltServer;

constexpr SI32 kPersonSlots = 80;
constexpr SI32 kEquipSlots = 15;
constexpr SI32 kFirstBagSlot = 10;
constexpr SI32 kSecondBagSlot = 13;

// The ammunition uniques: stackable in the weapon slots, and movable in and out of equipment while
// the character is transformed.
bool IsAmmunition(SI32 unique);
// The items no request throws away or drops.
bool IsKeptItem(SI32 unique);

class cltSlotGuard {
public:
    cltSlotGuard(cltServer* server, cltCharServer& sender);

    static bool IsSlot(SI32 slot) { return slot >= 0 && slot < kPersonSlots; }
    cltCharServer& Sender() const { return m_sender; }
    const cltItemManager* Items() const { return m_items; }
    const cltItem& Item(SI32 slot) const;
    UI16 CharId() const;
    SI32 PersonId() const;

    // Making an item, or the enchant window open.
    bool IsBusy() const;
    // The pending item changes and updates to the database first, so that it sees the same slots.
    void Flush() const;
    // A slot of the open selling shop: named by one of the five entries holding an item, or by the
    // extra entry holding one. With anyEntry an entry without an item holds its slot too (a drop).
    bool IsShopHeld(SI32 slot, bool anyEntry = false) const;
    // The slot's item is offered on the world trade server.
    bool IsTradeLocked(SI32 slot) const;
    // Range, shop and trade-server lock: a slot a request may touch.
    bool IsFree(SI32 slot) const { return IsSlot(slot) && !IsShopHeld(slot) && !IsTradeLocked(slot); }
    // Bit 25 set, bits 26..31 clear: an item that never leaves its owner.
    static bool IsOwnerBound(const cltItem& item);
    // 1 up to the slot's count (an empty slot holds nothing to take).
    bool HoldsCount(SI32 slot, SI32 count) const;
    // The slot's section is there: the horse's while a horse is owned, a bag's while its bag is worn.
    bool IsSectionOpen(SI32 slot) const;
    // Taking a bag off while its section holds an item is refused; so is putting an item into a
    // bag's section from that bag's own slot.
    bool LeavesBagEmpty(SI32 from, SI32 to) const;
    // Whether the item may lie in the slot: the section open, and for an equipment slot the
    // position's rule, the wearer's conditions, no sealed item and none whose days ran out, and
    // while transformed nothing but ammunition in or out of equipment.
    bool MayHold(const cltItem& item, SI32 from, SI32 to) const;
    // The same for the other half of an exchange: the slot it leaves takes the moving item at once,
    // so a worn bag given up there leaves its section to the bag that comes in.
    bool MayHoldInReturn(const cltItem& item, SI32 from, SI32 to) const;

private:
    cltServer* m_server;
    cltCharServer& m_sender;
    const cltItemManager* m_items;
};

// The guard of an item request's sender: none unless the sender passes the common tests (a person)
// and is not busy; the pending item changes and updates are flushed first.
std::optional<cltSlotGuard> GuardSender(cltServer* server, SI32 senderId);

// The stack limit of a move: 10,000, in a weapon slot (2, 8) for ammunition 500, or 1,000 with the
// ammunition service. When the move would pass it, the part that fills the destination goes to the
// database (304) and the rest stays: true then. False when the move needs no cut.
bool CheckStackLimit(cltServer* server, cltSlotGuard& guard, const cltItem& from, SI32 fromSlot, const cltItem& to,
                     SI32 toSlot);
// 304 for the moving item (its count what moves) and the destination's item as the server holds it.
bool SendMoveItem(cltServer* server, const cltSlotGuard& guard, SI32 fromSlot, const cltItem& moving, SI32 toSlot,
                  const cltItem& to);
// 7210 with the slot's real item, when the client named another.
void SendRealItem(const cltSlotGuard& guard, SI32 slot);

// A dated item whose days ran out stops a move: true when its days cannot be told or ran out. Run
// out, it is used up through useUp and the client told its days (7228), unless switch 6 or rare
// grade 5 keeps it.
bool StopsExpiredItem(cltServer* server, const cltSlotGuard& guard, const cltItem& item,
                      const std::function<void()>& useUp);
