// The server's database-manager link over loopback against the test peer, the clock given to each
// step: the ping of each session, its answer, the reconnect of a lost session, and the database send
// of the main object with its size limit and a full ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "common/protocol/DbMsg5000Startup.h"
#include "tests/server/net/ServerNetFixture.h"

namespace {

using peer::DbLink;
using peer::Link;

class ServerLinks : public servertest::ServerNetTest {
protected:
    // The server with only its database link, every session connected at clock 0.
    void Connect(const std::string& script = "") {
        ASSERT_TRUE(StartPeer(script));
        StartServer(PeerSettings(true, false));
        ASSERT_TRUE(Until([&] { return DBConnected(); }, [&] { Links(0); }));
    }
    SI32 PingsOn(SI32 session) { return static_cast<SI32>(ReceivedOfType(DbLink(session), DBMSG_REQUEST_PING).size()); }
};

}  // namespace

TEST_F(ServerLinks, EachSessionIsPingedOnlyAfterMoreThanASecond) {
    Connect();
    Links(1000);
    platform::SleepMs(50);
    for (SI32 i = 0; i < 5; ++i) EXPECT_EQ(PingsOn(i), 0) << i;
    Links(1001);
    ASSERT_TRUE(Until([&] { return PingsOn(4) == 1; }, nullptr));
    for (SI32 i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Until([&] { return PingsOn(i) == 1; }, nullptr));
        const std::vector<UI8> ping = ReceivedOfType(DbLink(i), DBMSG_REQUEST_PING)[0];
        ASSERT_EQ(ping.size(), 16u);
        SI32 session = -1;
        UI32 tick = 0;
        std::memcpy(&session, ping.data() + 8, 4);
        std::memcpy(&tick, ping.data() + 12, 4);
        EXPECT_EQ(session, i);
        EXPECT_EQ(tick, 1001u);
        EXPECT_TRUE(server->GetDBLink()->IsPingOutstanding(i));
    }
    // an outstanding ping is measured, not repeated
    Links(2500);
    EXPECT_EQ(server->GetDBLink()->GetDelay(), 1499u);
    EXPECT_EQ(server->siDBDelay, 1499u);  // what the request handlers that wait for the database read
    Links(4002);
    EXPECT_EQ(server->siDBDelay, 3001u);
    platform::SleepMs(50);
    EXPECT_EQ(PingsOn(0), 1);
}

TEST_F(ServerLinks, TheAnswerNamingSession2ClearsOnlyItsPing) {
    Connect("wait 20000\n");
    Links(1001);
    ASSERT_TRUE(Until([&] { return PingsOn(2) == 1 && PingsOn(0) == 1; }, nullptr));
    // the answer comes on session 2 naming session 2
    std::vector<UI8> msg(16, 0);
    SetPacketSize(msg.data(), 16);
    SetPacketType(msg.data(), DBMSG_RESPONSE_PING);
    const SI32 two = 2;
    std::memcpy(msg.data() + 8, &two, 4);
    ASSERT_TRUE(peer->Get(Link::Db2).Send(msg, false, false, true));
    ASSERT_TRUE(Until([&] { return !server->GetDBLink()->IsPingOutstanding(2); }, [&] { Links(1500); }));
    for (SI32 i : {0, 1, 3, 4}) EXPECT_TRUE(server->GetDBLink()->IsPingOutstanding(i)) << i;
    EXPECT_EQ(server->GetDBLink()->GetDelay(), 499u);
    EXPECT_EQ(server->siDBDelay, 499u);
    // only session 2 is pinged again once a second has passed since its last ping
    Links(2002);
    ASSERT_TRUE(Until([&] { return PingsOn(2) == 2; }, nullptr));
    platform::SleepMs(50);
    for (SI32 i : {0, 1, 3, 4}) EXPECT_EQ(PingsOn(i), 1) << i;
}

TEST_F(ServerLinks, AKilledSessionIsConnectedAgain) {
    Connect();
    // the database manager drops the session once the server holds it
    ASSERT_TRUE(DropPeerLink(DbLink(3)));
    ASSERT_TRUE(Until([&] { return HasLine("CLOSE db3"); }, [&] { Links(0); }));
    ASSERT_TRUE(Until([&] { return server->GetDBLink()->GetConnectCount(3) == 2 && server->GetDBLink()->IsConnected(3); },
                      [&] { Links(0); }));
    for (SI32 i : {0, 1, 2, 4}) EXPECT_EQ(server->GetDBLink()->GetConnectCount(i), 1u) << i;
}

