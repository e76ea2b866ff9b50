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

// The note of one body on a hot path, kept in a static of its own: the body passes its own call
// of NotBuilt, which runs the first time and again after each clear; otherwise it costs a
// compare.
class NotBuiltSite {
public:
    constexpr NotBuiltSite() = default;
    template <class NoteCall>
    void Note(NoteCall note) {
        const std::uint64_t generation = notbuilt_detail::g_generation.load(std::memory_order_acquire);
        if (m_noted.load(std::memory_order_relaxed) == generation) return;
        note();
        m_noted.store(generation, std::memory_order_relaxed);
    }

private:
    std::atomic<std::uint64_t> m_noted{0};
};
