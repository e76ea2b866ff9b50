// The written-down back-buffer draws of an open snapshot: recording, comparing, pasting and
// replaying (the device side of graphics/PixelSnapshot.h).
#include "graphics/PixelSnapshot.h"

#include <algorithm>
#include <cstring>

#include "graphics/CGraphicsDevice.h"

// Draws are compared as raw bytes, padding included, so fields a call does not use must hold the
// same values each time. The sizes are compared first, which keeps memcmp inside both buffers.
bool CPixelSnapshot::sList::operator==(const sList& o) const {
    return rect == o.rect && draws.size() == o.draws.size() && pool.size() == o.pool.size() &&
           (draws.empty() || std::memcmp(draws.data(), o.draws.data(), draws.size() * sizeof(sDeferredDraw)) == 0) &&
           (pool.empty() || std::memcmp(pool.data(), o.pool.data(), pool.size()) == 0);
}

void AppendKeyText(std::vector<UI8>& key, const char* text, size_t size) {
    const size_t length = text ? strnlen(text, size) : 0;
    // The length goes in ahead of the letters so that neighbouring texts cannot run together:
    // "ab", "c" and "a", "bc" give different keys. A null text gives the same key as an empty one.
    AppendKeyBytes(key, length);
    if (length) key.insert(key.end(), text, text + length);
}

// Copies bytes into the pending pool and returns their offset, not a pointer, because a later
// resize may move the pool.
UI32 CPixelSnapshot::Keep(const void* bytes, size_t n) {
    // Rounds up to a multiple of 8, so a pool of 13 bytes places the next block at 16.
    // ReplaySnapshot reads blocks as 16-bit values and relies on this alignment.
    const size_t at = (m_pending.pool.size() + 7) & ~size_t{7};
    m_pending.pool.resize(at + n);
    if (n) std::memcpy(m_pending.pool.data() + at, bytes, n);
    return static_cast<UI32>(at);
}

// Widens the pending rectangle to take in another one. Edges are inclusive, and a rectangle with
// right below left or bottom below top is ignored.
void CPixelSnapshot::Grow(SI32 left, SI32 top, SI32 right, SI32 bottom) {
    if (right < left || bottom < top) return;
    sSnapshotRect& r = m_pending.rect;
    if (r.Empty()) {
        r = {left, top, right, bottom};
        return;
    }
    r.left = std::min(r.left, left);
    r.top = std::min(r.top, top);
    r.right = std::max(r.right, right);
    r.bottom = std::max(r.bottom, bottom);
}

namespace {

// Both tests rest on the order of the DEFER_ values: sprite calls come before DEFER_ENC, and the
// box and line calls start at DEFER_FILLBOX.
bool IsSpriteCall(SI32 call) { return call < DEFER_ENC; }
// For these calls width and height hold the second corner, not a size.
bool IsCornerCall(SI32 call) { return call >= DEFER_FILLBOX; }

// The source bytes are kept in the pool only up to this; a larger source is drawn at once.
constexpr size_t kMaxKeptSource = size_t{1} << 24;

}  // namespace

// Opens a snapshot for recording; a second one is ignored while one is open. The kept list and its
// pixels stay untouched, because EndSnapshot compares against them.
void CGraphicsDevice::BeginSnapshot(CPixelSnapshot* snapshot) {
    if (m_snapshot || !snapshot) return;
    snapshot->m_pending.Clear();
    snapshot->m_broken = false;
    snapshot->m_start = {m_clip.left, m_clip.top, m_clip.right, m_clip.bottom};
    m_snapshot = snapshot;
}

