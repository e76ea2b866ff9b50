/*
 * Reads the monotonic system clock as wrapping milliseconds or as nanoseconds, and sleeps. A fake
 * time can replace the milliseconds alone; sleeping does not advance it.
 */
#include "platform/Clock.h"

#include <time.h>

#include <atomic>

namespace platform {
namespace {
std::atomic<bool> g_fake{false};
std::atomic<uint32_t> g_fakeMs{0};
}  // namespace

uint32_t GetMilliseconds() {
    if (g_fake.load()) return g_fakeMs.load();
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    // Wraps after about 49.7 days, so callers should compare times by unsigned difference.
    return static_cast<uint32_t>(ms);
}

uint64_t PerfCounter() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

uint64_t PerfFrequency() { return 1000000000u; }

void SleepMs(uint32_t ms) {
    struct timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // An interrupted nanosleep writes the time left into ts, and the loop sleeps on for that.
    while (nanosleep(&ts, &ts) != 0) {}
}

// The value goes in before the flag, so a reader that sees the flag does not get an older value.
void SetFakeClock(uint32_t ms) { g_fakeMs.store(ms); g_fake.store(true); }
void AdvanceFakeClock(uint32_t ms) { g_fakeMs.fetch_add(ms); }
void ClearFakeClock() { g_fake.store(false); }

}  // namespace platform
