/*
 * Serves two kinds of party. A village feast lives in the village's structure record: its chief
 * plans menu, stock and time while no feast is on, and its host serves and sets off fireworks
 * while one runs. The hall parties live in the feast manager as reservations by hall and hour of
 * the day, with guests who enter, wait, are admitted or take gifts. Lasting changes go out as
 * database requests, while the waiting list is kept in memory here. FeastSender guards the first
 * kind; HostedHall and ReservationNow find the party for the second.
 */
#include "server/requests/PartyHallRequests.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/NDate.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg0100Notice.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltRankManager.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kMenuPlaces = 10;
constexpr SI32 kStockEntries = 10;
constexpr SI32 kDecorations = 20;
constexpr SI32 kWaitingPlaces = 20;
// The most pieces accepted for a menu place or in one stock movement, and the most a stock entry
// may reach through a delivery.
constexpr SI32 kPileLimit = 10000;
constexpr SI32 kReserveMoneyKind = 1;
constexpr SI32 kWarpReason = 1024;
// Leaving a hall leads to this map, to a spot in a small square that starts at the corner value on
// both axes.
constexpr SI32 kExitMap = 158, kExitCorner = 12, kExitSpread = 5;
constexpr SI32 kGiftSource = 28;
constexpr SI32 kNoticeTitle = 6134;
constexpr SI32 kFireworks = 24060;
// Who may enter a hall party. The village and guild rules compare the guest with the reservation's
// key, and admission puts the guest on a waiting list.
constexpr SI16 kEntranceAll = 1, kEntranceVillage = 2, kEntranceGuild = 3, kEntranceAdmission = 4;

// One menu place as it lies in the feast record: the item, the count to serve and a served mark.
// An item number of 0 means the place is free.
struct sMenuPlace {
    SI16 siUnique, siCount, siServed;
};
// The menu is kept as raw bytes, and ten places of three 16-bit values make 60 of them. A field
// added to sMenuPlace would shift the places after the first, so the sizes are tied together here.
static_assert(sizeof(sMenuPlace) * kMenuPlaces == sizeof(cltFeastPart::uiMenu));

cltFeastManager* Feasts(cltServer* s) { return MainManager<cltFeastManager>(s); }

// The village's feast information (its structure information's kind part).
cltFeastPart* Feast(cltServer* s, SI32 village) {
    // A sender without a village has the number 0, which ends as null here. Callers rely on that
    // instead of testing the village themselves.
    cltStrInfo* info = village > 0 && village <= 99 ? s->GetStrInfo(village, RANKTYPE_FEAST) : nullptr;
    return info ? &info->uiKindPart.clFeast : nullptr;
}
// Copies the place out of the bytes, so changing the result does not change the menu. Place 2, for
// example, starts at byte 12.
sMenuPlace MenuPlace(const cltFeastPart& f, SI32 i) {
    sMenuPlace m;
    std::memcpy(&m, f.uiMenu + i * sizeof m, sizeof m);
    return m;
}
// The person number must be positive, otherwise an empty rank entry could match a sender without a
// number.
bool IsHallChief(cltServer* s, SI32 personId, SI32 village) {
    const cltRankManager* ranks = MainManager<cltRankManager>(s);
    const sRankInfo* info = ranks ? ranks->GetRank(RANKTYPE_FEAST, village) : nullptr;
    return info && personId > 0 && info->clPerson.siPersonID == personId;
}
// Menu and stock take only items that are counted in piles. A missing manager gives false, so
// callers may use the manager after a true result.
bool IsCountItem(const cltItemManager* items, SI32 unique) {
    return items && items->GetItemInfo(unique) && items->CanPile(unique) && !items->IsObjectItem(unique);
}

// Every menu place that holds an item finds its first stock entry with at least its count; an
// empty menu is not stocked.
bool IsStocked(const cltFeastPart& f) {
    bool any = false;
    for (SI32 i = 0; i < kMenuPlaces; ++i) {
        const sMenuPlace m = MenuPlace(f, i);
        if (m.siUnique == 0) continue;
        any = true;
        SI32 e = 0;
        while (e < kStockEntries && f.siPresent[e][0] != m.siUnique) ++e;
        // The counts of several entries are not added up. If a dish needs 5 and the first entry of
        // its item holds 4, the feast is not stocked, even if a later entry holds more.
        if (e == kStockEntries || f.siPresent[e][1] < m.siCount) return false;
    }
    return any;
}