// Writes a draw down with all the device state it depends on: clip, source and palette. True means
// it is recorded and will be drawn by ReplaySnapshot; false leaves it to the caller. A snapshot
// must be open, as m_snapshot is used without a check.
bool CGraphicsDevice::Defer(SI32 call, SI32 x, SI32 y, SI32 width, SI32 height, const void* data, size_t length,
                            SI32 param, UI16 key) {
    CPixelSnapshot& s = *m_snapshot;
    // Only draws that would reach the back buffer are recorded. After a flush the snapshot is
    // broken and later draws go straight through.
    if (s.m_broken || m_locked != &m_backBuffer || m_drawSuppress || !m_backBuffer.GetPixels()) return false;
    if (!data && !IsCornerCall(call)) return false;  // draws nothing
    if (length > kMaxKeptSource) {
        // The draws recorded so far must land before this one, or they would cover it later.
        FlushSnapshot();
        return false;
    }
    sDeferredDraw d;
    d.call = call;
    d.x = x;
    d.y = y;
    d.width = width;
    d.height = height;
    d.param = param;
    d.key = key;
    d.clipLeft = m_clip.left;
    d.clipTop = m_clip.top;
    d.clipRight = m_clip.right;
    d.clipBottom = m_clip.bottom;
    d.length = length;
    const SI32 sw = m_backBuffer.GetWidth(), sh = m_backBuffer.GetHeight();
    // what the call may write, cut to the surface (never less than it writes)
    SI64 left = x, top = y, right = SI64{x} + width - 1, bottom = SI64{y} + height - 1;
    // The corners may come in either order: x 50 with width 10 covers columns 10 to 50.
    if (IsCornerCall(call)) {
        left = std::min(x, width);
        right = std::max(x, width);
        top = std::min(y, height);
        bottom = std::max(y, height);
    }
    // A draw at x -5, 20 wide, counts as columns 0 to 14. One wholly off the surface ends with
    // right below left and Grow drops it. Pixels written outside the recorded rectangle would be
    // missing from the kept copies, so it may be too large but not too small.
    s.Grow(static_cast<SI32>(std::max<SI64>(left, 0)), static_cast<SI32>(std::max<SI64>(top, 0)),
           static_cast<SI32>(std::min<SI64>(right, sw - 1)), static_cast<SI32>(std::min<SI64>(bottom, sh - 1)));
    // Loaded sprite data is noted by id, frame and address without a copy. Other data goes into
    // the pool, since it may change before the replay.
    if (IsSpriteCall(call) && m_sourceId && data == m_sourceData) {
        // a loaded sprite's bytes stay as they are until it is freed, which draws the list first
        d.sourceId = m_sourceId;
        d.frame = m_sourceFrame;
        d.source = reinterpret_cast<UI64>(data);
    } else if (data) {
        d.dataOffset = s.Keep(data, length);
    }
    if (IsSpriteCall(call) && m_current) {
        const UI16* first = m_palettes.empty() ? nullptr : m_palettes.front().data();
        // Guesses the palette's slot from its distance to the first one, 256 entries each: 512
        // entries on is slot 2. The comparison with that slot's own start then confirms it, so a
        // pointer into the middle of a palette or outside the table is not taken for a slot.
        const ptrdiff_t slot = first ? (m_current - first) / 256 : -1;
        if (first && m_current >= first && slot < static_cast<ptrdiff_t>(m_palettes.size()) &&
            m_current == m_palettes[static_cast<size_t>(slot)].data()) {
            d.paletteSlot = static_cast<SI32>(slot);
            // A slot number says nothing about the colours in it; with the generation in the
            // record, lists made before and after a palette change compare as different.
            d.paletteGeneration = m_paletteGeneration;
        } else if (d.sourceId) {
            d.paletteSlot = -3;  // the loaded sprite's own
            d.palette = reinterpret_cast<UI64>(m_current);
        } else {
            // A palette of unknown origin is copied whole, 512 bytes, because its address alone
            // would not show a change of its contents.
            d.paletteSlot = -2;
            d.paletteOffset = s.Keep(m_current, 256 * sizeof(UI16));
        }
    }
    s.m_pending.draws.push_back(d);
    return true;
}

