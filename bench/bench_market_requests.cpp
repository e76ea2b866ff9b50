// The market's order list request (1401) through the server's dispatch over a type list of 15,000
// orders of which 50 are of the item asked, and the summon market's list request (2304) over its
// 10,000 full slots, each against a plain scan of the same arrays that picks the same orders and
// fills the same answer bytes. Verdict: the plain scan's speed over ours, goal 0.5 or more (within
// twice its time).
// The figures: bench_market_requests --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "bench/BenchSmoke.h"
#include "bench/BenchVerdict.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManagerServer.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg1400Market.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "tests/support/ConnectedPerson.h"

namespace {

// The character number under which the test person is connected and from which both requests are
// sent.
constexpr SI32 kSender = 1;
constexpr SI32 kBook = cltMarketManager::kBookSize;
constexpr SI16 kAsked = 3000, kOther = 3001;
// Differs from the kinds 1 to 5 given to the other summon orders, so the matches are exactly the
// slots placed for it.
constexpr SI16 kSummonKind = 7;

// Everything the four benchmarks share. The two byte arrays hold complete packets, built once, so
// building a request is not part of the measured time.
struct World {
    cltServer* server = nullptr;
    cltMarketManager* market = nullptr;
    cltSummonMarketManager* summons = nullptr;
    std::vector<UI8> marketList, summonList;
};

// Builds the server on first use and keeps it until the process ends. The character manager comes
// first, because the connected person and both markets are constructed with it.
World& Data() {
    static World* w = [] {
        platform::SetErrorEcho(false);
        auto* world = new World();
        auto* s = new cltServer();
        RegisterServerProgram(s->Tables().Families());
        s->InitDBMsgTable();
        s->InitGameMsgTable();
        cltCharManager* cm = s->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        s->pclCharTable = cm;
        // Static, so the person is still connected when the benchmarks send requests long after
        // this setup has returned.
        static testsupport::ConnectedPerson person(cm, kSender, 4242, "Bencher");
        auto* items = s->Install(MainManagerMember<cltItemManager>(), new cltItemManagerServer(PROGRAMMODE_SERVER));
        items->InitItemTypes();
        for (SI32 unique : {kAsked, kOther}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, "Bench", ITEMTYPE_FOOD, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                               nullptr, false, 0);
        }
        world->market = s->Install(MainManagerMember<cltMarketManager>(),
                                   new cltMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MARKET, ""));
        // Fills each slot of the book. Slots 0, 300, 600 and so on hold the asked item and the
        // rest the other one, so the matches lie spread over the list and a scan cannot stop
        // early.
        for (SI32 i = 0; i < kBook; ++i) {
            cltTradeOrder o;
            o.siIndex = static_cast<SI16>(i);
            o.siKind = TRADEORDER_KIND_ITEM;
            // Runs from 1 to 3000. It must not be 0, since the baseline scans treat person 0 as an
            // empty slot.
            o.siPersonID = 1 + i % 3000;
            o.siPrice = 100 + i;
            o.siAmount = 1;
            o.clItem.InitUnique(i % 300 == 0 ? kAsked : kOther);
            // The order goes into the book and is then indexed. The baseline reads it back the
            // same way, from the type list to a slot number and from there to the book.
            world->market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o);
            world->market->IndexOrder(&o);
        }
        world->summons = s->Install(MainManagerMember<cltSummonMarketManager>(),
                                    new cltSummonMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_SUMMONMARKET, ""));
        for (SI32 i = 0; i < cltSummonMarketBase::kTableSize; ++i) {
            cltSummonMarketOrder o;
            // Clears the whole record first, so the fields not set below are zero.
            ZeroRecord(&o);
            o.siIndex = i;
            o.siPersonID = 1 + i % 3000;
            o.siPrice = 1000 + i;
            // One slot in twenty gets the asked kind: slots 0, 20, 40 and so on. The others get 1
            // + i % 5, for example 4 for slot 13.
            o.clSummon.siKind = static_cast<SI16>(i % 20 == 0 ? kSummonKind : 1 + i % 5);
            world->summons->AddOrder(&o);
        }
        // Builds a packet as a header followed by the body. The size written into the header
        // counts the header too and has to fit in 16 bits.
        auto request = [](UI16 type, const void* body, size_t size) {
            std::vector<UI8> msg(kPacketHeaderSize + size);
            SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
            SetPacketType(msg.data(), type);
            std::memcpy(msg.data() + kPacketHeaderSize, body, size);
            return msg;
        };
        const sMarketOrderListRequest list{kAsked, {}, 0};
        world->marketList = request(GAMEMSG_REQUEST_MARKETORDERLIST, &list, sizeof list);
        const sSummonMarketQuery query{1, kSummonKind, 0};
        world->summonList = request(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST, &query, sizeof query);
        world->server = s;
        return world;
    }();
    return *w;
}

