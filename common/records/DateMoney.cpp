/*
 * Does the arithmetic, range checks and text output for packed dates, money, fees and rent
 * contracts. Day and hour counts are turned into dates with 30-day months and 360-day years. Money
 * passes through the saturating helpers, so sums stop at kMaxMoney and a subtraction that would go
 * below zero gives 0. Fee setters check fixed ranges before CalcFee applies the rate, and a rent
 * contract joins a fee and a period in years to a start date, whose text it reuses in its own.
 */
#include "common/records/DateMoney.h"

#include <cstdint>
#include <limits>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NDataTextFormat.h"

namespace {

// Adds without the 64-bit overflow that would wrap a huge amount below the cap.
SI64 SaturatingAdd(SI64 a, SI64 b) {
    SI64 r;
    // An addition overflows only when both operands have the same sign, so the sign of b tells
    // which limit was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
    return r;
}

SI64 SaturatingSub(SI64 a, SI64 b) {
    SI64 r;
    // Here the signs must differ to overflow: subtracting a negative b runs past the top, a
    // positive one past the bottom.
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? std::numeric_limits<SI64>::max() : std::numeric_limits<SI64>::min();
    return r;
}

// Limits the top only; negative amounts pass unchanged.
SI64 Cap(SI64 v) { return v > cltMoney::kMaxMoney ? cltMoney::kMaxMoney : v; }

}  // namespace

void cltDate::Set(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 minute) {
    // Year takes bits 0-7, month 8-11, day 12-17, hour 18-22 and minute 23-28. Values are masked,
    // not checked, so year 256 becomes 0. Bits 29-31 come out as zero.
    UI32 w = (static_cast<UI32>(year) & 0xFFu) | ((static_cast<UI32>(month) & 0xFu) << 8) |
             ((static_cast<UI32>(day) & 0x3Fu) << 12) | ((static_cast<UI32>(hour) & 0x1Fu) << 18) |
             ((static_cast<UI32>(minute) & 0x3Fu) << 23);
    MakeFromWord(w);
}

void cltDate::SetFromDays(SI32 days) {
    // Set clears bits 29-31, so they are saved here and put back afterwards.
    const UI32 kept = GetWord() & 0xE0000000u;
    const SI32 inYear = days % 360;
    // Month and day count from 1: day 0 is year 0, month 1, day 1, and day 400 is year 1, month 2,
    // day 11.
    Set(days / 360, inYear / 30 + 1, inYear % 30 + 1, 0, 0);
    MakeFromWord(GetWord() | kept);
}

void cltDate::AddMonth(SI32 n) {
    // Counts months from zero so that the carry is a plain division: year 3, month 11 plus 3 gives
    // 49, which is year 4, month 2. The day is not adjusted.
    const SI32 months = static_cast<SI32>(uiYear) * 12 + static_cast<SI32>(uiMonth) - 1 + n;
    // Rounds down for negative totals, which keeps the month within 1 to 12: -1 gives year -1,
    // month 12, and the year is then stored as 255.
    const SI32 year = months >= 0 ? months / 12 : (months - 11) / 12;
    uiYear = static_cast<UI32>(year) & 0xFFu;
    uiMonth = static_cast<UI32>(months - year * 12 + 1) & 0xFu;
}

bool cltDate::IsLaterThan(const cltDate& other) const {
    auto day = [](const cltDate& d) {
        // Makes one comparable number, year 2, month 3, day 4 being 20304. Hour and minute are
        // left out, so two times on the same day are never later than each other.
        return static_cast<SI32>(d.uiYear) * 10000 + static_cast<SI32>(d.uiMonth) * 100 + static_cast<SI32>(d.uiDay);
    };
    return day(*this) > day(other);
}

