#pragma once
// Sprite frames decoded once into screen pixels: the opaque runs of each row with their colours
// already looked up in the palette, so that drawing the frame again copies them.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "NLib/NDataTypes.h"

struct sDecodedRun {
    SI32 column;
    SI32 count;
    UI32 offset;  // the run's first pixel in sDecodedFrame::pixels (its last, mirrored)
};

// The runs the row reader gives for each row, in order. rowStart[r] .. rowStart[r + 1] are the runs
// of row r; a mirrored frame holds each run's pixels right to left. A frame whose data ran out has fewer rows than its height, its last row as far as the
// data went.
struct sDecodedFrame {
    std::vector<sDecodedRun> runs;
    std::vector<UI16> pixels;
    std::vector<UI32> rowStart;
    SI32 Rows() const { return static_cast<SI32>(rowStart.size()) - 1; }
};

// One loaded sprite frame through one palette. paletteGeneration tells apart the contents of a
// palette slot rewritten in place.
struct sDecodedFrameKey {
    UI64 loadId = 0;
    SI32 frame = 0;
    const UI16* palette = nullptr;
    UI32 paletteGeneration = 0;
    bool literal = false;
    bool mirror = false;
    bool operator==(const sDecodedFrameKey&) const = default;
};

// A bounded store: past kMaxPixels the frames least recently drawn make room, so a working set that
// fits is never decoded twice, however many frames came and went before it. A hit allocates nothing.
class CDecodedFrames {
public:
    static constexpr size_t kMaxPixels = size_t{4} << 20;

    // The frame decoded (from the store, else decoded now from the bytes and kept). The reference
    // holds until the next Get or Clear.
    const sDecodedFrame& Get(const sDecodedFrameKey& key, const UI8* data, size_t length, SI32 width, SI32 height);
    void Clear();
    size_t Size() const { return m_frames.size(); }
    size_t Pixels() const { return m_pixels; }
    // Frames decoded since the store was made: a drawing pass that adds none found all it drew.
    UI64 Decodes() const { return m_decodes; }

private:
    struct Hash {
        size_t operator()(const sDecodedFrameKey& k) const;
    };
    struct Entry;
    // The frames in the order they were last drawn, most recent first: the map's nodes linked in
    // place, so moving one to the front allocates nothing.
    struct Link {
        Entry* prev = nullptr;
        Entry* next = nullptr;
    };
    struct Entry {
        sDecodedFrame frame;
        Link link;
        const sDecodedFrameKey* key = nullptr;
    };
    void Unlink(Entry& e);
    void PushFront(Entry& e);
    void EvictOldest();

    std::unordered_map<sDecodedFrameKey, Entry, Hash> m_frames;
    Entry* m_newest = nullptr;
    Entry* m_oldest = nullptr;
    size_t m_pixels = 0;
    UI64 m_decodes = 0;
};
