/*
 * Applies the database's answers about rented houses to the house units in memory, then tells the
 * characters concerned. HouseDBRows hands out a table that pairs each message with its record type
 * and handler. A handler copies the record out of the raw bytes, checks result and indexes, and
 * finds the village's house unit. The storage and stable handlers change the house before they
 * look for the character, so the house stays in step with the database even when the player has
 * left. Letters go out by person id and do not depend on the player being found online.
 */
#include "server/dbhandlers/HouseDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/RentalDBShared.h"
#include "server/dbhandlers/StructureDBShared.h"

// The 1503 handler copies houses straight from the answer's bytes and steps by this size, so a
// different size would shift every house after the first.
static_assert(sizeof(cltHouseRecord) == kHouseRecordWireSize);

namespace {

constexpr SI32 kHouseKind = 1;  // the rented-unit list's kind of a house
constexpr SI32 kInventorySlots = 80;
constexpr SI32 kApplyVillages = 80;  // the applicant answers' villages 0..79
// Three unpaid months still bring a letter; the fourth ends the contract.
constexpr SI32 kMaxUnpaidMonths = 3;
constexpr SI32 kUseReasonExpired = 1;
constexpr SI32 kNeverExpiringGrade = 5;
constexpr SI16 kTakenItemUnique = 24025;
constexpr SI32 kTakenItemCount = 2;

bool IsHouse(SI32 index) { return index >= 0 && index < cltHouseUnit::kHouses; }
bool IsApplicant(SI32 index) { return index >= 0 && index < cltHouseUnit::kApplicants; }
bool IsApplyVillage(SI32 village) { return village >= 0 && village < kApplyVillages; }
bool IsInventorySlot(SI32 slot) { return slot >= 0 && slot < kInventorySlots; }
bool IsStorageSlot(SI32 slot) { return slot >= 0 && slot < cltHouseStorage::kItems; }
bool IsStall(SI32 stall) { return stall >= 0 && stall < cltHouseStorage::kHorses; }

cltHouseUnit* HouseUnit(cltServer* server, SI32 village) {
    if (!IsVillageIndex(village)) return nullptr;
    // The cast gives null both for a village without a structure and for a structure of another
    // type, so callers must test the result.
    return dynamic_cast<cltHouseUnit*>(server->ReturnZeroStub2(village, RANKTYPE_HOUSE));
}
// A house of a village's unit; null for a village without a unit or an index outside 0..99.
cltHouseRecord* HouseOf(cltServer* server, SI32 village, SI32 index) {
    cltHouseUnit* unit = HouseUnit(server, village);
    return unit ? unit->GetHouse(index) : nullptr;
}

// The character that still holds the person; null otherwise.
cltCharServer* Holder(cltServer* server, SI32 charId, SI32 personId) {
    // Person information is required here because callers such as MoveHorse use it without a
    // further test.
    cltCharServer* c = DBCharOfPerson(server, charId, personId);
    return c && c->GetPersonInfo() ? c : nullptr;
}

// The indexes are narrowed to the small fields of the message, so callers check them first; a
// house index of 0..99 fits in the signed byte.
void SendStorageItem(cltCharServer& c, SI32 village, SI32 house, SI32 slot, const cltItem& item) {
    cltGameMsgResponse_HouseStorageItem answer{};
    answer.siVillage = static_cast<SI16>(village);
    answer.siHouseIndex = static_cast<SI8>(house);
    answer.siStorageSlot = static_cast<SI8>(slot);
    answer.clItem = item;
    SendAnswer<GAMEMSG_RESPONSE_HOUSESTORAGE_ITEM>(c, answer);
}

// Only the request goes out here. The house keeps its renter in memory until the 1525 handler
// clears it.
void SendContractEnd(cltServer* server, SI32 personId, SI32 village, SI32 house) {
    sDBRequest_HouseContractEnd request;
    request.siPersonID = personId;
    request.siReason = 1;
    request.siVillage = village;
    request.siHouseIndex = house;
    server->SendDBMsg(0, &request, sizeof request);
}

// A null text leaves the letter's text as the letter's constructor made it; a given text is cut to
// the field's size.
void SendEndLetter(cltServer* server, SI32 personId, SI32 kind, SI32 village, SI32 house, const char* text) {
    sLetterHouseEnd letter;
    letter.siEndKind = kind;
    letter.siVillage = village;
    letter.siHouseIndex = house;
    if (text) CopyStringN(letter.szText, text, sizeof letter.szText);
    server->SendLetterMsg(personId, &letter, sizeof letter);
}

// 1501: the rental terms the chief set; the chief sees the house's information.
void DoMsg_DBMSG_RESPONSE_SETRENTCONTRACT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetRentContract>(record);
    if (r.clHead.siResult != 1) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    if (!unit) return;
    // The terms are stored before the character is looked up, so they hold even if the one who set
    // them has gone.
    unit->SetContract(&r.clContract);
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c || !HasClientSession(*c)) return;
    // A copy is changed, so the type written below for the message does not alter the unit's own
    // information.
    cltStrInfo info = *unit->GetStrInfo();
    info.siStrType = RANKTYPE_HOUSE;  // a house unit's information, whether or not it was loaded yet
    SendStrInfo(*c, info);
}

