#pragma once
// Fixed-width names used by every record that travels in messages or files.
#include <cstdint>

using SI8 = int8_t;
using UI8 = uint8_t;
using SI16 = int16_t;
using UI16 = uint16_t;
using SI32 = int32_t;
using UI32 = uint32_t;
using SI64 = int64_t;
using UI64 = uint64_t;

#if defined(__GNUC__)
#define NLIB_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#else
#define NLIB_PRINTF(fmtIndex, firstArg)
#endif