// The sender with the village he stands in when the feast information of it exists; with chief the
// sender must be the party hall's chief, with host the host of a running feast.
struct sFeastSender {
    // A null character means the request is refused. All three values are set together, so testing
    // this one is enough.
    cltCharServer* c = nullptr;
    SI32 village = 0;
    cltFeastPart* feast = nullptr;
};
// The two roles exclude each other in time: the chief acts while no feast is set, the host while
// one is running.
enum class eFeastRole { Chief, Host };
sFeastSender FeastSender(cltServer* s, SI32 senderId, eFeastRole role) {
    sFeastSender out;
    cltCharServer* c = PassRequestTests(s, senderId, {});
    const SI32 v = c ? RequestSenderVillage(s, *c) : 0;
    cltFeastPart* f = Feast(s, v);
    // Without a sender the village is 0 and the feast null, so this return also covers the missing
    // character. The lines below may use c because of it.
    if (!f) return out;
    const bool ok = role == eFeastRole::Chief ? f->siState == FEAST_NONE && IsHallChief(s, c->GetPersonID(), v)
                                              : f->siState == FEAST_RUNNING && f->siHostPersonID == c->GetPersonID();
    if (ok) out = {c, v, f};
    return out;
}

// Turns a date into a running day number, so that two dates can be subtracted across the end of a
// month. From 31 January to 1 February the difference is 1.
SI32 DayNumber(SI32 year, SI32 month, SI32 day) {
    NDate d;
    d.Set(static_cast<UI16>(year), static_cast<UI8>(month), static_cast<UI8>(day));
    return d.GetDayNumber();
}

// The body starts with five 16-bit values, year, month, day, hour and minute, and the title
// follows at byte 10.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_RESERVE(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Chief);
    if (!f.c) return;
    const UI8* body = msg + kPacketHeaderSize;
    SI16 v[5];
    std::memcpy(v, body, sizeof v);
    const platform::SYSTEMTIME& now = s->sTime;
    const SI32 days = DayNumber(v[0], v[1] & 0xFF, v[2] & 0xFF) - DayNumber(now.wYear, now.wMonth, now.wDay);
    // A feast can be set for today or tomorrow; earlier and later days are refused.
    if (days < 0 || days > 1) return;
    // On the same day the time is compared in minutes since midnight. At 14:30, which is 870, a
    // start at 14:29 is refused and one at 14:30 is accepted.
    if (days == 0 && v[3] * 60 + v[4] < now.wHour * 60 + now.wMinute) return;
    // The menu has to be covered by the stock before a time can be reserved.
    if (!IsStocked(*f.feast)) return;
    sDBRequest_PartyHallReserve request(static_cast<UI16>(id));
    request.siVillage = f.village;
    request.siPersonID = f.c->GetPersonID();
    request.siYear = v[0], request.siMonth = v[1], request.siDay = v[2], request.siHour = v[3], request.siMinute = v[4];
    std::memcpy(request.szTitle, body + 10, sizeof request.szTitle);
    // The title comes from the client and may fill the whole field, so its last byte is forced to
    // zero.
    request.szTitle[sizeof request.szTitle - 1] = 0;
    request.siFee = f.feast->siPrice;
    // The fee enters the money count only when the request was sent.
    if (SendDBRequest(s, 0, &request)) s->AddMoneyCount(kReserveMoneyKind, request.siFee);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_ADDMENU(cltServer* s, const UI8* msg, SI32 id) {
    const SI16 unique = MsgValue<SI16>(msg, kPacketHeaderSize);
    const SI16 count = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    // With a count of 0 the sender is not looked up at all, and the empty result ends the request
    // at the next line.
    const sFeastSender f = count != 0 ? FeastSender(s, id, eFeastRole::Chief) : sFeastSender{};
    if (!f.c) return;
    SI32 empty = -1;
    // The loop goes through every place, because an item may stand on the menu only once. Running
    // downwards, it leaves the lowest free place in empty: with places 0, 1 and 4 taken, the new
    // dish goes to place 2.
    for (SI32 i = kMenuPlaces - 1; i >= 0; --i) {
        const sMenuPlace m = MenuPlace(*f.feast, i);
        if (m.siUnique == unique) return;
        if (m.siUnique == 0) empty = i;
    }
    if (!IsCountItem(MainManager<cltItemManager>(s), unique) || count > kPileLimit || empty < 0) return;
    sDBRequest_PartyHallAddMenu request(static_cast<UI16>(id));
    request.siVillage = f.village;
    request.siPlace = empty;
    request.siItemUnique = unique;
    request.siCount = count;
    SendDBRequest(s, 0, &request);
}

