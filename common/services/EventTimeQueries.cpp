/*
 * Answers event-time questions through the installed service or a shared fallback that reports no
 * event.
 */
#include "common/services/EventTimeQueries.h"

#include "NLib/Services.h"

cltEventTimeQueries& cltEventTimeQueries::Null() {
    static cltNullEventTimeQueries null;
    return null;
}

// The clock is read anew on each call; the pointer passed on is valid only during it.
bool IsEventTimeAtLocalTime(const char* eventName) {
    platform::SYSTEMTIME now = {};
    platform::GetLocalTime(&now);
    return MainService<cltEventTimeQueries>().IsEventTime(eventName, &now);
}
