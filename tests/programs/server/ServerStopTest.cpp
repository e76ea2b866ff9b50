// The server program stopped by SIGTERM while persons stand in the map: each is saved at the tile it
// walked to and logged out through the database link before the program ends, as the database
// manager's peer finds them in its account files afterwards; with the peer stalled, the saves are
// kept in the server's folder and the next start sends each once. Child processes on free ports,
// every wait bounded.
#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/CharMakeInfo.h"
#include "platform/Clock.h"
#include "tests/net/EchoClient.h"
#include "tests/programs/server/OwnServer.h"
#include "tests/support/GameFolder.h"
#include "tests/support/SampleGameFolder.h"

namespace {

// A coded player that logs in, enters with its first slot and walks.
class Walker {
public:
    bool Connect(UI16 port) { return client.ConnectAndKey("127.0.0.1", port, 5000, [&](const UI8* m) { Keep(m); }); }
    void Pump() { client.Pump([&](const UI8* m) { Keep(m); }); }
    bool Send(UI16 type, const void* body, size_t size) {
        std::vector<UI8> msg(kPacketHeaderSize + size);
        SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
        SetPacketType(msg.data(), type);
        if (size) std::memcpy(msg.data() + kPacketHeaderSize, body, size);
        return client.SendMsg(msg.data()) == 1;
    }
    bool LogIn(const char* account) {
        sRequest_GameLogIn login{};
        std::strncpy(login.szAccount, account, sizeof login.szAccount - 1);
        std::strncpy(login.szPassword, "any", sizeof login.szPassword - 1);
        return Send(GAMEMSG_REQUEST_GAMELOGIN, &login, sizeof login);
    }
    size_t Count(UI16 type) const {
        size_t n = 0;
        for (const auto& m : received) n += GetPacketType(m.data()) == type;
        return n;
    }
    sCharMakeInfo Own() const {
        sCharMakeInfo own;
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (GetPacketType(it->data()) == GAMEMSG_RESPONSE_SETMYCHAR && it->size() >= kPacketHeaderSize + sizeof own) {
                std::memcpy(static_cast<void*>(&own), it->data() + kPacketHeaderSize, sizeof own);
                break;
            }
        return own;
    }
    bool Walk(SI32 x, SI32 y) {
        sOrder o;
        o.clOrder.Set(ORDER_MOVE, 0, PackOrderPlace(x, y), 0, 0, 0);
        o.siCharUnique = Own().siCharUnique;
        return Send(GAMEMSG_REQUEST_ORDER, &o, sizeof o);
    }

    echo::EchoClient client;
    std::vector<std::vector<UI8>> received;

private:
    void Keep(const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); }
};

// The map and tile of the account's first slot in the peer's file; empty when there is none.
std::vector<int> SavedTile(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string key, name;
        int slot = -1, person = 0, kind = 0, map = 0, x = 0, y = 0;
        if (words >> key >> slot >> person >> name >> kind >> map >> x >> y && key == "slot" && slot == 0) return {map, x, y};
    }
    return {};
}

class ServerStop : public ::testing::Test {
protected:
    void SetUp() override {
        own.serverArgs = {"--stop-wait", "1000"};
        ASSERT_NO_FATAL_FAILURE(own.Start(dir.Path()));
    }
    void TearDown() override { own.db.Process().Terminate(5000); }
    bool Until(const std::function<bool()>& done, std::vector<Walker*> walkers, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            for (Walker* w : walkers) w->Pump();
            own.db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    void Enter(Walker& w, const char* account) {
        ASSERT_TRUE(w.Connect(own.gamePort));
        ASSERT_TRUE(w.LogIn(account));
        ASSERT_TRUE(Until([&] { return w.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; }, {&w})) << own.db.Last();
        const SI32 slot = 0;
        ASSERT_TRUE(w.Send(GAMEMSG_REQUEST_SELECTCHAR, &slot, sizeof slot));
        ASSERT_TRUE(Until([&] { return w.Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1; }, {&w})) << own.db.Last();
        ASSERT_TRUE(w.Send(GAMEMSG_REQUEST_CLIENTREADY, nullptr, 0));
    }
    // A free tile of the sample village two steps from the person's.
    static std::pair<int, int> NearFreeTile(const sCharMakeInfo& at) {
        for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}, {2, 2}, {-2, -2}})
            if (testsupport::SampleVillageTileFree(at.GetX() + dx, at.GetY() + dy)) return {at.GetX() + dx, at.GetY() + dy};
        return {at.GetX(), at.GetY()};
    }

    // Both persons walk a step; neither is saved before the stop.
    void EnterAndWalk(Walker& a, Walker& b, std::pair<int, int>& aTo, std::pair<int, int>& bTo) {
        ASSERT_NO_FATAL_FAILURE(Enter(a, "player"));
        ASSERT_NO_FATAL_FAILURE(Enter(b, "load0001"));
        aTo = NearFreeTile(a.Own()), bTo = NearFreeTile(b.Own());
        ASSERT_NE(aTo, std::make_pair(a.Own().GetX(), a.Own().GetY()));
        ASSERT_NE(bTo, std::make_pair(b.Own().GetX(), b.Own().GetY()));
        ASSERT_TRUE(a.Walk(aTo.first, aTo.second));
        ASSERT_TRUE(b.Walk(bTo.first, bTo.second));
        // two steps take well under this
        Until([] { return false; }, {&a, &b}, 2500);
        ASSERT_EQ(own.db.Count("SAVE pos"), 0u) << "a save before the stop makes the test prove nothing";
    }

    testsupport::TempGameFolder dir;
    programtest::OwnServer own;
};

}  // namespace

