#pragma once
// What the characters ask of the game systems and the client core. The owners install their own
// answers; until then no war runs, the mouse points at no character and no speech balloon shows.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class CDrawChatSurface;

// The attack that lands: attack type, raw power and magic kind (0 for a weapon's strike).
struct sAttackInfo {
    SI32 siAttackType;
    SI32 siPower;
    SI32 siMagicKind;
};
static_assert(sizeof(sAttackInfo) == 12);

struct cltCharServices {
    // ---- game systems ----
    // The black-army war's state flag is 1.
    std::function<bool()> IsBlackWarRunning;
    // A village's position on the world map (map 0); false when the village does not exist.
    std::function<bool(SI32 village, SI32& x, SI32& y)> GetVillageWorldPos;
    // The arena of a match map revives a dead person by its own rule.
    std::function<void(SI32 mapIndex, SI32 personId)> ArenaRevive;

    // ---- the client core ----
    // The id of the character under the mouse cursor, 0 for none.
    std::function<SI32()> GetPointedCharId;
    // The client's shared scratch surface of the speech balloons; balloons show nothing without it.
    CDrawChatSurface* pclChatSurface = nullptr;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsBlackWarRunning", static_cast<bool>(IsBlackWarRunning));
        visit("GetVillageWorldPos", static_cast<bool>(GetVillageWorldPos));
        visit("ArenaRevive", static_cast<bool>(ArenaRevive));
        visit("GetPointedCharId", static_cast<bool>(GetPointedCharId));
        visit("pclChatSurface", pclChatSurface != nullptr);
    }
};

// The one set the characters ask.
cltCharServices& CharServices();
