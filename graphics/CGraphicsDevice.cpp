/*
 * Draws run-length 16-bit images in software onto a locked surface and hands the finished back
 * buffer to a present target. A create call has to come first, because it sets the pixel format
 * from which loaded palettes, translucency tables and colour maps are computed; a surface must
 * then be locked for a draw to have effect. The unrotated Put calls first ask Deferred, then reach
 * Blit, which clips the frame, turns palette indexes into pixels and passes each one to a small
 * functor that combines it with the screen. Rotated draws go through Rotate instead, which unpacks
 * the frame into a scratch buffer and samples it backwards from the screen. Changes to palettes
 * and tables flush the snapshot first and raise a generation number, and the palette one is part
 * of the key under which decoded frames are cached.
 */
#include "graphics/CGraphicsDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "graphics/DecodedFrames.h"
#include "graphics/PixelSnapshot.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"


CGraphicsDevice g_GraphicsDevice;

// The constructor and destructor are defined here, where CDecodedFrames is a complete type;
// destroying the unique_ptr that holds it needs that.
CGraphicsDevice::CGraphicsDevice() : m_decoded(std::make_unique<CDecodedFrames>()) {}

CGraphicsDevice::~CGraphicsDevice() = default;

// These three read the decoded-frame cache, which is made with the device and not replaced by
// Release, so it outlives a change of target.
size_t CGraphicsDevice::GetDecodedFrameCount() const { return m_decoded->Size(); }
UI64 CGraphicsDevice::GetFramesDecoded() const { return m_decoded->Decodes(); }
size_t CGraphicsDevice::GetDecodedPixels() const { return m_decoded->Pixels(); }

// CreateFullScreen stores the target's format number unchanged and compares it with the device's
// own constants, so the two sets of numbers have to agree.
static_assert(SI32{PIXELFORMAT_565} == SI32{platform::PRESENT_FORMAT_565} &&
              SI32{PIXELFORMAT_555} == SI32{platform::PRESENT_FORMAT_555});

namespace {

// Looked up when no palette is current, so that the pixel loops need no null test; every index
// then gives pixel 0.
const UI16 kNoPalette[256] = {};
constexpr SI32 kDrawDepth = 16;
// One entry for each value of a 16-bit pixel, so a pixel can index a table directly without a
// range check.
constexpr size_t kTableEntries = 65536;
// One palette in a file: 256 colours of three bytes each.
constexpr long kPaletteFileBlock = 768;

// Gives null instead of throwing when memory runs out. The entries start uninitialised, so whoever
// takes a table must fill all of it.
std::unique_ptr<UI16[]> NewTable() { return std::unique_ptr<UI16[]>(new (std::nothrow) UI16[kTableEntries]); }

}  // namespace

// Splits the display into the strips around the overlay, leaving the overlay's own rectangle out.
// Right and bottom edges are exclusive. With a 640 by 480 display and an overlay of 100,100 to
// 200,200 the strips are 0,0-100,480 on the left, 100,0-640,100 above, 100,200-640,480 below and
// 200,100-640,200 on the right. They never overlap, and there are at most four, which is what
// Flip's array of copies holds.
sOverlayStrips OverlayStrips(SI32 displayWidth, SI32 displayHeight, const sScreenRect* overlay) {
    sOverlayStrips out;
    const SI32 w = std::max(displayWidth, 0), h = std::max(displayHeight, 0);
    auto add = [&](SI32 l, SI32 t, SI32 r, SI32 b) {
        // Empty strips are dropped, so an overlay touching an edge of the display gives fewer than
        // four.
        if (l < r && t < b) out.rect[out.count++] = {l, t, r, b};
    };
    if (!overlay) {
        add(0, 0, w, h);
        return out;
    }
    // Left and top are clamped first because they are the lower bounds for right and bottom. An
    // inverted overlay thus shrinks to an empty one and one beyond the display ends up at its
    // edge; in both cases the strips still cover the whole display.
    const SI32 left = std::clamp(overlay->left, 0, w);
    const SI32 top = std::clamp(overlay->top, 0, h);
    const SI32 right = std::clamp(overlay->right, left, w);
    const SI32 bottom = std::clamp(overlay->bottom, top, h);
    add(0, 0, left, h);
    add(left, 0, w, top);
    add(left, bottom, w, h);
    add(right, top, w, bottom);
    return out;
}

// The common first half of the two creations on a target. The old state is released even when the
// arguments are then refused, and m_target is set only once the target has opened, so a failed
// open leaves nothing for Release to close. The pixel format must be set after this call, since
// Release zeroes it.
bool CGraphicsDevice::BeginCreate(platform::PresentTarget* target, SI32 width, SI32 height, SI32 depth,
                                  bool fullScreen) {
    Release();
    if (!target || depth != kDrawDepth || width <= 0 || height <= 0) return false;
    if (!target->Open(width, height, fullScreen)) return false;
    m_target = target;
    m_depth = depth;
    return true;
}

// The common second half: makes the back buffer and records the size to report. A back buffer that
// cannot be made undoes the whole creation, including closing the target. The pixel format has to
// be set before this point by the caller.
SI32 CGraphicsDevice::FinishCreate(SI32 surfaceWidth, SI32 surfaceHeight, SI32 width, SI32 height,
                                   SI32 windowed) {
    if (!m_backBuffer.Create(surfaceWidth, surfaceHeight)) {
        Release();
        return 0;
    }
    m_width = width;
    m_height = height;
    m_windowed = windowed;
    // The lock and unlock pair leaves no surface locked, so drawing still needs a lock of its own.
    LockBackBuffer();
    UnlockBackBuffer();
    ResetClipArea();
    return 1;
}

// Takes the pixel format from the opened target and accepts only 5-6-5 and 5-5-5, the two layouts
// the pixel code can split. A surface size of 0 means the display size, each dimension on its own.
// The failure after opening goes through Release so that the target is closed again.
SI32 CGraphicsDevice::CreateFullScreen(platform::PresentTarget* target, SI32 displayWidth, SI32 displayHeight,
                                       SI32 depth, SI32 surfaceWidth, SI32 surfaceHeight, SI32 nonExclusive) {
    if (!BeginCreate(target, displayWidth, displayHeight, depth, true)) return 0;
    const SI32 format = target->PixelFormat();
    if (format != PIXELFORMAT_565 && format != PIXELFORMAT_555) {
        Release();
        return 0;
    }
    m_pixelFormat = format;
    if (surfaceWidth == 0) surfaceWidth = displayWidth;
    if (surfaceHeight == 0) surfaceHeight = displayHeight;
    // exclusive full screen keeps no size, so re-setting the display mode does nothing there
    return nonExclusive ? FinishCreate(surfaceWidth, surfaceHeight, displayWidth, displayHeight, 0)
                        : FinishCreate(surfaceWidth, surfaceHeight, 0, 0, 0);
}

