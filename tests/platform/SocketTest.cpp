/*
 * Runs the socket and poller wrappers over real loopback connections. Listener opens a port chosen
 * by the system, ConnectWithin brings a client socket to it in non-blocking steps, and
 * Listener::Accept yields the other end. Tests then send, receive, close or reset one end and
 * check the status seen at the other. The poller tests cover the wake-up event and the epoll set,
 * whose one-shot members must be re-armed after a report. Sockets made or accepted in a test are
 * closed by that test; the listening one closes itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Poller.h"
#include "platform/Socket.h"

using namespace platform;

namespace {

// Takes the port in host order and stores it in network order. Port 0 asks the system for a free
// one.
SockAddrV4 Loopback(uint16_t port) {
    SockAddrV4 a;
    a.family = kFamilyIPv4;
    a.port = HostToNet16(port);
    EXPECT_TRUE(ParseDottedV4("127.0.0.1", &a.addr));
    return a;
}

// A listening socket on a free loopback port.
struct Listener {
    Listener() {
        s = OpenListenSocket(Loopback(0), 16);
        SockAddrV4 local;
        EXPECT_NE(s, kNoSocket);
        // The socket was bound to port 0, so the port really assigned has to be asked for before a
        // client can connect.
        EXPECT_TRUE(GetLocalAddress(s, &local));
        port = NetToHost16(local.port);
    }
    ~Listener() { CloseSocketHandle(s); }
    // Tries up to 200 times with a 10 ms wait, about 2 s, then gives kNoSocket. The caller owns
    // the returned socket and must close it.
    SocketHandle Accept() {
        for (int i = 0; i < 200; ++i) {
            PollEntry e{s, true, false};
            PollSockets(&e, 1, 10);
            SocketHandle a = kNoSocket;
            if (AcceptOne(s, &a, nullptr) == AcceptStatus::Accepted) return a;
        }
        return kNoSocket;
    }
    SocketHandle s;
    uint16_t port = 0;
};

// Connects with non-blocking steps, at most about two seconds.
ConnectStatus ConnectWithin(SocketHandle c, const SockAddrV4& to) {
    // The socket stays non-blocking after the return, also on success; a caller that wants
    // blocking calls must switch it back.
    EXPECT_TRUE(SetBlocking(c, false));
    for (int i = 0; i < 200; ++i) {
        ConnectStatus st = ConnectStep(c, to);
        if (st != ConnectStatus::Pending) return st;
        // A connect in progress shows its end by the socket becoming writable, so that is what is
        // waited for between steps.
        PollEntry e{c, false, true};
        PollSockets(&e, 1, 10);
    }
    // Still pending here means that the time ran out.
    return ConnectStatus::Pending;
}

TEST(Socket, NonBlockingConnectSendReceiveAndPeerClose) {
    Listener l;
    SocketHandle c = CreateTcpSocket();
    ASSERT_NE(c, kNoSocket);
    ASSERT_EQ(ConnectWithin(c, Loopback(l.port)), ConnectStatus::Connected);
    // Asking again on an established link still says connected.
    EXPECT_EQ(ConnectStep(c, Loopback(l.port)), ConnectStatus::Connected);
    SocketHandle a = l.Accept();
    ASSERT_NE(a, kNoSocket);

    char buf[16];
    size_t n = 0;
    // Nothing has been sent yet, so an empty link must answer WouldBlock and not Closed.
    EXPECT_EQ(RecvSome(a, buf, sizeof buf, &n), IoStatus::WouldBlock);
    EXPECT_EQ(SendSome(c, "hello", 5, &n), IoStatus::Done);
    EXPECT_EQ(n, 5u);
    PollEntry e{a, true, false};
    EXPECT_EQ(PollSockets(&e, 1, 1000), 1);
    EXPECT_TRUE(e.readable);
    EXPECT_EQ(RecvSome(a, buf, sizeof buf, &n), IoStatus::Done);
    EXPECT_EQ(std::string(buf, n), "hello");

    CloseSocketHandle(c);
    // The peer's close also makes a socket readable; the receive that follows then reports Closed.
    EXPECT_EQ(PollSockets(&e, 1, 1000), 1);
    EXPECT_EQ(RecvSome(a, buf, sizeof buf, &n), IoStatus::Closed);
    // Writing to a link the peer closed fails without a signal ending the process.
    IoStatus st = IoStatus::Done;
    // The first sends may still succeed, because the peer's reset has to come back before the
    // system reports the link as broken. Hence up to 100 tries, 1 ms apart.
    for (int i = 0; i < 100 && st != IoStatus::Failed; ++i) {
        st = SendSome(a, "x", 1, &n);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(st, IoStatus::Failed);
    CloseSocketHandle(a);
}

TEST(Socket, ConnectToClosedPortFails) {
    uint16_t port;
    {
        // The inner scope closes the listener again, which leaves a port number that nobody
        // listens on.
        Listener l;
        port = l.port;
    }
    SocketHandle c = CreateTcpSocket();
    EXPECT_EQ(ConnectWithin(c, Loopback(port)), ConnectStatus::Failed);
    CloseSocketHandle(c);
}

TEST(Socket, LingerResetMakesThePeerSeeAReset) {
    Listener l;
    SocketHandle c = CreateTcpSocket();
    ASSERT_EQ(ConnectWithin(c, Loopback(l.port)), ConnectStatus::Connected);
    SocketHandle a = l.Accept();
    // Must be set before the close: the link then ends with a reset, and the peer sees Failed
    // where an ordinary close gives Closed.
    ASSERT_TRUE(SetLingerReset(a));
    CloseSocketHandle(a);
    PollEntry e{c, true, false};
    PollSockets(&e, 1, 1000);
    char b;
    size_t n;
    EXPECT_EQ(RecvSome(c, &b, 1, &n), IoStatus::Failed);
    CloseSocketHandle(c);
}

TEST(Socket, BlockingWholeBufferHelpers) {
    Listener l;
    SocketHandle c = CreateTcpSocket();
    ASSERT_EQ(ConnectWithin(c, Loopback(l.port)), ConnectStatus::Connected);
    // ConnectWithin left the socket non-blocking, while SendAll is tested here on a blocking one.
    ASSERT_TRUE(SetBlocking(c, true));
    SocketHandle a = l.Accept();
    std::vector<char> out(1 << 20), in(out.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(i * 7);
    // Sending needs its own thread: 1 MiB can fill the socket buffers, and a blocking send would
    // then wait for a reader that never gets its turn.
    std::thread writer([&] { EXPECT_TRUE(SendAll(c, out.data(), out.size())); });
    EXPECT_TRUE(RecvAll(a, in.data(), in.size()));
    writer.join();
    EXPECT_EQ(in, out);
    CloseSocketHandle(c);
    // The peer is closed and its data used up, so even one byte cannot be had.
    EXPECT_FALSE(RecvAll(a, in.data(), 1));
    CloseSocketHandle(a);
}

TEST(Socket, ListenOnATakenPortFails) {
    Listener l;
    // Address re-use does not let two sockets listen on one port.
    EXPECT_EQ(OpenListenSocket(Loopback(l.port), 4), kNoSocket);
}

TEST(Socket, DottedTextsAndNames) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"127.0.0.1", true}, {"10.1.2.3", true}, {"255.255.255.255", true}, {"1.2.3", false},
                 {"1.2.3.256", false}, {"12abc", false}, {"", false}, {"localhost", false}};
    for (const Case& c : cases) {
        uint32_t a = 0;
        EXPECT_EQ(ParseDottedV4(c.text, &a), c.ok) << c.text;
    }
    uint32_t a = 0;
    ASSERT_TRUE(ParseDottedV4("192.168.10.200", &a));
    char text[32];
    FormatDottedV4(a, text, sizeof text);
    EXPECT_STREQ(text, "192.168.10.200");
    // Eight bytes hold seven characters and the terminator, so the text is cut after "192.168".
    FormatDottedV4(a, text, 8);
    EXPECT_STREQ(text, "192.168");

    ASSERT_TRUE(ResolveHostV4("localhost", &a));
    FormatDottedV4(a, text, sizeof text);
    // Just the "127." is checked, since the whole 127 block is loopback and the name may map to
    // any address in it.
    EXPECT_EQ(std::string(text).rfind("127.", 0), 0u) << text;
    EXPECT_FALSE(ResolveHostV4("", &a));

    std::vector<std::string> asked;
    SetHostResolver([&](const char* name, uint32_t* out) {
        asked.push_back(name);
        *out = 0x04030201;
        return true;
    });
    EXPECT_TRUE(ResolveHostV4("game.example", &a));
    EXPECT_EQ(a, 0x04030201u);
    // An empty function takes the resolver out again. It must not outlive this test, because it
    // holds a reference to the local asked.
    SetHostResolver({});
    EXPECT_EQ(asked, std::vector<std::string>{"game.example"});
}

// Signals add up to one state and not to a queue: after two of them a single Drain leaves nothing
// to wait for. Wait leaves the state as it is, and Drain tells whether there was anything to
// clear.
TEST(Poller, WakeEventCountsSignalsUntilDrained) {
    WakeEvent w;
    ASSERT_TRUE(w.IsValid());
    EXPECT_FALSE(w.Wait(0));
    EXPECT_FALSE(w.Drain());
    w.Signal();
    w.Signal();
    EXPECT_TRUE(w.Wait(0));
    EXPECT_TRUE(w.Drain());
    EXPECT_FALSE(w.Wait(0));
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        w.Signal();
    });
    EXPECT_TRUE(w.Wait(2000));
    t.join();
}

TEST(Poller, OneShotMembersReportOnceUntilRearmed) {
    EpollSet set;
    ASSERT_TRUE(set.Create());
    Listener l;
    SocketHandle c = CreateTcpSocket();
    ASSERT_EQ(ConnectWithin(c, Loopback(l.port)), ConnectStatus::Connected);
    SocketHandle a = l.Accept();
    // 77 is the key that comes back in the event; the flags ask for readable but not writable.
    ASSERT_TRUE(set.AddOneShot(a, 77, true, false));

    EpollSet::Event ev;
    EXPECT_FALSE(set.WaitOne(&ev, 0));
    size_t n;
    ASSERT_EQ(SendSome(c, "ab", 2, &n), IoStatus::Done);
    ASSERT_TRUE(set.WaitOne(&ev, 1000));
    EXPECT_EQ(ev.key, 77u);
    EXPECT_TRUE(ev.readable);
    // Unread data does not report again until the member is re-armed.
    EXPECT_FALSE(set.WaitOne(&ev, 20));
    // Re-arming also replaces the key and the flags. The two bytes are still unread, so the member
    // reports at once, now as 78 and writable too.
    ASSERT_TRUE(set.RearmOneShot(a, 78, true, true));
    ASSERT_TRUE(set.WaitOne(&ev, 1000));
    EXPECT_EQ(ev.key, 78u);
    EXPECT_TRUE(ev.readable && ev.writable);

    // A persistent wake-up event is seen by every wait until drained.
    WakeEvent quit;
    ASSERT_TRUE(set.AddPersistent(quit.Handle(), 0));
    quit.Signal();
    for (int i = 0; i < 3; ++i) {
        // The socket has used up its one report and is not re-armed, so each of these waits can
        // meet nothing but the wake-up event with key 0.
        ASSERT_TRUE(set.WaitOne(&ev, 1000));
        EXPECT_EQ(ev.key, 0u);
    }
    CloseSocketHandle(c);
    CloseSocketHandle(a);
}

}  // namespace
