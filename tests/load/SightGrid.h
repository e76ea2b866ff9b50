#pragma once
// The sample maps' area grid as the load program sees it: sides of 64 tiles, cells of 10 by 15
// (diamonds 20 and 30 tiles along their diagonals), as the server's map manager builds them, so that
// a spread player can walk without leaving its cell and a chat line is owed to those in sight.
#include "NLib/NDataTypes.h"

namespace load {

struct SightGrid {
    static constexpr SI32 kSide = 64, kCellWidth = 10, kCellHeight = 15;
    static constexpr SI32 kColumns = (kSide + kCellWidth - 1) / kCellWidth;

    // The cell of a tile (row by row), -1 outside the map.
    static SI32 CellOf(SI32 x, SI32 y) {
        if (x < 0 || y < 0 || x >= kSide || y >= kSide) return -1;
        return (x + y) / (2 * kCellHeight) * kColumns + (kSide + x - y - 1) / (2 * kCellWidth);
    }
    // Whether a person in cell a hears a person in cell b (b among a's neighbours, a itself too).
    static bool InSight(SI32 a, SI32 b) {
        if (a < 0 || b < 0) return false;
        const SI32 dc = a % kColumns - b % kColumns, dr = a / kColumns - b / kColumns;
        return dc >= -1 && dc <= 1 && dr >= -1 && dr <= 1;
    }
};

}  // namespace load
