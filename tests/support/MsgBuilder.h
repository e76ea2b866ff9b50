#pragma once
// A game message for handler tests: the type, then little-endian fields appended in order; the
// header's size follows the body. Bytes() gives the whole message, header first, as the dispatcher
// takes it.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NPacket.h"

namespace testsupport {

class MsgBuilder {
public:
    explicit MsgBuilder(UI16 type) : m_bytes(kPacketHeaderSize, 0) { SetPacketType(m_bytes.data(), type); }

    template <class T>
    MsgBuilder& Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const size_t at = m_bytes.size();
        m_bytes.resize(at + sizeof value);
        std::memcpy(m_bytes.data() + at, &value, sizeof value);
        return *this;
    }
    MsgBuilder& I8(SI8 v) { return Put(v); }
    MsgBuilder& U8(UI8 v) { return Put(v); }
    MsgBuilder& I16(SI16 v) { return Put(v); }
    MsgBuilder& U16(UI16 v) { return Put(v); }
    MsgBuilder& I32(SI32 v) { return Put(v); }
    MsgBuilder& I64(SI64 v) { return Put(v); }
    // A text field of the given width: the text cut to it, zero-filled.
    MsgBuilder& Text(std::string_view text, size_t width) {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + width, 0);
        std::memcpy(m_bytes.data() + at, text.data(), std::min(text.size(), width));
        return *this;
    }
    MsgBuilder& Zeros(size_t n) {
        m_bytes.resize(m_bytes.size() + n, 0);
        return *this;
    }
    MsgBuilder& Raw(const void* bytes, size_t n) {
        const size_t at = m_bytes.size();
        m_bytes.resize(at + n);
        if (n) std::memcpy(m_bytes.data() + at, bytes, n);
        return *this;
    }

    std::vector<UI8> Bytes() const {
        std::vector<UI8> out = m_bytes;
        SetPacketSize(out.data(), static_cast<UI16>(out.size()));
        return out;
    }

private:
    std::vector<UI8> m_bytes;
};

}  // namespace testsupport
