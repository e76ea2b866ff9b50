#pragma once
// What the kind queries ask of the game systems: the NPC-group table and the villages' structure
// units. Those subsystems install their answers; until then no kind belongs to an NPC group and no
// village has a structure unit.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltKindQueryServices {
    // The NPC-group table: the level of a kind (0 when it is in no group), and the distinct kinds of
    // the groups whose level lies in low..high (at most `capacity`, their number returned).
    std::function<SI32(SI32 kind)> GetNPCGroupLevel;
    std::function<SI32(SI32 low, SI32 high, SI32* kinds, SI32 capacity)> GetNPCGroupKinds;
    // The village level held by a village's structure unit; false when the village has no unit.
    std::function<bool(SI32 village, SI32& villageLevel)> GetVillageLevel;

    SI32 NPCGroupLevel(SI32 kind) const { return GetNPCGroupLevel ? GetNPCGroupLevel(kind) : 0; }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("GetNPCGroupLevel", static_cast<bool>(GetNPCGroupLevel));
        visit("GetNPCGroupKinds", static_cast<bool>(GetNPCGroupKinds));
        visit("GetVillageLevel", static_cast<bool>(GetVillageLevel));
    }
};

// The one set the kind queries ask.
cltKindQueryServices& KindQueryServices();
