// The PNG writer's bytes read back by hand: signature, chunk lengths and CRCs, the header's fields,
// and the rows behind their filter bytes once zlib inflates the image data.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PngWriter.h"

namespace {

// Reads four bytes, highest first, as PNG stores its numbers: 0, 0, 0, 3 gives 3. The caller makes
// sure that at + 4 bytes exist.
uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}

struct sChunk {
    std::string type;
    std::vector<uint8_t> data;
};

// The chunks after the signature; a chunk whose CRC is wrong fails the test.
std::vector<sChunk> Chunks(const std::vector<uint8_t>& png) {
    std::vector<sChunk> out;
    size_t at = 8;
    // 12 bytes is the smallest chunk: length, type and CRC at 4 bytes apiece, with no data.
    while (at + 12 <= png.size()) {
        const uint32_t length = Big32(png, at);
        // A length that runs past the end stops the walk, and the check of at after the loop then
        // fails.
        if (at + 12 + length > png.size()) break;
        // The CRC covers type and data but not the length field, so it starts at + 4 and spans 4 +
        // length bytes.
        const uLong crc = crc32(0L, png.data() + at + 4, 4 + length);
        EXPECT_EQ(Big32(png, at + 8 + length), crc);
        out.push_back({std::string(png.begin() + at + 4, png.begin() + at + 8),
                       std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return out;
}

TEST(PngWriter, WritesTheHeaderAndEveryRowBehindItsFilterByte) {
    const std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255,  //
                                      1,   2, 3, 4, 5,   6, 7, 8, 9};
    const std::vector<uint8_t> png = platform::EncodePng(rgb.data(), 3, 2);
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    const std::vector<sChunk> chunks = Chunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // Width 3 and height 2 as four bytes each, then 8 bits per channel, colour type 2 for RGB, and
    // zeros for compression, filter and interlace.
    EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 0, 3, 0, 0, 0, 2, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Two rows of one filter byte and 9 colour bytes make 20, so 64 is ample; uncompress puts the
    // real size in rawSize.
    std::vector<uint8_t> raw(64);
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, chunks[1].data.data(), chunks[1].data.size()), Z_OK);
    raw.resize(rawSize);
    // Filter byte 0 means the row is stored unchanged, so the input bytes can be compared
    // directly.
    std::vector<uint8_t> expected{0};
    expected.insert(expected.end(), rgb.begin(), rgb.begin() + 9);
    expected.push_back(0);
    expected.insert(expected.end(), rgb.begin() + 9, rgb.end());
    EXPECT_EQ(raw, expected);
}

TEST(PngWriter, RefusesAPictureWithoutPixelsOrTooLarge) {
    const uint8_t pixel[3] = {};
    EXPECT_TRUE(platform::EncodePng(pixel, 0, 1).empty());
    EXPECT_TRUE(platform::EncodePng(pixel, 1, -1).empty());
    EXPECT_TRUE(platform::EncodePng(nullptr, 1, 1).empty());
    // One row of 65536 pixels is refused for its width, before the 3-byte buffer could be read
    // past its end.
    EXPECT_TRUE(platform::EncodePng(pixel, 65536, 1).empty());
    EXPECT_FALSE(platform::WritePng("x.png", pixel, 0, 0));
}

}  // namespace
