/*
 * Runs the rented places of two structure kinds with one set of code, where an sRentalKind record
 * supplies the message types and switches that differ. In a unit, SetContract stores the offer,
 * AddApplicant fills a free application entry and SetHouseOwner fills a place; these steps do not
 * call each other, so the caller orders them. MonthlyStep walks the rented places and sends
 * payment and contract end requests to the database, changing no place itself.
 */
#include "common/systems/cltRentalManagers.h"

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/DbMsg2300Land.h"
#include "common/protocol/DbMsg2600Mine.h"
#include "common/protocol/Msg2500Land.h"
#include "common/protocol/Msg2800Mine.h"
#include "common/systems/cltStrSteps.h"
#include "NLib/Services.h"
#include "common/services/ServerCore.h"

namespace {

constexpr SI32 kContractEndReason = 2;

// The Request methods address the three request types as 0, 1 and 2, so their order matters.
constexpr sRentalKind kLand = {1829,
                               {GAMEMSG_REQUEST_LAND_UNITLIST, GAMEMSG_REQUEST_LAND_CONTRACTLIST, GAMEMSG_REQUEST_LAND_APPLYERLIST},
                               DBMSG_REQUEST_LAND_PAYRENT, DBMSG_REQUEST_LAND_CONTRACTEND, true};
constexpr sRentalKind kMine = {3250,
                               {GAMEMSG_REQUEST_MINE_UNITLIST, GAMEMSG_REQUEST_MINE_CONTRACTLIST, GAMEMSG_REQUEST_MINE_APPLYERLIST},
                               DBMSG_REQUEST_MINE_PAYRENT, DBMSG_REQUEST_MINE_CONTRACTEND, false};

// The land's and the mine's requests have one form.
static_assert(sizeof(sDBRequest_LandPayRent) == sizeof(sDBRequest_MinePayRent));
// MonthlyStep fills the land structs for both kinds and changes only the header type. These checks
// compare sizes alone, so the field order has to be kept equal by hand.
static_assert(sizeof(sDBRequest_LandContractEnd) == sizeof(sDBRequest_MineContractEnd));

bool PlaceOk(SI32 place) { return place >= 0 && place < cltRentalUnit::kPlaces; }

}  // namespace

cltRentalUnit::cltRentalUnit(SI32 village) : cltStrUnit(village) {
    for (cltRentApplyer& entry : clPlace) entry.Reset();
    for (cltRentApplyer& entry : clApplicant) entry.Reset();
}

SI32 cltRentalUnit::SetContract(const cltRentContract* contract) {
    Rental()->clContract.Copy(contract);
    return 1;
}

bool cltRentalUnit::IsSameContract(const cltRentContract* contract) {
    const cltRentContract& offered = Rental()->clContract;
    // The contract's date is left out, so equal rent and term match whatever the date.
    return contract && contract->siRentFee == offered.siRentFee && contract->siRentPeriod == offered.siRentPeriod;
}

SI32 cltRentalUnit::AddApplicant(const sPersonIdName* person, const cltRentContract* contract) {
    if (!person || !contract) return 0;
    // Takes the first free entry without looking for one the person already has; 0 when all 50 are
    // taken.
    for (cltRentApplyer& entry : clApplicant)
        if (entry.clPerson.siPersonID == 0) {
            entry.Set(person, contract);
            return 1;
        }
    return 0;
}

SI32 cltRentalUnit::DeleteApplicant(SI32 personId) {
    cltRentApplyer* entry = FindApplicant(personId);
    if (!entry) return 0;
    entry->Reset();
    return 1;
}

// False also for a place outside 0..49, so false does not prove that someone rents it.
bool cltRentalUnit::IsHouseEmpty(SI32 place) { return PlaceOk(place) && clPlace[place].clPerson.siPersonID == 0; }

SI32 cltRentalUnit::SetHouseOwner(SI32 place, const sPersonIdName* person, const cltRentContract* contract) {
    if (!PlaceOk(place) || !person || !contract) return 0;
    // Overwrites a present renter, so IsHouseEmpty is the check to make beforehand. The person's
    // application stays in clApplicant.
    clPlace[place].Set(person, contract);
    return 1;
}

bool cltRentalUnit::IsRenter(SI32 personId) {
    // Free places carry id 0, so without this test person 0 would count as a renter wherever a
    // place is free.
    if (personId == 0) return false;
    for (const cltRentApplyer& entry : clPlace)
        if (entry.clPerson.siPersonID == personId) return true;
    return false;
}

bool cltRentalUnit::IsRenterAt(SI32 personId, SI32 place) {
    return personId != 0 && PlaceOk(place) && clPlace[place].clPerson.siPersonID == personId;
}

cltRentApplyer* cltRentalUnit::FindApplicant(SI32 personId) {
    if (personId == 0) return nullptr;
    for (cltRentApplyer& entry : clApplicant)
        if (entry.clPerson.siPersonID == personId) return &entry;
    return nullptr;
}

void cltRentalUnit::ClearApplicants() {
    for (cltRentApplyer& entry : clApplicant) entry.Reset();
}

