/*
 * Checks sprite files from both sides: loading and row decoding, and the encoders that write them,
 * along with palette files and two image containers. Test files are mostly built in memory by a
 * fixture or the writer, loaded from memory or from a temporary folder, and compared byte by byte.
 * In the pixel data a 254 starts a transparent run and the next byte is its length. The run-only
 * encoding stores other bytes as plain pixels, while the literal-run encoding puts a count before
 * each opaque run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NSprFile.h"
#include "tests/NLib/SprFixture.h"
#include "tests/support/GameFolder.h"

using testsupport::PatchSpr;
using testsupport::SprFixture;
using testsupport::TempGameFolder;

namespace {

// Gives 18 bytes of pixel data. Frame 0 takes 14: its first row is one pixel, 8 transparent ones
// and one pixel, its second row ten plain pixels. Frame 1 takes 4, two fully transparent rows.
SprFixture TwoFrames(UI32 version) {
    SprFixture f;
    f.version = version;
    f.width = 10;
    f.height = 2;
    f.frames = {{3, 254, 8, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {254, 10, 254, 10}};
    // The two palettes differ in their top digit, so a single entry shows which one was loaded.
    for (int i = 0; i < 256; ++i) {
        f.palette565[i] = static_cast<UI16>(0x1000 + i);
        f.palette555[i] = static_cast<UI16>(0x2000 + i);
    }
    return f;
}

// A refused load must leave no trace of an earlier sprite: no image, and a header and palette of
// zeros.
void ExpectEmpty(const CSprFile& spr) {
    EXPECT_EQ(spr.Image, nullptr);
    sSprHeader zero{};
    EXPECT_EQ(std::memcmp(&spr.Header, &zero, sizeof zero), 0);
    for (UI16 p : spr.Palette) ASSERT_EQ(p, 0);
}

}  // namespace

// Writes the header by hand at fixed offsets, so the layout is checked without help from the
// fixture. The frame entries are 12 bytes apart, at 68 and 80.
TEST(SprFile, HandMadeBytesMatchTheHeaderLayout) {
    std::vector<UI8> file(SPR_HEADER_SIZE + 4, 0);
    auto put32 = [&](size_t at, UI32 v) { std::memcpy(&file[at], &v, 4); };
    put32(0, 7);   // version
    put32(8, 2);   // width
    put32(12, 2);  // height
    put32(24, 4);  // data size
    put32(60, 2);  // frames
    put32(68, 0);  // frame 0 at 0
    put32(80, 2);  // frame 1 at 2
    std::memcpy(&file[SPR_HEADER_SIZE], "\xFE\x02\x05\x06", 4);

    CSprFile spr;
    ASSERT_TRUE(spr.LoadFromMemory(file.data(), file.size(), PIXELFORMAT_565));
    EXPECT_EQ(spr.Header.uiVersion, 7u);
    EXPECT_EQ(spr.GetXSize(), 2);
    EXPECT_EQ(spr.GetYSize(), 2);
    EXPECT_EQ(spr.GetFrameNum(), 2);
    size_t left = 0;
    const UI8* f1 = spr.GetFrameData(1, &left);
    ASSERT_NE(f1, nullptr);
    // Frame 1 starts at 2 of 4 data bytes, so 2 are left. An index past the last frame gives null
    // and sets the count to 0.
    EXPECT_EQ(left, 2u);
    EXPECT_EQ(f1[0], 5);
    EXPECT_EQ(spr.GetFrameData(2, &left), nullptr);
    EXPECT_EQ(left, 0u);

    // the test writer produces the same bytes
    SprFixture w;
    w.version = 7;
    w.width = w.height = 2;
    w.frames = {{254, 2}, {5, 6}};
    // The fixture is compared with the handmade bytes because the other tests build their files
    // with it.
    EXPECT_EQ(w.Bytes(), file);
}

TEST(SprFile, Version400TakesThePaletteOfThePixelFormat) {
    auto bytes = TwoFrames(SPR_VERSION_WITH_PALETTE).Bytes();
    CSprFile spr;
    ASSERT_TRUE(spr.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    EXPECT_EQ(spr.Palette[0], 0x1000);
    EXPECT_EQ(spr.Palette[255], 0x10FF);
    // Loading again into the same object replaces the palette that the first load left there.
    ASSERT_TRUE(spr.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_555));
    EXPECT_EQ(spr.Palette[0], 0x2000);
    EXPECT_EQ(spr.Palette[255], 0x20FF);
    EXPECT_EQ(spr.Header.uiDataSize, 18u);
    EXPECT_EQ(std::memcmp(spr.Image, bytes.data() + SPR_HEADER_SIZE, 18), 0);

    TempGameFolder dir;
    dir.Write("GImg/Two.SPR", bytes);
    for (SI32 format : {PIXELFORMAT_565, PIXELFORMAT_555}) {
        CSprFile f;
        // The file was written as GImg/Two.SPR, so this also checks that backslashes and differing
        // letter case still find it.
        ASSERT_TRUE(f.LoadFile("gimg\\two.spr", format));
        EXPECT_EQ(f.Palette[7], format == PIXELFORMAT_555 ? 0x2007 : 0x1007);
        EXPECT_EQ(std::memcmp(&f.Header, bytes.data(), SPR_HEADER_SIZE), 0);
        EXPECT_EQ(std::memcmp(f.Image, bytes.data() + SPR_HEADER_SIZE, 18), 0);
    }
}

TEST(SprFile, OtherVersionsIgnoreBytesAfterTheImage) {
    auto bytes = TwoFrames(1).Bytes();
    // 1,024 bytes is exactly the size of two palettes of 256 two-byte entries. Only the version
    // decides whether they are read, so the palette has to stay zero.
    bytes.resize(bytes.size() + 1024, 0xAB);
    TempGameFolder dir;
    dir.Write("a.spr", bytes);
    CSprFile mem, file;
    ASSERT_TRUE(mem.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_555));
    ASSERT_TRUE(file.LoadFile("a.spr", PIXELFORMAT_555));
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(mem.Palette[i], 0);
        ASSERT_EQ(file.Palette[i], 0);
    }
}

TEST(SprFile, MalformedFilesAreRefusedAndLeaveAnEmptySprite) {
    const auto good = TwoFrames(SPR_VERSION_WITH_PALETTE).Bytes();
    struct Case {
        const char* what;
        std::vector<UI8> bytes;
        SI32 format = PIXELFORMAT_565;
    };
    // Changes one header field of a good file, so each patched case can fail for that reason
    // alone. The offsets are those of the handmade header above.
    auto patched = [&](size_t at, SI32 v) {
        auto b = good;
        PatchSpr(b, at, v);
        return b;
    };
    // Several cases sit right on a limit: 256 frames is one more than allowed, and a frame offset
    // of 18 equals the data size, so that frame would have no bytes. Dropping the last byte cuts
    // the second palette, which the 555 format needs. The image size 0x7FFFFFF0 plus the header
    // size passes the largest signed 32-bit number, so a bounds check that adds them in 32 bits
    // could be fooled.
    std::vector<Case> cases = {
        {"shorter than the header", std::vector<UI8>(good.begin(), good.begin() + 3000)},
        {"cut inside the image", std::vector<UI8>(good.begin(), good.begin() + SPR_HEADER_SIZE + 10)},
        {"without its palettes", std::vector<UI8>(good.begin(), good.begin() + SPR_HEADER_SIZE + 18)},
        {"without the second palette", std::vector<UI8>(good.begin(), good.end() - 1), PIXELFORMAT_555},
        {"256 frames", patched(60, 256)},
        {"negative frame count", patched(60, -1)},
        {"zero width", patched(8, 0)},
        {"negative height", patched(12, -3)},
        {"huge width", patched(8, SPR_MAX_SIDE + 1)},
        {"frame offset at the end of the data", patched(68 + 12, 18)},
        {"negative frame offset", patched(68, -1)},
        {"image size beyond the file", patched(24, 0x7FFFFFF0)},
    };

    TempGameFolder dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = TwoFrames(1).Bytes();
        CSprFile spr;
        // A good sprite is loaded before every refused one, so an empty result must come from the
        // failed load and not from a fresh object.
        ASSERT_TRUE(spr.LoadFromMemory(loaded.data(), loaded.size(), PIXELFORMAT_565));
        // copied to a buffer of exactly its size, so AddressSanitizer sees any over-read
        std::vector<UI8> exact(c.bytes);
        EXPECT_FALSE(spr.LoadFromMemory(exact.data(), exact.size(), c.format));
        ExpectEmpty(spr);
        dir.Write("bad.spr", c.bytes);
        ASSERT_TRUE(spr.LoadFromMemory(loaded.data(), loaded.size(), PIXELFORMAT_565));
        EXPECT_FALSE(spr.LoadFile("bad.spr", c.format));
        ExpectEmpty(spr);
    }
    CSprFile spr;
    EXPECT_FALSE(spr.LoadFromMemory(nullptr, 5000, PIXELFORMAT_565));
    EXPECT_FALSE(spr.LoadFile("missing.spr", PIXELFORMAT_565));
    ExpectEmpty(spr);
}

TEST(SprFile, RowDecodingCountsPixelsAndStopsAtTheEndOfTheData) {
    const UI16 pal[256] = {0, 0, 0, 0x3333, 0, 0, 0, 0x7777};
    std::vector<UI16> surface(4 * 12, 0xEEEE);  // pitch 12 pixels
    const UI8 row[] = {3, 254, 8, 7};
    // The pitch of 24 is in bytes, 12 pixels of 2 bytes. The first pixel lands at position 1 of
    // the second line, the run of 8 leaves positions 2 to 9 as they were, and the last pixel lands
    // at 10.
    DecodeSprRows(row, sizeof row, surface.data(), 24, pal, 2, 1, 10, 1);
    std::vector<UI16> expect(12, 0xEEEE);
    expect[1] = 0x3333;
    expect[10] = 0x7777;
    EXPECT_EQ(std::vector<UI16>(surface.begin() + 12, surface.begin() + 24), expect);
    EXPECT_EQ(std::vector<UI16>(surface.begin(), surface.begin() + 12), std::vector<UI16>(12, 0xEEEE));

    // a transparent run longer than the row ends it; the next byte starts the next row
    std::vector<std::pair<SI32, UI8>> seen;
    const UI8 runs[] = {1, 254, 200, 2, 254};
    // With a row width of 4, the run of 200 after the first pixel ends row 0, and the 2 becomes
    // column 0 of row 1.
    NSprRowReader reader(runs, sizeof runs, 4);
    auto record = [&](SI32 c, UI8 v) { seen.push_back({c, v}); };
    EXPECT_TRUE(reader.NextRow(record));
    EXPECT_FALSE(reader.NextRow(record));  // a 254 without its count ends the data
    // Once the data has ended, further calls keep answering false and report no pixels.
    EXPECT_FALSE(reader.NextRow(record));
    EXPECT_EQ(seen, (std::vector<std::pair<SI32, UI8>>{{0, 1}, {0, 2}}));
}

namespace {

// Decodes an encoded frame back to 8-bit rows, transparent pixels as `clear`.
template <bool kLiteral>
std::vector<UI8> DecodeRows(const std::vector<UI8>& bytes, SI32 width, SI32 height, UI8 clear) {
    // Filled beforehand because the reader reports only opaque pixels; skipped ones and rows after
    // the end of the data keep this value.
    std::vector<UI8> out(static_cast<size_t>(width) * height, clear);
    NSprRowReaderT<kLiteral> reader(bytes.data(), bytes.size(), width);
    for (SI32 row = 0; row < height; ++row)
        if (!reader.NextRow([&](SI32 c, UI8 v) { out[static_cast<size_t>(row) * width + c] = v; })) break;
    return out;
}

}  // namespace

// The longest runs differ between the encodings. Run-only allows 255 transparent pixels per run.
// Literal-run stops at 253 for both kinds, since an opaque count of 254 would be read as the start
// of a transparent run.
TEST(SprWriter, EncodersWriteRunsAsLongAsEachEncodingAllows) {
    static constexpr UI8 C = 254;  // transparent
    struct Case {
        const char* what;
        std::vector<UI8> row;
        std::vector<UI8> runOnly, literal;
    };
    auto clear = [](size_t n) { return std::vector<UI8>(n, C); };
    auto cat = [](std::vector<UI8> a, const std::vector<UI8>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<UI8> opaque253(253, 9), opaque254(254, 9);
    // For 256 transparent pixels, run-only writes 255 and 1, literal-run 253 and 3. For 254 opaque
    // ones, run-only writes the pixels as they are, while literal-run writes a count of 253 with
    // its pixels and then a count of 1 with the last.
    const Case cases[] = {
        {"mixed", {C, 1, 2, C, C, 3}, {254, 1, 1, 2, 254, 2, 3}, {254, 1, 2, 1, 2, 254, 2, 1, 3}},
        {"all clear", clear(4), {254, 4}, {254, 4}},
        {"255 clear", clear(255), {254, 255}, {254, 253, 254, 2}},
        {"256 clear", clear(256), {254, 255, 254, 1}, {254, 253, 254, 3}},
        {"253 clear then one", cat(clear(253), {5}), {254, 253, 5}, {254, 253, 1, 5}},
        {"253 opaque", opaque253, opaque253, cat({253}, opaque253)},
        {"254 opaque", opaque254, opaque254, cat(cat({253}, opaque253), {1, 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SI32 w = static_cast<SI32>(c.row.size());
        std::vector<UI8> run, lit;
        ASSERT_TRUE(EncodeSprRunOnly(c.row.data(), w, 1, C, &run));
        ASSERT_TRUE(EncodeSprLiteralRun(c.row.data(), w, 1, C, &lit));
        EXPECT_EQ(run, c.runOnly);
        EXPECT_EQ(lit, c.literal);
    }
    // a run never passes the end of a row
    const UI8 two[] = {C, C, C, 4, C, C};
    std::vector<UI8> out;
    ASSERT_TRUE(EncodeSprRunOnly(two, 3, 2, C, &out));
    EXPECT_EQ(out, (std::vector<UI8>{254, 3, 4, 254, 2}));
    out.clear();
    ASSERT_TRUE(EncodeSprLiteralRun(two, 3, 2, C, &out));
    EXPECT_EQ(out, (std::vector<UI8>{254, 3, 1, 4, 254, 2}));
}

TEST(SprWriter, AnImageDecodesBackUnderBothEncodings) {
    // rows of 600 pixels: long and short runs of both kinds; 0 is transparent, and index 254 is
    // opaque in the literal-run encoding (the run-only one cannot hold it)
    constexpr SI32 W = 600, H = 6;
    std::vector<UI8> image(W * H);
    // The lengths lie around the limits of 253 and 255, and 510 is twice 255. The index runs on
    // from row to row, so the rows are cut in different places.
    const SI32 lengths[] = {1, 2, 252, 253, 254, 255, 256, 3, 510};
    for (SI32 row = 0, i = 0; row < H; ++row) {
        SI32 col = 0;
        bool clear = row % 2;
        while (col < W) {
            SI32 n = std::min(lengths[i++ % 9], W - col);
            for (SI32 k = 0; k < n; ++k, ++col)
                image[row * W + col] = clear ? 0 : static_cast<UI8>(1 + (col * 7 + row) % 254);
            clear = !clear;
        }
    }
    for (UI32 encoding : {1u, 0u}) {  // the literal-run one first, while 254 is in the image
        SCOPED_TRACE(encoding);
        // The run-only encoder refuses an opaque 254, so those pixels become 253 before its turn.
        // The image stays changed, which is why the order of the two encodings matters.
        if (!encoding) std::replace(image.begin(), image.end(), UI8{254}, UI8{253});
        sSprImage img;
        img.version = SPR_VERSION_WITH_PALETTE;
        img.encoding = encoding;
        img.width = W;
        // The six rows are split into two frames of three.
        img.height = H / 2;
        ASSERT_TRUE(img.AddFrame(image.data(), 0));
        ASSERT_TRUE(img.AddFrame(image.data() + W * H / 2, 0));
        img.palette555[3] = 0x1234;
        auto bytes = img.Bytes();
        CSprFile spr;
        ASSERT_TRUE(spr.LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_555));
        EXPECT_EQ(spr.Header.uiEncoding, encoding);
        EXPECT_EQ(spr.Palette[3], 0x1234);
        ASSERT_EQ(spr.GetFrameNum(), 2);
        for (SI32 f = 0; f < 2; ++f) {
            // The count reaches to the end of all the data, so for frame 0 it covers frame 1 as
            // well. That is why the length of frame 0 is taken from the writer instead.
            size_t n = 0;
            const UI8* data = spr.GetFrameData(f, &n);
            ASSERT_NE(data, nullptr);
            // the first frame's bytes end where the second's begin
            const std::vector<UI8> frame(data, data + (f == 0 ? img.frames[0].size() : n));
            EXPECT_EQ(frame, img.frames[f]);
            const std::vector<UI8> want(image.begin() + f * W * H / 2, image.begin() + (f + 1) * W * H / 2);
            EXPECT_EQ(encoding ? DecodeRows<true>(frame, W, H / 2, 0) : DecodeRows<false>(frame, W, H / 2, 0), want);
        }
    }
}

TEST(SprWriter, RefusesWhatTheFileCannotHold) {
    const UI8 pixels[] = {1, 254, 3};
    std::vector<UI8> out;
    EXPECT_FALSE(EncodeSprRunOnly(pixels, 3, 1, 0, &out));  // an opaque 254 would read as a run
    EXPECT_TRUE(out.empty());
    // The same row fits here: after the count of 3 the next three bytes are taken as pixels, 254
    // included.
    EXPECT_TRUE(EncodeSprLiteralRun(pixels, 3, 1, 0, &out));
    EXPECT_EQ(out, (std::vector<UI8>{3, 1, 254, 3}));
    EXPECT_FALSE(EncodeSprRunOnly(pixels, 0, 1, 0, &out));
    EXPECT_FALSE(EncodeSprLiteralRun(nullptr, 3, 1, 0, &out));

    sSprImage img;
    img.width = img.height = 1;
    // A file holds at most 255 frames. With 256 Bytes answers an empty vector; with 255 frames of
    // one byte each it gives the header plus 255 bytes.
    img.frames.assign(256, {5});
    EXPECT_TRUE(img.Bytes().empty());
    img.frames.resize(255);
    EXPECT_EQ(img.Bytes().size(), SPR_HEADER_SIZE + 255);
}

TEST(SprFile, LiteralRowsEndAtTheRowAndAtTheData) {
    std::vector<std::pair<SI32, UI8>> seen;
    auto record = [&](SI32 c, UI8 v) { seen.push_back({c, v}); };
    // a literal of 5 in a row of 3: two bytes stepped over, the next row starts after them
    const UI8 past[] = {5, 1, 2, 3, 4, 5, 254, 1, 2, 6, 7};
    NSprLiteralRowReader reader(past, sizeof past, 3);
    EXPECT_TRUE(reader.NextRow(record));
    EXPECT_TRUE(reader.NextRow(record));
    EXPECT_FALSE(reader.NextRow(record));
    // Row 0 draws 1, 2 and 3 and skips 4 and 5. In row 1 the run of 1 leaves column 0 clear, then
    // the count of 2 puts 6 and 7 in columns 1 and 2.
    EXPECT_EQ(seen, (std::vector<std::pair<SI32, UI8>>{{0, 1}, {1, 2}, {2, 3}, {1, 6}, {2, 7}}));
    // a literal longer than the data: what is there is drawn, then the walk ends
    seen.clear();
    const UI8 cut[] = {9, 1, 2};
    NSprLiteralRowReader shortReader(cut, sizeof cut, 4);
    // The count of 9 is more than both the row width of 4 and the 2 bytes that follow, so columns
    // 0 and 1 are drawn and the result is false.
    EXPECT_FALSE(shortReader.NextRow(record));
    EXPECT_EQ(seen, (std::vector<std::pair<SI32, UI8>>{{0, 1}, {1, 2}}));
}

TEST(PaletteFile, SixBitEntriesBecomeDeviceColours) {
    TempGameFolder dir;
    // 256 entries of three bytes, each from 0 to 63; a file one byte shorter is refused below.
    std::string pal(768, '\0');
    pal[0] = 63, pal[1] = 63, pal[2] = 63;  // white
    pal[3] = 10, pal[4] = 21, pal[5] = 33;
    dir.Write("pal/Test.pal", pal);
    UI16 out[256];
    ASSERT_TRUE(ReadPaletteFile(out, "PAL\\test.pal", PIXELFORMAT_565));
    EXPECT_EQ(out[0], 0xFFFF);
    // Red 10 and blue 33 lose their lowest bit and become 5 and 16, while green keeps all six bits
    // as 21. In the 555 format green is halved too, to 10.
    EXPECT_EQ(out[1], (5 << 11) | (21 << 5) | 16);
    ASSERT_TRUE(ReadPaletteFile(out, "pal/Test.pal", PIXELFORMAT_555));
    EXPECT_EQ(out[0], 0x7FFF);
    EXPECT_EQ(out[1], (5 << 10) | (10 << 5) | 16);
    dir.Write("pal/Short.pal", pal.substr(0, 767));
    EXPECT_FALSE(ReadPaletteFile(out, "pal/Short.pal", PIXELFORMAT_565));
    // Eight-bit colours are shifted down: 255 to 31, 128 to 32 in the six green bits, and 8 to 1.
    EXPECT_EQ(RGBTo565(255, 128, 8), (31 << 11) | (32 << 5) | 1);
}

TEST(ImageTools, ImageSetBlockLayout) {
    NPRImageSet set;
    ASSERT_TRUE(set.Create(3, 2, 2));
    // A reference into the set, so the block is read before the refused Create at the end.
    const auto& b = set.Block();
    // Copied with memcpy because the offset into the byte block need not suit the alignment of the
    // number.
    auto u16 = [&](size_t at) {
        UI16 v;
        std::memcpy(&v, &b[at], 2);
        return v;
    };
    auto u32 = [&](size_t at) {
        UI32 v;
        std::memcpy(&v, &b[at], 4);
        return v;
    };
    // A frame is 3 by 2 pixels of 2 bytes, 12 bytes, so this is 56 and the whole block 1,144.
    const UI32 frames = 2 * 12 + 2 * 16;  // two 12-byte frames, two table entries
    ASSERT_EQ(b.size(), frames + 1088u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), std::string("NPR\0", 4));
    EXPECT_EQ(u16(4), 100);
    EXPECT_EQ(u32(8), b.size());
    EXPECT_EQ(u16(12), 3);
    EXPECT_EQ(u16(14), 2);
    EXPECT_EQ(u16(20), 2);
    EXPECT_EQ(u16(22), 256);
    // The parts follow one another: the frame table at 64, the pixels at 64 + 32 = 96, then two
    // tables at 96 + 24 = 120 and 120 + 512 = 632. The last one also takes 512 bytes and ends at
    // 1,144, the size of the block.
    EXPECT_EQ(u32(24), 64u);
    EXPECT_EQ(u32(28), 96u);
    EXPECT_EQ(u32(32), 120u);
    EXPECT_EQ(u32(36), 632u);
    // Offsets in the frame table count from the start of the pixels, not of the block: the second
    // frame begins 12 bytes in, right after the first.
    EXPECT_EQ(u32(64 + 16), 12u);  // second frame's offset
    EXPECT_EQ(u32(64 + 16 + 4), 12u);
    EXPECT_EQ(u16(64 + 16 + 12), 3);
    EXPECT_EQ(u16(64 + 16 + 14), 2);
    EXPECT_EQ(set.Frame(1), set.Frame(0) + 12);
    EXPECT_EQ(set.Frame(2), nullptr);
    EXPECT_FALSE(set.Create(0, 2, 2));
}

TEST(ImageTools, DibSurfaceStartsGreenAndDrawsClipped) {
    NDibSurface dib;
    ASSERT_TRUE(dib.Create(30, 20));
    // The first 400 of the 600 pixels start green and the rest start at 0.
    EXPECT_EQ(dib.GetPixels()[399], NDibSurface::kGreenMask);
    EXPECT_EQ(dib.GetPixels()[400], 0);
    dib.GetPixels()[5 * 30 + 5] = 0x1234;
    std::vector<UI16> dest(10 * 10, 0xFFFF);
    // The pitch is 20 bytes for 10 pixels. Drawn at -5, -5, the surface pixel at column 5, row 5
    // lands on the first target pixel. The last target pixel takes column 14, row 14, which is
    // index 434 and so 0, not green.
    dib.Draw(dest.data(), 20, 10, 10, -5, -5);
    EXPECT_EQ(dest[0], 0x1234);
    EXPECT_EQ(dest[99], 0);
}