// Runs the recorded draws in order on the back buffer, each under the clip, source and palette it
// was recorded with, and then puts the device's own state back.
void CGraphicsDevice::ReplaySnapshot(CPixelSnapshot& s) {
    CPixelSnapshot* const open = m_snapshot;
    // With no snapshot open, the calls below draw for real instead of being recorded again into
    // the list being walked. It also means the pool cannot grow, so the pool pointer stays valid.
    m_snapshot = nullptr;
    CSurface16* const locked = m_locked;
    const SI32 suppress = m_drawSuppress;
    const sClipRect clip = m_clip;
    const UI16* const current = m_current;
    const UI64 sourceId = m_sourceId;
    const SI32 sourceFrame = m_sourceFrame;
    const UI8* const sourceData = m_sourceData;
    m_locked = &m_backBuffer;
    m_drawSuppress = 0;
    const UI8* const pool = s.m_pending.pool.data();
    for (const sDeferredDraw& d : s.m_pending.draws) {
        m_clip = {d.clipLeft, d.clipTop, d.clipRight, d.clipBottom};
        // Box and line calls have no data; they get a pool address here that their cases do not
        // use.
        const UI8* data = d.sourceId ? reinterpret_cast<const UI8*>(d.source) : pool + d.dataOffset;
        if (d.sourceId)
            SetFrameSource(d.sourceId, d.frame, data);
        else
            SetFrameSource(0, 0, nullptr);
        // Mirrors the choice in Defer: 0 and up is a table slot, -2 a copy in the pool, -3 the
        // sprite's own palette.
        if (d.paletteSlot >= 0)
            m_current = m_palettes[static_cast<size_t>(d.paletteSlot)].data();
        else if (d.paletteSlot == -2)
            m_current = reinterpret_cast<const UI16*>(pool + d.paletteOffset);
        else if (d.paletteSlot == -3)
            m_current = reinterpret_cast<const UI16*>(d.palette);
        else
            m_current = nullptr;
        const size_t n = static_cast<size_t>(d.length);
        const auto* image = reinterpret_cast<const UI16*>(data);
        const SI32 x = d.x, y = d.y, w = d.width, h = d.height, p = d.param;
        switch (d.call) {
            case DEFER_IMAGE: PutImage(x, y, data, n, w, h); break;
            case DEFER_IMAGE_MIRROR: PutImageMirror(x, y, data, n, w, h); break;
            case DEFER_IMAGE_CLIP: PutImageClip(x, y, data, n, w, h); break;
            case DEFER_IMAGE_CLIP_MIRROR: PutImageClipMirror(x, y, data, n, w, h); break;
            case DEFER_ALPHA: PutImageAlpha(x, y, data, n, w, h, p); break;
            case DEFER_ALPHA_MIRROR: PutImageAlphaMirror(x, y, data, n, w, h, p); break;
            case DEFER_ALPHA_CLIP: PutImageAlphaClip(x, y, data, n, w, h, p); break;
            case DEFER_ALPHA_CLIP_MIRROR: PutImageAlphaClipMirror(x, y, data, n, w, h, p); break;
            case DEFER_BLEND: PutImageBlend(x, y, data, n, w, h, p); break;
            case DEFER_BLEND_MIRROR: PutImageBlendMirror(x, y, data, n, w, h, p); break;
            case DEFER_BLEND_CLIP: PutImageBlendClip(x, y, data, n, w, h, p); break;
            case DEFER_BLEND_CLIP_MIRROR: PutImageBlendClipMirror(x, y, data, n, w, h, p); break;
            case DEFER_COLORMAP: PutImageColorMap(x, y, data, n, w, h, p); break;
            case DEFER_COLORMAP_MIRROR: PutImageColorMapMirror(x, y, data, n, w, h, p); break;
            case DEFER_COLORMAP_CLIP: PutImageColorMapClip(x, y, data, n, w, h, p); break;
            case DEFER_COLORMAP_CLIP_MIRROR: PutImageColorMapClipMirror(x, y, data, n, w, h, p); break;
            case DEFER_SHADE: PutImageShade(x, y, data, n, w, h); break;
            case DEFER_LITERAL: PutLiteral(x, y, data, n, w, h); break;
            case DEFER_LITERAL_CLIP: PutLiteralClip(x, y, data, n, w, h); break;
            case DEFER_LITERAL_ALPHA: PutLiteralAlpha(x, y, data, n, w, h, p); break;
            case DEFER_LITERAL_ALPHA_CLIP: PutLiteralAlphaClip(x, y, data, n, w, h, p); break;
            case DEFER_LITERAL_BLEND: PutLiteralBlend(x, y, data, n, w, h, p); break;
            case DEFER_LITERAL_BLEND_CLIP: PutLiteralBlendClip(x, y, data, n, w, h, p); break;
            case DEFER_ENC: PutEncBuffer(x, y, w, h, image, n, static_cast<UI16>(d.key)); break;
            case DEFER_ENC_CLIP: PutEncBufferClip(x, y, w, h, image, n, static_cast<UI16>(d.key)); break;
            case DEFER_ENC_ALPHA: PutEncBufferAlpha(x, y, w, h, image, n, p, static_cast<UI16>(d.key)); break;
            case DEFER_ENC_ALPHA_CLIP:
                PutEncBufferAlphaClip(x, y, w, h, image, n, p, static_cast<UI16>(d.key));
                break;
            // The last three take two corners, and their 16-bit value travels in param instead of
            // key.
            case DEFER_FILLBOX: FillBox(x, y, w, h, static_cast<UI16>(p)); break;
            case DEFER_DRAWBOX: DrawBox(x, y, w, h, static_cast<UI16>(p)); break;
            case DEFER_DRAWLINE: DrawLine(x, y, w, h, static_cast<UI16>(p)); break;
            default: break;
        }
    }
    m_locked = locked;
    m_drawSuppress = suppress;
    m_clip = clip;
    m_current = current;
    SetFrameSource(sourceId, sourceFrame, sourceData);
    m_snapshot = open;
}

