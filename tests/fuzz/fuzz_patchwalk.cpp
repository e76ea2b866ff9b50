// The launcher's exchange with the patch server and its walk over a patch archive. The first byte
// picks: even, the rest is what the patch server sends on the link (the launcher asks for what
// follows version 3), the target's own loopback listener sending it and closing; odd, the rest is a
// patch archive unpacked over a small game folder, which a refused patch must leave as it was.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "launcher/PatchApply.h"
#include "launcher/PatchExchange.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

std::string g_folder;
int g_listener = -1;
UI16 g_port = 0;

void RemoveFolder() {
    std::error_code ec;
    fs::remove_all(g_folder, ec);
}

bool Setup() {
    platform::SetErrorEcho(false);
    std::string dir = (fs::temp_directory_path() / "vardun-fuzz-patchwalk-XXXXXX").string();
    if (!mkdtemp(dir.data())) return false;
    g_folder = dir;
    atexit(RemoveFolder);
    if (!platform::SetCurrentDirectory(dir)) return false;
    g_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (g_listener < 0 || bind(g_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(g_listener, 4) != 0 || getsockname(g_listener, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
        return false;
    g_port = ntohs(addr.sin_port);
    return true;
}

// The patch server's side of one link: everything at once, then the close.
void Serve(const uint8_t* data, size_t size) {
    const int link = accept(g_listener, nullptr, nullptr);
    if (link < 0) return;
    for (size_t done = 0; done < size;) {
        const ssize_t n = send(link, data + done, size - done, MSG_NOSIGNAL);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    shutdown(link, SHUT_WR);
    char sink[256];
    while (recv(link, sink, sizeof sink, 0) > 0) {
    }
    close(link);
}

void Exchange(const uint8_t* data, size_t size) {
    std::thread server(Serve, data, size);
    sPatchServer where;
    where.host = "127.0.0.1";
    where.port = g_port;
    where.timeoutMs = 2000;
    std::vector<sPatchEntry> list;
    std::string why;
    const bool ok = AskPatchServer(where, 3, list, &why);
    server.join();
    if (!ok && why.empty()) __builtin_trap();  // a refusal always says why
    if (ok) {
        SI32 last = 3;
        for (const sPatchEntry& e : list) {
            if (e.siVersion <= last) __builtin_trap();  // the versions that follow, in order
            last = e.siVersion;
        }
    }
}

// Every file of the game folder outside Download with its bytes.
std::map<std::string, std::string> Files() {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(g_folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string name = fs::relative(it->path(), g_folder).string();
        if (name.rfind(kDownloadFolder, 0) == 0) continue;
        std::ifstream in(it->path(), std::ios::binary);
        out[name] = it->is_regular_file() ? std::string(std::istreambuf_iterator<char>(in), {}) : "/";
    }
    return out;
}

void Walk(const uint8_t* data, size_t size) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(g_folder, ec)) fs::remove_all(e.path(), ec);
    fs::create_directories(fs::path(g_folder) / "Data", ec);
    fs::create_directories(fs::path(g_folder) / kDownloadFolder, ec);
    std::ofstream(fs::path(g_folder) / "Data" / "Old.txt") << "old";
    std::ofstream(fs::path(g_folder) / "Version.dat") << "3";
    std::ofstream(fs::path(g_folder) / kDownloadFolder / "patch.zip", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::ForgetDirectoryCache();
    const auto before = Files();
    std::string why;
    // a version key that takes anything: what is walked is the archive
    if (ApplyPatch("Download\\patch.zip", 4, [](SI32, std::string*) { return true; }, &why)) return;
    platform::ForgetDirectoryCache();
    if (why.empty() || Files() != before) __builtin_trap();  // a refused patch changes nothing
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready || size < 1) return 0;
    if (data[0] & 1) Walk(data + 1, size - 1);
    else Exchange(data + 1, size - 1);
    platform::TakeRecordedErrors();
    return 0;
}
