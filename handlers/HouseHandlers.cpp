/*
 * Applies the server's answers about houses, their storage and stables, rented land and mines, and
 * the party hall to the client's managers. The table at the end ties each message type to a
 * handler, which reads its body through a MsgView at fixed offsets, checks the slot or index it
 * was sent, and writes into a manager's record. House storage answers count only for the village
 * now open, as one array holds the houses of a single village. Land and mines share one set of
 * templates over cltRentUnits. Windows learn of changes through changed flags in the managers or
 * through the refresh calls.
 */
#include "handlers/HouseHandlers.h"

#include <cstdio>
#include <cstddef>
#include <cstring>

#include "NLib/NString.h"
#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexStructures.h"
#include "client/dialogtable/NoticeFaces.h"
#include "dialogs/menus/notices/CNNotifyGetItemDlg.h"
#include "dialogs/structures/house/CNHouseUserInfoDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/StructureHandlerParts.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/DbMsg2400Feast.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/MsgView.h"

namespace {

using namespace structurehandlers;

// Kinds 0 to 10 are accepted by OnFeastEffect; another kind starts nothing.
constexpr SI32 kFeastEffectKinds = 11;
// A reservation keeps the fields of its answer (2620) from its start and its present slots of two
// values (item unique, count) from its gifts on, past its entrance rule, decoration and key.
constexpr UI32 kPresentSlotsAt = offsetof(sPartyHallReservation, clGift);
// The bytes from the gifts to the end of the reservation, divided into slots of 8 bytes (two
// SI32). The division rounds down, so a remainder too short for a whole slot is not counted: 84
// bytes would give 10 slots, and OnPresent cannot write past the entry.
constexpr SI32 kPresentSlots = static_cast<SI32>((cltFeastManager::kReservationSize - kPresentSlotsAt) / 8);
// The party hall's pages for its redraw.
constexpr SI32 kPageReservations = 1;
// The page values are single bits, so one call can name several: decorations, hall and
// reservations together are 4 | 8 | 1 = 13. A new page needs the next free bit, 16.
constexpr SI32 kPagePresents = 2;
constexpr SI32 kPageDecorations = 4;
constexpr SI32 kPageHall = 8;

// May give null, so the handlers test the result before they touch a house.
cltHouseManager* Houses(cltClient* client) { return MainManager<cltHouseManager>(client); }

// The house of the message's village and index when the village is the open structure's.
cltHouseManager::sHouse* HouseOfOpenVillage(cltClient* client, SI32 village, SI32 index) {
    cltHouseManager* houses = Houses(client);
    // The array has no village of its own beside siOpenVillage, so an answer for a village that is
    // no longer open must be dropped here; otherwise it would overwrite the house with the same
    // index in the village shown now.
    if (!houses || village != houses->siOpenVillage || index < 0 || index >= cltHouseManager::kHouses) return nullptr;
    return &houses->clHouse[index];
}
// Fits bodies that begin with the village and the house index as two SI32. What belongs to the
// single message, such as a slot, follows from offset 8. OnStorageItem has a tighter header and
// cannot use this.
cltHouseManager::sHouse* StorageHouse(cltClient* client, const MsgView& body) {
    return HouseOfOpenVillage(client, body.Get<SI32>(0), body.Get<SI32>(4));
}

// ---- houses ----

void OnHouseOwners(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltHouseManager* houses = Houses(client);
    if (!houses) return;
    // The owners lie one after another at a fixed stride, so record i starts at kOwnersFirst + i *
    // kPersonIdNameSize and belongs to house i. The whole array is replaced without a check of the
    // village.
    for (UI32 i = 0; i < static_cast<UI32>(cltHouseManager::kHouses); ++i)
        body.Read(kOwnersFirst + i * kPersonIdNameSize, &houses->clHouse[i].clOwner);
    // Both flags are raised together, after the last owner is stored, so whoever sees either one
    // finds the complete list.
    houses->bHousesChanged[0] = houses->bHousesChanged[1] = true;
}

void OnHouseContracts(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Contract i goes to house i, as with the owners, but no changed flag is raised here.
    if (cltHouseManager* houses = Houses(client))
        for (UI32 i = 0; i < static_cast<UI32>(cltHouseManager::kHouses); ++i)
            body.Read(kContractsFirst + i * kRentContractSize, &houses->clHouse[i].clContract);
}

void OnHouseApply(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltHouseManager* houses = Houses(client);
    const SI32 index = body.Get<SI32>(0);
    if (!houses) return;
    // An index outside the applicant list stores nothing, but the flag below is still raised and
    // the list counts as changed.
    if (index >= 0 && index < cltHouseManager::kApplicants) {
        // The person and the contract are read into locals first, because Set takes both together;
        // the applicant is then replaced as a whole and not field by field.
        sPersonIdName person;
        cltRentContract contract;
        body.Read(8, &person);
        body.Read(32, &contract);
        houses->clApplicant[index].Set(&person, &contract);
    }
    houses->bApplicantsChanged = true;
}

void OnHouseApplyCancel(cltClient* client, const UI8* msg) {
    cltHouseManager* houses = Houses(client);
    if (!houses) return;
    // Read as an unsigned byte, the index cannot be negative, so the upper bound is the only check
    // needed.
    const SI32 index = MsgView(msg).Get<UI8>(0);
    if (index < cltHouseManager::kApplicants) houses->clApplicant[index].Reset();
    houses->bApplicantsChanged = true;
}

void OnHouseStorage(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The storage is copied as one block of bytes, so the layout of clStorage must match the wire
    // record for kHouseStorageWireSize bytes. A field added or moved within that stretch would
    // shift everything after it.
    if (cltHouseManager::sHouse* house = StorageHouse(client, body))
        body.Copy(kHouseStoragePart, &house->clStorage, kHouseStorageWireSize);
}

void OnStorageItem(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The item is read before the house is looked up because the notice at the end needs it even
    // when the house is not of the open village.
    cltItem item;
    body.Read(kStorageRecord, &item);
    const SI32 slot = body.Get<SI8>(3);
    // This body packs its header: the village in two bytes, then the house, the slot and the flags
    // in one byte each. The signed slot can arrive negative, hence the check of both bounds below.
    cltHouseManager::sHouse* house = HouseOfOpenVillage(client, body.Get<SI16>(0), body.Get<SI8>(2));
    if (house && slot >= 0 && slot < cltHouseStorage::kItems) house->clStorage.clItem[slot] = item;
    // Bit 0 of the flags asks for the notice and the other bits are ignored here: 3 shows it, 2
    // does not. The window is not built for this; the item is shown only if it already exists.
    if (body.Get<UI8>(4) & 1)
        if (auto* notice = client->GetDialogAs<CNNotifyGetItemDlg>(DLG_NOTIFYGETITEM)) notice->Show(&item, 0);
}

void OnStablePay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The body carries the amount paid, not the new balance, so it is subtracted. Handling the
    // same answer twice would take the money twice, unlike OnReserve, which sets the balance.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney -= body.Get<SI64>(16);
    Notify(client, 825, 826);
    const SI32 slot = body.Get<SI16>(8);
    // Money and notice do not depend on the house; only the slot's flag needs the house to be of
    // the open village.
    if (cltHouseManager::sHouse* house = StorageHouse(client, body))
        if (slot >= 0 && slot < cltHouseStorage::kHorses) house->clStorage.uiHorseFlag[slot] = 1;
}

