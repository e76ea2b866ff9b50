#include "NLib/NDate.h"

namespace {

constexpr SI64 kDaysPer400Years = 146097;

// Days in the whole years 1 .. y of the proleptic calendar.
SI64 DaysBeforeYear(SI64 y) { return 365 * y + y / 4 - y / 100 + y / 400; }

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
    SI64 n = DaysBeforeYear(static_cast<SI64>(uiYear) - 1);
    for (SI32 m = 1; m < uiMonth && m <= 12; ++m) n += DaysInMonth(uiYear, m);
    return static_cast<SI32>(n + uiDay);
}

void NDate::SetFromDayNumber(SI64 dayNumber) {
    *this = NDate{};
    if (dayNumber < 1 || dayNumber > DaysBeforeYear(65535)) return;
    SI64 d = dayNumber - 1;  // days since 1 January of year 1
    SI64 year = d / kDaysPer400Years * 400;
    d %= kDaysPer400Years;
    SI64 y = d / 365;  // whole years in the cycle, one too many when their leap days pass d
    if (DaysBeforeYear(y) > d) --y;
    d -= DaysBeforeYear(y);
    year += y + 1;
    SI32 month = 1;
    while (d >= DaysInMonth(static_cast<SI32>(year), month)) d -= DaysInMonth(static_cast<SI32>(year), month++);
    Set(static_cast<UI16>(year), static_cast<UI8>(month), static_cast<UI8>(d + 1));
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
