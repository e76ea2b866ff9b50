// The scripted test peer as a program:
//   vardun_peer --script FILE [--script FILE]... [--front-port N] [--max-seconds N] [--server-side]
//               [--world-port N]
// The scripts run one after the other as one. The client's peer prints "PORT <game port> <front
// port>" once both servers listen; the game server's peer (--server-side) prints "PORTS <database
// base port> <second database link> <log database> <master> <front> <trade>" once all its servers
// listen. Then the peer's report lines; it runs until its input closes or the time limit (10 s unless
// given) passes. With --world-port, the world lists name that game server's port instead of the peer's.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Clock.h"
#include "tests/peer/InputLife.h"
#include "tests/peer/TestPeer.h"

int main(int argc, char** argv) {
    std::string scriptText;
    bool scriptsRead = true;
    UI16 frontPort = peer::kFrontPort;
    UI32 maxSeconds = 10;
    bool serverSide = false;
    UI16 worldPort = 0;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--script") && more) {
            std::ifstream in(argv[++i]);
            std::stringstream text;
            text << in.rdbuf();
            scriptsRead = scriptsRead && static_cast<bool>(in);
            scriptText += text.str() + "\n";
        } else if (!std::strcmp(argv[i], "--front-port") && more) {
            frontPort = static_cast<UI16>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--max-seconds") && more) {
            maxSeconds = static_cast<UI32>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--world-port") && more) {
            worldPort = static_cast<UI16>(std::strtoul(argv[++i], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--server-side")) {
            serverSide = true;
        }
    }
    peer::Script script;
    std::string error;
    if (!scriptsRead || !peer::ParseScript(scriptText, &script, &error)) {
        std::printf("FAIL 0 script %s\n", scriptsRead ? error.c_str() : "cannot be read");
        return 2;
    }
    peer::TestPeer server([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    server.SetWorldPort(worldPort);
    if (!(serverSide ? server.BeginServerSide() : server.Begin(frontPort))) {
        std::printf("FAIL 0 cannot listen\n");
        std::fflush(stdout);
        return 1;
    }
    if (serverSide) {
        using peer::Link;
        std::printf("PORTS %u %u %u %u %u %u\n", server.Port(Link::Db0), server.Port(Link::DbLink2),
                    server.Port(Link::LogDb), server.Port(Link::Master), server.Port(Link::Front),
                    server.Port(Link::Trade));
    } else {
        std::printf("PORT %u %u\n", server.GamePort(), server.FrontPort());
    }
    std::fflush(stdout);
    server.Run(std::move(script));

    peer::WaitForInputEnd(maxSeconds);
    server.Stop();
    return 0;
}
