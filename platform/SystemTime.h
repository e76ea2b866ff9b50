#pragma once
// Calendar time records with the fields and units the game code uses, and the local time.
#include <cstdint>

namespace platform {

struct SYSTEMTIME {
    uint16_t wYear;
    uint16_t wMonth;      // 1..12
    uint16_t wDayOfWeek;  // 0 Sunday
    uint16_t wDay;
    uint16_t wHour;
    uint16_t wMinute;
    uint16_t wSecond;
    uint16_t wMilliseconds;
};
static_assert(sizeof(SYSTEMTIME) == 16);

// 100-nanosecond ticks since 1 January 1601.
struct FILETIME {
    uint32_t dwLowDateTime;
    uint32_t dwHighDateTime;
};
static_assert(sizeof(FILETIME) == 8);

void GetLocalTime(SYSTEMTIME* out);
// While set, GetLocalTime answers this time (tests).
void SetFakeLocalTime(const SYSTEMTIME& t);
void ClearFakeLocalTime();

// False for a field out of range (month 1..12, day within the month, hour < 24 ...).
bool SystemTimeToFileTime(const SYSTEMTIME* in, FILETIME* out);
bool FileTimeToSystemTime(const FILETIME* in, SYSTEMTIME* out);

inline uint64_t FileTimeToTicks(const FILETIME& f) {
    return (static_cast<uint64_t>(f.dwHighDateTime) << 32) | f.dwLowDateTime;
}
inline FILETIME TicksToFileTime(uint64_t t) {
    return FILETIME{static_cast<uint32_t>(t), static_cast<uint32_t>(t >> 32)};
}

}  // namespace platform
