#pragma once
// Small pieces the map library's own sources share; not for other libraries.
#include <cstddef>
#include <cstring>

#include "NLib/NDataTypes.h"
#include "common/map/cltMapManager.h"

namespace mapinternal {

// Persons are ids 1..2,999.
constexpr SI32 kMaxPersonId = 3000;

inline bool IsMapIndex(SI32 mapIndex) { return mapIndex >= 0 && mapIndex < MAX_MAPINFO_NUMBER; }

// Cut to the field and terminated; the bytes after the terminator stay as they are.
inline void CopyField(char* dst, size_t size, const char* src) {
    const size_t n = src ? strnlen(src, size - 1) : 0;
    if (n) std::memcpy(dst, src, n);
    dst[n] = 0;
}

}  // namespace mapinternal
