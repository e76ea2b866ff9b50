// The server character's items: gifts into the inventory, the pending item changes it sends in
// batches, and the slot locks that keep a second gift off a slot still on its way to the database.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/PartyQueries.h"

namespace {

// In milliseconds. A lock taken at clock 1000 still holds at 11000 and is released by the first
// check after that.
constexpr UI32 kSlotLockMs = 10000;
// Item types whose piles grow in the server's copy before the database hears of it.
constexpr SI64 kTypeAtbPileInMemory = 8;
// Gifts announced to everybody and logged, with the text of each log line.
constexpr SI32 kReasonBattleReward = 1;
constexpr SI32 kReasonPlainItem = 28;
constexpr SI32 kQuestGetItem = 118;
constexpr UI32 kPlainItemMark = 1;

// Null without a client; callers either test it or pass it on to functions that take the manager
// as a pointer.
cltItemManager* Items() { return pclClient ? MainManager<cltItemManager>() : nullptr; }

bool IsMonsterUnique(SI32 charUnique) { return charUnique >= MAX_PERSON_NUMBER && charUnique < 20000; }

// The default item of a known unique with the size of a change as its count.
bool ChangeItem(const cltItemManager* items, SI32 unique, SI32 change, cltItem* out) {
    // The unique is range-checked before the lookup, and an unknown one gives false, on which the
    // flush methods drop the entry.
    const cltItemInfo* info = unique > 0 && unique < MAX_ITEM_UNIQUE && items ? items->GetItemInfo(unique) : nullptr;
    if (!info) return false;
    *out = info->clItem;
    out->siUnique = static_cast<SI16>(unique);
    // The sign is lost here: a change of -3 becomes 3 pieces. The caller tells use from gift by
    // the kind of request it sends.
    out->SetItemNum(std::abs(change));
    return true;
}

// Sends the bytes of the record as they lie in memory, so Request has to be a flat record that
// holds its data itself and not through pointers.
template <class Request>
void SendDB(const Request& request) {
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);
}

// The slots a search never offers as empty: those locked for a give on its way.
void LockedSlots(const SI32 (&locks)[MAX_ITEM_PER_PERSON], bool (&locked)[MAX_ITEM_PER_PERSON]) {
    for (SI32 i = 0; i < MAX_ITEM_PER_PERSON; ++i) locked[i] = locks[i] != 0;
}

// A search of section 5 tries the own section, the horse's while one is kept, then the worn bags';
// any other section alone.
template <class Fits>
bool SearchSections(const cltCharServer& c, const cltPItemInfo& inv, SI32 section, Fits&& fits) {
    if (section != INVSECTION_ALL) return fits(section);
    // The order matters, as the first section that fits ends the search and its slot is the one
    // the callers get.
    return fits(INVSECTION_ALL) || (c.HasHorse() && fits(INVSECTION_HORSE)) ||
           (inv.clItem[eBag1].siUnique != 0 && fits(INVSECTION_BAG1)) ||
           (inv.clItem[eBag2].siUnique != 0 && fits(INVSECTION_BAG2));
}

}  // namespace

// ---- slot locks ----

SI32 cltCharServer::SetSlotValue(SI32 slot, SI32 value) {
    // A slot out of range is ignored, and the slot comes back unchanged either way. The value is
    // the clock of the lock, with 0 for a free slot.
    if (slot >= 0 && slot < MAX_ITEM_PER_PERSON) clStep.dwSlotLock[slot] = value;
    return slot;
}

SI32 cltCharServer::GetSlotValue(SI32 slot) const {
    return slot >= 0 && slot < MAX_ITEM_PER_PERSON ? clStep.dwSlotLock[slot] : 0;
}

// Frees the slots whose lock has grown too old, so that a give that is never answered does not
// block its slot for good.
void cltCharServer::ExpireSlotLocks() {
    const UI32 now = NowClock();
    // The clock is kept in a signed field; casting it back restores values from 2^31 on, which are
    // stored as negative numbers.
    for (SI32& lock : clStep.dwSlotLock)
        if (lock != 0 && ClockInterval(now, static_cast<UI32>(lock)) > kSlotLockMs) lock = 0;
}

