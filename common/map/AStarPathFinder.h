#pragma once
// The path finder every map owns: a best-first A* over the map's tiles with a passability test the
// map supplies. It works from fixed pools (120 search nodes, 120 propagation entries) allocated once,
// never allocates during a search and never returns more than 10 steps, so a character re-plans as
// it walks. When the goal cannot be reached it still answers the steps toward the searched tile
// nearest the goal. Client and server plan with the same finder, so its expansion order, its ties
// and its estimate (the straight-line distance, which overestimates with diagonal steps costing 1)
// are part of the behaviour and must not change.
#include "NLib/NDataTypes.h"

constexpr SI32 ASTAR_MAX_NODES = 120;
constexpr SI32 ASTAR_MAX_STACK = 120;
constexpr SI32 ASTAR_MAX_STEPS = 10;
// Slots of the tile index of a search: a power of two, four times the node count.
constexpr SI32 ASTAR_INDEX_SIZE = 512;

// True: the tile (x, y) may not be entered from (fromX, fromY).
using AStarBlockedCallback = bool (*)(SI32 x, SI32 y, SI32 fromX, SI32 fromY, void* map);

// One step of a path. A path runs from the far end toward the start: entry count - 1 is the step next
// to the start, entry 0 the last one.
struct sAStarPos {
    SI32 siX;
    SI32 siY;
};

struct AStarNode {
    AStarNode* pParent;
    AStarNode* pNext;  // in the open or closed list
    AStarNode* pPoolPrev;
    AStarNode* pPoolNext;
    float f;  // g + h
    SI32 g;   // steps from the start
    float h;  // straight-line distance to the goal
    SI32 x;
    SI32 y;
    AStarNode* pChild[8];
    SI8 siChildCount;
    bool bOpen;  // in the open list (else in the closed one, once indexed)
};

struct AStarNodeList {
    AStarNode* pHead = nullptr;
    AStarNode* pTail = nullptr;
};

// The propagation stack: a used stack and a free list over a fixed set of entries.
class AStarNodeStack {
public:
    explicit AStarNodeStack(SI32 entries);
    ~AStarNodeStack();
    AStarNodeStack(const AStarNodeStack&) = delete;
    AStarNodeStack& operator=(const AStarNodeStack&) = delete;

    // False when every entry is in use.
    bool Push(AStarNode* node);
    AStarNode* Pop();
    bool IsEmpty() const { return m_used == nullptr; }
    // Every used entry back to the free list.
    void Clear();

private:
    struct Entry {
        Entry* pNext;
        AStarNode* pNode;
    };
    Entry* m_entries;
    Entry* m_used = nullptr;
    Entry* m_free = nullptr;
};

class AStarPathFinder {
public:
    // stackEntries: the propagation stack's size (tests shrink it to reach the full stack).
    explicit AStarPathFinder(void* map, SI32 stackEntries = ASTAR_MAX_STACK);
    virtual ~AStarPathFinder();
    AStarPathFinder(const AStarPathFinder&) = delete;
    AStarPathFinder& operator=(const AStarPathFinder&) = delete;

    void SetCallback(AStarBlockedCallback callback) { m_callback = callback; }
    void SetDiagonal(bool diagonal) { m_diagonal = diagonal; }
    // Looks tiles up by scanning the open and closed lists instead of the tile index: the reference
    // the index must answer like (tests compare the two).
    void SetLinearLookups(bool linear) { m_linearLookups = linear; }

    // On entry count is the most steps wanted, 1..10; any other value answers false and touches
    // nothing. On return count is the number of entries written.
    // straight false: true when the goal was reached (the first steps of the best path); false with
    // the steps toward the searched tile nearest the goal, possibly the start alone (count 1).
    // straight true: the staircase line toward the goal up to the first refused tile; always true,
    // count possibly 0.
    // Virtual so that a test can watch or answer the searches of the characters' moves.
    virtual bool FindPath(bool straight, SI32 startX, SI32 startY, SI32 goalX, SI32 goalY, sAStarPos* path,
                          SI32& count);
    // Only the first step of the search's path (the start when the start is the goal); the start
    // when it lies nearer the goal, in whole tiles of straight-line distance, than that step.
    bool FindFirstStep(SI32 startX, SI32 startY, SI32 goalX, SI32 goalY, SI32& x, SI32& y);

    // Nodes taken off the open list by the last search (for measurements).
    SI32 GetExpandedCount() const { return m_expanded; }
    // Improvements the last searches dropped because the propagation stack was full.
    SI32 GetDroppedPropagations() const { return m_droppedPropagations; }

private:
    void Reset();
    AStarNode* TakeFromPool();
    void AppendToPool(AStarNode* node);
    void InsertOpen(AStarNode* node);
    // The node of a tile in the open or closed list, null when it has none.
    AStarNode* FindTile(SI32 x, SI32 y) const;
    void AddToIndex(AStarNode* node);
    static UI32 IndexSlot(SI32 x, SI32 y);
    // 1 goal reached, -1 no path (open list empty or pool dry), 0 go on.
    SI32 Step();
    bool Expand(AStarNode* node);
    void Propagate(AStarNode* from);
    float Estimate(SI32 x, SI32 y) const;
    // Writes the path that ends at `end`, with at most `limit` of its steps counted back from it.
    void ReadPath(AStarNode* end, SI32 limit, sAStarPos* path, SI32& count) const;
    void WriteFallback(sAStarPos* path, SI32& count);
    void WriteStartOnly(sAStarPos* path, SI32& count) const;

    AStarBlockedCallback m_callback = nullptr;
    void* m_map;
    AStarNodeList m_open;
    AStarNodeList m_closed;
    SI32 m_startX = 0;
    SI32 m_startY = 0;
    SI32 m_goalX = 0;
    SI32 m_goalY = 0;
    AStarNodeList m_pool;
    AStarNodeStack m_stack;
    AStarNode* m_lastNode = nullptr;
    SI32 m_stepCount = 0;
    SI32 m_maxSteps = ASTAR_MAX_STEPS;
    bool m_diagonal = true;
    AStarNode* m_nodes;
    AStarNode* m_index[ASTAR_INDEX_SIZE] = {};
    bool m_linearLookups = false;
    SI32 m_expanded = 0;
    SI32 m_droppedPropagations = 0;
};

// Keeps two parallel arrays of n entries sorted by score, highest first. A score below the threshold
// is refused. Otherwise the entry goes before the first one scoring lower (equal scores keep the older
// entry first), the rest shift down and the last falls off, the threshold becomes the last place's
// score, and the answer is true; when no entry scores lower nothing changes and the answer is false.
bool InsertTopN(SI32* ids, SI32* scores, SI32& threshold, SI32 id, SI32 score, SI32 n);
