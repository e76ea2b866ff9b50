#pragma once
// The battle world of the game, apart from the rules so that the main object's header holds it
// without the damage, reward and war-end rules.
#include "NLib/NDataTypes.h"
#include "common/combat/cltBattleWorld.h"

// The battle world of the game: the minister's limit and the server event's places come from their
// managers.
class cltGameBattleWorld : public cltBattleWorld {
public:
    explicit cltGameBattleWorld(cltCommonLogic& main) : m_game(main) {}
    // The justice ministry's setting as the database gave it; 0 (the least limit) before.
    SI32 MinisterStealLimit() override;
    // This server's number (the server core's value) in the server event's ranking.
    bool IsFirstRankedServer() override;
    bool IsSecondRankedServer() override;
    // The event record's percent (0 for an unknown event or without the event-time manager).
    SI32 EventPercent(const char* name) override;

private:
    cltCommonLogic& m_game;
};