void cltDate::SetDiff(const cltDate& a, const cltDate& b) {
    SI32 borrow = 0;
    auto field = [&borrow](SI32 x, SI32 y, SI32 range) {
        // The borrow passes from each field to the next, so the calls must run from minute up to
        // month. For 10:20 minus 8:50 the minutes give -30, stored as 30 with a borrow, and the
        // hours 10 - 1 - 8 = 1.
        SI32 v = x - borrow - y;
        borrow = v < 0 ? 1 : 0;
        return v < 0 ? v + range : v;
    };
    const SI32 minute = field(static_cast<SI32>(a.uiMinute), static_cast<SI32>(b.uiMinute), 60);
    const SI32 hour = field(static_cast<SI32>(a.uiHour), static_cast<SI32>(b.uiHour), 24);
    const SI32 day = field(static_cast<SI32>(a.uiDay), static_cast<SI32>(b.uiDay), 30);
    const SI32 month = field(static_cast<SI32>(a.uiMonth), static_cast<SI32>(b.uiMonth), 12);
    const SI32 year = static_cast<SI32>(a.uiYear) - static_cast<SI32>(b.uiYear) - borrow;
    // Cleared only after all fields are computed, so a or b may be this same date.
    MakeFromWord(0);
    uiYear = static_cast<UI32>(year) & 0xFFu;
    uiMonth = static_cast<UI32>(month) & 0xFu;
    uiDay = static_cast<UI32>(day) & 0x3Fu;
    uiHour = static_cast<UI32>(hour) & 0x1Fu;
    uiMinute = static_cast<UI32>(minute) & 0x3Fu;
}

void cltDate::SetFromHourCount(SI32 hours) {
    const UI32 kept = GetWord() & 0xE0000000u;
    // 8640 hours make a year and 720 a month: 9005 hours is year 1, month 1, day 16, hour 5.
    Set(hours / 8640, hours % 8640 / 720 + 1, hours % 720 / 24 + 1, hours % 24, 0);
    MakeFromWord(GetWord() | kept);
}

bool cltDate::GetDateText(char* buffer, SI32 size) const {
    if (!buffer || size < 1) return false;
    return FormatDataText(buffer, static_cast<size_t>(size), GetTxtFromMgr(3808),
                          {static_cast<SI32>(uiYear), static_cast<SI32>(uiMonth), static_cast<SI32>(uiDay),
                           static_cast<SI32>(uiHour)});
}

SI32 cltDate::GetYearMonthDayText(char* buffer) const {
    if (!buffer) return 0;
    // The size is fixed, so the caller's buffer must have room for 128 bytes. If formatting fails
    // the text is emptied, yet the result is still 1.
    if (!FormatDataText(buffer, 128, GetTxtFromMgr(1644),
                        {static_cast<SI32>(uiYear), static_cast<SI32>(uiMonth), static_cast<SI32>(uiDay)}))
        buffer[0] = 0;
    return 1;
}

void cltMoney::Increase(const cltMoney* other) {
    if (!other) return;
    // Saturating comes before the cap, because a wrapped sum would be negative and pass under it.
    itMoney = Cap(SaturatingAdd(itMoney, other->itMoney));
}

void cltMoney::Decrease(const cltMoney* other) {
    if (!other) return;
    // Taking more than there is leaves 0: 100 less 150 is 0.
    itMoney = itMoney >= other->itMoney ? SaturatingSub(itMoney, other->itMoney) : 0;
}

SI64 cltMoney::Percent(const cltMoney* other) const {
    // The result is the other amount as a percentage of this one, cut to a whole number: 50
    // against 200 gives 25. A zero amount here would divide by zero, so it returns 0.
    if (!other || itMoney == 0) return 0;
    // Wide arithmetic: other × 100 overflows 64 bits for amounts above 92 quadrillion.
    __int128 r = static_cast<__int128>(other->itMoney) * 100 / itMoney;
    if (r > std::numeric_limits<SI64>::max()) return std::numeric_limits<SI64>::max();
    if (r < std::numeric_limits<SI64>::min()) return std::numeric_limits<SI64>::min();
    return static_cast<SI64>(r);
}

void cltMoney::SetSum(const cltMoney* a, const cltMoney* b) {
    // If either amount is missing, the old value stays.
    if (!a || !b) return;
    itMoney = Cap(SaturatingAdd(a->itMoney, b->itMoney));
}

void cltMoney::SetDifference(const cltMoney* a, const cltMoney* b) {
    if (!a || !b) return;
    itMoney = b->itMoney > a->itMoney ? 0 : SaturatingSub(a->itMoney, b->itMoney);
}

bool cltFee::SetFeeRate(SI32 rate) {
    if (rate >= 10 && rate <= 100) {
        siFeeRate = rate;
        return true;
    }
    // A rate out of range still changes the fee: 5 is stored as 10 and 250 as 100, and false
    // reports the adjustment.
    siFeeRate = rate < 10 ? 10 : 100;
    return false;
}

