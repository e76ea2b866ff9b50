/*
 * Turns the kept database requests into one checksummed block of bytes and back. FormatDBKept
 * appends the fields in a fixed order and puts the check last; ParseDBKept tests the mark and the
 * check before it trusts a field, then reads in the same order. A change to the order or width of
 * a field must be made in both. Parsing fills a local record that is moved out only at the end, so
 * a failure leaves the caller's record as it was.
 */
#include "server/core/DBKept.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "common/items/DBRequests.h"

namespace {

constexpr char kMark[8] = {'V', 'D', 'B', 'K', 'E', 'P', 'T', '1'};
// A database record's head: the header, a reserved byte and the character id.
constexpr size_t kRecordHead = 8;

UI32 Check(const UI8* bytes, size_t size) {
    UI32 h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 16777619u;
    return h;
}

// The width written is that of the argument's type, which is why the request count is cast to UI32
// first. Copying by memcpy allows values to land at unaligned offsets after a request of odd
// length.
template <class V>
void Append(std::vector<UI8>& out, V value) {
    const size_t at = out.size();
    out.resize(at + sizeof value);
    std::memcpy(out.data() + at, &value, sizeof value);
}

// Reads over a span of bytes; every read checks what is left first.
class Reader {
public:
    Reader(const UI8* bytes, size_t size) : m_bytes(bytes), m_size(size) {}
    template <class V>
    bool Read(V* value) {
        // The subtraction cannot wrap, because m_at never passes m_size.
        if (m_size - m_at < sizeof *value) return false;
        std::memcpy(value, m_bytes + m_at, sizeof *value);
        m_at += sizeof *value;
        return true;
    }
    size_t Left() const { return m_size - m_at; }
    const UI8* Here() const { return m_bytes + m_at; }
    // Does not check n: the caller must have compared it with Left().
    void Skip(size_t n) { m_at += n; }

private:
    const UI8* m_bytes;
    size_t m_size;
    size_t m_at = 0;
};

}  // namespace

std::vector<UI8> FormatDBKept(const sDBKept& kept) {
    std::vector<UI8> out(kMark, kMark + sizeof kMark);
    Append(out, kept.uiRun);
    for (UI32 next : kept.uiNext) Append(out, next);
    Append(out, static_cast<UI32>(kept.requests.size()));
    for (const sDBKeptRequest& r : kept.requests) {
        Append(out, r.siSession);
        Append(out, r.uiNumber);
        Append(out, r.siPerson);
        out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    }
    Append(out, Check(out.data(), out.size()));
    return out;
}

bool ParseDBKept(const UI8* bytes, size_t size, sDBKept* out, std::string* why) {
    const auto fail = [&](const std::string& reason) {
        *why = reason;
        return false;
    };
    // The least size is 12 bytes, 8 of mark and 4 of check, which keeps the subtractions below
    // from wrapping.
    if (!bytes || size < sizeof kMark + sizeof(UI32) || std::memcmp(bytes, kMark, sizeof kMark) != 0)
        return fail("not a file of kept requests");
    UI32 check = 0;
    std::memcpy(&check, bytes + size - sizeof check, sizeof check);
    if (check != Check(bytes, size - sizeof check)) return fail("its check does not match: the file is damaged");
    Reader in(bytes + sizeof kMark, size - sizeof kMark - sizeof check);
    sDBKept kept;
    UI32 count = 0;
    if (!in.Read(&kept.uiRun)) return fail("it ends in its head");
    for (UI32& next : kept.uiNext)
        if (!in.Read(&next)) return fail("it ends in its head");
    if (!in.Read(&count)) return fail("it ends in its head");
    UI32 last[kDBKeptSessions] = {};
    bool unnumbered[kDBKeptSessions] = {};
    // Nothing is reserved from count, so an overlarge one simply fails at the first request that
    // is not there.
    for (UI32 n = 0; n < count; ++n) {
        const std::string which = "request " + std::to_string(n + 1) + " of " + std::to_string(count);
        sDBKeptRequest r;
        // The header must be wholly present before GetPacketSize reads the length out of it.
        if (!in.Read(&r.siSession) || !in.Read(&r.uiNumber) || !in.Read(&r.siPerson) || in.Left() < kPacketHeaderSize)
            return fail(which + " is cut short");
        if (r.siSession < 0 || r.siSession >= kDBKeptSessions) return fail(which + " names session " + std::to_string(r.siSession));
        const size_t length = GetPacketSize(in.Here());
        if (length < kRecordHead || length >= MAX_DBMSG_SIZE) return fail(which + " has a size of " + std::to_string(length));
        if (length > in.Left()) return fail(which + " is cut short");
        const size_t s = static_cast<size_t>(r.siSession);
        // Gaps are allowed. With a next number of 10, a session's 7, 9, 0, 0 passes, while 7, 7
        // fails, 10 fails, and 8 after a 0 fails.
        if (r.uiNumber == 0) {
            unnumbered[s] = true;
        } else if (unnumbered[s] || r.uiNumber <= last[s] || r.uiNumber >= kept.uiNext[s]) {
            return fail(which + " has number " + std::to_string(r.uiNumber) + " out of its session's order");
        } else {
            last[s] = r.uiNumber;
        }
        r.bytes.assign(in.Here(), in.Here() + length);
        in.Skip(length);
        kept.requests.push_back(std::move(r));
    }
    if (in.Left() != 0) return fail(std::to_string(in.Left()) + " bytes follow the last request");
    *out = std::move(kept);
    return true;
}
