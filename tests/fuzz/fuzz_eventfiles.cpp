// The four event-time files and the country table from memory, the first byte choosing the file:
// whatever the bytes, every event kept has a terminated name of at most 47 characters, a window's
// minutes are real ones and its days of week lie in 0..6 or are "any", and every country name is
// terminated.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/systems/cltCountryInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const uint8_t which = data[0] % 5;
    const uint8_t* bytes = data + 1;
    const size_t length = size - 1;
    if (which == 4) {
        cltCountryInfo info;
        info.LoadBuffer(bytes, length);
        for (SI32 code = -1; code < 300; ++code)
            if (::strnlen(info.GetCountryName(code), cltCountryInfo::kNameSize) >= cltCountryInfo::kNameSize)
                __builtin_trap();
        platform::TakeRecordedErrors();
        return 0;
    }
    static cltEventTimeManager* events = nullptr;
    delete events;
    events = new cltEventTimeManager();
    switch (which) {
        case 0: events->LoadPeriodBuffer(bytes, length); break;
        case 1: events->LoadWeekBuffer(bytes, length); break;
        case 2: events->LoadShotBuffer(bytes, length); break;
        default:
            events->LoadMapBuffer(bytes, length);
            if (events->GetHuntMapCount() > cltEventTimeManager::kMaxHuntMaps) __builtin_trap();
            for (SI32 i = 0; i < events->GetHuntMapCount(); ++i)
                if (events->GetHuntMap(i) == 0) __builtin_trap();
            break;
    }
    if (events->GetEventCount() > cltEventTimeManager::kMaxEvents) __builtin_trap();
    for (SI32 i = 0; i < events->GetEventCount(); ++i) {
        const sEventTimeInfo* e = events->GetEventAt(i);
        if (!e || ::strnlen(e->szName, sizeof e->szName) >= sizeof e->szName || !e->szName[0]) __builtin_trap();
        if (events->GetEvent(e->szName) != e) __builtin_trap();
        if (e->uiKind == EVENTTIME_KIND_WINDOW) {
            if (e->stStart.wMinute == 0xFFFF || e->stEnd.wMinute == 0xFFFF) __builtin_trap();
            for (UI16 d : {e->stStart.wDayOfWeek, e->stEnd.wDayOfWeek})
                if (d > 6 && d != EVENTTIME_ANY_DAY) __builtin_trap();
        }
    }
    platform::TakeRecordedErrors();
    return 0;
}
