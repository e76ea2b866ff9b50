/*
 * Drives the global graphics device and the layer above it without a real display. RecordingTarget
 * stands in for the window or screen: it answers opens as told and keeps the sizes, counts and
 * copies it receives. The tests cover palettes, start-up in both modes, errors, clipping,
 * off-screen surfaces, suppressed and translucent drawing, and the flip. The device outlives each
 * test, so the fixture releases it and clears the recorded errors. Drawing goes to the locked
 * surface, so a lock comes before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"
#include "platform/PresentTarget.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"

using testsupport::SprFixture;
using testsupport::TempGameFolder;

namespace {

// A present target that keeps what it is asked.
class RecordingTarget : public platform::PresentTarget {
public:
    bool Open(int width, int height, bool fullScreen) override {
        // Refused opens are counted as well; open then stays false, as it would for a display that
        // could not be set up.
        ++opens;
        openWidth = width;
        openHeight = height;
        openFullScreen = fullScreen;
        open = openAnswer;
        return openAnswer;
    }
    void Close() override {
        open = false;
        ++closes;
    }
    int PixelFormat() const override { return format; }
    bool Present(const platform::PresentCopy* c, int n) override {
        ++presents;
        // The list is replaced at each present, so a test sees the copies of the last flip alone.
        copies.assign(c, c + n);
        return open;
    }

    bool openAnswer = true;
    int format = platform::PRESENT_FORMAT_565;
    bool open = false;
    int opens = 0, closes = 0, presents = 0;
    int openWidth = 0, openHeight = 0;
    bool openFullScreen = false;
    std::vector<platform::PresentCopy> copies;
};

// Palette file bytes: blocks of 256 colours, colour i of block k being (k + i, 2 * i, 63 - i) & 63.
std::string PaletteFile(int blocks) {
    // A block is 768 bytes, three for each colour. Colour 7 of block 1 is (8, 14, 56).
    std::string out;
    for (int k = 0; k < blocks; ++k)
        for (int i = 0; i < 256; ++i) {
            out += static_cast<char>((k + i) & 63);
            out += static_cast<char>((2 * i) & 63);
            out += static_cast<char>((63 - i) & 63);
        }
    return out;
}
// Repeats the formula of PaletteFile, so the two have to be changed together. It gives the entry
// expected for colour i of block k.
UI16 Entry565(int k, int i) { return PaletteEntry((k + i) & 63, (2 * i) & 63, (63 - i) & 63, PIXELFORMAT_565); }

class GraphicsDevice : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Throws away errors left by earlier tests, so that the counts below belong to the test
        // itself.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The device is global and closes its target on release, so this has to happen while the
        // target member still exists.
        g_GraphicsDevice.Release();
        platform::TakeRecordedErrors();
        platform::SetErrorEcho(true);
    }
    bool SlotIsZero(SI32 slot) {
        const UI16* p = g_GraphicsDevice.GetPaletteSlot(slot);
        // A slot that does not exist counts as a failure here, not as zero.
        return p && std::all_of(p, p + 256, [](UI16 v) { return v == 0; });
    }
    TempGameFolder dir;
    RecordingTarget target;
};

}  // namespace

TEST_F(GraphicsDevice, LoadPaletteFillsAllocatedSlotsOnly) {
    // A new device has one palette slot, which is why the second block of the file finds no place.
    ASSERT_TRUE(g_GraphicsDevice.CreateMemory(8, 8, PIXELFORMAT_565));
    dir.Write("pal/Two.pal", PaletteFile(2));
    // two blocks, one slot: only slot 0
    EXPECT_EQ(g_GraphicsDevice.LoadPalette("pal\\two.pal", 0), 1);
    EXPECT_EQ(g_GraphicsDevice.GetPaletteCount(), 1);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(g_GraphicsDevice.GetPaletteSlot(0)[i], Entry565(0, i)) << i;
    // block k goes to slot first + k, as far as slots go
    g_GraphicsDevice.AllocPalettes(3);
    EXPECT_EQ(g_GraphicsDevice.LoadPalette("pal\\two.pal", 1), 1);
    // Allocating again starts from zeroed slots, and the load at slot 1 leaves slot 0 alone.
    EXPECT_TRUE(SlotIsZero(0));
    EXPECT_EQ(g_GraphicsDevice.GetPaletteSlot(1)[7], Entry565(0, 7));
    EXPECT_EQ(g_GraphicsDevice.GetPaletteSlot(2)[7], Entry565(1, 7));
    EXPECT_EQ(g_GraphicsDevice.LoadPalette("pal\\two.pal", 3), 1);  // no slot from there: nothing
    // A start slot past the end still counts as a load, but a negative one is refused.
    EXPECT_EQ(g_GraphicsDevice.LoadPalette("pal\\two.pal", -1), 0);

    // components above 63 lose their high bits; the entry rule is the palette file reader's
    std::string high(768, '\0');
    // With the low six bits kept, 0x7F becomes 63, 0xC1 becomes 1 and 0x40 becomes 0.
    high[0] = '\x7F', high[1] = '\xC1', high[2] = '\x40';
    dir.Write("pal/High.pal", high);
    g_GraphicsDevice.AllocPalettes(1);
    ASSERT_EQ(g_GraphicsDevice.LoadPalette("pal/High.pal", 0), 1);
    // Red and blue lose one more bit to fit 5-6-5, so 63 gives 31, while green keeps its six bits
    // and stays 1.
    EXPECT_EQ(g_GraphicsDevice.GetPaletteSlot(0)[0], (31 << 11) | (1 << 5) | 0);
    UI16 viaReader[256];
    ASSERT_TRUE(ReadPaletteFile(viaReader, "pal/High.pal", PIXELFORMAT_565));
    EXPECT_EQ(viaReader[0], g_GraphicsDevice.GetPaletteSlot(0)[0]);
}

TEST_F(GraphicsDevice, LoadPaletteRefusesBadFilesAndLeavesSlotZero) {
    ASSERT_TRUE(g_GraphicsDevice.CreateMemory(8, 8, PIXELFORMAT_555));
    // 769 bytes are not a whole number of 768-byte blocks, so the file is refused even though its
    // first block is complete.
    dir.Write("pal/Odd.pal", PaletteFile(1) + "x");
    dir.Write("pal/Empty.pal", "");
    dir.Write("pal/One.pal", PaletteFile(1));
    for (const char* name : {"pal/Odd.pal", "pal/Empty.pal", "pal/Missing.pal"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(g_GraphicsDevice.LoadPalette(name, 0), 0);
        EXPECT_TRUE(SlotIsZero(0));
    }
    // With no slots there is no current palette, and a good file fails to load as well.
    g_GraphicsDevice.AllocPalettes(0);
    EXPECT_EQ(g_GraphicsDevice.LoadPalette("pal/One.pal", 0), 0);
    EXPECT_EQ(g_GraphicsDevice.GetCurrentPalette(), nullptr);
    // a sprite's own palette does not stay current once its frame is drawn
    const UI16 own[256] = {};
    g_GraphicsDevice.SetSprPalette(own);
    // Selecting slot 0 ends the use of the sprite's palette, even though no slot 0 exists to take
    // its place.
    g_GraphicsDevice.SelectPalette(0);
    EXPECT_EQ(g_GraphicsDevice.GetCurrentPalette(), nullptr);
    // 5-5-5 entries
    g_GraphicsDevice.AllocPalettes(1);
    ASSERT_EQ(g_GraphicsDevice.LoadPalette("pal/One.pal", 0), 1);
    // Colour 5 is (5, 10, 58); halved for five bits each, it is 2, 5 and 29, which gives 0x8BD.
    EXPECT_EQ(g_GraphicsDevice.GetPaletteSlot(0)[5], ((5 >> 1) << 10) | ((10 >> 1) << 5) | (58 >> 1));
}

TEST_F(GraphicsDevice, InitGraphicsInAWindow) {
    // Start-up loads this palette by name; without it an error would be recorded and the check for
    // none would fail.
    dir.Write("pal/Tharnel.pal", PaletteFile(1));
    target.format = platform::PRESENT_FORMAT_555;  // a window draws in 5-6-5 whatever the desktop is
    CSurface16* back = nullptr;
    // The back buffer is 960 x 680 and the display 800 x 600; the target is opened with the
    // display size.
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 7, &back, 960, 680, 0, 800, 600, 0), 1);
    EXPECT_EQ(target.openWidth, 800);
    EXPECT_EQ(target.openHeight, 600);
    EXPECT_FALSE(target.openFullScreen);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back, g_GraphicsDevice.GetBackBuffer());
    EXPECT_EQ(back->GetWidth(), 960);
    EXPECT_EQ(back->GetHeight(), 680);
    EXPECT_EQ(g_GraphicsDevice.GetPixelFormat(), PIXELFORMAT_565);
    EXPECT_EQ(g_GraphicsDevice.IsWindowed(), 1);
    EXPECT_EQ(g_Graphics.GetScreenWidth(), 960);
    EXPECT_EQ(g_Graphics.GetScreenHeight(), 680);
    // Two clips of different size apply: the sprite clip spans the back buffer, the device clip
    // the display. Both are inclusive, hence 959 and 799.
    EXPECT_EQ(g_Graphics.SprClip.right, 959);
    EXPECT_EQ(g_Graphics.SprClip.bottom, 679);
    EXPECT_EQ(g_GraphicsDevice.GetClipArea().right, 799);
    EXPECT_EQ(g_GraphicsDevice.GetClipArea().bottom, 599);
    EXPECT_EQ(g_GraphicsDevice.GetDrawSuppress(), 0);
    // Start-up locks once and unlocks again. The pointer and the pitch of 960 x 2 bytes stay,
    // though no surface is locked.
    EXPECT_EQ(g_GraphicsDevice.GetSurfacePointer(), back->GetPixels());  // the first lock
    EXPECT_EQ(g_GraphicsDevice.GetPitch(), 1920);
    EXPECT_EQ(g_GraphicsDevice.GetLockedSurface(), nullptr);
    EXPECT_NE(g_GraphicsDevice.GetTranslucencyTable(16), nullptr);
    EXPECT_NE(g_GraphicsDevice.GetColorMap(2), nullptr);
    EXPECT_EQ(g_GraphicsDevice.GetPaletteCount(), 1);
    EXPECT_EQ(g_GraphicsDevice.GetCurrentPalette()[3], Entry565(0, 3));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_EQ(g_Graphics.SetDisplayModeAgain(), 1);

    g_GraphicsDevice.Release();
    EXPECT_EQ(target.closes, 1);
    // Release also drops the translucency tables, so drawing that needs them has to wait for a new
    // start-up.
    EXPECT_EQ(g_GraphicsDevice.GetTranslucencyTable(16), nullptr);
}

TEST_F(GraphicsDevice, InitGraphicsWithoutADisplaySizeTakesTheSurfaceSize) {
    CSurface16* back = nullptr;
    // A display width of 0 discards the display height 600 too, so both sizes come from the 320 x
    // 200 surface.
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 320, 200, 0, 0, 600, 0), 1);
    EXPECT_EQ(target.openWidth, 320);
    EXPECT_EQ(target.openHeight, 200);
    EXPECT_EQ(g_GraphicsDevice.GetWidth(), 320);
    EXPECT_EQ(g_Graphics.SprClip.right, 319);
    EXPECT_EQ(g_Graphics.SprClip.bottom, 199);
    // a surface size of 0 takes the display size
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 0, 0, 0, 640, 480, 0), 1);
    EXPECT_EQ(back->GetWidth(), 640);
    EXPECT_EQ(g_Graphics.GetScreenHeight(), 480);
    EXPECT_EQ(g_Graphics.SprClip.bottom, 479);
}

TEST_F(GraphicsDevice, FullScreenTakesTheTargetsLayout) {
    target.format = platform::PRESENT_FORMAT_555;
    CSurface16* back = nullptr;
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 1, 800, 600, 0), 1);
    EXPECT_TRUE(target.openFullScreen);
    EXPECT_EQ(g_GraphicsDevice.GetPixelFormat(), PIXELFORMAT_555);
    // White in 5-5-5 is 0x7FFF. Tables built for 5-6-5 would give other values, so they have to be
    // built after the layout is known.
    EXPECT_EQ(g_GraphicsDevice.GetTranslucencyTable(16)[0xFFFF], 0x7FFF);  // the tables follow
    EXPECT_EQ(g_GraphicsDevice.MakeRGB(255, 255, 255), 0x7FFF);
    // exclusive: the device keeps no size, so setting the mode again does nothing
    EXPECT_EQ(g_GraphicsDevice.GetWidth(), 0);
    EXPECT_EQ(g_Graphics.SetDisplayModeAgain(), 0);

    // The last argument is now 1, for non-exclusive: the device keeps the display size and can set
    // the mode again.
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 1, 800, 600, 1), 1);
    EXPECT_EQ(g_GraphicsDevice.GetWidth(), 800);
    EXPECT_EQ(g_GraphicsDevice.GetHeight(), 600);
    EXPECT_EQ(g_Graphics.SetDisplayModeAgain(), 1);
    EXPECT_EQ(g_GraphicsDevice.IsWindowed(), 0);
    g_Graphics.RestoreDisplayMode();
    g_Graphics.RestoreSurfaces();
    // Restoring the mode and surfaces keeps the same back buffer object, so pointers to it stay
    // valid.
    EXPECT_EQ(g_GraphicsDevice.GetBackBuffer(), back);
}

TEST_F(GraphicsDevice, DisplayErrorWhenTheDeviceCannotBeMade) {
    target.openAnswer = false;
    // A pointer that is neither null nor a surface shows that a failed start-up clears it; it is
    // compared but not followed.
    CSurface16* back = reinterpret_cast<CSurface16*>(&target);
    EXPECT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 0, 800, 600, 0), 0);
    EXPECT_EQ(back, nullptr);
    EXPECT_EQ(g_Graphics.InitGraphics(nullptr, 0, &back, 960, 680, 1, 800, 600, 0), 0);
    target.openAnswer = true;
    // The open succeeds and the surface then fails, as 20000 exceeds the 16384 limit, so the
    // target has to be closed again.
    EXPECT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 20000, 10, 0, 800, 600, 0), 0);  // no such surface
    EXPECT_FALSE(target.open);  // opened, then closed again
    EXPECT_EQ(target.closes, 1);
    auto errors = platform::TakeRecordedErrors();
    // One error for each failure: the refused open, the null target and the impossible surface.
    ASSERT_EQ(errors.size(), 3u);
    for (const auto& e : errors) {
        EXPECT_EQ(e.caption, "Error");
        EXPECT_EQ(e.text, "Display Error");
    }
    // the tables and the palette are then not built
    EXPECT_EQ(g_GraphicsDevice.GetTranslucencyTable(8), nullptr);
    EXPECT_EQ(g_GraphicsDevice.GetColorMap(0), nullptr);
    EXPECT_EQ(g_GraphicsDevice.GetPaletteCount(), 0);
}

TEST_F(GraphicsDevice, AMissingPaletteIsReportedOnceAndStartUpGoesOn) {
    CSurface16* back = nullptr;
    // 700 bytes fall short of one 768-byte block, so the loader refuses the file and slot 0 stays
    // zero.
    dir.Write("pal/Tharnel.pal", PaletteFile(1).substr(0, 700));
    // A missing palette is not fatal: start-up still answers 1.
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 96, 68, 0, 80, 60, 0), 1);
    auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].caption, "Not LoadFromFile pal\\Tharnel.pal");
    EXPECT_EQ(errors[0].text, "Error");
    EXPECT_TRUE(SlotIsZero(0));

    // drawing later reports nothing more
    SprFixture f;
    f.version = 1;
    f.width = 2;
    f.height = 1;
    f.frames = {{1, 2}};
    auto bytes = f.Bytes();
    CSprFile spr;
    ASSERT_TRUE(g_Graphics.LoadSprFromMemory(bytes.data(), bytes.size(), &spr));
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    // Drawing with the zeroed palette must not try the file again or record a second error.
    g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

TEST_F(GraphicsDevice, ClipTestAtTheFourEdges) {
    ASSERT_TRUE(g_GraphicsDevice.CreateMemory(64, 64, PIXELFORMAT_565));
    // The edges belong to the clip: a rectangle equal to it is inside, and one pixel beyond any
    // edge puts the whole rectangle outside.
    g_GraphicsDevice.SetClipArea(10, 20, 30, 40);
    struct Case {
        SI32 x1, y1, x2, y2;
        bool inside;
    };
    const Case cases[] = {
        {10, 20, 30, 40, true}, {9, 20, 30, 40, false}, {10, 19, 30, 40, false},
        {10, 20, 31, 40, false}, {10, 20, 30, 41, false}, {15, 25, 15, 25, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g_GraphicsDevice.IsInsideClip(c.x1, c.y1, c.x2, c.y2), c.inside) << c.x1 << "," << c.y1 << " "
                                                                                 << c.x2 << "," << c.y2;
}

TEST_F(GraphicsDevice, OffScreenSurfacesAndFills) {
    std::unique_ptr<CSurface16> s;
    ASSERT_EQ(g_GraphicsDevice.CreateOffScreen(s, 40, 20, true, 0x7111), 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetWidth(), 40);
    EXPECT_EQ(s->GetHeight(), 20);
    EXPECT_TRUE(s->HasColorKey());
    EXPECT_EQ(s->GetColorKey(), 0x7111);
    // A failed creation also empties the caller's pointer, so the surface made before is gone.
    EXPECT_EQ(g_GraphicsDevice.CreateOffScreen(s, 0, 20, true, 0x7111), 0);
    EXPECT_EQ(s, nullptr);  // the old surface is not left behind
    // 16384 is the largest width accepted, so one more fails.
    EXPECT_EQ(g_GraphicsDevice.CreateOffScreen(s, 16385, 1, false, 0), 0);
    EXPECT_EQ(g_GraphicsDevice.CreateOffScreen(s, 16384, 1, false, 0), 1);
    // This shorter form makes a surface without a colour key.
    EXPECT_EQ(g_Graphics.CreateOffScreen(s, 3, 2), 1);
    EXPECT_FALSE(s->HasColorKey());

    EXPECT_EQ(g_GraphicsDevice.FillSurface(s.get(), 0x1234), 1);
    EXPECT_EQ(s->GetPixel(2, 1), 0x1234);
    EXPECT_EQ(g_GraphicsDevice.ClearSurface(s.get()), 1);
    EXPECT_EQ(s->GetPixel(2, 1), 0);
    EXPECT_EQ(g_GraphicsDevice.ClearSurface(nullptr), 0);
    // A surface without pixels is refused in the same way as a null one.
    CSurface16 empty;
    EXPECT_EQ(g_GraphicsDevice.FillSurface(&empty, 1), 0);
}

TEST_F(GraphicsDevice, DrawSuppressStopsDrawingIntoTheBackBufferOnly) {
    ASSERT_TRUE(g_Graphics.InitMemory(8, 4, PIXELFORMAT_565));
    EXPECT_EQ(g_GraphicsDevice.GetDrawSuppress(), 0);
    UI16 pal[256];
    // Entry i holds 0x100 + i, so a drawn pixel shows its index: 5 comes out as 0x105.
    for (int i = 0; i < 256; ++i) pal[i] = static_cast<UI16>(0x100 + i);
    g_GraphicsDevice.SetPalette(pal, 0);
    const UI8 frame[] = {5, 6};
    g_GraphicsDevice.SetDrawSuppress(1);
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    g_GraphicsDevice.PutImage(0, 0, frame, sizeof frame, 2, 1);
    g_GraphicsDevice.PutImageClip(-1, 0, frame, sizeof frame, 2, 1);
    g_GraphicsDevice.PutImageAlpha(0, 0, frame, sizeof frame, 2, 1, 8);
    // The plain, the clipped and the translucent draw have all left the pixel at 0.
    EXPECT_EQ(g_GraphicsDevice.GetBackBuffer()->GetPixel(0, 0), 0);

    // another surface still takes drawing; a second lock replaces the first
    std::unique_ptr<CSurface16> other;
    ASSERT_EQ(g_GraphicsDevice.CreateOffScreen(other, 4, 4, false, 0), 1);
    ASSERT_EQ(g_GraphicsDevice.LockSurface(other.get()), 1);
    EXPECT_EQ(g_GraphicsDevice.GetLockedSurface(), other.get());
    // The flag is still 1, yet the pixel arrives, because the locked surface is not the back
    // buffer.
    g_GraphicsDevice.PutImage(1, 1, frame, sizeof frame, 2, 1);
    EXPECT_EQ(other->GetPixel(1, 1), 0x105);
    EXPECT_EQ(g_GraphicsDevice.LockSurface(nullptr), 0);  // a failed lock keeps the last one
    EXPECT_EQ(g_GraphicsDevice.GetLockedSurface(), other.get());
    g_GraphicsDevice.UnlockSurface(other.get());

    ASSERT_TRUE(g_Graphics.InitMemory(8, 4, PIXELFORMAT_565));
    EXPECT_EQ(g_GraphicsDevice.GetDrawSuppress(), 0);  // cleared by creation
}

TEST_F(GraphicsDevice, TranslucentDrawingNeedsTheTables) {
    // CreateMemory makes the device without translucency tables, unlike a full start-up, so the
    // first translucent draw does nothing.
    ASSERT_TRUE(g_GraphicsDevice.CreateMemory(4, 1, PIXELFORMAT_565));
    UI16 pal[256];
    std::fill(pal, pal + 256, 0xFFFF);
    g_GraphicsDevice.SetPalette(pal, 0);
    const UI8 frame[] = {1};
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    g_GraphicsDevice.PutImageAlpha(0, 0, frame, 1, 1, 1, 8);
    EXPECT_EQ(g_GraphicsDevice.GetBackBuffer()->GetPixel(0, 0), 0);
    g_GraphicsDevice.BuildTranslucencyTables();
    g_GraphicsDevice.PutImageAlpha(0, 0, frame, 1, 1, 1, 8);
    // Level 8 of 16 takes half of white, 31 to 15 and 63 to 31, and the black destination adds
    // nothing.
    EXPECT_EQ(g_GraphicsDevice.GetBackBuffer()->GetPixel(0, 0), (15 << 11) | (31 << 5) | 15);
}

// The display outside an overlay is split into at most four strips, in the order left, top,
// bottom, right. The left strip has the full height and the others start beside it, so no two
// overlap. Strips without area are left out, and no overlay gives the whole display.
TEST(OverlayStrips, CoverTheDisplayOutsideTheOverlay) {
    struct Case {
        const char* name;
        bool hasOverlay;
        sScreenRect overlay;
        std::vector<std::vector<SI32>> strips;
    };
    // For the overlay inside, the strips cover 60000 + 35000 + 140000 + 105000 pixels, which is
    // 480000 less the overlay's 400 x 350. An overlay right of the display leaves a left strip cut
    // to the full 800.
    const Case cases[] = {
        {"no overlay", false, {}, {{0, 0, 800, 600}}},
        {"inside", true, {100, 50, 500, 400}, {{0, 0, 100, 600}, {100, 0, 800, 50}, {100, 400, 800, 600}, {500, 50, 800, 400}}},
        {"negative left and top", true, {-20, -10, 300, 200}, {{0, 200, 800, 600}, {300, 0, 800, 200}}},
        {"bottom beyond the display", true, {100, 50, 500, 900}, {{0, 0, 100, 600}, {100, 0, 800, 50}, {500, 50, 800, 600}}},
        {"right edge at the display width", true, {100, 50, 800, 400}, {{0, 0, 100, 600}, {100, 0, 800, 50}, {100, 400, 800, 600}}},
        {"covering everything", true, {-5, -5, 900, 700}, {}},
        {"right of the display", true, {900, 100, 1000, 200}, {{0, 0, 800, 600}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sOverlayStrips s = OverlayStrips(800, 600, c.hasOverlay ? &c.overlay : nullptr);
        std::vector<std::vector<SI32>> got;
        for (SI32 i = 0; i < s.count; ++i) got.push_back({s.rect[i].left, s.rect[i].top, s.rect[i].right, s.rect[i].bottom});
        EXPECT_EQ(got, c.strips);
    }
}

TEST_F(GraphicsDevice, FlipHandsTheVisibleAreaToTheTarget) {
    CSurface16* back = nullptr;
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 0, 800, 600, 0), 1);
    for (SI32 y = 0; y < 680; ++y)
        for (SI32 x = 0; x < 960; ++x) back->SetPixel(x, y, static_cast<UI16>(x * 31 + y * 977));
    // The source is checked by address: row times 960 plus column, counted in pixels, while the
    // pitch is in bytes.
    auto copyIs = [&](const platform::PresentCopy& c, SI32 x, SI32 y, SI32 w, SI32 h, SI32 sx, SI32 sy) {
        EXPECT_EQ(c.x, x);
        EXPECT_EQ(c.y, y);
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.height, h);
        EXPECT_EQ(c.pitchBytes, 1920);
        EXPECT_EQ(c.pixels, back->GetPixels() + sy * 960 + sx);
    };

    // windowed: the visible area from (80 + 7, 40 + 3)
    g_Graphics.Flip(back, 800, 600, 0, 0, 87, 43, false, 800, 600, 0, nullptr, 0);
    ASSERT_EQ(target.copies.size(), 1u);
    copyIs(target.copies[0], 0, 0, 800, 600, 87, 43);
    // a source running past the back buffer is cut to it
    g_Graphics.Flip(back, 800, 600, 0, 0, 200, -10, false, 800, 600, 0, nullptr, 0);
    ASSERT_EQ(target.copies.size(), 1u);
    copyIs(target.copies[0], 0, 10, 760, 590, 200, 0);
    // nothing without a back buffer
    const int before = target.presents;
    g_Graphics.Flip(nullptr, 800, 600, 0, 0, 80, 40, false, 800, 600, 0, nullptr, 0);
    EXPECT_EQ(target.presents, before);

    // full screen, exclusive: an overlay leaves its strips; non-exclusive or hidden: the display
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 1, 800, 600, 0), 1);
    const sScreenRect overlay{100, 50, 500, 400};
    // The overlay counts when its flag is 1, its rectangle is given and the mode is exclusive; the
    // flips below drop one of these at a time and get a single copy.
    g_Graphics.Flip(back, 800, 600, 0, 0, 80, 40, false, 800, 600, 1, &overlay, 0);
    ASSERT_EQ(target.copies.size(), 4u);
    copyIs(target.copies[0], 0, 0, 100, 600, 80, 40);
    copyIs(target.copies[1], 100, 0, 700, 50, 180, 40);
    // Each strip's source is its place on the display moved by (80, 40), so (100, 400) reads from
    // (180, 440).
    copyIs(target.copies[2], 100, 400, 700, 200, 180, 440);
    copyIs(target.copies[3], 500, 50, 300, 350, 580, 90);
    g_Graphics.Flip(back, 800, 600, 0, 0, 80, 40, false, 800, 600, 0, &overlay, 0);
    ASSERT_EQ(target.copies.size(), 1u);
    copyIs(target.copies[0], 0, 0, 800, 600, 80, 40);
    g_Graphics.Flip(back, 800, 600, 0, 0, 80, 40, false, 800, 600, 1, nullptr, 0);
    ASSERT_EQ(target.copies.size(), 1u);
    ASSERT_EQ(g_Graphics.InitGraphics(&target, 0, &back, 960, 680, 1, 800, 600, 1), 1);
    // With the non-exclusive flag set here and at start-up, the shown overlay is ignored and one
    // copy goes out.
    g_Graphics.Flip(back, 800, 600, 0, 0, 80, 40, false, 800, 600, 1, &overlay, 1);
    ASSERT_EQ(target.copies.size(), 1u);
}
