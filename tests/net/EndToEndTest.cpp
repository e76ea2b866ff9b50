// The echo server and the echo client in two processes over 127.0.0.1.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/net/ChildProcess.h"
#include "tests/net/EchoClient.h"
#include "tests/net/EchoMessages.h"

namespace {

using echo::ChildProcess;
using echo::EchoClient;

UI16 StartServer(ChildProcess& server, UI16 port) {
    if (!server.Start(ECHO_SERVER_PATH, {"--port", std::to_string(port), "--max-seconds", "90"})) return 0;
    std::string line;
    if (!server.ReadLine(&line, 10000) || line.rfind("PORT ", 0) != 0) return 0;
    return static_cast<UI16>(std::strtoul(line.c_str() + 5, nullptr, 10));
}

// What the client's link looked like when its state first became 3 (closing), seen from the
// network thread that set it.
struct ClosingWatch {
    NSessionPool* pool = nullptr;
    NSession* link = nullptr;
    std::atomic<int> closings{0};
    std::atomic<bool> inUse{false};
    std::atomic<SI32> freeSessions{-1};
    std::atomic<int> disconnects{-1};
};
ClosingWatch g_watch;

void WatchClosing(NSession* s, SI32 state) {
    if (s != g_watch.link || state != SESSION_STATE_CLOSING || g_watch.closings.fetch_add(1) != 0) return;
    g_watch.inUse = s->IsInUse();
    g_watch.freeSessions = g_watch.pool->GetCore()->GetFreeQueue()->GetCount();
    g_watch.disconnects = static_cast<echo::EchoLink*>(s->GetUser())->disconnects.load();
}

// Every wait is bounded.
template <class F>
bool PumpUntil(EchoClient& client, F done, UI32 ms) {
    const UI32 start = platform::GetMilliseconds();
    while (platform::GetMilliseconds() - start < ms) {
        client.Pump({});
        if (done()) return true;
        platform::SleepMs(1);
    }
    return false;
}

struct Sent {
    UI32 seq;
    UI16 size;
};

// Sends count messages of random sizes (at most 250,000 bytes in flight) and checks that each
// comes back unchanged and in order; the number that came back.
UI32 EchoRun(EchoClient& client, UI32 firstSeq, UI32 count, UI32 ms) {
    std::deque<Sent> inFlight;
    size_t bytesInFlight = 0;
    UI32 sent = 0, back = 0, bad = 0;
    UI64 rng = 12345 + firstSeq;
    std::vector<UI8> msg(65536);
    auto onMsg = [&](const UI8* m) {
        if (inFlight.empty() || !echo::IsEchoMsg(m, inFlight.front().seq, inFlight.front().size)) {
            ++bad;
            return;
        }
        bytesInFlight -= inFlight.front().size;
        inFlight.pop_front();
        ++back;
    };
    const UI32 start = platform::GetMilliseconds();
    while (back < count && bad == 0 && platform::GetMilliseconds() - start < ms) {
        while (sent < count) {
            // Totals up to 11,005: the server restores bodies into 11,000 bytes.
            const UI16 size = static_cast<UI16>(5 + echo::NextRandom(rng) % 11001);
            if (bytesInFlight + size > 250000) break;
            echo::MakeEchoMsg(firstSeq + sent, size, msg.data());
            if (client.SendMsg(msg.data()) != 1) break;
            inFlight.push_back({firstSeq + sent, size});
            bytesInFlight += size;
            ++sent;
        }
        client.Pump(onMsg);
        platform::SleepMs(1);
    }
    EXPECT_EQ(bad, 0u);
    return back;
}

TEST(EndToEnd, EchoServerAndClientOverLoopback) {
    ChildProcess server;
    const UI16 port = StartServer(server, 0);
    ASSERT_NE(port, 0);

    EchoClient client;
    std::vector<UI8> msg(64);
    echo::MakeEchoMsg(0, 40, msg.data());
    EXPECT_EQ(client.SendMsg(msg.data()), 0);  // no link yet

    // Connected and in use, but the key message not read yet: nothing may be sent.
    const UI32 start = platform::GetMilliseconds();
    while (!client.Usable() && platform::GetMilliseconds() - start < 5000) {
        if (client.Link()->GetState() == SESSION_STATE_NONE) client.ConnectStep("127.0.0.1", port);
        client.Pool().Update();
        platform::SleepMs(1);
    }
    ASSERT_TRUE(client.Usable());
    EXPECT_EQ(client.SendMsg(msg.data()), 0);
    EXPECT_EQ(client.Link()->GetSendBuffer()->GetPending(), 0u);
    ASSERT_TRUE(PumpUntil(client, [&] { return client.KeyReady(); }, 5000));
    echo::EchoLink* user = client.User();
    EXPECT_EQ(user->firstSize, 13);
    EXPECT_EQ(GetPacketType(user->firstMsg), echo::kKeyMsgType);
    EXPECT_EQ(client.Link()->GetCoderA().GetKeyA(), user->firstMsg[9]);
    EXPECT_EQ(client.Link()->GetCoderA().GetKeyB(), user->firstMsg[10]);

    EXPECT_EQ(EchoRun(client, 0, 10000, 60000), 10000u);
    EXPECT_EQ(client.decodeFailures, 0u);
    EXPECT_EQ(user->connects, 1);

    // The server dies: the link closes (state 3 while still in use), is retired and given back once.
    g_watch.pool = &client.Pool();
    g_watch.link = client.Link();
    NSession::SetStateObserver(&WatchClosing);
    server.Kill();
    ASSERT_TRUE(PumpUntil(client, [&] { return user->disconnects == 1; }, 5000));
    NSession::SetStateObserver(nullptr);
    EXPECT_GE(g_watch.closings.load(), 1);
    EXPECT_TRUE(g_watch.inUse.load());
    EXPECT_EQ(g_watch.freeSessions.load(), 1);  // only the other session
    EXPECT_EQ(g_watch.disconnects.load(), 0);
    EXPECT_FALSE(client.Link()->IsInUse());
    EXPECT_EQ(client.Link()->GetState(), SESSION_STATE_NONE);
    EXPECT_EQ(client.Pool().GetCore()->GetFreeQueue()->GetCount(), 2);
    EXPECT_EQ(client.SendMsg(msg.data()), 0);

    // Attempts at the dead port: each refused attempt closes, the next waits 600 ms.
    std::set<UI32> closes;
    const UI32 retryStart = platform::GetMilliseconds();
    while (platform::GetMilliseconds() - retryStart < 1700) {
        EXPECT_EQ(client.ConnectStep("127.0.0.1", port), 5);
        if (client.Link()->GetLastCloseTime() != 0) closes.insert(client.Link()->GetLastCloseTime());
        client.Pump({});
        platform::SleepMs(5);
    }
    ASSERT_GE(closes.size(), 2u);
    for (auto it = std::next(closes.begin()); it != closes.end(); ++it) EXPECT_GE(*it - *std::prev(it), 600u);
    EXPECT_EQ(user->disconnects, 1);

    // A new server on the same port: the client connects again and gets a new key.
    ChildProcess again;
    ASSERT_EQ(StartServer(again, port), port);
    ASSERT_TRUE(client.ConnectAndKey("127.0.0.1", port, 5000));
    EXPECT_EQ(user->connects, 2);
    EXPECT_EQ(EchoRun(client, 20000, 200, 20000), 200u);
    EXPECT_EQ(again.Finish(), 0);  // stops by itself once its input closes
}

}  // namespace