// Here the target is not asked for its format: the device draws in 5-6-5. The surface may differ
// in size from the window, and 0 takes the window's dimension.
SI32 CGraphicsDevice::CreateWindowed(platform::PresentTarget* target, SI32 windowWidth, SI32 windowHeight,
                                     SI32 depth, SI32 surfaceWidth, SI32 surfaceHeight) {
    if (!BeginCreate(target, windowWidth, windowHeight, depth, false)) return 0;
    m_pixelFormat = PIXELFORMAT_565;  // whatever the desktop uses
    if (surfaceWidth == 0) surfaceWidth = windowWidth;
    if (surfaceHeight == 0) surfaceHeight = windowHeight;
    return FinishCreate(surfaceWidth, surfaceHeight, windowWidth, windowHeight, 1);
}

// The short form with a surface of the display's size; without the windowed flag it is exclusive
// full screen, so the device then keeps a width and height of 0.
SI32 CGraphicsDevice::Create(platform::PresentTarget* target, SI32 width, SI32 height, SI32 depth,
                             SI32 windowed) {
    return windowed ? CreateWindowed(target, width, height, depth, width, height)
                    : CreateFullScreen(target, width, height, depth, width, height, 0);
}

// Needs no target, and Flip therefore returns without presenting. Release comes first because it
// clears the format and depth set below. One zeroed palette slot is made current, so indexes have
// something to look up before a palette is loaded.
bool CGraphicsDevice::CreateMemory(SI32 width, SI32 height, SI32 pixelFormat) {
    Release();
    if (pixelFormat != PIXELFORMAT_565 && pixelFormat != PIXELFORMAT_555) return false;
    m_pixelFormat = pixelFormat;
    m_depth = kDrawDepth;
    if (!FinishCreate(width, height, width, height, 0)) return false;
    AllocPalettes(1);
    return true;
}

// Returns the device to its uncreated state and may be called repeatedly. The flush comes first,
// while the back buffer, palettes and tables still exist. Translucency tables and colour maps are
// dropped because their entries depend on the pixel format; they have to be built again after the
// next creation, and until then the draws that need them do nothing.
void CGraphicsDevice::Release() {
    FlushSnapshot();
    m_snapshot = nullptr;
    ++m_tablesGeneration;
    if (m_target) m_target->Close();
    m_target = nullptr;
    m_backBuffer.Release();
    m_locked = nullptr;
    m_surfacePointer = nullptr;
    m_pitch = 0;
    m_drawSuppress = 0;
    m_windowed = 0;
    m_clip = {};
    m_width = m_height = 0;
    m_depth = 0;
    m_pixelFormat = 0;
    m_palettes.clear();
    // m_current can point into the palette storage that was just cleared, so it must not survive
    // it.
    m_current = nullptr;
    for (auto& t : m_translucency) t.reset();
    for (auto& t : m_colorMaps) t.reset();
}

// Makes the surface the one that Blit and Rotate draw on. A later lock simply replaces an earlier
// one, while a null surface or one without pixels gives 0 and leaves the earlier lock in force.
SI32 CGraphicsDevice::LockSurface(CSurface16* surface) {
    if (!surface || !surface->GetPixels()) return 0;
    m_locked = surface;
    m_surfacePointer = surface->GetPixels();
    m_pitch = surface->GetPitch();
    return 1;
}

// Unlocking a surface other than the locked one does nothing. The surface pointer and pitch keep
// their last values; only m_locked decides whether draws happen.
void CGraphicsDevice::UnlockSurface(CSurface16* surface) {
    if (surface && surface == m_locked) m_locked = nullptr;
}

// The old surface is freed before the new one is made, so on failure the caller holds null, not
// the previous surface. Success hands ownership to the caller's pointer.
SI32 CGraphicsDevice::CreateOffScreen(std::unique_ptr<CSurface16>& surface, SI32 width, SI32 height,
                                      bool useColorKey, UI16 colorKey) {
    surface.reset();
    auto made = std::unique_ptr<CSurface16>(new (std::nothrow) CSurface16);
    if (!made || !made->Create(width, height)) return 0;
    if (useColorKey) made->SetColorKey(colorKey);
    surface = std::move(made);
    return 1;
}

// Nearest-pixel scaling between two rectangles whose right and bottom edges are inclusive, hence
// the + 1 in the sizes. Pixels are copied as they are, without a colour-key test. The arithmetic
// is 64-bit so that extreme rectangles do not overflow.
SI32 CGraphicsDevice::StretchBlit(CSurface16* dest, const sClipRect& destRect, const CSurface16* source,
                                  const sClipRect& sourceRect) {
    FlushSnapshot();
    if (!dest || !source || !dest->GetPixels() || !source->GetPixels()) return 0;
    const SI64 dw = SI64{destRect.right} - destRect.left + 1, dh = SI64{destRect.bottom} - destRect.top + 1;
    const SI64 sw = SI64{sourceRect.right} - sourceRect.left + 1, sh = SI64{sourceRect.bottom} - sourceRect.top + 1;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return 0;
    // Only the loop range is cut to the destination surface; the source position is still counted
    // from the uncut rectangle, so a partly hidden picture keeps its scale and alignment.
    const SI64 x0 = std::max<SI64>(destRect.left, 0), x1 = std::min<SI64>(destRect.right, dest->GetWidth() - 1);
    const SI64 y0 = std::max<SI64>(destRect.top, 0), y1 = std::min<SI64>(destRect.bottom, dest->GetHeight() - 1);
    const UI16* from = source->GetPixels();
    UI16* to = dest->GetPixels();
    for (SI64 y = y0; y <= y1; ++y) {
        const SI64 sy = sourceRect.top + (y - destRect.top) * sh / dh;
        if (sy < 0 || sy >= source->GetHeight()) continue;
        const UI16* row = from + sy * source->GetWidth();
        UI16* out = to + y * dest->GetWidth();
        for (SI64 x = x0; x <= x1; ++x) {
            // With a destination 4 wide and a source 2 wide, x offsets 0, 1, 2, 3 read source
            // offsets 0, 0, 1, 1. Positions outside the source leave the destination pixel
            // unchanged.
            const SI64 sx = sourceRect.left + (x - destRect.left) * sw / dw;
            if (sx >= 0 && sx < source->GetWidth()) out[x] = row[sx];
        }
    }
    return 1;
}