// 1503: twenty houses from the first index (the unit skips indexes outside 0..99).
void DoMsg_DBMSG_RESPONSE_MANYHOUSEUNIT(cltServer* server, const UI8* record) {
    // Only the head, the village and the first index are copied out here; the houses follow one at
    // a time in the loop, so no copy of the whole large record is made.
    sDBRentHead head;
    SI32 village, first;
    std::memcpy(&head, record, sizeof head);
    std::memcpy(&village, record + offsetof(sDBResponse_ManyHouseUnit, siVillage), sizeof village);
    std::memcpy(&first, record + offsetof(sDBResponse_ManyHouseUnit, siFirst), sizeof first);
    if (head.siResult == 0) return;
    cltHouseUnit* unit = HouseUnit(server, village);
    if (!unit) return;
    for (SI32 i = 0; i < kManyHouseUnits; ++i) {
        // Added in 64 bits so that a first index near the top of the 32-bit range cannot overflow.
        // With first 90, houses 90..99 are stored and 100..109 skipped; with first -5, the first
        // five entries are skipped and the other fifteen go to houses 0..14.
        const SI64 index = static_cast<SI64>(first) + i;
        if (!IsHouse(static_cast<SI32>(index)) || index != static_cast<SI32>(index)) continue;
        cltHouseRecord house;
        std::memcpy(static_cast<void*>(&house), record + offsetof(sDBResponse_ManyHouseUnit, uiHouse) + i * sizeof house,
                    sizeof house);
        unit->SetHouseRecord(static_cast<SI32>(index), &house);
    }
}

// 1505: the fifty applicants.
void DoMsg_DBMSG_RESPONSE_GETHOUSEAPPLYERLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RentEntryList>(record);
    if (r.clHead.siResult == 0 || !IsApplyVillage(r.siVillage)) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    if (!unit) return;
    // The answer carries the full list, so every slot is passed on, including those without an
    // applicant.
    for (SI32 i = 0; i < kHouseApplicants; ++i) unit->SetApplicant(i, &r.clApplyer[i].clPerson, &r.clApplyer[i].clContract);
}

// 1507 and 1509: an applicant entry as it now is.
void SetApplicantEntry(cltServer* server, SI32 result, SI32 village, SI32 index, const sPersonIdName& person,
                       const cltRentContract& contract) {
    // Both callers pass the raw answer, so all checks are made here: exactly result 1, a village
    // in 1..79 and an existing slot.
    if (result != 1 || !IsApplyVillage(village) || village == 0 || !IsApplicant(index)) return;
    if (cltHouseUnit* unit = HouseUnit(server, village)) unit->SetApplicant(index, &person, &contract);
}
void DoMsg_DBMSG_RESPONSE_HOUSEAPPLY(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseApply>(record);
    SetApplicantEntry(server, r.clHead.siResult, r.siVillage, r.siIndex, r.clPerson, r.clContract);
}
// A cancel is not a deletion on this side: the answer carries what the slot now holds, and that is
// written just as for an application.
void DoMsg_DBMSG_RESPONSE_HOUSEAPPLYCANCEL(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseApplyCancel>(record);
    SetApplicantEntry(server, r.clHead.siResult, r.siVillage, r.siIndex, r.clPerson, r.clContract);
}

