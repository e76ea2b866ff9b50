// The sprite blitters against the pixel-at-a-time blitter they replaced, kept here as it was: a
// thousand random frames (encoded images, cut-short data and byte soup) in every form, at random
// places around the surface and the clip, must leave every screen pixel the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "graphics/CGraphics.h"

namespace {

// ---- the former blitter ----

template <bool kLiteral>
class OldRowReader {
public:
    // Rows are read strictly forward: m_p stays where the last row ended, so rows must be asked
    // for from top to bottom and none can be skipped without being read. The data is borrowed and
    // has to outlive the reader.
    OldRowReader(const UI8* data, size_t length, SI32 width) : m_p(data), m_end(data + length), m_width(width) {}
    // Hands put each opaque pixel of one row, with column in 0 to width - 1. It returns false if
    // the bytes run out before the row is filled; pixels handed over by then stay drawn.
    template <class Put>
    bool NextRow(Put&& put) {
        SI32 column = 0;
        while (column < m_width) {
            if (m_p >= m_end) return false;
            UI8 v = *m_p++;
            if (v == SPR_TRANSPARENT_RUN) {
                if (m_p >= m_end) return false;
                // A hole may overshoot the row, and the excess is dropped. With width 10 and
                // column 8, a run of 5 gives column 13, the loop ends and the next row starts at 0
                // again.
                column += *m_p++;
            } else if constexpr (kLiteral) {
                const size_t count = v;
                const size_t held = static_cast<size_t>(m_end - m_p);
                const size_t inRow = static_cast<size_t>(m_width - column);
                // With width 10, column 8, count 5 and 20 bytes held, 2 pixels are drawn, yet all
                // 5 are stepped over afterwards, so the next row starts at the byte behind them.
                const size_t drawn = std::min({count, held, inRow});
                for (size_t i = 0; i < drawn; ++i) put(column++, m_p[i]);
                // Running short ends the frame only while the row is unfilled. If the bytes held
                // cover the rest of the row, the row counts as complete and the next call returns
                // false instead.
                if (held < count && held < inRow) {
                    m_p = m_end;
                    return false;
                }
                m_p += std::min(count, held);
            } else {
                put(column, v);
                ++column;
            }
        }
        return true;
    }

private:
    const UI8* m_p;
    const UI8* m_end;
    SI32 m_width;
};

// Draws a frame row by row. op gets the palette colour, the raw index and the pixel already there,
// and returns the pixel to store. Rectangles include both their edges, hence the 1 taken off
// sizes.
template <bool kMirror, bool kClip, bool kLiteral, class Op>
void OldBlit(CSurface16& surface, const sClipRect& deviceClip, const UI16* palette, SI32 x, SI32 y, const UI8* data,
             size_t length, SI32 width, SI32 height, Op op) {
    if (!data || width <= 0 || height <= 0) return;
    const SI32 sw = surface.GetWidth(), sh = surface.GetHeight();
    sClipRect clip{0, 0, sw - 1, sh - 1};
    // The rectangle starts as the whole surface and can only shrink. If the clip area lies beside
    // the surface, left ends up past right and no column passes the test in the row loop.
    if constexpr (kClip) {
        clip.left = std::max(clip.left, deviceClip.left);
        clip.top = std::max(clip.top, deviceClip.top);
        clip.right = std::min(clip.right, deviceClip.right);
        clip.bottom = std::min(clip.bottom, deviceClip.bottom);
    }
    const SI32 right = x + width - 1, bottom = y + height - 1;
    if (x > clip.right || right < clip.left || y > clip.bottom || bottom < clip.top) return;
    const bool whole = x >= clip.left && right <= clip.right && y >= clip.top && bottom <= clip.bottom;
    // An unclipped form ignores the device's clip area while it lies wholly on the surface. Once
    // it hangs over an edge it is drawn as the clipped form, and the clip area then counts too.
    // The second call has kClip set, so it goes no deeper.
    if (!kClip && !whole) {
        OldBlit<kMirror, true, kLiteral>(surface, deviceClip, palette, x, y, data, length, width, height, op);
        return;
    }
    const SI32 pitch = surface.GetPitch() / 2;
    UI16* const pixels = surface.GetPixels();
    OldRowReader<kLiteral> reader(data, length, width);
    for (SI32 row = y; row <= bottom && row <= clip.bottom; ++row) {
        // Rows above the surface have negative numbers; the clamp keeps the pointer inside the
        // buffer. Nothing is written through it, as clip.top is at least 0 and such rows are only
        // skipped.
        UI16* line = pixels + static_cast<ptrdiff_t>(std::max(row, 0)) * pitch;
        bool ok;
        // Rows above the clip must still be decoded, because a row's length in bytes is known only
        // by reading it.
        if (row < clip.top) {
            ok = reader.NextRow([](SI32, UI8) {});
        } else if (whole) {
            ok = reader.NextRow([&](SI32 column, UI8 index) {
                // With x 10 and width 4, mirrored column 0 lands on 13 and column 3 on 10.
                SI32 dx = kMirror ? x + width - 1 - column : x + column;
                line[dx] = op(palette[index], index, line[dx]);
            });
        } else {
            ok = reader.NextRow([&](SI32 column, UI8 index) {
                SI32 dx = kMirror ? x + width - 1 - column : x + column;
                if (dx >= clip.left && dx <= clip.right) line[dx] = op(palette[index], index, line[dx]);
            });
        }
        if (!ok) return;
    }
}

// ---- the forms ----

enum class Kind { Copy, Alpha, Blend, ColorMap, Shade };

// The name picks the device method in DrawNew, while kind and the flags pick the reference in
// DrawOld. They must agree, or two different drawings are compared.
struct Form {
    const char* name;
    Kind kind;
    bool mirror, clip, literal;
};

const Form kForms[] = {
    {"PutImage", Kind::Copy, false, false, false},
    {"PutImageMirror", Kind::Copy, true, false, false},
    {"PutImageClip", Kind::Copy, false, true, false},
    {"PutImageClipMirror", Kind::Copy, true, true, false},
    {"PutImageAlpha", Kind::Alpha, false, false, false},
    {"PutImageAlphaMirror", Kind::Alpha, true, false, false},
    {"PutImageAlphaClip", Kind::Alpha, false, true, false},
    {"PutImageAlphaClipMirror", Kind::Alpha, true, true, false},
    {"PutImageBlend", Kind::Blend, false, false, false},
    {"PutImageBlendMirror", Kind::Blend, true, false, false},
    {"PutImageBlendClip", Kind::Blend, false, true, false},
    {"PutImageBlendClipMirror", Kind::Blend, true, true, false},
    {"PutImageColorMap", Kind::ColorMap, false, false, false},
    {"PutImageColorMapMirror", Kind::ColorMap, true, false, false},
    {"PutImageColorMapClip", Kind::ColorMap, false, true, false},
    {"PutImageColorMapClipMirror", Kind::ColorMap, true, true, false},
    {"PutImageShade", Kind::Shade, false, false, false},
    {"PutLiteral", Kind::Copy, false, false, true},
    {"PutLiteralClip", Kind::Copy, false, true, true},
    {"PutLiteralAlpha", Kind::Alpha, false, false, true},
    {"PutLiteralAlphaClip", Kind::Alpha, false, true, true},
    {"PutLiteralBlend", Kind::Blend, false, false, true},
    {"PutLiteralBlendClip", Kind::Blend, false, true, true},
};

// No palette or clip area is passed, so SetSprPalette and SetClipArea must come first. The copy
// and shade forms drop arg.
void DrawNew(CGraphicsDevice& d, const Form& f, SI32 x, SI32 y, const UI8* p, size_t n, SI32 w, SI32 h, SI32 arg) {
    const std::string name = f.name;
    if (name == "PutImage") d.PutImage(x, y, p, n, w, h);
    else if (name == "PutImageMirror") d.PutImageMirror(x, y, p, n, w, h);
    else if (name == "PutImageClip") d.PutImageClip(x, y, p, n, w, h);
    else if (name == "PutImageClipMirror") d.PutImageClipMirror(x, y, p, n, w, h);
    else if (name == "PutImageAlpha") d.PutImageAlpha(x, y, p, n, w, h, arg);
    else if (name == "PutImageAlphaMirror") d.PutImageAlphaMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageAlphaClip") d.PutImageAlphaClip(x, y, p, n, w, h, arg);
    else if (name == "PutImageAlphaClipMirror") d.PutImageAlphaClipMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageBlend") d.PutImageBlend(x, y, p, n, w, h, arg);
    else if (name == "PutImageBlendMirror") d.PutImageBlendMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageBlendClip") d.PutImageBlendClip(x, y, p, n, w, h, arg);
    else if (name == "PutImageBlendClipMirror") d.PutImageBlendClipMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageColorMap") d.PutImageColorMap(x, y, p, n, w, h, arg);
    else if (name == "PutImageColorMapMirror") d.PutImageColorMapMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageColorMapClip") d.PutImageColorMapClip(x, y, p, n, w, h, arg);
    else if (name == "PutImageColorMapClipMirror") d.PutImageColorMapClipMirror(x, y, p, n, w, h, arg);
    else if (name == "PutImageShade") d.PutImageShade(x, y, p, n, w, h);
    else if (name == "PutLiteral") d.PutLiteral(x, y, p, n, w, h);
    else if (name == "PutLiteralClip") d.PutLiteralClip(x, y, p, n, w, h);
    else if (name == "PutLiteralAlpha") d.PutLiteralAlpha(x, y, p, n, w, h, arg);
    else if (name == "PutLiteralAlphaClip") d.PutLiteralAlphaClip(x, y, p, n, w, h, arg);
    else if (name == "PutLiteralBlend") d.PutLiteralBlend(x, y, p, n, w, h, arg);
    else if (name == "PutLiteralBlendClip") d.PutLiteralBlendClip(x, y, p, n, w, h, arg);
    else ADD_FAILURE() << name;
}

// Turns the kind into the per-pixel op for OldBlit. Tables and BlendPixel come from the tested
// device itself, so equal pixels do not prove their values right.
template <bool kMirror, bool kClip, bool kLiteral>
void DrawOldAs(CGraphicsDevice& d, CSurface16& s, const Form& f, const UI16* pal, SI32 x, SI32 y, const UI8* p,
               size_t n, SI32 w, SI32 h, SI32 arg) {
    const sClipRect clip = d.GetClipArea();
    switch (f.kind) {
        case Kind::Copy:
            OldBlit<kMirror, kClip, kLiteral>(s, clip, pal, x, y, p, n, w, h, [](UI16 src, UI8, UI16) { return src; });
            break;
        case Kind::Alpha: {
            // The two levels add up to 16: level 5 takes the sprite at 5 and the background at 11.
            // The test passes -1 to 17, so both clamps are reached.
            const SI32 level = std::clamp(arg, 0, 16);
            const UI16* a = d.GetTranslucencyTable(level);
            const UI16* b = d.GetTranslucencyTable(16 - level);
            OldBlit<kMirror, kClip, kLiteral>(s, clip, pal, x, y, p, n, w, h,
                                              [&](UI16 src, UI8, UI16 dst) { return static_cast<UI16>(a[src] + b[dst]); });
            break;
        }
        case Kind::Blend:
            OldBlit<kMirror, kClip, kLiteral>(s, clip, pal, x, y, p, n, w, h,
                                              [&](UI16 src, UI8, UI16 dst) { return d.BlendPixel(arg, dst, src); });
            break;
        case Kind::ColorMap: {
            const UI16* m = d.GetColorMap(arg);
            OldBlit<kMirror, kClip, kLiteral>(s, clip, pal, x, y, p, n, w, h, [&](UI16 src, UI8, UI16) { return m[src]; });
            break;
        }
        case Kind::Shade:
            // The palette colour is ignored; the index picks the table applied to the background.
            // Index 0 gives level 16, 100 gives 10 and 240 gives 1, so level 0 is never asked for.
            OldBlit<kMirror, kClip, kLiteral>(s, clip, pal, x, y, p, n, w, h, [&](UI16, UI8 index, UI16 dst) {
                return d.GetTranslucencyTable(16 - index / 16)[dst];
            });
            break;
    }
}

void DrawOld(CGraphicsDevice& d, CSurface16& s, const Form& f, const UI16* pal, SI32 x, SI32 y, const UI8* p,
             size_t n, SI32 w, SI32 h, SI32 arg) {
    // Template arguments must be known at compile time, so the flags are packed into a number to
    // switch on. PutImageClipMirror gives 4 + 2 = 6.
    const int key = (f.mirror ? 4 : 0) | (f.clip ? 2 : 0) | (f.literal ? 1 : 0);
    switch (key) {
        case 0: DrawOldAs<false, false, false>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        case 1: DrawOldAs<false, false, true>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        case 2: DrawOldAs<false, true, false>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        case 3: DrawOldAs<false, true, true>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        case 4: DrawOldAs<true, false, false>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        case 6: DrawOldAs<true, true, false>(d, s, f, pal, x, y, p, n, w, h, arg); break;
        // Keys 5 and 7 would be mirrored literal forms, which kForms does not hold; adding one
        // needs a case here.
        default: ADD_FAILURE() << "no such form"; break;
    }
}

// A frame's bytes: mostly an encoded image of opaque stretches and holes, sometimes cut short,
// sometimes bytes at random.
std::vector<UI8> RandomFrame(std::mt19937& rng, SI32 w, SI32 h, bool literal) {
    const int shape = static_cast<int>(rng() % 10);
    std::vector<UI8> out;
    if (shape == 0) {
        // The length runs from 0 to 2 * w * h + 3, so the bytes may be too few or too many. About
        // a third are forced to the marker, which random bytes alone would seldom hit.
        out.resize(rng() % (static_cast<size_t>(w) * h * 2 + 4));
        for (UI8& b : out) b = static_cast<UI8>(rng() % 3 == 0 ? SPR_TRANSPARENT_RUN : rng());
        return out;
    }
    std::vector<UI8> px(static_cast<size_t>(w) * h);
    const UI8 clear = literal ? 2 : SPR_TRANSPARENT_RUN;
    for (SI32 r = 0; r < h; ++r) {
        bool opaque = rng() % 2 == 0;
        for (SI32 c = 0; c < w; ++c) {
            if (rng() % 9 == 0) opaque = !opaque;
            UI8 v = static_cast<UI8>(rng());
            // An opaque pixel equal to the hole value would become a hole, so it is changed to 7.
            // Literal images keep the marker value as a pixel, since their reader takes counted
            // bytes as they come.
            if (v == clear || (!literal && v == SPR_TRANSPARENT_RUN)) v = 7;
            px[static_cast<size_t>(r) * w + c] = opaque ? v : clear;
        }
    }
    const bool ok = literal ? EncodeSprLiteralRun(px.data(), w, h, clear, &out)
                            : EncodeSprRunOnly(px.data(), w, h, clear, &out);
    EXPECT_TRUE(ok);
    // The cut length is always below the full one and may be 0. The check for empty avoids a
    // modulo by zero.
    if (shape == 1 && !out.empty()) out.resize(rng() % out.size());
    return out;
}

TEST(BlitterReference, ThousandRandomFramesMatchTheFormerBlitterInEveryForm) {
    CGraphicsDevice& d = g_GraphicsDevice;
    constexpr SI32 kW = 97, kH = 61;
    std::mt19937 rng(20240601);
    // Counts on through both formats, so no frame repeats an id even if its bytes land at an
    // address used before.
    UI64 sourceId = 0;
    for (SI32 format : {PIXELFORMAT_565, PIXELFORMAT_555}) {
        ASSERT_TRUE(d.CreateMemory(kW, kH, format));
        d.BuildTranslucencyTables();
        d.BuildBlendTables();
        d.BuildColorMaps();
        ASSERT_EQ(d.LockBackBuffer(), 1);
        CSurface16& screen = *d.GetBackBuffer();
        for (int frame = 0; frame < 500; ++frame) {
            const Form& f = kForms[rng() % std::size(kForms)];
            const SI32 w = 1 + static_cast<SI32>(rng() % 120), h = 1 + static_cast<SI32>(rng() % 40);
            // For w 30, x runs from -40 to 106 while the last column is 96, so frames fall inside,
            // across the edges and wholly outside.
            const SI32 x = static_cast<SI32>(rng() % (kW + w + 20)) - w - 10;
            const SI32 y = static_cast<SI32>(rng() % (kH + h + 20)) - h - 10;
            const SI32 left = static_cast<SI32>(rng() % (kW + 10)) - 5, top = static_cast<SI32>(rng() % (kH + 10)) - 5;
            d.SetClipArea(left, top, left + static_cast<SI32>(rng() % kW), top + static_cast<SI32>(rng() % kH));
            SI32 arg = 0;
            if (f.kind == Kind::Alpha) arg = static_cast<SI32>(rng() % 19) - 1;
            if (f.kind == Kind::Blend) arg = static_cast<SI32>(5 + rng() % 4);
            if (f.kind == Kind::ColorMap) arg = static_cast<SI32>(rng() % 3);
            UI16 palette[256];
            for (UI16& p : palette) p = static_cast<UI16>(format == PIXELFORMAT_555 ? rng() & 0x7FFF : rng());
            d.SetSprPalette(palette);
            for (SI32 py = 0; py < kH; ++py)
                for (SI32 px = 0; px < kW; ++px)
                    screen.SetPixel(px, py, static_cast<UI16>(format == PIXELFORMAT_555 ? rng() & 0x7FFF : rng()));
            // Copied after the random fill, so both blitters start from the same background, which
            // the alpha, blend and shade forms read.
            CSurface16 expected = screen;
            const std::vector<UI8> bytes = RandomFrame(rng, w, h, f.literal);
            // an empty frame still hands the blitter a pointer, as a frame table does
            const UI8 none = 0;
            const UI8* data = bytes.empty() ? &none : bytes.data();
            const CSurface16 before = screen;
            DrawOld(d, expected, f, palette, x, y, data, bytes.size(), w, h, arg);
            DrawNew(d, f, x, y, data, bytes.size(), w, h, arg);
            ASSERT_TRUE(screen.SamePixels(expected))
                << f.name << " frame " << frame << " " << w << "x" << h << " at " << x << "," << y << " arg " << arg
                << " format " << format;
            // the same bytes as a sprite's frame: decoded on the first draw, copied from the decoded
            // runs on the second, both to the same pixels
            d.SetFrameSource(++sourceId, 0, data);
            for (const char* pass : {"decoding", "decoded"}) {
                // Without this the blending forms would mix with the result of the previous draw.
                screen = before;
                DrawNew(d, f, x, y, data, bytes.size(), w, h, arg);
                ASSERT_TRUE(screen.SamePixels(expected)) << f.name << " frame " << frame << " " << pass;
            }
            // The bytes die with this iteration, and the next frame's first draw has to run
            // without a source.
            d.SetFrameSource(0, 0, nullptr);
        }
        d.Release();
    }
}

}  // namespace
