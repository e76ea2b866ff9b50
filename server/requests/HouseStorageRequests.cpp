/*
 * Serves a renter's requests about a village house: viewing its storage, moving items and horses
 * in and out, building in it, dismantling stored items and giving the house up. Apart from the
 * empty preview, each handler finds the sender, has RentedHouse confirm the house is his and
 * checks the message against the records in memory. Viewing the storage and asking for the rent
 * are answered at once from memory, while the others end in a database request. No handler writes
 * the house record, the inventory or the money directly. Item moves first pass through ItemMover,
 * which sends pending changes ahead of the move.
 */
#include "server/requests/HouseStorageRequests.h"

#include <cstring>
#include <optional>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/SlotGuard.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr UI32 kMaxDBDelayMs = 3000;
// Marks a use-item request as caused by expiry.
constexpr SI16 kExpired = 1;
constexpr SI32 kFindPlaceAnySection = 5;
// Multiplied by the NPC price rate to give the price of one stable place: a rate of 100 makes
// 100,000.
constexpr SI64 kStablePriceFactor = 1000;
// The kinds under which AddMoneyCount records stable prices and, below, rent.
constexpr SI32 kStableMoneyKind = 2;
constexpr SI32 kRentMoneyKind = 1;
// Building the secondhand part of a house takes two of this item.
constexpr SI32 kSecondhandItem = 24025;
constexpr SI32 kSecondhandCount = 2;
constexpr SI32 kDismantleLevel = 100;
constexpr UI32 kDismantleDurability = 400;
constexpr SI32 kGiveUpReason = 3;
// Both ends count: these 20 inventory slots must be empty before the current horse can be stabled.
constexpr SI32 kHorseSlotFirst = 35, kHorseSlotLast = 54;
// The house place takes the first 8 bytes and the storage record the next 3028, 3036 in all. The
// storage record must not outgrow its share, since it is copied whole into a buffer of this size.
constexpr UI32 kStorageAnswerBody = 8 + 3028;

bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }
bool IsHouse(SI32 i) { return i >= 0 && i < cltHouseUnit::kHouses; }

// Null without a house manager or for a village outside 1..99, which is never passed on to
// GetHouseUnit.
cltHouseUnit* HouseUnit(cltServer* s, SI32 village) {
    cltHouseManager* houses = MainManager<cltHouseManager>(s);
    return houses && IsVillage(village) ? houses->GetHouseUnit(village) : nullptr;
}

// The common tests: a sender with a person standing in a village, a house 0..99 of a village 1..99
// that the sender rents. The house, null when a test fails.
cltHouseRecord* RentedHouse(cltServer* s, const cltCharServer& c, SI32 village, SI32 index) {
    // The sender only has to stand in some village; the house's own village comes from the message
    // and is checked by HouseUnit.
    if (!IsVillage(RequestSenderVillage(s, c)) || !IsHouse(index)) return nullptr;
    cltHouseUnit* unit = HouseUnit(s, village);
    // Ownership is tested before the record is fetched, so a non-null result means the sender
    // rents the house. It also means HouseUnit is not null for that village, which the put handler
    // relies on.
    return unit && unit->IsHouseOwner(c.GetPersonID(), index) ? unit->GetHouse(index) : nullptr;
}

SI64 Money(cltCharServer& c) { return c.GetPersonInfo()->clIP.siMoney; }
// Gives 0 without an item manager, which makes the stable price 0 and so refuses the building.
SI32 PriceIndex(cltServer* s) {
    const cltItemManager* items = MainManager<cltItemManager>(s);
    return items ? items->GetNPCPriceRate() : 0;
}
bool IsObject(cltServer* s, SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>(s);
    return items && (items->GetItemAtb(unique) & ITEMATB_OBJECT) != 0;
}
// The use period has started: every start-date byte set.
bool IsDated(const cltItem& item) { return item.uiDateYear != 0 && item.uiDateMonth != 0 && item.uiDateDay != 0; }

