#pragma once
// The one object that knows every map of the world: the map information of the 400 map indices, the
// clone groups, the map types, the gates, the loaded map objects, the client's current map and, in
// the server, the area-of-interest grid with one section per map index. The main object creates it
// once; the client, the map editor and the server reach maps through it.
#include <functional>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/MainObjectFwd.h"

class NAreaGrid;
class NSectorGrid;
class cltCharTable;
class cltMsg;
struct cltInstanceMapState;
class cltFieldObjectInfo;
class cltGateManager;
class cltInstantGateManager;
class cltMapCommon;
class cltMapTypeManager;
class cltTileSetManager;
class cltVillageManager;

constexpr SI32 MAX_CLONE_GROUP = 10;
constexpr SI32 MAX_CLONE_MAP = 10;
constexpr SI32 MAX_MAPINFO_NUMBER = 400;
constexpr SI32 MAX_INSTANCE_OWNER_NAME = 13;  // the guild name an instance of kind 1 keeps
constexpr SI32 MAX_INSTANCE_PARTY_MEMBER = 6;

struct sMapInfo {
    char szMapName[32];
    char szMusicFile[256];
    SI32 siMapTypeUnique;  // 0: the index holds no map
    SI32 siReserved;
    SI32 siMinLevel;
    SI32 siMaxLevel;
    UI8 bNoWarpIn;
    SI32 siVillageUnique;
    SI32 siParentMap;
    UI8 bJokerName;
    UI8 bReservedFlag;
    UI8 bLandArea;
    UI8 bFogOfWar;
    SI16 siInstanceKind;
    UI8 bGuildDungeon;
    UI8 bPKField;
    UI8 bHasClones;
    SI32 siCloneGroup;
    SI32 siMaxUsers;
    SI32 siActionCount;
    UI8 bPersonalShopArea;
};
static_assert(std::is_trivially_copyable_v<sMapInfo>);

struct sCloneGroup {
    SI32 siMother;                 // 0: the group is free
    SI32 siClone[MAX_CLONE_MAP];   // 0: the slot is free
};

// The numeric columns 2..17 of a MapInfo row, as SetMapInfo stores them.
struct sMapInfoColumns {
    SI32 siMapType, siVillage, siParent, siMinLevel, siMaxLevel, siNoWarpIn, siJokerName, siReservedFlag, siLandArea,
        siFog, siInstanceKind, siGuildDungeon, siPKField, siMother, siMaxUsers, siShopArea;
};

class cltMapManager {
public:
    // Builds the map types, loads the map information of the service area and the gates; the server
    // also builds its area-of-interest grid. A null village table is reported and the maps go on
    // without village names.
    cltMapManager(SI32 runMode, UI32 serviceArea, cltVillageManager* villages);
    virtual ~cltMapManager();
    cltMapManager(const cltMapManager&) = delete;
    cltMapManager& operator=(const cltMapManager&) = delete;

    // ---- construction and loading ----
    void LoadMapInfo(UI32 serviceArea);
    // Stores the numeric columns of a map index 0..399 (a maximum level of 0 or less becomes 100).
    void SetMapInfo(SI32 mapIndex, const sMapInfoColumns& c);
    // Loads the map file of the map type into the map index's slot: false for a type without a name,
    // and (reported "f9j2f:%s") for a header that cannot be read outside the server.
    bool LoadMap(cltCommonLogic* main, SI32 mapType, SI32 mapIndex, SI32 village);
    // The file read into a new map object of the program mode's form, stored in the slot (replacing
    // an earlier one); with Switch_FieldObjectPreLoad on, the pictures of its field objects are
    // loaded at once. Null for an index outside 0..399 or a file that cannot be read.
    cltMapCommon* LoadMapFile(SI32 mapIndex, SI32 mapTypeUnique, const char* path, cltCharTable* charTable,
                              cltTileSetManager* tileSetManager, cltFieldObjectInfo* fieldObjectInfo);
    // 1 when the index has a map type (0: the record's own) and was loaded.
    SI32 LoadMapByIndex(cltCommonLogic* main, SI32 mapIndex, SI32 mapType);
    // Every index with a map type whose village unique is at most 88; 1.
    SI32 LoadAllMaps(cltCommonLogic* main);
    // Rebuilds the map's block words and puts the gates standing on it onto it.
    bool ReloadMapObjects(SI32 mapIndex);
    void DeleteAllMaps();
    // A map made elsewhere into the index's slot (owned; an earlier map there is freed); false, and
    // the map freed, for an index outside 0..399.
    bool SetMap(SI32 mapIndex, cltMapCommon* map);
    bool SetCurrentMap(SI32 mapIndex);
    cltMapCommon* GetCurrentMap() const { return m_currentMap; }
    SI32 GetCurrentMapIndex() const { return m_currentMapIndex; }

