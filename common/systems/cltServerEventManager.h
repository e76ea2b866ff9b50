#pragma once
// The server event: a contest between the game servers with rankings, a daily buff for the best
// server, an event quest and the event maps. The client keeps the buff it is told (as the event's
// step) and a copy of the rank record; the game server also keeps the event's state, the quest and
// the kills and points scored on the event's maps. It answers the layers below it through
// cltServerEventQueries.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg8100ServerEventBodies.h"
#include "common/services/ServerEventQueries.h"

// The event quest: one condition (a kind 1..17 and its values) counted up to its amount.
class cltServerEventQuest {
public:
    static constexpr SI32 kFirstKind = 1;
    static constexpr SI32 kLastKind = 17;
    enum : SI16 { STATE_NONE = 0, STATE_RUNNING = 1, STATE_CLEARED = 4 };

    // A new quest: the record, nothing reached, running.
    void Set(const sServerEventQuestRecord& record);
    const sServerEventQuestRecord& GetRecord() const { return clRecord; }
    SI32 GetReached() const { return siReached; }
    SI16 GetState() const { return siState; }
    // The running quest's condition of that kind grows by the amount when the value meets it (its
    // first value 0 takes any value); reaching the amount clears the quest. True when it grew.
    bool AddProgress(SI32 kind, SI32 value, SI32 amount);
    // The quest as the database hands it back: its server, the record, the values kept with it
    // and the clock it starts from; running again from nothing reached.
    struct sStored {
        UI8 uiBlock[16];
        SI32 siValue[3];
    };
    void Rebuild(SI16 serverUnique, const sServerEventQuestRecord& record, const sStored& stored, UI32 startClock);
    SI16 GetServerUnique() const { return siServerUnique; }
    UI32 GetStartClock() const { return uiStartClock; }
    const sStored& GetStored() const { return clStored; }

private:
    sServerEventQuestRecord clRecord{};
    sStored clStored{};
    SI16 siServerUnique = 0;
    UI32 uiStartClock = 0;
    SI32 siReached = 0;
    SI16 siState = STATE_NONE;
};

class cltServerEventManager : public cltServerEventQueries {
public:
    using ServiceInterface = cltServerEventQueries;
    static constexpr SI16 kLastBufType = 5;
    static constexpr SI32 kFirstEventState = 1;
    static constexpr SI32 kLastEventState = 8;
    static constexpr SI32 kFirstEventMap = 361;
    static constexpr SI32 kLastEventMap = 365;

    // The game server's manager has an event quest; the others have none.
    cltServerEventManager();
    ~cltServerEventManager() override;

    // ---- the daily buff (0 none, 1..5); the client knows it as the event's step ----
    // A type outside 0..5 is ignored.
    void SetBufType(SI32 type);
    SI16 GetBufType() const { return siBufType; }
    void SetState(SI32 step) { SetBufType(step); }
    SI32 GetState() const { return siBufType; }
    // The day's result: the winning server picks a buff 1..5 and asks the database to hand it out
    // (9031, the buff stays as it is until the answer sets it); any other server takes none and
    // tells the database so. The buff type asked for.
    SI16 ChooseDailyBuf(bool firstRanked);

    // ---- the event's state on the game server (1..8; others ignored) ----
    void SetEventState(SI32 state);
    SI32 GetEventState() const { return siEventState; }

    // ---- the rankings ----
    void SetRankInfo(const cltServerEventRankInfo& info) { clRankInfo = info; }
    const cltServerEventRankInfo& GetRankInfo() const { return clRankInfo; }
    // Whether the server (a number above 0) holds the first or the second place of the ranking.
    bool IsFirstRankServer(SI32 server) const { return HoldsPlace(server, 0); }
    bool IsSecondRankServer(SI32 server) const { return HoldsPlace(server, 1); }

    // ---- the event quest and maps ----
    cltServerEventQuest* GetQuest() { return pclQuest.get(); }
    static bool IsEventMap(SI32 mapIndex) { return mapIndex >= kFirstEventMap && mapIndex <= kLastEventMap; }

    // ---- the kills of the event's monsters (marks 4 and 5) and the points scored on its maps,
    // the last kMaxRecords kept ----
    static constexpr size_t kMaxRecords = 1000;
    struct sQuestKill {
        UI8 uiMark;
        SI32 siAmount, siDeadId, siScorerId;
    };
    struct sPointRecord {
        SI32 siPersonId;
        SI64 siPoints;
    };
    void CountQuestKill(UI8 mark, SI32 amount, SI32 deadId, SI32 scorerId);
    SI32 GetQuestKills(UI8 mark) const { return mark == 4 ? siQuestKills[0] : mark == 5 ? siQuestKills[1] : 0; }
    const std::vector<sQuestKill>& GetQuestKillRecords() const { return clQuestKills; }
    void RecordPoints(SI32 personId, SI64 points) { Keep(clPointRecords, sPointRecord{personId, points}); }
    const std::vector<sPointRecord>& GetPointRecords() const { return clPointRecords; }

    // ---- cltServerEventQueries ----
    UI32 GetEventStartTime(SI32 mapIndex) override;
    void AddEventQuestProgress(SI32 type, SI32 value, SI32 amount) override;
    void ReportEventInstanceResult(SI32 index, const cltInstanceMapState& state) override;

private:
    bool HoldsPlace(SI32 server, SI32 place) const;
    template <class T>
    static void Keep(std::vector<T>& list, const T& entry) {
        if (list.size() >= kMaxRecords) list.erase(list.begin());
        list.push_back(entry);
    }

    SI16 siBufType = 0;
    SI32 siEventState = 0;
    cltServerEventRankInfo clRankInfo;
    std::unique_ptr<cltServerEventQuest> pclQuest;
    SI32 siQuestKills[2] = {};
    std::vector<sQuestKill> clQuestKills;
    std::vector<sPointRecord> clPointRecords;
};
