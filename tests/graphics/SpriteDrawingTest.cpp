#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/DecodedFrames.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"

using testsupport::SprFixture;

namespace {

constexpr UI16 kScreen = 0x4208;  // the colour the back buffer starts with

class SpriteDrawing : public ::testing::Test {
protected:
    void SetUp() override { Init(PIXELFORMAT_565); }
    void TearDown() override { g_GraphicsDevice.Release(); }

    void Init(SI32 format) {
        ASSERT_TRUE(g_Graphics.InitMemory(20, 10, format));
        UI16 pal[256];
        for (int i = 0; i < 256; ++i) pal[i] = static_cast<UI16>(0x100 + i);
        g_GraphicsDevice.SetPalette(pal, 0);
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
        Screen().Fill(kScreen);
    }
    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }
    void Load(const SprFixture& f, CSprFile& spr) {
        auto bytes = f.Bytes();
        ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
    }
    std::vector<UI16> Row(SI32 y, SI32 x0 = 0, SI32 n = 20) {
        std::vector<UI16> out;
        for (SI32 x = x0; x < x0 + n; ++x) out.push_back(Screen().GetPixel(x, y));
        return out;
    }
};

// A 6 x 4 frame whose rows start and end with transparent runs; index = 10 * row + column.
SprFixture Ramp() {
    SprFixture f;
    f.version = 1;
    f.width = 6;
    f.height = 4;
    f.frames = {{254, 1,   1,  2,  3,   4,  254, 1,  //
                 10,  11,  12, 13, 14,  15,          //
                 254, 2,   22, 23, 254, 2,           //
                 30,  254, 4,  35}};
    return f;
}
// The ramp decoded by hand: -1 where transparent.
int RampIndex(int col, int row) {
    static const int rows[4][6] = {
        {-1, 1, 2, 3, 4, -1}, {10, 11, 12, 13, 14, 15}, {-1, -1, 22, 23, -1, -1}, {30, -1, -1, -1, -1, 35}};
    return rows[row][col];
}

}  // namespace

TEST_F(SpriteDrawing, RowWithATransparentRunKeepsTheScreen) {
    SprFixture f;
    f.version = 1;
    f.width = 10;
    f.height = 1;
    f.frames = {{3, 254, 8, 7}};
    CSprFile spr;
    Load(f, spr);
    g_Graphics.PutSpr(&spr, 2, 4, 0, false);
    std::vector<UI16> expect(20, kScreen);
    expect[2] = 0x103;
    expect[11] = 0x107;
    EXPECT_EQ(Row(4), expect);
    EXPECT_EQ(Row(3), std::vector<UI16>(20, kScreen));

    Screen().Fill(kScreen);
    g_Graphics.PutSpr(&spr, 2, 4, 0, true);
    std::swap(expect[2], expect[11]);
    EXPECT_EQ(Row(4), expect);
}

TEST_F(SpriteDrawing, EveryPositionMatchesAPixelByPixelReference) {
    CSprFile spr;
    Load(Ramp(), spr);
    // sprite clip smaller than the screen, device clip smaller still, so that all three paths run
    g_Graphics.SprClip = {2, 1, 15, 8};
    g_GraphicsDevice.SetClipArea(3, 2, 14, 7);
    const sClipRect dev = g_GraphicsDevice.GetClipArea();
    for (bool mirror : {false, true}) {
        for (SI32 y = -5; y <= 11; ++y) {
            for (SI32 x = -7; x <= 21; ++x) {
                Screen().Fill(kScreen);
                g_Graphics.PutSpr(&spr, x, y, 0, mirror);
                bool inside = x >= 2 && x + 5 <= 15 && y >= 1 && y + 3 <= 8;
                for (SI32 sy = 0; sy < 10; ++sy) {
                    for (SI32 sx = 0; sx < 20; ++sx) {
                        UI16 want = kScreen;
                        int col = sx - x, row = sy - y;
                        bool clipOk = inside || (sx >= dev.left && sx <= dev.right && sy >= dev.top &&
                                                 sy <= dev.bottom);
                        if (col >= 0 && col < 6 && row >= 0 && row < 4 && clipOk) {
                            int idx = RampIndex(mirror ? 5 - col : col, row);
                            if (idx >= 0) want = static_cast<UI16>(0x100 + idx);
                        }
                        ASSERT_EQ(Screen().GetPixel(sx, sy), want)
                            << "frame at " << x << "," << y << " mirror " << mirror << " pixel " << sx << ","
                            << sy;
                    }
                }
            }
        }
    }
}