SI32 CGraphicsDevice::ClearSurface(CSurface16* surface) { return FillSurface(surface, 0); }

// Only the back buffer needs the flush; filling another surface leaves the snapshot alone. Gives 0
// for a null surface or one without pixels.
SI32 CGraphicsDevice::FillSurface(CSurface16* surface, UI16 color) {
    if (surface == &m_backBuffer) FlushSnapshot();
    if (!surface || !surface->GetPixels()) return 0;
    surface->Fill(color);
    return 1;
}

// Keeps the top bits of each channel. For 255, 128, 0 the result is 0xFC00 in 5-6-5 (31, 32, 0)
// and 0x7E00 in 5-5-5 (31, 16, 0).
UI16 CGraphicsDevice::MakeRGB(UI8 r, UI8 g, UI8 b) const {
    if (m_pixelFormat == PIXELFORMAT_555)
        return static_cast<UI16>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    return static_cast<UI16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The reverse of MakeRGB with the lost low bits left at zero, so white comes back as 248, 252, 248
// in 5-6-5 and as 248 three times in 5-5-5. A null output pointer skips that channel.
void CGraphicsDevice::SplitRGB(UI16 pixel, UI8* r, UI8* g, UI8* b) const {
    UI8 rr, gg;
    if (m_pixelFormat == PIXELFORMAT_555) {
        rr = static_cast<UI8>((pixel >> 7) & 0xF8);
        gg = static_cast<UI8>((pixel >> 2) & 0xF8);
    } else {
        rr = static_cast<UI8>((pixel >> 8) & 0xF8);
        gg = static_cast<UI8>((pixel >> 3) & 0xFC);
    }
    if (r) *r = rr;
    if (g) *g = gg;
    if (b) *b = static_cast<UI8>((pixel << 3) & 0xFF);
}

// Presents the back buffer as one to four rectangles. A window uses the given size and
// destination; full screen uses the display size from its corner, and is cut into strips around
// the overlay only in exclusive mode with an overlay shown. The wait flag is ignored. The copies
// point straight into the back buffer's pixels, not at a duplicate.
void CGraphicsDevice::Flip(CSurface16* backBuffer, SI32 width, SI32 height, SI32 destX, SI32 destY,
                           SI32 sourceX, SI32 sourceY, bool, SI32 displayWidth, SI32 displayHeight,
                           SI32 overlayShown, const sScreenRect* overlay, SI32 nonExclusive) {
    FlushSnapshot();
    if (!backBuffer || !backBuffer->GetPixels() || !m_target) return;
    platform::PresentCopy copies[4];
    SI32 count = 0;
    // One rectangle of the picture from the back buffer, cut to what the back buffer holds.
    auto add = [&](SI32 x, SI32 y, SI32 w, SI32 h, SI32 sx, SI32 sy) {
        // A source start before the buffer moves the destination by the same amount: with sx -10
        // and w 100, x grows by 10, w becomes 90 and sx 0, so the remaining pixels stay where they
        // belong.
        if (sx < 0) {
            x -= sx;
            w += sx;
            sx = 0;
        }
        if (sy < 0) {
            y -= sy;
            h += sy;
            sy = 0;
        }
        w = std::min(w, backBuffer->GetWidth() - sx);
        h = std::min(h, backBuffer->GetHeight() - sy);
        if (w <= 0 || h <= 0) return;
        platform::PresentCopy& c = copies[count++];
        // The pitch is in bytes and the pixels are 16 bits wide, hence the halving.
        c.pixels = backBuffer->GetPixels() + static_cast<ptrdiff_t>(sy) * (backBuffer->GetPitch() / 2) + sx;
        c.pitchBytes = backBuffer->GetPitch();
        c.x = x;
        c.y = y;
        c.width = w;
        c.height = h;
    };
    if (m_windowed) {
        add(destX, destY, width, height, sourceX, sourceY);
    } else if (nonExclusive || overlayShown != 1 || !overlay) {
        add(0, 0, displayWidth, displayHeight, sourceX, sourceY);
    } else {
        const sOverlayStrips strips = OverlayStrips(displayWidth, displayHeight, overlay);
        for (SI32 i = 0; i < strips.count; ++i) {
            const sScreenRect& r = strips.rect[i];
            // The strip's own offset is added to the source, so each strip shows the part of the
            // picture that the undivided copy would have shown there.
            add(r.left, r.top, r.right - r.left, r.bottom - r.top, sourceX + r.left, sourceY + r.top);
        }
    }
    m_target->Present(copies, count);
}

// Replaces all slots with zeroed ones; a count of 0 or less leaves none. The old storage may be
// gone afterwards, so m_current is pointed at slot 0 again, and the new generation keeps frames
// decoded with the old colours from being matched.
void CGraphicsDevice::AllocPalettes(SI32 count) {
    FlushSnapshot();
    m_palettes.assign(count > 0 ? count : 0, {});
    ++m_paletteGeneration;
    m_current = m_palettes.empty() ? nullptr : m_palettes[0].data();
}

// Fills consecutive slots from firstSlot until the slots or the file's palettes run out: a file of
// 1536 bytes read from slot 1 of 4 fills slots 1 and 2. Colours are converted to the device's
// pixel format here, so the device must have been created before. The result tells that the file
// was accepted, not that a slot was filled: a firstSlot past the end also gives 1.
SI32 CGraphicsDevice::LoadPalette(const char* fileName, SI32 firstSlot) {
    FlushSnapshot();
    if (m_palettes.empty() || !fileName || firstSlot < 0) return 0;
    FILE* f = platform::OpenFile(fileName, "rb");
    if (!f) return 0;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    // An empty file, or one that is not a whole number of palettes, is refused before a slot is
    // touched.
    if (size <= 0 || size % kPaletteFileBlock != 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return 0;
    }
    UI8 block[kPaletteFileBlock];
    const SI32 slots = static_cast<SI32>(m_palettes.size());
    for (SI32 slot = firstSlot; slot < slots; ++slot) {
        // The block is read completely before its slot is written, so a short read leaves that
        // slot as it was.
        if (std::fread(block, 1, sizeof block, f) != sizeof block) break;
        for (int i = 0; i < 256; ++i)
            m_palettes[slot][i] = PaletteEntry(block[i * 3], block[i * 3 + 1], block[i * 3 + 2], m_pixelFormat);
        ++m_paletteGeneration;
    }
    std::fclose(f);
    return 1;
}

// The source must hold 256 pixels already in the device's format; they are copied without
// conversion. The slot's address stays the same, so only the raised generation tells the cache
// that its colours changed.
void CGraphicsDevice::SetPalette(const UI16* source, SI32 slot) {
    FlushSnapshot();
    if (!source || slot < 0 || slot >= static_cast<SI32>(m_palettes.size())) return;
    std::memcpy(m_palettes[slot].data(), source, 256 * sizeof(UI16));
    ++m_paletteGeneration;
}

// A slot out of range keeps the current palette as long as slots exist. No new generation is
// needed, because the palette's address is itself part of the decoded-frame key.
void CGraphicsDevice::SelectPalette(SI32 slot) {
    if (slot >= 0 && slot < static_cast<SI32>(m_palettes.size())) m_current = m_palettes[slot].data();
    // without slots no palette stays current: a sprite's own would outlive the sprite
    else if (m_palettes.empty()) m_current = nullptr;
}

// Points into the live slot, so the pointer holds only until the slots are allocated again or
// released.
const UI16* CGraphicsDevice::GetPaletteSlot(SI32 slot) const {
    if (slot < 0 || slot >= static_cast<SI32>(m_palettes.size())) return nullptr;
    return m_palettes[slot].data();
}

// Scales each channel to k sixteenths, rounding down: white at level 8 in 5-6-5 becomes 15, 31,
// 15. Level 16 gives the same channels back and level 0 gives black. Because both weights add up
// to 16 and both parts round down, a source part and a screen part together never exceed a
// channel's maximum.
UI16 CGraphicsDevice::ScaleLevel(UI16 p, SI32 k) const {
    if (m_pixelFormat == PIXELFORMAT_555) {
        UI32 r = ((p >> 10) & 31) * k / 16, g = ((p >> 5) & 31) * k / 16, b = (p & 31) * k / 16;
        return static_cast<UI16>((r << 10) | (g << 5) | b);
    }
    UI32 r = (p >> 11) * k / 16, g = ((p >> 5) & 63) * k / 16, b = (p & 31) * k / 16;
    return static_cast<UI16>((r << 11) | (g << 5) | b);
}

// Builds a table per level from 0 to 16 for the current pixel format, so it must run after the
// device is created. A table that cannot be allocated stays null and the others are still built;
// draws that need the missing one do nothing.
void CGraphicsDevice::BuildTranslucencyTables() {
    FlushSnapshot();
    ++m_tablesGeneration;
    for (SI32 k = 0; k < TRANSLUCENCY_LEVELS; ++k) {
        m_translucency[k] = NewTable();
        if (!m_translucency[k]) continue;
        UI16* t = m_translucency[k].get();
        for (size_t p = 0; p < kTableEntries; ++p) t[p] = ScaleLevel(static_cast<UI16>(p), k);
    }
}

// Each table maps a screen channel d and a sprite channel s, both 0 to 31, to a result at d * 32 +
// s. Working on five-bit channels makes the tables independent of the pixel format. For d and s of
// 16, table 6 gives 16 + 16 * 15 / 31 = 23, table 7 gives 32 cut to 31, and table 8 gives 256 / 31
// = 8.
void CGraphicsDevice::BuildBlendTables() {
    FlushSnapshot();
    ++m_tablesGeneration;
    std::memset(m_blend, 0, sizeof m_blend);
    for (SI32 d = 0; d < 32; ++d) {
        for (SI32 s = 0; s < 32; ++s) {
            const SI32 hi = std::max(d, s), lo = std::min(d, s);
            // The order of the rules is the table number that callers pass. The division by 32 - s
            // cannot be by zero, since s stops at 31.
            const SI32 rule[9] = {
                hi,
                hi + lo * ((32 - hi) / 32),
                d * 32 / (32 - s),
                d * (32 - s) / 32,
                std::abs(d - s),
                hi + lo * ((31 - hi) / 31),
                s + d * (31 - s) / 31,
                d + s,
                d * s / 31,
            };
            // The clamp keeps each result inside five bits; a larger one would spill into the
            // neighbouring channel when the pixel is put together.
            for (SI32 t = 0; t < 9; ++t) m_blend[t][d * 32 + s] = static_cast<UI16>(std::clamp(rule[t], 0, 31));
        }
    }
}

// Fills the first three map slots and leaves the remaining ones null, which makes draws through
// them do nothing. The entries hold whole pixels of the current format, so the maps must be built
// after creation.
void CGraphicsDevice::BuildColorMaps() {
    FlushSnapshot();
    ++m_tablesGeneration;
    const bool f555 = m_pixelFormat == PIXELFORMAT_555;
    // In 5-6-5 the shift of 6 takes the upper five of green's six bits, so all channels run from 0
    // to 31. The lowest green bit is lost and comes out as 0.
    const SI32 redShift = f555 ? 10 : 11, greenShift = f555 ? 5 : 6;
    auto channels = [&](size_t p, SI32& r, SI32& g, SI32& b) {
        r = static_cast<SI32>((p >> redShift) & 31);
        g = static_cast<SI32>((p >> greenShift) & 31);
        b = static_cast<SI32>(p & 31);
    };
    auto pack = [&](SI32 r, SI32 g, SI32 b) {
        return static_cast<UI16>((std::min(r, 31) << redShift) | (std::min(g, 31) << greenShift) | std::min(b, 31));
    };
    for (SI32 m = 0; m < COLOR_MAP_SLOTS; ++m) m_colorMaps[m].reset();
    for (SI32 m = 0; m < 3; ++m) {
        m_colorMaps[m] = NewTable();
        if (!m_colorMaps[m]) continue;
        UI16* t = m_colorMaps[m].get();
        for (size_t p = 0; p < kTableEntries; ++p) {
            SI32 r, g, b;
            channels(p, r, g, b);
            // Map 0 multiplies by 1.7, so a channel of 20 gives 34, which pack cuts to 31. The
            // last map halves red and green but keeps nine tenths of blue: 31, 31, 31 becomes 15,
            // 15, 27.
            if (m == 0)
                t[p] = pack(17 * r / 10, 17 * g / 10, 17 * b / 10);
            else if (m == 1)
                t[p] = pack(f555 ? r >> 3 : r >> 2, g >> 2, b >> 2);  // 5-5-5 darkens red by 8, not 4
            else
                t[p] = pack(r / 2, g / 2, 9 * b / 10);
        }
    }
}

// Null for a level out of range and also for a table not built, so callers need a single test for
// both. The two getters below check their ranges in the same way.
const UI16* CGraphicsDevice::GetTranslucencyTable(SI32 level) const {
    if (level < 0 || level >= TRANSLUCENCY_LEVELS) return nullptr;
    return m_translucency[level].get();
}

const UI16* CGraphicsDevice::GetBlendTable(SI32 table) const {
    if (table < 0 || table >= BLEND_TABLES) return nullptr;
    return m_blend[table];
}

const UI16* CGraphicsDevice::GetColorMap(SI32 map) const {
    if (map < 0 || map >= COLOR_MAP_SLOTS) return nullptr;
    return m_colorMaps[map].get();
}

// Blends one pixel channel by channel, with d the screen and s the source; an unknown table gives
// the screen pixel back. In 5-6-5 green goes through its upper five bits, so the result's lowest
// green bit is 0.
UI16 CGraphicsDevice::BlendPixel(SI32 table, UI16 d, UI16 s) const {
    const UI16* t = GetBlendTable(table);
    if (!t) return d;
    if (m_pixelFormat == PIXELFORMAT_555) {
        const UI32 r = t[((d >> 10) & 31) * 32 + ((s >> 10) & 31)], g = t[((d >> 5) & 31) * 32 + ((s >> 5) & 31)];
        return static_cast<UI16>((r << 10) | (g << 5) | t[(d & 31) * 32 + (s & 31)]);
    }
    const UI32 r = t[(d >> 11) * 32 + (s >> 11)], g = t[((d >> 6) & 31) * 32 + ((s >> 6) & 31)];
    return static_cast<UI16>((r << 11) | (g << 6) | t[(d & 31) * 32 + (s & 31)]);
}

namespace {
// The functors below share one signature: the sprite's pixel, its palette index and the pixel
// already on the screen. Blit and Rotate take them as template arguments, which lets the call be
// inlined into the loops.
struct Copy {
    UI16 operator()(UI16 src, UI8, UI16) const { return src; }
};
// The two table entries never carry from one channel into the next, so they are simply added.
struct Alpha {
    const UI16* source;
    const UI16* screen;
    UI16 operator()(UI16 src, UI8, UI16 dst) const { return static_cast<UI16>(source[src] + screen[dst]); }
};
// The pixel format is a template argument, so that the pixel loops test it once per draw.
template <bool k555>
struct Blend {
    // Indexed by screen channel * 32 + source channel, the same order as BuildBlendTables writes.
    const UI16* t;
    UI16 operator()(UI16 s, UI8, UI16 d) const {
        if constexpr (k555) {
            const UI32 r = t[((d >> 10) & 31) * 32 + ((s >> 10) & 31)], g = t[((d >> 5) & 31) * 32 + ((s >> 5) & 31)];
            return static_cast<UI16>((r << 10) | (g << 5) | t[(d & 31) * 32 + (s & 31)]);
        }
        const UI32 r = t[(d >> 11) * 32 + (s >> 11)], g = t[((d >> 6) & 31) * 32 + ((s >> 6) & 31)];
        return static_cast<UI16>((r << 11) | (g << 6) | t[(d & 31) * 32 + (s & 31)]);
    }
};
struct ColorMap {
    const UI16* map;
    UI16 operator()(UI16 src, UI8, UI16) const { return map[src]; }
};
struct Shade {
    const UI16* const* levels;  // the 17 translucency tables
    // The index is a darkness, not a colour: 0 picks level 16 and leaves the screen as it is, 128
    // picks level 8 and halves it, 240 picks level 1. An 8-bit index cannot reach level 0 or go
    // outside the tables.
    UI16 operator()(UI16, UI8 index, UI16 dst) const { return levels[16 - index / 16][dst]; }
};

}  // namespace

// Gives the cached pixels of a frame, or null when the data is not the announced source, in which
// case Blit reads the runs itself. The functor is not part of the key, because the stored pixels
// are those before it is applied, so copies and blends of one frame share an entry. Mirroring is
// part of it, since mirrored runs are stored reversed.
template <bool kLiteral, bool kMirror>
const sDecodedFrame* CGraphicsDevice::Decoded(const UI8* data, size_t length, SI32 width, SI32 height,
                                              const UI16* palette) {
    if (!m_sourceId || data != m_sourceData) return nullptr;
    const sDecodedFrameKey key{m_sourceId, m_sourceFrame, palette, m_paletteGeneration, kLiteral, kMirror};
    return &m_decoded->Get(key, data, length, width, height);
}

// The one path behind the unrotated draws. Without kClip the frame is expected to lie inside the
// surface; with it, the device clip rectangle applies as well. It draws from decoded pixels when
// Decoded has them and otherwise straight from the run data, with the same clipping in both cases.
template <bool kMirror, bool kClip, bool kLiteral, class Op>
void CGraphicsDevice::Blit(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, Op op) {
    CSurface16* surface = m_locked;
    if (!surface || !data || width <= 0 || height <= 0) return;
    // Suppression concerns the back buffer only; draws on an off-screen surface go on.
    if (m_drawSuppress && surface == &m_backBuffer) return;
    const SI32 sw = surface->GetWidth(), sh = surface->GetHeight();
    sClipRect clip{0, 0, sw - 1, sh - 1};
    if constexpr (kClip) {
        clip.left = std::max(clip.left, m_clip.left);
        clip.top = std::max(clip.top, m_clip.top);
        clip.right = std::min(clip.right, m_clip.right);
        clip.bottom = std::min(clip.bottom, m_clip.bottom);
    }
    const SI32 right = x + width - 1, bottom = y + height - 1;
    if (x > clip.right || right < clip.left || y > clip.bottom || bottom < clip.top) return;
    const bool whole = x >= clip.left && right <= clip.right && y >= clip.top && bottom <= clip.bottom;
    // An unclipped call that overhangs the surface is sent to the clipped form, so it cannot write
    // outside the pixels. That form does not pass this test again, so the call goes one level
    // deep.
    if (!kClip && !whole) {
        Blit<kMirror, true, kLiteral>(x, y, data, length, width, height, op);
        return;
    }

    const UI16* palette = m_current ? m_current : kNoPalette;
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    // The frame columns that land inside the clip; the runs are cut to them once, so the pixel
    // loops test nothing.
    SI32 first = 0, last = width - 1;
    if (!whole) {
        if constexpr (kMirror) {
            // Mirrored, frame column c lands at x + width - 1 - c, so the left clip edge limits
            // the last column and the right edge the first. With x -3, width 10 and a clip
            // starting at 0, columns 0 to 6 remain; unmirrored they would be 3 to 9.
            first = std::max(first, x + width - 1 - clip.right);
            last = std::min(last, x + width - 1 - clip.left);
        } else {
            first = std::max(first, clip.left - x);
            last = std::min(last, clip.right - x);
        }
    }
    // Shade reads the palette index itself, which the decoded pixels no longer hold.
    if constexpr (!std::is_same_v<Op, Shade>) {
        if (const sDecodedFrame* decoded = Decoded<kLiteral, kMirror>(data, length, width, height, palette)) {
            const SI32 rows = decoded->Rows();
            // Decoded frames have an index of row starts, so rows above the clip are skipped
            // directly. The number of rows comes from the decoded frame, not from height.
            for (SI32 r = std::max(0, clip.top - y); r < rows && y + r <= clip.bottom; ++r) {
                UI16* const line = pixels + static_cast<ptrdiff_t>(y + r) * pitch;
                for (UI32 k = decoded->rowStart[r]; k < decoded->rowStart[r + 1]; ++k) {
                    const sDecodedRun& run = decoded->runs[k];
                    const SI32 from = std::max(run.column, first), to = std::min(run.column + run.count - 1, last);
                    if (from > to) continue;
                    // mirrored, the leftmost screen pixel is the column `to`, the first kept
                    const SI32 skip = kMirror ? run.column + run.count - 1 - to : from - run.column;
                    const UI16* __restrict src = decoded->pixels.data() + run.offset + skip;
                    const SI32 n = to - from + 1;
                    UI16* __restrict dst = line + (kMirror ? x + width - 1 - to : x + from);
                    if constexpr (std::is_same_v<Op, Copy>)
                        std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(UI16));
                    else
                        for (SI32 i = 0; i < n; ++i) dst[i] = op(src[i], 0, dst[i]);
                }
            }
            return;
        }
    }
    NSprRowReaderT<kLiteral> reader(data, length, width);
    // The reader delivers rows in order, so the walk starts at the frame's first row even when
    // that lies above the clip, and ends at the clip's bottom.
    for (SI32 row = y; row <= bottom && row <= clip.bottom; ++row) {
        bool ok;
        if (row < clip.top) {
            ok = reader.NextRowRuns([](SI32, const UI8*, SI32) {});  // rows above the clip are walked, not written
        } else {
            UI16* const line = pixels + static_cast<ptrdiff_t>(row) * pitch;
            ok = reader.NextRowRuns([&](SI32 column, const UI8* indexes, SI32 count) {
                const SI32 from = std::max(column, first), to = std::min(column + count - 1, last);
                if (from > to) return;
                const UI8* __restrict src = indexes + (from - column);
                const SI32 n = to - from + 1;
                if constexpr (kMirror) {
                    UI16* __restrict dst = line + (x + width - 1 - to);
                    // the leftmost screen pixel takes the run's last index
                    for (SI32 i = 0; i < n; ++i) {
                        const UI8 index = src[n - 1 - i];
                        dst[i] = op(palette[index], index, dst[i]);
                    }
                } else {
                    UI16* __restrict dst = line + (x + from);
                    for (SI32 i = 0; i < n; ++i) {
                        const UI8 index = src[i];
                        dst[i] = op(palette[index], index, dst[i]);
                    }
                }
            });
        }
        // Data that ends early or cannot be read stops the draw; rows already written stay on the
        // surface.
        if (!ok) return;
    }
}


