#pragma once
// The graphics device: the back buffer and the surface the blitters write (the locked surface), the
// device clip rectangle, the pixel layout, the palettes, the translucency, blend and colour tables,
// and the sprite-frame blitters. Drawing is software into plain 16-bit memory surfaces; a present
// target (platform/PresentTarget.h) shows the visible part of the back buffer.
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "graphics/Surface16.h"

class CDecodedFrames;
class CPixelSnapshot;
struct sSnapshotScreen;
struct sDecodedFrame;
namespace platform {
class PresentTarget;
}

// A screen rectangle with exclusive right and bottom edges, as window rectangles are given.
struct sScreenRect {
    SI32 left = 0;
    SI32 top = 0;
    SI32 right = 0;
    SI32 bottom = 0;
};

// The parts of a display of width x height that lie outside an overlay window: up to four strips
// (left, top, bottom, right; empty ones are left out). The overlay is cut to the display first. No
// overlay gives the whole display.
struct sOverlayStrips {
    SI32 count = 0;
    sScreenRect rect[4];
};
sOverlayStrips OverlayStrips(SI32 displayWidth, SI32 displayHeight, const sScreenRect* overlay);

constexpr SI32 TRANSLUCENCY_LEVELS = 17;  // 0..16 sixteenths
constexpr SI32 BLEND_TABLES = 10;         // 0..8 filled, 9 all zero
constexpr SI32 COLOR_MAP_SLOTS = 4;       // 0..2 built, 3 empty
constexpr SI32 BLEND_TABLE_SIZE = 32 * 32;

class CGraphicsDevice {
public:
    CGraphicsDevice();
    ~CGraphicsDevice();
    CGraphicsDevice(const CGraphicsDevice&) = delete;
    CGraphicsDevice& operator=(const CGraphicsDevice&) = delete;

    // Full screen over the desktop: the target's picture is the display size and the target chooses
    // the pixel layout. A surface size of 0 takes the display size. Only depth 16 is drawn. The
    // device's width and height are the display size with the non-exclusive flag, 0 without it.
    SI32 CreateFullScreen(platform::PresentTarget* target, SI32 displayWidth, SI32 displayHeight, SI32 depth,
                          SI32 surfaceWidth, SI32 surfaceHeight, SI32 nonExclusive);
    // A window of the given size; always drawn in 5-6-5.
    SI32 CreateWindowed(platform::PresentTarget* target, SI32 windowWidth, SI32 windowHeight, SI32 depth,
                        SI32 surfaceWidth, SI32 surfaceHeight);
    // Windowed or exclusive full screen with the surface as large as the display.
    SI32 Create(platform::PresentTarget* target, SI32 width, SI32 height, SI32 depth, SI32 windowed);
    // A device drawing into a memory back buffer of the given size and pixel format (1 = 5-6-5,
    // 2 = 5-5-5), shown nowhere. Allocates one zeroed palette slot. False for a bad size or format.
    bool CreateMemory(SI32 width, SI32 height, SI32 pixelFormat);
    // Closes the present target and frees the surfaces, the palettes and the tables. The target is
    // not owned: the program releases the device before it destroys the target.
    void Release();

    SI32 GetPixelFormat() const { return m_pixelFormat; }
    SI32 GetWidth() const { return m_width; }
    SI32 GetHeight() const { return m_height; }
    SI32 GetDepth() const { return m_depth; }
    SI32 IsWindowed() const { return m_windowed; }
    CSurface16* GetBackBuffer() { return m_backBuffer.GetPixels() ? &m_backBuffer : nullptr; }
    platform::PresentTarget* GetPresentTarget() const { return m_target; }

    // The surface that the blitters write; 0 for a null or empty surface (nothing kept). A second
    // lock replaces the first.
    SI32 LockSurface(CSurface16* surface);
    void UnlockSurface(CSurface16* surface);
    SI32 LockBackBuffer() { return LockSurface(&m_backBuffer); }
    void UnlockBackBuffer() { UnlockSurface(&m_backBuffer); }
    CSurface16* GetLockedSurface() const { return m_locked; }
    // First pixel and bytes per row of the surface locked last (kept after the unlock).
    UI16* GetSurfacePointer() const { return m_surfacePointer; }
    SI32 GetPitch() const { return m_pitch; }

    // A 16-bit surface of width x height (1..16384 each), with a colour key when asked. 1 and the
    // surface, or 0 and no surface.
    SI32 CreateOffScreen(std::unique_ptr<CSurface16>& surface, SI32 width, SI32 height, bool useColorKey,
                         UI16 colorKey);
    // Copies the source rectangle onto the destination rectangle, stretched or shrunk to it: each
    // destination pixel takes the source pixel its position maps to (no filtering, so the copy keeps
    // the pixel format). Rectangles have every edge included; pixels outside either surface are
    // neither read nor written. 0 for a missing surface or an empty rectangle, else 1.
    SI32 StretchBlit(CSurface16* dest, const sClipRect& destRect, const CSurface16* source,
                     const sClipRect& sourceRect);
    // Fill a whole surface (with 0, or with a colour); 0 for a null or empty surface.
    SI32 ClearSurface(CSurface16* surface);
    SI32 FillSurface(CSurface16* surface, UI16 color);

