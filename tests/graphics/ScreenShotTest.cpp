/*
 * Captures the back buffer to JPEG files in a temporary folder and checks the names, the folders,
 * the picture and the logged failures. The fixture freezes the local time, installs the JPEG
 * writer and paints a known picture; Make sets the client area and map origin the fake host
 * reports and builds a CScreenShot on the device. The writer, the fake time and the host's answers
 * are shared state, so a later Make or View also changes what an earlier CScreenShot captures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "graphics/CGraphicsDevice.h"
#include "graphics/CScreenShot.h"
#include "platform/JpegWriter.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"
#include "platform/TurboJpegWriter.h"
#include "tests/support/FakeGraphicsHost.h"
#include "tests/support/GameFolder.h"
#include "tests/support/JpegDecode.h"
#include "tests/support/TestMainObject.h"

namespace {

// The visible part starts 80 columns and 40 rows into this surface, which leaves 880 columns for a
// client area at origin 0.
constexpr SI32 kSurfaceWidth = 960;
constexpr SI32 kSurfaceHeight = 680;

// Repeats the top bits in the low ones so that full scale stays full scale: 5-bit 31 gives 248 | 7
// = 255, and 6-bit 63 gives 252 | 3 = 255.
UI8 Expand(UI32 v, int bits) { return static_cast<UI8>(bits == 5 ? (v << 3) | (v >> 2) : (v << 2) | (v >> 4)); }

// The 8-bit channels a back-buffer pixel stands for.
void Channels(UI16 p, SI32 format, UI8 rgb[3]) {
    if (format == PIXELFORMAT_555) {
        rgb[0] = Expand((p >> 10) & 31, 5), rgb[1] = Expand((p >> 5) & 31, 5), rgb[2] = Expand(p & 31, 5);
    } else {
        rgb[0] = Expand(p >> 11, 5), rgb[1] = Expand((p >> 5) & 63, 6), rgb[2] = Expand(p & 31, 5);
    }
}

class ScreenShotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeDir("Config");
        platform::InstallJpegWriter(platform::MakeTurboJpegWriter());
        // The third field is the day of the week, so this is the 25th at 13:04:05.007, the stamp
        // 20091225_130405.007 in the names below.
        platform::SetFakeLocalTime(platform::SYSTEMTIME{2009, 12, 5, 25, 13, 4, 5, 7});
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT, ConstServiceArea_English);
        MakeDevice(PIXELFORMAT_565);
    }
    void TearDown() override {
        // The writer and the fake time are global and would otherwise carry over into the next
        // test.
        platform::InstallJpegWriter(nullptr);
        platform::ClearFakeLocalTime();
    }

    // A back buffer holding a smooth picture that still changes a lot over a few pixels.
    void MakeDevice(SI32 format) {
        device = std::make_unique<CGraphicsDevice>();
        ASSERT_TRUE(device->CreateMemory(kSurfaceWidth, kSurfaceHeight, format));
        CSurface16* back = device->GetBackBuffer();
        // The waves stay within 28..228, so no channel wraps in the cast to UI8. They repeat after
        // roughly 100 columns and 63 rows, which makes an offset of a few pixels measurable while
        // JPEG loss stays small.
        for (SI32 y = 0; y < kSurfaceHeight; ++y)
            for (SI32 x = 0; x < kSurfaceWidth; ++x)
                back->SetPixel(x, y,
                               device->MakeRGB(static_cast<UI8>(128 + 100 * std::sin(x / 16.0)),
                                               static_cast<UI8>(128 + 100 * std::cos(y / 10.0)),
                                               static_cast<UI8>(128 + 80 * std::sin((x + y) / 24.0))));
    }

    // The client area and the map view's origin the host answers from now on.
    void View(SI32 width, SI32 height, SI32 originX = 0, SI32 originY = 0) {
        // The sizes are captured by value because the host calls this after View has returned.
        host.getClientAreaSize = [width, height](SI32* w, SI32* h) {
            *w = width, *h = height;
            return true;
        };
        host.getMapViewOrigin = [originX, originY](SI32* x, SI32* y) { *x = originX, *y = originY; };
    }
    std::unique_ptr<CScreenShot> Make(SI32 width, SI32 height, SI32 originX = 0, SI32 originY = 0) {
        View(width, height, originX, originY);
        return std::make_unique<CScreenShot>(device.get());
    }

    // PSNR of the decoded file against the back buffer's area from (left, top).
    double Psnr(const testsupport::DecodedJpeg& got, SI32 left, SI32 top) const {
        // Compares at the 8-bit values the 16-bit pixels stand for, so only JPEG loss or a wrong
        // position lowers the result. Identical pictures give an mse of 0 and an infinite PSNR,
        // which still passes a lower bound.
        const CSurface16* back = device->GetBackBuffer();
        double sum = 0;
        for (SI32 y = 0; y < got.height; ++y)
            for (SI32 x = 0; x < got.width; ++x) {
                UI8 want[3];
                Channels(back->GetPixel(left + x, top + y), device->GetPixelFormat(), want);
                for (int c = 0; c < 3; ++c) {
                    const double d = got.rgb[(static_cast<size_t>(y) * got.width + x) * 3 + c] - want[c];
                    sum += d * d;
                }
            }
        const double mse = sum / (3.0 * got.width * got.height);
        // 35 dB corresponds to a mean squared error of about 20.6, and 30 dB to 65.
        return 10 * std::log10(255.0 * 255.0 / mse);
    }

    std::string ErrorLog() const { return dir.Read("Config/ErrorLog.log"); }

    // Declared first and so destroyed last, after the objects that may still use the folder.
    testsupport::TempGameFolder dir;
    std::unique_ptr<testsupport::TestMainObject> main;
    std::unique_ptr<CGraphicsDevice> device;
    testsupport::FakeGraphicsHost host;
};

TEST_F(ScreenShotTest, TheFirstCaptureMakesTheFolderAndTheEditionNamesTheFile) {
    struct Case {
        UI32 area;
        const char* name;
    };
    const Case cases[] = {
        {ConstServiceArea_Japan, "Brisel(20091225_130405.007).jpg"},
        {ConstServiceArea_English, "Vardun(20091225_130405.007).jpg"},
        {ConstServiceArea_QZTChina, "Vardun(20091225_130405.007).jpg"},
        {ConstServiceArea_Europe, "Vardun(20091225_130405.007).jpg"},
        {ConstServiceArea_Korea, "(20091225_130405.007).jpg"},
        {ConstServiceArea_China, "(20091225_130405.007).jpg"},
        {ConstServiceArea_Taiwan, "(20091225_130405.007).jpg"},
        {ConstServiceArea_USA, "(20091225_130405.007).jpg"},
    };
    auto shot = Make(64, 48);
    // Constructing the object touches no disk; the path and the folder come with the first
    // Capture.
    EXPECT_STREQ(shot->GetFileName(), "");
    EXPECT_FALSE(dir.Exists("Screenshot"));
    for (const Case& c : cases) {
        // The same object serves all cases, so the area has to be read at each capture and not
        // kept from construction.
        main->uiServiceArea = c.area;
        ASSERT_TRUE(shot->Capture(nullptr)) << c.name;
        EXPECT_STREQ(shot->GetFolder(), "Screenshot\\");
        EXPECT_STREQ(shot->GetName(), c.name);
        EXPECT_EQ(std::string(shot->GetFileName()), std::string("Screenshot\\") + c.name);
        EXPECT_TRUE(dir.Exists(std::string("Screenshot/") + c.name));
        // The time is frozen and several areas share a name; a file left behind would give the
        // next case a _1 suffix.
        ASSERT_TRUE(platform::RemoveFile(shot->GetFileName()));
    }
    EXPECT_EQ(ErrorLog(), "");
}

TEST_F(ScreenShotTest, AFileNamedScreenshotMovesThePicturesToScreenshotUnderscore) {
    // A plain file occupies the folder's name, so the folder cannot be made there; the file must
    // survive unchanged.
    dir.Write("Screenshot", "not a folder");
    auto shot = Make(64, 48);
    ASSERT_TRUE(shot->Capture(nullptr));
    EXPECT_STREQ(shot->GetFolder(), "Screenshot_\\");
    EXPECT_TRUE(dir.Exists("Screenshot_/Vardun(20091225_130405.007).jpg"));
    EXPECT_EQ(dir.Read("Screenshot"), "not a folder");
}

TEST_F(ScreenShotTest, TwoCapturesInOneMillisecondGiveTwoFiles) {
    auto shot = Make(64, 48);
    ASSERT_TRUE(shot->Capture(nullptr));
    ASSERT_TRUE(shot->Capture(nullptr));
    EXPECT_STREQ(shot->GetName(), "Vardun(20091225_130405.007)_1.jpg");
    ASSERT_TRUE(shot->Capture(nullptr));
    EXPECT_STREQ(shot->GetName(), "Vardun(20091225_130405.007)_2.jpg");
    EXPECT_TRUE(dir.Exists("Screenshot/Vardun(20091225_130405.007).jpg"));
    EXPECT_TRUE(dir.Exists("Screenshot/Vardun(20091225_130405.007)_1.jpg"));
}

// 257 x 3 bytes is not a multiple of 4, so every row of the bitmap carries padding.
TEST_F(ScreenShotTest, ThePictureIsTheVisibleAreaFromItsTopLeftInBothPixelFormats) {
    for (SI32 format : {PIXELFORMAT_565, PIXELFORMAT_555}) {
        MakeDevice(format);
        // Origin (7, 3) plus the margin (80, 40) puts the picture's top left at (87, 43) of the
        // back buffer.
        auto shot = Make(257, 101, 7, 3);
        ASSERT_TRUE(shot->Capture(nullptr));
        const testsupport::DecodedJpeg got = testsupport::DecodeJpegFile(dir.Path() + "/" +
                                                                         platform::ResolvePath(shot->GetFileName()));
        ASSERT_TRUE(got.ok);
        EXPECT_EQ(got.width, 257);
        EXPECT_EQ(got.height, 101);
        // 4:1:1 keeps one colour sample for four columns, which the smooth test picture tolerates.
        EXPECT_EQ(got.subsampling, TJSAMP_411);
        EXPECT_GE(Psnr(got, 87, 43), 35.0) << format;
        // the same picture taken from the margin's corner would be far off
        EXPECT_LT(Psnr(got, 80, 40), 30.0) << format;
    }
}

TEST_F(ScreenShotTest, AFailedCaptureAnswersFalseAndIsLogged) {
    // the writer fails: the path of the attempt stays
    platform::InstallJpegWriter(nullptr);
    // Kept for the last failure below, where it captures with whatever view is set by then.
    auto shot = Make(64, 48);
    EXPECT_FALSE(shot->Capture(nullptr));
    EXPECT_STREQ(shot->GetFileName(), "Screenshot\\Vardun(20091225_130405.007).jpg");
    EXPECT_FALSE(dir.Exists("Screenshot/Vardun(20091225_130405.007).jpg"));
    platform::InstallJpegWriter(platform::MakeTurboJpegWriter());

    // a client area larger than the back buffer's visible part
    EXPECT_FALSE(Make(kSurfaceWidth - 80 + 1, 48)->Capture(nullptr));
    // 80 - 81 = -1, one column left of the back buffer.
    EXPECT_FALSE(Make(64, 48, -81, 0)->Capture(nullptr));
    // no client area, no device, no back buffer
    EXPECT_FALSE(Make(0, 48)->Capture(nullptr));
    host.getClientAreaSize = nullptr;  // the host cannot tell it
    EXPECT_FALSE(CScreenShot(nullptr).Capture(nullptr));
    CGraphicsDevice empty;
    // Gives a valid client area again, so this failure comes from the device without a back
    // buffer.
    View(64, 48);
    EXPECT_FALSE(CScreenShot(&empty).Capture(nullptr));
    // a folder given that does not exist
    EXPECT_FALSE(shot->Capture("NoSuchFolder"));
    // The folder named by the caller is not created, yet the attempted path can still be read.
    EXPECT_STREQ(shot->GetFileName(), "NoSuchFolder\\Vardun(20091225_130405.007).jpg");

    const std::string log = ErrorLog();
    size_t lines = 0;
    for (char c : log) lines += c == '\n';
    // One line for each failed Capture above: the writer, two areas outside, no client area, no
    // device, no back buffer and the missing folder.
    EXPECT_EQ(lines, 7u) << log;
    EXPECT_NE(log.find("CScreenShot::Capture: the JPEG file was not written [Screenshot\\Vardun("), std::string::npos);
    EXPECT_NE(log.find("the visible area lies outside the back buffer"), std::string::npos);
    EXPECT_NE(log.find("no client area"), std::string::npos);
    EXPECT_NE(log.find("the back buffer cannot be locked"), std::string::npos);
}

TEST_F(ScreenShotTest, AGivenFolderGetsItsBackslash) {
    dir.MakeDir("Shots");
    auto shot = Make(64, 48);
    ASSERT_TRUE(shot->Capture("Shots"));
    EXPECT_STREQ(shot->GetFolder(), "Shots\\");
    ASSERT_TRUE(shot->Capture("Shots\\"));
    // The backslash is not doubled, and the _1 shows that both captures went to the same folder.
    EXPECT_STREQ(shot->GetFileName(), "Shots\\Vardun(20091225_130405.007)_1.jpg");
    EXPECT_FALSE(dir.Exists("Screenshot"));
}

}  // namespace
