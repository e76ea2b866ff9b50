/*
 * Does calendar arithmetic on SYSTEMTIME records and measures elapsed time on the performance
 * counter. Comparisons and shifts turn records into 64-bit tick counts through ToTicks, and
 * AddTicks converts a shifted count back, so the platform's conversion deals with month lengths
 * and leap years. The difference and sum of durations work field by field instead, with borrows or
 * carries, and both finish in MakeDuration. NStopWatch stores raw counts and turns them into
 * seconds only when asked; Pause, Stop and Resume act only in the state they expect, so Start has
 * to come first.
 */
#include "NLib/NTimeUtil.h"

#include <cstdio>

#include "NLib/NDate.h"
#include "platform/Clock.h"

namespace {

constexpr SI64 kTicksPerSecond = 10000000;

// On failure ticks is left unset, so callers must test the result before they read it.
bool ToTicks(const SYSTEMTIME* t, UI64& ticks) {
    platform::FILETIME f;
    if (!t || !platform::SystemTimeToFileTime(t, &f)) return false;
    ticks = platform::FileTimeToTicks(f);
    return true;
}

// The result is built in a local record, so out may be the same record as t and keeps its value on
// failure.
bool AddTicks(const SYSTEMTIME* t, SI64 seconds, SYSTEMTIME* out) {
    UI64 ticks;
    if (!out || !ToTicks(t, ticks)) return false;
    SI64 moved = static_cast<SI64>(ticks) + seconds * kTicksPerSecond;
    // Tick 0 is the start of 1601. The sum is signed so that a step before it shows: one second
    // back from tick 0 gives -10,000,000.
    if (moved < 0) return false;
    platform::FILETIME f = platform::TicksToFileTime(static_cast<UI64>(moved));
    SYSTEMTIME r;
    if (!platform::FileTimeToSystemTime(&f, &r)) return false;
    *out = r;
    return true;
}

SI32 SecondsOfDay(const SYSTEMTIME& t) { return t.wHour * 3600 + t.wMinute * 60 + t.wSecond; }

bool MakeDuration(SI64 days, SI32 hours, SI32 minutes, SI32 seconds, SYSTEMTIME* out) {
    // Only the days are checked, against the 16-bit day field; callers pass the smaller units
    // already reduced to their ranges.
    if (days < 0 || days > 0xFFFF) return false;
    *out = SYSTEMTIME{};
    out->wDay = static_cast<UI16>(days);
    out->wHour = static_cast<UI16>(hours);
    out->wMinute = static_cast<UI16>(minutes);
    out->wSecond = static_cast<UI16>(seconds);
    return true;
}

}  // namespace

SI32 CompareTime(const SYSTEMTIME* a, const SYSTEMTIME* b) {
    UI64 x, y;
    if (!ToTicks(a, x) || !ToTicks(b, y)) return 0;
    return x == y ? 0 : (x < y ? -1 : 1);
}

SI64 GetTimeDiff(const SYSTEMTIME* a, const SYSTEMTIME* b) {
    UI64 x, y;
    if (!ToTicks(a, x) || !ToTicks(b, y)) return 0;
    return static_cast<SI64>(x) - static_cast<SI64>(y);
}

bool IsTimeBetween(const SYSTEMTIME* t, const SYSTEMTIME* from, const SYSTEMTIME* to) {
    UI64 x, lo, hi;
    if (!ToTicks(t, x) || !ToTicks(from, lo) || !ToTicks(to, hi)) return false;
    return lo < x && x < hi;
}

bool AddSecondsToTime(const SYSTEMTIME* t, SI32 seconds, SYSTEMTIME* out) { return AddTicks(t, seconds, out); }
bool AddMinutesToTime(const SYSTEMTIME* t, SI32 minutes, SYSTEMTIME* out) {
    return AddTicks(t, static_cast<SI64>(minutes) * 60, out);
}
bool AddHoursToTime(const SYSTEMTIME* t, SI32 hours, SYSTEMTIME* out) {
    return AddTicks(t, static_cast<SI64>(hours) * 3600, out);
}
bool AddDaysToTime(const SYSTEMTIME* t, SI32 days, SYSTEMTIME* out) {
    return AddTicks(t, static_cast<SI64>(days) * 86400, out);
}
bool SubHoursFromTime(const SYSTEMTIME* t, SI32 hours, SYSTEMTIME* out) {
    return AddTicks(t, static_cast<SI64>(hours) * -3600, out);
}
bool SubDaysFromTime(const SYSTEMTIME* t, SI32 days, SYSTEMTIME* out) {
    return AddTicks(t, static_cast<SI64>(days) * -86400, out);
}

