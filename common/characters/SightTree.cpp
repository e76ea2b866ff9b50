/*
 * Turns a ring of target offsets into linked rays and walks them to clear fog. Build must run
 * before Walk, which answers 0 while there are no nodes. Nodes refer to each other by index into
 * one fixed array, and a lookup by offset merges the tiles that rays share. Index 0 is the centre
 * tile, where the rays start.
 */
#include "common/characters/SightTree.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltMapClient.h"

namespace {
constexpr UI32 kSightBlock = 8;  // the collision bit that stops sight

SI32 StepToward(SI32 v) { return v >= 1 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

cltSightTree& SightTree() {
    static cltSightTree tree;
    return tree;
}

SI32 cltSightTree::FindRing(SI32 x, SI32 y) const {
    for (SI32 i = 0; i < m_siRingCount; ++i)
        if (m_clRing[i].siX == x && m_clRing[i].siY == y) return i;
    return -1;
}

SI32 cltSightTree::FindNode(SI32 x, SI32 y) const {
    for (SI32 i = 0; i < m_siNodeCount; ++i)
        if (m_clNode[i].siX == x && m_clNode[i].siY == y) return i;
    return -1;
}

SI32 cltSightTree::FindOrAddNode(SI32 x, SI32 y) {
    const SI32 found = FindNode(x, y);
    if (found >= 0) return found;
    // A full array is reported and answered with -1, and Link then leaves that link of the ray
    // out.
    if (m_siNodeCount >= MAX_SIGHT_NODE) {
        ReportError("v34sdf", "fsdfqfds");
        return -1;
    }
    sSightNode& node = m_clNode[m_siNodeCount];
    node = {};
    node.siX = x;
    node.siY = y;
    return m_siNodeCount++;
}

// Both indices must be valid. Refusing a tile as its own child matters because each ray begins by
// linking the centre to itself, and such a link would keep Walk going round.
bool cltSightTree::AddChild(SI32 parent, SI32 child) {
    sSightNode& p = m_clNode[parent];
    const sSightNode& c = m_clNode[child];
    if (c.siX == p.siX && c.siY == p.siY) return false;
    for (SI32 i = 0; i < p.siChildCount; ++i) {
        const sSightNode& known = m_clNode[p.siChild[i]];
        if (known.siX == c.siX && known.siY == c.siY) return false;
    }
    if (p.siChildCount >= MAX_SIGHT_CHILD) {
        ReportError("cd3dsfsd", "F3sdfsd");
        return false;
    }
    p.siChild[p.siChildCount++] = child;
    return true;
}

void cltSightTree::Link(SI32 px, SI32 py, SI32 cx, SI32 cy) {
    const SI32 parent = FindOrAddNode(px, py);
    if (parent < 0) {
        ReportError("fd3sd22fS", "F3dsfdsf");
        return;
    }
    const SI32 child = FindOrAddNode(cx, cy);
    if (child < 0) {
        ReportError("fd3sdfS", "F3dsfdsf");
        return;
    }
    AddChild(parent, child);
}

void cltSightTree::Build(SI32 programMode) {
    if (IsBuilt()) return;
    for (SI32 y = -6; y <= 6; ++y)
        for (SI32 x = -6; x <= 6; ++x) {
            const double d = std::sqrt(static_cast<double>(x * x + y * y));
            // For example (5,3) at 5.83 and (6,3) at 6.71 belong to the ring, while (5,2) at 5.39
            // and (5,5) at 7.07 do not.
            if (d < 5.5 || d >= 7 || FindRing(x, y) >= 0) continue;
            sSightNode& r = m_clRing[m_siRingCount++];
            r = {};
            r.siX = x;
            r.siY = y;
        }
    FindOrAddNode(0, 0);
    for (SI32 i = 0; i < m_siRingCount; ++i) {
        const SI32 x = m_clRing[i].siX, y = m_clRing[i].siY;
        const SI32 m = std::max(std::abs(x), std::abs(y));
        SI32 cx = 0, cy = 0, px = 0, py = 0, sx = 0, sy = 0;
        // The longer side m sets the pace: from the second pass on its axis moves one tile a pass,
        // the other axis whenever its sum exceeds m. The first two passes link the centre to
        // itself, hence m + 2. For (6,3) the linked tiles are (1,0), (2,1), (3,1), (4,2), (5,2)
        // and (6,3).
        for (SI32 step = 0; step < m + 2; ++step) {
            Link(px, py, cx, cy);
            sx += std::abs(x);
            sy += std::abs(y);
            px = cx;
            py = cy;
            if (sx > m) {
                cx += StepToward(x);
                sx -= m;
            }
            if (sy > m) {
                cy += StepToward(y);
                sy -= m;
            }
        }
    }
    // the tree's log is the server's
    if (programMode == PROGRAMMODE_SERVER) WriteLog();
}

void cltSightTree::WriteLog() const {
    cltLog* log = pclClient ? MainManager<cltLog>() : nullptr;
    if (!log) return;
    for (SI32 i = 0; i < m_siNodeCount; ++i) {
        const sSightNode& n = m_clNode[i];
        const SI32* c = n.siChild;
        // Unused child slots print as 0, the same as the centre's index.
        log->Write("Config\\FogNode.log", "%2d. (X:%2d Y:%2d), (Child: %2d %2d %2d %2d %2d %2d %2d %2d %2d)", i, n.siX,
                   n.siY, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
    }
}

SI32 cltSightTree::Walk(cltMapClient* map, SI32 node, SI32 x, SI32 y) const {
    if (!map || node < 0 || node >= m_siNodeCount) return 0;
    // depth first, children in order; the stack holds the pending siblings along one ray (at most
    // the ray's length times nine), far below 200
    SI32 stack[MAX_SIGHT_NODE];
    SI32 top = 0, visited = 0;
    stack[top++] = node;
    while (top > 0) {
        const sSightNode& n = m_clNode[stack[--top]];
        // Tile (3,1) hangs under (2,1) from the ray to (6,3) and under (2,0) from the ray to
        // (6,2), so one walk can visit and count it twice.
        ++visited;
        const SI32 tx = x + n.siX, ty = y + n.siY;
        if (!map->IsInMap(tx, ty)) continue;
        map->RevealTile(tx, ty, 0);
        if (map->GetCollision(tx, ty, kSightBlock)) continue;
        // Pushed last to first so that the first child is popped first.
        for (SI32 i = n.siChildCount - 1; i >= 0 && top < MAX_SIGHT_NODE; --i) stack[top++] = n.siChild[i];
    }
    return visited;
}
