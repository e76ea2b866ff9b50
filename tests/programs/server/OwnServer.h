#pragma once
// The project's own game server for the end-to-end tests: VardunServer in the sample server folder
// linked to the database manager's peer (one generated account besides the sample's), child
// processes on free ports. The including test program defines VARDUN_SAMPLE_FOLDER_PATH,
// VARDUN_DBPEER_PATH and VARDUN_SERVER_PATH.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/Clock.h"
#include "tests/programs/server/ChildLines.h"

namespace programtest {

// The server program and the database manager's peer in a folder, on free ports.
struct OwnServer {
    // Call with ASSERT_NO_FATAL_FAILURE.
    void Start(const std::string& root) {
        folder = root + "/server";
        ChildLines writer;
        ASSERT_TRUE(writer.Start(VARDUN_SAMPLE_FOLDER_PATH, {folder, "--server"}));
        ASSERT_EQ(writer.Process().Finish(), 0);
        ASSERT_TRUE(db.Start(VARDUN_DBPEER_PATH, {"--folder", root + "/db", "--accounts", "1", "--report"}));
        unsigned ports[6] = {};
        const std::string line = db.WaitFor("PORTS ", 10000);
        ASSERT_EQ(std::sscanf(line.c_str(), "PORTS %u %u %u %u %u %u", &ports[0], &ports[1], &ports[2], &ports[3], &ports[4],
                              &ports[5]),
                  6)
            << line;
        // the caller's own settings once, whatever the starts before gave; the full line stays in serverArgs
        if (!extraKept) {
            extraArgs = serverArgs;
            extraKept = true;
        }
        std::vector<std::string>& args = serverArgs;
        args = {"--folder", folder, "--service-area", "8", "--client-port", "0"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        const char* keys[] = {"--db-port", "--db2-port", "--logdb-port", "--master-port", "--front-port", "--trade-port"};
        for (int i = 0; i < 6; ++i) args.insert(args.end(), {keys[i], std::to_string(ports[i])});
        ASSERT_TRUE(server.Start(VARDUN_SERVER_PATH, args));
        const std::string listen = server.WaitFor("LISTEN ", 60000);
        unsigned port = 0;
        ASSERT_EQ(std::sscanf(listen.c_str(), "LISTEN %u", &port), 1) << listen;
        gamePort = static_cast<UI16>(port);
        // the server takes logons once both start-up steps are through and its front link is up
        const UI32 start = platform::GetMilliseconds();
        while ((db.Count("REPLY db0 9001") < 10 || db.Count("CONNECT front") < 2) && platform::GetMilliseconds() - start < 30000)
            platform::SleepMs(5);
        ASSERT_EQ(db.Count("REPLY db0 9001"), 10u) << db.Last();
    }
    void Stop() {
        if (gamePort) {
            EXPECT_EQ(server.Process().Terminate(10000), 0);
        }
        db.Process().Terminate(5000);
    }

    // The lines of the server folder's log Config/<log> that hold the text.
    std::vector<std::string> LogLines(const std::string& log, const std::string& text) const {
        std::ifstream in(folder + "/Config/" + log);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);)
            if (line.find(text) != std::string::npos) out.push_back(line);
        return out;
    }

    ChildLines db;
    ChildLines server;
    // The server's arguments (set before Start: settings of the test's own, which Start adds to).
    std::vector<std::string> serverArgs;
    std::vector<std::string> extraArgs;
    bool extraKept = false;
    std::string folder;
    UI16 gamePort = 0;
};

}  // namespace programtest