TEST_F(ServerLinks, TheDatabaseSendTakes30000BytesRefusesMoreAndReportsAFullRingThenAFullOutbox) {
    Connect("wait 100\nhold db1\n");
    const SI32 sent = server->clServerStatistics.siDBMsgSent;
    std::vector<UI8> record(30000, 0x5A);
    SetPacketSize(record.data(), 30000);
    SetPacketType(record.data(), 700);
    record[2] = 0;  // the check byte, which the peer reports as 0
    EXPECT_TRUE(server->SendDBMsg(0, record.data(), record.size()));
    ASSERT_TRUE(Until([&] { return ReceivedOfType(Link::Db0, 700).size() == 1; }, [&] { Links(0); }));
    EXPECT_EQ(ReceivedOfType(Link::Db0, 700)[0], record);
    EXPECT_EQ(server->clServerStatistics.siDBMsgSent, sent + 1);

    record.push_back(0);
    SetPacketSize(record.data(), 30001);
    EXPECT_FALSE(server->SendDBMsg(0, record.data(), record.size()));
    EXPECT_EQ(LogLines("Config\\MsgBoxError.log").back(), "Overflow:30001");
    EXPECT_EQ(server->clServerStatistics.siDBMsgSent, sent + 1);
    // outside the five sessions
    record.resize(100);
    SetPacketSize(record.data(), 100);
    EXPECT_FALSE(server->SendDBMsg(7, record.data(), record.size()));

    // the peer reads nothing more on session 1: its ring fills, then the link's
    ASSERT_TRUE(Until([&] { return HasLine("STEP 2 OK"); }, nullptr));
    record.assign(30000, 0x33);
    SetPacketSize(record.data(), 30000);
    SetPacketType(record.data(), 701);
    int queued = 0;
    while (queued < 5000 && server->SendDBMsg(1, record.data(), record.size())) {
        ++queued;
        if (queued % 8 == 0) platform::SleepMs(1);
    }
    // the ring refuses first (once), then the outbox at its bound
    EXPECT_LT(queued, 5000);
    const std::vector<std::string> lines = LogLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "!!!!!! ---- Write Buffer is Full ---- !!!!!! Msg:701 Session:1"), 1);
    EXPECT_EQ(lines.back().rfind("DBOutbox: session 1 is full (", 0), 0u) << lines.back();
    EXPECT_GE(server->GetDBLink()->GetWaitingBytes(1) + 30000, cltDBManagerLink::kDefaultOutboxBytes);
    EXPECT_EQ(server->clServerStatistics.siDBMsgSent, sent + 1 + queued);
}

namespace {

std::vector<std::pair<UI16, SI32>> g_answers;  // type and the value at 12
void RecordAnswer(cltServer*, const UI8* record) {
    SI32 value = 0;
    std::memcpy(&value, record + 12, 4);
    g_answers.push_back({GetPacketType(record), value});
}
const sServerDBRow kAnswerRows[] = {{9, "DBMSG_RESPONSE_FIXTURE_9", &RecordAnswer, 11},
                                    {15, "DBMSG_RESPONSE_FIXTURE_15", &RecordAnswer, 11},
                                    {5101, "DBMSG_RESPONSE_FIXTURE_5101", &RecordAnswer, 11}};

}  // namespace

// The database peer's fixtures of the persons' road and of the saves answer on the session the
// request came, and the answers come back through the database table.
TEST_F(ServerLinks, ThePeersPersonAndSaveFixturesAnswerThroughTheTable) {
    families.db.Register(kAnswerRows);
    g_answers.clear();
    Connect(servertest::DbPeerFixture("persons.txt") + servertest::DbPeerFixture("saves.txt"));
    auto request = [&](SI32 session, UI16 type, SI32 value) {
        const sDBRequest_Value r(type, value);
        ASSERT_TRUE(server->SendDBMsg(session, &r, sizeof r));
    };
    request(1, 8, 7001);
    request(2, 14, 7002);
    request(3, 5100, 7003);
    EXPECT_TRUE(Until([&] { return g_answers.size() == 3; }, [&] { Links(0); }));
    std::sort(g_answers.begin(), g_answers.end());
    EXPECT_EQ(g_answers, (std::vector<std::pair<UI16, SI32>>{{9, 7001}, {15, 7002}, {5101, 7003}}));
}