UI64 SystemTimeToTicks(const SYSTEMTIME* t) {
    UI64 ticks;
    return ToTicks(t, ticks) ? ticks : 0;
}

bool FormatSystemTime(const SYSTEMTIME* t, char* out, size_t outSize, bool dateOnly) {
    if (!t || !out || outSize == 0) return false;
    char text[255];
    if (dateOnly)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t->wYear, t->wMonth, t->wDay);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t->wYear, t->wMonth, t->wDay,
                      t->wHour, t->wMinute, t->wSecond);
    std::snprintf(out, outSize, "%s", text);
    return true;
}

// The dates play no part: 00:10:00 against 23:50:00 gives 600 - 85800 = -85200, even when a is on
// the following day.
SI32 SecondsOfDayDiff(const SYSTEMTIME* a, const SYSTEMTIME* b) {
    if (!a || !b) return 0;
    return SecondsOfDay(*a) - SecondsOfDay(*b);
}

bool TimeDiffDuration(const SYSTEMTIME* a, const SYSTEMTIME* b, SYSTEMTIME* out) {
    if (!a || !b || !out) return false;
    NDate da, db;
    da.Set(a->wYear, static_cast<UI8>(a->wMonth), static_cast<UI8>(a->wDay));
    db.Set(b->wYear, static_cast<UI8>(b->wMonth), static_cast<UI8>(b->wDay));
    SI64 days = static_cast<SI64>(da.GetDayNumber()) - db.GetDayNumber();
    SI32 seconds = a->wSecond - b->wSecond;
    SI32 minutes = a->wMinute - b->wMinute;
    SI32 hours = a->wHour - b->wHour;
    // One borrow per unit is enough, since the lowest minute value is 0 - 59 - 1 = -60. For
    // 2024-03-01 00:00:10 less 2024-02-28 23:59:50 the days start at 2, seconds go from -40 to 20,
    // minutes from -60 to 0, hours from -24 to 0, and 1 day remains.
    if (seconds < 0) { seconds += 60; --minutes; }
    if (minutes < 0) { minutes += 60; --hours; }
    if (hours < 0) { hours += 24; --days; }
    return MakeDuration(days, hours, minutes, seconds, out);
}

bool TimeSumDuration(const SYSTEMTIME* a, const SYSTEMTIME* b, SYSTEMTIME* out) {
    if (!a || !b || !out) return false;
    // Each unit must be summed before the next one takes its carry: 1 day 23:59:50 plus 0:00:20
    // gives 70 seconds, 60 minutes, 24 hours and 2 days, stored as 2 days 0:00:10.
    SI32 seconds = a->wSecond + b->wSecond;
    SI32 minutes = a->wMinute + b->wMinute + seconds / 60;
    SI32 hours = a->wHour + b->wHour + minutes / 60;
    SI64 days = static_cast<SI64>(a->wDay) + b->wDay + hours / 24;
    return MakeDuration(days, hours % 24, minutes % 60, seconds % 60, out);
}

bool FormatDuration(const SYSTEMTIME* duration, char* out, size_t outSize) {
    if (!duration || !out || outSize == 0) return false;
    std::snprintf(out, outSize, "%d:%02d:%02d", duration->wDay * 24 + duration->wHour, duration->wMinute,
                  duration->wSecond);
    return true;
}

double NStopWatch::ToSeconds(UI64 counts) {
    static const double frequency = static_cast<double>(platform::PerfFrequency());
    return static_cast<double>(counts) / frequency;
}

double NStopWatch::Now() { return ToSeconds(platform::PerfCounter()); }

void NStopWatch::Start() {
    m_uiStart = m_uiLast = platform::PerfCounter();
    m_uiPausedTotal = 0;
    m_iState = Running;
}

void NStopWatch::Stop() {
    if (m_iState != Running) return;
    m_uiLast = platform::PerfCounter();
    m_iState = Stopped;
}

void NStopWatch::Pause() {
    if (m_iState != Running) return;
    m_uiLast = platform::PerfCounter();
    m_iState = Paused;
}

void NStopWatch::Resume() {
    if (m_iState != Paused) return;
    // m_uiLast still holds the count at which the pause began, so this adds the pause just ended.
    m_uiPausedTotal += platform::PerfCounter() - m_uiLast;
    m_iState = Running;
}

// Started at 100, paused at 400, resumed at 600 and read at 900, this gives 900 - 100 - 200 = 600
// counts. While paused the end stays at m_uiLast, so the value stands still.
double NStopWatch::Elapsed() const {
    UI64 end = m_iState == Running ? platform::PerfCounter() : m_uiLast;
    return ToSeconds(end - m_uiStart - m_uiPausedTotal);
}

double NStopWatch::PausedTime() const { return ToSeconds(m_uiPausedTotal); }
