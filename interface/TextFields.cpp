/*
 * Fills caller-owned byte arrays so that they end up terminated within their size, which must be
 * at least 1.
 */
#include "interface/TextFields.h"

#include <cstring>

#include "platform/CodePage.h"

namespace textfield {

char* Set(char* field, size_t size, const char* source) {
    if (source) platform::CopyText(field, size, source);
    field[size - 1] = '\0';
    return field;
}

char* Append(char* field, size_t size, const char* source) {
    if (!source) return field;
    // The search stops at size - 1, so a field without a terminator counts as full and is merely
    // terminated below.
    const size_t length = strnlen(field, size - 1);
    const size_t room = size - 1 - length;
    if (room > 0) {
        const size_t n = platform::SafeCutLength(source, std::strlen(source), room);
        std::memcpy(field + length, source, n);
        field[length + n] = '\0';
    }
    field[size - 1] = '\0';
    return field;
}

SI32 Format(char* field, size_t size, const char* format, std::initializer_list<cltDataTextArg> args) {
    // Large enough to tell whether the text fits any of the fields.
    char text[1024];
    if (!format || !FormatDataText(text, sizeof text, format, args)) {
        field[0] = '\0';
        return -1;
    }
    const size_t length = std::strlen(text);
    // A 20-byte text for a 16-byte field stores its first 15 bytes and returns -1, so after -1 the
    // field may hold a cut text or be empty.
    const size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(field, text, n);
    field[n] = '\0';
    return length <= size - 1 ? static_cast<SI32>(length) : -1;
}

}  // namespace textfield

char* sText256::Set(const char* source) {
    if (!source) {
        std::memset(szText, 0, sizeof szText);
        return szText;
    }
    return textfield::Set(szText, sizeof szText, source);
}
