#pragma once
// The game calendar, money, structure fees and rent contracts. Wire layouts: fields keep their
// order and natural alignment, sizes are part of the message formats.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/RecordBase.h"

// The game calendar in one 32-bit word: months of 30 days, years of 360 days.
struct cltDate {
    UI32 uiYear : 8;    // bits 0-7
    UI32 uiMonth : 4;   // bits 8-11
    UI32 uiDay : 6;     // bits 12-17
    UI32 uiHour : 5;    // bits 18-22
    UI32 uiMinute : 6;  // bits 23-28
    UI32 uiZero : 3;    // bits 29-31, always 0 after Set, kept by SetFromDays and SetFromHourCount

    cltDate() { MakeFromWord(0); }

    void Set(SI32 year, SI32 month, SI32 day, SI32 hour, SI32 minute);
    void Set(const cltDate* other) {
        if (other) *this = *other;
    }
    void MakeFromWord(UI32 word) { std::memcpy(this, &word, sizeof word); }
    UI32 GetWord() const {
        UI32 w;
        std::memcpy(&w, this, sizeof w);
        return w;
    }
    // The day count: year × 360 + month × 30 + day − 31 (the first day of year 0 is day 0).
    SI32 GetDateVary() const {
        return static_cast<SI32>(uiYear) * 360 + static_cast<SI32>(uiMonth) * 30 + static_cast<SI32>(uiDay) - 31;
    }
    // Hours since the calendar's start: year × 8,640 + month × 720 + day × 24 + hour − 744.
    SI32 GetHourCount() const {
        return static_cast<SI32>(uiYear) * 8640 + static_cast<SI32>(uiMonth) * 720 + static_cast<SI32>(uiDay) * 24 +
               static_cast<SI32>(uiHour) - 744;
    }
    // Minutes since the calendar's start: the hour count × 60 + minute.
    SI32 GetMinuteCount() const { return GetHourCount() * 60 + static_cast<SI32>(uiMinute); }
    // The date of a day count (the inverse of GetDateVary) at hour 0; bits 18-28 cleared, bits 29-31
    // kept.
    void SetFromDays(SI32 days);
    // The date and hour of an hour count (the inverse of GetHourCount); bits 23-28 cleared, bits
    // 29-31 kept.
    void SetFromHourCount(SI32 hours);
    // Moves the date by n months (negative n back), the month wrapping within 1..12 with the carry
    // into the year; the day and the other bits stay.
    void AddMonth(SI32 n);
    // The day (year, month, day) is after the other's; hour and minute are not compared.
    bool IsLaterThan(const cltDate& other) const;
    // This date becomes a - b, field by field from the minute up with a borrow (60 minutes, 24
    // hours, 30 days, 12 months); the year byte wraps; bits 29-31 cleared.
    void SetDiff(const cltDate& a, const cltDate& b);
    // Text 3808 filled with year, month, day and hour, cut to the buffer. False (nothing written)
    // for a null buffer or a size below 1.
    bool GetDateText(char* buffer, SI32 size) const;
    // Text 1644 filled with year, month and day, cut to 128 bytes. 0 (nothing written) for a null
    // buffer, else 1.
    SI32 GetYearMonthDayText(char* buffer) const;
};
static_assert(sizeof(cltDate) == 4 && std::is_trivially_copyable_v<cltDate>);

// An amount of money, capped at 20,000,000,000 after every addition.
struct cltMoney {
    static constexpr SI64 kMaxMoney = 20000000000LL;

    SI64 itMoney;

    cltMoney() : itMoney(0) {}

    // Whether an amount (a price, a change, a sum moved) lies within the cap either way; one
    // beyond it comes from no real account, and the answers that carry one are refused.
    static bool IsAmount(SI64 amount) { return amount >= -kMaxMoney && amount <= kMaxMoney; }