TEST_F(SpriteDrawing, OwnPaletteOnlyForVersion400) {
    SprFixture own = Ramp();
    own.version = SPR_VERSION_WITH_PALETTE;
    for (int i = 0; i < 256; ++i) own.palette565[i] = static_cast<UI16>(0x8000 + i);
    CSprFile withPal, plain;
    Load(own, withPal);
    Load(Ramp(), plain);
    g_Graphics.PutSpr(&withPal, 0, 0, 0, false);
    EXPECT_EQ(Screen().GetPixel(1, 0), 0x8001);
    EXPECT_EQ(g_GraphicsDevice.GetCurrentPalette()[1], 0x101);  // slot 0 again afterwards
    g_Graphics.PutSpr(&plain, 0, 5, 0, false);
    EXPECT_EQ(Screen().GetPixel(1, 5), 0x101);
}

TEST_F(SpriteDrawing, FrameOutsideTheDeviceClipButCrossingTheSpriteClipDrawsNothing) {
    CSprFile spr;
    Load(Ramp(), spr);
    g_GraphicsDevice.SetClipArea(0, 0, 5, 9);
    CSurface16 before;
    before = Screen();
    g_Graphics.PutSpr(&spr, 17, 2, 0, false);  // crosses the sprite clip's right edge
    EXPECT_TRUE(Screen().SamePixels(before));
    g_Graphics.PutSprAlpha(&spr, 17, 2, 8, 0, true);
    EXPECT_TRUE(Screen().SamePixels(before));
}

TEST_F(SpriteDrawing, NullAndEmptySpritesAndMissingFramesDrawNothing) {
    CSprFile plain, empty;
    Load(Ramp(), plain);
    CSurface16 before;
    before = Screen();
    g_Graphics.PutSpr(nullptr, 0, 0, 0, false);
    g_Graphics.PutSpr(&empty, 0, 0, 0, false);
    g_Graphics.PutSpr(&plain, 0, 0, 1, false);
    g_Graphics.PutSpr(&plain, 0, 0, -1, false);
    g_Graphics.PutSprAlpha(&plain, 0, 0, 16, 1, false);
    EXPECT_TRUE(Screen().SamePixels(before));
}

