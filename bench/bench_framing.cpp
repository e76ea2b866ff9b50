// The client's whole path for one message (LZF rule, coder, send ring, socket-sized chunks,
// receive ring, decode, restore, pop) against the same work done with the plain library calls on
// plain buffers, on the same messages in the same run. Counters: path and plain nanoseconds per
// message, plain/path (target 0.85 or more) and heap allocations per message on the path (must be 0).
// The figures: bench_framing --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' plain/path).
#include <benchmark/benchmark.h>
#include <lzf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"
#include "bench/CountingAllocator.h"

namespace {

constexpr UI32 kRingSize = 300000;  // the client's rings
constexpr UI32 kSocketChunk = 4096;
constexpr int kBatch = 16;
constexpr int kMessages = 8;  // distinct messages per case, cycled

struct Rng {
    UI64 s;
    UI64 Next() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 0x2545F4914F6CDD1Dull;
    }
};

std::vector<UI8> MakeMessage(UI32 body, bool recordLike, UI64 seed) {
    std::vector<UI8> m(body + 5);
    SetPacketSize(m.data(), UI16(m.size()));
    SetPacketType(m.data(), 3100);
    Rng rng{seed * 0x9E3779B97F4A7C15ull + 1};
    UI8* p = m.data() + 5;
    if (recordLike) {
        // 24-byte records: an id, constant fields, a few noisy bytes.
        UI8 rec[24] = {};
        UI32 id = UI32(rng.Next() % 1000);
        for (size_t at = 0; at < body; at += sizeof rec, ++id) {
            memcpy(rec, &id, 4);
            UI32 noise = UI32(rng.Next()) & 0x0303;
            memcpy(rec + 12, &noise, 2);
            memcpy(p + at, rec, std::min<size_t>(sizeof rec, body - at));
        }
    } else {
        for (size_t at = 0; at < body; at += 8) {
            UI64 v = rng.Next();
            memcpy(p + at, &v, std::min<size_t>(8, body - at));
        }
    }
    return m;
}

struct ClientPath {
    NPacketCoder tx, rx;
    NSendBuffer send;
    NRecvBuffer recv;
    NPackBuffer pack;
    UI8 wire[65536];
    UI8 decoded[65536];
    NClientRestoreBuffer restored;

    ClientPath() {
        tx.SetKey(0x12, 0x34);
        rx.SetKey(0x12, 0x34);
        send.Create(nullptr, kRingSize, false, false);
        recv.Create(kRingSize, false);
    }

    const UI8* Run(const UI8* msg) {
        const UI8* out = PackClientMsg(msg, pack);
        tx.Encode(out, wire);
        if (!send.Write(wire)) return nullptr;
        const UI8* block;
        UI32 len;
        while (send.GetSendBlock(&block, &len)) {
            UI8* dst;
            UI32 room;
            recv.GetFreeBlock(&dst, &room);
            UI32 n = std::min({len, room, kSocketChunk});
            memcpy(dst, block, n);
            if (!recv.Commit(n)) return nullptr;
            send.Consume(n);
        }
        UI8* got = recv.GetMsg();
        if (!got || !rx.Decode(got, decoded)) return nullptr;
        const UI8* r = RestoreMsg(decoded, restored);
        recv.PopMsg();
        return r;
    }
};

// The baseline: the same work with the plain library calls and plain buffers. lzf_compress where the
// path tries LZF (total size 200 or more), the compressed form sent only when it is shorter, the
// coder once each way, one memcpy into a ring and one out of it (the path's copies into the send
// ring and from it into the receive ring), and lzf_decompress only for a body that went compressed.
struct PlainPath {
    NPacketCoder tx, rx;
    UI8 packed[5 + kLzfPackCapacity];
    UI8 unpacked[5 + kClientRestoreCapacity];
    UI8 wire[65536];
    UI8 received[65536];
    UI8 decoded[65536];
    std::unique_ptr<UI8[]> ring{new UI8[kRingSize]};
    UI32 at = 0;

