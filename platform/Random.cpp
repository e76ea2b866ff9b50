/*
 * Draws come from a scripted queue while it holds values, otherwise from NextRand over g_state;
 * one mutex guards both.
 */
#include "platform/Random.h"

#include <sys/random.h>

#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>

namespace platform {
namespace {
std::mutex g_lock;
// Unseeded, the first draw is 41: (1 * 214013 + 2531011) >> 16.
uint32_t g_state = 1;
std::deque<int> g_script;
}  // namespace

int GameRand() {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_script.empty()) {
        int v = g_script.front();
        g_script.pop_front();
        // Keeps the low 15 bits: 32768 becomes 0, -1 becomes 32767. g_state is untouched, so the
        // generator later resumes where it stood.
        return v & kGameRandMax;
    }
    return NextRand(g_state);
}

void SeedGameRand(uint32_t seed) {
    std::lock_guard<std::mutex> lock(g_lock);
    // A script still queued is drawn before the new seed shows.
    g_state = seed;
}

uint32_t SystemRandom32() {
    uint32_t value = 0;
    if (getrandom(&value, sizeof value, 0) == static_cast<ssize_t>(sizeof value)) return value;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        const size_t got = std::fread(&value, sizeof value, 1, f);
        std::fclose(f);
        if (got == 1) return value;
    }
    // no random source at all: the clock at least differs between starts
    return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                 std::chrono::system_clock::now().time_since_epoch().count());
}

void ScriptGameRand(const std::vector<int>& values) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_script.assign(values.begin(), values.end());
}

void ClearGameRandScript() {
    std::lock_guard<std::mutex> lock(g_lock);
    g_script.clear();
}

}  // namespace platform