// Leaves the applications alone; ClearApplicants empties those.
void cltRentalUnit::Clear() {
    for (cltRentApplyer& entry : clPlace) entry.Reset();
}

cltRentalManager::cltRentalManager(const sRentalKind& kind, cltCharManager* chars, SI32 programMode, SI32 rankType,
                                   const char* portrait)
    : cltStrManager(rankType, chars, rankType, portrait), siProgramMode(programMode), clKind(kind) {
    // The client arrays are sized by cltRentUnits::kUnits but walked by kPlaces, so the two
    // constants have to stay equal.
    for (SI32 i = 0; i < kPlaces; ++i) {
        clRent.clUnit[i].Reset();
        clRent.clApplicant[i].Reset();
    }
}

std::unique_ptr<cltStrUnit> cltRentalManager::NewUnit(SI32 village) {
    if (clKind.bLand) return std::make_unique<cltLandUnit>(village);
    return std::make_unique<cltMineUnit>(village);
}

void cltRentalManager::SetMainExplain(void*) { SetExplainText(GetTxtFromMgr(clKind.siExplainText)); }

void cltRentalManager::RequestRenters() { SendOwnRequest(pclCM, clKind.uiRequest[0], 0); }
void cltRentalManager::RequestContracts() { SendOwnRequest(pclCM, clKind.uiRequest[1], 0); }
void cltRentalManager::RequestApplicants() { SendOwnRequest(pclCM, clKind.uiRequest[2], 0); }

cltRentalUnit* cltRentalManager::GetRentalUnit(SI32 village) { return dynamic_cast<cltRentalUnit*>(GetUnit(village)); }

bool cltRentalManager::IsRenter(SI32 village, SI32 personId) {
    cltRentalUnit* unit = GetRentalUnit(village);
    return unit && unit->IsRenter(personId);
}

void cltRentalManager::ResetEntry(cltRentApplyer* entry) {
    if (entry) entry->Reset();
}

void cltRentalManager::MonthlyStep(const sDayChange* day) {
    // Without the new day test, a second call on the same day would request the rent again.
    if (!day || !day->bNewDay) return;
    const cltDate& today = day->clDate;
    const SI32 todayDays = today.GetDateVary();
    for (SI32 v = 0; v < MAX_STR_VILLAGE; ++v) {
        cltRentalUnit* unit = GetRentalUnit(v);
        if (!unit) continue;
        for (SI32 p = 0; p < kPlaces; ++p) {
            const cltRentApplyer& place = unit->clPlace[p];
            const SI32 person = place.clPerson.siPersonID;
            if (person <= 0) continue;
            const cltRentContract& contract = place.clContract;
            // The end and warning checks below also run only on this monthly day, after the
            // payment request.
            if (static_cast<SI32>(today.uiDay) != GetRentDay(contract)) continue;

            sDBRequest_LandPayRent pay;
            pay.clHeader.uiType = clKind.uiPayRent;
            pay.siPersonID = person;
            pay.siRent = contract.siRentFee;
            pay.siVillage = v;
            pay.siPlace = p;
            if (pclClient) pclClient->SendDBMsg(0, &pay, sizeof pay);
            // Counts the rent as it falls due, without waiting for an answer from the database.
            if (clKind.bLand) MainService<cltServerCore>().AddMoneyCount(kRentMoneyKind, contract.siRentFee);

            if (contract.IsEnd(&today)) {
                sDBRequest_LandContractEnd end;
                end.clHeader.uiType = clKind.uiContractEnd;
                end.siPersonID = person;
                end.siReason = kContractEndReason;
                end.siVillage = v;
                end.siPlace = p;
                if (pclClient) pclClient->SendDBMsg(0, &end, sizeof end);
                // The final rent has been requested by now, and an ending contract gets no warning
                // letter.
                continue;
            }
            if (!clKind.bLand) continue;
            cltDate endDate = contract.clDate;
            // The term is in years: a period of 2 adds 24 months to the contract's date.
            endDate.AddMonth(contract.siRentPeriod * 12);
            const SI32 left = endDate.GetDateVary() - todayDays;
            // With 91 days left nothing is sent; at 90 the letter says 3 months and at 59 it says
            // 1, as the division drops the rest. The letter goes out again on each later rent day
            // until the contract ends.
            if (left > kWarnDays) continue;
            sLetterRentEnd letter{LETTER_LAND_RENTEND, sizeof(sLetterRentEnd), static_cast<SI16>(v),
                                  static_cast<SI16>(p), static_cast<SI16>(left / 30)};
            MainService<cltServerCore>().SendLetterMsg(person, &letter, sizeof letter);
        }
    }
}

cltLandManager::cltLandManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltRentalManager(kLand, chars, programMode, rankType, portrait) {}

// Differs from the land in kMine alone, whose false bLand skips the money count and the letters
// and makes NewUnit create cltMineUnit objects.
cltMineManager::cltMineManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltRentalManager(kMine, chars, programMode, rankType, portrait) {}
