#pragma once
// What the sound manager asks of the client core: the game-state word (9 is the in-game state, in
// which effects are heard from the player's place). The client installs its own; until then no game
// runs and every effect is heard centred.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

constexpr SI32 GAMESTATUS_INGAME = 9;

struct cltSoundServices {
    std::function<SI32()> GetGameStatus;

    SI32 GameStatus() const { return GetGameStatus ? GetGameStatus() : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetGameStatus", static_cast<bool>(GetGameStatus));
    }
};

// The one set the sound manager asks.
cltSoundServices& SoundServices();
