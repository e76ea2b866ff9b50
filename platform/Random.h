#pragma once
// The game's random source: numbers 0..32,767 like the C library the game was written against.
// Tests fix the sequence.
#include <cstdint>
#include <vector>

namespace platform {

constexpr int kGameRandMax = 32767;

int GameRand();
void SeedGameRand(uint32_t seed);
// The next draws answer these values in order (each taken modulo 32,768), then the generator resumes.
void ScriptGameRand(const std::vector<int>& values);
void ClearGameRandScript();

}  // namespace platform
