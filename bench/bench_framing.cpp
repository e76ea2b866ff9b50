// The client's whole path for one message (LZF rule, coder, send ring, socket-sized chunks,
// receive ring, decode, restore, pop) against raw liblzf compress + decompress + the coder on the
// same bytes, in the same run. Counters: path and raw nanoseconds per message, raw/path (target 0.85
// or more), bare/path (the rings' own cost) and heap allocations per message on the path (must be 0).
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

// Every heap allocation in the process is counted.
namespace {
std::atomic<UI64> g_allocations{0};
void* Allocate(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace
void* operator new(size_t n) { return Allocate(n); }
void* operator new[](size_t n) { return Allocate(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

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

// The baseline: raw liblzf compress + decompress of the body and the coder over the message.
struct RawPath {
    NPacketCoder tx, rx;
    UI8 packed[kLzfPackCapacity];
    UI8 unpacked[kClientRestoreCapacity];
    UI8 wire[65536];
    UI8 decoded[65536];

    UI32 Run(const UI8* msg) {
        UI32 body = GetPacketSize(msg) - 5;
        UI32 n = lzf_compress(msg + 5, body, packed, sizeof packed);
        UI32 m = n ? lzf_decompress(packed, n, unpacked, sizeof unpacked) : 0;
        tx.Encode(msg, wire);
        rx.Decode(wire, decoded);
        return m + decoded[5];
    }
};

// The path's own work without the rings: the rule's choice of what travels (the compressed form
// only when it is shorter), the coder over that, and the restore. path/bare shows what the rings,
// their locks and copies cost.
struct BarePath {
    NPacketCoder tx, rx;
    UI8 packed[5 + kLzfPackCapacity];
    UI8 unpacked[kClientRestoreCapacity];
    UI8 wire[65536];
    UI8 decoded[65536];

    UI32 Run(const UI8* msg) {
        UI32 body = GetPacketSize(msg) - 5;
        UI32 n = body >= 195 ? lzf_compress(msg + 5, body, packed + 5, kLzfPackCapacity) : 0;
        const UI8* onWire = msg;
        if (n && n < body) {
            memcpy(packed, msg, 5);
            SetPacketSize(packed, UI16(n + 5));
            onWire = packed;
        }
        tx.Encode(onWire, wire);
        rx.Decode(wire, decoded);
        UI32 m = onWire == packed ? lzf_decompress(decoded + 5, n, unpacked, sizeof unpacked) : body;
        return m + decoded[5];
    }
};

void BM_ClientMessagePath(benchmark::State& state) {
    const UI32 body = UI32(state.range(0));
    const bool recordLike = state.range(1) != 0;
    std::vector<std::vector<UI8>> msgs;
    for (int i = 0; i < kMessages; ++i) msgs.push_back(MakeMessage(body, recordLike, UI64(i + 1)));
    auto path = std::make_unique<ClientPath>();
    auto raw = std::make_unique<RawPath>();
    for (const auto& m : msgs) {
        const UI8* r = path->Run(m.data());
        if (!r || GetPacketSize(r) != m.size() || memcmp(r + 3, m.data() + 3, m.size() - 3) != 0) {
            state.SkipWithError("the path changed a message");
            return;
        }
    }

    using Clock = std::chrono::steady_clock;
    auto bare = std::make_unique<BarePath>();
    double pathNs = 0, rawNs = 0, bareNs = 0;
    UI64 allocations = 0, messages = 0;
    int next = 0;
    for (auto _ : state) {
        UI64 before = g_allocations.load();
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(path->Run(msgs[(next + i) % kMessages].data()));
        auto t1 = Clock::now();
        allocations += g_allocations.load() - before;
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(raw->Run(msgs[(next + i) % kMessages].data()));
        auto t2 = Clock::now();
        for (int i = 0; i < kBatch; ++i) benchmark::DoNotOptimize(bare->Run(msgs[(next + i) % kMessages].data()));
        auto t3 = Clock::now();
        next = (next + kBatch) % kMessages;
        double p = std::chrono::duration<double>(t1 - t0).count();
        pathNs += p * 1e9;
        rawNs += std::chrono::duration<double>(t2 - t1).count() * 1e9;
        bareNs += std::chrono::duration<double>(t3 - t2).count() * 1e9;
        messages += kBatch;
        state.SetIterationTime(p);
    }
    state.SetItemsProcessed(int64_t(messages));
    state.SetBytesProcessed(int64_t(messages) * (body + 5));
    state.counters["path_ns"] = pathNs / double(messages);
    state.counters["raw_ns"] = rawNs / double(messages);
    state.counters["raw/path"] = pathNs > 0 ? rawNs / pathNs : 0;
    state.counters["bare/path"] = pathNs > 0 ? bareNs / pathNs : 0;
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
