/*
 * Measures at most length bytes, cut at the terminator by strnlen; an empty text or a failed
 * measurement gives 0.
 */
#include "graphics/TextWidth.h"

#include <cstring>

#include "platform/TextCanvas.h"

SI32 GetTextWidth(platform::TextCanvas* dc, const char* text, SI32 length) {
    if (!dc || !text || length <= 0) return 0;
    const size_t bytes = strnlen(text, static_cast<size_t>(length));
    platform::TextSize size;
    if (bytes == 0 || !dc->GetTextExtentPoint32(text, static_cast<int>(bytes), &size)) return 0;
    return size.cx;
}
