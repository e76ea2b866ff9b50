// Every copy, translucent, blend, colour-map, shade and literal-run drawing call against a pixel-by-pixel reference,
// at every position around both clip rectangles, in both pixel formats.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "graphics/CGraphics.h"
#include "tests/graphics/SpriteReference.h"

using namespace spritetest;

namespace {

constexpr int T = kClear;

// Rows start and end with transparent runs; the indexes spread over the sixteen shade steps.
Grid Small() {
    // No cell holds 254 or 2. Those are the marks for transparent pixels in the plain and the
    // literal encoding, so a colour with that index would be encoded as a gap.
    return {6, 4, {T, 1, 17, 40, 100, T, 200, 255, 0, 16, 31, 128, T, T, 253, 64, T, T, 250, T, T, T, T, 15}};
}
// Wider than the device clip, so that it crosses both side edges at once.
Grid Wide() {
    // The device clip set in Sweep is 12 columns wide (3 to 14) and these rows have 18. The middle
    // row is opaque throughout and runs from 255 down to 34.
    Grid g{18, 3, std::vector<int>(54, T)};
    for (int c = 3; c < 15; ++c) g.index[c] = 7 * c;
    for (int c = 0; c < 18; ++c) g.index[18 + c] = 255 - 13 * c;
    for (int c = 7; c < 11; ++c) g.index[36 + c] = 16 * c;
    return g;
}
// Literal runs may hold 254 as a colour; 2 stands for transparent while encoding.
Grid WithIndex254(Grid g) {
    // Only Small changes here: its 100 and its 0 become 254. Wide holds neither value.
    for (int& v : g.index)
        if (v == 100 || v == 0) v = 254;
    return g;
}

// BySprClip writes freely when the whole frame lies inside SprClip and is cut to the device clip
// otherwise. OnlyInsideSprClip draws nothing unless the whole frame fits. Clipped is cut to the
// device clip at every position, and Unclipped only when the frame leaves the surface.
enum class Area { BySprClip, OnlyInsideSprClip, Clipped, Unclipped };

struct Form {
    const char* name;
    bool literal;
    bool mirrors;
    Area area;
    std::function<void(const CSprFile*, SI32, SI32, bool)> draw;
    // new screen pixel from the palette pixel P, the index v and the screen pixel D
    std::function<UI16(UI16, int, UI16)> op;
};

CGraphicsDevice& Dev() { return g_GraphicsDevice; }
UI16 Scale(UI16 p, int k) { return Dev().ScaleLevel(p, k); }

// The position in this list is the test parameter, so the order decides which form a number means.
// The lambdas reach the device only when called, which lets the list be built before InitMemory
// has run.
std::vector<Form> Forms() {
    using S = const CSprFile*;
    auto blend = [](int t) { return [t](UI16 p, int, UI16 d) { return Dev().BlendPixel(t, d, p); }; };
    auto map = [](int m) { return [m](UI16 p, int, UI16) { return Dev().GetColorMap(m)[p]; }; };
    auto copy = [](UI16 p, int, UI16) { return p; };
    // The two weights add up to 16: alpha(11) takes level 11 of the sprite and level 5 of the
    // screen.
    auto alpha = [](int k) { return [k](UI16 p, int, UI16 d) { return static_cast<UI16>(Scale(p, k) + Scale(d, 16 - k)); }; };
    std::vector<Form> f = {
        {"Copy", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSpr(s, x, y, 0, m); }, copy},
        {"Alpha", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprAlpha(s, x, y, 11, 0, m); }, alpha(11)},
        {"Lighten", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprLighten(s, x, y, 0, m); }, blend(5)},
        {"Screen", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprScreen(s, x, y, 0, m); }, blend(6)},
        {"Add", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprAdd(s, x, y, 0, m); }, blend(7)},
        {"Multiply", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprMultiply(s, x, y, 0, m); }, blend(8)},
        {"Half", false, true, Area::BySprClip, [](S s, SI32 x, SI32 y, bool m) { g_Graphics.PutSprHalf(s, x, y, 0, m); }, alpha(8)},
        {"Shade", false, false, Area::OnlyInsideSprClip, [](S s, SI32 x, SI32 y, bool) { g_Graphics.PutSprShade(s, x, y, 0); },
         [](UI16, int v, UI16 d) { return Scale(d, 16 - v / 16); }},
    };
    for (int m = 0; m < 3; ++m)
        f.push_back({"ColorMap", false, true, Area::BySprClip,
                     [m](S s, SI32 x, SI32 y, bool mi) { g_Graphics.PutSprColorTable(s, x, y, m, 0, mi); }, map(m)});
    struct Kind {
        SI32 kind;
        std::function<UI16(UI16, int, UI16)> op;
    };
    // The literal kinds do not share numbers with BlendPixel: kind 7 is checked against blend 8.
    // Kind 8 mixes at level 5, the last argument of PutSprLiteral below.
    const Kind kinds[] = {{1, copy}, {6, blend(6)}, {7, blend(8)}, {8, alpha(5)}};
    for (const Kind& k : kinds) {
        for (bool clip : {false, true}) {
            const SI32 kind = k.kind;
            f.push_back({clip ? "LiteralClip" : "Literal", true, false, clip ? Area::Clipped : Area::Unclipped,
                         [kind, clip](S s, SI32 x, SI32 y, bool) { g_Graphics.PutSprLiteral(s, x, y, kind, clip, 0, 5); },
                         k.op});
        }
    }
    return f;
}

