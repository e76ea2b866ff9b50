// Arbitrary bytes as queued magic-hit records (each one a length byte pair, then its bytes): a record
// read back is either refused, being cut short for its hit code, or carries exactly its bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/combat/cltHitOperation.h"
#include "common/combat/cltMagicManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + 2 <= size) {
        const SI32 length = data[at] | (data[at + 1] << 8);
        at += 2;
        const size_t have = size - at < static_cast<size_t>(length) ? size - at : static_cast<size_t>(length);
        cltMagicHitNode node;
        node.SetHit(data + at, static_cast<SI32>(have));
        at += have;
        UI8 bytes[MAGIC_HIT_SIZE];
        SI32 got = -1;
        node.GetHit(bytes, &got);
        if (got < 0 || got > static_cast<SI32>(MAGIC_HIT_SIZE)) __builtin_trap();
        sMagicHitInfo hit;
        if (!ReadMagicHit(bytes, got, &hit)) continue;
        const SI32 need = hit.siHitCode == MAGIC_HIT_RING     ? MAGIC_HIT_LENGTH_RING
                          : hit.siHitCode == MAGIC_HIT_SQUARE ? MAGIC_HIT_LENGTH_SQUARE
                                                              : MAGIC_HIT_LENGTH_BASE;
        if (got < need) __builtin_trap();
        const size_t copied = got < static_cast<SI32>(sizeof hit) ? static_cast<size_t>(got) : sizeof hit;
        if (std::memcmp(&hit, bytes, copied) != 0) __builtin_trap();
    }
    return 0;
}
