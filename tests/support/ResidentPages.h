#pragma once
// How many pages of a block the process holds in memory, for the tests of storage taken from the
// system only when first written.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "NLib/NDataTypes.h"

namespace testsupport {

// The pages of [from, from + size) the process holds in memory (SIZE_MAX when the system cannot tell).
inline size_t ResidentPages(const UI8* from, size_t size) {
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const uintptr_t lo = reinterpret_cast<uintptr_t>(from) / page * page;
    const uintptr_t hi = (reinterpret_cast<uintptr_t>(from) + size + page - 1) / page * page;
    std::vector<unsigned char> in((hi - lo) / page);
    if (mincore(reinterpret_cast<void*>(lo), hi - lo, in.data()) != 0) return SIZE_MAX;
    return size_t(std::count_if(in.begin(), in.end(), [](unsigned char v) { return (v & 1) != 0; }));
}

}  // namespace testsupport
