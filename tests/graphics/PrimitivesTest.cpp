/*
 * Draws boxes, outlines and lines on a 20 x 10 memory surface and compares the set of changed
 * pixels with the set expected. SetUp fills the back buffer with one colour, a test draws through
 * g_GraphicsDevice with a raw colour or through g_Graphics with a palette index, and Inked
 * collects what changed. The clip rectangle, the suppress flag and the palette slots belong to the
 * global device, so each test initialises it and releases it again.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/Primitives.h"
#include "tests/NLib/SprFixture.h"

namespace {

// Must differ from every colour the tests draw, or a drawn pixel would count as untouched.
constexpr UI16 kScreen = 0x4208;
constexpr UI16 kInk = 0x1234;

using Points = std::vector<std::pair<SI32, SI32>>;

class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g_Graphics.InitMemory(20, 10, PIXELFORMAT_565));
        UI16 pal[256];
        // Entry i holds 0x100 + i, so a pixel tells which index was used: index 7 reads back as
        // 0x107.
        for (int i = 0; i < 256; ++i) pal[i] = static_cast<UI16>(0x100 + i);
        g_GraphicsDevice.SetPalette(pal, 0);
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
        Screen().Fill(kScreen);
    }
    void TearDown() override { g_GraphicsDevice.Release(); }

    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }
    // The pixels that are no longer the screen colour.
    std::set<std::pair<SI32, SI32>> Inked() {
        std::set<std::pair<SI32, SI32>> out;
        for (SI32 y = 0; y < 10; ++y)
            for (SI32 x = 0; x < 20; ++x)
                if (Screen().GetPixel(x, y) != kScreen) out.insert({x, y});
        return out;
    }
    // Both corners are included, as in the device's boxes; Rect(3, 1, 7, 2) has 5 x 2 = 10 points.
    static std::set<std::pair<SI32, SI32>> Rect(SI32 x1, SI32 y1, SI32 x2, SI32 y2) {
        std::set<std::pair<SI32, SI32>> out;
        for (SI32 y = y1; y <= y2; ++y)
            for (SI32 x = x1; x <= x2; ++x) out.insert({x, y});
        return out;
    }
};

}  // namespace

TEST_F(Primitives, FilledBoxIsCutToTheClipRectangle) {
    g_GraphicsDevice.FillBox(5, 2, 4, 6, kInk);  // x2 < x1
    g_GraphicsDevice.FillBox(2, 6, 8, 5, kInk);  // y2 < y1
    EXPECT_TRUE(Inked().empty());

    g_GraphicsDevice.FillBox(3, 1, 7, 2, kInk);
    EXPECT_EQ(Inked(), Rect(3, 1, 7, 2));
    EXPECT_EQ(Screen().GetPixel(3, 1), kInk);

    Screen().Fill(kScreen);
    g_GraphicsDevice.SetClipArea(4, 3, 12, 8);
    // Columns -5..6 and rows 0..20 meet the clip's 4..12 and 3..8 in columns 4..6 and rows 3..8.
    g_GraphicsDevice.FillBox(-5, 0, 6, 20, kInk);
    EXPECT_EQ(Inked(), Rect(4, 3, 6, 8));
    g_GraphicsDevice.FillBox(13, 0, 19, 9, kInk);  // wholly outside
    EXPECT_EQ(Inked(), Rect(4, 3, 6, 8));
}

TEST_F(Primitives, OutlineLosesExactlyTheEdgesOutsideTheClip) {
    g_GraphicsDevice.DrawBox(2, 1, 6, 4, kInk);
    auto want = Rect(2, 1, 6, 4);
    // Taking out the inner 3..5 by 2..3 leaves a border one pixel thick.
    for (auto p : Rect(3, 2, 5, 3)) want.erase(p);
    EXPECT_EQ(Inked(), want);

    Screen().Fill(kScreen);
    g_GraphicsDevice.SetClipArea(2, 2, 15, 7);
    g_GraphicsDevice.DrawBox(0, 3, 10, 5, kInk);  // the left edge lies outside
    want = Rect(2, 3, 10, 3);
    for (auto p : Rect(2, 5, 10, 5)) want.insert(p);
    for (auto p : Rect(10, 3, 10, 5)) want.insert(p);
    EXPECT_EQ(Inked(), want);

    Screen().Fill(kScreen);
    g_GraphicsDevice.DrawBox(5, 0, 18, 9, kInk);  // top, bottom and right outside: the left edge's inside part
    EXPECT_EQ(Inked(), Rect(5, 2, 5, 7));
}

TEST_F(Primitives, LineWalkPlotsTheFirstPointTwiceAndEndsOnTheFarEnd) {
    struct Case {
        SI32 x1, y1, x2, y2;
        Points want;
    } cases[] = {
        {0, 0, 4, 2, {{0, 0}, {0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {3, 3, 3, 3, {{3, 3}, {3, 3}}},
        {2, 5, 2, 2, {{2, 5}, {2, 5}, {2, 4}, {2, 3}, {2, 2}}},
        {4, 0, 0, 4, {{4, 0}, {4, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 4}}},
    };
    for (const Case& c : cases) {
        Points got;
        // The callback sees each plotted point in order, so a repeated point shows here, while the
        // set made by Inked would hide it.
        WalkLine(c.x1, c.y1, c.x2, c.y2, [&](SI32 x, SI32 y) { got.push_back({x, y}); });
        EXPECT_EQ(got, c.want) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(Primitives, ALineLeavingTheClipDrawsNothing) {
    g_GraphicsDevice.DrawLine(0, 0, 4, 2, kInk);
    EXPECT_EQ(Inked(), (std::set<std::pair<SI32, SI32>>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}));

    Screen().Fill(kScreen);
    g_GraphicsDevice.SetClipArea(1, 1, 10, 8);
    // One end outside is enough to drop the whole line; it is not cut at the clip as a box is.
    g_GraphicsDevice.DrawLine(0, 1, 4, 3, kInk);   // one pixel left of the clip
    g_GraphicsDevice.DrawLine(5, 5, 11, 5, kInk);  // one pixel right of it
    g_GraphicsDevice.DrawLine(3, 9, 3, 2, kInk);   // one pixel below it
    EXPECT_TRUE(Inked().empty());
    // Both ends lie on the clip's corners, which count as inside.
    g_GraphicsDevice.DrawLine(1, 1, 10, 8, kInk);
    EXPECT_TRUE(Inked().count({1, 1}) && Inked().count({10, 8}));
}

TEST_F(Primitives, SuppressedBackBufferTakesNoPrimitive) {
    g_GraphicsDevice.SetDrawSuppress(1);
    g_GraphicsDevice.FillBox(0, 0, 5, 5, kInk);
    g_GraphicsDevice.DrawBox(0, 0, 5, 5, kInk);
    g_GraphicsDevice.DrawLine(0, 0, 5, 5, kInk);
    EXPECT_TRUE(Inked().empty());
}

TEST_F(Primitives, PaletteIndexesGoThroughSlotZero) {
    // 0x1FF & 0xFF is index 255, whose entry is 0x100 + 255 = 0x1FF.
    g_Graphics.FillBox(0, 0, 0, 0, 0x1FF);  // the low 8 bits
    g_Graphics.DrawBox(1, 0, 1, 0, 7);
    g_Graphics.DrawLine(2, 0, 2, 0, 9);
    EXPECT_EQ(Screen().GetPixel(0, 0), 0x1FF);
    EXPECT_EQ(Screen().GetPixel(1, 0), 0x107);
    EXPECT_EQ(Screen().GetPixel(2, 0), 0x109);

    // a sprite with its own palette leaves slot 0 current again
    testsupport::SprFixture own;
    own.version = SPR_VERSION_WITH_PALETTE;
    own.width = 1;
    own.height = 1;
    own.frames = {{5}};
    // Both tables get the same colour, so the expected pixel does not depend on which of them is
    // used.
    for (int i = 0; i < 256; ++i) own.palette565[i] = own.palette555[i] = 0x7777;
    const auto bytes = own.Bytes();
    CSprFile spr;
    ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
    g_Graphics.PutSpr(&spr, 5, 5, 0, false);
    EXPECT_EQ(Screen().GetPixel(5, 5), 0x7777);
    // Index 5 is also the sprite's pixel: 0x7777 here would mean the sprite's palette had stayed
    // current.
    g_Graphics.FillBox(3, 0, 3, 0, 5);
    EXPECT_EQ(Screen().GetPixel(3, 0), 0x105);
}