// 1511: a house rented: the house, the applicant slot, the renter's letter and list.
void DoMsg_DBMSG_RESPONSE_HOUSERENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseRent>(record);
    if (r.clHead.siResult != 1 || !IsApplyVillage(r.siVillage) || r.siVillage == 0 || !IsHouse(r.siHouseIndex) ||
        !IsApplicant(r.siApplyerIndex))
        return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    if (!unit) return;
    // clPerson is the renter, while clApplyer is the new content of the applicant slot. The two
    // must not be swapped, or the house would get the slot's content as its owner.
    unit->SetHouseOwner(r.siHouseIndex, &r.clPerson, &r.clContract);
    unit->SetApplicant(r.siApplyerIndex, &r.clApplyer, &r.clApplyerContract);
    sLetterRented letter(LETTER_HOUSE_RENTED);
    letter.siVillage = static_cast<SI16>(r.siVillage);
    letter.siHouseIndex = static_cast<SI16>(r.siHouseIndex);
    // The letter goes to the person id, online or not; the rented-unit list below exists only on
    // an online character.
    server->SendLetterMsg(r.clPerson.siPersonID, &letter, sizeof letter);
    if (cltCharServer* renter = DBOnlinePerson(server, r.clPerson.siPersonID))
        AddRentedUnit(*renter, kHouseKind, r.siVillage, r.siHouseIndex, r.clContract);
}

// 1513: an inventory item put into a storage slot.
void DoMsg_DBMSG_RESPONSE_MOVEITEMINVTOHOUSE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MoveItemInvToHouse>(record);
    if (r.clHead.siResult == 0 || !IsInventorySlot(r.siInvSlot) || !IsStorageSlot(r.siStorageSlot)) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    // A storage slot that cannot be set ends the handler before the inventory is touched, so the
    // item never shows up on one side only.
    if (!unit || !unit->SetStoredItem(r.siHouseIndex, r.siStorageSlot, &r.clStorageItem)) return;
    cltCharServer* c = Holder(server, r.clHead.usCharID, r.siPersonID);
    if (!c) return;
    // Both slots are set to the contents the answer names. Nothing is added or subtracted here, so
    // handling the same answer twice gives the same slots.
    c->PutItem(r.siInvSlot, r.clInvItem);
    SendStorageItem(*c, r.siVillage, r.siHouseIndex, r.siStorageSlot, r.clStorageItem);
}

// 1515: a storage item taken into the inventory; an item past its date is used up at once.
void DoMsg_DBMSG_RESPONSE_MOVEITEMHOUSETOINV(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_MoveItemHouseToInv>(record);
    if (r.clHead.siResult == 0 || !IsInventorySlot(r.siInvSlot) || !IsStorageSlot(r.siStorageSlot)) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    // As in 1513, the storage slot must be accepted before the character's inventory changes.
    if (!unit || !unit->SetStoredItem(r.siHouseIndex, r.siStorageSlot, &r.clStorageItem)) return;
    cltCharServer* c = Holder(server, r.clHead.usCharID, r.siPersonID);
    if (!c) return;
    const cltItem& item = r.clInvItem;
    c->PutItem(r.siInvSlot, item);
    SendStorageItem(*c, r.siVillage, r.siHouseIndex, r.siStorageSlot, r.clStorageItem);
    // The tests run in order, and days counts only once GetItemRemainDays has succeeded. An empty
    // slot, an item without a date and one of the exempt grade all stop here. The last day still
    // counts as valid: days 0 returns, days -1 goes on to the expiry.
    SI32 days = 0;
    if (item.siUnique <= 0 || item.uiDateUseDay == 0 || !server->GetItemRemainDays(&item, days) || days >= 0 ||
        item.GetRareGrade() == kNeverExpiringGrade)
        return;
    // The item was put into the inventory above, so the request can name the slot that now holds
    // it. The slot is not emptied here; this only asks the database to use the item up.
    const sDBRequest_UseItem use(static_cast<UI16>(c->GetId()), r.siPersonID, r.siInvSlot, item, kUseReasonExpired);
    server->SendDBMsg(0, &use, sizeof use);
    // The client gets the negative day count, which says how long ago the item ran out.
    const sItemExpiredBody expired{item.siUnique, days};
    SendAnswer<GAMEMSG_RESPONSE_ITEMEXPIRED>(*c, expired);
}

