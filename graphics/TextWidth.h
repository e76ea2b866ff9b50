#pragma once
// The width of a text as the canvas's font draws it; the interface toolkit and the screen messages
// measure with it.
#include "NLib/NDataTypes.h"

namespace platform {
class TextCanvas;
}

// The width in pixels of the first `length` bytes of the text (never past its terminator); 0 for a
// null canvas or text, or a length of 0 or less.
SI32 GetTextWidth(platform::TextCanvas* dc, const char* text, SI32 length);
