#pragma once
// What the kind queries ask of the characters and the game systems: the player's skill level, the
// attack values of the character parameters, the NPC-group table and the villages' structure units.
// Those subsystems install their answers; until then the player has no skill, the attack values are
// 0, no kind belongs to an NPC group and no village has a structure unit.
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
    // The NPC-group table: the level of a kind (0 when it is in no group), and the distinct kinds of
    // the groups whose level lies in low..high (at most `capacity`, their number returned).
    std::function<SI32(SI32 kind)> GetNPCGroupLevel;
    std::function<SI32(SI32 low, SI32 high, SI32* kinds, SI32 capacity)> GetNPCGroupKinds;
    // The village level held by a village's structure unit; false when the village has no unit.
    std::function<bool(SI32 village, SI32& villageLevel)> GetVillageLevel;

    SI32 PlayerSkillLevel(SI32 skill) const { return GetPlayerSkillLevel ? GetPlayerSkillLevel(skill) : 0; }
    SI32 NPCGroupLevel(SI32 kind) const { return GetNPCGroupLevel ? GetNPCGroupLevel(kind) : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetPlayerSkillLevel", static_cast<bool>(GetPlayerSkillLevel));
        visit("GetCharParamAttack", static_cast<bool>(GetCharParamAttack));
        visit("GetNPCGroupLevel", static_cast<bool>(GetNPCGroupLevel));
        visit("GetNPCGroupKinds", static_cast<bool>(GetNPCGroupKinds));
        visit("GetVillageLevel", static_cast<bool>(GetVillageLevel));
    }
};

// The one set the kind queries ask.
cltKindQueryServices& KindQueryServices();
