#pragma once
// Text fields of wire records.
#include <cstddef>
#include <cstring>

// Copies a fixed text field of a record; the source need not be terminated within its size (it may
// come off the wire). The copy is cut to dstSize - 1 bytes, double-byte characters kept whole.
void CopyRecordText(char* dst, size_t dstSize, const char* src, size_t srcSize);
// Field to field: the rest of the destination is zeroed, so a record sent on carries no old bytes.
template <size_t N, size_t M>
void CopyRecordText(char (&dst)[N], const char (&src)[M]) {
    CopyRecordText(dst, N, src, M);
    const size_t length = strnlen(dst, N);
    std::memset(dst + length, 0, N - length);
}
