// Runs under a virtual X server (see tests/CMakeLists.txt): opens a real window, presents a back
// buffer through the presenter and reads the window's pixels back from the X server.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Presenter.h"

namespace {

constexpr int kWindowW = 800, kWindowH = 600;
constexpr int kBackW = 960, kBackH = 680;

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The 5-6-5 channels widened to 8 bits by repeating their high bits.
void Expand565(uint16_t p, int& r, int& g, int& b) {
    const int r5 = p >> 11, g6 = (p >> 5) & 63, b5 = p & 31;
    r = (r5 << 3) | (r5 >> 2);
    g = (g6 << 2) | (g6 >> 4);
    b = (b5 << 3) | (b5 >> 2);
}

// Bits of an X image pixel under a channel mask, scaled to 8 bits.
int Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    unsigned long v = (pixel & mask) >> shift, top = mask >> shift;
    return static_cast<int>(v * 255 / top);
}

class PresenterUnderX : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("present", 0, 0, kWindowW, kWindowH, SDL_WINDOW_SHOWN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        XSetErrorHandler(IgnoreXErrors);  // reading a window not yet mapped fails quietly
        back.resize(static_cast<size_t>(kBackW) * kBackH);
        for (int y = 0; y < kBackH; ++y)
            for (int x = 0; x < kBackW; ++x) {
                uint32_t h = static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 40503u;
                back[static_cast<size_t>(y) * kBackW + x] = static_cast<uint16_t>(h ^ (h >> 16));
            }
    }
    void TearDown() override {
        presenter.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Presents the visible area that starts at (80 + ox, 40 + oy).
    bool PresentFrom(int ox, int oy) {
        platform::PresentCopy copy;
        copy.pixels = back.data() + static_cast<size_t>(40 + oy) * kBackW + 80 + ox;
        copy.pitchBytes = kBackW * 2;
        copy.width = kWindowW;
        copy.height = kWindowH;
        return presenter->Present(&copy, 1);
    }

    // The first pixel of the window that differs from the back buffer at (80 + ox, 40 + oy) by more
    // than 4 in a channel; empty when all agree.
    std::string Mismatch(int ox, int oy) {
        // asked each time: making the renderer may replace the window's X window
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return "not an X window";
        Display* display = info.info.x11.display;
        XSync(display, False);
        XImage* image = XGetImage(display, info.info.x11.window, 0, 0, kWindowW, kWindowH, AllPlanes, ZPixmap);
        if (!image) return "window not readable";
        std::string out;
        int wrong = 0;
        for (int y = 0; y < kWindowH; ++y) {
            for (int x = 0; x < kWindowW; ++x) {
                unsigned long px = XGetPixel(image, x, y);
                int r, g, b;
                Expand565(back[static_cast<size_t>(40 + oy + y) * kBackW + 80 + ox + x], r, g, b);
                int gr = Channel(px, image->red_mask), gg = Channel(px, image->green_mask),
                    gb = Channel(px, image->blue_mask);
                if (std::abs(gr - r) > 4 || std::abs(gg - g) > 4 || std::abs(gb - b) > 4) {
                    if (wrong++ == 0) {
                        std::ostringstream s;
                        s << "pixel " << x << "," << y << " is " << gr << "," << gg << "," << gb << ", want " << r
                          << "," << g << "," << b;
                        out = s.str();
                    }
                }
            }
        }
        XDestroyImage(image);
        if (wrong) out += " (" + std::to_string(wrong) + " pixels differ)";
        return out;
    }

    // Pumps events for at most 2 s until the window is mapped, so that a frame is not lost.
    bool WaitUntilViewable() {
        const uint32_t start = SDL_GetTicks();
        do {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SysWMinfo info;
            SDL_VERSION(&info.version);
            XWindowAttributes a;
            if (SDL_GetWindowWMInfo(window, &info) &&
                XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) && a.map_state == IsViewable)
                return true;
            SDL_Delay(20);
        } while (SDL_GetTicks() - start < 2000);
        return false;
    }

    // Pumps events for at most 2 s until the window shows the expected area.
    std::string WaitForPicture(int ox, int oy) {
        std::string last;
        const uint32_t start = SDL_GetTicks();
        do {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            last = Mismatch(ox, oy);
            if (last.empty()) return last;
            SDL_Delay(20);
        } while (SDL_GetTicks() - start < 2000);
        return last;
    }

    SDL_Window* window = nullptr;
    std::vector<uint16_t> back;
    std::unique_ptr<platform::Presenter> presenter;
};

}  // namespace

TEST_F(PresenterUnderX, TheWindowShowsTheVisibleAreaOfTheBackBuffer) {
    presenter = std::make_unique<platform::Presenter>(window);
    ASSERT_TRUE(presenter->Open(kWindowW, kWindowH, false)) << SDL_GetError();
    EXPECT_EQ(presenter->PixelFormat(), platform::PRESENT_FORMAT_565);
    ASSERT_TRUE(WaitUntilViewable());

    ASSERT_TRUE(PresentFrom(0, 0));
    EXPECT_EQ(WaitForPicture(0, 0), "");
    ASSERT_TRUE(PresentFrom(7, 3));
    EXPECT_EQ(WaitForPicture(7, 3), "");
}

// A frame like the one on the screen is not drawn again, but a window that lost it gets it back.
TEST_F(PresenterUnderX, TheSameFrameIsDrawnAgainOnceTheWindowLostItsPicture) {
    presenter = std::make_unique<platform::Presenter>(window);
    ASSERT_TRUE(presenter->Open(kWindowW, kWindowH, false)) << SDL_GetError();
    ASSERT_TRUE(WaitUntilViewable());
    ASSERT_TRUE(PresentFrom(0, 0));
    ASSERT_EQ(WaitForPicture(0, 0), "");

    // hidden and shown again, the window has lost its picture and is told to draw it again
    SDL_HideWindow(window);
    SDL_ShowWindow(window);
    ASSERT_TRUE(WaitUntilViewable());
    const uint32_t start = SDL_GetTicks();
    std::string mismatch = "not presented";
    while (!mismatch.empty() && SDL_GetTicks() - start < 2000) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        ASSERT_TRUE(PresentFrom(0, 0));
        SDL_Delay(20);
        mismatch = Mismatch(0, 0);
    }
    EXPECT_EQ(mismatch, "");
}

TEST_F(PresenterUnderX, OpensFullScreenAndClosesBackToAWindow) {
    presenter = std::make_unique<platform::Presenter>(window);
    ASSERT_TRUE(presenter->Open(kWindowW, kWindowH, true)) << SDL_GetError();
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_TRUE(PresentFrom(0, 0));
    presenter->Close();
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    EXPECT_FALSE(PresentFrom(0, 0));  // closed: nothing shown
}

TEST(Presenter, NoWindowNoPicture) {
    platform::Presenter p(nullptr);
    EXPECT_FALSE(p.Open(800, 600, false));
    EXPECT_FALSE(p.Present(nullptr, 0));
    platform::NullPresentTarget null;
    EXPECT_TRUE(null.Open(800, 600, true));
    EXPECT_EQ(null.PixelFormat(), platform::PRESENT_FORMAT_565);
    EXPECT_FALSE(null.Present(nullptr, 0));
}
