#pragma once
// Smoke runs (VARDUN_BENCH_SMOKE set, as the test command does): every benchmark runs once, briefly,
// to prove it still works. Repetitions and fixed counts shrink and timing targets are not judged;
// errors and allocation counts still are.
#include <cstdlib>

inline bool BenchSmoke() {
    static const bool smoke = std::getenv("VARDUN_BENCH_SMOKE") != nullptr;
    return smoke;
}

// `full` in a measuring run, `smoke` in a smoke run.
template <class T>
inline T BenchCount(T full, T smoke) {
    return BenchSmoke() ? smoke : full;
}
