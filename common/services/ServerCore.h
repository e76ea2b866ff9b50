#pragma once
// What the shared game layers ask of the game server's core: its calendar of the items' use periods
// (the items' own interface, which the characters ask through the core), the instance manager, the
// server's own value, the login hashes of the persons, the letters it delivers, the counters it
// keeps for the game systems, its answers to one client and its game log.
// The server's main object implements it and sets the slot itself; the client and the tests without
// a server have the null object: no calendar, no instance started or released, no wave entry, value
// 0, no name or person known, no letter delivered, no counter kept, no answer and no log.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "common/items/ItemCalendar.h"

class cltItem;
class cltPersonQuestInfo;
struct cltTradeOrder;

// The instance manager's wave entries.
constexpr SI32 MAX_INSTANCE_WAVE = 1000;
// The character table's life step while the PK switch is off, and the server's default.
constexpr SI32 kDefaultServerLifeStep = 30;

class cltServerCore : public cltItemCalendar {
public:
    ~cltServerCore() override = default;

    // ---- the instance manager ----
    // Starts an instance or its next wave; releases a finished one.
    virtual void StartInstance(SI32 mapIndex) = 0;
    virtual void ReleaseInstance(SI32 parentMap) = 0;
    // The map index of a wave entry 0..999; 0 for an entry it does not hold.
    virtual SI32 GetWaveEntryMap(SI32 entry) = 0;
    // Whether the instance manager runs and the character's instance slot (0..14) is the map's.
    virtual bool HoldsInstanceSlot(SI32 charId, SI32 mapIndex) = 0;
    // The server's own value sent with the instance results and the event status.
    virtual SI32 GetServerValue() = 0;

    // ---- the login hashes, filled as persons log in ----
    // A name (at most 20 characters) to the character's id; a person id to the character's id.
    virtual bool FindNameHash(const char* name, SI32& id) = 0;
    virtual bool FindPersonHash(SI32 personId, SI32& id) = 0;

    // ---- letters ----
    // A letter (kind, size, at most 64 bytes) to a person: the character's id when the person is
    // online, 0 when it was kept for the next log-in or refused.
    virtual SI32 SendLetterMsg(SI32 personId, const void* letter, size_t size) = 0;

    // ---- what the server keeps for the game systems ----
    // The character table's life step while the PK switch is on.
    virtual SI32 GetServerLifeStep() = 0;
    // The resident list of a village map: emptied, then filled one id at a time (false once full).
    virtual void ClearResidents() = 0;
    virtual bool AddResident(SI16 id) = 0;
    // The house counters of the day's rent pass: cleared, then one house at a time (with or without a
    // tenant), and the village of each rent asked for.
    virtual void ClearHouseCounts() = 0;
    virtual void CountHouse(bool tenant) = 0;
    virtual void CountRent(SI32 village) = 0;
    // The money counter of the rents: an amount under a kind.
    virtual void AddMoneyCount(SI32 kind, SI64 amount) = 0;
    // The hunting grounds' usage counters: the entries and the reference count.
    virtual void GetHuntUsage(SI32& entries, SI32& reference) = 0;
    // A monster drop made in the village's hunting ground turned into the ground's earnings, which
    // its periodic pass hands to the database.
    virtual void AddHuntEarnings(SI32 village, SI64 amount) = 0;
    // Whether the world money's orders may decay.
    virtual bool IsWorldMoneyDecayOn() = 0;
    // The server event's state (0 none).
    virtual SI32 GetServerEventState() = 0;

