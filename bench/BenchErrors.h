#pragma once
// Errors that stick: a benchmark that reported an error once reports it again on every later run
// (repetition or argument pass) of the same name without running. The library's statistics over
// repetitions read the first repetition's, which a failed run does not have, so either every
// repetition fails and none are computed, or the first one ran and the failed ones are left out.
#include <benchmark/benchmark.h>

#include <set>
#include <string>

namespace bench {

inline std::set<std::string>& FailedBenchmarks() {
    static std::set<std::string> failed;
    return failed;
}

// At a benchmark's start: true, and the run reported failed, when an earlier run of `name` failed.
inline bool FailedBefore(benchmark::State& state, const std::string& name) {
    if (FailedBenchmarks().count(name) == 0) return false;
    state.SkipWithError((name + ": an earlier run failed").c_str());
    return true;
}

inline void Fail(benchmark::State& state, const std::string& name, const char* why) {
    FailedBenchmarks().insert(name);
    state.SkipWithError(why);
}

}  // namespace bench