class SpriteForms : public ::testing::TestWithParam<std::tuple<int, SI32>> {
protected:
    // The reference takes its colours from spr.Palette. Slot 0 gets a different ramp, 0x0100 to
    // 0x01FF, and Sweep checks that it is the current palette again after each draw.
    void SetUp() override {
        format = std::get<1>(GetParam());
        ASSERT_TRUE(g_Graphics.InitMemory(20, 10, format));
        UI16 slot[256];
        for (int i = 0; i < 256; ++i) slot[i] = static_cast<UI16>(0x100 + i);
        Dev().SetPalette(slot, 0);
        ASSERT_EQ(Dev().LockBackBuffer(), 1);
    }
    void TearDown() override { Dev().Release(); }

    // A failed ASSERT leaves only this function, so the test body still goes on to its next Sweep.
    void Sweep(const Form& form, const Grid& grid) {
        const Grid source = form.literal ? WithIndex254(grid) : grid;
        auto bytes = Fixture(source, form.literal, SPR_VERSION_WITH_PALETTE, form.literal ? 2 : 254).Bytes();
        CSprFile spr;
        ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
        size_t n = 0;
        const UI8* data = spr.GetFrameData(0, &n);
        // The loaded frame is decoded and compared before anything is drawn, so a later mismatch
        // points to the drawing and not to the encoding or the loading.
        ASSERT_EQ(Decode(std::vector<UI8>(data, data + n), grid.width, grid.height, form.literal).index, source.index);

        // sprite clip smaller than the screen, device clip smaller still, so that every path runs
        g_Graphics.SprClip = {2, 1, 15, 8};
        // Edges are inclusive: SprClip spans 14 x 8 pixels and the device clip 12 x 6. Small can
        // lie wholly inside SprClip, while Wide with its 18 columns never can.
        Dev().SetClipArea(3, 2, 14, 7);
        CSurface16& screen = *Dev().GetBackBuffer();
        CSurface16 want;
        const int w = grid.width, h = grid.height;
        for (bool mirror : {false, true}) {
            if (mirror && !form.mirrors) continue;
            // The ranges begin and end with the frame wholly off the 20 x 10 screen. For Small
            // that is x from -7 to 21 and y from -5 to 11, 493 positions for each direction.
            for (SI32 y = -h - 1; y <= 11; ++y) {
                for (SI32 x = -w - 1; x <= 21; ++x) {
                    // The blends read the screen, so each position starts from a fresh background,
                    // and the copy must be taken before the draw.
                    FillBackground(screen, format);
                    want = screen;
                    form.draw(&spr, x, y, mirror);
                    ASSERT_EQ(Dev().GetCurrentPalette(), Dev().GetPaletteSlot(0));

                    // With w = 6, x = 10 ends at column 15 and is inside; x = 11 ends at 16 and is
                    // not.
                    const bool inside = x >= 2 && x + w - 1 <= 15 && y >= 1 && y + h - 1 <= 8;
                    if (form.area != Area::OnlyInsideSprClip || inside) {
                        const bool unclipped = form.area == Area::Unclipped ||
                                               (form.area != Area::Clipped && inside);
                        const sClipRect a = DrawArea(screen, Dev().GetClipArea(), x, y, w, h, unclipped);
                        for (int row = 0; row < h; ++row) {
                            for (int col = 0; col < w; ++col) {
                                const int v = source.At(mirror ? w - 1 - col : col, row);
                                const int sx = x + col, sy = y + row;
                                // Transparent cells must be skipped before the palette lookup
                                // below, since kClear is -1.
                                if (v == kClear || sx < a.left || sx > a.right || sy < a.top || sy > a.bottom)
                                    continue;
                                want.SetPixel(sx, sy, form.op(spr.Palette[v], v, want.GetPixel(sx, sy)));
                            }
                        }
                    }
                    // The whole surface is compared, so a stray write outside the frame fails too.
                    // Where an OnlyInsideSprClip form does not fit, the background must be
                    // untouched.
                    ASSERT_TRUE(screen.SamePixels(want))
                        << form.name << " at " << x << "," << y << (mirror ? " mirrored: " : ": ")
                        << FirstDifference(screen, want);
                }
            }
        }
    }
    SI32 format = PIXELFORMAT_565;
};

// Test names must be unique, and several forms share one, so the index is added: ColorMap8_565,
// ColorMap9_565.
std::string FormName(const ::testing::TestParamInfo<std::tuple<int, SI32>>& info) {
    const int i = std::get<0>(info.param);
    return std::string(Forms()[i].name) + std::to_string(i) +
           (std::get<1>(info.param) == PIXELFORMAT_555 ? "_555" : "_565");
}

}  // namespace

TEST_P(SpriteForms, MatchTheReferenceAtEveryPosition) {
    const Form form = Forms()[std::get<0>(GetParam())];
    Sweep(form, Small());
    Sweep(form, Wide());
}

INSTANTIATE_TEST_SUITE_P(AllForms, SpriteForms,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Forms().size())),
                                            ::testing::Values(PIXELFORMAT_565, PIXELFORMAT_555)),
                         FormName);
