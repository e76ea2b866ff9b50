/*
 * Checks the run-length image format in both directions: a surface is encoded into 16-bit words,
 * and the words are drawn back onto a small memory screen. Picture() builds a keyed surface,
 * Encode() locks it, encodes it and locks the back buffer again, and Draw() then writes to
 * whichever surface is locked. A transparent run is stored as the key and a count, an opaque run
 * as a count and its pixels, and runs end at the row's end. The later tests cover clipping, short
 * buffers, damaged images and suppressed drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/EncBuffer.h"

namespace {

// The same word marks a transparent pixel in a picture and opens a transparent run in the encoded
// image.
constexpr UI16 K = ENCBUFFER_KEY;
constexpr UI16 kScreen = 0x4208;

class EncBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen is 20 x 10, so the literal 200 in the tests is its whole pixel count. The
        // non-zero fill lets a pixel left alone be told from one drawn as 0.
        ASSERT_TRUE(g_Graphics.InitMemory(20, 10, PIXELFORMAT_565));
        ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
        Screen().Fill(kScreen);
    }
    void TearDown() override { g_GraphicsDevice.Release(); }

    CSurface16& Screen() { return *g_GraphicsDevice.GetBackBuffer(); }

    // A picture on an off-screen surface: rows of pixels, K where transparent.
    std::unique_ptr<CSurface16> Picture(const std::vector<std::vector<UI16>>& rows) {
        std::unique_ptr<CSurface16> s;
        // The first row sets the width, so there has to be at least one row and the others should
        // be as long.
        EXPECT_EQ(g_GraphicsDevice.CreateOffScreen(s, SI32(rows[0].size()), SI32(rows.size()), true, K), 1);
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) s->SetPixel(SI32(x), SI32(y), rows[y][x]);
        return s;
    }
    // Encodes the whole of a surface (or w x h of it) and locks the back buffer again.
    std::vector<UI16> Encode(CSurface16& s, SI32 w = 0, SI32 h = 0) {
        if (!w) w = s.GetWidth();
        if (!h) h = s.GetHeight();
        // The capacity is in bytes and the vector in words, hence the division by 2 here and the
        // doubling in the call below.
        std::vector<UI16> words(EncBufferCapacity(w, h) / 2);
        EXPECT_EQ(g_GraphicsDevice.LockSurface(&s), 1);
        // Starting from -1, the comparison below also shows that the call has stored the length.
        SI32 length = -1;
        const SI32 bytes = g_GraphicsDevice.MakeEncBuffer(words.data(), words.size() * 2, w, h, K, &length);
        g_GraphicsDevice.UnlockSurface(&s);
        EXPECT_EQ(bytes, length);
        words.resize(size_t(bytes) / 2);
        // Encoding needed the picture locked; without this lock a following Draw would not reach
        // the screen.
        g_GraphicsDevice.LockBackBuffer();
        return words;
    }
    void Draw(const std::vector<UI16>& image, SI32 x, SI32 y, SI32 w, SI32 h) {
        g_Graphics.PutEncBuffer(x, y, w, h, image.data(), image.size() * 2, K);
    }
    std::vector<UI16> Pixels() {
        // Copying 200 words in one go relies on the rows lying back to back, with a pitch of 20
        // pixels.
        const UI16* p = Screen().GetPixels();
        return std::vector<UI16>(p, p + 200);
    }
};

}  // namespace

TEST_F(EncBufferTest, RowsEncodeAsTransparentAndLiteralRuns) {
    auto pic = Picture({{K, K, K, K, K}, {1, 2, 3, 4, 5}, {K, 7, 8, K, K}, {9, K, K, K, 6}});
    // The third row, K 7 8 K K, becomes K 1, then 2 7 8, then K 2. Runs do not join across rows:
    // the fifth row word list would otherwise merge the K at a row's end with a K opening the
    // next.
    EXPECT_EQ(Encode(*pic), (std::vector<UI16>{K, 5,                //
                                               5, 1, 2, 3, 4, 5,    //
                                               K, 1, 2, 7, 8, K, 2,  //
                                               1, 9, K, 3, 1, 6}));
    // one pixel wide: one item per row
    auto thin = Picture({{3}, {K}, {4}});
    EXPECT_EQ(Encode(*thin), (std::vector<UI16>{1, 3, K, 1, 1, 4}));
}

TEST_F(EncBufferTest, LongRowsEncodeAsTheirWholeRuns) {
    // transparent runs of every length from 0 to 9 against every start column, so the runs that
    // are compared several pixels at a time start and end anywhere
    std::vector<std::vector<UI16>> rows;
    // With shift 0 a row begins 1, K, 2, K, K, 3. The run of 3 then starts at column 6, and the
    // other shifts move it to columns 7, 8 and 9, so each run meets four neighbouring alignments.
    for (int shift = 0; shift < 4; ++shift) {
        std::vector<UI16> row(UI16(shift), UI16(100));
        for (int run = 0; run <= 9; ++run) {
            row.insert(row.end(), size_t(run), K);
            row.push_back(UI16(run + 1));
        }
        // The runs and their end pixels take 45 + 10 columns, and the shift up to 3 more, so at
        // least 6 transparent pixels are left to end the row.
        row.resize(64, K);  // a row that ends transparent
        rows.push_back(row);
    }
    // A wholly transparent row is not dropped; it encodes as K, 64.
    rows.push_back(std::vector<UI16>(64, K));
    auto pic = Picture(rows);
    std::vector<UI16> expected;
    for (const auto& row : rows) {
        // A plain one-pixel-at-a-time encoder gives the expected words, so the real one is
        // compared with an independent result.
        for (size_t c = 0; c < row.size();) {
            size_t e = c;
            const bool clear = row[c] == K;
            while (e < row.size() && (row[e] == K) == clear) ++e;
            if (clear) {
                expected.insert(expected.end(), {K, UI16(e - c)});
            } else {
                expected.push_back(UI16(e - c));
                expected.insert(expected.end(), row.begin() + ptrdiff_t(c), row.begin() + ptrdiff_t(e));
            }
            c = e;
        }
    }
    EXPECT_EQ(Encode(*pic), expected);
}

TEST_F(EncBufferTest, DrawingReproducesOpaquePixelsAndKeepsTheScreenUnderKeys) {
    std::vector<std::vector<UI16>> rows(5, std::vector<UI16>(7));
    // The keys fall in a slanted pattern: columns 0 and 4 in row 0, columns 1 and 5 in row 1. Rows
    // therefore start with either kind of run.
    for (SI32 y = 0; y < 5; ++y)
        for (SI32 x = 0; x < 7; ++x) rows[y][x] = (x * 3 + y) % 4 == 0 ? K : UI16(0x1000 + 16 * y + x);
    auto pic = Picture(rows);
    const auto image = Encode(*pic);
    Draw(image, 3, 2, 7, 5);
    for (SI32 y = 0; y < 10; ++y)
        for (SI32 x = 0; x < 20; ++x) {
            const bool in = x >= 3 && x < 10 && y >= 2 && y < 7;
            // Outside the 7 x 5 area at (3, 2), and under keys inside it, the fill colour has to
            // survive.
            const UI16 want = in && rows[y - 2][x - 3] != K ? rows[y - 2][x - 3] : kScreen;
            ASSERT_EQ(Screen().GetPixel(x, y), want) << x << "," << y;
        }
}

TEST_F(EncBufferTest, TranslucentLevelsSixteenAndZero) {
    auto pic = Picture({{0xF800, K, 0x07E0}, {0x001F, 0xFFFF, K}});
    const auto image = Encode(*pic);
    Draw(image, 4, 4, 3, 2);
    const auto plain = Pixels();

    Screen().Fill(kScreen);
    // Level 16 is the opaque end of the scale and must match the plain draw pixel for pixel; level
    // 0 must leave the screen as it was.
    g_Graphics.PutEncBufferAlpha(4, 4, 3, 2, image.data(), image.size() * 2, 16, K);
    EXPECT_EQ(Pixels(), plain);

    Screen().Fill(kScreen);
    g_Graphics.PutEncBufferAlpha(4, 4, 3, 2, image.data(), image.size() * 2, 0, K);
    EXPECT_EQ(Pixels(), std::vector<UI16>(200, kScreen));

    // half way: the table sum of source and screen
    g_Graphics.PutEncBufferAlpha(4, 4, 3, 2, image.data(), image.size() * 2, 8, K);
    // No fill is needed before this draw, since level 0 changed nothing: the destination is still
    // kScreen. Each side is scaled by 8 of 16 and the two are added.
    EXPECT_EQ(Screen().GetPixel(4, 4), UI16(g_GraphicsDevice.ScaleLevel(0xF800, 8) + g_GraphicsDevice.ScaleLevel(kScreen, 8)));
    EXPECT_EQ(Screen().GetPixel(5, 4), kScreen);
}

TEST_F(EncBufferTest, ClippedDrawWritesOnlyInsideTheClipRectangle) {
    std::vector<std::vector<UI16>> rows(4, std::vector<UI16>(14));
    for (SI32 y = 0; y < 4; ++y)
        for (SI32 x = 0; x < 14; ++x) rows[y][x] = UI16(0x2000 + 16 * y + x);
    // A key inside the picture checks that clipping still counts transparent pixels; in the first
    // case it falls at (8, 3), within the clip.
    rows[1][6] = K;
    auto pic = Picture(rows);
    const auto image = Encode(*pic);
    // Clip edges are inclusive. In the first case the picture covers x 2 to 15 and y 2 to 5, so
    // the clip 5 to 10 by 3 to 4 leaves picture columns 3 to 8 of rows 1 and 2.
    struct Case {
        sClipRect clip;
        SI32 x, y;
    } cases[] = {
        {{5, 3, 10, 4}, 2, 2},    // over both side edges, the top row and the bottom row
        {{0, 0, 19, 9}, -3, 8},   // cut by the surface on the left and at the bottom
        {{0, 0, 19, 9}, 12, -2},  // on the right and at the top
    };
    for (const Case& c : cases) {
        Screen().Fill(kScreen);
        g_GraphicsDevice.SetClipArea(c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
        Draw(image, c.x, c.y, 14, 4);
        for (SI32 y = 0; y < 10; ++y)
            for (SI32 x = 0; x < 20; ++x) {
                const SI32 ix = x - c.x, iy = y - c.y;
                const bool in = x >= c.clip.left && x <= c.clip.right && y >= c.clip.top && y <= c.clip.bottom &&
                                ix >= 0 && ix < 14 && iy >= 0 && iy < 4 && rows[iy][ix] != K;
                ASSERT_EQ(Screen().GetPixel(x, y), in ? rows[iy][ix] : kScreen) << x << "," << y << " at " << c.x;
            }
    }
    // wholly outside: nothing
    Screen().Fill(kScreen);
    g_GraphicsDevice.SetClipArea(5, 3, 10, 4);
    // These three miss the clip by a single pixel: the first starts at x 11, the second ends at x
    // 4, the third starts at y 5.
    Draw(image, 11, 0, 14, 4);
    Draw(image, -9, 0, 14, 4);
    Draw(image, 2, 5, 14, 4);
    EXPECT_EQ(Pixels(), std::vector<UI16>(200, kScreen));
}

TEST_F(EncBufferTest, ARequestLargerThanTheSurfaceReadsOnlyTheSurface) {
    // In the first row the key joins the three columns beyond the surface, giving K, 4. The two
    // rows below the surface give K, 6 each.
    auto pic = Picture({{1, 2, K}, {3, 4, 5}});
    // the rest of the 6 x 4 request is transparent; ASan sees any read past the 3 x 2 pixels
    EXPECT_EQ(Encode(*pic, 6, 4), (std::vector<UI16>{2, 1, 2, K, 4,  //
                                                     3, 3, 4, 5, K, 3,  //
                                                     K, 6, K, 6}));
}

TEST_F(EncBufferTest, ATooSmallBufferEndsEmptyAndIsNotWrittenPast) {
    auto pic = Picture({{1, 2, 3, 4}, {5, 6, 7, 8}});  // needs 10 words
    ASSERT_EQ(g_GraphicsDevice.LockSurface(pic.get()), 1);
    // The image needs 2 rows of 1 + 4 words. A capacity of 9 is one short, and the four extra
    // words hold a pattern that has to stay intact.
    for (size_t capacity : {size_t(0), size_t(9), size_t(1)}) {
        std::vector<UI16> words(capacity + 4, 0xABCD);
        SI32 length = -1;
        EXPECT_EQ(g_GraphicsDevice.MakeEncBuffer(words.data(), capacity * 2, 4, 2, K, &length), 0);
        EXPECT_EQ(length, 0);
        for (size_t i = capacity; i < words.size(); ++i) EXPECT_EQ(words[i], 0xABCD) << capacity;
    }
    std::vector<UI16> exact(10);
    // Exactly 20 bytes is enough, and the length pointer may be null.
    EXPECT_EQ(g_GraphicsDevice.MakeEncBuffer(exact.data(), 20, 4, 2, K, nullptr), 20);
    // nothing locked, or nothing to encode
    g_GraphicsDevice.UnlockSurface(pic.get());
    EXPECT_EQ(g_GraphicsDevice.MakeEncBuffer(exact.data(), 20, 4, 2, K, nullptr), 0);
}

TEST_F(EncBufferTest, DamagedImagesStopAtTheirEnd) {
    const std::vector<UI16> image = {3, 0x1111, 0x2222, 0x3333, K, 2};
    // the length cuts the literal run: nothing of it is read
    g_Graphics.PutEncBuffer(0, 0, 5, 1, image.data(), 6, K);
    EXPECT_EQ(Pixels(), std::vector<UI16>(200, kScreen));
    // zero counts end the image
    const std::vector<UI16> zero = {1, 0x1111, 0, 0x2222, K, 0, 1, 0x3333};
    // The first pixel is drawn, then the count 0 stops the decoder, so the valid run at the end is
    // not reached.
    g_Graphics.PutEncBuffer(0, 0, 2, 2, zero.data(), zero.size() * 2, K);
    EXPECT_EQ(Screen().GetPixel(0, 0), 0x1111);
    EXPECT_EQ(Screen().GetPixel(1, 0), kScreen);
    // a run past the width is cut at the row's end
    const std::vector<UI16> wide = {4, 1, 2, 3, 4};
    // Drawn at x 18, the third pixel would be at x 20, which in memory is (0, 1); cutting the run
    // at width 2 keeps it off the next row.
    g_Graphics.PutEncBuffer(18, 0, 2, 1, wide.data(), wide.size() * 2, K);
    EXPECT_EQ(Screen().GetPixel(19, 0), 2);
    EXPECT_EQ(Screen().GetPixel(0, 1), kScreen);
}

TEST_F(EncBufferTest, SuppressedBackBufferTakesNothingOtherSurfacesDo) {
    const std::vector<UI16> image = {2, 0x1234, 0x5678};
    g_Graphics.PutEncBuffer(1, 2, 2, 1, image.data(), 6, K);
    // Shows that the image draws while nothing is suppressed, so the unchanged screen below is due
    // to the flag.
    ASSERT_EQ(Screen().GetPixel(2, 2), 0x5678);
    Screen().Fill(kScreen);
    g_GraphicsDevice.SetDrawSuppress(1);
    g_Graphics.PutEncBuffer(1, 1, 2, 1, image.data(), 6, K);
    g_Graphics.PutEncBufferAlpha(1, 1, 2, 1, image.data(), 6, 16, K);
    EXPECT_EQ(Pixels(), std::vector<UI16>(200, kScreen));

    CSurface16 other(4, 4);
    g_GraphicsDevice.LockSurface(&other);
    // The suppress flag is still set here. The clip is cut to the 4 x 4 surface that is now
    // locked.
    g_GraphicsDevice.SetClipArea(0, 0, 3, 3);
    g_Graphics.PutEncBuffer(1, 1, 2, 1, image.data(), 6, K);
    EXPECT_EQ(other.GetPixel(2, 1), 0x5678);
}