// Moves items from the chief's inventory into the feast's stock. The slot, item and count are the
// client's claim, and they are compared with the slot before the request goes out.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_PUTITEM(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Chief);
    if (!f.c) return;
    const SI16 slot = MsgValue<SI16>(msg, kPacketHeaderSize);
    const SI16 unique = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    const SI16 count = MsgValue<SI16>(msg, kPacketHeaderSize + 4);
    const cltItemManager* items = MainManager<cltItemManager>(s);
    // Goods that may not be traded cannot be put into the stock either.
    if (!IsCountItem(items, unique) || items->IsItemInfoAtb(unique, ITEMINFOATB_NOTTRADE)) return;
    // Slots 15 to 79 are accepted. The test must stand before the slot is used as an index below.
    if (slot < 15 || slot >= 80 || unique < 1 || count < 1 || count > kPileLimit) return;
    for (SI32 e = kStockEntries - 1; e >= 0; --e)
        if (f.feast->siPresent[e][0] == unique) {
            // The limit applies to the entry after the delivery: 9990 pieces and 10 more are
            // accepted, 9990 and 11 are not.
            if (f.feast->siPresent[e][1] + count > kPileLimit) return;
            break;
        }
    const cltItem& held = f.c->GetPersonInfo()->clCharItem.clItem[slot];
    if (held.siUnique != unique || held.siItemNum < count) return;
    sDBRequest_PartyHallPutItem request(static_cast<UI16>(id));
    request.siPersonID = f.c->GetPersonID();
    request.siVillage = f.village;
    request.siSlot = slot;
    request.siItemUnique = unique;
    request.siCount = count;
    SendDBRequest(s, 0, &request);
}

// The host names the place, the item and the count. The handler adds the stock entry the dish is
// taken from and what that entry holds at this moment.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_SERVEMENU(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Host);
    const SI32 place = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    const SI32 count = MsgValue<SI32>(msg, kPacketHeaderSize + 8);
    if (!f.c || place < 0 || place >= kMenuPlaces) return;
    const sMenuPlace m = MenuPlace(*f.feast, place);
    // A place already marked as served is refused, so a dish is not served twice.
    if (m.siUnique != unique || m.siCount < count || m.siServed == 1) return;
    SI32 e = 0;
    while (e < kStockEntries && f.feast->siPresent[e][0] != unique) ++e;
    if (e == kStockEntries) return;
    sDBRequest_PartyHallServeMenu request(static_cast<UI16>(id));
    request.siVillage = f.village;
    request.siPlace = place;
    request.siItemUnique = static_cast<SI16>(unique);
    request.siCount = static_cast<SI16>(count);
    request.siStockEntry = static_cast<SI16>(e);
    request.siStockUnique = f.feast->siPresent[e][0];
    request.siStockCount = f.feast->siPresent[e][1];
    SendDBRequest(s, 0, &request);
}

// The fee belongs to the feast, so the chief can change it only while no feast is set. It travels
// as two 32-bit parts, the low one first.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_SETFEE(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Chief);
    if (!f.c) return;
    sDBRequest_PartyHallSetFee request(static_cast<UI16>(id));
    request.siVillage = f.village;
    request.siFeeLow = MsgValue<SI32>(msg, kPacketHeaderSize);
    request.siFeeHigh = MsgValue<SI32>(msg, kPacketHeaderSize + 4);
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_DELMENU(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Chief);
    const SI32 place = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!f.c || place < 0 || place >= kMenuPlaces) return;
    const sMenuPlace m = MenuPlace(*f.feast, place);
    // The client repeats the item and count it saw. If the place has changed since then, the
    // request is dropped and the newer dish stays on the menu.
    if (m.siUnique != MsgValue<SI16>(msg, kPacketHeaderSize + 4) || m.siCount != MsgValue<SI16>(msg, kPacketHeaderSize + 6))
        return;
    sDBRequest_PartyHallDelMenu request(static_cast<UI16>(id));
    request.siVillage = f.village;
    request.siPlace = place;
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_TAKEITEM(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Chief);
    const SI16 entry = MsgValue<SI16>(msg, kPacketHeaderSize);
    const SI16 unique = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    const SI16 count = MsgValue<SI16>(msg, kPacketHeaderSize + 4);
    if (!f.c || entry < 0 || entry >= kStockEntries || count < 1 || count > kPileLimit) return;
    // The entry must still hold the named item in at least the named count, so a request made from
    // an old list takes nothing out.
    if (f.feast->siPresent[entry][0] != unique || f.feast->siPresent[entry][1] < count) return;
    cltItem item;
    item.InitUnique(unique);
    item.siItemNum = count;
    // A place for exactly this item and count is found first, and its slot goes with the request.
    // Without room the stock stays as it is.
    const SI32 slot = f.c->FindItemPlace(item, 1);
    if (slot < 0) return;
    sDBRequest_PartyHallTakeItem request(static_cast<UI16>(id));
    request.siPersonID = f.c->GetPersonID();
    request.siVillage = f.village;
    request.siEntry = entry;
    request.siItemUnique = unique;
    request.siCount = count;
    request.siInvSlot = static_cast<SI16>(slot);
    SendDBRequest(s, 0, &request);
}

