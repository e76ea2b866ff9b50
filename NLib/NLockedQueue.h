#pragma once
// Containers shared between threads: the locked FIFO of pool elements (sessions, session users,
// slot nodes) and the fixed locked ring of pointers.
#include <atomic>
#include <memory>
#include <mutex>

#include "NLib/NDataTypes.h"

// Base of everything a pool or a locked table hands out.
class NPoolElement {
public:
    NPoolElement() = default;
    virtual ~NPoolElement() = default;
    NPoolElement(const NPoolElement&) = delete;
    NPoolElement& operator=(const NPoolElement&) = delete;

    // Called when a pool hands the element to its in-use side, and when it is handed back.
    virtual void OnConnect() {}
    virtual void OnDisconnect() {}

    UI16 GetIndex() const { return m_index; }
    void SetIndex(UI16 index) { m_index = index; }
    NPoolElement* GetPrev() const { return m_prev; }
    NPoolElement* GetNext() const { return m_next; }
    void SetPrev(NPoolElement* element) { m_prev = element; }
    void SetNext(NPoolElement* element) { m_next = element; }

    // Interlocked; returns the previous value.
    SI32 SetInUse(SI32 inUse) { return m_inUse.exchange(inUse); }
    bool IsInUse() const { return m_inUse.load() != 0; }

private:
    UI16 m_index = 0;
    NPoolElement* m_prev = nullptr;
    NPoolElement* m_next = nullptr;
    std::atomic<SI32> m_inUse{0};
};

// Owns nothing. Every operation takes the lock; the count may be read without it.
class NLockedQueue {
public:
    NLockedQueue() = default;
    NLockedQueue(const NLockedQueue&) = delete;
    NLockedQueue& operator=(const NLockedQueue&) = delete;

    void Push(NPoolElement* element);
    // The first element, or null when empty. Its own links are left as they were.
    NPoolElement* Pop();
    // The element must be a member; its own links are left as they were.
    void Remove(NPoolElement* element);
    // Forgets every element without touching them.
    void Clear();

    SI32 GetCount() const { return m_count.load(); }
    NPoolElement* GetFirst() const { return m_first; }
    NPoolElement* GetLast() const { return m_last; }

private:
    NPoolElement* m_first = nullptr;
    NPoolElement* m_last = nullptr;
    std::atomic<SI32> m_count{0};
    mutable std::mutex m_lock;
};

// A fixed ring of pointers; owns nothing. A full ring refuses a push.
class NLockedRing {
public:
    NLockedRing() = default;
    NLockedRing(const NLockedRing&) = delete;
    NLockedRing& operator=(const NLockedRing&) = delete;

    // Frees the old array; allocates capacity slots and empties the ring.
    void Create(UI32 capacity);
    bool Push(void* item);
    bool Pop(void** item);

    UI32 GetCapacity() const;
    UI32 GetCount() const;

private:
    std::unique_ptr<void*[]> m_items;
    UI32 m_capacity = 0;
    UI32 m_read = 0;
    UI32 m_write = 0;
    UI32 m_count = 0;
    mutable std::mutex m_lock;
};
