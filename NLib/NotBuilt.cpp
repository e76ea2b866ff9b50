#include "NLib/NotBuilt.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>

std::atomic<std::uint64_t> notbuilt_detail::g_generation{1};

namespace {

struct sReached {
    std::mutex lock;
    // transparent, so that a name reached again is found without building a string: stubs sit on hot paths
    std::set<std::string, std::less<>> names;
};

sReached& Reached() {
    static sReached reached;
    return reached;
}

using notbuilt_detail::g_generation;

// Each thread remembers the last names it noted, by pointer (callers pass literals), so that a body
// reached again on a hot path takes no lock; a clear moves the generation on and forgets them all.
constexpr size_t kKnownPerThread = 8;
struct sKnown {
    const char* names[kKnownPerThread] = {};
    std::uint64_t generation = 0;
    size_t next = 0;
};
thread_local sKnown t_known;

}  // namespace

void NotBuilt(const char* name) {
    if (!name) return;
    sKnown& known = t_known;
    const std::uint64_t generation = g_generation.load(std::memory_order_acquire);
    if (known.generation != generation) {
        known = sKnown{};
        known.generation = generation;
    }
    for (const char* n : known.names)
        if (n == name) return;
    sReached& r = Reached();
    {
        std::lock_guard<std::mutex> guard(r.lock);
        const std::string_view key(name);
        if (r.names.find(key) == r.names.end()) r.names.emplace(key);
    }
    known.names[known.next] = name;
    known.next = (known.next + 1) % kKnownPerThread;
}

std::set<std::string> NotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    return {r.names.begin(), r.names.end()};
}

void ClearNotBuiltReached() {
    sReached& r = Reached();
    std::lock_guard<std::mutex> guard(r.lock);
    r.names.clear();
    g_generation.fetch_add(1, std::memory_order_acq_rel);
}
