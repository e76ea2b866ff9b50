#pragma once
// What the main object's own operations ask of managers above the base library: the map manager's
// current map and its maps, the villages, the level tables, the instance-dungeon table and the item
// manager's windows. Their
// owners install the answers; until then the base answers "none" and skips the step.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

class cltCommonLogic;
struct cltInstanceItem;

struct cltBaseObjectHooks {
    // Whether the map manager exists and holds a current map.
    std::function<bool(const cltCommonLogic* main)> HasCurrentMap;
    // The map editor's village toggle: removes the village manager (the current map told the villages
    // go) and answers true, or builds and loads it again (the map told they are back) and answers false.
    std::function<bool(cltCommonLogic* main)> ToggleVillageManager;
    // LevelUpExp.dat and LevelUpFame.dat.
    std::function<void(cltCommonLogic* main)> LoadLevelTables;
    // The server's level-up reward table.
    std::function<void(cltCommonLogic* main)> LoadLevelUpReward;
    // Every map of the world in the server, map 0 in the map editor, then the post-load step.
    std::function<void(cltCommonLogic* main)> LoadWorldMaps;
    // Entry 1 to 999 of the instance-dungeon manager's table, null when none.
    std::function<const cltInstanceItem*(const cltCommonLogic* main, SI32 index)> GetInstanceItem;
    // The item manager's own modeless windows: true when one of them took the window message.
    std::function<bool(const void* message)> TakeItemWindowMessage;

    void VisitHooks(const NHookVisitor& visit) const {
        visit("HasCurrentMap", static_cast<bool>(HasCurrentMap));
        visit("ToggleVillageManager", static_cast<bool>(ToggleVillageManager));
        visit("LoadLevelTables", static_cast<bool>(LoadLevelTables));
        visit("LoadLevelUpReward", static_cast<bool>(LoadLevelUpReward));
        visit("LoadWorldMaps", static_cast<bool>(LoadWorldMaps));
        visit("GetInstanceItem", static_cast<bool>(GetInstanceItem));
        visit("TakeItemWindowMessage", static_cast<bool>(TakeItemWindowMessage));
    }
};

// The one set the main object asks.
cltBaseObjectHooks& BaseObjectHooks();