// Clamps the level and pairs it with its complement: level 4 takes 4 sixteenths of the sprite and
// 12 of the screen. If either table is missing nothing is drawn.
template <bool kMirror, bool kClip, bool kLiteral>
void CGraphicsDevice::BlitAlpha(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    level = std::clamp(level, 0, 16);
    const UI16* source = GetTranslucencyTable(level);
    const UI16* screen = GetTranslucencyTable(16 - level);
    if (!source || !screen) return;
    Blit<kMirror, kClip, kLiteral>(x, y, d, n, w, h, Alpha{source, screen});
}

// Chooses the pixel format here, once per draw, and passes it on as a template argument.
template <bool kMirror, bool kClip, bool kLiteral>
void CGraphicsDevice::BlitBlend(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 table) {
    const UI16* t = GetBlendTable(table);
    if (!t) return;
    if (m_pixelFormat == PIXELFORMAT_555)
        Blit<kMirror, kClip, kLiteral>(x, y, d, n, w, h, Blend<true>{t});
    else
        Blit<kMirror, kClip, kLiteral>(x, y, d, n, w, h, Blend<false>{t});
}

template <bool kMirror, bool kClip>
void CGraphicsDevice::BlitColorMap(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 map) {
    const UI16* m = GetColorMap(map);
    if (!m) return;
    Blit<kMirror, kClip, false>(x, y, d, n, w, h, ColorMap{m});
}

