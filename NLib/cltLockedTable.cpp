/*
 * Hands out numbered nodes from a free queue and takes them back. Create links each node into the
 * free queue, PopFree marks one as used, and PushFree clears it and returns it. PopFree does not
 * list the node in the in-use queue; that is left to the caller.
 */
#include "NLib/cltLockedTable.h"

bool cltLockedTable::Create(SI32 count, bool makeSlots) {
    Destroy();
    if (count < 0 || count > kMaxSlots) return false;
    m_used = std::make_unique<NLockedQueue>();
    m_free = std::make_unique<NLockedQueue>();
    if (!makeSlots || count == 0) return true;
    m_slots = std::make_unique<cltSlotNode[]>(count);
    m_count = count;
    for (SI32 i = 0; i < count; ++i) {
        cltSlotNode& node = m_slots[i];
        // The largest count, 65536, gives 65535 as its last index, which still fits 16 bits.
        node.SetIndex(static_cast<UI16>(i));
        node.SetInUse(0);
        m_free->Push(&node);
    }
    return true;
}

void cltLockedTable::Destroy() {
    m_used.reset();
    m_free.reset();
    m_slots.reset();
    m_count = 0;
}

cltSlotNode* cltLockedTable::PopFree() {
    if (!m_free) return nullptr;
    auto* node = static_cast<cltSlotNode*>(m_free->Pop());
    // SetInUse returns the earlier flag, so a value other than 0 means the node was already taken.
    if (!node || node->SetInUse(1) != 0) return nullptr;
    return node;
}

void cltLockedTable::PushFree(cltSlotNode* node) {
    if (!node || !m_free) return;
    node->pObject = nullptr;
    node->SetInUse(0);
    m_free->Push(node);
}

cltSlotNode* cltLockedTable::GetSlot(SI32 index) const {
    return index >= 0 && index < m_count ? &m_slots[index] : nullptr;
}
