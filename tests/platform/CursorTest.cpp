/*
 * Checks the reading of cursor and icon files and the playing of animated cursors, without a
 * screen. AniFixture and SolidIcon build the files in memory, ParseCursorFile turns them into
 * frames, a sequence and a time per step, and Cursor makes one device cursor per frame and steps
 * through them by the times it is given. The CursorTest fixture installs a recording device, whose
 * lists of made, shown and freed cursors are what those tests compare.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/CursorFile.h"
#include "tests/support/AniFixture.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingCursorDevice.h"

using namespace testsupport;

namespace {

// The device in use is global, so it is set for each test and taken away afterwards, before the
// recording device is destroyed with the fixture.
class CursorTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetCursorDevice(&device); }
    void TearDown() override {
        platform::SetCursorDevice(nullptr);
        platform::ClearFakeClock();
    }
    RecordingCursorDevice device;
};

// Frames 0, 1 and 2 are red, green and blue, so a single pixel tells which frame was decoded.
AniFixture ThreeFrames(uint32_t rate) {
    AniFixture ani;
    for (uint32_t rgb : {0xFF0000u, 0x00FF00u, 0x0000FFu}) ani.icons.push_back(IconFile(SolidIcon(rgb)));
    ani.rate = rate;
    return ani;
}

}  // namespace

TEST(CursorFile, IconImagesOfEveryDepthDecode) {
    for (int bits : {1, 4, 8, 24, 32}) {
        IconImage image = SolidIcon(0x123456, bits, 9, 5);
        // At one bit a picture has just two palette entries, so the extra colour is added from
        // four bits up. Pixel 7 is in the first row and pixel 13 in the second, at column 4.
        if (bits >= 4) image.argb[7] = 0xFF00FF00u;  // a second colour
        image.argb[13] = 0;                          // and a second hole
        platform::CursorFrame frame;
        // The two IconFile calls build separate but equal files, and both live until the parse has
        // returned.
        ASSERT_TRUE(platform::ParseIconFile(IconFile(image).data(), IconFile(image).size(), &frame)) << bits;
        EXPECT_EQ(frame.width, 9);
        EXPECT_EQ(frame.height, 5);
        EXPECT_EQ(frame.hotX, 1);
        EXPECT_EQ(frame.hotY, 2);
        // Comparing all pixels also catches rows in the wrong order and transparent pixels that
        // are not 0.
        EXPECT_EQ(frame.argb, image.argb) << bits;
    }
    // an icon points with its centre; a hot spot outside the picture is kept inside it
    IconImage icon = SolidIcon(0xABCDEF, 24, 6, 4);
    platform::CursorFrame frame;
    ASSERT_TRUE(platform::ParseIconFile(IconFile(icon, false).data(), IconFile(icon, false).size(), &frame));
    // The centre of 6 by 4 is 3, 2.
    EXPECT_EQ(frame.hotX, 3);
    EXPECT_EQ(frame.hotY, 2);
    icon.hotX = 40;
    ASSERT_TRUE(platform::ParseIconFile(IconFile(icon).data(), IconFile(icon).size(), &frame));
    // 40 lies outside a width of 6 and is brought back to the last column, 5.
    EXPECT_EQ(frame.hotX, 5);
}

TEST(CursorFile, AnimatedCursorsWithAndWithoutRatesAndSequence) {
    platform::CursorAnimation a;
    const AniBytes plain = ThreeFrames(6).Bytes();
    ASSERT_TRUE(platform::ParseCursorFile(plain.data(), plain.size(), &a));
    ASSERT_EQ(a.frames.size(), 3u);
    // Without a sequence in the file the frames run in their own order, each at the common rate.
    EXPECT_EQ(a.sequence, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(a.jiffies, (std::vector<uint32_t>{6, 6, 6}));
    EXPECT_EQ(a.frames[1].argb[1], 0xFF00FF00u);

    AniFixture ordered = ThreeFrames(6);
    ordered.sequence = {2, 0, 1, 0};
    // Rates belong to steps, not frames: frame 0 is shown twice, for 2 jiffies at the second step
    // and 4 at the last.
    ordered.rates = {1, 2, 0, 4};
    const AniBytes bytes = ordered.Bytes();
    ASSERT_TRUE(platform::ParseCursorFile(bytes.data(), bytes.size(), &a));
    EXPECT_EQ(a.sequence, (std::vector<uint32_t>{2, 0, 1, 0}));
    EXPECT_EQ(a.jiffies, (std::vector<uint32_t>{1, 2, 1, 4}));  // a rate of 0 shows for one jiffy

    // a plain .cur file is a still cursor
    const AniBytes cur = IconFile(SolidIcon(0x445566));
    ASSERT_TRUE(platform::ParseCursorFile(cur.data(), cur.size(), &a));
    EXPECT_EQ(a.frames.size(), 1u);
    EXPECT_EQ(a.sequence, std::vector<uint32_t>{0});
}

TEST(CursorFile, DamagedFilesFailCleanly) {
    const AniBytes good = ThreeFrames(6).Bytes();
    platform::CursorAnimation a;
    // This leaves three frames in a, so the checks below also prove that a failed parse empties
    // it.
    ASSERT_TRUE(platform::ParseCursorFile(good.data(), good.size(), &a));
    // every cut of the file
    for (size_t n = 0; n < good.size(); ++n) {
        const AniBytes cut(good.begin(), good.begin() + n);
        ASSERT_FALSE(platform::ParseCursorFile(cut.data(), cut.size(), &a)) << n;
        ASSERT_TRUE(a.frames.empty() && a.sequence.empty());
    }
    // Returns a copy of the good file with one field of 2 or 4 bytes overwritten, low byte first,
    // so each case has a single fault.
    auto patched = [&](size_t at, uint32_t value, int width) {
        AniBytes b = good;
        for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return b;
    };
    // offsets in the written file: RIFF 0, ACON 8, anih chunk 12 (body 20), LIST chunk 56
    const size_t anih = 20, firstIcon = 56 + 12 + 8, bitmap = firstIcon + 22;
    // Reads a field back, low byte first. The first icon starts at 56 + 12 + 8 = 76, after the
    // list's header and type and its own chunk header; its bitmap follows a 6-byte directory and a
    // 16-byte entry, at 98.
    auto at = [&](size_t i, int width) {
        uint32_t v = 0;
        for (int k = 0; k < width; ++k) v |= uint32_t(good[i + k]) << (8 * k);
        return v;
    };
    // These make sure that the offsets still meet the fields they are meant for. If the fixture's
    // layout changed, the patches would hit other bytes and files could fail for the wrong reason.
    ASSERT_EQ(at(anih + 4, 4), 3u);       // frames
    ASSERT_EQ(at(anih + 32, 4), 1u);      // flags
    ASSERT_EQ(at(firstIcon - 8, 4), 0x6E6F6369u);  // "icon"
    ASSERT_EQ(at(firstIcon + 2, 2), 2u);  // a cursor
    ASSERT_EQ(at(bitmap, 4), 40u);        // the bitmap header
    ASSERT_EQ(at(bitmap + 14, 2), 32u);   // bits
    // Each case breaks one size, count, offset or format field. In "rows past the image" the
    // height of 60 means 30 rows, since an icon's bitmap height covers picture and mask together.
    struct Case {
        const char* what;
        AniBytes bytes;
    } cases[] = {
        {"RIFF size past the end", patched(4, uint32_t(good.size()), 4)},
        {"not ACON", patched(8, 0x4E4F4341u + 1, 4)},
        {"anih chunk size past the end", patched(16, 0x7FFFFFFFu, 4)},
        {"anih too short", patched(16, 20, 4)},
        {"more frames than icons", patched(anih + 4, 4, 4)},
        {"no frames", patched(anih + 4, 0, 4)},
        {"raw bitmap frames", patched(anih + 32, 0, 4)},
        {"icon chunk size past the list", patched(firstIcon - 4, 0x10000, 4)},
        {"icon directory without images", patched(firstIcon + 4, 0, 2)},
        {"icon type 3", patched(firstIcon + 2, 3, 2)},
        {"image bytes past the file", patched(firstIcon + 14, 0x10000, 4)},
        {"image offset past the file", patched(firstIcon + 18, 0x10000, 4)},
        {"header size past the image", patched(bitmap, 0x1000, 4)},
        {"width 0", patched(bitmap + 4, 0, 4)},
        {"width 300", patched(bitmap + 4, 300, 4)},
        {"rows past the image", patched(bitmap + 8, 60, 4)},
        {"16 bits", patched(bitmap + 14, 16, 2)},
        {"compressed", patched(bitmap + 16, 1, 4)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(platform::ParseCursorFile(c.bytes.data(), c.bytes.size(), &a)) << c.what;
        EXPECT_TRUE(a.frames.empty()) << c.what;
    }
    AniBytes png = good;
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature replaces the start of the bitmap header, as in an icon that stores its image
    // as PNG, which the parser refuses.
    std::memcpy(png.data() + bitmap, signature, sizeof signature);
    EXPECT_FALSE(platform::ParseCursorFile(png.data(), png.size(), &a));

    AniFixture seq = ThreeFrames(6);
    seq.sequence = {0, 3};  // no frame 3
    AniBytes b = seq.Bytes();
    EXPECT_FALSE(platform::ParseCursorFile(b.data(), b.size(), &a));
    seq.sequence = {0, 1};
    // Sequence and step count have to agree: two entries cannot serve three steps.
    seq.steps = 3;  // more steps than the sequence holds
    b = seq.Bytes();
    EXPECT_FALSE(platform::ParseCursorFile(b.data(), b.size(), &a));
    AniFixture rates = ThreeFrames(6);
    rates.rates = {1, 2};  // fewer rates than steps
    b = rates.Bytes();
    EXPECT_FALSE(platform::ParseCursorFile(b.data(), b.size(), &a));
    AniBytes icon = IconFile(SolidIcon(0x1, 8));
    // The count is stored low byte first, so FF 01 reads as 0x01FF = 511, while eight bits can
    // name 256 colours at most.
    icon[22 + 32] = 0xFF;  // 511 palette entries for 8 bits
    icon[22 + 33] = 0x01;
    platform::CursorFrame frame;
    EXPECT_FALSE(platform::ParseIconFile(icon.data(), icon.size(), &frame));
}

TEST_F(CursorTest, LoadsThroughThePathResolverOneDeviceCursorPerFrame) {
    TempGameFolder dir;
    dir.Write("cursor/Normal.ANI", ThreeFrames(6).Bytes());
    // Folder and file name differ in case from what was written, and the separator is a backslash.
    auto cursor = platform::Cursor::LoadFromFile("Cursor\\normal.ani");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(device.made, 3);
    EXPECT_EQ(device.frames[2].argb[1], 0xFF0000FFu);
    EXPECT_EQ(platform::Cursor::LoadFromFile("Cursor\\missing.ani"), nullptr);
    dir.Write("cursor/bad.ani", "RIFF");
    EXPECT_EQ(platform::Cursor::LoadFromFile("Cursor\\bad.ani"), nullptr);
    cursor.reset();
    // The device numbers its cursors from 1, and destroying the Cursor frees every one of them.
    EXPECT_EQ(device.freed, (std::vector<int>{1, 2, 3}));

    // a frame the device cannot make: nothing is kept, what was made is freed
    device.failAfter = device.made + 2;
    device.freed.clear();
    // Three cursors were made before, so numbers 4 and 5 succeed and the third frame fails. The
    // load returns null and has to free those two itself.
    EXPECT_EQ(platform::Cursor::LoadFromFile("Cursor\\normal.ani"), nullptr);
    EXPECT_EQ(device.freed, (std::vector<int>{4, 5}));
}

TEST_F(CursorTest, FramesStepAtTheFilesRate) {
    AniFixture ani = ThreeFrames(6);  // 6 jiffies: 100 ms a step
    ani.sequence = {0, 1, 2, 1};
    // At 60 jiffies a second the steps last 100, 100, 50 and 150 ms, so one round takes 400 ms.
    ani.rates = {6, 6, 3, 9};
    const AniBytes bytes = ani.Bytes();
    platform::CursorAnimation animation;
    ASSERT_TRUE(platform::ParseCursorFile(bytes.data(), bytes.size(), &animation));
    auto cursor = platform::Cursor::FromAnimation(animation);
    ASSERT_NE(cursor, nullptr);
    cursor->Restart(1000);
    // Restart shows the first frame at once; frame 0 is device cursor 1.
    EXPECT_EQ(device.shown, std::vector<int>{1});
    struct Tick {
        uint32_t at;
        // The times come in pairs around each change: from 1000 the steps end at 1100, 1200, 1250
        // and 1400, where the round begins again. A step ends exactly on its time, not one
        // millisecond later.
        uint32_t frame;
    } ticks[] = {{1099, 0}, {1100, 1}, {1199, 1}, {1200, 2}, {1249, 2}, {1250, 1}, {1399, 1}, {1400, 0}, {1500, 1}};
    for (const Tick& t : ticks) {
        cursor->Step(t.at);
        EXPECT_EQ(cursor->GetFrame(), t.frame) << t.at;
    }
    // Numbers here are frame + 1. Ticks that stay within a step show nothing new, so nine ticks
    // and the restart give six entries.
    EXPECT_EQ(device.shown, (std::vector<int>{1, 2, 3, 2, 1, 2}));  // once at each change
    // a long wait moves by whole rounds and what remains; the clock may wrap
    cursor->Restart(0xFFFFFFF0u);
    // The sum wraps past 32 bits to 1684, but the unsigned difference from the start is still 1700
    // = 4 * 400 + 100, which is step 1.
    cursor->Step(0xFFFFFFF0u + 100 + 4 * 400);  // one step in after four rounds
    EXPECT_EQ(cursor->GetStep(), 1u);
    cursor->Apply();
    // Step 1 shows frame 1, which is device cursor 2.
    EXPECT_EQ(device.shown.back(), 2);
}

// No device is set here, so this relies on the fixture's TearDown having removed its own. The file
// parses, and the missing cursor is due to the device alone.
TEST(CursorDevice, TheNullDeviceMakesNoCursor) {
    const AniBytes bytes = ThreeFrames(6).Bytes();
    platform::CursorAnimation animation;
    ASSERT_TRUE(platform::ParseCursorFile(bytes.data(), bytes.size(), &animation));
    EXPECT_EQ(platform::Cursor::FromAnimation(animation), nullptr);
}
