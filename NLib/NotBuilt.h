#pragma once
// The body of a method whose owner is not built yet: it answers neutrally and reports its name here,
// so that the not-yet-owned test can prove that every such body reached is one it lists. Nothing is
// printed; the first call of each name is kept, from any thread.
#include <atomic>
#include <cstdint>
#include <set>
#include <string>

// Notes the name (the class and method, "cltCharClient::GetRestrictionByte"); a null name is
// ignored.
void NotBuilt(const char* name);

// The names reached since the start or the last clear, sorted.
std::set<std::string> NotBuiltReached();
void ClearNotBuiltReached();

namespace notbuilt_detail {
// Moved on by every clear.
extern std::atomic<std::uint64_t> g_generation;
}  // namespace notbuilt_detail

// The note of one body on a hot path, kept in a static of its own: after the first call it costs
// a compare until the next clear, when the name is noted again.
class NotBuiltSite {
public:
    explicit constexpr NotBuiltSite(const char* name) : m_name(name) {}
    void Note() {
        const std::uint64_t generation = notbuilt_detail::g_generation.load(std::memory_order_acquire);
        if (m_noted.load(std::memory_order_relaxed) == generation) return;
        NotBuilt(m_name);
        m_noted.store(generation, std::memory_order_relaxed);
    }

private:
    const char* m_name;
    std::atomic<std::uint64_t> m_noted{0};
};
