/*
 * Serves patches to a client on the loopback address from two threads, one for each listening
 * socket. The exchange thread sends the key bytes, decodes the client's request and answers with
 * the patches newer than the installed version; each entry carries a URL that leads to the HTTP
 * thread, which sends the archive. Both threads read the patch list under m_lock, while the
 * switches and counters are atomics that a test may touch at any time. Begin opens both sockets
 * before it starts a thread, and Stop joins both threads before it closes a socket.
 */
#include "tests/peer/PatchPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "NLib/NMD5.h"
#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "common/protocol/PatchMsg.h"
#include "tests/support/ZipWriter.h"

namespace peer {

namespace {

// Limits a single wait for data, not a whole message: a sender that delivers one byte every 4 s
// keeps RecvExactly going.
constexpr int kWaitMs = 5000;
// Exchange sends this pair to the client and sets it in its own coder, so both sides work with the
// same key.
constexpr UI8 kKeyA = 0x5A;
constexpr UI8 kKeyB = 0x17;

// Returns the listening socket, or -1 with *bound untouched. For port 0 the system picks a free
// port, which getsockname reads back.
int Listen(UI16 port, UI16* bound) {
    const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    const int on = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    socklen_t len = sizeof a;
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 8) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        close(s);
        return -1;
    }
    *bound = ntohs(a.sin_port);
    return s;
}

// A closed or broken connection also counts as readable, so the recv that follows returns at once
// with 0 or -1 instead of blocking.
bool Readable(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, ms) > 0;
}

