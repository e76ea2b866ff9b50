#pragma once
// Where finished frames go: the window's picture. The game draws into 16-bit memory surfaces and
// hands the visible part to a present target, which copies it and shows it. The real back-end is
// platform::Presenter (platform_present, SDL2); NullPresentTarget shows nothing, for tests and
// headless runs.
#include <cstdint>

namespace platform {

enum : int {
    PRESENT_FORMAT_565 = 1,
    PRESENT_FORMAT_555 = 2,
};

// One rectangle of the picture: width x height pixels at (x, y), copied from pixels (the first
// source pixel of the rectangle), whose rows lie pitchBytes apart.
struct PresentCopy {
    const uint16_t* pixels = nullptr;
    int pitchBytes = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class PresentTarget {
public:
    virtual ~PresentTarget() = default;
    // Makes the picture width x height; full screen covers the desktop and scales the picture to
    // it. False when the target cannot show frames.
    virtual bool Open(int width, int height, bool fullScreen) = 0;
    virtual void Close() = 0;
    // The pixel layout the target takes (PRESENT_FORMAT_*).
    virtual int PixelFormat() const = 0;
    // Copies the rectangles into the picture (parts outside it are dropped) and shows the whole
    // picture; what no rectangle covers keeps the previous frame. False when nothing was shown
    // (not open, or the window is minimised).
    virtual bool Present(const PresentCopy* copies, int count) = 0;
};

// Where the picture shows in a window's drawing area: scaled to fit it whole with its shape kept,
// centred. The presenter draws it there and the window turns pointer positions back into picture
// pixels through the same rectangle, so a point is taken where it is drawn.
struct PictureRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const PictureRect&) const = default;
};
PictureRect FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);
// The picture's pixel under a point of the area (outside the picture's rectangle it lies outside
// the picture).
void AreaPointToPicture(const PictureRect& shown, int pictureWidth, int pictureHeight, int& x, int& y);

// The size of the picture a window shows, kept on the SDL window under this name by the presenter.
struct PictureSize {
    int width = 0;
    int height = 0;
};
inline constexpr char kPictureSizeData[] = "vardun.picture";

class NullPresentTarget : public PresentTarget {
public:
    bool Open(int width, int height, bool fullScreen) override;
    void Close() override { m_open = false; }
    int PixelFormat() const override { return PRESENT_FORMAT_565; }
    // Shows nothing; keeps the part of the picture the last frame's rectangles covered.
    bool Present(const PresentCopy* copies, int count) override;

    // The picture's size as opened, and the bounds of what the last frame covered of it.
    PictureSize Picture() const { return {m_width, m_height}; }
    PictureRect LastCovered() const { return m_covered; }

private:
    bool m_open = false;
    int m_width = 0;
    int m_height = 0;
    PictureRect m_covered;
};

}  // namespace platform
