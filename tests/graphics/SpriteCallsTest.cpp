// The rotating forms against a reference, and the remaining drawing calls: digits, the pixel test,
// the pickers, damaged literal runs, the draw-suppress flag and the recording double.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "platform/Random.h"
#include "tests/graphics/SpriteReference.h"
#include "tests/support/RecordingGraphics.h"

using namespace spritetest;
using testsupport::SprFixture;

namespace {

constexpr int T = kClear;

// A 6 by 4 frame that mixes the run cases: transparent pixels at both ends of a row, a fully
// opaque row, and a gap of four inside a row. Index 254 is absent because that byte introduces a
// transparent run in the frame data.
Grid Small() {
    return {6, 4, {T, 1, 17, 40, 100, T, 200, 255, 0, 16, 31, 128, T, T, 253, 64, T, T, 250, T, T, T, T, 15}};
}

CGraphicsDevice& Dev() { return g_GraphicsDevice; }

// Runs each test once per pixel format. The tests draw through the global g_Graphics and its
// device, so state such as clip areas lives outside the fixture and is set by the tests that
// depend on it.
class SpriteCalls : public ::testing::TestWithParam<SI32> {
protected:
    void SetUp() override { Init(40, 30); }
    // A failed ASSERT leaves the test body early but still comes here, so numbers left in a random
    // script do not reach the next test.
    void TearDown() override {
        platform::ClearGameRandScript();
        Dev().Release();
    }
    // SetUp calls this with 40 by 30, and a test that needs another screen size calls it again.
    void Init(SI32 w, SI32 h) {
        format = GetParam();
        ASSERT_TRUE(g_Graphics.InitMemory(w, h, format));
        UI16 slot[256];
        // The values run from 0x100 to 0x100 + 255 * 3 = 0x3FD, all different and none zero, so a
        // colour identifies its index and a drawn pixel stands out on a screen filled with 0.
        for (int i = 0; i < 256; ++i) slot[i] = static_cast<UI16>((0x100 + i * 3) & 0x7FFF);
        Dev().SetPalette(slot, 0);
        ASSERT_EQ(Dev().LockBackBuffer(), 1);
        FillBackground(Screen(), format);
    }
    CSurface16& Screen() { return *Dev().GetBackBuffer(); }
    void Load(const SprFixture& f, CSprFile& spr) {
        auto bytes = f.Bytes();
        ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
    }
    SI32 format = PIXELFORMAT_565;
};

// The rotation written out with a multiplication per pixel where the blitter steps: the same
// fixed-point rule, from the reference grid. level < 0 copies.
void RotateReference(CSurface16& want, const sClipRect& clip, const Grid& g, const UI16* pal, int x, int y,
                     float angle, float scale, bool mirror, int level) {
    // Larger frames are not drawn at all, which is the limit the refusal test checks on the
    // blitter itself.
    if (g.width > 1024 || g.height > 768) return;
    // Scale, sine and cosine are 16.16 fixed point, so a scale of 1.5 becomes 98304. The
    // conversion truncates; rounding here would shift edge pixels away from the blitter's.
    const int64_t sc = static_cast<int64_t>(scale * 65536.0f);
    // The angle is negated because y grows downwards: a positive angle then turns
    // counter-clockwise as seen on the screen.
    const double rad = -(static_cast<double>(angle) * 0.017453292519943295);
    const int64_t c = static_cast<int64_t>(std::cos(rad) * 65536.0), s = static_cast<int64_t>(std::sin(rad) * 65536.0);
    // The turn is about the frame's centre with halves rounded down: a frame 3 wide placed at x =
    // 10 turns about column 11.
    const int hw = g.width / 2, hh = g.height / 2, cx = x + hw, cy = y + hh;
    int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
    // Turns the four corners to find the box that the image can touch. The product of two 16.16
    // values has 32 fraction bits, and the shift brings it back to 16.
    for (int sx : {-hw, g.width - hw})
        for (int sy : {-hh, g.height - hh}) {
            const int64_t px = ((c * sx - s * sy) * sc) >> 16, py = ((s * sx + c * sy) * sc) >> 16;
            x0 = std::min(x0, px), x1 = std::max(x1, px), y0 = std::min(y0, py), y1 = std::max(y1, py);
        }
    // The low edges round down and the high edges round up, so partly covered pixels stay in the
    // box. The clip rectangle's right and bottom are inclusive, hence width - 1, height - 1 and
    // the <= in the loops.
    const int64_t left = std::max<int64_t>({cx + (x0 >> 16), clip.left, 0});
    const int64_t right = std::min<int64_t>({cx + ((x1 + 0xFFFF) >> 16), clip.right, want.GetWidth() - 1});
    const int64_t top = std::max<int64_t>({cy + (y0 >> 16), clip.top, 0});
    const int64_t bottom = std::min<int64_t>({cy + ((y1 + 0xFFFF) >> 16), clip.bottom, want.GetHeight() - 1});
    // Steps of the inverse mapping, from screen to source. At scale 2 without a turn, a is (65536
    // << 16) / 131072 = 32768, half a source pixel per screen pixel. The division needs a scale
    // that does not truncate to 0.
    const int64_t a = (c << 16) / sc, b = (s << 16) / sc;
    for (int64_t py = top; py <= bottom; ++py) {
        for (int64_t px = left; px <= right; ++px) {
            // Adding the half size moves from centre-based to frame coordinates. The shift rounds
            // down, so a point just left of the frame becomes -1 and is rejected, where truncation
            // would draw it as column 0.
            const int64_t u = ((px - cx) * a + (py - cy) * b + (int64_t{hw} << 16)) >> 16;
            const int64_t v = ((px - cx) * -b + (py - cy) * a + (int64_t{hh} << 16)) >> 16;
            if (u < 0 || u >= g.width || v < 0 || v >= g.height) continue;
            // The mirror is applied to the source column, so the image is mirrored first and
            // turned afterwards.
            const int idx = g.At(static_cast<int>(mirror ? g.width - 1 - u : u), static_cast<int>(v));
            if (idx == kClear) continue;
            const UI16 p = pal[idx], d = want.GetPixel(static_cast<int>(px), static_cast<int>(py));
            // Source and background are scaled separately and then added: level 6 takes 6/16 of
            // the sprite and 10/16 of what is there.
            want.SetPixel(static_cast<int>(px), static_cast<int>(py),
                          level < 0 ? p
                                    : static_cast<UI16>(Dev().ScaleLevel(p, level) + Dev().ScaleLevel(d, 16 - level)));
        }
    }
}

}  // namespace

