#pragma once
// TCP over IPv4 in the terms the network library uses: a socket handle, an IPv4 address record,
// one step of a non-blocking connect, single non-blocking sends and receives, a listening socket
// and name resolution. Sends never raise SIGPIPE; every call reports failure instead of throwing.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

using SocketHandle = int;
constexpr SocketHandle kNoSocket = -1;

// An IPv4 socket address as the link keeps it: family, port and address, the last two in network
// order.
struct SockAddrV4 {
    uint16_t family = 0;
    uint16_t port = 0;   // network order
    uint32_t addr = 0;   // network order
};
extern const uint16_t kFamilyIPv4;

uint16_t HostToNet16(uint16_t v);
uint16_t NetToHost16(uint16_t v);

// A blocking TCP socket (close-on-exec), or kNoSocket.
SocketHandle CreateTcpSocket();
// Closes the handle; false when there was none or the close failed.
bool CloseSocketHandle(SocketHandle s);
bool SetBlocking(SocketHandle s, bool blocking);
// Lingering on with a time of zero: closing the socket resets the connection.
bool SetLingerReset(SocketHandle s);
// Segments go out as soon as they are written (no coalescing of small writes).
bool SetNoDelay(SocketHandle s);
// The kernel's send buffer of the socket, in bytes (the system may double it).
bool SetSendBufferSize(SocketHandle s, int bytes);
// The bytes written to the socket that the peer has not acknowledged yet; -1 when unknown.
int UnacknowledgedBytes(SocketHandle s);

enum class ConnectStatus {
    Connected,  // the link is up (also when it already was)
    Pending,    // under way; call again later
    Failed,     // refused, unreachable or any other error
};
// One connect step. On a non-blocking socket the first call starts the attempt and later calls
// report how it went.
ConnectStatus ConnectStep(SocketHandle s, const SockAddrV4& peer);

enum class IoStatus {
    Done,        // *count bytes moved (at least one)
    WouldBlock,  // nothing moved; wait for readiness
    Closed,      // the peer closed the connection (receive only)
    Failed,      // the connection is broken
};
// One non-blocking send or receive, whatever the socket's blocking mode.
IoStatus SendSome(SocketHandle s, const void* data, size_t length, size_t* count);
IoStatus RecvSome(SocketHandle s, void* data, size_t length, size_t* count);
// Blocking loops over whole buffers, for simple peers and tools: false on any failure or close.
bool SendAll(SocketHandle s, const void* data, size_t length);
bool RecvAll(SocketHandle s, void* data, size_t length);

// A non-blocking listening socket bound to the address (port 0 picks a free one), with lingering
// reset and address re-use; kNoSocket when creation, bind or listen fails, the system's error number
// then in *error when given.
SocketHandle OpenListenSocket(const SockAddrV4& local, int backlog, int* error = nullptr);
// The system's text of an error number ("Address already in use").
const char* SocketErrorText(int error);
enum class AcceptStatus { Accepted, WouldBlock, Failed };
// Takes one pending connection: a blocking socket and the peer's address.
AcceptStatus AcceptOne(SocketHandle listener, SocketHandle* accepted, SockAddrV4* peer);

bool GetLocalAddress(SocketHandle s, SockAddrV4* out);

// A dotted IPv4 text into an address in network order; false when it does not parse.
bool ParseDottedV4(const char* text, uint32_t* addrNet);
// The dotted text of an address in network order, cut to size - 1 characters.
void FormatDottedV4(uint32_t addrNet, char* out, size_t size);
// The first IPv4 address of a host name; false when it cannot be resolved.
bool ResolveHostV4(const char* name, uint32_t* addrNet);
// Tests replace the resolver to see which texts are looked up (an empty function restores it).
using HostResolver = std::function<bool(const char* name, uint32_t* addrNet)>;
void SetHostResolver(HostResolver resolver);

}  // namespace platform
