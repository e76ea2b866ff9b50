#pragma once
// What the characters ask of the map grid, the map manager, combat, the game systems, the server
// core and the client core. The owners install their own answers; until then no map takes a mark,
// no map is found, no bullet flies, no war runs, no name or person is known and the mouse points at
// no character.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltMapCommon;  // a map of the world (the map grid)
struct sDamageInfo;

struct cltCharServices {
    // ---- the map grid ----
    // ORs bits into the collision word of a tile.
    std::function<void(cltMapCommon* map, SI32 x, SI32 y, UI32 bits)> SetCollision;
    // Clears the character bits of a tile's collision word.
    std::function<void(cltMapCommon* map, SI32 x, SI32 y)> ClearCharBits;
    // Writes an id into, and clears, the character layer of a tile.
    std::function<void(cltMapCommon* map, SI32 id, SI32 x, SI32 y)> SetCharAt;
    std::function<void(cltMapCommon* map, SI32 x, SI32 y)> ClearCharAt;
    // The map type the map was loaded from.
    std::function<SI32(const cltMapCommon* map)> GetMapTypeUnique;

    // ---- the map manager ----
    // The map of a map index; null when none is loaded there.
    std::function<cltMapCommon*(SI32 mapIndex)> GetMap;
    // The map manager's per-frame step.
    std::function<void()> MapManagerAction;
    std::function<SI32(SI32 mapIndex)> GetVillageUnique;
    // The name of a map index; null when it has none.
    std::function<const char*(SI32 mapIndex)> GetMapName;

    // ---- combat ----
    // Fires a bullet from a tile and pixel point at a target; the bullet's place, 0 when none.
    std::function<SI32(cltMapCommon* map, SI32 bulletKind, SI32 shooterId, SI32 power, SI32 fromX, SI32 fromY,
                       SI32 fromPixelX, SI32 fromPixelY, const sDamageInfo& target, SI32 toPixelX, SI32 toPixelY)>
        SetBullet;

    // ---- game systems ----
    // The black-army war's state flag is 1.
    std::function<bool()> IsBlackWarRunning;
    // A village's position on the world map (map 0); false when the village does not exist.
    std::function<bool(SI32 village, SI32& x, SI32& y)> GetVillageWorldPos;
    // The arena of a match map revives a dead person by its own rule.
    std::function<void(SI32 mapIndex, SI32 personId)> ArenaRevive;
    // Gives a spawned character's slot back to the village guard spawner.
    std::function<void(SI32 village, SI32 slot, SI32 leader)> ReleaseGuardSlot;

    // ---- the server core ----
    // The server's name hash (a name to two numbers, the second the character's id) and person hash
    // (a person id to an id), filled as persons log in.
    std::function<bool(const char* name, SI32& id)> FindNameHash;
    std::function<bool(SI32 personId, SI32& id)> FindPersonHash;

    // ---- the client core ----
    // The id of the character under the mouse cursor, 0 for none.
    std::function<SI32()> GetPointedCharId;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("SetCollision", static_cast<bool>(SetCollision));
        visit("ClearCharBits", static_cast<bool>(ClearCharBits));
        visit("SetCharAt", static_cast<bool>(SetCharAt));
        visit("ClearCharAt", static_cast<bool>(ClearCharAt));
        visit("GetMapTypeUnique", static_cast<bool>(GetMapTypeUnique));
        visit("GetMap", static_cast<bool>(GetMap));
        visit("MapManagerAction", static_cast<bool>(MapManagerAction));
        visit("GetVillageUnique", static_cast<bool>(GetVillageUnique));
        visit("GetMapName", static_cast<bool>(GetMapName));
        visit("SetBullet", static_cast<bool>(SetBullet));
        visit("IsBlackWarRunning", static_cast<bool>(IsBlackWarRunning));
        visit("GetVillageWorldPos", static_cast<bool>(GetVillageWorldPos));
        visit("ArenaRevive", static_cast<bool>(ArenaRevive));
        visit("ReleaseGuardSlot", static_cast<bool>(ReleaseGuardSlot));
        visit("FindNameHash", static_cast<bool>(FindNameHash));
        visit("FindPersonHash", static_cast<bool>(FindPersonHash));
        visit("GetPointedCharId", static_cast<bool>(GetPointedCharId));
    }
};

// The one set the characters ask.
cltCharServices& CharServices();