// This and the following unrotated calls have the same shape. Deferred is asked first, with a code
// of its own for each variant, and when it answers true nothing is drawn here; otherwise the
// variant's mirror, clip and literal flags select the Blit instance. The data pointer and length
// describe the frame's runs, and w and h its size.
void CGraphicsDevice::PutImage(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_IMAGE, x, y, w, h, d, n)) return;
    Blit<false, false, false>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_IMAGE_MIRROR, x, y, w, h, d, n)) return;
    Blit<true, false, false>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_IMAGE_CLIP, x, y, w, h, d, n)) return;
    Blit<false, true, false>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutImageClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_IMAGE_CLIP_MIRROR, x, y, w, h, d, n)) return;
    Blit<true, true, false>(x, y, d, n, w, h, Copy{});
}

// The level goes to Deferred unclamped; BlitAlpha limits it to 0 to 16 when the draw is made.
void CGraphicsDevice::PutImageAlpha(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    if (Deferred(DEFER_ALPHA, x, y, w, h, d, n, level)) return;
    BlitAlpha<false, false, false>(x, y, d, n, w, h, level);
}
void CGraphicsDevice::PutImageAlphaMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                          SI32 level) {
    if (Deferred(DEFER_ALPHA_MIRROR, x, y, w, h, d, n, level)) return;
    BlitAlpha<true, false, false>(x, y, d, n, w, h, level);
}
void CGraphicsDevice::PutImageAlphaClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    if (Deferred(DEFER_ALPHA_CLIP, x, y, w, h, d, n, level)) return;
    BlitAlpha<false, true, false>(x, y, d, n, w, h, level);
}
void CGraphicsDevice::PutImageAlphaClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                              SI32 level) {
    if (Deferred(DEFER_ALPHA_CLIP_MIRROR, x, y, w, h, d, n, level)) return;
    BlitAlpha<true, true, false>(x, y, d, n, w, h, level);
}

