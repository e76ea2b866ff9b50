/*
 * Builds explanation texts by measuring what the buffer already holds and copying new text behind
 * it, cut to the room left.
 */
#include "common/items/ItemExplainText.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "platform/CodePage.h"

namespace itemtext {

void Append(char* buffer, size_t size, const char* text) {
    if (!buffer || size == 0 || !text) return;
    const size_t len = strnlen(buffer, size - 1);
    // A full buffer, or one with no terminator, is left as it is.
    if (len + 1 >= size) return;
    platform::CopyText(buffer + len, size - len, text);
}

void Format(char* out, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args) {
    if (!out || size == 0) return;
    const char* format = GetTxtFromMgr(number);
    if (!FormatDataText(out, size, format, args)) platform::CopyText(out, size, format);
}

void AppendFormat(char* buffer, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args) {
    char line[1024];
    Format(line, sizeof line, number, args);
    Append(buffer, size, line);
}

void AppendColoured(char* buffer, size_t size, bool colour, const char* tag, const char* text) {
    if (!colour) {
        Append(buffer, size, text);
        return;
    }
    // Three separate appends: when the room runs out, the closing tag is what goes first.
    Append(buffer, size, tag);
    Append(buffer, size, text);
    Append(buffer, size, "</C>");
}

}  // namespace itemtext