void OnStableIn(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltHouseManager::sHouse* house = StorageHouse(client, body);
    if (!house) return;
    // The character dismounts before the horse is stored. When the house is not of the open
    // village the handler has already returned, and the character stays mounted.
    if (cltCharClient* me = OwnChar(client)) me->UnrideHorse();
    const SI32 slot = body.Get<SI16>(kStableInSlot);
    // The horse's record starts four bytes after the start of the slot number, although the slot
    // itself is read as two bytes.
    if (slot >= 0 && slot < cltHouseStorage::kHorses) body.Read(kStableInSlot + 4, &house->clStorage.clHorse[slot]);
    RefreshHorsePage(client);
}

void OnStableOut(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltHouseManager::sHouse* house = StorageHouse(client, body);
    if (!house) return;
    cltCharClient* me = OwnChar(client);
    // The ride ends before any horse record changes, and DeleteChild runs before the person's own
    // record is overwritten further down. Keep this order, so that the character is not left
    // riding a horse whose data has just been replaced.
    if (me) me->UnrideHorse();
    const SI32 slot = body.Get<SI16>(8);
    const bool ownSlot = slot >= 0 && slot < MAX_HORSE_PER_PERSON;
    if (ownSlot) body.Read(kStorageRecord, &house->clStorage.clHorse[slot]);
    if (me) me->DeleteChild();
    cltPersonInfo* person = OwnPerson(client);
    // The body holds two horse records under one slot number. The first goes to the house's
    // stable; the second, four bytes after the end of the first, goes to the person's own horses.
    if (person && ownSlot) body.Read(kStorageRecord + kHouseHorseSize + 4, &person->clHorseInfo.clHorse[slot]);
    RefreshHorsePage(client);
}

