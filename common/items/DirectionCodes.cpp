/*
 * Turns two map points into a bit code or a table index by comparing the two deltas, and swaps
 * blanks and underscores in names with one shared byte walk.
 */
#include "common/items/DirectionCodes.h"

#include <cstdlib>
#include <cstring>

#include "platform/CodePage.h"

SI32 GetDirection8(SI32 x1, SI32 y1, SI32 x2, SI32 y2) {
    if (x1 == x2 && y1 == y2) return DIRECTION_SOUTH;
    // The 64-bit deltas keep far-apart coordinates, and the tripling below, from overflowing.
    const SI64 dx = std::llabs(static_cast<SI64>(x1) - x2);
    const SI64 dy = std::llabs(static_cast<SI64>(y1) - y2);
    auto xPart = [&] { return x2 > x1 ? DIRECTION_EAST : (x2 < x1 ? DIRECTION_WEST : 0); };
    auto yPart = [&] { return y2 > y1 ? DIRECTION_SOUTH : (y2 < y1 ? DIRECTION_NORTH : 0); };
    if (dx > dy) {
        const SI32 x = x2 > x1 ? DIRECTION_EAST : DIRECTION_WEST;
        // From (0,0) to (10,3), 10 >= 9 gives plain east, 64; to (10,4), 10 < 12 adds south, 65.
        return dx >= 3 * dy ? x : x | yPart();
    }
    if (dx == dy) return xPart() | yPart();
    const SI32 y = y2 > y1 ? DIRECTION_SOUTH : DIRECTION_NORTH;
    return dy >= 3 * dx ? y : y | xPart();
}

SI32 GetDirection8Between(const cltPos& from, const cltPos& to) {
    return GetDirection8(from.siX, from.siY, to.siX, to.siY);
}

SI32 GetDirection16(SI32 x1, SI32 y1, SI32 x2, SI32 y2) {
    const SI32 ax = static_cast<SI16>(x1), ay = static_cast<SI16>(y1);
    const SI32 bx = static_cast<SI16>(x2), by = static_cast<SI16>(y2);
    const SI32 dx = std::abs(bx - ax);
    const SI32 dy = std::abs(by - ay);
    SI32 s;
    // The steps divide at ratios of dy to dx of 6, 2, 1/2 and 1/6; equal points fail every strict
    // test and end at 4.
    if (6 * dx < dy) s = 0;
    else if (2 * dx < dy) s = 1;
    else if (dx < 2 * dy) s = 2;
    else if (dx < 6 * dy) s = 3;
    else s = 4;
    static const SI32 kTable[4][5] = {
        {0, 1, 2, 3, 4},       // x2 <= x1, y2 >= y1
        {8, 7, 6, 5, 4},       // x2 <= x1, y2 < y1
        {0, 15, 14, 13, 12},   // x2 > x1, y2 >= y1
        {8, 9, 10, 11, 12},    // x2 > x1, y2 < y1
    };
    // From (0,0) to (10,-10) the row is 2 + 1 = 3 and s is 2, which gives 10.
    const SI32 row = (bx > ax ? 2 : 0) + (by < ay ? 1 : 0);
    return kTable[row][s];
}

namespace {

constexpr size_t kMaxNameText = 1024;

void ReplaceByte(char* text, char from, char to) {
    if (!text) return;
    const size_t len = strnlen(text, kMaxNameText);
    if (len == kMaxNameText) return;  // no terminator where one must be: leave the bytes alone
    for (size_t i = 0; i < len; ++i) {
        // A lead byte in the last place steps i past len, which simply ends the loop.
        if (platform::IsLeadByte(static_cast<unsigned char>(text[i]))) {
            ++i;  // the trail byte may look like '_' or a blank
            continue;
        }
        if (text[i] == from) text[i] = to;
    }
}

}  // namespace

void SpaceToUnderscore(char* text) { ReplaceByte(text, ' ', '_'); }
void UnderscoreToSpace(char* text) { ReplaceByte(text, '_', ' '); }
