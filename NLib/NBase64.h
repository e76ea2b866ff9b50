#pragma once
// Base64 (RFC 4648) for the web links that carry a path.
#include <cstddef>

#include "NLib/NDataTypes.h"

// Standard Base64 with "=" padding and no line breaks; the length written, or -1 (nothing written)
// when the output cannot hold it and its terminator.
SI32 EncodeBase64(const UI8* in, size_t size, char* out, size_t outSize);