// Draws what is pending right away and marks the snapshot broken, so that later draws follow
// directly in the right order. A second call does nothing.
void CGraphicsDevice::FlushSnapshot() {
    if (!m_snapshot || m_snapshot->m_broken) return;
    ReplaySnapshot(*m_snapshot);
    m_snapshot->m_pending.Clear();
    m_snapshot->m_broken = true;
}

// Puts the kept result back without drawing, provided the pixels under it are the same as before
// the kept draws ran. This matters because blended draws depend on what lies beneath them. The
// pitch is in pixels, not bytes.
bool CPixelSnapshot::PasteIfUnchanged(UI16* pixels, SI32 pitch, const sSnapshotScreen& screen, UI32 paletteGeneration) {
    if (!m_kept || !(screen == m_screen) || paletteGeneration != m_paletteGeneration) return false;
    const sSnapshotRect r = m_keptList.rect;
    // A list that touches no pixel has nothing to compare or copy and still counts as a hit.
    if (r.Empty()) {
        ++m_hits;
        return true;
    }
    const size_t rowBytes = static_cast<size_t>(r.Width()) * sizeof(UI16);
    // With a pitch of 800 and a rectangle at left 10, top 5, row 2 starts at 7 * 800 + 10 = 5610.
    // The kept copies are packed without a gap between rows.
    auto rowAt = [&](SI32 row) { return pixels + static_cast<ptrdiff_t>(r.top + row) * pitch + r.left; };
    // All rows are checked before one is written, so a difference in the last row leaves the back
    // buffer untouched for the normal drawing.
    for (SI32 row = 0; row < r.Height(); ++row)
        if (std::memcmp(rowAt(row), &m_before[static_cast<size_t>(row) * r.Width()], rowBytes) != 0) return false;
    for (SI32 row = 0; row < r.Height(); ++row)
        std::memcpy(rowAt(row), &m_after[static_cast<size_t>(row) * r.Width()], rowBytes);
    ++m_hits;
    return true;
}

// Identifies the surface that kept pixels belong to. A new buffer address, size, pitch, pixel
// format or table generation makes the comparison fail, and the draws run again.
sSnapshotScreen CGraphicsDevice::SnapshotScreen() const {
    return {reinterpret_cast<UI64>(m_backBuffer.GetPixels()),
            m_backBuffer.GetWidth(),
            m_backBuffer.GetHeight(),
            m_backBuffer.GetPitch(),
            m_pixelFormat,
            m_tablesGeneration,
            0};
}