TEST_F(SpriteDrawing, TranslucencyLevels) {
    CSprFile spr;
    Load(Ramp(), spr);
    CSurface16 copy;
    g_Graphics.PutSpr(&spr, 3, 2, 0, true);
    copy = Screen();
    Screen().Fill(kScreen);
    g_Graphics.PutSprAlpha(&spr, 3, 2, 16, 0, true);
    EXPECT_TRUE(Screen().SamePixels(copy));
    Screen().Fill(kScreen);
    CSurface16 before;
    before = Screen();
    g_Graphics.PutSprAlpha(&spr, 3, 2, 0, 0, false);
    EXPECT_TRUE(Screen().SamePixels(before));

    // level 8 of white onto white: each channel is the sum of two truncated halves
    SprFixture white = Ramp();
    white.version = SPR_VERSION_WITH_PALETTE;
    for (auto& p : white.palette565) p = 0xFFFF;
    for (auto& p : white.palette555) p = 0x7FFF;
    CSprFile w;
    Load(white, w);
    Screen().Fill(0xFFFF);
    g_Graphics.PutSprAlpha(&w, 0, 0, 8, 0, false);
    EXPECT_EQ(Screen().GetPixel(1, 0), (30 << 11) | (62 << 5) | 30);
    EXPECT_EQ(Screen().GetPixel(0, 0), 0xFFFF);

    // 5-5-5: 15 + 15 in every channel; a level 3 blend of two colours per channel
    g_GraphicsDevice.Release();
    Init(PIXELFORMAT_555);
    Load(white, w);
    Screen().Fill(0x7FFF);
    g_Graphics.PutSprAlpha(&w, 0, 0, 8, 0, false);
    EXPECT_EQ(Screen().GetPixel(1, 0), (30 << 10) | (30 << 5) | 30);
    const UI16 src = (31 << 10) | (7 << 5) | 0, dst = (0 << 10) | (20 << 5) | 31;
    for (auto& p : white.palette555) p = src;
    Load(white, w);
    Screen().Fill(dst);
    g_Graphics.PutSprAlpha(&w, 0, 0, 3, 0, false);
    // floor(3 * s / 16) + floor(13 * d / 16) per channel
    EXPECT_EQ(Screen().GetPixel(1, 0), ((5 + 0) << 10) | ((1 + 16) << 5) | (0 + 25));
}

TEST_F(SpriteDrawing, FramesCutShortDrawWhatTheyHold) {
    SprFixture f = Ramp();
    f.frames[0].resize(9);  // the first row and the first byte of the second
    CSprFile spr;
    Load(f, spr);
    g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    EXPECT_EQ(Row(0, 0, 6), (std::vector<UI16>{kScreen, 0x101, 0x102, 0x103, 0x104, kScreen}));
    EXPECT_EQ(Row(1, 0, 2), (std::vector<UI16>{0x10A, kScreen}));
    EXPECT_EQ(Row(2, 0, 6), std::vector<UI16>(6, kScreen));
}

TEST_F(SpriteDrawing, LoadAndFreeThroughTheDrawingInterface) {
    testsupport::TempGameFolder dir;
    SprFixture f = Ramp();
    f.version = SPR_VERSION_WITH_PALETTE;
    f.palette565[1] = 0x1111;
    f.palette555[1] = 0x2222;
    dir.Write("GImg/Ramp.Spr", f.Bytes());
    g_GraphicsDevice.Release();
    Init(PIXELFORMAT_555);
    CSprFile spr;
    ASSERT_TRUE(g_Graphics.LoadSpr("gimg\\ramp.spr", &spr));
    EXPECT_EQ(spr.Palette[1], 0x2222);
    EXPECT_FALSE(g_Graphics.LoadSpr("gimg\\none.spr", &spr));

    ASSERT_TRUE(g_Graphics.LoadSpr("gimg\\ramp.spr", &spr));
    EXPECT_EQ(g_Graphics.FreeSpr(&spr), 1);
    EXPECT_EQ(spr.Image, nullptr);
    EXPECT_EQ(spr.GetXSize(), 0);
    EXPECT_EQ(spr.Palette[1], 0);
    // without data the header is left as it is
    spr.Header.siXSize = 9;
    EXPECT_EQ(g_Graphics.FreeSpr(&spr), 1);
    EXPECT_EQ(spr.GetXSize(), 9);
    EXPECT_EQ(g_Graphics.FreeSpr(nullptr), 1);
}

