#pragma once
// The timed events: named date windows, weekly windows and one-off shots read from the data files,
// the question every seasonal feature asks (does this event run at that time?) and the server's step
// that fires the shots and sends the bonus notices. The client and the server load the same table;
// only the use flags change while the program runs.
#include <cstddef>
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"
#include "common/services/EventTimeQueries.h"
#include "platform/SystemTime.h"

class TextTableReader;

enum : SI32 {
    EXEC_NONE = 0,
    EXEC_PERIOD_COLLECTIONITEM = 1,
    EXEC_PERIOD_HUNTITEM = 2,
    EXEC_PERIOD_MAKEEXPBONUS = 3,
    EXEC_PERIOD_HUNTEXPBONUS = 4,
    EXEC_SHOT_GIVEITEM = 5,
    EXEC_SHOT_MASTERNOTICE = 6,
    EXEC_SHOT_MONSTER_APPEAR_IN_VILLAGE = 7,
    EXEC_SHOT_MONSTER_APPEAR_OUT_VILLAGE = 8,
    EXEC_SHOT_MONSTER_APPEAR_RANDOM_VILLAGE = 9,
    EXEC_SHOT_MONSTER_APPEAR_RANDOM_HUNTMAP = 10,
};

constexpr UI8 EVENTTIME_KIND_WINDOW = 1;
constexpr UI8 EVENTTIME_KIND_SHOT = 2;
// A day of week that matches any day.
constexpr SI16 EVENTTIME_ANY_DAY = 10;

// One named event. Times hold -1 (as 0xFFFF) where the tested time's own value stands.
struct sEventTimeInfo {
    static constexpr SI32 kNameSize = 48;  // at most 47 characters

    char szName[kNameSize];
    UI8 uiKind;
    char szCondition[kNameSize];
    platform::SYSTEMTIME stStart;
    platform::SYSTEMTIME stEnd;
    UI8 uiFired;
    UI8 uiUse;
    UI8 uiNoticeTimerOn;
    UI64 uiNoticeStart;
    UI64 uiNoticeInterval;
    SI16 siExecKind;
    SI16 siBonus;
    SI16 siItemUnique;
    SI16 siItemCount;
    SI16 siMonsterKind;
    SI16 siCount;
    SI16 siLevel;
    SI16 siCreateValue;
    SI16 siHomeVillage;
    SI16 siX;
    SI16 siY;
    SI16 siTextNumber;
    SI16 siExtra;

    // Sets the use flag; with broadcast, every character is told (message 8125).
    void SetUse(UI8 use, bool broadcast);
};

class cltEventTimeManager : public cltEventTimeQueries {
public:
    using ServiceInterface = cltEventTimeQueries;

    static constexpr SI32 kMaxEvents = 1000;
    static constexpr SI32 kMaxAppeared = 11000;
    static constexpr SI32 kMaxHuntMaps = 50;
    static constexpr UI64 kStepIntervalMs = 1000;
    static constexpr SI32 kSenderText = 5482;
    static constexpr const char* kPeriodFile = "Data/EventTimePeriod.txt";
    static constexpr const char* kWeekFile = "Data/EventTimeWeek.txt";
    static constexpr const char* kShotFile = "Data/EventTimeShot.txt";
    static constexpr const char* kMapFile = "Data/EventMapInfo.txt";

    cltEventTimeManager();
    ~cltEventTimeManager() override;
    cltEventTimeManager(const cltEventTimeManager&) = delete;
    cltEventTimeManager& operator=(const cltEventTimeManager&) = delete;

    // The four files in order, each from the container when the service area is one of the eight.
    void LoadEventFiles();
    // The same from table texts in memory (null = that file is missing). False when a row was refused.
    bool LoadPeriodBuffer(const void* bytes, size_t length);
    bool LoadWeekBuffer(const void* bytes, size_t length);
    bool LoadShotBuffer(const void* bytes, size_t length);
    bool LoadMapBuffer(const void* bytes, size_t length);

    static SI32 GetExecKind(const char* name);

    bool AddPeriodEvent(const char* name, SI32 startYear, SI32 startMonth, SI32 startDay, SI32 startHour,
                        SI32 startMinute, SI32 endYear, SI32 endMonth, SI32 endDay, SI32 endHour, SI32 endMinute,
                        SI32 use);
    bool AddWeekEvent(const char* name, SI32 startDayOfWeek, SI32 startHour, SI32 startMinute, SI32 endDayOfWeek,
                      SI32 endHour, SI32 endMinute, SI32 use);
    bool AddShotEvent(const char* name, SI32 year, SI32 month, SI32 day, SI32 hour, SI32 minute, SI32 use,
                      const char* condition);

