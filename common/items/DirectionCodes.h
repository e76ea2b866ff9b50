#pragma once
// Direction codes from one map position to another, and the blank/underscore conversions of names.
#include "NLib/NDataTypes.h"

// Eight-direction codes: one bit per base direction, two bits for a diagonal.
enum : SI32 {
    DIRECTION_SOUTH = 1,   // towards greater y
    DIRECTION_WEST = 4,    // towards smaller x
    DIRECTION_NORTH = 16,  // towards smaller y
    DIRECTION_EAST = 64,   // towards greater x
};

struct cltPos {
    SI32 siX;
    SI32 siY;
};

// The eight-direction code from (x1, y1) to (x2, y2); 1 for equal positions. A move is straight when
// the larger delta is at least three times the smaller one.
SI32 GetDirection8(SI32 x1, SI32 y1, SI32 x2, SI32 y2);
SI32 GetDirection8Between(const cltPos& from, const cltPos& to);
// The sixteen-direction index 0..15 (0 towards greater y, 4 smaller x, 8 smaller y, 12 greater x);
// the coordinates are taken as 16-bit values. 4 for equal positions.
SI32 GetDirection16(SI32 x1, SI32 y1, SI32 x2, SI32 y2);

// In place, on a text terminated within its first 1,024 bytes; double-byte characters are left
// whole. A null text, or one without a terminator in those bytes, is left unchanged.
void SpaceToUnderscore(char* text);
void UnderscoreToSpace(char* text);
