/*
 * Draws sprites through the graphics device and keeps the screen size and the sprite clip area
 * that go with it. InitGraphics or InitMemory must succeed first, as they create the device's
 * surface and tables. A Put call hands a record of itself to Record, then WithFrame fetches the
 * frame, selects its palette, runs the device call and puts the palette back. SprClip, with
 * inclusive edges, decides in most draws whether the device's clipped or unclipped routine is
 * used. Further down, frames are read without drawing, to test one pixel or pick random ones.
 */
#include "graphics/CGraphics.h"

#include "platform/ErrorSink.h"
#include "platform/Random.h"

CGraphics g_Graphics(g_GraphicsDevice);

namespace {
constexpr char kPaletteFile[] = "pal\\Tharnel.pal";
}

SI32 CGraphics::InitGraphics(platform::PresentTarget* target, SI32, CSurface16** backBuffer, SI32 surfaceWidth,
                             SI32 surfaceHeight, SI32 fullScreen, SI32 displayWidth, SI32 displayHeight,
                             SI32 nonExclusive) {
    // Cleared first, so a caller whose display could not be made is left with null.
    if (backBuffer) *backBuffer = nullptr;
    // One missing display measure replaces both: a display of 800 x 0 with a 640 x 480 surface
    // becomes 640 x 480.
    if (displayWidth == 0 || displayHeight == 0) {
        displayWidth = surfaceWidth;
        displayHeight = surfaceHeight;
    }
    const SI32 made = fullScreen ? m_device.CreateFullScreen(target, displayWidth, displayHeight, 16, surfaceWidth,
                                                             surfaceHeight, nonExclusive)
                                 : m_device.CreateWindowed(target, displayWidth, displayHeight, 16, surfaceWidth,
                                                           surfaceHeight);
    if (!made) {
        platform::ShowError("Error", "Display Error");
        return 0;
    }
    CSurface16* surface = m_device.GetBackBuffer();
    if (backBuffer) *backBuffer = surface;
    // a surface size of 0 took the display size
    m_screenWidth = surface->GetWidth();
    m_screenHeight = surface->GetHeight();

    m_device.BuildTranslucencyTables();
    m_device.BuildBlendTables();
    m_device.BuildColorMaps();
    // The single slot, number 0, is the one BeginFrame and EndFrame select for sprites that bring
    // no palette.
    m_device.AllocPalettes(1);
    // Without the palette every sprite lacking its own draws black: say so once, and go on.
    if (!m_device.LoadPalette(kPaletteFile, 0)) platform::ShowError("Not LoadFromFile pal\\Tharnel.pal", "Error");

    // The edges are inclusive, hence the minus 1: a width of 800 gives 0 to 799.
    SprClip = {0, 0, m_screenWidth - 1, m_screenHeight - 1};
    return 1;
}

// Sets up the same tables and clip area as InitGraphics on a memory surface. It loads no palette
// file and shows no error box; failure is only returned.
bool CGraphics::InitMemory(SI32 width, SI32 height, SI32 pixelFormat) {
    if (!m_device.CreateMemory(width, height, pixelFormat)) return false;
    m_device.BuildTranslucencyTables();
    m_device.BuildBlendTables();
    m_device.BuildColorMaps();
    m_screenWidth = width;
    m_screenHeight = height;
    SprClip = {0, 0, width - 1, height - 1};
    return true;
}

void CGraphics::Flip(CSurface16* backBuffer, SI32 width, SI32 height, SI32 destX, SI32 destY, SI32 sourceX,
                     SI32 sourceY, bool waitVerticalBlank, SI32 displayWidth, SI32 displayHeight,
                     SI32 overlayShown, const sScreenRect* overlay, SI32 nonExclusive) {
    m_device.Flip(backBuffer, width, height, destX, destY, sourceX, sourceY, waitVerticalBlank, displayWidth,
                  displayHeight, overlayShown, overlay, nonExclusive);
}

// Changes no mode: it answers 1 when the device has a width, a height and a depth, otherwise 0.
SI32 CGraphics::SetDisplayModeAgain() const {
    return m_device.GetWidth() && m_device.GetHeight() && m_device.GetDepth() ? 1 : 0;
}

// SprClip picks between the clipped and unclipped routines while the device holds an area of its
// own, so the two are reset together.
void CGraphics::ResetClipArea() {
    SprClip = {0, 0, m_screenWidth - 1, m_screenHeight - 1};
    m_device.ResetClipArea();
}

// Loading is given the device's pixel format, so the device has to be created before any sprite is
// loaded.
bool CGraphics::LoadSpr(const char* fileName, CSprFile* spr) {
    return spr && spr->LoadFile(fileName, m_device.GetPixelFormat());
}

