#pragma once
// Pictures as PNG files (the run command's step pictures): 8-bit RGB rows, no interlace, each row
// unfiltered, the image data compressed by zlib.
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// The file's bytes for width x height pixels of red, green and blue, the top row first and rows
// 3 x width bytes apart; empty for a picture without pixels or over 65,535 pixels each way.
std::vector<uint8_t> EncodePng(const uint8_t* rgb, int width, int height);
// Writes them to a game path as a whole file; false when nothing was written.
bool WritePng(std::string_view gamePath, const uint8_t* rgb, int width, int height);

}  // namespace platform
