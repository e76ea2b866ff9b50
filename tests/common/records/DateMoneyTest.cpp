/*
 * Pins down the arithmetic of the packed date, the capped money amount, the fee and the rent
 * contract, mostly through tables of inputs and expected results. Dates live in one 32-bit word
 * and follow a calendar of 30-day months and 360-day years, which the day and hour counts rely on.
 * Money and fee cases go up to the largest 64-bit value to catch overflow in intermediate steps.
 * The rent contract combines a fee, a period in years and a start date.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "common/records/DateMoney.h"

TEST(Date, PacksEachFieldAtItsBits) {
    // Year takes bits 0-7, month 8-11, day 12-17, hour 18-22 and minute 23-28. For the first case
    // that is 5 + (3 << 8) + (17 << 12) + (12 << 18) + (45 << 23) = 0x16B11305. Set does not check
    // for a real date; it only cuts values to their width.
    struct {
        SI32 y, mo, d, h, mi;
        UI32 word;
    } cases[] = {
        {5, 3, 17, 12, 45, 0x16B11305u},
        {255, 15, 63, 31, 63, 0x1FFFFFFFu},  // bits 29-31 stay zero
        {256, 16, 64, 32, 64, 0u},          // each value masked to its width
        {0, 0, 0, 0, 0, 0u},
    };
    for (auto& c : cases) {
        cltDate d;
        d.Set(c.y, c.mo, c.d, c.h, c.mi);
        EXPECT_EQ(d.GetWord(), c.word) << c.y;
    }
    // The record is the word in little-endian order, byte for byte.
    const unsigned char bytes[4] = {0x05, 0x13, 0xB1, 0x16};
    cltDate d;
    // Goes through raw memory in both directions, so the bit-field layout itself is tested and not
    // just the accessors. This expects a little-endian machine.
    std::memcpy(&d, bytes, sizeof d);
    EXPECT_EQ(d.uiYear, 5u);
    EXPECT_EQ(d.uiMonth, 3u);
    EXPECT_EQ(d.uiDay, 17u);
    EXPECT_EQ(d.uiHour, 12u);
    EXPECT_EQ(d.uiMinute, 45u);
    unsigned char out[4];
    std::memcpy(out, &d, sizeof out);
    EXPECT_EQ(std::memcmp(out, bytes, 4), 0);
    cltDate e;
    e.MakeFromWord(0x16B11305u);
    EXPECT_EQ(e.GetWord(), d.GetWord());
}

TEST(Date, DayCount) {
    // The count is year * 360 + (month - 1) * 30 + (day - 1). The all-zero date, which is no
    // calendar day, therefore gives -30 - 1 = -31 and not 0.
    struct {
        SI32 y, mo, d, count;
    } cases[] = {{0, 1, 1, 0}, {1, 1, 1, 360}, {2, 1, 1, 720}, {0, 12, 30, 359}, {0, 2, 1, 30}, {0, 0, 0, -31}};
    for (auto& c : cases) {
        cltDate d;
        d.Set(c.y, c.mo, c.d, 0, 0);
        EXPECT_EQ(d.GetDateVary(), c.count) << c.y << "-" << c.mo << "-" << c.d;
    }
}

// The day count and the hour count are read back by the setters that build a date from them.
TEST(Date, DayAndHourCountsRoundTrip) {
    // The rows sit where a month or a year turns over: 29 is the last day of month 1 and 30 the
    // first of month 2. The largest count is 255 * 360 + 359 = 92159, the end of the last year
    // that fits 8 bits.
    struct {
        SI32 days, y, mo, d;
    } days[] = {{0, 0, 1, 1}, {359, 0, 12, 30}, {360, 1, 1, 1}, {92159, 255, 12, 30}, {29, 0, 1, 30}, {30, 0, 2, 1}};
    for (auto& c : days) {
        cltDate d;
        // Starts from a date with other values in all fields, to show that the setter replaces the
        // day fields and clears hour and minute.
        d.Set(3, 4, 5, 6, 7);
        d.MakeFromWord(d.GetWord() | 0xA0000000u);  // bits 29-31 belong to someone else
        d.SetFromDays(c.days);
        EXPECT_EQ(d.uiYear, static_cast<UI32>(c.y)) << c.days;
        EXPECT_EQ(d.uiMonth, static_cast<UI32>(c.mo)) << c.days;
        EXPECT_EQ(d.uiDay, static_cast<UI32>(c.d)) << c.days;
        EXPECT_EQ(d.uiHour, 0u);
        EXPECT_EQ(d.uiMinute, 0u);
        // 0xA in the top four bits puts binary 101, which is 5, into bits 29-31, and it has to
        // survive.
        EXPECT_EQ(d.GetWord() >> 29, 5u);
        EXPECT_EQ(d.GetDateVary(), c.days);
    }

    cltDate start;
    start.Set(0, 1, 1, 0, 0);
    EXPECT_EQ(start.GetHourCount(), 0);
    // A day has 24 hours, a month 720 and a year 8640. The list takes the last hour before such a
    // turn and the first after it, up to the last hour of year 255.
    for (SI32 hours : {0, 23, 24, 719, 720, 8639, 8640, 123457, 255 * 8640 + 8639}) {
        cltDate d;
        d.Set(9, 9, 9, 9, 63);  // minutes set: bits 23-28 are cleared
        d.MakeFromWord(d.GetWord() | 0xE0000000u);
        d.SetFromHourCount(hours);
        EXPECT_EQ(d.GetHourCount(), hours);
        EXPECT_EQ(d.uiMinute, 0u) << hours;
        EXPECT_EQ(d.GetWord() >> 29, 7u) << hours;
    }
    cltDate d;
    // One year, two months, three days and five hours after the start. Month and day count from 1,
    // so they read 3 and 4.
    d.SetFromHourCount(8640 + 2 * 720 + 3 * 24 + 5);
    EXPECT_EQ(d.uiYear, 1u);
    EXPECT_EQ(d.uiMonth, 3u);
    EXPECT_EQ(d.uiDay, 4u);
    EXPECT_EQ(d.uiHour, 5u);
}

namespace {
// The minute defaults to 0, since most cases below do not need it.
cltDate MakeDate(SI32 y, SI32 mo, SI32 d, SI32 h, SI32 mi = 0) {
    cltDate date;
    date.Set(y, mo, d, h, mi);
    return date;
}
}  // namespace

TEST(Date, DifferencesBorrowFieldByFieldFromTheMinuteUp) {
    // In the first row the hour borrows a day: 0 - 23 + 24 = 1. Day then gives 1 - 1 - 30 + 30 =
    // 0, month 1 - 1 - 12 + 12 = 0 and year 5 - 1 - 4 = 0. The third row borrows 60 minutes: 10 -
    // 50 + 60 = 20.
    const struct {
        cltDate a, b;
        SI32 y, mo, d, h, mi;
    } cases[] = {
        {MakeDate(5, 1, 1, 0), MakeDate(4, 12, 30, 23), 0, 0, 0, 1, 0},
        {MakeDate(2, 4, 5, 0), MakeDate(2, 3, 5, 0), 0, 1, 0, 0, 0},
        {MakeDate(3, 6, 10, 5, 10), MakeDate(3, 6, 10, 4, 50), 0, 0, 0, 0, 20},
        {MakeDate(1, 1, 1, 0), MakeDate(2, 1, 1, 0), 255, 0, 0, 0, 0},  // the year byte wraps
    };
    for (const auto& c : cases) {
        cltDate diff;
        // Bits 29-31 are set beforehand and the expected word has them clear, so SetDiff writes
        // the whole word, unlike the setters that build a date from a count.
        diff.MakeFromWord(0xE0000000u);
        diff.SetDiff(c.a, c.b);
        EXPECT_EQ(diff.GetWord(), MakeDate(c.y, c.mo, c.d, c.h, c.mi).GetWord()) << c.y << "/" << c.h;
    }
}

TEST(Date, LaterComparesTheDayOnlyAndAddMonthCarriesIntoTheYear) {
    // Same day, different hours: neither is later than the other, so IsLaterThan cannot order two
    // moments within a day.
    const cltDate morning = MakeDate(3, 5, 7, 1), evening = MakeDate(3, 5, 7, 22);
    EXPECT_FALSE(morning.IsLaterThan(evening));
    EXPECT_FALSE(evening.IsLaterThan(morning));
    EXPECT_TRUE(MakeDate(3, 5, 8, 0).IsLaterThan(evening));
    EXPECT_TRUE(MakeDate(4, 1, 1, 0).IsLaterThan(MakeDate(3, 12, 30, 0)));
    cltDate d = MakeDate(3, 12, 5, 0);
    // Month 12 + 1 wraps to month 1 of the next year; 10 + 3 below does the same from further
    // back. Day and hour are not touched.
    d.AddMonth(1);
    EXPECT_EQ(d.GetWord(), MakeDate(4, 1, 5, 0).GetWord());
    d = MakeDate(3, 10, 5, 0);
    d.AddMonth(3);
    EXPECT_EQ(d.GetWord(), MakeDate(4, 1, 5, 0).GetWord());
}

TEST(Money, AdditionsAreCappedWithoutOverflow) {
    constexpr SI64 kMax = std::numeric_limits<SI64>::max();
    // The cap is 20,000,000,000. Two amounts near the 64-bit limit cannot simply be added and
    // compared afterwards, because the sum would already have overflowed.
    struct {
        SI64 amount, other, expect;
    } cases[] = {
        {19999999999LL, 2, 20000000000LL},
        {19999999999LL, 1, 20000000000LL},
        {100, 50, 150},
        {20000000000LL, kMax, 20000000000LL},  // wraps negative if added plainly
        {kMax, kMax, 20000000000LL},
        {-5, 3, -2},                            // nothing bounds money from below here
    };
    for (auto& c : cases) {
        cltMoney m, o, s;
        m.Set(c.amount);
        o.Set(c.other);
        // SetSum runs before Increase, which changes one of its operands. Both ways of adding have
        // to agree.
        s.SetSum(&m, &o);
        m.Increase(&o);
        EXPECT_EQ(m.itMoney, c.expect) << c.amount << "+" << c.other;
        EXPECT_EQ(s.itMoney, c.expect) << c.amount << "+" << c.other;
    }
    cltMoney m;
    m.Set(7);
    // A null amount is accepted and changes nothing; Decrease below behaves the same.
    m.Increase(nullptr);
    EXPECT_EQ(m.itMoney, 7);
}

TEST(Money, SubtractionsFloorAtZero) {
    struct {
        SI64 amount, other, expect;
    } cases[] = {{5, 7, 0}, {7, 5, 2}, {5, 5, 0}, {0, 1, 0}};
    // A result below zero becomes 0, as in 5 - 7. Additions have no such floor.
    for (auto& c : cases) {
        cltMoney m, o, d;
        m.Set(c.amount);
        o.Set(c.other);
        d.SetDifference(&m, &o);
        m.Decrease(&o);
        EXPECT_EQ(m.itMoney, c.expect) << c.amount << "-" << c.other;
        EXPECT_EQ(d.itMoney, c.expect) << c.amount << "-" << c.other;
    }
    cltMoney m;
    m.Set(9);
    m.Decrease(nullptr);
    EXPECT_EQ(m.itMoney, 9);
}

TEST(Money, PercentAndComparisons) {
    cltMoney m, o;
    o.Set(50);
    // A zero base gives 0 instead of a division by zero.
    EXPECT_EQ(m.Percent(&o), 0);  // amount 0
    m.Set(200);
    // The argument is taken as a percentage of the object: 50 * 100 / 200 = 25.
    EXPECT_EQ(m.Percent(&o), 25);
    o.Set(std::numeric_limits<SI64>::max());
    m.Set(1);
    // The true result, a hundred times the maximum, does not fit, so it is held at the largest
    // value.
    EXPECT_EQ(m.Percent(&o), std::numeric_limits<SI64>::max());
    m.Set(3);
    o.Set(2);
    EXPECT_TRUE(m.IsBigger(&o));
    EXPECT_FALSE(m.IsSmaller(&o));
    // The comparison is strict, so an amount is not bigger than itself, and against null the
    // answer is false.
    EXPECT_FALSE(m.IsBigger(&m));
    EXPECT_FALSE(m.IsBigger(nullptr));
    EXPECT_FALSE(m.IsZero());
}

TEST(Fee, RateClamps) {
    // An out-of-range rate returns false but still changes the object: the nearest limit, 10 or
    // 100, is stored. A caller must not read false as "nothing happened".
    struct {
        SI32 rate;
        bool ok;
        SI32 stored;
    } cases[] = {{5, false, 10}, {150, false, 100}, {55, true, 55}, {10, true, 10}, {100, true, 100}, {-3, false, 10}};
    for (auto& c : cases) {
        cltFee f;
        EXPECT_EQ(f.SetFeeRate(c.rate), c.ok) << c.rate;
        EXPECT_EQ(f.GetFeeRate(), c.stored) << c.rate;
    }
    // The second setter works the same way with the limits 50 and 150.
    struct {
        SI32 rate;
        bool ok;
        SI32 stored;
    } wide[] = {{40, false, 50}, {200, false, 150}, {120, true, 120}};
    for (auto& c : wide) {
        cltFee f;
        EXPECT_EQ(f.SetFeeRate2(c.rate), c.ok) << c.rate;
        EXPECT_EQ(f.GetFeeRate(), c.stored) << c.rate;
        EXPECT_TRUE(f.IsValidFeeRate2());
    }
}

TEST(Fee, BoundsAreRefusedOutsideTheirRanges) {
    cltFee f;
    EXPECT_TRUE(f.SetMinFee(500));
    // Here, unlike with the rates, a refused value is not clamped: the minimum is still 500 after
    // both refusals.
    EXPECT_FALSE(f.SetMinFee(100001));
    EXPECT_FALSE(f.SetMinFee(-1));
    EXPECT_EQ(f.GetMinFee(), 500);
    EXPECT_FALSE(f.SetMaxFee(499));  // below the minimum
    EXPECT_TRUE(f.SetMaxFee(100000));
    EXPECT_FALSE(f.SetMaxFee(100001));
    EXPECT_EQ(f.GetMaxFee(), 100000);
    EXPECT_FALSE(f.SetMinFee2(499));
    EXPECT_TRUE(f.SetMinFee2(150000));
    EXPECT_FALSE(f.SetMaxFee2(150001));
    EXPECT_EQ(f.GetMinFee(), 150000);

    cltFee src, dst;
    // Written directly to get a rate the setters would not store. Copy raises 0 to 1 and takes the
    // minimum as it is.
    src.siFeeRate = 0;
    src.siMinFee = 7;
    dst.Copy(&src);
    EXPECT_EQ(dst.GetFeeRate(), 1);
    EXPECT_EQ(dst.GetMinFee(), 7);
}

// The fee is rate * amount / unit, rounded down, where the unit is 100 for per cent and 1000 for
// per mille. CalcFee also writes a raised rate back into the object: 5 per mille becomes 10,
// giving 10 * 12345 / 1000 = 123.
TEST(Fee, CalcFee) {
    struct {
        SI32 rate;
        SI64 amount;
        SI32 unit;
        SI64 fee;
        SI32 rateAfter;
    } cases[] = {
        {0, 12345, 100, 123, 1},    // rate raised to 1 per cent
        {5, 12345, 1000, 123, 10},  // rate raised to 10 per mille
        {50, 1000, 1000, 50, 50},
        {50, 1000, 100, 500, 50},
        {50, 1000, 10, 0, 50},      // no such unit
        {50, -1000, 100, 0, 50},    // a negative fee gives 0
        {100, 20000000000LL, 100, 20000000000LL, 100},
    };
    for (auto& c : cases) {
        cltFee f;
        // Bypasses the setters, which would clamp the low rates before CalcFee could see them.
        f.siFeeRate = c.rate;
        EXPECT_EQ(f.CalcFee(c.amount, c.unit), c.fee) << c.rate << " " << c.amount << " " << c.unit;
        EXPECT_EQ(f.GetFeeRate(), c.rateAfter);
    }
}

// Every rate the bank accepts over amounts up to 2,000,000 (and the ends of the range) against
// exact integer arithmetic; double products lose the last unit (rate 11 on 23,000 is 253, not 252).
TEST(Fee, CalcFeeIsExactOverTheBankRates) {
    cltFee f;
    f.siFeeRate = 11;
    EXPECT_EQ(f.CalcFee(23000, 1000), 253);
    for (SI32 rate = 10; rate <= 100; ++rate) {
        f.siFeeRate = rate;
        // Goes one by one up to 30,000 and then in steps of 997, which shares no factor with 100
        // or 1000, so the remainders keep changing while the run stays short.
        for (SI64 amount = 0; amount <= 2000000; amount += (amount < 30000 ? 1 : 997)) {
            ASSERT_EQ(f.CalcFee(amount, 1000), rate * amount / 1000) << rate << " " << amount;
            ASSERT_EQ(f.CalcFee(amount, 100), rate * amount / 100) << rate << " " << amount;
        }
        // The stride stops short of 2,000,000, so the end of the range is checked separately.
        EXPECT_EQ(f.CalcFee(2000000, 1000), rate * 2000);
    }
    f.siFeeRate = 100;
    // At 100 per cent the fee equals the amount, though rate * amount would overflow 64 bits if
    // multiplied out first.
    EXPECT_EQ(f.CalcFee(std::numeric_limits<SI64>::max(), 100), std::numeric_limits<SI64>::max());
}

TEST(RentContract, ValidityAndExpiry) {
    cltDate start;
    start.Set(10, 6, 15, 0, 0);
    cltRentContract c;
    c.Set(1000, 2, &start);
    EXPECT_TRUE(c.IsValid());
    // Valid are fees from 0 to 1,000,000 with periods from 1 to 9; the rows step just outside
    // these limits.
    struct {
        SI64 fee;
        SI32 period;
        bool valid;
    } valid[] = {{0, 1, true}, {1000000, 9, true}, {1000001, 1, false}, {-1, 1, false}, {0, 0, false}, {0, 10, false}};
    for (auto& v : valid) {
        cltRentContract r;
        r.Set(v.fee, v.period, &start);
        EXPECT_EQ(r.IsValid(), v.valid) << v.fee << " " << v.period;
    }
    // Two years from 10-6-15 end on 12-6-15, and that day already counts as ended. The rows 12-7-1
    // and 13-1-1 have a smaller day or month than the end date but are later, so the fields cannot
    // be compared independently.
    struct {
        SI32 y, m, d;
        bool ended;
    } days[] = {{12, 6, 15, true}, {12, 6, 14, false}, {12, 7, 1, true}, {12, 5, 30, false},
                {13, 1, 1, true},  {11, 12, 30, false}};
    for (auto& t : days) {
        cltDate today;
        today.Set(t.y, t.m, t.d, 0, 0);
        EXPECT_EQ(c.IsEnd(&today), t.ended) << t.y << "-" << t.m << "-" << t.d;
    }
    cltRentContract same;
    same.Copy(&c);
    EXPECT_TRUE(c.IsSame(&same));
    // A different period alone is enough to make two contracts unequal.
    same.siRentPeriod = 3;
    EXPECT_FALSE(c.IsSame(&same));
    same.Clear();
    EXPECT_EQ(same.siRentFee, 0);
    EXPECT_EQ(same.clDate.GetWord(), 0u);
}
