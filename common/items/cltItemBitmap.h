#pragma once
// An item picture from a Windows .bmp file, decoded into the drawing surfaces' 5-6-5 pixels for the
// dialogs that show an item outside the sprite files. The caller owns it.
#include <cstddef>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"

class cltItemBitmap {
public:
    cltItemBitmap(SI32 width, SI32 height) : siWidth(width), siHeight(height), pixels(static_cast<size_t>(width) * height) {}

    SI32 GetWidth() const { return siWidth; }
    SI32 GetHeight() const { return siHeight; }
    // Rows top first; 0 outside the picture.
    UI16 GetPixel(SI32 x, SI32 y) const;
    const UI16* GetRow(SI32 y) const { return pixels.data() + static_cast<size_t>(y) * siWidth; }

    SI32 siWidth;
    SI32 siHeight;
    std::vector<UI16> pixels;
};

// The picture of a whole .bmp file: the info header at byte 14, the pixel bits at the offset stored
// at byte 10. Uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel (16 and 32 also with colour masks).
// Null when the headers are cut short, the format is not one of those, or the palette or the pixel
// bits do not lie within the bytes.
std::unique_ptr<cltItemBitmap> DecodeItemBitmap(const UI8* bytes, size_t size);
