#pragma once
// Drawing text and sprites into an off-screen surface: the text canvas's view of a surface, and a
// scope that lets the blitters and the run-length encoder write a surface and then puts back the
// lock and the clip rectangles the frame drawing had.
#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "platform/TextCanvas.h"

// The surface in the device's pixel layout (5-6-5 before a device exists).
platform::TextSurface TextSurfaceOf(CSurface16& surface, CGraphics& graphics = g_Graphics);

class CSurfaceDrawScope {
public:
    // Locks the surface, with the device clip and the sprite clip over the whole of it.
    CSurfaceDrawScope(CGraphics& graphics, CSurface16* surface);
    ~CSurfaceDrawScope();
    CSurfaceDrawScope(const CSurfaceDrawScope&) = delete;
    CSurfaceDrawScope& operator=(const CSurfaceDrawScope&) = delete;
    bool IsLocked() const { return m_locked; }

private:
    CGraphics& m_graphics;
    CSurface16* m_surface;
    CSurface16* m_previous;
    sClipRect m_deviceClip;
    sClipRect m_sprClip;
    bool m_locked;
};