TEST_P(SpriteCalls, RotationMatchesTheReference) {
    // The second grid is a solid bar, long and flat, so its bounding box changes much more with
    // the angle than that of the small frame.
    const Grid grids[] = {Small(), {18, 3, std::vector<int>(54, 33)}};
    struct Turn {
        float angle, scale;
    };
    const Turn turns[] = {{30, 1}, {90, 1}, {180, 1}, {271.5f, 1}, {-45, 2}, {0, 1.5f}, {45, 0.5f}, {10, 3}, {359.9f, 1.25f}};
    // The two clip rectangles differ on purpose. The reference is given the device's, so the
    // rotated drawing has to respect that one, while SprClip covers the whole screen.
    Dev().SetClipArea(5, 4, 34, 25);
    g_Graphics.SprClip = {0, 0, 39, 29};
    CSurface16 want;
    for (const Grid& g : grids) {
        CSprFile spr;
        Load(Fixture(g, false), spr);
        for (const Turn& t : turns) {
            for (int level : {-1, 6}) {
                for (bool mirror : {false, true}) {
                    for (int y : {-6, 2, 12, 24}) {
                        for (int x : {-9, 3, 16, 31, 37}) {
                            FillBackground(Screen(), format);
                            // Copied before the draw, so the reference blends over the same
                            // background as the blitter.
                            want = Screen();
                            if (level < 0)
                                g_Graphics.PutSprScaled(&spr, x, y, 0, mirror, t.angle, t.scale);
                            else
                                g_Graphics.PutSprAlphaScaled(&spr, x, y, level, 0, mirror, t.angle, t.scale);
                            // The expected colours come from the sprite's own palette, yet after
                            // the call the device must be back on palette slot 0.
                            ASSERT_EQ(Dev().GetCurrentPalette(), Dev().GetPaletteSlot(0));
                            RotateReference(want, Dev().GetClipArea(), g, spr.Palette, x, y, t.angle, t.scale, mirror,
                                            level);
                            ASSERT_TRUE(Screen().SamePixels(want))
                                << "angle " << t.angle << " scale " << t.scale << " level " << level << " at " << x
                                << "," << y << (mirror ? " mirrored: " : ": ") << FirstDifference(Screen(), want);
                        }
                    }
                }
            }
        }
    }
}

