/*
 * Works out where a picture lies within a window area and maps points back to its pixels, and
 * provides a target that draws nothing. FitPicture gives the rectangle that AreaPointToPicture
 * reverses; NullPresentTarget just records the bounds of each frame's rectangles.
 */
#include "platform/PresentTarget.h"

#include <algorithm>
#include <cstdint>

namespace platform {

bool NullPresentTarget::Open(int width, int height, bool) {
    m_open = width > 0 && height > 0;
    m_width = m_open ? width : 0;
    m_height = m_open ? height : 0;
    m_covered = {};
    return m_open;
}

bool NullPresentTarget::Present(const PresentCopy* copies, int count) {
    // The box starts inside out, so a frame without a usable rectangle ends up empty.
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int i = 0; copies && i < count; ++i) {
        const PresentCopy& c = copies[i];
        if (c.width <= 0 || c.height <= 0) continue;
        left = std::min(left, std::max(c.x, 0));
        top = std::min(top, std::max(c.y, 0));
        right = std::max(right, std::min(c.x + c.width, m_width));
        bottom = std::max(bottom, std::min(c.y + c.height, m_height));
    }
    m_covered = left < right && top < bottom ? PictureRect{left, top, right - left, bottom - top} : PictureRect{};
    return false;
}

namespace {

// Floor division, so that points left of or above the picture stay outside it.
int FloorDiv(int64_t a, int64_t b) { return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b)); }

}  // namespace

PictureRect FitPicture(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return {};
    // the narrower of the two scales, in whole pixels
    PictureRect r;
    // Compares the two scales by cross-multiplying, without fractions. An 800 x 600 picture in a
    // 1920 x 1080 area fills the height: its width is 800 x 1080 / 600 = 1440 and x is 240.
    if (int64_t{areaWidth} * pictureHeight <= int64_t{areaHeight} * pictureWidth) {
        r.width = areaWidth;
        r.height = std::max(1, static_cast<int>(int64_t{pictureHeight} * areaWidth / pictureWidth));
    } else {
        r.height = areaHeight;
        r.width = std::max(1, static_cast<int>(int64_t{pictureWidth} * areaHeight / pictureHeight));
    }
    r.x = (areaWidth - r.width) / 2;
    r.y = (areaHeight - r.height) / 2;
    return r;
}

void AreaPointToPicture(const PictureRect& shown, int pictureWidth, int pictureHeight, int& x, int& y) {
    if (shown.width <= 0 || shown.height <= 0) return;
    // With that rectangle, x = 239 gives -800 / 1440, floored to -1; plain division would give 0,
    // a pixel inside.
    x = FloorDiv(int64_t{x - shown.x} * pictureWidth, shown.width);
    y = FloorDiv(int64_t{y - shown.y} * pictureHeight, shown.height);
}

}  // namespace platform
