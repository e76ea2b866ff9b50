// The post office's receiver test (the sender's own name in any letter case, a double-byte
// character compared whole) over 1,000 posts, against plain strcasecmp on the same ASCII names,
// timed interleaved in the same run (goal: name/strcasecmp 3 or less).
#include <benchmark/benchmark.h>
#include <strings.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "server/requests/PostOfficeRequests.h"

namespace {

constexpr int kPosts = 1000;

struct Names {
    std::vector<std::string> receivers;
    std::string own = "PostmasterAlice";
    Names() {
        for (int i = 0; i < kPosts; ++i) {
            // half of them differ only at the end, a tenth are the sender in other letter case
            std::string n = i % 10 == 0 ? "postmasterALICE" : "PostmasterAli" + std::to_string(i % 97);
            receivers.push_back(n);
        }
    }
};

void BM_PostNames(benchmark::State& state) {
    const Names names;
    using Clock = std::chrono::steady_clock;
    double ownNs = 0, plainNs = 0;
    for (auto _ : state) {
        int own = 0, plain = 0;
        const auto t0 = Clock::now();
        for (const std::string& r : names.receivers) own += IsOwnName(r, names.own) ? 1 : 0;
        const auto t1 = Clock::now();
        for (const std::string& r : names.receivers) plain += strcasecmp(r.c_str(), names.own.c_str()) == 0 ? 1 : 0;
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(own);
        benchmark::DoNotOptimize(plain);
        ownNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        plainNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
    }
    state.counters["name_us"] = ownNs / static_cast<double>(state.iterations()) / 1e3;
    state.counters["strcasecmp_us"] = plainNs / static_cast<double>(state.iterations()) / 1e3;
    state.counters["name/strcasecmp"] = plainNs > 0 ? ownNs / plainNs : 0;
}
BENCHMARK(BM_PostNames)->Unit(benchmark::kMicrosecond)->Repetitions(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
