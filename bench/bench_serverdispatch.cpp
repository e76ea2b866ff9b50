// The server's two dispatchers against a plain array of function pointers called with the same
// records, in the same run: a million database-manager responses through DBMsgOperation (the record
// checks, the clock, the count, the row and its minimum, the handler) and a million client requests
// through InBufferMessageOperation (the sender, type and size checks, the count, the stamp, the
// enable byte, the row and its minimum, the handler), each over 64 handled types spread over its
// table. Counters: nanoseconds per record on both sides and the throughput ratio plain/ours (goal:
// 0.8 or more) and heap allocations per record (must be 0).
// The figures: bench_serverdispatch --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "bench/BenchSmoke.h"
#include "bench/CountingAllocator.h"
#include "common/characters/cltCharManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "server/core/ServerApi.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr int kTypes = 64;
constexpr SI32 kSender = 1;
volatile SI64 g_sink = 0;

// The same work on both sides: two fields of the record.
inline void Work(const UI8* msg) {
    SI32 a;
    UI16 b;
    std::memcpy(&a, msg + 8, 4);
    std::memcpy(&b, msg + 12, 2);
    g_sink = g_sink + a + b;
}
// The handlers each side reached, counted alike.
UI64 g_rowCalls = 0;
UI64 g_plainCalls = 0;
void DBRow(cltServer*, const UI8* record) {
    ++g_rowCalls;
    Work(record);
}
void RequestRow(cltServer*, const UI8* msg, SI32) {
    ++g_rowCalls;
    Work(msg);
}
void PlainDB(const UI8* record) {
    ++g_plainCalls;
    Work(record);
}
void PlainRequest(const UI8* msg, SI32) {
    ++g_plainCalls;
    Work(msg);
}

UI16 DBTypeOf(int i) { return static_cast<UI16>(3 + i * 142); }
UI16 RequestTypeOf(int i) { return static_cast<UI16>(1 + i * 128); }

// Records of mixed types and sizes, end to end in one buffer.
struct Records {
    std::vector<UI8> bytes;
    std::vector<UI32> at;
    Records(int count, UI16 (*typeOf)(int)) {
        uint32_t state = 12345;
        for (int n = 0; n < count; ++n) {
            const UI32 size = 14 + static_cast<UI32>(platform::NextRand(state) % 200);
            at.push_back(static_cast<UI32>(bytes.size()));
            bytes.resize(bytes.size() + size, 0);
            UI8* r = bytes.data() + at.back();
            SetPacketSize(r, static_cast<UI16>(size));
            SetPacketType(r, typeOf(platform::NextRand(state) % kTypes));
            for (int i = 0; i < 6; ++i) r[8 + i] = static_cast<UI8>(platform::NextRand(state));
        }
    }
};

sServerDBRow g_dbRows[kTypes];
sServerRequestRow g_requestRows[kTypes];

// The server with both tables filled and one connected person in slot 1.
cltServer& Server() {
    static cltServer* server = [] {
        platform::SetErrorEcho(false);
        for (int i = 0; i < kTypes; ++i) {
            g_dbRows[i] = {DBTypeOf(i), "BENCH", &DBRow, 9};
            g_requestRows[i] = {RequestTypeOf(i), "BENCH", &RequestRow, 9};
        }
        auto* s = new cltServer();
        s->Tables().Families().db.Register(g_dbRows);
        s->Tables().Families().request.Register(g_requestRows);
        s->InitDBMsgTable();
        s->InitGameMsgTable();
        cltCharManager* cm = s->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        s->pclCharTable = cm;
        static testsupport::ConnectedPerson person(cm, kSender, 4242, "Bencher");
        return s;
    }();
    return *server;
}

template <class Ours, class Plain>
void Compare(benchmark::State& state, const Records& records, Ours ours, Plain plain) {
    double oursNs = 0, plainNs = 0;
    UI64 allocations = 0;
    g_rowCalls = g_plainCalls = 0;
    using Clock = std::chrono::steady_clock;
    const UI8* base = records.bytes.data();
    bool oursFirst = true;
    for (auto _ : state) {
        // the two sides take turns at going first, so that neither always finds the records warm
        auto runOurs = [&] {
            const UI64 before = bench::Allocations();
            const auto t0 = Clock::now();
            for (UI32 at : records.at) ours(base + at);
            oursNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
            allocations += bench::Allocations() - before;
        };
        auto runPlain = [&] {
            const auto t0 = Clock::now();
            for (UI32 at : records.at) plain(base + at);
            plainNs += std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        };
        if (oursFirst) {
            runOurs();
            runPlain();
        } else {
            runPlain();
            runOurs();
        }
        oursFirst = !oursFirst;
    }
    const double n = double(state.iterations()) * double(records.at.size());
    state.counters["ours_ns"] = oursNs / n;
    state.counters["plain_ns"] = plainNs / n;
    state.counters["plain/ours"] = oursNs > 0 ? plainNs / oursNs : 0;
    state.counters["allocs/record"] = double(allocations) / n;
    if (allocations) state.SkipWithError("heap allocation on the dispatch path");
    const UI64 calls = state.iterations() * records.at.size();
    if (g_rowCalls != calls || g_plainCalls != calls) state.SkipWithError("a record missed its handler");
}

void BM_DBDispatch(benchmark::State& state) {
    cltServer& server = Server();
    using Plain = void (*)(const UI8*);
    static Plain plain[kServerDBTypeCount];
    for (int i = 0; i < kTypes; ++i) plain[DBTypeOf(i)] = &PlainDB;
    static const Records records(BenchCount(1000000, 1000), &DBTypeOf);
    Compare(
        state, records, [&](const UI8* r) { server.DBMsgOperation(r, GetPacketSize(r)); },
        [&](const UI8* r) { plain[GetPacketType(r)](r); });
}
BENCHMARK(BM_DBDispatch)->Unit(benchmark::kMillisecond);

void BM_RequestDispatch(benchmark::State& state) {
    cltServer& server = Server();
    using Plain = void (*)(const UI8*, SI32);
    static Plain plain[kServerRequestTypeCount];
    for (int i = 0; i < kTypes; ++i) plain[RequestTypeOf(i)] = &PlainRequest;
    static const Records records(BenchCount(1000000, 1000), &RequestTypeOf);
    Compare(
        state, records, [&](const UI8* m) { server.InBufferMessageOperation(m, kSender); },
        [&](const UI8* m) { plain[GetPacketType(m)](m, kSender); });
}
BENCHMARK(BM_RequestDispatch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
