// Filled boxes, box outlines and lines on the locked surface.
#include "graphics/Primitives.h"

#include <algorithm>

#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/PixelSnapshot.h"

void CGraphicsDevice::FillBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color) {
    // With a snapshot open the call is written down with its unclipped corners and drawn at the
    // close, so nothing may touch the surface before this test.
    if (Deferred(DEFER_FILLBOX, x1, y1, x2, y2, nullptr, 0, color)) return;
    CSurface16* surface = DrawTarget();
    if (!surface || x2 < x1 || y2 < y1) return;
    const sClipRect clip = ClipOnSurface(*surface, true);
    // Both corners are inclusive. A box wholly outside is dropped before clamping, because
    // clamping it would turn its corners round and give fill_n a wrong count. A box from x -5 to 9
    // under a clip starting at 0 becomes 0 to 9, ten pixels a row.
    if (x1 > clip.right || x2 < clip.left || y1 > clip.bottom || y2 < clip.top) return;
    x1 = std::max(x1, clip.left);
    y1 = std::max(y1, clip.top);
    x2 = std::min(x2, clip.right);
    y2 = std::min(y2, clip.bottom);
    // GetPitch counts bytes and a pixel takes two, so half of it is the step from row to row.
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    for (SI32 y = y1; y <= y2; ++y) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitch + x1, x2 - x1 + 1, color);
}

void CGraphicsDevice::DrawBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color) {
    if (Deferred(DEFER_DRAWBOX, x1, y1, x2, y2, nullptr, 0, color)) return;
    CSurface16* surface = DrawTarget();
    if (!surface) return;
    const sClipRect clip = ClipOnSurface(*surface, true);
    // The corners stay unclamped here: a clamped edge would show up along the clip border instead
    // of vanishing.
    if (x1 > clip.right || x2 < clip.left || y1 > clip.bottom || y2 < clip.top) return;
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    // each edge only when it lies within the clip, and only its part inside
    auto row = [&](SI32 y) {
        if (y < clip.top || y > clip.bottom) return;
        const SI32 from = std::max(x1, clip.left), to = std::min(x2, clip.right);
        if (from <= to) std::fill_n(pixels + static_cast<ptrdiff_t>(y) * pitch + from, to - from + 1, color);
    };
    auto column = [&](SI32 x) {
        if (x < clip.left || x > clip.right) return;
        const SI32 from = std::max(y1, clip.top), to = std::min(y2, clip.bottom);
        for (SI32 y = from; y <= to; ++y) pixels[static_cast<ptrdiff_t>(y) * pitch + x] = color;
    };
    // The corner pixels are written twice, which changes nothing because the colour is stored and
    // not blended.
    row(y1);
    row(y2);
    column(x1);
    column(x2);
}

void CGraphicsDevice::DrawLine(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color) {
    if (Deferred(DEFER_DRAWLINE, x1, y1, x2, y2, nullptr, 0, color)) return;
    CSurface16* surface = DrawTarget();
    if (!surface) return;
    const sClipRect clip = ClipOnSurface(*surface, true);
    // lines are never cut: one end outside the clip and nothing is drawn
    const SI32 left = std::min(x1, x2), right = std::max(x1, x2);
    const SI32 top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left < clip.left || right > clip.right || top < clip.top || bottom > clip.bottom) return;
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    // The walk never leaves the box spanned by the two ends, so the test above covers every
    // plotted pixel. From (0,0) to (3,0) it plots x = 0, 0, 1, 2, 3.
    WalkLine(x1, y1, x2, y2, [&](SI32 x, SI32 y) { pixels[static_cast<ptrdiff_t>(y) * pitch + x] = color; });
}

// Only the low 8 bits select the entry, so 261 reads entry 5; without a current palette the colour
// is 0. The lookup comes before the device call, so an open snapshot writes down the final 16-bit
// colour and not the index.
UI16 CGraphics::PaletteColor(SI32 color) const {
    const UI16* palette = m_device.GetCurrentPalette();
    return palette ? palette[color & 0xFF] : 0;
}

void CGraphics::FillBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color) {
    m_device.FillBox(x1, y1, x2, y2, PaletteColor(color));
}

void CGraphics::DrawBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color) {
    m_device.DrawBox(x1, y1, x2, y2, PaletteColor(color));
}

void CGraphics::DrawLine(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color) {
    m_device.DrawLine(x1, y1, x2, y2, PaletteColor(color));
}
