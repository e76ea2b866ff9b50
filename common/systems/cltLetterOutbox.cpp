/*
 * Checks a letter's pointer and size, then copies its bytes to the end of the queue, so the
 * caller's buffer is free once Send returns.
 */
#include "common/systems/cltLetterOutbox.h"

#include <cstring>

#include "NLib/NLog.h"
#include "common/systems/cltLetterUnit.h"

bool cltLetterOutbox::Send(SI32 personId, const void* letter, size_t size) {
    if (!letter) return false;
    if (size > static_cast<size_t>(MAX_LETTER_SEND_SIZE)) {
        // An oversize letter surely holds the two bytes read here.
        SI16 kind = 0;
        std::memcpy(&kind, letter, sizeof kind);
        ReportError("cltLetterUnit", "Exceed: size:%d type:%d", static_cast<int>(size), static_cast<int>(kind));
        return false;
    }
    const UI8* bytes = static_cast<const UI8*>(letter);
    clLetters.push_back({personId, std::vector<UI8>(bytes, bytes + size)});
    return true;
}
