#pragma once
// The game's random source: numbers 0..32,767 like the C library the game was written against.
// Tests fix the sequence.
#include <cstdint>
#include <vector>

namespace platform {

constexpr int kGameRandMax = 32767;

int GameRand();
// One step of the generator behind GameRand over a state of the caller's own, for a sequence kept
// apart from the game's: the next number 0..32,767.
inline int NextRand(uint32_t& state) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & kGameRandMax);
}
void SeedGameRand(uint32_t seed);
// 32 bits from the system's random source (getrandom, else /dev/urandom), for seeds that must differ
// from one start to the next.
uint32_t SystemRandom32();
// The next draws answer these values in order (each taken modulo 32,768), then the generator resumes.
void ScriptGameRand(const std::vector<int>& values);
void ClearGameRandScript();

}  // namespace platform