// Drawn frames are kept decoded; nothing that changes what a frame shows may draw the kept pixels.
TEST_F(SpriteDrawing, RedrawsShowTheCurrentPaletteAndTheCurrentImage) {
    CSprFile spr;
    Load(Ramp(), spr);
    g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    EXPECT_EQ(Row(1, 0, 6), (std::vector<UI16>{0x10A, 0x10B, 0x10C, 0x10D, 0x10E, 0x10F}));

    // slot 0 rewritten in place: the same sprite, the new colours
    UI16 pal[256];
    for (int i = 0; i < 256; ++i) pal[i] = static_cast<UI16>(0x700 + i);
    g_GraphicsDevice.SetPalette(pal, 0);
    g_Graphics.PutSpr(&spr, 0, 0, 0, true);
    EXPECT_EQ(Row(1, 0, 6), (std::vector<UI16>{0x70F, 0x70E, 0x70D, 0x70C, 0x70B, 0x70A}));

    // the same object loaded again with other bytes of the same size (its data may land where the
    // old data was): the new image
    SprFixture other = Ramp();
    for (UI8& b : other.frames[0])
        if (b >= 10 && b < 20) b = static_cast<UI8>(b + 40);
    Load(other, spr);
    Screen().Fill(kScreen);
    g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    EXPECT_EQ(Row(1, 0, 6), (std::vector<UI16>{0x732, 0x733, 0x734, 0x735, 0x736, 0x737}));

    // a sprite with its own palette beside it draws through that palette, and slot 0 stays current
    SprFixture own = Ramp();
    own.version = SPR_VERSION_WITH_PALETTE;
    for (int i = 0; i < 256; ++i) own.palette565[i] = static_cast<UI16>(0x900 + i);
    CSprFile withPalette;
    Load(own, withPalette);
    g_Graphics.PutSpr(&withPalette, 0, 0, 0, false);
    g_Graphics.PutSpr(&spr, 6, 0, 0, false);
    EXPECT_EQ(Row(1, 0, 8), (std::vector<UI16>{0x90A, 0x90B, 0x90C, 0x90D, 0x90E, 0x90F, 0x732, 0x733}));
}

// Past its bound the store of decoded frames lets go of the frames drawn longest ago, one by one:
// the rest of the working set is drawn from it without being decoded again.
TEST_F(SpriteDrawing, TheDecodedStoreMakesRoomFromTheFramesLeastRecentlyDrawn) {
    constexpr SI32 kWidth = 1024, kHeight = static_cast<SI32>(CDecodedFrames::kMaxPixels / 16 / kWidth);
    constexpr int kFits = 16;  // this many fill the store exactly
    std::vector<CSprFile> sprites(kFits + 1);
    for (int i = 0; i <= kFits; ++i) {
        SprFixture f;
        f.version = 1;
        f.width = kWidth;
        f.height = kHeight;
        f.frames = {std::vector<UI8>(static_cast<size_t>(kWidth) * kHeight, static_cast<UI8>(1 + i))};
        Load(f, sprites[i]);
    }
    const UI64 start = g_GraphicsDevice.GetFramesDecoded();
    auto decodes = [&] { return g_GraphicsDevice.GetFramesDecoded() - start; };
    auto draw = [&](int i) { g_Graphics.PutSpr(&sprites[i], 0, 0, 0, false); };

    for (int i = 0; i < kFits; ++i) draw(i);
    EXPECT_EQ(decodes(), 16u);
    for (int i = kFits - 1; i >= 0; --i) draw(i);  // all kept: 0 is now the latest drawn, 15 the oldest
    EXPECT_EQ(decodes(), 16u);

    draw(kFits);  // one more: frame 15 makes room
    EXPECT_EQ(decodes(), 17u);
    for (int i = 0; i < kFits - 1; ++i) draw(i);
    EXPECT_EQ(decodes(), 17u);
    EXPECT_EQ(Row(0), std::vector<UI16>(20, 0x100 + kFits - 1));

    draw(kFits - 1);  // decoded again, in its own colours; 16, the oldest now, made room
    EXPECT_EQ(decodes(), 18u);
    EXPECT_EQ(Row(9), std::vector<UI16>(20, 0x100 + kFits));
    for (int i = 0; i < kFits; ++i) draw(i);
    EXPECT_EQ(decodes(), 18u);
    draw(kFits);
    EXPECT_EQ(decodes(), 19u);
    EXPECT_EQ(g_GraphicsDevice.GetDecodedFrameCount(), static_cast<size_t>(kFits));
}
