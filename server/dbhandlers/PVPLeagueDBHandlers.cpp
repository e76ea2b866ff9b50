/*
 * Applies the database's PVP league answers to the characters online and passes the results on to
 * their clients. Each handler copies its record out of the raw bytes, looks up the character, and
 * drops what it cannot deliver when that character is gone. A match result goes on to the league
 * manager, while the record, page and grade answers end in a message to one client. The idle check
 * at log-in also sends a request of its own back to the database. The table at the end ties each
 * message type to its record type and handler.
 */
#include "server/dbhandlers/PVPLeagueDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDate.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg9000PVPLeague.h"
#include "common/protocol/SentBodies.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "server/core/ServerApi.h"
#include "server/dbhandlers/DBFrame.h"

// The log-in record is copied byte for byte into this struct, so the build stops if the two sizes
// drift apart.
static_assert(sizeof(sPVPLeagueInfo) == kPVPLeagueRecordSize);

namespace {

constexpr SI32 kIdleDays = 3;
constexpr SI32 kIdleGradeFrom = 5;  // grades above it fall by it
constexpr SI32 kGradeSession = 4;

// Only the date goes in, so differences count calendar days: from 23:50 on the 1st to 00:10 on the
// 4th is 3.
SI32 DayNumber(const platform::SYSTEMTIME& t) {
    NDate date;
    date.Set(t.wYear, static_cast<UI8>(t.wMonth), static_cast<UI8>(t.wDay));
    return date.GetDayNumber();
}

// 9067: both players' last match, then the league's result step for the first of the pair.
void DoMsg_DBMSG_RESPONSE_PVPLEAGUE_RESULT(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PVPLeagueResult>(record);
    cltPVPLeagueManager* league = MainManager<cltPVPLeagueManager>(server);
    if (!league) return;
    // The players are looked up one by one, so one being offline does not keep the other from
    // getting the date.
    for (SI32 person : {r.siPersonID, r.siOpponentPersonID})
        if (cltCharServer* c = DBOnlinePerson(server, person)) c->SetPVPDates(r.clTime);
    // The result is told from siPersonID's side, and a loss swaps the pair. With persons 7 and 9,
    // a win calls OnResult(7, 9, WIN) and a loss OnResult(9, 7, LOSS). An unknown result leaves
    // only the dates changed.
    switch (r.siResult) {
        case PVPLEAGUE_RESULT_WIN: league->OnResult(r.siPersonID, r.siOpponentPersonID, PVPLEAGUE_RESULT_WIN); break;
        case PVPLEAGUE_RESULT_LOSS: league->OnResult(r.siOpponentPersonID, r.siPersonID, PVPLEAGUE_RESULT_LOSS); break;
        case PVPLEAGUE_RESULT_DRAW: league->OnResult(r.siPersonID, r.siOpponentPersonID, PVPLEAGUE_RESULT_DRAW); break;
        default: break;
    }
}

// 9069: the record at log-in; a player idle for three days or more above grade 5 falls 5 grades.
// The client gets the record as the database sent it.
void DoMsg_DBMSG_RESPONSE_PVPLEAGUEINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PVPLeagueInfo>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c || !c->GetPVPLeagueInfo()) return;
    sPVPLeagueInfo info;
    std::memcpy(static_cast<void*>(&info), r.uiRecord, sizeof info);
    c->SetPVPLeagueInfo(info);
    const SI32 last = DayNumber(info.clLastResult);
    // A last day number of 0 or less never counts as idle. Grade 6 falls to 1 and grade 5 stays,
    // so the fall cannot take a grade below 1.
    if (last > 0 && DayNumber(server->sTime) - last >= kIdleDays && info.uiGrade > kIdleGradeFrom) {
        c->SetPVPDates(server->sTime);
        // The fall is only requested here; the character's own grade is changed in the 9077
        // handler by SetPVPGrade.
        sDBRequest_PVPLeagueGrade fall;
        fall.clHeader.uiSize = sizeof fall;
        fall.clHeader.uiType = DBMSG_REQUEST_PVPLEAGUE_GRADE;
        fall.siPersonID = r.siPersonID;
        fall.siGrade = info.uiGrade - kIdleGradeFrom;
        fall.clTime = server->sTime;
        server->SendDBMsg(kGradeSession, &fall, sizeof fall);
    }
    SendAnswer<GAMEMSG_RESPONSE_PVPLEAGUE_INFO>(*c, r.uiRecord);
}

// 9071: the league page, to the character that asked (and, when named, still holds the person).
void DoMsg_DBMSG_RESPONSE_PVPLEAGUEPAGE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PVPLeaguePage>(record);
    cltCharServer* c = DBCharOfId(server, r.siCharID);
    cltCharManager* cm = MainManager<cltCharManager>(server);
    // Person 0 skips the ownership check. For a named person the check needs the character
    // manager, so without one the page is dropped.
    if (!c || (r.siPersonID != 0 && (!cm || cm->CharIdFromPersonId(r.siPersonID) != r.siCharID))) return;
    cltGameMsgResponse_PVPLeaguePage body;
    std::memcpy(body.siValue, r.siValue, sizeof body.siValue);
    std::memcpy(body.uiTop, r.uiTop, sizeof body.uiTop);
    std::memcpy(body.uiList, r.uiList, sizeof body.uiList);
    SendAnswer<GAMEMSG_RESPONSE_PVPLEAGUE_DIALOG>(*c, body);
}

// 9077: a new grade and its time.
void DoMsg_DBMSG_RESPONSE_PVPLEAGUEGRADE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_PVPLeagueGrade>(record);
    cltCharServer* c = DBOnlinePerson(server, r.siPersonID);
    if (!c) return;
    c->SetPVPGrade(r.uiGrade);
    c->SetPVPDates(r.clTime);
    const SI16 grade = static_cast<SI16>(r.uiGrade);
    SendAnswer<GAMEMSG_RESPONSE_PVPLEAGUE_GRADE>(*c, grade);
}

// The constant's name gives the type, the row's text and the handler, so a handler must be called
// DoMsg_ followed by exactly that name.
#define LEAGUE_ROW(Record, type) DBRow<Record>(type, #type, &DoMsg_##type)
const sServerDBRow kRows[] = {
    LEAGUE_ROW(sDBResponse_PVPLeagueResult, DBMSG_RESPONSE_PVPLEAGUE_RESULT),
    LEAGUE_ROW(sDBResponse_PVPLeagueInfo, DBMSG_RESPONSE_PVPLEAGUEINFO),
    LEAGUE_ROW(sDBResponse_PVPLeaguePage, DBMSG_RESPONSE_PVPLEAGUEPAGE),
    LEAGUE_ROW(sDBResponse_PVPLeagueGrade, DBMSG_RESPONSE_PVPLEAGUEGRADE),
};
#undef LEAGUE_ROW

}  // namespace

ServerDBRows PVPLeagueDBRows() { return kRows; }
