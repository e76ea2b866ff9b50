#pragma once
// What the kind queries ask of the characters: the player's skill level and the attack values of the
// character parameters (the NPC-group table and the villages' structure units are asked through
// their service interfaces). The characters install their answers; until then the player has no
// skill and the attack values are 0.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltKindInfo;
struct cltKindAbility;

// The two pairs of attack values of the character parameters; the second pair counts with country
// switch 105.
struct cltKindAttackValues {
    SI32 siFirst[2] = {};
    SI32 siSecond[2] = {};
};

struct cltKindQueryServices {
    // The player's total level of a skill, the equipped items included.
    std::function<SI32(SI32 skill)> GetPlayerSkillLevel;
    // The character parameters of a kind at a level, computed from the ability record and the record.
    std::function<cltKindAttackValues(SI32 kind, const cltKindInfo& record, SI32 level, const cltKindAbility& ability)>
        GetCharParamAttack;

    SI32 PlayerSkillLevel(SI32 skill) const { return GetPlayerSkillLevel ? GetPlayerSkillLevel(skill) : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetPlayerSkillLevel", static_cast<bool>(GetPlayerSkillLevel));
        visit("GetCharParamAttack", static_cast<bool>(GetCharParamAttack));
    }
};

// The one set the kind queries ask.
cltKindQueryServices& KindQueryServices();
