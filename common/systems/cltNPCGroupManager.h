#pragma once
// The NPC groups: each names a map, an area on it and up to five monster kinds with their wanted
// counts and levels, read from the NPCGroup folder. The server's form keeps every group filled and
// brings killed monsters back after the group's delay; the same manager fills and empties the
// instance maps and answers where a kind lives and which kinds have levels in a range.
#include <memory>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/services/NPCGroupQueries.h"

class cltCharManager;
class cltMsg;
struct cltInstanceItem;

constexpr SI32 MAX_NPCGROUP_NUMBER = 1000;  // group indexes 1..999
constexpr SI32 MAX_NPCGROUP_KIND = 5;
constexpr SI32 MAX_NPCGROUP_LIVE = 1000;

// One record of a kind's places: the map's name, the centre "(%3d, %3d)" and the area's name.
struct sNPCGroupEntry {
    char szText[3][50] = {};
};
static_assert(sizeof(sNPCGroupEntry) == 150);
constexpr SI32 kMaxNPCGroupEntries = 100;

// The identity record an instance monster is made with: {10, value}.
struct sNPCGroupIdentity {
    SI16 siFirst = 10;
    SI16 siSecond = 0;
};

// What the manager writes about an instance map while it fills it; ids are character ids.
struct sNPCInstanceValues {
    SI32 siKeyRaccoonId = 0;
    SI32 siBossId = 0;
    SI32 siTimeBonusId[3] = {};
    SI32 siTimeBonusCount = 0;
    SI32 siMonsterCount = 0;  // the ordinary monsters placed
    SI32 siActiveGroup = 0;   // the gate dungeon's group in use
    SI32 siGateCount = 0;     // the KIND_ROBIGATE monsters placed on this map
};

// A character as the manager sees it.
struct sNPCGroupChar {
    SI32 siId = 0;
    SI32 siCharUnique = 0;
    SI32 siKind = 0;
    SI32 siMapIndex = 0;
};

// What the manager asks of the rest of the game. The defaults reach the main object's managers;
// tests give their own.
class cltNPCGroupWorld {
public:
    virtual ~cltNPCGroupWorld() = default;

    virtual UI32 Clock();
    virtual UI32 Frame();
    virtual SI32 ProgramMode();
    virtual UI32 ServiceArea();
    // 0..range-1 (0 for a range of 1 or less).
    virtual SI32 Random(SI32 range);
    // A file's bytes; false when it cannot be opened.
    virtual bool ReadFile(const char* path, std::string& bytes);
    virtual void Report(const char* caption, const char* text);
    virtual void Box(const char* caption, const char* text);
    virtual void Log(const char* file, const char* text);

    // The global name table: false for an empty or unknown name.
    virtual bool FindName(const char* name, SI32& value);
    virtual bool IsBossKind(SI32 kind);

    virtual bool MapExists(SI32 mapIndex);
    virtual SI32 MapValueA(SI32 mapIndex);
    // The mother of a clone map, 0 for any other map.
    virtual SI32 MotherOf(SI32 mapIndex);
    // The k-th clone (0..9) of a mother map, 0 when none.
    virtual SI32 CloneOf(SI32 mother, SI32 k);
    // The kind of a mother map: 1 raccoon hideout, 2 time bonus, 4 gate dungeon.
    virtual SI32 MotherKind(SI32 mother);
    virtual const char* MapName(SI32 mapIndex);
    virtual bool AreaName(SI32 mapIndex, SI32 x, SI32 y, char* text, SI32 size);
    virtual bool FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY);

    virtual bool IsCharUniqueTaken(SI32 charUnique);
    virtual SI32 CountChars();
    // A valid character whose life is above 0.
    virtual bool GetLiveChar(SI32 id, sNPCGroupChar& out);
    virtual std::vector<sNPCGroupChar> ListChars();
    // A group's monster placed with the char unique; its id, 0 when none was placed.
    virtual SI32 PlaceGroupMonster(SI32 kind, SI32 charUnique, SI32 level, SI32 x, SI32 y, SI32 mapIndex);
    // The server's monster creation; its id (1..8,499 counts as made).
    virtual SI32 MakeMonster(SI32 kind, const sNPCGroupIdentity& identity, SI32 level, SI32 x, SI32 y,
                             SI32 mapIndex);
    // Its removal operation, then its delete.
    virtual void RemoveChar(SI32 id);
    virtual void SendToMap(SI32 mapIndex, const cltMsg& msg);
    // The map object's copy of the instance values.
    virtual void NoteInstance(SI32 mapIndex, const sNPCInstanceValues& values);

    // The world of managers built without one.
    static cltNPCGroupWorld& Default();
};

// One group. Its kinds and counts never change after loading; the counts, times and live list move.
class cltNPCGroup {
public:
    struct sKind {
        SI32 siKind = 0;
        SI32 siWanted = 0;
        SI32 siCurrent = 0;
        SI32 siLevel = 0;
    };

    cltNPCGroup(SI32 index, SI32 liveLimit, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32 delayMs, bool notice);

    // False (the "NPC Kind Exceed" box is the caller's) when five kinds are held.
    bool AddKind(SI32 kind, SI32 wanted, SI32 level);
    // False at 1,000 entries.
    bool AddLive(SI32 id, SI32 kindEntry);
    // The last entry moves into the removed place.
    void RemoveLive(SI32 at);

