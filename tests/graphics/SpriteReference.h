#pragma once
// Slow, plain references for the sprite tests: frames as grids of palette indexes (-1 transparent),
// a decoder written for clarity rather than speed, and the drawing area rule of the blitters.
#include <vector>

#include "graphics/CGraphics.h"
#include "tests/NLib/SprFixture.h"

namespace spritetest {

constexpr int kClear = -1;

struct Grid {
    int width = 0;
    int height = 0;
    std::vector<int> index;  // row by row, kClear for transparent
    int At(int col, int row) const { return index[static_cast<size_t>(row) * width + col]; }
};

// The encoded frame decoded pixel by pixel: a run past the row's end is cut there (a literal's
// further bytes are skipped), and the rows stop where the data ends.
inline Grid Decode(const std::vector<UI8>& bytes, int width, int height, bool literal) {
    Grid g{width, height, std::vector<int>(static_cast<size_t>(width) * height, kClear)};
    size_t i = 0;
    for (int row = 0; row < height; ++row) {
        int col = 0;
        while (col < width) {
            if (i >= bytes.size()) return g;
            const UI8 b = bytes[i++];
            if (b == 254) {
                if (i >= bytes.size()) return g;
                col += bytes[i++];
            } else if (literal) {
                for (int k = 0; k < b; ++k, ++col) {
                    if (i >= bytes.size()) return g;
                    const UI8 v = bytes[i++];
                    if (col < width) g.index[static_cast<size_t>(row) * width + col] = v;
                }
            } else {
                g.index[static_cast<size_t>(row) * width + col++] = b;
            }
        }
    }
    return g;
}

// A one-frame sprite of the grid in the given encoding; transparent pixels are written as the
// index `transparent`, which no opaque pixel of the grid may use.
inline testsupport::SprFixture Fixture(const Grid& g, bool literal, UI32 version = SPR_VERSION_WITH_PALETTE,
                                       UI8 transparent = 254) {
    testsupport::SprFixture f;
    f.version = version;
    f.encoding = literal ? 1 : 0;
    f.width = g.width;
    f.height = g.height;
    std::vector<UI8> pixels;
    for (int v : g.index) pixels.push_back(v == kClear ? transparent : static_cast<UI8>(v));
    f.AddPixels(pixels, transparent);
    for (int i = 0; i < 256; ++i) {
        f.palette565[i] = static_cast<UI16>(i * 0x9E37u + 0x1234u);
        f.palette555[i] = static_cast<UI16>((i * 0x6D2Bu + 0x0F0Fu) & 0x7FFF);
    }
    return f;
}

// A screen that differs from pixel to pixel, so that blends meet many destinations.
inline UI16 Background(int x, int y, SI32 format) {
    const UI16 v = static_cast<UI16>((x * 0x0843u) ^ (y * 0x2105u) ^ 0x5A5Au);
    return format == PIXELFORMAT_555 ? static_cast<UI16>(v & 0x7FFF) : v;
}
inline void FillBackground(CSurface16& s, SI32 format) {
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x) s.SetPixel(x, y, Background(x, y, format));
}

// Where a frame's pixels may land: the unclipped blitters write anywhere on the surface when the
// frame lies wholly on it; otherwise (and always for the clipped ones) only inside the device clip.
inline sClipRect DrawArea(const CSurface16& s, const sClipRect& device, int x, int y, int w, int h,
                          bool unclipped) {
    const bool onSurface = x >= 0 && y >= 0 && x + w <= s.GetWidth() && y + h <= s.GetHeight();
    if (unclipped && onSurface) return {0, 0, s.GetWidth() - 1, s.GetHeight() - 1};
    return {std::max(0, device.left), std::max(0, device.top), std::min(s.GetWidth() - 1, device.right),
            std::min(s.GetHeight() - 1, device.bottom)};
}

// The first pixel where two surfaces differ, as a text for failure messages.
inline std::string FirstDifference(const CSurface16& got, const CSurface16& want) {
    for (int y = 0; y < want.GetHeight(); ++y)
        for (int x = 0; x < want.GetWidth(); ++x)
            if (got.GetPixel(x, y) != want.GetPixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": got " +
                       std::to_string(got.GetPixel(x, y)) + ", want " + std::to_string(want.GetPixel(x, y));
    return "none";
}

}  // namespace spritetest
