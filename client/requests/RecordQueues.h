#pragma once
// Small queues of fixed-size records between the code that fills them and the dialog that takes
// them: the NPC trade dialog's 96-byte requests, the house-rental information dialog's 120-byte
// requests, and the letter dialog's pool of 20 letters, whose oldest letter makes room for a new one.
// The record queues are main-thread only; the letter pool's moves take the node pool's lock.
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "NLib/NList.h"

// A first-in first-out queue of records of N bytes.
template <size_t N>
struct sFixedRecordNode {
    UI8 record[N];
    sFixedRecordNode* pPrev;
    sFixedRecordNode* pNext;
};

template <size_t N>
class CFixedRecordQueue : public NRecordList<sFixedRecordNode<N>> {
public:
    static constexpr size_t kRecordSize = N;

    // False, and the destination untouched, when empty; otherwise the oldest record is copied out
    // and freed.
    bool Pop(void* destination) {
        if (!destination) return false;
        sFixedRecordNode<N>* node = this->PopNode();
        if (!node) return false;
        std::memcpy(destination, node->record, N);
        delete node;
        return true;
    }

protected:
    // Appends a zeroed record with `length` bytes of `bytes` at its start; the new count.
    SI32 PushBytes(const void* bytes, size_t length) {
        auto* node = new sFixedRecordNode<N>{};
        std::memcpy(node->record, bytes, length < N ? length : N);
        return this->Append(node);
    }
};

// A queue of one record type.
template <class T>
class cltActionQueue : public CFixedRecordQueue<sizeof(T)> {
public:
    SI32 Push(const T& record) { return this->PushBytes(&record, sizeof record); }
    bool Pop(T* record) { return CFixedRecordQueue<sizeof(T)>::Pop(record); }
};

// The NPC trade dialog's requests: 24 signed 32-bit values (the first holds the action code in its
// low 16 bits).
class CRecordQueue96 : public CFixedRecordQueue<96> {
public:
    static constexpr SI32 kValueCount = 24;
    SI32 Push(const SI32 (&values)[kValueCount]);
};

// The house-rental information dialog's requests. The forms: a 16-bit kind with four 32-bit values
// at 4 to 19 and an item record at 20 (or none); seven or twenty-five 32-bit values from the start.
// Bytes a form does not write are zero.
class CRecordQueue120 : public CFixedRecordQueue<120> {
public:
    static constexpr size_t kItemSize = 84;
    static constexpr size_t kValuesOffset = 4;
    static constexpr size_t kItemOffset = 20;
    SI32 Push(SI16 kind, SI32 value1, SI32 value2, SI32 value3, SI32 value4, const void* item);
    SI32 Push(const SI32 (&values)[7]);
    SI32 Push(const SI32 (&values)[25]);
};

// One letter as the letter dialog stores it.
struct sLetterRecord {
    static constexpr SI16 kKind = 29000;
    static constexpr size_t kTextSize = 924;  // at most 923 characters and the terminator
    SI16 siKind;
    SI16 siSize;
    char szText[kTextSize];
    SI32 siValue;
};
static_assert(sizeof(sLetterRecord) == 932);
static_assert(offsetof(sLetterRecord, siSize) == 2 && offsetof(sLetterRecord, szText) == 4 &&
              offsetof(sLetterRecord, siValue) == 928);
static_assert(std::is_trivially_copyable_v<sLetterRecord>);

// 20 nodes of 1,024 bytes; the oldest letter's node is taken again when none is free.
class CLetterQueue {
public:
    static constexpr SI32 kNodeCount = 20;
    static constexpr UI32 kNodeSize = 1024;

    CLetterQueue();
    // False for a missing or empty text; the text is cut at 923 bytes (never inside a double-byte
    // character).
    bool Push(const char* text, SI32 value);
    // The oldest letter into the record; false when none is stored.
    bool Pop(sLetterRecord* letter);
    // The stored letter at the position (0 the oldest) into the record, left stored; false outside.
    bool Read(SI32 position, sLetterRecord* letter);
    // Every stored letter back to the free nodes.
    void Clear() { m_pool.ReleaseAll(); }
    SI32 GetCount() const { return m_pool.GetUsedCount(); }
    SI32 GetFreeCount() const { return m_pool.GetFreeCount(); }

private:
    NNodePool m_pool{true};
};
