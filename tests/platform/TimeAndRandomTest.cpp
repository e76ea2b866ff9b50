#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "platform/SystemTime.h"

#include <thread>

TEST(Clock, FakeClockWrapsLikeTheRealOne) {
    platform::SetFakeClock(0xFFFFFFF0u);
    platform::AdvanceFakeClock(0x20);
    EXPECT_EQ(platform::GetMilliseconds(), 0x10u);
    platform::ClearFakeClock();
    uint32_t a = platform::GetMilliseconds();
    platform::SleepMs(2);
    EXPECT_GE(platform::GetMilliseconds() - a, 2u);
}

TEST(SystemTime, FileTimeRoundTripsAndKnowsTheEpoch) {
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
    EXPECT_EQ(platform::FileTimeToTicks(ft), 116444736000000000ull);

    platform::SYSTEMTIME bad{2009, 2, 0, 29, 0, 0, 0, 0};
    EXPECT_FALSE(platform::SystemTimeToFileTime(&bad, &ft));
}

TEST(SystemTime, FakeLocalTime) {
    platform::SetFakeLocalTime({2009, 12, 5, 25, 1, 2, 3, 0});
    platform::SYSTEMTIME t;
    platform::GetLocalTime(&t);
    EXPECT_EQ(t.wDay, 25);
    platform::ClearFakeLocalTime();
    platform::GetLocalTime(&t);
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
    EXPECT_EQ(platform::GameRand(), first);
    platform::ScriptGameRand({5, 32767, 32768});
    EXPECT_EQ(platform::GameRand(), 5);
    EXPECT_EQ(platform::GameRand(), 32767);
    EXPECT_EQ(platform::GameRand(), 0);
}

TEST(ErrorSink, RecordsWithoutABoxAndNeverShowsOneOffTheMainThread) {
    platform::SetErrorEcho(false);
    platform::TakeRecordedErrors();
    int boxes = 0;
    platform::SetErrorBox([&](const char*, const char*) { ++boxes; return 7; });
    EXPECT_EQ(platform::ShowError("cap", "on main"), 7);
    std::thread([] { EXPECT_EQ(platform::ShowError("cap", "worker"), 1); }).join();
    platform::SetErrorBox({});
    EXPECT_EQ(platform::ShowError("cap2", "text2"), 1);
    auto rec = platform::TakeRecordedErrors();
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[0].text, "worker");
    EXPECT_EQ(rec[1].caption, "cap2");
    EXPECT_EQ(boxes, 1);
    platform::SetErrorEcho(true);
}