// The shortcut taken before recording: when the key and the starting clip equal the kept ones, the
// result is pasted without building a list. An empty kept key does not match, and an open snapshot
// rules the shortcut out.
bool CGraphicsDevice::PasteKept(CPixelSnapshot* snapshot) {
    if (!snapshot || m_snapshot || m_locked != &m_backBuffer || m_drawSuppress || !m_backBuffer.GetPixels() ||
        snapshot->m_keptKey.empty() || snapshot->m_key != snapshot->m_keptKey)
        return false;
    const CPixelSnapshot::sStart start{m_clip.left, m_clip.top, m_clip.right, m_clip.bottom};
    // The device's current palette generation is passed, because without a list there are no draws
    // that would show a palette change. The byte pitch is halved to 16-bit pixels.
    if (!(start == snapshot->m_keptStart) ||
        !snapshot->PasteIfUnchanged(m_backBuffer.GetPixels(), m_backBuffer.GetPitch() / 2, SnapshotScreen(),
                                    m_paletteGeneration))
        return false;
    ++snapshot->m_keyHits;
    return true;
}

// Closes the open snapshot in one of three ways: a broken one is dropped, an unchanged list is
// pasted, and a changed one is replayed with its pixels saved before and after.
void CGraphicsDevice::EndSnapshot() {
    CPixelSnapshot* const open = m_snapshot;
    if (!open) return;
    CPixelSnapshot& s = *open;
    // Its draws are already on the back buffer and the pixels beneath them were not saved, so
    // there is nothing to keep. Clearing m_kept stops later pastes of the older result.
    if (s.m_broken) {
        m_snapshot = nullptr;
        s.m_kept = false;
        s.m_broken = false;
        return;
    }
    const sSnapshotScreen screen = SnapshotScreen();
    UI16* const pixels = m_backBuffer.GetPixels();
    const SI32 pitch = m_backBuffer.GetPitch() / 2;
    const sSnapshotRect r = s.m_pending.rect;
    const size_t rowBytes = r.Empty() ? 0 : static_cast<size_t>(r.Width()) * sizeof(UI16);
    auto rowAt = [&](SI32 row) { return pixels + static_cast<ptrdiff_t>(r.top + row) * pitch + r.left; };
    // the palettes a list reads are in its draws, so a changed generation alone need not redraw it
    if (s.m_pending == s.m_keptList && s.PasteIfUnchanged(pixels, pitch, screen, s.m_paletteGeneration)) {
        // Brings the kept generation and clip up to date, so that the next PasteKept can match on
        // them.
        s.m_paletteGeneration = m_paletteGeneration;
        s.m_keptStart = s.m_start;
        m_snapshot = nullptr;
        return;
    }
    const size_t area = r.Empty() ? 0 : static_cast<size_t>(r.Width()) * r.Height();
    s.m_before.resize(area);
    s.m_after.resize(area);
    // This copy must come before the replay: the recorded draws have not touched the buffer yet,
    // so it holds what lies beneath them. A 100 x 20 rectangle gives 2000 pixels in each array.
    for (SI32 row = 0; row < (r.Empty() ? 0 : r.Height()); ++row)
        std::memcpy(&s.m_before[static_cast<size_t>(row) * r.Width()], rowAt(row), rowBytes);
    ReplaySnapshot(s);
    m_snapshot = nullptr;
    for (SI32 row = 0; row < (r.Empty() ? 0 : r.Height()); ++row)
        std::memcpy(&s.m_after[static_cast<size_t>(row) * r.Width()], rowAt(row), rowBytes);
    // The swap hands over the new list without copying it; the old one lands in m_pending and is
    // cleared.
    std::swap(s.m_pending, s.m_keptList);
    s.m_pending.Clear();
    s.m_screen = screen;
    s.m_paletteGeneration = m_paletteGeneration;
    s.m_keptStart = s.m_start;
    s.m_kept = true;
    ++s.m_draws;
}
