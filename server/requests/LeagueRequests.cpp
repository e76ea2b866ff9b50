/*
 * Lets a player see the league record, reserve a place, withdraw and confirm. The record is asked
 * of the database, while reservations are kept by the league manager, which is looked up for each
 * request and may be absent. The event periods are the gate: joining and confirming need the
 * reservation period, withdrawing is open in the match period too, and the record can be asked for
 * at any time.
 */
#include "server/requests/LeagueRequests.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg8100EventRequests.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "server/core/ServerApi.h"
#include "server/requests/RequestConventions.h"

namespace {

// A mask for clStatus.siStatus, not a state number: other bits may be set beside it.
constexpr SI32 kPrisonBit = 32;
constexpr SI32 kReservedQuestCondition = 195;
constexpr SI32 kReservationAdded = 1;

cltCharServer* ServerChar(cltServer* s, SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars ? chars->GetCharServer(id) : nullptr;
}
// Without an event manager no period counts as running, so the handlers that ask here stay shut.
bool During(cltServer* s, const char* event) {
    cltEventTimeManager* events = MainManager<cltEventTimeManager>(s);
    return events && events->IsEventTime(event, &s->sTime);
}
cltPVPLeagueManager* League(cltServer* s) { return MainManager<cltPVPLeagueManager>(s); }

void DoMsg_GAMEMSG_REQUEST_PVPLEAGUE_DIALOG(cltServer* server, const UI8*, SI32 senderId) {
    cltCharServer* c = ServerChar(server, senderId);
    if (!c) return;
    sDBRequest_PVPLeagueInfo r;
    r.clHeader.uiSize = sizeof r;
    r.clHeader.uiType = DBMSG_REQUEST_PVPLEAGUE_INFO;
    r.siPersonID = c->GetPersonID();
    r.siCharID = senderId;
    SendDBRequest(server, 0, &r);
}

void DoMsg_GAMEMSG_REQUEST_PVPLEAGUE_JOIN(cltServer* server, const UI8*, SI32 senderId) {
    cltPVPLeagueManager* league = League(server);
    if (!league || !During(server, cltPVPLeagueManager::kReserveEvent)) return;
    cltCharServer* c = ServerChar(server, senderId);
    if (!c || (c->clStatus.siStatus & kPrisonBit)) return;
    // A level equal to the limit is enough: with a limit of 50, level 50 joins and 49 does not.
    if (static_cast<SI64>(c->GetLevel()) < server->GetGlobalValue("GV_PVPLeague_LimitLevel")) return;
    SI32 grade = c->GetPVPGrade();
    // Grade 0 means the player has no league record yet. One is ordered from the database, and the
    // reservation goes on at once with the start grade instead of waiting for the answer; without
    // the assignment below, Reserve would be given grade 0.
    if (grade == 0) {
        sDBRequest_PVPLeagueCreate r;
        r.clHeader.uiSize = sizeof r;
        r.clHeader.uiType = DBMSG_REQUEST_PVPLEAGUE_GRADE;
        r.siPersonID = c->GetPersonID();
        r.siGrade = PVPLEAGUE_START_GRADE;
        r.clTime = server->sTime;
        SendDBRequest(server, cltPVPLeagueManager::kSession, &r);
        grade = PVPLEAGUE_START_GRADE;
    }
    // The quest count rises on this one result, so a join that adds no reservation earns nothing.
    if (league->Reserve(c->GetPersonID(), grade) == kReservationAdded) c->IncQuestPara(kReservedQuestCondition);
}

void DoMsg_GAMEMSG_REQUEST_PVPLEAGUE_CANCEL(cltServer* server, const UI8*, SI32 senderId) {
    cltPVPLeagueManager* league = League(server);
    if (!league || !(During(server, cltPVPLeagueManager::kReserveEvent) || During(server, cltPVPLeagueManager::kMatchEvent)))
        return;
    if (cltCharServer* c = ServerChar(server, senderId)) league->Withdraw(c->GetPersonID());
}

void DoMsg_GAMEMSG_REQUEST_EVENT_ANSWER(cltServer* server, const UI8* msg, SI32 senderId) {
    cltPVPLeagueManager* league = League(server);
    if (!league || !During(server, cltPVPLeagueManager::kReserveEvent)) return;
    if (cltCharServer* c = ServerChar(server, senderId))
        league->ConfirmReservation(c->GetPersonID(), MsgValue<UI8>(msg, kPacketHeaderSize) != 0);
}

// The name is both quoted as the row's text and pasted onto the handler's prefix, so a handler
// must be named to match or its row does not compile.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_PVPLEAGUE_DIALOG, PVPLEAGUE_DIALOG, 0),
    ROW(GAMEMSG_REQUEST_PVPLEAGUE_JOIN, PVPLEAGUE_JOIN, 0),
    ROW(GAMEMSG_REQUEST_PVPLEAGUE_CANCEL, PVPLEAGUE_CANCEL, 0),
    ROW(GAMEMSG_REQUEST_EVENT_ANSWER, EVENT_ANSWER, sizeof(sMsgEventAnswer)),
};
#undef ROW

}  // namespace

ServerRequestRows LeagueRequestRows() { return kRows; }
