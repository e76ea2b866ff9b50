/*
 * Reserves address space as inaccessible private pages, opens ranges of it for use, and empties or
 * unmaps them again.
 */
#include "platform/VirtualMemory.h"

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

size_t PageSize() {
    static const size_t size = [] {
        long n = sysconf(_SC_PAGESIZE);
        return n > 0 ? static_cast<size_t>(n) : size_t{4096};
    }();
    return size;
}

void* ReserveMemory(size_t size) {
    if (size == 0) return nullptr;
    void* p = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

bool CommitMemory(void* address, size_t size) {
    if (!address) return false;
    return size == 0 || mprotect(address, size, PROT_READ | PROT_WRITE) == 0;
}

void DiscardMemory(void* address, size_t size) {
    const uintptr_t page = PageSize();
    // The start is rounded up and the end down, so partly covered pages keep their contents: with
    // 4096-byte pages, address 5000 and size 10000 give 8192 to 12288, one page.
    const uintptr_t lo = (reinterpret_cast<uintptr_t>(address) + page - 1) / page * page;
    const uintptr_t hi = (reinterpret_cast<uintptr_t>(address) + size) / page * page;
    if (address && hi > lo) madvise(reinterpret_cast<void*>(lo), hi - lo, MADV_DONTNEED);
}

void ReleaseMemory(void* base, size_t size) {
    if (base && size) munmap(base, size);
}

}  // namespace platform
