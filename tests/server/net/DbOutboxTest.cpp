// The database link's outbox against a database manager that refuses (reads nothing), then drops
// the session, then returns: what the ring could not take waits in order, what the manager never
// answered goes again on the next connection, and what it answered does not.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/protocol/DbMsg0000CharSaves.h"
#include "common/protocol/DbMsg0000Person.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg5000Startup.h"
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
        StartServer(PeerSettings(true, false));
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
    UI32 m_now = 0;
};

}  // namespace

// Saves of each kind made before the fault (answered), while the manager refuses, once it dropped
// the session and after it returned: each arrives once, and in the order it was made.
TEST_F(DbOutbox, EverySaveMadeWhileTheManagerIsAwayArrivesOnceInOrderAfterItReturns) {
    Connect();
    enum Moment { kBefore, kRefusing, kDropped, kReturned, kMoments };
    const char* kMomentNames[] = {"before", "refusing", "dropped", "returned"};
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

    peer->Get(Link::Db0).Hold();
    saveEach(kRefusing);
    m_now += 1001;  // a ping goes after them and is never answered
    for (int i = 0; i < 20; ++i) Links(m_now), platform::SleepMs(2);
    EXPECT_TRUE(Link0().IsPingOutstanding(0));
    EXPECT_EQ(Link0().GetUnansweredCount(0), 4u);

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
    EXPECT_EQ(Link0().GetWaitingCount(0), 0u);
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