void OnStableSet(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 slot = body.Get<SI16>(8);
    cltHouseManager::sHouse* house = StorageHouse(client, body);
    // Replaces a single stable slot and nothing else: neither the ride nor the person's own horses
    // are touched, so no page is refreshed.
    if (house && slot >= 0 && slot < cltHouseStorage::kHorses) body.Read(kStorageRecord, &house->clStorage.clHorse[slot]);
}

void OnStorageSetItem(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 slot = body.Get<SI16>(8);
    cltHouseManager::sHouse* house = StorageHouse(client, body);
    // The item counterpart of OnStableSet: one storage slot takes the record sent, and a slot out
    // of range leaves the storage as it was.
    if (house && slot >= 0 && slot < cltHouseStorage::kItems) body.Read(kStorageRecord, &house->clStorage.clItem[slot]);
}

void OnStorageOut(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Here the slot at offset 8 is one of the person's own inventory, not of the storage. The item
    // arrives there whether or not the house is of the open village.
    if (cltItem* own = OwnItemSlot(client, body.Get<SI16>(8))) body.Read(kStorageRecord, own);
    Notify(client, 813, 814);
    // The storage's items are left alone; just its flag is set.
    if (cltHouseManager::sHouse* house = StorageHouse(client, body)) house->clStorage.uiFlag = 1;
}

// The house user window (185) shows the body's house user record. The server's dismantling preview
// (ten result items) shares the type; the client has no reader for it, so that size is dropped.
void OnHouseUserInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Size() == kDismantlePreviewBody) return;
    if (auto* window = client->GetDialogAs<CNHouseUserInfoBaseDlg>(DLG_HOUSEUSERINFOBASE))
        window->SetInfo(body.Body(), body.Size());
}

void OnStorageArrange(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltHouseManager::sHouse* house = StorageHouse(client, body)) {
        const SI32 emptied = body.Get<SI16>(8);
        // The emptied slot is cleared before the entries are read. Should an entry name the same
        // slot, its item is written afterwards and stays; the other way round it would be lost.
        if (emptied >= 0 && emptied < cltHouseStorage::kItems) house->clStorage.clItem[emptied] = cltItem{};
        for (UI32 i = 0; i < static_cast<UI32>(kArrangeEntries); ++i) {
            // Slots and items are two parallel lists. Entry 2 takes its slot from kArrangeSlots +
            // 4 and its item from kArrangeItems + 2 * kHouseItemSize. An entry with a slot out of
            // range, such as -1, is skipped and the rest are still read.
            const SI32 slot = body.Get<SI16>(kArrangeSlots + 2 * i);
            if (slot >= 0 && slot < cltHouseStorage::kItems)
                body.Read(kArrangeItems + i * kHouseItemSize, &house->clStorage.clItem[slot]);
        }
    }
    // Shown even when the house was not found, since the notice stands outside the check.
    Notify(client, 815, 816);
}

void OnHouseItemProb(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharClient* who = CharOfUnique(client, body.Get<SI32>(0));
    cltItemManager* items = MainManager<cltItemManager>(client);
    const char* name = items ? items->GetName(body.Get<SI16>(4)) : nullptr;
    // Without the character there is nobody to carry the balloon, and without an item name the
    // text would have a gap, so either case ends here.
    if (!who || !name || !name[0]) return;
    char chance[16];
    // A 16-bit number takes at most six characters with its sign, so 16 bytes leave room for the
    // terminator.
    std::snprintf(chance, sizeof chance, "%d", body.Get<SI16>(6));
    char text[256];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(3923), "item", name, "prob", chance);
    // The balloon appears only over characters below level 100: at 99 it is shown, at 100 it is
    // not.
    if (who->GetLevel() < 100) client->SetCharBalloon(who, text, false, 0);
}