// The table number is checked in BlitBlend, and one out of range draws nothing.
void CGraphicsDevice::PutImageBlend(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 table) {
    if (Deferred(DEFER_BLEND, x, y, w, h, d, n, table)) return;
    BlitBlend<false, false, false>(x, y, d, n, w, h, table);
}
void CGraphicsDevice::PutImageBlendMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                          SI32 table) {
    if (Deferred(DEFER_BLEND_MIRROR, x, y, w, h, d, n, table)) return;
    BlitBlend<true, false, false>(x, y, d, n, w, h, table);
}
void CGraphicsDevice::PutImageBlendClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 table) {
    if (Deferred(DEFER_BLEND_CLIP, x, y, w, h, d, n, table)) return;
    BlitBlend<false, true, false>(x, y, d, n, w, h, table);
}
void CGraphicsDevice::PutImageBlendClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                              SI32 table) {
    if (Deferred(DEFER_BLEND_CLIP_MIRROR, x, y, w, h, d, n, table)) return;
    BlitBlend<true, true, false>(x, y, d, n, w, h, table);
}

// The sprite's pixel is replaced through the map and the screen pixel plays no part, so this is an
// opaque draw in changed colours.
void CGraphicsDevice::PutImageColorMap(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 map) {
    if (Deferred(DEFER_COLORMAP, x, y, w, h, d, n, map)) return;
    BlitColorMap<false, false>(x, y, d, n, w, h, map);
}
void CGraphicsDevice::PutImageColorMapMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                             SI32 map) {
    if (Deferred(DEFER_COLORMAP_MIRROR, x, y, w, h, d, n, map)) return;
    BlitColorMap<true, false>(x, y, d, n, w, h, map);
}
void CGraphicsDevice::PutImageColorMapClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 map) {
    if (Deferred(DEFER_COLORMAP_CLIP, x, y, w, h, d, n, map)) return;
    BlitColorMap<false, true>(x, y, d, n, w, h, map);
}
void CGraphicsDevice::PutImageColorMapClipMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                                 SI32 map) {
    if (Deferred(DEFER_COLORMAP_CLIP_MIRROR, x, y, w, h, d, n, map)) return;
    BlitColorMap<true, true>(x, y, d, n, w, h, map);
}