    SI32 siIndex;
    SI32 siLiveLimit;
    SI32 siMapIndex;
    SI32 siX;
    SI32 siY;
    SI32 siRange;
    UI32 uiLastRespawn = 0;
    SI32 siDelay;  // milliseconds
    UI32 uiLastNotice = 0;
    bool bNotice;
    bool bRespawned = false;  // the first step fills the group at once
    SI32 siKindCount = 0;
    SI32 siLiveCount = 0;
    SI32 siLiveId[MAX_NPCGROUP_LIVE] = {};
    SI32 siLiveKind[MAX_NPCGROUP_LIVE] = {};
    sKind clKind[MAX_NPCGROUP_KIND];
};

// The numbers of one group file: line 7 and the kind lines.
struct sNPCGroupFile {
    struct sKindLine {
        std::string name;
        SI32 siWanted = 0;
        SI32 siLevel = 0;
    };
    SI32 siValue[8] = {};  // (unused), live limit, map, x, y, range, delay in seconds, notice flag
    bool bHasNumbers = false;
    std::vector<sKindLine> kinds;
};
// The readers of the two files, over the bytes read: lines of at most 99 characters (a longer line
// goes on as the next one).
std::vector<std::string> ParseNPCGroupList(const std::string& bytes);
sNPCGroupFile ParseNPCGroupFile(const std::string& bytes);
// The list file of a service area.
const char* NPCGroupListFile(UI32 serviceArea);

class cltNPCGroupManager : public cltNPCGroupQueries {
public:
    using ServiceInterface = cltNPCGroupQueries;
    // Spots tried for one instance monster before its kind's next entry is taken.
    static constexpr SI32 kInstanceSpotTries = 50;
    static constexpr const char* kInstanceLog = "Config\\Instance.log";

    explicit cltNPCGroupManager(cltCharManager* chars, cltNPCGroupWorld* world = nullptr);
    ~cltNPCGroupManager() override;
    cltNPCGroupManager(const cltNPCGroupManager&) = delete;
    cltNPCGroupManager& operator=(const cltNPCGroupManager&) = delete;

    virtual bool IsServerForm() const = 0;
    // Server form: the respawn step on every 20th frame (1 when it ran); client form: nothing, 0.
    virtual SI32 Action() = 0;

    bool LoadGroups();
    const cltNPCGroup* GetGroup(SI32 index) const;
    const cltInstanceItem* GetInstanceItem(SI32) const { return nullptr; }

    // The respawn step over every group, whatever the frame.
    void RespawnStep();

    bool ClearMonsters(SI32 mapIndex);
    bool InstanceSuccess(SI32 mapIndex);
    bool InstanceFail(SI32 mapIndex);
    // The monsters of the groups behind a clone map; false for another map or one without an object.
    bool PopulateInstanceMap(SI32 mapIndex);
    // Tops a raccoon hideout up to its groups' wanted counts; false for any other map.
    bool RefillHideout(SI32 mapIndex);
    // The hideout table's value for the kind into the record's second value; other kinds leave it.
    void SetHideoutIdentity(SI32 kind, sNPCGroupIdentity& identity);
    const sNPCInstanceValues* GetInstanceValues(SI32 mapIndex) const;

    SI32 GetKindLevel(SI32 kind) const;
    SI32 GetMaxKindLevel(SI32 kind) const;
    SI32 CollectKindsByLevel(SI32 low, SI32 high, SI32* kinds, SI32 size) const;
    SI32 CollectKindsOfMap(SI32 mapIndex, SI32* kinds, SI32* levels, SI32 size) const;
    // The places of a kind, one record per group holding it, at most capacity; their number.
    virtual SI32 GetNPCGroupList(SI32 kind, sNPCGroupEntry* out, SI32 capacity) const;
    bool GetKindPlacesText(SI32 kind, char* text, SI32 size) const;
    bool IsInGroupArea(SI32 groupIndex, SI32 mapIndex, SI32 x, SI32 y) const;
    // The first free char unique: class 1 in 1..2,999, 2 in 3,000..8,499, any other in 8,500..19,999.
    SI32 FindFreeCharUnique(SI32 charClass) const;

    // cltNPCGroupQueries
    SI32 GetNPCGroupLevel(SI32 kind) override { return GetKindLevel(kind); }
    SI32 GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) override {
        return CollectKindsByLevel(low, high, kinds, capacity);
    }

    cltCharManager* pclCM;

protected:
    cltNPCGroupWorld& m_world;

private:
    void LoadGroupFile(const char* name, SI32& index);
    SI32 PlaceOne(cltNPCGroup& group, SI32 entry);
    bool RandomSpot(const cltNPCGroup& group, SI32 kind, SI32 range, SI32& x, SI32& y) const;
    SI32 KindOf(const char* name) const;
    void StepGroup(cltNPCGroup& group);

    std::unique_ptr<cltNPCGroup> m_group[MAX_NPCGROUP_NUMBER];
    SI16 m_groupOfId[20000] = {};  // the group each placed monster's id belongs to
    sNPCInstanceValues m_instance[400];
};

class cltNPCGroupManagerServer : public cltNPCGroupManager {
public:
    using cltNPCGroupManager::cltNPCGroupManager;
    bool IsServerForm() const override { return true; }
    SI32 Action() override;
};

class cltNPCGroupManagerClient : public cltNPCGroupManager {
public:
    using cltNPCGroupManager::cltNPCGroupManager;
    bool IsServerForm() const override { return false; }
    SI32 Action() override { return 0; }
};