TEST_P(SpriteCalls, QuarterTurnIsCounterClockwiseOnTheScreen) {
    // a b c / d e f about its centre (x + 1, y + 1): the top row becomes the left column
    SprFixture f = Fixture({3, 2, {11, 12, 13, 14, 15, 16}}, false);
    CSprFile spr;
    Load(f, spr);
    Screen().Fill(0);
    g_Graphics.PutSprScaled(&spr, 10, 10, 0, false, 90, 1);
    auto at = [&](int x, int y) { return Screen().GetPixel(x, y); };
    const UI16* p = spr.Palette;
    // Worked through: (10, 10) lies at (-1, -1) from the centre (11, 11). Turning back by 90
    // degrees gives the source offset (1, -1), and adding the half sizes (1, 1) gives column 2,
    // row 0, which holds index 13.
    EXPECT_EQ(at(10, 10), p[13]);
    EXPECT_EQ(at(11, 10), p[16]);
    EXPECT_EQ(at(10, 11), p[12]);
    EXPECT_EQ(at(11, 11), p[15]);
    EXPECT_EQ(at(10, 12), p[11]);
    EXPECT_EQ(at(11, 12), p[14]);
    int drawn = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) drawn += at(x, y) != 0;
    // All six source pixels land, and nothing is drawn outside the six checked places.
    EXPECT_EQ(drawn, 6);
}

