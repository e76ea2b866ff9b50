/*
 * Small lookups and actions that the village handlers use to reach game state. The lookups return
 * null when the server, manager or unit is missing, so callers test the pointer before using it.
 * The remaining helpers act through the server or a character and need valid ones.
 */
#include "server/dbhandlers/VillageDBShared.h"

#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltRankManager.h"
#include "server/core/ServerApi.h"

namespace {
}

cltCityHallUnit* HeldCityHall(cltServer* server, SI32 village) {
    cltCityHallManager* halls = server ? MainManager<cltCityHallManager>(server) : nullptr;
    // The village number is checked before the manager is asked, so a number out of range taken
    // from a database record ends as null.
    return halls && IsVillageUnique(village) ? halls->GetCityHallUnit(village) : nullptr;
}

cltCityHallUnit* LookedUpCityHall(cltServer* server, SI32 village) {
    // The cast gives null both for no unit and for a unit of another type.
    return server ? dynamic_cast<cltCityHallUnit*>(CityHallUnit(server, village)) : nullptr;
}

cltRankManager* Ranks(cltServer* server) { return server ? MainManager<cltRankManager>(server) : nullptr; }

UI32 GameDateWord(const cltServer* server) { return server->clDate.GetWord(); }

// Without person info nothing is changed and no update is flagged.
void SetOwnRank(cltCharServer& c, const sBytePair* rank) {
    cltPersonInfo* person = c.GetPersonInfo();
    if (!person) return;
    if (rank) person->clCharRank.Set(rank->uiFirst, rank->uiSecond);
    else person->clCharRank.Clear();
    c.SetUpdateSwitch(eUpdateKind::Rank, 1, 0);
}

SI32 SendRankLetter(cltServer* server, SI16 kind, const sBytePair& rank, SI32 personId, UI8 government) {
    const sLetterRank letter(kind, rank, GameDateWord(server), government);
    return server->SendLetterMsg(personId, &letter, sizeof letter);
}

void Answer(cltServer* server, SI32 charId, SI32 result) { server->SendServerResponse(0, result, 0, charId); }
void GameLog(cltServer* server) { server->SendGameLog(0, 0); }
