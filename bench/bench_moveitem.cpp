// An item move (303) through the whole request road against a plain copy of the record it ends in,
// in the same run: ours is the dispatcher's checks, the slot guard (busy state, flushes, ranges,
// shop and trade-server locks, sections, the stack limit) and the database request built and handed
// to the server's send slot, which copies it into a ring as the link's queue does; plain builds the
// same 188-byte record from the two slots and copies it into the same ring. Counters: nanoseconds per
// move on both sides and ours/plain (goal: 5 or less, a guess).
// The figures: bench_moveitem --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "bench/BenchSmoke.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManagerServer.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/records/ItemTypeNumbers.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "server/requests/InventoryRequests.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr SI32 kSender = 1;
constexpr SI16 kHerb = 5000;
constexpr size_t kRing = 1 << 16;

// The database link's queue: records copied end to end into a ring.
struct Ring {
    std::vector<UI8> bytes = std::vector<UI8>(kRing);
    size_t at = 0;
    void Put(const void* record, size_t size) {
        if (at + size > kRing) at = 0;
        std::memcpy(bytes.data() + at, record, size);
        at += size;
    }
};
Ring g_ours, g_plain;
UI64 g_sent = 0;

class BenchServer : public cltServer {
public:
    bool SendDBMsg(SI32, const void* packet, size_t size) override {
        g_ours.Put(packet, size);
        ++g_sent;
        return true;
    }
};

struct World {
    BenchServer* server = nullptr;
    testsupport::ConnectedPerson* person = nullptr;
    World() {
        platform::SetErrorEcho(false);
        server = new BenchServer();
        server->Tables().Families().request.Register(InventoryRequestRows());
        server->InitDBMsgTable();
        server->InitGameMsgTable();
        cltCharManager* cm = server->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        server->pclCharTable = cm;
        auto* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManagerServer(PROGRAMMODE_SERVER));
        items->InitItemTypes();
        cltItem herb;
        herb.InitUnique(kHerb);
        items->AddItemInfo(0, 0, "Herb", ITEMTYPE_ETC, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &herb, 0, 0, nullptr,
                           false, 0);
        person = new testsupport::ConnectedPerson(cm, kSender, 4242, "Mover");
        cltItem& from = person->clCharacter.GetPersonInfo()->clCharItem.clItem[15];
        from.InitUnique(kHerb);
        from.siItemNum = 30;
    }
};

void BM_MoveItem(benchmark::State& state) {
    static World world;
    cltServer& server = *world.server;
    const cltPItemInfo& inv = world.person->clCharacter.GetPersonInfo()->clCharItem;
    // moves from slot 15 to the empty slots 16..34 in turn
    std::vector<std::vector<UI8>> moves;
    for (UI16 to = 16; to < 35; ++to) {
        std::vector<UI8> m(kPacketHeaderSize + sizeof(sMoveItemBody));
        SetPacketSize(m.data(), static_cast<UI16>(m.size()));
        SetPacketType(m.data(), GAMEMSG_REQUEST_MOVEITEM);
        const sMoveItemBody body{15, to};
        std::memcpy(m.data() + kPacketHeaderSize, &body, sizeof body);
        moves.push_back(std::move(m));
    }
    const size_t rounds = static_cast<size_t>(BenchCount(20000, 20));
    double oursNs = 0, plainNs = 0;
    UI64 expected = 0;
    g_sent = 0;
    using Clock = std::chrono::steady_clock;
    bool oursFirst = true;
    for (auto _ : state) {
        auto runOurs = [&] {
            const auto t0 = Clock::now();
            for (size_t r = 0; r < rounds; ++r)
                for (const auto& m : moves) server.InBufferMessageOperation(m.data(), kSender);
            oursNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        };
        auto runPlain = [&] {
            const auto t0 = Clock::now();
            for (size_t r = 0; r < rounds; ++r)
                for (UI16 to = 16; to < 35; ++to) {
                    const sDBRequest_MoveItem record(kSender, 4242, 15, inv.clItem[15], true, static_cast<SI16>(to),
                                                     inv.clItem[to]);
                    g_plain.Put(&record, sizeof record);
                }
            plainNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        };
        if (oursFirst) runOurs(), runPlain();
        else runPlain(), runOurs();
        oursFirst = !oursFirst;
        expected += rounds * moves.size();
    }
    const double n = double(expected);
    state.counters["ours_ns"] = oursNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["ours/plain"] = plainNs > 0 ? oursNs / plainNs : 0;
    if (g_sent != expected) state.SkipWithError("a move did not reach the database request");
}
BENCHMARK(BM_MoveItem)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