    void SetClipArea(SI32 left, SI32 top, SI32 right, SI32 bottom) { m_clip = {left, top, right, bottom}; }
    void ResetClipArea() { m_clip = {0, 0, m_width - 1, m_height - 1}; }
    const sClipRect& GetClipArea() const { return m_clip; }
    bool IsInsideClip(SI32 x1, SI32 y1, SI32 x2, SI32 y2) const {
        return x1 >= m_clip.left && x2 <= m_clip.right && y1 >= m_clip.top && y2 <= m_clip.bottom;
    }

    // While nonzero, drawing into the back buffer does nothing (other surfaces still take it).
    void SetDrawSuppress(SI32 value) { m_drawSuppress = value; }
    SI32 GetDrawSuppress() const { return m_drawSuppress; }

    // 8-bit channels to a pixel of the device format and back (the low bits come back zero).
    UI16 MakeRGB(UI8 r, UI8 g, UI8 b) const;
    void SplitRGB(UI16 pixel, UI8* r, UI8* g, UI8* b) const;

    // Shows the frame. Windowed: width x height from (sourceX, sourceY) of the back buffer at
    // (destX, destY) of the window. Full screen: the display from (sourceX, sourceY); with an overlay
    // shown (exclusive only) just the strips around it. Nothing without a back buffer or a target,
    // or while the window is minimised. The frame clock paces frames, so no wait for the vertical
    // blank is made.
    void Flip(CSurface16* backBuffer, SI32 width, SI32 height, SI32 destX, SI32 destY, SI32 sourceX,
              SI32 sourceY, bool waitVerticalBlank, SI32 displayWidth, SI32 displayHeight, SI32 overlayShown,
              const sScreenRect* overlay, SI32 nonExclusive);

    // Palettes: slots of 256 entries in the device layout; the current palette is a slot or a
    // sprite's own palette.
    void AllocPalettes(SI32 count);
    // Palette file blocks of 768 bytes to slots first, first + 1, ... as far as slots exist. 0 when
    // no slot is allocated, the file is missing or empty, or its size is not a multiple of 768.
    SI32 LoadPalette(const char* fileName, SI32 firstSlot);
    void SetPalette(const UI16* source, SI32 slot);
    void SelectPalette(SI32 slot);
    void SetSprPalette(const UI16* palette) {
        if (palette) m_current = palette;
    }
    const UI16* GetCurrentPalette() const { return m_current; }
    // The bytes about to be drawn are frame `frame` of the sprite loaded as loadId (0: of no loaded
    // sprite). While set, draws of exactly those bytes keep the frame decoded through the current
    // palette and copy from it afterwards.
    void SetFrameSource(UI64 loadId, SI32 frame, const UI8* data) {
        m_sourceId = loadId;
        m_sourceFrame = frame;
        m_sourceData = data;
    }
    size_t GetDecodedFrameCount() const;
    // Sprite frames decoded since the device was made (a pass that finds all it draws adds none).
    UI64 GetFramesDecoded() const;
    size_t GetDecodedPixels() const;
    SI32 GetPaletteCount() const { return static_cast<SI32>(m_palettes.size()); }
    const UI16* GetPaletteSlot(SI32 slot) const;

    // The lookup tables, built for the current pixel format (each builder replaces its tables).
    void BuildTranslucencyTables();
    void BuildBlendTables();
    void BuildColorMaps();
    // Null out of range, and for translucency tables and colour maps not built. A translucency table
    // maps a pixel to the pixel scaled by level/16; entry (d * 32 + s) of a blend table combines a
    // destination and a source channel.
    const UI16* GetTranslucencyTable(SI32 level) const;
    const UI16* GetBlendTable(SI32 table) const;
    const UI16* GetColorMap(SI32 map) const;
    // A source pixel blended onto a destination pixel, channel by channel, through a blend table
    // (in 5-6-5 the five high green bits; the lowest green bit comes out 0).
    UI16 BlendPixel(SI32 table, UI16 destination, UI16 source) const;

