// A server character's send of one message (the session test, the lock, the shared LZF buffer and
// the session's send ring) against raw liblzf into a buffer plus a memcpy into a plain ring, in the
// same run. Counters: path and raw nanoseconds per message, raw/path (target 0.9 or more) and heap
// allocations per message on the path (must be 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NSession.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharServer.h"

namespace {

constexpr UI32 kRingSize = 300000;
constexpr int kBatch = 16;
constexpr int kMessages = 8;

class ServerMain : public cltCommonLogic {
public:
    ServerMain() {
        siProgramMode = PROGRAMMODE_SERVER;
        uiSendCompressThreshold = 200;
    }
};

// Character records: an id, constant fields and a few noisy bytes, as game messages look.
std::vector<UI8> MakeMessage(UI32 body, UI32 seed) {
    std::vector<UI8> m(body + kPacketHeaderSize);
    SetPacketSize(m.data(), static_cast<UI16>(m.size()));
    SetPacketType(m.data(), 3100);
    UI32 s = seed * 2654435761u + 1;
    UI8 rec[24] = {};
    for (UI32 at = 0, id = seed * 100; at < body; at += sizeof rec, ++id) {
        s = s * 1103515245u + 12345u;
        std::memcpy(rec, &id, 4);
        const UI16 noise = static_cast<UI16>((s >> 16) & 0x0303);
        std::memcpy(rec + 12, &noise, 2);
        std::memcpy(m.data() + kPacketHeaderSize + at, rec, std::min<UI32>(sizeof rec, body - at));
    }
    return m;
}

// The baseline: LZF into a buffer, then the chosen form copied into a plain ring.
struct RawPath {
    UI8 packed[kPacketHeaderSize + kLzfPackCapacity];
    std::unique_ptr<UI8[]> ring{new UI8[kRingSize]};
    UI32 write = 0;

    UI32 Run(const UI8* msg) {
        const UI32 size = GetPacketSize(msg);
        const UI32 n = NLzfCompress(msg + kPacketHeaderSize, size - kPacketHeaderSize, packed + kPacketHeaderSize,
                                    kLzfPackCapacity);
        const UI8* out = msg;
        UI32 length = size;
        if (n) {
            std::memcpy(packed, msg, kPacketHeaderSize);
            out = packed;
            length = n + kPacketHeaderSize;
        }
        if (write + length > kRingSize) write = 0;
        std::memcpy(&ring[write], out, length);
        write += length;
        return length;
    }
};

void Drain(NSendBuffer* ring) {
    const UI8* block;
    UI32 length;
    while (ring->GetSendBlock(&block, &length)) ring->Consume(length);
}

void BM_ServerSendNetMsg(benchmark::State& state) {
    const UI32 body = static_cast<UI32>(state.range(0));
    auto main = std::make_unique<ServerMain>();
    auto session = std::make_unique<NSession>();
    session->CreateBuffers(1024, kRingSize, false, false);
    session->SetState(SESSION_STATE_ESTABLISHED);
    auto character = std::make_unique<cltCharServer>();
    character->SetSession(session.get());
    std::vector<std::vector<UI8>> msgs;
    for (int i = 0; i < kMessages; ++i) msgs.push_back(MakeMessage(body, static_cast<UI32>(i + 1)));
    auto raw = std::make_unique<RawPath>();

    // the path queues what the baseline computes
    for (const auto& m : msgs) {
        character->SendNetMsg(m.data());
        const UI32 expected = raw->Run(m.data());
        const UI8* block;
        UI32 length;
        if (!session->GetSendBuffer()->GetSendBlock(&block, &length) || length != expected) {
            state.SkipWithError("the send path queued something else");
            return;
        }
        session->GetSendBuffer()->Consume(length);
    }

    using Clock = std::chrono::steady_clock;
    double pathNs = 0, rawNs = 0;
    UI64 allocations = 0, messages = 0;
    int next = 0;
    for (auto _ : state) {
        const UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) character->SendNetMsg(msgs[(next + i) % kMessages].data());
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        Drain(session->GetSendBuffer());
        auto t2 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(raw->Run(msgs[(next + i) % kMessages].data()));
        auto t3 = Clock::now();
        next = (next + kBatch) % kMessages;
        pathNs += std::chrono::duration<double>(t1 - t0).count() * 1e9;
        rawNs += std::chrono::duration<double>(t3 - t2).count() * 1e9;
        messages += kBatch;
    }
    if (main->siSentMsgCount.load() != static_cast<SI32>(messages + kMessages)) {
        state.SkipWithError("a message was not queued");
        return;
    }
    state.counters["path_ns"] = pathNs / static_cast<double>(messages);
    state.counters["raw_ns"] = rawNs / static_cast<double>(messages);
    state.counters["raw/path"] = pathNs > 0 ? rawNs / pathNs : 0;
    state.counters["allocs/msg"] = static_cast<double>(allocations) / static_cast<double>(messages);
    if (allocations != 0) state.SkipWithError("the send path allocated");
}
BENCHMARK(BM_ServerSendNetMsg)->Arg(200)->Arg(2000)->Arg(10999)->Repetitions(BenchCount(3, 1));

}  // namespace

BENCHMARK_MAIN();