// ---- places ----

bool cltCharServer::FindItemPlace(SI32 section, const cltItem& item, SI32* slot, cltItem* slotItem, SI32* full) {
    // slot and slotItem are written only on success, so a caller's start value such as -1 survives
    // a failed search. full is handed straight to CanAddInv and does not follow that rule.
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    bool locked[MAX_ITEM_PER_PERSON];
    LockedSlots(clStep.dwSlotLock, locked);
    const cltPItemInfo& inv = person->clCharItem;
    const cltItemManager* items = Items();
    SI32 at = -1;
    cltItem there;
    there.Init();
    // The lambda shares at and there between the sections tried; after a success they hold the
    // answer of the section that fitted, since no further one is asked.
    auto fits = [&](SI32 s) { return inv.CanAddInv(items, s, &item, locked, &at, &there, full, nullptr); };
    if (!SearchSections(*this, inv, section, fits)) return false;
    if (slot) *slot = at;
    if (slotItem) *slotItem = there;
    return true;
}

// Each section is asked for the whole set, so the items are not split between, say, the own
// section and a bag. slots is filled directly by CanAddInvMany, without a local copy in between.
bool cltCharServer::FindManyItemPlaces(SI32 section, const cltItem* items, SI32* slots) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || !items) return false;
    bool locked[MAX_ITEM_PER_PERSON];
    LockedSlots(clStep.dwSlotLock, locked);
    const cltPItemInfo& inv = person->clCharItem;
    const cltItemManager* manager = Items();
    return SearchSections(*this, inv, section,
                          [&](SI32 s) { return inv.CanAddInvMany(manager, s, items, locked, nullptr, slots); });
}

// The short form for callers that need just the slot: -1 says that there is no place.
SI32 cltCharServer::FindItemPlace(const cltItem& item, SI32 section) {
    SI32 slot = -1;
    return FindItemPlace(section, item, &slot, nullptr, nullptr) ? slot : -1;
}

bool cltCharServer::HasEmptySlots(SI32 count, SI32 section) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    const cltPItemInfo& inv = person->clCharItem;
    if (section != INVSECTION_ALL) return inv.HasEmptySlots(section, count);
    // one section alone must hold them: the own one is asked as itself, not as "any"
    return SearchSections(*this, inv, section, [&](SI32 s) {
        return inv.HasEmptySlots(s == INVSECTION_ALL ? INVSECTION_PERSON : s, count);
    });
}

// Answers whether both items can be taken together. Asking for each alone is not enough, since
// both answers may name the same empty slot; so the empty slots needed are counted as well.
bool cltCharServer::CanTakeTwoItems(const cltItem& a, const cltItem& b) {
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return false;
    const cltPItemInfo& inv = person->clCharItem;
    bool locked[MAX_ITEM_PER_PERSON];
    for (SI32 i = 0; i < MAX_ITEM_PER_PERSON; ++i) locked[i] = clStep.dwSlotLock[i] != 0;
    const cltItemManager* items = Items();
    SI32 at = -1;
    // The slot written to at is not read here; only the yes or no counts.
    const bool fitA = inv.CanAddInv(items, INVSECTION_ALL, &a, locked, &at, nullptr, nullptr, nullptr);
    const bool fitB = inv.CanAddInv(items, INVSECTION_ALL, &b, locked, &at, nullptr, nullptr, nullptr);
    const bool heldA = inv.GetItemPos(a.siUnique) >= 0, heldB = inv.GetItemPos(b.siUnique) >= 0;
    SI32 need = 2;
    if (fitA && fitB) {
        if (heldA && heldB) return true;
        // An item already held is counted as needing no empty slot. With a held and b new, one
        // empty slot is enough; with neither held, two are needed.
        need = heldA || heldB ? 1 : 2;
    } else if (fitA || fitB) {
        // Just one of them fits: it counts as above, and the other is always counted as one slot.
        need = (fitA ? heldA : heldB) ? 1 : 2;
    }
    return HasEmptySlots(need, INVSECTION_ALL);
}

