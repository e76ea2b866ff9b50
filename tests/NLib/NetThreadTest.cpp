/*
 * Runs the client network thread, the listener, the worker server and the frame server over real
 * loopback sockets. A link is placed in a pool session, the network side establishes it and moves
 * bytes between the socket and the session's two rings, and the owner's pool.Update() delivers
 * OnConnect and OnDisconnect. When the peer closes a link, the network side closes the socket, but
 * the session stays in use until an Update returns it to the free queue. That work happens on
 * other threads, so the tests poll for its results with a time limit.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "NLib/NNetThread.h"
#include "NLib/NPacket.h"
#include "NLib/NServerFrame.h"
#include "NLib/NSessionPool.h"
#include "platform/Clock.h"
#include "platform/Poller.h"
#include "platform/Socket.h"
#include "tests/support/ResidentPages.h"

namespace {

using Bytes = std::vector<UI8>;

class CountingUser : public NSessionUser {
public:
    void OnConnect() override { ++connects; }
    void OnDisconnect() override { ++disconnects; }
    // Atomic because the callbacks run on whichever thread updates the pool; in the frame server
    // tests that is not the thread that reads the counts.
    std::atomic<int> connects{0};
    std::atomic<int> disconnects{0};
};

// The cast is unchecked, so the session must come from a pool built with
// BuildSessionSet<CountingUser>.
CountingUser* UserOf(NSession* s) { return static_cast<CountingUser*>(s->GetUser()); }

// Every wait of these tests is bounded; the bound is generous for slow sanitizer runs.
bool WaitFor(const std::function<bool()>& done, int ms = 3000) {
    // The limit counts rounds of one check and one sleep, so the real time can exceed ms. The
    // condition runs many times, and some callers rely on this by calling Update() inside it.
    for (int i = 0; i < ms; ++i) {
        if (done()) return true;
        platform::SleepMs(1);
    }
    // One more check after the last sleep, so that a condition met during it still counts.
    return done();
}

// Builds a message with a five-byte header and a body pattern that depends on seed and position,
// so swapped, shifted or mixed-up messages compare unequal. The size includes the header and must
// be at least 5, or the header writes would run past the vector.
Bytes MakeMsg(UI16 size, UI16 type, UI8 seed) {
    Bytes m(size);
    for (size_t i = 5; i < m.size(); ++i) m[i] = static_cast<UI8>(seed + i * 13);
    SetPacketSize(m.data(), size);
    m[2] = 0;
    SetPacketType(m.data(), type);
    return m;
}

// Takes the port in host byte order and converts it for the address.
platform::SockAddrV4 Loopback(UI16 port) {
    platform::SockAddrV4 a;
    a.family = platform::kFamilyIPv4;
    a.port = platform::HostToNet16(port);
    platform::ParseDottedV4("127.0.0.1", &a.addr);
    return a;
}

// A blocking loopback socket connected to the port; kNoSocket on failure.
platform::SocketHandle Dial(UI16 port, platform::ConnectStatus* status = nullptr) {
    platform::SocketHandle c = platform::CreateTcpSocket();
    // Non-blocking during the connect, so that the loop can bound the wait: 300 polls of up to 10
    // ms, about three seconds. The socket is polled for writing because that is how a finished
    // connect is reported.
    platform::SetBlocking(c, false);
    platform::ConnectStatus st = platform::ConnectStatus::Pending;
    for (int i = 0; i < 300 && st == platform::ConnectStatus::Pending; ++i) {
        st = platform::ConnectStep(c, Loopback(port));
        if (st == platform::ConnectStatus::Pending) {
            platform::PollEntry e{c, false, true};
            platform::PollSockets(&e, 1, 10);
        }
    }
    if (status) *status = st;
    platform::SetBlocking(c, true);
    // A connect that is still Pending after the last round counts as a failure too; the caller can
    // tell the two apart through status.
    if (st != platform::ConnectStatus::Connected) {
        platform::CloseSocketHandle(c);
        return platform::kNoSocket;
    }
    return c;
}

// True when the peer closes the socket within the time given.
bool SeesClose(platform::SocketHandle s, int ms = 3000) {
    // Data that arrives before the close is read into this buffer and dropped, so call this only
    // once the remaining bytes no longer matter.
    UI8 b[256];
    for (int i = 0; i < ms / 10; ++i) {
        platform::PollEntry e{s, true, false};
        platform::PollSockets(&e, 1, 10);
        size_t n = 0;
        platform::IoStatus st = platform::RecvSome(s, b, sizeof b, &n);
        // A reset is reported as a failed read and not as an orderly end, so both results count as
        // closed.
        if (st == platform::IoStatus::Closed || st == platform::IoStatus::Failed) return true;
    }
    return false;
}

// A plain peer on a free loopback port: accepts one link and speaks framed messages.
struct TestPeer {
    // Port 0 lets the system choose a free port, which is then read back from the bound socket.
    TestPeer() {
        listener = platform::OpenListenSocket(Loopback(0), 8);
        platform::SockAddrV4 local;
        platform::GetLocalAddress(listener, &local);
        port = platform::NetToHost16(local.port);
    }
    ~TestPeer() {
        platform::CloseSocketHandle(link);
        platform::CloseSocketHandle(listener);
    }
    // Returns true at once if a link is already held, so link must be kNoSocket before another one
    // can be accepted. A client's connect can complete before this runs, since the system queues
    // links on the listening socket.
    bool Accept() {
        for (int i = 0; i < 300 && link == platform::kNoSocket; ++i) {
            platform::PollEntry e{listener, true, false};
            platform::PollSockets(&e, 1, 10);
            platform::AcceptOne(listener, &link, nullptr);
        }
        if (link != platform::kNoSocket) platform::SetBlocking(link, true);
        return link != platform::kNoSocket;
    }
    bool Send(const Bytes& m) { return platform::SendAll(link, m.data(), m.size()); }
    // Reads the five header bytes first, because only they tell how many more to wait for. A
    // message of size 5 has no body and needs no second read. An empty result means that the link
    // failed.
    Bytes Receive() {
        Bytes m(5);
        if (!platform::RecvAll(link, m.data(), 5)) return {};
        m.resize(GetPacketSize(m.data()));
        if (m.size() > 5 && !platform::RecvAll(link, m.data() + 5, m.size() - 5)) return {};
        return m;
    }
    void Close() {
        platform::CloseSocketHandle(link);
        link = platform::kNoSocket;
    }
    platform::SocketHandle listener;
    platform::SocketHandle link = platform::kNoSocket;
    UI16 port = 0;
};

// Connects session index of the pool to the port, bounded.
NSession* ConnectPool(NSessionPool& pool, SI32 index, UI16 port) {
    // Connect is called again with the same index until it returns the session; null means not
    // yet. After 300 tries the null is passed on to the caller.
    NSession* s = nullptr;
    for (int i = 0; i < 300 && !s; ++i) {
        s = pool.Connect(index, "127.0.0.1", port, nullptr);
        if (!s) platform::SleepMs(5);
    }
    return s;
}

// Takes every complete message out of a session's receive ring.
std::vector<Bytes> Drain(NSession* s) {
    // Each message is copied before PopMsg, because GetMsg returns a pointer into the ring and
    // popping frees that space for new bytes. An incomplete message at the end stays in the ring.
    std::vector<Bytes> out;
    while (UI8* m = s->GetRecvBuffer()->GetMsg()) {
        out.emplace_back(m, m + GetPacketSize(m));
        s->GetRecvBuffer()->PopMsg();
    }
    return out;
}

TEST(ClientNetThread, CarriesMessagesBothWaysAndRetiresALinkThePeerCloses) {
    TestPeer peer;
    NSessionPool pool = BuildSessionSet<CountingUser>(2, 50000, 50000, false, false);
    auto thread = std::make_unique<NClientNetThread>();
    ASSERT_TRUE(thread->Start(&pool));
    EXPECT_FALSE(thread->Start(&pool));

    NSession* s = ConnectPool(pool, 0, peer.port);
    ASSERT_NE(s, nullptr);
    const UI32 attached = platform::GetMilliseconds();
    ASSERT_TRUE(WaitFor([&] { return s->GetState() == SESSION_STATE_ESTABLISHED; }));
    // The next pass establishes it: about 10 ms, allowing for a slow run.
    EXPECT_LT(platform::GetMilliseconds() - attached, 500u);
    // The network thread has already established the link, but OnConnect runs only in the owner's
    // Update.
    pool.Update();
    ASSERT_TRUE(s->IsInUse());
    EXPECT_EQ(UserOf(s)->connects, 1);
    ASSERT_TRUE(peer.Accept());

    // Messages from the peer, one of them split across two sends.
    const Bytes a = MakeMsg(40, 7, 1), b = MakeMsg(3000, 8, 2), c = MakeMsg(5, 9, 3);
    ASSERT_TRUE(peer.Send(a));
    ASSERT_TRUE(platform::SendAll(peer.link, b.data(), 1000));
    // The pause makes it likely that the two parts arrive in separate reads, so the receiver has
    // to keep 1000 of the 3000 bytes and complete the message later.
    platform::SleepMs(20);
    ASSERT_TRUE(platform::SendAll(peer.link, b.data() + 1000, b.size() - 1000));
    ASSERT_TRUE(peer.Send(c));
    ASSERT_TRUE(WaitFor([&] { return s->GetRecvBuffer()->GetMsgCount() == 3; }));
    EXPECT_EQ(Drain(s), (std::vector<Bytes>{a, b, c}));

    // Messages to the peer.
    std::vector<Bytes> sent;
    // Sizes run from 5 to 1848 bytes and add up to 18,530, so all twenty fit into the 50,000-byte
    // send ring even if the thread takes nothing meanwhile.
    for (int i = 0; i < 20; ++i) {
        sent.push_back(MakeMsg(static_cast<UI16>(5 + i * 97), 100, static_cast<UI8>(i)));
        ASSERT_TRUE(s->GetSendBuffer()->Write(sent.back().data()));
    }
    thread->Wake();
    for (const Bytes& m : sent) EXPECT_EQ(peer.Receive(), m);

    peer.Close();
    ASSERT_TRUE(WaitFor([&] { return pool.GetCore()->GetClosingRing()->GetCount() == 1; }));
    // The thread has closed the socket and queued the session, but it stays in use: OnDisconnect
    // and the return to the free queue wait for Update.
    EXPECT_EQ(s->GetState(), SESSION_STATE_NONE);
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    EXPECT_TRUE(s->IsInUse());
    pool.Update();
    EXPECT_FALSE(s->IsInUse());
    EXPECT_EQ(UserOf(s)->disconnects, 1);
    EXPECT_EQ(pool.GetCore()->GetFreeQueue()->GetCount(), 2);
    // Leaves time for several more passes of the thread. If one of them queued the session again,
    // the second Update would raise the count to 2.
    platform::SleepMs(30);
    pool.Update();
    EXPECT_EQ(UserOf(s)->disconnects, 1);
    thread.reset();
}

TEST(ClientNetThread, FullReceiveRingClosesTheLink) {
    TestPeer peer;
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 1000, 1000, false, false);
    // Declared after the pool, so it is destroyed first, while the sessions it works on still
    // exist.
    NClientNetThread thread;
    ASSERT_TRUE(thread.Start(&pool));
    NSession* s = ConnectPool(pool, 0, peer.port);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(peer.Accept());
    // Ten messages fill the ring exactly; nobody reads them.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(peer.Send(MakeMsg(100, 1, 0)));
    // 10 times 100 bytes is exactly the ring's 1,000, so a full ring is enough to close the link
    // without an eleventh message. The pool is never updated here, so the close does not depend on
    // the owner.
    ASSERT_TRUE(WaitFor([&] { return pool.GetCore()->GetClosingRing()->GetCount() == 1; }));
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    EXPECT_TRUE(SeesClose(peer.link));
}

TEST(ClientNetThread, BytesArrivingAfterTheOwnerEmptiedTheRingGoToItsStart) {
    // A link that keeps up touches only the first bytes of its ring, however many messages pass:
    // the block for the next bytes is taken when they arrive, not when the last ones did.
    TestPeer peer;
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 1000, 1000, false, false);
    NClientNetThread thread;
    ASSERT_TRUE(thread.Start(&pool));
    NSession* s = ConnectPool(pool, 0, peer.port);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(peer.Accept());
    const UI8* first = nullptr;
    // Sizes 60 to 228 add up to 3,600 bytes, more than three times the ring. Each message is
    // popped before the next is sent, so the ring is empty whenever new bytes arrive and each one
    // must start at the same address.
    for (int i = 0; i < 25; ++i) {
        const Bytes sent = MakeMsg(static_cast<UI16>(60 + i * 7), 1, static_cast<UI8>(i));
        ASSERT_TRUE(peer.Send(sent));
        ASSERT_TRUE(WaitFor([&] { return s->GetRecvBuffer()->GetMsgCount() == 1; })) << i;
        UI8* m = s->GetRecvBuffer()->GetMsg();
        ASSERT_NE(m, nullptr);
        if (!first) first = m;
        EXPECT_EQ(m, first) << i;
        EXPECT_EQ(Bytes(m, m + GetPacketSize(m)), sent) << i;
        s->GetRecvBuffer()->PopMsg();
    }
    EXPECT_EQ(s->GetState(), SESSION_STATE_ESTABLISHED);
}

using testsupport::ResidentPages;

TEST(ClientNetThread, AQuietLinkGivesBackTheReceivePagesOfABurstItsOwnerTook) {
    // A link that gets a burst and then nothing (a database link after the log-ins) does not keep
    // the burst's pages until its next bytes.
    TestPeer peer;
    // The first size is the receive ring's: the burst of 25 times 3000 is 75,000 bytes and fits
    // into 100,000 without being read.
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 100000, 1000, false, false);
    NClientNetThread thread;
    ASSERT_TRUE(thread.Start(&pool));
    NSession* s = ConnectPool(pool, 0, peer.port);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(peer.Accept());
    std::vector<Bytes> sent;
    Bytes burst;
    for (int i = 0; i < 25; ++i) {
        sent.push_back(MakeMsg(3000, 1, static_cast<UI8>(i)));
        burst.insert(burst.end(), sent.back().begin(), sent.back().end());
    }
    ASSERT_TRUE(peer.Send(burst));
    ASSERT_TRUE(WaitFor([&] { return s->GetRecvBuffer()->GetMsgCount() == sent.size(); }));
    const UI8* start = s->GetRecvBuffer()->GetMsg();
    ASSERT_NE(start, nullptr);
    // The first message starts kHeadRoom bytes into the storage, so the measured span begins
    // before it and covers the whole block.
    const UI8* storage = start - NRecvBuffer::kHeadRoom;
    const size_t span = NRecvBuffer::kHeadRoom + 100000;
    // Shows that the burst really occupied memory before its release is tested. With 4,096-byte
    // pages, 75,000 bytes fill at least 18.
    EXPECT_GE(ResidentPages(start, burst.size()), burst.size() / size_t(sysconf(_SC_PAGESIZE)));
    EXPECT_EQ(Drain(s), sent);
    // Two pages are added because a range that is not aligned to pages can touch a partial one at
    // each end.
    const size_t kept = NRingStorage::kKeptBytes / size_t(sysconf(_SC_PAGESIZE)) + 2;
    // The pages are given back on the network thread some time after the drain, hence the wait.
    EXPECT_TRUE(WaitFor([&] { return ResidentPages(storage, span) <= kept; }))
        << ResidentPages(storage, span) << " pages";
    // and the link still carries what comes next, at its start
    const Bytes next = MakeMsg(200, 2, 7);
    ASSERT_TRUE(peer.Send(next));
    ASSERT_TRUE(WaitFor([&] { return s->GetRecvBuffer()->GetMsgCount() == 1; }));
    EXPECT_EQ(s->GetRecvBuffer()->GetMsg(), start);
    EXPECT_EQ(Drain(s), std::vector<Bytes>{next});
}

TEST(ClientNetThread, StoppingDisconnectsEverySession) {
    TestPeer peer;
    NSessionPool pool = BuildSessionSet<CountingUser>(2, 50000, 50000, false, false);
    auto thread = std::make_unique<NClientNetThread>();
    ASSERT_TRUE(thread->Start(&pool));
    NSession* s = ConnectPool(pool, 1, peer.port);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(WaitFor([&] { return s->GetState() == SESSION_STATE_ESTABLISHED; }));
    // Destroying the thread ends its work before returning, so the socket can be checked without
    // waiting.
    thread.reset();
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    EXPECT_TRUE(SeesClose(peer.link));
}

TEST(Listener, PausedListenerClosesNewLinksAndAcceptsAgainAfterOpen) {
    NSessionPool pool = BuildSessionSet<CountingUser>(4, 50000, 50000, false, false);
    NListener listener;
    ASSERT_TRUE(listener.Start(&pool, 0));
    EXPECT_FALSE(listener.Start(&pool, 0));
    ASSERT_TRUE(listener.SetBindAddress("127.0.0.1"));
    EXPECT_EQ(listener.GetListenState(), LISTEN_STATE_CLOSED);
    // Two commands in quick succession: both are carried out, in order.
    listener.Open();
    listener.Pause();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_PAUSED; }));
    const UI16 port = listener.GetBoundPort();
    // The port also proves the order of the two commands: a Pause without a successful Open before
    // it would leave the port 0.
    ASSERT_NE(port, 0);  // paused, the socket stays open
    NSessionPoolCore& core = *pool.GetCore();

    // The link is accepted and reset at once: the dial sees the reset, or connects and then it.
    platform::ConnectStatus st;
    platform::SocketHandle refused = Dial(port, &st);
    EXPECT_TRUE(refused == platform::kNoSocket || SeesClose(refused));
    // Gives a session queued by mistake time to show up in the counts below.
    platform::SleepMs(20);
    EXPECT_EQ(core.GetNewQueue()->GetCount(), 0);
    EXPECT_EQ(core.GetFreeQueue()->GetCount(), 4);

    listener.Open();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_ACCEPTING; }));
    EXPECT_EQ(listener.GetBoundPort(), port);  // the same socket
    platform::SocketHandle c1 = Dial(port);
    ASSERT_NE(c1, platform::kNoSocket);
    ASSERT_TRUE(WaitFor([&] { return core.GetNewQueue()->GetCount() == 1; }));
    NSession* s = pool.GetSession(0);
    EXPECT_EQ(s->GetState(), SESSION_STATE_ATTACHED);
    EXPECT_STREQ(s->GetIP(), "127.0.0.1");

    // With no free session left a new link is closed at once.
    for (int i = 1; i < 4; ++i) core.TakeByIndex(i);
    platform::SocketHandle c2 = Dial(port);
    EXPECT_TRUE(c2 == platform::kNoSocket || SeesClose(c2));

    listener.Close();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_CLOSED; }));
    EXPECT_EQ(listener.GetBoundPort(), 0);
    // Only the status matters, since a closed port has to refuse the dial.
    Dial(port, &st);
    EXPECT_EQ(st, platform::ConnectStatus::Failed);
    listener.Stop();
    EXPECT_FALSE(listener.IsStarted());
    for (platform::SocketHandle h : {refused, c1, c2}) platform::CloseSocketHandle(h);
}

// The owner's update runs at any moment of an accept: the session it hands over is attached.
TEST(Listener, AnAcceptedSessionReachesTheOwnersUpdateOnlyOnceAttached) {
    class SeeingUser : public NSessionUser {
    public:
        void OnConnect() override {
            NSession* s = GetSession();
            // Runs inside the owner's Update, so it sees the session exactly as the listener
            // handed it over. A missing state or address means that it was published too early.
            if (s->GetState() == SESSION_STATE_NONE || std::strcmp(s->GetIP(), "127.0.0.1") != 0) ++unattached;
            ++connects;
        }
        std::atomic<int> connects{0};
        std::atomic<int> unattached{0};
    };
    constexpr int kLinks = 8;
    NSessionPool pool = BuildSessionSet<SeeingUser>(kLinks, 50000, 50000, false, false);
    NListener listener;
    ASSERT_TRUE(listener.Start(&pool, 0));
    ASSERT_TRUE(listener.SetBindAddress("127.0.0.1"));
    listener.Open();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_ACCEPTING; }));
    std::atomic<bool> updating{true};
    // Updates without pausing, so that an update can fall between any two steps of an accept.
    std::thread owner([&] {
        while (updating) pool.Update();
    });
    std::vector<platform::SocketHandle> links;
    for (int i = 0; i < kLinks; ++i) links.push_back(Dial(listener.GetBoundPort()));
    // Adds up one counter over all sessions; the pointer to member selects which.
    auto seen = [&](auto field) {
        int n = 0;
        for (int i = 0; i < kLinks; ++i) n += (static_cast<SeeingUser*>(pool.GetUser(i))->*field).load();
        return n;
    };
    // EXPECT and not ASSERT: an early return would destroy a thread that has not been joined,
    // which ends the program.
    EXPECT_TRUE(WaitFor([&] { return seen(&SeeingUser::connects) == kLinks; }));
    updating = false;
    owner.join();
    EXPECT_EQ(seen(&SeeingUser::unattached), 0);
    listener.Stop();
    for (platform::SocketHandle h : links) platform::CloseSocketHandle(h);
}

TEST(Listener, OpenThatCannotBindStaysClosed) {
    TestPeer taken;
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 50000, 50000, false, false);
    NListener listener;
    ASSERT_TRUE(listener.Start(&pool, taken.port));
    ASSERT_TRUE(listener.SetBindAddress("127.0.0.1"));
    listener.Open();
    listener.Pause();  // a marker: once it is carried out, the open was tried
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_PAUSED; }));
    // The state is paused although nothing is bound, so only the port tells whether the Open
    // worked.
    EXPECT_EQ(listener.GetBoundPort(), 0);
    listener.Close();
    listener.Open();
    listener.Close();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_CLOSED; }));
}

TEST(Listener, ABurstOfCommandsIsCarriedOutInOrderAndTheLastOneDecides) {
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 50000, 50000, false, false);
    NListener listener;
    ASSERT_TRUE(listener.Start(&pool, 0));
    ASSERT_TRUE(listener.SetBindAddress("127.0.0.1"));
    // More commands than the queue keeps: the oldest go, the latest still decide.
    for (int i = 0; i < 3 * NListener::kCommandRoom; ++i) i % 2 ? listener.Pause() : listener.Open();
    listener.Close();
    listener.Open();
    listener.Pause();
    // A paused state seen early may be one of the burst's own; the last commands leave it paused
    // on a bound socket.
    ASSERT_TRUE(WaitFor([&] {
        // Both values are needed: the state alone could come from an earlier command, and the port
        // alone could belong to an accepting listener.
        return listener.GetListenState() == LISTEN_STATE_PAUSED && listener.GetBoundPort() != 0;
    }));
    // The listener is already paused, so reaching closed shows that the Close was carried out
    // after this Pause.
    listener.Pause();
    listener.Close();
    ASSERT_TRUE(WaitFor([&] { return listener.GetListenState() == LISTEN_STATE_CLOSED; }));
    EXPECT_EQ(listener.GetBoundPort(), 0);
    listener.Stop();
    EXPECT_FALSE(listener.IsStarted());
    listener.Open();  // not started: ignored
    EXPECT_EQ(listener.GetListenState(), LISTEN_STATE_CLOSED);
}

// Stop must end every worker before it closes the set: the same object then starts again with
// a new set, and its workers serve the next link.
TEST(IocpServer, StopJoinsEveryWorkerAndTheServerStartsAgain) {
    NSessionPool pool = BuildSessionSet<CountingUser>(1, 50000, 50000, false, false);
    NIocpServer server;
    server.Stop();  // not running: nothing
    // Zero workers are refused, and so is a pool without sessions below.
    EXPECT_FALSE(server.Start(&pool, 0));
    NSessionPool empty;
    EXPECT_FALSE(server.Start(&empty, 2));
    TestPeer peer;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(server.Start(&pool, 4));
        EXPECT_FALSE(server.Start(&pool, 4));
        EXPECT_TRUE(server.IsRunning());
        platform::SocketHandle client = Dial(peer.port);
        ASSERT_NE(client, platform::kNoSocket);
        ASSERT_TRUE(peer.Accept());
        NSession* s = pool.AcceptInto(peer.link, Loopback(peer.port));
        // A handle left here would make the next round's Accept return at once without taking the
        // new link, and the peer's destructor would close a socket that it no longer owns.
        peer.link = platform::kNoSocket;  // the session's now
        ASSERT_EQ(s, pool.GetSession(0));
        pool.Update();
        ASSERT_TRUE(WaitFor([&] { return s->GetState() == SESSION_STATE_ESTABLISHED; }));

        const Bytes out = MakeMsg(3000, 5, UI8(round)), in = MakeMsg(200, 6, UI8(round));
        ASSERT_TRUE(s->GetSendBuffer()->Write(out.data()));
        server.Wake();
        Bytes got(out.size());
        ASSERT_TRUE(platform::RecvAll(client, got.data(), got.size()));
        EXPECT_EQ(got, out);
        ASSERT_TRUE(platform::SendAll(client, in.data(), in.size()));
        ASSERT_TRUE(WaitFor([&] { return s->GetRecvBuffer()->GetMsgCount() == 1; }));
        EXPECT_EQ(Drain(s), (std::vector<Bytes>{in}));

        server.Stop();
        EXPECT_FALSE(server.IsRunning());
        EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
        EXPECT_TRUE(SeesClose(client));
        platform::CloseSocketHandle(client);
        // The last pass only disconnected it; the owner gives it back.
        s->SetState(SESSION_STATE_NONE);
        // No worker is left to do this, so the test retires the session itself. Update then runs
        // OnDisconnect and frees session 0, which the next round's AcceptInto needs, as it is the
        // only one.
        pool.Retire(s);
        pool.Update();
        EXPECT_EQ(UserOf(s)->disconnects, round + 1);
        EXPECT_EQ(pool.GetCore()->GetFreeQueue()->GetCount(), 1);
    }
}

// A server object that echoes every message on the frame thread.
class EchoFrame : public NServerFrame {
public:
    // Stop has to run in this destructor: the frame thread calls the overrides below, and by the
    // time the base destructor runs, they and the counter are gone.
    ~EchoFrame() override { Stop(); }
    void DoFrame() override { ++frames; }
    void DoSession(NSession* s) override {
        NRecvBuffer* in = s->GetRecvBuffer();
        while (UI8* m = in->GetMsg()) {
            // The message is popped only after it was written, because m points into the receive
            // ring. If the send ring is full, the message stays there for a later frame.
            if (!s->GetSendBuffer()->Write(m)) break;  // the client below never lets this happen
            in->PopMsg();
        }
    }
    std::atomic<int> frames{0};
};

TEST(ServerFrame, EpollWorkersEchoInOrderAndStopDisconnectsEveryone) {
    EchoFrame server;
    server.GetPool() = BuildSessionSet<CountingUser>(4, 200000, 200000, false, false);
    server.SetFrameRate(100);
    ASSERT_TRUE(server.GetIocp().Start(&server.GetPool(), 3));
    EXPECT_FALSE(server.GetIocp().Start(&server.GetPool(), 3));
    ASSERT_TRUE(server.GetListener().Start(&server.GetPool(), 0));
    ASSERT_TRUE(server.GetListener().SetBindAddress("127.0.0.1"));
    server.GetListener().Open();
    // The listener opens on its own thread, and the port chosen by the system is known only after
    // the bind.
    ASSERT_TRUE(WaitFor([&] { return server.GetListener().GetBoundPort() != 0; }));
    ASSERT_TRUE(server.Start());

    NSessionPool client = BuildSessionSet<CountingUser>(2, 200000, 200000, false, false);
    NClientNetThread thread;
    ASSERT_TRUE(thread.Start(&client));
    NSession* s = ConnectPool(client, 0, server.GetListener().GetBoundPort());
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(WaitFor([&] {
        // The update belongs inside the wait, because the session is marked in use only by it.
        client.Update();
        return s->IsInUse() && s->GetState() == SESSION_STATE_ESTABLISHED;
    }));

    // 400 messages of many sizes, at most about 100 KB in flight.
    std::vector<Bytes> sent, got;
    size_t inFlight = 0, next = 0;
    // Spreads the sizes between 5 and 12,004 bytes: message 1 has 7,924 and message 2 has 3,843.
    for (int i = 0; i < 400; ++i) sent.push_back(MakeMsg(static_cast<UI16>(5 + (i * 7919) % 12000), 3, UI8(i)));
    const UI32 start = platform::GetMilliseconds();
    while (got.size() < sent.size() && platform::GetMilliseconds() - start < 20000) {
        // Counts bytes sent but not yet echoed back. Kept under 100,000, they fit into any one of
        // the 200,000-byte rings, so no write fails even if one side stalls.
        while (next < sent.size() && inFlight + sent[next].size() < 100000) {
            ASSERT_TRUE(s->GetSendBuffer()->Write(sent[next].data()));
            inFlight += sent[next++].size();
        }
        thread.Wake();
        for (Bytes& m : Drain(s)) {
            // The size is subtracted before the move, which leaves m without its bytes.
            inFlight -= m.size();
            got.push_back(std::move(m));
        }
        platform::SleepMs(1);
    }
    ASSERT_EQ(got.size(), sent.size());
    // Compared with == so that a mismatch does not print the contents of 400 messages.
    EXPECT_TRUE(got == sent);
    EXPECT_GT(server.frames, 0);
    EXPECT_NE(server.GetIocp().GetHeartbeat(), 0u);

    NSession* served = server.GetPool().GetSession(0);
    EXPECT_TRUE(served->IsInUse());
    EXPECT_EQ(UserOf(served)->connects, 1);
    server.Stop();
    EXPECT_FALSE(server.GetIocp().IsRunning());
    EXPECT_EQ(served->GetSocket(), platform::kNoSocket);
    // The client learns of the stop only through its closed link: its network thread queues the
    // session, and Update retires it.
    ASSERT_TRUE(WaitFor([&] {
        client.Update();
        return !s->IsInUse();
    }));
    EXPECT_EQ(UserOf(s)->disconnects, 1);
}

// Counts frames at the fake clock's ticks; the first frame takes 120 ms.
class TimedFrame : public NServerFrame {
public:
    // Stops the frame thread while DoFrame and the tick list still exist.
    ~TimedFrame() override { Stop(); }
    void DoFrame() override {
        ticks.push_back(platform::GetMilliseconds());
        if (ticks.size() == 1) platform::AdvanceFakeClock(120);
        // Set last, so whoever sees count reach a number knows that the tick is stored and the
        // clock already moved.
        count = static_cast<int>(ticks.size());
    }
    std::vector<UI32> ticks;  // written by the frame thread, read once it waits
    std::atomic<int> count{0};
};

TEST(ServerFrame, FramesThatFallBehindRunBackToBack) {
    platform::SetFakeClock(1000);
    {
        // The inner block destroys the server before the fake clock is cleared, so its thread
        // never sees the time jump.
        TimedFrame server;
        EXPECT_EQ(server.GetFrameRate(), 20);
        ASSERT_TRUE(server.Start());
        platform::SleepMs(30);
        EXPECT_EQ(server.count, 0);
        // At 20 frames a second the deadlines are 1050, 1100, 1150 and 1200. The first frame
        // starts at 1050 and moves the clock to 1170, so the two missed deadlines run at once,
        // both at 1170.
        platform::AdvanceFakeClock(50);  // the first deadline
        ASSERT_TRUE(WaitFor([&] { return server.count == 3; }));
        platform::SleepMs(50);
        EXPECT_EQ(server.count, 3);  // the fourth deadline is 1,200
        platform::AdvanceFakeClock(30);
        ASSERT_TRUE(WaitFor([&] { return server.count == 4; }));
        // Ends the frame thread before the plain vector is read.
        server.Stop();
        EXPECT_EQ(server.ticks, (std::vector<UI32>{1050, 1170, 1170, 1200}));
    }
    platform::ClearFakeClock();
}

}  // namespace
