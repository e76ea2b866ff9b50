/*
 * Searches a tile grid from a start to a goal with nodes drawn from a fixed pool. FindPath rewinds
 * everything with Reset, seeds the open list with the start and repeats Step until it answers
 * other than 0; Step closes the head of the open list and Expand adds or improves its neighbours.
 * A node goes from pool to open to closed list and returns to the pool only at the next Reset, so
 * ReadPath and WriteFallback can still follow the parent links. The search state lives in the
 * object, so one finder runs one search at a time.
 */
#include "common/map/AStarPathFinder.h"

#include <cmath>
#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"

namespace {

// Neighbours in search order, column offset outer, row offset inner.
constexpr SI32 kDiagonalSteps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
// The same order as the diagonal table without its corners. Among equal f the neighbour added last
// is expanded first, so reordering either table changes the paths.
constexpr SI32 kStraightSteps[4][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};

SI32 Sign(SI32 v) { return (v > 0) - (v < 0); }

AStarNode* FindInList(const AStarNodeList& list, SI32 x, SI32 y) {
    for (AStarNode* n = list.pHead; n; n = n->pNext)
        if (n->x == x && n->y == y) return n;
    return nullptr;
}

void AddChild(AStarNode* node, AStarNode* child) {
    // A node is expanded at most once per search and has at most 8 neighbours, so 8 places are
    // enough.
    if (node->siChildCount < 8) node->pChild[node->siChildCount++] = child;
}

// h depends only on the tile and stays as it is, so f falls by exactly as much as g.
void Improve(AStarNode* node, AStarNode* parent, SI32 g) {
    node->pParent = parent;
    node->g = g;
    node->f = node->h + static_cast<float>(g);
}

}  // namespace

AStarNodeStack::AStarNodeStack(SI32 entries) : m_entries(new Entry[entries > 0 ? entries : 1]) {
    // With 0 entries or fewer the free list stays empty and each Push answers false.
    for (SI32 i = 0; i < entries; ++i) {
        m_entries[i].pNode = nullptr;
        m_entries[i].pNext = m_free;
        m_free = &m_entries[i];
    }
}

AStarNodeStack::~AStarNodeStack() { delete[] m_entries; }

bool AStarNodeStack::Push(AStarNode* node) {
    Entry* e = m_free;
    if (!e) return false;
    m_free = e->pNext;
    e->pNode = node;
    e->pNext = m_used;
    m_used = e;
    return true;
}

AStarNode* AStarNodeStack::Pop() {
    Entry* e = m_used;
    if (!e) return nullptr;
    m_used = e->pNext;
    e->pNext = m_free;
    m_free = e;
    return e->pNode;
}

void AStarNodeStack::Clear() {
    // The null from an empty stack ends the loop, so the nodes pushed must not be null.
    while (Pop()) {
    }
}

AStarPathFinder::AStarPathFinder(void* map, SI32 stackEntries)
    : m_map(map), m_stack(stackEntries), m_nodes(new AStarNode[ASTAR_MAX_NODES]) {
    std::memset(static_cast<void*>(m_nodes), 0, sizeof(AStarNode) * ASTAR_MAX_NODES);
    for (SI32 i = 0; i < ASTAR_MAX_NODES; ++i) AppendToPool(&m_nodes[i]);
    Reset();
}

AStarPathFinder::~AStarPathFinder() { delete[] m_nodes; }

void AStarPathFinder::AppendToPool(AStarNode* node) {
    // Clears the parent, children, list links and open flag of the last search, so a node from the
    // pool starts blank.
    std::memset(static_cast<void*>(node), 0, sizeof *node);
    node->pPoolPrev = m_pool.pTail;
    if (m_pool.pTail) m_pool.pTail->pPoolNext = node;
    else m_pool.pHead = node;
    m_pool.pTail = node;
}

