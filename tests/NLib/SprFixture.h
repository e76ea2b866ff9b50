#pragma once
// Sprite files for tests, written by the project's sprite writer: frames are given either as
// encoded bytes (frames) or as 8-bit rows (AddPixels, encoded with the fixture's encoding).
#include <cstring>
#include <vector>

#include "NLib/NSprFile.h"

namespace testsupport {

struct SprFixture : sSprImage {
    // width x height pixels, row by row; 254 is transparent unless another index is named.
    bool AddPixels(const std::vector<UI8>& pixels, UI8 transparent = SPR_TRANSPARENT_RUN) {
        return pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height) &&
               AddFrame(pixels.data(), transparent);
    }
};

// The offset of a header field inside a written file, for patching it.
template <class T>
inline void PatchSpr(std::vector<UI8>& file, size_t offset, T value) {
    std::memcpy(file.data() + offset, &value, sizeof value);
}

}  // namespace testsupport