// Darkens the screen under the frame by the strength held in the palette indexes. All levels are
// gathered first and one missing table cancels the draw, since any index may ask for any level.
// The array lives on the stack, which suffices because Blit finishes before it goes out of scope.
void CGraphicsDevice::PutImageShade(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_SHADE, x, y, w, h, d, n)) return;
    const UI16* levels[TRANSLUCENCY_LEVELS];
    for (SI32 k = 0; k < TRANSLUCENCY_LEVELS; ++k)
        if (!(levels[k] = GetTranslucencyTable(k))) return;
    Blit<false, false, false>(x, y, d, n, w, h, Shade{levels});
}

// The literal calls differ from the image calls only in kLiteral, which selects the reader for the
// other run layout. Passing a frame to the wrong family would misread its runs.
void CGraphicsDevice::PutLiteral(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_LITERAL, x, y, w, h, d, n)) return;
    Blit<false, false, true>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutLiteralClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) {
    if (Deferred(DEFER_LITERAL_CLIP, x, y, w, h, d, n)) return;
    Blit<false, true, true>(x, y, d, n, w, h, Copy{});
}
void CGraphicsDevice::PutLiteralAlpha(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    if (Deferred(DEFER_LITERAL_ALPHA, x, y, w, h, d, n, level)) return;
    BlitAlpha<false, false, true>(x, y, d, n, w, h, level);
}
void CGraphicsDevice::PutLiteralAlphaClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level) {
    if (Deferred(DEFER_LITERAL_ALPHA_CLIP, x, y, w, h, d, n, level)) return;
    BlitAlpha<false, true, true>(x, y, d, n, w, h, level);
}
void CGraphicsDevice::PutLiteralBlend(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 table) {
    if (Deferred(DEFER_LITERAL_BLEND, x, y, w, h, d, n, table)) return;
    BlitBlend<false, false, true>(x, y, d, n, w, h, table);
}
void CGraphicsDevice::PutLiteralBlendClip(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 table) {
    if (Deferred(DEFER_LITERAL_BLEND_CLIP, x, y, w, h, d, n, table)) return;
    BlitBlend<false, true, true>(x, y, d, n, w, h, table);
}

