// A client session's whole chain as the server's pass takes it: bytes arrive at the session's receive
// ring in chunks, and each whole message is decoded with coder A keyed as the greeting keyed it,
// restored and dispatched for a person of a server started as the program starts
// (tests/fuzz/FuzzServer.h). A message that does not decode or restore, or a
// stream the ring refuses, ends the link: the ring and the coders start again, as a new connection's.
// Input: a byte of chunk sizes (bit 7: the rest is plain messages the target codes as the client
// does, one after another by their size fields; else the rest is the wire's bytes as they come),
// the greeting's two key bytes, then the stream, of which the first 32 whole messages are handled.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"
#include "server/core/ServerApi.h"
#include "tests/fuzz/FuzzServer.h"

namespace {

constexpr UI32 kRingSize = 100000;  // a client session's
constexpr int kMaxMessages = 32;

// The plain messages coded one after another as the client's coder A codes them; the bytes after the
// last whole message (or from a size field that frames none) go as they are.
std::vector<UI8> CodeAsTheClient(const uint8_t* data, size_t size, UI8 keyA, UI8 keyB) {
    NPacketCoder coder;
    coder.SetKey(keyA, keyB);
    std::vector<UI8> out;
    static UI8 work[65536];
    size_t at = 0;
    while (size - at >= kPacketHeaderSize) {
        const UI16 length = GetPacketSize(data + at);
        if (length < kPacketHeaderSize || length > size - at) break;
        coder.Encode(data + at, work);
        out.insert(out.end(), work, work + length);
        at += length;
    }
    out.insert(out.end(), data + at, data + size);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltServer* server = fuzzserver::Server();
    if (!server) return 0;
    const SI32 sender = fuzzserver::PersonCharId(0);
    static NRecvBuffer* ring = [] {
        auto* r = new NRecvBuffer;
        r->Create(kRingSize, false);
        return r;
    }();
    if (size < 3) return 0;
    const bool plain = data[0] & 0x80;
    const UI32 maxChunk = 1 + (data[0] & 0x7F) * 97u;
    const UI8 keyA = data[1], keyB = data[2];
    const std::vector<UI8> stream =
        plain ? CodeAsTheClient(data + 3, size - 3, keyA, keyB) : std::vector<UI8>(data + 3, data + size);

    ring->Reset();
    NPacketCoder coder;
    coder.SetKey(keyA, keyB);
    UI32 chunkState = static_cast<UI32>(size) * 2654435761u + data[0];
    int handled = 0;
    for (size_t sent = 0; sent < stream.size() && handled < kMaxMessages;) {
        UI8* block = nullptr;
        UI32 room = 0;
        ring->GetFreeBlock(&block, &room);
        if (room == 0) __builtin_trap();  // every whole message was taken: there must be room
        chunkState = chunkState * 1103515245u + 12345u;
        size_t n = 1 + (chunkState >> 8) % maxChunk;
        if (n > room) n = room;
        if (n > stream.size() - sent) n = stream.size() - sent;
        std::memcpy(block, stream.data() + sent, n);
        sent += n;
        if (!ring->Commit(static_cast<UI32>(n))) break;  // the link closes
        bool closed = false;
        while (handled < kMaxMessages) {
            UI8* msg = ring->GetMsg();
            if (!msg) break;
            ++handled;
            server->CurrentClock += 250;
            const bool keep = server->ClientMsgOperation(msg, sender, coder);
            ring->PopMsg();
            fuzzserver::TakeSends();
            if (!keep) {
                closed = true;
                break;
            }
        }
        if (closed) break;
    }
    fuzzserver::AfterInput();
    return 0;
}
