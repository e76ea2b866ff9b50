#pragma once
// Mouse cursors: a cursor file made into one system cursor per frame, stepped by the file's rates
// from the main loop. The system cursors come from the installed cursor device: the real back-end is
// platform::SdlCursorDevice (platform_cursor_sdl); the null back-end makes none, so every cursor
// fails to load (tests and the server).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/CursorFile.h"

namespace platform {

class CursorDevice {
public:
    virtual ~CursorDevice() = default;
    // A system cursor of one frame; null when none can be made.
    virtual void* CreateCursor(const CursorFrame& frame) = 0;
    virtual void ShowCursor(void* cursor) = 0;
    virtual void DestroyCursor(void* cursor) = 0;
};

// The device cursors are made with from now on (not owned); null puts the null back-end back.
// Cursors keep the device that made them: free them before the device goes.
void SetCursorDevice(CursorDevice* device);
CursorDevice& GetCursorDevice();

class Cursor {
public:
    // The file through the path resolver; null when it is missing, does not parse or a frame cannot
    // be made.
    static std::unique_ptr<Cursor> LoadFromFile(std::string_view gamePath);
    static std::unique_ptr<Cursor> FromAnimation(const CursorAnimation& animation);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Shows the current step's frame again.
    void Apply() const;
    // Starts over at the first step at time nowMs, and shows it.
    void Restart(uint32_t nowMs);
    // Moves on by the steps' rates (jiffies of 1/60 s) up to nowMs; shows the frame when it changed.
    void Step(uint32_t nowMs);

    size_t GetStep() const { return m_step; }
    uint32_t GetFrame() const { return m_sequence[m_step]; }
    size_t GetStepCount() const { return m_sequence.size(); }
    void* GetHandle(size_t frame) const { return frame < m_handles.size() ? m_handles[frame] : nullptr; }

private:
    Cursor() = default;

    CursorDevice* m_device = nullptr;
    std::vector<void*> m_handles;  // one per frame
    std::vector<uint32_t> m_sequence;
    std::vector<uint64_t> m_durations;  // per step, in 1/60 ms
    uint64_t m_cycle = 0;
    size_t m_step = 0;
    uint64_t m_into = 0;  // time spent in the current step, in 1/60 ms
    uint32_t m_last = 0;
};

}  // namespace platform