bool RecvExactly(int fd, UI8* out, size_t n) {
    size_t done = 0;
    while (done < n) {
        if (!Readable(fd, kWaitMs)) return false;
        const ssize_t got = recv(fd, out + done, n - done, 0);
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

bool SendAll(int fd, const void* data, size_t n) {
    const auto* p = static_cast<const char*>(data);
    while (n > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would
        // end the whole test process.
        const ssize_t sent = send(fd, p, n, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        p += sent;
        n -= static_cast<size_t>(sent);
    }
    return true;
}

// Polls in slices of 20 ms so that a stop is noticed soon. A failed accept is tried again; -1
// comes back only once stop is set.
int AcceptWithin(int listener, const std::atomic<bool>& stop) {
    while (!stop) {
        if (!Readable(listener, 20)) continue;
        const int c = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (c >= 0) return c;
    }
    return -1;
}

}  // namespace

bool PatchPeer::Begin(UI16 port) {
    m_listen = Listen(port, &m_port);
    m_httpListen = Listen(0, &m_httpPort);
    if (m_listen < 0 || m_httpListen < 0) {
        Stop();
        return false;
    }
    m_exchangeThread = std::thread([this] { ServeExchange(); });
    m_httpThread = std::thread([this] { ServeHttp(); });
    return true;
}

// The threads must be gone before the sockets close, or one could poll a descriptor number already
// reused elsewhere. The checks let the destructor call this again after an explicit Stop.
void PatchPeer::Stop() {
    m_stop = true;
    if (m_exchangeThread.joinable()) m_exchangeThread.join();
    if (m_httpThread.joinable()) m_httpThread.join();
    if (m_listen >= 0) close(m_listen);
    if (m_httpListen >= 0) close(m_httpListen);
    m_listen = m_httpListen = -1;
}

void PatchPeer::SetPatches(std::vector<Patch> patches) {
    std::lock_guard<std::mutex> l(m_lock);
    m_patches = std::move(patches);
}

std::string PatchPeer::ArchiveName(SI32 version) { return "Patch" + std::to_string(version) + ".zip"; }

std::string PatchPeer::DemoArchive(SI32 version) {
    char path[] = "/tmp/vardun-patch-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return {};
    // Only the unique name is needed from here on, since WriteZip takes a path.
    close(fd);
    const std::string v = std::to_string(version);
    const bool ok = testsupport::WriteZip(
        path, {{"PatchInfo/Text.txt", "Patch " + v + " is installed.\r\nThe launcher brought this folder up to date.\r\n"},
               {"Patch/Version" + v + ".txt", v + "\r\n"}});
    std::string bytes;
    if (FILE* f = ok ? std::fopen(path, "rb") : nullptr) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        std::fclose(f);
    }
    unlink(path);
    return bytes;
}

void PatchPeer::ServeExchange() {
    while (!m_stop) {
        const int c = AcceptWithin(m_listen, m_stop);
        if (c < 0) continue;
        Exchange(c);
        close(c);
    }
}

void PatchPeer::Exchange(int c) {
    UI8 key[PATCHMSG_KEY_SIZE] = {};
    SetPacketSize(key, PATCHMSG_KEY_SIZE);
    SetPacketType(key, PATCHMSG_KEY);
    key[kPatchKeyOffsetA] = kKeyA;
    key[kPatchKeyOffsetB] = kKeyB;
    if (!SendAll(c, key, sizeof key)) return;
    UI8 request[PATCHMSG_REQUEST_VERSION_SIZE];
    if (!RecvExactly(c, request, sizeof request)) return;
    NPacketCoder coder;
    coder.SetKey(kKeyA, kKeyB);
    // Decodes in place; the type is read only afterwards, from the decoded bytes.
    if (!coder.Decode(request, request) || GetPacketType(request) != PATCHMSG_REQUEST_VERSION) return;
    SI32 installed = 0;
    std::memcpy(&installed, request + kPacketHeaderSize, 4);
    m_lastAsked = installed;
    std::vector<sPatchEntry> entries;
    {
        std::lock_guard<std::mutex> l(m_lock);
        for (const Patch& p : m_patches) {
            // With 3 installed and patches 2, 3 and 5 scripted, only 5 is listed. If none is
            // newer, the answer still goes out with no entries.
            if (p.version <= installed) continue;
            sPatchEntry e;
            e.siVersion = p.version;
            e.uiSize = static_cast<UI32>(p.zip.size());
            NMD5 md5;
            md5.Update(p.zip.data(), p.zip.size());
            md5.Final(e.uiDigest);
            e.url = "http://127.0.0.1:" + std::to_string(m_httpPort) + "/" + ArchiveName(p.version);
            entries.push_back(std::move(e));
        }
    }
    std::vector<UI8> msg = BuildPatchList(entries);
    // Raises the 16-bit count behind the header and leaves the rest alone: two entries are
    // announced as three. A message with nothing after the count stays as it is.
    if (m_cutList && msg.size() > kPacketHeaderSize + 2) {
        UI16 count = 0;
        std::memcpy(&count, msg.data() + kPacketHeaderSize, 2);
        ++count;
        std::memcpy(msg.data() + kPacketHeaderSize, &count, 2);
    }
    SendAll(c, msg.data(), msg.size());
    // the launcher closes first
    char buf[64];
    while (Readable(c, 200) && recv(c, buf, sizeof buf, 0) > 0) {}
}

void PatchPeer::ServeHttp() {
    while (!m_stop) {
        const int c = AcceptWithin(m_httpListen, m_stop);
        if (c < 0) continue;
        Answer(c);
        close(c);
    }
}

void PatchPeer::Answer(int c) {
    std::string head;
    char buf[4096];
    // Reading ends at the blank line after the headers, at 64 KiB or after 5 s of silence; a
    // client that closes earlier gets no answer and is not counted.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && Readable(c, kWaitMs)) {
        const ssize_t n = recv(c, buf, sizeof buf, 0);
        if (n <= 0) return;
        head.append(buf, static_cast<size_t>(n));
    }
    std::string body;
    bool found = false;
    {
        std::lock_guard<std::mutex> l(m_lock);
        for (const Patch& p : m_patches)
            if (head.rfind("GET /" + ArchiveName(p.version) + " ", 0) == 0) {
                // Copied so that the lock is not held during the slow send. If a version is
                // scripted twice, the later entry wins.
                body = p.zip;
                found = true;
            }
    }
    ++m_downloads;
    const Http mode = m_http.load();
    std::string reply;
    if (!found || mode == Http::NotFound) {
        reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    } else {
        reply = "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: " + std::to_string(body.size()) +
                "\r\nConnection: close\r\n\r\n";
        // Content-Length above keeps the full size, so for 1000 bytes BreakOff sends 500 and the
        // client sees the connection end early.
        reply += mode == Http::BreakOff ? body.substr(0, body.size() / 2) : body;
    }
    SendAll(c, reply.data(), reply.size());
    // Ends the sending side only. Draining what the client still sends avoids a reset, which could
    // discard the reply before it is read.
    shutdown(c, SHUT_WR);
    while (Readable(c, 200) && recv(c, buf, sizeof buf, 0) > 0) {}
}

}  // namespace peer