    void Set(SI64 value) { itMoney = value; }
    void Set(const cltMoney* other) {
        if (other) itMoney = other->itMoney;
    }
    void Increase(const cltMoney* other);
    // The amount less the other, 0 when the other is larger.
    void Decrease(const cltMoney* other);
    // other × 100 ÷ amount; 0 when the amount is 0.
    SI64 Percent(const cltMoney* other) const;
    bool IsZero() const { return itMoney == 0; }
    bool IsBigger(const cltMoney* other) const { return other && itMoney > other->itMoney; }
    bool IsSmaller(const cltMoney* other) const { return other && itMoney < other->itMoney; }
    // Sum (capped like Increase) and difference (0 when b is larger) of two amounts.
    void SetSum(const cltMoney* a, const cltMoney* b);
    void SetDifference(const cltMoney* a, const cltMoney* b);
};
static_assert(sizeof(cltMoney) == 8 && std::is_trivially_copyable_v<cltMoney>);

// The fee rule of a village structure: a rate and the bounds callers clamp the fee to.
struct cltFee {
    SI32 siFeeRate;
    SI32 siReserved;
    SI64 siMinFee;
    SI64 siMaxFee;

    cltFee() { ZeroRecord(this); }

    // 10..100; any other rate stores the nearer bound and answers false.
    bool SetFeeRate(SI32 rate);
    // The rule of one structure dialog: 50..150, clamped the same way.
    bool SetFeeRate2(SI32 rate);
    bool IsValidFeeRate() const { return siFeeRate >= 1 && siFeeRate <= 100; }
    bool IsValidFeeRate2() const { return siFeeRate >= 50 && siFeeRate <= 150; }
    SI32 GetFeeRate() const { return siFeeRate; }
    // 0..100,000; the maximum also not below the minimum. A refused value changes nothing.
    bool SetMinFee(SI64 fee);
    bool SetMaxFee(SI64 fee);
    // 500..150,000.
    bool SetMinFee2(SI64 fee);
    bool SetMaxFee2(SI64 fee);
    SI64 GetMinFee() const { return siMinFee; }
    SI64 GetMaxFee() const { return siMaxFee; }
    // Copies every field, then raises a rate of 0 or less to 1.
    void Copy(const cltFee* other);
    // Unit 1000: rate per mille (a rate below 10 is first raised to 10 in the record); unit 100: per
    // cent (raised to 1). rate x amount / unit in integers, truncated; a negative fee or another unit
    // gives 0, a fee past the 64-bit range the largest amount.
    SI64 CalcFee(SI64 amount, SI32 unit);
};
static_assert(sizeof(cltFee) == 24 && offsetof(cltFee, siMinFee) == 8 && offsetof(cltFee, siMaxFee) == 16);
static_assert(std::is_trivially_copyable_v<cltFee>);

// A money value as a record stores it: 0 in place of a negative value.
inline cltMoney ClampMoney(SI64 value) {
    cltMoney m;
    m.Set(value < 0 ? SI64{0} : value);
    return m;
}

// A house rent contract: fee, period in game years and the contract date.
struct cltRentContract {
    SI64 siRentFee;
    SI32 siRentPeriod;
    cltDate clDate;

    cltRentContract() { Clear(); }

    void Set(SI64 fee, SI32 period, const cltDate* date);
    void Clear() { ZeroRecord(this); }
    void Copy(const cltRentContract* other) {
        if (other) std::memcpy(this, other, sizeof *this);
    }
    // Fee 0..1,000,000 and period 1..9.
    bool IsValid() const;
    // Fee and period equal; the date is not compared.
    bool IsSame(const cltRentContract* other) const;
    // True when today is at or after the contract date plus the period in years.
    bool IsEnd(const cltDate* today) const;
    // Appends texts 3510 (fee, period) and 3511 (the contract date's text), bounded by the size.
    void GetText(char* buffer, SI32 size) const;
};
static_assert(sizeof(cltRentContract) == 16 && offsetof(cltRentContract, siRentPeriod) == 8);
static_assert(offsetof(cltRentContract, clDate) == 12 && std::is_trivially_copyable_v<cltRentContract>);
