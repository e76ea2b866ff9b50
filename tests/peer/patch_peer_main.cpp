// The test patch server as a program:
//   vardun_patch_peer [--port N] [--versions V,V,...] [--max-seconds N]
//                     [--key KEY --installed N --path FOLDER --filename PROGRAM]
// Serves a small demonstration archive for each version. With --key it first writes the edition's
// key as an installation leaves it (VERSION, PATH, FILENAME), for demonstrations on a fresh store. Prints "PORT <exchange port> <HTTP port>"
// once both listen, then runs until its input closes or the time limit (60 s unless given) passes.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "NLib/NRegistry.h"
#include "platform/Clock.h"
#include "tests/peer/InputLife.h"
#include "tests/peer/PatchPeer.h"

int main(int argc, char** argv) {
    UI16 port = 0;
    UI32 maxSeconds = 60;
    std::vector<peer::PatchPeer::Patch> patches;
    std::string key, path, fileName;
    UI32 installed = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--port")) {
            port = static_cast<UI16>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--max-seconds")) {
            maxSeconds = static_cast<UI32>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--key")) {
            key = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--installed")) {
            installed = static_cast<UI32>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (!std::strcmp(argv[i], "--path")) {
            path = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--filename")) {
            fileName = argv[i + 1];
        } else if (!std::strcmp(argv[i], "--versions")) {
            std::stringstream list(argv[i + 1]);
            std::string v;
            while (std::getline(list, v, ',')) {
                const SI32 version = static_cast<SI32>(std::strtol(v.c_str(), nullptr, 10));
                patches.push_back({version, peer::PatchPeer::DemoArchive(version)});
            }
        }
    }
    if (!key.empty()) {
        NRegistry reg;
        if (!reg.Create(platform::KeyRoot::CurrentUser, key.c_str(), NREGISTRY_KEY_ALL_ACCESS) ||
            !reg.WriteDword("VERSION", installed) || !reg.WriteString("PATH", path.c_str()) ||
            !reg.WriteString("FILENAME", fileName.c_str())) {
            std::printf("FAIL cannot write the key\n");
            std::fflush(stdout);
            return 1;
        }
    }
    peer::PatchPeer server;
    server.SetPatches(std::move(patches));
    if (!server.Begin(port)) {
        std::printf("FAIL cannot listen\n");
        std::fflush(stdout);
        return 1;
    }
    std::printf("PORT %u %u\n", server.Port(), server.HttpPort());
    std::fflush(stdout);
    peer::WaitForInputEnd(maxSeconds);
    server.Stop();
    return 0;
}
