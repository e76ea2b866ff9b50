#pragma once
// Operations on the platform's SYSTEMTIME records, and a high-resolution stopwatch.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "platform/SystemTime.h"

using platform::SYSTEMTIME;

// The operations work on 64-bit FILETIME tick counts (10,000,000 a second). A missing time or output,
// or a time with a field out of range, gives 0 or false and leaves the output alone.

// 0 when equal, -1 when a is earlier, 1 when a is later.
SI32 CompareTime(const SYSTEMTIME* a, const SYSTEMTIME* b);
// a - b in ticks.
SI64 GetTimeDiff(const SYSTEMTIME* a, const SYSTEMTIME* b);
// from < t < to, both strictly.
bool IsTimeBetween(const SYSTEMTIME* t, const SYSTEMTIME* from, const SYSTEMTIME* to);

// out = t moved by n units; false (out unchanged) when the result falls before 1601.
bool AddSecondsToTime(const SYSTEMTIME* t, SI32 seconds, SYSTEMTIME* out);
bool AddMinutesToTime(const SYSTEMTIME* t, SI32 minutes, SYSTEMTIME* out);
bool AddHoursToTime(const SYSTEMTIME* t, SI32 hours, SYSTEMTIME* out);
bool AddDaysToTime(const SYSTEMTIME* t, SI32 days, SYSTEMTIME* out);
bool SubHoursFromTime(const SYSTEMTIME* t, SI32 hours, SYSTEMTIME* out);
bool SubDaysFromTime(const SYSTEMTIME* t, SI32 days, SYSTEMTIME* out);

// t as a FILETIME tick count.
UI64 SystemTimeToTicks(const SYSTEMTIME* t);

// "YYYY-MM-DD HH:MM:SS", or "YYYY-MM-DD" with dateOnly; at most 254 characters and within outSize.
bool FormatSystemTime(const SYSTEMTIME* t, char* out, size_t outSize, bool dateOnly);

// (a's hour, minute, second as seconds of the day) - (the same of b); 0 when either is missing.
SI32 SecondsOfDayDiff(const SYSTEMTIME* a, const SYSTEMTIME* b);

// Durations: SYSTEMTIME-shaped records whose day field holds whole days, with hours, minutes and
// seconds; every other field is 0.
// a - b: days from the two dates' day numbers, then seconds, minutes and hours with borrows. False
// (out unchanged) when a is earlier than b or the days do not fit the day field.
bool TimeDiffDuration(const SYSTEMTIME* a, const SYSTEMTIME* b, SYSTEMTIME* out);
// The sum of two durations, with carries from seconds up into the days. False when the days overflow.
bool TimeSumDuration(const SYSTEMTIME* a, const SYSTEMTIME* b, SYSTEMTIME* out);
// "H:MM:SS" with the hours including the days × 24.
bool FormatDuration(const SYSTEMTIME* duration, char* out, size_t outSize);

// Elapsed time on the performance counter.
class NStopWatch {
public:
    enum State : SI32 { Stopped = 0, Running = 1, Paused = 2 };

    void Start();
    void Stop();
    void Pause();
    void Resume();
    // Seconds from the start to now (running) or to the last count (otherwise), less the pauses.
    double Elapsed() const;
    double PausedTime() const;
    State GetState() const { return m_iState; }

    static double Now();

private:
    static double ToSeconds(UI64 counts);

    UI64 m_uiStart = 0;
    UI64 m_uiLast = 0;
    UI64 m_uiPausedTotal = 0;
    State m_iState = Stopped;
};
