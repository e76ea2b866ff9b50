#pragma once
// What the characters ask of combat and the server core (the black-army war, the arenas and the
// client core are asked through their service interfaces, the villages directly). The owners install
// their own answers; until then no bullet flies and no name or person is known.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltMapCommon;  // a map of the world (the map grid)
struct sDamageInfo;

// The attack that lands: attack type, raw power and magic kind (0 for a weapon's strike).
struct sAttackInfo {
    SI32 siAttackType;
    SI32 siPower;
    SI32 siMagicKind;
};
static_assert(sizeof(sAttackInfo) == 12);

struct cltCharServices {
    // ---- combat ----
    // Fires a bullet from a tile and pixel point at a target; the bullet's place, 0 when none.
    std::function<SI32(cltMapCommon* map, SI32 bulletKind, SI32 shooterId, SI32 power, SI32 fromX, SI32 fromY,
                       SI32 fromPixelX, SI32 fromPixelY, const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY)>
        SetBullet;

    // ---- the server core ----
    // The server's name hash (a name to two numbers, the second the character's id) and person hash
    // (a person id to an id), filled as persons log in.
    std::function<bool(const char* name, SI32& id)> FindNameHash;
    std::function<bool(SI32 personId, SI32& id)> FindPersonHash;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SetBullet", static_cast<bool>(SetBullet));
        visit("FindNameHash", static_cast<bool>(FindNameHash));
        visit("FindPersonHash", static_cast<bool>(FindPersonHash));
    }
};

// The one set the characters ask.
cltCharServices& CharServices();
