#pragma once
// Run-length images (EncBuffer): the opaque pixels of a picture rendered once into an off-screen
// surface, replayed every frame. Words of 16 bits, row by row from the top; each row is a sequence
// of items that together cover the width, and nothing marks the end of a row:
//   transparent run: the key K, then a count n >= 1 (n pixels left as they are);
//   literal run:     a count n >= 1 (never K), then n pixels in the device format.
// The caller keeps the width, height, byte length and key beside the words.
#include <cstddef>

#include "NLib/NDataTypes.h"

// The key every caller of the client uses.
constexpr UI16 ENCBUFFER_KEY = 0x7111;

// Bytes enough for any image of width x height: a row of w pixels needs at most 2 x w words.
constexpr size_t EncBufferCapacity(SI32 width, SI32 height) {
    return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
}
