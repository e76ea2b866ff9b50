#pragma once
// The drawing interface every subsystem calls: sprite loading and freeing, and sprite drawing onto
// the device's locked surface. Frames wholly inside the sprite clip rectangle take the unclipped
// blitters; the others are clipped against the device clip rectangle.
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"

// The sprite drawing calls of CGraphics, for a recorder that sees each call as it is made.
enum class eSprDraw : SI32 {
    Spr,
    Alpha,
    Half,
    Lighten,
    Screen,
    Add,
    Multiply,
    ColorTable,
    Shade,
    Number,
    Literal,
    Scaled,
    AlphaScaled,
};

// One drawing call with its arguments. image is the sprite (or, for other image kinds, whatever the
// call drew); frame is the first digit frame for Number. level: the translucency level (Alpha,
// AlphaScaled, Literal; 8 for Half), the map (ColorTable), else 0. mode: the literal kind; clip:
// the literal clip flag; number: the value of Number.
struct sSprDrawRecord {
    eSprDraw call = eSprDraw::Spr;
    const void* image = nullptr;
    SI32 frame = 0;
    SI32 x = 0;
    SI32 y = 0;
    bool mirror = false;
    SI32 level = 0;
    SI32 mode = 0;
    bool clip = false;
    SI64 number = 0;
    float angle = 0;
    float scale = 1;
};

// Told of every sprite drawing call before it draws (tests install one; nothing does in the game).
class ISprDrawRecorder {
public:
    virtual ~ISprDrawRecorder() = default;
    virtual void OnSprDraw(const sSprDrawRecord& record) = 0;
};

// A point that the opaque-pixel pickers found.
struct sSprPoint {
    SI32 x;
    SI32 y;
};
static_assert(sizeof(sSprPoint) == 8 && std::is_trivially_copyable_v<sSprPoint>);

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

    // Sprite drawing: (x, y) is the frame's top-left corner on the locked surface. Each call makes
    // the sprite's own palette current for version 400 (slot 0 otherwise) and leaves slot 0 current.
    // A frame wholly inside the sprite clip rectangle takes the unclipped blitter, any other the
    // clipped one. Null sprites, sprites without data and missing frames draw nothing.
    void PutSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    // Translucent: the sprite weighted by level (0..16), the screen by 16 - level.
    void PutSprAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror);
    void PutSprHalf(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    // Blend tables 5 (lighten), 6 (screen), 7 (add) and 8 (multiply).
    void PutSprLighten(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    void PutSprScreen(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    void PutSprAdd(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    void PutSprMultiply(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    // Through colour map 0 (brighten), 1 (darken) or 2 (blue tint); other maps draw nothing.
    void PutSprColorTable(const CSprFile* spr, SI32 x, SI32 y, SI32 map, SI32 frame, bool mirror);
    // A shadow, drawn only when the whole frame lies inside the sprite clip rectangle.
    void PutSprShade(const CSprFile* spr, SI32 x, SI32 y, SI32 frame);
    // The decimal digits of number, frame firstDigitFrame + d for digit d, side by side; the x just
    // right of the last digit. A negative number draws nothing and gives x.
    SI32 PutSprNumber(const CSprFile* spr, SI32 x, SI32 y, SI32 firstDigitFrame, SI64 number);
    // A literal-run frame: kind 1 copy, 6 screen, 7 multiply, 8 translucent at the level; other
    // kinds draw nothing. The clip flag, not the sprite clip, chooses the clipped blitter.
    void PutSprLiteral(const CSprFile* spr, SI32 x, SI32 y, SI32 kind, bool clip, SI32 frame, SI32 level);
    // Rotated (angle in degrees) and scaled when the angle is above 0 or the scale is not 1,
    // otherwise exactly PutSpr (PutSprAlpha).
    void PutSprScaled(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror, float angle, float scale);
    void PutSprAlphaScaled(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror, float angle,
                           float scale);
    // Unmirrored, rotated by the angle and zoomed; angle 0 and zoom 1 draw exactly as PutSpr.
    void PutSprRotateZoom(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, float angle, float zoom) {
        PutSprScaled(spr, x, y, frame, false, angle, zoom);
    }
    // The palette index at (x, y) of the frame as drawn (mirrored when asked); 254 where it is
    // transparent, outside the frame, or for a missing sprite or frame.
    SI32 TestSprPixel(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) const;
    // Random opaque pixels of a run-only frame (length bytes at data) drawn at (x, y): each opaque
    // pixel draws one game random number and is taken, while the list has room, when that number
    // is 0 modulo 200; the low form takes one in 100 and only from row 116 down. count is the list's
    // capacity on entry and the number of points on return; mirrored x is counted from the right.
    static void PickSprPixels(SI32 x, SI32 y, SI32 width, SI32 height, const UI8* data, size_t length,
                              SI32* count, sSprPoint* points, bool mirror);
    static void PickSprPixelsLow(SI32 x, SI32 y, SI32 width, SI32 height, const UI8* data, size_t length,
                                 SI32* count, sSprPoint* points, bool mirror);
    // No picture format is written here; kept so that callers get their answer.
    SI32 SavePcx(const char* /*fileName*/) const { return 1; }

    // A recorder told of every sprite drawing call (null for none); not owned.
    void SetDrawRecorder(ISprDrawRecorder* recorder) { m_recorder = recorder; }
    ISprDrawRecorder* GetDrawRecorder() const { return m_recorder; }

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
    void Record(const sSprDrawRecord& record) const {
        if (m_recorder) m_recorder->OnSprDraw(record);
    }
    // The draws behind the calls, without recording (PutSprNumber and the scaled calls use them).
    void DrawCopy(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror);
    void DrawAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror);
    void DrawBlend(const CSprFile* spr, SI32 x, SI32 y, SI32 table, SI32 frame, bool mirror);
    template <class Draw>
    void WithFrame(const CSprFile* spr, SI32 frame, Draw draw);

    CGraphicsDevice& m_device;
    SI32 m_screenWidth = 0;
    SI32 m_screenHeight = 0;
    ISprDrawRecorder* m_recorder = nullptr;
};

extern CGraphics g_Graphics;
