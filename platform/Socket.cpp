/*
 * Wraps the Linux IPv4 TCP calls in small functions that turn a result code and errno into a
 * status or a bool. Addresses travel as SockAddrV4 with port and address in network order, so
 * ToSockaddr and FromSockaddr copy them without swapping bytes. A client sets its socket
 * non-blocking and repeats ConnectStep until it stops answering Pending; a server takes links from
 * OpenListenSocket through AcceptOne. SendSome and RecvSome move what fits now, while SendAll and
 * RecvAll loop over a whole buffer. The state shared between calls is the replaceable name
 * resolver, guarded by a mutex.
 */
#include "platform/Socket.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <mutex>

namespace platform {

const uint16_t kFamilyIPv4 = AF_INET;

namespace {

std::mutex g_resolverLock;
// Empty means that ResolveHostV4 asks the system; read and written only under g_resolverLock.
HostResolver g_resolver;

sockaddr_in ToSockaddr(const SockAddrV4& a) {
    sockaddr_in sin{};
    sin.sin_family = AF_INET;
    sin.sin_port = a.port;
    sin.sin_addr.s_addr = a.addr;
    return sin;
}

SockAddrV4 FromSockaddr(const sockaddr_in& sin) {
    SockAddrV4 a;
    a.family = kFamilyIPv4;
    a.port = sin.sin_port;
    a.addr = sin.sin_addr.s_addr;
    return a;
}

// An interrupted call counts as transient too: nothing was moved, so the caller may simply try
// again.
bool TransientError(int e) { return e == EAGAIN || e == EWOULDBLOCK || e == EINTR; }

bool SystemResolve(const char* name, uint32_t* addrNet) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type getaddrinfo would list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &result) != 0 || !result) return false;
    bool found = false;
    for (addrinfo* p = result; p; p = p->ai_next) {
        if (p->ai_family == AF_INET && p->ai_addr) {
            sockaddr_in sin;
            // Copying into a local sockaddr_in avoids reading the generic address through a
            // pointer of another type.
            std::memcpy(&sin, p->ai_addr, sizeof sin);
            *addrNet = sin.sin_addr.s_addr;
            found = true;
            break;
        }
    }
    freeaddrinfo(result);
    return found;
}

}  // namespace

uint16_t HostToNet16(uint16_t v) { return htons(v); }
uint16_t NetToHost16(uint16_t v) { return ntohs(v); }

SocketHandle CreateTcpSocket() {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    return s < 0 ? kNoSocket : s;
}

bool CloseSocketHandle(SocketHandle s) {
    if (s == kNoSocket) return false;
    return close(s) == 0;
}

bool SetBlocking(SocketHandle s, bool blocking) {
    int flags = fcntl(s, F_GETFL, 0);
    if (flags < 0) return false;
    // The other status flags are read first and written back unchanged.
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    return fcntl(s, F_SETFL, flags) == 0;
}

bool SetLingerReset(SocketHandle s) {
    linger l{};
    l.l_onoff = 1;
    l.l_linger = 0;
    return setsockopt(s, SOL_SOCKET, SO_LINGER, &l, sizeof l) == 0;
}

int UnacknowledgedBytes(SocketHandle s) {
    int bytes = 0;
    return ioctl(s, SIOCOUTQ, &bytes) == 0 ? bytes : -1;
}