    PlainPath() {
        tx.SetKey(0x12, 0x34);
        rx.SetKey(0x12, 0x34);
    }

    UI32 Run(const UI8* msg) {
        const UI32 size = GetPacketSize(msg);
        const UI8* onWire = msg;
        if (size >= kClientCompressMinSize) {
            const UI32 n = lzf_compress(msg + 5, size - 5, packed + 5, kLzfPackCapacity);
            if (n && n < size - 5) {
                memcpy(packed, msg, 5);
                SetPacketSize(packed, UI16(n + 5));
                SetPacketType(packed, GetPacketType(msg) | kPacketCompressed);
                onWire = packed;
            }
        }
        tx.Encode(onWire, wire);
        const UI32 length = GetPacketSize(wire);
        if (at + length > kRingSize) at = 0;
        memcpy(&ring[at], wire, length);
        memcpy(received, &ring[at], length);
        at += length;
        rx.Decode(received, decoded);
        if (!(GetPacketType(decoded) & kPacketCompressed)) return length + decoded[5];
        const UI32 m = lzf_decompress(decoded + 5, length - 5, unpacked + 5, kClientRestoreCapacity);
        return m + unpacked[5];
    }
};

void BM_ClientMessagePath(benchmark::State& state) {
    const UI32 body = UI32(state.range(0));
    const bool recordLike = state.range(1) != 0;
    std::vector<std::vector<UI8>> msgs;
    for (int i = 0; i < kMessages; ++i) msgs.push_back(MakeMessage(body, recordLike, UI64(i + 1)));
    auto path = std::make_unique<ClientPath>();
    auto plain = std::make_unique<PlainPath>();
    for (const auto& m : msgs) {
        const UI8* r = path->Run(m.data());
        if (!r || GetPacketSize(r) != m.size() || memcmp(r + 3, m.data() + 3, m.size() - 3) != 0) {
            state.SkipWithError("the path changed a message");
            return;
        }
        // both code the same bytes: the coders stay in step with each other
        plain->Run(m.data());
        if (memcmp(plain->wire, path->wire, GetPacketSize(path->wire)) != 0) {
            state.SkipWithError("the baseline sends other bytes than the path");
            return;
        }
    }

    using Clock = std::chrono::steady_clock;
    double pathNs = 0, plainNs = 0;
    UI64 allocations = 0, messages = 0;
    int next = 0;
    for (auto _ : state) {
        UI64 before = bench::Allocations();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(path->Run(msgs[(next + i) % kMessages].data()));
        auto t1 = Clock::now();
        allocations += bench::Allocations() - before;
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(plain->Run(msgs[(next + i) % kMessages].data()));
        auto t2 = Clock::now();
        next = (next + kBatch) % kMessages;
        double p = std::chrono::duration<double>(t1 - t0).count();
        pathNs += p * 1e9;
        plainNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        messages += kBatch;
        state.SetIterationTime(p);
    }
    state.SetItemsProcessed(int64_t(messages));
    state.SetBytesProcessed(int64_t(messages) * (body + 5));
    state.counters["path_ns"] = pathNs / double(messages);
    state.counters["plain_ns"] = plainNs / double(messages);
    state.counters["plain/path"] = pathNs > 0 ? plainNs / pathNs : 0;
    state.counters["allocs/msg"] = double(allocations) / double(messages);
    if (allocations) state.SkipWithError("heap allocation on the message path");
}

}  // namespace

// Bodies of 195, 2,000 and 10,999 bytes; 1 = record-like, 0 = random.
BENCHMARK(BM_ClientMessagePath)
    ->ArgNames({"body", "recordlike"})
    ->ArgsProduct({{195, 2000, 10999}, {1, 0}})
    ->UseManualTime();

BENCHMARK_MAIN();
