// 10,000 item changes of a battle (shots and drops on 40 items in 60 slots) through the server
// character's change table and its flushes into use and input requests, against a plain vector of
// the same change records that builds one request per change.
#include <benchmark/benchmark.h>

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
}

void BM_ItemChangeTableBaseline(benchmark::State& state) {
    const std::vector<Change> changes = MakeChanges();
    std::vector<UI8> sink;
    sink.reserve(kChanges * 112);
    for (auto _ : state) {
        sink.clear();
        std::vector<Change> pending;
        for (const Change& c : changes) pending.push_back(c);
        for (const Change& c : pending) Request(sink, c.unique, c.change, c.slot);
        benchmark::DoNotOptimize(sink.data());
    }
    state.counters["request_bytes"] = static_cast<double>(sink.size());
}

BENCHMARK(BM_ItemChangeTable)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_ItemChangeTableBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (BenchSmoke()) return 0;
    const std::string run = "BM_ItemChangeTable/repeats:5_median", base = "BM_ItemChangeTableBaseline/repeats:5_median";
    if (!reporter.ns.count(run) || !reporter.ns.count(base)) return 0;
    const double ratio = reporter.ns[base] / reporter.ns[run];
    const bool met = ratio >= 0.5;
    std::printf("BM_ItemChangeTable: %.2fx the plain vector's speed (target >= 0.50x): %s\n", ratio,
                met ? "target met" : "TARGET MISSED");
    return met ? 0 : 1;
}
