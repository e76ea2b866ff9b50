#pragma once
// The draw order of one frame on the isometric map: footprint rectangles in tiles, each with a small
// record of its caller, kept so that whatever stands behind comes first. The map drawing adds every
// visible object and pops them back to front; the screen picking keeps a list of its own.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"

constexpr size_t DRAWORDER_RECORD_SIZE = 28;

class CDrawOrderList {
public:
    // Makes the nodes once: `capacity` entries per frame at most.
    explicit CDrawOrderList(SI32 capacity);
    CDrawOrderList(const CDrawOrderList&) = delete;
    CDrawOrderList& operator=(const CDrawOrderList&) = delete;

    // Places a rectangle (top-left tile, size in tiles) with a copy of the caller's 28-byte record;
    // dropped, silently, when every node is in use this frame.
    void Add(SI32 x, SI32 y, SI32 w, SI32 h, const void* record);
    // The record of the first entry, null when the list is empty; it stays readable until the next
    // Add.
    const void* Pop();

    SI32 GetCount() const { return m_count; }
    SI32 GetFreeCount() const { return m_pool.GetFreeCount(); }

    // How an entry p already in the list stands to a new one n: 0 = p must be drawn after n,
    // 1 = p must be drawn before n, 2 = no constraint.
    static SI32 Classify(SI32 px, SI32 py, SI32 pw, SI32 ph, SI32 nx, SI32 ny, SI32 nw, SI32 nh);

private:
    struct Node : NListNode {
        SI32 x = 0, y = 0, w = 0, h = 0;
        UI8 record[DRAWORDER_RECORD_SIZE] = {};
    };

    // The free list and, as its used list, the ordered entries of the frame.
    NNodePool m_pool{false};
    SI32 m_count = 0;
};
