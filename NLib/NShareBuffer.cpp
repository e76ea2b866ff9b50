#include "NLib/NShareBuffer.h"

#include <bit>
#include <cstdio>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the shared block holds little-endian words");

namespace {

constexpr size_t kNameSize = 256;  // "MAP"/"MUTEX" and the ring's name, cut at 255 characters

size_t BlockSize(UI32 capacity) {
    return (static_cast<size_t>(capacity) + 2) * sizeof(sMsgShareRecord);
}

}  // namespace

bool NMsgShareBuffer::Create(SI32 capacity, const char* name) {
    Close();
    if (!name || capacity <= 0 || capacity > MAX_CAPACITY) return false;
    char mutexName[kNameSize], mapName[kNameSize];
    std::snprintf(mutexName, sizeof mutexName, "MUTEX%s", name);
    std::snprintf(mapName, sizeof mapName, "MAP%s", name);
    if (!m_mutex.Open(mutexName)) return false;
    if (!m_mutex.Lock()) {
        m_mutex.Close();
        return false;
    }
    bool ok = m_block.Open(mapName, BlockSize(static_cast<UI32>(capacity))) &&
              m_block.Size() >= sizeof(sMsgShareHeader);
    if (ok) {
        UI8* base = static_cast<UI8*>(m_block.Data());
        sMsgShareHeader h;
        std::memcpy(&h, base, sizeof h);
        if (std::memcmp(h.szSignature, SIGNATURE, 15) != 0) {
            // a new ring; one whose block is smaller than asked (made by another process and not
            // yet stamped) cannot hold our capacity
            ok = BlockSize(static_cast<UI32>(capacity)) <= m_block.Size();
            if (ok) {
                std::memset(&h, 0, sizeof h);
                std::memcpy(h.szSignature, SIGNATURE, sizeof h.szSignature);
                h.uiCapacity = static_cast<UI32>(capacity);
                std::memcpy(base, &h, sizeof h);
            }
        } else {
            // another process's ring: its own capacity must fit the block we see
            ok = h.uiCapacity > 0 && h.uiCapacity <= static_cast<UI32>(MAX_CAPACITY) &&
                 BlockSize(h.uiCapacity) <= m_block.Size();
        }
        if (ok) {
            m_pHeader = base;
            m_pRecords = base + sizeof(sMsgShareHeader);
            m_blockSize = m_block.Size();
        }
    }
    if (!ok) m_block.Close();
    m_mutex.Unlock();
    if (!ok) m_mutex.Close();
    return ok;
}

void NMsgShareBuffer::Close() {
    m_pHeader = nullptr;
    m_pRecords = nullptr;
    m_blockSize = 0;
    // the block is closed under the mutex, so a process opening the ring meanwhile finds it whole
    const bool locked = m_mutex.Lock();
    m_block.Close();
    if (locked) m_mutex.Unlock();
    m_mutex.Close();
}

bool NMsgShareBuffer::ReadHeader(sMsgShareHeader& h) const {
    std::memcpy(&h, m_pHeader, sizeof h);
    // the header is shared with other processes: never index with values that leave the block
    return std::memcmp(h.szSignature, SIGNATURE, 15) == 0 && h.uiCapacity > 0 &&
           BlockSize(h.uiCapacity) <= m_blockSize && h.uiOldest <= h.uiCapacity &&
           h.uiNext <= h.uiCapacity && h.uiCount <= h.uiCapacity;
}

bool NMsgShareBuffer::Post(SI32 kind, SI32 value1, SI32 value2, SI32 value3) {
    if (!m_pHeader) return false;
    platform::SharedMutexLock lock(m_mutex);
    if (!lock.Locked()) return false;
    sMsgShareHeader h;
    if (!ReadHeader(h)) return false;
    if (h.uiNext == h.uiCapacity) h.uiNext = 0;
    const sMsgShareRecord r{kind, value1, value2, value3};
    std::memcpy(m_pRecords + static_cast<size_t>(h.uiNext) * sizeof r, &r, sizeof r);
    ++h.uiNext;
    if (h.uiCount == h.uiCapacity) h.uiOldest = h.uiNext;  // the oldest was just overwritten
    else ++h.uiCount;
    std::memcpy(m_pHeader + offsetof(sMsgShareHeader, uiCapacity), &h.uiCapacity,
                sizeof h - offsetof(sMsgShareHeader, uiCapacity));
    return true;
}

bool NMsgShareBuffer::ReadRecords(std::vector<sMsgShareRecord>& records, UI32* oldestIndex) {
    records.clear();
    if (!m_pHeader) return false;
    platform::SharedMutexLock lock(m_mutex);
    if (!lock.Locked()) return false;
    sMsgShareHeader h;
    if (!ReadHeader(h)) return false;
    if (oldestIndex) *oldestIndex = h.uiOldest;
    UI32 index = h.uiOldest;
    for (UI32 i = 0; i < h.uiCount; ++i, ++index) {
        if (index >= h.uiCapacity) index = 0;
        sMsgShareRecord r;
        std::memcpy(&r, m_pRecords + static_cast<size_t>(index) * sizeof r, sizeof r);
        records.push_back(r);
    }
    return true;
}
