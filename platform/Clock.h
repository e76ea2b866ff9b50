#pragma once
// Monotonic time. Milliseconds wrap at 32 bits like the game expects; tests install a fake clock.
#include <cstdint>

namespace platform {

uint32_t GetMilliseconds();
// A high-resolution counter and its ticks per second.
uint64_t PerfCounter();
uint64_t PerfFrequency();
void SleepMs(uint32_t ms);

// While set, GetMilliseconds answers the fake value (PerfCounter is not faked).
void SetFakeClock(uint32_t ms);
void AdvanceFakeClock(uint32_t ms);
void ClearFakeClock();

}  // namespace platform
