/*
 * Writes small pictures with the JPEG writer and decodes the files again to check size,
 * subsampling and row order. A half white, half black picture shows whether rows stored top-down
 * or bottom-up end the right way up. A second test goes through arguments the writer must refuse
 * and checks that no file or folder appears.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/JpegWriter.h"
#include "platform/TurboJpegWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/JpegDecode.h"

namespace {

// 5 x 4 pixels, rows padded to 16 bytes: the picture's top half white, its bottom half black.
std::vector<uint8_t> HalfWhite(bool bottomUp) {
    std::vector<uint8_t> pixels(16 * 4, 0x55);  // pad bytes hold junk
    for (int row = 0; row < 4; ++row) {
        // In a bottom-up picture the last rows in memory are the top of the image, so rows 2 and 3
        // are the white ones there.
        const bool top = bottomUp ? row >= 2 : row < 2;
        // Five pixels of three bytes fill 15 of the row's 16 bytes; the last one keeps its junk
        // value, which must not show up in the picture.
        for (int i = 0; i < 15; ++i) pixels[row * 16 + i] = top ? 255 : 0;
    }
    return pixels;
}

TEST(TurboJpegWriter, WritesRowsInEitherOrderWithPaddedPitch) {
    testsupport::TempGameFolder dir;
    auto writer = platform::MakeTurboJpegWriter();
    dir.MakeDir("Pic");
    for (bool bottomUp : {true, false}) {
        const std::vector<uint8_t> pixels = HalfWhite(bottomUp);
        platform::BgrImage image{pixels.data(), 5, 4, 16, bottomUp};
        // Both passes use the same name, so the second must replace the first's file. The
        // backslash path has to end up as Pic/Half.JPG inside the temporary folder.
        ASSERT_TRUE(writer->Write("Pic\\Half.JPG", image, 100, platform::JpegSubsampling::k444));
        const testsupport::DecodedJpeg got = testsupport::DecodeJpegFile(dir.Path() + "/Pic/Half.JPG");
        ASSERT_TRUE(got.ok);
        EXPECT_EQ(got.width, 5);
        EXPECT_EQ(got.height, 4);
        EXPECT_EQ(got.subsampling, TJSAMP_444);
        // JPEG is lossy, so the corners are compared with wide margins and not with exactly 255
        // and 0.
        EXPECT_GT(got.rgb[0], 200) << bottomUp;                // top-left
        // Row 3, column 4 is pixel 19, whose red byte is at index 57.
        EXPECT_LT(got.rgb[(3 * 5 + 4) * 3], 55) << bottomUp;  // bottom-right
    }
}

TEST(TurboJpegWriter, RefusesBadPicturesAndUnwritablePaths) {
    testsupport::TempGameFolder dir;
    auto writer = platform::MakeTurboJpegWriter();
    std::vector<uint8_t> pixels(16 * 4, 0);
    struct Case {
        platform::BgrImage image;
        int quality;
        const char* path;
    };
    // Each row spoils one value of an otherwise good call: a 5 x 4 picture with pitch 16 at
    // quality 100.
    const Case cases[] = {
        {{nullptr, 5, 4, 16, true}, 100, "a.jpg"},
        {{pixels.data(), 0, 4, 16, true}, 100, "a.jpg"},
        {{pixels.data(), 5, 0, 16, true}, 100, "a.jpg"},
        {{pixels.data(), 5, 4, 14, true}, 100, "a.jpg"},  // pitch below 3 x width
        {{pixels.data(), 5, 4, 16, true}, 0, "a.jpg"},
        {{pixels.data(), 5, 4, 16, true}, 101, "a.jpg"},
        {{pixels.data(), 5, 4, 16, true}, 100, ""},
        {{pixels.data(), 5, 4, 16, true}, 100, "Missing\\a.jpg"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(writer->Write(c.path, c.image, c.quality, platform::JpegSubsampling::k411)) << c.path;
    EXPECT_FALSE(dir.Exists("a.jpg"));
    // The writer does not create a missing folder on the way to the file.
    EXPECT_FALSE(dir.Exists("Missing"));
    // The null writer reports failure even for a picture and path that are in order.
    EXPECT_FALSE(platform::MakeNullJpegWriter()->Write("a.jpg", {pixels.data(), 5, 4, 16, true}, 100,
                                                       platform::JpegSubsampling::k411));
    EXPECT_FALSE(dir.Exists("a.jpg"));
}

}  // namespace