TEST_P(SpriteCalls, NoTurnAndScaleOneDrawsExactlyAsThePlainCalls) {
    CSprFile spr;
    Load(Fixture(Small(), false), spr);
    // Both clip rectangles are narrower than the screen and differ from each other, so the scaled
    // calls must obey the same limits as the plain ones, including at the positions that cross an
    // edge.
    g_Graphics.SprClip = {2, 1, 30, 20};
    Dev().SetClipArea(4, 3, 25, 18);
    CSurface16 want;
    // At scale 1 a negative angle counts as no turn, so -30 draws exactly like 0. With another
    // scale a negative angle does turn, as the -45 case of the reference test shows.
    for (float angle : {0.0f, -30.0f, -720.0f}) {
        for (bool mirror : {false, true}) {
            for (int y : {-2, 1, 5, 16, 26}) {
                for (int x : {-3, 2, 10, 22, 30, 36}) {
                    FillBackground(Screen(), format);
                    g_Graphics.PutSpr(&spr, x, y, 0, mirror);
                    want = Screen();
                    FillBackground(Screen(), format);
                    g_Graphics.PutSprScaled(&spr, x, y, 0, mirror, angle, 1);
                    ASSERT_TRUE(Screen().SamePixels(want)) << angle << " at " << x << "," << y;

                    FillBackground(Screen(), format);
                    g_Graphics.PutSprAlpha(&spr, x, y, 9, 0, mirror);
                    want = Screen();
                    FillBackground(Screen(), format);
                    g_Graphics.PutSprAlphaScaled(&spr, x, y, 9, 0, mirror, angle, 1);
                    ASSERT_TRUE(Screen().SamePixels(want)) << angle << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_P(SpriteCalls, RotateZoomIsThePlainCallUnturnedAndTheScaledOneZoomed) {
    CSprFile spr;
    Load(Fixture(Small(), false), spr);
    CSurface16 want;
    // 1.023 is close to one but must still match the scaled call and not be taken for the plain
    // one.
    for (float zoom : {1.0f, 0.5f, 1.023f}) {
        for (int x : {-3, 10, 36}) {
            FillBackground(Screen(), format);
            if (zoom == 1.0f) g_Graphics.PutSpr(&spr, x, 5, 0, false);
            else g_Graphics.PutSprScaled(&spr, x, 5, 0, false, 0, zoom);
            want = Screen();
            FillBackground(Screen(), format);
            g_Graphics.PutSprRotateZoom(&spr, x, 5, 0, 0, zoom);
            ASSERT_TRUE(Screen().SamePixels(want)) << zoom << " at " << x;
        }
    }
}

TEST_P(SpriteCalls, RotationRefusesFramesBeyondTheWorkBufferAndBadScales) {
    struct Case {
        int w, h;
        bool drawn;
    };
    // The limits are inclusive: 1024 columns and 768 rows are still drawn, one more of either is
    // refused. The other dimension stays at 1, so each limit is tested alone.
    const Case cases[] = {{1024, 1, true}, {1025, 1, false}, {1, 768, true}, {1, 769, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        SprFixture f = Fixture({c.w, c.h, std::vector<int>(static_cast<size_t>(c.w) * c.h, 9)}, false);
        CSprFile spr;
        Load(f, spr);
        Screen().Fill(0);
        // placed so that its centre is on the screen
        g_Graphics.PutSprScaled(&spr, 20 - c.w / 2, 15 - c.h / 2, 0, false, 5, 1);
        EXPECT_EQ(Screen().GetPixel(20, 15) != 0, c.drawn);
        Screen().Fill(0);
        // Level 16 gives the sprite full weight and the background 0/16, so the centre pixel shows
        // whether the frame was drawn.
        g_Graphics.PutSprAlphaScaled(&spr, 20 - c.w / 2, 15 - c.h / 2, 16, 0, true, 5, 1);
        EXPECT_EQ(Screen().GetPixel(20, 15) != 0, c.drawn);
    }
    CSprFile spr;
    Load(Fixture(Small(), false), spr);
    CSurface16 before;
    before = Screen();
    // Each of these must leave the screen untouched. In 16.16 a scale of 40000 would be
    // 2621440000, more than a signed 32-bit value can hold; NaN and infinity have no fixed-point
    // form at all.
    for (float scale : {0.0f, -1.0f, 40000.0f, std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity()})
        g_Graphics.PutSprScaled(&spr, 10, 10, 0, false, 30, scale);
    // The scale is valid here, so the infinite angle alone has to stop the drawing.
    g_Graphics.PutSprScaled(&spr, 10, 10, 0, false, std::numeric_limits<float>::infinity(), 2);
    EXPECT_TRUE(Screen().SamePixels(before));
}

TEST_P(SpriteCalls, FramesWhoseRowsEndEarlyRotateWithinTheirData) {
    SprFixture full = Fixture(Small(), false);
    const std::vector<UI8> bytes = full.frames[0];
    Dev().SetClipArea(0, 0, 39, 29);
    CSurface16 want, fullDrawn, bg;
    FillBackground(Screen(), format);
    // The bare background is kept so that the last check can tell which pixels a cut frame
    // changed.
    bg = Screen();
    CSprFile whole;
    Load(full, whole);
    g_Graphics.PutSprScaled(&whole, 12, 9, 0, false, 33, 1.7f);
    fullDrawn = Screen();
    // Tries each possible end of the data, so the cut also falls between the two bytes of a
    // transparent run and in the middle of a row.
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        SprFixture f = full;
        f.frames[0].assign(bytes.begin(), bytes.begin() + cut);  // the image data ends there: ASan sees past it
        CSprFile spr;
        Load(f, spr);
        FillBackground(Screen(), format);
        want = Screen();
        g_Graphics.PutSprScaled(&spr, 12, 9, 0, false, 33, 1.7f);
        // The expected image is built from what Decode makes of the shortened bytes, not from the
        // full grid.
        RotateReference(want, Dev().GetClipArea(), Decode(f.frames[0], 6, 4, false), spr.Palette, 12, 9, 33, 1.7f,
                        false, -1);
        ASSERT_TRUE(Screen().SamePixels(want)) << "cut at " << cut << ": " << FirstDifference(Screen(), want);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                // A second, independent rule: a cut frame may lack pixels, but any pixel it does
                // draw must be the one that the whole frame draws there.
                if (Screen().GetPixel(x, y) != bg.GetPixel(x, y)) {
                    ASSERT_EQ(Screen().GetPixel(x, y), fullDrawn.GetPixel(x, y)) << x << "," << y;
                }
            }
    }
}

TEST_P(SpriteCalls, DamagedLiteralRunsEndTheirRow) {
    struct Case {
        const char* what;
        std::vector<UI8> bytes;
    };
    // A count of 200 with ten bytes behind it, in a row four wide: pixels 1 to 4 are drawn, and
    // the rows below stay transparent because the run has used up the data.
    std::vector<UI8> pastData{200};
    for (UI8 i = 1; i <= 10; ++i) pastData.push_back(i);
    // A count of 255 followed by the indices 0 to 254. In a count position 255 is an ordinary
    // length; only 254 introduces a transparent run.
    std::vector<UI8> longest{255};
    for (int i = 0; i < 255; ++i) longest.push_back(static_cast<UI8>(i));
    const Case cases[] = {
        {"count past the data", pastData},
        {"count past the row", {6, 1, 2, 3, 4, 5, 6, 2, 7, 8, 254, 2, 1, 9}},
        {"count of 255", longest},
        {"count byte last", {3, 1, 2, 3, 4}},
        {"zero counts", {0, 0, 254, 1, 2, 5, 6, 7}},
    };
    Dev().SetClipArea(2, 2, 37, 27);
    CSurface16 want;
    for (const Case& c : cases) {
        SprFixture f;
        f.version = SPR_VERSION_WITH_PALETTE;
        f.encoding = 1;
        f.width = 4;
        f.height = 3;
        f.frames = {c.bytes};
        // Both palettes hold the same numbers, so the sprite's colours do not depend on the format
        // under test. The largest, 0x0421 * 30 = 0x7BDE, fits in 15 bits.
        for (int i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(0x0421 * (i % 31));
        CSprFile spr;
        Load(f, spr);
        const Grid g = Decode(c.bytes, 4, 3, true);
        for (bool clip : {false, true}) {
            for (int x : {-2, 0, 10, 37}) {
                for (int y : {1, 10, 28}) {
                    FillBackground(Screen(), format);
                    want = Screen();
                    g_Graphics.PutSprLiteral(&spr, x, y, 1, clip, 0, 0);
                    // The expected pixels are limited to the area for this clip setting. The
                    // positions push the 4 by 3 frame over the left, right, top and bottom limits.
                    const sClipRect a = DrawArea(Screen(), Dev().GetClipArea(), x, y, 4, 3, !clip);
                    for (int row = 0; row < 3; ++row)
                        for (int col = 0; col < 4; ++col) {
                            const int sx = x + col, sy = y + row;
                            if (g.At(col, row) != kClear && sx >= a.left && sx <= a.right && sy >= a.top &&
                                sy <= a.bottom)
                                want.SetPixel(sx, sy, spr.Palette[g.At(col, row)]);
                        }
                    ASSERT_TRUE(Screen().SamePixels(want))
                        << c.what << " at " << x << "," << y << ": " << FirstDifference(Screen(), want);
                }
            }
        }
    }
    // the decoder's reading of the damaged rows, spelled out for two of them
    EXPECT_EQ(Decode(pastData, 4, 3, true).index, (std::vector<int>{1, 2, 3, 4, T, T, T, T, T, T, T, T}));
    // Traced: the count 6 exceeds the row, so 1 to 4 are drawn and 5 and 6 skipped. The next row
    // starts at the byte after them, with count 2 for 7 and 8 and a transparent run of 2. The last
    // row gets 9, and then the data ends.
    EXPECT_EQ(Decode(cases[1].bytes, 4, 3, true).index, (std::vector<int>{1, 2, 3, 4, 7, 8, T, T, 9, T, T, T}));
}

TEST_P(SpriteCalls, TransparentRunsOfTheLongestLengthDecodeRight) {
    Init(300, 2);
    for (bool literal : {false, true}) {
        // A literal frame's transparent run holds at most 253 pixels here, a run-only frame's 255.
        const int longest = literal ? 253 : 255;
        Grid g{300, 2, std::vector<int>(600, 5)};
        for (int c = 2; c < 2 + longest; ++c) g.index[c] = T;         // exactly the longest run
        // Starts one column earlier than the row above but ends at the same one, so the gap is
        // longest + 1 and cannot fit into one run.
        for (int c = 1; c < 2 + longest; ++c) g.index[300 + c] = T;  // one more: two runs
        SprFixture f = Fixture(g, literal, 0, literal ? 0 : 254);
        const std::vector<UI8>& enc = f.frames[0];
        const size_t at = literal ? 3 : 2;  // after the two opaque pixels (and a literal's count)
        // Makes sure that the fixture really encoded a run of the greatest length; otherwise the
        // drawing check below would pass without testing it.
        ASSERT_EQ(enc[at], 254);
        ASSERT_EQ(enc[at + 1], longest);
        CSprFile spr;
        Load(f, spr);
        Screen().Fill(0x1111);
        if (literal)
            g_Graphics.PutSprLiteral(&spr, 0, 0, 1, false, 0, 0);
        else
            g_Graphics.PutSpr(&spr, 0, 0, 0, false);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 300; ++x)
                ASSERT_EQ(Screen().GetPixel(x, y), g.At(x, y) == kClear ? 0x1111 : Dev().GetPaletteSlot(0)[5])
                    << (literal ? "literal " : "run-only ") << x << "," << y;
    }
}

TEST_P(SpriteCalls, NumbersDrawOneFrameADigit) {
    Init(60, 4);
    SprFixture f;
    f.version = 0;
    f.width = 2;
    f.height = 1;
    // Frame d is filled with index 100 + d. Drawn from base frame 3, digit 0 is index 103 and
    // digit 9 is index 112, so frames 0 to 2 would be noticed if the base were ignored.
    for (int d = 0; d < 13; ++d) f.frames.push_back({static_cast<UI8>(100 + d), static_cast<UI8>(100 + d)});
    CSprFile spr;
    Load(f, spr);
    const UI16* pal = Dev().GetPaletteSlot(0);
    // Reads a digit back from its colour. The answer -1 for an undrawn column is what ends the
    // loop that collects the digits.
    auto digitAt = [&](int x) {
        for (int d = 0; d < 10; ++d)
            if (Screen().GetPixel(x, 1) == pal[103 + d]) return d;
        return -1;
    };
    struct Case {
        SI64 number;
        std::string digits;
    };
    const Case cases[] = {{0, "0"}, {7, "7"}, {1234, "1234"}, {1000000, "1000000"},
                          {std::numeric_limits<SI64>::max(), "9223372036854775807"}};
    for (const Case& c : cases) {
        Screen().Fill(0);
        const SI32 right = g_Graphics.PutSprNumber(&spr, 1, 1, 3, c.number);
        // The result is the x after the last digit: 1234 starts at 1 with digits 2 wide and gives
        // 1 + 2 * 4 = 9. Zero still draws one digit.
        EXPECT_EQ(right, 1 + 2 * static_cast<SI32>(c.digits.size())) << c.number;
        std::string seen;
        for (int x = 1; x < 60 && digitAt(x) >= 0; x += 2) seen += static_cast<char>('0' + digitAt(x));
        EXPECT_EQ(seen, c.digits);
    }
    Screen().Fill(0);
    // A negative number or a missing sprite draws nothing and returns the starting x unchanged.
    EXPECT_EQ(g_Graphics.PutSprNumber(&spr, 5, 1, 3, -42), 5);
    EXPECT_EQ(g_Graphics.PutSprNumber(nullptr, 5, 1, 3, 42), 5);
    for (int x = 0; x < 60; ++x) EXPECT_EQ(Screen().GetPixel(x, 1), 0);
}

TEST_P(SpriteCalls, PixelTestAnswersTheIndexAsDrawn) {
    const Grid g = Small();
    SprFixture f = Fixture(g, false, 0);
    CSprFile spr;
    Load(f, spr);
    for (bool mirror : {false, true})
        for (int y = -1; y <= g.height; ++y)
            for (int x = -1; x <= g.width; ++x) {
                const bool in = x >= 0 && y >= 0 && x < g.width && y < g.height;
                // In the mirrored test x counts from the right: x = 0 asks for column 5 of the
                // six.
                const int v = in ? g.At(mirror ? g.width - 1 - x : x, y) : kClear;
                ASSERT_EQ(g_Graphics.TestSprPixel(&spr, x, y, 0, mirror), v == kClear ? 254 : v)
                    << x << "," << y << (mirror ? " mirrored" : "");
            }
    EXPECT_EQ(g_Graphics.TestSprPixel(&spr, 1, 0, 0, false), 1);   // first opaque pixel after a run
    EXPECT_EQ(g_Graphics.TestSprPixel(&spr, 0, 0, 0, false), 254);  // the run that ends before it
    EXPECT_EQ(g_Graphics.TestSprPixel(&spr, 1, 0, 1, false), 254);  // no such frame
    EXPECT_EQ(g_Graphics.TestSprPixel(nullptr, 1, 0, 0, false), 254);
    CSprFile empty;
    EXPECT_EQ(g_Graphics.TestSprPixel(&empty, 1, 0, 0, false), 254);

    // the rows that the data does not reach are transparent
    SprFixture cut = f;
    // Row 0 takes eight bytes: a run of 1, the four indices and another run of 1. The ninth byte
    // is the 200 that opens row 1, so nothing after that pixel is left.
    cut.frames[0].resize(9);
    CSprFile shortSpr;
    Load(cut, shortSpr);
    EXPECT_EQ(g_Graphics.TestSprPixel(&shortSpr, 0, 1, 0, false), 200);
    EXPECT_EQ(g_Graphics.TestSprPixel(&shortSpr, 1, 1, 0, false), 254);
    EXPECT_EQ(g_Graphics.TestSprPixel(&shortSpr, 5, 3, 0, false), 254);
}

TEST_P(SpriteCalls, PickersTakeScriptedPointsInOrderWithinTheCapacity) {
    // opaque pixels: row 0 columns 1 and 2, row 115 column 0, row 116 column 3, row 117 columns 0 and 1
    Grid g{4, 118, std::vector<int>(4 * 118, T)};
    g.index[1] = g.index[2] = 9;
    g.index[115 * 4] = g.index[116 * 4 + 3] = 9;
    g.index[117 * 4] = g.index[117 * 4 + 1] = 9;
    const std::vector<UI8> frame = Fixture(g, false, 0).frames[0];
    const UI8* data = frame.data();
    const size_t n = frame.size();
    sSprPoint pts[4] = {};
    SI32 count = 0;

    struct Case {
        bool low, mirror;
        SI32 capacity;
        std::vector<int> rolls;
        std::vector<std::pair<SI32, SI32>> points;
    };
    // The rolls belong to the six opaque pixels in row order. In the plain form 0, 200 and 400
    // pick a pixel and 1, 5 and 7 do not. In the low form 100 and 300 pick, but the zeros for rows
    // 0 and 115 do not, while rows 116 and 117 count. Mirroring turns column 1 into 3 - 1 = 2, so
    // x is 12.
    const Case cases[] = {
        {false, false, 4, {0, 1, 200, 5, 400, 7}, {{11, 20}, {10, 135}, {10, 137}}},
        {false, false, 2, {0, 1, 200, 5, 400, 7}, {{11, 20}, {10, 135}}},
        {false, true, 4, {0, 1, 200, 5, 400, 7}, {{12, 20}, {13, 135}, {13, 137}}},
        {false, false, 0, {0, 0, 0, 0, 0, 0}, {}},
        {true, false, 4, {0, 0, 0, 100, 1, 300}, {{13, 136}, {11, 137}}},
        {true, true, 4, {0, 0, 0, 100, 1, 300}, {{10, 136}, {12, 137}}},
        {true, false, 4, {200, 100, 100, 3, 7, 9}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> script = c.rolls;
        // Reading 4321 afterwards proves that six numbers were used, even with a capacity of 0 or
        // 2: a full list stops the storing but not the drawing of numbers, so the random sequence
        // does not depend on the capacity.
        script.push_back(4321);  // each opaque pixel draws exactly one number
        platform::ScriptGameRand(script);
        // The count works both ways: it carries the capacity in and the number of points found
        // out, so it has to be set again before each call.
        count = c.capacity;
        if (c.low)
            CGraphics::PickSprPixelsLow(10, 20, 4, 118, data, n, &count, pts, c.mirror);
        else
            CGraphics::PickSprPixels(10, 20, 4, 118, data, n, &count, pts, c.mirror);
        std::vector<std::pair<SI32, SI32>> got;
        for (SI32 i = 0; i < count; ++i) got.push_back({pts[i].x, pts[i].y});
        EXPECT_EQ(got, c.points) << (c.low ? "low" : "any") << (c.mirror ? " mirrored" : "");
        EXPECT_EQ(platform::GameRand(), 4321);
        platform::ClearGameRandScript();
    }

    // data cut short: only the pixels it holds are walked (the buffer ends there for ASan)
    std::vector<UI8> head(frame.begin(), frame.begin() + 4);
    platform::ScriptGameRand({0, 0, 4321});
    count = 4;
    CGraphics::PickSprPixels(0, 0, 4, 118, head.data(), head.size(), &count, pts, false);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(platform::GameRand(), 4321);
    count = 4;
    CGraphics::PickSprPixels(0, 0, 4, 118, nullptr, 0, &count, pts, false);
    EXPECT_EQ(count, 0);
}

TEST_P(SpriteCalls, DrawSuppressStopsEveryFormButTheRotatingOnesOnTheBackBufferOnly) {
    CSprFile spr, lit;
    Load(Fixture(Small(), false), spr);
    Load(Fixture(Small(), true), lit);
    using Draw = std::function<void()>;
    const std::vector<std::pair<const char*, Draw>> suppressed = {
        {"Spr", [&] { g_Graphics.PutSpr(&spr, 3, 3, 0, true); }},
        {"Alpha", [&] { g_Graphics.PutSprAlpha(&spr, -2, 3, 9, 0, false); }},
        {"Half", [&] { g_Graphics.PutSprHalf(&spr, 3, 3, 0, false); }},
        {"Lighten", [&] { g_Graphics.PutSprLighten(&spr, 3, 3, 0, false); }},
        {"Screen", [&] { g_Graphics.PutSprScreen(&spr, 3, -1, 0, true); }},
        {"Add", [&] { g_Graphics.PutSprAdd(&spr, 3, 3, 0, false); }},
        {"Multiply", [&] { g_Graphics.PutSprMultiply(&spr, 3, 3, 0, false); }},
        {"ColorTable", [&] { g_Graphics.PutSprColorTable(&spr, 3, 3, 1, 0, true); }},
        {"Shade", [&] { g_Graphics.PutSprShade(&spr, 3, 3, 0); }},
        {"Number", [&] { g_Graphics.PutSprNumber(&spr, 3, 3, 0, 0); }},
        {"Literal", [&] { g_Graphics.PutSprLiteral(&lit, 3, 3, 1, false, 0, 0); }},
        {"LiteralClip", [&] { g_Graphics.PutSprLiteral(&lit, 3, 3, 8, true, 0, 7); }},
        {"ScaledUnturned", [&] { g_Graphics.PutSprScaled(&spr, 3, 3, 0, false, 0, 1); }},
    };
    // Either a turn or a scale other than 1 is enough to belong here: the second entry has angle 0
    // but scale 2. A scaled call with neither is among the suppressed ones above.
    const std::vector<std::pair<const char*, Draw>> rotating = {
        {"Scaled", [&] { g_Graphics.PutSprScaled(&spr, 3, 3, 0, false, 20, 1); }},
        {"AlphaScaled", [&] { g_Graphics.PutSprAlphaScaled(&spr, 3, 3, 10, 0, true, 0, 2); }},
    };
    std::unique_ptr<CSurface16> off;
    ASSERT_EQ(Dev().CreateOffScreen(off, 40, 30, false, 0), 1);
    CSurface16 before;
    Dev().SetDrawSuppress(1);
    for (const auto& [name, draw] : suppressed) {
        SCOPED_TRACE(name);
        FillBackground(Screen(), format);
        before = Screen();
        draw();
        EXPECT_TRUE(Screen().SamePixels(before));
        // Locking the other surface sends the draws there. The flag is still set, so a changed
        // surface shows that only the back buffer is protected, and also that the call would have
        // drawn something.
        ASSERT_EQ(Dev().LockSurface(off.get()), 1);
        FillBackground(*off, format);
        draw();
        // The comparison with the screen's copy is valid because both surfaces are 40 by 30 and
        // were filled with the same background.
        EXPECT_FALSE(off->SamePixels(before));
        // The back buffer becomes the target again; without this the next entry would draw on the
        // other surface and seem suppressed.
        ASSERT_EQ(Dev().LockBackBuffer(), 1);
    }
    for (const auto& [name, draw] : rotating) {
        SCOPED_TRACE(name);
        FillBackground(Screen(), format);
        before = Screen();
        draw();
        EXPECT_FALSE(Screen().SamePixels(before));
    }
}

TEST_P(SpriteCalls, TheRecordingDoubleSeesEachCallOnceWithItsArguments) {
    CSprFile spr;
    Load(Fixture(Small(), false), spr);
    // Stays in place while a second recorder exists in the inner scope. It must see nothing during
    // that time and receive calls again once the inner one is gone.
    testsupport::RecordingGraphics outer;
    {
        testsupport::RecordingGraphics rec;
        g_Graphics.PutSpr(&spr, 1, 2, 0, true);
        g_Graphics.PutSprHalf(&spr, 3, 4, 0, false);
        g_Graphics.PutSprColorTable(&spr, 5, 6, 2, 0, true);
        g_Graphics.PutSprNumber(&spr, 7, 8, 3, 1234);
        g_Graphics.PutSprLiteral(&spr, 9, 10, 8, true, 0, 11);
        // Angle 0 and scale 1 draw like the plain call, but the record must say Scaled and must
        // not add a second entry for a plain one. The total of eight and the single Spr record
        // check this.
        g_Graphics.PutSprScaled(&spr, 11, 12, 0, false, 0, 1);
        g_Graphics.PutSprAlphaScaled(nullptr, 13, 14, 5, 1, true, 45, 2);
        g_Graphics.PutSprShade(&spr, 15, 16, 0);
        const auto& r = rec.Records();
        ASSERT_EQ(r.size(), 8u);
        EXPECT_EQ(r[0].call, eSprDraw::Spr);
        EXPECT_EQ(r[0].image, &spr);
        EXPECT_TRUE(r[0].mirror);
        EXPECT_EQ(r[1].call, eSprDraw::Half);
        // PutSprHalf takes no level; the record shows 8, half of the sixteen steps.
        EXPECT_EQ(r[1].level, 8);
        EXPECT_EQ(r[2].call, eSprDraw::ColorTable);
        EXPECT_EQ(r[2].level, 2);
        EXPECT_EQ(r[3].call, eSprDraw::Number);
        EXPECT_EQ(r[3].number, 1234);
        EXPECT_EQ(r[3].frame, 3);
        EXPECT_EQ(r[4].call, eSprDraw::Literal);
        EXPECT_EQ(r[4].mode, 8);
        EXPECT_TRUE(r[4].clip);
        EXPECT_EQ(r[4].level, 11);
        EXPECT_EQ(r[5].call, eSprDraw::Scaled);
        EXPECT_EQ(r[6].image, nullptr);
        EXPECT_EQ(r[6].angle, 45);
        EXPECT_EQ(r[6].scale, 2);
        EXPECT_EQ(r[6].frame, 1);
        EXPECT_EQ(r[7].x, 15);
        EXPECT_EQ(r[7].y, 16);
        EXPECT_EQ(rec.Of(eSprDraw::Spr).size(), 1u);
        // Eight calls less the one made with a null image.
        EXPECT_EQ(rec.OfImage(&spr).size(), 7u);
    }
    EXPECT_TRUE(outer.Records().empty());
    g_Graphics.PutSprAdd(&spr, 0, 0, 0, false);
    EXPECT_EQ(outer.Records().size(), 1u);
}

// The name function makes a failing test show its pixel format instead of a parameter index.
INSTANTIATE_TEST_SUITE_P(BothFormats, SpriteCalls, ::testing::Values(PIXELFORMAT_565, PIXELFORMAT_555),
                         [](const auto& info) { return info.param == PIXELFORMAT_555 ? "F555" : "F565"; });
