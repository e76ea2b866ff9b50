#pragma once
// A locked table of slot nodes: an in-use queue and a free queue of nodes, each node standing for
// one object (a session of a pool, or a user standing in a sector cell). A table made without
// slots of its own only lists nodes that belong to another table.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NLockedQueue.h"

class cltSlotNode : public NPoolElement {
public:
    // The object the node stands for; read back with the type it was stored with.
    void* pObject = nullptr;
    template <class T>
    T* Get() const {
        return static_cast<T*>(pObject);
    }
};

class cltLockedTable {
public:
    static constexpr SI32 kMaxSlots = 65536;  // node indexes are 16-bit

    cltLockedTable() = default;
    ~cltLockedTable() { Destroy(); }
    cltLockedTable(const cltLockedTable&) = delete;
    cltLockedTable& operator=(const cltLockedTable&) = delete;

    // Frees what the table held, makes the two queues and, when asked, count nodes numbered from
    // 0, each in the free queue and not in use. False (and an empty table) for a count outside
    // 0..kMaxSlots.
    bool Create(SI32 count, bool makeSlots);
    // Forgets the queues and deletes the nodes. Nodes of this table listed in another table's
    // queues must be taken out first.
    void Destroy();

    // The first free node, marked in use; null when none is free or the next one is still marked
    // in use (only a damaged table has that).
    cltSlotNode* PopFree();
    // Clears the node's object and in-use flag and puts it at the end of the free queue. The node
    // must be in no queue.
    void PushFree(cltSlotNode* node);

    NLockedQueue* GetUsedQueue() const { return m_used.get(); }
    NLockedQueue* GetFreeQueue() const { return m_free.get(); }
    cltSlotNode* GetSlot(SI32 index) const;
    SI32 GetSlotCount() const { return m_count; }

private:
    std::unique_ptr<NLockedQueue> m_used;
    std::unique_ptr<NLockedQueue> m_free;
    std::unique_ptr<cltSlotNode[]> m_slots;
    SI32 m_count = 0;
};