// 1519: a storage slot set.
void DoMsg_DBMSG_RESPONSE_SETHOUSESTORAGEITEM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetHouseStorageItem>(record);
    if (r.clHead.siResult == 0 || !IsStorageSlot(r.siStorageSlot)) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    // Unlike 1513 and 1515, this changes the storage slot alone; the character's inventory is left
    // as it is.
    if (!unit || !unit->SetStoredItem(r.siHouseIndex, r.siStorageSlot, &r.clItem)) return;
    if (cltCharServer* c = Holder(server, r.clHead.usCharID, r.siPersonID))
        SendStorageItem(*c, r.siVillage, r.siHouseIndex, r.siStorageSlot, r.clItem);
}

// 1521: an applicant removed by the chief, who is told the index.
void DoMsg_DBMSG_RESPONSE_HOUSEAPPLYREMOVE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RentApplyRemove>(record);
    if (r.clHead.siResult != 1 || !IsVillageIndex(r.siVillage) || r.siIndex < 0 || r.siIndex > cltHouseUnit::kApplicants)
        return;
    // Here the character comes first: if it is not found, the applicant list in memory is not
    // changed either.
    cltCharServer* c = DBCharOfId(server, r.clHead.usCharID);
    if (!c) return;
    cltHouseUnit* unit = HouseUnit(server, r.siVillage);
    if (unit && IsApplicant(r.siIndex)) {
        // The unit deletes by person and not by slot, so the person id is read from the slot
        // first. An id of 0 or less means the slot holds nobody to delete.
        const SI32 personId = unit->clApplicant[r.siIndex].clPerson.siPersonID;
        if (personId > 0) unit->DeleteApplicant(personId);
    }
    const SI32 index = r.siIndex;
    // The index is sent back even when the slot held nobody, so the client can still clear its
    // entry.
    SendAnswer<GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL>(*c, index);
}

// 1523: the monthly rent: a letter while fewer than four months are unpaid, else the contract ends.
void DoMsg_DBMSG_RESPONSE_PAYRENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayRent>(record);
    // With result -1 no money is updated and no letter is sent; the only effect is to end the
    // contract once more than three months are unpaid.
    if (r.clHead.siResult == -1) {
        if (r.siUnpaidMonths > kMaxUnpaidMonths) SendContractEnd(server, r.siPersonID, r.siVillage, r.siHouseIndex);
        return;
    }
    if (r.clHead.siResult != 1) return;
    // A character id of 0 means the answer names no character, so the renter is looked for among
    // the online persons. A null renter only skips the bank update at the end.
    cltCharServer* renter = r.clHead.usCharID != 0 ? Holder(server, r.clHead.usCharID, r.siPersonID)
                                                   : DBOnlinePerson(server, r.siPersonID);
    // For example, 3 unpaid months send the letter and 4 send the request that ends the contract.
    if (r.siUnpaidMonths <= kMaxUnpaidMonths) {
        SendRentDueLetter(server, LETTER_HOUSE_RENTDUE, r);
    } else {
        SendContractEnd(server, r.siPersonID, r.siVillage, r.siHouseIndex);
    }
    // The village's money and the renter's bank are set to the amounts in the answer after either
    // branch, also when the contract is about to end.
    if (IsVillageUnique(r.siVillage))
        if (cltHouseUnit* unit = HouseUnit(server, r.siVillage)) unit->GetStrInfo()->clMoney.Set(r.siUnitMoney);
    if (renter) SetPersonBank(*renter, r.siBankMoney);
}

