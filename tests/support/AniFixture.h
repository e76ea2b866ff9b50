#pragma once
// Writes Windows cursor files for tests and fuzz seeds: .cur/.ico images in the bitmap encoding and
// animated cursors (RIFF "ACON").
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

using AniBytes = std::vector<uint8_t>;

inline void PutLE(AniBytes& b, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// One image: ARGB pixels from the top, alpha 0 transparent. Paletted depths take the distinct
// opaque colours as the palette (there must be few enough).
struct IconImage {
    int width = 0;
    int height = 0;
    int bits = 32;
    int hotX = 0;
    int hotY = 0;
    std::vector<uint32_t> argb;

    // A bitmap: header, palette, colour rows and mask rows, both bottom-up.
    AniBytes Bitmap() const {
        AniBytes b;
        std::vector<uint32_t> palette;
        std::map<uint32_t, uint32_t> index;
        if (bits <= 8) {
            palette.push_back(0);
            index[0] = 0;
            for (uint32_t px : argb)
                if ((px >> 24) && !index.count(px & 0xFFFFFF)) {
                    index[px & 0xFFFFFF] = static_cast<uint32_t>(palette.size());
                    palette.push_back(px & 0xFFFFFF);
                }
        }
        PutLE(b, 40, 4);
        PutLE(b, static_cast<uint32_t>(width), 4);
        PutLE(b, static_cast<uint32_t>(height * 2), 4);
        PutLE(b, 1, 2);
        PutLE(b, static_cast<uint32_t>(bits), 2);
        PutLE(b, 0, 4);
        PutLE(b, 0, 4);
        PutLE(b, 0, 4);
        PutLE(b, 0, 4);
        PutLE(b, static_cast<uint32_t>(palette.size()), 4);
        PutLE(b, 0, 4);
        for (uint32_t c : palette) PutLE(b, c, 4);
        const size_t colorStride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
        const size_t maskStride = (static_cast<size_t>(width) + 31) / 32 * 4;
        for (int y = height - 1; y >= 0; --y) {
            AniBytes row(colorStride, 0);
            for (int x = 0; x < width; ++x) {
                const uint32_t px = argb[static_cast<size_t>(y) * width + x];
                if (bits <= 8) {
                    const uint32_t i = (px >> 24) ? index[px & 0xFFFFFF] : 0;
                    const size_t bit = static_cast<size_t>(x) * bits;
                    row[bit / 8] |= static_cast<uint8_t>(i << (8 - bits - bit % 8));
                } else if (bits == 24) {
                    row[3 * x] = static_cast<uint8_t>(px);
                    row[3 * x + 1] = static_cast<uint8_t>(px >> 8);
                    row[3 * x + 2] = static_cast<uint8_t>(px >> 16);
                } else {
                    std::memcpy(&row[4 * x], &px, 4);
                }
            }
            b.insert(b.end(), row.begin(), row.end());
        }
        for (int y = height - 1; y >= 0; --y) {
            AniBytes row(maskStride, 0);
            for (int x = 0; x < width; ++x)
                if (!(argb[static_cast<size_t>(y) * width + x] >> 24)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            b.insert(b.end(), row.begin(), row.end());
        }
        return b;
    }
};

// A .cur (or, with cursor false, .ico) file of one image.
inline AniBytes IconFile(const IconImage& image, bool cursor = true) {
    const AniBytes bitmap = image.Bitmap();
    AniBytes b;
    PutLE(b, 0, 2);
    PutLE(b, cursor ? 2 : 1, 2);
    PutLE(b, 1, 2);
    b.push_back(static_cast<uint8_t>(image.width & 0xFF));
    b.push_back(static_cast<uint8_t>(image.height & 0xFF));
    b.push_back(0);
    b.push_back(0);
    PutLE(b, static_cast<uint32_t>(cursor ? image.hotX : 1), 2);
    PutLE(b, static_cast<uint32_t>(cursor ? image.hotY : image.bits), 2);
    PutLE(b, static_cast<uint32_t>(bitmap.size()), 4);
    PutLE(b, 6 + 16, 4);
    b.insert(b.end(), bitmap.begin(), bitmap.end());
    return b;
}

inline void PutChunk(AniBytes& b, const char* id, const AniBytes& body) {
    b.insert(b.end(), id, id + 4);
    PutLE(b, static_cast<uint32_t>(body.size()), 4);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
}

// An animated cursor of icon frames; rates and sequence are written when not empty.
struct AniFixture {
    std::vector<AniBytes> icons;
    uint32_t frames = 0;  // 0: the number of icons
    uint32_t steps = 0;   // 0: the sequence's length, else the number of frames
    uint32_t rate = 10;   // jiffies of a step without a rate chunk
    uint32_t flags = 1;   // icon frames; 2 is added with a sequence
    std::vector<uint32_t> rates;
    std::vector<uint32_t> sequence;

    AniBytes Bytes() const {
        const uint32_t frameCount = frames ? frames : static_cast<uint32_t>(icons.size());
        const uint32_t stepCount = steps ? steps : sequence.empty() ? frameCount : static_cast<uint32_t>(sequence.size());
        AniBytes header;
        for (uint32_t v : {36u, frameCount, stepCount, 0u, 0u, 0u, 0u, rate, flags | (sequence.empty() ? 0u : 2u)})
            PutLE(header, v, 4);
        AniBytes body = {'A', 'C', 'O', 'N'};
        PutChunk(body, "anih", header);
        if (!rates.empty()) {
            AniBytes r;
            for (uint32_t v : rates) PutLE(r, v, 4);
            PutChunk(body, "rate", r);
        }
        if (!sequence.empty()) {
            AniBytes s;
            for (uint32_t v : sequence) PutLE(s, v, 4);
            PutChunk(body, "seq ", s);
        }
        AniBytes list = {'f', 'r', 'a', 'm'};
        for (const AniBytes& icon : icons) PutChunk(list, "icon", icon);
        PutChunk(body, "LIST", list);
        AniBytes out = {'R', 'I', 'F', 'F'};
        PutLE(out, static_cast<uint32_t>(body.size()), 4);
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

// A small frame of one colour with a transparent corner, its hot spot at (1, 2).
inline IconImage SolidIcon(uint32_t rgb, int bits = 32, int width = 4, int height = 3) {
    IconImage image;
    image.width = width;
    image.height = height;
    image.bits = bits;
    image.hotX = 1;
    image.hotY = 2;
    image.argb.assign(static_cast<size_t>(width) * height, 0xFF000000u | rgb);
    image.argb[0] = 0;
    return image;
}

}  // namespace testsupport
