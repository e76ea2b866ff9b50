#pragma once
// The drawing interface every subsystem calls: sprite loading and freeing, and sprite drawing onto
// the device's locked surface. Frames wholly inside the sprite clip rectangle take the unclipped
// blitters; the others are clipped against the device clip rectangle.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"

class CGraphics {
public:
    explicit CGraphics(CGraphicsDevice& device) : m_device(device) {}

    // The headless start-up: the device draws into a memory back buffer of the screen size; the
    // sprite clip rectangle covers it.
    bool InitMemory(SI32 width, SI32 height, SI32 pixelFormat);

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

private:
    // The frame's bytes with the sprite's palette made current; null when nothing is to be drawn.
    const UI8* BeginFrame(const CSprFile* spr, SI32 frame, size_t* length);
    void EndFrame(const CSprFile* spr);
    bool InsideSprClip(const CSprFile* spr, SI32 x, SI32 y) const;

    CGraphicsDevice& m_device;
    SI32 m_screenWidth = 0;
    SI32 m_screenHeight = 0;
};

extern CGraphics g_Graphics;
