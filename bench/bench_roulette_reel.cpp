// One tick of a spinning roulette's reel: the 60 x 240 keyed surface filled, four 40 x 40 pictures
// drawn at a half-row offset, the 40 x 120 window run-length encoded, and the image drawn onto the
// screen; against a plain copy of the same 40 x 120 pixels onto the screen. Counters: reel/copy, the
// ratio (goal 4 or less, a guess: it runs every 50 ms while a reel spins).
// The copy is a floor, not a plain side doing the same work: it leaves out the fill, the four
// pictures and the run-length encoding of the window, which the reel redoes every tick. Read
// BM_ReelTick's time, the absolute cost of a tick (a few microseconds every 50 ms).
// The figures: bench_roulette_reel --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratio).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "NLib/NSprFile.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "interface/CControllerObj.h"

namespace {

constexpr SI32 kScreenWidth = 1024, kScreenHeight = 768;

// Four frames of 40 x 40, each its own pattern, a transparent corner in each.
std::vector<UI8> Pictures() {
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = 40;
    spr.height = 40;
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(4 * i + 2);
    for (int k = 0; k < 4; ++k) {
        std::vector<UI8> pixels(1600);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pixels[size_t(y) * 40 + x] =
                    x + y < 6 ? SPR_TRANSPARENT_RUN : static_cast<UI8>((50 * k + x + 7 * y) % 200 + 1);
        spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    }
    return spr.Bytes();
}

struct sReelScene {
    sReelScene() {
        g_Graphics.InitMemory(kScreenWidth, kScreenHeight, PIXELFORMAT_565);
        const std::vector<UI8> bytes = Pictures();
        g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr);
        g_GraphicsDevice.CreateOffScreen(surface, CRouletteDialog::kSurfaceWidth, CRouletteDialog::kSurfaceHeight,
                                         true, kInterfaceColorKey);
        image.Allocate(CRouletteDialog::kReelWidth, CRouletteDialog::kReelHeight);
    }
    ~sReelScene() {
        g_Graphics.FreeSpr(&spr);
        g_GraphicsDevice.Release();
    }
    CSprFile spr;
    std::unique_ptr<CSurface16> surface;
    CInterfaceImage image;
};

void BM_ReelTick(benchmark::State& state) {
    sReelScene scene;
    const CSprFile* pictures[4] = {&scene.spr, &scene.spr, &scene.spr, &scene.spr};
    const SI32 frames[4] = {0, 1, 2, 3};
    for (auto _ : state) {
        RenderReelRows(scene.surface.get(), scene.image, pictures, frames, -20);
        g_GraphicsDevice.LockBackBuffer();
        scene.image.Draw(300, 200, CRouletteDialog::kReelWidth, CRouletteDialog::kReelHeight);
        g_GraphicsDevice.UnlockBackBuffer();
        benchmark::DoNotOptimize(g_GraphicsDevice.GetBackBuffer()->GetPixels());
    }
}

// The baseline: the same 40 x 120 pixels, already drawn, copied row by row onto the screen.
void BM_PlainCopy(benchmark::State& state) {
    sReelScene scene;
    const CSprFile* pictures[4] = {&scene.spr, &scene.spr, &scene.spr, &scene.spr};
    const SI32 frames[4] = {0, 1, 2, 3};
    RenderReelRows(scene.surface.get(), scene.image, pictures, frames, -20);
    const UI16* source = scene.surface->GetPixels();
    for (auto _ : state) {
        UI16* screen = g_GraphicsDevice.GetBackBuffer()->GetPixels();
        for (SI32 y = 0; y < CRouletteDialog::kReelHeight; ++y)
            std::memcpy(screen + (200 + y) * kScreenWidth + 300, source + y * CRouletteDialog::kSurfaceWidth,
                        CRouletteDialog::kReelWidth * sizeof(UI16));
        benchmark::DoNotOptimize(screen);
    }
}

BENCHMARK(BM_ReelTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
