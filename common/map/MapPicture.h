#pragma once
// The map capture's picture file: a 24-bit uncompressed BMP (a 14-byte file header and a 40-byte
// info header, then the rows bottom-up, each padded to a multiple of 4 bytes, pixels as blue, green,
// red), and the answers of the capture's two boxes.
#include "NLib/NDataTypes.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/Surface16.h"

constexpr UI32 BMP_HEADER_BYTES = 54;
// The first box keeps its checked choice on OK and takes the other one on No; the second box goes
// on with OK. Any other answer cancels.
constexpr int CAPTURE_ANSWER_OK = 1;
constexpr int CAPTURE_ANSWER_NO = 7;

// The surface's pixels, split by the device's pixel format, into a new file at the game path; false
// when it cannot be created or written completely.
bool WriteBmp24(const char* path, const CSurface16& surface, const CGraphicsDevice& device);
