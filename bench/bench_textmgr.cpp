// Texts by number against a plain std::unordered_map<std::string, std::string>, and the hash tables'
// promise of no allocation after Build. Every operator new of the process is counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "NLib/NHashTable.h"
#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"

namespace {

constexpr int kRows = 30000;
// Has to stay a power of two: the loops wrap their index with & (kLookups - 1), so 4095 + 1
// becomes 0 without a division.
constexpr int kLookups = 4096;
constexpr int kColumn = 4;  // English

// A 30,000-row text file: key, then five language columns, UTF-16LE with TAB and CR LF.
std::u16string MakeTextFile() {
    std::u16string out;
    out.reserve(static_cast<size_t>(kRows) * 120);
    // Widens byte by byte, which is right for ASCII only; the Korean and Japanese letters are
    // appended as UTF-16 literals instead.
    auto add = [&](const std::string& ascii) { out.append(ascii.begin(), ascii.end()); };
    for (int key = 1; key <= kRows; ++key) {
        add(std::to_string(key));
        for (int lang = 1; lang <= 5; ++lang) {
            out += u'\t';
            if (lang == 1) out += u"\uD14C\uC2A4\uD2B8 ";  // Korean letters
            else if (lang == 3) out += u"\u30C6\u30B9\u30C8 ";
            add("text " + std::to_string(key) + " in language " + std::to_string(lang));
        }
        out += u"\r\n";
    }
    return out;
}

// Loads the generated file into the global text manager, then fills the map from the manager's own
// answers, so both sides hold the same texts and are asked for the same keys.
struct Fixture {
    std::vector<int> keys;  // random keys among the texts the manager holds
    std::unordered_map<std::string, std::string> map;
    std::filesystem::path dir;

