#pragma once
// What the client's map music and area names ask of the map manager and the village table. The
// client installs the answers from its map manager, map types and village table; without them no
// map is a village map, no map has a name, a music or a file of its own, and no village is near
// anything.
#include <functional>

#include "NLib/NDataTypes.h"
#include "NLib/NHookVisitor.h"

struct cltClientMapServices {
    // The current map is a village map.
    std::function<bool()> IsVillageMap;
    // The map information of a map index (0..399): its display name, null when it has none.
    std::function<const char*(SI32 mapIndex)> GetMapName;
    // Its own background music file, empty or null when it has none.
    std::function<const char*(SI32 mapIndex)> GetMapMusicFile;
    // The file name of its map type (map\<name>\<name>.map), null when it has none.
    std::function<const char*(SI32 mapIndex)> GetMapFileName;
    // The village nearest to a world-map position, 0 when none.
    std::function<SI32(SI32 x, SI32 y)> FindNearVillage;
    // A village's name, null when the slot is empty.
    std::function<const char*(SI32 village)> GetVillageName;
    // A village's world-map position; false when the slot is empty.
    std::function<bool(SI32 village, SI32& x, SI32& y)> GetVillagePosition;

    bool VillageMap() const { return IsVillageMap && IsVillageMap(); }
    const char* MapName(SI32 mapIndex) const { return GetMapName ? GetMapName(mapIndex) : nullptr; }
    const char* MapMusicFile(SI32 mapIndex) const { return GetMapMusicFile ? GetMapMusicFile(mapIndex) : nullptr; }
    const char* MapFileName(SI32 mapIndex) const { return GetMapFileName ? GetMapFileName(mapIndex) : nullptr; }
    SI32 NearVillage(SI32 x, SI32 y) const { return FindNearVillage ? FindNearVillage(x, y) : 0; }
    const char* VillageName(SI32 village) const { return GetVillageName ? GetVillageName(village) : nullptr; }
    bool VillagePosition(SI32 village, SI32& x, SI32& y) const {
        return GetVillagePosition && GetVillagePosition(village, x, y);
    }

    void VisitHooks(const NHookVisitor& visit) const {
        visit("IsVillageMap", static_cast<bool>(IsVillageMap));
        visit("GetMapName", static_cast<bool>(GetMapName));
        visit("GetMapMusicFile", static_cast<bool>(GetMapMusicFile));
        visit("GetMapFileName", static_cast<bool>(GetMapFileName));
        visit("FindNearVillage", static_cast<bool>(FindNearVillage));
        visit("GetVillageName", static_cast<bool>(GetVillageName));
        visit("GetVillagePosition", static_cast<bool>(GetVillagePosition));
    }
};

// The one set the client's map services ask.
cltClientMapServices& ClientMapServices();

class cltCommonLogic;
// Installs the answers of the main object's map manager and village table, looked up at each call
// (null or empty while the main object has none). Release takes them out again when this main object
// installed them.
void InstallClientMapServices(cltCommonLogic* main);
void ReleaseClientMapServices(const cltCommonLogic* main);
