#pragma once
// The echo server process: starts the servers, prints "PORT <coded> <plain> <baseline>" (the
// last two with --all) and runs until its input closes or the time limit passes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/Clock.h"
#include "tests/net/EchoServer.h"
#include "tests/net/PlainEcho.h"

namespace echo {

inline int RunEchoServerProcess(int argc, char** argv) {
    ServerOptions coded;
    bool all = false;
    UI32 maxSeconds = 60;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--port") && more)
            coded.port = static_cast<UI16>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--max-seconds") && more)
            maxSeconds = static_cast<UI32>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--all"))
            all = true;
    }
    EchoServer codedServer(coded);
    if (!codedServer.Begin()) {
        std::fprintf(stderr, "echo server: cannot listen\n");
        return 1;
    }
    ServerOptions plainOptions;
    plainOptions.coded = false;
    std::unique_ptr<EchoServer> plainServer;
    PlainEchoServer baseline;
    if (all) {
        plainServer = std::make_unique<EchoServer>(plainOptions);
        if (!plainServer->Begin() || !baseline.Start()) {
            std::fprintf(stderr, "echo server: cannot listen\n");
            return 1;
        }
        std::printf("PORT %u %u %u\n", codedServer.Port(), plainServer->Port(), baseline.Port());
    } else {
        std::printf("PORT %u\n", codedServer.Port());
    }
    std::fflush(stdout);

    // The parent closes our input when it is done with us (or when it dies).
    static std::atomic<bool> inputClosed{false};
    std::thread([] {
        while (std::fgetc(stdin) != EOF) {}
        inputClosed = true;
    }).detach();
    const UI32 start = platform::GetMilliseconds();
    while (!inputClosed && platform::GetMilliseconds() - start < maxSeconds * 1000u) platform::SleepMs(20);
    if (plainServer) plainServer->Stop();
    codedServer.Stop();
    baseline.Stop();
    return 0;
}

}  // namespace echo