void BM_MarketList(benchmark::State& state) {
    World& w = Data();
    for (auto _ : state) {
        // The clock moves on in each iteration, so that a repeated request from the same sender is
        // not too early. The summon loop below leaves the clock alone.
        w.server->CurrentClock += 1000;  // past the request's interval
        w.server->InBufferMessageOperation(w.marketList.data(), kSender);
    }
}
// The same orders picked from the same book and type list, the same pages filled.
void BM_MarketListBaseline(benchmark::State& state) {
    World& w = Data();
    cltTradeOrderManager& book = *w.market->GetOrderBook();
    const SI32 type = ITEMTYPE_FOOD;
    for (auto _ : state) {
        cltTradeOrder page[kMarketOrdersPerPage] = {};
        SI32 inPage = 0, taken = 0;
        // Ends after 100 matches or at the end of the type list. With 50 matching orders the limit
        // is not reached, so each iteration walks the whole list.
        for (SI32 p = 0; p < w.market->GetTypeCount(type) && taken < 100; ++p) {
            // The type list holds slot numbers, not orders, so each step is a lookup in the list
            // and a second one in the book.
            const cltTradeOrder* o = book.GetOrder(ORDERMODE_SELL, w.market->GetTypeSlot(type, p));
            if (o->siPersonID == 0 || o->clItem.siUnique != kAsked) continue;
            page[inPage++] = *o;
            ++taken;
            // A full page becomes one message and the next match starts again at place 0,
            // overwriting the old entries.
            if (inPage == kMarketOrdersPerPage) {
                cltMsg out(GAMEMSG_RESPONSE_MARKETORDERS, sizeof page, page);
                benchmark::DoNotOptimize(out.Bytes());
                inPage = 0;
            }
        }
        benchmark::DoNotOptimize(page);
    }
}

void BM_SummonList(benchmark::State& state) {
    World& w = Data();
    for (auto _ : state) w.server->InBufferMessageOperation(w.summonList.data(), kSender);
}
void BM_SummonListBaseline(benchmark::State& state) {
    World& w = Data();
    auto& table = *w.summons->pclTable;
    for (auto _ : state) {
        // Starts empty in each iteration, so the vector's growth is part of the baseline's time.
        std::vector<cltSummonMarketOrder> kept;
        SI32 matches = 0;
        for (SI32 slot = 0; slot < table.GetSize(); ++slot) {
            const cltSummonMarketOrder& o = *table.Get(slot);
            if (o.siPersonID == 0 || o.clSummon.siKind != kSummonKind) continue;
            // Counts matches over the whole table, which is why the loop goes on after 60 orders
            // have been kept.
            ++matches;
            // Leaves out the first 60 slots and keeps at most 60 orders. With a match in each
            // twentieth slot, slots 0, 20 and 40 are counted but not kept; the first kept order is
            // in slot 60 and the sixtieth in slot 60 + 59 * 20 = 1240.
            if (slot >= 60 && kept.size() < 60) kept.push_back(o);
        }
        // Sixteen zero bytes, then the kept orders packed one after another.
        std::vector<UI8> body(16 + kept.size() * sizeof(cltSummonMarketOrder), 0);
        std::memcpy(body.data() + 16, kept.data(), kept.size() * sizeof(cltSummonMarketOrder));
        cltMsg out(GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST, static_cast<UI32>(body.size()), body.data());
        benchmark::DoNotOptimize(out.Bytes());
        benchmark::DoNotOptimize(matches);
    }
}
// Each benchmark and its baseline get the same repetition settings, so the two figures compared
// rest on equally many runs.
BENCHMARK(BM_MarketList)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_MarketListBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_SummonList)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);
BENCHMARK(BM_SummonListBaseline)->Repetitions(BenchCount(5, 1))->ReportAggregatesOnly(true);

}  // namespace

// Written out instead of using BENCHMARK_MAIN because the exit code carries the verdict: 0 when
// both goals are met, 1 otherwise. If the scan takes 40 us and the request 70 us, the speed ratio
// is 40 / 70 = 0.57, which meets 0.5.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    VerdictReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // A smoke run shows that the code works; its few repetitions are not judged, so it ends with 0
    // here.
    if (BenchSmoke()) return 0;
    // within twice the plain scan's time
    return MeetsSpeedGoals(reporter, {{"BM_MarketList", 0.5}, {"BM_SummonList", 0.5}}, "plain scan") ? 0 : 1;
}
