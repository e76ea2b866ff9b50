/*
 * Builds a PNG in memory and saves it through WriteFileAtomic. EncodePng lays the rows out with
 * their filter bytes, compresses them in one go and wraps the result in three chunks; PutChunk
 * frames each chunk and PutBig32 writes the numbers with the highest byte first, as PNG requires.
 */
#include "platform/PngWriter.h"

#include <zlib.h>

#include <cstring>

#include "platform/Paths.h"

namespace platform {
namespace {

constexpr int kMaxSide = 65535;

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // The CRC starts here, past the length, which it does not cover.
    const size_t at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + at, static_cast<uInt>(out.size() - at));
    PutBig32(out, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint8_t* rgb, int width, int height) {
    if (!rgb || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // each row behind its filter byte (0: none)
    std::vector<uint8_t> raw;
    // Two rows of two pixels take 2 x (6 + 1) = 14 bytes.
    raw.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        const uint8_t* row = rgb + rowBytes * y;
        raw.insert(raw.end(), row, row + rowBytes);
    }
    // This is the largest size the result can take; compress2 replaces it with the size used, and
    // the buffer is then cut to that.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter method, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

bool WritePng(std::string_view gamePath, const uint8_t* rgb, int width, int height) {
    const std::vector<uint8_t> bytes = EncodePng(rgb, width, height);
    // Empty bytes mean a refused picture or failed compression, and the target is then left alone.
    return !bytes.empty() && WriteFileAtomic(gamePath, bytes.data(), bytes.size());
}

}  // namespace platform
