// The world trade server's order list of one item (the pages of 50 built from the server's copy of
// 1,500 orders, without the test nations and this server's own) against a plain copy of the same
// orders filtered into a vector. Verdict: the plain copy's speed over ours, goal 0.5 or more
// (within twice its time).
// The figures: bench_tradeserver_list --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/records/TradeServerRecords.h"
#include "server/requests/TradeServerRequests.h"

namespace {

constexpr SI16 kUnique = 5000, kOwnServer = 3;
const char* const kNations[] = {"jpn", "eng", "tst", "net"};

// 1,500 orders of four items over four nation codes and three servers: about 280 listed.
cltTradeServerOrderArray& Orders() {
    static auto* orders = [] {
        auto* a = new cltTradeServerOrderArray();
        for (SI32 i = 0; i < cltTradeServerOrderArray::kOrders; ++i) {
            cltTradeServerOrder* o = a->Get(i);
            o->siPersonID = i;
            o->clitem.siUnique = static_cast<SI16>(kUnique + i % 4);
            o->clitem.siPrice = 100 + i;
            std::memcpy(o->szNation, kNations[(i / 4) % 4], 4);
            o->siServerNumber = static_cast<SI16>(1 + i % 3);
        }
        return a;
    }();
    return *orders;
}

void BM_TradeServerList(benchmark::State& state) {
    cltTradeServerOrderArray& orders = Orders();
    std::vector<sTradeServerListPage> pages(kTradeServerListPages);
    for (auto _ : state) {
        const SI32 n = MakeTradeServerListPages(orders, kUnique, "eng", kOwnServer, pages.data(), kTradeServerListPages);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(pages.data());
    }
}

void BM_TradeServerListBaseline(benchmark::State& state) {
    cltTradeServerOrderArray& orders = Orders();
    std::vector<cltTradeServerOrder> kept;
    kept.reserve(cltTradeServerOrderArray::kOrders);
    for (auto _ : state) {
        kept.clear();
        for (SI32 i = 0; i < cltTradeServerOrderArray::kOrders; ++i) {
            const cltTradeServerOrder& o = *orders.Get(i);
            if (o.clitem.siUnique != kUnique || !o.szNation[0]) continue;
            if (!std::strcmp(o.szNation, "tst") || !std::strcmp(o.szNation, "tgl") || !std::strcmp(o.szNation, "net")) continue;
            if (!std::strcmp(o.szNation, "eng") && o.siServerNumber == kOwnServer) continue;
            kept.push_back(o);
        }
        benchmark::DoNotOptimize(kept.data());
    }
}
BENCHMARK(BM_TradeServerList)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_TradeServerListBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (BenchSmoke()) return 0;
    return MeetsSpeedGoals(reporter, {{"BM_TradeServerList", 0.5}}, "plain filtered copy") ? 0 : 1;
}