TEST_F(ServerStop, SigtermSavesEveryPersonInTheMapAtItsLastTileAndLogsItOut) {
    Walker a, b;
    std::pair<int, int> aTo, bTo;
    ASSERT_NO_FATAL_FAILURE(EnterAndWalk(a, b, aTo, bTo));

    // the players stay connected: only the stop can save them
    EXPECT_EQ(own.server.Process().Terminate(15000), 0);
    own.gamePort = 0;
    ASSERT_TRUE(Until([&] { return own.db.Count("LOGOUT ") >= 2; }, {}, 10000)) << own.db.Last();
    const std::string folder = dir.Path() + "/db/";
    EXPECT_EQ(SavedTile(folder + "player.acc"), (std::vector<int>{1, aTo.first, aTo.second}));
    EXPECT_EQ(SavedTile(folder + "load0001.acc"), (std::vector<int>{1, bTo.first, bTo.second}));
}

// The database manager stalls (stopped by a signal) as the server stops: the stop gives up once
// the manager has confirmed nothing for its wait, keeps the persons' saves in its folder, names them
// and ends with code 3. The manager goes on, and the next start sends the saves before it listens:
// each arrives once, and the account files hold the tiles walked to.
TEST_F(ServerStop, AStopWhileTheManagerIsStalledKeepsTheSavesAndTheNextStartSendsEachOnce) {
    Walker a, b;
    std::pair<int, int> aTo, bTo;
    ASSERT_NO_FATAL_FAILURE(EnterAndWalk(a, b, aTo, bTo));
    const size_t entered = own.db.Count("ENTER ");
    ASSERT_EQ(entered, 2u);
    std::vector<std::string> persons;
    for (const std::string& line : own.db.All("ENTER ")) persons.push_back(line.substr(6, line.find(' ', 6) - 6));

    ASSERT_EQ(kill(own.db.Process().Pid(), SIGSTOP), 0);
    const int stopped = own.server.Process().Terminate(30000);
    own.gamePort = 0;
    kill(own.db.Process().Pid(), SIGCONT);
    EXPECT_EQ(stopped, 3);
    EXPECT_TRUE(std::ifstream(own.folder + "/DBOutbox.dat").good());
    const std::vector<std::string> lines = own.LogLines("ErrorLog.log", "were not confirmed after 1000 ms without progress");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(" of 2 persons ("), std::string::npos) << lines[0];
    for (const std::string& p : persons) EXPECT_NE(lines[0].find(p), std::string::npos) << p << ": " << lines[0];
    EXPECT_NE(lines[0].find("they are kept in DBOutbox.dat for the next start"), std::string::npos) << lines[0];

    programtest::ChildLines again;
    ASSERT_TRUE(again.Start(VARDUN_SERVER_PATH, own.serverArgs));
    ASSERT_NE(again.WaitFor("LISTEN ", 60000), "") << again.Last();
    EXPECT_FALSE(std::ifstream(own.folder + "/DBOutbox.dat").good());
    // the next start's own stop has nobody to save
    EXPECT_EQ(again.Process().Terminate(15000), 0);
    const std::vector<std::string> logouts = own.db.All("LOGOUT ");
    for (const std::string& p : persons) {
        EXPECT_EQ(std::count(logouts.begin(), logouts.end(), "LOGOUT " + p), 1) << p;
        EXPECT_EQ(own.db.Count("SAVE pos " + p + " "), 1u) << p;
    }
    const std::string folder = dir.Path() + "/db/";
    EXPECT_EQ(SavedTile(folder + "player.acc"), (std::vector<int>{1, aTo.first, aTo.second}));
    EXPECT_EQ(SavedTile(folder + "load0001.acc"), (std::vector<int>{1, bTo.first, bTo.second}));
}
