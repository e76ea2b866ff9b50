/*
 * Applies the database's answers on village feasts and party halls to the server's memory, then
 * tells the clients concerned. Two kinds of shared state live in the feast manager: a unit per
 * village, with its state, price, present slots, storage and decorations, and a table of
 * reservations by hall and hour. Handlers test the result and the ranges of the fields they use as
 * indexes, change the shared state, and then deal with the character, who may have left meanwhile.
 * Inventory and money are set to the values the answer carries, not worked out again here. The
 * table at the end joins each message type to its record and handler.
 */
#include "server/dbhandlers/PartyHallDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltFeastManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/StructureDBShared.h"

namespace {

constexpr SI32 kNoticeTitle = 6134, kOpenText = 6135, kCloseText = 6136;
constexpr SI32 kPresentSlots = 10;
constexpr SI32 kHallPresents = 3;
constexpr SI32 kPileLimit = 10000;
constexpr SI32 kFirstStorageSlot = 15;
constexpr SI32 kPresentReason = 13;
constexpr SI16 kHallPresentUseReason = 15;
// A present slot's served flag: the third of its three values.
constexpr size_t kPresentSlotSize = 6, kServedAt = 4;

cltFeastManager* Feasts(cltServer* server) { return MainManager<cltFeastManager>(server); }
// Null when there is no feast manager or when it gives no unit for the village, so callers test
// the pointer before touching any state.
cltFeastPart* Feast(cltServer* server, SI32 village) {
    cltFeastManager* feasts = Feasts(server);
    return feasts ? feasts->GetFeast(village) : nullptr;
}

// Both ends count as inside, which is why the callers pass a size minus one as the upper end.
constexpr bool InRange(SI32 v, SI32 low, SI32 high) { return v >= low && v <= high; }
// Storage moves refuse slots 0 to 14; other items go by the wider test IsPersonItemSlot.
bool IsStorageSlot(SI32 slot) { return InRange(slot, kFirstStorageSlot, MAX_ITEM_PER_PERSON - 1); }
bool IsHour(SI32 hour) { return InRange(hour, 0, cltFeastManager::kReservations - 1); }
bool IsHall(SI32 hall) { return InRange(hall, 0, cltFeastManager::kHalls - 1); }

// The present slots lie in uiMenu as raw bytes, 6 to a slot, with the two-byte flag at offset 4:
// slot 2 has its flag at bytes 16 and 17. The slot is not checked here, so the caller must keep it
// within 0 to 9.
void SetServed(cltFeastPart& f, SI32 slot, SI16 served) {
    std::memcpy(f.uiMenu + slot * kPresentSlotSize + kServedAt, &served, sizeof served);
}
void ClearServed(cltFeastPart& f) {
    for (SI32 i = 0; i < kPresentSlots; ++i) SetServed(f, i, 0);
}
// An entry with count 0 also loses its item kind, so an empty entry reads {0, 0}: unique 40 with
// count 0 is stored as {0, 0}, with count 3 as {40, 3}. The entry index must be checked by the
// caller.
void SetStorage(cltFeastPart& f, SI32 entry, SI16 unique, SI16 count) {
    f.siPresent[entry][0] = count == 0 ? 0 : unique;
    f.siPresent[entry][1] = count;
}

// The village's feast opened or closed: the notice goes to every map of the village.
void FeastNotice(cltServer* server, SI32 village, SI32 text) {
    cltCharManager* cm = MainManager<cltCharManager>(server);
    if (!cm) return;
    sChatNoticeInfo notice;
    notice.Set(GetTxtFromMgr(kNoticeTitle), GetTxtFromMgr(text), true);
    cltMsg msg(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    cm->SendMsgToMapTypeChars(msg, village);
}

// Opening and closing share this path and differ only in the state and the text. Any result other
// than 1 changes nothing and sends no notice. The served flags are cleared both ways, so a feast
// starts with every present slot unserved.
void FeastState(cltServer* server, const UI8* record, SI32 state, SI32 text) {
    const auto r = ReadDBRecord<sDBResponse_FeastVillage>(record);
    cltFeastPart* f = r.clHead.siResult == 1 ? Feast(server, r.siVillage) : nullptr;
    if (!f) return;
    ClearServed(*f);
    f->siState = state;
    FeastNotice(server, r.siVillage, text);
}

// 2403
void DoMsg_DBMSG_RESPONSE_FEASTOPEN(cltServer* server, const UI8* record) { FeastState(server, record, FEAST_RUNNING, kOpenText); }
// 2405
void DoMsg_DBMSG_RESPONSE_FEASTCLOSE(cltServer* server, const UI8* record) { FeastState(server, record, FEAST_NONE, kCloseText); }

// 2407
void DoMsg_DBMSG_RESPONSE_SETFEASTPRICE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetFeastPrice>(record);
    // Only the unit's price changes; no client is told from here.
    if (cltFeastPart* f = r.clHead.siResult == 1 ? Feast(server, r.siVillage) : nullptr) f->siPrice = r.siPrice;
}

// The storage entry of a storage answer as it is now; then the person's slot of the answer while the
// character still holds the person, null otherwise (and when the village has no party hall).
template <class Answer>
const cltItem* StoreAndFindSlot(cltServer* server, const Answer& r, cltCharServer*& c) {
    // Neither siEntry nor siInvSlot is checked in this function, so callers must test both ranges
    // first. When the unit is missing, c keeps the null the caller gave it.
    cltFeastPart* f = Feast(server, r.siVillage);
    if (!f) return nullptr;
    // The storage belongs to the village, so it is updated before the character is looked up and
    // stays right even if that person has logged out.
    SetStorage(*f, r.siEntry, r.siEntryUnique, r.siEntryCount);
    // Character and person are both matched, so a character ID that now belongs to someone else
    // does not get this person's inventory change.
    c = DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID);
    return c && c->GetPersonInfo() ? &c->GetPersonInfo()->clCharItem.clItem[r.siInvSlot] : nullptr;
}

