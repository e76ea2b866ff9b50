// Run-length images: the encoder over the locked surface and the plain, clipped and translucent
// draws. The images are the client's own, but the draws still read no further than the length
// given and stop at a count that no encoder writes, so a damaged image cannot run off its buffer.
#include "graphics/EncBuffer.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <type_traits>

#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/PixelSnapshot.h"

namespace {

constexpr SI32 kMaxRun = 0xFFFF;

// When the picture lies wholly inside the clip, DrawEnc recognises this type and copies whole runs
// with memcpy instead of calling it for each pixel.
struct EncCopy {
    UI16 operator()(UI16 src, UI16) const { return src; }
};
// The two table entries never carry from one channel into the next, so they are simply added.
struct EncAlpha {
    const UI16* source;
    const UI16* screen;
    UI16 operator()(UI16 src, UI16 dst) const { return static_cast<UI16>(source[src] + screen[dst]); }
};

// The first column from c on (before end) that is not the key; end when there is none. Mostly
// transparent pictures spend their time here, so four pixels are compared at once.
SI32 SkipKey(const UI16* line, SI32 c, SI32 end, UI16 key) {
    // The key repeated in all four 16-bit lanes: 0x7111 gives 0x7111711171117111.
    const UI64 keys = UI64{key} * 0x0001000100010001ull;
    while (c + 4 <= end) {
        UI64 four;
        // memcpy can read the eight bytes from an address that is only aligned for 16-bit pixels.
        std::memcpy(&four, line + c, sizeof four);
        if (four != keys) break;
        c += 4;
    }
    while (c < end && line[c] == key) ++c;
    return c;
}

}  // namespace

// Gives null when there is nothing to draw on: no surface locked, no pixels, or drawing suppressed
// while the back buffer is the target. Off-screen surfaces are still drawn to under suppression.
CSurface16* CGraphicsDevice::DrawTarget() const {
    CSurface16* surface = m_locked;
    if (!surface || !surface->GetPixels()) return nullptr;
    if (m_drawSuppress && surface == &m_backBuffer) return nullptr;
    return surface;
}

// All four edges are inclusive, hence the width and height less one. The surface's bounds apply in
// either case and useClip only narrows them, so an unclipped draw is held to the surface too.
sClipRect CGraphicsDevice::ClipOnSurface(const CSurface16& surface, bool useClip) const {
    sClipRect clip{0, 0, surface.GetWidth() - 1, surface.GetHeight() - 1};
    if (useClip) {
        clip.left = std::max(clip.left, m_clip.left);
        clip.top = std::max(clip.top, m_clip.top);
        clip.right = std::min(clip.right, m_clip.right);
        clip.bottom = std::min(clip.bottom, m_clip.bottom);
    }
    return clip;
}

SI32 CGraphicsDevice::MakeEncBuffer(UI16* words, size_t capacityBytes, SI32 width, SI32 height, UI16 key,
                                    SI32* length) {
    return MakeEncBufferRows(words, capacityBytes, width, 0, height, key, length);
}

SI32 CGraphicsDevice::MakeEncBufferRows(UI16* words, size_t capacityBytes, SI32 width, SI32 top, SI32 height,
                                        UI16 key, SI32* length) {
    // Runs before the pixels are read, so that whatever it writes to the back buffer is part of
    // the encoded picture.
    if (m_locked == &m_backBuffer) FlushSnapshot();
    // Cleared before the checks, so each failure below leaves 0 here as well as returning 0.
    if (length) *length = 0;
    const CSurface16* surface = m_locked;
    // a transparent run longer than a count can hold would need splitting: no picture is that wide
    if (!words || !surface || !surface->GetPixels() || width <= 0 || height <= 0 || width > kMaxRun || top < 0)
        return 0;
    const size_t capacity = std::min<size_t>(capacityBytes, INT_MAX) / 2;
    const SI32 sw = surface->GetWidth(), sh = surface->GetHeight();
    const SI32 pitch = surface->GetPitch() / 2;
    const UI16* const pixels = surface->GetPixels();
    size_t n = 0;

    for (SI32 row = top; SI64{row} < SI64{top} + height; ++row) {
        // only what the surface holds is read; the rest of the request is transparent
        const UI16* line = row < sh ? pixels + static_cast<ptrdiff_t>(row) * pitch : nullptr;
        const SI32 inside = line ? std::min(width, sw) : 0;
        SI32 c = 0;
        // Writes items until the row is covered. With width 5 and the row K K A B K the words are
        // K 2, 2 A B, K 1: seven in all, and the next row follows directly.
        while (c < width) {
            const SI32 start = c;
            if (c < inside && line[c] != key) {
                while (c < inside && line[c] != key) ++c;
                const SI32 count = c - start;
                // An image that does not fit fails as a whole; the words already written stay
                // behind and must not be drawn.
                if (capacity - n < 1 + static_cast<size_t>(count)) return 0;
                words[n++] = static_cast<UI16>(count);
                std::memcpy(words + n, line + start, static_cast<size_t>(count) * sizeof(UI16));
                n += static_cast<size_t>(count);
            } else {
                c = SkipKey(line, c, inside, key);
                // Past the last column the surface holds, the run is stretched to the requested
                // width: 10 pixels asked of a surface 8 wide whose row ends opaque add K 2.
                if (c >= inside) c = width;
                if (capacity - n < 2) return 0;
                words[n++] = key;
                words[n++] = static_cast<UI16>(c - start);
            }
        }
    }
    const SI32 bytes = static_cast<SI32>(n * 2);
    if (length) *length = bytes;
    return bytes;
}

