#pragma once
// The pen walk of the device's line: the points it plots, in order. Two accumulators step the pen
// along each axis, M + 2 times for M = the longer side, so the first point comes twice and the last
// one is the far end.
#include <cstdlib>

#include "NLib/NDataTypes.h"

template <class Plot>
void WalkLine(SI32 x1, SI32 y1, SI32 x2, SI32 y2, Plot&& plot) {
    const SI32 dx = x2 - x1, dy = y2 - y1;
    const SI32 ax = std::abs(dx), ay = std::abs(dy);
    const SI32 sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
    const SI32 m = ax > ay ? ax : ay;
    SI32 ex = 0, ey = 0, x = x1, y = y1;
    for (SI32 i = 0; i < m + 2; ++i) {
        plot(x, y);
        ex += ax;
        ey += ay;
        if (ex > m) {
            x += sx;
            ex -= m;
        }
        if (ey > m) {
            y += sy;
            ey -= m;
        }
    }
}
