/*
 * Checks the platform layer's millisecond clock, calendar conversion, game random numbers and
 * error reporting. The calendar tests turn dates into counts of 100-nanosecond ticks since 1
 * January 1601 and back, comparing both directions with fixed values. The clock, local time,
 * random source and error box are process-wide, so tests that replace the clock, the local time or
 * the box put the normal one back before they end. Error records also pile up across tests, which
 * is why they are emptied before being counted.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

#include <thread>

TEST(Clock, FakeClockWrapsLikeTheRealOne) {
    platform::SetFakeClock(0xFFFFFFF0u);
    // 0xFFFFFFF0 + 0x20 is 0x100000010, of which 32 bits keep 0x10.
    platform::AdvanceFakeClock(0x20);
    EXPECT_EQ(platform::GetMilliseconds(), 0x10u);
    platform::ClearFakeClock();
    uint32_t a = platform::GetMilliseconds();
    platform::SleepMs(2);
    // Unsigned subtraction gives the elapsed time even if the counter wraps between the two
    // readings.
    EXPECT_GE(platform::GetMilliseconds() - a, 2u);
}

TEST(SystemTime, FileTimeRoundTripsAndKnowsTheEpoch) {
    // The third field is the day of the week, ahead of the day. It is given as 0 here yet comes
    // back as 4, so the conversion ignores it and works it out from the date.
    platform::SYSTEMTIME t{2009, 3, 0, 5, 9, 7, 3, 250};
    platform::FILETIME ft;
    ASSERT_TRUE(platform::SystemTimeToFileTime(&t, &ft));
    platform::SYSTEMTIME back;
    ASSERT_TRUE(platform::FileTimeToSystemTime(&ft, &back));
    EXPECT_EQ(back.wYear, 2009);
    EXPECT_EQ(back.wMonth, 3);
    EXPECT_EQ(back.wDay, 5);
    EXPECT_EQ(back.wHour, 9);
    EXPECT_EQ(back.wMinute, 7);
    EXPECT_EQ(back.wSecond, 3);
    EXPECT_EQ(back.wMilliseconds, 250);
    EXPECT_EQ(back.wDayOfWeek, 4);  // a Thursday

    platform::SYSTEMTIME epoch{1601, 1, 0, 1, 0, 0, 0, 0};
    ASSERT_TRUE(platform::SystemTimeToFileTime(&epoch, &ft));
    EXPECT_EQ(platform::FileTimeToTicks(ft), 0u);
    platform::SYSTEMTIME unix0{1970, 1, 0, 1, 0, 0, 0, 0};
    ASSERT_TRUE(platform::SystemTimeToFileTime(&unix0, &ft));
    // 134774 days lie between 1601 and 1970; times 864000000000 ticks a day that makes this
    // number.
    EXPECT_EQ(platform::FileTimeToTicks(ft), 116444736000000000ull);

    platform::SYSTEMTIME bad{2009, 2, 0, 29, 0, 0, 0, 0};
    EXPECT_FALSE(platform::SystemTimeToFileTime(&bad, &ft));
}

// Dates at the calendar's edges: days since 1 January 1601 and the day of the week (0 Sunday).
TEST(SystemTime, CalendarEdgesCountDaysAndWeekdays) {
    struct Case {
        uint16_t year, month, day;
        uint64_t days;
        uint16_t weekday;
        struct { uint16_t year, month, day; } next;
    };
    // The rows sit around leap days and year ends. 1700, 1900 and 2100 divide by 100 but not by
    // 400, so 28 February runs straight into 1 March, while 2000 keeps its 29th. Day 146096 is the
    // last of the first 400-year cycle.
    const Case cases[] = {
        {1601, 1, 1, 0, 1, {1601, 1, 2}},
        {1601, 12, 31, 364, 1, {1602, 1, 1}},
        {1700, 2, 28, 36217, 0, {1700, 3, 1}},
        {1700, 3, 1, 36218, 1, {1700, 3, 2}},
        {1899, 12, 31, 109206, 0, {1900, 1, 1}},
        {1900, 3, 1, 109266, 4, {1900, 3, 2}},
        {2000, 2, 29, 145790, 2, {2000, 3, 1}},
        {2000, 3, 1, 145791, 3, {2000, 3, 2}},
        {2000, 12, 31, 146096, 0, {2001, 1, 1}},
        {2004, 2, 29, 147251, 0, {2004, 3, 1}},
        {2009, 4, 30, 149138, 4, {2009, 5, 1}},
        {2023, 12, 31, 154496, 0, {2024, 1, 1}},
        {2024, 1, 1, 154497, 1, {2024, 1, 2}},
        {2024, 2, 29, 154556, 4, {2024, 3, 1}},
        {2100, 2, 28, 182314, 0, {2100, 3, 1}},
        {2100, 3, 1, 182315, 1, {2100, 3, 2}},
        {30827, 12, 31, 10674941, 5, {30828, 1, 1}},
    };
    constexpr uint64_t kTicksPerDay = 864000000000ull;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << '-' << c.month << '-' << c.day);
        // Weekday 6 is wrong for every row, so a conversion that merely passed it through would
        // fail. The time is the last millisecond of the day.
        const platform::SYSTEMTIME t{c.year, c.month, 6, c.day, 23, 59, 59, 999};
        platform::FILETIME ft;
        ASSERT_TRUE(platform::SystemTimeToFileTime(&t, &ft));
        const uint64_t ticks = platform::FileTimeToTicks(ft);
        // A millisecond is 10000 ticks, so this is one millisecond short of the next midnight: for
        // day 0, 864000000000 - 10000 = 863999990000.
        EXPECT_EQ(ticks, (c.days + 1) * kTicksPerDay - 10000);
        platform::SYSTEMTIME back;
        ASSERT_TRUE(platform::FileTimeToSystemTime(&ft, &back));
        EXPECT_EQ(back.wYear, c.year);
        EXPECT_EQ(back.wMonth, c.month);
        EXPECT_EQ(back.wDay, c.day);
        EXPECT_EQ(back.wDayOfWeek, c.weekday);
        EXPECT_EQ(back.wHour, 23);
        EXPECT_EQ(back.wMilliseconds, 999);
        // One millisecond later is the next day, at midnight.
        const platform::FILETIME next = platform::TicksToFileTime(ticks + 10000);
        ASSERT_TRUE(platform::FileTimeToSystemTime(&next, &back));
        EXPECT_EQ(back.wYear, c.next.year);
        EXPECT_EQ(back.wMonth, c.next.month);
        EXPECT_EQ(back.wDay, c.next.day);
        EXPECT_EQ(back.wDayOfWeek, (c.weekday + 1) % 7);
        // None of these fields can be negative, so the sum is zero only when all four are.
        EXPECT_EQ(back.wHour + back.wMinute + back.wSecond + back.wMilliseconds, 0);
    }
}

TEST(SystemTime, RefusesDatesOutsideTheCalendar) {
    // Each row has one reason to be refused. Month 257 and day 257 would both turn into a valid 1
    // if cut to eight bits.
    const platform::SYSTEMTIME bad[] = {
        {1600, 12, 0, 31, 0, 0, 0, 0},  {30828, 1, 0, 1, 0, 0, 0, 0},  {2009, 0, 0, 1, 0, 0, 0, 0},
        {2009, 13, 0, 1, 0, 0, 0, 0},   {2009, 257, 0, 1, 0, 0, 0, 0}, {2009, 1, 0, 0, 0, 0, 0, 0},
        {2009, 1, 0, 32, 0, 0, 0, 0},   {2009, 1, 0, 257, 0, 0, 0, 0}, {2009, 4, 0, 31, 0, 0, 0, 0},
        {2009, 2, 0, 29, 0, 0, 0, 0},   {1700, 2, 0, 29, 0, 0, 0, 0},  {2100, 2, 0, 29, 0, 0, 0, 0},
        {2009, 1, 0, 1, 24, 0, 0, 0},   {2009, 1, 0, 1, 0, 60, 0, 0},  {2009, 1, 0, 1, 0, 0, 60, 0},
        {2009, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const platform::SYSTEMTIME& t : bad) {
        SCOPED_TRACE(testing::Message() << t.wYear << '-' << t.wMonth << '-' << t.wDay << ' ' << t.wHour << ':'
                                        << t.wMinute << ':' << t.wSecond << '.' << t.wMilliseconds);
        platform::FILETIME ft{7, 7};
        EXPECT_FALSE(platform::SystemTimeToFileTime(&t, &ft));
    }

    // The last tick a file time holds is in September 30828; one more is refused.
    const platform::FILETIME last = platform::TicksToFileTime(0x7FFFFFFFFFFFFFFFull);
    platform::SYSTEMTIME t;
    ASSERT_TRUE(platform::FileTimeToSystemTime(&last, &t));
    EXPECT_EQ(t.wYear, 30828);
    EXPECT_EQ(t.wMonth, 9);
    EXPECT_EQ(t.wDay, 14);
    EXPECT_EQ(t.wDayOfWeek, 4);
    EXPECT_EQ(t.wHour, 2);
    EXPECT_EQ(t.wMinute, 48);
    EXPECT_EQ(t.wSecond, 5);
    // The tick count ends in 5.4775807 seconds; the part below a millisecond is dropped, not
    // rounded.
    EXPECT_EQ(t.wMilliseconds, 477);
    // With the top bit set the count is beyond the range of a signed 64-bit number.
    const platform::FILETIME over = platform::TicksToFileTime(0x8000000000000000ull);
    EXPECT_FALSE(platform::FileTimeToSystemTime(&over, &t));
}

TEST(SystemTime, FakeLocalTime) {
    platform::SetFakeLocalTime({2009, 12, 5, 25, 1, 2, 3, 0});
    platform::SYSTEMTIME t;
    platform::GetLocalTime(&t);
    EXPECT_EQ(t.wDay, 25);
    platform::ClearFakeLocalTime();
    platform::GetLocalTime(&t);
    // Holds only where the machine's own clock is set to 2024 or later.
    EXPECT_GE(t.wYear, 2024);
}

TEST(Random, RangeSeedAndScript) {
    platform::SeedGameRand(7);
    int first = platform::GameRand();
    for (int i = 0; i < 1000; ++i) {
        int v = platform::GameRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, platform::kGameRandMax);
    }
    platform::SeedGameRand(7);
    // The thousand draws in between must not matter: the same seed starts the same sequence again.
    EXPECT_EQ(platform::GameRand(), first);
    // Scripted values are handed out in order ahead of generated ones. 32767 passes unchanged, but
    // 32768 is brought into range and comes out as 0.
    platform::ScriptGameRand({5, 32767, 32768});
    EXPECT_EQ(platform::GameRand(), 5);
    EXPECT_EQ(platform::GameRand(), 32767);
    EXPECT_EQ(platform::GameRand(), 0);
}

TEST(ErrorSink, RecordsWithoutABoxAndNeverShowsOneOffTheMainThread) {
    platform::SetErrorEcho(false);
    // Drops what earlier tests left behind, so that the count below is exact.
    platform::TakeRecordedErrors();
    int boxes = 0;
    platform::SetErrorBox([&](const char*, const char*) { ++boxes; return 7; });
    // With a box set, the main thread gets the box's own answer and nothing is recorded.
    EXPECT_EQ(platform::ShowError("cap", "on main"), 7);
    // Off the main thread the box is passed over: the error is recorded and the answer is 1.
    // Joining at once fixes the order of the records.
    std::thread([] { EXPECT_EQ(platform::ShowError("cap", "worker"), 1); }).join();
    // The box refers to the local counter, so it has to be removed before this test returns.
    // Without one, the main thread records as well.
    platform::SetErrorBox({});
    EXPECT_EQ(platform::ShowError("cap2", "text2"), 1);
    auto rec = platform::TakeRecordedErrors();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].text, "worker");
    EXPECT_EQ(rec[1].caption, "cap2");
    EXPECT_EQ(boxes, 1);
    platform::SetErrorEcho(true);
}