bool cltFee::SetFeeRate2(SI32 rate) {
    if (rate >= 50 && rate <= 150) {
        siFeeRate = rate;
        return true;
    }
    siFeeRate = rate < 50 ? 50 : 150;
    return false;
}

bool cltFee::SetMinFee(SI64 fee) {
    // Unlike the rate setters, a refused fee leaves the stored one alone.
    if (fee < 0 || fee > 100000) return false;
    siMinFee = fee;
    return true;
}

bool cltFee::SetMaxFee(SI64 fee) {
    // Compared with the minimum stored at this moment, so set the minimum first.
    if (fee < 0 || fee > 100000 || fee < siMinFee) return false;
    siMaxFee = fee;
    return true;
}

bool cltFee::SetMinFee2(SI64 fee) {
    if (fee < 500 || fee > 150000) return false;
    siMinFee = fee;
    return true;
}

bool cltFee::SetMaxFee2(SI64 fee) {
    if (fee < 500 || fee > 150000) return false;
    siMaxFee = fee;
    return true;
}

void cltFee::Copy(const cltFee* other) {
    if (!other) return;
    *this = *other;
    // A copied rate of zero or less is raised to 1.
    if (siFeeRate <= 0) siFeeRate = 1;
}

SI64 cltFee::CalcFee(SI64 amount, SI32 unit) {
    // The unit is what the rate is divided by, per thousand or per hundred; the floors of 10 and 1
    // both mean one percent. A raised rate is stored and stays for later calls.
    if (unit == 1000) {
        if (siFeeRate < 10) siFeeRate = 10;
    } else if (unit == 100) {
        if (siFeeRate < 1) siFeeRate = 1;
    } else {
        return 0;
    }
    // In integers: a product through double loses the last unit (rate 11 on 23,000 is 253).
    const __int128 fee = static_cast<__int128>(siFeeRate) * amount / unit;
    // A zero or negative amount costs nothing.
    if (fee <= 0) return 0;
    if (fee > std::numeric_limits<SI64>::max()) return std::numeric_limits<SI64>::max();
    return static_cast<SI64>(fee);
}

void cltRentContract::Set(SI64 fee, SI32 period, const cltDate* date) {
    siRentFee = fee;
    siRentPeriod = period;
    if (date) clDate = *date;
}

bool cltRentContract::IsValid() const {
    // A free contract is valid, but the period must be 1 to 9 years.
    return siRentFee >= 0 && siRentFee <= 1000000 && siRentPeriod >= 1 && siRentPeriod <= 9;
}

bool cltRentContract::IsSame(const cltRentContract* other) const {
    // an application is dated the day it is made, the offer by its end: only fee and period match
    return other && siRentFee == other->siRentFee && siRentPeriod == other->siRentPeriod;
}

bool cltRentContract::IsEnd(const cltDate* today) const {
    if (!today) return false;
    // The contract ends on the same month and day, siRentPeriod years on, and that day already
    // counts as ended: year 5, month 3, day 10 for 2 years ends on year 7, month 3, day 10.
    SI64 endYear = static_cast<SI64>(clDate.uiYear) + siRentPeriod;
    SI64 year = today->uiYear;
    if (endYear < year) return true;
    if (endYear > year) return false;
    if (today->uiMonth > clDate.uiMonth) return true;
    if (today->uiMonth < clDate.uiMonth) return false;
    return today->uiDay >= clDate.uiDay;
}

void cltRentContract::GetText(char* buffer, SI32 size) const {
    if (!buffer || size < 1) return;
    auto append = [&](const char* piece) {
        // Text goes after what the buffer already holds, so it must be a terminated string on
        // entry. If no terminator lies within size, nothing is added.
        SI32 used = static_cast<SI32>(::strnlen(buffer, static_cast<size_t>(size)));
        if (used < size) CopyStringN(buffer + used, piece, size - used);
    };
    char text[1024];
    FormatDataText(text, sizeof text, GetTxtFromMgr(3510), {siRentFee, siRentPeriod});
    append(text);
    char date[128];
    // Emptied on failure so that the next format still gets a terminated string.
    if (!clDate.GetDateText(date, sizeof date)) date[0] = 0;
    FormatDataText(text, sizeof text, GetTxtFromMgr(3511), {static_cast<const char*>(date)});
    append(text);
}