// The fireworks item's slot, its use counted; -1 when the sender holds none.
SI32 UseFireworks(cltServer* s, cltCharServer& c) {
    // Shared by the fireworks of a running feast and those set off anywhere else. The use is
    // counted as soon as an item is found, before the caller sends its request.
    const SI32 slot = c.GetPersonInfo()->clCharItem.FindItemPos(kFireworks);
    if (slot < 0) return -1;
    if (cltItemManager* items = MainManager<cltItemManager>(s)) items->AddItemStatUseNum(kFireworks, 1);
    return slot;
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_FIREWORKS(cltServer* s, const UI8* msg, SI32 id) {
    const sFeastSender f = FeastSender(s, id, eFeastRole::Host);
    const SI32 slot = f.c ? UseFireworks(s, *f.c) : -1;
    if (slot < 0) return;
    sDBRequest_PartyHallFireworks request(static_cast<UI16>(id));
    request.siPersonID = f.c->GetPersonID();
    request.siVillage = f.village;
    request.siSlot = static_cast<SI16>(slot);
    request.clItem = f.c->GetPersonInfo()->clCharItem.clItem[slot];
    // The slot may hold a pile, but one piece is used, so the copy in the request gets the count
    // 1.
    request.clItem.siItemNum = 1;
    request.siEffect = MsgValue<SI16>(msg, kPacketHeaderSize);
    SendDBRequest(s, 0, &request);
}

// Goes through the character ids from 1 up to MAX_PERSON_NUMBER - 1 and sends the same message to
// those who are on the map. Ids without a character are skipped.
void SendToMap(cltServer* s, SI32 map, cltMsg& msg) {
    for (SI32 to = 1; to < MAX_PERSON_NUMBER; ++to)
        if (cltCharServer* p = GetRequestSender(s, to); p && p->GetMapIndex() == map) p->SendNetMsg(msg);
}

// Needs no feast and no host's role, just the item. Unlike the feast's fireworks, the effect is
// shown to the map at once, without waiting for the database's answer.
void DoMsg_GAMEMSG_REQUEST_FIREWORKS(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const SI32 slot = c ? UseFireworks(s, *c) : -1;
    if (slot < 0) return;
    cltItem one = c->GetPersonInfo()->clCharItem.clItem[slot];
    one.siItemNum = 1;
    const sDBRequest_UseItem request(static_cast<UI16>(id), c->GetPersonID(), static_cast<SI16>(slot), one, 0);
    SendDBRequest(s, 0, &request);
    // The effect number comes from the client, the position from the server's character.
    const SI16 body[3] = {MsgValue<SI16>(msg, kPacketHeaderSize), c->GetX(), c->GetY()};
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_FEASTEFFECT>(body);
    SendToMap(s, c->GetMapIndex(), out);
}

// ---- the five halls ----

UI8* Reservation(cltFeastManager& halls, SI32 hall, SI32 hour) { return halls.uiReservation[hall][hour]; }
// The hour of the day alone picks the reservation, so 20:00 and 20:59 give the same party and
// 21:00 the next one. The result is a copy; a change must be written back with SetReservation.
sPartyHallReservation ReservationNow(cltServer* s, const cltFeastManager& halls, SI32 hall) {
    return halls.GetReservation(hall, s->sTime.wHour);
}
// The first hall whose present-hour party the person hosts; -1 when none.
SI32 HostedHall(cltServer* s, const cltFeastManager& halls, SI32 personId) {
    for (SI32 hall = 0; hall < cltFeastManager::kHalls; ++hall)
        if (personId > 0 && ReservationNow(s, halls, hall).siHostPersonID == personId) return hall;
    return -1;
}

void WarpTo(cltCharServer& c, SI32 map, SI32 x, SI32 y) {
    sWarpInfo warp;
    warp.Set(1, map, 0, 0, x, y, -1, -1);
    c.SetWarp(warp, kWarpReason);
}
// Each hall has its own map, numbered upwards from kFirstHallMap, and its own entry position. The
// hall number indexes a table, so callers pass a number they have already checked or found.
void WarpIntoHall(cltCharServer& c, const cltFeastManager& halls, SI32 hall) {
    WarpTo(c, cltFeastManager::kFirstHallMap + hall, halls.siEntryPos[hall][0], halls.siEntryPos[hall][1]);
}

// Sends the reservations of the halls in pieces and then, if the sender stands in a village with a
// feast record, the decorations that village has left.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_RESERVELIST(cltServer* s, const UI8*, SI32 id) {
    cltCharServer* c = GetRequestSender(s, id);
    cltFeastManager* halls = Feasts(s);
    if (!c || !halls) return;
    for (SI16 hall = 0; hall < cltFeastManager::kHalls; ++hall)
        for (SI16 part = 0; part < 3; ++part) {
            UI8 body[kPartyHallListPart];
            std::memcpy(body, &hall, sizeof hall);
            std::memcpy(body + 2, &part, sizeof part);
            // The hours go out eight at a time, so parts 0, 1 and 2 start at hours 0, 8 and 16.
            // The hall and part numbers in front tell the client where the piece belongs.
            std::memcpy(body + 4, Reservation(*halls, hall, part * 8), 8 * cltFeastManager::kReservationSize);
            cltMsg answer = SentMsg<GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS>(body);
            c->SendNetMsg(answer);
        }
    const cltFeastPart* f = Feast(s, RequestSenderVillage(s, *c));
    if (!f) return;
    sMsgFeastDecorationsLeft left{};
    for (SI16 i = 0; i < cltFeastManager::kDecorations; ++i) {
        left.siEntry[i][0] = f->siDecoration[i][0];
        left.siEntry[i][1] = f->siDecoration[i][1];
        // The entry's own index is sent as the third value beside the two stored ones.
        left.siEntry[i][2] = i;
    }
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST>(left);
    c->SendNetMsg(answer);
}

