#pragma once
// The hunting grounds: every village's hunting map (map index = village + 200). The chief stocks
// monster dolls and sets up to ten monster entries; while persons are inside, the server keeps the
// entries' monsters on the map, paid with dolls, and when the last person has left the survivors
// turn back into dolls. The chief collects the ground's experience and income every ten minutes.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/records/cltItem.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"

constexpr SI32 MAX_HUNT_DOLLS = 10000;
constexpr SI32 HUNT_MAP_OFFSET = 200;

// What the hunting grounds ask of the world: the characters, the maps, monster creation, warps, the
// chief's post and experience, the kinds' dolls. The default form asks the main object's managers;
// tests give their own.
class cltHuntWorld {
public:
    virtual ~cltHuntWorld() = default;
    struct sChar {
        SI32 siID;
        SI32 siKind;
        SI32 siMapIndex;
        bool bCounted;  // the status word's bit of value 4
        UI8 uiState;    // 4: not counted as a monster
    };
    virtual void ForEachChar(const std::function<void(const sChar&)>& visit) = 0;
    virtual bool IsHuntMap(SI32 mapIndex) = 0;
    virtual bool GetMapSize(SI32 mapIndex, SI32& width, SI32& height) = 0;
    // The nearest tile within 10 where the kind may stand.
    virtual bool FindEmptyPosNear(SI32 mapIndex, SI32 kind, SI32 x, SI32 y, SI32& outX, SI32& outY) = 0;
    // The new monster's id, 0 or less when none was made.
    virtual SI32 MakeMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) = 0;
    virtual void RemoveMapMonsters(SI32 mapIndex) = 0;
    // To the village map at the hunting ground gate's tile, warp reason 800.
    virtual void WarpToGate(SI32 charId, SI32 village) = 0;
    // The person id of the village's hunting ground post holder; 0 when none.
    virtual SI32 GetChiefPersonId(SI32 village) = 0;
    // Experience to a person by id, reason 2.
    virtual void GiveExp(SI32 personId, SI64 amount) = 0;
    // The doll item unique of a kind; 0 when it has none.
    virtual SI32 GetDollUnique(SI32 kind) = 0;
    virtual bool IsJoker(SI32 kind) = 0;
    virtual SI32 Rand() = 0;
};

class cltHuntManager;

class cltHuntUnit : public cltStrUnit {
public:
    static constexpr UI32 kCheckInterval = 60000;
    static constexpr UI32 kSettleInterval = 600000;
    explicit cltHuntUnit(SI32 village) : cltStrUnit(village) {}
    cltHuntPart* Hunt() { return &clStrInfo.uiKindPart.clHunt; }
    void Action(cltHuntManager& manager, cltHuntWorld& world, UI32 clock);

    UI32 uiSettleClock = 0;
    SI32 siValue = 0;
    SI32 siMonsterCount = 0;
    SI32 siPersonCount = 0;
    UI32 uiCheckClock = 0;
    // A spawn cut short resumes at the next step with the monsters made so far per entry.
    bool bSpawning = false;
    SI32 siSpawned[MAX_HUNT_ENTRIES] = {};
};

// A row of the headless list of the monster entries.
struct sHuntListRow {
    std::string clName;
    std::string clLevel;
    std::string clCount;
};

class cltHuntManager : public cltStrManager {
public:
    static constexpr SI32 kMonsters = MAX_HUNT_ENTRIES;
    static constexpr SI32 kItems = MAX_HUNT_ENTRIES;
    static constexpr UI32 kCountInterval = 5000;
    static constexpr SI32 kMaxBonus = 80;
    // Creations tried per entry and step; a spawn that falls short resumes at the next step, so a
    // full character table cannot hold the server.
    static constexpr SI32 kSpawnTriesPerStep = 100;
    static constexpr SI32 kStructureKind = 6;

    cltHuntManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);
    ~cltHuntManager() override;
    void SetMainExplain(void* window) override;

    cltHuntUnit* GetHuntUnit(SI32 village);
    bool CanOpen(SI32 village);
    void ConsumeDolls(SI32 village);
    // Counts are divided by 10 first; each goes to the slot of its doll or the first empty one.
    void ReturnDolls(SI32 village, const sHuntDoll* list);
    // Every frame: the bonus (the server), the counts every 5,000 ms, and each unit's step.
    void Action(UI32 clock);
    // Spawns the village's monster entries on its map; false when a count could not be reached
    // within this step (it resumes at the next).
    bool SpawnMonsters(SI32 village);
    // The bonus from the usage counters: below 30 % of the reference (30 - r) x 100 / 30 x 80 / 100.
    static SI32 CalcBonus(SI32 entries, SI32 reference);
    void RefreshList();
    // The dialog's copies differ from the player's inventory slots 15..79 or the dolls.
    bool InventoryChanged(const cltItem* inventory) const;
    bool DollsChanged(const sHuntDoll* dolls) const;

    void SetWorld(cltHuntWorld* world) { pclWorld = world; }
    cltHuntWorld& World();

    SI32 siProgramMode;
    SI32 siValue = 0;  // the bonus percentage, 0..80 (the client's as the server last sent it)

    // ---- the client's tables of the open hunting ground ----
    // Sets the refresh flag once the list is loaded.
    void Refresh() {
        if (bListLoaded) bChanged = true;
    }
    SI16 siMonster[kMonsters][3] = {};  // kind, count, level
    SI16 siItem[kItems][2] = {};        // doll unique, count
    bool bListLoaded = false;
    bool bChanged = false;
    // the dialog's working copies
    cltItem clInventoryCopy[80] = {};
    sHuntDoll clDollCopy[kItems] = {};
    SI16 siSelection[2] = {-1, -1};
    std::vector<sHuntListRow> clListRows;  // the list-view window, headless

protected:
    std::unique_ptr<cltStrUnit> NewUnit(SI32 village) override { return std::make_unique<cltHuntUnit>(village); }

private:
    std::unique_ptr<cltHuntWorld> pclDefaultWorld;
    cltHuntWorld* pclWorld = nullptr;
    UI32 uiCountClock = 0;
};
