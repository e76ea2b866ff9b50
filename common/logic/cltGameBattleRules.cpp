/*
 * Connects the battle rules to the game's managers. Queries look their manager up at the time of
 * the call and answer 0 or false without it, and the kill notices are then dropped. The two
 * factory methods at the end supply the game's own reward and war-end objects, built on the same
 * main object and battle world.
 */
#include "common/logic/cltGameBattleRules.h"

#include "NLib/Managers.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/logic/StandInManagers.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltEventTimeManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/systems/cltNPCGroupManager.h"
#include "common/systems/cltPartyManager.h"
#include "common/systems/cltVillageEvents.h"

SI32 cltGameBattleWorld::MinisterStealLimit() {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>(&m_game);
    const cltHyungzo* justice = ministers ? ministers->GetHyungzo() : nullptr;
    // The limit is read only once the ministry's record has arrived; until then the answer is 0.
    return justice && justice->HasInfo() ? justice->clInfo.uiStealLimit : 0;
}

bool cltGameBattleWorld::IsFirstRankedServer() {
    const cltServerEventManager* event = MainManager<cltServerEventManager>(&m_game);
    // The manager is tested first, so the server core is not asked for its number when there is no
    // event manager to compare it with.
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

SI32 cltGameBattleWorld::EventPercent(const char* name) {
    const cltEventTimeManager* events = MainManager<cltEventTimeManager>(&m_game);
    const sEventTimeInfo* event = events && name ? events->GetEvent(name) : nullptr;
    return event ? event->siBonus : 0;
}

SI32 cltGameKillRewards::PartyItemRule(SI32 partyIndex) {
    const cltPartyManager* parties = MainManager<cltPartyManager>(&m_game);
    const cltParty* party = parties ? parties->GetParty(partyIndex) : nullptr;
    return party ? party->GetItemRule() : 0;
}

// Characters are known here by id, but the party takes its turns by unique. The ids are
// translated, the party picks one unique, and that is translated back to an id; 0 means that
// nobody was picked.
SI32 cltGameKillRewards::NextItemTaker(SI32 partyIndex, const SI32* ids, SI32 count) {
    const cltPartyManager* parties = MainManager<cltPartyManager>(&m_game);
    cltParty* party = parties ? parties->GetParty(partyIndex) : nullptr;
    cltCharManager* chars = MainManager<cltCharManager>(&m_game);
    // The upper bound on count protects the fixed array below, which has room for MAX_PARTY_MEMBER
    // uniques.
    if (!party || !chars || !ids || count < 1 || count > MAX_PARTY_MEMBER) return 0;
    SI32 uniques[MAX_PARTY_MEMBER];
    for (SI32 i = 0; i < count; ++i) {
        const cltCharCommon* c = chars->IsValidCharId(ids[i]) ? chars->GetChar(ids[i]) : nullptr;
        // An id without a character gets 0 and keeps its place: if the second of three ids is
        // invalid, the party still receives three values, with 0 in the middle.
        uniques[i] = c ? c->GetCharUnique() : 0;
    }
    const SI32 unique = party->PickInTurn(uniques, count);
    return unique > 0 ? chars->CharIdFromUnique(unique) : 0;
}

void cltGamePVPEnd::CountMonsterAttackKill(SI32 kind) {
    cltMonsterAttackEvent* event = MainManager<cltMonsterAttackEvent>(&m_game);
    // Kills count only while the event runs; outside it the call does nothing.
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

void cltGamePVPEnd::TopUpInstanceMonsters(SI32 mapIndex) {
    if (cltNPCGroupManager* groups = MainManager<cltNPCGroupManager>(&m_game)) groups->RefillHideout(mapIndex);
}

std::unique_ptr<cltKillRewards> cltGameBattleRules::MakeRewards() {
    // The new object keeps references to the main object and the world, so both must outlive it.
    return std::make_unique<cltGameKillRewards>(m_game, m_world);
}

std::unique_ptr<cltPVPEnd> cltGameBattleRules::MakePVPEnd() { return std::make_unique<cltGamePVPEnd>(m_game, m_world); }
