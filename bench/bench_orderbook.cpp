// The market's order book full of 15,000 sell and 15,000 buy orders over 50 items: the best match of
// an order and its price view, against a plain scan of a packed array of (kind, key, price, person)
// that answers the same questions; and the stock exchange's full book of 5,000 share orders over the
// villages, matched against a plain linear scan of an array of the same orders.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/systems/cltTradeOrder.h"
#include "platform/ErrorSink.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"

namespace {

// Slots are filled from 0 to 14,999 and stored through an SI16 cast, so the book size must stay
// below 32,768. The price formula sets a tighter bound: 14,999 * 104,729 = 1,570,830,271 still
// fits an SI32, but from slot 20,505 on the product would overflow.
constexpr SI32 kBook = 15000;
// 15,000 slots over 50 items give 300 sells and 300 buys for each item, which is what a lookup has
// to choose from.
constexpr SI32 kItems = 50;

// Holds only the fields the plain scans compare or sum, so the baseline walks a dense array and
// the book has to beat a scan that is kind to the cache.
struct Packed {
    SI32 siKind;
    SI32 siKey;
    SI64 siPrice;
    SI32 siPerson;
};

struct Fixture {
    cltTradeOrderManager book{kBook};
    // Copies of the book's orders in slot order. The tie rule of the baseline depends on that
    // order, so both must be filled in the same loop as the book.
    std::vector<Packed> sells, buys;
    std::vector<cltTradeOrder> asks;

    Fixture() {
        platform::SetErrorEcho(false);
        for (SI32 i = 0; i < kBook; ++i) {
            for (SI32 mode : {ORDERMODE_SELL, ORDERMODE_BUY}) {
                cltTradeOrder o{};
                o.siIndex = static_cast<SI16>(i);
                o.siKind = TRADEORDER_KIND_ITEM;
                // 7919 shares no factor with 3000, so the ids 1 to 3000 all occur, five times each
                // per side.
                o.siPersonID = 1 + (i * 7919) % 3000;
                // Spreads the prices over 100 to 10,099 in a fixed scatter. The mode term shifts
                // the buy side against the sell side, so the two orders of a slot do not carry the
                // same price.
                o.siPrice = 100 + (i * 104729 + mode * 31) % 10000;
                o.siAmount = 1;
                o.clItem.siUnique = static_cast<SI16>(1 + i % kItems);
                o.clItem.siItemNum = 1;
                book.SetOrder(mode, &o);
                (mode == ORDERMODE_SELL ? sells : buys)
                    .push_back({o.siKind, o.clItem.siUnique, o.siPrice, o.siPersonID});
            }
        }
        // The 64 asks use ids from 5000 up, outside the book's 1 to 3000, so the rule against
        // matching one's own order is tested on each candidate but rejects none. The price of 5000
        // lies near the middle of the range, so both acceptable and too dear sells occur.
        for (SI32 i = 0; i < 64; ++i) {
            cltTradeOrder o{};
            o.siKind = TRADEORDER_KIND_ITEM;
            o.siPersonID = 5000 + i;
            o.siPrice = 5000;
            o.clItem.siUnique = static_cast<SI16>(1 + i % kItems);
            o.clItem.siItemNum = 1;
            asks.push_back(o);
        }
        std::printf("order book: %d sells, %d buys\n", book.CountOrders(ORDERMODE_SELL), book.CountOrders(ORDERMODE_BUY));
    }
};

// Built on the first call and shared by the item benchmarks. Each calls it before its timed loop,
// so filling the book is not measured.
Fixture& Data() {
    static Fixture f;
    return f;
}

constexpr SI32 kStockBook = 5000;
// 5,000 orders over 99 villages leave 50 or 51 buys for each village.
constexpr SI32 kVillages = 99;

struct StockFixture {
    cltTradeOrderManager book{kStockBook};
    // Full orders rather than Packed ones, so this baseline strides over whole records.
    std::vector<cltTradeOrder> buys;  // the same orders, slot by slot
    std::vector<cltTradeOrder> asks;

