#pragma once
// The battle rules as the game's main object runs them: the world, the kill rewards and the war kills
// answer what the managers above the rules hold (the ministers, the server event, the event times,
// the four-leaf product list, the parties, the NPC groups, the monster attack).
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/combat/cltBattleWorld.h"
#include "common/combat/cltDamageRules.h"
#include "common/combat/cltKillRewards.h"
#include "common/combat/cltPVPEnd.h"
#include "common/logic/cltGameBattleWorld.h"

class cltGameKillRewards : public cltKillRewards {
public:
    cltGameKillRewards(cltCommonLogic& main, cltBattleWorld& world) : cltKillRewards(main, world), m_game(main) {}
    bool IsFourLeafItem(SI32 unique) override;
    // The party manager's rule and turns; a missing party has no rule and nobody's turn.
    SI32 PartyItemRule(SI32 partyIndex) override;
    SI32 NextItemTaker(SI32 partyIndex, const SI32* ids, SI32 count) override;

private:
    cltCommonLogic& m_game;
};

class cltGamePVPEnd : public cltPVPEnd {
public:
    cltGamePVPEnd(cltCommonLogic& main, cltBattleWorld& world) : cltPVPEnd(main, world), m_game(main) {}
    void CountMonsterAttackKill(SI32 kind) override;
    void CountServerEventQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId) override;
    void CountVillageEventKill(SI32 village, SI32 slot, SI32 deadId) override;
    void RecordServerEventPoints(SI32 personId, SI64 points) override;
    // The NPC groups top up a raccoon hideout.
    void TopUpInstanceMonsters(SI32 mapIndex) override;

private:
    cltCommonLogic& m_game;
};

class cltGameBattleRules : public cltBattleRules {
public:
    cltGameBattleRules(cltCommonLogic& main, cltBattleWorld& world) : cltBattleRules(main, world), m_game(main), m_world(world) {}

protected:
    std::unique_ptr<cltKillRewards> MakeRewards() override;
    std::unique_ptr<cltPVPEnd> MakePVPEnd() override;

private:
    cltCommonLogic& m_game;
    cltBattleWorld& m_world;
};