// 2413: the storage entry as it is now, then the slot the items came from.
void DoMsg_DBMSG_RESPONSE_FEASTSTORAGEINPUT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastStorageInput>(record);
    // The slot may be left with 0 items, since a whole pile can be stored, but the entry must hold
    // at least 1 after an input.
    if (r.clHead.siResult != 1 || r.siPersonID <= 0 || r.siVillage <= 0 || !IsStorageSlot(r.siInvSlot) ||
        !InRange(r.siInvCount, 0, kPileLimit) || !InRange(r.siEntry, 0, kFeastStorageEntries - 1) ||
        !InRange(r.siEntryCount, 1, kPileLimit))
        return;
    cltCharServer* c = nullptr;
    const cltItem* slot = StoreAndFindSlot(server, r, c);
    if (!slot) return;
    // A count of 0 means the whole pile went into storage, so the slot is emptied instead of
    // keeping an item with no pile.
    if (r.siInvCount == 0) {
        c->ClearItem(r.siInvSlot, eRecordNotice::Mark);
        return;
    }
    // If the slot holds another kind of item by now, the count in the answer does not belong to it
    // and the slot is left alone.
    if (slot->siUnique != r.siInvUnique) return;
    // The item is copied so that its other fields survive, and the count is the remainder, not the
    // amount moved: storing 20 of 50 arrives as 30 and is written as 30.
    cltItem left = *slot;
    left.siItemNum = r.siInvCount;
    c->PutItem(r.siInvSlot, left, eRecordNotice::Mark);
}

