// The network library in two processes over 127.0.0.1: the echo server (frame base, listener,
// epoll workers) in a child process and the echo client (pool of two sessions, connection
// thread) here, against a plain framed echo over blocking sockets in the same child.
//
// Streaming: batches of messages, in both a writer thread sending while the main thread reads.
// A receive ring that fills closes its link, so the library's client keeps no more messages in
// flight than its 300,000-byte ring holds even were each echo as long as LZF can make it (29 of
// 10,000 bytes, 290 of 1,000); the baseline streams without a limit. Round trip: one message at a
// time.
// Counters: msg/s and MB/s (message bytes one way), p50_ms and p99_ms, x_plain (throughput over
// the baseline's for the same size) and p50_limit_ms (10 ms plus twice the baseline's p50).
// The coded stream's limit: every echo is restored and packed again on the server's one frame
// thread, so no coded link runs faster than one thread compressing, coding, decoding and restoring
// the same messages with no sockets (BM_CodedHopLimit); x_limit is the coded stream's throughput
// over that (target at least 0.8 at 10,000 bytes).
// Every echo is checked against what was sent; a lost, changed or reordered one stops the run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "bench/BenchSmoke.h"
#include "tests/net/ChildProcess.h"
#include "tests/net/EchoClient.h"
#include "tests/net/EchoMessages.h"
#include "tests/net/EchoServerProcess.h"

namespace {

UI16 g_codedPort = 0, g_plainPort = 0, g_baselinePort = 0;
std::map<int, double> g_baselineRate;  // messages per second, by message size
std::map<int, double> g_baselineP50;   // milliseconds, by message size
std::map<int, double> g_limitRate;     // messages per second of one coded hop in one thread

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

void SetRates(benchmark::State& state, double messages, double bytes, double seconds) {
    state.counters["msg/s"] = messages / seconds;
    state.counters["MB/s"] = bytes / seconds / 1e6;
}

// ---- the library's echo ----

bool Open(echo::EchoClient& client, UI16 port, benchmark::State& state) {
    if (client.ConnectAndKey("127.0.0.1", port, 5000)) return true;
    state.SkipWithError("no link to the echo server");
    return false;
}

// Messages of the size that may be in flight: the client's receive ring holds them all, unread,
// even were each echo compressed to LZF's longest form (1 byte more per 32).
int StreamWindow(int size) {
    const size_t longest = static_cast<size_t>(size) + static_cast<size_t>(size) / 32 + 1;
    return static_cast<int>((echo::EchoClient::kRingSize - 1) / longest);
}

// Streams count messages of the size as the baseline does, a writer thread coding and sending
// while this thread reads and checks, with at most StreamWindow messages sent and not yet taken
// out of the receive ring; false on a bad echo.
bool StreamBatch(echo::EchoClient& client, UI32& seq, int size, int count) {
    const UI32 first = seq;
    const int window = StreamWindow(size);
    std::atomic<int> popped{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::vector<UI8> msg(size);
        int sent = 0;
        bool made = false;
        while (sent < count && !stop) {
            if (sent - popped.load() >= window) {
                std::this_thread::yield();
                continue;
            }
            if (!made) echo::MakeEchoMsg(first + sent, static_cast<UI16>(size), msg.data());
            made = true;
            if (client.SendMsg(msg.data()) != 1) {
                std::this_thread::yield();
                continue;
            }
            made = false;
            ++sent;
        }
    });
    int checked = 0;
    bool bad = false;
    auto onMsg = [&](const UI8* m) {
        popped.store(checked);  // every earlier message has left the ring; this one leaves after
        if (bad || checked >= count || !echo::IsEchoMsg(m, first + checked, static_cast<UI16>(size))) {
            bad = true;
            return;
        }
        ++checked;
    };
    const auto start = Clock::now();
    while (checked < count && !bad && Seconds(start) < 60) {
        const int before = checked;
        client.Pump(onMsg);
        popped.store(checked);
        if (checked == before) std::this_thread::yield();
    }
    stop = true;
    writer.join();
    seq = first + static_cast<UI32>(count);
    return !bad && checked == count;
}

