#pragma once
// The locked index pool: numbered slots 0..n-1 handed out to several threads. Each slot is one node
// kept in a free queue; an owner that takes one pops it from the free queue and gives it back with
// Release. A second queue lists the slots in use where the owner keeps them there. A pool made without
// nodes of its own only lists nodes that belong to another pool (a sector cell's users).
#include <memory>
#include <mutex>

#include "NLib/NDataTypes.h"
#include "NLib/NLockedQueue.h"

// A pool's node: the element's 16-bit index is the slot number, its in-use flag the state word.
class cltSlotNode : public NPoolElement {
public:
    // The object the node stands for; read back with the type it was stored with.
    void* pObject = nullptr;
    template <class T>
    T* Get() const {
        return static_cast<T*>(pObject);
    }
};

// A buffer an owner attaches with the lock that guards it; the pool frees both.
struct NLockedBuffer {
    std::unique_ptr<UI8[]> pBuffer;
    std::mutex clLock;
};

class NLockedIndexPool {
public:
    static constexpr SI32 kMaxSlots = 65536;  // slot numbers are 16-bit

    NLockedIndexPool() = default;
    ~NLockedIndexPool() { Destroy(); }
    NLockedIndexPool(const NLockedIndexPool&) = delete;
    NLockedIndexPool& operator=(const NLockedIndexPool&) = delete;

    // Frees what the pool held, makes the used and free queues and, with makeNodes, count nodes
    // numbered from 0, each in the free queue in slot order with state 0. Without nodes the count
    // stays 0. False (and an empty pool) for a count outside 0..kMaxSlots.
    bool Create(SI32 count, bool makeNodes);
    // Puts a node taken from this pool back at the end of the free queue with state 0 and no object.
    // A node whose state is already 0 is free and is left alone.
    void Release(cltSlotNode* node);
    // Deletes the queues, the attached queue and buffer, and the nodes, and zeroes the pool. Nodes of
    // this pool listed in another pool's queues must be taken out first.
    void Destroy();

    // The owner's take: the first node of the free queue with its state set to 1; null when the pool
    // is exhausted.
    cltSlotNode* TakeFree();

    // The owner's own extras; the pool frees them with everything else.
    void AttachAuxQueue(std::unique_ptr<NLockedQueue> queue) { m_aux = std::move(queue); }
    void AttachLockedBuffer(std::unique_ptr<NLockedBuffer> buffer) { m_buffer = std::move(buffer); }
    NLockedQueue* GetAuxQueue() const { return m_aux.get(); }
    NLockedBuffer* GetLockedBuffer() const { return m_buffer.get(); }

    NLockedQueue* GetUsedQueue() const { return m_used.get(); }
    NLockedQueue* GetFreeQueue() const { return m_free.get(); }
    cltSlotNode* GetNode(SI32 index) const;
    SI32 GetCount() const { return m_count; }

private:
    std::unique_ptr<NLockedQueue> m_aux;
    std::unique_ptr<NLockedQueue> m_used;
    std::unique_ptr<NLockedQueue> m_free;
    std::unique_ptr<NLockedBuffer> m_buffer;
    std::unique_ptr<cltSlotNode[]> m_nodes;
    SI32 m_count = 0;
};

// The client's two-link table is the same pool under its older name.
using cltLockedTable = NLockedIndexPool;