    // Sprite-frame blitters: (x, y) is the frame's top-left corner on the locked surface; the
    // encoded bytes are read no further than length. The plain forms test nothing per pixel; a frame
    // that does not lie wholly on the surface is cut to it instead. The clipped forms clip to the
    // device clip rectangle (never beyond the surface).
    void PutImage(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutImageClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    // Translucent at a level of sixteenths (0 keeps the screen, 16 is a plain copy), through the
    // translucency tables; nothing is drawn before they are built.
    void PutImageAlpha(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 level);
    void PutImageAlphaMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 level);
    void PutImageAlphaClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                           SI32 level);
    void PutImageAlphaClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                 SI32 level);

    // Blended through blend table t (5 lighten, 6 screen, 7 add, 8 multiply; 0..9 accepted).
    void PutImageBlend(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 table);
    void PutImageBlendMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 table);
    void PutImageBlendClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                           SI32 table);
    void PutImageBlendClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                 SI32 table);
    // Recoloured through colour map 0..2; nothing for a map that is not built.
    void PutImageColorMap(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 map);
    void PutImageColorMapMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                SI32 map);
    void PutImageColorMapClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                              SI32 map);
    void PutImageColorMapClipMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                    SI32 map);
    // A shadow: each palette index is a darkness, the screen keeps (16 - index / 16) sixteenths.
    void PutImageShade(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);

    // Literal-run frames (never mirrored): copy, translucent at a level, blended through a table.
    void PutLiteral(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutLiteralClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height);
    void PutLiteralAlpha(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 level);
    void PutLiteralAlphaClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 level);
    void PutLiteralBlend(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 table);
    void PutLiteralBlendClip(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 table);

    // Rotated by angle degrees about the frame's centre and scaled, clipped to the device clip
    // rectangle. The frame is expanded into the work buffer first, so frames wider than 1,024 or
    // higher than 768 are not drawn; nor is anything for a scale that is not a positive finite
    // number below 32,768 or an angle that is not finite. The draw-suppress flag does not apply.
    void PutImageRotate(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, float angle,
                        float scale);
    void PutImageRotateMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                              float angle, float scale);
    void PutImageRotateAlpha(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                             SI32 level, float angle, float scale);
    void PutImageRotateAlphaMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height,
                                   SI32 level, float angle, float scale);

    // The palette index at column x, row y of a frame as stored, or as drawn mirrored; 254 where it is
    // transparent, outside the frame, or past the end of the data.
    SI32 TestImagePixel(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height) const;
    SI32 TestImagePixelMirror(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height) const;

    // The rule the translucency tables are built from: one pixel scaled to level/16 per channel. A
    // source at level k plus a destination at 16 - k never carries between channels.
    UI16 ScaleLevel(UI16 pixel, SI32 level) const;

    // ---- Run-length images and primitives (graphics/EncBuffer.cpp, graphics/Primitives.cpp) ----
    // Encodes the width x height pixels at the top-left of the locked surface into `words`, which
    // holds capacityBytes (EncBufferCapacity gives enough for any image of the size). Pixels beyond
    // the locked surface are taken as transparent. Returns the length in bytes, also stored in
    // *length; 0, and an empty image, without a locked surface, for a size below 1, or when the
    // image does not fit the capacity (nothing is written past it). The key must not be a count
    // that a row can produce (0x7111 is far above any width).
    SI32 MakeEncBuffer(UI16* words, size_t capacityBytes, SI32 width, SI32 height, UI16 key, SI32* length);
    // The same for the rows from `top` on: the encoding of those rows within a whole image.
    SI32 MakeEncBufferRows(UI16* words, size_t capacityBytes, SI32 width, SI32 top, SI32 rows, UI16 key,
                           SI32* length);
    // Draw a run-length image with its top-left corner at (x, y), reading no further than
    // lengthBytes. The plain forms are for images wholly inside the clip rectangle and test nothing
    // per pixel (an image not wholly on the surface is cut to it); the clipped forms write only
    // inside the device clip rectangle. Translucent: the image weighted by level (0..16), the screen
    // by 16 - level.
    void PutEncBuffer(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes, UI16 key);
    void PutEncBufferClip(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                          UI16 key);
    void PutEncBufferAlpha(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                           SI32 level, UI16 key);
    void PutEncBufferAlphaClip(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes,
                               SI32 level, UI16 key);
    // Corners inclusive, a ready pixel of the device format. The box and the outline are cut to the
    // clip rectangle (the outline loses the edges that lie outside it); a line is drawn only when
    // both ends lie inside it.
    void FillBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color);
    void DrawBox(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color);
    void DrawLine(SI32 x1, SI32 y1, SI32 x2, SI32 y2, UI16 color);

    // ---- Kept pixels (graphics/PixelSnapshot.cpp) ----
    // Until EndSnapshot, back-buffer draws are written down into the snapshot; the close pastes its
    // kept pixels when the list and the screen under it are unchanged, else draws the list and keeps
    // it. Snapshots do not nest (a second begin is ignored). Anything that would read the back
    // buffer or change what a written-down draw reads draws the list first (FlushSnapshot), and the
    // rest of that snapshot draws at once and keeps nothing.
    void BeginSnapshot(CPixelSnapshot* snapshot);
    void EndSnapshot();
    bool IsSnapshotOpen() const { return m_snapshot != nullptr; }
    void FlushSnapshot();
    // Pastes the snapshot's kept pixels, with no draw made or written down, when its key equals the
    // kept one and the screen, the tables, the palettes and the pixels under it are unchanged.
    bool PasteKept(CPixelSnapshot* snapshot);

    static constexpr SI32 kRotateBufferWidth = 1024;
    static constexpr SI32 kRotateBufferHeight = 768;

