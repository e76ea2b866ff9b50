/*
 * Brings the database's answers about hunting grounds into the server's memory and on to the
 * client. Each handler copies its record, rejects a failed result or an index out of range, and
 * writes the village's cltHuntPart. The four that set or clear a monster entry or move a doll then
 * look up the person's character and answer its client. The village is written first, so its state
 * follows the database even when the person has left in the meantime. The table at the end ties
 * each message to its handler.
 */
#include "server/dbhandlers/HuntDBHandlers.h"

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg1700Hunt.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHuntManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

constexpr const char* kHuntLog = "HuntError.txt";
// The inventory slots a doll may come from or go to (below them the equipment).
constexpr SI32 kFirstInventorySlot = 15;
// One past the last slot, so a doll may use slots 15 to 79.
constexpr SI32 kInventorySlots = 80;
// Bounds the counts of both sides of a move, the storage entry and the inventory slot.
constexpr SI32 kMaxStorageCount = 10000;
// The monster table keeps a level in 16 signed bits.
constexpr UI16 kMaxLevel = 0x7FFF;

// Must pass before clMonster or clDoll is indexed; the entry is signed, so a negative one is
// refused too.
bool IsEntry(SI32 entry) { return entry >= 0 && entry < MAX_HUNT_ENTRIES; }
bool IsInventorySlot(SI32 slot) { return slot >= kFirstInventorySlot && slot < kInventorySlots; }

// Gives null when there is no manager, the village has no unit, or the unit is of another class;
// dynamic_cast passes a null pointer through. Every caller leaves the answer unapplied then.
cltHuntPart* HuntOf(cltServer* server, SI32 village) {
    cltHuntManager* hunts = MainManager<cltHuntManager>(server);
    auto* unit = hunts ? dynamic_cast<cltHuntUnit*>(hunts->GetUnit(village)) : nullptr;
    return unit ? unit->Hunt() : nullptr;
}

// The 2 and 3 count parameters from one: the format is the second, its values begin at the third.
void HuntLog(cltServer* server, const char* format, ...) NLIB_PRINTF(2, 3);
void HuntLog(cltServer* server, const char* format, ...) {
    cltLog* log = MainManager<cltLog>(server);
    // Leaves before va_start, so that each va_start below is matched by its va_end.
    if (!log) return;
    va_list args;
    va_start(args, format);
    log->WriteV(kHuntLog, format, args);
    va_end(args);
}

// The person's character while it holds the person; null otherwise.
cltCharServer* PersonChar(cltServer* server, const sDBHuntHead& h) {
    cltCharServer* c = DBCharOfPerson(server, h.siCharID, h.siPersonID);
    return c && c->GetPersonInfo() ? c : nullptr;
}

// 1701: a monster entry set by the chief.
void DoMsg_DBMSG_RESPONSE_SETHUNTMONSTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetHuntMonster>(record);
    const sDBHuntHead& h = r.clHead;
    // The level is tested while still unsigned, because it is narrowed to SI16 below: 32767
    // passes, while 32768 would turn negative.
    if (h.siResult != 1 || h.siPersonID <= 0 || h.siCharID < 1 || !IsEntry(r.siEntry) || r.uiLevel > kMaxLevel) return;
    cltHuntPart* hunt = HuntOf(server, h.siVillage);
    if (!hunt) return;
    hunt->clMonster[r.siEntry] = {r.siKind, r.siCount, static_cast<SI16>(r.uiLevel)};
    cltCharServer* c = PersonChar(server, h);
    if (!c) return;
    cltGameMsgResponse_SetHuntMonster answer{};
    answer.siVillage = h.siVillage;
    answer.siEntry = r.siEntry;
    answer.siKind = r.siKind;
    answer.siCount = r.siCount;
    answer.siLevel = static_cast<SI16>(r.uiLevel);
    SendAnswer<GAMEMSG_RESPONSE_HUNT_SETMONSTER>(*c, answer);
}

