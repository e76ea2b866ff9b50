// The minimap: one frame's DrawAfter of the detail view (632 x 487) against plain row copies of the
// same pixels, and a Rebuild of a 2,048 x 1,024 picture (zoom 0.9, ten place labels) against a plain
// fill and stretch of the same pixels. Counters: draw/copy (goal 1.5 or less) and rebuild/stretch
// (goal 2 or less).
// The figures: bench_minimap --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NSprFile.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/world/CNMiniMapDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace {

// Builds a client around one generated picture and times two minimap operations, each against
// plain pixel work on the same surfaces. World() sets the scene once, and both benchmarks use that
// one minimap, so state such as the zoom carries over from one to the other. Every iteration times
// the minimap's half and then the plain half, adding to two running sums. The ratios come from
// those sums after the loop.
constexpr SI32 kPictureW = 2048, kPictureH = 1024;

// Returns the picture as the bytes of a sprite file, for World() to write to disk. Both palettes
// get the same entries, so a colour index gives the same 16-bit value in either pixel format.
std::string Picture() {
    sSprImage spr;
    spr.width = kPictureW;
    spr.height = kPictureH;
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(0x1000 + i);
    std::vector<UI8> pixels(static_cast<size_t>(kPictureW) * kPictureH);
    // The pattern changes every 7 columns and 5 rows and stays within indexes 1 to 250, never 0.
    // The last pixel, x 2047 and y 1023, gives (292 + 204) % 250 + 1 = 247.
    for (SI32 y = 0; y < kPictureH; ++y)
        for (SI32 x = 0; x < kPictureW; ++x) pixels[static_cast<size_t>(y) * kPictureW + x] = static_cast<UI8>((x / 7 + y / 5) % 250 + 1);
    spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = spr.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    cltMapClient* map = nullptr;
    // Stays null when the dialog was not created or has another type, so the benchmarks test it
    // before use.
    CNMiniMapDlg* mini = nullptr;
};

// The client on the main field map (200 x 200 tiles) with the minimap in its detail view.
sWorld& World() {
    // The lambda runs on the first call only, which keeps the setup out of the timed loops. The
    // world is never deleted and lasts until the process ends.
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        testsupport::WriteGameFile("map/Field/Field.Spr", Picture());
        std::string labels = "<data>\nx\ty\tlabel\n";
        // The labels run from tile (40, 60) to tile (148, 141), so all ten lie inside the 200 x
        // 200 map.
        for (int i = 0; i < 10; ++i) labels += std::to_string(40 + 12 * i) + "\t" + std::to_string(60 + 9 * i) + "\t1\n";
        labels += "<end>\n";
        testsupport::WriteTable("Data/MonsterHome.txt", labels, testsupport::FileForm::Container);
        RegisterMenusDialogClasses(DialogClasses());
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        auto* maps = c->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        w->map = new cltMapClient(0, 1, 200, 200, 0, 0, nullptr, nullptr, nullptr);
        maps->SetMap(0, w->map);
        maps->SetCurrentMap(0);
        w->map->SetViewPos(100, 100);
        auto* me = new cltCharClient();
        cltPersonInfo person;
        person.clBI.SetKind(6);
        me->SetCharInfo(1, 100, 0, 0, 1, w->map, nullptr, &person, nullptr);
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        g_GraphicsDevice.CreateMemory(1024, 768, PIXELFORMAT_565);
        c->CreateInterface(CNMiniMapDlg::kIndex, true);
        w->mini = dynamic_cast<CNMiniMapDlg*>(c->GetDialog(CNMiniMapDlg::kIndex));
        if (w->mini) {
            // Names the picture written at the start of the setup. The benchmarks check IsReady()
            // before they measure.
            w->mini->SetMap("map\\Field\\Field.Spr", w->map, 0);
            w->mini->ShowDetail();
            w->mini->Show(true);
        }
        w->client = c;
        return w;
    }();
    return *world;
}

using Clock = std::chrono::steady_clock;

