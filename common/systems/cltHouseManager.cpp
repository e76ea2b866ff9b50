/*
 * Holds the rental rules for village houses: tenants, contracts, stored items, stabled horses and
 * applicants. A unit owns one village's tables and checks the indexes it is given, while the
 * manager finds the unit by village and forwards to it. ServerStep drives the recurring work, with
 * horse feeding on a clock and rents, contract ends and warnings when a new day starts. That work
 * reads the unit's records but leaves them as they are: each change goes out as a database
 * request. On the client the manager asks for the open village's lists.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltHouseManager.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/Msg1500House.h"
#include "common/records/cltHorseManager.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltStrSteps.h"

namespace {

constexpr SI32 kHouseKindConstant = 5;
constexpr SI32 kExplainText = 1698;
constexpr SI32 kContractEndReason = 2;
// The limit is for one storage slot, not for the whole storage of a house.
constexpr SI32 kMaxStack = 10000;

bool HouseIndexOk(SI32 index) { return index >= 0 && index < cltHouseUnit::kHouses; }
bool ApplicantIndexOk(SI32 index) { return index >= 0 && index < cltHouseUnit::kApplicants; }

}  // namespace

SI32 GetRentDay(const cltRentContract& contract) {
    const SI32 day = static_cast<SI32>(contract.clDate.uiDay);
    // ServerStep compares the result for equality with today's day, so a start on the 31st becomes
    // 30 and falls due in months that have no 31st.
    return day < 1 ? 1 : day > 30 ? 30 : day;
}

// ---- the storage ----

void cltHouseStorage::Clear() {
    for (cltItem& item : clItem) item = cltItem{};
    for (cltHorse& horse : clHorse) horse.Clear();
    // A stall flag of 0 makes the stall unusable, so FindFreeStall and HasHorse refuse it until
    // the flag is 1 again. uiFlag keeps its value.
    std::memset(uiHorseFlag, 0, sizeof uiHorseFlag);
}

SI32 cltHouseStorage::FindItemWithCount(SI32 itemUnique, SI32 number) const {
    // Empty slots carry unique 0, so a search for 0 must not reach the loop, where it could match
    // one of them.
    if (itemUnique <= 0) return -1;
    // One slot has to hold the whole number. With 3 and 4 pieces in two slots, a search for 5
    // answers -1.
    for (SI32 i = 0; i < kItems; ++i)
        if (clItem[i].siUnique == itemUnique && clItem[i].siItemNum >= number) return i;
    return -1;
}

SI32 cltHouseStorage::FindFreeStall() const {
    for (SI32 i = 0; i < kHorses; ++i)
        if (uiHorseFlag[i] == 1 && clHorse[i].siHorseType == 0) return i;
    return -1;
}

bool cltHouseStorage::HasHorse(SI32 stall) const {
    return stall >= 0 && stall < kHorses && uiHorseFlag[stall] == 1 && clHorse[stall].siHorseType != 0;
}

// ---- the unit ----

cltHouseUnit::cltHouseUnit(SI32 village) : cltStrUnit(village) {
    for (cltHouseRecord& house : clHouse) ZeroRecord(&house);
    // Reset sets the person id to 0, which is the mark AddApplicant looks for when it needs a free
    // entry.
    for (cltRentApplyer& applicant : clApplicant) applicant.Reset();
}

SI32 cltHouseUnit::SetContract(const cltRentContract* contract) {
    House()->clContract.Copy(contract);
    return 1;
}

bool cltHouseUnit::IsSameContract(const cltRentContract* contract) {
    // The contracts are compared byte by byte, so a difference in any field makes them different.
    // A null contract matches nothing.
    return contract && std::memcmp(&House()->clContract, contract, sizeof *contract) == 0;
}

cltHouseRecord* cltHouseUnit::GetHouse(SI32 index) { return HouseIndexOk(index) ? &clHouse[index] : nullptr; }

cltRentApplyer* cltHouseUnit::GetApplicant(SI32 index) {
    return ApplicantIndexOk(index) ? &clApplicant[index] : nullptr;
}

cltItem* cltHouseUnit::GetStoredItems(SI32 index) {
    // Points at the first of the kItems slots. The caller has to keep within that count.
    return HouseIndexOk(index) ? clHouse[index].clStorage.clItem : nullptr;
}

// Replaces tenant, contract and storage together, so whatever the house held before is
// overwritten.
bool cltHouseUnit::SetHouseRecord(SI32 index, const cltHouseRecord* record) {
    if (!HouseIndexOk(index) || !record) return false;
    cltHouseRecord& house = clHouse[index];
    house.clOwner.Set(&record->clOwner);
    house.clContract.Copy(&record->clContract);
    house.clStorage.Set(&record->clStorage);
    return true;
}

// Changes tenant and contract but leaves the storage alone. Items and horses already in the house
// stay there for the new tenant unless ClearHouse ran before.
bool cltHouseUnit::SetHouseOwner(SI32 index, const sPersonIdName* person, const cltRentContract* contract) {
    if (!HouseIndexOk(index) || !person || !contract) return false;
    clHouse[index].clOwner.Set(person);
    clHouse[index].clContract.Copy(contract);
    return true;
}

// A bad index also answers false, so false alone does not prove that the house has a tenant.
bool cltHouseUnit::IsHouseEmpty(SI32 index) { return HouseIndexOk(index) && clHouse[index].clOwner.siPersonID == 0; }

bool cltHouseUnit::IsHouseOwner(SI32 personId, SI32 index) {
    // Vacant houses hold person id 0. Without the test for 0, a caller with no person id would own
    // each of them.
    return HouseIndexOk(index) && personId != 0 && clHouse[index].clOwner.siPersonID == personId;
}

// Does not look for an entry the person already has. A caller that wants one application per
// person has to ask FindApplicant first.
SI32 cltHouseUnit::AddApplicant(const sPersonIdName* person, const cltRentContract* contract) {
    if (!person || !contract) return 0;
    for (cltRentApplyer& applicant : clApplicant)
        if (applicant.clPerson.siPersonID == 0) {
            applicant.Set(person, contract);
            return 1;
        }
    return 0;
}

bool cltHouseUnit::SetApplicant(SI32 index, const sPersonIdName* person, const cltRentContract* contract) {
    if (!ApplicantIndexOk(index) || !person || !contract) return false;
    // Overwrites the entry whether or not it is in use, unlike AddApplicant, which takes a free
    // one.
    clApplicant[index].Set(person, contract);
    return true;
}

cltRentApplyer* cltHouseUnit::FindApplicant(SI32 personId) {
    // Free entries have id 0, so without this test a search for 0 would return a free entry as if
    // it were an applicant.
    if (personId == 0) return nullptr;
    for (cltRentApplyer& applicant : clApplicant)
        if (applicant.clPerson.siPersonID == personId) return &applicant;
    return nullptr;
}

SI32 cltHouseUnit::DeleteApplicant(SI32 personId) {
    cltRentApplyer* applicant = FindApplicant(personId);
    if (!applicant) return 0;
    // The entry is freed in place and the others do not move, so indexes already handed out still
    // point to the same applicants.
    applicant->Reset();
    return 1;
}

void cltHouseUnit::ClearApplicants() {
    for (cltRentApplyer& applicant : clApplicant) applicant.Reset();
}

// Only finds the place and stores nothing. The slot is written just when the answer is true, so
// the caller must not read it after false.
bool cltHouseUnit::FindStorageSlot(SI32 index, const cltItemManager* items, const cltItem* item, SI32* slot) {
    if (!HouseIndexOk(index) || !item || !slot) return false;
    cltHouseStorage& storage = clHouse[index].clStorage;
    if (item->CanPile(items)) {
        for (SI32 i = 0; i < cltHouseStorage::kItems; ++i) {
            const cltItem& held = storage.clItem[i];
            if (held.siUnique != item->siUnique || !held.CanPile(items)) continue;
            // The whole item must fit on one slot, as it is never split. A slot with 9,990 takes
            // 10 more but not 11, and the search goes on to the next slot.
            if (static_cast<SI32>(held.siItemNum) + item->siItemNum > kMaxStack) continue;
            *slot = i;
            return true;
        }
    }
    for (SI32 i = 0; i < cltHouseStorage::kItems; ++i)
        if (storage.clItem[i].siUnique == 0) {
            *slot = i;
            return true;
        }
    return false;
}

bool cltHouseUnit::SetStoredItem(SI32 index, SI32 slot, const cltItem* item) {
    if (!HouseIndexOk(index) || slot < 0 || slot >= cltHouseStorage::kItems || !item) return false;
    // The slot is replaced, not added to. For a pile the given item must already carry the final
    // number.
    std::memcpy(static_cast<void*>(&clHouse[index].clStorage.clItem[slot]), item, sizeof *item);
    return true;
}

cltItem* cltHouseUnit::GetStoredItem(SI32 index, SI32 slot) {
    if (!HouseIndexOk(index) || slot < 0 || slot >= cltHouseStorage::kItems) return nullptr;
    return &clHouse[index].clStorage.clItem[slot];
}

void cltHouseUnit::ClearHouse(SI32 index) {
    if (!HouseIndexOk(index)) return;
    clHouse[index].clOwner.Init();
    clHouse[index].clContract.Clear();
    clHouse[index].clStorage.Clear();
}

// ---- the manager ----

cltHouseManager::cltHouseManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(kHouseKindConstant, chars, rankType, portrait), siProgramMode(programMode) {
    for (sHouse& house : clHouse) ZeroRecord(&house);
    for (cltRentApplyer& applicant : clApplicant) applicant.Reset();
}

void cltHouseManager::ServerRtnValOperate() {
    // Read before the base class runs, so the tests below do not depend on what that call does to
    // the pending value.
    const SI32 value = GetPendingReturnValue();
    cltStrManager::ServerRtnValOperate();
    if (value == 329) {
        RequestList();
        RequestThird();
    } else if (value == 343) {
        RequestList();
    }
}

void cltHouseManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(kExplainText)); }

// The request names siOpenVillage as it is at the time of the call, so the open village must be
// set before a list is asked for.
void cltHouseManager::SendRequest(UI16 type) { SendOwnRequest(pclCM, type, siOpenVillage); }
void cltHouseManager::RequestList() { SendRequest(GAMEMSG_REQUEST_HOUSE_UNITLIST); }
void cltHouseManager::RequestSecond() { SendRequest(GAMEMSG_REQUEST_HOUSE_CONTRACTLIST); }
void cltHouseManager::RequestThird() { SendRequest(GAMEMSG_REQUEST_HOUSE_APPLYERLIST); }

// The cast gives null for a missing unit and for a unit of another class. The forwarders below
// rely on this and test just for null.
cltHouseUnit* cltHouseManager::GetHouseUnit(SI32 village) { return dynamic_cast<cltHouseUnit*>(GetUnit(village)); }

cltHouseRecord* cltHouseManager::GetHouse(SI32 village, SI32 index) {
    cltHouseUnit* unit = GetHouseUnit(village);
    return unit ? unit->GetHouse(index) : nullptr;
}

cltRentApplyer* cltHouseManager::GetApplicant(SI32 village, SI32 index) {
    cltHouseUnit* unit = GetHouseUnit(village);
    return unit ? unit->GetApplicant(index) : nullptr;
}

SI32 cltHouseManager::AddApplicant(SI32 village, const sPersonIdName* person, const cltRentContract* contract) {
    cltHouseUnit* unit = GetHouseUnit(village);
    return unit ? unit->AddApplicant(person, contract) : 0;
}

SI32 cltHouseManager::DeleteApplicant(SI32 village, SI32 personId) {
    cltHouseUnit* unit = GetHouseUnit(village);
    return unit ? unit->DeleteApplicant(personId) : 0;
}

bool cltHouseManager::IsHouseOwner(SI32 village, SI32 personId, SI32 index) {
    cltHouseUnit* unit = GetHouseUnit(village);
    return unit && unit->IsHouseOwner(personId, index);
}

void cltHouseManager::ClearHouse(SI32 village, SI32 index) {
    if (cltHouseUnit* unit = GetHouseUnit(village)) unit->ClearHouse(index);
}

SI32 cltHouseManager::FindOnlineChar(const char* name) {
    SI32 id = 0;
    // A null or empty name is not looked up. The id counts only when the lookup succeeds.
    return name && name[0] && MainService<cltServerCore>().FindNameHash(name, id) ? id : 0;
}

// The tenant's horse step over a stabled horse, without the ridden horse's flag: 1 when the horse
// changed and must be stored.
SI32 cltHouseManager::CheckHorse(SI32 charId, cltHorse* horse) {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>(pclClient) : nullptr;
    // The id is checked before the character is fetched. With no client object or no valid
    // character the horse is left alone and the answer is 0.
    cltCharCommon* tenant = chars && chars->IsValidCharId(charId) ? chars->GetCharOnServer(charId) : nullptr;
    // The step works on the horse it is handed, which is why FeedHorse passes a copy and not the
    // unit's record.
    return tenant && tenant->HorseStep(horse, 0) == 1 ? 1 : 0;
}

void cltHouseManager::ServerStep(const sDayChange* day, UI32 clock) {
    if (IntervalPassed(clock, uiFeedClock, kFeedInterval)) {
        // The clock is set to now and not moved on by one interval, so a late step causes one
        // feeding pass and not several to catch up.
        uiFeedClock = clock;
        FeedHorses();
    }
    // Feeding above does not need a day, so it also runs on steps where the date has not changed.
    if (!day || !day->bNewDay) return;

    const cltDate& today = day->clDate;
    const SI32 todayDays = today.GetDateVary();
    cltServerCore& server = MainService<cltServerCore>();
    // The counts are built anew each day, so they must be cleared before the loop adds the houses
    // again.
    server.ClearHouseCounts();
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        cltHouseUnit* unit = GetHouseUnit(v);
        if (!unit) continue;
        for (SI32 i = 0; i < kHouses; ++i) {
            const cltHouseRecord& house = unit->clHouse[i];
            const SI32 person = house.clOwner.siPersonID;
            // Counted before vacant houses are skipped, so that the server gets both the rented
            // and the vacant ones.
            server.CountHouse(person != 0);
            if (person == 0) continue;
            const cltRentContract& contract = house.clContract;
            // The contract's end and the warning are also handled only on the rent day, so each is
            // looked at once a month per house.
            if (static_cast<SI32>(today.uiDay) != GetRentDay(contract)) continue;

            sDBRequest_HouseRent rent;
            rent.siPersonID = person;
            rent.siRent = contract.siRentFee;
            rent.siVillage = v;
            rent.siHouseIndex = i;
            // The rent is asked for before the end is tested, so a contract that ends today still
            // sends its last rent request first.
            if (pclClient) pclClient->SendDBMsg(0, &rent, sizeof rent);
            server.CountRent(v);

            if (contract.IsEnd(&today)) {
                sDBRequest_HouseContractEnd end;
                end.siPersonID = person;
                end.siReason = kContractEndReason;
                end.siVillage = v;
                end.siHouseIndex = i;
                if (pclClient) pclClient->SendDBMsg(0, &end, sizeof end);
                continue;
            }
            // The rent period counts in units of 360 days. A contract of period 1 that starts on
            // day number 1000 ends on 1360, and warnings go out on rent days from 1270 on.
            const SI32 endDays = contract.clDate.GetDateVary() + contract.siRentPeriod * 360;
            if (todayDays + kWarnDays < endDays) continue;
            // The last value is the number of whole 30-day months left: with the end at 1360 it is
            // 3 on day 1270 and 1 on day 1330.
            sLetterRentEnd letter{LETTER_HOUSE_RENTEND, sizeof(sLetterRentEnd), static_cast<SI16>(v),
                                  static_cast<SI16>(i), static_cast<SI16>((endDays - todayDays) / 30)};
            server.SendLetterMsg(person, &letter, sizeof letter);
        }
    }
}

void cltHouseManager::FeedHorses() {
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        cltHouseUnit* unit = GetHouseUnit(v);
        if (!unit) continue;
        for (SI32 i = 0; i < kHouses; ++i) {
            const cltHouseRecord& house = unit->clHouse[i];
            if (house.clOwner.szName[0] == 0) continue;
            // The tenant is looked up by name. Horses of a tenant who is not online are skipped in
            // this pass.
            const SI32 charId = FindOnlineChar(house.clOwner.szName);
            if (charId <= 0) continue;
            for (SI32 stall = 0; stall < cltHouseStorage::kHorses; ++stall)
                if (house.clStorage.clHorse[stall].siHorseType != 0) FeedHorse(*unit, i, stall, charId);
        }
    }
}

// Does two things in turn: the tenant's check of the horse, then a meal from the storage. Both
// work on the same copy, so the meal builds on what the check changed.
void cltHouseManager::FeedHorse(cltHouseUnit& unit, SI32 index, SI32 stall, SI32 charId) {
    const cltHouseRecord& house = unit.clHouse[index];
    // the unit's records change when the database answers; the requests carry the changed copies
    cltHorse horse = house.clStorage.clHorse[stall];
    // One request serves both sends. The horse is filled in just before each, since the copy may
    // change between them.
    sDBRequest_HouseSetHorse store;
    store.siCharID = charId;
    store.siPersonID = house.clOwner.siPersonID;
    store.siVillage = unit.GetVillageUnique();
    store.siHouseIndex = index;
    store.siStall = stall;
    if (CheckHorse(charId, &horse) == 1) {
        store.clHorse = horse;
        // Sent at once because the feeding below can return early, and the result of the check
        // would then be lost.
        if (pclClient) pclClient->SendDBMsg(0, &store, sizeof store);
    }

    const cltHorseManager* horses = pclClient ? MainManager<cltHorseManager>(pclClient) : nullptr;
    SI32 food = 0, needed = 0;
    if (!horses || !horses->GetNeed(&horse, &food, &needed)) return;
    // a horse already given what it asked for is not hungry: it would eat again every pass
    const SI32 missing = needed - horse.clNeed.siGivenCount;
    if (food <= 0 || missing <= 0) return;

    const cltHouseStorage& storage = house.clStorage;
    SI32 unique = HORSE_ITEM_DOUBLE_NEED;
    SI32 slot = storage.FindItemWithCount(unique, 1);
    // The unique is reassigned with each fallback so that it names the item found in the slot. The
    // two special items are preferred to the food the horse asked for.
    if (slot < 0) slot = storage.FindItemWithCount(unique = HORSE_ITEM_FULL_NEED, 1);
    if (slot < 0) slot = storage.FindItemWithCount(unique = food, 1);
    if (slot < 0) return;
    const bool fixed = unique == HORSE_ITEM_DOUBLE_NEED || unique == HORSE_ITEM_FULL_NEED;
    // A special item is used one at a time. Plain food is limited by the one slot found: with 7
    // missing and 4 in the slot, 4 are used and 3 wait for a later pass.
    const SI32 used = fixed ? 1 : std::min<SI32>(missing, storage.clItem[slot].siItemNum);
    // When the horse does not take the item, nothing is sent, so no item is used up without
    // effect.
    if (!horses->GiveNeedItem(&horse, unique, used)) return;

    store.clHorse = horse;
    if (pclClient) pclClient->SendDBMsg(0, &store, sizeof store);
    sDBRequest_HouseUseItem use;
    use.siCharID = charId;
    use.siPersonID = house.clOwner.siPersonID;
    use.siVillage = unit.GetVillageUnique();
    use.siHouseIndex = index;
    use.siSlot = static_cast<SI16>(slot);
    // The request names the item as well as the slot, so it says which item was expected there.
    use.siItemUnique = static_cast<SI16>(unique);
    use.siUsed = static_cast<SI16>(used);
    if (pclClient) pclClient->SendDBMsg(0, &use, sizeof use);
}
