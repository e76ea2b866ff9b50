#pragma once
// Intrusive doubly linked lists whose nodes may carry a byte buffer, the used/free node pool, and the
// small fixed-record FIFO lists of the dialogs. None of these containers allocates on its own
// except when a node is made; nodes belong to at most one list at a time.
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>

#include "NLib/NDataTypes.h"

// A node's byte buffer: fixed capacity, used length.
class NNodeData {
public:
    explicit NNodeData(UI32 capacity);
    NNodeData(const NNodeData&) = delete;
    NNodeData& operator=(const NNodeData&) = delete;

    // False, and nothing changed, when the length is above the capacity.
    bool SetData(const void* src, UI32 length);
    // Zeroes the used bytes and empties the buffer.
    void Clear();

    UI8* GetPointer() { return m_data.get(); }
    UI32 GetLength() const { return m_length; }
    UI32 GetCapacity() const { return m_capacity; }

private:
    std::unique_ptr<UI8[]> m_data;
    UI32 m_capacity;
    UI32 m_length = 0;
};

class NListNode {
public:
    explicit NListNode(UI32 dataSize = 0);
    virtual ~NListNode();
    NListNode(const NListNode&) = delete;
    NListNode& operator=(const NListNode&) = delete;

    NListNode* GetNext() const { return m_next; }
    NListNode* GetPrev() const { return m_prev; }
    void SetNext(NListNode* node) { m_next = node; }
    void SetPrev(NListNode* node) { m_prev = node; }
    void ClearLinks() { m_prev = m_next = nullptr; }

    // Clears the links and the data buffer.
    void Reset();
    // False, and nothing copied, without a buffer or above its capacity.
    bool SetData(const void* src, UI32 length);
    // Copies the used bytes out; returns (and stores in *length when given) their count.
    UI32 GetData(void* dst, UI32* length) const;
    UI8* GetDataPointer() { return m_data ? m_data->GetPointer() : nullptr; }
    NNodeData* GetNodeData() { return m_data.get(); }

private:
    NListNode* m_prev = nullptr;
    NListNode* m_next = nullptr;
    std::unique_ptr<NNodeData> m_data;
};

// Owns its nodes. Not thread-safe by itself: callers that share a list hold Lock/Unlock around it.
class NList {
public:
    NList() = default;
    virtual ~NList();
    NList(const NList&) = delete;
    NList& operator=(const NList&) = delete;

    void AddHead(NListNode* node);
    SI32 AddTail(NListNode* node);  // the new count
    // 0 = head, count = tail, else the node becomes the one at that position. False, and the node
    // left unlinked, for a position above the count.
    bool InsertAt(SI32 position, NListNode* node);
    // Links the node immediately before `next`, a member of this list; a null `next` appends.
    void InsertBefore(NListNode* next, NListNode* node);
    NListNode* RemoveHead();
    NListNode* RemoveTail();
    // The node must be a member of this list.
    void Remove(NListNode* node);

    SI32 GetCount() const { return m_count; }
    NListNode* GetFirst() const { return m_first; }
    NListNode* GetLast() const { return m_last; }
    void SetFirst(NListNode* node) { m_first = node; }
    void SetLast(NListNode* node) { m_last = node; }

    // Appends n new nodes, each with a buffer of size bytes (none for 0).
    void AddNodes(SI32 n, UI32 size);
    // Deletes every node.
    void RemoveAll();

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

private:
    NListNode* m_first = nullptr;
    NListNode* m_last = nullptr;
    SI32 m_count = 0;
    std::mutex m_lock;
};

// A used list and a free list under one lock. With recycling, a move whose source list is empty
// takes a node from the other list instead (the oldest used node, for GetFree).
class NNodePool {
public:
    explicit NNodePool(bool recycle);
    virtual ~NNodePool() = default;
    NNodePool(const NNodePool&) = delete;
    NNodePool& operator=(const NNodePool&) = delete;

    void Fill(SI32 n, UI32 size);  // single thread only

    void PutFree(NListNode* node);
    void PutFreeFront(NListNode* node);
    void PutUsed(NListNode* node);
    void PutUsedFront(NListNode* node);

    // Unlocked, single thread only.
    NListNode* TakeUsedHead() { return m_used.RemoveHead(); }
    NListNode* TakeUsedTail() { return m_used.RemoveTail(); }
    NListNode* TakeFreeHead() { return m_free.RemoveHead(); }
    NListNode* TakeFreeTail() { return m_free.RemoveTail(); }

    NListNode* GetFree();
    NListNode* FreeHeadToUsedHead();
    NListNode* FreeTailToUsedHead();
    NListNode* FreeTailToUsedTail();
    NListNode* GetUsed();
    NListNode* UsedHeadToFreeHead();
    NListNode* UsedTailToFreeHead();
    NListNode* UsedTailToFreeTail();

    // Moves every used node, first on, to the free list's tail.
    void ReleaseAll();

