// One frame of an artifact page during its work gauge (the background, both ends and up to 151
// pieces, the count growing each frame and starting again past the end) drawn onto the back buffer,
// against the same sprites drawn in one plain loop. Counter: page/plain, the ratio (goal 1.5 or less).
// The figures: bench_artifact_gauge --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/BenchSheets.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/GlobalImages.h"
#include "platform/ErrorSink.h"
#include "tests/support/GameFolder.h"

namespace {

constexpr SI32 kPieces = 151;

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    CSprFile* back = nullptr;
    CSprFile* piece = nullptr;
};

// The client with the gauge's two images (a 310 by 12 background, 2 by 12 pieces) and a back buffer.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        WriteBenchSheet("GImg/artifact_gauge_back.SPR", 1, 310, 12);
        WriteBenchSheet("GImg/artifact_gauge.SPR", 3, 2, 12);
        WriteBenchSheet("GImg/artifact_slot_effect.SPR", 12, 40, 40);
        auto* c = new cltClient();
        c->pclGlobalImage = std::make_unique<CGlobalImage>();
        g_GraphicsDevice.CreateMemory(1024, 768, PIXELFORMAT_565);
        w->back = c->GetGlobalSpr(253);
        w->piece = c->GetGlobalSpr(254);
        w->client = c;
        return w;
    }();
    return *world;
}

// The same drawing with the count kept beside it.
struct sPlainGauge {
    SI32 count = 0;
    void Frame(const CSprFile* back, const CSprFile* piece, SI32 x, SI32 y) {
        if (count > kPieces) count = 0;
        g_Graphics.PutSprAlpha(back, x, y, 8, 0, false);
        g_Graphics.PutSpr(piece, x, y, 0, false);
        g_Graphics.PutSpr(piece, x + 306, y, 2, false);
        for (SI32 i = 0; i < count; ++i) g_Graphics.PutSpr(piece, x + 2 + 2 * i, y, 1, false);
        ++count;
    }
};

void BM_ArtifactGauge(benchmark::State& state) {
    sWorld& world = World();
    if (!world.back || !world.piece || !g_GraphicsDevice.LockBackBuffer()) {
        state.SkipWithError("no gauge images or back buffer");
        return;
    }
    const int frames = BenchCount(2000, 20);
    NArtifactSlotCreateDlg page(nullptr);
    page.m_bGauge = 1;
    sPlainGauge plain;
    double pageNs = 0, plainNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            if (page.m_siGaugeCount > kPieces) page.m_siGaugeCount = 0;
            page.DrawFront(100, 200);
        }
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) plain.Frame(world.back, world.piece, 100, 200);
        auto t2 = Clock::now();
        pageNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    g_GraphicsDevice.UnlockBackBuffer();
    const double n = double(state.iterations()) * frames;
    state.counters["page_ns"] = pageNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["page/plain"] = plainNs > 0 ? pageNs / plainNs : 0;
    if (page.m_siGaugeCount != plain.count) state.SkipWithError("the gauges drew different counts");
}
BENCHMARK(BM_ArtifactGauge)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
