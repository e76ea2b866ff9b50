// The market buy page's list refresh over a full array of 1,500 orders (the unit-price sort and the
// 512 rows formatted into the list box) against the same work done plainly: the unit prices sorted
// with pointers to their orders, then the 512 cheapest rows with goods each formatted by one snprintf
// (name, count, price, unit price, server, world-money price) into a plain array of row texts.
// Counter: refresh/plain, the ratio (goal 3 or less).
// The figures: bench_market_list --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/TradeServerRecords.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/trade/worldmarket/CNTradeBaseDlg.h"
#include "dialogs/trade/worldmarket/CNTradeBuyDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"
#include "tests/support/GameFolder.h"

namespace {

// Sizes the baseline's row array. The check at the end of BM_MarketList expects the same number
// from the list box, so both sides do the same number of rows.
constexpr size_t kListRows = 512;  // the list box's rows

// Both sides take their fees from here: World gives them to the page, and the benchmark passes
// them to PlainList, so the world-money column rests on the same rate.
sTradeBuyFeeData FeeData() {
    sTradeBuyFeeData fee;
    fee.siReferencePrice = 1000;
    fee.siWorldMoneyRate = 30;
    return fee;
}

// One formatted row. snprintf cuts longer text to fit and still ends it with a zero.
struct PlainRow {
    char text[192];
};

// The baseline: the list's sort and its rows' texts, each row by one snprintf.
void PlainList(cltClient& client, const sTradeBuyFeeData& fee, std::vector<PlainRow>& rows) {
    cltTradeServerOrderArray& orders = *client.pclTradeServerOrderArray;
    cltItemManager& items = *MainManager<cltItemManager>(&client);
    // Allocated afresh on each call, so the allocation counts towards the baseline's time.
    std::vector<std::pair<SI64, const cltTradeServerOrder*>> sorted(cltTradeServerOrderArray::kOrders);
    // Pairs each unit price with a pointer, so sorting moves the pairs and leaves the client's
    // order array as it was. The orders must stay in place while the pointers are in use.
    for (SI32 i = 0; i < cltTradeServerOrderArray::kOrders; ++i) sorted[static_cast<size_t>(i)] = {orders.Get(i)->GetUnitPrice(), orders.Get(i)};
    // Compares the price alone; std::sort promises no order among equal prices.
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    size_t row = 0;
    for (const auto& listed : sorted) {
        const cltTradeServerOrder& o = *listed.second;
        // An order without an item or without a known name is passed over and uses up no row, so
        // the output has no gaps.
        const char* name = o.clitem.siUnique > 0 ? items.GetName(o.clitem.siUnique) : nullptr;
        if (!name) continue;
        // A count below 1 divides as 1, which avoids a division by zero; the orders made in World
        // have counts from 0 to 5. The count column still prints the stored number. At a price of
        // 900 and rate 30, count 4 gives a unit price of 225.000 and 30 * 900 / 4 = 6750 world
        // money, while count 0 gives 900.000 and 27000.
        const SI64 count = o.clitem.siCount < 1 ? 1 : o.clitem.siCount;
        std::snprintf(rows[row].text, sizeof rows[row].text, "%s\t%d\t%" PRId64 "\t%3.3f\t%.3s %d\t%" PRId64, name,
                      static_cast<int>(o.clitem.siCount), static_cast<int64_t>(o.clitem.siPrice),
                      static_cast<double>(o.clitem.siPrice) / static_cast<double>(count), o.szNation,
                      static_cast<int>(o.siServerNumber), static_cast<int64_t>(fee.siWorldMoneyRate * o.clitem.siPrice / count));
        // Stops as soon as the array is full, so the dearer orders are sorted but not formatted.
        if (++row == rows.size()) break;
    }
    benchmark::DoNotOptimize(rows.data());
}

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    CNTradeBuyDlg* page = nullptr;
};

// The client with ten market items, the market window built and its array full.
sWorld& World() {
    // Built on the first call and kept until the process ends, so building the window stays out of
    // the timed loop.
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        worldmarkettest::WriteTradeBaseLayouts();
        RegisterTradeDialogClasses(DialogClasses());
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        auto* items =
            c->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // Registers uniques 5000 to 5009. The orders below draw their item from exactly this
        // range.
        for (SI32 i = 0; i < 10; ++i) {
            cltItem item;
            item.InitUnique(static_cast<SI16>(5000 + i));
            items->AddItemInfo(0, 0, "Market item", ITEMTYPE_HEAL, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item,
                               0, 0, nullptr, false, 0);
            items->GetItemInfo(5000 + i)->siValue3 = 1;
        }
        // The fixed seed gives the same orders in each run, so the figures of two runs can be
        // compared.
        std::mt19937 random(7);
        for (SI32 n = 0; n < cltTradeServerOrderArray::kOrders; ++n) {
            cltTradeServerOrder* o = c->pclTradeServerOrderArray->Get(n);
            o->siIndex = n;
            o->clitem.siUnique = static_cast<SI16>(5000 + random() % 10);
            o->clitem.siCount = static_cast<SI16>(random() % 6);
            // Prices run from 1 to 10,000,000, so no order is free and the unit prices spread
            // widely for the sort.
            o->clitem.siPrice = 1 + static_cast<SI64>(random() % 10000000);
            // Copies the three letters with their closing zero: odd orders get "jpn", even ones
            // "eng".
            std::memcpy(o->szNation, n % 2 ? "jpn" : "eng", 4);
            o->siServerNumber = static_cast<SI16>(1 + n % 3);
        }
        c->CreateInterface(CNTradeBaseDlg::kIndex, false);
        // The cast gives null if the window is missing or of another class; the page then stays
        // null and the benchmark reports an error instead of running.
        auto* market = dynamic_cast<CNTradeBaseDlg*>(c->GetDialog(CNTradeBaseDlg::kIndex));
        w->client = c;
        w->page = market ? market->GetBuyPage() : nullptr;
        if (w->page) w->page->SetFeeData(FeeData());
        return w;
    }();
    return *world;
}

void BM_MarketList(benchmark::State& state) {
    sWorld& world = World();
    if (!world.page) {
        state.SkipWithError("the market window was not built");
        return;
    }
    const sTradeBuyFeeData fee = FeeData();
    // Allocated once outside the loop and overwritten by each round.
    std::vector<PlainRow> rows(kListRows);
    const int rounds = BenchCount(20, 2);
    double refreshNs = 0, plainNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        // Both sides run the same number of rounds one after the other in each iteration, so a
        // slow spell of the machine tends to touch both.
        for (int r = 0; r < rounds; ++r) world.page->RefreshList();
        auto t1 = Clock::now();
        for (int r = 0; r < rounds; ++r) PlainList(*world.client, fee, rows);
        // Comes before the second clock reading, so the compiler has to finish the baseline's
        // writes within the measured time.
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        refreshNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    const double n = double(state.iterations()) * rounds;
    state.counters["refresh_us"] = refreshNs / n / 1000;
    state.counters["plain_us"] = plainNs / n / 1000;
    state.counters["refresh/plain"] = plainNs > 0 ? refreshNs / plainNs : 0;
    // A shorter list would mean less work than the baseline's 512 rows, so the result is marked as
    // an error. Checking after the loop keeps the test out of the times.
    if (world.page->GetOrderList()->GetRowCount() != 512) state.SkipWithError("the list was not filled");
}
BENCHMARK(BM_MarketList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