// 1525: a contract ended (1, 2) or given up by the renter (3): the house is cleared first.
void DoMsg_DBMSG_RESPONSE_ENDHOUSECONTRACT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_EndHouseContract>(record);
    // Any positive result is accepted; which of the cases below applies is decided by siKind.
    if (r.clHead.siResult <= 0 || !IsVillageUnique(r.siVillage) || !IsHouse(r.siHouseIndex)) return;
    // a village without its house unit has no house to clear, but the renter still loses the contract
    if (cltHouseUnit* unit = HouseUnit(server, r.siVillage)) unit->ClearHouse(r.siHouseIndex);
    cltCharServer* renter = DBOnlinePerson(server, r.siPersonID);
    // For kinds 1 and 2 the renter gets the letter, online or not. For kind 3 the letter goes the
    // other way, from the renter to the village's house chief. Any other kind only clears the
    // house.
    if (r.siKind == 1 || r.siKind == 2) {
        SendEndLetter(server, r.siPersonID, r.siKind, r.siVillage, r.siHouseIndex, nullptr);
        if (renter) RemoveRentedUnit(*renter, kHouseKind, r.siVillage, r.siHouseIndex);
        ++server->clServerStatistics.siHouseContractEnds;
    } else if (r.siKind == 3 && renter) {
        // The amount replaces the character's money; it is not added to it.
        renter->SetMoneyFromAnswer(r.siMoney);
        RemoveRentedUnit(*renter, kHouseKind, r.siVillage, r.siHouseIndex);
        // One byte longer than the field and zeroed, so the text is terminated even when the
        // sender filled the whole field.
        char text[sizeof r.szText + 1] = {};
        std::memcpy(text, r.szText, sizeof r.szText);
        cltRankManager* ranks = MainManager<cltRankManager>(server);
        const sRankInfo* chief = ranks ? ranks->GetRank(RANKTYPE_HOUSE, r.siVillage) : nullptr;
        // A village without a house chief gets no letter, but the contract is still removed and
        // counted.
        if (chief && chief->clPerson.siPersonID > 0)
            SendEndLetter(server, chief->clPerson.siPersonID, 3, r.siVillage, r.siHouseIndex, text);
        ++server->clServerStatistics.siHouseContractEnds;
    }
}

// The house of a storage or stable answer with result 1; null when it does not exist.
cltHouseRecord* AnsweredHouse(cltServer* server, const sDBHouseUnitHead& h) {
    // Exactly result 1 is required, so callers need only the null test to cover both a failed
    // answer and a house that does not exist.
    return h.clHead.siResult == 1 ? HouseOf(server, h.siVillage, h.siHouseIndex) : nullptr;
}

// 1527: a stall built for a cost.
void DoMsg_DBMSG_RESPONSE_BUILDHOUSESTABLE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BuildHouseStable>(record);
    // The stall is checked before the lookup because it indexes the storage arrays directly below.
    cltHouseRecord* house = IsStall(r.siStall) ? AnsweredHouse(server, r.clHead) : nullptr;
    if (!house) return;
    // The stall is marked as built before the character is looked up, so it stays built when the
    // payer has left.
    house->clStorage.uiHorseFlag[r.siStall] = 1;
    cltCharServer* c = Holder(server, r.clHead.siCharID, r.clHead.siPersonID);
    if (!c) return;
    // The cost is subtracted from the money in memory, so this must run once for each answer. The
    // message below tells the client the same cost.
    c->TakeMoney(r.siCost, eRecordNotice::Silent);
    cltGameMsgResponse_HouseStablePay answer{};
    answer.siVillage = r.clHead.siVillage;
    answer.siHouseIndex = r.clHead.siHouseIndex;
    answer.siStall = r.siStall;
    answer.siCost = r.siCost;
    SendAnswer<GAMEMSG_RESPONSE_HOUSESTABLE_PAY>(*c, answer);
}

