/*
 * Serves the renting of houses, land and mines with one set of functions, told apart by an
 * sRentalKind. A thin handler reads the message body and calls the shared function, which checks
 * the sender, opens the village's unit through View() and then sends either an answer or a
 * database request. Nothing here writes to the rental records themselves; changes leave as
 * database requests. Setting terms, listing contracts or applicants, renting out and deleting an
 * applicant need the structure's chief standing in his own village, while the renters are shown to
 * any accepted sender there.
 */
#include "server/requests/RentalRequests.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1500House.h"
#include "common/protocol/DbMsg2300Land.h"
#include "common/protocol/DbMsg2600Mine.h"
#include "common/protocol/Msg1500House.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/protocol/Msg2500Land.h"
#include "common/protocol/Msg2800Mine.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltRentalManagers.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"
#include "server/requests/VillagePostRequests.h"

namespace {

constexpr SI32 kMaxTermYears = 2;
// This ceiling is shared by the three kinds; the floor is each kind's siMinRent.
constexpr SI64 kMaxRent = 200000;
constexpr SI64 kRentStep = 10000;  // the most a change may move the rent
// Counted in whole days, and the thirtieth day after a change is already allowed.
constexpr SI32 kDaysBetweenChanges = 30;
constexpr SI32 kHouseApplyLevel = 20;
// Bounds the search, the copies and the deletion of applicants alike, so the applicant arrays of
// both unit types must hold at least this many entries.
constexpr SI32 kApplicantPlaces = 50;

// What tells the three structures apart.
struct sRentalKind {
    SI32 siRankType;
    // Units per village. Loops and index checks rely on it, so it must match the array that View()
    // hands out for the kind.
    SI32 siUnits;
    SI64 siMinRent;
    UI16 uiRenters, uiContracts, uiApplicants;  // answers
    // The database message types. The request bodies are shared by the kinds, so the type is what
    // tells the database side which structure is meant.
    UI16 uiDBSet, uiDBApply, uiDBCancel, uiDBRent, uiDBDelete;
};
// The values are matched to the fields by position, so a field added in the middle of sRentalKind
// shifts them in all three kinds. These objects also serve as template arguments by reference,
// which requires static storage.
constexpr sRentalKind kHouse = {RANKTYPE_HOUSE, cltHouseUnit::kHouses, 10000,
                                GAMEMSG_RESPONSE_HOUSEOWNERS, GAMEMSG_RESPONSE_HOUSECONTRACTS, GAMEMSG_RESPONSE_HOUSEAPPLY,
                                DBMSG_REQUEST_HOUSE_SETCONTRACT, DBMSG_REQUEST_HOUSE_APPLY, DBMSG_REQUEST_HOUSE_CANCELAPPLY,
                                DBMSG_REQUEST_HOUSE_RENTOUT, DBMSG_REQUEST_HOUSE_DELETEAPPLYER};
constexpr sRentalKind kLand = {RANKTYPE_LAND, cltRentalUnit::kPlaces, 5000,
                               GAMEMSG_RESPONSE_LANDOWNERS, GAMEMSG_RESPONSE_LANDCONTRACTS, GAMEMSG_RESPONSE_LANDAPPLYERS,
                               DBMSG_REQUEST_LAND_SETCONTRACT, DBMSG_REQUEST_LAND_APPLY, DBMSG_REQUEST_LAND_CANCELAPPLY,
                               DBMSG_REQUEST_LAND_RENTOUT, DBMSG_REQUEST_LAND_DELETEAPPLYER};
constexpr sRentalKind kMine = {RANKTYPE_MINE, cltRentalUnit::kPlaces, 10000,
                               GAMEMSG_RESPONSE_MINEOWNERS, GAMEMSG_RESPONSE_MINECONTRACTS, GAMEMSG_RESPONSE_MINEAPPLYERS,
                               DBMSG_REQUEST_MINE_SETCONTRACT, DBMSG_REQUEST_MINE_APPLY, DBMSG_REQUEST_MINE_CANCELAPPLY,
                               DBMSG_REQUEST_MINE_RENTOUT, DBMSG_REQUEST_MINE_DELETEAPPLYER};

bool IsVillage(SI32 v) { return v >= 1 && v <= 99; }
bool IsTerm(SI32 years) { return years >= 1 && years <= kMaxTermYears; }

// One village's unit of a rental structure seen the same way for the three kinds: the renter and
// contract of each unit (the house record begins as an applicant entry does) and the applicants.
struct sRentalView {
    // These pointers lead into the managers' live records and own nothing, so a view is made
    // afresh for each request and not kept.
    cltStrInfo* pclInfo = nullptr;
    cltRentApplyer* pclUnit = nullptr;  // siUnits entries, strided
    size_t uiStride = 0;
    cltRentApplyer* pclApplicant = nullptr;