// ---- gifts ----

void cltCharServer::SendItemSlot(SI32 slot, SI32 option, SI32 count, SI64 price) {
    // Sends the slot as it stands in the person's record at this moment, so callers change the
    // record first and send afterwards.
    const cltPersonInfo* person = GetPersonInfo();
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return;
    sPersonItemChange change;
    // The message carries the price as two 32-bit halves: 5000000000 goes out as low 705032704 and
    // high 1.
    change.Set(slot, option, count, 0, &person->clCharItem.clItem[slot], static_cast<UI32>(price & 0xFFFFFFFF),
               static_cast<UI32>(static_cast<UI64>(price) >> 32));
    cltMsg msg(kMsgPersonItemChange, sizeof change, &change);
    SendNetMsg(msg);
}

// Called before GiveItem knows success, so a gift without a place is announced as well; placed
// ends up in the log line as 1 or 0.
void cltCharServer::AnnounceGift(const cltItemManager* items, const cltItem& item, SI32 reason, bool placed) {
    cltGameMsgResponse_BigItemNotice notice;
    notice.Init(GetName(), GetPersonID(), &item, 0, static_cast<SI16>(reason), 0);
    cltMsg msg(GAMEMSG_RESPONSE_BIGITEMNOTICE, sizeof notice, &notice);
    if (pclCM) pclCM->SendMsgToAllChars(msg);
    // the announced gift counts in the server's day statistics, whose record names no field for it
    NotBuilt("cltServerStatistics announced-gift count field (missing)");
    cltLog* log = pclClient ? MainManager<cltLog>() : nullptr;
    // The message to the characters is already out here; without a log only the line is skipped.
    if (!log) return;
    const char* name = item.GetName(items);
    char line[cltLog::kTextSize];
    if (FormatDataText(line, sizeof line, GetTxtFromMgr(reason == 12 ? 2815 : 5299),
                       {GetName(), name ? name : "", static_cast<SI32>(item.siItemNum), static_cast<SI32>(placed ? 1 : 0)}))
        log->Write("Config\\BigItem.log", "%s", line);
}

// A gift takes one of two ways. A pile of the right type grows in memory and the database hears of
// it with the next flush; everything else is requested from the database at once, with the slot
// locked. True means that either way was started; false means no person or no place.
bool cltCharServer::GiveItem(const cltItemManager* items, cltItem& item, SI32 reason, SI32* full) {
    const SI32 personId = GetPersonID();
    cltPersonInfo* person = GetPersonInfo();
    if (personId <= 0 || !person) return false;
    SI32 slot = -1;
    const bool placed = FindItemPlace(INVSECTION_ALL, item, &slot, nullptr, full);
    // Done after the search, so the place was looked for with the count the caller gave. The
    // caller's own item is changed.
    if (!item.CanPile(items)) item.SetItemNum(1);
    if (reason == 12 || reason == 17) AnnounceGift(items, item, reason, placed);
    if (!placed) return false;
    cltItem& pile = person->clCharItem.clItem[slot];
    const SI64 typeAtb = items ? items->GetItemAtb(item.siUnique) : 0;
    // An empty slot takes the database way even for this type, as there is no pile yet that could
    // grow.
    if (pile.siItemNum != 0 && (typeAtb & kTypeAtbPileInMemory)) {
        const SI32 added = item.siItemNum;
        // The change names its slot, so the later flush does not have to search for the pile.
        AddItemChange(item.siUnique, added, slot);
        pile.SetItemNum(pile.siItemNum + added);
        // a unique without a price still tells the client, so that its copy of the pile stays right
        const cltItemPriceEntry* price = items && items->pclItemPrice ? items->pclItemPrice->GetEntry(item.siUnique) : nullptr;
        // Sent after the pile has grown, because SendItemSlot reads the slot from the record.
        SendItemSlot(slot, 3, added, price ? price->siPrice : 0);
        if (reason == kReasonBattleReward) {
            // A positive override replaces the number of pieces in the quest count; 0 or less
            // leaves the real number.
            CountItemQuest(kQuestGetItem, item.siUnique, siQuestCountOverride > 0 ? siQuestCountOverride : added);
            if (siPartyIndex > 0) MainService<cltPartyQueries>().NotifyItemGet(siPartyIndex, GetId(), item);
        }
        return true;
    }
    // What is pending goes out first, so that the database handles earlier uses and additions
    // before it puts a new item into a slot.
    FlushItemChanges();
    FlushPendingUpdates();
    const UI32 now = NowClock();
    // Zero means "not locked", so a clock that happens to read 0 is stored as 1. The lock keeps
    // FindItemPlace from offering the slot again while the request is under way; the record itself
    // is not changed here.
    SetSlotValue(slot, static_cast<SI32>(now ? now : 1));
    SendDB(sDBRequest_InputItemToPerson(static_cast<UI16>(GetId()), personId, static_cast<SI16>(slot),
                                        static_cast<SI16>(reason), item.CanPile(items), item, item.IsObject(items)));
    return true;
}

