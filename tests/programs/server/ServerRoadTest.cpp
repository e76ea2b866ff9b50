// The whole road against the project's own server: VardunServer in the sample server folder and
// the database manager's peer holding the sample world's accounts (a child process each), the
// players in this process. Every port is a free one and every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/protocol/FrontMsg.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/CharSlotInfo.h"
#include "platform/Clock.h"
#include "tests/net/ChildProcess.h"
#include "tests/net/EchoClient.h"
#include "tests/support/GameFolder.h"

namespace {

// A child's report lines as they come.
class Child {
public:
    bool Start(const std::string& path, const std::vector<std::string>& args) { return m_child.Start(path, args); }
    void Poll() {
        std::string line;
        while (m_child.PollLine(&line)) m_lines.push_back(line);
    }
    bool Has(const std::string& prefix) {
        Poll();
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    }
    // The first line with the prefix, waiting up to ms; empty after that.
    std::string WaitFor(const std::string& prefix, UI32 ms) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            Poll();
            for (const std::string& line : m_lines)
                if (line.rfind(prefix, 0) == 0) return line;
            if (platform::GetMilliseconds() - start >= ms) return {};
            platform::SleepMs(5);
        }
    }
    std::string Last() {
        Poll();
        return m_lines.empty() ? "no output" : m_lines.back();
    }
    echo::ChildProcess& Process() { return m_child; }

private:
    echo::ChildProcess m_child;
    std::vector<std::string> m_lines;
};

// A player on the game link at the message level: the project's framing and coders, the requests
// the client sends on the road.
class Player {
public:
    bool Connect(UI16 port) {
        return client.ConnectAndKey("127.0.0.1", port, 5000, [&](const UI8* m) { Keep(m); });
    }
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
    bool Select(SI32 slot) { return Send(GAMEMSG_REQUEST_SELECTCHAR, &slot, sizeof slot); }
    size_t Count(UI16 type) const {
        return static_cast<size_t>(std::count_if(received.begin(), received.end(),
                                                 [&](const std::vector<UI8>& m) { return GetPacketType(m.data()) == type; }));
    }
    // The last message of the type; empty when none came.
    std::vector<UI8> Last(UI16 type) const {
        for (auto it = received.rbegin(); it != received.rend(); ++it)
            if (GetPacketType(it->data()) == type) return *it;
        return {};
    }
    std::vector<sCharSlotInfo> Slots() const {
        std::vector<sCharSlotInfo> out;
        for (const auto& m : received)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_CHARLISTENTRY && m.size() >= kPacketHeaderSize + sizeof(sCharSlotInfo)) {
                out.emplace_back();
                std::memcpy(static_cast<void*>(&out.back()), m.data() + kPacketHeaderSize, sizeof(sCharSlotInfo));
            }
        return out;
    }
    void Drop() { client.Link()->Disconnect(); }

    echo::EchoClient client;
    std::vector<std::vector<UI8>> received;

private:
    void Keep(const UI8* m) { received.emplace_back(m, m + GetPacketSize(m)); }
};

class ServerRoad : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string folder = dir.Path() + "/server";
        Child writer;
        ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server"}));
        ASSERT_EQ(writer.Process().Finish(), 0);
        ASSERT_TRUE(db.Start(VARDUN_DBPEER_PATH, {"--folder", dir.Path() + "/db", "--accounts", "1", "--report"}));
        unsigned ports[6] = {};
        const std::string line = db.WaitFor("PORTS ", 10000);
        ASSERT_EQ(std::sscanf(line.c_str(), "PORTS %u %u %u %u %u %u", &ports[0], &ports[1], &ports[2], &ports[3], &ports[4],
                              &ports[5]),
                  6)
            << line;
        std::vector<std::string> args{"--folder", folder, "--service-area", "8", "--client-port", "0"};
        const char* keys[] = {"--db-port", "--db2-port", "--logdb-port", "--master-port", "--front-port", "--trade-port"};
        for (int i = 0; i < 6; ++i) args.insert(args.end(), {keys[i], std::to_string(ports[i])});
        ASSERT_TRUE(server.Start(VARDUN_SERVER_PATH, args));
        const std::string listen = server.WaitFor("LISTEN ", 60000);
        unsigned port = 0;
        ASSERT_EQ(std::sscanf(listen.c_str(), "LISTEN %u", &port), 1) << listen;
        gamePort = static_cast<UI16>(port);
    }
    void TearDown() override {
        EXPECT_EQ(server.Process().Terminate(10000), 0);
        db.Process().Terminate(5000);
    }
    // Pumps the players until done holds; false after ms.
    bool Until(const std::function<bool()>& done, std::vector<Player*> players, UI32 ms = 10000) {
        const UI32 start = platform::GetMilliseconds();
        for (;;) {
            for (Player* p : players) p->Pump();
            db.Poll();
            if (done()) return true;
            if (platform::GetMilliseconds() - start >= ms) return false;
            platform::SleepMs(2);
        }
    }
    // Logs the player in with the account and enters with the slot: false when a step fails.
    void Enter(Player& p, const char* account, SI32 slot) {
        ASSERT_TRUE(p.Connect(gamePort));
        // the server takes requests once its start-up answers came
        ASSERT_TRUE(p.LogIn(account));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_CHARLISTENTRY) >= 3; }, {&p})) << db.Last();
        ASSERT_TRUE(p.Select(slot));
        ASSERT_TRUE(Until([&] { return p.Count(GAMEMSG_RESPONSE_SETMYCHAR) >= 1; }, {&p})) << db.Last();
    }

    testsupport::TempGameFolder dir;
    Child db;
    Child server;
    UI16 gamePort = 0;
};

}  // namespace

TEST_F(ServerRoad, APlayerLogsInEntersWithTheFirstSlotAndItsPositionIsSavedAtLogOut) {
    Player a;
    Enter(a, "player", 0);
    const std::vector<sCharSlotInfo> slots = a.Slots();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_STREQ(slots[0].clBI.GetName(), "Aldric");
    EXPECT_STREQ(slots[1].clBI.GetName(), "Brenna");
    EXPECT_EQ(slots[2].clBI.clPerson.GetPersonID(), 0);
    EXPECT_TRUE(db.Has("LOGIN player 777"));
    EXPECT_TRUE(db.Has("ENTER 1 1 33 36"));
    a.Drop();
    EXPECT_NE(db.WaitFor("SAVE pos 1 1 ", 10000), "") << db.Last();
    EXPECT_NE(db.WaitFor("LOGOUT 1", 10000), "") << db.Last();
}
