#pragma once
// Name fields copied out of database records: a field need not end in 0, so the copy stops at the
// field's end and the destination always ends in 0.
#include <cstddef>
#include <cstring>

template <size_t D, size_t S>
void CopyNameField(char (&dst)[D], const char (&src)[S]) {
    static_assert(D > 0);
    const size_t n = strnlen(src, S < D - 1 ? S : D - 1);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, D - n);
}
