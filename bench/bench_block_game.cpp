// The block game's frame: one Update and one Draw of the playing board (722 x 600 window, 8 x 8
// blocks of 52 x 52) against a plain fill of the window's pixels and a copy of the board's cells.
// Counter: frame/plain (goal 3 or less; it runs every frame).
// The figures: bench_block_game --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratio).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSprFile.h"
#include "bench/BenchSmoke.h"
#include "dialogs/menus/games/CMonsterCorporationGame.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// The window's size serves twice: as the size of the game's back sprite and as the area that the
// plain side fills, so both sides of the ratio cover the same pixels.
constexpr SI32 kWindowW = 722, kWindowH = 600;
// The board's edge is kCell * kCells = 52 * 8 = 416 pixels, which is also the edge of the block
// copied by the plain side.
constexpr SI32 kCell = 52, kCells = 8;
// The fake clock moves by this step before an Update, so the game's timers depend on the number of
// frames and not on how fast the machine runs them.
constexpr UI32 kFrameMs = 16;

// A sprite of the frames, each of opaque pixels in a pattern of its own.
std::string Sprite(SI32 w, SI32 h, SI32 frames) {
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = w;
    spr.height = h;
    // The colours run from 0x0800 to 0x0AFD, so no palette entry is 0. The benchmark's check of
    // the first pixel relies on this.
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(0x0800 + i * 3);
    std::vector<UI8> pixels(static_cast<size_t>(w) * h);
    for (SI32 f = 0; f < frames; ++f) {
        // The remainder plus 1 keeps the indices within 1 to 250. Pixel (0,0) of frame 0 gets
        // index 1, and the same pixel of frame 1 gets (17 % 250) + 1 = 18, so the frames differ.
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = static_cast<UI8>((x + 3 * y + 17 * f) % 250 + 1);
        spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    }
    const std::vector<UI8> bytes = spr.Bytes();
    // The string is built from a byte range because sprite data may hold zero bytes, at which a C
    // string would end.
    return std::string(bytes.begin(), bytes.end());
}

// The host counts the game's messages and drops them. Sounds and the request to close do nothing,
// so the timing holds the game's own work.
class cltQuietHost : public cltMiniGameHost {
public:
    void SendGameMsg(cltMsg&) override { ++sent; }
    void PlayGameSound(const char*) override {}
    void CloseHost() override {}
    SI32 sent = 0;
};

// The folder is declared first, so it exists before the sprites are written and the game loads
// them. If the set-up stops early, playing stays false and the benchmark reports an error.
struct sGame {
    testsupport::TempGameFolder dir;
    cltQuietHost host;
    CMonsterCorporationGame* game = nullptr;
    bool playing = false;
};

// The game past its intro, waiting for the player's move.
sGame& Game() {
    // The set-up runs once, on the first call. The benchmark function is entered again for later
    // repetitions, and these go on with the same board.
    static sGame* g = [] {
        platform::SetErrorEcho(false);
        auto* w = new sGame();
        const std::string blocks = Sprite(kCell, kCell, 14), cut = Sprite(kCell, kCell, 4);
        testsupport::WriteGameFile("MiniGame/MonsterCorporation/MonsterCorporationBack.SPR", Sprite(kWindowW, kWindowH, 1));
        testsupport::WriteGameFile("MiniGame/MonsterCorporation/MonsterCorporationBlock.SPR", blocks);
        testsupport::WriteGameFile("MiniGame/MonsterCorporation/Select.spr", Sprite(kCell, kCell, 1));
        testsupport::WriteGameFile("MiniGame/MonsterCorporation/Number.spr", Sprite(17, 24, 10));
        testsupport::WriteGameFile("MiniGame/MonsterCorporation/Cut1.spr", cut);
        testsupport::WriteGameFile("GImg/MakeItemDrawPart1.SPR", Sprite(2, 10, 1));
        testsupport::WriteGameFile("GImg/MakeItemDrawPart2.SPR", Sprite(200, 18, 1));
        testsupport::WriteGameFile("GImg/MakeItemDrawPart3.SPR", Sprite(4, 4, 1));
        // Without a frame buffer in memory and a locked back buffer nothing can be drawn, so this
        // returns with game still null and playing false.
        if (!g_Graphics.InitMemory(1024, 768, PIXELFORMAT_565) || g_GraphicsDevice.LockBackBuffer() != 1) return w;
        // The clock and the random seed are fixed before the game is constructed, so its opening
        // does not depend on the time of the run.
        platform::SetFakeClock(100000);
        platform::SeedGameRand(7);
        w->game = new CMonsterCorporationGame(w->host);
        if (w->game->Init()) {
            // The intro is played frame by frame until state 5. The limit of 2000 frames is 2000 *
            // 16 ms = 32 seconds of fake time and keeps a game that never gets there from looping
            // forever.
            for (int f = 0; f < 2000 && w->game->GetState() != 5; ++f) {
                platform::AdvanceFakeClock(kFrameMs);
                w->game->Update();
                w->game->Draw(0, 0);
            }
            w->playing = w->game->GetState() == 5;
        }
        return w;
    }();
    return *g;
}

using Clock = std::chrono::steady_clock;

void BM_BlockGameFrame(benchmark::State& state) {
    sGame& g = Game();
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!g.playing || !back) {
        state.SkipWithError("the game did not reach its board or no back buffer");
        return;
    }
    // the board's back is drawn: the window's first pixel is no longer the fill's
    back->GetPixels()[0] = 0;
    g.game->Draw(0, 0);
    // The pixel was set to 0 before the Draw and no sprite colour is 0, so a 0 here means that the
    // back was not drawn.
    if (back->GetPixels()[0] == 0) {
        state.SkipWithError("the game drew nothing");
        return;
    }
    CSurface16 cells(kCell * kCells, kCell * kCells);
    const int frames = BenchCount(500, 3);
    double frameNs = 0, plainNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            platform::AdvanceFakeClock(kFrameMs);
            g.game->Board().fGauge = CMonsterCorporationGame::kGaugeMax;  // the game never runs out here
            g.game->Update();
            g.game->Draw(0, 0);
        }
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f) {
            // The rows are stepped by the surface's own width and not by the window's, because the
            // surface is wider than 722 pixels. One row is 722 * 2 = 1444 bytes at 16 bits a
            // pixel.
            for (SI32 row = 0; row < kWindowH; ++row)
                std::memset(back->GetPixels() + static_cast<size_t>(row) * back->GetWidth(), f & 0xFF, kWindowW * 2u);
            for (SI32 row = 0; row < kCell * kCells; ++row)
                std::memcpy(back->GetPixels() + static_cast<size_t>(row + CMonsterCorporationGame::kBoardY) * back->GetWidth() +
                                CMonsterCorporationGame::kBoardX,
                            cells.GetPixels() + static_cast<size_t>(row) * cells.GetWidth(), kCell * kCells * 2u);
        }
        // This makes the compiler treat the written pixels as read, so the fill and the copy
        // cannot be dropped before the clock is taken.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        frameNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * frames;
    state.counters["frame_us"] = frameNs / n / 1000;
    state.counters["plain_us"] = plainNs / n / 1000;
    state.counters["frame/plain"] = plainNs > 0 ? frameNs / plainNs : 0;
    // The ratio describes the waiting board. If the game changed its state during the run, the
    // frames measured something else, so the result is rejected.
    if (g.game->GetState() != 5) state.SkipWithError("the board left its waiting state");
}
BENCHMARK(BM_BlockGameFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
