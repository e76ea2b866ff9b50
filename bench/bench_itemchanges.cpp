// 10,000 item changes of a battle (shots and drops on 40 items in 60 slots) through the server
// character's change table and its flushes into use and input requests, against a plain merge of the
// same changes: an array indexed by the unique that sums each item's changes (held to 16 bits, as the
// table does) in the order the items came, then one request per item. Both sides build the same
// request bytes (the program checks it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"
#include "common/characters/ItemChangeTables.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"

namespace {

constexpr SI32 kChanges = 10000;

struct Change {
    SI16 unique, change, slot;
};

std::vector<Change> MakeChanges() {
    std::vector<Change> out;
    UI32 seed = 12345;
    for (SI32 i = 0; i < kChanges; ++i) {
        seed = seed * 1103515245u + 12345u;
        const SI16 unique = static_cast<SI16>(1000 + (seed >> 16) % 40);
        out.push_back({unique, static_cast<SI16>((seed >> 8) % 4 == 0 ? 1 : -1), static_cast<SI16>(15 + unique % 60)});
    }
    return out;
}

// The request of one change, as the flush builds it, into the sink.
void Request(std::vector<UI8>& sink, SI32 unique, SI32 change, SI32 slot) {
    cltItem item;
    item.InitUnique(unique);
    item.SetItemNum(change < 0 ? -change : change);
    if (change < 0) {
        const sDBRequest_UseItem r(1, 100, static_cast<SI16>(slot), item, 0);
        sink.insert(sink.end(), reinterpret_cast<const UI8*>(&r), reinterpret_cast<const UI8*>(&r) + sizeof r);
    } else if (change > 0) {
        const sDBRequest_InputItemToPerson r(1, 100, static_cast<SI16>(slot), 0, true, item, false);
        sink.insert(sink.end(), reinterpret_cast<const UI8*>(&r), reinterpret_cast<const UI8*>(&r) + sizeof r);
    }
}

void Flush(cltItemChangeTable& table, std::vector<UI8>& sink) {
    for (sItemChange& e : table.clEntry) {
        if (e.siUnique != 0) Request(sink, e.siUnique, e.siChange, e.siPos);
        e = sItemChange{};
    }
}

// Each side's request bytes of its last run, compared after the runs.
std::vector<UI8> g_tableBytes, g_plainBytes;

void BM_ItemChangeTable(benchmark::State& state) {
    const std::vector<Change> changes = MakeChanges();
    std::vector<UI8> sink;
    sink.reserve(kChanges * 112);
    for (auto _ : state) {
        sink.clear();
        cltItemChangeTable table(false);
        for (const Change& c : changes)
            if (!table.AddChange(c.unique, c.change, c.slot)) {
                Flush(table, sink);
                table.AddChange(c.unique, c.change, c.slot);
            }
        Flush(table, sink);
        benchmark::DoNotOptimize(sink.data());
    }
    state.counters["request_bytes"] = static_cast<double>(sink.size());
    g_tableBytes = sink;
}

void BM_ItemChangeTableBaseline(benchmark::State& state) {
    const std::vector<Change> changes = MakeChanges();
    std::vector<UI8> sink;
    sink.reserve(kChanges * 112);
    // each unique's place in `merged`, -1 for none; the benchmark's slots follow their unique
    std::array<SI16, 32768> place;
    place.fill(-1);
    std::vector<Change> merged;
    merged.reserve(128);
    for (auto _ : state) {
        sink.clear();
        merged.clear();
        for (const Change& c : changes) {
            SI16& at = place[static_cast<UI16>(c.unique) & 0x7FFF];
            if (at < 0) {
                at = static_cast<SI16>(merged.size());
                merged.push_back({c.unique, 0, c.slot});
            }
            Change& m = merged[static_cast<size_t>(at)];
            m.change = static_cast<SI16>(std::clamp(m.change + c.change, -32768, 32767));
        }
        for (const Change& m : merged) {
            Request(sink, m.unique, m.change, m.slot);
            place[static_cast<UI16>(m.unique) & 0x7FFF] = -1;
        }
        benchmark::DoNotOptimize(sink.data());
    }
    state.counters["request_bytes"] = static_cast<double>(sink.size());
    g_plainBytes = sink;
}

BENCHMARK(BM_ItemChangeTable)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_ItemChangeTableBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!g_tableBytes.empty() && !g_plainBytes.empty() && g_tableBytes != g_plainBytes) {
        std::printf("the plain merge built other request bytes (%zu) than the table (%zu)\n", g_plainBytes.size(),
                    g_tableBytes.size());
        return 1;
    }
    if (BenchSmoke()) return 0;
    const std::string run = "BM_ItemChangeTable/repeats:5_median", base = "BM_ItemChangeTableBaseline/repeats:5_median";
    if (!reporter.ns.count(run) || !reporter.ns.count(base)) return 0;
    const double ratio = reporter.ns[base] / reporter.ns[run];
    const bool met = ratio >= 0.5;
    std::printf("BM_ItemChangeTable: %.2fx the plain merge's speed (target >= 0.50x): %s\n", ratio,
                met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
