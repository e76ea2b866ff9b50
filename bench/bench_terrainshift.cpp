// The terrain surface after a one-tile move of the view: the shift of an 800 by 600 surface for
// each of the eight moves, against one plain memmove of the same surface's rows in the same run.
// Verdict: the slowest shift's time over the memmove's (target 1.5x or less, a guess). The whole
// update with the exposed strip redrawn is timed apart, without a target.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/BenchTables.h"
#include "NLib/NSprFile.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltTileSetManager.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

// The surface holds 480,000 pixels of two bytes, since the fixture initialises the graphics with
// the 565 format.
constexpr SI32 kWidth = 800, kHeight = 600;
// Tile steps as {x, y}. The row index is the benchmark argument, so BM_Shift/0 is {-1, -1} and
// BM_Shift/7 is {1, 0}; the DenseRange(0, 7) calls in main have to match the row count.
constexpr SI32 kMoves[8][2] = {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};

class BenchMain : public cltCommonLogic {
public:
    // Set in the constructor so that the client mode is already in place when the fixture calls
    // Create().
    BenchMain() { siProgramMode = PROGRAMMODE_CLIENT; }
};

// Makes the parent folders first. The fixture passes relative paths, so the current folder has to
// be the temporary one before the first call.
void WriteFile(const std::string& path, const std::string& bytes) {
    platform::MakeDirectories(fs::path(path).parent_path().string());
    platform::WriteFileAtomic(path, bytes.data(), bytes.size());
}

// A table as the game keeps it: UTF-16LE with CR LF line ends.
void WriteTable(const std::string& path, const std::string& text) {
    const std::string bytes = Utf16TableBytes(text);
    WriteFile(path, bytes);
}

