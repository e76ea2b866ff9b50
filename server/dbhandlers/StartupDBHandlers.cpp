#include "server/dbhandlers/StartupDBHandlers.h"

#include <cstring>

#include "NLib/Managers.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "server/core/ServerApi.h"
#include "server/core/ServerLog.h"
#include "server/dbhandlers/DBFrame.h"

namespace {

// The four-leaf request goes on this session.
constexpr SI32 kFourLeafSession = 4;
constexpr UI32 kYearBits = 0xFF;

// 5002: the round trip is the absolute difference of the clocks, so a sent time ahead of the
// server's clock still gives a positive delay.
void DoMsg_DBMSG_RESPONSE_DBPING(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DBPing>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    const UI32 diff = server->CurrentClock - static_cast<UI32>(r.siSentClock);
    server->siDBDelay = static_cast<SI32>(diff) < 0 ? 0u - diff : diff;
}

// 5004: the game date (the year's low 8 bits) from the database.
void DoMsg_DBMSG_RESPONSE_GETGAMEDATE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetGameDate>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    server->clDate.Set(static_cast<SI32>(static_cast<UI32>(r.siYear) & kYearBits), static_cast<SI32>(r.uiMonth),
                       static_cast<SI32>(r.uiDay), static_cast<SI32>(r.uiHour), static_cast<SI32>(r.uiMinute));
    server->bGameDateReceived = 1;
}

// 5016: the date step's answer asks for nothing.
void DoMsg_DBMSG_RESPONSE_GAMEDATESTEP(cltServer*, const UI8*) {}

// Whether a character stands on the map object.
bool AnyoneOn(const cltCharManager* chars, const cltMapCommon* map) {
    for (SI32 i = 0; chars; ++i) {
        const SI32 id = chars->GetActiveId(i);
        if (id == 0) return false;
        const cltCharCommon* c = chars->GetChar(id);
        if (c && c->GetMap() == map) return true;
    }
    return false;
}

// 5020: a loaded map whose type changed is loaded again with its new type; empty slots, equal
// types and types of 0 or less stay as they are. The monsters and NPCs on the map go with the old
// object (their groups make them again); a map a person or a summon stands on is kept as it is,
// for its characters hold the object.
void DoMsg_DBMSG_RESPONSE_GETMAPTYPEINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_GetMapTypeInfo>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::NonZero)) return;
    cltCharManager* chars = MainManager<cltCharManager>(server);
    if (cltMapManager* maps = MainManager<cltMapManager>(server)) {
        for (SI32 index = 0; index < kMapTypeInfoCount; ++index) {
            const SI32 type = r.siMapType[index];
            const cltMapCommon* map = maps->GetMap(index);
            if (type <= 0 || !map || map->GetMapTypeUnique() == type) continue;
            if (chars) chars->DeleteNonPersonsOnMap(index);
            if (AnyoneOn(chars, map)) {
                ServerLogError(server, "GETMAPTYPEINFO: map %d keeps its type %d, not %d: characters stand on it",
                               static_cast<int>(index), static_cast<int>(map->GetMapTypeUnique()), static_cast<int>(type));
                continue;
            }
            maps->SetMap(index, nullptr);
            maps->LoadMapByIndex(server, index, type);
        }
    }
    server->bMapTypeReceived = 1;
}

// 5028: a game master's query is answered through the server's response; the start-up's kind
// keeps both counts whatever character asked.
void DoMsg_DBMSG_RESPONSE_NEWUSERNUM(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_NewUserNum>(record);
    if (!PassesDBResult(r.siResult, eDBResultTest::One)) return;
    if (r.siKind >= 1 && r.siKind <= kNewUserNumGMKindLast &&
        DBCharOfPerson(server, r.usAskCharID, static_cast<SI32>(r.uiPersonID)))
        server->SendServerResponse(0, static_cast<SI32>(r.uiFirstCount), static_cast<SI32>(r.uiSecondCount), r.usAskCharID);
    if (r.siKind == kNewUserNumStartupKind) {
        server->siNewUserNum[0] = static_cast<SI32>(r.uiFirstCount);
        server->siNewUserNum[1] = static_cast<SI32>(r.uiSecondCount);
    }
}

