/*
 * Plays a short generated clip through the real decoder and checks what reaches the screen and the
 * audio device. The fixture writes the clip to a temporary game folder and puts a recording
 * target, recording audio and a fake host in place of the real ones. PlayLogoClip then runs to its
 * end, and the tests read back the pictures shown and the sounds started and stopped. Other tests
 * cover the placement table, a click during play, and the errors reported when a clip cannot be
 * opened or shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/CGraphics.h"
#include "graphics/LogoClip.h"
#include "platform/AvVideoClip.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/InputMethod.h"
#include "platform/PresentTarget.h"
#include "platform/RecordingAudio.h"
#include "tests/platform/ClipWriter.h"
#include "tests/support/FakeGraphicsHost.h"
#include "tests/support/GameFolder.h"

namespace {

// Full-strength 565 values. They are compared exactly, so the clip's colours must come through
// decoding and conversion without rounding.
constexpr uint16_t kRed = 0xF800, kGreen = 0x07E0, kBlue = 0x001F, kWhite = 0xFFFF;

// Keeps every picture shown, whole.
class PictureTarget : public platform::PresentTarget {
public:
    bool Open(int width, int height, bool) override {
        w = width;
        h = height;
        return true;
    }
    void Close() override {}
    int PixelFormat() const override { return platform::PRESENT_FORMAT_565; }
    bool Present(const platform::PresentCopy* copies, int count) override {
        // The picture starts as 0x1234, not black, so a pixel that no copy covers cannot pass for
        // the cleared screen.
        std::vector<uint16_t> picture(static_cast<size_t>(w) * h, 0x1234);
        for (int i = 0; i < count; ++i) {
            const platform::PresentCopy& c = copies[i];
            // A source row may be longer than the copy is wide, so rows are stepped by the pitch,
            // halved because a pixel takes two bytes. Pixels beyond the right or bottom edge are
            // left out.
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < c.width; ++x)
                    if (c.x + x < w && c.y + y < h)
                        picture[static_cast<size_t>(c.y + y) * w + c.x + x] =
                            c.pixels[static_cast<size_t>(y) * (c.pitchBytes / 2) + x];
        }
        pictures.push_back(std::move(picture));
        return true;
    }
    uint16_t At(size_t picture, int x, int y) const { return pictures[picture][static_cast<size_t>(y) * w + x]; }

    int w = 0, h = 0;
    std::vector<std::vector<uint16_t>> pictures;
};

// The left button goes down once the target has shown `after` pictures (never when negative).
class ClickAfter : public platform::KeyboardDevice {
public:
    ClickAfter(const PictureTarget& target, int after) : m_target(target), m_after(after) {}
    bool IsKeyHeld(int vk) const override {
        // Key code 1 is the left mouse button. The cleared screen counts as a picture, so a value
        // of 2 means after the clip's first one.
        return vk == 1 && m_after >= 0 && static_cast<int>(m_target.pictures.size()) >= m_after;
    }
    void StartTextInput(const platform::TextInputRect&) override {}
    void SetTextInputRect(const platform::TextInputRect&) override {}

private:
    const PictureTarget& m_target;
    int m_after;
};

class LogoClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        testsupport::ClipSpec spec;
        spec.top = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        spec.soundChannels = 1;
        ASSERT_TRUE(testsupport::WriteClip(dir.Path() + "/Logo/Intro.avi", spec));
        platform::InstallVideoDecoder(platform::MakeAvVideoDecoder());
        auto recording = std::make_unique<platform::RecordingAudio>();
        // The installed audio takes over the object, so this plain pointer is how tests read the
        // record. It must not be used once TearDown has replaced the audio.
        audio = recording.get();
        platform::InstallAudio(std::move(recording));
        audio->Open();
        // The mode is read at each call, so a test can change screenMode after SetUp and before it
        // plays the clip.
        host.getScreenMode = [this] { return screenMode; };
        host.isFullScreen = [] { return false; };
        ASSERT_TRUE(g_GraphicsDevice.CreateWindowed(&target, 800, 600, 16, 960, 680));
    }
    void TearDown() override {
        // A test's keyboard device lives on its stack, so none may stay installed after the test.
        platform::SetKeyboardDevice(nullptr);
        // The device was given a pointer to target, so it is released while that member still
        // exists.
        g_GraphicsDevice.Release();
        platform::InstallAudio(nullptr);
        platform::InstallVideoDecoder(nullptr);
        platform::TakeRecordedErrors();
    }
    // The colour at the clip's top-left corner (top half) and at its bottom-left (bottom half) in
    // each picture shown.
    std::vector<uint16_t> Corners(int x, int y) const {
        std::vector<uint16_t> seen;
        // One entry per picture in the order shown, so comparing the whole list checks number,
        // order and colour together.
        for (size_t i = 0; i < target.pictures.size(); ++i) seen.push_back(target.At(i, x, y));
        return seen;
    }

    testsupport::TempGameFolder dir;
    testsupport::FakeGraphicsHost host;
    PictureTarget target;
    platform::RecordingAudio* audio = nullptr;
    int screenMode = 1;
};

TEST(LogoClipPlace, ByScreenModeAndScreen) {
    struct Case {
        int mode;
        bool full;
        int x, y;
    } cases[] = {{1, false, 244, 230}, {1, true, 244, 215}, {2, false, 326, 278}, {2, true, 326, 260},
                 {4, false, 326, 278}, {4, true, 326, 260}, {3, false, 0, 0},    {0, true, 0, 0}};
    // Modes 2 and 4 share a place, and modes without one give 0, 0. Full screen moves the clip up:
    // by 15 in mode 1, from 230 to 215, and by 18 in modes 2 and 4, from 278 to 260.
    for (const Case& c : cases) {
        const sLogoClipPlace p = LogoClipPlace(c.mode, c.full);
        EXPECT_EQ(p.x, c.x) << c.mode << c.full;
        EXPECT_EQ(p.y, c.y) << c.mode << c.full;
    }
}

// The screen is cleared, then each picture shows at the screen mode's place, and the sound plays
// beside the pictures and stops with them.
TEST_F(LogoClipTest, PlaysEveryPictureAtItsPlaceWithItsSound) {
    const uint32_t start = platform::GetMilliseconds();
    PlayLogoClip("Logo\\Intro.avi");
    EXPECT_GE(platform::GetMilliseconds() - start, 80u);  // the last picture waits for its time
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    // The cleared screen comes first, then the clip's three pictures, so index 3 is the last one,
    // blue on top.
    ASSERT_EQ(target.pictures.size(), 4u);
    EXPECT_EQ(Corners(244, 230), (std::vector<uint16_t>{0, kRed, kGreen, kBlue}));
    // The clip is 16 x 8 and covers x 244 to 259 and y 230 to 237. This is the last pixel of the
    // coloured top half; row 7 belongs to the white bottom half. The points checked below lie just
    // past each edge.
    EXPECT_EQ(Corners(244 + 15, 230 + 3), (std::vector<uint16_t>{0, kRed, kGreen, kBlue}));
    EXPECT_EQ(Corners(244, 230 + 7), (std::vector<uint16_t>{0, kWhite, kWhite, kWhite}));
    // nothing outside the clip
    for (auto [x, y] : {std::pair{243, 230}, {244, 229}, {260, 230}, {244, 238}, {0, 0}, {799, 599}})
        EXPECT_EQ(target.At(3, x, y), 0) << x << "," << y;
    ASSERT_EQ(audio->voiceLoads, (std::vector<std::string>{"<samples>"}));
    EXPECT_EQ(audio->voiceStops.size(), 1u);
    EXPECT_TRUE(audio->voices.empty());  // its voice is gone with the clip
}

TEST_F(LogoClipTest, TheLargeScreenPlacesTheClipLower) {
    screenMode = 2;
    PlayLogoClip("Logo\\Intro.avi");
    ASSERT_EQ(target.pictures.size(), 4u);
    EXPECT_EQ(target.At(3, 326, 278), kBlue);
    EXPECT_EQ(target.At(3, 244, 230), 0);
}

// A click ends the clip at once: at the start nothing of it shows, after the first picture no
// other follows; either way its sound stops.
TEST_F(LogoClipTest, ALeftClickEndsItAtOnce) {
    for (int after : {0, 2}) {
        // ClickAfter counts what the target holds. The picture left from the first round would
        // make the button go down one picture early in the second, before red is shown.
        target.pictures.clear();
        audio->voiceStops.clear();
        ClickAfter click(target, after);
        platform::SetKeyboardDevice(&click);
        PlayLogoClip("Logo\\Intro.avi");
        platform::SetKeyboardDevice(nullptr);
        // With 0 the button is down from the start and just the cleared screen is shown; with 2
        // red follows it, and the click is seen before green.
        ASSERT_EQ(target.pictures.size(), after == 0 ? 1u : 2u) << after;
        EXPECT_EQ(Corners(244, 230).back(), after == 0 ? 0 : kRed) << after;
        EXPECT_EQ(audio->voiceStops.size(), 1u) << after;
        EXPECT_TRUE(audio->voices.empty()) << after;
    }
}

TEST_F(LogoClipTest, FailuresShowTheirBoxAndPlayNothing) {
    // a WAV file: a container the decoder knows, with no pictures
    dir.Write("sound.avi",
              std::string("RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x10\0\0\0",
                          44) +
                  std::string(16, '\0'));
    // The two captions differ by a single blank. A file that cannot be opened uses the one with
    // the blank, the later failures the other.
    const std::string openCaption = "\xb7\xce\xb0\xed \xbd\xc7\xc6\xd0";
    const std::string caption = "\xb7\xce\xb0\xed\xbd\xc7\xc6\xd0";
    // In the last text the 1 is a separate literal, because a hex escape would otherwise take it
    // in as a further digit.
    struct Case {
        const char* file;
        bool nullDecoder;
        std::string caption, text;
    } cases[] = {
        {"Logo\\Missing.avi", false, openCaption, "\xc6\xc4\xc0\xcf\xbf\xad\xb1\xe2 \xbd\xc7\xc6\xd0"},
        {"sound.avi", false, caption,
         "\xb9\xcc\xb5\xf0\xbe\xee \xbd\xba\xc6\xae\xb8\xb2 \xbf\xac\xb0\xe1\xbd\xc7\xc6\xd0"},
        {"Logo\\Intro.avi", true, caption, "\xc3\xca\xb1\xe2\xc8\xad \xbd\xc7\xc6\xd0" "1"},
    };
    for (const Case& c : cases) {
        // The decoder is not put back, so this case has to stay last in the table.
        if (c.nullDecoder) platform::InstallVideoDecoder(nullptr);
        std::unique_ptr<platform::VideoClip> clip;
        EXPECT_FALSE(OpenLogoClip(c.file, &clip)) << c.file;
        EXPECT_FALSE(clip);
        PlayLogoClip(c.file);
        const auto errors = platform::TakeRecordedErrors();
        // One error comes from the direct OpenLogoClip call and one from PlayLogoClip, so index 1
        // is what playing reports.
        ASSERT_EQ(errors.size(), 2u) << c.file;
        EXPECT_EQ(errors[1].caption, c.caption) << c.file;
        EXPECT_EQ(errors[1].text, c.text) << c.file;
    }
    // Not even the cleared screen was shown, so opening has to succeed before the screen is
    // touched.
    EXPECT_TRUE(target.pictures.empty());
    EXPECT_TRUE(audio->voiceLoads.empty());
}

TEST_F(LogoClipTest, ShowingNeedsAClipAndAScreen) {
    EXPECT_FALSE(ShowLogoClip(nullptr));
    std::unique_ptr<platform::VideoClip> clip;
    ASSERT_TRUE(OpenLogoClip("Logo\\Intro.avi", &clip));
    // The clip is opened first and stays valid, so the missing screen alone makes the second call
    // fail. TearDown releases the device again, so a repeated Release has to be harmless.
    g_GraphicsDevice.Release();
    EXPECT_FALSE(ShowLogoClip(clip.get()));
    const auto errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].text, "GetMediaStream() \xbd\xc7\xc6\xd0");
    EXPECT_EQ(errors[1].text, "GetSurface() \xbd\xc7\xc6\xd0");
    EXPECT_TRUE(target.pictures.empty());
}

}  // namespace
