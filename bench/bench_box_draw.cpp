// The big item box's weighted draw over its grade-1 table (31 entries) against a plain linear pick
// over the same weights in one array. Target: the draw within 1.5 times the plain pick.
// The figures: bench_box_draw --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"
#include "server/requests/BoxRequests.h"

namespace {

constexpr int kDraws = 1024;

// The seed is fixed, so two calls with the same total give the same rolls and both benchmarks draw
// the same entries. The shift drops the generator's low bits, which repeat after short periods.
// The remainder lies in 0 to total - 1, so total must be above 0.
std::vector<int> Rolls(int total) {
    std::vector<int> r(kDraws);
    unsigned x = 12345;
    for (int& v : r) {
        x = x * 1103515245u + 12345u;
        v = static_cast<int>((x >> 8) % static_cast<unsigned>(total));
    }
    return r;
}

void BM_BoxDraw(benchmark::State& state) {
    const auto table = BigBoxGradeOne(true);
    const std::vector<int> rolls = Rolls(WeightTotal(table));
    for (auto _ : state)
        for (int r : rolls) benchmark::DoNotOptimize(DrawWeighted(table, r));
    state.SetItemsProcessed(state.iterations() * kDraws);
}

void BM_PlainPick(benchmark::State& state) {
    const auto table = BigBoxGradeOne(true);
    std::vector<int> weights;
    for (const sBoxPrize& e : table) weights.push_back(e.siWeight);
    const std::vector<int> rolls = Rolls(WeightTotal(table));
    for (auto _ : state)
        for (int r : rolls) {
            size_t i = 0;
            // The roll is reduced by the weights it passes. With weights 5, 3, 2 a roll of 6
            // becomes 1 after the first entry and stops at index 1, since 1 < 3. r is a copy, so
            // the stored rolls stay as they are.
            for (; i < weights.size() && r >= weights[i]; ++i) r -= weights[i];
            benchmark::DoNotOptimize(i);
        }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

BENCHMARK(BM_BoxDraw)->Repetitions(BenchCount(5, 1));
BENCHMARK(BM_PlainPick)->Repetitions(BenchCount(5, 1));

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The library builds the reported name from the repetition count, so this suffix must match
    // the count given to Repetitions above.
    const std::string suffix = BenchSmoke() ? "/repeats:1" : "/repeats:5_median";
    const std::string draw = "BM_BoxDraw" + suffix, plain = "BM_PlainPick" + suffix;
    // A smoke run or a filter that leaves out one side gives no ratio, and that is not counted as
    // a failure.
    if (BenchSmoke() || !reporter.ns.count(draw) || !reporter.ns.count(plain)) return 0;
    const double ratio = reporter.ns[draw] / reporter.ns[plain];
    const bool met = ratio <= 1.5;
    std::printf("box draw: %.2fx the plain pick's time (target <= 1.50x): %s\n", ratio, met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
