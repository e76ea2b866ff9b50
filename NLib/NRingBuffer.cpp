#include "NLib/NRingBuffer.h"

#include <cstring>

#include "NLib/NPacket.h"
#include "NLib/NPacketCoder.h"
#include "platform/Clock.h"
#include "platform/VirtualMemory.h"

namespace {
UI32 SizeField(UI8 lo, UI8 hi, bool byteOrder) {
    // A byte-order ring reads the size in network order, counting 8 bytes fewer.
    return byteOrder ? ((UI32(lo) << 8) | hi) + 8 : (UI32(hi) << 8) | lo;
}
}  // namespace

bool NRingStorage::Allocate(size_t size) {
    Free();
    if (size == 0) return true;
    const size_t page = platform::PageSize();
    const size_t whole = (size + page - 1) / page * page;
    void* p = platform::ReserveMemory(whole);
    if (!p || !platform::CommitMemory(p, whole)) {
        platform::ReleaseMemory(p, whole);
        return false;
    }
    m_data = static_cast<UI8*>(p);
    m_size = whole;
    return true;
}

void NRingStorage::Free() {
    platform::ReleaseMemory(m_data, m_size);
    m_data = nullptr;
    m_size = 0;
    m_low = SIZE_MAX;
    m_high = 0;
    m_trimmed = false;
}

void NRingStorage::Trim(size_t from, size_t to) {
    if (!m_data || (m_low >= from && m_high <= to)) return;
    const UI32 now = platform::GetMilliseconds();
    if (m_trimmed && now - m_lastTrim < kTrimIntervalMs) return;
    // whole pages only: the ones holding from and to stay
    if (m_low < from) platform::DiscardMemory(m_data, from);
    if (m_high > to) platform::DiscardMemory(m_data + to, m_size - to);
    m_low = from;
    m_high = to;
    m_lastTrim = now;
    m_trimmed = true;
}

void NRecvBuffer::Create(UI32 ringSize, bool byteOrder) {
    std::lock_guard guard(m_lock);
    m_storage.Allocate(size_t(ringSize) + kHeadRoom);
    m_ringSize = ringSize;
    m_start = kHeadRoom;
    m_end = kHeadRoom + ringSize;
    m_read = m_parse = m_write = m_start;
    m_blockLeft = 0;
    m_unparsed = 0;
    m_handedLength = 0;
    m_count = 0;
    m_handedOut = false;
    m_byteOrder = byteOrder;
}

void NRecvBuffer::Reset() {
    std::lock_guard guard(m_lock);
    m_read = m_parse = m_write = m_start;
    m_blockLeft = 0;
    m_unparsed = 0;
    m_handedLength = 0;
    m_count = 0;
    m_handedOut = false;
}

UI32 NRecvBuffer::LengthAt(UI32 lo, UI32 hi) const {
    return SizeField(m_storage[lo], m_storage[hi], m_byteOrder);
}

void NRecvBuffer::GetFreeBlock(UI8** block, UI32* length) {
    std::lock_guard guard(m_lock);
    *block = nullptr;
    *length = 0;
    m_blockLeft = 0;
    if (!m_storage) return;
    if (m_count == 0 && m_unparsed == 0 && !m_handedOut) {
        // Empty: the next bytes go to the ring start, so a quiet link keeps touching the same few
        // pages instead of walking the whole ring.
        m_read = m_parse = m_write = m_start;
        m_storage.Trim(m_start, m_start + NRingStorage::kKeptBytes);
    }
    if (m_write == m_end) {
        // The handed-out message still sits in the head room; the ring start may hold its tail.
        if (m_read < m_start) return;
        m_write = m_start;
    }
    *block = &m_storage[m_write];
    if (m_write == m_read && (m_count > 0 || m_unparsed > 0))
        *length = 0;  // full
    else if (m_write < m_read)
        *length = m_read - m_write;
    else
        *length = m_end - m_write;
    m_blockLeft = *length;
}

bool NRecvBuffer::Commit(UI32 count) {
    std::lock_guard guard(m_lock);
    if (count > m_blockLeft) return false;
    m_blockLeft -= count;
    m_storage.Touch(m_write, m_write + count);
    m_write += count;
    UI32 found = 0;
    // Counted, not derived from the positions: one receive may fill the ring up to the read
    // position, and equal write and parse positions would then look like an empty ring.
    m_unparsed += count;
    while (m_unparsed >= 2) {
        UI32 hi = m_parse + 1 == m_end ? m_start : m_parse + 1;
        UI32 length = LengthAt(m_parse, hi);
        if (length < kPacketHeaderSize || length > kMaxRingMsgSize || length >= m_ringSize) return false;
        if (m_unparsed < length) break;
        m_parse += length;
        if (m_parse >= m_end) m_parse -= m_ringSize;
        m_unparsed -= length;
        ++found;
    }
    m_count = m_count + found;
    return true;
}