// Checks a reservation for one hour of one hall. Both indexes are tested before they are used.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_RESERVEHALL(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    const auto body = MsgValue<sPartyHallReserveHall>(msg, kPacketHeaderSize);
    if (!c || !halls || body.siHall < 0 || body.siHall >= cltFeastManager::kHalls || body.siHour < 0 ||
        body.siHour >= cltFeastManager::kReservations)
        return;
    const cltBasicInfo& who = c->GetPersonInfo()->clBI;
    // A party open to a village or a guild makes sense only if the host belongs to one, so a host
    // without it cannot choose that rule.
    if (body.siEntranceType == kEntranceVillage && who.siHomeVillage <= 0) return;
    if (body.siEntranceType == kEntranceGuild && who.clGuild.siGuildUnique <= 0) return;
    // A person may hold one reservation at a time, counted over all the halls.
    for (SI32 hall = 0; hall < cltFeastManager::kHalls; ++hall)
        if (halls->FindReservation(hall, c->GetPersonID()) >= 0) return;
    // The hour is taken as soon as it has a host.
    if (halls->GetReservation(body.siHall, body.siHour).siHostPersonID > 0) return;
    sDBRequest_PartyHallReserveHall request(static_cast<UI16>(id));
    request.siPersonID = c->GetPersonID();
    // The fields follow the system time's order, in which the day of the week stands between month
    // and day. It is left at 0.
    request.clTime = {{static_cast<UI16>(body.siYear), static_cast<UI16>(body.siMonth), 0, static_cast<UI16>(body.siDay),
                       static_cast<UI16>(body.siHour), static_cast<UI16>(body.siMinute), 0, 0}};
    std::memcpy(request.szTitle, body.szTitle, sizeof request.szTitle);
    request.szTitle[sizeof request.szTitle - 1] = 0;
    request.siValue138 = body.siValue138;
    request.siEntranceType = body.siEntranceType;
    request.siEntranceValue = body.siEntranceValue;
    request.siHall = body.siHall;
    request.siValue148 = body.siValue148;
    request.siValue152 = body.siValue152;
    request.siVillage = RequestSenderVillage(s, *c);
    SendDBRequest(s, 0, &request);
}