bool CGraphics::LoadSprFromMemory(const void* image, size_t length, CSprFile* spr) {
    return spr && spr->LoadFromMemory(image, length, m_device.GetPixelFormat());
}

// The flush must come before Clear, and it runs even for a null sprite. The result is 1 in every
// case.
SI32 CGraphics::FreeSpr(CSprFile* spr) {
    m_device.FlushSnapshot();  // written-down draws may still point at its frames
    if (spr && spr->Image) spr->Clear();
    return 1;
}

// Returns null for a missing sprite or frame before touching any device state, so EndFrame is owed
// only after a non-null result.
const UI8* CGraphics::BeginFrame(const CSprFile* spr, SI32 frame, size_t* length) {
    if (!spr) return nullptr;
    const UI8* data = spr->GetFrameData(frame, length);
    if (!data) return nullptr;
    if (spr->Header.uiVersion == SPR_VERSION_WITH_PALETTE)
        m_device.SetSprPalette(spr->Palette);
    else
        m_device.SelectPalette(0);
    // Tells the device which sprite load and frame the coming draw belongs to; EndFrame withdraws
    // it.
    m_device.SetFrameSource(spr->GetLoadId(), frame, data);
    return data;
}

void CGraphics::EndFrame(const CSprFile* spr) {
    m_device.SetFrameSource(0, 0, nullptr);
    // Goes back to the shared palette, so that a sprite's own colours do not carry over to later
    // draws.
    if (spr->Header.uiVersion == SPR_VERSION_WITH_PALETTE) m_device.SelectPalette(0);
}

// Tests the sprite's full rectangle, not just its visible pixels. With a right edge of 799, a
// sprite 32 wide fits at x 768, where its last column is 799, but not at 769.
bool CGraphics::InsideSprClip(const CSprFile* spr, SI32 x, SI32 y) const {
    return x >= SprClip.left && x + spr->GetXSize() - 1 <= SprClip.right && y >= SprClip.top &&
           y + spr->GetYSize() - 1 <= SprClip.bottom;
}

// Keeps BeginFrame and EndFrame paired around the draw, which is skipped when there is no frame
// data. The callback gets the data, its length and the sprite's width and height.
template <class Draw>
void CGraphics::WithFrame(const CSprFile* spr, SI32 frame, Draw draw) {
    size_t n = 0;
    const UI8* data = BeginFrame(spr, frame, &n);
    if (!data) return;
    draw(data, n, spr->GetXSize(), spr->GetYSize());
    EndFrame(spr);
}

// The Draw methods write no record themselves, so PutSprNumber and PutSprScaled can reuse this one
// and still leave a single record per call.
void CGraphics::DrawCopy(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (InsideSprClip(spr, x, y)) {
            if (mirror)
                m_device.PutImageMirror(x, y, d, n, w, h);
            else
                m_device.PutImage(x, y, d, n, w, h);
        } else {
            if (mirror)
                m_device.PutImageClipMirror(x, y, d, n, w, h);
            else
                m_device.PutImageClip(x, y, d, n, w, h);
        }
    });
}

void CGraphics::DrawAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror) {
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (InsideSprClip(spr, x, y)) {
            if (mirror)
                m_device.PutImageAlphaMirror(x, y, d, n, w, h, level);
            else
                m_device.PutImageAlpha(x, y, d, n, w, h, level);
        } else {
            if (mirror)
                m_device.PutImageAlphaClipMirror(x, y, d, n, w, h, level);
            else
                m_device.PutImageAlphaClip(x, y, d, n, w, h, level);
        }
    });
}

// The table number picks one of the device's blend tables; the callers here pass the constants 5
// to 8 defined below.
void CGraphics::DrawBlend(const CSprFile* spr, SI32 x, SI32 y, SI32 table, SI32 frame, bool mirror) {
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (InsideSprClip(spr, x, y)) {
            if (mirror)
                m_device.PutImageBlendMirror(x, y, d, n, w, h, table);
            else
                m_device.PutImageBlend(x, y, d, n, w, h, table);
        } else {
            if (mirror)
                m_device.PutImageBlendClipMirror(x, y, d, n, w, h, table);
            else
                m_device.PutImageBlendClip(x, y, d, n, w, h, table);
        }
    });
}

namespace {
constexpr SI32 kLighten = 5, kScreen = 6, kAdd = 7, kMultiply = 8;
constexpr SI32 kHalfLevel = 8;

// Fills the fields the draws have in common. Number, mode, clip, angle and scale are set
// afterwards by the methods that use them.
sSprDrawRecord Call(eSprDraw call, const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror, SI32 level = 0) {
    sSprDrawRecord r;
    r.call = call;
    r.image = spr;
    r.x = x;
    r.y = y;
    r.frame = frame;
    r.mirror = mirror;
    r.level = level;
    return r;
}
}  // namespace

