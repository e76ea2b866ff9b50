#pragma once
// Small video files for tests, written with libavformat and libavcodec: lossless pictures (FFV1 in
// an AVI container), each its top half one colour and its bottom half another, and optionally a
// 16-bit PCM tone beside them.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct ClipRgb {
    uint8_t r = 0, g = 0, b = 0;
};

struct ClipSpec {
    int width = 16;
    int height = 8;
    int framesPerSecond = 25;
    std::vector<ClipRgb> top;  // one picture each
    ClipRgb bottom{255, 255, 255};
    int soundChannels = 0;     // 0: no sound track
    int soundRate = 8000;
};

// Writes the clip to a real path, making its folders; false when the libraries refuse.
bool WriteClip(const std::string& path, const ClipSpec& spec);

}  // namespace testsupport
