#pragma once
// What the instance maps and the characters ask of the server-event manager: an event instance's
// scheduled start, the event quest's progress and a finished event instance's result. Without a
// manager the null object answers: nothing is scheduled, recorded or reported.
#include "NLib/NDataTypes.h"

struct cltInstanceMapState;

class cltServerEventQueries {
public:
    virtual ~cltServerEventQueries() = default;

    // The scheduled start (main clock) of an instance map; 0 when none.
    virtual UI32 GetEventStartTime(SI32 mapIndex) = 0;
    // The event quest's progress of a type and value grows by the amount.
    virtual void AddEventQuestProgress(SI32 type, SI32 value, SI32 amount) = 0;
    // The result of a finished event instance by its number.
    virtual void ReportEventInstanceResult(SI32 index, const cltInstanceMapState& state) = 0;

    // The neutral answers, while no server-event manager implements this.
    static cltServerEventQueries& Null();
};

class cltNullServerEventQueries final : public cltServerEventQueries {
public:
    UI32 GetEventStartTime(SI32) override { return 0; }
    void AddEventQuestProgress(SI32, SI32, SI32) override {}
    void ReportEventInstanceResult(SI32, const cltInstanceMapState&) override {}
};