// The record is made before anything is checked, here and in the other Put methods, so a call that
// ends up drawing nothing is recorded too.
void CGraphics::PutSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Spr, spr, x, y, frame, mirror));
    DrawCopy(spr, x, y, frame, mirror);
}

void CGraphics::PutSprAlpha(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Alpha, spr, x, y, frame, mirror, level));
    DrawAlpha(spr, x, y, level, frame, mirror);
}

void CGraphics::PutSprHalf(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    // Recorded under its own kind although it draws as an alpha draw with the fixed level.
    Record(Call(eSprDraw::Half, spr, x, y, frame, mirror, kHalfLevel));
    DrawAlpha(spr, x, y, kHalfLevel, frame, mirror);
}

void CGraphics::PutSprLighten(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Lighten, spr, x, y, frame, mirror));
    DrawBlend(spr, x, y, kLighten, frame, mirror);
}

void CGraphics::PutSprScreen(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Screen, spr, x, y, frame, mirror));
    DrawBlend(spr, x, y, kScreen, frame, mirror);
}

void CGraphics::PutSprAdd(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Add, spr, x, y, frame, mirror));
    DrawBlend(spr, x, y, kAdd, frame, mirror);
}

void CGraphics::PutSprMultiply(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) {
    Record(Call(eSprDraw::Multiply, spr, x, y, frame, mirror));
    DrawBlend(spr, x, y, kMultiply, frame, mirror);
}

void CGraphics::PutSprColorTable(const CSprFile* spr, SI32 x, SI32 y, SI32 map, SI32 frame, bool mirror) {
    // The map number travels in the record's level field. Only maps 0 to 2 are drawn.
    Record(Call(eSprDraw::ColorTable, spr, x, y, frame, mirror, map));
    if (map < 0 || map > 2) return;
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (InsideSprClip(spr, x, y)) {
            if (mirror)
                m_device.PutImageColorMapMirror(x, y, d, n, w, h, map);
            else
                m_device.PutImageColorMap(x, y, d, n, w, h, map);
        } else {
            if (mirror)
                m_device.PutImageColorMapClipMirror(x, y, d, n, w, h, map);
            else
                m_device.PutImageColorMapClip(x, y, d, n, w, h, map);
        }
    });
}

void CGraphics::PutSprShade(const CSprFile* spr, SI32 x, SI32 y, SI32 frame) {
    Record(Call(eSprDraw::Shade, spr, x, y, frame, false));
    // There is no clipped variant here: a shade that crosses the clip edge by even one pixel is
    // left out entirely.
    if (!spr || !InsideSprClip(spr, x, y)) return;
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) { m_device.PutImageShade(x, y, d, n, w, h); });
}

// Draws the digits from left to right, one sprite width apart, and returns the x behind the last
// one. With sprites 10 wide, 407 at x 100 draws frames first+4, first+0 and first+7 at 100, 110
// and 120 and returns 130. A negative number draws nothing and returns x unchanged.
SI32 CGraphics::PutSprNumber(const CSprFile* spr, SI32 x, SI32 y, SI32 firstDigitFrame, SI64 number) {
    sSprDrawRecord r = Call(eSprDraw::Number, spr, x, y, firstDigitFrame, false);
    r.number = number;
    Record(r);
    if (!spr || number < 0) return x;
    // The largest 64-bit signed value has 19 digits, so the array holds any number that gets here.
    SI32 digits[19];
    SI32 count = 0;
    // Digits come out last first, which is why the drawing loop walks the array backwards. The
    // test sits at the end so that 0 still yields one digit.
    do {
        digits[count++] = static_cast<SI32>(number % 10);
        number /= 10;
    } while (number > 0 && count < 19);
    const SI32 step = spr->GetXSize();
    while (count > 0) {
        DrawCopy(spr, x, y, firstDigitFrame + digits[--count], false);
        x += step;
    }
    return x;
}

// The caller chooses clipping through the flag; SprClip is not consulted. Kind 1 copies, 6 and 7
// blend with the screen and multiply tables, and 8 uses the level, which the other kinds ignore.
void CGraphics::PutSprLiteral(const CSprFile* spr, SI32 x, SI32 y, SI32 kind, bool clip, SI32 frame, SI32 level) {
    sSprDrawRecord r = Call(eSprDraw::Literal, spr, x, y, frame, false, level);
    r.mode = kind;
    r.clip = clip;
    Record(r);
    // Other kinds stop here, so the default branch of the switch stands for kind 8 alone.
    if (kind != 1 && kind != 6 && kind != 7 && kind != 8) return;
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        switch (kind) {
            case 1:
                clip ? m_device.PutLiteralClip(x, y, d, n, w, h) : m_device.PutLiteral(x, y, d, n, w, h);
                break;
            case 6:
            case 7: {
                const SI32 table = kind == 6 ? kScreen : kMultiply;
                clip ? m_device.PutLiteralBlendClip(x, y, d, n, w, h, table)
                     : m_device.PutLiteralBlend(x, y, d, n, w, h, table);
                break;
            }
            default:
                clip ? m_device.PutLiteralAlphaClip(x, y, d, n, w, h, level)
                     : m_device.PutLiteralAlpha(x, y, d, n, w, h, level);
                break;
        }
    });
}

