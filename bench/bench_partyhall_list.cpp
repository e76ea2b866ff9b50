// The party halls' reservation list (2617: fifteen answers of 2,889 bytes to a 5-byte request)
// through the whole request road, the answers queued on the sender's session as the link sends them,
// against a plain copy of the same 15 x 2,889 bytes into a buffer, in the same run. The session's
// queue is emptied between requests outside the timing. Counters: microseconds per request on both
// sides, ours/plain (goal: 2 or less) and the bytes queued (as the link codes them) per byte received.
// The copy is a floor, not a plain side doing the same work: the road compresses and codes every
// answer as the link sends it (the compression alone is over 40 % of the request), which the copy
// leaves out. Read ours_us, the absolute cost of one request with its fifteen answers.
// The figures: bench_partyhall_list --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "bench/BenchSmoke.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "common/systems/cltFeastManager.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "server/requests/PartyHallRequests.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr SI32 kSender = 1;
constexpr size_t kAnswers = 15;

struct World {
    cltServer* server = nullptr;
    testsupport::ConnectedPerson* person = nullptr;
    cltFeastManager* halls = nullptr;
    World() {
        platform::SetErrorEcho(false);
        server = new cltServer();
        server->Tables().Families().request.Register(PartyHallRequestRows());
        server->InitDBMsgTable();
        server->InitGameMsgTable();
        cltCharManager* cm = server->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        server->pclCharTable = cm;
        halls = server->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, PROGRAMMODE_SERVER, 14, ""));
        for (SI32 hall = 0; hall < cltFeastManager::kHalls; ++hall)
            for (SI32 hour = 0; hour < cltFeastManager::kReservations; ++hour)
                std::memset(halls->uiReservation[hall][hour], hall * 24 + hour, cltFeastManager::kReservationSize);
        person = new testsupport::ConnectedPerson(cm, kSender, 4242, "Guest");
        person->clSession.CreateBuffers(100000, 100000, false, false);
    }
    // The bytes queued on the session, emptied.
    size_t Drain() {
        NSendBuffer* ring = person->clSession.GetSendBuffer();
        const UI8* block = nullptr;
        UI32 length = 0;
        size_t total = 0;
        while (ring && ring->GetSendBlock(&block, &length)) {
            total += length;
            ring->Consume(length);
        }
        return total;
    }
};

void BM_PartyHallList(benchmark::State& state) {
    static World world;
    UI8 request[kPacketHeaderSize];
    SetPacketSize(request, kPacketHeaderSize);
    SetPacketType(request, GAMEMSG_REQUEST_PARTYHALL_RESERVELIST);
    std::vector<UI8> plainOut(kAnswers * (kPacketHeaderSize + kPartyHallListPart));
    const size_t rounds = static_cast<size_t>(BenchCount(2000, 5));
    double oursNs = 0, plainNs = 0;
    size_t queued = 0, requests = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        for (size_t r = 0; r < rounds; ++r) {
            const auto t0 = Clock::now();
            world.server->InBufferMessageOperation(request, kSender);
            const auto t1 = Clock::now();
            queued += world.Drain();
            const auto t2 = Clock::now();
            for (size_t a = 0; a < kAnswers; ++a)
                std::memcpy(plainOut.data() + a * (kPacketHeaderSize + kPartyHallListPart),
                            world.halls->uiReservation[a / 3][(a % 3) * 8], kPartyHallListPart);
            benchmark::ClobberMemory();
            const auto t3 = Clock::now();
            oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
            plainNs += std::chrono::duration<double, std::nano>(t3 - t2).count();
            ++requests;
        }
    }
    const double n = double(requests);
    state.counters["ours_us"] = oursNs / n / 1000;
    state.counters["plain_us"] = plainNs / n / 1000;
    state.counters["ours/plain"] = plainNs > 0 ? oursNs / plainNs : 0;
    state.counters["out_per_in"] = double(queued) / (n * kPacketHeaderSize);
    state.counters["queued_per_request"] = double(queued) / n;
    if (queued == 0) state.SkipWithError("no answer was queued");
}
BENCHMARK(BM_PartyHallList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