// ---- land and mines ----

template <class Manager>
cltRentUnits* RentOf(cltClient* client) {
    // The manager class is the sole difference between land and mines. Everything after this works
    // on the shared cltRentUnits, so the handlers below are written once and instantiated for both
    // in the table.
    Manager* manager = MainManager<Manager>(client);
    return manager ? &manager->clRent : nullptr;
}

// Stores the owner of every unit and raises both changed flags once the list is complete, in the
// same way as OnHouseOwners.
template <class Manager>
void OnRentOwners(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltRentUnits* rent = RentOf<Manager>(client);
    if (!rent) return;
    for (UI32 i = 0; i < static_cast<UI32>(cltRentUnits::kUnits); ++i)
        body.Read(kOwnersFirst + i * kPersonIdNameSize, &rent->clUnit[i].clPerson);
    rent->bUnitsChanged[0] = rent->bUnitsChanged[1] = true;
}
// Stores the contract of every unit; like OnHouseContracts it raises no flag.
template <class Manager>
void OnRentContracts(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltRentUnits* rent = RentOf<Manager>(client))
        for (UI32 i = 0; i < static_cast<UI32>(cltRentUnits::kUnits); ++i)
            body.Read(kContractsFirst + i * kRentContractSize, &rent->clUnit[i].clContract);
}
// Replaces the whole applicant list in one message. There is one applicant record for each unit,
// so record i is the applicant of unit i.
template <class Manager>
void OnRentApplyers(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltRentUnits* rent = RentOf<Manager>(client);
    if (!rent) return;
    for (UI32 i = 0; i < static_cast<UI32>(cltRentUnits::kUnits); ++i)
        body.Read(kApplyersFirst + i * kRentApplyerSize, &rent->clApplicant[i]);
    rent->bApplicantsChanged = true;
}
// Clears one applicant. The index is an unsigned byte, so only its upper bound is tested, and the
// flag is raised even when the index was out of range.
template <class Manager>
void OnRentApplyCancel(cltClient* client, const UI8* msg) {
    cltRentUnits* rent = RentOf<Manager>(client);
    if (!rent) return;
    const SI32 index = MsgView(msg).Get<UI8>(0);
    if (index < cltRentUnits::kUnits) rent->clApplicant[index].Reset();
    rent->bApplicantsChanged = true;
}

// Gives a message type a row in the table while changing nothing; several land, mine and party
// hall answers use it.
void OnIgnored(cltClient*, const UI8*) {}

// ---- party hall ----

cltFeastManager* Feast(cltClient* client) { return MainManager<cltFeastManager>(client); }

// The party hall (180) redraws the pages named (bits: 1 reservations, 2 presents, 4 decorations, 8 the
// hall, with the hall record when given).
void RefreshPartyHall(cltClient* client, SI32, const UI8* = nullptr, UI32 = 0) {
    if (client->GetDialog(DLG_PARTYHALL)) NotBuilt("CNPartyHallDlg::Refresh");
}

void OnFeastEffect(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltFeastManager* feast = Feast(client);
    if (!feast) return;
    // Running effects are cleared before the kind is checked, so a kind out of range, such as -1,
    // ends the current effect without starting another.
    feast->ClearEffects();
    const SI32 kind = body.Get<SI16>(0);
    if (kind >= 0 && kind < kFeastEffectKinds) feast->StartEffect(kind, body.Get<SI16>(2), body.Get<SI16>(4));
}

void OnReservations(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltFeastManager* feast = Feast(client);
    const SI32 hall = body.Get<SI16>(0);
    const SI32 part = body.Get<SI16>(2);
    // A negative part has to be refused here, because the loop tests the index against the upper
    // bound only.
    if (!feast || hall < 0 || hall >= cltFeastManager::kHalls || part < 0) return;
    for (SI32 i = 0; i < 8; ++i) {
        // Each message brings one part of eight reservations: part 2 fills the entries 16 to 23.
        // The last part may reach past the table, and the loop stops at the first index beyond it.
        const SI32 index = 8 * part + i;
        if (index >= cltFeastManager::kReservations) break;
        body.Copy(kReservationsFirst + static_cast<UI32>(i) * cltFeastManager::kReservationSize,
                  feast->uiReservation[hall][index], cltFeastManager::kReservationSize);
    }
}