// Only the holder of a reservation reaches the request, since the hour is found by the sender's
// person number. The new settings come from the message.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_CHANGERESERVATION(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    const SI16 hall = MsgValue<SI16>(msg, kPacketHeaderSize + 4);
    const SI32 hour = c && halls ? halls->FindReservation(hall, c->GetPersonID()) : -1;
    // A missing character or manager has already made the hour -1, so the first test protects the
    // second one.
    if (hour < 0 || c->GetPersonID() <= 0) return;
    sDBRequest_PartyHallChangeReservation request(static_cast<UI16>(id));
    request.siHall = hall;
    const sPartyHallReservation r = halls->GetReservation(hall, hour);
    // The time is taken from the stored reservation, not from the message, so the request refers
    // to the party as the server knows it.
    std::memcpy(request.uiTime, &r.clTime, sizeof request.uiTime);
    request.siValue[0] = MsgValue<UI8>(msg, kPacketHeaderSize + 8);
    request.siValue[1] = MsgValue<SI16>(msg, kPacketHeaderSize + 6);
    request.siValue[2] = MsgValue<SI16>(msg, kPacketHeaderSize);
    request.siValue[3] = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    SendDBRequest(s, 0, &request);
}

// The host may enter under any rule. Other guests are judged by the entrance rule of the party in
// the present hour.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_ENTER(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    const SI16 hall = MsgValue<SI16>(msg, kPacketHeaderSize);
    if (!c || !halls || hall < 0 || hall >= cltFeastManager::kHalls) return;
    sPartyHallReservation r = ReservationNow(s, *halls, hall);
    if (r.siHostPersonID <= 0) return;
    const cltBasicInfo& who = c->GetPersonInfo()->clBI;
    bool enters = r.siHostPersonID == c->GetPersonID();
    if (!enters) switch (r.siEntranceRule) {
            case kEntranceAll: enters = true; break;
            case kEntranceVillage: enters = who.siHomeVillage == r.siEntranceKey; break;
            case kEntranceGuild: enters = who.clGuild.siGuildUnique == r.siEntranceKey; break;
            case kEntranceAdmission: {
                // queued for the host's admission
                SI32 empty = -1;
                for (SI32 i = kWaitingPlaces - 1; i >= 0; --i) {
                    // A guest who already waits is not queued a second time.
                    if (r.clEntry[i].siUnique == c->GetPersonID()) return;
                    // Running downwards leaves the lowest free place in empty, so the list is
                    // filled from the front.
                    if (r.clEntry[i].siUnique == 0) empty = i;
                }
                if (empty < 0) return;
                // The entry's two fields hold the person number and the level here;
                // SendWaitingGuests reads them back in that sense.
                r.clEntry[empty] = {c->GetPersonID(), c->GetLevel()};
                // The reservation in hand is a copy, so the guest would be lost without this
                // write.
                halls->SetReservation(hall, s->sTime.wHour, r);
                return;
            }
            default: return;
        }
    if (enters) WarpIntoHall(*c, *halls, hall);
}

