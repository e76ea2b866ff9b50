// Palette files (768 bytes of red, green, blue) as the sprite drawing reads them, in both pixel
// layouts. Any other size is refused without touching the palette; a palette that loads is the
// channels cut to the layout's bits.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NSprFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (SI32 format : {PIXELFORMAT_565, PIXELFORMAT_555}) {
        UI16 palette[256];
        std::memset(palette, 0xA5, sizeof palette);
        const bool loaded = ReadPaletteBytes(palette, data, size, format);
        if (loaded != (size == PALETTE_FILE_BYTES)) __builtin_trap();
        if (!loaded) {
            for (UI16 p : palette)
                if (p != 0xA5A5) __builtin_trap();
            continue;
        }
        for (int i = 0; i < 256; ++i) {
            const UI32 r = data[3 * i], g = data[3 * i + 1], b = data[3 * i + 2];
            const UI32 p = palette[i];
            const bool ok = format == PIXELFORMAT_555
                                ? (p >> 15) == 0 && ((p >> 10) & 31) == ((r >> 1) & 31) && ((p >> 5) & 31) == ((g >> 1) & 31)
                                : ((p >> 11) & 31) == ((r >> 1) & 31) && ((p >> 5) & 63) == (g & 63);
            if (!ok || (p & 31) != ((b >> 1) & 31)) __builtin_trap();
        }
    }
    return 0;
}
