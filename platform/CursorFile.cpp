/*
 * Decodes still and animated cursor files from a memory buffer into ARGB frames plus a list of
 * steps. An animated file is walked chunk by chunk, and the walk only notes where the rates, the
 * sequence and the icons lie; the counts are checked against each other afterwards, and only then
 * is each icon decoded by the same path that reads a single icon file. The noted places point into
 * the caller's buffer, which must stay unchanged until parsing returns. Results are handed out
 * only when the whole file has parsed.
 */
#include "platform/CursorFile.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Little-endian reads; the caller has checked that the bytes are there.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift; a top byte of 0x80 or more would otherwise be shifted
// into the sign bit of an int.
uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
// The array has five elements because of the literal's terminator; only the four id bytes are
// compared, as ids in the file have no terminator.
bool Is(const uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

// A view of bytes it does not own. A null pointer also serves as "this chunk was not in the file",
// which differs from a chunk that is present with size 0.
struct Span {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

constexpr uint32_t kAnimIcon = 1;  // anih flags: the frames are icon or cursor files
constexpr size_t kInfoHeader = 40;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The chunks of a RIFF list body: calls visit(id, body) for each; false when a chunk's size passes
// the end of the body.
template <class Visit>
bool WalkChunks(Span body, Visit&& visit) {
    size_t pos = 0;
    // The subtraction cannot wrap, because the loop is left as soon as pos passes the end. Fewer
    // than 8 bytes left over cannot hold a chunk head and are ignored.
    while (body.size - pos >= 8) {
        const uint8_t* head = body.data + pos;
        const uint32_t size = U32(head + 4);
        // Compared by subtraction, so that a huge size cannot overflow a sum and seem to fit.
        if (size > body.size - pos - 8) return false;
        if (!visit(head, Span{head + 8, size})) return false;
        // A chunk of 5 bytes moves the position by 8 + 5 + 1 = 14.
        pos += 8 + static_cast<size_t>(size) + (size & 1);  // chunks are word aligned
        if (pos > body.size) break;                          // the pad byte of the last chunk may be missing
    }
    return true;
}

// The bitmap image of an icon directory entry (a BITMAPINFOHEADER, the palette, the colour rows and
// the AND mask rows, both bottom-up) as ARGB.
bool DecodeBitmap(Span image, CursorFrame* out) {
    if (image.size >= sizeof kPngSignature && std::memcmp(image.data, kPngSignature, sizeof kPngSignature) == 0)
        return false;  // PNG-encoded frames are not read
    if (image.size < kInfoHeader) return false;
    const uint8_t* h = image.data;
    const uint32_t headerSize = U32(h);
    const int32_t width = static_cast<int32_t>(U32(h + 4));
    const int32_t doubleHeight = static_cast<int32_t>(U32(h + 8));
    const uint16_t bits = U16(h + 14);
    const uint32_t compression = U32(h + 16);
    const uint32_t used = U32(h + 32);
    // Headers longer than the basic 40 bytes are accepted; their extra fields are skipped, since
    // the palette is taken to start at headerSize.
    if (headerSize < kInfoHeader || headerSize > image.size) return false;
    // The stored height counts the colour rows and the mask rows together, so a 32-pixel-high
    // image says 64. These limits also keep the size arithmetic below far from overflow.
    if (width < 1 || width > CURSOR_MAX_SIDE || doubleHeight < 2 || doubleHeight > 2 * CURSOR_MAX_SIDE) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    if (compression != 0) return false;
    const int32_t height = doubleHeight / 2;
    size_t paletteSize = 0;
    if (bits <= 8) {
        const size_t most = size_t{1} << bits;
        if (used > most) return false;
        // A count of 0 stands for the full palette: 16 entries at 4 bits, 256 at 8.
        paletteSize = used ? used : most;
    }
    // Rows are padded to 4 bytes. For 32 x 32 pixels at 4 bits a colour row takes 16 bytes and a
    // mask row 4; with a 40-byte header and 16 palette entries the colours start at 104, the mask
    // at 616, and the image ends at 744.
    const size_t colorStride = (static_cast<size_t>(width) * bits + 31) / 32 * 4;
    const size_t maskStride = (static_cast<size_t>(width) + 31) / 32 * 4;
    const size_t palette = headerSize, colors = palette + 4 * paletteSize;
    const size_t mask = colors + colorStride * static_cast<size_t>(height);
    const size_t end = mask + maskStride * static_cast<size_t>(height);
    if (end > image.size) return false;

    // 32-bit images carry their own alpha unless every alpha byte is 0 (older ones use the mask)
    bool useAlpha = false;
    // A 32-bit row has no padding, so going on by 4 from byte 3 meets nothing but alpha bytes,
    // across all rows.
    if (bits == 32)
        for (size_t i = 3; i < colorStride * static_cast<size_t>(height) && !useAlpha; i += 4)
            useAlpha = image.data[colors + i] != 0;

    out->width = width;
    out->height = height;
    out->argb.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        // Output row 0 is the last row in the file.
        const size_t fileRow = static_cast<size_t>(height - 1 - y);
        const uint8_t* c = image.data + colors + fileRow * colorStride;
        const uint8_t* m = image.data + mask + fileRow * maskStride;
        uint32_t* line = out->argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t rgb = 0, alpha = 0;
            if (bits <= 8) {
                const size_t bit = static_cast<size_t>(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits, pixel 2 starts at bit 8
                // and is shifted down by 4, while pixel 3 starts at bit 12 and is shifted by 0.
                const uint32_t index = (c[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // The palette may be shorter than the bit depth allows; an index past its end
                // stays black instead of reading the colour rows.
                if (index < paletteSize) rgb = U32(image.data + palette + 4 * index) & 0xFFFFFF;
            } else if (bits == 24) {
                const uint8_t* p = c + 3 * static_cast<size_t>(x);
                rgb = p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16);
            } else {
                const uint32_t v = U32(c + 4 * static_cast<size_t>(x));
                rgb = v & 0xFFFFFF;
                alpha = v >> 24;
            }
            const bool masked = (m[x / 8] >> (7 - x % 8)) & 1;
            if (useAlpha)
                line[x] = (alpha << 24) | rgb;
            else if (!masked)
                line[x] = 0xFF000000u | rgb;
            else
                line[x] = rgb ? 0xFF000000u : 0u;  // an inverting pixel has no colour form: it shows black
        }
    }
    return true;
}

}  // namespace

bool ParseIconFile(const uint8_t* data, size_t size, CursorFrame* out) {
    if (!out) return false;
    *out = CursorFrame{};
    if (!data || size < 6) return false;
    const uint16_t reserved = U16(data), type = U16(data + 2), count = U16(data + 4);
    if (reserved != 0 || (type != 1 && type != 2) || count == 0) return false;
    // The whole directory has to be present, 16 bytes an entry, although only the first entry is
    // used.
    if (size - 6 < 16 * static_cast<size_t>(count)) return false;
    const uint8_t* entry = data + 6;  // the first image
    const uint32_t bytes = U32(entry + 8), offset = U32(entry + 12);
    // The offset is tested first, so size - offset cannot wrap in the second test.
    if (offset > size || bytes > size - offset) return false;
    if (!DecodeBitmap(Span{data + offset, bytes}, out)) {
        *out = CursorFrame{};
        return false;
    }
    // a cursor names its hot spot; an icon used as a cursor points with its centre
    const int hotX = type == 2 ? U16(entry + 4) : out->width / 2;
    const int hotY = type == 2 ? U16(entry + 6) : out->height / 2;
    // Files may name a hot spot outside the picture; it is pulled back to the last column or row.
    out->hotX = std::min(hotX, out->width - 1);
    out->hotY = std::min(hotY, out->height - 1);
    return true;
}

bool ParseCursorFile(const uint8_t* data, size_t size, CursorAnimation* out) {
    if (!out) return false;
    *out = CursorAnimation{};
    // Twelve bytes cover the RIFF head and the form type read below. No still image is lost by
    // this, since an icon header and one entry already need 22.
    if (!data || size < 12) return false;
    if (!Is(data, "RIFF")) {
        CursorFrame frame;
        if (!ParseIconFile(data, size, &frame)) return false;
        out->frames.push_back(std::move(frame));
        out->sequence = {0};
        out->jiffies = {1};
        return true;
    }
    const uint32_t riffSize = U32(data + 4);
    // The RIFF size includes the 4-byte form type, hence the minimum of 4 and the body of riffSize
    // - 4. Bytes after the RIFF body are tolerated.
    if (riffSize < 4 || riffSize > size - 8 || !Is(data + 8, "ACON")) return false;

    bool haveHeader = false;
    uint32_t frameCount = 0, stepCount = 0, rate = 0, flags = 0;
    Span rates, sequence;
    std::vector<Span> icons;
    const bool walked = WalkChunks(Span{data + 12, riffSize - 4}, [&](const uint8_t* head, Span body) {
        if (Is(head, "anih")) {
            // The last field read ends at byte 36. A second header is refused, so the counts
            // cannot change midway.
            if (haveHeader || body.size < 36) return false;
            haveHeader = true;
            frameCount = U32(body.data + 4);
            stepCount = U32(body.data + 8);
            rate = U32(body.data + 28);
            flags = U32(body.data + 32);
        } else if (Is(head, "rate")) {
            rates = body;
        } else if (Is(head, "seq ")) {
            sequence = body;
        } else if (Is(head, "LIST") && body.size >= 4 && Is(body.data, "fram")) {
            // A false from the inner walk becomes the outer visitor's result and so fails the
            // whole file.
            return WalkChunks(Span{body.data + 4, body.size - 4}, [&](const uint8_t* sub, Span icon) {
                if (Is(sub, "icon")) {
                    if (icons.size() >= CURSOR_MAX_FRAMES) return false;
                    icons.push_back(icon);
                }
                return true;
            });
        }
        return true;  // other chunks (names, authors) are not needed
    });
    if (!walked || !haveHeader || !(flags & kAnimIcon)) return false;
    // Icons beyond the declared count are ignored; fewer than declared is an error.
    if (frameCount == 0 || frameCount > CURSOR_MAX_FRAMES || icons.size() < frameCount) return false;

    // without a sequence the frames show in their order, one step each
    const size_t steps = sequence.data ? stepCount : frameCount;
    if (steps == 0 || steps > CURSOR_MAX_STEPS) return false;
    if (sequence.data && sequence.size / 4 < steps) return false;
    if (rates.data && rates.size / 4 < steps) return false;
    // Built aside, so that a failure further down leaves the caller's animation empty.
    CursorAnimation made;
    for (size_t i = 0; i < steps; ++i) {
        const uint32_t frame = sequence.data ? U32(sequence.data + 4 * i) : static_cast<uint32_t>(i);
        if (frame >= frameCount) return false;
        made.sequence.push_back(frame);
        // The header's rate applies to every step when there is no rate chunk. A rate of 0 is
        // raised to 1, so each step takes some time.
        made.jiffies.push_back(std::max<uint32_t>(1, rates.data ? U32(rates.data + 4 * i) : rate));
    }
    made.frames.resize(frameCount);
    for (uint32_t i = 0; i < frameCount; ++i)
        if (!ParseIconFile(icons[i].data, icons[i].size, &made.frames[i])) return false;
    *out = std::move(made);
    return true;
}

}  // namespace platform
