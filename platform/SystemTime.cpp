#include "platform/SystemTime.h"

#include <sys/time.h>
#include <time.h>

#include <mutex>

namespace platform {
namespace {

std::mutex g_lock;
bool g_fake = false;
SYSTEMTIME g_fakeTime{};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int MonthDays(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}
// Days since 1 January 1601.
int64_t DaysFrom1601(int y, int m, int d) {
    int64_t p = y - 1601;
    int64_t days = 365 * p + p / 4 - p / 100 + p / 400;
    for (int i = 1; i < m; ++i) days += MonthDays(y, i);
    return days + d - 1;
}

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

bool SystemTimeToFileTime(const SYSTEMTIME* in, FILETIME* out) {
    if (!in || !out) return false;
    const SYSTEMTIME& t = *in;
    if (t.wYear < 1601 || t.wYear > 30827 || t.wMonth < 1 || t.wMonth > 12 || t.wDay < 1 ||
        t.wDay > MonthDays(t.wYear, t.wMonth) || t.wHour > 23 || t.wMinute > 59 || t.wSecond > 59 ||
        t.wMilliseconds > 999)
        return false;
    uint64_t ticks = static_cast<uint64_t>(DaysFrom1601(t.wYear, t.wMonth, t.wDay)) * kTicksPerDay;
    ticks += (static_cast<uint64_t>(t.wHour) * 3600 + t.wMinute * 60u + t.wSecond) * kTicksPerSecond;
    ticks += static_cast<uint64_t>(t.wMilliseconds) * 10000u;
    *out = TicksToFileTime(ticks);
    return true;
}

bool FileTimeToSystemTime(const FILETIME* in, SYSTEMTIME* out) {
    if (!in || !out) return false;
    uint64_t ticks = FileTimeToTicks(*in);
    if (ticks >= 0x8000000000000000ull) return false;
    int64_t days = static_cast<int64_t>(ticks / kTicksPerDay);
    uint64_t rest = ticks % kTicksPerDay;
    SYSTEMTIME t{};
    t.wDayOfWeek = static_cast<uint16_t>((days + 1) % 7);  // 1 January 1601 was a Monday
    int y = 1601 + static_cast<int>(days / 146097) * 400;
    days %= 146097;
    while (true) {
        int len = IsLeap(y) ? 366 : 365;
        if (days < len) break;
        days -= len;
        ++y;
    }
    int m = 1;
    while (days >= MonthDays(y, m)) { days -= MonthDays(y, m); ++m; }
    t.wYear = static_cast<uint16_t>(y);
    t.wMonth = static_cast<uint16_t>(m);
    t.wDay = static_cast<uint16_t>(days + 1);
    uint64_t secs = rest / kTicksPerSecond;
    t.wHour = static_cast<uint16_t>(secs / 3600);
    t.wMinute = static_cast<uint16_t>(secs / 60 % 60);
    t.wSecond = static_cast<uint16_t>(secs % 60);
    t.wMilliseconds = static_cast<uint16_t>(rest % kTicksPerSecond / 10000);
    *out = t;
    return true;
}

}  // namespace platform