    // ---- lookups (an index outside 0..399 gives 0, false, null or -1) ----
    cltMapCommon* GetMap(SI32 mapIndex) const;
    const sMapInfo* GetMapInfo(SI32 mapIndex) const;
    // The display name, null outside 0..399.
    const char* GetMapName(SI32 mapIndex) const;
    SI32 FindMapByName(const char* name) const;
    SI32 FindVillageMap(SI32 village) const;
    SI32 GetVillageUnique(SI32 mapIndex) const;
    bool IsVillageMapIndex(SI32 mapIndex) const;
    bool IsInMapBounds(SI32 mapIndex, SI32 x, SI32 y) const;
    // The nearest free tile of the 5 by 5 square around the tile (ties: the top row, then the left).
    bool FindFreeTileNear(SI32 mapIndex, SI32 x, SI32 y, SI32& outX, SI32& outY) const;
    SI32 GetMapTypeUnique(SI32 mapIndex) const;
    // The map groups: ten keyed lists of up to ten maps (key 0: an unused group). The key of the
    // group whose list holds the map, 0 when none.
    static constexpr SI32 kMapGroups = 10;
    static constexpr SI32 kMapsPerGroup = 10;
    struct sMapGroup {
        SI32 siKey = 0;
        SI32 siMap[kMapsPerGroup] = {};
    };
    SI32 GetMapGroup(SI32 mapIndex) const {
        for (const sMapGroup& g : clMapGroup)
            for (SI32 m : g.siMap)
                if (g.siKey > 0 && m > 0 && m == mapIndex) return g.siKey;
        return 0;
    }
    sMapGroup clMapGroup[kMapGroups];
    SI32 GetMinLevel(SI32 mapIndex) const;
    SI32 GetMaxLevel(SI32 mapIndex) const;
    SI32 GetParentMap(SI32 mapIndex) const;
    // The 25 monster entries (kind and count) of a map, for the GM's dungeon dump; the arrays are
    // left as the caller gave them while the entries are not built.
    virtual void GetMapMonsters(SI32 mapIndex, SI32 (&kinds)[25], SI32 (&counts)[25]) const;
    SI32 GetMaxUsers(SI32 mapIndex) const;
    bool IsNoWarpIn(SI32 mapIndex) const;
    bool IsJokerNameMap(SI32 mapIndex) const;
    bool GetReservedFlag(SI32 mapIndex) const;
    bool IsLandArea(SI32 mapIndex) const;
    bool IsFogMap(SI32 mapIndex) const;
    bool IsGuildDungeonMap(SI32 mapIndex) const;
    bool IsPKField(SI32 mapIndex) const;
    bool HasCloneMaps(SI32 mapIndex) const;
    bool IsPersonalShopArea(SI32 mapIndex) const;
    bool IsInstanceMap(SI32 mapIndex) const;
    // A hunting map: an index 201..299 whose map is held.
    bool IsMapTextNumber(SI32 mapIndex) const;
    SI32 GetInstanceKind(SI32 mapIndex) const;
    bool IsPirateShipMap(SI32 mapIndex) const;
    bool IsLevelInRange(SI32 mapIndex, SI32 level) const;

    // ---- clones and counts ----
    void AddCloneMap(SI32 mother, SI32 clone);
    SI32 GetMotherOfClone(SI32 mapIndex) const;
    // The k-th clone (0..9) of a mother's group, 0 when none.
    SI32 GetCloneOf(SI32 mother, SI32 k) const;
    const sCloneGroup* GetCloneGroup(SI32 group) const;
    SI32 PickCloneMap(SI32 mother) const;
    SI32 CountCharsOnMap(SI32 mapIndex) const;
    SI32 CountMapPersons(SI32 mapIndex) const;
    SI32 CountInstanceChars(SI32 mapIndex) const;
    // The per-frame step of the character pass: every map's action count starts at 0.
    void ClearActionCounts();
    void AddActionCount(SI32 mapIndex);

