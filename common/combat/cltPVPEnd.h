#pragma once
// What a death means beyond the rewards (the game server only): the death cause, war scores, PVP
// points, the PVP-field loot and the end of an agreed duel for a person; the village war, the
// black-army war, the event counters and the instance-map points for a monster or structure.
#include <cstddef>
#include <vector>

#include "NLib/NDataTypes.h"

class cltBattleWorld;
class cltCharCommon;
class cltCharCommon;
class cltCommonLogic;
class cltItem;

constexpr SI32 WARSCORE_VILLAGES = 100;

// The village war score table: 100 entries of (village, points).
class cltVillageWarScores {
public:
    cltVillageWarScores();
    // Adds n to the village's entry (villages 1..99) and sorts the first 99 entries by points,
    // highest first.
    void AddWarPoints(SI32 village, SI32 n);
    // The village's points as a signed 16-bit number; 0 outside 1..99 or when not listed.
    SI16 GetWarPoints(SI32 village) const;

private:
    struct sEntry {
        SI32 siVillage;
        SI32 siPoints;
    };
    sEntry m_entries[WARSCORE_VILLAGES];
};

class cltPVPEnd {
public:
    cltPVPEnd(cltCommonLogic& main, cltBattleWorld& world);
    virtual ~cltPVPEnd() = default;

    // ---- the common logic's settings ----
    bool bPVPPoints = false;
    UI8 uiPVPLoot = 0;  // 1 loots an equipment item in the PVP field
    // ---- the game systems' state these rules keep until their owners hold it ----
    cltVillageWarScores clWarScores;
    bool bBlackWarRuns = false;
    bool bBlackWarBossKilled = false;
    SI32 siBlackWarKills = 0;
    SI32 siVillageAtWarWith[WARSCORE_VILLAGES] = {};  // the active war target of each village
    // (map, person id) of the guild-war room kills, the last kMaxGuildRoomKills kept.
    static constexpr size_t kMaxGuildRoomKills = 1000;
    std::vector<std::pair<SI32, SI32>> clGuildRoomKills;
    // The second war: per side (0, 1) the counters of its ten monster kinds, the monster total and
    // the boss state (2 killed). A kind slot of 0 names no kind.
    static constexpr SI32 kSecondWarSides = 2;
    static constexpr SI32 kSecondWarKinds = 10;
    struct sSecondWarSide {
        SI32 siKindCount[kSecondWarKinds] = {};
        SI32 siMonsters = 0;
        SI32 siBossState = 0;
    };
    bool bSecondWarRuns = false;
    SI32 siSecondWarKind[kSecondWarKinds] = {};
    sSecondWarSide clSecondWar[kSecondWarSides];
    SI32 siCharactersAsked = 0;  // characters asked of the character-making operation
    struct sMapTotals {
        SI64 siPoints = 0;
        SI64 siKills = 0;
    };
    sMapTotals clMapTotals[400];

    void PVPEndOperation(SI32 killerId, SI32 victimId);
    UI8 VillageWarKillOperation(SI32 killerId, SI32 deadId);

    // Two villages at war: the first's active war target is the second.
    bool IsWarBetween(SI32 village, SI32 other) const;

    // ---- queries a later owner answers ----
    virtual SI32 MapTypeUnique(SI32 mapIndex);
    // The map value of an instance map (the map whose totals its monsters raise); -1 without maps.
    virtual SI32 MapValue(SI32 mapIndex);
    virtual bool MapExists(SI32 mapIndex);
    // The map's mother-map number.
    virtual SI32 ParentMap(SI32 mapIndex);
    // A whole request to the database manager; false when not connected.
    virtual bool SendDB(const void* request, size_t size);
    // The character-making operation: the number of characters made (none in this program).
    virtual SI32 MakeChars(SI32 kind, SI32 count, SI32 x, SI32 y, SI32 mapIndex);
    // The monster attack, while it runs, counts a kill of the kind.
    virtual void CountMonsterAttackKill(SI32 kind);
    // The duel reward recorded with the database manager for the person; the request's type is not
    // known yet, so nothing is sent.
    virtual void RecordDuelReward(SI32 personId, SI32 value);
    // The server event's quest of a monster mark (4 or 5) counts a kill: the amount, the dead
    // character and the scorer.
    virtual void CountServerEventQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId);
    // The village event is told which of its monsters died: the identity's village and slot, the id.
    virtual void CountVillageEventKill(SI32 village, SI32 slot, SI32 deadId);
    // The server event records a person's points scored on an instance map.
    virtual void RecordServerEventPoints(SI32 personId, SI64 points);
    // The instance-dungeon manager tops up the monsters of a map.
    virtual void TopUpInstanceMonsters(SI32 mapIndex);
    // The item made for a reward (count 1); false when it cannot be made.
    virtual bool MakeRewardItem(SI32 unique, cltItem* item);

private:
    cltCharCommon* Char(SI32 id) const;
    cltCharCommon* Server(SI32 id) const;
    void SendRecord(cltCharCommon& to, UI8 kind, SI32 score, SI32 deaths, SI32 counter, SI32 points,
                    SI32 villagePoints);
    void DuelEnd(cltCharCommon& w, cltCharCommon& l, cltCharCommon& victim);
    bool IsKind(const cltCharCommon& c, const char* name) const;
    void SecondWarKill(cltCharCommon& k, cltCharCommon& d);

    cltCommonLogic& m_main;
    cltBattleWorld& m_world;
};
