// Sprite files from outside: loading must refuse what does not fit, and drawing whatever loads must
// stay inside the image data and the surface. Each input is tried as a whole file, and once more
// wrapped in a header built from its first bytes, so that the frame decoder sees arbitrary pixel
// data without the fuzzer having to find a valid 3,136-byte header first.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"

namespace {

void DrawAll(const CSprFile& spr, SI32 seed) {
    for (SI32 frame = -1; frame <= spr.GetFrameNum(); ++frame) {
        g_Graphics.PutSpr(&spr, 3, 2, frame, (frame + seed) & 1);
        g_Graphics.PutSpr(&spr, -spr.GetXSize() / 2 + (seed % 7), 40, frame, seed & 2);
        g_Graphics.PutSprAlpha(&spr, 60 - (seed % 13), -3, (frame + seed) % 17, frame, seed & 4);
    }
}

std::vector<uint8_t> Wrapped(const uint8_t* data, size_t size) {
    constexpr size_t kFields = 12;
    if (size < kFields) return {};
    sSprHeader h{};
    h.uiVersion = (data[0] & 1) ? SPR_VERSION_WITH_PALETTE : 7;
    h.siXSize = 1 + data[1] % 80;
    h.siYSize = 1 + data[2] % 60;
    h.siFrameCount = data[3] % 9;
    const size_t body = size - kFields;
    // offsets mostly inside the data, now and then just past it
    for (SI32 i = 0; i < h.siFrameCount; ++i)
        h.Frames[i].siOffset = static_cast<SI32>(data[4 + i] * (body + 2) / 256);
    h.uiDataSize = static_cast<UI32>(body);
    std::vector<uint8_t> file(sizeof h);
    std::memcpy(file.data(), &h, sizeof h);
    file.insert(file.end(), data + kFields, data + size);
    if (h.uiVersion == SPR_VERSION_WITH_PALETTE) file.resize(file.size() + 2 * SPR_PALETTE_BYTES, data[0]);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        g_Graphics.InitMemory(64, 48, PIXELFORMAT_565);
        g_GraphicsDevice.LockBackBuffer();
        return true;
    }();
    (void)ready;
    const SI32 format = (size & 1) ? PIXELFORMAT_555 : PIXELFORMAT_565;
    const SI32 seed = size ? data[size - 1] : 0;
    CSprFile spr;
    if (spr.LoadFromMemory(data, size, format)) DrawAll(spr, seed);
    g_Graphics.FreeSpr(&spr);

    std::vector<uint8_t> file = Wrapped(data, size);
    if (!file.empty() && spr.LoadFromMemory(file.data(), file.size(), format)) DrawAll(spr, seed);
    return 0;
}
