// The database link's outbox against a database manager that refuses (reads nothing), then drops
// the session, then returns: what the ring could not take waits in order, what the manager never
// answered goes again on the next connection, and what it answered does not; what it applied but
// whose answer the drop lost goes again and is passed over. A stop the manager does not answer
// keeps what it had not confirmed for the next start, which sends each of them once.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "server/core/DBKept.h"
#include "tests/server/net/ServerNetFixture.h"

namespace {

using peer::Link;

// The kinds of save a person's play makes, with their records' sizes.
struct SaveKind {
    const char* name;
    UI16 type;
    UI16 size;
};
const SaveKind kKinds[] = {{"position", DBMSG_REQUEST_SETPOS, sizeof(sDBRequest_SetPos)},
                           {"money", DBMSG_REQUEST_CHANGEMONEY, sizeof(sDBRequest_ChangeMoney)},
                           {"equipment", DBMSG_REQUEST_SETEQUIPITEM, sizeof(sDBRequest_SetEquipItem)},
                           {"inventory", DBMSG_REQUEST_SETITEM, sizeof(sDBRequest_SetItem)}};

// A save record of the kind: person 42 at 8, a mark of its own at 12.
std::vector<UI8> Save(const SaveKind& kind, SI32 mark) {
    std::vector<UI8> r(kind.size, 0);
    SetPacketSize(r.data(), kind.size);
    SetPacketType(r.data(), kind.type);
    const SI32 person = 42;
    std::memcpy(r.data() + 8, &person, 4);
    std::memcpy(r.data() + 12, &mark, 4);
    return r;
}

SI32 MarkOf(const std::vector<UI8>& r) {
    SI32 mark = 0;
    std::memcpy(&mark, r.data() + 12, 4);
    return mark;
}

class DbOutbox : public servertest::ServerNetTest {
protected:
    void Connect() {
        ASSERT_TRUE(StartPeer("on db 5017 reply 5018 echo\n"));
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    // A server (again) on the same peer and folder; a short stop's wait.
    void Restart() {
        cltServerSettings settings = PeerSettings(true, false);
        settings.uiStopWaitMs = 300;
        server.reset();
        StartServer(settings);
        ASSERT_TRUE(Until([&] { return DBConnected(); }, [&] { Links(m_now); }));
    }
    cltDBManagerLink& Link0() { return *server->GetDBLink(); }
    // The clock moves on past the ping interval and the link steps until session 0's ping is answered.
    void PingAnswered() {
        m_now += 1001;
        Links(m_now);
        ASSERT_TRUE(Until([&] { return !Link0().IsPingOutstanding(0); }, [&] { Links(m_now); }));
    }
    void Send(const std::vector<UI8>& r) { ASSERT_TRUE(server->SendDBMsg(0, r.data(), r.size())); }
    // Every mark the peer received on session 0, each with how often, and their order.
    std::vector<SI32> Arrived() {
        std::vector<SI32> marks;
        for (const auto& m : Received(Link::Db0))
            if (GetPacketType(m.data()) != DBMSG_REQUEST_PING) marks.push_back(MarkOf(m));
        return marks;
    }
    size_t Count(const std::string& start) {
        size_t n = 0;
        for (const std::string& line : Lines()) n += line.rfind(start, 0) == 0;
        return n;
    }
    // Every mark made arrived once, in the order made.
    void ExpectEachOnceInOrder(const std::vector<SI32>& made) {
        const std::vector<SI32> arrived = Arrived();
        std::map<SI32, int> times;
        for (SI32 mark : arrived) ++times[mark];
        for (SI32 mark : made) EXPECT_EQ(times[mark], 1) << "save " << mark;
        EXPECT_EQ(arrived, made);
    }
    UI32 m_now = 0;
};

}  // namespace

// Saves of each kind made before the fault (answered), applied by the manager but dropped before its
// answer, while it refuses, once it dropped the session and after it returned: each arrives once,
// and in the order it was made; the applied ones are sent again and passed over.
TEST_F(DbOutbox, EverySaveMadeWhileTheManagerIsAwayArrivesOnceInOrderAfterItReturns) {
    Connect();
    enum Moment { kBefore, kApplied, kRefusing, kDropped, kReturned, kMoments };
    const char* kMomentNames[] = {"before", "applied, its answer lost", "refusing", "dropped", "returned"};
    std::vector<SI32> made;
    auto saveEach = [&](Moment m) {
        for (SI32 k = 0; k < 4; ++k) {
            const SI32 mark = 100 * (m + 1) + k;
            Send(Save(kKinds[k], mark));
            made.push_back(mark);
        }
    };
    saveEach(kBefore);
    PingAnswered();
    ASSERT_TRUE(Until([&] { return Arrived().size() == 4; }, [&] { Links(m_now); }));
    EXPECT_EQ(Link0().GetUnansweredCount(0), 0u);

    // the manager applies these; the ping after them is never read
    saveEach(kApplied);
    ASSERT_TRUE(Until([&] { return Arrived().size() == 8; }, [&] { Links(m_now); }));
    peer->Get(Link::Db0).Hold();
    saveEach(kRefusing);
    m_now += 1001;  // a ping goes after them and is never answered
    for (int i = 0; i < 20; ++i) Links(m_now), platform::SleepMs(2);
    EXPECT_TRUE(Link0().IsPingOutstanding(0));
    EXPECT_EQ(Link0().GetUnansweredCount(0), 8u);

    ASSERT_TRUE(DropPeerLink(Link::Db0));
    ASSERT_TRUE(Until([&] { return !Link0().IsConnected(0); }, nullptr));
    saveEach(kDropped);  // the session is down: they wait
    EXPECT_EQ(Link0().GetWaitingCount(0), 4u);
    ASSERT_TRUE(Until([&] { return Link0().GetConnectCount(0) == 2 && Link0().IsConnected(0); }, [&] { Links(m_now); }));
    saveEach(kReturned);
    peer->Get(Link::Db0).Release();
    ASSERT_TRUE(Until([&] { return Arrived().size() >= made.size(); }, [&] { Links(m_now); }));
    platform::SleepMs(50);
    Links(m_now);

    const std::vector<SI32> arrived = Arrived();
    std::map<SI32, int> times;
    for (SI32 mark : arrived) ++times[mark];
    for (SI32 m = kBefore; m < kMoments; ++m)
        for (SI32 k = 0; k < 4; ++k) {
            const SI32 mark = 100 * (m + 1) + k;
            EXPECT_EQ(times[mark], 1) << kKinds[k].name << " save made " << kMomentNames[m];
        }
    EXPECT_EQ(arrived, made);
    // the four applied went again with the four never read, and were passed over
    EXPECT_EQ(Count("REPEAT db0 "), 4u);
    EXPECT_EQ(Link0().GetWaitingCount(0), 0u);
}

// A stop while the manager reads nothing: the saves it had not confirmed are written to the file,
// the stop says how many, and the next start sends them, before anything else, each once; the file
// goes once they are confirmed.
TEST_F(DbOutbox, AStopTheManagerDoesNotAnswerKeepsItsSavesAndTheNextStartSendsEachOnce) {
    Connect();
    std::vector<SI32> made;
    for (SI32 k = 0; k < 4; ++k) Send(Save(kKinds[k], 100 + k)), made.push_back(100 + k);
    PingAnswered();
    ASSERT_TRUE(Until([&] { return Arrived().size() == 4; }, [&] { Links(m_now); }));
    peer->Get(Link::Db0).Hold();
    for (SI32 k = 0; k < 4; ++k) Send(Save(kKinds[k], 200 + k)), made.push_back(200 + k);

    const cltServer::sStopOutcome stopped = server->StopSavingEveryone();
    EXPECT_EQ(stopped.uiUnconfirmed, 4u);
    EXPECT_FALSE(stopped.bLost);
    EXPECT_EQ(stopped.szLine, "Stop: 4 database requests were not confirmed after 300 ms without progress; they are kept in "
                              "DBOutbox.dat for the next start");
    ASSERT_TRUE(platform::FileExists(kDBKeptFile));
    std::vector<UI8> bytes;
    sDBKept kept;
    std::string why;
    ASSERT_TRUE(platform::ReadWholeFile(kDBKeptFile, bytes));
    ASSERT_TRUE(ParseDBKept(bytes.data(), bytes.size(), &kept, &why)) << why;
    ASSERT_EQ(kept.requests.size(), 4u);
    for (SI32 k = 0; k < 4; ++k) EXPECT_EQ(MarkOf(kept.requests[static_cast<size_t>(k)].bytes), 200 + k);

    // the manager goes on (what it finds of the old link it may apply); a new start sends the rest
    peer->Get(Link::Db0).Release();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(server->GetStartRefusal(), "");
    EXPECT_TRUE(server->GetDBLink()->IsAllAnswered());
    EXPECT_FALSE(platform::FileExists(kDBKeptFile));
    Send(Save(kKinds[0], 300));
    made.push_back(300);
    ASSERT_TRUE(Until([&] { return Arrived().size() >= made.size(); }, [&] { Links(m_now); }));
    ExpectEachOnceInOrder(made);
}

// A start whose kept saves the manager does not confirm within the start's wait opens no listener
// and keeps the file; a damaged file is no start either, and is left as it is.
TEST_F(DbOutbox, AStartWhoseKeptSavesAreNotConfirmedOrWhoseFileIsDamagedRefusesToGoOn) {
    ASSERT_TRUE(StartPeer("on db 5017 reply 5018 echo\n"));
    sDBKept kept;
    kept.uiRun = 77;
    for (UI32& next : kept.uiNext) next = 1;
    kept.uiNext[0] = 3;
    kept.requests.push_back({0, 2, 900, Save(kKinds[0], 1)});
    const std::vector<UI8> file = FormatDBKept(kept);
    ASSERT_TRUE(platform::WriteFileAtomic(kDBKeptFile, file.data(), file.size()));
    peer->Get(Link::Db0).Hold();
    cltServerSettings settings = PeerSettings(true, false);
    settings.uiStartWaitMs = 300;
    StartServer(settings);
    EXPECT_EQ(server->GetStartRefusal(),
              "the database manager did not confirm 1 of the 1 requests the last stop kept within 300 ms: they stay in DBOutbox.dat");
    EXPECT_EQ(server->GetClientPort(), 0);
    std::vector<UI8> left;
    ASSERT_TRUE(platform::ReadWholeFile(kDBKeptFile, left));
    EXPECT_EQ(left, file);

    server.reset();
    std::vector<UI8> damaged = file;
    damaged[damaged.size() / 2] ^= 0x40;
    ASSERT_TRUE(platform::WriteFileAtomic(kDBKeptFile, damaged.data(), damaged.size()));
    StartServer(settings);
    EXPECT_EQ(server->GetStartRefusal(), "DBOutbox.dat, the database requests the last stop kept, is not usable: its check does "
                                         "not match: the file is damaged (move it away to start without them)");
    EXPECT_EQ(server->GetClientPort(), 0);
    ASSERT_TRUE(platform::ReadWholeFile(kDBKeptFile, left));
    EXPECT_EQ(left, damaged);
}

// The outbox holds what its bound allows, in order, and refuses the rest with one line an episode;
// once the manager takes them again they all go out, and the next episode is logged again.
TEST_F(DbOutbox, ABoundedOutboxRefusesPastItsBoundLogsOnceAndSendsTheRestInOrder) {
    Connect();
    const SaveKind& kind = kKinds[2];
    Link0().SetOutboxBound(10 * kind.size);
    ASSERT_TRUE(DropPeerLink(Link::Db0));
    ASSERT_TRUE(Until([&] { return !Link0().IsConnected(0); }, nullptr));
    peer->Get(Link::Db0).Hold();
    for (SI32 mark = 1; mark <= 10; ++mark) Send(Save(kind, mark));
    for (SI32 mark = 11; mark <= 13; ++mark) {
        const std::vector<UI8> r = Save(kind, mark);
        EXPECT_FALSE(server->SendDBMsg(0, r.data(), r.size())) << mark;
    }
    EXPECT_EQ(Link0().GetRefusedCount(), 3u);
    EXPECT_EQ(Link0().GetWaitingBytes(0), 10u * kind.size);
    auto count = [&](const std::string& start) {
        int n = 0;
        for (const std::string& line : LogLines())
            if (line.rfind(start, 0) == 0) ++n;
        return n;
    };
    EXPECT_EQ(count("DBOutbox: session 0 is not connected: Msg:320 and what follows wait"), 1);
    EXPECT_EQ(count("DBOutbox: session 0 is full"), 1);

    ASSERT_TRUE(Until([&] { return Link0().IsConnected(0) && Link0().GetWaitingCount(0) == 0; }, [&] { Links(m_now); }));
    peer->Get(Link::Db0).Release();
    ASSERT_TRUE(Until([&] { return Arrived().size() == 10; }, [&] { Links(m_now); }));
    EXPECT_EQ(Arrived(), (std::vector<SI32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(count("DBOutbox: session 0 sends again"), 1);
    // the stop's test of everything sent covers the outbox and the answers
    EXPECT_FALSE(server->GetLinks()->IsAllSent());
    EXPECT_TRUE(Until([&] { return server->GetLinks()->IsAllSent(); }, [&] { Links(m_now += 100); }));
}