// A burst of answers between two drains (50 lists, 316,000 bytes: more than the
// other links' rings hold) waits whole for
// the next drain: the link stays up and every answer reaches the table.
TEST_F(ServerLinks, ABurstOfAnswersBetweenTwoDrainsKeepsTheLinkAndLosesNone) {
    families.db.Register(kAnswerRows);
    g_answers.clear();
    Connect("on db 8 reply 9 echo:0:3 d:1 echo:3:4 z:6300\n");
    constexpr SI32 kBurst = 50;  // 50 answers of 6,320 bytes
    for (SI32 i = 0; i < kBurst; ++i) {
        const sDBRequest_Value r(8, 8000 + i);
        ASSERT_TRUE(server->SendDBMsg(0, &r, sizeof r));
    }
    Links(0);
    // every answer is on its way before the next drain
    ASSERT_TRUE(Until([&] { return ReceivedOfType(DbLink(0), 8).size() == kBurst; }, nullptr));
    platform::SleepMs(200);
    EXPECT_TRUE(Until([&] { return g_answers.size() == kBurst; }, [&] { Links(0); }));
    EXPECT_TRUE(server->GetDBLink()->IsConnected(0));
}

namespace {

std::vector<UI16> g_notices;
void RecordNotice(cltServer*, const UI8* record) { g_notices.push_back(GetPacketType(record)); }
const sServerDBRow kNoticeRows[] = {{5601, "DBMSG_RESPONSE_FIXTURE_NOTICE", &RecordNotice, 3}};

}  // namespace

// The other links: the master server, both front sessions and the trade server carry what the server
// queues; the second database link hands only its notice on, the log database's link logs a type
// other than 2.
TEST_F(ServerLinks, TheOtherLinksConnectAndCarryTheirMessages) {
    families.db.Register(kNoticeRows);
    g_notices.clear();
    ASSERT_TRUE(StartPeer("connected dblink2 1\nsend dblink2 5600 z:3 d:1\nsend dblink2 5601 z:3 d:1\n"
                          "connected logdb 1\nsend logdb 4 z:3 d:1\n"));
    StartServer(PeerSettings(false, true));
    cltServerLinks& links = *server->GetLinks();
    EXPECT_FALSE(links.clTrade.IsConnected());
    std::vector<UI8> msg(12, 0);
    SetPacketSize(msg.data(), 12);
    SetPacketType(msg.data(), 13001);
    EXPECT_FALSE(links.clMaster.SendMsg(msg.data()));  // not connected yet
    ASSERT_TRUE(Until([&] { return links.clMaster.IsAllConnected() && links.clFront.IsAllConnected() &&
                                   links.clTrade.IsConnected() && links.clDB2.IsAllConnected(); },
                      [&] { Links(0); }));
    EXPECT_FALSE(links.IsReadyForStartup());  // the database link is not set
    EXPECT_TRUE(links.clMaster.SendMsg(msg.data()));
    SetPacketType(msg.data(), 8);
    EXPECT_TRUE(links.clTrade.SendMsg(msg.data()));
    SetPacketType(msg.data(), 2);
    EXPECT_TRUE(links.clFront.SendMsg(msg.data()));
    ASSERT_TRUE(Until([&] { return ReceivedOfType(Link::Master, 13001).size() == 1 && ReceivedOfType(Link::Trade, 8).size() == 1 &&
                                   ReceivedOfType(Link::Front, 2).size() == 1; },
                      [&] { Links(0); }));
    EXPECT_TRUE(HasLine("CONNECT front"));
    ASSERT_TRUE(Until([&] { return g_notices.size() == 1 && !LogLines().empty() && LogLines().back() == "LogDBErr:Msg:4 Size:12"; },
                      [&] { Links(0); }));
    EXPECT_EQ(g_notices, (std::vector<UI16>{5601}));
}