    SI32 GetUsedCount() const { return m_used.GetCount(); }
    SI32 GetFreeCount() const { return m_free.GetCount(); }
    NList* GetUsedList() { return &m_used; }
    NList* GetFreeList() { return &m_free; }

private:
    enum class End { Head, Tail };
    NListNode* Move(NList& from, End fromEnd, End otherEnd, NList& to, End toEnd);

    bool m_recycle;
    NList m_used;
    NList m_free;
    std::mutex m_lock;
};

// FIFO lists of fixed records (no lock). Each list type has its own node.
template <class Node>
class NRecordList {
public:
    NRecordList() = default;
    ~NRecordList() { Clear(); }
    NRecordList(const NRecordList&) = delete;
    NRecordList& operator=(const NRecordList&) = delete;

    SI32 GetCount() const { return m_count; }
    void Clear() {
        while (Node* node = PopNode()) delete node;
    }

protected:
    SI32 Append(Node* node) {
        node->pNext = nullptr;
        node->pPrev = m_last;
        if (m_last)
            m_last->pNext = node;
        else
            m_first = node;
        m_last = node;
        return ++m_count;
    }
    Node* PopNode() {
        Node* node = m_first;
        if (!node) return nullptr;
        m_first = node->pNext;
        if (m_first)
            m_first->pPrev = nullptr;
        else
            m_last = nullptr;
        --m_count;
        node->pPrev = node->pNext = nullptr;
        return node;
    }
    Node* At(SI32 index) const {
        if (index < 0 || index >= m_count) return nullptr;
        Node* node = m_first;
        while (index-- > 0) node = node->pNext;
        return node;
    }

    Node* m_first = nullptr;
    Node* m_last = nullptr;
    SI32 m_count = 0;
};

constexpr size_t kItemRecordSize = 84;
constexpr size_t kRecordDataSize = 384;

// The 100-byte header of a data record; the item is an 84-byte item record, copied as bytes.
struct sRecordHeader {
    SI16 siValue1;
    SI32 siValue2;
    SI32 siValue3;
    SI16 siValue4;
    alignas(4) UI8 item[kItemRecordSize];
};
static_assert(sizeof(sRecordHeader) == 100);
static_assert(offsetof(sRecordHeader, siValue2) == 4 && offsetof(sRecordHeader, siValue3) == 8 &&
              offsetof(sRecordHeader, siValue4) == 12 && offsetof(sRecordHeader, item) == 16);
static_assert(std::is_trivially_copyable_v<sRecordHeader>);

struct sDataRecordNode {
    sRecordHeader header;
    sDataRecordNode* pPrev;
    sDataRecordNode* pNext;
    UI8 data[kRecordDataSize];
    UI32 dataLength;
};

// Every add fills the whole node: fields an operation does not take are zero.
class NDataRecordList : public NRecordList<sDataRecordNode> {
public:
    // item: 84 bytes, or null for a zeroed item. Each returns the new count.
    SI32 Add(SI16 value1, SI32 value2, const void* item);
    SI32 AddHeader3(SI16 value1, SI32 value2, SI32 value3);
    SI32 AddHeader4(SI16 value1, SI32 value2, SI32 value3, SI16 value4, const void* item);
    // The new count; 0, and nothing added, above the data area's 384 bytes.
    SI32 AddData(const void* src, UI32 length);

    bool PopHeader(sRecordHeader* out);
    // Copies the oldest node's data bytes out (and their count) and deletes the node.
    bool PopData(UI8 (&out)[kRecordDataSize], UI32* length);
};

struct sShortRecord {
    SI16 siValue1;
    UI8 data[96];
    SI16 siValue2;
    UI8 uiValue3;
    UI8 uiZero;
};
static_assert(sizeof(sShortRecord) == 102);
static_assert(offsetof(sShortRecord, data) == 2 && offsetof(sShortRecord, siValue2) == 98 &&
              offsetof(sShortRecord, uiValue3) == 100 && offsetof(sShortRecord, uiZero) == 101);
static_assert(std::is_trivially_copyable_v<sShortRecord>);

struct sShortRecordNode {
    sShortRecord record;
    sShortRecordNode* pPrev;
    sShortRecordNode* pNext;
};

class NShortRecordList : public NRecordList<sShortRecordNode> {
public:
    // data: 96 bytes, or null for zeros. Returns the new count.
    SI32 Add(SI16 value1, const void* data, SI16 value2, UI8 value3);
    bool Pop(sShortRecord* out);
};

struct sLineNode {
    sLineNode* pPrev;
    sLineNode* pNext;
    char szName[20];
    char szText[100];
};

// The last 151 chat-like lines.
class NLineHistory : public NRecordList<sLineNode> {
public:
    static constexpr SI32 kMaxLines = 151;

    // Name and text are cut (never inside a double-byte character) at 19 and 99 bytes.
    void AddLine(const char* name, const char* text);
    // "name : text" of the line at index (0 = oldest), cut to size; false (and an empty text) when
    // there is no such line.
    bool GetLine(SI32 index, char* dst, size_t size) const;
};
