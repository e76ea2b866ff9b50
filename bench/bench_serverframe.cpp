// One frame of the server's characters: cltCharManager::ActionAll over 2,999 persons and 17,000 idle
// monsters on the fixture map, against the same walk over the active ids calling an empty step for
// each, timed interleaved in the same run (goal: baseline/frame 0.3 or more).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchServerWorld.h"
#include "bench/BenchSmoke.h"
#include "common/characters/cltCharServer.h"

namespace {

// Kept out of line so that the baseline pays one call per character, as the frame does.
[[gnu::noinline]] void EmptyStep(cltCharCommon* c) { benchmark::DoNotOptimize(c); }

SI32 EmptyFrame(cltCharManager& chars) {
    SI32 stepped = 0;
    for (SI32 p = 0;; ++p) {
        const SI32 id = chars.GetActiveId(p);
        if (id == 0) break;
        if (!chars.IsValidCharId(id)) continue;
        EmptyStep(chars.GetChar(id));
        ++stepped;
    }
    return stepped;
}

void BM_ServerFrame(benchmark::State& state) {
    cltCharServer::bKeepCallTrace = false;  // as the server program runs
    bench::World world;
    if (!world.ready) {
        state.SkipWithError("the world was not built");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double frameNs = 0, emptyNs = 0;
    UI64 frames = 0;
    UI32 frame = 0;
    for (auto _ : state) {
        world.main->uiFrame = frame++;
        world.main->CurrentClock += 50;
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(world.chars->ActionAll());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(EmptyFrame(*world.chars));
        const auto t2 = Clock::now();
        frameNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        emptyNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        ++frames;
    }
    state.counters["characters"] = static_cast<double>(world.chars->GetIDManager()->GetActiveNum());
    state.counters["frame_ms"] = frameNs / static_cast<double>(frames) / 1e6;
    state.counters["empty_ms"] = emptyNs / static_cast<double>(frames) / 1e6;
    state.counters["empty/frame"] = frameNs > 0 ? emptyNs / frameNs : 0;
}
BENCHMARK(BM_ServerFrame)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(5, 1));

}  // namespace

BENCHMARK_MAIN();