// Reads the items in step with the rows, since only the running column tells where a row ends. Op
// gets the picture's pixel and the screen's and returns the one to store.
template <class Op>
void CGraphicsDevice::DrawEnc(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                              UI16 key, bool useClip, Op op) {
    CSurface16* surface = DrawTarget();
    if (!surface || !image || width <= 0 || height <= 0) return;
    const sClipRect clip = ClipOnSurface(*surface, useClip);
    const SI64 right = SI64{x} + width - 1, bottom = SI64{y} + height - 1;
    if (x > clip.right || right < clip.left || y > clip.bottom || bottom < clip.top) return;
    // When the whole rectangle is visible, the pixel loops can do without a clip test for each
    // column.
    const bool whole = x >= clip.left && right <= clip.right && y >= clip.top && bottom <= clip.bottom;

    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    const UI16* p = image;
    const UI16* const end = image + lengthBytes / 2;
    for (SI32 row = 0; row < height; ++row) {
        const SI64 sy = SI64{y} + row;
        if (sy > clip.bottom) return;  // rows below the clip are not read
        // Rows above the clip get a null line: their items must still be read to reach the next
        // row, but nothing is stored.
        UI16* line = sy >= clip.top ? pixels + static_cast<ptrdiff_t>(sy) * pitch : nullptr;
        SI32 column = 0;
        while (column < width) {
            if (p >= end) return;
            const UI16 word = *p++;
            if (word == key) {
                if (p >= end || *p == 0) return;
                column += *p++;
                continue;
            }
            const SI32 count = word;
            // Checked before the pixels are touched, so a count larger than the words left ends
            // the draw.
            if (count == 0 || end - p < count) return;
            if (line) {
                // A run may claim more pixels than the row has left; only those up to the width
                // are stored.
                const SI32 visible = std::min(count, width - column);
                UI16* dst = line + x + column;
                if (whole) {
                    if constexpr (std::is_same_v<Op, EncCopy>) {
                        std::memcpy(dst, p, static_cast<size_t>(visible) * sizeof(UI16));
                    } else {
                        for (SI32 i = 0; i < visible; ++i) dst[i] = op(p[i], dst[i]);
                    }
                } else {
                    for (SI32 i = 0; i < visible; ++i) {
                        // With x = -2, a clip starting at 0 and a run of 4 at column 0, the pixels
                        // i = 2 and 3 are stored at dx 0 and 1.
                        const SI64 dx = SI64{x} + column + i;
                        if (dx >= clip.left && dx <= clip.right) line[dx] = op(p[i], line[dx]);
                    }
                }
            }
            p += count;
            column += count;
        }
    }
}

void CGraphicsDevice::DrawEncAlpha(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                                   SI32 level, UI16 key, bool useClip) {
    // The two levels add up to 16: level 12 takes the picture through table 12 and the screen
    // through table 4.
    level = std::clamp(level, 0, 16);
    const UI16* source = GetTranslucencyTable(level);
    const UI16* screen = GetTranslucencyTable(16 - level);
    if (!source || !screen) return;
    DrawEnc(x, y, width, height, image, lengthBytes, key, useClip, EncAlpha{source, screen});
}

void CGraphicsDevice::PutEncBuffer(SI32 x, SI32 y, SI32 w, SI32 h, const UI16* image, size_t n, UI16 key) {
    // When Deferred returns true the call ends here without touching the surface. The 0 fills the
    // place of the level, which the opaque draws do not have.
    if (Deferred(DEFER_ENC, x, y, w, h, image, n, 0, key)) return;
    DrawEnc(x, y, w, h, image, n, key, false, EncCopy{});
}
void CGraphicsDevice::PutEncBufferClip(SI32 x, SI32 y, SI32 w, SI32 h, const UI16* image, size_t n, UI16 key) {
    if (Deferred(DEFER_ENC_CLIP, x, y, w, h, image, n, 0, key)) return;
    DrawEnc(x, y, w, h, image, n, key, true, EncCopy{});
}
void CGraphicsDevice::PutEncBufferAlpha(SI32 x, SI32 y, SI32 w, SI32 h, const UI16* image, size_t n, SI32 level,
                                        UI16 key) {
    if (Deferred(DEFER_ENC_ALPHA, x, y, w, h, image, n, level, key)) return;
    DrawEncAlpha(x, y, w, h, image, n, level, key, false);
}
void CGraphicsDevice::PutEncBufferAlphaClip(SI32 x, SI32 y, SI32 w, SI32 h, const UI16* image, size_t n,
                                            SI32 level, UI16 key) {
    if (Deferred(DEFER_ENC_ALPHA_CLIP, x, y, w, h, image, n, level, key)) return;
    DrawEncAlpha(x, y, w, h, image, n, level, key, true);
}

// The far edges are inclusive and held at INT_MAX: x = 2147483640 with width 100 would otherwise
// narrow to a negative right edge and could pass as inside.
bool CGraphics::EncInsideClip(SI32 x, SI32 y, SI32 width, SI32 height) const {
    return m_device.IsInsideClip(x, y, static_cast<SI32>(std::min<SI64>(SI64{x} + width - 1, INT_MAX)),
                                 static_cast<SI32>(std::min<SI64>(SI64{y} + height - 1, INT_MAX)));
}

void CGraphics::PutEncBuffer(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                             UI16 key) {
    if (EncInsideClip(x, y, width, height))
        m_device.PutEncBuffer(x, y, width, height, image, lengthBytes, key);
    else
        m_device.PutEncBufferClip(x, y, width, height, image, lengthBytes, key);
}

void CGraphics::PutEncBufferAlpha(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                                  SI32 level, UI16 key) {
    if (EncInsideClip(x, y, width, height))
        m_device.PutEncBufferAlpha(x, y, width, height, image, lengthBytes, level, key);
    else
        m_device.PutEncBufferAlphaClip(x, y, width, height, image, lengthBytes, level, key);
}
