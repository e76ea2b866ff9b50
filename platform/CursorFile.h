#pragma once
// Windows cursor files read by the project's own parser: animated cursors (RIFF "ACON" with an
// "anih" header, optional "rate" and "seq " chunks and a "LIST" "fram" of "icon" chunks) and single
// .cur/.ico images. Frames are icon images in the bitmap encoding (1, 4, 8, 24 or 32 bits with
// the AND mask); PNG-encoded frames are refused. Every size, offset and count is checked against
// the bytes held, so a damaged file fails cleanly.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

constexpr int CURSOR_MAX_SIDE = 256;
constexpr size_t CURSOR_MAX_FRAMES = 1024;
constexpr size_t CURSOR_MAX_STEPS = 4096;

// One picture of a cursor: 32-bit ARGB pixels with straight alpha, rows from the top.
struct CursorFrame {
    int width = 0;
    int height = 0;
    int hotX = 0;  // inside the picture
    int hotY = 0;
    std::vector<uint32_t> argb;
};

// The frames and the order and time each step of the animation shows them. A still cursor has one
// step.
struct CursorAnimation {
    std::vector<CursorFrame> frames;
    std::vector<uint32_t> sequence;  // the frame of each step
    std::vector<uint32_t> jiffies;   // how long each step shows, in 1/60 s, at least 1
};

// False, with `out` emptied, for anything that does not parse whole.
bool ParseCursorFile(const uint8_t* data, size_t size, CursorAnimation* out);
// One .cur or .ico file (its first image); false when it does not parse.
bool ParseIconFile(const uint8_t* data, size_t size, CursorFrame* out);

}  // namespace platform
