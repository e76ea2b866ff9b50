/*
 * Applies the database's answers about village posts to the server's memory. Each handler copies
 * its record out, judges siResult, and only then changes the candidate lists, the rank manager or
 * a character's own post. The table at the end ties message numbers to handlers. Candidate entries
 * go through StoreCandidate, and replies to the asking character go through AnswerIfValid. In a
 * post's byte pair the first byte is the rank type and the second the village.
 */
#include "server/dbhandlers/VillagePostDBHandlers.h"

#include <cstddef>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"
#include "server/dbhandlers/VillageDBShared.h"

namespace {

constexpr SI32 kTutorialVillage = 1;
// The candidate loop runs to the protocol's count while StoreCandidate checks against the list's
// own limit, so the two must stay equal or entries would be dropped.
static_assert(kCandidatesPerRank == MAX_CANDIDATE_NUMBER && kRankTypes == MAX_RANKTYPE_NUMBER);
static_assert(sizeof(sRankRecord) == sizeof(sRankInfo) && offsetof(sRankRecord, clPerson) == offsetof(sRankInfo, clPerson));

cltCityHallManager* Halls(cltServer* server) { return MainManager<cltCityHallManager>(server); }

// The slot is unsigned, so one upper bound is enough and the cast to SI32 cannot change the value.
void StoreCandidate(cltServer* server, const sBytePair& rank, const sPersonIdName& entry, UI32 slot) {
    // a slot past 49 is refused by the list
    if (cltCityHallManager* halls = Halls(server); halls && slot < MAX_CANDIDATE_NUMBER)
        halls->SetCandidate(&rank, &entry, static_cast<SI32>(slot));
}

// The asking character may be gone by the time the database answers; then no response is sent.
void AnswerIfValid(cltServer* server, SI32 charId, SI32 result) {
    if (DBCharOfId(server, charId)) Answer(server, charId, result);
}

// 1103: in the tutorial village the chief's post is given at once; elsewhere the candidate is listed.
void DoMsg_DBMSG_RESPONSE_APPLYCANDIDATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Candidate>(record);
    // This test comes before the switch and returns, so the candidate is neither listed nor
    // answered here. The appointment request carries the same character, person and slot, and the
    // BERANK handler finishes the work when its answer arrives.
    if (server->IsCountrySwitch(Switch_TutorialVillage) && r.clRank.uiSecond == kTutorialVillage &&
        r.clRank.uiFirst == kCityHallRankType && r.siResult == 1) {
        const sDBRequest_BeRank request(r.usCharID, r.clCandidate.siPersonID, r.uiSlot, r.clRank);
        server->SendDBMsg(0, &request, sizeof request);
        return;
    }
    // Result 1 lists the candidate before answering; 0, -1 and -2 change nothing and are only
    // passed on. Any other value is reported, and the asker gets no response.
    switch (r.siResult) {
        case 1: StoreCandidate(server, r.clRank, r.clCandidate, r.uiSlot); break;
        case 0:
        case -1:
        case -2: break;
        default: ServerReport(server, "fd9jsff", "Fd099:%d", static_cast<int>(r.siResult)); return;
    }
    AnswerIfValid(server, r.usCharID, r.siResult);
}

// 1105: the withdrawn candidate's slot takes the emptied entry.
void DoMsg_DBMSG_RESPONSE_CANCELCANDIDATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_Candidate>(record);
    // Unlike for an application, -1 and -2 count as unexpected here and are reported.
    switch (r.siResult) {
        case 0: break;
        case 1: StoreCandidate(server, r.clRank, r.clCandidate, r.uiSlot); break;
        default: ServerReport(server, "fd9jsff", "Fd099:%d", static_cast<int>(r.siResult)); return;
    }
    AnswerIfValid(server, r.usCharID, r.siResult);
}

void DoMsg_DBMSG_RESPONSE_MANYCANDIDATEINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ManyCandidateInfo>(record);
    if (r.siResult == 0) return;
    // The array index is the slot, and empty entries are stored as well, so the answer replaces
    // the whole list of this post.
    for (UI32 i = 0; i < static_cast<UI32>(kCandidatesPerRank); ++i) StoreCandidate(server, r.clRank, r.clCandidate[i], i);
}

// 1109: the holders of the twenty posts; an all-zero post record stays empty.
void DoMsg_DBMSG_RESPONSE_MANYRANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ManyRank>(record);
    cltRankManager* ranks = Ranks(server);
    if (r.siResult == 0 || !ranks) return;
    for (const sRankRecord& info : r.clRank) {
        UI32 head = 0;
        // The test takes the record's first four bytes as one word; memcpy reads them without
        // breaking the aliasing rules.
        std::memcpy(&head, &info, sizeof head);
        if (head != 0) ranks->SetRank(&info.clRank, &info.clPerson);
    }
}

// 1111: the person's own post.
void DoMsg_DBMSG_RESPONSE_SETPERSONRANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetPersonRank>(record);
    if (r.siResult == 0) return;
    // The character id is tried first, with 0 meaning none; if it finds nobody, the holder is
    // looked up by person id. When both fail, nothing is changed.
    cltCharServer* c = r.usCharID != 0 ? DBCharOfId(server, r.usCharID) : nullptr;
    if (!c) c = DBOnlinePerson(server, r.clHolder.siPersonID);
    if (c) SetOwnRank(*c, &r.clRank);
}

