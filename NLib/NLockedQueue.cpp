/*
 * Links pool elements into a FIFO through their own pointers and keeps raw pointers in a fixed
 * ring, with each container guarded by its own lock. Elements leave the queue with stale links,
 * which Push overwrites, so an element must be in only one queue at a time.
 */
#include "NLib/NLockedQueue.h"

void NLockedQueue::Push(NPoolElement* element) {
    std::lock_guard guard(m_lock);
    element->SetNext(nullptr);
    if (m_last) {
        element->SetPrev(m_last);
        m_last->SetNext(element);
    } else {
        element->SetPrev(nullptr);
        m_first = element;
    }
    m_last = element;
    ++m_count;
}

NPoolElement* NLockedQueue::Pop() {
    std::lock_guard guard(m_lock);
    NPoolElement* element = m_first;
    if (!element) return nullptr;
    if (NPoolElement* next = element->GetNext()) {
        m_first = next;
        next->SetPrev(nullptr);
    } else {
        // A lone element must be the last one too; anything else means the links are broken.
        if (m_first != m_last) return nullptr;
        m_first = m_last = nullptr;
    }
    --m_count;
    return element;
}

void NLockedQueue::Remove(NPoolElement* element) {
    std::lock_guard guard(m_lock);
    NPoolElement* prev = element->GetPrev();
    NPoolElement* next = element->GetNext();
    if (prev)
        prev->SetNext(next);
    else
        m_first = next;
    if (next)
        next->SetPrev(prev);
    else
        m_last = prev;
    --m_count;
}

void NLockedQueue::Clear() {
    std::lock_guard guard(m_lock);
    m_first = m_last = nullptr;
    m_count = 0;
}

void NLockedRing::Create(UI32 capacity) {
    std::lock_guard guard(m_lock);
    m_items.reset(capacity ? new void*[capacity]() : nullptr);
    m_capacity = capacity;
    m_read = m_write = m_count = 0;
}

bool NLockedRing::Push(void* item) {
    std::lock_guard guard(m_lock);
    // Read and write positions are equal both when the ring is empty and when it is full, so the
    // count tells the two apart. A capacity of 0 also stops here, before the null array is
    // touched.
    if (m_count >= m_capacity) return false;
    m_items[m_write] = item;
    // With capacity 3, a write at slot 2 steps to 3 and wraps to 0.
    if (++m_write == m_capacity) m_write = 0;
    ++m_count;
    return true;
}

bool NLockedRing::Pop(void** item) {
    std::lock_guard guard(m_lock);
    if (m_count == 0) return false;
    *item = m_items[m_read];
    if (++m_read == m_capacity) m_read = 0;
    --m_count;
    return true;
}

UI32 NLockedRing::GetCapacity() const {
    std::lock_guard guard(m_lock);
    return m_capacity;
}

UI32 NLockedRing::GetCount() const {
    std::lock_guard guard(m_lock);
    return m_count;
}
