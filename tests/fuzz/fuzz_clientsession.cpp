// A client session's whole chain as the server's pass takes it: bytes arrive at the session's receive
// ring in chunks, and each whole message is decoded with coder A keyed as the greeting keyed it,
// restored and dispatched for a connected person. A message that does not decode or restore, or a
// stream the ring refuses, ends the link: the ring and the coders start again, as a new connection's.
// Input: a byte of chunk sizes (bit 7: the rest is plain messages the target codes as the client
// does, one after another by their size fields; else the rest is the wire's bytes as they come),
// the greeting's two key bytes, then the stream.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"
#include "platform/ErrorSink.h"
#include "programs/server/ServerRoot.h"
#include "server/core/ServerApi.h"
#include "tests/support/ConnectedPerson.h"

namespace {

constexpr SI32 kSender = 1;
constexpr UI32 kRingSize = 100000;  // a client session's

cltServer* MakeServer() {
    platform::SetErrorEcho(false);
    auto* s = new cltServer();
    RegisterServerProgram(s->Tables().Families());
    s->InitDBMsgTable();
    s->InitGameMsgTable();
    cltCharManager* cm = s->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
    s->pclCharTable = cm;
    static testsupport::ConnectedPerson person(cm, kSender, 4242, "Fuzzer");
    s->AddPersonHash(4242, kSender);
    return s;
}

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
    static cltServer* server = MakeServer();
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
    for (size_t sent = 0; sent < stream.size();) {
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
        while (UI8* msg = ring->GetMsg()) {
            server->CurrentClock += 250;
            const bool keep = server->ClientMsgOperation(msg, kSender, coder);
            ring->PopMsg();
            if (!keep) {
                closed = true;
                break;
            }
        }
        if (closed) break;
    }
    platform::TakeRecordedErrors();
    return 0;
}