// Sixteen frames of an 80 by 40 diamond, literal-run encoded as tile pictures are.
std::string TilePicture() {
    sSprImage image;
    image.encoding = 1;
    image.width = 80;
    image.height = 40;
    for (SI32 k = 0; k < 16; ++k) {
        // Every pixel starts as the transparent index, so whatever the diamond test below leaves
        // alone stays see-through.
        std::vector<UI8> pixels(80 * 40, SPR_TRANSPARENT_RUN);
        for (SI32 y = 0; y < 40; ++y)
            for (SI32 x = 0; x < 80; ++x) {
                // Measured from pixel centres, which keeps the diamond symmetric. Row 0 has dy =
                // -19.5, and 19.5 / 20 = 0.975 leaves room for x = 39 and 40 only; row 19 has dy =
                // -0.5 and fills x = 1 to 78. Frame k is painted in colour k + 1, so the sixteen
                // frames use colours 1 to 16.
                const double dx = x + 0.5 - 40, dy = y + 0.5 - 20;
                if ((dx < 0 ? -dx : dx) / 40 + (dy < 0 ? -dy : dy) / 20 < 1.0) pixels[y * 80 + x] = static_cast<UI8>(k + 1);
            }
        image.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    }
    const std::vector<UI8> bytes = image.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// A small playable map in a temporary folder, built once for all three benchmarks. The order
// matters: the current folder moves first because the data files have relative paths, and the tile
// set manager comes before the map that is given a raw pointer to it.
struct Fixture {
    fs::path folder;
    std::string oldFolder;
    std::unique_ptr<BenchMain> main;
    std::unique_ptr<cltTileSetManager> tiles;
    std::unique_ptr<cltMapClient> map;
    CSurface16 surface{kWidth, kHeight};

    Fixture() {
        platform::SetErrorEcho(false);
        // The random suffix keeps two runs at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("vardun_bench_terrain_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        oldFolder = platform::GetCurrentDirectory();
        platform::SetCurrentDirectory(folder.string());
        // Row numbers 1 and 90 are the ones handed to cltMapClient below, and the name Ground
        // matches the folder and file of the picture written next.
        WriteTable("Data/TileSetInfo.txt", "t\n<data>\nu\tatb\timages\tparent\tname\textra\n"
                                           "1\tTILEATB_BASE\t1\tNULL\tGround\t0\n90\tTILEATB_LAYER2\t0\tNULL\tNone\t0\n");
        WriteFile("Tile/Ground/Ground01.Mpr", TilePicture());
        main = std::make_unique<BenchMain>();
        main->Create();
        g_Graphics.InitMemory(kWidth, kHeight, PIXELFORMAT_565);
        tiles = std::make_unique<cltTileSetManager>(nullptr);
        tiles->LoadImages(1);
        map = std::make_unique<cltMapClient>(1, 0, 100, 100, 1, 90, nullptr, tiles.get(), nullptr);
        // Keeps the field in 0 to 15, one value for each frame; cell (5, 2) gets 41 % 16 = 9. A
        // step in x adds 7 and a step in y adds 3, so a cell differs from its neighbour in all
        // eight directions.
        for (SI32 y = 0; y < 100; ++y)
            for (SI32 x = 0; x < 100; ++x) map->GetTileLayer(0)->SetField0(x, y, (x * 7 + y * 3) % 16);
        MapScreen().pclTerrainSurface = &surface;
        // The right and bottom edges are inclusive, hence 799 and 599.
        MapScreen().clViewRect = {0, 0, kWidth - 1, kHeight - 1};
        MapScreen().siViewRadius = 14;
        // The first update runs here, in the middle of the map, so its cost stays out of the timed
        // loops.
        map->SetViewPos(50, 50);
        map->UpdateTerrain();
        platform::TakeRecordedErrors();
    }
    // The shared map screen lets go of the surface before the surface dies, and the map goes
    // before the tiles it points to. The current folder is restored before the temporary one is
    // removed, as some systems refuse to delete a folder in use.
    ~Fixture() {
        MapScreen() = sMapScreen{};
        map.reset();
        tiles.reset();
        main.reset();
        platform::SetCurrentDirectory(oldFolder);
        fs::remove_all(folder);
    }
};

std::unique_ptr<Fixture> g_fixture;
// Builds the fixture on the first call. Each benchmark calls it ahead of its timing loop, so the
// setup is not measured.
Fixture& Shared() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_PlainMemmove(benchmark::State& state) {
    Fixture& f = Shared();
    UI16* pixels = f.surface.GetPixels();
    const size_t row = kWidth;
    for (auto _ : state) {
        // Moves 580 rows down by 20, which is 580 * 800 * 2 = 928,000 bytes. Source and
        // destination overlap, so memcpy would not do.
        std::memmove(pixels + 20 * row, pixels, (kHeight - 20) * row * sizeof(UI16));
        benchmark::ClobberMemory();
    }
}

void BM_Shift(benchmark::State& state) {
    Fixture& f = Shared();
    const SI32* move = kMoves[state.range(0)];
    for (auto _ : state) {
        // Each pass shifts what the last one left and redraws nothing, so the time is that of the
        // move alone.
        ShiftTerrainSurface(f.surface, move[0], move[1]);
        benchmark::ClobberMemory();
    }
}

// A one-tile move and back, each with its strip redrawn: two updates an iteration.
void BM_UpdateWithStrip(benchmark::State& state) {
    Fixture& f = Shared();
    const SI32* move = kMoves[state.range(0)];
    for (auto _ : state) {
        // Going out and back ends each iteration at (50, 50), so the view never drifts towards the
        // map's edge however many iterations run.
        f.map->SetViewPos(50 + move[0], 50 + move[1]);
        f.map->UpdateTerrain();
        f.map->SetViewPos(50, 50);
        f.map->UpdateTerrain();
    }
}

class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // Of the repeated runs only the median counts. A smoke run has no aggregates, so its
            // single run passes this test and is used as it is.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const std::string name = r.benchmark_name();
            if (name.find("PlainMemmove") != std::string::npos) plain = r.GetAdjustedRealTime();
            // Keeps the largest of the moves: medians of 30, 42 and 38 leave 42.
            if (name.find("BM_Shift") != std::string::npos && r.GetAdjustedRealTime() > shift)
                shift = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double plain = 0, shift = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<benchmark::internal::Benchmark*> all = {benchmark::RegisterBenchmark("BM_PlainMemmove", BM_PlainMemmove),
                                                        benchmark::RegisterBenchmark("BM_Shift", BM_Shift)->DenseRange(0, 7),
                                                        benchmark::RegisterBenchmark("BM_UpdateWithStrip", BM_UpdateWithStrip)
                                                            ->DenseRange(0, 7)};
    for (auto* b : all) {
        // The adjusted times come out in this unit, and the verdict line prints them as us.
        b->Unit(benchmark::kMicrosecond);
        if (BenchSmoke())
            b->Iterations(1);
        else
            b->Repetitions(5)->ReportAggregatesOnly(true);
    }
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A filter on the command line can leave the memmove out; the test avoids dividing by zero
    // then.
    const double ratio = reporter.plain > 0 ? reporter.shift / reporter.plain : 0;
    const bool met = BenchSmoke() || ratio <= 1.5;
    std::printf("slowest one-tile shift %.1f us, plain memmove %.1f us: %.2fx (target 1.5x or less) %s\n",
                reporter.shift, reporter.plain, ratio, met ? "met" : "NOT MET");
    // Released here and not at static destruction, so the folder is removed while the rest of the
    // program is still alive.
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
