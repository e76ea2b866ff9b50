#pragma once
// What the records, items, map and characters ask of the event-time manager: whether a named timed
// event runs now. Until the manager is built the null object answers: no event runs.
#include "NLib/NDataTypes.h"

class cltEventTimeQueries {
public:
    virtual ~cltEventTimeQueries() = default;

    // Whether the named event runs at the main object's current time; false for a null name.
    virtual bool IsEventTime(const char* eventName) = 0;

    // The neutral answers, while no event-time manager implements this.
    static cltEventTimeQueries& Null();
};

class cltNullEventTimeQueries final : public cltEventTimeQueries {
public:
    bool IsEventTime(const char*) override { return false; }
};