// The answer's fields go into the reservation entry field by field (its layout is the list's, 2618),
// the gifts it already holds kept.
void OnReserve(cltClient* client, const UI8* msg) {
    sMsgFeastReserve m{};
    // A body that cannot be read as the full record is dropped before any field is used.
    if (!MsgView(msg).Read(0, &m)) return;
    cltFeastManager* feast = Feast(client);
    const SI32 hall = m.siHall;
    // The hour of the reservation is also its index in the hall's table: a value of 14 selects
    // entry 14, and the same value is stored as wHour below.
    const SI32 index = m.siValue[3];
    if (!feast || hall < 0 || hall >= cltFeastManager::kHalls || index < 0 || index >= cltFeastManager::kReservations)
        return;
    // The table holds plain bytes, so the entry is copied into a typed local, changed and copied
    // back, which avoids reading bytes through a pointer of another type. Starting from the stored
    // entry, not an empty one, is what keeps the gifts.
    sPartyHallReservation entry;
    std::memcpy(&entry, feast->uiReservation[hall][index], sizeof entry);
    entry.siHostPersonID = m.siReservation;
    std::memcpy(entry.szName, m.szName, sizeof entry.szName);
    entry.clTime.wYear = static_cast<UI16>(m.siValue[0]);
    entry.clTime.wMonth = static_cast<UI16>(m.siValue[1]);
    entry.clTime.wDay = static_cast<UI16>(m.siValue[2]);
    entry.clTime.wHour = static_cast<UI16>(m.siValue[3]);
    entry.clTime.wMinute = static_cast<UI16>(m.siValue[4]);
    std::memcpy(entry.szText, m.szText, sizeof entry.szText);
    entry.siDecorationKind = m.siValue3[0];
    entry.siEntranceRule = m.siValue3[1];
    entry.siEntranceKey = m.siValue3[2];
    std::memcpy(feast->uiReservation[hall][index], &entry, sizeof entry);
    // The body gives the balance after the reservation, so it is set and not subtracted; repeating
    // the message does no harm to the sum.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = m.siMoney;
    RefreshPartyHall(client, kPageReservations);
}

void OnPresent(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltFeastManager* feast = Feast(client);
    const SI32 hall = body.Get<SI16>(8);
    // A missing manager is turned into -1, the same as a reservation that is not found, so the one
    // check below covers both. Nothing is changed then, and the person's item is not reduced
    // either.
    const SI32 index = feast ? feast->FindReservation(hall, body.Get<SI32>(0)) : -1;
    if (index < 0) return;
    const SI32 present = body.Get<SI16>(10);
    const SI32 count = body.Get<SI16>(6);
    if (present >= 0 && present < kPresentSlots) {
        // The slot gets two SI32, the item unique and the count, in the order the reservation
        // keeps them. Present 2 is written at kPresentSlotsAt + 16. The pair replaces what the
        // slot held; counts are not added up.
        const SI32 pair[2] = {body.Get<SI16>(4), count};
        std::memcpy(feast->uiReservation[hall][index] + kPresentSlotsAt + 8 * present, pair, sizeof pair);
    }
    // The given items leave the person's own slot even when the present number was out of range.
    if (cltItem* own = OwnItemSlot(client, body.Get<SI16>(12))) {
        own->siItemNum = static_cast<SI16>(own->siItemNum - count);
        // A slot used up is reset as a whole, so no item with a count of zero remains: 5 held and
        // 5 given empties it, while 5 held and 3 given leaves 2.
        if (own->siItemNum <= 0) *own = cltItem{};
    }
    RefreshPartyHall(client, kPagePresents);
}

void OnInvite(cltClient* client, const UI8*) {
    // An existing window is left as it is; the answer's body is not used.
    if (!client->GetDialog(DLG_PARTYHALLININVITECHIEF)) client->CreateInterface(DLG_PARTYHALLININVITECHIEF, false);
}

// The hall's guest page (310), built when missing, lists the body's guest record.
void OnEnter(cltClient* client, const UI8*) {
    if (!client->GetDialog(DLG_PARTYHALLINBASE)) client->CreateInterface(DLG_PARTYHALLINBASE, false);
    NotBuilt("CNPartyHallInBaseDlg::SetGuestList");
}

