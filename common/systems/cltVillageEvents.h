#pragma once
// The three server-run events a village fights for: the hunting event (one chimera near a village),
// the MofuMofu event (three monster groups on the event map and a boss) and the monster attack
// (seven monsters on seven hunting maps within 50 minutes). GM commands, the village-event request
// and the kill reports drive them; the hunting event's and the monster attack's steps are the
// server loop's to call.
#include <set>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/services/VillageEventQueries.h"
#include "platform/SystemTime.h"

// The identity an event marks its monsters with.
struct sVillageEventIdentity {
    UI8 uiKind;  // 5 hunting chimera, 9 MofuMofu monster, 11 monster-attack monster
    SI16 siValue1;
    SI16 siValue2;
    UI8 uiAttack;
};

// What the events do to the world: the default reaches the server's characters, tests record.
class cltVillageEventWorld {
public:
    struct sResident {
        SI32 siId;
        SI32 siLevel;
        SI32 siMapIndex;
        SI32 siPersonId;
    };
    virtual ~cltVillageEventWorld() = default;
    virtual SI32 MakeMonster(SI32 kind, const sVillageEventIdentity& identity, SI32 level, SI32 createValue, SI32 x,
                             SI32 y, SI32 mapIndex);
    virtual bool FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY);
    virtual void MapSize(SI32 mapIndex, SI32& width, SI32& height);
    virtual bool IsAlive(SI32 id);
    virtual SI32 IdentityKind(SI32 id);
    virtual void SetAttackFlag(SI32 id, UI8 flag);
    virtual SI32 CharUnique(SI32 id);
    virtual void Remove(SI32 id);
    // Its message 252 through its own send, then its life 0.
    virtual void Kill(SI32 id, const cltMsg& lifeMsg);
    virtual void RemoveMapMonsters(SI32 mapIndex);
    // Connected characters whose home village is the village.
    virtual std::vector<sResident> Residents(SI32 village);
    // Valid characters 1..2,999 whose home village is the village.
    virtual std::vector<SI32> ValidResidents(SI32 village);
    virtual bool IsValid(SI32 id);
    virtual SI32 HomeVillage(SI32 id);
    virtual void GiveItem(SI32 id, SI32 unique, SI32 count, SI32 reason, SI32 usageDays);
    virtual void GiveExp(SI32 id, SI64 amount);
    virtual void SendToChar(SI32 id, const cltMsg& msg);
    virtual void SendToResidents(SI32 village, const cltMsg& msg);
    virtual void SendToAll(const cltMsg& msg);
    virtual void SendToMap(SI32 mapIndex, const cltMsg& msg);
    virtual void SendDB(const void* request, size_t size);
    // The server's answer 30018 to one client.
    virtual void ServerResponse(SI32 code, SI32 value1, SI32 value2, SI32 charUnique);
    virtual void CountHuntingEvent();
    virtual UI32 Clock();
    virtual UI32 Frame();
    virtual void ServerTime(platform::SYSTEMTIME* now);
    virtual void Log(const char* file, const char* text);
    virtual const char* VillageName(SI32 village);

    static cltVillageEventWorld& Current();
    static void Set(cltVillageEventWorld* world);
};

// The hunting event.
class cltVillageEventManager {
public:
    static constexpr UI32 kDurationMs = 1800000;
    static constexpr const char* kLogFile = "Config\\Hunting.log";
    // Spots tried per step for the chimera before the next step tries again.
    static constexpr SI32 kSpotTries = 100;

    bool Start(SI32 village, UI32 cost);
    void End();
    void AddParticipant(SI32 id) { m_participants.insert(id); }
    void Action();
    bool IsRunning() const { return m_bRunning; }
    SI32 GetChimeraId() const { return m_siChimeraId; }
    SI32 GetLevel() const { return m_siLevel; }

private:
    void MakeChimera();

    SI16 m_siVillage = 0;
    UI32 m_uiDuration = 0;
    UI32 m_uiStartClock = 0;
    UI32 m_uiNoticeClock = 0;
    bool m_bRunning = false;
    SI16 m_siChimeraId = 0;
    SI16 m_siLevel = 10;
    std::set<SI32> m_participants;
    UI32 m_uiCost = 0;
    bool m_bPendingSpot = false;
};