private:
    // True when the call was written down into the open snapshot (and is not to be drawn now).
    bool Defer(SI32 call, SI32 x, SI32 y, SI32 width, SI32 height, const void* data, size_t length, SI32 param,
               UI16 key = 0);
    bool Deferred(SI32 call, SI32 x, SI32 y, SI32 width, SI32 height, const void* data, size_t length,
                  SI32 param = 0, UI16 key = 0) {
        return m_snapshot && Defer(call, x, y, width, height, data, length, param, key);
    }
    void ReplaySnapshot(CPixelSnapshot& snapshot);
    sSnapshotScreen SnapshotScreen() const;

    // -- run-length images and primitives --
    // The locked surface when drawing into it is allowed now (not suppressed), else null.
    CSurface16* DrawTarget() const;
    // The clip rectangle cut to the locked surface.
    sClipRect ClipOnSurface(const CSurface16& surface, bool useClip) const;
    template <class Op>
    void DrawEnc(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes, UI16 key,
                 bool useClip, Op op);
    void DrawEncAlpha(SI32 x, SI32 y, SI32 width, SI32 height, const UI16* image, size_t lengthBytes, SI32 level,
                      UI16 key, bool useClip);

    // Clears everything and opens the target; the common first steps of the two creations.
    bool BeginCreate(platform::PresentTarget* target, SI32 width, SI32 height, SI32 depth, bool fullScreen);
    // Makes the back buffer and finishes: sizes, windowed flag, one lock, the clip rectangle.
    SI32 FinishCreate(SI32 surfaceWidth, SI32 surfaceHeight, SI32 width, SI32 height, SI32 windowed);
    // The one frame blitter: decodes the rows (run-only, or literal-run) and writes op(palette
    // pixel, index, screen pixel) for every opaque pixel that lands on the surface.
    template <bool kMirror, bool kClip, bool kLiteral, class Op>
    void Blit(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, Op op);
    // The decoded frame of the bytes when they are the frame source's, else null.
    template <bool kLiteral, bool kMirror>
    const sDecodedFrame* Decoded(const UI8* data, size_t length, SI32 width, SI32 height, const UI16* palette);
    template <bool kMirror, bool kClip, bool kLiteral>
    void BlitAlpha(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 level);
    template <bool kMirror, bool kClip, bool kLiteral>
    void BlitBlend(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 table);
    template <bool kMirror, bool kClip>
    void BlitColorMap(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, SI32 map);
    template <bool kMirror, class Op>
    void Rotate(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, float angle, float scale,
                Op op);
    template <bool kMirror>
    SI32 TestPixel(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height) const;

    CSurface16 m_backBuffer;
    platform::PresentTarget* m_target = nullptr;
    CSurface16* m_locked = nullptr;
    UI16* m_surfacePointer = nullptr;
    SI32 m_pitch = 0;
    SI32 m_drawSuppress = 0;
    SI32 m_windowed = 0;
    sClipRect m_clip;
    SI32 m_width = 0;
    SI32 m_height = 0;
    SI32 m_depth = 0;
    SI32 m_pixelFormat = 0;
    std::unique_ptr<UI16[]> m_translucency[TRANSLUCENCY_LEVELS];
    std::unique_ptr<UI16[]> m_colorMaps[COLOR_MAP_SLOTS];
    UI16 m_blend[BLEND_TABLES][BLEND_TABLE_SIZE] = {};
    std::vector<std::array<UI16, 256>> m_palettes;
    const UI16* m_current = nullptr;
    UI32 m_paletteGeneration = 0;  // counts rewrites of the palette slots
    UI64 m_sourceId = 0;
    SI32 m_sourceFrame = 0;
    const UI8* m_sourceData = nullptr;
    std::unique_ptr<CDecodedFrames> m_decoded;
    CPixelSnapshot* m_snapshot = nullptr;
    UI32 m_tablesGeneration = 0;  // counts rebuilds of the lookup tables
    // Palette indexes of the frame being rotated; made on the first rotation and kept.
    std::unique_ptr<UI8[]> m_rotateBuffer;
};

extern CGraphicsDevice g_GraphicsDevice;