    // Only pclInfo is tested. View() fills all members together, so a unit without structure info
    // counts as no view at all, even if its places exist.
    explicit operator bool() const { return pclInfo != nullptr; }
    // Steps in bytes because the house entries are larger than a cltRentApplyer: entry 2 lies two
    // strides past the first. The index is not checked here, so the caller must keep it between 0
    // and siUnits - 1.
    cltRentApplyer& Unit(SI32 i) const {
        return *reinterpret_cast<cltRentApplyer*>(reinterpret_cast<UI8*>(pclUnit) + uiStride * static_cast<size_t>(i));
    }
    // The conditions on offer and the day they last changed.
    const cltRentContract& Offered() const { return pclInfo->uiKindPart.clRental.clContract; }
    // The date is stored as one word straight behind the contract in the kind part's bytes. It is
    // copied out with memcpy because that byte array promises neither type nor alignment.
    cltDate LastChange() const {
        UI32 word;
        std::memcpy(&word, pclInfo->uiKindPart.uiBytes + sizeof(cltRentContract), sizeof word);
        cltDate d;
        d.MakeFromWord(word);
        return d;
    }
    // Id 0 finds nobody, so a place that holds 0 is never taken for an applicant. The result
    // points into the live array.
    const cltRentApplyer* FindApplicant(SI32 personId) const {
        for (SI32 i = 0; i < kApplicantPlaces; ++i)
            if (personId != 0 && pclApplicant[i].clPerson.siPersonID == personId) return &pclApplicant[i];
        return nullptr;
    }
};
// View() reads house records through a cltRentApplyer pointer. This stops the build if the person
// or the contract moves in either type, which would otherwise make Unit() return wrong data.
static_assert(offsetof(cltHouseRecord, clOwner) == offsetof(cltRentApplyer, clPerson) &&
              offsetof(cltHouseRecord, clContract) == offsetof(cltRentApplyer, clContract));

// Gives an empty view for a village outside 1 to 99, a missing manager or a missing unit, so
// callers need only the one test. Houses have their own manager and record type; land and mines
// share cltRentalUnit.
sRentalView View(cltServer* s, const sRentalKind& kind, SI32 village) {
    sRentalView view;
    if (!IsVillage(village)) return view;
    if (kind.siRankType == RANKTYPE_HOUSE) {
        cltHouseManager* houses = MainManager<cltHouseManager>(s);
        cltHouseUnit* unit = houses ? houses->GetHouseUnit(village) : nullptr;
        if (!unit) return view;
        view = {unit->GetStrInfo(), reinterpret_cast<cltRentApplyer*>(&unit->clHouse[0]), sizeof(cltHouseRecord),
                unit->clApplicant};
        return view;
    }
    cltStrManager* manager = s->GetStrManager(kind.siRankType);
    // The cast yields null if the unit is missing or is of another type, and the view then stays
    // empty.
    auto* unit = manager ? dynamic_cast<cltRentalUnit*>(manager->GetUnit(village)) : nullptr;
    if (unit) view = {unit->GetStrInfo(), unit->clPlace, sizeof(cltRentApplyer), unit->clApplicant};
    return view;
}

// The chief is whoever holds rank for this structure in this village. The test for a positive id
// keeps a person id of 0 from matching a rank entry that holds 0.
bool IsStructureChief(cltServer* s, const sRentalKind& kind, SI32 personId, SI32 village) {
    const cltRankManager* ranks = MainManager<cltRankManager>(s);
    const sRankInfo* info = ranks ? ranks->GetRank(kind.siRankType, village) : nullptr;
    return info && personId > 0 && info->clPerson.siPersonID == personId;
}

UI16 CharId(SI32 senderId) { return static_cast<UI16>(senderId); }

// The sender with a person, standing in a village 1..99; its village through v.
cltCharServer* VillageSender(cltServer* s, SI32 senderId, SI32& v) {
    cltCharServer* c = PassRequestTests(s, senderId, {});
    // v is written even when the sender is refused, so it may be used only after a non-null
    // result.
    v = c ? RequestSenderVillage(s, *c) : 0;
    return c && IsVillage(v) ? c : nullptr;
}

// The sender who is the structure's chief of the village he stands in.
cltCharServer* ChiefSender(cltServer* s, const sRentalKind& kind, SI32 senderId, SI32& v) {
    cltCharServer* c = VillageSender(s, senderId, v);
    return c && IsStructureChief(s, kind, c->GetPersonID(), v) ? c : nullptr;
}

// Checks run from the cheap ones on the message to those that need the unit. The contract is taken
// by value because its date is replaced before it is sent on.
void SetContract(cltServer* s, const sRentalKind& kind, SI32 senderId, SI32 bodyVillage, cltRentContract contract) {
    if (!contract.IsValid()) return;
    SI32 v = 0;
    // The village named in the message must be the one the chief stands in, so he cannot set terms
    // from elsewhere.
    if (!ChiefSender(s, kind, senderId, v) || bodyVillage != v) return;
    if (!IsTerm(contract.siRentPeriod) || contract.siRentFee < kind.siMinRent || contract.siRentFee > kMaxRent) return;
    const cltStrInfo* info = s->GetStrInfo(v, kind.siRankType);
    const sRentalView view = View(s, kind, v);
    if (!info || !view) return;
    const SI64 current = view.Offered().siRentFee;
    // Works together with the absolute limits above. From 50000 a chief may go to anything from
    // 40000 to 60000, but houses at 15000 may drop only to 10000, since their floor is reached
    // before the step of 10000 is used up.
    if (contract.siRentFee < current - kRentStep || contract.siRentFee > current + kRentStep) return;
    const cltDate today = s->clDate;
    // A change on day 100 blocks the next one up to day 129; day 130 passes.
    if (today.GetDateVary() < view.LastChange().GetDateVary() + kDaysBetweenChanges) return;
    // The client's date is discarded. The date sent is the end of the term counted from today, so
    // a period of 2 years adds 24 months.
    contract.clDate = today;
    contract.clDate.AddMonth(12 * contract.siRentPeriod);
    sDBRequest_RentSetContract request(kind.uiDBSet, CharId(senderId));
    request.siVillage = v;
    request.clContract = contract;
    request.clToday = today;
    SendDBRequest(s, 0, &request);
}

void SendRenters(cltServer* s, const sRentalKind& kind, SI32 senderId) {
    SI32 v = 0;
    cltCharServer* c = VillageSender(s, senderId, v);
    const sRentalView view = c ? View(s, kind, v) : sRentalView{};
    if (!view) return;
    // Four bytes of village, then one entry per unit. The buffer is sized for the houses, so the
    // siUnits of land and mines must not be larger than kHouses; only the part in use is sent.
    UI8 body[4 + cltHouseUnit::kHouses * sizeof(sPersonIdName)] = {};
    std::memcpy(body, &v, sizeof v);
    for (SI32 i = 0; i < kind.siUnits; ++i) {
        // A vacant unit still gets an entry, with id 0 and a stand-by name, so an entry's position
        // is its unit's index.
        sPersonIdName renter;
        if (view.Unit(i).clPerson.siPersonID != 0)
            renter.Set(&view.Unit(i).clPerson);
        else
            renter.Set(0, "NOPERSONNAME");
        std::memcpy(body + 4 + i * sizeof renter, &renter, sizeof renter);
    }
    cltMsg answer(kind.uiRenters, 4 + kind.siUnits * sizeof(sPersonIdName), body);
    c->SendNetMsg(answer);
}

void SendContracts(cltServer* s, const sRentalKind& kind, SI32 senderId) {
    SI32 v = 0;
    cltCharServer* c = ChiefSender(s, kind, senderId, v);
    const sRentalView view = c ? View(s, kind, v) : sRentalView{};
    if (!view) return;
    // The head is 8 bytes here, not 4: the village fills the first half and the rest stays zero.
    // Contracts of vacant units are copied as they are.
    UI8 body[8 + cltHouseUnit::kHouses * sizeof(cltRentContract)] = {};
    std::memcpy(body, &v, sizeof v);
    for (SI32 i = 0; i < kind.siUnits; ++i)
        std::memcpy(body + 8 + i * sizeof(cltRentContract), &view.Unit(i).clContract, sizeof(cltRentContract));
    cltMsg answer(kind.uiContracts, 8 + kind.siUnits * sizeof(cltRentContract), body);
    c->SendNetMsg(answer);
}

void SendApplicants(cltServer* s, const sRentalKind& kind, SI32 senderId) {
    SI32 v = 0;
    cltCharServer* c = ChiefSender(s, kind, senderId, v);
    const sRentalView view = c ? View(s, kind, v) : sRentalView{};
    if (!view) return;
    // Houses answer with one message per applicant place, whose first word is the place number.
    // Land and mines answer with a single message that starts with the village and holds all
    // places.
    if (kind.siRankType == RANKTYPE_HOUSE) {
        // one message per place, empty places too
        for (SI32 place = 0; place < kApplicantPlaces; ++place) {
            // Made anew on each turn, so the four bytes between the place and the entry are zero
            // in every message.
            UI8 body[8 + sizeof(cltRentApplyer)] = {};
            std::memcpy(body, &place, sizeof place);
            std::memcpy(body + 8, &view.pclApplicant[place], sizeof(cltRentApplyer));
            cltMsg answer(kind.uiApplicants, sizeof body, body);
            c->SendNetMsg(answer);
        }
        return;
    }
    UI8 body[8 + kApplicantPlaces * sizeof(cltRentApplyer)] = {};
    std::memcpy(body, &v, sizeof v);
    std::memcpy(body + 8, view.pclApplicant, kApplicantPlaces * sizeof(cltRentApplyer));
    cltMsg answer(kind.uiApplicants, sizeof body, body);
    c->SendNetMsg(answer);
}

// a: the village applied to (the house names it, the land and mine take the sender's).
void Apply(cltServer* s, const sRentalKind& kind, SI32 senderId, SI32 a, cltRentContract contract) {
    cltCharServer* c = PassRequestTests(s, senderId, {});
    if (!c || !IsVillage(a) || !IsTerm(contract.siRentPeriod)) return;
    // Only houses ask for a level; land and mines take applicants of any level.
    if (kind.siRankType == RANKTYPE_HOUSE && c->GetLevel() < kHouseApplyLevel) return;
    // The date sent by the client is overwritten, so the application carries the server's day.
    contract.clDate = s->clDate;
    const sRentalView view = View(s, kind, a);
    // The terms sent must match those on offer now. An applicant who still has older terms on
    // screen is refused and not bound to a rent he did not see.
    if (!view || !contract.IsSame(&view.Offered())) return;
    if (c->GetPersonInfo()->clBankAccount.siSecond == 0) return;
    // One application per person for each village and kind: a second one is dropped while the
    // first is still listed.
    if (view.FindApplicant(c->GetPersonID())) return;
    sDBRequest_RentApply request(kind.uiDBApply, CharId(senderId));
    request.siVillage = a;
    request.siPersonID = c->GetPersonID();
    request.clContract = contract;
    SendDBRequest(s, 0, &request);
}

// Does not look the applicant up; the person and village are passed on as given. The request is
// filled only after the sender is accepted.
void CancelApply(cltServer* s, const sRentalKind& kind, SI32 senderId, SI32 village) {
    sDBRequest_RentCancelApply request(kind.uiDBCancel, CharId(senderId));
    cltCharServer* c = PassRequestTests(s, senderId, {});
    if (!c) return;
    request.siPersonID = c->GetPersonID();
    request.siVillage = village;
    SendDBRequest(s, 0, &request);
}

void RentOut(cltServer* s, const sRentalKind& kind, SI32 senderId, SI32 applicant, SI32 bodyVillage, SI32 index) {
    SI32 v = 0;
    if (!ChiefSender(s, kind, senderId, v)) return;
    // Land and mine messages carry no village and their handler passes 0, so the comparison is
    // made for houses alone.
    if (kind.siRankType == RANKTYPE_HOUSE && bodyVillage != v) return;
    const sRentalView view = View(s, kind, v);
    // The index comes from the client, so its range is tested before Unit() uses it. A unit that
    // already has a renter cannot be let again.
    if (!view || index < 0 || index >= kind.siUnits || view.Unit(index).clPerson.siPersonID != 0) return;
    const cltRentApplyer* entry = view.FindApplicant(applicant);
    if (!entry) return;
    if (kind.siRankType != RANKTYPE_HOUSE && !s->GetStrInfo(v, kind.siRankType)) return;
    // If the offer has changed since the application so that the terms no longer match, the chief
    // cannot rent out on the old ones.
    if (!entry->clContract.IsSame(&view.Offered())) return;
    sDBRequest_RentOut request(kind.uiDBRent, CharId(senderId));
    const bool house = kind.siRankType == RANKTYPE_HOUSE;
    // The two words swap places by kind. For village 5 and applicant 1234, a house sends 5 then
    // 1234, while land and mines send 1234 then 5.
    request.siFirst = house ? v : applicant;
    request.siSecond = house ? applicant : v;
    request.siIndex = index;
    // The contract is built from the current offer and dated today, not copied from the
    // applicant's entry.
    request.clContract = view.Offered();
    request.clContract.clDate = s->clDate;
    SendDBRequest(s, 0, &request);
}

void DeleteApplyer(cltServer* s, const sRentalKind& kind, SI32 senderId, UI8 place) {
    SI32 v = 0;
    cltCharServer* c = ChiefSender(s, kind, senderId, v);
    // place is unsigned, so the upper bound is enough: 0 to 49 pass.
    if (!c || place >= kApplicantPlaces) return;
    sDBRequest_RentDeleteApplyer request(kind.uiDBDelete, CharId(senderId));
    // This is the chief's own id; the applicant to remove is named only by his place.
    request.siPersonID = c->GetPersonID();
    request.siVillage = v;
    request.siPlace = place;
    SendDBRequest(s, 0, &request);
}

// ---- the bodies ----
cltRentContract ContractAt(const UI8* msg, UI32 bodyAt) {
    // bodyAt counts from the end of the packet header, not from the start of the message.
    return MsgValue<cltRentContract>(msg, kPacketHeaderSize + bodyAt);
}

template <const sRentalKind& K>
void DoSetContract(cltServer* s, const UI8* msg, SI32 id) {
    // The village is the first word and the contract starts at byte 8; the four bytes between them
    // are not read.
    SetContract(s, K, id, MsgValue<SI32>(msg, kPacketHeaderSize), ContractAt(msg, 8));
}
template <const sRentalKind& K>
void DoRenters(cltServer* s, const UI8*, SI32 id) { SendRenters(s, K, id); }
template <const sRentalKind& K>
void DoContracts(cltServer* s, const UI8*, SI32 id) { SendContracts(s, K, id); }
template <const sRentalKind& K>
void DoApplicants(cltServer* s, const UI8*, SI32 id) { SendApplicants(s, K, id); }

void DoHouseApply(cltServer* s, const UI8* msg, SI32 id) {
    Apply(s, kHouse, id, MsgValue<SI32>(msg, kPacketHeaderSize), ContractAt(msg, 8));
}
template <const sRentalKind& K>
void DoPlotApply(cltServer* s, const UI8* msg, SI32 id) {
    cltCharServer* c = GetRequestSender(s, id);
    // The land and mine body is the contract alone, so the village is where the sender stands. A
    // missing sender gives village 0, which Apply() refuses.
    Apply(s, K, id, c ? RequestSenderVillage(s, *c) : 0, ContractAt(msg, 0));
}

void DoHouseCancel(cltServer* s, const UI8* msg, SI32 id) {
    SI32 v = 0;
    // The message names a village, but it is honoured only if the sender is standing there.
    if (VillageSender(s, id, v) && MsgValue<SI32>(msg, kPacketHeaderSize) == v) CancelApply(s, kHouse, id, v);
}
template <const sRentalKind& K>
void DoPlotCancel(cltServer* s, const UI8*, SI32 id) {
    cltCharServer* c = PassRequestTests(s, id, {});
    const SI32 v = c ? RequestSenderVillage(s, *c) : 0;
    // Village 0 means the sender was refused or is in no village, so there is nothing to cancel.
    if (v != 0) CancelApply(s, K, id, v);
}

void DoHouseRent(cltServer* s, const UI8* msg, SI32 id) {
    const sHouseRent body = MsgValue<sHouseRent>(msg, kPacketHeaderSize);
    RentOut(s, kHouse, id, body.siPersonID, body.siVillageUnique, body.siHouseIndex);
}
template <const sRentalKind& K>
void DoPlotRent(cltServer* s, const UI8* msg, SI32 id) {
    const sLandRent body = MsgValue<sLandRent>(msg, kPacketHeaderSize);
    // The 0 fills the village parameter, which RentOut() ignores for land and mines.
    RentOut(s, K, id, body.siPersonID, 0, body.siPlace);
}

template <const sRentalKind& K>
void DoDeleteApplyer(cltServer* s, const UI8* msg, SI32 id) {
    DeleteApplyer(s, K, id, MsgValue<UI8>(msg, kPacketHeaderSize));
}

// The # operator takes the argument as written, so the name shows the message's identifier even if
// that is itself a macro.
#define ROW(type, fn, body) {type, "DoMsg_" #type, fn, body}
// A body size must cover what its handler reads: with the terms at byte 8, the house and land
// bodies have to reach 8 bytes plus a whole contract.
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_HOUSE_SETCONTRACT, &DoSetContract<kHouse>, sizeof(sHouseTerms)),
    ROW(GAMEMSG_REQUEST_HOUSE_UNITLIST, &DoRenters<kHouse>, 0),
    ROW(GAMEMSG_REQUEST_HOUSE_CONTRACTLIST, &DoContracts<kHouse>, 0),
    ROW(GAMEMSG_REQUEST_HOUSE_APPLYERLIST, &DoApplicants<kHouse>, 0),
    ROW(GAMEMSG_REQUEST_HOUSE_APPLY, &DoHouseApply, sizeof(sHouseTerms)),
    ROW(GAMEMSG_REQUEST_HOUSE_APPLYCANCEL, &DoHouseCancel, sizeof(SI32)),
    ROW(GAMEMSG_REQUEST_HOUSE_RENT, &DoHouseRent, sizeof(sHouseRent)),
    ROW(GAMEMSG_REQUEST_HOUSE_CLEARAPPLYERS, &DoDeleteApplyer<kHouse>, 1),
    ROW(GAMEMSG_REQUEST_LAND_SETCONTRACT, &DoSetContract<kLand>, sizeof(sLandTerms)),
    ROW(GAMEMSG_REQUEST_LAND_UNITLIST, &DoRenters<kLand>, 0),
    ROW(GAMEMSG_REQUEST_LAND_CONTRACTLIST, &DoContracts<kLand>, 0),
    ROW(GAMEMSG_REQUEST_LAND_APPLYERLIST, &DoApplicants<kLand>, 0),
    ROW(GAMEMSG_REQUEST_LAND_APPLY, &DoPlotApply<kLand>, sizeof(cltRentContract)),
    ROW(GAMEMSG_REQUEST_LAND_APPLYCANCEL, &DoPlotCancel<kLand>, 0),
    ROW(GAMEMSG_REQUEST_LAND_RENT, &DoPlotRent<kLand>, sizeof(sLandRent)),
    ROW(GAMEMSG_REQUEST_LAND_CLEARAPPLYER, &DoDeleteApplyer<kLand>, 1),
    ROW(GAMEMSG_REQUEST_MINE_SETCONTRACT, &DoSetContract<kMine>, sizeof(sLandTerms)),
    ROW(GAMEMSG_REQUEST_MINE_UNITLIST, &DoRenters<kMine>, 0),
    ROW(GAMEMSG_REQUEST_MINE_CONTRACTLIST, &DoContracts<kMine>, 0),
    ROW(GAMEMSG_REQUEST_MINE_APPLYERLIST, &DoApplicants<kMine>, 0),
    ROW(GAMEMSG_REQUEST_MINE_APPLY, &DoPlotApply<kMine>, sizeof(cltRentContract)),
    ROW(GAMEMSG_REQUEST_MINE_APPLYCANCEL, &DoPlotCancel<kMine>, 0),
    ROW(GAMEMSG_REQUEST_MINE_RENT, &DoPlotRent<kMine>, sizeof(sLandRent)),
    ROW(GAMEMSG_REQUEST_MINE_CLEARAPPLYER, &DoDeleteApplyer<kMine>, 1),
};
#undef ROW

}  // namespace

// kRows has static storage, so a result that refers to it stays valid for the whole run.
ServerRequestRows RentalRequestRows() { return kRows; }
