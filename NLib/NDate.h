#pragma once
// A Gregorian calendar date with day numbers counted from 1 January of year 1 (day 1). It travels in
// messages as 4 bytes {year, month, day}; a new date is all zero.
#include <cstddef>
#include <type_traits>

#include "NLib/NDataTypes.h"

struct NDate {
    UI16 uiYear = 0;
    UI8 uiMonth = 0;  // 1..12
    UI8 uiDay = 0;    // 1..31

    void Set(UI16 year, UI8 month, UI8 day);
    SI32 GetDayNumber() const;
    // Day numbers outside 1 .. the day number of 31 December 65535 give the zero date.
    void SetFromDayNumber(SI64 dayNumber);
    void AddDays(SI32 days);
    // Moves the month and lets the year follow; the day is left as it is, so 31 January plus one
    // month is 31 February. Nothing relies on a valid day here, and a caller that does must check it.
    void AddMonths(SI32 months);
    void Assign(const NDate& other);

    static bool IsLeapYear(SI32 year);
    static SI32 DaysInMonth(SI32 year, SI32 month);  // 0 for a month outside 1..12
};
static_assert(sizeof(NDate) == 4);
static_assert(offsetof(NDate, uiMonth) == 2 && offsetof(NDate, uiDay) == 3);
static_assert(std::is_trivially_copyable_v<NDate>);
