// Arbitrary bytes through the receive ring (in chunks the input chooses), the coder and the LZF
// restore. The ring's messages are checked against a plain reading of the same byte stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "NLib/NRingBuffer.h"

namespace {

constexpr UI32 kRingSizes[] = {7, 64, 300, 70001};

NRecvBuffer& Ring(size_t i) {
    static NRecvBuffer rings[4];
    static bool made = false;
    if (!made) {
        for (size_t k = 0; k < 4; ++k) rings[k].Create(kRingSizes[k], false);
        made = true;
    }
    return rings[i];
}

UI8 g_decoded[65536];
NClientRestoreBuffer g_restored;

void DecodeAndRestore(NPacketCoder& coder, const UI8* msg) {
    if (coder.Decode(msg, g_decoded)) RestoreMsg(g_decoded, g_restored);
}

// Restores the raw input as the body of a compressed message.
void RestoreRaw(const uint8_t* data, size_t size) {
    static std::vector<UI8> msg(65535);
    size_t body = size < 65530 ? size : 65530;
    SetPacketSize(msg.data(), UI16(body + 5));
    msg[2] = 0;
    SetPacketType(msg.data(), 1234 | kPacketCompressed);
    if (body) memcpy(msg.data() + 5, data, body);
    if (const UI8* r = RestoreMsg(msg.data(), g_restored)) {
        if (GetPacketSize(r) > 5 + kClientRestoreCapacity || (GetPacketType(r) & kPacketCompressed)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    RestoreRaw(data + 4, size - 4);

    UI32 ringSize = kRingSizes[data[0] & 3];
    NRecvBuffer& ring = Ring(data[0] & 3);
    ring.Reset();
    NPacketCoder coder;
    coder.SetKey(data[1], data[2]);
    UI32 chunkState = data[3] * 2654435761u + 1;
    UI32 maxChunk = 1 + (data[3] >> 2) * 37;
    const UI8* stream = data + 4;
    size_t total = size - 4;

    // The plain reading: message boundaries in the stream committed so far.
    size_t refPos = 0, delivered = 0;
    std::vector<size_t> refStarts;
    bool refBad = false;

    for (size_t sent = 0; sent < total;) {
        UI8* block;
        UI32 room;
        ring.GetFreeBlock(&block, &room);
        if (room == 0) __builtin_trap();  // everything complete was consumed: there must be room
        chunkState = chunkState * 1103515245u + 12345u;
        size_t n = 1 + (chunkState >> 8) % maxChunk;
        if (n > room) n = room;
        if (n > total - sent) n = total - sent;
        memcpy(block, stream + sent, n);
        bool ok = ring.Commit(UI32(n));
        sent += n;

        while (!refBad && sent - refPos >= 2) {
            UI32 len = stream[refPos] | (UI32(stream[refPos + 1]) << 8);
            if (len < 5 || len > kMaxRingMsgSize || len >= ringSize) {
                refBad = true;
                break;
            }
            if (sent - refPos < len) break;
            refStarts.push_back(refPos);
            refPos += len;
        }
        if (ok == refBad) __builtin_trap();
        if (!ok) break;  // the link would be closed

        while (UI8* msg = ring.GetMsg()) {
            if (ring.GetMsg() != msg || delivered >= refStarts.size()) __builtin_trap();
            const UI8* want = stream + refStarts[delivered++];
            UI16 len = GetPacketSize(want);
            if (GetPacketSize(msg) != len || memcmp(msg, want, len) != 0) __builtin_trap();
            DecodeAndRestore(coder, msg);
            if (!ring.PopMsg()) __builtin_trap();
        }
        if (delivered != refStarts.size()) __builtin_trap();
        if (ring.PopMsg()) __builtin_trap();
    }
    return 0;
}
