#pragma once
// A one-frame sprite file for picture tests: pixel (x, y) has palette index (x + 3 y) % 200 + 1, drawn
// in the sprite's own palette, whose colours are the even numbers 2 i + 2 (none of the form
// i * 257 + 1 that the tests' device palettes give).
#include <string>
#include <vector>

#include "NLib/NSprFile.h"

namespace testsupport {

inline UI16 PictureSpritePixel(SI32 x, SI32 y) { return static_cast<UI16>(2 * ((x + 3 * y) % 200 + 1) + 2); }

inline std::string PictureSprite(SI32 width, SI32 height) {
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = width;
    spr.height = height;
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(2 * i + 2);
    std::vector<UI8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (SI32 y = 0; y < height; ++y)
        for (SI32 x = 0; x < width; ++x) pixels[static_cast<size_t>(y) * width + x] = static_cast<UI8>((x + 3 * y) % 200 + 1);
    spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = spr.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace testsupport