// 1529 (into the stall) and 1531 (out of it): the stall and the person's horse entry as they now are.
void MoveHorse(cltServer* server, const UI8* record, bool intoHouse) {
    const auto r = ReadDBRecord<sDBResponse_HouseHorseMove>(record);
    // The record lists source and target, so the meaning of first and second swaps with the
    // direction. With first 0 and second 1, moving in takes the person's horse entry 0 to stall 1,
    // while moving out takes stall 0 to the person's entry 1.
    const SI32 stall = intoHouse ? r.siSecondIndex : r.siFirstIndex;
    const SI32 horseIndex = intoHouse ? r.siFirstIndex : r.siSecondIndex;
    const cltHorse& stallHorse = intoHouse ? r.clSecond : r.clFirst;
    const cltHorse& personHorse = intoHouse ? r.clFirst : r.clSecond;
    // Both indexes are held to the stall range, since one indexes the stall array and the other
    // selects the horse entry that is overwritten below.
    cltHouseRecord* house = IsStall(stall) && IsStall(horseIndex) ? AnsweredHouse(server, r.clHead) : nullptr;
    if (!house) return;
    // Each side is overwritten with its state after the move, so the horse is neither copied nor
    // removed by hand here.
    house->clStorage.clHorse[stall] = stallHorse;
    cltCharServer* c = Holder(server, r.clHead.siCharID, r.clHead.siPersonID);
    if (!c) return;
    // The character dismounts before its entry is replaced, so it does not go on riding a horse
    // that has just changed places.
    c->UnrideHorse();
    cltPersonHorseInfo& horses = c->GetPersonInfo()->clHorseInfo;
    *horses.GetHorseEntry(static_cast<SI16>(horseIndex)) = personHorse;
    cltGameMsgResponse_HouseStableMove answer{};
    answer.siVillage = r.clHead.siVillage;
    answer.siHouseIndex = r.clHead.siHouseIndex;
    // The answer keeps the record's order of source and target; the message type alone tells the
    // client which side is the stall.
    answer.siFirstIndex = r.siFirstIndex;
    answer.clFirst = r.clFirst;
    answer.siSecondIndex = r.siSecondIndex;
    answer.clSecond = r.clSecond;
    // Both directions do the same three things, but 7218 goes out before the update switch on the
    // way in and after it on the way out.
    if (intoHouse) {
        SendAnswer<GAMEMSG_RESPONSE_HOUSESTABLE_IN>(*c, answer);
        c->SendMsg7218(horses.siCurrentHorseIndex);
        c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
    } else {
        SendAnswer<GAMEMSG_RESPONSE_HOUSESTABLE_OUT>(*c, answer);
        c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
        c->SendMsg7218(horses.siCurrentHorseIndex);
    }
}
void DoMsg_DBMSG_RESPONSE_HORSEINTOHOUSE(cltServer* server, const UI8* record) { MoveHorse(server, record, true); }
void DoMsg_DBMSG_RESPONSE_HORSEFROMHOUSE(cltServer* server, const UI8* record) { MoveHorse(server, record, false); }

// 1533: a stall's horse as it now is.
void DoMsg_DBMSG_RESPONSE_SETHOUSEHORSE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetHouseHorse>(record);
    cltHouseRecord* house = IsStall(r.siStall) ? AnsweredHouse(server, r.clHead) : nullptr;
    if (!house) return;
    // Only the stall changes; the character's own horse entries are not touched, although its
    // horse update switch is set below.
    house->clStorage.clHorse[r.siStall] = r.clHorse;
    cltCharServer* c = Holder(server, r.clHead.siCharID, r.clHead.siPersonID);
    if (!c) return;
    const cltGameMsgResponse_HouseStableSet answer{r.clHead.siVillage, r.clHead.siHouseIndex, r.siStall, r.clHorse};
    SendAnswer<GAMEMSG_RESPONSE_HOUSESTABLE_SET>(*c, answer);
    c->SetUpdateSwitch(eUpdateKind::Horses, 1, 0);
}

// 1535: an item made into a storage slot.
void DoMsg_DBMSG_RESPONSE_HOUSEITEMMADE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseItemMade>(record);
    cltHouseRecord* house = IsStorageSlot(r.siStorageSlot) ? AnsweredHouse(server, r.clHead) : nullptr;
    if (!house) return;
    // The made count goes up as soon as the house is known, whether or not the maker is still
    // there.
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatMakeNum(r.siItemUnique, r.siCount);
    house->clStorage.clItem[r.siStorageSlot] = r.clItem;
    if (cltCharServer* c = Holder(server, r.clHead.siCharID, r.clHead.siPersonID)) {
        // Filled by position, so the values must stay in the order of the struct's fields. The
        // slot here is a storage slot, while 1549 puts an inventory slot in the same place.
        const cltGameMsgResponse_HouseSlotItem answer{r.clHead.siVillage, r.clHead.siHouseIndex, r.siStorageSlot, r.clItem};
        SendAnswer<GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM>(*c, answer);
    }
}