void OnDecoration(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltFeastManager* feast = Feast(client);
    if (!feast) return;
    const SI32 index = body.Get<SI16>(6);
    // One decoration's pair of values is replaced, and an index out of range leaves the list
    // unchanged.
    if (index >= 0 && index < cltFeastManager::kDecorations) {
        feast->siDecoration[index][0] = body.Get<SI16>(2);
        feast->siDecoration[index][1] = body.Get<SI16>(4);
    }
    RefreshPartyHall(client, kPageDecorations | kPageHall | kPageReservations, body.Body() + kDecorationRecord,
                     body.Size() - kDecorationRecord);
}

void OnDecorationList(cltClient* client, const UI8* msg) {
    sMsgFeastDecorationsLeft m{};
    cltFeastManager* feast = Feast(client);
    // The body is read as a whole before the list is touched, so a body that fails to read leaves
    // the old decorations in place.
    if (!feast || !MsgView(msg).Read(0, &m)) return;
    for (SI32 i = 0; i < cltFeastManager::kDecorations; ++i) {
        feast->siDecoration[i][0] = m.siEntry[i][0];
        feast->siDecoration[i][1] = m.siEntry[i][1];
    }
    RefreshPartyHall(client, kPageDecorations | kPageHall | kPageReservations | kPagePresents);
}

// Sizes of the bodies with full lists: the offset of the first record plus 100 records for houses,
// or 50 for land and mines. The handlers loop to kHouses and kUnits, so a change of those counts
// must be carried over here.
constexpr UI32 kOwnersBody = kOwnersFirst + 100 * kPersonIdNameSize;
constexpr UI32 kContractsBody = kContractsFirst + 100 * kRentContractSize;
constexpr UI32 kRentOwnersBody = kOwnersFirst + 50 * kPersonIdNameSize;
constexpr UI32 kRentContractsBody = kContractsFirst + 50 * kRentContractSize;
constexpr UI32 kRentApplyersBody = kApplyersFirst + 50 * kRentApplyerSize;

