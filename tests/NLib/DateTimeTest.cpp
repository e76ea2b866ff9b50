/*
 * Checks the calendar date record, arithmetic on SYSTEMTIME values, the stop watch and the
 * profiler. Dates are tested by turning them into day numbers and back, and times by adding,
 * subtracting and comparing them across day, month and year borders. The profiler tests work on
 * one sample tree shared by the program, so each BeginSample needs its EndSample, or the next test
 * would not start at the root.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/NDate.h"
#include "NLib/NProfiler.h"
#include "NLib/NTimeUtil.h"
#include "platform/Clock.h"

namespace {

// Used with out-of-range months and days as well, which the record keeps as given.
NDate D(UI16 y, UI8 m, UI8 d) {
    NDate date;
    date.Set(y, m, d);
    return date;
}

std::string Str(const NDate& d) {
    return std::to_string(d.uiYear) + "-" + std::to_string(d.uiMonth) + "-" + std::to_string(d.uiDay);
}

// Fields that are not given, the day of the week among them, stay 0.
SYSTEMTIME T(UI16 y, UI16 mo, UI16 d, UI16 h = 0, UI16 mi = 0, UI16 s = 0) {
    SYSTEMTIME t{};
    t.wYear = y;
    t.wMonth = mo;
    t.wDay = d;
    t.wHour = h;
    t.wMinute = mi;
    t.wSecond = s;
    return t;
}

std::string Format(const SYSTEMTIME& t) {
    char buf[64];
    EXPECT_TRUE(FormatSystemTime(&t, buf, sizeof buf, false));
    return buf;
}

}  // namespace

TEST(NDate, DayNumbersCountFromTheFirstOfJanuaryOfYearOne) {
    EXPECT_EQ(D(1, 1, 1).GetDayNumber(), 1);
    // 2008 full years give 2008 * 365 = 732920 days and 487 leap days (502 - 20 + 5); the first of
    // January is the next day, 733408.
    EXPECT_EQ(D(2009, 1, 1).GetDayNumber(), 733408);
    NDate d;
    EXPECT_EQ(Str(d), "0-0-0");  // a new date is all zero
    d.SetFromDayNumber(733408);
    EXPECT_EQ(Str(d), "2009-1-1");
    d.SetFromDayNumber(1);
    EXPECT_EQ(Str(d), "1-1-1");
    // Day numbers start at 1, so 0 has no date and gives the unset one.
    d.SetFromDayNumber(0);
    EXPECT_EQ(Str(d), "0-0-0");
}

TEST(NDate, DayNumbersAtTheEdgesOfTheRecord) {
    // Odd dates count on from the valid ones: 2009-0-5 is 733408 + 4 = 733412, and February 31 is
    // three days past February 28. The unset date has day 0, which is number 0 in year 1, and lies
    // one year of 365 days earlier.
    struct Case {
        NDate date;
        SI32 number;
    } cases[] = {
        {D(65535, 12, 31), 23936166},  // the last day the record holds, far past 32767
        {D(32768, 1, 1), 11967901},
        {D(2009, 0, 5), 733412},       // month 0 counts as January
        {D(2009, 13, 1), D(2010, 1, 1).GetDayNumber()},  // a month past 12 as next January
        {D(2009, 2, 31), D(2009, 3, 3).GetDayNumber()},  // a day past the month runs on
        {D(0, 0, 0), -365},            // the unset date
    };
    for (const Case& c : cases) EXPECT_EQ(c.date.GetDayNumber(), c.number) << Str(c.date);
    NDate d;
    d.SetFromDayNumber(23936166);
    EXPECT_EQ(Str(d), "65535-12-31");
    d.SetFromDayNumber(11967901);
    EXPECT_EQ(Str(d), "32768-1-1");
    // One day more would be year 65536, which the 16-bit year cannot hold, so the date becomes all
    // zero.
    d.SetFromDayNumber(23936167);
    EXPECT_EQ(Str(d), "0-0-0");
}

TEST(NDate, SetFromDayNumberInvertsEveryDayAndStepsOneDayAtATime) {
    NDate prev;
    prev.SetFromDayNumber(1);
    // 740000 is 2027-1-19, so the loop passes every kind of century year, those divisible by 400
    // and those that are not.
    for (SI32 n = 2; n <= 740000; ++n) {
        NDate d;
        d.SetFromDayNumber(n);
        ASSERT_EQ(d.GetDayNumber(), n);
        // Round trips alone could hide a matching error in both directions, so each date must also
        // follow the one before it: next day, first of the next month after its last day, or
        // January 1 after December 31.
        bool nextDay = d.uiYear == prev.uiYear && d.uiMonth == prev.uiMonth && d.uiDay == prev.uiDay + 1;
        bool nextMonth = d.uiYear == prev.uiYear && d.uiMonth == prev.uiMonth + 1 && d.uiDay == 1 &&
                         prev.uiDay == NDate::DaysInMonth(prev.uiYear, prev.uiMonth);
        bool nextYear = d.uiYear == prev.uiYear + 1 && d.uiMonth == 1 && d.uiDay == 1 && prev.uiMonth == 12 &&
                        prev.uiDay == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << Str(prev) << " -> " << Str(d);
        prev = d;
    }
}

TEST(NDate, AddDaysFollowsLeapYears) {
    // 2000 is divisible by 400 and has a February 29; 1900 is divisible only by 100 and has none.
    struct Case {
        NDate from;
        SI32 days;
        const char* want;
    } cases[] = {
        {D(2000, 2, 28), 1, "2000-2-29"},
        {D(1900, 2, 28), 1, "1900-3-1"},
        {D(2009, 3, 1), -1, "2009-2-28"},
        {D(2008, 12, 31), 1, "2009-1-1"},
        {D(2009, 1, 1), 365, "2010-1-1"},
    };
    for (const Case& c : cases) {
        NDate d = c.from;
        d.AddDays(c.days);
        EXPECT_EQ(Str(d), c.want) << Str(c.from) << " + " << c.days;
    }
}

TEST(NDate, AddMonthsMovesTheYearAndKeepsTheDay) {
    // Thirteen months back from January 2009 is twelve to January 2008 and one more to December
    // 2007. A day the new month lacks stays in the record, so the result of AddMonths may not be a
    // real date.
    struct Case {
        NDate from;
        SI32 months;
        const char* want;
    } cases[] = {
        {D(2009, 1, 1), -1, "2008-12-1"},
        {D(2009, 1, 1), 13, "2010-2-1"},
        {D(2009, 1, 1), -12, "2008-1-1"},
        {D(2009, 1, 1), -13, "2007-12-1"},
        {D(2009, 12, 5), 1, "2010-1-5"},
        {D(2009, 1, 31), 1, "2009-2-31"},  // the day is not adjusted
    };
    for (const Case& c : cases) {
        NDate d = c.from;
        d.AddMonths(c.months);
        EXPECT_EQ(Str(d), c.want) << Str(c.from) << " + " << c.months << " months";
    }
    NDate copy;
    copy.Assign(D(2009, 3, 5));
    EXPECT_EQ(Str(copy), "2009-3-5");
}

TEST(SystemTimeOperations, CompareDiffAndBetween) {
    SYSTEMTIME a = T(2009, 3, 5, 9, 7, 3), b = T(2009, 3, 5, 9, 7, 4), c = T(2009, 3, 6);
    EXPECT_EQ(CompareTime(&a, &b), -1);
    EXPECT_EQ(CompareTime(&b, &a), 1);
    EXPECT_EQ(CompareTime(&a, &a), 0);
    EXPECT_EQ(CompareTime(&a, nullptr), 0);
    // The difference is signed and counts units of 100 nanoseconds, so one second is 10,000,000.
    EXPECT_EQ(GetTimeDiff(&b, &a), 10000000);
    EXPECT_EQ(GetTimeDiff(&a, &b), -10000000);
    // Both ends are excluded: a time equal to the start or to the end is not between them.
    EXPECT_TRUE(IsTimeBetween(&b, &a, &c));
    EXPECT_FALSE(IsTimeBetween(&a, &a, &c));
    EXPECT_FALSE(IsTimeBetween(&c, &a, &c));
    EXPECT_EQ(SystemTimeToTicks(nullptr), 0u);
    SYSTEMTIME epoch = T(1601, 1, 1), bad = T(2009, 2, 30);
    // 1601-01-01 is where the ticks begin, so its correct answer is the same 0 that null and the
    // invalid February 30 give.
    EXPECT_EQ(SystemTimeToTicks(&epoch), 0u);
    EXPECT_EQ(SystemTimeToTicks(&bad), 0u);
    // 0 from CompareTime means equal or not comparable; a caller who must tell them apart has to
    // check the times first.
    EXPECT_EQ(CompareTime(&bad, &a), 0);
}

TEST(SystemTimeOperations, AdditionsCrossDaysMonthsAndYears) {
    SYSTEMTIME out{};
    SYSTEMTIME t = T(2008, 12, 31, 23, 30);
    ASSERT_TRUE(AddMinutesToTime(&t, 45, &out));
    EXPECT_EQ(Format(out), "2009-01-01 00:15:00");
    EXPECT_EQ(out.wDayOfWeek, 4);  // a Thursday
    // 24 * 60 hours are 60 days: 31 to the end of January, 28 for February 2009 and one more to
    // March 1.
    ASSERT_TRUE(AddHoursToTime(&t, 24 * 60, &out));
    EXPECT_EQ(Format(out), "2009-03-01 23:30:00");
    ASSERT_TRUE(AddSecondsToTime(&t, -1, &out));
    EXPECT_EQ(Format(out), "2008-12-31 23:29:59");

    SYSTEMTIME leap = T(2008, 3, 1, 12);
    ASSERT_TRUE(SubDaysFromTime(&leap, 1, &out));
    EXPECT_EQ(Format(out), "2008-02-29 12:00:00");
    ASSERT_TRUE(SubHoursFromTime(&leap, 13, &out));
    EXPECT_EQ(Format(out), "2008-02-29 23:00:00");
    // The leap day lies before the start, so 365 days reach March 1, 2009 and the 366th reaches
    // March 2.
    ASSERT_TRUE(AddDaysToTime(&leap, 366, &out));
    EXPECT_EQ(Format(out), "2009-03-02 12:00:00");

    SYSTEMTIME keep = out;
    SYSTEMTIME early = T(1601, 1, 1);
    // A time before 1601 cannot be expressed, so the addition fails. As with the null arguments,
    // out keeps its earlier value, which the last line checks.
    EXPECT_FALSE(AddMinutesToTime(&early, -1, &out));
    EXPECT_FALSE(AddMinutesToTime(nullptr, 1, &out));
    EXPECT_FALSE(AddMinutesToTime(&t, 1, nullptr));
    EXPECT_EQ(Format(out), Format(keep));
}

TEST(SystemTimeOperations, FormatAndSecondsOfDay) {
    SYSTEMTIME t = T(2009, 3, 5, 9, 7, 3);
    char buf[255];
    ASSERT_TRUE(FormatSystemTime(&t, buf, sizeof buf, false));
    EXPECT_STREQ(buf, "2009-03-05 09:07:03");
    ASSERT_TRUE(FormatSystemTime(&t, buf, sizeof buf, true));
    EXPECT_STREQ(buf, "2009-03-05");
    char small[5];
    // A buffer that is too small cuts the text to four characters and the zero, without an error.
    ASSERT_TRUE(FormatSystemTime(&t, small, sizeof small, true));
    EXPECT_STREQ(small, "2009");
    EXPECT_FALSE(FormatSystemTime(nullptr, buf, sizeof buf, true));

    SYSTEMTIME a = T(2009, 1, 1, 18, 10), b = T(2009, 1, 1, 18, 15);
    // Only the time of day counts. 18:10 minus 18:15 is -300, and 23:59:59 minus the following
    // midnight is 86399 rather than -1, because the dates are ignored.
    EXPECT_EQ(SecondsOfDayDiff(&a, &b), -300);
    SYSTEMTIME late = T(2009, 1, 1, 23, 59, 59), midnight = T(2009, 1, 2);
    EXPECT_EQ(SecondsOfDayDiff(&late, &midnight), 86399);
}

TEST(SystemTimeOperations, DurationsBorrowAndCarry) {
    SYSTEMTIME a = T(2009, 3, 5, 1, 0, 10), b = T(2009, 3, 3, 23, 59, 50), d{};
    // Each unit borrows from the next: 10 + 60 - 50 = 20 seconds, 0 - 1 - 59 + 60 = 0 minutes, 1 -
    // 1 - 23 + 24 = 1 hour, and 5 - 1 - 3 = 1 day.
    ASSERT_TRUE(TimeDiffDuration(&a, &b, &d));
    EXPECT_EQ(d.wDay, 1);
    EXPECT_EQ(d.wHour, 1);
    EXPECT_EQ(d.wMinute, 0);
    EXPECT_EQ(d.wSecond, 20);
    // A duration uses SYSTEMTIME as a plain holder: wDay is a number of days and may be 0, and
    // year and month stay 0, so it must not be passed on as a date.
    EXPECT_EQ(d.wYear + d.wMonth + d.wMilliseconds, 0);
    char text[32];
    ASSERT_TRUE(FormatDuration(&d, text, sizeof text));
    // Days are folded into the hours: 1 * 24 + 1 = 25.
    EXPECT_STREQ(text, "25:00:20");
    EXPECT_FALSE(TimeDiffDuration(&b, &a, &d));  // no negative durations

    SYSTEMTIME x{}, y{}, sum{};
    x.wDay = 1, x.wHour = 23, x.wMinute = 59, x.wSecond = 50;
    y.wSecond = 15;
    // 50 + 15 seconds leave 5 and carry a minute, which fills 59 to 60 and then 23 hours to 24, so
    // the carry runs on into the day.
    ASSERT_TRUE(TimeSumDuration(&x, &y, &sum));
    EXPECT_EQ(sum.wDay, 2);
    EXPECT_EQ(sum.wHour + sum.wMinute, 0);
    EXPECT_EQ(sum.wSecond, 5);
}

TEST(NStopWatch, PausesAreLeftOutAndStoppedTimeStands) {
    NStopWatch w;
    w.Resume();  // not paused: nothing happens
    EXPECT_EQ(w.GetState(), NStopWatch::Stopped);
    w.Start();
    EXPECT_EQ(w.GetState(), NStopWatch::Running);
    w.Pause();
    double atPause = w.Elapsed();
    platform::SleepMs(3);
    EXPECT_EQ(w.Elapsed(), atPause);
    w.Resume();
    EXPECT_GE(w.PausedTime(), 0.003);
    // Had the pause been counted, Elapsed would be at least atPause plus the paused time.
    EXPECT_LT(w.Elapsed(), atPause + w.PausedTime());
    w.Stop();
    double stopped = w.Elapsed();
    EXPECT_GE(stopped, atPause);
    // After Stop two readings agree, while a running watch would go on.
    EXPECT_EQ(w.Elapsed(), stopped);
    EXPECT_GT(NStopWatch::Now(), 0.0);
}

TEST(Profiler, RecursionCountsCallsWithoutRestartingTheClock) {
    // The sample keeps the pointer to its name and not a copy, so the name must outlive the tree;
    // hence the static array.
    static const char kOuter[] = "outer";
    const NProfileSample* root = GetCurrentSample();
    BeginSample(kOuter);
    NProfileSample* node = const_cast<NProfileSample*>(GetCurrentSample());
    ASSERT_NE(node, root);
    EXPECT_EQ(node->pParent, root);
    UI64 start = node->uiStartTime;
    // Beginning the current sample again makes no child: the same node counts a second call and
    // one more level of recursion, and its start time stays.
    BeginSample(kOuter);
    EXPECT_EQ(GetCurrentSample(), node);
    EXPECT_EQ(node->uiCalls, 2u);
    EXPECT_EQ(node->siRecursion, 2);
    EXPECT_EQ(node->uiStartTime, start);
    EndSample();
    EXPECT_EQ(GetCurrentSample(), node);  // still inside its own recursion
    // Time is added only when the outermost call ends; adding it at each level would count the
    // inner time twice.
    EXPECT_EQ(node->fTotalTime, 0.0f);
    EndSample();
    EXPECT_EQ(GetCurrentSample(), root);
    EXPECT_GE(node->fTotalTime, 0.0f);
}

TEST(Profiler, EndSampleAtTheRootIsIgnored) {
    static const char kAfter[] = "after";
    const NProfileSample* root = GetCurrentSample();
    ASSERT_EQ(root, GetProfileRoot());
    const SI32 depth = root->siRecursion;
    const float total = root->fTotalTime;
    // Without a matching BeginSample the call must change neither the position in the tree nor the
    // root's own figures, so that later samples still hang below the root.
    EndSample();
    EndSample();
    EXPECT_EQ(GetCurrentSample(), root);
    EXPECT_EQ(root->siRecursion, depth);
    EXPECT_EQ(root->fTotalTime, total);
    BeginSample(kAfter);
    EXPECT_EQ(GetCurrentSample()->name, kAfter);
    EndSample();
    EXPECT_EQ(GetCurrentSample(), root);
}

TEST(Profiler, CursorWalksChildrenNewestFirst) {
    static const char kGroup[] = "group", kB[] = "b", kC[] = "c";
    BeginSample(kGroup);
    BeginSample(kB);
    EndSample();
    BeginSample(kC);
    EndSample();
    // Calls are added to the existing child, so group has two children, and b keeps its place
    // behind the newer c.
    BeginSample(kB);  // found again, not made twice
    EndSample();
    NProfileSample* group = const_cast<NProfileSample*>(GetCurrentSample());
    EndSample();

    NProfileCursor cur(group);
    std::string names;
    for (cur.First(); !cur.IsDone(); cur.Next()) names += cur.Current()->name;
    EXPECT_EQ(names, "cb");
    // Index 1 follows the same order, newest first, and so means b.
    cur.EnterChild(1);
    EXPECT_EQ(cur.Node()->name, kB);
    EXPECT_EQ(cur.Node()->uiCalls, 2u);
    // Entering a child restarts the walk at that child's own children, and b has none.
    EXPECT_TRUE(cur.IsDone());
    cur.EnterChild(0);  // no child: stays
    EXPECT_EQ(cur.Node()->name, kB);
    cur.EnterParent();
    EXPECT_EQ(cur.Node(), group);
    cur.EnterParent();
    cur.EnterParent();  // no parent above the root: stays
    EXPECT_EQ(cur.Node(), GetProfileRoot());

    // Makes the frame count at least 1, so that the 0 after ResetSamples means something.
    CountFrame();
    ResetSamples();
    EXPECT_EQ(GetProfileFrameCount(), 0u);
    // The reset clears the figures but keeps the nodes, so group and its child can still be read.
    EXPECT_EQ(group->uiCalls, 0u);
    EXPECT_EQ(group->pChild->fTotalTime, 0.0f);
    CountFrame();
    EXPECT_EQ(GetProfileFrameCount(), 1u);
    EXPECT_GE(SecondsSinceReset(), 0.0);
}
