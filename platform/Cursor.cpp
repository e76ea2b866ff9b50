/*
 * Turns a parsed cursor animation into one device handle per frame and steps through the handles
 * by elapsed time. The animation is checked before the first handle is made, so the stepping code
 * can index without checks of its own. A cursor frees its handles through the device that made
 * them, even after another device is installed. Times passed to it must come from the same
 * millisecond clock that creation reads.
 */
#include "platform/Cursor.h"

#include <atomic>

#include "platform/Clock.h"
#include "platform/Paths.h"

namespace platform {
namespace {

class NullCursorDevice : public CursorDevice {
public:
    void* CreateCursor(const CursorFrame&) override { return nullptr; }
    void ShowCursor(void*) override {}
    void DestroyCursor(void*) override {}
};

NullCursorDevice g_nullDevice;
std::atomic<CursorDevice*> g_device{nullptr};

constexpr size_t kMaxCursorFile = 8u << 20;
constexpr uint64_t kJiffy = 1000;  // 1/60 s in units of 1/60 ms

}  // namespace

void SetCursorDevice(CursorDevice* device) { g_device = device; }

CursorDevice& GetCursorDevice() {
    // Read once, so the pointer tested is the pointer used even if another thread swaps the device
    // in between.
    CursorDevice* device = g_device;
    return device ? *device : g_nullDevice;
}

std::unique_ptr<Cursor> Cursor::LoadFromFile(std::string_view gamePath) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(gamePath, bytes, kMaxCursorFile)) return nullptr;
    CursorAnimation animation;
    if (!ParseCursorFile(bytes.data(), bytes.size(), &animation)) return nullptr;
    return FromAnimation(animation);
}

std::unique_ptr<Cursor> Cursor::FromAnimation(const CursorAnimation& animation) {
    // Step uses one index for both lists, so they must be equally long; an empty one would leave a
    // cycle of 0 to divide by.
    if (animation.frames.empty() || animation.sequence.empty() ||
        animation.sequence.size() != animation.jiffies.size())
        return nullptr;
    for (uint32_t frame : animation.sequence)
        if (frame >= animation.frames.size()) return nullptr;
    std::unique_ptr<Cursor> cursor(new Cursor);
    cursor->m_device = &GetCursorDevice();
    for (const CursorFrame& frame : animation.frames) {
        void* handle = cursor->m_device->CreateCursor(frame);
        if (!handle) return nullptr;  // the destructor frees those already made
        cursor->m_handles.push_back(handle);
    }
    cursor->m_sequence = animation.sequence;
    cursor->m_last = GetMilliseconds();
    for (uint32_t j : animation.jiffies) {
        cursor->m_durations.push_back((j ? j : 1) * kJiffy);
        cursor->m_cycle += cursor->m_durations.back();
    }
    return cursor;
}

Cursor::~Cursor() {
    for (void* handle : m_handles) m_device->DestroyCursor(handle);
}

void Cursor::Apply() const { m_device->ShowCursor(m_handles[m_sequence[m_step]]); }

void Cursor::Restart(uint32_t nowMs) {
    m_step = 0;
    m_into = 0;
    m_last = nowMs;
    Apply();
}

void Cursor::Step(uint32_t nowMs) {
    const uint32_t elapsed = nowMs - m_last;  // the clock wraps at 32 bits
    m_last = nowMs;
    if (m_sequence.size() < 2) return;
    // One millisecond is 60 units: a step of 6 jiffies lasts 6000 units, which is 100 ms.
    m_into = (m_into + uint64_t{elapsed} * 60);
    // The time counts from the start of the current step, and a full cycle from there leads back
    // to it. The remainder also keeps the loop below to less than one round.
    if (m_into >= m_cycle) m_into %= m_cycle;  // whole rounds change nothing
    const uint32_t before = GetFrame();
    while (m_into >= m_durations[m_step]) {
        m_into -= m_durations[m_step];
        m_step = (m_step + 1) % m_sequence.size();
    }
    if (GetFrame() != before) Apply();
}

}  // namespace platform