// Draws a frame turned about its centre and scaled. The runs cannot be read at random positions,
// so the frame is first unpacked into a scratch buffer; then each screen pixel in the bounding box
// is traced back to a frame pixel, which leaves no holes when enlarging. Frames larger than the
// buffer are not drawn, and the result is cut to both the device clip and the surface.
template <bool kMirror, class Op>
void CGraphicsDevice::Rotate(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height, float angle,
                             float scale, Op op) {
    CSurface16* surface = m_locked;
    if (!surface || !data || width <= 0 || height <= 0) return;
    if (width > kRotateBufferWidth || height > kRotateBufferHeight) return;
    // Rejects values that cannot be converted to fixed point, and keeps the 16.16 scale below 2 to
    // the power 31.
    if (!std::isfinite(angle) || !std::isfinite(scale) || !(scale > 0) || !(scale < 32768)) return;
    const SI64 sc = static_cast<SI64>(scale * 65536.0f);  // 16.16
    // A positive scale under 1/65536 becomes 0 in fixed point and would divide by zero further
    // down.
    if (sc <= 0) return;
    // Allocated on the first rotated draw and kept for later ones; without memory the draw is
    // skipped and the next one tries again.
    if (!m_rotateBuffer) {
        m_rotateBuffer.reset(new (std::nothrow) UI8[static_cast<size_t>(kRotateBufferWidth) * kRotateBufferHeight]);
        if (!m_rotateBuffer) return;
    }
    UI8* const buffer = m_rotateBuffer.get();
    // The buffer still holds the previous frame, so the part this frame uses is set to transparent
    // first. Pixels the runs do not cover, or rows lost to unreadable data, then stay transparent.
    for (SI32 row = 0; row < height; ++row)
        std::memset(buffer + static_cast<size_t>(row) * kRotateBufferWidth, SPR_TRANSPARENT_RUN, width);
    NSprRowReader reader(data, length, width);
    for (SI32 row = 0; row < height; ++row) {
        UI8* line = buffer + static_cast<size_t>(row) * kRotateBufferWidth;
        if (!reader.NextRow([&](SI32 column, UI8 index) { line[column] = index; })) break;
    }

    // The sign is turned because screen y grows downward. At 90 degrees c is 0 and s is -65536, so
    // a point 10 to the right of the centre moves to 10 above it: positive angles turn
    // counter-clockwise on the screen.
    const double radians = -(static_cast<double>(angle) * 0.017453292519943295);
    const SI64 c = static_cast<SI64>(std::cos(radians) * 65536.0);
    const SI64 s = static_cast<SI64>(std::sin(radians) * 65536.0);
    const SI32 hw = width / 2, hh = height / 2;
    const SI64 cx = SI64{x} + hw, cy = SI64{y} + hh;

    // The scaled frame's corners about the centre (16.16), and their bounding box.
    SI64 minX = INT64_MAX, maxX = INT64_MIN, minY = INT64_MAX, maxY = INT64_MIN;
    for (SI32 sx : {-hw, width - hw}) {
        for (SI32 sy : {-hh, height - hh}) {
            const SI64 px = ((c * sx - s * sy) * sc) >> 16, py = ((s * sx + c * sy) * sc) >> 16;
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    }
    const SI32 sw = surface->GetWidth(), sh = surface->GetHeight();
    // The lower edges round down and the upper edges round up, so the box never cuts off part of
    // the frame; pixels it holds too many are rejected in the loop.
    const SI64 left = std::max<SI64>({cx + (minX >> 16), m_clip.left, 0});
    const SI64 right = std::min<SI64>({cx + ((maxX + 0xFFFF) >> 16), m_clip.right, sw - 1});
    const SI64 top = std::max<SI64>({cy + (minY >> 16), m_clip.top, 0});
    const SI64 bottom = std::min<SI64>({cy + ((maxY + 0xFFFF) >> 16), m_clip.bottom, sh - 1});
    if (left > right || top > bottom) return;

    // Back from the screen into the frame: the inverse rotation divided by the scale.
    const SI64 duDx = (c << 16) / sc, duDy = (s << 16) / sc;
    const SI64 dvDx = -duDy, dvDy = duDx;
    const UI16* palette = m_current ? m_current : kNoPalette;
    const SI32 pitch = surface->GetPitch() / 2;
    UI16* const pixels = surface->GetPixels();
    for (SI64 py = top; py <= bottom; ++py) {
        UI16* line = pixels + static_cast<ptrdiff_t>(py) * pitch;
        // Each row's start is computed afresh from the centre, so the rounding error of the steps
        // builds up along one row only.
        SI64 u = (left - cx) * duDx + (py - cy) * duDy + (SI64{hw} << 16);
        SI64 v = (left - cx) * dvDx + (py - cy) * dvDy + (SI64{hh} << 16);
        for (SI64 px = left; px <= right; ++px, u += duDx, v += dvDx) {
            const SI64 col = u >> 16, row = v >> 16;
            if (col < 0 || col >= width || row < 0 || row >= height) continue;
            // Mirroring flips the column at lookup, after the inverse rotation, so a mirrored
            // frame still turns in the same direction.
            const UI8 index = buffer[row * kRotateBufferWidth + (kMirror ? width - 1 - col : col)];
            if (index != SPR_TRANSPARENT_RUN) line[px] = op(palette[index], index, line[px]);
        }
    }
}

// There is no separate clipped form of the rotated calls, because Rotate applies the device clip
// itself.
void CGraphicsDevice::PutImageRotate(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, float angle,
                                     float scale) {
    FlushSnapshot();  // the turned frame's reach is not written down
    Rotate<false>(x, y, d, n, w, h, angle, scale, Copy{});
}
void CGraphicsDevice::PutImageRotateMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, float angle,
                                           float scale) {
    FlushSnapshot();  // the turned frame's reach is not written down
    Rotate<true>(x, y, d, n, w, h, angle, scale, Copy{});
}
// The clamp and the two-table check match BlitAlpha, so a level draws with the same weights
// whether the frame is turned or not.
void CGraphicsDevice::PutImageRotateAlpha(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h, SI32 level,
                                          float angle, float scale) {
    FlushSnapshot();  // the turned frame's reach is not written down
    level = std::clamp(level, 0, 16);
    const UI16* source = GetTranslucencyTable(level);
    const UI16* screen = GetTranslucencyTable(16 - level);
    if (!source || !screen) return;
    Rotate<false>(x, y, d, n, w, h, angle, scale, Alpha{source, screen});
}
void CGraphicsDevice::PutImageRotateAlphaMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h,
                                                SI32 level, float angle, float scale) {
    FlushSnapshot();  // the turned frame's reach is not written down
    level = std::clamp(level, 0, 16);
    const UI16* source = GetTranslucencyTable(level);
    const UI16* screen = GetTranslucencyTable(16 - level);
    if (!source || !screen) return;
    Rotate<true>(x, y, d, n, w, h, angle, scale, Alpha{source, screen});
}

// Finds the palette index at a position counted from the frame's corner, without a locked surface
// or a palette. The reader has to step over the y rows above first, so the cost grows with y.
// Outside the frame, on transparent pixels and when the data ends early, the result is
// SPR_TRANSPARENT_RUN.
template <bool kMirror>
SI32 CGraphicsDevice::TestPixel(SI32 x, SI32 y, const UI8* data, size_t length, SI32 width, SI32 height) const {
    if (!data || x < 0 || y < 0 || x >= width || y >= height) return SPR_TRANSPARENT_RUN;
    // The position is that of the frame as drawn, so in a mirrored frame 10 wide x 0 asks for
    // column 9.
    const SI32 column = kMirror ? width - 1 - x : x;
    NSprRowReader reader(data, length, width);
    for (SI32 row = 0; row < y; ++row)
        if (!reader.NextRow([](SI32, UI8) {})) return SPR_TRANSPARENT_RUN;
    SI32 found = SPR_TRANSPARENT_RUN;
    // The whole row is read and only the wanted column kept; if the reader never reports it, the
    // transparent value remains.
    reader.NextRow([&](SI32 c, UI8 index) {
        if (c == column) found = index;
    });
    return found;
}

SI32 CGraphicsDevice::TestImagePixel(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) const {
    return TestPixel<false>(x, y, d, n, w, h);
}
SI32 CGraphicsDevice::TestImagePixelMirror(SI32 x, SI32 y, const UI8* d, size_t n, SI32 w, SI32 h) const {
    return TestPixel<true>(x, y, d, n, w, h);
}