AStarNode* AStarPathFinder::TakeFromPool() {
    AStarNode* node = m_pool.pHead;
    if (!node) return nullptr;
    m_pool.pHead = node->pPoolNext;
    if (m_pool.pHead) m_pool.pHead->pPoolPrev = nullptr;
    else m_pool.pTail = nullptr;
    node->pPoolNext = nullptr;
    node->pPoolPrev = nullptr;
    return node;
}

void AStarPathFinder::Reset() {
    for (AStarNodeList* list : {&m_open, &m_closed}) {
        AStarNode* n = list->pHead;
        while (n) {
            // Read before AppendToPool, which zeroes the node together with its pNext.
            AStarNode* next = n->pNext;
            AppendToPool(n);
            n = next;
        }
        list->pHead = list->pTail = nullptr;
    }
    m_stack.Clear();
    // The slots point at nodes that are back in the pool, so a kept slot would report a tile this
    // search has not reached.
    std::memset(static_cast<void*>(m_index), 0, sizeof m_index);
    m_startX = m_startY = m_goalX = m_goalY = 0;
    m_lastNode = nullptr;
}

float AStarPathFinder::Estimate(SI32 x, SI32 y) const {
    const float dx = static_cast<float>(x - m_goalX);
    const float dy = static_cast<float>(y - m_goalY);
    return std::sqrt(dx * dx + dy * dy);
}

// A slot taken by another tile passes on to the next.
UI32 AStarPathFinder::IndexSlot(SI32 x, SI32 y) {
    // Unsigned arithmetic gives negative coordinates a defined slot too. The shift folds high bits
    // into the low 9 that the mask keeps.
    const UI32 h = static_cast<UI32>(x) * 0x9E3779B1u ^ static_cast<UI32>(y) * 0x85EBCA77u;
    return (h ^ (h >> 15)) & (ASTAR_INDEX_SIZE - 1);
}

void AStarPathFinder::AddToIndex(AStarNode* node) {
    UI32 slot = IndexSlot(node->x, node->y);
    while (m_index[slot]) slot = (slot + 1) & (ASTAR_INDEX_SIZE - 1);
    m_index[slot] = node;
}

AStarNode* AStarPathFinder::FindTile(SI32 x, SI32 y) const {
    if (m_linearLookups) {
        if (AStarNode* n = FindInList(m_open, x, y)) return n;
        return FindInList(m_closed, x, y);
    }
    UI32 slot = IndexSlot(x, y);
    // An empty slot ends the probe. At most 120 of the 512 slots are filled, so there is one to
    // find, and nothing is removed during a search that could break a chain.
    while (AStarNode* n = m_index[slot]) {
        if (n->x == x && n->y == y) return n;
        slot = (slot + 1) & (ASTAR_INDEX_SIZE - 1);
    }
    return nullptr;
}

// Past every node of strictly smaller f: among equal f the newest comes first.
void AStarPathFinder::InsertOpen(AStarNode* node) {
    AStarNode* prev = nullptr;
    AStarNode* cur = m_open.pHead;
    while (cur && cur->f < node->f) {
        prev = cur;
        cur = cur->pNext;
    }
    node->pNext = cur;
    if (prev) prev->pNext = node;
    else m_open.pHead = node;
    if (!cur) m_open.pTail = node;
    node->bOpen = true;
}

SI32 AStarPathFinder::Step() {
    AStarNode* node = m_open.pHead;
    if (!node) return -1;
    m_open.pHead = node->pNext;
    if (!m_open.pHead) m_open.pTail = nullptr;
    node->bOpen = false;
    // Closed nodes go in at the front and keep their index slot; only bOpen tells that the list
    // has changed.
    node->pNext = m_closed.pHead;
    m_closed.pHead = node;
    if (!m_closed.pTail) m_closed.pTail = node;
    m_lastNode = node;
    ++m_expanded;
    // The goal counts as reached when it is taken off the open list, not when a neighbour first
    // finds it.
    if (node->x == m_goalX && node->y == m_goalY) return 1;
    return Expand(node) ? 0 : -1;
}