    Fixture() {
        platform::SetErrorEcho(false);
        dir = std::filesystem::temp_directory_path() / ("vardun-bench-textmgr-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(dir);
        std::u16string text = MakeTextFile();
        std::filesystem::path file = dir / "TextMgr.txt";
        // The units go out in memory order, which is UTF-16LE on a little-endian machine, two
        // bytes each. Binary mode keeps CR LF from being translated. The stream is a temporary, so
        // the file is closed and complete before LoadFile opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(text.data()), static_cast<std::streamsize>(text.size() * 2));

        g_clTextMgr.Init();
        // Without the texts there is nothing to compare, so the process stops here.
        if (!g_clTextMgr.LoadFile(file.string().c_str(), kColumn)) std::abort();

        // the baseline holds exactly the texts the manager holds
        for (int key = 1; key <= kRows; ++key) {
            std::string k = std::to_string(key);
            if (const char* t = g_clTextMgr.GetText(k.c_str())) map.emplace(k, t);
        }
        // The fixed seed repeats the same key order on each run of a build. Numbers without a text
        // are drawn again, so every timed lookup is a hit; a key may occur more than once.
        std::mt19937 rng(7);
        std::uniform_int_distribution<int> pick(1, kRows);
        while (keys.size() < static_cast<size_t>(kLookups)) {
            int k = pick(rng);
            if (map.count(std::to_string(k))) keys.push_back(k);
        }
        std::printf("text manager: %d texts, %zu pool bytes used\n", g_clTextMgr.TextCount(),
                    g_clTextMgr.PoolUsed());
    }
    ~Fixture() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

// Built by the first benchmark that asks, before its loop starts, and destroyed at exit.
Fixture& Data() {
    static Fixture f;
    return f;
}

void BM_GetTxtFromMgr(benchmark::State& state) {
    Fixture& f = Data();
    size_t i = 0;
    // Read after Data(), so the allocations of loading and filling are not charged to the lookups.
    size_t before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetTxtFromMgr(f.keys[i]));
        i = (i + 1) & (kLookups - 1);
    }
    // The counter covers the whole process, so the difference is divided by the iterations: 8
    // allocations over 4 lookups would show as 2.
    state.counters["allocs_per_lookup"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
// The repeat count becomes part of the reported name, and main looks for repeats:5_ and repeats:1;
// a change here needs the same change there.
BENCHMARK(BM_GetTxtFromMgr)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

void BM_UnorderedMapLookup(benchmark::State& state) {
    Fixture& f = Data();
    size_t i = 0;
    size_t before = bench::Allocations();
    for (auto _ : state) {
        // Turning the number into a string is timed on purpose of the comparison: the map is keyed
        // by text, while GetTxtFromMgr takes the number itself.
        std::string key = std::to_string(f.keys[i]);
        auto it = f.map.find(key);
        benchmark::DoNotOptimize(it == f.map.end() ? "NULL" : it->second.c_str());
        i = (i + 1) & (kLookups - 1);
    }
    state.counters["allocs_per_lookup"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnorderedMapLookup)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

// Insert, find and remove on built tables of both flavours; every allocation after Build counts.
void BM_NHashTableAfterBuild(benchmark::State& state) {
    NHashTable<SI32, SI32> ints;
    NHashTable<const char*, SI32> texts;
    ints.Build(500, 1000);
    texts.Build(2000, 5000, 64);
    // The key texts live on the stack and stay put for the whole run, so making them adds nothing
    // to the count. The longest, KIND_999, takes 9 of the 16 bytes.
    char names[1000][16];
    for (int i = 0; i < 1000; ++i) std::snprintf(names[i], sizeof names[i], "KIND_%d", i);
    // Taken after both Build calls, whose own allocations are allowed.
    size_t before = bench::Allocations();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            ints.Insert(i * 7, i);
            texts.Insert(names[i], i);
        }
        SI32 v = 0;
        for (int i = 0; i < 1000; ++i) {
            ints.Find(i * 7, &v);
            texts.Find(names[i], &v);
        }
        benchmark::DoNotOptimize(v);
        // Removes exactly what was inserted, so each iteration starts from empty tables and can
        // insert the same 1,000 keys again.
        for (int i = 0; i < 1000; ++i) {
            ints.Remove(i * 7);
            texts.Remove(names[i]);
        }
    }
    // A total over all iterations, not a rate; a single allocation anywhere in the loop makes it
    // non-zero.
    state.counters["allocs_after_build"] = static_cast<double>(bench::Allocations() - before);
}
BENCHMARK(BM_NHashTableAfterBuild);

// Keeps the figures the verdict needs.
class VerdictReporter : public benchmark::ConsoleReporter {
public:
    // Files each time under the full run name and each counter under name/counter. Aggregates
    // carry their suffix, so the keys look like BM_GetTxtFromMgr/repeats:5_median and
    // BM_GetTxtFromMgr/repeats:5_mean/allocs_per_lookup.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            std::string name = r.benchmark_name();
            ns[name] = r.GetAdjustedRealTime();
            for (const auto& [counter, value] : r.counters) counters[name + "/" + counter] = value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> ns, counters;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // medians of five runs each, as the machine may be shared
    bool ok = true;
    const std::string mgr = "BM_GetTxtFromMgr/repeats:5_", map = "BM_UnorderedMapLookup/repeats:5_";
    const std::string once = "BM_GetTxtFromMgr/repeats:1/allocs_per_lookup";
    // The count() tests here and below skip a benchmark that was filtered out; reading it with []
    // would insert a zero and pass for a result.
    if (BenchSmoke() && reporter.counters.count(once)) {
        // one short run: only the allocations say something
        double allocs = reporter.counters[once];
        ok = ok && allocs == 0;
        std::printf("GetTxtFromMgr: %.3f allocations per lookup: %s\n", allocs, allocs == 0 ? "target met" : "TARGET MISSED");
    }
    if (reporter.ns.count(mgr + "median") && reporter.ns.count(map + "median")) {
        // Time of the map over time of the manager, so higher is better for the manager: 40 ns
        // against 50 ns gives 0.80 and just meets the target.
        double ratio = reporter.ns[map + "median"] / reporter.ns[mgr + "median"];
        // The mean, not the median: counts are never negative, so the mean is zero only when every
        // repetition was free of allocations, while a median could hide one that was not.
        double allocs = reporter.counters[mgr + "mean/allocs_per_lookup"];
        bool met = ratio >= 0.8 && allocs == 0;
        ok = ok && met;
        std::printf("GetTxtFromMgr lookup rate: %.2fx the map's (target >= 0.80x), %.3f allocations per lookup: %s\n",
                    ratio, allocs, met ? "target met" : "TARGET MISSED");
    }
    // No repeat count in this name, because the benchmark is registered without Repetitions.
    if (reporter.counters.count("BM_NHashTableAfterBuild/allocs_after_build")) {
        double allocs = reporter.counters["BM_NHashTableAfterBuild/allocs_after_build"];
        ok = ok && allocs == 0;
        std::printf("hash tables: %.0f allocations after Build: %s\n", allocs, allocs == 0 ? "target met" : "TARGET MISSED");
    }
    // Benchmarks that did not run leave ok untouched; a missed target turns the exit code to 1.
    return ok ? 0 : 1;
}
