/*
 * Fills and clears a flat gate record that holds its name in place.
 */
#include "common/records/InstantGateInfo.h"

#include <cstdio>
#include <cstring>

void sInstantGateInfo::Set(SI32 unique, const char* name, SI32 objectUnique, SI32 mapIndex, SI32 x, SI32 y,
                           SI32 destMapIndex, SI32 destX, SI32 destY) {
    siUnique = unique;
    // The name is cut to 99 bytes and a terminator; a null name is stored as an empty one.
    std::snprintf(szName, sizeof szName, "%s", name ? name : "");
    siObjectUnique = objectUnique;
    siMapIndex = mapIndex;
    siX = x;
    siY = y;
    siDestMapIndex = destMapIndex;
    siDestX = destX;
    siDestY = destY;
}

void sInstantGateInfo::Clear() { std::memset(this, 0, sizeof *this); }
