#pragma once
// The five-byte header every message on every link starts with, and the LZF rule for bodies.
// Messages are byte strings: header fields and bodies are read and written with memcpy, because a
// body starts at offset 5 and nothing in a message buffer is aligned.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"

#pragma pack(push, 1)
struct sPacketHeader {
    UI16 uiSize;   // total size, header included
    UI8 uiCheck;   // written by the sending coder
    UI16 uiType;   // bit 15: the body is LZF-compressed
};
#pragma pack(pop)
static_assert(sizeof(sPacketHeader) == 5);
static_assert(offsetof(sPacketHeader, uiCheck) == 2 && offsetof(sPacketHeader, uiType) == 3);
static_assert(std::is_trivially_copyable_v<sPacketHeader>);

constexpr UI32 kPacketHeaderSize = 5;
constexpr UI16 kPacketCompressed = 0x8000;
constexpr UI32 kMaxRingMsgSize = 64992;        // largest total a receive ring accepts
constexpr UI32 kLzfPackCapacity = 11000;       // body room for the compressed form, both sides
constexpr UI32 kClientRestoreCapacity = 15995; // body room when the client restores
constexpr UI32 kServerRestoreCapacity = 11000; // body room when the server restores
constexpr UI32 kClientCompressMinSize = 200;   // the client tries LZF from this total size up

// Header fields of a message in a byte buffer (little-endian on the wire and here).
inline UI16 GetPacketSize(const void* msg) {
    UI16 v;
    memcpy(&v, msg, 2);
    return v;
}
inline UI16 GetPacketType(const void* msg) {
    UI16 v;
    memcpy(&v, static_cast<const UI8*>(msg) + 3, 2);
    return v;
}
inline void SetPacketSize(void* msg, UI16 size) { memcpy(msg, &size, 2); }
inline void SetPacketType(void* msg, UI16 type) { memcpy(static_cast<UI8*>(msg) + 3, &type, 2); }

// A header followed by room for a body, for the compressed or the restored copy of a message.
template <UI32 BodyCapacity>
struct NMsgBuffer {
    static constexpr UI32 kBodyCapacity = BodyCapacity;
    UI8 bytes[kPacketHeaderSize + BodyCapacity];
};
using NPackBuffer = NMsgBuffer<kLzfPackCapacity>;
using NClientRestoreBuffer = NMsgBuffer<kClientRestoreCapacity>;
using NServerRestoreBuffer = NMsgBuffer<kServerRestoreCapacity>;

// LZF on a body. 0 for a null pointer or a zero length on either side, for output that does not
// fit and for corrupt input.
UI32 NLzfCompress(const void* src, UI32 srcLength, void* dst, UI32 dstCapacity);
UI32 NLzfDecompress(const void* src, UI32 srcLength, void* dst, UI32 dstCapacity);

// The client's rule: from 200 bytes of total size up, the compressed form (bit 15 set, size =
// compressed length + 5) when it is shorter than the body. Returns msg itself or out.bytes.
const UI8* PackClientMsg(const UI8* msg, NPackBuffer& out);
// The server's rule: from the threshold up (0 = never), the compressed form whenever it fits.
const UI8* PackServerMsg(const UI8* msg, UI16 threshold, NPackBuffer& out);

// A decoded message with bit 15 clear is returned as it is. A compressed one is restored into out
// (bit 15 cleared, size = restored length + 5) and out is returned; null when the body cannot be
// restored into the body capacity, and for a total size below the header.
const UI8* RestoreMsg(const UI8* msg, UI8* out, UI32 bodyCapacity);
template <UI32 N>
const UI8* RestoreMsg(const UI8* msg, NMsgBuffer<N>& out) {
    return RestoreMsg(msg, out.bytes, N);
}

// A message record built on the stack before sending: the header and at most 10,999 body bytes.
constexpr UI32 kMsgDataCapacity = 10999;
class cltMsg {
public:
    // Sets the type and the size (data size + 5) and copies the data when there are any. A body
    // longer than the record holds is reported ("cltMsg", "type:%d datasize:%d"); the record then
    // keeps its type, gets no body and the size 0, which no send operation accepts.
    cltMsg(UI16 type, UI32 dataSize, const void* data = nullptr);

    UI16 GetSize() const { return GetPacketSize(m_bytes); }
    UI16 GetType() const { return GetPacketType(m_bytes); }
    // False for a refused record (its size is below the header).
    bool IsValid() const { return GetSize() >= kPacketHeaderSize; }
    UI32 GetDataSize() const { return IsValid() ? GetSize() - kPacketHeaderSize : 0; }
    const UI8* Bytes() const { return m_bytes; }
    UI8* Data() { return m_bytes + kPacketHeaderSize; }
    const UI8* Data() const { return m_bytes + kPacketHeaderSize; }

private:
    UI8 m_bytes[kPacketHeaderSize + kMsgDataCapacity];
};
static_assert(sizeof(cltMsg) == 11004);
