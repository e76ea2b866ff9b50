/*
 * Packs and restores message bodies with LZF and builds outgoing message records. A packed copy
 * carries the original header with a new size and bit 15 set in the type, which is what RestoreMsg
 * goes by to undo it. The pack and restore functions return either the caller's message or the
 * copy in the caller's buffer, so the result lives no longer than those two.
 */
#include "NLib/NPacket.h"

#include <lzf.h>

#include "NLib/NLog.h"

UI32 NLzfCompress(const void* src, UI32 srcLength, void* dst, UI32 dstCapacity) {
    if (!src || !dst || !srcLength || !dstCapacity) return 0;
    return lzf_compress(src, srcLength, dst, dstCapacity);
}

UI32 NLzfDecompress(const void* src, UI32 srcLength, void* dst, UI32 dstCapacity) {
    if (!src || !dst || !srcLength || !dstCapacity) return 0;
    return lzf_decompress(src, srcLength, dst, dstCapacity);
}

namespace {
// Compresses msg's body behind a copy of its header; the compressed length, 0 when none.
UI32 CompressBody(const UI8* msg, NPackBuffer& out) {
    UI16 size = GetPacketSize(msg);
    // Also keeps the unsigned subtraction below from wrapping for a size under 5.
    if (size <= kPacketHeaderSize) return 0;
    UI32 n = NLzfCompress(msg + kPacketHeaderSize, size - kPacketHeaderSize, out.bytes + kPacketHeaderSize,
                          NPackBuffer::kBodyCapacity);
    if (n == 0) return 0;
    memcpy(out.bytes, msg, kPacketHeaderSize);
    SetPacketSize(out.bytes, static_cast<UI16>(n + kPacketHeaderSize));
    SetPacketType(out.bytes, GetPacketType(msg) | kPacketCompressed);
    return n;
}
}  // namespace

const UI8* PackClientMsg(const UI8* msg, NPackBuffer& out) {
    UI16 size = GetPacketSize(msg);
    if (size < kClientCompressMinSize) return msg;
    UI32 n = CompressBody(msg, out);
    // A 300-byte message has a 295-byte body: 294 compressed bytes are sent packed, 295 are not.
    return n != 0 && n < size - kPacketHeaderSize ? out.bytes : msg;
}

const UI8* PackServerMsg(const UI8* msg, UI16 threshold, NPackBuffer& out) {
    if (threshold == 0 || GetPacketSize(msg) < threshold) return msg;
    return CompressBody(msg, out) != 0 ? out.bytes : msg;
}

const UI8* RestoreMsg(const UI8* msg, UI8* out, UI32 bodyCapacity) {
    UI16 size = GetPacketSize(msg);
    if (size < kPacketHeaderSize) return nullptr;
    UI16 type = GetPacketType(msg);
    if (!(type & kPacketCompressed)) return msg;
    UI32 n = NLzfDecompress(msg + kPacketHeaderSize, size - kPacketHeaderSize, out + kPacketHeaderSize,
                            bodyCapacity);
    // A compressed message of size 5 has no body and ends here with n = 0. A restored body over
    // 65530 bytes would not fit the 16-bit size.
    if (n == 0 || n + kPacketHeaderSize > 0xFFFF) return nullptr;
    memcpy(out, msg, kPacketHeaderSize);
    SetPacketSize(out, static_cast<UI16>(n + kPacketHeaderSize));
    SetPacketType(out, type & ~kPacketCompressed);
    return out;
}

cltMsg::cltMsg(UI16 type, UI32 dataSize, const void* data) {
    m_bytes[2] = 0;
    SetPacketType(m_bytes, type);
    if (dataSize > kMsgDataCapacity) {
        ReportError("cltMsg", "type:%d datasize:%d", static_cast<int>(type), static_cast<int>(dataSize));
        SetPacketSize(m_bytes, 0);
        return;
    }
    SetPacketSize(m_bytes, static_cast<UI16>(dataSize + kPacketHeaderSize));
    // Without data the body stays unset, for the caller to fill through Data().
    if (data && dataSize) memcpy(Data(), data, dataSize);
}
