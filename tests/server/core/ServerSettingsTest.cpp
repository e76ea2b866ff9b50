// The server's settings: a settings file's lines, then the command line, the later one winning;
// loopback addresses by default; a bad line or argument refused with its reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/core/ServerSettings.h"
#include "tests/support/GameFolder.h"

TEST(ServerSettings, TheFileThenTheCommandLineSetEveryAddressAndPort) {
    testsupport::TempGameFolder dir;
    cltServerSettings s;
    for (const std::string* address : {&s.szBindAddress, &s.szDBAddress, &s.szDB2Address, &s.szLogDBAddress,
                                       &s.szMasterAddress, &s.szFrontAddress, &s.szTradeAddress})
        EXPECT_EQ(*address, "127.0.0.1");
    dir.Write("ServerSettings.txt",
              "# the world's servers\n"
              "db-address 10.0.0.5\n"
              "db-port 9100   # sessions on 9100..9104\n"
              "front-port 5700\n"
              "\n"
              "client-port 7000\n");
    std::string why;
    ASSERT_TRUE(s.ReadFile("ServerSettings.txt", &why)) << why;
    ASSERT_TRUE(s.ReadArgs({"--client-port", "0", "--master-address", "10.0.0.9", "--master-port", "8000",
                            "--users", "50", "--network", "1", "--stop-wait", "250", "--start-wait", "900",
                            "--address-limit", "3000", "--login-wait", "2000"},
                           &why))
        << why;
    EXPECT_EQ(s.szDBAddress, "10.0.0.5");
    EXPECT_EQ(s.uiDBBasePort, 9100);
    EXPECT_EQ(s.uiFrontPort, 5700);
    EXPECT_EQ(s.uiClientPort, 0);  // the command line wins
    EXPECT_EQ(s.szMasterAddress, "10.0.0.9");
    EXPECT_EQ(s.uiMasterPort, 8000);
    EXPECT_EQ(s.siUserCount, 50);
    EXPECT_EQ(s.uiStopWaitMs, 250u);
    EXPECT_EQ(s.uiStartWaitMs, 900u);
    EXPECT_EQ(s.siAddressLimit, 3000);
    EXPECT_EQ(s.uiLogInWaitMs, 2000u);
    EXPECT_TRUE(s.bNetwork);
    EXPECT_TRUE(s.ReadFile("NoSuchFile.txt", &why));  // no file is no error
}

TEST(ServerSettings, BadLinesAndArgumentsAreRefusedWithTheirReason) {
    testsupport::TempGameFolder dir;
    struct Case {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{"--db-port", "70000"}, "bad port for db-port"},
        {{"--db-port", "12a"}, "bad port for db-port"},
        {{"--db-port", "65532"}, "bad port for db-port"},  // its fifth session would wrap
        {{"--users", "0"}, "bad number for users"},
        {{"--stop-wait", "-1"}, "bad number for stop-wait"},
        {{"--start-wait", "600001"}, "bad number for start-wait"},
        {{"--address-limit", "0"}, "bad number for address-limit"},  // an address with no connection at all
        {{"--login-wait", "999"}, "bad number for login-wait"},
        {{"--colour", "blue"}, "unknown setting colour"},
        {{"--front-port"}, "expected: --key value at --front-port"},
        {{"db-port", "1"}, "expected: --key value at db-port"},
        {{"--settings", "missing.txt"}, "cannot read missing.txt"},
    };
    for (const Case& c : cases) {
        cltServerSettings s;
        std::string why;
        EXPECT_FALSE(s.ReadArgs(c.args, &why)) << c.why;
        EXPECT_EQ(why, c.why);
    }
    dir.Write("Bad.txt", "db-port 9100\nfront-port\n");
    cltServerSettings s;
    std::string why;
    EXPECT_FALSE(s.ReadArgs({"--settings", "Bad.txt"}, &why));
    EXPECT_EQ(why, "Bad.txt: line 2: expected: key value");

    // a settings file that is there but cannot be taken is an error, never silently the defaults
    dir.Write("ServerSettings.txt", std::string(70 * 1024, '#'));
    cltServerSettings big;
    EXPECT_FALSE(big.ReadFile("ServerSettings.txt", &why));
    EXPECT_EQ(why, "cannot read ServerSettings.txt");
}