UI8* NRecvBuffer::GetMsg() {
    if (m_count == 0) return nullptr;
    std::lock_guard guard(m_lock);
    if (m_handedOut) return &m_storage[m_read];
    if (m_read == m_end - 1) {
        // The size field straddles the ring end: its low byte goes just before the ring start.
        m_storage[m_start - 1] = m_storage[m_read];
        m_read = m_start - 1;
        m_storage.Touch(m_read, m_start);
    }
    UI32 length = LengthAt(m_read, m_read + 1);
    if (m_read + length > m_end) {
        UI32 head = m_end - m_read;
        memcpy(&m_storage[m_start - head], &m_storage[m_read], head);
        m_read = m_start - head;
        m_storage.Touch(m_read, m_start);
    }
    m_handedLength = length;
    m_handedOut = true;
    return &m_storage[m_read];
}

bool NRecvBuffer::PopMsg() {
    if (!m_handedOut) return false;
    std::lock_guard guard(m_lock);
    if (!m_handedOut) return false;
    m_count = m_count - 1;
    m_read += m_handedLength;
    if (m_read == m_end) m_read = m_start;
    m_handedOut = false;
    return true;
}

void NSendBuffer::Create(NPacketCoder* coder, UI32 size, bool byteOrder, bool encode) {
    std::lock_guard guard(m_lock);
    m_storage.Allocate(size);
    m_size = size;
    m_read = m_write = 0;
    m_pending = 0;
    m_ready = true;
    m_lastLength = m_lastPart1 = m_lastPart2 = 0;
    m_byteOrder = byteOrder;
    m_coder = coder;
    m_encode = encode;
}

void NSendBuffer::Reset() {
    std::lock_guard guard(m_lock);
    m_read = m_write = 0;
    m_pending = 0;
    m_ready = true;
}

bool NSendBuffer::Write(const void* msg) {
    UI8 work[kEncodeWorkSize];
    std::lock_guard guard(m_lock);
    if (!m_storage) return false;
    const UI8* src = static_cast<const UI8*>(msg);
    UI32 length = SizeField(src[0], src[1], m_byteOrder);
    // Room first: a message coded and then refused would put the two ends' coders out of step.
    if (m_size - m_pending < length) return false;
    const bool wraps = m_write + length > m_size;
    if (m_encode) {
        if (!m_coder) return false;
        // A coded message that lies whole in the ring is coded straight into it (the coder writes
        // as many bytes as the little-endian size says, which is the length without byte order).
        if (!wraps && !m_byteOrder && length > 0) {
            m_coder->Encode(msg, &m_storage[m_write]);
            src = &m_storage[m_write];
        } else {
            m_coder->Encode(msg, work);
            src = work;
        }
    }
    if (wraps) {
        UI32 first = m_size - m_write;
        m_storage.Touch(0, m_size);
        memcpy(&m_storage[m_write], src, first);
        memcpy(&m_storage[0], src + first, length - first);
        m_write = length - first;
        m_lastPart1 = first;
        m_lastPart2 = length - first;
    } else {
        if (src != &m_storage[m_write]) memcpy(&m_storage[m_write], src, length);
        m_storage.Touch(m_write, m_write + length);
        m_write += length;
        if (m_write == m_size) m_write = 0;
        m_lastPart1 = m_lastPart2 = 0;
    }
    m_lastLength = length;
    m_pending = m_pending + length;
    return true;
}

bool NSendBuffer::GetSendBlock(const UI8** block, UI32* length) {
    *length = 0;
    if (m_pending == 0) return false;  // the common idle answer, without the lock
    std::lock_guard guard(m_lock);
    if (!m_ready || m_pending == 0) return false;
    *block = &m_storage[m_read];
    *length = m_read < m_write ? UI32(m_pending) : m_size - m_read;
    m_ready = false;
    return true;
}

void NSendBuffer::Consume(UI32 count) {
    std::lock_guard guard(m_lock);
    UI32 pending = m_pending;
    if (count > pending) count = pending;
    m_read += count;
    if (m_read >= m_size) m_read -= m_size;
    m_pending = pending - count;
    // Nothing pending and no send in flight: the next message goes to the ring start (the same
    // bytes in the same order, on the pages already touched).
    if (m_pending == 0) {
        m_read = m_write = 0;
        m_storage.Trim(0, NRingStorage::kKeptBytes);
    }
    m_ready = true;
}
