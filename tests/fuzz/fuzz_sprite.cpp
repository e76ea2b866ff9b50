// Sprite files from outside: loading must refuse what does not fit, and drawing whatever loads, by
// every drawing call and in either encoding, must stay inside the image data and the surface. Each input is tried as a whole file, and once more
// wrapped in a header built from its first bytes, so that the frame decoder sees arbitrary pixel
// data without the fuzzer having to find a valid 3,136-byte header first.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/NSprFile.h"
#include "graphics/CGraphics.h"

namespace {

// Every drawing call on every frame (and the frames just outside the table), at places that
// are wholly on the surface, across its edges and off it; the pixel test and both pickers on the
// raw frame data with its length.
void DrawAll(const CSprFile& spr, SI32 seed) {
    const SI32 w = spr.GetXSize(), h = spr.GetYSize();
    const float angles[] = {0.0f, 37.5f, -90.0f, 180.0f};
    for (SI32 frame = -1; frame <= spr.GetFrameNum(); ++frame) {
        const bool m = (frame + seed) & 1;
        const SI32 x = -w / 2 + (seed % 7), y = 40 - (seed % 11);
        g_Graphics.PutSpr(&spr, 3, 2, frame, m);
        g_Graphics.PutSpr(&spr, x, y, frame, seed & 2);
        g_Graphics.PutSprAlpha(&spr, 60 - (seed % 13), -3, (frame + seed) % 17, frame, seed & 4);
        g_Graphics.PutSprHalf(&spr, x, 1, frame, m);
        g_Graphics.PutSprLighten(&spr, 2, y, frame, m);
        g_Graphics.PutSprScreen(&spr, 50, 30, frame, !m);
        g_Graphics.PutSprAdd(&spr, x, -h / 2, frame, m);
        g_Graphics.PutSprMultiply(&spr, 0, 0, frame, !m);
        g_Graphics.PutSprColorTable(&spr, x, y, (seed + frame) % 4, frame, m);
        g_Graphics.PutSprShade(&spr, 1, 1, frame);
        g_Graphics.PutSprShade(&spr, x, y, frame);
        g_Graphics.PutSprNumber(&spr, x, 5, frame, seed * 1013);
        for (SI32 kind : {1, 6, 7, 8}) {
            g_Graphics.PutSprLiteral(&spr, 2, 3, kind, false, frame, seed % 17);
            g_Graphics.PutSprLiteral(&spr, x, y, kind, true, frame, seed % 17);
        }
        const float angle = angles[(seed + frame + 4) % 4];
        const float scale = 0.25f + static_cast<float>(seed % 9) * 0.5f;
        g_Graphics.PutSprScaled(&spr, x, y, frame, m, angle, scale);
        g_Graphics.PutSprAlphaScaled(&spr, 10, 8, seed % 17, frame, !m, angle + 11, 1);
        for (SI32 py : {-1, 0, h / 2, h - 1, h})
            for (SI32 px : {-1, 0, w / 2, w - 1, w}) g_Graphics.TestSprPixel(&spr, px, py, frame, m);

        size_t n = 0;
        const UI8* data = spr.GetFrameData(frame, &n);
        sSprPoint points[3];
        SI32 count = 3;
        CGraphics::PickSprPixels(x, y, w, h, data, n, &count, points, m);
        count = 3;
        CGraphics::PickSprPixelsLow(x, y, w, h, data, n, &count, points, !m);
    }
}

std::vector<uint8_t> Wrapped(const uint8_t* data, size_t size) {
    constexpr size_t kFields = 12;
    if (size < kFields) return {};
    sSprHeader h{};
    h.uiVersion = (data[0] & 1) ? SPR_VERSION_WITH_PALETTE : 7;
    h.uiEncoding = (data[0] >> 1) & 1;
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
        g_GraphicsDevice.SetClipArea(4, 3, 58, 44);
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
