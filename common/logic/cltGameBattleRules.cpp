#include "common/logic/cltGameBattleRules.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/logic/StandInManagers.h"
#include "common/systems/cltVillageEvents.h"

bool cltGameKillRewards::IsFourLeafItem(SI32 unique) {
    const cltFourLeafManager* list = MainManager<cltFourLeafManager>(&m_game);
    return list && list->IsFirstTenItem(unique);
}

void cltGamePVPEnd::CountMonsterAttackKill(SI32 kind) {
    cltMonsterAttackEvent* event = MainManager<cltMonsterAttackEvent>(&m_game);
    if (event && event->IsRunning()) event->OnKill(kind);
}

std::unique_ptr<cltKillRewards> cltGameBattleRules::MakeRewards() {
    return std::make_unique<cltGameKillRewards>(m_game, m_world);
}

std::unique_ptr<cltPVPEnd> cltGameBattleRules::MakePVPEnd() { return std::make_unique<cltGamePVPEnd>(m_game, m_world); }
