/*
 * Builds the replaced text in a second buffer of the same size and copies it back over the
 * caller's only at the end, so the search never meets inserted text. A tree item is reset field by
 * field.
 */
#include "client/TradeDialogRoutines.h"

#include <cstring>

#include "interface/CTree.h"
#include "platform/CodePage.h"

namespace {

// Appends up to length bytes of part, never past 511 bytes nor through a double-byte character.
void Append(char (&out)[kTokenTextSize], size_t& used, const char* part, size_t length) {
    const size_t room = kTokenTextSize - 1 - used;
    const size_t take = platform::SafeCutLength(part, length, room);
    std::memcpy(out + used, part, take);
    used += take;
}

}  // namespace

void ReplaceAllTokens(char (&text)[kTokenTextSize], const char* token, const char* value) {
    if (!token || !value || !*token) return;
    // Forces an end inside the buffer, since the search and strlen below run until they meet a
    // zero.
    text[kTokenTextSize - 1] = '\0';
    const size_t tokenLength = std::strlen(token);
    const size_t valueLength = std::strlen(value);
    // The zero fill supplies the terminator: Append writes none and leaves the last byte alone.
    char out[kTokenTextSize] = {};
    size_t used = 0;
    size_t read = 0;
    while (const char* hit = platform::FindText(text + read, token)) {
        const size_t at = static_cast<size_t>(hit - text);
        // With "a$b", token "$" and value "xy": at is 1, "a" then "xy" go out, read becomes 2, and
        // the tail "b" completes "axyb".
        Append(out, used, text + read, at - read);
        Append(out, used, value, valueLength);
        read = at + tokenLength;
        if (read >= kTokenTextSize - 1) break;
    }
    if (read < kTokenTextSize - 1) Append(out, used, text + read, std::strlen(text + read));
    std::memcpy(text, out, sizeof out);
}

void ResetTreeItem(sTreeNode& item) {
    item.siId = 0;
    item.siParentId = 0;
    item.siIconKind = -1;
    item.siIconFrame = -1;
    item.siFlag = 1;
    item.siTextWidth = 0;
    item.siX = 0;
    item.siY = 0;
}