// Returns 1 when the request has been sent, 2 when there is no room and 0 for bad arguments or an
// item that could not be made. Callers rely on the difference: EndFreePVP posts the prize on 2.
SI32 cltCharServer::GiveRandItem(SI32 unique, SI32 count, SI32 reason, SI32 period) {
    if (unique <= 0 || count <= 0) return 0;
    cltItemManager* items = Items();
    cltItem item;
    item.Init();
    SI16 grade = 0;
    if (!items || !items->MakeRandItem(unique, &item, 0, 0, &grade, 0, 0, 0, 0, 0, period)) return 0;
    // A count above MAX_ITEM_PILE_NUMBER is cut down to it, and an item that does not pile is
    // given once whatever count was asked.
    item.SetItemNum(item.CanPile(items) ? std::clamp(count, 0, MAX_ITEM_PILE_NUMBER) : 1);
    SI32 slot = -1;
    if (!FindItemPlace(INVSECTION_ALL, item, &slot, nullptr, nullptr)) return 2;
    // For this reason the made item is replaced by a bare one that keeps only unique and count, so
    // nothing else MakeRandItem rolled is given. The mark sets it apart from other gifts, which
    // carry 0.
    if (reason == kReasonPlainItem) {
        cltItem plain;
        plain.Init();
        plain.siUnique = item.siUnique;
        plain.siItemNum = item.siItemNum;
        plain.SetMark(kPlainItemMark);
        item = plain;
    } else {
        item.SetMark(0);
    }
    // The same order as in GiveItem: pending changes, then the lock, then the request.
    FlushItemChanges();
    FlushPendingUpdates();
    const UI32 now = NowClock();
    SetSlotValue(slot, static_cast<SI32>(now ? now : 1));
    SendDB(sDBRequest_InputItemToPerson(static_cast<UI16>(GetId()), GetPersonID(), static_cast<SI16>(slot),
                                        static_cast<SI16>(reason), item.CanPile(items), item, item.IsObject(items)));
    return 1;
}

void cltCharServer::CountItemQuest(SI32 condition, SI32 unique, SI32 count) {
    // the trace names the count each caller passed on (the quest record only shows a going quest's sum)
    Record("UpdateTimedRecord %d %d %d", static_cast<int>(condition), static_cast<int>(unique), static_cast<int>(count));
    UpdateTimedRecord(condition, unique, count);
}

// ---- pending item changes ----

void cltCharServer::ClearItemTables() {
    // Drops what is pending without sending it; changes that must reach the database have to be
    // flushed before.
    clItemChanges.Clear();
    clAmmoChanges.Clear();
    clSummonAmmoChanges.Clear();
}

bool cltCharServer::AddItemChange(SI32 unique, SI32 change, SI32 slot) {
    // a use names its slot now: once the item has left, the slot could no longer be found
    if (slot == -1 && change < 0 && pclCI) slot = pclCI->clCharItem.FindItemPos(unique);
    // When the table refuses the change, it is flushed and the change tried once more. A flush
    // does nothing for a monster's unique, so there the second try meets the same table and false
    // can come back.
    for (SI32 attempt = 0; attempt < 2; ++attempt) {
        if (clItemChanges.AddChange(unique, change, slot)) return true;
        FlushItemChanges();
    }
    return false;
}