void LibraryStream(benchmark::State& state, UI16 port, bool coded) {
    const int size = static_cast<int>(state.range(0));
    const int batch = size >= 10000 ? 300 : 3000;
    echo::EchoClient client(coded);
    if (!Open(client, port, state)) return;
    UI32 seq = 0;
    double messages = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        if (!StreamBatch(client, seq, size, batch)) {
            state.SkipWithError("an echo was lost, changed or out of order");
            return;
        }
        messages += batch;
    }
    const double seconds = Seconds(start);
    SetRates(state, messages, messages * size, seconds);
    if (g_baselineRate.count(size)) state.counters["x_plain"] = messages / seconds / g_baselineRate[size];
    if (coded && g_limitRate.count(size)) state.counters["x_limit"] = messages / seconds / g_limitRate[size];
}

void LibraryRoundTrip(benchmark::State& state, UI16 port, bool coded) {
    const int size = static_cast<int>(state.range(0));
    echo::EchoClient client(coded);
    if (!Open(client, port, state)) return;
    std::vector<UI8> msg(size);
    std::vector<double> ms;
    UI32 seq = 0;
    for (auto _ : state) {
        echo::MakeEchoMsg(seq, static_cast<UI16>(size), msg.data());
        const auto start = Clock::now();
        bool got = false, bad = false;
        if (client.SendMsg(msg.data()) != 1) {
            state.SkipWithError("the link refused a message");
            return;
        }
        while (!got && Seconds(start) < 5) {
            client.Pump([&](const UI8* m) {
                got = true;
                bad = !echo::IsEchoMsg(m, seq, static_cast<UI16>(size));
            });
            if (!got) std::this_thread::yield();
        }
        if (!got || bad) {
            state.SkipWithError("an echo was lost or changed");
            return;
        }
        ms.push_back(Seconds(start) * 1000);
        ++seq;
    }
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    if (g_baselineP50.count(size)) state.counters["p50_limit_ms"] = 10 + 2 * g_baselineP50[size];
}

// ---- the limit ----

// One coded hop of each message, as the echo server's frame thread does it, in this thread: the
// server's packing (from 200 bytes up) and coding on the way out, then the decoding and restoring
// the far end does, checked against what was packed.
void BM_CodedHopLimit(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int batch = size >= 10000 ? 300 : 3000;
    std::vector<std::vector<UI8>> msgs(batch, std::vector<UI8>(size));
    for (int i = 0; i < batch; ++i) echo::MakeEchoMsg(static_cast<UI32>(i), static_cast<UI16>(size), msgs[i].data());
    auto pack = std::make_unique<NPackBuffer>();
    auto restore = std::make_unique<NServerRestoreBuffer>();
    std::vector<UI8> wire(65536);
    NPacketCoder out, in;
    out.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    in.SetKey(kCoderBStartKey.uiKeyA, kCoderBStartKey.uiKeyB);
    double messages = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        for (const auto& msg : msgs) {
            const UI8* packed = PackServerMsg(msg.data(), kClientCompressMinSize, *pack);
            out.Encode(packed, wire.data());
            const UI8* plain = in.Decode(wire.data(), wire.data()) ? RestoreMsg(wire.data(), *restore) : nullptr;
            if (!plain || GetPacketSize(plain) != size || std::memcmp(plain + 3, msg.data() + 3, size - 3u) != 0) {
                state.SkipWithError("a message did not come back whole");
                return;
            }
        }
        messages += batch;
    }
    const double seconds = Seconds(start);
    SetRates(state, messages, messages * size, seconds);
    g_limitRate[size] = messages / seconds;
}

// ---- the baseline ----

platform::SocketHandle DialBaseline(benchmark::State& state) {
    platform::SocketHandle s = platform::CreateTcpSocket();
    platform::SockAddrV4 to;
    to.family = platform::kFamilyIPv4;
    to.port = platform::HostToNet16(g_baselinePort);
    platform::ParseDottedV4("127.0.0.1", &to.addr);
    if (s == platform::kNoSocket || platform::ConnectStep(s, to) != platform::ConnectStatus::Connected) {
        platform::CloseSocketHandle(s);
        state.SkipWithError("no link to the plain echo");
        return platform::kNoSocket;
    }
    platform::SetNoDelay(s);  // as the library's links
    return s;
}

