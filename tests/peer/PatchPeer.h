#pragma once
// The test patch server: on 127.0.0.1, the patch exchange on one port (the set-up message 30000,
// the launcher's request 4 decoded with coder A, the answer 1003 with every scripted version above
// the one asked) and the archives over HTTP on another. Each fault a test needs is a switch.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NLib/NDataTypes.h"

namespace peer {

class PatchPeer {
public:
    struct Patch {
        SI32 version = 0;
        std::string zip;  // the archive's bytes as served
    };
    enum class Http { Serve, NotFound, BreakOff };

    PatchPeer() = default;
    ~PatchPeer() { Stop(); }
    PatchPeer(const PatchPeer&) = delete;
    PatchPeer& operator=(const PatchPeer&) = delete;

    // Listens on the exchange port (0: a free one) and a free HTTP port; false when it cannot.
    bool Begin(UI16 port = 0);
    void Stop();
    UI16 Port() const { return m_port; }
    UI16 HttpPort() const { return m_httpPort; }

    void SetPatches(std::vector<Patch> patches);
    void SetHttp(Http mode) { m_http = mode; }
    // The 1003 claims one entry more than it carries.
    void SetCutList(bool cut) { m_cutList = cut; }
    // The version the last request asked with (-1 before any).
    SI32 LastAsked() const { return m_lastAsked.load(); }
    UI32 Downloads() const { return m_downloads.load(); }

    // "Patch<version>.zip": the address path of a version's archive.
    static std::string ArchiveName(SI32 version);
    // A small archive of a version for demonstrations: PatchInfo\Text.txt telling the version, and
    // Patch\Version<version>.txt.
    static std::string DemoArchive(SI32 version);

private:
    void ServeExchange();
    void ServeHttp();
    void Exchange(int socket);
    void Answer(int socket);

    int m_listen = -1;
    int m_httpListen = -1;
    UI16 m_port = 0;
    UI16 m_httpPort = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_exchangeThread;
    std::thread m_httpThread;
    std::mutex m_lock;
    std::vector<Patch> m_patches;
    std::atomic<Http> m_http{Http::Serve};
    std::atomic<bool> m_cutList{false};
    std::atomic<SI32> m_lastAsked{-1};
    std::atomic<UI32> m_downloads{0};
};

}  // namespace peer
