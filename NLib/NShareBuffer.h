#pragma once
// A ring of 16-byte records in named shared memory, guarded by a named mutex, through which one
// process posts events for another on the same machine. A full ring drops its oldest record, so a
// poster never waits for a reader.
#include <cstddef>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/SharedMemory.h"

// Four values whose meaning the poster chooses; the first is a kind code.
struct sMsgShareRecord {
    SI32 siKind = 0;
    SI32 siValue1 = 0;
    SI32 siValue2 = 0;
    SI32 siValue3 = 0;
};
static_assert(sizeof(sMsgShareRecord) == 16);
static_assert(std::is_trivially_copyable_v<sMsgShareRecord>);

// The block starts with this header; the record slots follow it. Little-endian 32-bit numbers.
struct sMsgShareHeader {
    char szSignature[16];  // "NMSGSHAREBUFFER" and a 0 byte
    UI32 uiCapacity;       // record slots
    UI32 uiOldest;         // indices run 0..capacity; capacity stands for slot 0
    UI32 uiNext;
    UI32 uiCount;
};
static_assert(sizeof(sMsgShareHeader) == 32);
static_assert(offsetof(sMsgShareHeader, uiCapacity) == 16);
static_assert(offsetof(sMsgShareHeader, uiOldest) == 20);
static_assert(offsetof(sMsgShareHeader, uiNext) == 24);
static_assert(offsetof(sMsgShareHeader, uiCount) == 28);
static_assert(std::is_trivially_copyable_v<sMsgShareHeader>);

class NMsgShareBuffer {
public:
    static constexpr SI32 MAX_CAPACITY = 1 << 20;
    static constexpr char SIGNATURE[16] = "NMSGSHAREBUFFER";

    NMsgShareBuffer() = default;
    ~NMsgShareBuffer() { Close(); }
    NMsgShareBuffer(const NMsgShareBuffer&) = delete;
    NMsgShareBuffer& operator=(const NMsgShareBuffer&) = delete;

    // Opens the ring "MAP<name>" under the mutex "MUTEX<name>", or makes it with capacity slots.
    // A ring another process made keeps its header and records; it is refused when its stored
    // capacity does not fit its block.
    bool Create(SI32 capacity, const char* name);
    // Adds one record; false on a ring that is not open or whose header is damaged.
    bool Post(SI32 kind, SI32 value1, SI32 value2, SI32 value3);
    // The records held, oldest first, without taking them out.
    bool ReadRecords(std::vector<sMsgShareRecord>& records, UI32* oldestIndex = nullptr);
    void Close();
    bool IsOpen() const { return m_pHeader != nullptr; }

private:
    bool ReadHeader(sMsgShareHeader& h) const;  // under the mutex; false when damaged

    platform::SharedBlock m_block;
    platform::SharedMutex m_mutex;
    UI8* m_pHeader = nullptr;
    UI8* m_pRecords = nullptr;
    size_t m_blockSize = 0;
};
