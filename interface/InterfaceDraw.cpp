/*
 * Paints tiled frames and single sprites through g_Graphics, and keeps rendered pictures as
 * run-length words that can be drawn again without rendering them anew. A CInterfaceImage goes
 * through Allocate, then Encode, then Draw or DrawAlpha; EncodeRows replaces a band of rows and
 * needs an earlier Encode of the same width and height. Encoding opens its own draw scope on the
 * source surface, while the drawing functions paint onto whatever g_Graphics has locked. Lengths
 * and capacities are kept in bytes but the buffer is indexed in 16-bit words, hence the halving
 * and doubling.
 */
#include "interface/InterfaceDraw.h"

#include <algorithm>
#include <cstring>

#include "graphics/CGraphics.h"
#include "graphics/EncBuffer.h"
#include "graphics/FontCharSet.h"
#include "graphics/SprCache.h"
#include "graphics/SurfaceText.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"

namespace {

// The tile starts of one direction: from start in steps of the tile size while inside the span, a
// tile that would pass the far edge placed flush with it.
template <class Visit>
void ForEachTile(SI32 start, SI32 span, SI32 tile, Visit visit) {
    // With start 10, span 100 and tile 40 the visits are 10, 50 and 70: the third tile would run
    // from 90 to 130, past the end at 110. A span shorter than the tile gives one visit, before
    // start.
    const SI32 end = start + span;
    for (SI32 at = start; at < end; at += tile) visit(at + tile > end ? end - tile : at);
}

}  // namespace

void DrawFrameRect(const CSprFile* spr, SI16 mode, SI16 firstFrame, SI16 level, SI16 x, SI16 y, SI16 width,
                   SI16 height, SI16 pieces, bool row) {
    if (!spr || !spr->IsLoaded() || (mode != INTERFACE_DRAW_OPAQUE && mode != INTERFACE_DRAW_ALPHA)) return;
    if (pieces != 9 && pieces != 3 && pieces != 1) return;
    const SI32 fw = spr->GetXSize(), fh = spr->GetYSize();
    // A frame size of zero would keep ForEachTile from ever advancing, so it is refused here
    // together with empty rectangles.
    if (fw <= 0 || fh <= 0 || width <= 0 || height <= 0) return;
    // Where the far-edge tiles begin; part compares against these to recognise the last column and
    // row.
    const SI32 lastX = x + width - fw, lastY = y + height - fh;
    auto put = [&](SI32 tx, SI32 ty, SI32 frame) {
        if (mode == INTERFACE_DRAW_OPAQUE) g_Graphics.PutSpr(spr, tx, ty, firstFrame + frame, false);
        else g_Graphics.PutSprAlpha(spr, tx, ty, level, firstFrame + frame, false);
    };
    // 0 first, 1 between, 2 last; the first is the tile starting at the rectangle's edge
    auto part = [](SI32 at, SI32 first, SI32 last) { return at == first ? 0 : at >= last ? 2 : 1; };

    if (pieces == 1) {
        ForEachTile(y, height, fh, [&](SI32 ty) { ForEachTile(x, width, fw, [&](SI32 tx) { put(tx, ty, 0); }); });
        return;
    }
    if (pieces == 9) {
        // The row part picks a line of the 3 x 3 sheet and the column part a frame in it: the
        // right edge between the corners is 1 * 3 + 2, frame 5.
        ForEachTile(y, height, fh, [&](SI32 ty) {
            const SI32 r = part(ty, y, lastY);
            ForEachTile(x, width, fw, [&](SI32 tx) { put(tx, ty, r * 3 + part(tx, x, lastX)); });
        });
        return;
    }
    // three pieces: a middle tile that would reach into the last one is pulled back before it
    if (row) {
        ForEachTile(y, height, fh, [&](SI32 ty) {
            ForEachTile(x, width, fw, [&](SI32 tx) {
                const SI32 p = part(tx, x, lastX);
                // With x 0, width 100 and tiles 30 wide, the last piece starts at 70. The middle
                // tile at 60 would reach 90, so it moves to 40 and ends exactly where the last
                // piece begins.
                if (p == 1 && tx + fw > lastX) tx = x + width - 2 * fw;
                put(tx, ty, p);
            });
        });
    } else {
        ForEachTile(x, width, fw, [&](SI32 tx) {
            ForEachTile(y, height, fh, [&](SI32 ty) {
                const SI32 p = part(ty, y, lastY);
                // The same pull-back along the height.
                if (p == 1 && ty + fh > lastY) ty = y + height - 2 * fh;
                put(tx, ty, p);
            });
        });
    }
}

void PutInterfaceSpr(const CSprFile* spr, SI32 x, SI32 y, SI32 frame, SI16 mode, SI16 level, bool allowScreen) {
    if (!spr) return;
    switch (mode) {
        case INTERFACE_DRAW_OPAQUE: g_Graphics.PutSpr(spr, x, y, frame, false); break;
        case INTERFACE_DRAW_ALPHA: g_Graphics.PutSprAlpha(spr, x, y, level, frame, false); break;
        case INTERFACE_DRAW_SCREEN:
            // Without the caller's permission the screen mode draws nothing; it does not fall back
            // to another mode.
            if (allowScreen) g_Graphics.PutSprScreen(spr, x, y, frame, false);
            break;
        default: break;
    }
}

CSprFile* GetInterfaceSpr(const CDialogController* dialog, const char* fileName) {
    if (!fileName || !*fileName) return nullptr;
    CInterfaceMgr* mgr = dialog ? dialog->GetManager() : GetInterfaceMgr();
    return mgr ? mgr->GetSprCache().GetSpr(fileName) : nullptr;
}

