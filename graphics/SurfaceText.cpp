/*
 * Points text and sprite drawing at an off-screen surface. TextSurfaceOf passes on the surface's
 * own pixel pointer, so its result must not outlive those pixels. The scope saves the current lock
 * and both clips, and its destructor puts them back.
 */
#include "graphics/SurfaceText.h"

platform::TextSurface TextSurfaceOf(CSurface16& surface, CGraphics& graphics) {
    const SI32 format = graphics.Device().GetPixelFormat() == PIXELFORMAT_555 ? 2 : 1;
    return platform::TextSurface{surface.GetPixels(), surface.GetWidth(), surface.GetHeight(), surface.GetPitch(),
                                 format};
}

// Members initialise in declaration order, so the old lock and clips are read before LockSurface
// changes the device.
CSurfaceDrawScope::CSurfaceDrawScope(CGraphics& graphics, CSurface16* surface)
    : m_graphics(graphics),
      m_surface(surface),
      m_previous(graphics.Device().GetLockedSurface()),
      m_deviceClip(graphics.Device().GetClipArea()),
      m_sprClip(graphics.SprClip),
      m_locked(graphics.Device().LockSurface(surface) == 1) {
    if (m_locked) {
        // Inclusive edges: a width of 200 gives right = 199.
        const sClipRect whole{0, 0, surface->GetWidth() - 1, surface->GetHeight() - 1};
        m_graphics.Device().SetClipArea(whole.left, whole.top, whole.right, whole.bottom);
        m_graphics.SprClip = whole;
    }
}

CSurfaceDrawScope::~CSurfaceDrawScope() {
    CGraphicsDevice& device = m_graphics.Device();
    if (m_locked) device.UnlockSurface(m_surface);
    if (m_previous) device.LockSurface(m_previous);
    device.SetClipArea(m_deviceClip.left, m_deviceClip.top, m_deviceClip.right, m_deviceClip.bottom);
    m_graphics.SprClip = m_sprClip;
}
