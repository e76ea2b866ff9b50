/*
 * Decodes the bytes of a .bmp file into 5-6-5 pixels held top row first. DecodeItemBitmap checks
 * the headers, then gathers the palette or the colour masks, then proves that the pixel bits lie
 * within the buffer, and only after that allocates and converts. The conversion loop does no
 * bounds checks of its own, so it depends on those earlier steps.
 */
#include "common/items/cltItemBitmap.h"

#include <bit>
#include <cstring>

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr UI32 kBiRgb = 0;
constexpr UI32 kBiBitfields = 3;
constexpr SI32 kMaxSide = 32768;

UI16 Get16(const UI8* p) { return static_cast<UI16>(p[0] | p[1] << 8); }
// Built byte by byte, so the result depends neither on the host's byte order nor on the alignment
// of the pointer.
UI32 Get32(const UI8* p) { return static_cast<UI32>(p[0]) | static_cast<UI32>(p[1]) << 8 | static_cast<UI32>(p[2]) << 16 | static_cast<UI32>(p[3]) << 24; }

// Drops the low bits of each channel: 255, 128, 0 becomes 31, 32, 0, which packs to 0xFC00.
UI16 To565(UI32 r, UI32 g, UI32 b) { return static_cast<UI16>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)); }

// One channel of a masked pixel scaled to 0..255.
UI32 Channel(UI32 pixel, UI32 mask) {
    // An empty mask would lead to a shift by 32 and a division by zero below.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask >> shift);
    const UI32 v = (pixel & mask) >> shift;
    const UI32 max = bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u;
    // Adding half of max rounds to nearest: 16 in a five-bit mask gives (4080 + 15) / 31 = 132.
    // The product needs 64 bits for wide masks.
    return static_cast<UI32>((static_cast<uint64_t>(v) * 255u + max / 2) / max);
}

}  // namespace

UI16 cltItemBitmap::GetPixel(SI32 x, SI32 y) const {
    if (x < 0 || y < 0 || x >= siWidth || y >= siHeight) return 0;
    return pixels[static_cast<size_t>(y) * siWidth + x];
}

std::unique_ptr<cltItemBitmap> DecodeItemBitmap(const UI8* bytes, size_t size) {
    // Guarantees 54 bytes, which covers each header field read below and keeps the subtraction
    // from size in the next check from wrapping.
    if (!bytes || size < kFileHeaderSize + kInfoHeaderSize) return nullptr;
    const UI8* info = bytes + kFileHeaderSize;
    const UI32 infoSize = Get32(info);
    const SI32 width = static_cast<SI32>(Get32(info + 4));
    const SI32 rawHeight = static_cast<SI32>(Get32(info + 8));
    const UI16 planes = Get16(info + 12);
    const UI16 bpp = Get16(info + 14);
    const UI32 compression = Get32(info + 16);
    const UI32 colorsUsed = Get32(info + 32);
    if (infoSize < kInfoHeaderSize || infoSize > size - kFileHeaderSize || planes != 1) return nullptr;
    // Bounding the height on the negative side too makes the negation below free of overflow.
    if (width <= 0 || width > kMaxSide || rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide) return nullptr;
    const bool topDown = rawHeight < 0;
    const SI32 height = topDown ? -rawHeight : rawHeight;

    // colour masks (16 and 32 bits) or a palette (up to 8 bits)
    UI32 masks[3] = {0, 0, 0};
    UI8 palette[256][4] = {};
    UI32 paletteCount = 0;
    const size_t afterHeader = kFileHeaderSize + infoSize;
    switch (bpp) {
        case 1:
        case 4:
        case 8: {
            if (compression != kBiRgb) return nullptr;
            const UI32 full = 1u << bpp;
            // A colour count of 0 stands for the full palette, such as 16 entries at 4 bits.
            paletteCount = colorsUsed == 0 ? full : colorsUsed;
            if (paletteCount > full) return nullptr;
            if (afterHeader + static_cast<size_t>(paletteCount) * 4 > size) return nullptr;
            std::memcpy(palette, bytes + afterHeader, static_cast<size_t>(paletteCount) * 4);
            break;
        }
        case 16:
        case 32:
            if (compression == kBiRgb) {
                if (bpp == 16) { masks[0] = 0x7C00; masks[1] = 0x03E0; masks[2] = 0x001F; }
                else { masks[0] = 0xFF0000; masks[1] = 0x00FF00; masks[2] = 0x0000FF; }
            } else if (compression == kBiBitfields) {
                // the masks follow a plain info header and lie inside the larger ones
                const size_t at = infoSize == kInfoHeaderSize ? afterHeader : kFileHeaderSize + kInfoHeaderSize;
                if (at + 12 > size) return nullptr;
                for (int i = 0; i < 3; ++i) masks[i] = Get32(bytes + at + 4 * i);
            } else {
                return nullptr;
            }
            break;
        case 24:
            if (compression != kBiRgb) return nullptr;
            break;
        default: return nullptr;
    }

    // Rows are padded to whole 4-byte units: 5 pixels at 24 bits take 15 bytes and a stride of 16.
    const uint64_t stride = (static_cast<uint64_t>(width) * bpp + 31) / 32 * 4;
    const uint64_t imageSize = stride * static_cast<uint64_t>(height);
    const uint64_t offset = Get32(bytes + 10);
    // The offset is tested first so that size - offset cannot wrap.
    if (offset > size || imageSize > size - offset) return nullptr;

    auto bitmap = std::make_unique<cltItemBitmap>(width, height);
    for (SI32 row = 0; row < height; ++row) {
        const UI8* src = bytes + offset + stride * static_cast<uint64_t>(row);
        // A positive height means the file stores the bottom row first, so file row 0 lands in the
        // last picture row.
        UI16* dst = bitmap->pixels.data() + static_cast<size_t>(topDown ? row : height - 1 - row) * width;
        for (SI32 x = 0; x < width; ++x) {
            switch (bpp) {
                case 1:
                case 4:
                case 8: {
                    const UI32 bitPos = static_cast<UI32>(x) * bpp;
                    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4
                    // and x = 1 by 0 within the same byte.
                    const UI32 index = (src[bitPos / 8] >> (8 - bpp - bitPos % 8)) & ((1u << bpp) - 1u);
                    const UI8* c = palette[index];  // entries past the palette stay black
                    // Palette entries are stored blue, green, red, hence the reversed indices.
                    dst[x] = To565(c[2], c[1], c[0]);
                    break;
                }
                case 16:
                case 32: {
                    const UI32 pixel = bpp == 16 ? Get16(src + 2 * x) : Get32(src + 4 * x);
                    dst[x] = To565(Channel(pixel, masks[0]), Channel(pixel, masks[1]), Channel(pixel, masks[2]));
                    break;
                }
                case 24: dst[x] = To565(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
                default: break;
            }
        }
    }
    return bitmap;
}
