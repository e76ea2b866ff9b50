/*
 * Runs the server event's quest, daily buff, rank lookups and kill records. The quest object
 * exists only where the program runs as the server, so progress reported elsewhere is dropped. A
 * quest goes from running to cleared through AddProgress, and Set or Rebuild starts it again. The
 * daily buff is chosen here but sent to the database as a request.
 */
#include "common/systems/cltServerEventManager.h"

#include <limits>

#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/protocol/DbMsg9000ServerEvent.h"
#include "common/services/ServerCore.h"
#include "platform/Random.h"

// ---- the quest ----

void cltServerEventQuest::Set(const sServerEventQuestRecord& record) {
    clRecord = record;
    siReached = 0;
    siState = STATE_RUNNING;
}

void cltServerEventQuest::Rebuild(SI16 serverUnique, const sServerEventQuestRecord& record, const sStored& stored,
                                  UI32 startClock) {
    // Set comes first because it puts the reached amount and the state back to a fresh running
    // quest.
    Set(record);
    clStored = stored;
    siServerUnique = serverUnique;
    uiStartClock = startClock;
}

bool cltServerEventQuest::AddProgress(SI32 kind, SI32 value, SI32 amount) {
    if (siState != STATE_RUNNING || amount <= 0 || kind < kFirstKind || kind > kLastKind) return false;
    if (kind != clRecord.siKind) return false;
    if (clRecord.siParam1 != 0 && clRecord.siParam1 != value) return false;
    // The sum stops at the SI32 maximum instead of overflowing: with 2147483640 reached, room is
    // 7, so an amount of 10 adds 7.
    const SI32 room = std::numeric_limits<SI32>::max() - siReached;
    siReached += amount < room ? amount : room;
    if (siReached >= clRecord.siNeedAmount) siState = STATE_CLEARED;
    return true;
}

// ---- the manager ----

cltServerEventManager::cltServerEventManager() {
    // the event's quest runs on the server; the client shows what it is sent
    if (pclClient && pclClient->siProgramMode == PROGRAMMODE_SERVER) pclQuest = std::make_unique<cltServerEventQuest>();
}

cltServerEventManager::~cltServerEventManager() = default;

void cltServerEventManager::SetBufType(SI32 type) {
    if (type >= 0 && type <= kLastBufType) siBufType = static_cast<SI16>(type);
}

SI16 cltServerEventManager::ChooseDailyBuf(bool firstRanked) {
    // The added 1 keeps 0 free to mean no buff: a random 13 leaves 3 and gives buff 4.
    const SI16 type = firstRanked ? static_cast<SI16>(1 + platform::GameRand() % kLastBufType) : 0;
    if (!firstRanked) siBufType = 0;
    const sDBRequest_SetDailyBuf request(static_cast<SI16>(MainService<cltServerCore>().GetServerValue()), type);
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);  // a lost request is the link's to log
    return type;
}

void cltServerEventManager::SetEventState(SI32 state) {
    if (state >= kFirstEventState && state <= kLastEventState) siEventState = state;
}

bool cltServerEventManager::HoldsPlace(SI32 server, SI32 place) const {
    // The test above 0 keeps server 0 from matching a place whose edition is 0.
    return server > 0 && clRankInfo.clServerRank[place].siEdition == server;
}

void cltServerEventManager::CountQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId) {
    if (mark == 4) siQuestKills[0] += amount;
    if (mark == 5) siQuestKills[1] += amount;
    // Every mark is recorded, but only 4 and 5 are totalled. The totals go on growing after Keep
    // drops the oldest record.
    Keep(clQuestKills, sQuestKill{mark, amount, deadId, scorerId});
}

UI32 cltServerEventManager::GetEventStartTime(SI32) {
    NotBuilt("cltServerEventManager::GetEventStartTime");
    return 0;
}

void cltServerEventManager::AddEventQuestProgress(SI32 type, SI32 value, SI32 amount) {
    if (pclQuest) pclQuest->AddProgress(type, value, amount);
}

void cltServerEventManager::ReportEventInstanceResult(SI32, const cltInstanceMapState&) {
    NotBuilt("cltServerEventManager::ReportEventInstanceResult");
}
