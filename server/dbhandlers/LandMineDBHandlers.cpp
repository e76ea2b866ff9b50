/*
 * Applies the database's answers about rented land and mine plots to the server's memory and tells
 * the persons concerned by letter or client message. Both kinds of unit share one set of handlers:
 * an sRentKind record supplies the rank type, the letters, the recall request and the differing
 * checks, and the On and OnEntries templates bind it into the plain function pointers that kRows
 * holds. A handler copies its record, tests result and indexes, finds the unit, changes it, and
 * then updates the tenant if that character is found. A recall takes two passes: PayRent sends the
 * request, and Recall clears the plot when the answer arrives.
 */
#include "server/dbhandlers/LandMineDBHandlers.h"

#include <cstring>

#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg2300Land.h"
#include "common/protocol/DbMsg2600Mine.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltRentalManagers.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/RentalDBShared.h"
#include "server/dbhandlers/StructureDBShared.h"

// SetInfo copies the wire bytes straight over a cltStrInfo, so the two sizes have to stay equal.
static_assert(sizeof(cltStrInfo) == kStrInfoWireSize);
static_assert(sizeof(cltRentApplyer) == sizeof(sRentApplyerWire));
// SendRecall fills the land's struct for both kinds and changes only the message type, which works
// while the two requests have one size.
static_assert(sizeof(sDBRequest_LandContractEnd) == sizeof(sDBRequest_MineContractEnd));

