#include "NLib/NDate.h"

#include <chrono>

namespace {

using namespace std::chrono;

// The calendar repeats every 400 years; the years here go past what std::chrono::year holds, so
// whole cycles are counted apart and the calendar works within one cycle.
constexpr SI64 kDaysPer400Years = 146097;
constexpr sys_days kDayOne = sys_days{year{1} / January / 1};

// Days from 1 January of year 1 to the first of the month, month 1..12, year 0..400.
SI64 DaysToMonth(SI32 y, SI32 m) {
    return (sys_days{year{y} / month{static_cast<unsigned>(m)} / 1} - kDayOne).count();
}

}  // namespace

bool NDate::IsLeapYear(SI32 year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

SI32 NDate::DaysInMonth(SI32 year, SI32 month) {
    static const SI32 kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

void NDate::Set(UI16 year, UI8 month, UI8 day) {
    uiYear = year;
    uiMonth = month;
    uiDay = day;
}

SI32 NDate::GetDayNumber() const {
    SI32 y = uiYear % 400;
    SI32 m = uiMonth;
    // Month 0 counts as January; a month past 12 counts all twelve, as January of the next year.
    if (m < 1) m = 1;
    if (m > 12) {
        m = 1;
        ++y;
    }
    SI64 n = uiYear / 400 * kDaysPer400Years + DaysToMonth(y, m) + uiDay;
    // Year 0, the unset date: the whole years before year 1 count 365 days, not the calendar's 366.
    if (uiYear == 0) ++n;
    return static_cast<SI32>(n);
}

void NDate::SetFromDayNumber(SI64 dayNumber) {
    *this = NDate{};
    static const SI64 kLast = NDate{65535, 12, 31}.GetDayNumber();
    if (dayNumber < 1 || dayNumber > kLast) return;
    const SI64 d = dayNumber - 1;  // days since 1 January of year 1
    const year_month_day ymd{kDayOne + days{d % kDaysPer400Years}};
    const SI64 year = d / kDaysPer400Years * 400 + static_cast<int>(ymd.year());
    Set(static_cast<UI16>(year), static_cast<UI8>(static_cast<unsigned>(ymd.month())),
        static_cast<UI8>(static_cast<unsigned>(ymd.day())));
}

void NDate::AddDays(SI32 days) { SetFromDayNumber(static_cast<SI64>(GetDayNumber()) + days); }

void NDate::AddMonths(SI32 months) {
    SI64 m = static_cast<SI64>(uiMonth) + months;
    SI64 year = uiYear;
    if (m <= 0) {
        year += (m - 12) / 12;
        m = (m - 12) % 12 + 12;
    } else if (m > 12) {
        year += (m - 1) / 12;
        m = (m - 1) % 12 + 1;
    }
    uiYear = static_cast<UI16>(year);
    uiMonth = static_cast<UI8>(m);
}

void NDate::Assign(const NDate& other) {
    uiYear = other.uiYear;
    uiMonth = other.uiMonth;
    uiDay = other.uiDay;
}
