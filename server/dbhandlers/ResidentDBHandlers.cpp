/*
 * Applies the database's answers about village residents to the state held in memory and tells the
 * clients concerned. A handler copies its record, checks the result and village, and then updates
 * the city hall unit, the online person's home village and empire values, or both. The character
 * who asked is looked up again by id, since it may be gone when the answer arrives, and most state
 * changes go ahead without it. Acceptance and leaving mirror each other: resident count, applicant
 * list, home village, empire standing, then the closing message. The table at the end connects
 * message numbers to handlers.
 */
#include "server/dbhandlers/ResidentDBHandlers.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "server/dbhandlers/EventStructureDBHandlers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltEmpireManager.h"
#include "common/systems/cltServerEventManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

constexpr SI32 kQuestResidentApplied = 33;
constexpr SI32 kServerEventResident = 14;
constexpr SI32 kTutorialVillage = 1;
constexpr SI32 kResidentShareReason = 11;

// 264 and 7958 to the characters around the person: its home village and its empire standing.
void SendAround(cltCharServer& c, UI16 type, const void* body, UI32 size) {
    cltMsg msg(type, size, body);
    c.SendClientMsg(msg, 1);
}
void TellHomeVillage(cltCharServer& c, SI32 village) {
    const sMsgHomeVillage body{static_cast<UI16>(c.GetCharUnique()), static_cast<SI16>(village)};
    SendAround(c, GAMEMSG_RESPONSE_CHAR_HOME, &body, sizeof body);
}
// Acceptance sends status 1 with the empire's number; leaving sends 0 and 0. The body starts
// zeroed, so a field not set here goes out as 0.
void TellVillageGroup(cltCharServer& c, UI8 status, SI32 empire) {
    sMsgVillageGroup body{};
    body.siCharUnique = static_cast<SI16>(c.GetCharUnique());
    body.uiStatus = status;
    body.siEmpire = empire;
    SendAround(c, GAMEMSG_RESPONSE_EMPIRE_CHARINFO, &body, sizeof body);
}

// The character is looked up before Answer is called, so an id that finds nobody produces no
// answer.
void AnswerIfValid(cltServer* server, SI32 charId, SI32 result) {
    if (DBCharOfId(server, charId)) Answer(server, charId, result);
}

// Closes an acceptance or a removal for the character who asked. The body is just the id of the
// person concerned, not a result code.
void SendResidentDone(cltServer* server, SI32 charId, SI32 personId) {
    if (cltCharServer* c = DBCharOfId(server, charId)) SendAnswer<GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL>(*c, personId);
}

// 1121: the applicant is listed in the first free entry of the city hall's list.
void DoMsg_DBMSG_RESPONSE_APPLYRESIDENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ApplyResident>(record);
    if (r.siResult == 0) return;
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (r.siResult == 1) {
        GameLog(server);
        if (c) {
            sCityHallResident entry;
            // The entry is copied as raw bytes between two separately declared types, so the
            // assertion stops the build when their sizes drift apart.
            static_assert(sizeof entry == sizeof r.clApplicant);
            std::memcpy(static_cast<void*>(&entry), &r.clApplicant, sizeof entry);
            if (cltCityHallUnit* unit = HeldCityHall(server, r.siVillage)) unit->AddResidentRecord(&entry);
            c->SaveQuestCondition(kQuestResidentApplied);
        }
    }
    // Only -4 to -1 and 1 are passed on to the client: 0 has already returned above, and a code
    // outside the range is dropped without a word.
    if (!c || r.siResult < -4 || r.siResult > 1) return;
    Answer(server, r.usCharID, r.siResult);
    // A repeat flag of 1 sends the same answer a second time; the list entry above is still added
    // once.
    if (r.uiRepeat == 1) Answer(server, r.usCharID, r.siResult);
}

// Replaces the city hall's whole applicant list with the stored one, so whatever the unit listed
// before is lost. No character is involved, and a village without a held city hall is skipped.
void DoMsg_DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetResidentApplyerList>(record);
    if (r.siResult == 0) return;
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (!unit) return;
    static_assert(sizeof unit->clResident == sizeof r.clApplicant);
    std::memcpy(static_cast<void*>(unit->clResident), r.clApplicant, sizeof unit->clResident);
}

// 1125: the present entries, in their order.
void DoMsg_DBMSG_RESPONSE_GETRESIDENTLIST(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetResidentList>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c) return;
    sMsgResidentList list{};
    list.siVillage = static_cast<SI32>(r.uiVillage);
    // Empty entries, those with person id 0, are squeezed out. With persons in entries 0, 2 and 5
    // the list holds them at 0, 1 and 2 and siCount is 3.
    for (const sResidentEntry& e : r.clResident)
        if (e.clPerson.siPersonID != 0) list.clResident[list.siCount++] = e;
    // The length follows siCount, so only the filled part travels: three residents give the head
    // plus three entries, and an empty village gives the head alone.
    SendToOwnClient(*c, GAMEMSG_RESPONSE_RESIDENTLIST, &list,
                    kListHeadSize + sizeof(sResidentEntry) * static_cast<size_t>(list.siCount));
}

