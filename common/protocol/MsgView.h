#pragma once
// A bounded view of a received message's body: every read is checked against the size the header
// states, so a handler never reads past the message. A field that does not lie wholly inside the
// body reads as zero, a text stops at the body's end, and a count is clamped to the items present.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

class MsgView {
public:
    // The body of a whole message (header first); a size below the header gives an empty body.
    explicit MsgView(const UI8* msg)
        : m_pBody(msg ? msg + kPacketHeaderSize : nullptr),
          m_uiSize(msg && GetPacketSize(msg) > kPacketHeaderSize ? GetPacketSize(msg) - kPacketHeaderSize : 0) {}
    MsgView(const UI8* body, UI32 size) : m_pBody(body), m_uiSize(body ? size : 0) {}

    UI32 Size() const { return m_uiSize; }
    const UI8* Body() const { return m_pBody; }
    bool Has(UI32 offset, UI32 bytes) const { return offset <= m_uiSize && bytes <= m_uiSize - offset; }

    // The value at the offset, or zero when it is not wholly in the body.
    template <class T>
    T Get(UI32 offset) const {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (Has(offset, sizeof(T))) std::memcpy(static_cast<void*>(&value), m_pBody + offset, sizeof(T));
        return value;
    }
    // Copies a record; false, and nothing copied, when it is not wholly in the body.
    bool Copy(UI32 offset, void* out, UI32 bytes) const {
        if (!out || !Has(offset, bytes)) return false;
        std::memcpy(out, m_pBody + offset, bytes);
        return true;
    }
    template <class T>
    bool Read(UI32 offset, T* out) const {
        static_assert(std::is_trivially_copyable_v<T>);
        return Copy(offset, out, sizeof(T));
    }
    // A text field of the given width: at most outSize - 1 bytes, stopping at its zero, the field's
    // end or the body's end; the output is always terminated.
    void Text(UI32 offset, UI32 width, char* out, size_t outSize) const {
        if (!out || outSize == 0) return;
        out[0] = 0;
        if (offset >= m_uiSize) return;
        const size_t room = std::min<size_t>({width, m_uiSize - offset, outSize - 1});
        const size_t len = strnlen(reinterpret_cast<const char*>(m_pBody + offset), room);
        std::memcpy(out, m_pBody + offset, len);
        out[len] = 0;
    }
    // A count the message states for items of itemSize bytes from the offset: clamped to 0, to the
    // items wholly present and to the destination's capacity.
    SI32 Count(SI32 stated, UI32 offset, UI32 itemSize, SI32 capacity) const {
        if (stated <= 0 || capacity <= 0 || offset > m_uiSize) return 0;
        SI64 n = std::min<SI64>(stated, capacity);
        if (itemSize) n = std::min<SI64>(n, (m_uiSize - offset) / itemSize);
        return static_cast<SI32>(n);
    }

private:
    const UI8* m_pBody;
    UI32 m_uiSize;
};
