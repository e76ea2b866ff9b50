/*
 * Keeps rectangles with a small record each in an order fixed by their positions, using nodes
 * allocated up front. Add compares the new node with each queued one, and Pop hands them out from
 * the front.
 */
#include "graphics/DrawOrderList.h"

#include <cstring>

CDrawOrderList::CDrawOrderList(SI32 capacity) {
    for (SI32 i = 0; i < capacity; ++i) m_pool.PutFree(new Node);
}

// 0 puts n before p, 1 puts p before n, and 2 leaves the pair free. Equal rectangles give 1, so
// they keep the order they were added in.
SI32 CDrawOrderList::Classify(SI32 x1, SI32 y1, SI32 w1, SI32 h1, SI32 x2, SI32 y2, SI32 w2, SI32 h2) {
    const SI64 r1 = SI64{x1} + w1, b1 = SI64{y1} + h1, r2 = SI64{x2} + w2, b2 = SI64{y2} + h2;
    if (x1 >= x2 && r1 <= r2 && y1 >= y2 && b1 <= b2) return 1;  // p lies inside n
    if (r1 > x2 && b1 > y2) {
        if ((x1 >= x2 && r1 <= r2 && b1 > b2) || (y1 >= y2 && b1 <= b2 && r1 > r2) || r1 - x2 > y1 - b2 ||
            x1 - r2 < b1 - y2)
            return 0;
        return 2;
    }
    if (x1 >= r2 || y1 >= b2) return 2;
    if ((x2 >= x1 && r2 <= r1 && b2 > b1) || (y2 >= y1 && b2 <= b1 && r2 > r1) || r2 - x1 > y2 - b1 ||
        x2 - r1 < b2 - y1)
        return 1;
    return 2;
}

void CDrawOrderList::Add(SI32 x, SI32 y, SI32 w, SI32 h, const void* record) {
    Node* n = static_cast<Node*>(m_pool.TakeFreeHead());
    if (!n) return;
    ++m_count;
    n->x = x;
    n->y = y;
    n->w = w;
    n->h = h;
    if (record)
        std::memcpy(n->record, record, sizeof n->record);
    else
        std::memset(n->record, 0, sizeof n->record);

    NList& order = *m_pool.GetUsedList();
    bool placed = false;
    for (NListNode* it = order.GetFirst(); it;) {
        Node* p = static_cast<Node*>(it);
        it = it->GetNext();  // before p can move
        const SI32 answer = Classify(p->x, p->y, p->w, p->h, x, y, w, h);
        if (answer == 0 && !placed) {
            order.InsertBefore(p, n);
            placed = true;
        } else if (answer == 1 && placed) {
            order.Remove(p);
            order.InsertBefore(n, p);
        }
    }
    if (!placed) order.AddTail(n);
}

const void* CDrawOrderList::Pop() {
    if (m_count == 0) return nullptr;
    // The node is already free, but Add reuses from the head, so the record lasts until the free
    // nodes ahead are taken.
    Node* n = static_cast<Node*>(m_pool.GetUsed());  // first entry to the free list's end
    if (!n) return nullptr;
    --m_count;
    return n->record;
}