// 5030: the start-up information; without a four-leaf item the default one is asked for.
void DoMsg_DBMSG_RESPONSE_DBSTARTINFO(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DBStartInfo>(record);
    if (!PassesDBResult(static_cast<SI32>(r.uiResult), eDBResultTest::One)) return;
    server->siStockOfferingVillage = static_cast<SI32>(r.uiStockOfferingVillage);
    server->siVillageMarkState = r.siVillageMarkState;
    server->siFourLeafUnique = r.siFourLeafUnique;
    if (r.siFourLeafUnique > 0) return;
    sDBRequest_SetFourLeaf request{};
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_SETFOURLEAF;
    request.siItemUnique = kDefaultFourLeafUnique;
    server->SendDBMsg(kFourLeafSession, &request, sizeof request);
}

// 5038: the four-leaf item now in force.
void DoMsg_DBMSG_RESPONSE_SETFOURLEAF(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_SetFourLeaf>(record);
    if (PassesDBResult(static_cast<SI32>(r.uiResult), eDBResultTest::One)) server->siFourLeafUnique = r.siFourLeafUnique;
}

// 9001: the database manager has worked through a step for one init-complete index.
void DoMsg_DBMSG_RESPONSE_DBINITCOMPLETE(cltServer* server, const UI8* record) {
    const auto r = ReadDBRecord<sDBResponse_DBInitComplete>(record);
    if (r.siIndex >= 0 && r.siIndex < kDBInitCompleteCount) server->siDBInitCompleteStep[r.siIndex] = r.siStep;
}

// 9003: the statistics block whole.
void DoMsg_DBMSG_RESPONSE_INITSTATISTICS(cltServer* server, const UI8* record) {
    static_assert(sizeof server->clServerStatistics == kInitStatisticsSize);
    const auto r = ReadDBRecord<sDBResponse_InitStatistics>(record);
    std::memcpy(static_cast<void*>(&server->clServerStatistics), r.uiStatistics, kInitStatisticsSize);
}

const sServerDBRow kRows[] = {
    DBRow<sDBResponse_DBPing>(DBMSG_RESPONSE_DBPING, "DBMSG_RESPONSE_DBPING", &DoMsg_DBMSG_RESPONSE_DBPING),
    DBRow<sDBResponse_GetGameDate>(DBMSG_RESPONSE_GETGAMEDATE, "DBMSG_RESPONSE_GETGAMEDATE",
                                   &DoMsg_DBMSG_RESPONSE_GETGAMEDATE),
    DBRowNoBody(DBMSG_RESPONSE_GAMEDATESTEP, "DBMSG_RESPONSE_GAMEDATESTEP", &DoMsg_DBMSG_RESPONSE_GAMEDATESTEP),
    DBRow<sDBResponse_GetMapTypeInfo>(DBMSG_RESPONSE_GETMAPTYPEINFO, "DBMSG_RESPONSE_GETMAPTYPEINFO",
                                      &DoMsg_DBMSG_RESPONSE_GETMAPTYPEINFO),
    DBRow<sDBResponse_NewUserNum>(DBMSG_RESPONSE_NEWUSERNUM, "DBMSG_RESPONSE_NEWUSERNUM", &DoMsg_DBMSG_RESPONSE_NEWUSERNUM),
    DBRow<sDBResponse_DBStartInfo>(DBMSG_RESPONSE_DBSTARTINFO, "DBMSG_RESPONSE_DBSTARTINFO",
                                   &DoMsg_DBMSG_RESPONSE_DBSTARTINFO),
    DBRow<sDBResponse_SetFourLeaf>(DBMSG_RESPONSE_SETFOURLEAF, "DBMSG_RESPONSE_SETFOURLEAF",
                                   &DoMsg_DBMSG_RESPONSE_SETFOURLEAF),
    DBRow<sDBResponse_DBInitComplete>(DBMSG_RESPONSE_DBINITCOMPLETE, "DBMSG_RESPONSE_DBINITCOMPLETE",
                                      &DoMsg_DBMSG_RESPONSE_DBINITCOMPLETE),
    DBRow<sDBResponse_InitStatistics>(DBMSG_RESPONSE_INITSTATISTICS, "DBMSG_RESPONSE_INITSTATISTICS",
                                      &DoMsg_DBMSG_RESPONSE_INITSTATISTICS),
};

}  // namespace

ServerDBRows StartupDBRows() { return kRows; }
