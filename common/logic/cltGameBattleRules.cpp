#include "common/logic/cltGameBattleRules.h"

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltVillageEvents.h"

SI32 cltGameBattleWorld::MinisterStealLimit() {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(&m_game);
    const cltHyungzo* justice = ministers ? ministers->GetHyungzo() : nullptr;
    return justice && justice->HasInfo() ? justice->clInfo.uiStealLimit : 0;
}

bool cltGameBattleWorld::IsFirstRankedServer() {
    const cltServerEventManager* event = MainManager<cltServerEventManager>(&m_game);
    return event && event->IsFirstRankServer(MainService<cltServerCore>().GetServerValue());
}

bool cltGameBattleWorld::IsSecondRankedServer() {
    const cltServerEventManager* event = MainManager<cltServerEventManager>(&m_game);
    return event && event->IsSecondRankServer(MainService<cltServerCore>().GetServerValue());
}

bool cltGameKillRewards::IsFourLeafItem(SI32 unique) {
    const cltFourLeafManager* list = MainManager<cltFourLeafManager>(&m_game);
    return list && list->IsFirstTenItem(unique);
}

void cltGamePVPEnd::CountMonsterAttackKill(SI32 kind) {
    cltMonsterAttackEvent* event = MainManager<cltMonsterAttackEvent>(&m_game);
    if (event && event->IsRunning()) event->OnKill(kind);
}

void cltGamePVPEnd::CountServerEventQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId) {
    if (cltServerEventManager* event = MainManager<cltServerEventManager>(&m_game))
        event->CountQuestKill(mark, amount, deadId, scorerId);
}

void cltGamePVPEnd::CountVillageEventKill(SI32 village, SI32 slot, SI32 deadId) {
    if (cltMofuMofuEvent* event = MainManager<cltMofuMofuEvent>(&m_game)) event->OnKill(village, slot, deadId);
}

void cltGamePVPEnd::RecordServerEventPoints(SI32 personId, SI64 points) {
    if (cltServerEventManager* event = MainManager<cltServerEventManager>(&m_game))
        event->RecordPoints(personId, points);
}

std::unique_ptr<cltKillRewards> cltGameBattleRules::MakeRewards() {
    return std::make_unique<cltGameKillRewards>(m_game, m_world);
}

std::unique_ptr<cltPVPEnd> cltGameBattleRules::MakePVPEnd() { return std::make_unique<cltGamePVPEnd>(m_game, m_world); }