// Each row holds the message type, its name, the handler and a body size. The size covers what the
// handler needs at fixed places; for OnReservations it ends where the entries begin, and it is 0
// for handlers that ignore the body or, like OnHouseUserInfo, take it whole. A handler that starts
// to read further into its body needs a larger size in its row.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_HOUSEOWNERS, "GAMEMSG_RESPONSE_HOUSEOWNERS", &OnHouseOwners, kOwnersBody},
    {GAMEMSG_RESPONSE_HOUSECONTRACTS, "GAMEMSG_RESPONSE_HOUSECONTRACTS", &OnHouseContracts, kContractsBody},
    {GAMEMSG_RESPONSE_HOUSEAPPLY, "GAMEMSG_RESPONSE_HOUSEAPPLY", &OnHouseApply, kHouseApplyBody},
    {GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL, "GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL", &OnHouseApplyCancel, 1},
    {GAMEMSG_RESPONSE_HOUSESTORAGE, "GAMEMSG_RESPONSE_HOUSESTORAGE", &OnHouseStorage, kHouseStoragePart + kHouseStorageWireSize},
    {GAMEMSG_RESPONSE_HOUSESTORAGE_ITEM, "GAMEMSG_RESPONSE_HOUSESTORAGE_ITEM", &OnStorageItem, kStorageItemBody},
    {GAMEMSG_RESPONSE_HOUSESTABLE_PAY, "GAMEMSG_RESPONSE_HOUSESTABLE_PAY", &OnStablePay, kStablePayBody},
    {GAMEMSG_RESPONSE_HOUSESTABLE_IN, "GAMEMSG_RESPONSE_HOUSESTABLE_IN", &OnStableIn, kStableInBody},
    {GAMEMSG_RESPONSE_HOUSESTABLE_OUT, "GAMEMSG_RESPONSE_HOUSESTABLE_OUT", &OnStableOut, kStableOutBody},
    {GAMEMSG_RESPONSE_HOUSESTABLE_SET, "GAMEMSG_RESPONSE_HOUSESTABLE_SET", &OnStableSet, kStorageRecord + kHouseHorseSize},
    {GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM, "GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM", &OnStorageSetItem, kStorageRecord + kHouseItemSize},
    {GAMEMSG_RESPONSE_HOUSESTORAGE_OUT, "GAMEMSG_RESPONSE_HOUSESTORAGE_OUT", &OnStorageOut, kStorageRecord + kHouseItemSize},
    {GAMEMSG_RESPONSE_HOUSEUSERINFO, "GAMEMSG_RESPONSE_HOUSEUSERINFO", &OnHouseUserInfo, 0},
    {GAMEMSG_RESPONSE_HOUSESTORAGE_ARRANGE, "GAMEMSG_RESPONSE_HOUSESTORAGE_ARRANGE", &OnStorageArrange, kArrangeBody},
    {GAMEMSG_RESPONSE_HOUSEITEMPROB, "GAMEMSG_RESPONSE_HOUSEITEMPROB", &OnHouseItemProb, kItemProbBody},
    {GAMEMSG_RESPONSE_LANDOWNERS, "GAMEMSG_RESPONSE_LANDOWNERS", &OnRentOwners<cltLandManager>, kRentOwnersBody},
    {GAMEMSG_RESPONSE_LANDCONTRACTS, "GAMEMSG_RESPONSE_LANDCONTRACTS", &OnRentContracts<cltLandManager>, kRentContractsBody},
    {GAMEMSG_RESPONSE_LANDAPPLYERS, "GAMEMSG_RESPONSE_LANDAPPLYERS", &OnRentApplyers<cltLandManager>, kRentApplyersBody},
    {GAMEMSG_RESPONSE_LANDRENT, "GAMEMSG_RESPONSE_LANDRENT", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_LANDAPPLYCANCEL, "GAMEMSG_RESPONSE_LANDAPPLYCANCEL", &OnRentApplyCancel<cltLandManager>, 1},
    {GAMEMSG_RESPONSE_FEASTEFFECT, "GAMEMSG_RESPONSE_FEASTEFFECT", &OnFeastEffect, 6},
    {GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS, "GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS", &OnReservations, kReservationsFirst},
    {GAMEMSG_RESPONSE_PARTYHALL_RESERVE, "GAMEMSG_RESPONSE_PARTYHALL_RESERVE", &OnReserve, sizeof(sMsgFeastReserve)},
    {GAMEMSG_RESPONSE_PARTYHALL_PRESENT, "GAMEMSG_RESPONSE_PARTYHALL_PRESENT", &OnPresent, kPresentBody},
    {GAMEMSG_RESPONSE_PARTYHALL_INVITE, "GAMEMSG_RESPONSE_PARTYHALL_INVITE", &OnInvite, 0},
    {GAMEMSG_RESPONSE_PARTYHALL_ENTER, "GAMEMSG_RESPONSE_PARTYHALL_ENTER", &OnEnter, 0},
    {GAMEMSG_RESPONSE_PARTYHALL_STATUS, "GAMEMSG_RESPONSE_PARTYHALL_STATUS", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_PARTYHALL_DECORATION, "GAMEMSG_RESPONSE_PARTYHALL_DECORATION", &OnDecoration, kDecorationRecord},
    {GAMEMSG_RESPONSE_PARTYHALL_LEAVE, "GAMEMSG_RESPONSE_PARTYHALL_LEAVE", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_PARTYHALL_CLOSE, "GAMEMSG_RESPONSE_PARTYHALL_CLOSE", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST, "GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST", &OnDecorationList,
     sizeof(sMsgFeastDecorationsLeft)},
    {GAMEMSG_RESPONSE_MINEOWNERS, "GAMEMSG_RESPONSE_MINEOWNERS", &OnRentOwners<cltMineManager>, kRentOwnersBody},
    {GAMEMSG_RESPONSE_MINECONTRACTS, "GAMEMSG_RESPONSE_MINECONTRACTS", &OnRentContracts<cltMineManager>, kRentContractsBody},
    {GAMEMSG_RESPONSE_MINEAPPLYERS, "GAMEMSG_RESPONSE_MINEAPPLYERS", &OnRentApplyers<cltMineManager>, kRentApplyersBody},
    {GAMEMSG_RESPONSE_MINERENT, "GAMEMSG_RESPONSE_MINERENT", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_MINEAPPLYCANCEL, "GAMEMSG_RESPONSE_MINEAPPLYCANCEL", &OnRentApplyCancel<cltMineManager>, 1},
};

}  // namespace

// The one name this file offers to the outside; the handlers stay private to it. The table has
// static storage, so references to its rows stay valid for the whole run.
ClientHandlerRows HouseHandlerRows() { return kRows; }
