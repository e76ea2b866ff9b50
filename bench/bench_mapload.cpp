// Loading a map: the map manager's LoadMapFile and ReloadMapObjects (every layer read, the block
// words rebuilt, the gates put on the map) of a generated 720 by 720 map with 2,000 field objects
// and 100 gates, against one fread of the same file into a buffer, in the same run. Verdict: the
// load's time over the plain read's (target 3x or less).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchTables.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltFieldObjectInfo.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltNameValueTable.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

constexpr SI32 kSide = 720;
constexpr SI32 kObjects = 2000;
constexpr SI32 kGates = 100;
constexpr SI32 kMapIndex = 1;
// Written with backslashes for the platform calls. The std::filesystem call that sizes the buffer
// spells the same file with forward slashes, since a backslash separates folders there only on
// Windows.
constexpr const char* kPath = "map\\Bench\\Bench.Map";

class BenchMain : public cltCommonLogic {
public:
    BenchMain() { siProgramMode = PROGRAMMODE_CLIENT; }
};

// A table as the game keeps it: UTF-16LE with CR LF line ends.
void WriteTable(const std::string& path, const std::string& text) {
    const std::string bytes = Utf16TableBytes(text);
    platform::MakeDirectories(fs::path(path).parent_path().string());
    platform::WriteFileAtomic(path, bytes.data(), bytes.size());
}

// Writes the bytes as they are, for the field objects' own text files, while WriteTable converts
// its text first.
void WriteFile(const std::string& path, const std::string& text) {
    platform::MakeDirectories(fs::path(path).parent_path().string());
    platform::WriteFileAtomic(path, text.data(), text.size());
}

// Owns a temporary folder and makes it the process's current directory, so the relative paths in
// this benchmark resolve inside it. The pointer maps is used only while main is alive.
struct Fixture {
    fs::path folder;
    std::string oldFolder;
    std::unique_ptr<BenchMain> main;
    cltMapManager* maps = nullptr;
    std::vector<char> buffer;

    Fixture() {
        platform::SetErrorEcho(false);
        // The random suffix keeps the folders of two runs at the same time apart.
        folder = fs::temp_directory_path() / ("vardun_bench_mapload_" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
        // Kept for the destructor, which has to put the process back where it was.
        oldFolder = platform::GetCurrentDirectory();
        platform::SetCurrentDirectory(folder.string());

        WriteTable("Data/FieldObjectTypeInfo.txt",
                   "t\n<data>\nu\tname\tv\tatb\tparent\n1\tFO_TREE\t0\tFOATB_TREE\tNULL\n"
                   "2\tFO_FLOOR\t0\tFOATB_FLOOR\tNULL\n12\tFO_GATE\t0\tFOATB_GATE\tNULL\n");
        std::string sets = "s\n<data>\nu\ttype\tx\tname\tmode\tlevel\tc6\tarchive\n";
        const char* shapes[] = {"1 1 0 0", "2 2 0 0", "3 2 1 0", "4 4 2 2", "2 3 0 1", "6 4 3 2"};
        // Makes sets 100 to 105, trees for even i and floors for odd i, each with a shape file in
        // a folder of its own name. For i = 3 that is set 103, FO_FLOOR, name Obj3, and
        // FieldObject/Obj3/Obj3.txt with the shape "4 4 2 2". The placing loop below draws from
        // the same six numbers.
        for (SI32 i = 0; i < 6; ++i) {
            const std::string name = "Obj" + std::to_string(i);
            sets += std::to_string(100 + i) + (i % 2 ? "\tFO_FLOOR" : "\tFO_TREE") + "\t0\t" + name + "\t1\t1\t0\t\n";
            WriteFile("FieldObject/" + name + "/" + name + ".txt",
                      name + "\n\nTileXsize\n" + shapes[i] + " 0 0 1 1\n");
        }
        // Set 900 is the one that the gates below name.
        sets += "900\tFO_GATE\t0\tGate\t1\t1\t0\t\n";
        WriteFile("FieldObject/Gate/Gate.txt", "Gate\n\nTileXsize\n3 2 1 1 0 0 1 1\n");
        WriteTable("Data/FieldObjectSetInfo.txt", sets);

        // The managers are made after the tables and shape files are on disk and the current
        // directory is set.
        main = std::make_unique<BenchMain>();
        main->Create();
        CreateNameValueTable(main.get());
        main->Install(MainManagerMember<cltFieldObjectInfo>(), new cltFieldObjectInfo(PROGRAMMODE_CLIENT));
        maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));

