#pragma once
// A dialog's last drawn pixels, kept so that a frame drawing exactly the same again pastes them.
// While a snapshot is open on the device (CGraphicsDevice::BeginSnapshot), back-buffer draws are
// written down instead of made: the command, its arguments, the device state it reads (clip,
// palette, frame source, tables) and its source bytes. At the close the list is compared with the
// one kept: equal, and the screen under the kept rectangle still equal to what it was before the
// kept draw, the kept result is pasted; otherwise the list is drawn and kept. Translucent draws
// read the screen, which is why the pixels underneath are compared and not assumed.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"

// The device calls a snapshot writes down (each replayed through the call of the same name).
enum eDeferredCall : SI32 {
    DEFER_IMAGE,
    DEFER_IMAGE_MIRROR,
    DEFER_IMAGE_CLIP,
    DEFER_IMAGE_CLIP_MIRROR,
    DEFER_ALPHA,
    DEFER_ALPHA_MIRROR,
    DEFER_ALPHA_CLIP,
    DEFER_ALPHA_CLIP_MIRROR,
    DEFER_BLEND,
    DEFER_BLEND_MIRROR,
    DEFER_BLEND_CLIP,
    DEFER_BLEND_CLIP_MIRROR,
    DEFER_COLORMAP,
    DEFER_COLORMAP_MIRROR,
    DEFER_COLORMAP_CLIP,
    DEFER_COLORMAP_CLIP_MIRROR,
    DEFER_SHADE,
    DEFER_LITERAL,
    DEFER_LITERAL_CLIP,
    DEFER_LITERAL_ALPHA,
    DEFER_LITERAL_ALPHA_CLIP,
    DEFER_LITERAL_BLEND,
    DEFER_LITERAL_BLEND_CLIP,
    DEFER_ENC,
    DEFER_ENC_CLIP,
    DEFER_ENC_ALPHA,
    DEFER_ENC_ALPHA_CLIP,
    DEFER_FILLBOX,  // from here on x, y, width, height hold the corners x1, y1, x2, y2
    DEFER_DRAWBOX,
    DEFER_DRAWLINE,
};

// One written-down call. No padding, so that two lists compare as bytes.
struct sDeferredDraw {
    SI32 call = 0;
    SI32 x = 0, y = 0, width = 0, height = 0;
    SI32 param = 0;  // level, table, map or colour
    SI32 key = 0;    // the run-length image's key
    SI32 clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    SI32 frame = 0;         // of the frame source, with sourceId
    SI32 paletteSlot = -1;  // a slot; -1 none, -2 the copy at paletteOffset, -3 the sprite's own at palette
    UI32 paletteGeneration = 0;
    UI32 dataOffset = 0;  // the copied source bytes in the pool, when source is 0
    UI32 paletteOffset = 0;
    UI64 length = 0;
    UI64 sourceId = 0;  // a loaded sprite's load id; its bytes are then at source
    UI64 source = 0;
    UI64 palette = 0;
};
static_assert(std::has_unique_object_representations_v<sDeferredDraw>);

struct sSnapshotRect {
    SI32 left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty while right < left
    bool Empty() const { return right < left || bottom < top; }
    SI32 Width() const { return right - left + 1; }
    SI32 Height() const { return bottom - top + 1; }
    bool operator==(const sSnapshotRect&) const = default;
};

// What every draw of a list reads besides its own fields: the back buffer and the tables.
struct sSnapshotScreen {
    UI64 pixels = 0;
    SI32 width = 0, height = 0, pitch = 0, pixelFormat = 0;
    UI32 tablesGeneration = 0;
    SI32 pad = 0;
    bool operator==(const sSnapshotScreen&) const = default;
};

// Appends the values' bytes to a snapshot key (values without padding, so that equal values give
// equal keys).
template <class... T>
void AppendKeyBytes(std::vector<UI8>& key, const T&... values) {
    const size_t at = key.size();
    key.resize(at + (sizeof values + ...));
    UI8* out = key.data() + at;
    ((std::memcpy(out, &values, sizeof values), out += sizeof values), ...);
}

// Appends a text of at most size bytes (to its first 0), led by its length.
void AppendKeyText(std::vector<UI8>& key, const char* text, size_t size);

class CPixelSnapshot {
public:
    // Kept pixels pasted (hits) and lists drawn (draws), for tests and benchmarks.
    UI32 Hits() const { return m_hits; }
    UI32 Draws() const { return m_draws; }
    UI32 KeyHits() const { return m_keyHits; }  // of the hits, those pasted by key, nothing drawn
    bool IsKept() const { return m_kept; }
    const sSnapshotRect& KeptRect() const { return m_keptList.rect; }
    // Forgets the kept pixels; the next close draws.
    void Forget() { m_kept = false; }
    // The caller's key of what the kept pixels were drawn from (empty: none). An equal key lets
    // CGraphicsDevice::PasteKept paste without the draws being made or written down again.
    std::vector<UI8>& Key() { return m_key; }
    void KeepKey() { m_keptKey.swap(m_key); }
    void ForgetKey() { m_keptKey.clear(); }

private:
    friend class CGraphicsDevice;
    struct sList {
        std::vector<sDeferredDraw> draws;
        std::vector<UI8> pool;
        sSnapshotRect rect;
        void Clear() {
            draws.clear();
            pool.clear();
            rect = {};
        }
        bool operator==(const sList& o) const;
    };
    // Appends n bytes to the pool at an 8-byte boundary; their offset.
    UI32 Keep(const void* bytes, size_t n);
    void Grow(SI32 left, SI32 top, SI32 right, SI32 bottom);

    // The device state a snapshot's draws start from besides the screen: the clip (the list holds
    // it per draw; a keyed paste compares it here). The current palette is left out: sprite draws
    // choose their own, and the one a frame starts with depends on which panels before it drew.
    struct sStart {
        SI32 clipLeft = 0, clipTop = 0, clipRight = -1, clipBottom = -1;
        bool operator==(const sStart&) const = default;
    };
    // The kept result pasted when the screen, the tables, the palettes and the pixels under the
    // kept rectangle are as they were at the kept draw.
    bool PasteIfUnchanged(UI16* pixels, SI32 pitch, const sSnapshotScreen& screen, UI32 paletteGeneration);

    sList m_pending;
    sList m_keptList;
    sSnapshotScreen m_screen;
    UI32 m_paletteGeneration = 0;  // the device's, at the kept draw
    sStart m_start;                // at the open
    sStart m_keptStart;            // at the kept draw's open
    std::vector<UI8> m_key;
    std::vector<UI8> m_keptKey;
    std::vector<UI16> m_before;  // the kept rectangle's pixels before the kept draw
    std::vector<UI16> m_after;   // and after it
    bool m_kept = false;
    bool m_broken = false;  // a call that cannot be written down drew the list early
    UI32 m_hits = 0;
    UI32 m_draws = 0;
    UI32 m_keyHits = 0;
};
