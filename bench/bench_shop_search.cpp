// The personal-shop search over 2,999 open selling shops of five entries each (every person of the
// benchmark world), against a plain scan of copies of the same shops in an array that makes the same
// tests, in the same run (goal: within twice the plain scan's time; a search under 5 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchServerWorld.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManagerServer.h"
#include "common/protocol/Msg7000ShopSearch.h"
#include "common/records/ItemTypeNumbers.h"
#include "server/requests/PersonalShopRequests.h"

namespace {

constexpr SI32 kFirstUnique = 5000, kUniques = 20;

struct ShopWorld {
    bench::World world;
    cltItemManager* items = nullptr;
    std::vector<sPersonShopData> plain;  // the baseline's copies, in id order

    ShopWorld() {
        if (!world.ready) return;
        items = world.main->Install(MainManagerMember<cltItemManager>(), new cltItemManagerServer(PROGRAMMODE_SERVER));
        items->InitItemTypes();
        for (SI32 u = 0; u < kUniques; ++u) {
            cltItem item;
            item.InitUnique(kFirstUnique + u);
            items->AddItemInfo(0, 0, "Goods", u % 2 ? ITEMTYPE_ETC : ITEMTYPE_HEAL, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item,
                               0, 0, nullptr, false, 0);
        }
        for (SI32 id = 1; id < 3000; ++id) {
            cltCharServer* c = world.chars->GetCharServer(id);
            sPersonShopData shop;
            shop.siShopMode = 2;
            for (SI32 i = 0; i < MAX_SHOP_ITEM; ++i) {
                shop.clItem[i].InitUnique(kFirstUnique + (id + i) % kUniques);
                shop.clItem[i].SetItemNum(1 + i);
                shop.siPrice[i] = 100 * (1 + (id * 7 + i) % 50);
            }
            c->SetShopMode(0, &shop);
            c->SetShopMode(1, nullptr);
            plain.push_back(shop);
        }
    }
};

// The built world, or null with the run skipped.
ShopWorld* Shops(benchmark::State& state) {
    static ShopWorld shops;
    if (shops.items) return &shops;
    state.SkipWithError("the world was not built");
    return nullptr;
}

// A type no shop holds: every shop and entry is looked at.
sShopSearchRequest Ask() {
    sShopSearchRequest ask{};
    ask.siMode = 2;
    ask.siItemType = ITEMTYPE_SWORD;
    ask.siPrice = 2000;
    return ask;
}

void BM_ShopSearch(benchmark::State& state) {
    ShopWorld* world = Shops(state);
    if (!world) return;
    ShopWorld& shops = *world;
    const sShopSearchRequest ask = Ask();
    auto list = std::make_unique<sShopSearchList>();
    for (auto _ : state) benchmark::DoNotOptimize(SearchPersonalShops(shops.world.chars, shops.items, ask, *list));
    state.counters["shops"] = static_cast<double>(shops.plain.size());
}

void BM_ShopSearchBaseline(benchmark::State& state) {
    ShopWorld* world = Shops(state);
    if (!world) return;
    ShopWorld& shops = *world;
    const sShopSearchRequest ask = Ask();
    auto list = std::make_unique<sShopSearchList>();
    for (auto _ : state) {
        list->Zero();
        SI32 n = 0;
        for (const sPersonShopData& shop : shops.plain) {
            if (shop.siShopMode != ask.siMode) continue;
            for (SI32 i = 0; i < MAX_SHOP_ITEM && n < MAX_SHOP_SEARCH; ++i) {
                const cltItem& item = shop.clItem[i];
                if (item.siUnique == 0 || item.siItemNum <= 0 || shops.items->GetItemType(item.siUnique) != ask.siItemType) continue;
                if (shop.siPrice[i] > ask.siPrice) continue;
                list->clItem[n++] = item;
            }
        }
        benchmark::DoNotOptimize(n);
    }
}

BENCHMARK(BM_ShopSearch)->Unit(benchmark::kMicrosecond)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_ShopSearchBaseline)->Unit(benchmark::kMicrosecond)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (BenchSmoke()) return 0;
    // within twice the plain scan's time, and a search within a frame's share of 5 ms
    const bool fast = MeetsSpeedGoals(reporter, {{"BM_ShopSearch", 0.5}}, "plain scan");
    const auto it = reporter.ns.find("BM_ShopSearch/repeats:5_median");
    const bool brief = it == reporter.ns.end() || it->second < 5e6;
    std::printf("BM_ShopSearch: %s 5 ms\n", brief ? "under" : "OVER");
    return fast && brief ? 0 : 1;
}
