// The headless server program end to end: VardunServer in the sample server folder against the
// outside servers' peer (a child process each), and the game client on null devices in this
// process. Both start-up steps run, the client gets message 1 and its logon reaches the request
// table, no log holds the password, and SIGTERM ends the server cleanly. Every port is a free one
// and every wait is bounded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/client/ClientLinksFixture.h"
#include "tests/programs/server/ChildLines.h"
#include "tests/support/GameFolder.h"

namespace {

using Child = programtest::ChildLines;

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServerProgram : public testsupport::ClientLinksTest<> {};

}  // namespace

TEST_F(ServerProgram, BothStepsRunTheClientIsGreetedItsLogonReachesTheTableAndSigtermEndsTheServer) {
    const std::string folder = dir.Path() + "/server";
    Child writer;
    ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server"}));
    ASSERT_EQ(writer.Process().Finish(), 0);

    // the outside servers: the database manager answers the pings and the start-up road
    Child outside;
    ASSERT_TRUE(outside.Start(VARDUN_PEER_PATH, {"--server-side", "--max-seconds", "90", "--script",
                                                 testsupport::FixturePath("dbpeer") + "/ping.txt", "--script",
                                                 testsupport::FixturePath("dbpeer") + "/startup.txt"}));
    unsigned db = 0, db2 = 0, logdb = 0, master = 0, front = 0, trade = 0;
    const std::string ports = outside.WaitFor("PORTS ", 10000);
    ASSERT_EQ(std::sscanf(ports.c_str(), "PORTS %u %u %u %u %u %u", &db, &db2, &logdb, &master, &front, &trade), 6)
        << ports;

    Child server;
    ASSERT_TRUE(server.Start(VARDUN_SERVER_PATH,
                             {"--folder", folder, "--service-area", "8", "--client-port", "0", "--db-port",
                              std::to_string(db), "--db2-port", std::to_string(db2), "--logdb-port",
                              std::to_string(logdb), "--master-port", std::to_string(master), "--front-port",
                              std::to_string(front), "--trade-port", std::to_string(trade)}));
    unsigned clientPort = 0;
    const std::string listen = server.WaitFor("LISTEN ", 60000);
    ASSERT_EQ(std::sscanf(listen.c_str(), "LISTEN %u", &clientPort), 1) << listen;

    // both steps: five init-complete requests each, the second five after the first five answers;
    // the new-user query on session 4 and the front link's second session come in their own time
    const UI32 start = platform::GetMilliseconds();
    const auto reached = [&] {
        return outside.Count("RECV db0 9000 ") >= 10 && outside.Count("RECV db4 5027 ") >= 1 && outside.Count("CONNECT front") >= 2;
    };
    while (!reached() && platform::GetMilliseconds() - start < 30000) platform::SleepMs(10);
    ASSERT_EQ(outside.Count("RECV db0 9000 "), 10u);
    EXPECT_EQ(outside.Count("RECV db0 5029 "), 1u);
    EXPECT_EQ(outside.Count("RECV db4 5027 "), 1u);
    EXPECT_EQ(outside.Count("CONNECT front"), 2u);

    // the client, as the world choice leaves it (the front link is not needed here), logs on to the
    // server: its game link's passes and its game state's step
    client->uiServiceArea = ConstServiceArea_English;
    std::strcpy(client->szGameServerIP, "127.0.0.1");
    client->uiGameServerPort = static_cast<UI16>(clientPort);
    std::strcpy(client->szAccount, "player");
    std::strcpy(client->szPassword, "secret44");
    client->siAccountNumber = 777;
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTING;
    client->siGameState = GAMESTATE_GAME_LOGON;
    // the logon goes on to the front server's stand-in for the account check
    const UI32 pumped = platform::GetMilliseconds();
    while (outside.Count("RECV front 2 ") == 0 && platform::GetMilliseconds() - pumped < 20000) {
        client->CurrentClock = platform::GetMilliseconds();
        client->GetNetPool().Update();
        client->GameLinkPass();
        client->Action();
        platform::SleepMs(2);
    }
    EXPECT_EQ(client->uiGameCoderReady, 1);
    EXPECT_EQ(client->siMyCharUnique, 1);
    EXPECT_EQ(outside.Count("RECV front 2 91 "), 1u);

    EXPECT_EQ(server.Process().Terminate(10000), 0);
    EXPECT_NE(server.WaitFor("STOP 15", 1000), "");
    EXPECT_EQ(outside.Process().Finish(), 0);
    // no log of the server holds the password
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/Config")) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(ReadText(entry.path().string()).find("secret44"), std::string::npos) << entry.path();
        }
    }
}
