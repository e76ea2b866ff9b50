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

// A bounded store: past kMaxPixels it starts again empty, so a working set that fits is never
// decoded twice and one that does not costs no more than decoding every draw.
class CDecodedFrames {
public:
    static constexpr size_t kMaxPixels = size_t{4} << 20;

    // The frame decoded (from cache, else decoded now from the bytes and kept).
    const sDecodedFrame& Get(const sDecodedFrameKey& key, const UI8* data, size_t length, SI32 width, SI32 height);
    void Clear();
    size_t Size() const { return m_frames.size(); }

private:
    struct Hash {
        size_t operator()(const sDecodedFrameKey& k) const;
    };
    std::unordered_map<sDecodedFrameKey, sDecodedFrame, Hash> m_frames;
    size_t m_pixels = 0;
};