void BM_MiniMapDrawAfter(benchmark::State& state) {
    sWorld& world = World();
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!world.mini || !world.mini->IsReady() || !back) {
        state.SkipWithError("no minimap picture or no back buffer");
        return;
    }
    CNMiniMapDlg& mini = *world.mini;
    // Two untimed draws come first, so the one that also rebuilds stays out of the sums.
    mini.DrawAfter(back, 0, 0);  // the rebuild's frame
    mini.DrawAfter(back, 0, 0);
    // The view's position is relative to the dialog, so the sum of both is its place on the back
    // buffer.
    const SI32 vx = mini.m_siX + mini.GetView()->m_siX, vy = mini.m_siY + mini.GetView()->m_siY;
    const SI32 vw = mini.GetViewWidth(), vh = mini.GetViewHeight();
    const CSurface16& src = *mini.GetWorking();
    const int frames = BenchCount(200, 3);
    double drawNs = 0, copyNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) mini.DrawAfter(back, 0, 0);
        auto t1 = Clock::now();
        // Copies a view-sized window of the working surface, from column 500 and row 300, to where
        // the minimap draws. Each pixel takes two bytes, so a 632-pixel row is 1,264 bytes.
        for (int f = 0; f < frames; ++f)
            for (SI32 row = 0; row < vh; ++row)
                std::memcpy(back->GetPixels() + static_cast<size_t>(vy + row) * back->GetWidth() + vx,
                            src.GetPixels() + static_cast<size_t>(row + 300) * src.GetWidth() + 500, vw * 2u);
        // Makes the compiler treat the copied pixels as used, so it cannot drop the copies. It
        // stands before the clock is read so that the writes count in the copy's time.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        drawNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    // Each iteration draws and copies a whole batch, so the sums are divided by iterations times
    // frames. One iteration of 200 frames with sums of 30,000,000 and 24,000,000 ns gives 150 us,
    // 120 us and a ratio of 1.25.
    const double n = double(state.iterations()) * frames;
    state.counters["draw_us"] = drawNs / n / 1000;
    state.counters["copy_us"] = copyNs / n / 1000;
    state.counters["draw/copy"] = copyNs > 0 ? drawNs / copyNs : 0;
}
// The benchmark's own time covers both halves together; only the counters tell them apart.
BENCHMARK(BM_MiniMapDrawAfter)->Unit(benchmark::kMillisecond);

void BM_MiniMapRebuild(benchmark::State& state) {
    sWorld& world = World();
    if (!world.mini || !world.mini->IsReady()) {
        state.SkipWithError("no minimap picture");
        return;
    }
    CNMiniMapDlg& mini = *world.mini;
    // The zoom must be set before the display size is read below, or the plain stretch would cover
    // a different area than the rebuild.
    mini.SetZoom(0.9f);
    // Allocated once outside the loop, so the plain side's time holds no allocation.
    CSurface16 target(kPictureW, kPictureH);
    const SI32 dw = mini.GetDisplayWidth(), dh = mini.GetDisplayHeight();
    const int rounds = BenchCount(10, 1);
    double rebuildNs = 0, stretchNs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int r = 0; r < rounds; ++r) mini.Rebuild(world.map);
        auto t1 = Clock::now();
        for (int r = 0; r < rounds; ++r) {
            g_GraphicsDevice.FillSurface(&target, 0);
            // The rectangles include their last column and row, hence the minus one on each size.
            g_GraphicsDevice.StretchBlit(&target, {0, 0, dw - 1, dh - 1}, mini.GetPristine(),
                                         {0, 0, kPictureW - 1, kPictureH - 1});
        }
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        rebuildNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        stretchNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * rounds;
    state.counters["rebuild_ms"] = rebuildNs / n / 1e6;
    state.counters["stretch_ms"] = stretchNs / n / 1e6;
    state.counters["rebuild/stretch"] = stretchNs > 0 ? rebuildNs / stretchNs : 0;
    // A rebuild that drew fewer than ten labels did less work than the benchmark claims to
    // measure, so the run is reported as an error instead of a ratio.
    if (mini.GetDrawnLabelCount() < 10) state.SkipWithError("the place labels were not drawn");
}
BENCHMARK(BM_MiniMapRebuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