bool SetNoDelay(SocketHandle s) {
    int on = 1;
    return setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

bool SetSendBufferSize(SocketHandle s, int bytes) {
    return setsockopt(s, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0;
}

ConnectStatus ConnectStep(SocketHandle s, const SockAddrV4& peer) {
    sockaddr_in sin = ToSockaddr(peer);
    if (connect(s, reinterpret_cast<const sockaddr*>(&sin), sizeof sin) == 0) return ConnectStatus::Connected;
    switch (errno) {
    // The first non-blocking call gives EINPROGRESS and repeats give EALREADY while the handshake
    // runs. An interrupted connect also goes on in the kernel, so it is pending, not failed.
    case EINPROGRESS:
    case EALREADY:
    case EINTR:
        return ConnectStatus::Pending;
    // A repeat made after the handshake has finished is answered with EISCONN, which is success
    // here.
    case EISCONN:
        return ConnectStatus::Connected;
    default:
        return ConnectStatus::Failed;
    }
}

IoStatus SendSome(SocketHandle s, const void* data, size_t length, size_t* count) {
    *count = 0;
    // The kernel may take fewer bytes than asked; the caller has to send the rest from data +
    // *count.
    ssize_t n = send(s, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
        *count = static_cast<size_t>(n);
        return IoStatus::Done;
    }
    if (n < 0 && TransientError(errno)) return IoStatus::WouldBlock;
    return IoStatus::Failed;
}

IoStatus RecvSome(SocketHandle s, void* data, size_t length, size_t* count) {
    *count = 0;
    ssize_t n = recv(s, data, length, MSG_DONTWAIT);
    if (n > 0) {
        *count = static_cast<size_t>(n);
        return IoStatus::Done;
    }
    // recv answers 0 both for an orderly close and for a request of zero bytes, so an empty buffer
    // must not be read as a closed link.
    if (n == 0) return length == 0 ? IoStatus::WouldBlock : IoStatus::Closed;
    if (TransientError(errno)) return IoStatus::WouldBlock;
    return IoStatus::Failed;
}

// Meant for a blocking socket: on a non-blocking one a full send buffer ends the loop with false,
// when part of the data may already be out.
bool SendAll(SocketHandle s, const void* data, size_t length) {
    const char* p = static_cast<const char*>(data);
    while (length > 0) {
        ssize_t n = send(s, p, length, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

bool RecvAll(SocketHandle s, void* data, size_t length) {
    char* p = static_cast<char*>(data);
    while (length > 0) {
        ssize_t n = recv(s, p, length, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the peer closed before the buffer was full; the bytes received so far stay in
        // data, but their number is not reported.
        if (n <= 0) return false;
        p += n;
        length -= static_cast<size_t>(n);
    }
    return true;
}

SocketHandle OpenListenSocket(const SockAddrV4& local, int backlog, int* error) {
    SocketHandle s = CreateTcpSocket();
    if (s == kNoSocket) {
        if (error) *error = errno;
        return kNoSocket;
    }
    int on = 1;
    sockaddr_in sin = ToSockaddr(local);
    // Re-use lets a restarted server bind its port while old links linger in TIME_WAIT.
    if (setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 || !SetLingerReset(s) ||
        !SetBlocking(s, false) || bind(s, reinterpret_cast<const sockaddr*>(&sin), sizeof sin) != 0 ||
        listen(s, backlog) != 0) {
        // The chain of steps stops at its first failure, so errno belongs to that step. It is
        // saved before close, which may overwrite it.
        if (error) *error = errno;
        close(s);
        return kNoSocket;
    }
    return s;
}

const char* SocketErrorText(int error) { return std::strerror(error); }

AcceptStatus AcceptOne(SocketHandle listener, SocketHandle* accepted, SockAddrV4* peer) {
    sockaddr_in sin{};
    socklen_t len = sizeof sin;
    // accept4 sets close-on-exec in the same step, leaving no gap in which a fork and exec on
    // another thread could inherit the handle. On Linux the listener's non-blocking mode does not
    // pass to the new socket.
    int s = accept4(listener, reinterpret_cast<sockaddr*>(&sin), &len, SOCK_CLOEXEC);
    if (s < 0) {
        // A connection that vanished before it was taken is not the listener's failure.
        if (TransientError(errno) || errno == ECONNABORTED) return AcceptStatus::WouldBlock;
        return AcceptStatus::Failed;
    }
    *accepted = s;
    if (peer) *peer = FromSockaddr(sin);
    return AcceptStatus::Accepted;
}

bool GetLocalAddress(SocketHandle s, SockAddrV4* out) {
    sockaddr_in sin{};
    socklen_t len = sizeof sin;
    if (getsockname(s, reinterpret_cast<sockaddr*>(&sin), &len) != 0 || sin.sin_family != AF_INET) return false;
    *out = FromSockaddr(sin);
    return true;
}

bool ParseDottedV4(const char* text, uint32_t* addrNet) {
    if (!text) return false;
    in_addr a{};
    // inet_pton takes only the full four-part decimal form, so "127.1" is refused; *addrNet is
    // then left as it was.
    if (inet_pton(AF_INET, text, &a) != 1) return false;
    *addrNet = a.s_addr;
    return true;
}

void FormatDottedV4(uint32_t addrNet, char* out, size_t size) {
    if (!out || size == 0) return;
    char text[INET_ADDRSTRLEN] = {};
    in_addr a{};
    a.s_addr = addrNet;
    if (!inet_ntop(AF_INET, &a, text, sizeof text)) text[0] = 0;
    std::strncpy(out, text, size - 1);
    out[size - 1] = 0;
}

bool ResolveHostV4(const char* name, uint32_t* addrNet) {
    if (!name || !*name) return false;
    // The function is copied under the lock and called outside it, so a slow lookup blocks nobody
    // and a resolver may itself call SetHostResolver without a deadlock.
    HostResolver resolver;
    {
        std::lock_guard<std::mutex> lock(g_resolverLock);
        resolver = g_resolver;
    }
    return resolver ? resolver(name, addrNet) : SystemResolve(name, addrNet);
}

void SetHostResolver(HostResolver resolver) {
    std::lock_guard<std::mutex> lock(g_resolverLock);
    g_resolver = std::move(resolver);
}

}  // namespace platform
