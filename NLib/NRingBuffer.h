#pragma once
// The two locked rings of a link. The receive ring turns arriving bytes into whole messages, the
// send ring turns whole messages into runs of bytes for the socket; neither splits, merges or
// reorders messages, and neither allocates after Create. A ring that empties starts again at its
// start, so a link that keeps up touches only the first pages of its ring.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "NLib/NDataTypes.h"

class NPacketCoder;

// A ring's bytes taken from the system in whole pages, each page backed only once it is first
// written: the rings of a pool's idle links cost no resident memory (a heap block would touch the
// page of its header). Empty when the system refused the pages. An emptied ring gives back the
// pages a burst took beyond the part it keeps, at most once a second, so one burst does not stay
// resident for the link's life.
class NRingStorage {
public:
    static constexpr size_t kKeptBytes = 16384;
    static constexpr UI32 kTrimIntervalMs = 1000;

    NRingStorage() = default;
    ~NRingStorage() { Free(); }
    NRingStorage(const NRingStorage&) = delete;
    NRingStorage& operator=(const NRingStorage&) = delete;

    // Frees what was held, then takes size bytes (none for 0); false when refused.
    bool Allocate(size_t size);
    void Free();
    explicit operator bool() const { return m_data != nullptr; }
    UI8& operator[](size_t i) const { return m_data[i]; }
    // [from, to) was written.
    void Touch(size_t from, size_t to) {
        if (from < m_low) m_low = from;
        if (to > m_high) m_high = to;
    }
    // Called on an empty ring: drops the pages written outside [from, to) since the last trim.
    void Trim(size_t from, size_t to);

private:
    UI8* m_data = nullptr;
    size_t m_size = 0;
    size_t m_low = SIZE_MAX;  // what was written since the last trim
    size_t m_high = 0;
    UI32 m_lastTrim = 0;
    bool m_trimmed = false;
};

// A value written only under its ring's lock and also read without it: plain ordered stores, as
// writers never race one another.
template <class T>
class NRingValue {
public:
    explicit NRingValue(T v) : m_v(v) {}
    operator T() const { return m_v.load(std::memory_order_acquire); }
    NRingValue& operator=(T v) {
        m_v.store(v, std::memory_order_release);
        return *this;
    }

private:
    std::atomic<T> m_v;
};

// One producer (the network thread: GetFreeBlock, fill, Commit) and one consumer (the owner:
// GetMsg, PopMsg). A message that wraps past the ring end is moved into the head room in front of
// the ring when it is handed out, so GetMsg always gives a contiguous message.
class NRecvBuffer {
public:
    static constexpr UI32 kHeadRoom = 65000;

    NRecvBuffer() = default;
    NRecvBuffer(const NRecvBuffer&) = delete;
    NRecvBuffer& operator=(const NRecvBuffer&) = delete;

    // A ring must be larger than the largest message its peer sends.
    void Create(UI32 ringSize, bool byteOrder);
    void Reset();

    // Where the next receive goes and how many bytes it may take (0, and no pointer when the
    // write position must wait at the ring end: no room, or a ring whose bytes were refused).
    void GetFreeBlock(UI8** block, UI32* length);
    // That many bytes arrived at the free block. False means the link must be closed: a size field
    // below 5, above 64,992 or not smaller than the ring, or more bytes than the block offered.
    bool Commit(UI32 count);
    // The oldest complete message, contiguous; null when none. The same one until PopMsg.
    UI8* GetMsg();
    // Drops the message GetMsg handed out; false when none was.
    bool PopMsg();

    UI32 GetMsgCount() const { return m_count; }
    UI32 GetRingSize() const { return m_ringSize; }

private:
    UI32 LengthAt(UI32 lo, UI32 hi) const;  // size field from its two byte offsets

    UI32 m_ringSize = 0;
    NRingStorage m_storage;
    // Offsets into the storage; the ring proper is [m_start, m_end).
    UI32 m_start = kHeadRoom;
    UI32 m_end = kHeadRoom;
    UI32 m_read = kHeadRoom;
    UI32 m_parse = kHeadRoom;
    UI32 m_write = kHeadRoom;
    UI32 m_blockLeft = 0;  // what is left of the block GetFreeBlock offered
    UI32 m_unparsed = 0;   // bytes after the last complete message
    UI32 m_handedLength = 0;
    NRingValue<UI32> m_count{0};
    NRingValue<bool> m_handedOut{false};
    std::mutex m_lock;
    bool m_byteOrder = false;
};

// Many writers (Write) and one sender (GetSendBlock, Consume).
class NSendBuffer {
public:
    static constexpr UI32 kEncodeWorkSize = 100000;

    NSendBuffer() = default;
    NSendBuffer(const NSendBuffer&) = delete;
    NSendBuffer& operator=(const NSendBuffer&) = delete;

    // coder: the link's server-to-client coder, used when the encode flag is set.
    void Create(NPacketCoder* coder, UI32 size, bool byteOrder, bool encode);
    void Reset();

    // Queues one whole message, or nothing (false) when it does not fit or the ring has no bytes.
    // With the encode flag the message is coded first; a refused message leaves the coder untouched.
    bool Write(const void* msg);
    // The next contiguous run of pending bytes; marks a send in flight. False (length 0) while a
    // send is in flight or nothing is pending.
    bool GetSendBlock(const UI8** block, UI32* length);
    // A send of that many bytes finished (at most what is pending).
    void Consume(UI32 count);

    bool IsReady() const { return m_ready; }
    UI32 GetPending() const { return m_pending; }
    UI32 GetSize() const { return m_size; }

private:
    NRingStorage m_storage;
    UI32 m_size = 0;
    UI32 m_read = 0;
    UI32 m_write = 0;
    NRingValue<UI32> m_pending{0};
    NRingValue<bool> m_ready{true};
    std::mutex m_lock;
    UI32 m_lastLength = 0;
    UI32 m_lastPart1 = 0;
    UI32 m_lastPart2 = 0;
    bool m_byteOrder = false;
    NPacketCoder* m_coder = nullptr;
    bool m_encode = false;
};
