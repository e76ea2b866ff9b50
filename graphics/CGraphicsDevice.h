#pragma once
// The graphics device: the back buffer and the surface the blitters write (the locked surface), the
// device clip rectangle, the pixel layout and the palettes, and the sprite-frame blitters. Drawing is
// software into plain 16-bit memory surfaces; presenting them is the window's business.
#include <array>
#include <cstddef>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/Surface16.h"

class CGraphicsDevice {
public:
    // A device drawing into a memory back buffer of the given size and pixel format (1 = 5-6-5,
    // 2 = 5-5-5). Allocates one zeroed palette slot. False for a bad size or format.
    bool CreateMemory(SI32 width, SI32 height, SI32 pixelFormat);
    void Release();

    SI32 GetPixelFormat() const { return m_pixelFormat; }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    CSurface16* GetBackBuffer() { return m_backBuffer.GetPixels() ? &m_backBuffer : nullptr; }

    // The surface that the blitters write; 0 for a null or empty surface (nothing kept).
    SI32 LockSurface(CSurface16* surface);
    void UnlockSurface(CSurface16* surface);
    SI32 LockBackBuffer() { return LockSurface(&m_backBuffer); }
    void UnlockBackBuffer() { UnlockSurface(&m_backBuffer); }
    CSurface16* GetLockedSurface() const { return m_locked; }

    void SetClipArea(SI32 left, SI32 top, SI32 right, SI32 bottom) { m_clip = {left, top, right, bottom}; }
    void ResetClipArea() { m_clip = {0, 0, m_width - 1, m_height - 1}; }
    const sClipRect& GetClipArea() const { return m_clip; }

    UI16 MakeRGB(UI8 r, UI8 g, UI8 b) const;

    // Palettes: slots of 256 entries in the device layout; the current palette is a slot or a
    // sprite's own palette.
    void AllocPalettes(SI32 count);
    void SetPalette(const UI16* source, SI32 slot);
    void SelectPalette(SI32 slot);
    void SetSprPalette(const UI16* palette) {
        if (palette) m_current = palette;
    }
    const UI16* GetCurrentPalette() const { return m_current; }

    // Sprite-frame blitters: (x, y) is the frame's top-left corner on the locked surface; the
    // encoded bytes are read no further than length. The plain forms test nothing per pixel; a frame
    // that does not lie wholly on the surface is cut to it instead. The clipped forms clip to the
    // device clip rectangle (never beyond the surface).
    void PutImage(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    // Translucent at a level of sixteenths (0 keeps the screen, 16 is a plain copy).
    void PutImageAlpha(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 level);
    void PutImageAlphaMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 level);
    void PutImageAlphaClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                           SI32 level);
    void PutImageAlphaClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                 SI32 level);

    // One pixel scaled to level/16 per channel, as the translucency tables hold it; a source at
    // level k plus a destination at 16 - k never carries between channels.
    UI16 ScaleLevel(UI16 pixel, SI32 level) const;

private:
    template <bool kMirror, bool kClip, class Op>
    void Blit(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, Op op);

    CSurface16 m_backBuffer;
    CSurface16* m_locked = nullptr;
    sClipRect m_clip;
    SI32 m_width = 0;
    SI32 m_height = 0;
    SI32 m_pixelFormat = 0;
    std::vector<std::array<UI16, 256>> m_palettes;
    const UI16* m_current = nullptr;
};

extern CGraphicsDevice g_GraphicsDevice;