    // ---- answers and logs ----
    // The server's answer of a code and two values to one client (its character id or unique), and
    // a game-log event of a category and sub-category.
    virtual void SendServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charId) = 0;
    virtual void SendGameLog(SI32 category, SI32 subCategory) = 0;
    // A person's changed flag (the first update switch of a server character).
    virtual SI32 UpdateCharFlag(SI32 charUnique, SI32 flag) = 0;

    // ---- a person's leave and the per-frame step ----
    // Whether the guild of the unique is known to the server.
    virtual bool IsGuildKnown(SI32 guildUnique) = 0;
    // A leaving person off the server's lists, its party (of the index, when 1 or more) and its
    // private trade.
    virtual void LeaveServerLists(SI32 charId, SI32 personId, SI32 partyIndex) = 0;
    // Every quest type the person runs saved (DB 30, with 38 and 133 for the naming and mission).
    virtual void SaveAllQuests(SI32 personId, const cltPersonQuestInfo& quests) = 0;
    // The name and the person id out of the login hashes.
    virtual void RemoveLoginHashes(const char* name, SI32 personId) = 0;
    // A whole message to the front server; false when it could not take it.
    virtual bool SendFrontMsg(const void* msg) = 0;
    // The statistics' log-out counts (asked: the person asked to leave or was no person), the count
    // of persons with the event mark, the connections of an account class.
    virtual void CountLogout(bool asked) = 0;
    virtual void AddEventMarked(SI32 delta) = 0;
    virtual void DropConnection(SI32 accountClass) = 0;
    // The four-leaf item the server runs with now (0 before the start-up answer).
    virtual SI16 GetFourLeafUnique() = 0;

    // ---- what the farming, mining and fishing steps ask of the game systems ----
    // The person rents a plot of the village's land (farm) or mine.
    virtual bool IsGatherTenant(bool farm, SI32 village, SI32 personId) = 0;
    // The mine product of the village nearest to the world-map tile; 0 when none.
    virtual SI32 GetNearMineProduct(SI32 x, SI32 y) = 0;
    // The item prices' level that the land and mine intervals use.
    virtual SI64 GetPriceLevel() = 0;
    // The percentage of gathering-event window 0 or 1 when it runs now; -1 otherwise.
    virtual SI32 GetGatherEventPercent(SI32 window) = 0;
    // The collection-item events' multiplier of a yield (1 while none runs).
    virtual SI32 GetCollectionMultiplier() = 0;
    // The fish that can bite the bait at the tile for the level: up to capacity fish numbers.
    virtual SI32 FindFishCandidates(SI32 bait, SI32 x, SI32 y, SI32 level, SI32* out, SI32 capacity) = 0;
    // A fish's item and experience value; false for no fish.
    virtual bool GetFishRecord(SI32 fish, SI32& itemUnique, SI32& exp) = 0;
    // The fish a cast brings for the level, a roll 0..99,999 and the summon kind's value (below 1:
    // none).
    virtual SI32 GetFishCatch(SI32 fish, SI32 level, SI32 roll, SI32 kindValue) = 0;
    // The main object's double flag: catches and fishing experience doubled.
    virtual bool IsDoubleCatch() = 0;
    // The first fish whose baits list the bait (here: and whose areas hold the tile), 0 when none.
    virtual SI32 FindBaitFish(SI32 bait, SI32 x, SI32 y, bool here) = 0;
    // Whether an area of some fish holds the tile.
    virtual bool IsFishingTile(SI32 x, SI32 y) = 0;
    // The fish's ten rod uniques (0: none); false for no fish.
    virtual bool GetFishRods(SI32 fish, SI32 (&rods)[10]) = 0;

    // The neutral answers, while no server core implements this.
    static cltServerCore& Null();

    // ---- the idle decisions of monsters ----
    // 1 when the tile lies inside the spawn area: the server keeps no spawn areas, so never (0).
    virtual SI32 IsInSpawnArea(SI32 /*area*/, SI32 /*mapIndex*/, SI32 /*x*/, SI32 /*y*/) { return 0; }

    // ---- notices ----
    // A notice into the server's notice queue (texts, kind, the notice group of its receivers);
    // false when the queue refused it: without a server, always.
    virtual bool AddNotice(const char* /*text*/, const char* /*name*/, const char* /*text2*/, SI32 /*kind*/,
                           SI32 /*audience*/) {
        return false;
    }
    // The chat notice (112) by map type, village or character; without a server nothing is sent.
    virtual bool SendNoticeMsg(SI32 /*mapType*/, SI32 /*village*/, SI32 /*charId*/, const char* /*text*/) { return false; }

    // ---- the market ----
    // The purchase of a stored sell order of the village market (buyer id and village 0, kind 2 or 3
    // for the market's own buying); false when refused: without a server, always.
    virtual bool MarketBuy(SI32 /*buyerId*/, SI32 /*village*/, const cltTradeOrder& /*order*/, SI16 /*kind*/) { return false; }

    // ---- the system post ----
    // A text, an item and money posted by the server to a person id; without a server nothing goes.
    virtual void SendItemByPost(SI32 /*personId*/, const cltItem* /*item*/, const char* /*text*/, SI64 /*money*/) {}
    // The recommend-reward table's gifts of a level to a person, the name filling their text; the
    // gifts sent: without a server, none.
    virtual SI32 GiveRecommendReward(SI32 /*personId*/, SI32 /*level*/, const char* /*name*/) { return 0; }

    // ---- item use ----
    // The character's use of the unique in the slot, run as the client's use request runs it; false
    // when it was not used: without a server, always.
    virtual bool UseItemInSlot(SI32 /*charId*/, SI32 /*slot*/, SI32 /*unique*/) { return false; }

    // ---- events ----
    // One who struck an event monster joins the running event's attackers; nothing without a server.
    virtual void AddEventAttacker(SI32 /*charId*/) {}

    // ---- the items on the ground ----
    // An item laid on a free tile nearest the one named and told to the characters around; its
    // ground id, 0 when it found no place: without a server, never.
    virtual SI32 PlaceGroundItem(SI32 /*mapIndex*/, SI32 /*x*/, SI32 /*y*/, const cltItem& /*item*/, SI32 /*value*/) {
        return 0;
    }

    // ---- statistics ----
    // One more entry into a counted map (a warp landing on maps 89 to 299); nothing without a server.
    virtual void CountMapEntry() {}
};

