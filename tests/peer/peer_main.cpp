// The scripted test peer as a program: vardun_peer --script FILE [--front-port N] [--max-seconds N].
// Prints "PORT <game port> <front port>" once both servers listen, then the peer's report lines;
// runs until its input closes or the time limit (10 s unless given) passes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Clock.h"
#include "tests/peer/TestPeer.h"

int main(int argc, char** argv) {
    const char* scriptPath = nullptr;
    UI16 frontPort = peer::kFrontPort;
    UI32 maxSeconds = 10;
    for (int i = 1; i < argc; ++i) {
        const bool more = i + 1 < argc;
        if (!std::strcmp(argv[i], "--script") && more) scriptPath = argv[++i];
        else if (!std::strcmp(argv[i], "--front-port") && more)
            frontPort = static_cast<UI16>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--max-seconds") && more)
            maxSeconds = static_cast<UI32>(std::strtoul(argv[++i], nullptr, 10));
    }
    peer::Script script;
    if (scriptPath) {
        std::ifstream in(scriptPath);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!in || !peer::ParseScript(text.str(), &script, &error)) {
            std::printf("FAIL 0 script %s\n", in ? error.c_str() : "cannot be read");
            return 2;
        }
    }
    peer::TestPeer server([](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    if (!server.Begin(frontPort)) {
        std::printf("FAIL 0 cannot listen\n");
        std::fflush(stdout);
        return 1;
    }
    std::printf("PORT %u %u\n", server.GamePort(), server.FrontPort());
    std::fflush(stdout);
    server.Run(std::move(script));

    // The parent closes our input when it is done with us (or when it dies).
    static std::atomic<bool> inputClosed{false};
    std::thread([] {
        while (std::fgetc(stdin) != EOF) {}
        inputClosed = true;
    }).detach();
    const UI32 start = platform::GetMilliseconds();
    while (!inputClosed && platform::GetMilliseconds() - start < maxSeconds * 1000u) platform::SleepMs(10);
    server.Stop();
    return 0;
}
