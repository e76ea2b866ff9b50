#pragma once
// What the character parameters ask of owners that are not built yet: the blessing magic of combat
// (the guilds, the villages' event statues and the naming quests are asked through their service
// interfaces). Until its owner installs its answer no blessing adds life.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCharCommon;

struct cltCharParamServices {
    // ---- combat ----
    // The life bonus of the character's running blessing.
    std::function<SI32(const cltCharCommon& character)> GetBlessLifeBonus;

    SI32 BlessLifeBonus(const cltCharCommon& character) const {
        return GetBlessLifeBonus ? GetBlessLifeBonus(character) : 0;
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetBlessLifeBonus", static_cast<bool>(GetBlessLifeBonus));
    }
};

// The one set the parameters ask.
cltCharParamServices& CharParamServices();

// Installs the parameters' own answers into the hook sets of the lower layers: the kind queries'
// attack values and the player's skill level, and the summon parameters of the item manager's
// summon equipment test. The shared create step calls it once the character table exists.
void InstallCharParamAnswers();