// The MofuMofu event: the village that runs it answers the fight rules.
class cltMofuMofuEvent : public cltVillageEventQueries {
public:
    using ServiceInterface = cltVillageEventQueries;
    static constexpr SI32 kSlotCount = 24;
    static constexpr SI32 kGroupCount = 3;
    static constexpr SI32 kGroupSlots = 50;
    static constexpr SI32 kMap = 103;
    static constexpr SI32 kGMSlot = 1000;
    static constexpr const char* kLogFile = "Config\\MofuMofu.log";

    struct sSlot {
        SI16 siYear, siMonth, siDay, siHour;
        SI32 siVillage;
    };
    struct sGroup {
        SI32 siId[kGroupSlots];
        SI32 siAlive, siMade, siKilled, siBossId;
        SI16 siX[5], siY[5];
        SI16 siNumber;
        SI16 siFurther[4];
    };

    // The 24 reservation slots from the current local hour on.
    cltMofuMofuEvent();
    bool Start(SI32 slot, SI32 value);
    void End();
    void OnKill(SI32 group, SI32 slot, SI32 id);
    SI32 GetEventVillage() override { return m_siVillage; }
    bool CanReserve(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village) const;
    bool Reserve(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village);
    SI32 FindSlot(SI32 year, SI32 month, SI32 day, SI32 hour) const;
    const sSlot* GetSlot(SI32 index) const { return index >= 0 && index < kSlotCount ? &m_slots[index] : nullptr; }
    void SetSlotVillage(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 village);
    void SetTarget(SI32 target) { m_siTarget = static_cast<SI16>(target); }
    SI32 GetKillCount() const { return m_siKillCount; }
    const sGroup& GetGroup(SI32 g) const { return m_groups[g]; }
    SI32 GetBossId() const { return m_siBossId; }
    // The 24 slots as answer 7703 carries them: the count, then each slot's hour and village (all
    // free without an event).
    static void FillReserveList(const cltMofuMofuEvent* event, UI8 (&out)[2 + kSlotCount * 20]);
    // The three event areas' warp points: the event village's side first, then the other side.
    struct sArea {
        SI16 siVillageX = 0, siVillageY = 0;
        SI16 siOtherX = 0, siOtherY = 0;
    };
    const sArea* GetArea(SI32 i) const { return i >= 0 && i < kGroupCount ? &clArea[i] : nullptr; }
    sArea clArea[kGroupCount];
    // Non-zero while the event village's residents may enter by their side.
    SI32 siEntryOpen = 0;
    // Test seams: the counts a long event reaches.
    void SetKillCount(SI32 n) { m_siKillCount = n; }
    void SetBossKilled(bool killed) { m_siBossKilled = killed ? 1 : 0; }

private:
    void Reset();
    void FillGroup(sGroup& g);
    void MakeBoss(sGroup& g);

    SI16 m_siVillage = 0;
    UI32 m_uiDuration = 3000000;
    UI32 m_uiStartClock = 0;
    SI32 m_siBossId = 0;
    sSlot m_slots[kSlotCount] = {};
    sGroup m_groups[kGroupCount] = {};
    SI32 m_siBossKilled = 0;
    SI32 m_siKillCount = 0;
    SI16 m_siTarget = 1800;
    SI16 m_siHour = 0;
};

// The monster attack.
class cltMonsterAttackEvent {
public:
    static constexpr SI32 kMonsterCount = 7;
    static constexpr const char* kLogFile = "Config\\MonsterAttack.log";
    // Spots tried per monster before it is given up.
    static constexpr SI32 kSpotTries = 31;

    struct sMonster {
        SI32 siKind, siId, siAlive, siMapIndex;
    };

    void Start(SI32 village);
    void CreateMonster();
    void OnKill(SI32 kind);
    bool IsRunning() const { return m_bRunning; }
    SI32 GetVillage() const { return m_siVillage; }
    void End(bool won);
    void Action();
    const sMonster& GetMonster(SI32 i) const { return m_monsters[i]; }
    SI32 GetSecondsLeft() const { return m_siSecondsLeft; }

private:
    void Notice(SI32 type, SI32 value);

    bool m_bRunning = false;
    platform::SYSTEMTIME m_stStart = {};
    platform::SYSTEMTIME m_stEnd = {};
    SI16 m_siVillage = -1;
    sMonster m_monsters[kMonsterCount] = {};
    UI32 m_uiLastTick = 0;
    SI32 m_siSecondsLeft = 0;
    SI32 m_siLastMinute = -1;
};
