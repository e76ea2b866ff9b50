#pragma once
// What every wire record shares: layout checks and the whole-record clear.
#include <cstring>
#include <type_traits>

#define VARDUN_WIRE_RECORD(T, size) \
    static_assert(sizeof(T) == (size), #T " size"); \
    static_assert(std::is_trivially_copyable_v<T>, #T " must copy as bytes")

// Zeroes every byte of a record, padding included, so records compare and travel as bytes.
template <class T>
inline void ZeroRecord(T* record) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(record), 0, sizeof(T));
}