void CGraphics::PutSprScaled(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror, float angle,
                             float scale) {
    sSprDrawRecord r = Call(eSprDraw::Scaled, spr, x, y, frame, mirror);
    r.angle = angle;
    r.scale = scale;
    Record(r);
    // At scale 1 an angle of 0 or less needs no rotation pass, and the plain draw also picks
    // clipped or unclipped by SprClip. Any other scale goes to the rotating routine, even at angle
    // 0.
    if (!(angle > 0) && scale == 1) {
        DrawCopy(spr, x, y, frame, mirror);
        return;
    }
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (mirror)
            m_device.PutImageRotateMirror(x, y, d, n, w, h, angle, scale);
        else
            m_device.PutImageRotate(x, y, d, n, w, h, angle, scale);
    });
}

void CGraphics::PutSprAlphaScaled(const CSprFile* spr, SI32 x, SI32 y, SI32 level, SI32 frame, bool mirror,
                                  float angle, float scale) {
    sSprDrawRecord r = Call(eSprDraw::AlphaScaled, spr, x, y, frame, mirror, level);
    r.angle = angle;
    r.scale = scale;
    Record(r);
    // The same shortcut as in PutSprScaled, keeping the level.
    if (!(angle > 0) && scale == 1) {
        DrawAlpha(spr, x, y, level, frame, mirror);
        return;
    }
    WithFrame(spr, frame, [&](const UI8* d, size_t n, SI32 w, SI32 h) {
        if (mirror)
            m_device.PutImageRotateAlphaMirror(x, y, d, n, w, h, level, angle, scale);
        else
            m_device.PutImageRotateAlpha(x, y, d, n, w, h, level, angle, scale);
    });
}

// Reads the frame data directly, without BeginFrame, so no palette is changed and no record is
// made. A missing sprite or frame counts as transparent.
SI32 CGraphics::TestSprPixel(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, bool mirror) const {
    if (!spr) return SPR_TRANSPARENT_RUN;
    size_t n = 0;
    const UI8* data = spr->GetFrameData(frame, &n);
    if (!data) return SPR_TRANSPARENT_RUN;
    const SI32 w = spr->GetXSize(), h = spr->GetYSize();
    return mirror ? m_device.TestImagePixelMirror(x, y, data, n, w, h) : m_device.TestImagePixel(x, y, data, n, w, h);
}

namespace {
// On entry count holds the room in points, on return the number of points stored. Null points
// means no room and a result of 0. Each pixel the reader reports is taken with a chance of 1 in
// the given number, which must not be 0.
void PickPixels(SI32 x, SI32 y, SI32 width, SI32 height, const UI8* data, size_t length, SI32* count,
                sSprPoint* points, bool mirror, SI32 chance, SI32 firstRow) {
    if (!count) return;
    const SI32 capacity = points ? *count : 0;
    SI32 found = 0;
    if (data && width > 0 && height > 0) {
        NSprRowReader reader(data, length, width);
        for (SI32 row = 0; row < height; ++row) {
            const bool ok = reader.NextRow([&](SI32 column, UI8) {
                // The random number is drawn before the row test, so rows above firstRow and
                // pixels met after the array is full still use up one number each.
                const bool hit = platform::GameRand() % chance == 0 && row >= firstRow;
                // Mirroring flips the column within the width: with a width of 10, column 2 lands
                // at 7.
                if (hit && found < capacity)
                    points[found++] = {x + (mirror ? width - 1 - column : column), y + row};
            });
            // A row that cannot be read ends the scan, and the points found so far are kept.
            if (!ok) break;
        }
    }
    *count = found;
}
}  // namespace

void CGraphics::PickSprPixels(SI32 x, SI32 y, SI32 width, SI32 height, const UI8* data, size_t length, SI32* count,
                              sSprPoint* points, bool mirror) {
    // On average one pixel in 200, from the top row down.
    PickPixels(x, y, width, height, data, length, count, points, mirror, 200, 0);
}

void CGraphics::PickSprPixelsLow(SI32 x, SI32 y, SI32 width, SI32 height, const UI8* data, size_t length,
                                 SI32* count, sSprPoint* points, bool mirror) {
    // Twice as dense, but only from row 116 down, so an image of 116 rows or fewer yields no
    // points.
    PickPixels(x, y, width, height, data, length, count, points, mirror, 100, 116);
}
