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
