/*
 * Reads the local clock into calendar records and converts such records to and from 100-nanosecond
 * ticks since 1601. GetLocalTime answers a fixed time while one is set, and the flag and the time
 * behind that share one mutex. The two conversions go through a day count from the epoch plus the
 * ticks within the day, and write their output only on success.
 */
#include "platform/SystemTime.h"

#include <sys/time.h>
#include <time.h>

#include <chrono>
#include <mutex>

namespace platform {
namespace {

namespace chr = std::chrono;

std::mutex g_lock;
bool g_fake = false;
SYSTEMTIME g_fakeTime{};

constexpr chr::sys_days kFileTimeEpoch{chr::year{1601} / chr::January / 1};

constexpr uint64_t kTicksPerSecond = 10000000ull;
constexpr uint64_t kTicksPerDay = kTicksPerSecond * 86400ull;

}  // namespace

void GetLocalTime(SYSTEMTIME* out) {
    if (!out) return;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (g_fake) { *out = g_fakeTime; return; }
    }
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm tm;
    time_t secs = tv.tv_sec;
    localtime_r(&secs, &tm);
    out->wYear = static_cast<uint16_t>(tm.tm_year + 1900);
    out->wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
    out->wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
    out->wDay = static_cast<uint16_t>(tm.tm_mday);
    out->wHour = static_cast<uint16_t>(tm.tm_hour);
    out->wMinute = static_cast<uint16_t>(tm.tm_min);
    // A leap second may arrive as 60; it is held at 59, the highest second SystemTimeToFileTime
    // accepts.
    out->wSecond = static_cast<uint16_t>(tm.tm_sec > 59 ? 59 : tm.tm_sec);
    out->wMilliseconds = static_cast<uint16_t>(tv.tv_usec / 1000);
}

void SetFakeLocalTime(const SYSTEMTIME& t) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_fakeTime = t;
    g_fake = true;
}

void ClearFakeLocalTime() {
    std::lock_guard<std::mutex> lock(g_lock);
    g_fake = false;
}

// wDayOfWeek is neither checked nor used. The year limit of 30827 keeps the result below 2^63
// ticks, the bound that FileTimeToSystemTime sets.
bool SystemTimeToFileTime(const SYSTEMTIME* in, FILETIME* out) {
    if (!in || !out) return false;
    const SYSTEMTIME& t = *in;
    // month and day are checked before they become chrono values, which keep only a byte of them
    if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 || t.wDay > 31 ||
        t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 || t.wMilliseconds > 999)
        return false;
    const chr::year_month_day date{chr::year{t.wYear}, chr::month{t.wMonth}, chr::day{t.wDay}};
    // The range check lets 31 April or 29 February 2023 through; ok() refuses them.
    if (!date.ok()) return false;
    // 1 January 1970 lies 134774 days after the epoch, which gives 116444736000000000 ticks.
    const auto days = static_cast<uint64_t>((chr::sys_days{date} - kFileTimeEpoch).count());
    uint64_t ticks = days * kTicksPerDay;
    ticks += (static_cast<uint64_t>(t.wHour) * 3600 + t.wMinute * 60u + t.wSecond) * kTicksPerSecond;
    ticks += static_cast<uint64_t>(t.wMilliseconds) * 10000u;
    *out = TicksToFileTime(ticks);
    return true;
}

bool FileTimeToSystemTime(const FILETIME* in, SYSTEMTIME* out) {
    if (!in || !out) return false;
    const uint64_t ticks = FileTimeToTicks(*in);
    if (ticks >= 0x8000000000000000ull) return false;
    const chr::sys_days day = kFileTimeEpoch + chr::days{static_cast<int64_t>(ticks / kTicksPerDay)};
    const chr::year_month_day date{day};
    const uint64_t rest = ticks % kTicksPerDay;
    const uint64_t secs = rest / kTicksPerSecond;
    SYSTEMTIME t{};
    t.wYear = static_cast<uint16_t>(static_cast<int>(date.year()));
    t.wMonth = static_cast<uint16_t>(static_cast<unsigned>(date.month()));
    // The encoding counts from 0 for Sunday; tick 0 falls on a Monday and gives 1.
    t.wDayOfWeek = static_cast<uint16_t>(chr::weekday{day}.c_encoding());
    t.wDay = static_cast<uint16_t>(static_cast<unsigned>(date.day()));
    t.wHour = static_cast<uint16_t>(secs / 3600);
    t.wMinute = static_cast<uint16_t>(secs / 60 % 60);
    t.wSecond = static_cast<uint16_t>(secs % 60);
    // What is left below a millisecond is dropped, so a round trip can lose up to 9999 ticks.
    t.wMilliseconds = static_cast<uint16_t>(rest % kTicksPerSecond / 10000);
    *out = t;
    return true;
}

}  // namespace platform