// The waiting guests of the hall still connected, the place of one who is not (or of the admitted
// guest) emptied.
void SendWaitingGuests(cltServer* s, cltCharServer& host, cltFeastManager& halls, SI32 hall, SI32 admitted) {
    // Starts as zeros, so an emptied or free place, or a call without a hall, reaches the client
    // as a blank entry.
    UI8 body[kWaitingGuestsBody] = {};
    if (hall >= 0) {
        sPartyHallReservation r = ReservationNow(s, halls, hall);
        for (SI32 i = 0; i < kWaitingPlaces; ++i) {
            const SI32 person = r.clEntry[i].siUnique;
            if (person == 0) continue;
            const SI32 charId = host.GetCharManager()->CharIdFromPersonId(person);
            cltCharServer* guest = charId > 0 ? GetRequestSender(s, charId) : nullptr;
            // The admitted guest leaves the list by the same path as one who is gone, so neither
            // appears in the answer.
            if (!guest || person == admitted) {
                r.clEntry[i] = {};
                continue;
            }
            // An entry takes 28 bytes: the name in the first 20 with its last byte forced to zero,
            // the person number at 20 and the level at 24. A guest keeps his place number, so
            // entry 3 starts at byte 84 even if earlier places are empty.
            UI8* entry = body + i * 28;
            std::memcpy(entry, guest->GetName(), 20);
            entry[19] = 0;
            std::memcpy(entry + 20, &person, sizeof person);
            const SI16 level = static_cast<SI16>(r.clEntry[i].siCount);
            std::memcpy(entry + 24, &level, sizeof level);
        }
        // Written back once after the loop, so the places emptied above stay empty in the manager
        // too.
        halls.SetReservation(hall, s->sTime.wHour, r);
    }
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_PARTYHALL_ENTER>(body);
    host.SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_WAITINGGUESTS(cltServer* s, const UI8*, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    const SI32 hall = c && halls ? HostedHall(s, *halls, c->GetPersonID()) : -1;
    if (hall >= 0) SendWaitingGuests(s, *c, *halls, hall, 0);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_ADMIT(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    if (!c || !halls) return;
    const SI32 admitted = MsgValue<SI32>(msg, kPacketHeaderSize);
    const SI32 hall = HostedHall(s, *halls, c->GetPersonID());
    // only a guest who waits in the host's list is let in
    bool waiting = false;
    if (hall >= 0)
        for (const auto& entry : ReservationNow(s, *halls, hall).clEntry) waiting = waiting || (admitted > 0 && entry.siUnique == admitted);
    // Must come after the search above, because it takes the admitted guest off the list. It is
    // sent in any case, so the client's list is refreshed even when nobody is admitted.
    SendWaitingGuests(s, *c, *halls, hall, waiting ? admitted : 0);
    const SI32 map = c->GetMapIndex();
    // The guest is brought in only while the host himself is on the map of that hall.
    if (!waiting || map != cltFeastManager::kFirstHallMap + hall) return;
    const SI32 guestId = c->GetCharManager()->CharIdFromPersonId(admitted);
    if (cltCharServer* guest = guestId > 0 ? GetRequestSender(s, guestId) : nullptr) WarpIntoHall(*guest, *halls, hall);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_CANCELRESERVATION(cltServer* s, const UI8*, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    if (!c || !halls) return;
    // Stops at the first hall with a reservation of the sender, in step with the rule that a
    // person holds just one.
    for (SI16 hall = 0; hall < cltFeastManager::kHalls; ++hall) {
        if (halls->FindReservation(hall, c->GetPersonID()) < 0) continue;
        sDBRequest_PartyHallCancelReservation request;
        request.siPersonID = c->GetPersonID();
        request.siHall = hall;
        const platform::SYSTEMTIME& now = s->sTime;
        // The time is cut to the full hour, the unit in which reservations are kept: 20:45 is sent
        // as 20:00.
        request.clNow = {{now.wYear, now.wMonth, 0, now.wDay, now.wHour, 0, 0, 0}};
        SendDBRequest(s, 0, &request);
        return;
    }
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_DECORATE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const SI16 village = MsgValue<SI16>(msg, kPacketHeaderSize);
    const SI16 kind = MsgValue<SI16>(msg, kPacketHeaderSize + 2);
    const cltFeastPart* f = c ? Feast(s, village) : nullptr;
    if (!f) return;
    // A kind that already has a place keeps it; a new kind gets the first free one. With kind 7 in
    // place 0, place 1 free and kind 9 in place 2, kind 9 goes to place 2 and kind 8 to place 1.
    SI32 place = -1, empty = -1;
    for (SI32 i = 0; i < kDecorations && place < 0; ++i) {
        if (f->siDecoration[i][0] == kind) place = i;
        if (empty < 0 && f->siDecoration[i][0] < 1) empty = i;
    }
    if (place < 0) place = empty;
    // The kind has no place yet and none is free, so nothing is sent.
    if (place < 0) return;
    sDBRequest_PartyHallDecorate request(static_cast<UI16>(id));
    request.siPersonID = c->GetPersonID();
    request.siVillage = village;
    request.siKind = kind;
    request.siValue = MsgValue<SI16>(msg, kPacketHeaderSize + 4);
    request.siPlace = static_cast<SI16>(place);
    std::memcpy(request.uiData, msg + kPacketHeaderSize + 6, sizeof request.uiData);
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_PARTYHALL_EXIT(cltServer* s, const UI8*, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    if (!c) return;
    // The remainder spreads the arrivals over the square: a draw of 13 leaves 3 and gives 15.
    const SI32 x = kExitCorner + platform::GameRand() % kExitSpread;
    const SI32 y = kExitCorner + platform::GameRand() % kExitSpread;
    WarpTo(*c, kExitMap, x, y);
}

// A guest at a running hall party takes one of the host's gifts, once: not while he holds one.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_GIFT(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    const SI32 unique = MsgValue<SI32>(msg, kPacketHeaderSize);
    if (!c || !halls || unique <= 0 || !cltFeastManager::IsPartyHallMap(c->GetMapIndex())) return;
    // The hall number follows from the map the guest stands on. The map test above must come
    // first, since on another map the subtraction would give no hall.
    const sPartyHallReservation r = ReservationNow(s, *halls, c->GetMapIndex() - cltFeastManager::kFirstHallMap);
    // Without a host there is no party in this hour, and the host cannot take his own gifts.
    if (r.siHostPersonID <= 0 || r.siHostPersonID == c->GetPersonID()) return;
    bool listed = false;
    // The gift must be on the host's list with a count above 0.
    for (const auto& gift : r.clGift) listed = listed || (gift.siUnique == unique && gift.siCount > 0);
    if (!listed) return;
    const cltPItemInfo& items = c->GetPersonInfo()->clCharItem;
    // The search for a held gift has two parts: these slots first, then the 3x5 places counted
    // below.
    for (SI32 slot = 15; slot <= 78; ++slot)
        if (items.clItem[slot].siUnique == unique) return;
    if (GetItemNumIn3x5(items.clItem, unique) > 0) return;
    c->GiveRandItem(unique, 1, kGiftSource, 0);
}

// The party notice comes only from a host: under switch 99 of the hall party he stands in, to that
// map; otherwise of his village's running feast, to the village's maps.
void DoMsg_GAMEMSG_REQUEST_PARTYHALL_NOTICE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    cltFeastManager* halls = Feasts(s);
    if (!c || !halls) return;
    char text[sChatNoticeInfo::kTextMax + 1];
    CopyBodyText(msg, 2, sizeof text, text, sizeof text);
    sChatNoticeInfo notice;
    notice.Set(GetTxtFromMgr(kNoticeTitle), text, true);
    cltMsg out(GAMEMSG_RESPONSE_NAMED_LINE, notice.BodySize(), notice.Body());
    // With the switch on, the handler ends inside this block whether or not the notice was sent,
    // so a hall notice never reaches a village as well.
    if (s->IsCountrySwitch(Switch_PartyHall)) {
        const SI32 map = c->GetMapIndex();
        // The hall is worked out only after the map was found to be a party hall's.
        if (!cltFeastManager::IsPartyHallMap(map) ||
            ReservationNow(s, *halls, map - cltFeastManager::kFirstHallMap).siHostPersonID != c->GetPersonID())
            return;
        SendToMap(s, map, out);
        return;
    }
    const sFeastSender f = FeastSender(s, id, eFeastRole::Host);
    if (f.c) c->GetCharManager()->SendMsgToMapTypeChars(out, f.village);
}

// One word gives the message type, the name text and the handler, so a handler must be named
// DoMsg_ followed by its message type. The second value is the body's size in bytes: the change of
// a reservation reads a single byte at offset 8, which makes 9.
#define ROW(type, body) {type, "DoMsg_" #type, &DoMsg_##type, body}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_PARTYHALL_RESERVE, 138),
    ROW(GAMEMSG_REQUEST_PARTYHALL_SETFEE, 8),
    ROW(GAMEMSG_REQUEST_PARTYHALL_ADDMENU, 4),
    ROW(GAMEMSG_REQUEST_PARTYHALL_DELMENU, 8),
    ROW(GAMEMSG_REQUEST_PARTYHALL_TAKEITEM, 6),
    ROW(GAMEMSG_REQUEST_PARTYHALL_FIREWORKS, 2),
    ROW(GAMEMSG_REQUEST_FIREWORKS, 2),
    ROW(GAMEMSG_REQUEST_PARTYHALL_CHANGERESERVATION, 9),
    ROW(GAMEMSG_REQUEST_PARTYHALL_PUTITEM, 6),
    ROW(GAMEMSG_REQUEST_PARTYHALL_SERVEMENU, 12),
    ROW(GAMEMSG_REQUEST_PARTYHALL_RESERVELIST, 0),
    ROW(GAMEMSG_REQUEST_PARTYHALL_RESERVEHALL, sizeof(sPartyHallReserveHall)),
    ROW(GAMEMSG_REQUEST_PARTYHALL_ENTER, 2),
    ROW(GAMEMSG_REQUEST_PARTYHALL_WAITINGGUESTS, 0),
    ROW(GAMEMSG_REQUEST_PARTYHALL_GIFT, 4),
    ROW(GAMEMSG_REQUEST_PARTYHALL_DECORATE, 46),
    ROW(GAMEMSG_REQUEST_PARTYHALL_CANCELRESERVATION, 0),
    ROW(GAMEMSG_REQUEST_PARTYHALL_EXIT, 0),
    ROW(GAMEMSG_REQUEST_PARTYHALL_ADMIT, 4),
    ROW(GAMEMSG_REQUEST_PARTYHALL_NOTICE, 3),
};
#undef ROW

}  // namespace

ServerRequestRows PartyHallRequestRows() { return kRows; }