namespace {

// What tells the land's answers from the mine's.
struct sRentKind {
    // Selects the unit: RentUnit hands it to ReturnZeroStub2 together with the village.
    SI32 siRankType;
    SI32 siEstateKind;  // of the person's rented-unit list
    UI16 uiLetterRented, uiLetterRent, uiLetterRecall;
    UI16 uiRecallRequest;
    UI16 uiRemovedMsg;
    bool bRemoveNeedsAsker;  // an applicant removal acts only for a valid asker
    bool bRentNeedsAsker;    // a rental acts only for a valid asker
};
// For the land a missing asker does not stop a removal but stops a rental; the mine's two flags
// are the other way round.
constexpr sRentKind kLand{RANKTYPE_LAND, 2, 34, 35, 36, DBMSG_REQUEST_LAND_CONTRACTEND, GAMEMSG_RESPONSE_LANDAPPLYCANCEL,
                          false, true};
constexpr sRentKind kMine{RANKTYPE_MINE, 3, 45, 46, 47, DBMSG_REQUEST_MINE_CONTRACTEND, GAMEMSG_RESPONSE_MINEAPPLYCANCEL,
                          true, false};
constexpr SI32 kRecallUnpaid = 1;
// The limit is inclusive: 3 unpaid months still bring a letter, 4 bring the recall.
constexpr SI32 kMaxUnpaidMonths = 3;
constexpr SI32 kHouseEstateKind = 1;

// Guards the indexing of clPlace; the accepted plots are 0 to kRentPlots - 1.
bool IsPlot(SI32 plot) { return plot >= 0 && plot < kRentPlots; }

// Null stands both for a village out of range and, through dynamic_cast, for a unit that is not a
// rental unit, so callers have one pointer to test.
cltRentalUnit* RentUnit(cltServer* server, const sRentKind& kind, SI32 village) {
    if (!IsVillageIndex(village)) return nullptr;
    return dynamic_cast<cltRentalUnit*>(server->ReturnZeroStub2(village, kind.siRankType));
}

cltCharServer* Asker(cltServer* server, const sDBRentHead& head) { return DBCharOfId(server, head.usCharID); }

// This only asks the database; the plot in memory stays rented until Recall handles the answer.
void SendRecall(cltServer* server, const sRentKind& kind, SI32 personId, SI32 village, SI32 plot) {
    sDBRequest_LandContractEnd request;
    request.clHeader.uiType = kind.uiRecallRequest;
    request.siPersonID = personId;
    request.siReason = kRecallUnpaid;
    request.siVillage = village;
    request.siPlace = plot;
    server->SendDBMsg(0, &request, sizeof request);
}

// 2301: the fifty plots; 2309: the fifty applicants.
void SetEntries(cltServer* server, const sRentKind& kind, const UI8* record, bool plots) {
    const auto r = ReadDBRecord<sDBResponse_RentEntryList>(record);
    // Here 0 alone is a refusal, whereas SetInfo and Apply go on with 1 alone.
    if (r.clHead.siResult == 0) return;
    cltRentalUnit* unit = RentUnit(server, kind, r.siVillage);
    if (!unit) return;
    // The list is replaced position by position: entry i of the record lands on plot or applicant
    // i, whatever stood there before.
    for (SI32 i = 0; i < kRentPlots; ++i)
        (plots ? unit->clPlace : unit->clApplicant)[i].Set(&r.clApplyer[i].clPerson, &r.clApplyer[i].clContract);
}

// 2303: the unit's information, shown to the asker.
void SetInfo(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_LandSetInfo>(record);
    if (r.clHead.siResult != 1) return;
    cltRentalUnit* unit = RentUnit(server, kind, r.siVillage);
    if (!unit) return;
    // The unit is refreshed before the asker is looked up, so the information is kept even when
    // the asker has gone.
    std::memcpy(static_cast<void*>(unit->GetStrInfo()), r.uiStrInfo, sizeof r.uiStrInfo);
    cltCharServer* c = Asker(server, r.clHead);
    if (c && HasClientSession(*c)) SendStrInfo(*c, *unit->GetStrInfo());
}

// 2305: an application added.
void Apply(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_LandApply>(record);
    // Without the asker's character the application is not entered in memory, even though the
    // result is 1.
    if (r.clHead.siResult != 1 || !IsVillageUnique(r.siVillage) || !Asker(server, r.clHead)) return;
    if (cltRentalUnit* unit = RentUnit(server, kind, r.siVillage)) unit->AddApplicant(&r.clPerson, &r.clContract);
}

// 2307: an application withdrawn.
void ApplyCancel(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_LandApplyCancel>(record);
    if (r.clHead.siResult != 1 || !IsVillageUnique(r.siVillage) || !Asker(server, r.clHead)) return;
    // The applicant to delete is named by the record's person id, not by the asker's character.
    if (cltRentalUnit* unit = RentUnit(server, kind, r.siVillage)) unit->DeleteApplicant(r.siPersonID);
}

// 2311: an applicant removed by the chief, who is told the index.
void ApplyRemove(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_RentApplyRemove>(record);
    if (r.clHead.siResult != 1 || !IsVillageIndex(r.siVillage) || r.siIndex < 0 || r.siIndex > kRentPlots) return;
    cltCharServer* asker = Asker(server, r.clHead);
    // For the mine a missing asker ends the removal here. For the land the applicant is still
    // deleted and only the notice at the end falls away.
    if (kind.bRemoveNeedsAsker && !asker) return;
    cltRentalUnit* unit = RentUnit(server, kind, r.siVillage);
    if (unit && r.siIndex < kRentPlots) {
        // DeleteApplicant works by person, so the index is first turned into the person id held at
        // that place; a place without a positive id is passed over.
        const SI32 personId = unit->clApplicant[r.siIndex].clPerson.siPersonID;
        if (personId > 0) unit->DeleteApplicant(personId);
    }
    const SI32 index = r.siIndex;
    if (asker) SendToOwnClient(*asker, kind.uiRemovedMsg, index);
}

// 2313: a plot rented; a refused rental still takes the application away.
void Rent(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_LandRent>(record);
    // A bad plot is treated like a missing unit, so the one test below covers plot, village and
    // unit.
    cltRentalUnit* unit = IsPlot(r.siPlot) ? RentUnit(server, kind, r.siVillage) : nullptr;
    if (!unit || (kind.bRentNeedsAsker && !Asker(server, r.clHead))) return;
    // This stands before the result test because a refusal ends the application too; placed after
    // it, a refused applicant would stay on the list.
    unit->DeleteApplicant(r.clPerson.siPersonID);
    if (r.clHead.siResult != 1) return;
    unit->SetHouseOwner(r.siPlot, &r.clPerson, &r.clContract);
    sLetterRented letter(kind.uiLetterRented);
    letter.siVillage = static_cast<SI16>(r.siVillage);
    letter.siHouseIndex = static_cast<SI16>(r.siPlot);
    // The value SendLetterMsg returns is looked up as a character id, so the tenant's own list of
    // rented units changes only when that lookup finds a character.
    if (cltCharServer* tenant = DBCharOfId(server, server->SendLetterMsg(r.clPerson.siPersonID, &letter, sizeof letter)))
        AddRentedUnit(*tenant, kind.siEstateKind, r.siVillage, r.siPlot, r.clContract);
}

// 2315: the monthly rent: a letter while three months at most are unpaid, else the plot's recall.
void PayRent(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayRent>(record);
    // With -1 no letter goes out and no money changes; a debt of 4 months or more still leads to
    // the recall.
    if (r.clHead.siResult == -1) {
        if (r.siUnpaidMonths > kMaxUnpaidMonths) SendRecall(server, kind, r.siPersonID, r.siVillage, r.siHouseIndex);
        return;
    }
    if (r.clHead.siResult != 1) return;
    // If the record names a character, the tenant is looked up by that character and the person
    // together; with 0 the person is searched for among those online.
    cltCharServer* tenant = r.clHead.usCharID != 0 ? DBCharOfPerson(server, r.clHead.usCharID, r.siPersonID)
                                                   : DBOnlinePerson(server, r.siPersonID);
    if (r.siUnpaidMonths > kMaxUnpaidMonths) {
        SendRecall(server, kind, r.siPersonID, r.siVillage, r.siHouseIndex);
    } else {
        SendRentDueLetter(server, kind.uiLetterRent, r);
    }
    // The balance is set to the total the database reports, not added to, and so is the unit's
    // money below; handling one answer twice leaves the same sums.
    if (tenant) SetPersonBank(*tenant, r.siBankMoney);
    if (IsVillageUnique(r.siVillage))
        if (cltRentalUnit* unit = RentUnit(server, kind, r.siVillage)) unit->GetStrInfo()->clMoney.Set(r.siUnitMoney);
}

// 2317: a plot recalled: cleared, and the tenant told.
void Recall(cltServer* server, const sRentKind& kind, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_LandRecall>(record);
    if (r.clHead.siResult == 0 || !IsPlot(r.siPlot)) return;
    cltRentalUnit* unit = RentUnit(server, kind, r.siVillage);
    if (!unit) return;
    // The plot is freed whether or not the tenant can be found.
    unit->clPlace[r.siPlot].Reset();
    sLetterRecalled letter(kind.uiLetterRecall);
    letter.siReason = r.siReason;
    letter.siVillage = r.siVillage;
    letter.siPlot = r.siPlot;
    if (cltCharServer* tenant = DBCharOfId(server, server->SendLetterMsg(r.siPersonID, &letter, sizeof letter)))
        RemoveRentedUnit(*tenant, kind.siEstateKind, r.siVillage, r.siPlot);
}

// 5201: a free house rented directly.
void DoMsg_DBMSG_RESPONSE_HOUSE_DIRECTRENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_HouseDirectRent>(record);
    if (r.clHead.siResult != 1) return;
    // A result of 1 is not enough: any other confirmation value is reported and changes nothing.
    if (r.siConfirmation != 1) {
        ServerReport(server, "fdsfijfd", "fdfef:%d", static_cast<int>(r.siConfirmation));
        return;
    }
    auto* unit = IsVillageIndex(r.siVillage)
                     ? dynamic_cast<cltHouseUnit*>(server->ReturnZeroStub2(r.siVillage, RANKTYPE_HOUSE))
                     : nullptr;
    // The unit has to accept the tenant before the person's list and bank money are touched, so a
    // refused plot leaves the character as it was.
    if (!unit || !unit->SetHouseOwner(r.siHouseIndex, &r.clPerson, &r.clContract)) return;
    cltCharServer* c = DBCharOfPerson(server, r.clHead.usCharID, r.clPerson.siPersonID);
    if (!c || !c->GetPersonInfo()) return;
    AddRentedUnit(*c, kHouseEstateKind, r.siVillage, r.siHouseIndex, r.clContract);
    SetPersonBank(*c, r.siBankMoney);
}