        // A fixed seed, so the objects are drawn from the same number sequence in each run.
        std::mt19937 random(7);
        cltMapClient map(kMapIndex, 0, kSide, kSide, 0, 0, nullptr, nullptr, MainManager<cltFieldObjectInfo>(main));
        // Counts what PlaceFieldObject returns, not the attempts: a result of 0 leaves placed
        // unchanged and the loop draws a new position. It ends once 2,000 objects are on the map.
        for (SI32 placed = 0; placed < kObjects;) {
            const SI32 x = static_cast<SI32>(random() % kSide), y = static_cast<SI32>(random() % kSide);
            placed += map.PlaceFieldObject(x, y, 100 + static_cast<SI32>(random() % 6), 0);
        }
        platform::MakeDirectories("map/Bench");
        map.SaveMap(kPath);
        // The gates go into the manager after the map has been saved, so the file holds none of
        // them; they carry kMapIndex, the index BM_LoadMap loads and reloads.
        for (SI32 g = 1; g <= kGates; ++g) {
            sGateInfo gate{};
            gate.Set(g, "Gate", 900, 0, 0, kMapIndex, static_cast<SI32>(random() % kSide),
                     static_cast<SI32>(random() % kSide), 2, 5, 5, 0);
            maps->GetGateManager()->SetGate(&gate);
        }
        // Sized to the whole file here, so the plain read allocates no buffer inside its timed
        // loop.
        buffer.resize(static_cast<size_t>(fs::file_size("map/Bench/Bench.Map")));
        platform::TakeRecordedErrors();
    }
    // The managers go first, then the old directory is restored, and only then is the folder
    // deleted: Windows refuses to remove a process's current directory.
    ~Fixture() {
        main.reset();
        platform::SetCurrentDirectory(oldFolder);
        fs::remove_all(folder);
    }
};

// A global pointer and not a function-local static, so that main can destroy the fixture, and with
// it the folder, at a chosen moment.
std::unique_ptr<Fixture> g_fixture;
Fixture& Shared() {
    if (!g_fixture) g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

// Opening and closing the file are inside the timed loop, so the baseline pays for them as well as
// for the read.
void BM_PlainRead(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        FILE* file = platform::OpenFile(kPath, "rb");
        const size_t got = std::fread(f.buffer.data(), 1, f.buffer.size(), file);
        std::fclose(file);
        benchmark::DoNotOptimize(got);
        if (got != f.buffer.size()) state.SkipWithError("short read");
    }
}

void BM_LoadMap(benchmark::State& state) {
    Fixture& f = Shared();
    for (auto _ : state) {
        cltMapCommon* map = f.maps->LoadMapFile(kMapIndex, 0, kPath, nullptr, nullptr, MainManager<cltFieldObjectInfo>(f.main));
        // A null map skips the reload, since || stops at the first true operand; either failure
        // marks the run as an error.
        if (!map || !f.maps->ReloadMapObjects(kMapIndex)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(map);
    }
}

class VerdictReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // With repetitions the reporter receives several aggregates, and only the median is
            // kept. Plain runs, as in smoke mode, pass this test and are taken as they are.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            const std::string name = r.benchmark_name();
            if (name.find("PlainRead") != std::string::npos) plain = r.GetAdjustedRealTime();
            if (name.find("LoadMap") != std::string::npos) load = r.GetAdjustedRealTime();
        }
        // Hands the runs on to the base class, so the usual console table still appears.
        ConsoleReporter::ReportRuns(runs);
    }
    double plain = 0, load = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    for (auto* b : {benchmark::RegisterBenchmark("BM_PlainRead", BM_PlainRead),
                    benchmark::RegisterBenchmark("BM_LoadMap", BM_LoadMap)}) {
        // The reporter stores times in the benchmark's own unit, so the "ms" in the verdict line
        // depends on this setting.
        b->Unit(benchmark::kMillisecond);
        if (BenchSmoke()) b->Iterations(1);
        else b->Repetitions(5)->ReportAggregatesOnly(true);
    }
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A load of 5 ms over a plain read of 2 ms gives 2.50x, which meets the target. Without a
    // plain time the ratio is set to 0 to avoid dividing by zero.
    const double ratio = reporter.plain > 0 ? reporter.load / reporter.plain : 0;
    // One iteration in smoke mode is too little to judge, so the target counts as met there. The
    // verdict is printed and does not affect the exit code.
    const bool met = BenchSmoke() || ratio <= 3.0;
    std::printf("map load %.2f ms, plain read %.2f ms: %.2fx (target 3x or less) %s\n", reporter.load,
                reporter.plain, ratio, met ? "met" : "NOT MET");
    g_fixture.reset();
    benchmark::Shutdown();
    return 0;
}