    StockFixture() {
        platform::SetErrorEcho(false);
        for (SI32 i = 0; i < kStockBook; ++i) {
            cltTradeOrder o{};
            o.siIndex = static_cast<SI16>(i);
            o.siKind = TRADEORDER_KIND_STOCK;
            o.siPersonID = 1 + (i * 7919) % 3000;
            o.siPrice = 1000 + (i * 104729) % 9000;
            o.siAmount = 10;
            o.siVillageUnique = 1 + i % kVillages;
            book.SetOrder(ORDERMODE_BUY, &o);
            buys.push_back(o);
        }
        for (SI32 i = 0; i < 64; ++i) {
            cltTradeOrder o{};
            o.siKind = TRADEORDER_KIND_STOCK;
            o.siPersonID = 5000 + i;
            o.siPrice = 5000;
            o.siAmount = 10;
            // 13 and 99 share no factor, so the 64 asks name 64 different villages.
            o.siVillageUnique = 1 + (i * 13) % kVillages;
            asks.push_back(o);
        }
    }
};

StockFixture& StockData() {
    static StockFixture f;
    return f;
}

void BM_FindMatch(benchmark::State& state) {
    Fixture& f = Data();
    size_t i = 0;
    for (auto _ : state) {
        // The mode is that of the asking order: a buy at 5000 looks for the cheapest sell at or
        // below 5000.
        benchmark::DoNotOptimize(f.book.FindMatch(ORDERMODE_BUY, &f.asks[i]));
        i = (i + 1) % f.asks.size();
    }
}
void BM_FindMatchBaseline(benchmark::State& state) {
    Fixture& f = Data();
    size_t i = 0;
    for (auto _ : state) {
        const cltTradeOrder& a = f.asks[i];
        const Packed* best = nullptr;
        for (const Packed& p : f.sells) {
            if (p.siKind != a.siKind || p.siKey != a.clItem.siUnique || p.siPerson == a.siPersonID || p.siPrice > a.siPrice)
                continue;
            // Using <= lets a later slot replace an equal price: with 700 in slots 10 and 60 of
            // the same item, slot 60 wins. A plain < would answer a different question from the
            // one timed for the book.
            if (!best || p.siPrice <= best->siPrice) best = &p;
        }
        benchmark::DoNotOptimize(best);
        i = (i + 1) % f.asks.size();
    }
}
// A sell order of a village against the book's buys: the dearest buy of another person at or above
// the price, the later slot on a tie.
void BM_StockMatch(benchmark::State& state) {
    StockFixture& f = StockData();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.book.FindMatch(ORDERMODE_SELL, &f.asks[i]));
        i = (i + 1) % f.asks.size();
    }
}
void BM_StockMatchBaseline(benchmark::State& state) {
    StockFixture& f = StockData();
    size_t i = 0;
    for (auto _ : state) {
        const cltTradeOrder& a = f.asks[i];
        const cltTradeOrder* best = nullptr;
        for (const cltTradeOrder& o : f.buys) {
            // Ids start at 1, so the test for person 0 rejects nothing here, yet its cost is part
            // of the scan.
            if (o.siPersonID == 0 || o.siPersonID == a.siPersonID || o.siKind != a.siKind ||
                o.siVillageUnique != a.siVillageUnique || o.siPrice < a.siPrice)
                continue;
            // The mirror of the item scan: the highest price wins, and >= again gives a tie to the
            // later slot.
            if (!best || o.siPrice >= best->siPrice) best = &o;
        }
        benchmark::DoNotOptimize(best);
        i = (i + 1) % f.asks.size();
    }
}
void BM_PriceView(benchmark::State& state) {
    Fixture& f = Data();
    cltTradeOrder sells[8], buys[8];
    SI64 a = 0, b = 0;
    size_t i = 0;
    for (auto _ : state) {
        f.book.GetPriceView(&f.asks[i], sells, buys, &a, &b);
        // Summing the outputs into one value makes each of them count as used, so the work behind
        // them cannot be dropped.
        benchmark::DoNotOptimize(a + b + sells[0].siPrice + buys[0].siPrice);
        i = (i + 1) % f.asks.size();
    }
}
void BM_PriceViewBaseline(benchmark::State& state) {
    Fixture& f = Data();
    size_t i = 0;
    for (auto _ : state) {
        const cltTradeOrder& a = f.asks[i];
        SI64 low[8], high[8];
        // The sentinels lose to any real price, so the first eight matches always enter. With
        // fewer than eight matches the tail would keep them; here each item has 300 per side.
        std::fill(low, low + 8, INT64_MAX);
        std::fill(high, high + 8, INT64_MIN);
        SI64 sums[2] = {}, counts[2] = {};
        for (SI32 mode = 0; mode < 2; ++mode) {
            for (const Packed& p : mode == 0 ? f.sells : f.buys) {
                if (p.siKind != a.siKind || p.siKey != a.clItem.siUnique) continue;
                sums[mode] += p.siPrice;
                ++counts[mode];
                SI64* list = mode == 0 ? low : high;
                for (SI32 k = 0; k < 8; ++k) {
                    // Insertion into a sorted list of eight: with low = 100, 300, 500, ... a price
                    // of 200 stops at k = 1, the entries from 300 on move one place back, the last
                    // drops out and 200 takes the gap. The comparison is strict, so an equal price
                    // goes behind those already there.
                    if (mode == 0 ? p.siPrice < list[k] : p.siPrice > list[k]) {
                        std::copy_backward(list + k, list + 7, list + 8);
                        list[k] = p.siPrice;
                        break;
                    }
                }
            }
        }
        // The divisor is held at 1 or more, so an item without sells would not divide by zero.
        benchmark::DoNotOptimize(low[0] + high[0] + sums[0] / std::max<SI64>(counts[0], 1) + sums[1]);
        i = (i + 1) % f.asks.size();
    }
}
BENCHMARK(BM_FindMatch)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_FindMatchBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_StockMatch)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_StockMatchBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_PriceView)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_PriceViewBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A smoke run only proves that the benchmarks run; its times are not judged.
    if (BenchSmoke()) return 0;
    // The exit code carries the verdict, 0 for goals met and 1 for missed, so a script can act on
    // it.
    return MeetsSpeedGoals(reporter, {{"BM_FindMatch", 0.5}, {"BM_PriceView", 0.5}, {"BM_StockMatch", 0.8}}, "plain scan")
               ? 0
               : 1;
}