std::unique_ptr<platform::TextFont> MakeInterfaceFont(SI32 height, SI32 width, SI32 weight, const char* face) {
    platform::FontDesc desc;
    desc.height = height;
    desc.width = width;
    desc.weight = weight;
    // Read at the time of the call, so a font made earlier keeps the character set it was made
    // with.
    desc.charSet = GetFontCharSetFromKeyboard();
    platform::SetFontFace(desc, face && *face ? face : platform::kTextFaceTahoma);
    return platform::GetTextBackend().CreateFont(desc);
}

platform::TextSurface InterfaceTextSurface(CSurface16& surface) { return TextSurfaceOf(surface, g_Graphics); }

// ---- CInterfaceImage ----

bool CInterfaceImage::Allocate(SI32 width, SI32 height) {
    // Freed before the size is checked, so a refused size leaves no buffer and HasImage turns
    // false.
    Free();
    const size_t capacity = EncBufferCapacity(width, height);
    if (capacity == 0) return false;
    m_words = std::make_unique<UI16[]>(capacity / 2);
    m_capacity = capacity;
    return true;
}

void CInterfaceImage::Free() {
    m_words.reset();
    m_capacity = 0;
    m_length = 0;
    m_width = m_height = 0;
}

bool CInterfaceImage::Encode(CSurface16* surface, SI32 width, SI32 height) {
    // The old picture is forgotten before any check, so every failure leaves an empty image; the
    // buffer itself stays for the next attempt.
    m_length = 0;
    m_width = m_height = 0;
    if (!m_words || !surface) return false;
    CSurfaceDrawScope scope(g_Graphics, surface);
    if (!scope.IsLocked()) return false;
    g_Graphics.Device().MakeEncBuffer(m_words.get(), m_capacity, width, height, kInterfaceColorKey, &m_length);
    if (m_length > 0) {
        // Recorded only on success, because EncodeRows relies on them to know how the stored words
        // divide into rows.
        m_width = width;
        m_height = height;
    }
    return m_length > 0;
}

namespace {

// Where each of rows top and bottom starts in an image of that width, in words; false when the
// image ends or breaks before.
bool FindRows(const UI16* words, size_t count, SI32 width, SI32 top, SI32 bottom, size_t* topAt, size_t* bottomAt) {
    size_t p = 0;
    for (SI32 row = 0; row < bottom; ++row) {
        // Noted before the row's words are read. The caller guarantees top < bottom, otherwise
        // topAt would never be set.
        if (row == top) *topAt = p;
        for (SI32 column = 0; column < width;) {
            if (p >= count) return false;
            const UI16 word = words[p++];
            SI32 run = 0;
            // The key is followed by a count of pixels without data; any other word is itself the
            // count of pixel words after it. A row of width 5 may be key, 2, 3, a, b, c: six words
            // covering 2 + 3 columns.
            if (word == kInterfaceColorKey) {
                if (p >= count) return false;
                run = words[p++];
            } else {
                run = word;
                p += word;
            }
            // A run of zero would not advance the column. The position may equal count, since the
            // last run can end exactly at the end of the image.
            if (run == 0 || p > count) return false;
            column += run;
        }
    }
    *bottomAt = p;
    return true;
}

}  // namespace

bool CInterfaceImage::EncodeRows(CSurface16* surface, SI32 width, SI32 height, SI32 top, SI32 bottom) {
    if (!m_words || !surface || m_length <= 0 || width != m_width || height != m_height) return false;
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    // A band that is empty after clamping counts as done, with the image unchanged.
    if (top >= bottom) return true;
    const size_t count = static_cast<size_t>(m_length) / 2;
    size_t from = 0, to = 0;
    // The old band is located and the new one encoded into m_rows first; m_words is not written
    // until every check has passed, so a failure keeps the old image.
    if (!FindRows(m_words.get(), count, width, top, bottom, &from, &to)) return false;
    CSurfaceDrawScope scope(g_Graphics, surface);
    if (!scope.IsLocked()) return false;
    // any row's encoding fits 4 bytes a pixel
    m_rows.resize(EncBufferCapacity(width, bottom - top) / 2);
    SI32 bytes = 0;
    g_Graphics.Device().MakeEncBufferRows(m_rows.data(), m_rows.size() * 2, width, top, bottom - top,
                                          kInterfaceColorKey, &bytes);
    if (bytes <= 0) return false;
    const size_t band = static_cast<size_t>(bytes) / 2, tail = count - to;
    if (from + band + tail > m_capacity / 2) return false;
    // The rows below move before the band is copied, or a longer band would overwrite them;
    // memmove because the ranges can overlap. With from 10, to 20, 50 words in all and a new band
    // of 14, the 30 tail words move from 20 to 24 and the image becomes 54 words, 108 bytes.
    if (band != to - from) std::memmove(m_words.get() + from + band, m_words.get() + to, tail * sizeof(UI16));
    std::memcpy(m_words.get() + from, m_rows.data(), band * sizeof(UI16));
    m_length = static_cast<SI32>((from + band + tail) * 2);
    return true;
}

void CInterfaceImage::Draw(SI32 x, SI32 y, SI32 width, SI32 height) const {
    if (m_length > 0)
        g_Graphics.PutEncBuffer(x, y, width, height, m_words.get(), static_cast<size_t>(m_length), kInterfaceColorKey);
}

void CInterfaceImage::DrawAlpha(SI32 x, SI32 y, SI32 width, SI32 height, SI32 level) const {
    if (m_length > 0)
        g_Graphics.PutEncBufferAlpha(x, y, width, height, m_words.get(), static_cast<size_t>(m_length), level,
                                     kInterfaceColorKey);
}