class cltNullServerCore final : public cltServerCore {
public:
    void StartInstance(SI32) override {}
    void ReleaseInstance(SI32) override {}
    SI32 GetWaveEntryMap(SI32) override { return 0; }
    bool HoldsInstanceSlot(SI32, SI32) override { return false; }
    SI32 GetServerValue() override { return 0; }
    bool FindNameHash(const char*, SI32&) override { return false; }
    bool FindPersonHash(SI32, SI32&) override { return false; }
    SI32 SendLetterMsg(SI32, const void*, size_t) override { return 0; }
    SI32 GetServerLifeStep() override { return kDefaultServerLifeStep; }
    void ClearResidents() override {}
    bool AddResident(SI16) override { return false; }
    void ClearHouseCounts() override {}
    void CountHouse(bool) override {}
    void CountRent(SI32) override {}
    void AddMoneyCount(SI32, SI64) override {}
    void GetHuntUsage(SI32& entries, SI32& reference) override { entries = reference = 0; }
    void AddHuntEarnings(SI32, SI64) override {}
    bool IsWorldMoneyDecayOn() override { return false; }
    SI32 GetServerEventState() override { return 0; }
    void SendServerResponse(SI32, SI32, SI32, SI32) override {}
    void SendGameLog(SI32, SI32) override {}
    SI32 UpdateCharFlag(SI32, SI32) override { return 1; }
    bool IsGuildKnown(SI32) override { return false; }
    void LeaveServerLists(SI32, SI32, SI32) override {}
    void SaveAllQuests(SI32, const cltPersonQuestInfo&) override {}
    void RemoveLoginHashes(const char*, SI32) override {}
    bool SendFrontMsg(const void*) override { return false; }
    void CountLogout(bool) override {}
    void AddEventMarked(SI32) override {}
    void DropConnection(SI32) override {}
    SI16 GetFourLeafUnique() override { return 0; }
    bool IsGatherTenant(bool, SI32, SI32) override { return false; }
    SI32 GetNearMineProduct(SI32, SI32) override { return 0; }
    SI64 GetPriceLevel() override { return 0; }
    SI32 GetGatherEventPercent(SI32) override { return -1; }
    SI32 GetCollectionMultiplier() override { return 1; }
    SI32 FindFishCandidates(SI32, SI32, SI32, SI32, SI32*, SI32) override { return 0; }
    bool GetFishRecord(SI32, SI32& itemUnique, SI32& exp) override {
        itemUnique = exp = 0;
        return false;
    }
    SI32 GetFishCatch(SI32, SI32, SI32, SI32) override { return 0; }
    bool IsDoubleCatch() override { return false; }
    SI32 FindBaitFish(SI32, SI32, SI32, bool) override { return 0; }
    bool IsFishingTile(SI32, SI32) override { return false; }
    bool GetFishRods(SI32, SI32 (&rods)[10]) override {
        for (SI32& r : rods) r = 0;
        return false;
    }
};
