#pragma once
// What the records, items, map and characters ask of the event-time manager: whether a named timed
// event runs at a given time (the server passes its local time, the client its copy of the
// server's clock). Until the manager is installed the null object answers: no event runs.
#include "NLib/NDataTypes.h"
#include "platform/SystemTime.h"

class cltEventTimeQueries {
public:
    virtual ~cltEventTimeQueries() = default;

    // Whether the named event is on and runs at the time; false for a null name or time.
    virtual bool IsEventTime(const char* eventName, const platform::SYSTEMTIME* time) = 0;

    // The neutral answers, while no event-time manager implements this.
    static cltEventTimeQueries& Null();
};

class cltNullEventTimeQueries final : public cltEventTimeQueries {
public:
    bool IsEventTime(const char*, const platform::SYSTEMTIME*) override { return false; }
};

// The question at this machine's local time: the shared layers' callers, which hold no copy of the
// server's clock, ask it so.
bool IsEventTimeAtLocalTime(const char* eventName);