// A table row holds a plain function pointer with no room for a kind. Kind and step are therefore
// template arguments, and On<kLand, Rent> is a function of its own with the row's signature.
template <const sRentKind& Kind, void (*Step)(cltServer*, const sRentKind&, const UI8*)>
void On(cltServer* server, const UI8* record) {
    Step(server, Kind, record);
}
// Plots chooses the list that is filled: true for clPlace, false for clApplicant.
template <const sRentKind& Kind, bool Plots>
void OnEntries(cltServer* server, const UI8* record) {
    SetEntries(server, Kind, record, Plots);
}

// The rows of one kind: the land's types, or the same + 300 for the mine.
#define RENT_ROWS(Kind, offset, prefix)                                                                                   \
    DBRow<sDBResponse_RentEntryList>(DBMSG_RESPONSE_MANYLANDUNIT + offset, prefix "MANYUNIT", &OnEntries<Kind, true>),   \
        DBRow<sDBResponse_LandSetInfo>(DBMSG_RESPONSE_LAND_SETINFO + offset, prefix "SETINFO", &On<Kind, SetInfo>),      \
        DBRow<sDBResponse_LandApply>(DBMSG_RESPONSE_LAND_APPLY + offset, prefix "APPLY", &On<Kind, Apply>),              \
        DBRow<sDBResponse_LandApplyCancel>(DBMSG_RESPONSE_LAND_APPLYCANCEL + offset, prefix "APPLYCANCEL",                \
                                           &On<Kind, ApplyCancel>),                                                       \
        DBRow<sDBResponse_RentEntryList>(DBMSG_RESPONSE_LANDAPPLYERLIST + offset, prefix "APPLYERLIST",                   \
                                         &OnEntries<Kind, false>),                                                        \
        DBRow<sDBResponse_RentApplyRemove>(DBMSG_RESPONSE_LAND_APPLYREMOVE + offset, prefix "APPLYREMOVE",                \
                                           &On<Kind, ApplyRemove>),                                                       \
        DBRow<sDBResponse_LandRent>(DBMSG_RESPONSE_LAND_RENT + offset, prefix "RENT", &On<Kind, Rent>),                  \
        DBRow<sDBResponse_PayRent>(DBMSG_RESPONSE_LAND_PAYRENT + offset, prefix "PAYRENT", &On<Kind, PayRent>),          \
        DBRow<sDBResponse_LandRecall>(DBMSG_RESPONSE_LAND_RECALL + offset, prefix "RECALL", &On<Kind, Recall>)
// The mine's types are the land's plus the offset: 2313, a land rental, becomes 2613 for the mine.
// A row added to the macro therefore serves both kinds.
const sServerDBRow kRows[] = {
    RENT_ROWS(kLand, 0, "DBMSG_RESPONSE_LAND_"),
    RENT_ROWS(kMine, kMineTypeOffset, "DBMSG_RESPONSE_MINE_"),
    DBRow<sDBResponse_HouseDirectRent>(DBMSG_RESPONSE_HOUSE_DIRECTRENT, "DBMSG_RESPONSE_HOUSE_DIRECTRENT",
                                       &DoMsg_DBMSG_RESPONSE_HOUSE_DIRECTRENT),
};
#undef RENT_ROWS

}  // namespace

ServerDBRows LandMineDBRows() { return kRows; }