// 1127: the accepted applicant becomes a resident when it was still listed.
void DoMsg_DBMSG_RESPONSE_BERESIDENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BeResident>(record);
    if (!IsVillageUnique(r.siVillage)) return;
    if (r.siResult == 1) {
        cltServerEventManager* events =
            server->IsCountrySwitch(Switch_Server_Event) ? MainManager<cltServerEventManager>(server) : nullptr;
        // The event quest is credited before the city hall lookup, so progress counts even when
        // this server holds no unit for the village. The quest stays null when the event switch is
        // off or the manager is missing.
        if (cltServerEventQuest* quest = events ? events->GetQuest() : nullptr)
            quest->AddProgress(kServerEventResident, r.siVillage, 1);
        GameLog(server);
    }
    cltCityHallUnit* unit = HeldCityHall(server, r.siVillage);
    if (!unit || r.siResult == 0) return;
    const SI32 personId = r.clPerson.siPersonID;
    // Result 2 takes the applicant off the list without making a resident: no count, home village
    // or empire changes. Both steps depend on the asking character still being found.
    if (r.siResult == 2) {
        if (DBCharOfId(server, r.usCharID)) {
            Answer(server, r.usCharID, r.siResult);
            unit->DeleteResident(personId);
        }
        return;
    }
    const bool removed = unit->DeleteResident(personId) != 0;
    // The count rises only when an applicant was really taken off the list, so a second answer for
    // the same person does not count it twice. The tutorial village, while its switch is on,
    // accepts people who were never listed.
    if (removed || (server->IsCountrySwitch(Switch_TutorialVillage) && r.siVillage == kTutorialVillage)) {
        unit->Record().siResidentNum += 1;
        if (cltCharServer* resident = DBOnlinePerson(server, personId)) {
            cltPersonInfo* person = resident->GetPersonInfo();
            person->clBI.siHomeVillage = static_cast<SI8>(r.siVillage);
            TellHomeVillage(*resident, r.siVillage);
            const cltEmpireManager* empires = MainManager<cltEmpireManager>(server);
            // Without an empire manager the number is taken as 0, and only a number above 0 gives
            // the resident an empire standing.
            if (const SI32 empire = empires ? empires->GetEmpireOfVillage(r.siVillage) : 0; empire > 0) {
                resident->SetEmpireValues(1, empire);
                TellVillageGroup(*resident, 1, empire);
            }
            SendSeasonKinds(server, r.siVillage, unit->Record(), resident);
        }
    }
    SendResidentDone(server, r.usCharID, personId);
}

// 1129: a resident left or was removed; a person of another home village keeps its village.
void DoMsg_DBMSG_RESPONSE_CANCELRESIDENT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_CancelResident>(record);
    if (!IsVillageUnique(r.siVillage) || r.siResult != 1) return;
    GameLog(server);
    if (cltCharServer* resident = DBOnlinePerson(server, r.siPersonID)) {
        cltPersonInfo* person = resident->GetPersonInfo();
        // A person may have settled elsewhere before this answer arrives. Leaving village 3 while
        // the home is already 5 keeps home and empire as they are; only village 3's own record
        // changes below.
        if (person->clBI.siHomeVillage == r.siVillage) {
            person->clBI.siHomeVillage = 0;
            TellHomeVillage(*resident, 0);
            resident->SetEmpireValues(0, 0);
            TellVillageGroup(*resident, 0, 0);
        }
    }
    if (cltCityHallUnit* unit = HeldCityHall(server, r.siVillage)) {
        // The count is the database's own figure rather than one less than the held one, so
        // handling the same answer again leaves it unchanged.
        unit->Record().siResidentNum = r.siResidentNum;
        unit->DeleteResident(r.siPersonID);
    }
    SendResidentDone(server, r.usCharID, r.siPersonID);
    AnswerIfValid(server, r.usCharID, r.siResult);
}

void DoMsg_DBMSG_RESPONSE_GETRESIDENTINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetResidentInfo>(record);
    cltCharServer* c = DBCharOfId(server, r.usCharID);
    if (!c) return;
    sMsgResidentInfo info{};
    info.siResult = r.siResult;
    info.clPerson.siPersonID = r.siPersonID;
    std::memcpy(info.clPerson.szName, r.szName, sizeof info.clPerson.szName);
    // The name is copied as a block of bytes, so the last place is forced to 0; a name that fills
    // the field loses its final byte instead of running on.
    info.clPerson.szName[MAX_PLAYER_NAME - 1] = 0;
    info.siValue1 = r.siValue1;
    info.siValue2 = r.siValue2;
    SendAnswer<GAMEMSG_RESPONSE_RESIDENTINFO>(*c, info);
    Answer(server, r.usCharID, r.siResult);
}