void BM_PlainEchoStream(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const int batch = size >= 10000 ? 300 : 3000;
    platform::SocketHandle s = DialBaseline(state);
    if (s == platform::kNoSocket) return;
    UI32 seq = 0;
    double messages = 0;
    std::vector<UI8> in(size);
    const auto start = Clock::now();
    for (auto _ : state) {
        const UI32 first = seq;
        std::thread writer([&] {
            std::vector<UI8> out(size);
            for (int i = 0; i < batch; ++i) {
                echo::MakeEchoMsg(first + i, static_cast<UI16>(size), out.data());
                if (!platform::SendAll(s, out.data(), out.size())) return;
            }
        });
        bool ok = true;
        for (int i = 0; i < batch && ok; ++i)
            ok = platform::RecvAll(s, in.data(), in.size()) && echo::IsEchoMsg(in.data(), first + i, static_cast<UI16>(size));
        writer.join();
        if (!ok) {
            state.SkipWithError("a plain echo was lost or changed");
            break;
        }
        seq += batch;
        messages += batch;
    }
    const double seconds = Seconds(start);
    SetRates(state, messages, messages * size, seconds);
    g_baselineRate[size] = messages / seconds;
    platform::CloseSocketHandle(s);
}

void BM_PlainEchoRoundTrip(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    platform::SocketHandle s = DialBaseline(state);
    if (s == platform::kNoSocket) return;
    std::vector<UI8> out(size), in(size);
    std::vector<double> ms;
    UI32 seq = 0;
    for (auto _ : state) {
        echo::MakeEchoMsg(seq, static_cast<UI16>(size), out.data());
        const auto start = Clock::now();
        if (!platform::SendAll(s, out.data(), out.size()) || !platform::RecvAll(s, in.data(), in.size()) ||
            !echo::IsEchoMsg(in.data(), seq, static_cast<UI16>(size))) {
            state.SkipWithError("a plain echo was lost or changed");
            break;
        }
        ms.push_back(Seconds(start) * 1000);
        ++seq;
    }
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    g_baselineP50[size] = Percentile(ms, 0.5);
    platform::CloseSocketHandle(s);
}

void BM_LibraryEchoStreamPlain(benchmark::State& state) { LibraryStream(state, g_plainPort, false); }
void BM_LibraryEchoStreamCodedLzf(benchmark::State& state) { LibraryStream(state, g_codedPort, true); }
void BM_LibraryEchoRoundTripPlain(benchmark::State& state) { LibraryRoundTrip(state, g_plainPort, false); }
void BM_LibraryEchoRoundTripCodedLzf(benchmark::State& state) { LibraryRoundTrip(state, g_codedPort, true); }

// 100,000 coded and compressed messages of 1,000 bytes, each checked in order.
void BM_LibraryEchoNoLossOver100k(benchmark::State& state) {
    echo::EchoClient client(true);
    if (!Open(client, g_codedPort, state)) return;
    UI32 seq = 0;
    for (auto _ : state) {
        if (!StreamBatch(client, seq, 1000, 100000)) {
            state.SkipWithError("an echo was lost, changed or out of order");
            return;
        }
    }
    state.counters["messages"] = seq;
}

// The baselines and the limit run first so that the library's runs can report against them.
BENCHMARK(BM_CodedHopLimit)->Arg(1000)->Arg(10000)->Iterations(BenchCount(40, 2))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainEchoStream)->Arg(1000)->Arg(10000)->Iterations(BenchCount(40, 2))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainEchoRoundTrip)->Arg(1000)->Arg(10000)->Iterations(BenchCount(500, 20))->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryEchoStreamPlain)->Arg(1000)->Arg(10000)->Iterations(BenchCount(10, 2))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryEchoStreamCodedLzf)->Arg(1000)->Arg(10000)->Iterations(BenchCount(10, 2))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryEchoRoundTripPlain)->Arg(1000)->Arg(10000)->Iterations(BenchCount(300, 20))->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryEchoRoundTripCodedLzf)->Arg(1000)->Arg(10000)->Iterations(BenchCount(300, 20))->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryEchoNoLossOver100k)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--serve") == 0) return echo::RunEchoServerProcess(argc - 1, argv + 1);

    echo::ChildProcess server;
    std::string line;
    if (!server.Start("/proc/self/exe", {"--serve", "--all", "--max-seconds", "900"}) || !server.ReadLine(&line, 10000) ||
        std::sscanf(line.c_str(), "PORT %hu %hu %hu", &g_codedPort, &g_plainPort, &g_baselinePort) != 3) {
        std::fprintf(stderr, "bench_network: the echo server did not start\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    server.Finish();
    return 0;
}