bool AStarPathFinder::Expand(AStarNode* node) {
    const SI32(*steps)[2] = m_diagonal ? kDiagonalSteps : kStraightSteps;
    const SI32 stepCount = m_diagonal ? 8 : 4;
    const SI32 g = node->g + 1;
    for (SI32 i = 0; i < stepCount; ++i) {
        const SI32 x = node->x + steps[i][0];
        const SI32 y = node->y + steps[i][1];
        // Asked before the lookup, since the answer may depend on the side the tile is entered
        // from. Without a callback no tile is refused.
        if (m_callback && m_callback(x, y, node->x, node->y, m_map)) continue;
        AStarNode* known = FindTile(x, y);
        if (known && known->bOpen) {
            // keeps its place in the open list and is not taken as a child
            if (g < known->g) Improve(known, node, g);
            continue;
        }
        if (AStarNode* closed = known) {
            AddChild(node, closed);
            // A closed node is not opened again; its shorter distance is handed down to its
            // children instead.
            if (g < closed->g) {
                Improve(closed, node, g);
                Propagate(closed);
            }
            continue;
        }
        AStarNode* fresh = TakeFromPool();
        // An empty pool ends the whole search, even if the goal already waits in the open list.
        if (!fresh) return false;
        fresh->x = x;
        fresh->y = y;
        fresh->h = Estimate(x, y);
        Improve(fresh, node, g);
        InsertOpen(fresh);
        AddToIndex(fresh);
        AddChild(node, fresh);
    }
    return true;
}

// A full stack ends the propagation: the nodes not reached keep their older, longer paths.
void AStarPathFinder::Propagate(AStarNode* from) {
    AStarNode* parent = from;
    for (;;) {
        for (SI32 i = 0; i < parent->siChildCount; ++i) {
            AStarNode* child = parent->pChild[i];
            // Only a real gain goes on, which also ends the loop on circular child links. With the
            // parent at g 4, a child at 7 becomes 5 and is pushed, while a child at 5 is left
            // alone.
            if (parent->g + 1 >= child->g) continue;
            Improve(child, parent, parent->g + 1);
            if (!m_stack.Push(child)) {
                // Counted over the finder's lifetime; neither Reset nor FindPath sets it back to
                // 0.
                ++m_droppedPropagations;
                m_stack.Clear();
                return;
            }
        }
        parent = m_stack.Pop();
        if (!parent) return;
    }
}

void AStarPathFinder::WriteStartOnly(sAStarPos* path, SI32& count) const {
    path[0] = {m_startX, m_startY};
    count = 1;
}

void AStarPathFinder::ReadPath(AStarNode* end, SI32 limit, sAStarPos* path, SI32& count) const {
    SI32 steps = 0;
    for (const AStarNode* p = end; p->pParent && steps < limit; p = p->pParent) ++steps;
    if (steps == 0) {
        WriteStartOnly(path, count);
        return;
    }
    // With 14 steps and a maximum of 10, p first moves back 4 nodes, then path[0] gets step 10 and
    // path[9] step 1. The start has no parent and is not written.
    const SI32 kept = steps > m_maxSteps ? m_maxSteps : steps;
    const AStarNode* p = end;
    for (SI32 i = kept; i < steps; ++i) p = p->pParent;  // the steps nearest the end are dropped
    for (SI32 i = 0; i < kept; ++i, p = p->pParent) path[i] = {p->x, p->y};
    count = kept;
}

void AStarPathFinder::WriteFallback(sAStarPos* path, SI32& count) {
    AStarNode* best = nullptr;
    for (AStarNode* p = m_closed.pHead; p; p = p->pNext) {
        if (!(p->h < 1000.0f)) continue;
        // The smallest h wins, then the smallest g; on a full tie the node closed last stays, as
        // it comes first in the list.
        if (!best || p->h < best->h || (p->h == best->h && p->g < best->g)) best = p;
    }
    if (!best) {
        WriteStartOnly(path, count);
        return;
    }
    SI32 steps = 0;
    for (const AStarNode* p = best; p->pParent; p = p->pParent) {
        ++steps;
        // 120 nodes can form a chain of at most 119 parent links, so reaching 120 proves a circle.
        // The break leaves a finite step count, which then limits ReadPath.
        if (p->pParent == best || steps >= ASTAR_MAX_NODES) {
            if (pclClient && MainManager<cltLog>()) MainManager<cltLog>()->Write("Orvik.txt", "AStar Loop");
            break;
        }
    }
    m_stepCount = steps;
    ReadPath(best, steps, path, count);
}