// 2415: the storage entry as it is now, and the slot that took the items.
void DoMsg_DBMSG_RESPONSE_FEASTSTORAGEOUTPUT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastStorageOutput>(record);
    // The limits mirror the input's: here the slot must end with at least 1 item, while the entry
    // may drop to 0, which SetStorage turns into an empty entry.
    if (r.clHead.siResult != 1 || r.siPersonID <= 0 || r.siVillage < 1 || !InRange(r.siEntry, 0, kFeastStorageEntries - 1) ||
        !IsStorageSlot(r.siInvSlot) || !InRange(r.siInvCount, 1, kPileLimit))
        return;
    cltCharServer* c = nullptr;
    // Only the null test matters here: the slot's old content is not read, because the item is
    // built anew from the answer's unique and total count.
    if (!StoreAndFindSlot(server, r, c)) return;
    cltItem taken;
    taken.InitUnique(r.siInvUnique);
    taken.siItemNum = r.siInvCount;
    c->PutItem(r.siInvSlot, taken, eRecordNotice::Mark);
}

// 2417: a present slot handed out: shared among the persons on the village's map.
void DoMsg_DBMSG_RESPONSE_FEASTGIVEPRESENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastGivePresent>(record);
    if (r.clHead.siResult != 1 || !InRange(r.siVillage, 0, 99) || !InRange(r.siSlot, 0, kPresentSlots - 1) ||
        !InRange(r.siEntry, 0, kFeastStorageEntries - 1))
        return;
    cltFeastPart* f = Feast(server, r.siVillage);
    if (!f) return;
    // The flag stays set until ClearServed runs at the next opening or closing.
    SetServed(*f, r.siSlot, 1);
    SetStorage(*f, r.siEntry, r.siEntryUnique, r.siEntryCount);
    cltItem item;
    item.InitUnique(r.siItemUnique);
    item.siItemNum = r.siCount;
    // The unit is already up to date at this point, so a missing character manager costs only the
    // handing out.
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->ShareItemOnMap(item, r.siVillage, kPresentReason);
}

// 2419: the effect's item slot as it is now; the effect shows on every map of the village.
void DoMsg_DBMSG_RESPONSE_FEASTUSEEFFECT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastUseEffect>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !c->GetPersonInfo() || !IsPersonItemSlot(r.siInvSlot) || r.clHead.siResult != 1) return;
    cltItem item = r.clItem;
    // An item used up to 0 is reset to blank, so the slot does not keep the kind of an item that
    // is gone.
    if (item.siItemNum == 0) item.Init();
    c->PutItem(r.siInvSlot, item);
    const SI16 body[3] = {r.siEffect, 0, 0};
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_FEASTEFFECT>(body);
    // The village comes from the answer, not from the user's present map, so the effect still
    // shows there if the user has walked elsewhere.
    if (cltCharManager* cm = MainManager<cltCharManager>(server)) cm->SendMsgToMapTypeChars(msg, r.siVillage);
}

// A village's maps carry its number as their map type. Village 0 or below never matches, nor does
// a character without a map.
bool StandsInVillage(const cltCharServer& c, SI32 village) {
    return village > 0 && c.GetMap() && c.GetMap()->GetMapTypeUnique() == village;
}

// The client gets the whole list each time, each line with its own index as the third value, so it
// can replace what it had.
void SendDecorationsLeft(cltCharServer& c, const cltFeastPart& f) {
    sMsgFeastDecorationsLeft left{};
    for (SI32 i = 0; i < 10; ++i) {
        left.siEntry[i][0] = f.siDecoration[i][0];
        left.siEntry[i][1] = f.siDecoration[i][1];
        left.siEntry[i][2] = static_cast<SI16>(i);
    }
    SendAnswer<GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST>(c, left);
}

// The reservation entry of the hall and hour filled from the paid reservation.
void FillReservation(cltFeastManager& halls, const sDBResponse_FeastReserveUse& r) {
    // The entry is read, changed and written back whole, so fields not set here, the gifts and the
    // time's weekday among them, keep what the entry held.
    sPartyHallReservation e = halls.GetReservation(r.siHall, r.siHour);
    // siReservation is stored as the host's person ID. The caller must have checked hall and hour,
    // since both are used as they come.
    e.siHostPersonID = r.siReservation;
    std::memcpy(e.szName, r.szName, sizeof e.szName);
    e.clTime.wYear = static_cast<UI16>(r.siValue16);
    e.clTime.wMonth = static_cast<UI16>(r.siValue18);
    e.clTime.wDay = static_cast<UI16>(r.siValue22);
    e.clTime.wHour = static_cast<UI16>(r.siHour);
    e.clTime.wMinute = static_cast<UI16>(r.siValue26);
    std::memcpy(e.szText, r.szText, sizeof e.szText);
    e.siEntranceRule = r.siValue182;
    e.siDecorationKind = r.siValue180;
    e.siEntranceKey = r.siValue184;
    halls.SetReservation(r.siHall, r.siHour, e);
}

