#pragma once
// Sprite sheets the benchmarks write into their game folder: frame i filled with palette index i + 1.
#include <string_view>
#include <vector>

#include "tests/NLib/SprFixture.h"
#include "tests/support/FixtureWriter.h"

inline void WriteBenchSheet(const char* path, SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(0x1000 + i);
    for (SI32 i = 0; i < frames; ++i) f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1)));
    const std::vector<UI8> bytes = f.Bytes();
    testsupport::WriteGameFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