bool AStarPathFinder::FindPath(bool straight, SI32 startX, SI32 startY, SI32 goalX, SI32 goalY,
                               sAStarPos* path, SI32& count) {
    if (!path || count < 1 || count > ASTAR_MAX_STEPS) return false;
    if (straight) {
        sAStarPos walked[ASTAR_MAX_STEPS];
        SI32 n = 0;
        SI32 x = startX, y = startY;
        while (n < count && (x != goalX || y != goalY)) {
            // Each coordinate moves by at most 1: from (0,0) to (3,1) the tiles are (1,1), (2,1),
            // (3,1). The diagonal setting is not consulted here.
            const SI32 nx = x + Sign(goalX - x);
            const SI32 ny = y + Sign(goalY - y);
            if (m_callback && m_callback(nx, ny, x, y, m_map)) break;
            walked[n++] = {nx, ny};
            x = nx;
            y = ny;
        }
        // Walked from the start outward, but a path lists its far end first.
        for (SI32 i = 0; i < n; ++i) path[i] = walked[n - 1 - i];
        count = n;
        return true;
    }

    m_maxSteps = count;
    // Must come before the start and goal are stored, because it zeroes them, and Estimate needs
    // the goal.
    Reset();
    m_expanded = 0;
    m_startX = startX;
    m_startY = startY;
    m_goalX = goalX;
    m_goalY = goalY;
    AStarNode* start = TakeFromPool();
    if (!start) return false;
    start->x = startX;
    start->y = startY;
    start->g = 0;
    start->h = Estimate(startX, startY);
    start->f = start->h;
    InsertOpen(start);
    AddToIndex(start);

    SI32 result;
    while ((result = Step()) == 0) {
    }
    if (result == 1) {
        ReadPath(m_lastNode, ASTAR_MAX_NODES, path, count);
        return true;
    }
    WriteFallback(path, count);
    return false;
}

bool AStarPathFinder::FindFirstStep(SI32 startX, SI32 startY, SI32 goalX, SI32 goalY, SI32& x, SI32& y) {
    sAStarPos path[ASTAR_MAX_STEPS];
    SI32 count = ASTAR_MAX_STEPS;
    const bool found = FindPath(false, startX, startY, goalX, goalY, path, count);
    // The search writes at least one entry, so count - 1 is the step beside the start, or the
    // start itself.
    x = path[count - 1].siX;
    y = path[count - 1].siY;
    auto distance = [&](SI32 px, SI32 py) {
        const double dx = px - goalX, dy = py - goalY;
        return static_cast<SI32>(std::sqrt(dx * dx + dy * dy));
    };
    // Distances are cut to whole tiles: a start at 2.0 does not beat a step at 2.83, as both count
    // as 2.
    if (distance(startX, startY) < distance(x, y)) {
        x = startX;
        y = startY;
    }
    return found;
}

bool InsertTopN(SI32* ids, SI32* scores, SI32& threshold, SI32 id, SI32 score, SI32 n) {
    if (!ids || !scores || n <= 0 || score < threshold) return false;
    // For scores 9, 5, 2 a new 5 lands at index 2, giving 9, 5, 5 and threshold 5.
    SI32 at = 0;
    while (at < n && scores[at] >= score) ++at;
    if (at == n) return false;
    // Runs from the last place down, so each entry is copied before it is overwritten.
    for (SI32 i = n - 1; i > at; --i) {
        ids[i] = ids[i - 1];
        scores[i] = scores[i - 1];
    }
    ids[at] = id;
    scores[at] = score;
    threshold = scores[n - 1];
    return true;
}
