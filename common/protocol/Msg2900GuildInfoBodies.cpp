/*
 * Fills the post message's two text fields through one bounded copy helper.
 */
#include "common/protocol/Msg2900GuildInfoBodies.h"

#include <cstring>

namespace {

void CopyBounded(char* field, size_t fieldSize, const char* source) {
    std::memset(field, 0, fieldSize);
    // Stopping at fieldSize - 1 keeps the last zeroed byte as terminator; a null source leaves the
    // field empty.
    if (source) std::memcpy(field, source, strnlen(source, fieldSize - 1));
}

}  // namespace

void sPostMsg::Set(const char* name, const char* text, SI16 kind) {
    CopyBounded(szRecipient, sizeof szRecipient, name);
    CopyBounded(szText, sizeof szText, text);
    siKind = kind;
}