    // ---- parts ----
    SI32 GetRunMode() const { return m_runMode; }
    cltVillageManager* GetVillageManager() const { return m_villages; }
    cltMapTypeManager* GetMapTypeManager() const { return m_mapTypes.get(); }
    cltGateManager* GetGateManager() const { return m_gates.get(); }
    cltInstantGateManager* GetInstantGateManager() const { return m_instantGates.get(); }
    // The main object creates it right after the map manager.
    void SetInstantGateManager(std::unique_ptr<cltInstantGateManager> gates);
    NAreaGrid* GetAreaGrid() const { return m_areaGrid.get(); }
    // The server's own sections of the area grid (whose moves tell the characters around), for the
    // map managers made after it; the base sections when none is set.
    static void SetAreaSectionFactory(std::function<std::unique_ptr<NSectorGrid>(NAreaGrid*, SI32)> make);

    // ---- instance maps and the timed map events (server only) ----
    // The instance's state lives in its parent map's object; instance kinds: 1 a guild, 2 a party
    // (the pirate ship), 3 a home village, 4 anybody (waves). Ids are character ids.
    // Every 10,000 ms of the main clock: the pirate-ship gate, the Santa gate and the step of every
    // instance map. The server's loop calls it once per pass.
    void EventStep();
    // The map index to enter: the instance the entrant's key already holds (-1 when it is full),
    // else the free parent or the first free clone; 0 when none is free or the key is 0.
    SI32 FindInstanceMap(SI32 mapIndex, SI32 charId);
    // True when the entrant's key now holds, or already held, the instance.
    bool ClaimInstance(SI32 mapIndex, SI32 charId);
    void ResetInstance(SI32 mapIndex);
    // The gates of the instance's variant onto the instance's maps.
    void PlaceInstanceGates(SI32 mapIndex);
    // Warps every person of the instance out; the last person handled, 0 when none.
    void EvacuateInstance(SI32 mapIndex, SI32& lastCharId);
    void SendToInstance(SI32 parentMap, cltMsg& msg);
    // The gates of the instance's variant as messages 8058 (68 entries each) to the sender; the count.
    SI32 SendInstanceGates(SI32 parent, SI32 variant, const std::function<void(cltMsg&)>& send) const;
    // Message 8112 to every character on the map.
    void SendInstanceStatus(SI32 mapIndex);
    // The party's members whose character exists with the member's person id.
    SI32 GetPartyMembersOnline(SI32 partyUnique, SI32 (&ids)[MAX_INSTANCE_PARTY_MEMBER]);
    void SendToPartyOnPirateShip(SI32 partyUnique, cltMsg& msg);
    void GivePirateShipReward(SI32 partyUnique);
    // The steps of EventStep, by instance kind (each on the map's parent) and for the two gates.
    void InstanceStep1(SI32 mapIndex);
    void PirateShipStep(SI32 mapIndex);
    void WaveStep(SI32 mapIndex);
    void PirateShipGateStep(SI32 minute);
    void SantaGateStep(bool eventOn);
    // The parent map object's state, null while the map is not loaded.
    cltInstanceMapState* GetInstanceState(SI32 mapIndex);

    // The timed map events' state.
    bool bEventTimerOn = false;
    UI32 uiEventTimerStart = 0;
    UI32 uiEventTimerPeriod = 0;
    SI32 siPirateShipGateId = 0;
    SI32 siSantaGateId = 0;

private:
    sMapInfo* Info(SI32 mapIndex);
    const sMapInfo* Info(SI32 mapIndex) const;
    SI32 CountOnMap(SI32 mapIndex, bool livingOnly) const;
    // The entrant's key under the instance kind (the guild name too for kind 1); 0 when none.
    SI32 GetOwnerKey(SI32 kind, SI32 mapIndex, SI32 charId, const char** guildName) const;
    static bool IsHeldBy(const cltInstanceMapState& state, SI32 kind, SI32 key, const char* guildName);
    void SendGatesOpened(SI32 parent, SI32 variant);
    SI32 FindWaveEntry(SI32 mapIndex, SI32 cursor) const;

    sMapInfo m_info[MAX_MAPINFO_NUMBER];
    sCloneGroup m_clone[MAX_CLONE_GROUP];
    cltVillageManager* m_villages;
    std::unique_ptr<cltMapTypeManager> m_mapTypes;
    std::unique_ptr<cltGateManager> m_gates;
    std::unique_ptr<cltInstantGateManager> m_instantGates;
    cltMapCommon* m_map[MAX_MAPINFO_NUMBER] = {};
    cltMapCommon* m_currentMap = nullptr;
    SI32 m_currentMapIndex = 0;
    SI32 m_runMode;
    std::unique_ptr<NAreaGrid> m_areaGrid;
};
