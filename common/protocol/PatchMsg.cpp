/*
 * Turns a patch list message into entries and back. ReadPatchList checks the framing, then walks
 * the body with a bounds-checked cursor and accepts the list only as a whole. BuildPatchList
 * appends the same fields in the same order and fills in the header last, when the total size is
 * known.
 */
#include "common/protocol/PatchMsg.h"

#include <cstring>

#include "NLib/NPacket.h"

namespace {

// Forward cursor over borrowed bytes; the buffer must outlive it. A failed Take moves nothing.
class Reader {
public:
    Reader(const UI8* data, size_t size) : m_data(data), m_size(size) {}
    bool Take(void* out, size_t n) {
        // m_pos never passes m_size, so the subtraction cannot wrap, while m_pos + n could for a
        // huge n.
        if (n > m_size - m_pos) return false;
        std::memcpy(out, m_data + m_pos, n);
        m_pos += n;
        return true;
    }
    size_t Left() const { return m_size - m_pos; }

private:
    const UI8* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool Fail(std::string* why, const char* text) {
    if (why) *why = text;
    return false;
}

}  // namespace

bool ReadPatchList(const UI8* msg, size_t size, SI32 installed, std::vector<sPatchEntry>& out, std::string* why) {
    out.clear();
    // nothing of a damaged list is handed on
    auto Fail = [&out](std::string* reason, const char* text) {
        out.clear();
        return ::Fail(reason, text);
    };
    if (!msg || size < kPacketHeaderSize + 2) return Fail(why, "the patch list is cut short");
    if (GetPacketSize(msg) != size) return Fail(why, "the patch list's size disagrees with its bytes");
    Reader in(msg + kPacketHeaderSize, size - kPacketHeaderSize);
    UI16 count = 0;
    // Cannot fail: the size check above already guarantees these two bytes.
    in.Take(&count, 2);
    if (count > kMaxPatchCount) return Fail(why, "the patch list names too many versions");
    // Starting from the installed version lets one comparison enforce both rules: above the
    // installation, and strictly ascending. With 7 installed, 8 then 10 passes, while 8 then 8
    // fails.
    SI32 last = installed;
    for (UI16 i = 0; i < count; ++i) {
        sPatchEntry e;
        UI16 length = 0;
        if (!in.Take(&e.siVersion, 4) || !in.Take(&e.uiSize, 4) || !in.Take(e.uiDigest, kPatchDigestSize) || !in.Take(&length, 2))
            return Fail(why, "the patch list is cut short");
        if (e.uiSize == 0 || e.uiSize > kMaxPatchBytes) return Fail(why, "a patch has a bad size");
        if (length == 0 || length > kMaxPatchUrlSize) return Fail(why, "a download address has a bad length");
        // Tested before the resize, so the Take below always succeeds.
        if (length > in.Left()) return Fail(why, "the patch list is cut short");
        e.url.resize(length);
        in.Take(e.url.data(), length);
        // Unsigned, so bytes from 0x80 up pass rather than compare as negative.
        for (unsigned char c : e.url)
            if (c < 0x21 || c == 0x7F) return Fail(why, "a download address holds a bad byte");
        if (e.siVersion <= last) return Fail(why, "the patch versions are out of order");
        last = e.siVersion;
        out.push_back(std::move(e));
    }
    if (in.Left() != 0) return Fail(why, "the patch list has bytes after its last entry");
    return true;
}

std::vector<UI8> BuildPatchList(const std::vector<sPatchEntry>& entries) {
    // Header space is reserved first. One entry with a 30-byte address gives 5 + 2 + 26 + 30 = 63
    // bytes.
    std::vector<UI8> msg(kPacketHeaderSize);
    auto put = [&msg](const void* p, size_t n) {
        const auto* b = static_cast<const UI8*>(p);
        msg.insert(msg.end(), b, b + n);
    };
    const UI16 count = static_cast<UI16>(entries.size());
    if (entries.size() > kMaxPatchCount) return {};
    put(&count, 2);
    for (const sPatchEntry& e : entries) {
        if (e.url.size() > kMaxPatchUrlSize) return {};
        const UI16 length = static_cast<UI16>(e.url.size());
        put(&e.siVersion, 4);
        put(&e.uiSize, 4);
        put(e.uiDigest, kPatchDigestSize);
        put(&length, 2);
        put(e.url.data(), e.url.size());
    }
    if (msg.size() > kMaxRingMsgSize) return {};
    SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
    SetPacketType(msg.data(), PATCHMSG_PATCH_LIST);
    return msg;
}