// Sends each pending change as a use or an input and empties the table. Entries with no unique, no
// change, an unknown item or no slot are dropped without a request.
void cltCharServer::FlushItemChanges() {
    if (IsMonsterUnique(GetCharUnique()) || !clItemChanges.HasEntries()) return;
    const cltItemManager* items = Items();
    const SI32 personId = GetPersonID();
    for (sItemChange& entry : clItemChanges.clEntry) {
        // The entry is copied and cleared before anything is sent, so a change cannot go out
        // twice, and the skipped ones are gone from the table too.
        const sItemChange e = entry;
        entry = sItemChange{};
        cltItem item;
        if (e.siUnique == 0 || e.siChange == 0 || !ChangeItem(items, e.siUnique, e.siChange, &item)) continue;
        SI32 slot = e.siPos;
        // A change queued without a slot looks for its item now, in the inventory as it stands at
        // the flush.
        if (slot == -1) slot = pclCI ? pclCI->clCharItem.FindSameItem(&item, false) : -1;
        if (slot < 0) continue;
        // The sign picks the request: -3 becomes a use of 3 pieces, +5 an input of 5.
        if (e.siChange < 0)
            SendDB(sDBRequest_UseItem(static_cast<UI16>(GetId()), personId, static_cast<SI16>(slot), item, 0));
        else
            SendDB(sDBRequest_InputItemToPerson(static_cast<UI16>(GetId()), personId, static_cast<SI16>(slot), 0,
                                                item.CanPile(items), item, item.IsObject(items)));
    }
}

// Ammunition is flushed for persons only; for other characters both tables are left as they are.
void cltCharServer::FlushPendingUpdates() {
    if (!IsPersonCharUnique(GetCharUnique())) return;
    if (clAmmoChanges.HasEntries()) FlushAmmo();
    if (clSummonAmmoChanges.HasEntries()) FlushSummonAmmo();
}

void cltCharServer::FlushAmmo() {
    const cltItemManager* items = Items();
    for (sItemChange& entry : clAmmoChanges.clEntry) {
        const sItemChange e = entry;
        entry = sItemChange{};
        cltItem item;
        // Ammunition is only ever spent here, so an entry that is not negative or has no slot is
        // dropped.
        if (e.siChange >= 0 || e.siPos < 0 || !ChangeItem(items, e.siUnique, e.siChange, &item)) continue;
        SendDB(sDBRequest_UseItem(static_cast<UI16>(GetId()), GetPersonID(), e.siPos, item, 0));
    }
}

// The table keeps the summon's index while the request needs its id, which is looked up at the
// flush. The entries stay untouched during the loop and are cleared together at the end.
void cltCharServer::FlushSummonAmmo() {
    const cltItemManager* items = Items();
    for (const sSummonAmmoChange& e : clSummonAmmoChanges.clEntry) {
        if (e.siSummonIndex < 0 || e.siUnique <= 0 || e.siChange >= 0 || e.siPos < 0 || !pclCI) continue;
        // a released summon's ammunition is the database's no longer
        const sSummon* summon = pclCI->clSummonInfo.GetSummon(e.siSummonIndex);
        cltItem item;
        if (!summon || summon->siSummonID == 0 || !ChangeItem(items, e.siUnique, e.siChange, &item)) continue;
        SendDB(sDBRequest_SummonUseItem(static_cast<UI16>(GetId()), GetPersonID(), summon->siSummonID, e.siPos, item));
    }
    clSummonAmmoChanges.Clear();
}

// The count in memory falls at once while the database gets shots in batches: ten shots from one
// slot can travel as one use of 10.
void cltCharServer::SpendAmmo(SI32 slot, cltItem& item) {
    // Read before Decrease, so that the change names the right item whatever the last piece leaves
    // behind.
    const SI32 unique = item.siUnique;
    if (unique <= 0 || item.siItemNum < 1) return;
    item.Decrease(1);
    // A refused change makes room by a flush and is then entered again; without the second call
    // that shot would be missing from the database's count.
    if (!clAmmoChanges.AddChange(unique, -1, slot)) {
        FlushAmmo();
        clAmmoChanges.AddChange(unique, -1, slot);
    }
}

