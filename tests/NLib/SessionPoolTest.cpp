/*
 * Runs the session pool and its sessions through their life cycle and checks every hand-over
 * between the steps. A taken session leaves the free queue for the new queue, an update pass puts
 * it in use, and retiring it fills the closing ring, which a later pass empties back to the free
 * queue. The pool tests call Update by hand, so the queue counts can be read between two passes.
 * The connection tests use real loopback sockets but a fake clock, so time limits are reached by
 * advancing the clock, not by waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NSessionPool.h"
#include "platform/Clock.h"
#include "platform/Poller.h"
#include "platform/Socket.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// Counts the callbacks, so a test can tell a session handed over once from one handed over twice.
class CountingUser : public NSessionUser {
public:
    void OnConnect() override { ++connects; }
    void OnDisconnect() override { ++disconnects; }
    int connects = 0;
    int disconnects = 0;
};

// The cast holds only for sessions from MakePool, which builds the set with CountingUser.
CountingUser* UserOf(NSession* s) { return static_cast<CountingUser*>(s->GetUser()); }

// With the default of two sessions, indexes 0 and 1 exist and 2 is the first one out of range.
NSessionPool MakePool(SI32 count = 2, UI32 ring = 4096) {
    return BuildSessionSet<CountingUser>(count, ring, ring, false, false);
}

// The fake clock for the tests that time connects; far from 0, the last close time of a new
// session.
struct FakeClock {
    // At 5,000,000 ms a close time of 0 lies far more than 600 ms back, so the first connect
    // attempt is not held off by the gap between attempts.
    FakeClock() { platform::SetFakeClock(5000000); }
    // Done in the destructor so that the clock is also released when an ASSERT leaves the test
    // early.
    ~FakeClock() { platform::ClearFakeClock(); }
};

TEST(SessionPool, BuildPairsSessionsUsersAndSlotsInOrder) {
    NSessionPool pool = MakePool(3);
    ASSERT_EQ(pool.GetCount(), 3);
    std::vector<SI32> order;
    pool.ForEachSession([&](NSession* s) { order.push_back(s->GetIndex()); });
    EXPECT_EQ(order, (std::vector<SI32>{0, 1, 2}));
    for (SI32 i = 0; i < 3; ++i) {
        NSession* s = pool.GetSession(i);
        ASSERT_NE(s, nullptr);
        // User ids count from 1 while session indexes count from 0: session 2 has user 3.
        EXPECT_EQ(s->GetUser()->GetUserId(), i + 1);
        EXPECT_EQ(s->GetUser()->GetSession(), s);
        EXPECT_EQ(s->GetUser()->GetSendBuffer(), s->GetSendBuffer());
        EXPECT_EQ(s->GetRecvBuffer()->GetRingSize(), 4096u);
        EXPECT_EQ(s->GetState(), SESSION_STATE_NONE);
        EXPECT_FALSE(s->IsInUse());
    }
    EXPECT_EQ(pool.GetSession(3), nullptr);
    EXPECT_EQ(pool.GetSession(-1), nullptr);
    // A new pool has all its sessions on the free side. The closing ring has one place per
    // session, which is enough as long as a session is queued there at most once.
    EXPECT_EQ(pool.GetCore()->GetFreeQueue()->GetCount(), 3);
    EXPECT_EQ(pool.GetCore()->GetClosingRing()->GetCapacity(), 3u);
    EXPECT_EQ(pool.GetSlotTable()->GetUsedQueue()->GetCount(), 3);

    // A count that cannot be built, here 0 and 65,537, gives a pool without sessions instead of a
    // partly built one.
    EXPECT_EQ(MakePool(0).GetCount(), 0);
    EXPECT_EQ(MakePool(65537).GetCount(), 0);
    pool.Release();
    EXPECT_EQ(pool.GetSession(0), nullptr);
}

// Follows session 0 through two full turns. Between the calls to Update only the queues change;
// the in-use flag and the user callbacks change in the pass itself.
TEST(SessionPool, UpdateHandsOverAndGivesBackOnTheOwnersThread) {
    NSessionPool pool = MakePool();
    NSessionPoolCore& core = *pool.GetCore();
    NSession* s = core.TakeFree();
    ASSERT_EQ(s, pool.GetSession(0));
    EXPECT_EQ(core.GetNewQueue()->GetCount(), 1);
    EXPECT_FALSE(s->IsInUse());
    // The keys are changed after the take and before the pass, so the start key checked below has
    // to come from the update pass.
    s->GetCoderB().SetKey(0, 0);

    pool.Update();
    EXPECT_TRUE(s->IsInUse());
    EXPECT_EQ(UserOf(s)->connects, 1);
    EXPECT_EQ(core.GetUsedQueue()->GetCount(), 1);
    EXPECT_EQ(s->GetCoderB().GetKeyA(), kCoderBStartKey.uiKeyA);
    EXPECT_EQ(s->GetCoderB().GetKeyB(), kCoderBStartKey.uiKeyB);

    // Retired twice before the update pass: given back once.
    pool.Retire(s);
    pool.Retire(s);
    // The second Retire adds no entry, and the session stays in use until the pass handles the
    // ring.
    EXPECT_EQ(core.GetClosingRing()->GetCount(), 1u);
    EXPECT_TRUE(s->IsInUse());
    pool.Update();
    EXPECT_FALSE(s->IsInUse());
    EXPECT_EQ(UserOf(s)->disconnects, 1);
    EXPECT_EQ(core.GetUsedQueue()->GetCount(), 0);
    EXPECT_EQ(core.GetFreeQueue()->GetCount(), 2);
    // A pass that finds the closing ring empty must not call OnDisconnect again.
    pool.Update();
    EXPECT_EQ(UserOf(s)->disconnects, 1);

    // A free session is not given back again.
    pool.Retire(s);
    EXPECT_EQ(core.GetClosingRing()->GetCount(), 0u);

    // The same session taken again goes through a whole turn once more.
    ASSERT_EQ(core.TakeByIndex(0), s);
    pool.Update();
    pool.Retire(s);
    pool.Update();
    EXPECT_EQ(UserOf(s)->connects, 2);
    EXPECT_EQ(UserOf(s)->disconnects, 2);
    EXPECT_EQ(core.GetFreeQueue()->GetCount(), 2);
}

// One pass has to hand the session over and then give it back. Both counters reach 1, so the user
// sees OnConnect paired with OnDisconnect even though the session was retired before it was ever
// in use.
TEST(SessionPool, SessionThatFailsWhileNewComesBackToTheFreeSide) {
    NSessionPool pool = MakePool();
    NSessionPoolCore& core = *pool.GetCore();
    NSession* s = core.TakeByIndex(1);
    ASSERT_EQ(s, pool.GetSession(1));
    s->SetState(SESSION_STATE_NONE);
    pool.Retire(s);  // before any update pass
    pool.Update();
    EXPECT_FALSE(s->IsInUse());
    EXPECT_EQ(UserOf(s)->connects, 1);
    EXPECT_EQ(UserOf(s)->disconnects, 1);
    EXPECT_EQ(core.GetFreeQueue()->GetCount(), 2);
    EXPECT_EQ(core.GetUsedQueue()->GetCount(), 0);
    EXPECT_EQ(core.GetClosingRing()->GetCount(), 0u);
}

// A session can be taken only from the free queue. Waiting in the new queue and being in use both
// make TakeByIndex answer null, as does an index outside 0 to 1.
TEST(SessionPool, TakesRefuseSessionsThatAreNotFree) {
    NSessionPool pool = MakePool();
    NSessionPoolCore& core = *pool.GetCore();
    EXPECT_EQ(core.TakeByIndex(2), nullptr);
    EXPECT_EQ(core.TakeByIndex(-1), nullptr);
    ASSERT_NE(core.TakeByIndex(0), nullptr);
    EXPECT_EQ(core.TakeByIndex(0), nullptr);  // waiting in the new queue
    pool.Update();
    EXPECT_EQ(core.TakeByIndex(0), nullptr);  // in use
    // Session 0 is in use, so the queue holds only session 1; the next take finds it empty and
    // gets null.
    EXPECT_EQ(core.TakeFree(), pool.GetSession(1));
    EXPECT_EQ(core.TakeFree(), nullptr);
}

// CLOSING is accepted only from a state other than NONE. Otherwise a late close would mark a
// session that nobody holds.
TEST(SessionPool, ClosingStateIsIgnoredOnAFreeSession) {
    NSessionPool pool = MakePool();
    NSession* s = pool.GetSession(0);
    s->SetState(SESSION_STATE_CLOSING);
    EXPECT_EQ(s->GetState(), SESSION_STATE_NONE);
    s->SetState(SESSION_STATE_ESTABLISHED);
    s->SetState(SESSION_STATE_CLOSING);
    EXPECT_EQ(s->GetState(), SESSION_STATE_CLOSING);
}

// Walks through the refusals: 2 for a session whose state is not NONE, 3 for one that is in use, 4
// for an address that cannot be used. An index out of range leaves the error value alone, so a
// caller has to set it beforehand to notice that case.
TEST(SessionPool, ConnectReportsWhyItGaveNoSession) {
    FakeClock clock;
    NSessionPool pool = MakePool();
    SI32 error = -1;
    EXPECT_EQ(pool.Connect(2, "127.0.0.1", 1, &error), nullptr);
    EXPECT_EQ(error, -1);  // out of range: not written

    NSession* s = pool.GetSession(0);
    s->SetState(SESSION_STATE_ESTABLISHED);
    EXPECT_EQ(pool.Connect(0, "127.0.0.1", 1, &error), nullptr);
    EXPECT_EQ(error, 2);
    // The refusal comes before a socket is made, so there is nothing to clean up.
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    s->SetState(SESSION_STATE_NONE);

    pool.GetCore()->TakeByIndex(0);
    pool.Update();
    EXPECT_EQ(pool.Connect(0, "127.0.0.1", 1, &error), nullptr);
    EXPECT_EQ(error, 3);

    EXPECT_EQ(pool.Connect(1, "1.2.3.x", 1, &error), nullptr);
    EXPECT_EQ(error, 4);
    // The error pointer is optional: a null one is accepted along with a null host.
    EXPECT_EQ(pool.Connect(1, nullptr, 1, nullptr), nullptr);
}

TEST(Session, AddressesAreResolvedOnlyForNames) {
    std::vector<std::string> asked;
    // The resolver is shared by the whole process and this one holds a reference to the local
    // list, so it has to be removed before the test ends.
    platform::SetHostResolver([&](const char* name, uint32_t* out) {
        asked.push_back(name);
        if (std::string(name) != "localhost") return false;
        return platform::ParseDottedV4("127.0.0.1", out);
    });
    NSession s;
    struct Case {
        const char* host;
        bool ok;
    } cases[] = {{"127.0.0.1", true}, {"10.0.0.255", true}, {"1host.example", false}, {"255.255.255.256", false},
                 {"localhost", true}, {"nosuch.example", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(s.SetAddress(c.host, 5700), c.ok) << c.host;
    platform::SetHostResolver({});
    // Five of the seven hosts never reach the resolver. A text that starts with a digit is read as
    // a dotted address or refused, as with 1host.example, and an empty one is refused at once.
    EXPECT_EQ(asked, (std::vector<std::string>{"localhost", "nosuch.example"}));
    // A failed resolution keeps the texts and the port it was given.
    platform::SetHostResolver([](const char*, uint32_t*) { return false; });
    EXPECT_FALSE(s.SetAddress("gone.example", 5800));
    platform::SetHostResolver({});
    EXPECT_STREQ(s.GetIP(), "gone.example");
    EXPECT_EQ(s.GetPort(), 5800);

    ASSERT_TRUE(s.SetAddress("localhost", 6400));
    EXPECT_STREQ(s.GetIP(), "localhost");
    EXPECT_STREQ(s.GetAddressText(), "localhost");
    // The peer address keeps the port in network byte order, while GetPort answers in host order.
    EXPECT_EQ(s.GetPeerAddress().port, platform::HostToNet16(6400));
    char dotted[32];
    platform::FormatDottedV4(s.GetPeerAddress().addr, dotted, sizeof dotted);
    EXPECT_STREQ(dotted, "127.0.0.1");

    // The texts keep at most 63 characters.
    std::string longName(100, '9');
    // The name starts with a digit, so it is refused without a lookup, yet its shortened text is
    // still stored.
    EXPECT_FALSE(s.SetAddress(longName.c_str(), 1));
    EXPECT_EQ(std::string(s.GetIP()).size(), 63u);
}

TEST(Session, AttachTakesTheDottedPeerAndRefusesABusySession) {
    NSessionPool pool = MakePool();
    NSession* s = pool.GetSession(0);
    platform::SocketHandle a = platform::CreateTcpSocket();
    platform::SockAddrV4 peer;
    peer.family = platform::kFamilyIPv4;
    ASSERT_TRUE(platform::ParseDottedV4("192.168.100.200", &peer.addr));
    // After a successful Attach the session owns the socket and closes it later. The refused
    // socket b stays with the caller, so the test closes it itself.
    ASSERT_TRUE(s->Attach(a, peer));
    EXPECT_EQ(s->GetState(), SESSION_STATE_ATTACHED);
    EXPECT_STREQ(s->GetAddressText(), "192.168.100.200");
    EXPECT_STREQ(s->GetIP(), "192.168.100.200");
    EXPECT_EQ(s->GetSocket(), a);

    platform::SocketHandle b = platform::CreateTcpSocket();
    EXPECT_FALSE(s->Attach(b, peer));
    EXPECT_EQ(s->GetSocket(), a);
    platform::CloseSocketHandle(b);

    // Changing the address of a busy session closes it.
    EXPECT_FALSE(s->SetAddress("127.0.0.1", 1));
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    EXPECT_EQ(s->GetState(), SESSION_STATE_CLOSING);
    // SetAddress has already closed the socket, so Disconnect finds nothing to close and answers
    // false.
    EXPECT_FALSE(s->Disconnect());
}

// A loopback peer that never answers: its accept queue is held full by one connection.
struct SilentPeer {
    SilentPeer() {
        platform::SockAddrV4 any;
        any.family = platform::kFamilyIPv4;
        platform::ParseDottedV4("127.0.0.1", &any.addr);
        // The backlog of 0 keeps the accept queue as short as possible, so the filler alone can
        // occupy it. The port is not chosen here, so it is read back below.
        listener = platform::OpenListenSocket(any, 0);
        platform::SockAddrV4 local;
        platform::GetLocalAddress(listener, &local);
        port = platform::NetToHost16(local.port);
        filler = platform::CreateTcpSocket();
        platform::SetBlocking(filler, false);
        local.addr = any.addr;
        // Waits at most 100 polls of 10 ms, about one second, for the filler to be connected;
        // until then the queue is not yet full.
        for (int i = 0; i < 100 && platform::ConnectStep(filler, local) == platform::ConnectStatus::Pending; ++i) {
            platform::PollEntry e{filler, false, true};
            platform::PollSockets(&e, 1, 10);
        }
    }
    ~SilentPeer() {
        platform::CloseSocketHandle(filler);
        platform::CloseSocketHandle(listener);
    }
    platform::SocketHandle listener, filler;
    UI16 port = 0;
};

TEST(Session, ConnectAttemptsKeepTheGapAndGiveUpAfterSevenSeconds) {
    FakeClock clock;
    SilentPeer peer;
    NSessionPool pool = MakePool();
    NSession* s = pool.GetSession(0);
    SI32 error = 0;
    ASSERT_EQ(pool.Connect(0, "127.0.0.1", peer.port, &error), nullptr);
    // Error 5 means that the attempt is still running: no session is returned, but the socket is
    // kept and a later call carries on with it.
    EXPECT_EQ(error, 5);
    EXPECT_TRUE(s->IsConnecting());
    platform::SocketHandle first = s->GetSocket();
    ASSERT_NE(first, platform::kNoSocket);

    // During the attempt a new address changes nothing.
    EXPECT_TRUE(s->SetAddress("10.9.8.7", 99));
    EXPECT_STREQ(s->GetIP(), "127.0.0.1");
    EXPECT_EQ(s->GetPort(), peer.port);

    // At 6,999 ms the same socket is still waiting. One more millisecond makes 7,000, which is
    // over the limit, so the next TryConnect closes it and notes the close time.
    platform::AdvanceFakeClock(6999);
    EXPECT_FALSE(s->TryConnect());
    EXPECT_EQ(s->GetSocket(), first);
    platform::AdvanceFakeClock(1);
    EXPECT_FALSE(s->TryConnect());  // more than 6,999 ms: abandoned
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    EXPECT_FALSE(s->IsConnecting());
    EXPECT_EQ(s->GetLastCloseTime(), platform::GetMilliseconds());
    EXPECT_EQ(s->GetState(), SESSION_STATE_NONE);

    // Within 600 ms of the close no socket is even made.
    platform::AdvanceFakeClock(599);
    EXPECT_FALSE(s->TryConnect());
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    // Now exactly 600 ms have passed since the close, which is enough for a new socket.
    platform::AdvanceFakeClock(1);
    EXPECT_FALSE(s->TryConnect());
    EXPECT_NE(s->GetSocket(), platform::kNoSocket);
    EXPECT_TRUE(s->IsConnecting());
    s->Disconnect();
    EXPECT_FALSE(s->IsConnecting());
}

// Closing runs on the network threads, where no box may show: a failure is logged instead.
TEST(Session, AFailedCloseOfAConnectAttemptIsLogged) {
    // The folder and the main object have to exist before the close, since the log file is
    // expected below this folder's Config directory.
    testsupport::TempGameFolder folder;
    folder.MakeDir("Config");
    testsupport::TestMainObject main;
    FakeClock clock;
    SilentPeer peer;
    NSessionPool pool = MakePool();
    NSession* s = pool.GetSession(0);
    SI32 error = 0;
    ASSERT_EQ(pool.Connect(0, "127.0.0.1", peer.port, &error), nullptr);
    ASSERT_TRUE(s->IsConnecting());
    EXPECT_FALSE(folder.Exists("Config/ErrorLog.log"));

    // The socket vanishes under the attempt, so it cannot be put back into blocking mode.
    ASSERT_TRUE(platform::CloseSocketHandle(s->GetSocket()));
    // Disconnect still succeeds and forgets the handle; the failure shows only in the log, with
    // the method name and the peer address.
    EXPECT_TRUE(s->Disconnect());
    EXPECT_FALSE(s->IsConnecting());
    EXPECT_EQ(s->GetSocket(), platform::kNoSocket);
    const std::string log = folder.Read("Config/ErrorLog.log");
    EXPECT_NE(log.find("NSession::CloseSocket"), std::string::npos) << log;
    EXPECT_NE(log.find("127.0.0.1"), std::string::npos) << log;
}

TEST(Session, ConnectToAListeningPeerAttachesTheSession) {
    FakeClock clock;
    platform::SockAddrV4 any;
    any.family = platform::kFamilyIPv4;
    platform::ParseDottedV4("127.0.0.1", &any.addr);
    platform::SocketHandle listener = platform::OpenListenSocket(any, 4);
    platform::SockAddrV4 local;
    platform::GetLocalAddress(listener, &local);

    NSessionPool pool = MakePool();
    NSession* got = nullptr;
    SI32 error = 0;
    // The kernel needs real time to complete the connection, so the loop really sleeps, up to 200
    // times 1 ms. The fake clock stands still meanwhile, so the seven-second limit cannot end the
    // attempt.
    for (int i = 0; i < 200 && !got; ++i) {
        got = pool.Connect(1, "127.0.0.1", platform::NetToHost16(local.port), &error);
        if (!got) {
            ASSERT_EQ(error, 5);
            platform::SleepMs(1);
        }
    }
    ASSERT_EQ(got, pool.GetSession(1));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(got->GetState(), SESSION_STATE_ATTACHED);
    EXPECT_FALSE(got->IsConnecting());
    // A completed connect queues the session as new, just as a take does; it is not in use before
    // the next update pass.
    EXPECT_EQ(pool.GetCore()->GetNewQueue()->GetCount(), 1);
    char text[32];
    ASSERT_TRUE(got->GetLocalAddressText(text, sizeof text));
    EXPECT_STREQ(text, "127.0.0.1");
    EXPECT_EQ(pool.Connect(1, "127.0.0.1", 1, &error), nullptr);
    EXPECT_EQ(error, 2);
    platform::CloseSocketHandle(listener);
}

}  // namespace
