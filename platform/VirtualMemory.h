#pragma once
// Address space reserved without backing, committed page by page (the arena's stand-in for
// VirtualAlloc reservations).
#include <cstddef>

namespace platform {

size_t PageSize();
// Reserves size bytes of inaccessible address space; null on failure or for size 0.
void* ReserveMemory(size_t size);
// Makes [address, address + size) readable and writable; both must be page-aligned inside a
// reservation. Committed pages start zeroed.
bool CommitMemory(void* address, size_t size);
// Drops the contents of the whole pages inside [address, address + size) of a committed range:
// they stay usable, read as zeros and hold no memory until written again.
void DiscardMemory(void* address, size_t size);
// Gives back a whole reservation.
void ReleaseMemory(void* base, size_t size);

}  // namespace platform
