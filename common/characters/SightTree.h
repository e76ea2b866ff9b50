#pragma once
// The sight rays: straight lines of tiles from a character's tile out to a ring about six tiles
// away, kept as one tree of relative offsets so that tiles shared by several rays are walked once.
// Built once per run; walking it from a tile clears the fog along every ray until a tile that
// blocks sight, which is cleared itself but hides what lies behind it.
#include "NLib/NDataTypes.h"

class cltMapClient;

constexpr SI32 MAX_SIGHT_NODE = 200;
constexpr SI32 MAX_SIGHT_CHILD = 9;
constexpr SI32 MAX_SIGHT_RING = 13 * 13;

struct sSightNode {
    SI32 siX;
    SI32 siY;
    SI32 siChild[MAX_SIGHT_CHILD];
    SI32 siChildCount;
};
static_assert(sizeof(sSightNode) == 48);

class cltSightTree {
public:
    // The ring of targets (5.5 <= distance < 7) and the tree of rays to them; in program mode 1 the
    // nodes are written to Config\FogNode.log. A second build changes nothing.
    void Build(SI32 programMode);
    bool IsBuilt() const { return m_siNodeCount > 0; }

    // Clears the fog from the node down, the tree's offsets added to (x, y). The tile of a node is
    // cleared when it lies on the map; its children are walked only when it lies on the map and does
    // not block sight (collision bit 8). Answers the number of nodes visited.
    SI32 Walk(cltMapClient* map, SI32 node, SI32 x, SI32 y) const;

    SI32 GetRingCount() const { return m_siRingCount; }
    const sSightNode& GetRing(SI32 i) const { return m_clRing[i]; }
    SI32 GetNodeCount() const { return m_siNodeCount; }
    const sSightNode& GetNode(SI32 i) const { return m_clNode[i]; }
    // The index of the ring point or node at an offset, -1 when there is none.
    SI32 FindRing(SI32 x, SI32 y) const;
    SI32 FindNode(SI32 x, SI32 y) const;

private:
    SI32 FindOrAddNode(SI32 x, SI32 y);
    bool AddChild(SI32 parent, SI32 child);
    void Link(SI32 px, SI32 py, SI32 cx, SI32 cy);
    void WriteLog() const;

    sSightNode m_clRing[MAX_SIGHT_RING] = {};
    SI32 m_siRingCount = 0;
    sSightNode m_clNode[MAX_SIGHT_NODE] = {};
    SI32 m_siNodeCount = 0;
};

// The program's one tree: built by the create step, walked by the client characters.
cltSightTree& SightTree();