// 2421: a hall reservation paid: the village's share and dividend, the person's money, the
// decoration used, and the reservation itself.
void DoMsg_DBMSG_RESPONSE_FEASTRESERVEUSE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastReserveUse>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    // This answer has no result head; a negative siValue12 stops it instead. A character who has
    // left the village gets none of the steps below, the money included.
    if (!c || !c->GetPersonInfo() || !StandsInVillage(*c, r.siVillage) || r.siValue12 < 0 ||
        !InRange(r.siDecoration, 0, kFeastDecorationEntries - 1))
        return;
    // Half of the cost goes to the village and a fifth into the dividend request, both rounded
    // down: a cost of 1005 gives 502 and 201.
    SendUseStrMoney(server, 0, r.siVillage, RANKTYPE_FEAST, r.siCost / 2);
    const sDBRequest_PayDividend dividend(r.usCharID, r.siVillage, r.siCost / 5, server->clDate);
    server->SendDBMsg(0, &dividend, sizeof dividend);
    // The answer carries the balance after payment, so it replaces the old money and the cost must
    // not be taken off again.
    c->SetMoneyFromAnswer(r.siMoney);
    cltFeastPart* f = Feast(server, r.siVillage);
    if (!f) return;
    SI16* used = f->siDecoration[r.siDecoration];
    if (used[1] > 0) --used[1];  // an empty entry's count stays 0
    // When the last one is used the kind goes too: {7, 2} becomes {7, 1}, then {0, 0}.
    if (used[1] <= 0) used[0] = 0;
    SendDecorationsLeft(*c, *f);
    // No null test is needed, because the unit found above came through this same manager. The
    // money and decoration steps are already done by now, so a hall or hour out of range skips
    // only the reservation and its answer.
    cltFeastManager* halls = Feasts(server);
    if (!IsHall(r.siHall) || !IsHour(r.siHour)) return;
    FillReservation(*halls, r);
    sMsgFeastReserve answer{};
    answer.siReservation = r.siReservation;
    // The order is year, month, day, hour, minute, the same fields FillReservation puts into the
    // entry's time.
    const SI16 values[5] = {r.siValue16, r.siValue18, r.siValue22, r.siHour, r.siValue26};
    std::memcpy(answer.siValue, values, sizeof values);
    std::memcpy(answer.szName, r.szName, sizeof answer.szName);
    std::memcpy(answer.szText, r.szText, sizeof answer.szText);
    // These go out as decoration kind, entrance rule and entrance key, in that order.
    const SI16 more[3] = {r.siValue180, r.siValue182, r.siValue184};
    std::memcpy(answer.siValue3, more, sizeof more);
    answer.siHall = r.siHall;
    answer.siMoney = r.siMoney;
    SendAnswer<GAMEMSG_RESPONSE_PARTYHALL_RESERVE>(*c, answer);
}

