#pragma once
// The text copy the protocol's records share; not for other libraries.
#include <cstddef>
#include <cstring>

namespace protocolinternal {

// Cut to the field and terminated; the bytes after the terminator stay as they are.
inline void CopyField(char* dst, size_t size, const char* src) {
    const size_t n = src ? strnlen(src, size - 1) : 0;
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
}

}  // namespace protocolinternal
