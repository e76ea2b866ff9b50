// The start-up road against the database manager's peer: the preliminary requests once a connection
// while their flags are unset, step 1 once every link is up, step 2 once the five init-complete
// answers of step 1 came, each session's requests compared with a golden list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "server/dbhandlers/StartupDBHandlers.h"
#include "tests/server/net/ServerNetFixture.h"

namespace {

using peer::DbLink;
using peer::Link;

class ServerStartup : public servertest::ServerNetTest {
protected:
    void SetUp() override {
        ServerNetTest::SetUp();
        families.db.Register(StartupDBRows());
    }
    void TearDown() override {
        ServerNetTest::TearDown();
    }
    void StartWithVillages(bool allLinks) {
        StartServer(PeerSettings(true, allLinks));
        auto* villages = server->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_SERVER));
        villages->AddVillage(2, "Two", 10, 10, 0, 0, false, false);
        villages->AddVillage(9, "Nine", 20, 20, 0, 0, false, false);
        server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    }
    bool Pass(const std::function<bool()>& done, UI32 ms = 8000) {
        return Until(done, [&] { server->FramePass(); }, ms);
    }
    SI32 Count(Link link, UI16 type) { return static_cast<SI32>(ReceivedOfType(link, type).size()); }

    // What each database session received, the pings left out: "db<i> <type> <size>", a run of the
    // same line written once with " x<count>".
    std::string Road() {
        std::string out;
        for (SI32 i = 0; i < 5; ++i) {
            std::string last;
            int run = 0;
            auto flush = [&] {
                if (run) out += last + (run > 1 ? " x" + std::to_string(run) : "") + "\n";
            };
            for (const auto& m : Received(DbLink(i))) {
                if (GetPacketType(m.data()) == DBMSG_REQUEST_PING) continue;
                const std::string line = "db" + std::to_string(i) + " " + std::to_string(GetPacketType(m.data())) + " " +
                                         std::to_string(m.size());
                if (line == last) {
                    ++run;
                    continue;
                }
                flush();
                last = line;
                run = 1;
            }
            flush();
        }
        return out;
    }
};

}  // namespace

TEST_F(ServerStartup, ThePreliminariesGoOnceAConnectionWhileTheirFlagsAreUnset) {
    ASSERT_TRUE(StartPeer(servertest::DbPeerFixture("ping.txt")));
    StartWithVillages(false);  // no master or front server: step 1 never starts
    const UI16 prelim[] = {DBMSG_REQUEST_GETMAPTYPEINFO, DBMSG_REQUEST_GAMEDATESTEP, DBMSG_REQUEST_GETGAMEDATE};
    ASSERT_TRUE(Pass([&] { return Count(Link::Db0, DBMSG_REQUEST_GETGAMEDATE) == 1; }));
    for (int i = 0; i < 50; ++i) server->FramePass();
    for (UI16 type : prelim) EXPECT_EQ(Count(Link::Db0, type), 1) << type;
    EXPECT_EQ(Count(Link::Db0, DBMSG_REQUEST_DBSTARTINFO), 0);

    // a new connection asks again for what is still unset (once the manager has answered a ping
    // after the first ones: what it did not answer would go again as well)
    server->bMapTypeReceived = 1;
    ASSERT_TRUE(Pass([&] { return server->GetDBLink()->GetUnansweredCount(0) == 0; }));
    ASSERT_TRUE(DropPeerLink(Link::Db0));
    ASSERT_TRUE(Pass([&] { return Count(Link::Db0, DBMSG_REQUEST_GETGAMEDATE) == 2; }));
    EXPECT_EQ(Count(Link::Db0, DBMSG_REQUEST_GETMAPTYPEINFO), 1);
    EXPECT_EQ(Count(Link::Db0, DBMSG_REQUEST_GAMEDATESTEP), 2);
    server->bGameDateReceived = 1;
    ASSERT_TRUE(Pass([&] { return server->GetDBLink()->GetUnansweredCount(0) == 0; }));
    ASSERT_TRUE(DropPeerLink(Link::Db0));
    ASSERT_TRUE(Pass([&] { return server->GetDBLink()->GetConnectCount(0) == 3 && server->GetDBLink()->IsConnected(0); }));
    for (int i = 0; i < 50; ++i) server->FramePass();
    EXPECT_EQ(Count(Link::Db0, DBMSG_REQUEST_GETGAMEDATE), 2);
}

TEST_F(ServerStartup, BothStepsWithTwoVillagesFollowTheGoldenRoad) {
    ASSERT_TRUE(StartPeer(servertest::DbPeerFixture("ping.txt") + servertest::DbPeerFixture("startup.txt")));
    StartWithVillages(true);
    ASSERT_TRUE(Pass([&] { return Count(Link::Db0, DBMSG_REQUEST_DBINITCOMPLETE) == 10; }));
    for (int i = 0; i < 20; ++i) server->FramePass();
    EXPECT_EQ(server->siDBInitStep, 2);
    ASSERT_TRUE(Pass([&] {
        for (SI16 step : server->siDBInitCompleteStep)
            if (step != 2) return false;
        return true;
    }));
    // the peer's record of what it received trails the answers it gave on the first link
    const std::string golden = servertest::DbPeerFixture("startup_two_villages.txt");
    Pass([&] { return Road() + "\n" == golden; });

    // step 1's village requests name the village; the structure information goes by rank type
    const auto strInfo = ReceivedOfType(DbLink(2), DBMSG_REQUEST_GETSTRINFO);
    ASSERT_EQ(strInfo.size(), 16u);
    for (size_t i = 0; i < strInfo.size(); ++i) {
        SI32 village = 0, rank = 0;
        std::memcpy(&village, strInfo[i].data() + 8, 4);
        std::memcpy(&rank, strInfo[i].data() + 12, 4);
        EXPECT_EQ(village, 2);
        EXPECT_EQ(rank, kStartupStrRankTypes[i]);
    }
    const auto candidates = ReceivedOfType(DbLink(4), DBMSG_REQUEST_MANYCANDIDATEINFO);
    ASSERT_EQ(candidates.size(), 20u);
    EXPECT_EQ(candidates[19][5], 19);
    EXPECT_EQ(candidates[19][6], 9);
    // the init-complete requests: index 0..4, step 1 then 2
    const auto complete = ReceivedOfType(Link::Db0, DBMSG_REQUEST_DBINITCOMPLETE);
    for (size_t i = 0; i < complete.size(); ++i) {
        SI32 index = 0;
        SI16 step = 0;
        std::memcpy(&index, complete[i].data() + 8, 4);
        std::memcpy(&step, complete[i].data() + 12, 2);
        EXPECT_EQ(index, static_cast<SI32>(i % 5));
        EXPECT_EQ(step, i < 5 ? 1 : 2);
    }
    EXPECT_EQ(Road() + "\n", golden) << Road();
    // the start-up answers on the road reached their handlers: the flags, the date, the four-leaf item
    EXPECT_EQ(server->bMapTypeReceived, 1);
    EXPECT_EQ(server->bGameDateReceived, 1);
    EXPECT_EQ(server->clDate.uiYear, 10u);
    EXPECT_EQ(server->siFourLeafUnique, 2755);
}
