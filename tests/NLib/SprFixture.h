#pragma once
// Writes sprite files for tests: a header, the frames' encoded bytes one after another, and for
// version 400 the two palettes.
#include <cstring>
#include <vector>

#include "NLib/NSprFile.h"

namespace testsupport {

struct SprFixture {
    UI32 version = 0;
    SI32 width = 0;
    SI32 height = 0;
    std::vector<std::vector<UI8>> frames;  // encoded bytes of each frame
    UI16 palette565[256] = {};
    UI16 palette555[256] = {};

    std::vector<UI8> Bytes() const {
        sSprHeader h{};
        h.uiVersion = version;
        h.siXSize = width;
        h.siYSize = height;
        h.siFrameCount = static_cast<SI32>(frames.size());
        std::vector<UI8> data;
        for (size_t i = 0; i < frames.size() && i < SPR_MAX_FRAMES; ++i) {
            h.Frames[i].siOffset = static_cast<SI32>(data.size());
            data.insert(data.end(), frames[i].begin(), frames[i].end());
        }
        h.uiDataSize = static_cast<UI32>(data.size());
        const bool pal = version == SPR_VERSION_WITH_PALETTE;
        std::vector<UI8> out(sizeof h + data.size() + (pal ? 2 * SPR_PALETTE_BYTES : 0));
        std::memcpy(out.data(), &h, sizeof h);
        if (!data.empty()) std::memcpy(out.data() + sizeof h, data.data(), data.size());
        if (pal) {
            std::memcpy(out.data() + sizeof h + data.size(), palette565, SPR_PALETTE_BYTES);
            std::memcpy(out.data() + sizeof h + data.size() + SPR_PALETTE_BYTES, palette555, SPR_PALETTE_BYTES);
        }
        return out;
    }
};

// The offset of a header field inside a written file, for patching it.
template <class T>
inline void PatchSpr(std::vector<UI8>& file, size_t offset, T value) {
    std::memcpy(file.data() + offset, &value, sizeof value);
}

}  // namespace testsupport
