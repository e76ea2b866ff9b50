// Variant array files of tile sets: any count and any lines must stay inside the table's room, and
// every variant the table answers must lie in it.
#include <cstddef>
#include <cstdint>

#include "common/map/cltTileSetManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cltTileVariantArray table;
    const bool made = ParseTileVariantArray(reinterpret_cast<const char*>(data), size, table, false);
    if (made != (table.pTable != nullptr)) __builtin_trap();
    if (!made) return 0;
    if (table.siSize < 1 || table.siSize > cltTileVariantArray::kMaxVariants * 30 + 1) __builtin_trap();
    SI32 image = 0, frame = 0, answered = 0;
    for (SI32 shape = -1; shape <= cltTileVariantArray::kMaxShapes; ++shape)
        for (SI32 k = -1; k <= 10; ++k)
            if (table.GetVariant(shape, k, image, frame)) {
                if (image < 0 || image > 255 || frame < 0 || frame > 255) __builtin_trap();
                ++answered;
            }
    const SI32 n = table.GetVariantCount();
    if (n >= 1 && n <= cltTileVariantArray::kMaxVariants && answered != n * cltTileVariantArray::kMaxShapes)
        __builtin_trap();
    return 0;
}
