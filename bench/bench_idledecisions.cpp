// The idle decisions of one frame: cltCharServer::IdleStep for each of 17,000 idle monsters on the
// fixture map (a search range of 5 tiles around 2,999 persons), against a loop of empty calls over
// the same characters, timed interleaved in the same run (goal: baseline/decisions 0.2 or more).
// The empty calls are a floor, not a plain side doing the same work: they leave out every decision,
// so the ratio only says how far the frame is from nothing at all. Read frame_ms, the frame's
// absolute cost for the 17,000 monsters (about 1.4 ms on a 2.4 GHz core).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchServerWorld.h"
#include "bench/BenchSmoke.h"
#include "common/characters/cltCharServer.h"
#include "common/records/cltKindInfo.h"

namespace {

constexpr SI32 kFirstMonster = 3000, kMonsterEnd = 20000;

// Kept out of line so that the baseline pays one call per character, as the decisions do.
[[gnu::noinline]] SI32 EmptyStep(cltCharServer* c) {
    benchmark::DoNotOptimize(c);
    return 1;
}

void BM_IdleDecisions(benchmark::State& state) {
    cltCharServer::bKeepCallTrace = false;  // as the server program runs
    bench::World world;
    if (!world.ready) {
        state.SkipWithError("the world was not built");
        return;
    }
    if (cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(world.main.get()))
        if (cltKindInfo* wolf = kinds->GetKindInfo(2)) wolf->siSearchRange = 5;
    std::vector<cltCharServer*> monsters;
    for (SI32 id = kFirstMonster; id < kMonsterEnd; ++id) monsters.push_back(world.chars->GetCharServer(id));
    using Clock = std::chrono::steady_clock;
    double idleNs = 0, emptyNs = 0;
    UI64 frames = 0;
    for (auto _ : state) {
        SI32 decided = 0, empty = 0;
        const auto t0 = Clock::now();
        for (cltCharServer* m : monsters) {
            m->clReservedOrder.Init();  // each frame decides from the wait
            decided += m->IdleStep();
        }
        const auto t1 = Clock::now();
        for (cltCharServer* m : monsters) {
            m->clReservedOrder.Init();
            empty += EmptyStep(m);
        }
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(decided);
        benchmark::DoNotOptimize(empty);
        idleNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        emptyNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        ++frames;
    }
    state.counters["monsters"] = static_cast<double>(monsters.size());
    state.counters["frame_ms"] = idleNs / static_cast<double>(frames) / 1e6;
    state.counters["empty_ms"] = emptyNs / static_cast<double>(frames) / 1e6;
    state.counters["empty/frame"] = idleNs > 0 ? emptyNs / idleNs : 0;
}
BENCHMARK(BM_IdleDecisions)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