// 2423: a present of the person's reservation; the slot it came from is used up by the count.
void DoMsg_DBMSG_RESPONSE_FEASTADDPRESENTITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastAddPresentItem>(record);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    cltFeastManager* halls = Feasts(server);
    if (r.clHead.siResult <= 0 || !c || !c->GetPersonInfo() || !halls || !IsHall(r.siHall) ||
        !InRange(r.siPresent, 0, kHallPresents - 1) || !IsPersonItemSlot(r.siInvSlot))
        return;
    // The answer names the hall but not the hour, so the hour is found from the person's own
    // reservation there. Without one the present is dropped before any item is used up.
    const SI32 hour = halls->FindReservation(r.siHall, c->GetPersonID());
    if (hour < 0) return;
    sPartyHallReservation e = halls->GetReservation(r.siHall, hour);
    // Each of the three present places holds one gift, so a second present with the same index
    // replaces the first.
    e.clGift[r.siPresent] = {r.siItemUnique, r.siCount};
    halls->SetReservation(r.siHall, hour, e);
    // The copy names the item to use and its count is the amount to take, not what remains: with
    // 12 in the slot and a present of 5, the request says 5. The slot itself is not changed here.
    cltItem used = c->GetPersonInfo()->clCharItem.clItem[r.siInvSlot];
    used.siItemNum = r.siCount;
    const sDBRequest_UseItem use(r.clHead.usCharID, c->GetPersonID(), r.siInvSlot, used, kHallPresentUseReason);
    SendDBRequest(server, use);
    const sMsgFeastPresent answer{c->GetPersonID(), r.siItemUnique, r.siCount, static_cast<SI16>(r.siHall), r.siPresent,
                                  r.siInvSlot, {}};
    SendAnswer<GAMEMSG_RESPONSE_PARTYHALL_PRESENT>(*c, answer);
}

// 2425: a decoration bought into its entry, with the storage as it is now.
void DoMsg_DBMSG_RESPONSE_FEASTBUYDECORATION(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastBuyDecoration>(record);
    // Here a result of 0 is accepted too, unlike the storage answers, which want exactly 1.
    cltFeastPart* f = r.clHead.siResult >= 0 ? Feast(server, r.siVillage) : nullptr;
    if (!f) return;
    // The storage is taken over whole before the entry is checked, so it is refreshed even when
    // the decoration entry is out of range.
    std::memcpy(f->siPresent, r.uiStorage, sizeof f->siPresent);
    if (!InRange(r.siEntry, 0, kFeastDecorationEntries - 1)) return;
    f->siDecoration[r.siEntry][0] = r.siKind;
    f->siDecoration[r.siEntry][1] = r.siCount;
    // The unit is changed first, since the decoration belongs to the village whether or not the
    // buyer is still online.
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    sMsgFeastDecoration answer{static_cast<SI16>(r.siVillage), r.siKind, r.siCount, r.siEntry, {}};
    std::memcpy(answer.uiStorage, r.uiStorage, sizeof answer.uiStorage);
    SendAnswer<GAMEMSG_RESPONSE_PARTYHALL_DECORATION>(*c, answer);
}

// 2429: the present-hour party's presents shared among the persons in the hall.
void DoMsg_DBMSG_RESPONSE_FEASTHANDOUTPRESENTS(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_FeastHandOutPresents>(record);
    cltFeastManager* halls = Feasts(server);
    // The hour is the server's clock when the answer arrives, folded onto the reservation indexes:
    // an hour equal to kReservations counts as index 0 again.
    if (r.clHead.siResult >= 0 && IsHall(r.siHall) && halls)
        halls->HandOutPresents(r.siHall, server->sTime.wHour % cltFeastManager::kReservations);
}

// 2431: the five halls' reservations, whole.
void DoMsg_DBMSG_RESPONSE_GETFEASTRESERVATIONS(cltServer* server, const UI8* record) {
    // The table is copied straight from the record's bytes over everything the manager held, so
    // reservations absent from the answer are gone afterwards.
    if (cltFeastManager* halls = Feasts(server))
        std::memcpy(halls->uiReservation, record + offsetof(sDBResponse_GetFeastReservations, uiTable),
                    sizeof halls->uiReservation);
}
// The copy takes its length from the manager's table, so a different size in the record would read
// past the table or leave part of it out.
static_assert(sizeof(cltFeastManager::uiReservation) == sizeof(sDBResponse_GetFeastReservations::uiTable));

