// One frame of the instant dungeon's run overlay in the guild run (the clock counting down, the
// score, the best score and its label) drawn onto the back buffer, against the same digits drawn in
// one plain loop. Counter: overlay/plain, the ratio (goal 1.5 or less).
// The figures: bench_dungeon_run --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BenchSheets.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "dialogs/quest/dungeon/CNInstantDungeonDlgs.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "tests/support/GameFolder.h"

namespace {

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    CSprFile time, score, best;
};

// The overlay's digit sheets (11 clock frames of 34 by 48, 10 score frames of 22 by 30) and a back buffer.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        WriteBenchSheet("gimg/DungeonTime.SPR", 11, 34, 48);
        WriteBenchSheet("gimg/Score.SPR", 10, 22, 30);
        WriteBenchSheet("gimg/BestScore.SPR", 1, 120, 30);
        for (const char* f : {"gimg/skullboard.SPR", "gimg/piratetimenum.SPR", "gimg/piratekillunm.SPR"})
            WriteBenchSheet(f, 10, 12, 12);
        w->client = new cltClient();
        g_GraphicsDevice.CreateMemory(1024, 768, PIXELFORMAT_565);
        g_Graphics.LoadSpr("gimg/DungeonTime.SPR", &w->time);
        g_Graphics.LoadSpr("gimg/Score.SPR", &w->score);
        g_Graphics.LoadSpr("gimg/BestScore.SPR", &w->best);
        return w;
    }();
    return *world;
}

void PlainNumber(const CSprFile& spr, SI32 x, SI32 y, SI32 value, SI32 step) {
    if (value == 0) {
        g_Graphics.PutSpr(&spr, x, y, 0, false);
        return;
    }
    for (; value > 0; value /= 10, x -= step) g_Graphics.PutSpr(&spr, x, y, value % 10, false);
}

// The same frame drawn straight from the values.
void PlainFrame(const sWorld& w, UI32 remain, SI32 score, SI32 best) {
    const SI32 m = static_cast<SI32>(remain / 60'000), s = static_cast<SI32>(remain / 1'000 % 60);
    g_Graphics.PutSpr(&w.time, 600, 60, s % 10, false);
    g_Graphics.PutSpr(&w.time, 564, 60, s / 10, false);
    g_Graphics.PutSpr(&w.time, 528, 60, 10, false);
    g_Graphics.PutSpr(&w.time, 490, 60, m % 10, false);
    g_Graphics.PutSpr(&w.time, 454, 60, m / 10 % 10, false);
    PlainNumber(w.score, 630, 190, score, 24);
    PlainNumber(w.score, 630, 150, best, 24);
    g_Graphics.PutSpr(&w.best, 440, 149, 0, false);
}

void BM_DungeonRunFrame(benchmark::State& state) {
    sWorld& world = World();
    if (!world.time.IsLoaded() || !g_GraphicsDevice.LockBackBuffer()) {
        state.SkipWithError("no digit sheets or back buffer");
        return;
    }
    const int frames = BenchCount(2000, 20);
    CNInstantDungeonRunInfoDlg overlay;
    sMsgInstanceRunInfo start{};
    start.siValueA = 48'213;
    start.siValueB = 90'517;
    start.uiStatus = 1;
    start.siKind = 1;
    overlay.SetRunInfo(start);
    double overlayNs = 0, plainNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) overlay.DrawFront(0, 0);
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) PlainFrame(world, overlay.GetRemainMs(), 48'213, 90'517);
        auto t2 = Clock::now();
        overlayNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    g_GraphicsDevice.UnlockBackBuffer();
    const double n = double(state.iterations()) * frames;
    state.counters["overlay_ns"] = overlayNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["overlay/plain"] = plainNs > 0 ? overlayNs / plainNs : 0;
}
BENCHMARK(BM_DungeonRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
