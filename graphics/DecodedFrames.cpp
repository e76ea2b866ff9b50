/*
 * Decodes sprite frames into palette colours and keeps them in a map that doubles as a list in
 * order of use. Get answers from the map and moves the hit to the front, or decodes, evicts from
 * the old end until the frame fits, and adds it. The pixel total and both list ends must change
 * together with the map.
 */
#include "graphics/DecodedFrames.h"

#include <cstdint>

#include "NLib/NSprFile.h"

namespace {

template <bool kLiteral>
void Decode(sDecodedFrame& out, const UI8* data, size_t length, SI32 width, SI32 height, const UI16* palette,
            bool mirror) {
    NSprRowReaderT<kLiteral> reader(data, length, width);
    for (SI32 row = 0; row < height; ++row) {
        out.rowStart.push_back(static_cast<UI32>(out.runs.size()));
        const bool ok = reader.NextRowRuns([&](SI32 column, const UI8* indexes, SI32 count) {
            out.runs.push_back({column, count, static_cast<UI32>(out.pixels.size())});
            for (SI32 i = 0; i < count; ++i) out.pixels.push_back(palette[indexes[mirror ? count - 1 - i : i]]);
        });
        if (!ok) break;
    }
    // The closing entry ends the last row, also after an early break: rows of two runs and one run
    // give 0, 2, 3.
    out.rowStart.push_back(static_cast<UI32>(out.runs.size()));
}

}  // namespace

size_t CDecodedFrames::Hash::operator()(const sDecodedFrameKey& k) const {
    UI64 h = k.loadId * 0x9E3779B97F4A7C15ull;
    // Multiplying the frame by 4 leaves two low bits for the flags: frame 5, literal and mirrored,
    // gives 20 + 1 + 2 = 23.
    h ^= (static_cast<UI64>(static_cast<UI32>(k.frame)) * 4 + (k.literal ? 1 : 0) + (k.mirror ? 2 : 0)) * 0xC2B2AE3D27D4EB4Full;
    h ^= (static_cast<UI64>(reinterpret_cast<std::uintptr_t>(k.palette)) + k.paletteGeneration) * 0x165667B19E3779F9ull;
    return static_cast<size_t>(h ^ (h >> 29));
}

const sDecodedFrame& CDecodedFrames::Get(const sDecodedFrameKey& key, const UI8* data, size_t length, SI32 width,
                                         SI32 height) {
    if (auto it = m_frames.find(key); it != m_frames.end()) {
        Entry& hit = it->second;
        if (m_newest != &hit) {
            Unlink(hit);
            PushFront(hit);
        }
        return hit.frame;
    }
    sDecodedFrame decoded;
    if (key.literal)
        Decode<true>(decoded, data, length, width, height, key.palette, key.mirror);
    else
        Decode<false>(decoded, data, length, width, height, key.palette, key.mirror);
    ++m_decodes;
    // a frame larger than the whole bound is still kept, alone
    while (m_oldest && m_pixels + decoded.pixels.size() > kMaxPixels) EvictOldest();
    m_pixels += decoded.pixels.size();
    auto placed = m_frames.emplace(key, Entry{}).first;
    Entry& entry = placed->second;
    entry.frame = std::move(decoded);
    // Map nodes stay in place when the table grows, so this pointer and the links remain valid
    // until the node is erased.
    entry.key = &placed->first;
    PushFront(entry);
    return entry.frame;
}

// Where a neighbour is missing, the matching list end is moved instead.
void CDecodedFrames::Unlink(Entry& e) {
    (e.link.prev ? e.link.prev->link.next : m_newest) = e.link.next;
    (e.link.next ? e.link.next->link.prev : m_oldest) = e.link.prev;
    e.link = {};
}

void CDecodedFrames::PushFront(Entry& e) {
    e.link.prev = nullptr;
    e.link.next = m_newest;
    (m_newest ? m_newest->link.prev : m_oldest) = &e;
    m_newest = &e;
}

void CDecodedFrames::EvictOldest() {
    Entry& e = *m_oldest;
    // Must precede the erase, which destroys the links that the neighbours are joined through.
    Unlink(e);
    m_pixels -= e.frame.pixels.size();
    const sDecodedFrameKey key = *e.key;  // erase must not read the key from the node it frees
    m_frames.erase(key);
}

void CDecodedFrames::Clear() {
    // The list ends point into the nodes freed here, so they are reset too; the decode count runs
    // on.
    m_frames.clear();
    m_newest = m_oldest = nullptr;
    m_pixels = 0;
}