// 2433: each village's decorations into its unit.
void DoMsg_DBMSG_RESPONSE_GETFEASTDECORATIONS(cltServer* server, const UI8* record) {
    const UI8* table = record + offsetof(sDBResponse_GetFeastDecorations, uiTable);
    // Villages count from 1 but the table's blocks from 0, so village 3 starts at 2 *
    // kFeastDecorationBytes. A village without a unit is passed over and does not shift the blocks
    // after it.
    for (SI32 village = 1; village <= kFeastDecorationVillages; ++village)
        if (cltFeastPart* f = Feast(server, village))
            std::memcpy(f->siDecoration, table + (village - 1) * kFeastDecorationBytes, sizeof f->siDecoration);
}
// The block offset uses the protocol's size and the copy uses the array's own, so the two must
// agree. The same holds for the storage copied whole after a purchase.
static_assert(sizeof(cltFeastPart::siDecoration) == kFeastDecorationBytes);
static_assert(sizeof(cltFeastPart::siPresent) == kFeastStorageBytes);

// The macro needs a handler named DoMsg_ plus the constant, so the rows answered by DoMsgDBNothing
// are written out by hand.
#define FEAST_ROW(Record, type) DBRow<Record>(type, "DoMsg_" #type, &DoMsg_##type)
// 2401, 2409 and 2411 find their unit through the empty lookup and change nothing.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_FeastVillage>(DBMSG_RESPONSE_FEASTRESERVE, "DoMsg_DBMSG_RESPONSE_FEASTRESERVE", &DoMsgDBNothing),
    FEAST_ROW(sDBResponse_FeastVillage, DBMSG_RESPONSE_FEASTOPEN),
    FEAST_ROW(sDBResponse_FeastVillage, DBMSG_RESPONSE_FEASTCLOSE),
    FEAST_ROW(sDBResponse_SetFeastPrice, DBMSG_RESPONSE_SETFEASTPRICE),
    DBRow<sDBResponse_FeastSetPresent>(DBMSG_RESPONSE_FEASTSETPRESENT, "DoMsg_DBMSG_RESPONSE_FEASTSETPRESENT", &DoMsgDBNothing),
    DBRow<sDBResponse_FeastDelPresent>(DBMSG_RESPONSE_FEASTDELPRESENT, "DoMsg_DBMSG_RESPONSE_FEASTDELPRESENT", &DoMsgDBNothing),
    FEAST_ROW(sDBResponse_FeastStorageInput, DBMSG_RESPONSE_FEASTSTORAGEINPUT),
    FEAST_ROW(sDBResponse_FeastStorageOutput, DBMSG_RESPONSE_FEASTSTORAGEOUTPUT),
    FEAST_ROW(sDBResponse_FeastGivePresent, DBMSG_RESPONSE_FEASTGIVEPRESENT),
    FEAST_ROW(sDBResponse_FeastUseEffect, DBMSG_RESPONSE_FEASTUSEEFFECT),
    FEAST_ROW(sDBResponse_FeastReserveUse, DBMSG_RESPONSE_FEASTRESERVEUSE),
    FEAST_ROW(sDBResponse_FeastAddPresentItem, DBMSG_RESPONSE_FEASTADDPRESENTITEM),
    FEAST_ROW(sDBResponse_FeastBuyDecoration, DBMSG_RESPONSE_FEASTBUYDECORATION),
    DBRowNoBody(DBMSG_RESPONSE_FEAST2427, "DoMsg_DBMSG_RESPONSE_FEAST2427", &DoMsgDBNothing),
    FEAST_ROW(sDBResponse_FeastHandOutPresents, DBMSG_RESPONSE_FEASTHANDOUTPRESENTS),
    FEAST_ROW(sDBResponse_GetFeastReservations, DBMSG_RESPONSE_GETFEASTRESERVATIONS),
    FEAST_ROW(sDBResponse_GetFeastDecorations, DBMSG_RESPONSE_GETFEASTDECORATIONS),
};
#undef FEAST_ROW

}  // namespace

ServerDBRows PartyHallDBRows() { return kRows; }