// 1135: each removed resident is told by letter; the count falls, not below 0.
void DoMsg_DBMSG_RESPONSE_MANYRESIDENTOUT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ManyResidentOut>(record);
    // The range is tested while the number is still unsigned, so a huge value is refused before
    // the cast could turn it negative.
    if (r.siResult == 0 || r.uiVillage < static_cast<UI32>(kFirstVillage) || r.uiVillage > static_cast<UI32>(kLastVillage))
        return;
    const SI32 village = static_cast<SI32>(r.uiVillage);
    // The cap limits both the loop over siPersonID and the amount taken from the resident count.
    const SI32 count = std::min<SI32>(r.uiCount, kMaxResidentOut);
    const sLetterResidentOut letter{LETTER_RESIDENTOUT, sizeof(sLetterResidentOut), village};
    for (SI32 i = 0; i < count; ++i) {
        if (r.siPersonID[i] < 0) continue;
        // The letter goes to the letter session of the database and no character is looked up, so
        // the person need not be online.
        sDBRequest_PushLetter request(r.siPersonID[i]);
        std::memcpy(request.uiLetter, &letter, sizeof letter);
        server->SendDBMsg(kLetterDBSession, &request, sizeof request);
        GameLog(server);
    }
    if (cltCityHallUnit* unit = LookedUpCityHall(server, village))
        unit->Record().siResidentNum = std::max<SI32>(unit->Record().siResidentNum - count, 0);
}

// 1139: the village's profit pays its residents; each paid one online gets its money and a letter.
void DoMsg_DBMSG_RESPONSE_PAYRESIDENTSHARE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PayResidentShare>(record);
    if (r.siResult != 1 || !IsVillageUnique(r.siVillage) || !cltMoney::IsAmount(r.siAmount)) return;
    if (cltCityHallUnit* unit = LookedUpCityHall(server, r.siVillage)) {
        unit->Record().clProfit.Set(&r.clProfit);
        // The payout is entered as a negative amount, 5000 paid becoming -5000, beside the profit
        // left after it. The stored profit is set first.
        AddInOutMoney(server, r.siVillage, unit, 1, kResidentShareReason, -r.siAmount, r.clProfit.itMoney);
    }
    // A negative count becomes 0 and a large one stops at kMaxResidentShare, which keeps the four
    // parallel arrays in step and in range.
    const SI32 count = std::clamp<SI32>(r.siCount, 0, kMaxResidentShare);
    for (SI32 i = 0; i < count; ++i) {
        cltCharServer* c = DBCharOfPerson(server, r.siCharID[i], r.siPersonID[i]);
        if (!c) continue;
        // The money passed on is siMoney, while the letter below reports siShare, the part this
        // person received.
        c->SetMoneyFromAnswer(r.siMoney[i]);
        sLetterResidentShare letter{};
        letter.siKind = LETTER_RESIDENTSHARE;
        letter.siSize = sizeof letter;
        letter.siVillage = r.siVillage;
        letter.siOne = 1;
        letter.siAmount = r.siShare[i];
        // The letter is laid into a zeroed buffer of the full wire size, so the bytes behind it
        // are 0 and not leftover stack contents.
        UI8 body[kLetterWireSize] = {};
        std::memcpy(body, &letter, sizeof letter);
        c->SendLetterMsg(body);
    }
}

// The record type named in a row must be the one its handler gives to ReadDBRecord, since nothing
// else here ties the two together.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_ApplyResident>(DBMSG_RESPONSE_APPLYRESIDENT, "DBMSG_RESPONSE_APPLYRESIDENT",
                                     &DoMsg_DBMSG_RESPONSE_APPLYRESIDENT),
    DBRow<sDBResponse_GetResidentApplyerList>(DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST, "DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST",
                                              &DoMsg_DBMSG_RESPONSE_GETRESIDENTAPPLYERLIST),
    DBRow<sDBResponse_GetResidentList>(DBMSG_RESPONSE_GETRESIDENTLIST, "DBMSG_RESPONSE_GETRESIDENTLIST",
                                       &DoMsg_DBMSG_RESPONSE_GETRESIDENTLIST),
    DBRow<sDBResponse_BeResident>(DBMSG_RESPONSE_BERESIDENT, "DBMSG_RESPONSE_BERESIDENT", &DoMsg_DBMSG_RESPONSE_BERESIDENT),
    DBRow<sDBResponse_CancelResident>(DBMSG_RESPONSE_CANCELRESIDENT, "DBMSG_RESPONSE_CANCELRESIDENT",
                                      &DoMsg_DBMSG_RESPONSE_CANCELRESIDENT),
    DBRow<sDBResponse_GetResidentInfo>(DBMSG_RESPONSE_GETRESIDENTINFO, "DBMSG_RESPONSE_GETRESIDENTINFO",
                                       &DoMsg_DBMSG_RESPONSE_GETRESIDENTINFO),
    DBRow<sDBResponse_ManyResidentOut>(DBMSG_RESPONSE_MANYRESIDENTOUT, "DBMSG_RESPONSE_MANYRESIDENTOUT",
                                       &DoMsg_DBMSG_RESPONSE_MANYRESIDENTOUT),
    DBRow<sDBResponse_PayResidentShare>(DBMSG_RESPONSE_PAYRESIDENTSHARE, "DBMSG_RESPONSE_PAYRESIDENTSHARE",
                                        &DoMsg_DBMSG_RESPONSE_PAYRESIDENTSHARE),
};

}  // namespace

ServerDBRows ResidentDBRows() { return kRows; }
