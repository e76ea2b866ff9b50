// A server character's send to the characters around it: a 300-byte message to the nine cells of its
// sector grid, 30 sessions in each, at threshold 200 (one compression, the same bytes written to 270
// send rings), against the same compression and ring writes without the grid, timed interleaved in
// the same run (goal: baseline/path 0.5 or more, no allocation). And the server's character frame:
// cltCharManager::ActionAll over 2,999 persons and 17,000 monsters that no player stands near.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NSession.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchServerWorld.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// The sender takes one of the 30 places in its own cell, so nine cells hold 9 * 30 = 270
// recipients with the sender included.
constexpr SI32 kPerCell = 30;
// A batch puts 8 messages of 300 bytes, at most 2,400 bytes before packing, into a ring, far below
// its 64 KiB. The rings are drained between the timed parts.
constexpr UI32 kRingSize = 64 * 1024;
constexpr int kBatch = 8;

std::vector<UI8> MakeMessage() {
    std::vector<UI8> m(300);
    SetPacketSize(m.data(), 300);
    SetPacketType(m.data(), 231);
    UI32 s = 7;
    // Of each four bytes the first changes slowly, the second holds two noisy bits and the other
    // two stay zero. The body therefore compresses well without being constant.
    for (UI32 i = kPacketHeaderSize; i < m.size(); i += 4) {
        s = s * 1103515245u + 12345u;
        m[i] = static_cast<UI8>(i / 24);
        m[i + 1] = static_cast<UI8>((s >> 16) & 3);
    }
    return m;
}

// A listener without a character: a session with its send ring and the user entry that the grid's
// cells hold. The user points at the session, so both live in one object.
struct Receiver {
    NSession session;
    NSessionUser user;
    Receiver() {
        session.CreateBuffers(64, kRingSize, false, false);
        user.SetSession(&session);
    }
    // Takes block after block until the ring reports nothing left, in place of a socket. It runs
    // outside the timed parts, so that both sides start with empty rings.
    void Drain() {
        const UI8* block;
        UI32 length;
        while (session.GetSendBuffer()->GetSendBlock(&block, &length)) session.GetSendBuffer()->Consume(length);
    }
};

class BroadcastMain : public cltCommonLogic {
public:
    BroadcastMain() {
        siProgramMode = PROGRAMMODE_SERVER;
        // The threshold lies below the 300 bytes of the message, so the send takes the compressing
        // path. The baseline passes the same 200 to PackServerMsg.
        uiSendCompressThreshold = 200;
    }
};

void BM_Broadcast(benchmark::State& state) {
    auto main = std::make_unique<BroadcastMain>();
    NAreaGrid area;
    area.Create(1, 800, 600, 80, 40, 0, 0, 400);
    NSectorGrid* grid = area.GetSection(0);
    grid->Build(60, 60);
    auto sender = std::make_unique<cltCharServer>();
    NSession senderSession;
    senderSession.CreateBuffers(64, kRingSize, false, false);
    sender->SetSession(&senderSession);
    grid->Move(30, 30, sender.get(), nullptr);
    NSectorCell* own = sender->pclSectorCell;
    // A cell at the edge of the grid has fewer neighbours. The sender must stand in a cell with
    // nine, its own included, or the recipient count would not be 270.
    if (!own || own->siNeighbourCount != 9) {
        state.SkipWithError("the sender stands in no full neighbourhood");
        return;
    }
    std::vector<std::unique_ptr<Receiver>> receivers;
    std::vector<NSendBuffer*> rings{senderSession.GetSendBuffer()};
    // In the sender's own cell k starts at 1, because the sender fills one place there. This gives
    // 8 * 30 + 29 = 269 receivers, and the sender's ring, put into rings first, makes 270.
    for (SI32 i = 0; i < own->siNeighbourCount; ++i)
        for (SI32 k = own->pclNeighbours[i] == own ? 1 : 0; k < kPerCell; ++k) {
            receivers.push_back(std::make_unique<Receiver>());
            own->pclNeighbours[i]->AddUser(&receivers.back()->user);
            rings.push_back(receivers.back()->session.GetSendBuffer());
        }
    const std::vector<UI8> msg = MakeMessage();
    NPackBuffer pack;
    auto drain = [&] {
        for (auto& r : receivers) r->Drain();
        const UI8* block;
        UI32 length;
        while (senderSession.GetSendBuffer()->GetSendBlock(&block, &length)) senderSession.GetSendBuffer()->Consume(length);
    };

    using Clock = std::chrono::steady_clock;
    double pathNs = 0, rawNs = 0;
    UI64 allocations = 0, sends = 0;
    for (auto _ : state) {
        // The allocation counter is read just outside the two clock reads around the path, so the
        // drains and the baseline do not count towards it.
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) sender->SendClientMsg(msg.data(), 1);
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        drain();
        auto t2 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // The message is packed once and the same bytes go to all rings, as the path is meant
            // to do. What remains between the two times is the walk through the grid.
            const UI8* out = PackServerMsg(msg.data(), 200, pack);
            for (NSendBuffer* ring : rings) ring->Write(out);
        }
        auto t3 = Clock::now();
        drain();
        pathNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        rawNs += std::chrono::duration<double>(t3 - t2).count() * 1e9;
        sends += kBatch;
    }
    state.counters["recipients"] = static_cast<double>(rings.size());
    state.counters["path_ns"] = pathNs / static_cast<double>(sends);
    state.counters["raw_ns"] = rawNs / static_cast<double>(sends);
    state.counters["raw/path"] = pathNs > 0 ? rawNs / pathNs : 0;
    state.counters["allocs/send"] = static_cast<double>(allocations) / static_cast<double>(sends);
    if (allocations != 0) state.SkipWithError("the broadcast allocated");
    // out of the grid before the receivers go
    for (auto& r : receivers)
        if (r->user.pclSectorCell) r->user.pclSectorCell->RemoveUser(&r->user);
    sender->LeaveCell();
    // senderSession is declared after sender and so is destroyed before it. Clearing the pointer
    // here keeps the character from holding a session that is gone.
    sender->SetSession(nullptr);
}
BENCHMARK(BM_Broadcast)->Repetitions(BenchCount(3, 1));

void BM_ServerCharFrame(benchmark::State& state) {
    bench::World world;
    if (!world.ready) {
        state.SkipWithError("the world was not built");
        return;
    }
    UI32 frame = 0;
    for (auto _ : state) {
        // The frame number and the clock move together before the frame runs, by 1 and by 50, so
        // no two frames see the same time.
        world.main->uiFrame = frame++;
        world.main->CurrentClock += 50;
        benchmark::DoNotOptimize(world.chars->ActionAll());
    }
    state.counters["characters"] = static_cast<double>(world.chars->GetIDManager()->GetActiveNum());
    // The number of awake characters is printed beside the total, since the cost of a frame can
    // only be judged with both.
    state.counters["awake"] = static_cast<double>(world.chars->GetIDManager()->GetAwakeNum());
}
BENCHMARK(BM_ServerCharFrame)->Unit(benchmark::kMillisecond)->Repetitions(BenchCount(3, 1));

}  // namespace

BENCHMARK_MAIN();
