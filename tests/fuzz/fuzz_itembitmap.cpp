// Item .bmp files from outside: whatever decodes must have been read from within the bytes. Each
// input is tried as a whole file, and once more behind headers built from its first bytes, so that
// the row decoders see arbitrary depths, sizes and palettes without the fuzzer finding them first.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/items/cltItemBitmap.h"

namespace {

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

std::vector<uint8_t> Wrapped(const uint8_t* data, size_t size) {
    constexpr size_t kFields = 6;
    if (size < kFields) return {};
    static constexpr uint16_t kDepths[] = {1, 4, 8, 16, 24, 32};
    std::vector<uint8_t> file(54, 0);
    file[0] = 'B';
    file[1] = 'M';
    const uint16_t bpp = kDepths[data[0] % 6];
    const uint32_t palette = bpp <= 8 ? data[1] % (1u << bpp) : (data[1] & 1 ? 3 : 0);
    const int32_t width = 1 + data[2] % 40;
    const int32_t height = (1 + data[3] % 30) * ((data[4] & 1) ? -1 : 1);
    Put32(file, 10, static_cast<uint32_t>(54 + 4 * palette + data[5] % 8));
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<uint32_t>(width));
    Put32(file, 22, static_cast<uint32_t>(height));
    file[26] = 1;
    file[28] = static_cast<uint8_t>(bpp);
    Put32(file, 30, bpp > 8 && palette ? 3 : 0);
    if (bpp <= 8) Put32(file, 46, palette);
    file.insert(file.end(), data + kFields, data + size);
    return file;
}

void Check(const std::unique_ptr<cltItemBitmap>& b) {
    if (!b) return;
    volatile uint32_t sum = 0;
    for (SI32 y = 0; y < b->GetHeight(); ++y)
        for (SI32 x = 0; x < b->GetWidth(); ++x) sum = sum + b->GetPixel(x, y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Check(DecodeItemBitmap(data, size));
    std::vector<uint8_t> file = Wrapped(data, size);
    if (!file.empty()) Check(DecodeItemBitmap(file.data(), file.size()));
    return 0;
}