// 1549: the house's item taken into an inventory slot.
void DoMsg_DBMSG_RESPONSE_HOUSEITEMTAKEN(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseItemTaken>(record);
    // This answer must name a character, so an id below 1 is dropped before the house is touched.
    if (r.clHead.siCharID < 1 || !IsInventorySlot(r.siInvSlot)) return;
    cltHouseRecord* house = AnsweredHouse(server, r.clHead);
    if (!house) return;
    // The flag is set on the house before the character lookup, so it also stands when the taker
    // has left.
    house->clStorage.uiFlag = 1;
    // The statistic uses the fixed item and count from the top, not the item carried in the
    // answer.
    if (cltItemManager* items = MainManager<cltItemManager>(server)) items->AddItemStatMakeNum(kTakenItemUnique, kTakenItemCount);
    cltCharServer* c = Holder(server, r.clHead.siCharID, r.clHead.siPersonID);
    if (!c) return;
    // The item is put in silently; the message below carries it to the client together with its
    // slot.
    c->PutItem(r.siInvSlot, r.clItem, eRecordNotice::Silent);
    const cltGameMsgResponse_HouseSlotItem answer{r.clHead.siVillage, r.clHead.siHouseIndex, r.siInvSlot, r.clItem};
    SendAnswer<GAMEMSG_RESPONSE_HOUSESTORAGE_OUT>(*c, answer);
}

// Nothing is done for 1551. Its row is made without a record type, as the handler reads no body.
void DoMsg_DBMSG_RESPONSE_HOUSE1551(cltServer*, const UI8*) {}

// The message name also forms the handler's name, so a handler must be called DoMsg_ followed by
// exactly that name. The record type is given by hand and must match the one the handler reads:
// handlers take plain bytes, so the compiler does not notice a difference.
#define HOUSE_ROW(Record, name) DBRow<Record>(name, #name, &DoMsg_##name)
// A new handler needs a row here to be reached through HouseDBRows. The two horse moves share one
// record type and differ only in their handlers.
const sServerDBRow kRows[] = {
    HOUSE_ROW(sDBResponse_SetRentContract, DBMSG_RESPONSE_SETRENTCONTRACT),
    HOUSE_ROW(sDBResponse_ManyHouseUnit, DBMSG_RESPONSE_MANYHOUSEUNIT),
    HOUSE_ROW(sDBResponse_RentEntryList, DBMSG_RESPONSE_GETHOUSEAPPLYERLIST),
    HOUSE_ROW(sDBResponse_HouseApply, DBMSG_RESPONSE_HOUSEAPPLY),
    HOUSE_ROW(sDBResponse_HouseApplyCancel, DBMSG_RESPONSE_HOUSEAPPLYCANCEL),
    HOUSE_ROW(sDBResponse_HouseRent, DBMSG_RESPONSE_HOUSERENT),
    HOUSE_ROW(sDBResponse_MoveItemInvToHouse, DBMSG_RESPONSE_MOVEITEMINVTOHOUSE),
    HOUSE_ROW(sDBResponse_MoveItemHouseToInv, DBMSG_RESPONSE_MOVEITEMHOUSETOINV),
    HOUSE_ROW(sDBResponse_SetHouseStorageItem, DBMSG_RESPONSE_SETHOUSESTORAGEITEM),
    HOUSE_ROW(sDBResponse_RentApplyRemove, DBMSG_RESPONSE_HOUSEAPPLYREMOVE),
    HOUSE_ROW(sDBResponse_PayRent, DBMSG_RESPONSE_PAYRENT),
    HOUSE_ROW(sDBResponse_EndHouseContract, DBMSG_RESPONSE_ENDHOUSECONTRACT),
    HOUSE_ROW(sDBResponse_BuildHouseStable, DBMSG_RESPONSE_BUILDHOUSESTABLE),
    HOUSE_ROW(sDBResponse_HouseHorseMove, DBMSG_RESPONSE_HORSEINTOHOUSE),
    HOUSE_ROW(sDBResponse_HouseHorseMove, DBMSG_RESPONSE_HORSEFROMHOUSE),
    HOUSE_ROW(sDBResponse_SetHouseHorse, DBMSG_RESPONSE_SETHOUSEHORSE),
    HOUSE_ROW(sDBResponse_HouseItemMade, DBMSG_RESPONSE_HOUSEITEMMADE),
    HOUSE_ROW(sDBResponse_HouseItemTaken, DBMSG_RESPONSE_HOUSEITEMTAKEN),
    DBRowNoBody(DBMSG_RESPONSE_HOUSE1551, "DBMSG_RESPONSE_HOUSE1551", &DoMsg_DBMSG_RESPONSE_HOUSE1551),
};
#undef HOUSE_ROW

}  // namespace

// The table has static storage, so the rows stay valid for as long as the server runs.
ServerDBRows HouseDBRows() { return kRows; }
