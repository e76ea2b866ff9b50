/*
 * Builds the slot nodes and passes them between threads: Create queues them as free, TakeFree pops
 * one and sets its state to 1, and Release sets it to 0 and queues it again. Before Create,
 * TakeFree gives null and Release does nothing.
 */
#include "NLib/NLockedIndexPool.h"

#include <new>

bool NLockedIndexPool::Create(SI32 count, bool makeNodes) {
    Destroy();
    // 65536 slots take the numbers 0 to 65535, the full range of the 16-bit index.
    if (count < 0 || count > kMaxSlots) return false;
    m_used = std::make_unique<NLockedQueue>();
    m_free = std::make_unique<NLockedQueue>();
    if (!makeNodes || count == 0) return true;
    m_nodes.reset(new (std::nothrow) cltSlotNode[count]);
    if (!m_nodes) {
        Destroy();
        return false;
    }
    m_count = count;
    for (SI32 i = 0; i < count; ++i) {
        cltSlotNode& node = m_nodes[i];
        node.SetIndex(static_cast<UI16>(i));
        m_free->Push(&node);
        node.SetInUse(0);
    }
    return true;
}

void NLockedIndexPool::Release(cltSlotNode* node) {
    if (!node || !m_free) return;
    node->pObject = nullptr;
    // The state goes to 0 before the node is queued: a thread that takes it at once must not have
    // its state cleared behind it.
    if (node->SetInUse(0) == 0) return;
    // Of two racing releases only one gets here, since the exchange returns 1 just once; a second
    // push would corrupt the queue's links.
    m_free->Push(node);
}

void NLockedIndexPool::Destroy() {
    m_aux.reset();
    m_used.reset();
    m_free.reset();
    m_buffer.reset();
    m_nodes.reset();
    m_count = 0;
}

cltSlotNode* NLockedIndexPool::TakeFree() {
    if (!m_free) return nullptr;
    auto* node = static_cast<cltSlotNode*>(m_free->Pop());
    if (node) node->SetInUse(1);
    return node;
}

cltSlotNode* NLockedIndexPool::GetNode(SI32 index) const {
    return index >= 0 && index < m_count ? &m_nodes[index] : nullptr;
}
