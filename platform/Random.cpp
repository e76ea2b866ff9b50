#include "platform/Random.h"

#include <deque>
#include <mutex>

namespace platform {
namespace {
std::mutex g_lock;
uint32_t g_state = 1;
std::deque<int> g_script;
}  // namespace

int GameRand() {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_script.empty()) {
        int v = g_script.front();
        g_script.pop_front();
        return v & kGameRandMax;
    }
    return NextRand(g_state);
}

void SeedGameRand(uint32_t seed) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_state = seed;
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
