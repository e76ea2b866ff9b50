/*
 * Packs a notice's title and text back to back into one byte buffer and records how many of its
 * bytes are in use.
 */
#include "common/protocol/Msg0100Notice.h"

#include <cstring>

void sChatNoticeInfo::Set(const char* title, const char* text, bool showInChat) {
    std::memset(uiBytes, 0, sizeof uiBytes);
    const size_t titleLength = title ? strnlen(title, kTitleMax) : 0;
    const size_t textLength = text ? strnlen(text, kTextMax) : 0;
    const SI32 kind = kKind;
    const SI32 length = static_cast<SI32>(titleLength);
    std::memcpy(uiBytes, &kind, 4);
    std::memcpy(uiBytes + 4, &length, 4);
    uiBytes[8] = showInChat ? 1 : 0;
    if (titleLength) std::memcpy(uiBytes + kTitleAt, title, titleLength);
    if (textLength) std::memcpy(uiBytes + kTitleAt + titleLength, text, textLength);
    // The final byte is the text's terminator, left by the memset: title "Hello" and text "Hi"
    // give 9 + 5 + 2 + 1 = 17.
    uiSize = static_cast<UI32>(kTitleAt + titleLength + textLength + 1);
}