    sEventTimeInfo* GetEvent(const char* name) const;
    SI32 GetEventKind(const char* name) const;
    SI32 GetEventCount() const { return siEventCount; }
    // The record of a table index, null outside 0..count-1.
    const sEventTimeInfo* GetEventAt(SI32 i) const { return i >= 0 && i < siEventCount ? m_events[i] : nullptr; }

    bool IsEventTime(const char* name, const platform::SYSTEMTIME* time) override;
    bool IsEventStartTime(const char* name, const platform::SYSTEMTIME* time) const;
    bool IsEventEndTime(const char* name, const platform::SYSTEMTIME* time) const;
    bool IsEventStartBefore(const char* name, const platform::SYSTEMTIME* time, SI32 minutes) const;

    // The client's event state (1: an event with entries runs); 0 none. Not built yet.
    virtual SI32 GetEventState();

    // The server's step: at most once per second, fires the shots whose minute came and sends the
    // windows' bonus notices.
    void Action();
    void RunShotEvent(sEventTimeInfo& event);

    const SI16* GetAppearedMonsters() const { return m_siAppeared; }
    SI32 GetAppearedCount() const { return m_siAppearedCount; }
    SI16 GetHuntMapCount() const { return m_siHuntMapCount; }
    SI16 GetHuntMap(SI32 i) const { return i >= 0 && i < m_siHuntMapCount ? m_siHuntMaps[i] : 0; }

    // ---- what the step does to the world (the server's characters; tests record them) ----
    virtual void SendToAll(const cltMsg& msg);
    // Gives an item to every character of at least minLevel (minLevel > 0), of a home village
    // (1..999), with any home village (1,000 or more) or to all; reason 22 with the item's period.
    virtual void GiveItem(SI32 itemUnique, SI32 count, SI32 minLevel, SI32 village);
    // The server character manager's give (mode, reason, usage days, minimum level, home village).
    virtual void GiveToChars(SI32 itemUnique, SI32 count, SI32 mode, SI32 reason, SI32 useDays, SI32 minLevel,
                             SI32 village);
    // The monster creation request; the new character id, 0 or less when none.
    virtual SI32 MakeMonster(SI32 kind, SI32 village, SI32 level, SI32 createValue, SI32 x, SI32 y, SI32 mapIndex);
    // The main object's clock stamped on a made monster.
    virtual void StampMonster(SI32 id);
    // A made monster's name and tile; false when the id names no character.
    virtual bool DescribeMonster(SI32 id, std::string& name, SI32& x, SI32& y);
    // The tile of the first gate leading into the map; false when none.
    virtual bool FindGateInto(SI32 mapIndex, SI32& x, SI32& y);
    // A free tile for the kind on the map within the range of a spot.
    virtual bool FindFreeTile(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY);

private:
    sEventTimeInfo* AddRecord(const char* name, UI8 kind, SI32 use);
    // The table texts of the four files; false when a row was refused.
    bool ReadPeriodRows(TextTableReader& table);
    bool ReadWeekRows(TextTableReader& table);
    bool ReadShotRows(TextTableReader& table);
    void ReadMapRows(TextTableReader& table);
    void BonusNotice(sEventTimeInfo& event, UI64 now);
    void SendChatNotice(const char* text);
    void MonsterShot(sEventTimeInfo& event);
    void MonsterNotice(const sEventTimeInfo& event);
    void AppendAppeared(SI32 id);
    void SpecialShot(sEventTimeInfo& event);
    void HuntMapShot(sEventTimeInfo& event);

    sEventTimeInfo* m_events[kMaxEvents] = {};
    SI32 siEventCount = 0;
    UI8 m_uiStepOn = 1;
    UI64 m_uiStepTick = 0;
    UI64 m_uiStepInterval = kStepIntervalMs;
    // name -> event index by open addressing over the names' hashes: a question reads one slot line
    // and the event itself
    struct sNameSlot {
        UI32 uiHash = 0;
        SI32 siIndex = -1;  // -1: free
    };
    static constexpr SI32 kNameSlots = 2 * kMaxEvents > 1024 ? 2048 : 1024;  // a power of two
    static_assert(kNameSlots >= 2 * kMaxEvents);
    sNameSlot m_nameSlots[kNameSlots];
    SI32 FindIndex(const char* name) const;
    void IndexEvent(SI32 index);
    SI16 m_siAppeared[kMaxAppeared] = {};
    SI32 m_siAppearedCount = 0;
    SI16 m_siHuntMaps[kMaxHuntMaps] = {};
    SI16 m_siHuntMapCount = 0;
};
