#pragma once
// The drawing interface every subsystem calls: sprite loading and freeing, and sprite drawing onto
// the device's locked surface. Frames wholly inside the sprite clip rectangle take the unclipped
// blitters; the others are clipped against the device clip rectangle.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"
#include "platform/PresentTarget.h"

class CGraphics {
public:
    explicit CGraphics(CGraphicsDevice& device) : m_device(device) {}

    // The client's start: the device over the present target, full screen or in a window of the
    // display size (0 takes the surface size), with a back buffer of the surface size; then the
    // tables, one palette slot loaded from pal\Tharnel.pal, and the sprite clip over the surface.
    // The screen mode is not used. 0 after reporting "Display Error" when the device cannot be made.
    SI32 InitGraphics(platform::PresentTarget* target, SI32 screenMode, CSurface16** backBuffer,
                      SI32 surfaceWidth, SI32 surfaceHeight, SI32 fullScreen, SI32 displayWidth,
                      SI32 displayHeight, SI32 nonExclusive);
    // The headless start: the device draws into a memory back buffer of the screen size, with the
    // tables built and one zeroed palette slot; the sprite clip rectangle covers it.
    bool InitMemory(SI32 width, SI32 height, SI32 pixelFormat);

    // Shows the frame through the device (see CGraphicsDevice::Flip).
    void Flip(CSurface16* backBuffer, SI32 width, SI32 height, SI32 destX, SI32 destY, SI32 sourceX,
              SI32 sourceY, bool waitVerticalBlank, SI32 displayWidth, SI32 displayHeight, SI32 overlayShown,
              const sScreenRect* overlay, SI32 nonExclusive);
    // Memory surfaces are never lost and the desktop's mode is never changed, so these change
    // nothing. SetDisplayModeAgain keeps its condition: 1 when the device has a width, a height and
    // a depth (a mode to set again, which is the desktop's own), else 0.
    void RestoreSurfaces() {}
    void RestoreDisplayMode() {}
    SI32 SetDisplayModeAgain() const;

    // An off-screen surface without a colour key.
    SI32 CreateOffScreen(std::unique_ptr<CSurface16>& surface, SI32 width, SI32 height) {
        return m_device.CreateOffScreen(surface, width, height, false, 0);
    }

    bool LoadSpr(const char* fileName, CSprFile* spr);
    bool LoadSprFromMemory(const void* image, size_t length, CSprFile* spr);
    // Frees the image data and zeroes the sprite when it holds data; 1 always.
    SI32 FreeSpr(CSprFile* spr);

    void PutSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    // Translucent: the sprite weighted by level (0..16), the screen by 16 - level.
    void PutSprAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror);

    SI32 GetScreenWidth() const { return m_screenWidth; }
    SI32 GetScreenHeight() const { return m_screenHeight; }
    void SetScreenWidth(SI32 width) { m_screenWidth = width; }
    void SetScreenHeight(SI32 height) { m_screenHeight = height; }
    void ResetClipArea();
    sClipRect SprClip;  // inclusive

    CGraphicsDevice& Device() { return m_device; }

    // ---- Run-length images and primitives (graphics/EncBuffer.cpp, graphics/Primitives.cpp) ----
    // An image (graphics/EncBuffer.h) with its top-left corner at (x, y): the device's plain draw
    // when it lies wholly inside the device clip rectangle, the clipped draw otherwise. The image is
    // read no further than lengthBytes.
    void PutEncBuffer(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes, UI16 key);
    // Translucent: the image weighted by level (0..16), the screen by 16 - level.
    void PutEncBufferAlpha(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                           SI32 level, UI16 key);
    // The device's primitives with a palette index (its low 8 bits) translated through the current
    // palette, which is slot 0 between sprite draws.
    void FillBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color);
    void DrawBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color);
    void DrawLine(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 color);

private:
    bool EncInsideClip(SI32 x, SI32 y, SI32 width, SI32 height) const;
    UI16 PaletteColor(SI32 color) const;

    // The frame's bytes with the sprite's palette made current; null when nothing is to be drawn.
    const UI8* BeginFrame(const CSprFile* spr, SI32 frame, size_t* length);
    void EndFrame(const CSprFile* spr);
    bool InsideSprClip(const CSprFile* spr, SI32 x, SI32 y) const;

    CGraphicsDevice& m_device;
    SI32 m_screenWidth = 0;
    SI32 m_screenHeight = 0;
};

extern CGraphics g_Graphics;