// 1703: a monster entry cleared.
void DoMsg_DBMSG_RESPONSE_DELHUNTMONSTER(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DelHuntMonster>(record);
    const sDBHuntHead& h = r.clHead;
    if (h.siResult != 1 || h.siVillage <= 0 || !IsEntry(r.siEntry)) return;
    cltHuntPart* hunt = HuntOf(server, h.siVillage);
    if (!hunt) return;
    hunt->clMonster[r.siEntry] = {};
    // The entry is already cleared here; an answer that names no person, such as id 0, just ends
    // without a message.
    if (h.siPersonID <= 0 || h.siCharID <= 0) return;
    if (cltCharServer* c = PersonChar(server, h)) {
        const cltGameMsgResponse_DelHuntMonster answer{h.siVillage, r.siEntry};
        SendAnswer<GAMEMSG_RESPONSE_HUNT_DELMONSTER>(*c, answer);
    }
}

// Shared by both directions: slot is the inventory side and entry, unique and count are the
// storage side, whichever way the doll went. It reads the item from the character's slot, so call
// it after that slot is updated, and only with a character whose person info is present.
void SendMove(cltCharServer& c, UI16 type, SI32 village, SI32 slot, SI32 entry, SI32 unique, SI32 count) {
    cltGameMsgResponse_HuntStorageMove answer{};
    answer.siVillage = village;
    answer.clItem = c.GetPersonInfo()->clCharItem.clItem[slot];
    answer.siInvSlot = static_cast<SI16>(slot);
    answer.siStorageEntry = static_cast<SI16>(entry);
    answer.siStorageUnique = unique;
    answer.siStorageCount = count;
    SendToOwnClient(c, type, answer);
}

// 1705: a doll put from the inventory into the storage.
void DoMsg_DBMSG_RESPONSE_HUNTSTORAGEINPUT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HuntStorageMove>(record);
    const sDBHuntHead& h = r.clHead;
    if (h.siResult != 1 || h.siPersonID < 1 || h.siCharID < 1 || h.siVillage < 1) return;
    cltHuntPart* hunt = HuntOf(server, h.siVillage);
    if (!hunt) return;
    // HuntLog returns void, so this form logs and leaves in one statement.
    if (!IsInventorySlot(r.siFrom)) return HuntLog(server, "1 InventoryItem Index = %d", r.siFrom);
    if (!IsEntry(r.siTo)) return HuntLog(server, "2 Hunt Storage Item Index = %d", r.siTo);
    // The entry has just received dolls, so a count of 0 is refused here, while the slot they came
    // from may well be left with 0.
    if (r.siToCount < 1 || r.siToCount > kMaxStorageCount) return;
    hunt->clDoll[r.siTo] = {r.siToUnique, r.siToCount};
    cltCharServer* c = PersonChar(server, h);
    if (!c || r.siFromCount < 0 || r.siFromCount > kMaxStorageCount) return;
    // siFromCount is what remains in the slot, not what was moved: with 5 dolls of which 2 go, it
    // is 3 and the slot keeps 3; with 0 the slot is cleared.
    if (r.siFromCount > 0) {
        // Works on a copy so that the item's other fields are kept; the slot itself changes
        // through PutItem.
        cltItem left = c->GetPersonInfo()->clCharItem.clItem[r.siFrom];
        // A different unique is only logged; the database's value then replaces it.
        if (left.siUnique != r.siFromUnique) HuntLog(server, "3 Item Unique Wrong = %d, %d", left.siUnique, r.siFromUnique);
        left.siUnique = r.siFromUnique;
        left.SetItemNum(r.siFromCount);
        c->PutItem(r.siFrom, left, eRecordNotice::Silent);
    } else {
        c->ClearItem(r.siFrom, eRecordNotice::Silent);
    }
    SendMove(*c, GAMEMSG_RESPONSE_HUNT_ITEMIN, h.siVillage, r.siFrom, r.siTo, r.siToUnique, r.siToCount);
}

// Whether the unique is a doll: an item whose information names a character kind.
bool IsDollItem(cltServer* server, SI32 unique) {
    // A unique of 0 or less, a missing manager and an item without information all count as no
    // doll.
    const cltItemManager* items = MainManager<cltItemManager>(server);
    const cltItemInfo* info = items && unique > 0 ? items->GetItemInfo(unique) : nullptr;
    return info && info->siUseValue8 > 0;
}

