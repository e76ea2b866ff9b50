/*
 * Encodes bytes with nettle after checking the room, then adds the terminator itself: 5 bytes give
 * 8 characters and need outSize 9.
 */
#include "NLib/NBase64.h"

#include <nettle/base64.h>

#include <limits>

SI32 EncodeBase64(const UI8* in, size_t size, char* out, size_t outSize) {
    const size_t needed = BASE64_ENCODE_RAW_LENGTH(size);
    if (!out || outSize < needed + 1 || (size && !in) || needed > static_cast<size_t>(std::numeric_limits<SI32>::max()))
        return -1;
    if (size) base64_encode_raw(out, size, in);
    out[needed] = 0;
    return static_cast<SI32>(needed);
}