// 1113: the new holder takes the post; a holder it replaces is told so.
void DoMsg_DBMSG_RESPONSE_BERANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_BeRank>(record);
    // Result 2 leaves the post as it is and is only passed on to the asker.
    if (r.siResult == 2) {
        AnswerIfValid(server, r.usCharID, r.siResult);
        return;
    }
    if (r.siResult != 1) {
        ServerReport(server, "fd9jsff", "F11d099:%d", static_cast<int>(r.siResult));
        return;
    }
    const sBytePair& rank = r.clRankInfo.clRank;
    const sPersonIdName& holder = r.clRankInfo.clPerson;
    cltRankManager* ranks = Ranks(server);
    if (holder.siPersonID != 0 && ranks) {
        // The present holder must be read and told before SetRank, which puts the new one in the
        // post. With person 12 in office and 15 in the answer, 12 gets the dismissal letter and
        // then 15 is set. If 15 already holds the post, no dismissal is sent, but the appointment
        // letter still is.
        const sRankInfo* current = ranks->GetRank(rank.uiFirst, rank.uiSecond);
        // an empty post has nobody to tell
        if (current && current->clPerson.siPersonID != 0 && current->clPerson.siPersonID != holder.siPersonID)
            SendRankLetter(server, LETTER_DISMISSRANK, rank, current->clPerson.siPersonID);
        ranks->SetRank(&rank, &holder);
        if (rank.uiFirst != 0) StoreCandidate(server, rank, r.clCandidate, r.uiSlot);
        // The letter call returns 0 when the addressee is not online, so the character's own post
        // is set only for a holder who is in the game.
        const SI32 id = SendRankLetter(server, LETTER_BERANK, rank, holder.siPersonID);
        if (cltCharServer* c = id ? DBCharOfId(server, id) : nullptr) SetOwnRank(*c, &rank);
        GameLog(server);
    }
    // The asker is answered even when the holder is 0 or there is no rank manager and nothing was
    // changed.
    AnswerIfValid(server, r.usCharID, r.siResult);
}

void DoMsg_DBMSG_RESPONSE_DELETECANDIDATES(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DeleteCandidates>(record);
    if (r.siResult == 0) return;
    if (r.siResult != 1) {
        ServerReport(server, "12fd9jsff", "F11d099:%d", static_cast<int>(r.siResult));
        return;
    }
    // Only the list of this rank type in this village is cleared. A missing unit is passed over,
    // and the asker is still answered.
    if (cltCityHallUnit* unit = HeldCityHall(server, r.clRank.uiSecond)) unit->ClearCandidates(r.clRank.uiFirst);
    AnswerIfValid(server, r.usCharID, r.siResult);
}

// 1117: the post is emptied; the chief's resignation value goes to the city hall.
void DoMsg_DBMSG_RESPONSE_RESIGNRANK(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_ResignRank>(record);
    if (r.siResult == 0) return;
    // The holder entry comes from the answer itself, so the post ends up with whatever the
    // database sent.
    if (cltRankManager* ranks = Ranks(server)) ranks->SetRank(&r.clRank, &r.clHolder);
    // Only the city hall's rank type carries a resignation value. It is assigned and not added, so
    // the same answer applied twice leaves the same value.
    if (r.clRank.uiFirst == kCityHallRankType && r.uiVillage <= static_cast<UI32>(kLastVillage))
        if (cltCityHallUnit* unit = LookedUpCityHall(server, static_cast<SI32>(r.uiVillage)))
            unit->uiResignValue = r.uiResignValue;
    // The null rank clears the character's own post and flags the update; a character who is not
    // found is skipped, while the post itself has already been changed.
    if (cltCharServer* c = DBCharOfId(server, r.usCharID)) SetOwnRank(*c, nullptr);
    GameLog(server);
}

// The record type named in a row must be the one its handler reads. Applying and withdrawing share
// one type, so their message numbers alone tell them apart.
const sServerDBRow kRows[] = {
    DBRow<sDBResponse_Candidate>(DBMSG_RESPONSE_APPLYCANDIDATE, "DBMSG_RESPONSE_APPLYCANDIDATE", &DoMsg_DBMSG_RESPONSE_APPLYCANDIDATE),
    DBRow<sDBResponse_Candidate>(DBMSG_RESPONSE_CANCELCANDIDATE, "DBMSG_RESPONSE_CANCELCANDIDATE",
                                 &DoMsg_DBMSG_RESPONSE_CANCELCANDIDATE),
    DBRow<sDBResponse_ManyCandidateInfo>(DBMSG_RESPONSE_MANYCANDIDATEINFO, "DBMSG_RESPONSE_MANYCANDIDATEINFO",
                                         &DoMsg_DBMSG_RESPONSE_MANYCANDIDATEINFO),
    DBRow<sDBResponse_ManyRank>(DBMSG_RESPONSE_MANYRANK, "DBMSG_RESPONSE_MANYRANK", &DoMsg_DBMSG_RESPONSE_MANYRANK),
    DBRow<sDBResponse_SetPersonRank>(DBMSG_RESPONSE_SETPERSONRANK, "DBMSG_RESPONSE_SETPERSONRANK",
                                     &DoMsg_DBMSG_RESPONSE_SETPERSONRANK),
    DBRow<sDBResponse_BeRank>(DBMSG_RESPONSE_BERANK, "DBMSG_RESPONSE_BERANK", &DoMsg_DBMSG_RESPONSE_BERANK),
    DBRow<sDBResponse_DeleteCandidates>(DBMSG_RESPONSE_DELETECANDIDATES, "DBMSG_RESPONSE_DELETECANDIDATES",
                                        &DoMsg_DBMSG_RESPONSE_DELETECANDIDATES),
    DBRow<sDBResponse_ResignRank>(DBMSG_RESPONSE_RESIGNRANK, "DBMSG_RESPONSE_RESIGNRANK", &DoMsg_DBMSG_RESPONSE_RESIGNRANK),
};

}  // namespace

// The table has static storage, so the rows stay valid for as long as the program runs.
ServerDBRows VillagePostDBRows() { return kRows; }
