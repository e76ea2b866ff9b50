/*
 * Checks the graphics device's lookup tables for 16-bit pixels, and its pack, split and blend
 * calls, against the same arithmetic written out here as plain formulas. The parameterised tests
 * run once per pixel layout, 5-6-5 and 5-5-5, and take shifts and widths from that layout. All of
 * them work on one global device, which has to be initialised in a format before a table is read
 * and is released again after each test. Whole-table checks go through one helper that compares
 * every possible 16-bit index and reports the first mismatch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>

#include "graphics/CGraphics.h"

namespace {

// A pixel's channels at their own widths in one of the two layouts.
struct Layout {
    SI32 format;
    int redShift, greenShift, greenBits;
    UI32 Red(UI32 p) const { return (p >> redShift) & 31; }
    UI32 Green(UI32 p) const { return (p >> greenShift) & ((1u << greenBits) - 1); }
    UI32 Blue(UI32 p) const { return p & 31; }
    // Nothing is masked here, so each value must already fit its channel: a green of 64 in 5-6-5
    // would land in red's lowest bit.
    UI16 Pack(UI32 r, UI32 g, UI32 b) const {
        return static_cast<UI16>((r << redShift) | (g << greenShift) | b);
    }
};
const Layout k565{PIXELFORMAT_565, 11, 5, 6};
const Layout k555{PIXELFORMAT_555, 10, 5, 5};

class ColourTables : public ::testing::TestWithParam<Layout> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test reads tables of a
    // device that failed to initialise.
    void SetUp() override { ASSERT_TRUE(g_Graphics.InitMemory(4, 4, GetParam().format)); }
    void TearDown() override { g_GraphicsDevice.Release(); }
    const CGraphicsDevice& Device() const { return g_GraphicsDevice; }
};

// Counts the entries of a 65,536-entry table that differ from want(p); names the first.
::testing::AssertionResult TableIs(const UI16* table, const std::function<UI16(UI32)>& want) {
    // A null table becomes an ordinary failure message instead of a crash in the loop below.
    if (!table) return ::testing::AssertionFailure() << "table not built";
    int wrong = 0;
    std::ostringstream first;
    for (UI32 p = 0; p < 65536; ++p) {
        if (table[p] == want(p)) continue;
        // Only the first mismatch is described, the rest are just counted; std::hex stays set on
        // the stream, so all three numbers print in hexadecimal.
        if (wrong++ == 0) first << "entry 0x" << std::hex << p << " is 0x" << table[p] << ", want 0x" << want(p);
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " entries wrong; " << first.str();
}

}  // namespace

TEST_P(ColourTables, TranslucencyTablesScaleEachChannelBySixteenths) {
    const Layout L = GetParam();
    for (SI32 k = 0; k <= 16; ++k) {
        SCOPED_TRACE(k);
        auto rule = [&](UI32 p) {
            // The product is taken before the division, which rounds down: at level 8 a channel of
            // 31 gives 248 / 16 = 15.
            return L.Pack(k * L.Red(p) / 16, k * L.Green(p) / 16, k * L.Blue(p) / 16);
        };
        EXPECT_TRUE(TableIs(Device().GetTranslucencyTable(k), rule));
        // the arithmetic rule and the table are one
        EXPECT_TRUE(TableIs(Device().GetTranslucencyTable(k),
                            [&](UI32 p) { return Device().ScaleLevel(static_cast<UI16>(p), k); }));
    }
    // level 16 is the identity (a 5-5-5 index loses bit 15), level 0 is black
    const UI32 keep = L.format == PIXELFORMAT_555 ? 0x7FFF : 0xFFFF;
    EXPECT_TRUE(TableIs(Device().GetTranslucencyTable(16), [&](UI32 p) { return static_cast<UI16>(p & keep); }));
    EXPECT_TRUE(TableIs(Device().GetTranslucencyTable(0), [](UI32) { return UI16{0}; }));
    EXPECT_EQ(Device().GetTranslucencyTable(17), nullptr);
    EXPECT_EQ(Device().GetTranslucencyTable(-1), nullptr);
}

// Two pixels scaled by complementary levels can be added as whole 16-bit numbers, without
// separating channels. Both divisions round down, so the sum cannot pass the larger input: at k =
// 8, 31 and 31 give 15 + 15 = 30.
TEST_P(ColourTables, LevelKPlusLevelSixteenMinusKNeverCarries) {
    const Layout L = GetParam();
    struct Channel {
        int shift, bits;
    };
    const Channel channels[] = {{L.redShift, 5}, {L.greenShift, L.greenBits}, {0, 5}};
    for (const Channel& c : channels) {
        const UI32 top = (1u << c.bits) - 1;
        for (SI32 k = 0; k <= 16; ++k) {
            const UI16* a = Device().GetTranslucencyTable(k);
            const UI16* b = Device().GetTranslucencyTable(16 - k);
            ASSERT_TRUE(a && b);
            // 63 is the top of the six-bit green; for five-bit channels the mask with top makes
            // the values simply repeat.
            for (UI32 x = 0; x <= 63; ++x) {
                for (UI32 y = 0; y <= 63; ++y) {
                    const UI32 px = (x & top) << c.shift, py = (y & top) << c.shift;
                    // Widened to 32 bits, so a carry out of 5-6-5 red would remain visible as bit
                    // 16 and fail the mask check.
                    const UI32 sum = UI32{a[px]} + b[py];
                    // the sum stays inside the channel and no larger than the larger input
                    ASSERT_EQ(sum & ~(top << c.shift), 0u) << "k " << k << " " << x << "+" << y;
                    ASSERT_LE(sum >> c.shift, std::max(x & top, y & top)) << "k " << k << " " << x << "+" << y;
                }
            }
        }
    }
}

TEST(ColourTablesFixed, HalfWhitePlusHalfWhiteIn565) {
    ASSERT_TRUE(g_Graphics.InitMemory(4, 4, PIXELFORMAT_565));
    const UI16* half = g_GraphicsDevice.GetTranslucencyTable(8);
    ASSERT_NE(half, nullptr);
    // White is 31, 63, 31; level 8 rounds it down to 15, 31, 15, and doubling gives 30, 62, 30,
    // one short of white in each channel.
    EXPECT_EQ(half[0xFFFF] + half[0xFFFF], (30 << 11) | (62 << 5) | 30);
    g_GraphicsDevice.Release();
}

TEST_P(ColourTables, BlendTablesFollowTheirRulesClamped) {
    using Rule = std::function<int(int d, int s)>;
    // Indexed by table number, with d and s as five-bit channel values. Only rules 2 and 7 can
    // exceed 31 and need the clamp. Rule 2 never divides by zero because s stops at 31; d = 10, s
    // = 16 gives 320 / 16 = 20.
    const Rule rules[9] = {
        [](int d, int s) { return std::max(d, s); },
        [](int d, int s) { return std::max(d, s); },
        [](int d, int s) { return d * 32 / (32 - s); },
        [](int d, int s) { return d * (32 - s) / 32; },
        [](int d, int s) { return std::abs(d - s); },
        [](int d, int s) { return std::max(d, s); },
        [](int d, int s) { return s + d * (31 - s) / 31; },
        [](int d, int s) { return d + s; },
        [](int d, int s) { return d * s / 31; },
    };
    for (SI32 t = 0; t < 9; ++t) {
        const UI16* table = Device().GetBlendTable(t);
        ASSERT_NE(table, nullptr);
        for (int d = 0; d < 32; ++d)
            for (int s = 0; s < 32; ++s)
                ASSERT_EQ(table[d * 32 + s], std::clamp(rules[t](d, s), 0, 31)) << "table " << t << " d " << d << " s " << s;
    }
    const UI16* dodge = Device().GetBlendTable(2);
    // At s = 31 the divisor is 1, so the result is 32 * d: zero stays zero, and any other d is
    // clamped to 31.
    EXPECT_EQ(dodge[0 * 32 + 31], 0);
    for (int d = 1; d < 32; ++d) EXPECT_EQ(dodge[d * 32 + 31], 31);
    const UI16* multiply = Device().GetBlendTable(8);
    EXPECT_EQ(multiply[31 * 32 + 31], 31);
    for (int d = 0; d < 32; ++d) EXPECT_EQ(multiply[d * 32 + 0], 0);
    // Table 9 exists but holds only zeros in its 32 * 32 entries; 10 is the first index past the
    // end and gives null.
    const UI16* nine = Device().GetBlendTable(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_TRUE(std::all_of(nine, nine + 1024, [](UI16 v) { return v == 0; }));
    EXPECT_EQ(Device().GetBlendTable(10), nullptr);
}

TEST_P(ColourTables, BlendingAPixelWorksChannelByChannel) {
    const Layout L = GetParam();
    // The 5-6-5 greens 41 and 9 are 20 and 4 with an extra lowest bit set, so both layouts blend
    // the same five-bit greens and the dropped bit is exercised.
    const UI16 d = L.Pack(20, L.format == PIXELFORMAT_565 ? 41 : 20, 3);
    const UI16 s = L.Pack(15, L.format == PIXELFORMAT_565 ? 9 : 4, 30);
    // add (table 7): red 20 + 15 clamps to 31, blue 3 + 30 clamps to 31
    if (L.format == PIXELFORMAT_565) {
        // green: the five high bits 20 + 4 = 24, placed above a zero lowest bit
        EXPECT_EQ(Device().BlendPixel(7, d, s), (31 << 11) | (24 << 6) | 31);
        EXPECT_EQ(Device().BlendPixel(7, 0x0020, 0x0020), 0);  // lowest green bits alone add to nothing
        // Full six-bit green goes in as 31 and comes back without its lowest bit, even though the
        // other pixel is black.
        EXPECT_EQ(Device().BlendPixel(0, 0x07E0, 0x0000), 0x07C0);
    } else {
        EXPECT_EQ(Device().BlendPixel(7, d, s), (31 << 10) | (24 << 5) | 31);
        EXPECT_EQ(Device().BlendPixel(0, 0x03E0, 0x0000), 0x03E0);
    }
}

TEST_P(ColourTables, ColourMapsBrightenDarkenAndTint) {
    const Layout L = GetParam();
    const bool f565 = L.format == PIXELFORMAT_565;
    // the maps read five green bits: the high five in 5-6-5, with the lowest result bit 0
    const int gShift = f565 ? 6 : 5;
    auto r = [&](UI32 p) { return L.Red(p); };
    auto g = [&](UI32 p) { return (p >> gShift) & 31; };
    auto b = [&](UI32 p) { return L.Blue(p); };
    auto pack = [&](UI32 rr, UI32 gg, UI32 bb) {
        // Clamping comes before shifting; an unclamped 17 * 31 / 10 = 52 would spill into the next
        // channel.
        return static_cast<UI16>((std::min(rr, 31u) << L.redShift) | (std::min(gg, 31u) << gShift) | std::min(bb, 31u));
    };
    EXPECT_TRUE(TableIs(Device().GetColorMap(0),
                        [&](UI32 p) { return pack(17 * r(p) / 10, 17 * g(p) / 10, 17 * b(p) / 10); }));
    // Red is the one channel whose divisor depends on the layout: 31 becomes 7 in 5-6-5 and 3 in
    // 5-5-5.
    EXPECT_TRUE(TableIs(Device().GetColorMap(1),
                        [&](UI32 p) { return pack(f565 ? r(p) / 4 : r(p) / 8, g(p) / 4, b(p) / 4); }));
    EXPECT_TRUE(TableIs(Device().GetColorMap(2), [&](UI32 p) { return pack(r(p) / 2, g(p) / 2, 9 * b(p) / 10); }));
    EXPECT_EQ(Device().GetColorMap(3), nullptr);
    // brighten: 10 gives 17, 19 gives 31 (clamped)
    EXPECT_EQ(Device().GetColorMap(0)[10], 17);
    EXPECT_EQ(Device().GetColorMap(0)[19], 31);
    EXPECT_EQ(Device().GetColorMap(0)[UI32{10} << L.redShift], 17 << L.redShift);
}

TEST_P(ColourTables, MakeAndSplitFollowTheirFormulas) {
    const bool f565 = GetParam().format == PIXELFORMAT_565;
    for (UI32 v = 0; v < 256; ++v) {
        const UI8 c = static_cast<UI8>(v);
        if (f565) {
            ASSERT_EQ(Device().MakeRGB(c, 0, 0), (v >> 3) << 11);
            ASSERT_EQ(Device().MakeRGB(0, c, 0), (v >> 2) << 5);
        } else {
            ASSERT_EQ(Device().MakeRGB(c, 0, 0), (v >> 3) << 10);
            ASSERT_EQ(Device().MakeRGB(0, c, 0), (v >> 3) << 5);
        }
        ASSERT_EQ(Device().MakeRGB(0, 0, c), v >> 3);
        // The channels occupy separate bits, so a grey must equal the OR of its three
        // single-channel pixels.
        ASSERT_EQ(Device().MakeRGB(c, c, c),
                  Device().MakeRGB(c, 0, 0) | Device().MakeRGB(0, c, 0) | Device().MakeRGB(0, 0, c));
    }
    for (UI32 p = 0; p < 65536; ++p) {
        UI8 r, g, b;
        Device().SplitRGB(static_cast<UI16>(p), &r, &g, &b);
        // Split channels sit in the high bits of the byte with zeros below: a red of 31 comes back
        // as 0xF8, not 255. MakeRGB shifts those zeros out again, which makes the round trip
        // exact.
        const UI32 wr = f565 ? (p >> 8) & 0xF8 : (p >> 7) & 0xF8;
        const UI32 wg = f565 ? (p >> 3) & 0xFC : (p >> 2) & 0xF8;
        ASSERT_EQ(r, wr) << p;
        ASSERT_EQ(g, wg) << p;
        ASSERT_EQ(b, (p << 3) & 0xFF) << p;
        // a split pixel made again is the pixel (without bit 15 in 5-5-5)
        ASSERT_EQ(Device().MakeRGB(r, g, b), f565 ? p : p & 0x7FFF) << p;
    }
}

// The lambda supplies the test name suffix, which googletest requires to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(BothFormats, ColourTables, ::testing::Values(k565, k555),
                         [](const auto& info) { return info.param.format == PIXELFORMAT_565 ? "565" : "555"; });