// The sender's id goes into siCharID while usCharID in the message head is 0. The item moves and
// the end of the contract use other request records and fill those themselves.
void FillHouseHead(sDBHouseCharHead& head, SI32 senderId, const cltCharServer& c, SI32 village, SI32 index) {
    head.clHead.usCharID = 0;
    head.siCharID = senderId;
    head.siPersonID = c.GetPersonID();
    head.siVillage = village;
    head.siHouseIndex = index;
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_ENTER(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    if (!house) return;
    // Zeroed first, so bytes that neither copy fills are sent as 0.
    UI8 answer[kStorageAnswerBody] = {};
    std::memcpy(answer, &body, sizeof body);
    std::memcpy(answer + 8, &house->clStorage, sizeof house->clStorage);
    cltMsg out = SentMsg<GAMEMSG_RESPONSE_HOUSESTORAGE>(answer);
    c->SendNetMsg(out);
}

// An item request's sender while the database answers within 3,000 ms, standing in a village; the
// pending item changes are sent first.
std::optional<cltSlotGuard> ItemMover(cltServer* s, SI32 id) {
    // Tested before anything else, so a slow database stops the move before any pending change is
    // flushed.
    if (s->siDBDelay > kMaxDBDelayMs) return std::nullopt;
    cltCharServer* c = PassRequestTests(s, id, {});
    if (!c || !IsVillage(RequestSenderVillage(s, *c))) return std::nullopt;
    std::optional<cltSlotGuard> guard(std::in_place, s, *c);
    // The move request is built from the slots as they stand now, so earlier changes have to go to
    // the database ahead of it.
    guard->Flush();
    return guard;
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_PUTITEM(cltServer* s, const UI8* msg, SI32 id) {
    std::optional<cltSlotGuard> mover = ItemMover(s, id);
    if (!mover) return;
    cltSlotGuard& guard = *mover;
    cltCharServer* c = &guard.Sender();
    const sHouseItemMove body = MsgValue<sHouseItemMove>(msg, kPacketHeaderSize);
    // Must come before the guard reads the slot with the client's number.
    if (!cltSlotGuard::IsSlot(body.siSlot)) return;
    cltItem held = guard.Item(body.siSlot);
    cltItem asked = body.clItem;
    // Both copies get a count of 1 so that IsSame compares the items and not their numbers;
    // HoldsCount then tests the real count. With 10 held and 3 asked, the copies match and
    // HoldsCount is asked about 3. body.clItem keeps its count for the request.
    held.siItemNum = asked.siItemNum = 1;
    if (!held.IsSame(&asked, false) || !guard.HoldsCount(body.siSlot, body.clItem.siItemNum)) return;
    // The bits from 25 upward are compared as one value: 1 refuses the item, while 0, 2 or 3 let
    // it go on.
    if ((body.clItem.uiDurabilityWord >> 25) == 1) return;
    if (guard.IsShopHeld(body.siSlot)) return;
    // An expired item ends the move here, and the function passed in sends the use-item request
    // for it. This runs before the house is checked, so expiry is handled even when the house
    // would be refused.
    if (StopsExpiredItem(s, guard, body.clItem, [&] {
            const sDBRequest_UseItem request(guard.CharId(), guard.PersonId(), static_cast<SI16>(body.siSlot), body.clItem,
                                             kExpired);
            SendDBRequest(s, 0, &request);
        }))
        return;
    if (!RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex)) return;
    const cltItemManager* items = guard.Items();
    auto* market = MainManager<cltRealEstateMarketManager>(s);
    // While the sender has a market order on this house, only known, tradable items whose use
    // period has not started may go in. Without an item manager the info is null and the item is
    // refused.
    if (market && market->HasOrder(c->GetPersonID(), body.siVillageUnique, body.siHouseIndex)) {
        const cltItemInfo* info = items ? items->GetItemInfo(body.clItem.siUnique) : nullptr;
        if (!info || (info->uiAtb & ITEMINFOATB_NOTTRADE) != 0 || IsDated(body.clItem)) return;
    }
    SI32 slot = -1;
    // FindStorageSlot gets a copy it may change; the request below still carries the item as
    // asked.
    cltItem moving = body.clItem;
    if (!HouseUnit(s, body.siVillageUnique)->FindStorageSlot(body.siHouseIndex, items, &moving, &slot)) return;
    // With the sender's shop open, an item is refused if the shop offers the same unique, even
    // when the offer comes from another slot.
    if (c->IsShopOpen())
        for (const cltItem& offered : c->clShopData.clItem)
            if (offered.siUnique == body.clItem.siUnique) return;
    sDBRequest_HousePutItem request(guard.CharId());
    request.siPersonID = c->GetPersonID();
    request.siInvSlot = static_cast<SI16>(body.siSlot);
    request.siVillage = body.siVillageUnique;
    request.siHouseIndex = body.siHouseIndex;
    request.siStorageSlot = static_cast<SI16>(slot);
    request.clItem = body.clItem;
    request.uiCanPile = body.clItem.CanPile(items) ? 1 : 0;
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_TAKEITEM(cltServer* s, const UI8* msg, SI32 id) {
    std::optional<cltSlotGuard> mover = ItemMover(s, id);
    if (!mover) return;
    cltSlotGuard& guard = *mover;
    cltCharServer* c = &guard.Sender();
    const sHouseItemMove body = MsgValue<sHouseItemMove>(msg, kPacketHeaderSize);
    cltHouseRecord* house = RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex);
    // Here siSlot is a place in the house storage, not in the inventory, so it has its own range.
    if (!house || body.siSlot < 0 || body.siSlot >= cltHouseStorage::kItems) return;
    cltItem stored = house->clStorage.clItem[body.siSlot];
    cltItem asked = body.clItem;
    // Kept because the next step overwrites both counts with 1.
    const SI32 count = asked.siItemNum;
    stored.siItemNum = asked.siItemNum = 1;
    // The count is compared with the stored record itself, as the copy now says 1: with 5 stored,
    // asking for 7 is refused. An empty place has unique 0 and never matches.
    if (stored.siUnique == 0 || !stored.IsSame(&asked, false) || house->clStorage.clItem[body.siSlot].siItemNum < count) return;
    // The server picks the inventory slot; a negative result means no place was found and ends the
    // request.
    const SI32 invSlot = c->FindItemPlace(body.clItem, kFindPlaceAnySection);
    if (invSlot < 0) return;
    sDBRequest_HouseTakeItem request(guard.CharId());
    request.siVillage = body.siVillageUnique;
    request.siHouseIndex = body.siHouseIndex;
    request.siStorageSlot = static_cast<SI16>(body.siSlot);
    request.siPersonID = c->GetPersonID();
    request.siInvSlot = static_cast<SI16>(invSlot);
    request.clItem = body.clItem;
    request.uiCanPile = body.clItem.CanPile(guard.Items()) ? 1 : 0;
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_BUILDSTABLE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    const SI16 place = MsgValue<SI16>(msg, kPacketHeaderSize + 8);
    // only the renter builds (the house's money is his)
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    // A flag of 1 marks a place already built, so it cannot be paid for twice.
    if (!house || place < 0 || place >= cltHouseStorage::kHorses || house->clStorage.uiHorseFlag[place] == 1) return;
    const SI64 price = kStablePriceFactor * PriceIndex(s);
    // A price of 0 refuses rather than builds for nothing. At a rate of 120 the price is 120,000,
    // and the sender must hold at least that much.
    if (price <= 0 || Money(*c) < price) return;
    sDBRequest_HouseBuildStable request;
    FillHouseHead(request.clHead, id, *c, body.siVillageUnique, body.siHouseIndex);
    request.siPrice = price;
    request.siPlace = place;
    // Counted only when the request was sent. The sender's money is not reduced here.
    if (SendDBRequest(s, 0, &request)) s->AddMoneyCount(kStableMoneyKind, price);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_PUTHORSE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    if (!house || c->IsRiding()) return;
    cltPersonInfo& person = *c->GetPersonInfo();
    const cltHorse* horse = person.clHorseInfo.GetCurrentHorse();
    // The type in the message must match the current horse, so a client that has a different horse
    // in mind is refused.
    if (!horse || horse->siHorseType == 0 || horse->siHorseType != MsgValue<SI16>(msg, kPacketHeaderSize + 10)) return;
    for (SI32 slot = kHorseSlotFirst; slot <= kHorseSlotLast; ++slot)
        if (person.clCharItem.clItem[slot].siUnique != 0) return;
    const cltHouseStorage& storage = house->clStorage;
    // A free stall found here wins over the place the client named, which is read only when the
    // search gives a negative result.
    SI32 place = storage.FindFreeStall();
    if (place < 0) {
        // a named place is used only when built and empty: a stabled horse is never overwritten
        const UI16 named = MsgValue<UI16>(msg, kPacketHeaderSize + 12);
        if (named >= cltHouseStorage::kHorses || storage.uiHorseFlag[named] != 1 || storage.clHorse[named].siHorseType != 0)
            return;
        place = named;
    }
    sDBRequest_HouseHorse request(DBMSG_REQUEST_HOUSE_PUTHORSE);
    FillHouseHead(request.clHead, id, *c, body.siVillageUnique, body.siHouseIndex);
    // For putting in, the first number is the horse's index in the person's list and the second is
    // the stall.
    request.siFirst = person.clHorseInfo.siCurrentHorseIndex;
    request.siSecond = static_cast<SI16>(place);
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_TAKEHORSE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    const SI16 place = MsgValue<SI16>(msg, kPacketHeaderSize + 8);
    const SI16 type = MsgValue<SI16>(msg, kPacketHeaderSize + 10);
    // A type of 0 marks an empty stall, so demanding a positive type keeps an empty stall from
    // matching below.
    if (place < 0 || place >= cltHouseStorage::kHorses || type <= 0) return;
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    if (!house || house->clStorage.clHorse[place].siHorseType != type) return;
    // a full list refuses: the current horse is never overwritten
    SI32 index = -1;
    const cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    // Stops at the first empty entry: with entries 0 and 1 taken and 2 empty, index becomes 2.
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON && index < 0; ++i)
        if (horses.clHorse[i].siHorseType == 0) index = i;
    if (index < 0) return;
    sDBRequest_HouseHorse request(DBMSG_REQUEST_HOUSE_TAKEHORSE);
    FillHouseHead(request.clHead, id, *c, body.siVillageUnique, body.siHouseIndex);
    // The reverse of putting in: the stall comes first, then the entry in the person's list.
    request.siFirst = place;
    request.siSecond = static_cast<SI16>(index);
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_BUILDSECONDHAND(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    // A flag other than 0 means the secondhand part exists already; dismantling needs it to be
    // set.
    if (!house || house->clStorage.uiFlag != 0) return;
    const cltPItemInfo& items = c->GetPersonInfo()->clCharItem;
    const SI32 slot = items.FindItemPos(kSecondhandItem);
    // Both items must lie in the one slot that was found.
    if (slot < 0 || slot >= kPersonSlots || items.clItem[slot].siItemNum < kSecondhandCount) return;
    sDBRequest_HouseBuildSecondhand request;
    FillHouseHead(request.clHead, id, *c, body.siVillageUnique, body.siHouseIndex);
    request.siSlot = static_cast<SI16>(slot);
    request.clItem = items.clItem[slot];
    // The item is copied whole and its count cut to what is used: a stack of 7 is sent as 2.
    request.clItem.siItemNum = kSecondhandCount;
    SendDBRequest(s, 0, &request);
}

// The item manager gives no dismantling results yet, so the preview is never answered.
void DoMsg_GAMEMSG_REQUEST_HOUSE_DISMANTLEPREVIEW(cltServer*, const UI8*, SI32) {}

void DoMsg_GAMEMSG_REQUEST_HOUSE_DISMANTLE(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHouseDismantle body = MsgValue<sHouseDismantle>(msg, kPacketHeaderSize);
    // The range test has to precede the use of siSlot as an index into the storage.
    if (!c || body.siSlot < 0 || body.siSlot >= cltHouseStorage::kItems) return;
    // The item must name something real, so an empty storage place cannot be dismantled by sending
    // an empty item.
    if (body.clItem.siUnique < 1 || body.clItem.siItemNum < 1 || !IsObject(s, body.clItem.siUnique)) return;
    cltHouseRecord* house = RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex);
    if (!house || house->clStorage.uiFlag == 0 || !house->clStorage.clItem[body.siSlot].IsSame(&body.clItem, true)) return;
    // Level 100 still counts as low: at 100 a maximum durability of 401 is refused and 400 is
    // allowed, while at 101 both are allowed.
    if (c->GetLevel() <= kDismantleLevel && body.clItem.GetMaxDurabilityBits() > kDismantleDurability) return;
    sDBRequest_HouseDismantle request;
    FillHouseHead(request.clHead, id, *c, body.siVillageUnique, body.siHouseIndex);
    request.siSlot = body.siSlot;
    request.siItemUnique = body.clItem.siUnique;
    SendDBRequest(s, 0, &request);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_RECALL(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    if (!house) return;
    // The answer carries the low 32 bits of the fee, widened to 64 again, so 50,000 stays 50,000.
    // The confirming request below works with the full value.
    const SI64 rent = static_cast<SI32>(house->clContract.siRentFee & 0xFFFFFFFF);
    cltMsg answer = SentMsg<GAMEMSG_RESPONSE_HOUSE_RENTFEE>(rent);
    c->SendNetMsg(answer);
}

void DoMsg_GAMEMSG_REQUEST_HOUSE_RECALL_OK(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const sHousePlace body = MsgValue<sHousePlace>(msg, kPacketHeaderSize);
    cltHouseRecord* house = c ? RentedHouse(s, *c, body.siVillageUnique, body.siHouseIndex) : nullptr;
    if (!house) return;
    // The house must be empty of items and horses before it can be given up; a single one left
    // behind ends the request.
    for (const cltItem& item : house->clStorage.clItem)
        if (item.siUnique != 0) return;
    for (const cltHorse& horse : house->clStorage.clHorse)
        if (horse.siHorseType != 0) return;
    const SI64 rent = house->clContract.siRentFee;
    // The rent must be affordable in full; it is passed on as siAmount and not deducted here.
    if (Money(*c) < rent) return;
    sDBRequest_HouseContractEnd request;
    request.siPersonID = c->GetPersonID();
    request.siReason = kGiveUpReason;
    request.siVillage = body.siVillageUnique;
    request.siHouseIndex = body.siHouseIndex;
    request.siAmount = rent;
    // Copies the whole width of the field, so the name's buffer must be at least that long. The
    // last byte is then set to 0, which ends the text even when the name fills the field.
    std::memcpy(request.szName, c->GetName(), sizeof request.szName);
    request.szName[sizeof request.szName - 1] = 0;
    if (SendDBRequest(s, 0, &request)) s->AddMoneyCount(kRentMoneyKind, rent);
}

// Builds the logged name and the handler from the message type, so it fits only where the two
// share a name. The two item moves have differently named types and are written out.
#define ROW(type, body) {type, "DoMsg_" #type, &DoMsg_##type, body}
// The plain numbers reach to the end of the last field read after the 8-byte house place: 10 for
// an SI16 at 8, 12 for one at 10, 14 for one at 12.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_HOUSE_ENTER, sizeof(sHousePlace)),
    {MSG_HOUSE_1514, "DoMsg_GAMEMSG_REQUEST_HOUSE_PUTITEM", &DoMsg_GAMEMSG_REQUEST_HOUSE_PUTITEM, sizeof(sHouseItemMove)},
    {MSG_HOUSE_1515, "DoMsg_GAMEMSG_REQUEST_HOUSE_TAKEITEM", &DoMsg_GAMEMSG_REQUEST_HOUSE_TAKEITEM, sizeof(sHouseItemMove)},
    ROW(GAMEMSG_REQUEST_HOUSE_BUILDSTABLE, 10),
    ROW(GAMEMSG_REQUEST_HOUSE_PUTHORSE, 14),
    ROW(GAMEMSG_REQUEST_HOUSE_TAKEHORSE, 12),
    ROW(GAMEMSG_REQUEST_HOUSE_BUILDSECONDHAND, sizeof(sHousePlace)),
    ROW(GAMEMSG_REQUEST_HOUSE_DISMANTLEPREVIEW, sizeof(cltItem)),
    ROW(GAMEMSG_REQUEST_HOUSE_DISMANTLE, sizeof(sHouseDismantle)),
    ROW(GAMEMSG_REQUEST_HOUSE_RECALL, sizeof(sHousePlace)),
    ROW(GAMEMSG_REQUEST_HOUSE_RECALL_OK, sizeof(sHousePlace)),
};
#undef ROW

}  // namespace

ServerRequestRows HouseStorageRequestRows() { return kRows; }
