// The SDL2 cursor device on a virtual X server: a cursor file's frames become colour cursors, and
// the X server's current cursor image (read back through XFixes) is the frame that is shown.
#include <gtest/gtest.h>

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <vector>

#include "platform/Cursor.h"
#include "platform/CursorSdl.h"
#include "tests/support/AniFixture.h"

using namespace testsupport;

namespace {

struct Shown {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<uint32_t> argb;
};

class SdlCursorUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint has to be set before SDL_Init, which chooses the video driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("cursor", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        // A second connection, apart from SDL's own, so the cursor is read as the server holds it.
        display = XOpenDisplay(nullptr);
        ASSERT_NE(display, nullptr);
        platform::SetCursorDevice(&device);
    }
    // GoogleTest calls this even when SetUp stopped at a failed assertion, so display and window
    // may be null. The device is taken out of use before SDL shuts down.
    void TearDown() override {
        platform::SetCursorDevice(nullptr);
        if (display) XCloseDisplay(display);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // The X server's cursor once it has the given size, within about two seconds.
    Shown WaitForCursor(int width, int height) {
        Shown s;
        for (int tries = 0; tries < 200; ++tries) {
            // The server shows a window's cursor while the pointer is over it, so the pointer is
            // put in the middle of the 64 by 64 window on every try.
            SDL_WarpMouseInWindow(window, 32, 32);
            SDL_PumpEvents();
            if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
                s.width = image->width;
                s.height = image->height;
                s.hotX = image->xhot;
                s.hotY = image->yhot;
                // XFixes delivers each pixel in an unsigned long, which can be 64 bits wide;
                // assign narrows them one by one, where a plain memory copy would go wrong.
                s.argb.assign(image->pixels, image->pixels + size_t(image->width) * image->height);
                XFree(image);
                if (s.width == width && s.height == height) return s;
            }
            SDL_Delay(10);
        }
        // When the size never came, the last image seen is returned and the caller's checks show
        // the difference.
        return s;
    }

    SDL_Window* window = nullptr;
    Display* display = nullptr;
    platform::SdlCursorDevice device;
};

}  // namespace

TEST_F(SdlCursorUnderX, FramesBecomeColourCursorsAndStepOnScreen) {
    AniFixture ani;
    // The two frames differ in colour and bit depth but not in size.
    IconImage red = SolidIcon(0xFF0000, 32, 5, 4), blue = SolidIcon(0x0000FF, 24, 5, 4);
    ani.icons = {IconFile(red), IconFile(blue)};
    ani.rate = 6;
    const AniBytes bytes = ani.Bytes();
    platform::CursorAnimation animation;
    ASSERT_TRUE(platform::ParseCursorFile(bytes.data(), bytes.size(), &animation));
    auto cursor = platform::Cursor::FromAnimation(animation);
    ASSERT_NE(cursor, nullptr) << SDL_GetError();

    cursor->Restart(0);
    EXPECT_EQ(SDL_GetCursor(), cursor->GetHandle(0));
    Shown shown = WaitForCursor(5, 4);
    ASSERT_EQ(shown.width, 5);
    EXPECT_EQ(shown.hotX, 1);
    EXPECT_EQ(shown.hotY, 2);
    // Pixel 0 is the transparent corner, so the colour is read from pixel 1.
    EXPECT_EQ(shown.argb[1], 0xFFFF0000u);
    EXPECT_EQ(shown.argb[0] >> 24, 0u);  // the transparent corner

    cursor->Step(100);  // 6 jiffies later: the second frame
    EXPECT_EQ(SDL_GetCursor(), cursor->GetHandle(1));
    // Both frames are 5 by 4, so waiting for the size can return the red one again; the loop goes
    // on until the blue pixel arrives.
    for (int tries = 0; tries < 200 && shown.argb[1] != 0xFF0000FFu; ++tries) shown = WaitForCursor(5, 4);
    EXPECT_EQ(shown.argb[1], 0xFF0000FFu);
}

TEST_F(SdlCursorUnderX, AFrameThatDoesNotHoldItsPixelsMakesNoCursor) {
    platform::CursorFrame frame;
    frame.width = 4;
    frame.height = 4;
    // 4 by 4 needs 16 pixels and only 3 are there.
    frame.argb.assign(3, 0xFFFFFFFFu);
    EXPECT_EQ(device.CreateCursor(frame), nullptr);
    frame.width = 0;
    EXPECT_EQ(device.CreateCursor(frame), nullptr);
}