// 1707: a doll taken from the storage into the inventory.
void DoMsg_DBMSG_RESPONSE_HUNTSTORAGEOUTPUT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HuntStorageMove>(record);
    const sDBHuntHead& h = r.clHead;
    if (h.siResult != 1 || h.siPersonID <= 0 || h.siCharID <= 0 || h.siVillage <= 0) return;
    cltHuntPart* hunt = HuntOf(server, h.siVillage);
    if (!hunt) return;
    if (!IsEntry(r.siFrom)) return HuntLog(server, "4 Hunt Storage Item Index = %d", r.siFrom);
    if (!IsInventorySlot(r.siTo)) return HuntLog(server, "5 InventoryItem Index = %d", r.siTo);
    // Here the storage is the source, so 0 left is allowed. The doll test comes before the storage
    // is touched, so an answer about another item changes nothing.
    if (r.siFromCount < 0 || r.siFromCount > kMaxStorageCount || !IsDollItem(server, r.siToUnique)) return;
    // At 0 both fields are reset, so that an emptied entry doesn't keep the unique of the doll
    // that left.
    hunt->clDoll[r.siFrom] = r.siFromCount == 0 ? sHuntDoll{} : sHuntDoll{r.siFromUnique, r.siFromCount};
    cltCharServer* c = PersonChar(server, h);
    if (!c || r.siToCount < 1 || r.siToCount > kMaxStorageCount) return;
    cltItem taken = c->GetPersonInfo()->clCharItem.clItem[r.siTo];
    // An empty slot is a normal target, so only a slot that holds something else is logged.
    if (taken.siUnique > 0 && taken.siUnique != r.siToUnique)
        HuntLog(server, "6 Item Unique Wrong = %d, %d", taken.siUnique, r.siToUnique);
    taken.siUnique = r.siToUnique;
    taken.SetItemNum(r.siToCount);
    c->PutItem(r.siTo, taken, eRecordNotice::Silent);
    // The arguments swap sides compared with 1705: siTo is now the inventory slot and siFrom the
    // storage entry, with the storage's unique and remaining count.
    SendMove(*c, GAMEMSG_RESPONSE_HUNT_ITEMOUT, h.siVillage, r.siTo, r.siFrom, r.siFromUnique, r.siFromCount);
}

// 1709: the storage list; an empty entry is stored only while its monster entry needs more dolls.
void DoMsg_DBMSG_RESPONSE_GETHUNTSTORAGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetHuntStorage>(record);
    if (r.siResult != 1 || r.siVillage < 1) return;
    cltHuntPart* hunt = HuntOf(server, r.siVillage);
    if (!hunt) return;
    for (SI32 i = 0; i < MAX_HUNT_ENTRIES; ++i) {
        // Each row names the entry it belongs to, so rows needn't stand in entry order; a row with
        // an index out of range is passed over.
        const SI16 entry = r.siEntry[i];
        if (!IsEntry(entry)) continue;
        if (r.siItemUnique[i] > 0 || hunt->clMonster[i].siCount > r.siCount[i])
            hunt->clDoll[entry] = {r.siItemUnique[i], r.siCount[i]};
    }
}

// 1711: one storage entry set.
void DoMsg_DBMSG_RESPONSE_SETHUNTSTORAGEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetHuntStorageItem>(record);
    // Sets a filled entry only: a unique or count of 0 leaves the entry as it was.
    if (r.siResult != 1 || r.siVillage < 1 || r.siItemUnique <= 0 || r.siCount <= 0 || !IsEntry(r.siEntry)) return;
    if (cltHuntPart* hunt = HuntOf(server, r.siVillage)) hunt->clDoll[r.siEntry] = {r.siItemUnique, r.siCount};
}

// Builds the row's number, text and handler from one name, so a handler must be called DoMsg_
// followed by the message's name. Record must be the type which that handler reads.
#define HUNT_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
const sServerDBRow kRows[] = {
    HUNT_ROW(sDBResponse_SetHuntMonster, DBMSG_RESPONSE_SETHUNTMONSTER),
    HUNT_ROW(sDBResponse_DelHuntMonster, DBMSG_RESPONSE_DELHUNTMONSTER),
    HUNT_ROW(sDBResponse_HuntStorageMove, DBMSG_RESPONSE_HUNTSTORAGEINPUT),
    HUNT_ROW(sDBResponse_HuntStorageMove, DBMSG_RESPONSE_HUNTSTORAGEOUTPUT),
    HUNT_ROW(sDBResponse_GetHuntStorage, DBMSG_RESPONSE_GETHUNTSTORAGE),
    HUNT_ROW(sDBResponse_SetHuntStorageItem, DBMSG_RESPONSE_SETHUNTSTORAGEITEM),
};
#undef HUNT_ROW

}  // namespace

ServerDBRows HuntDBRows() { return kRows; }