void cltCharServer::SpendSummonAmmo(SI32 summonIndex, SI32 slot, cltItem& item) {
    const SI32 unique = item.siUnique;
    if (unique <= 0 || item.siItemNum < 1) return;
    item.Decrease(1);
    // As in SpendAmmo, but the entry also carries the summon's index, since each summon has slots
    // of its own.
    if (!clSummonAmmoChanges.AddChange(summonIndex, unique, -1, slot)) {
        FlushSummonAmmo();
        clSummonAmmoChanges.AddChange(summonIndex, unique, -1, slot);
    }
}

// Takes the pieces from the slots in rising order until count is reached. True means that the
// whole number was taken in memory and queued for the database.
bool cltCharServer::RemoveItemsByUnique(SI32 unique, SI32 count, SI32 option) {
    if (!pclCI || unique <= 0 || count <= 0) return false;
    cltPItemInfo& inv = pclCI->clCharItem;
    // short items are refused whole: a partial take would be answered as done
    if (inv.GetItemNum(unique) < count) return false;
    SI32 left = count;
    for (SI32 slot = PERSONITEM_INV0; slot < PERSONITEM_LAST; ++slot) {
        cltItem& item = inv.clItem[slot];
        if (item.siUnique != unique) continue;
        // With 7 asked and piles of 5 and 4, the first slot gives 5 and the second 2. Once left is
        // 0, further slots with this item give nothing and are just sent again.
        const SI32 n = std::min<SI32>(item.siItemNum, left);
        if (n > 0) {
            AddItemChange(unique, -n, slot);
            // A slot that is about to run empty is flushed now, so its use does not wait while the
            // slot can be given away. The test has to stand before Decrease: taking 3 of 5 leaves
            // 2, and 3 >= 2 would then look like an emptied pile.
            if (n >= item.siItemNum) FlushItemChanges();
            item.Decrease(n);
        }
        SendItemSlot(slot, option, 0, 0);
        left -= n;
    }
    return true;
}

void cltCharServer::ReevaluateWeapon() {
    SetNeedRefresh(1);
    Record("ReevaluateWeapon");
    CheckMagicWeapon();
}

// Drops the current magic when the weapon in hand is not the one its group needs, then tells the
// client the current magic in every case, even if it is unchanged or 0.
void cltCharServer::CheckMagicWeapon() {
    // the weapon item type each magic group is cast with: sword, spear, axe, staff, bow, gun
    static constexpr SI32 kGroupWeapon[] = {ITEMTYPE_SWORD, ITEMTYPE_SPEAR, ITEMTYPE_AXE,
                                            ITEMTYPE_STAFF, ITEMTYPE_BOW,   ITEMTYPE_GUN};
    const SI32 magic = GetCurrentMagic();
    if (magic > 0) {
        // The group is the index into the table: group 3 needs a staff, so with a bow in hand the
        // magic is cleared. A group outside 0 to 5 fits no weapon.
        const SI32 group = MagicKindGroup(magic);
        const cltPersonInfo* person = GetPersonInfo();
        const SI32 slot = siEquipSlot[0];
        const cltItem* weapon = person && slot >= 0 && slot < MAX_ITEM_PER_PERSON ? &person->clCharItem.clItem[slot] : nullptr;
        // An empty or invalid equip slot gives type 0 instead of a read outside the inventory.
        const SI32 type = weapon ? weapon->GetType(Items()) : 0;
        const bool fits = group >= 0 && group < static_cast<SI32>(std::size(kGroupWeapon)) && kGroupWeapon[group] == type;
        if (!fits) {
            SetCurrentMagic(0, 0);
            clBless.Clear();
        }
    }
    // Read again, because the block above may have set it to 0.
    const SI32 current = GetCurrentMagic();
    cltMsg msg(GAMEMSG_RESPONSE_CURRENT_MAGIC, sizeof current, &current);
    SendNetMsg(msg);
}
