/*
 * Implements node buffers, a linked list joined through the nodes' own pointers, a two-list pool
 * and FIFO queues of plain records. List insertions and removals only relink; AddNodes creates
 * nodes and RemoveAll deletes them, so a removed node passes to the caller. The pool's moves share
 * one helper that carries a node from one list to the other under the pool's lock. The record
 * queues append a zeroed node per add and delete it on pop, while the line history reuses its
 * oldest node when full.
 */
#include "NLib/NList.h"

#include <cstdio>
#include <cstring>

#include "platform/CodePage.h"

NNodeData::NNodeData(UI32 capacity) : m_data(new UI8[capacity]), m_capacity(capacity) {}

// Bytes past the new length keep their old content, so readers must go by the length: after 10
// bytes and then 4, GetLength returns 4. A zero length skips the copy, so src may then be null.
bool NNodeData::SetData(const void* src, UI32 length) {
    if (length > m_capacity) return false;
    if (length) memcpy(m_data.get(), src, length);
    m_length = length;
    return true;
}

void NNodeData::Clear() {
    if (m_length) memset(m_data.get(), 0, m_length);
    m_length = 0;
}

NListNode::NListNode(UI32 dataSize) {
    if (dataSize) m_data = std::make_unique<NNodeData>(dataSize);
}

NListNode::~NListNode() = default;

void NListNode::Reset() {
    ClearLinks();
    if (m_data) m_data->Clear();
}

bool NListNode::SetData(const void* src, UI32 length) {
    return m_data && m_data->SetData(src, length);
}

// dst needs room for the whole used length, which can reach the buffer's capacity. A node without
// a buffer, or with an empty one, leaves dst untouched and yields 0.
UI32 NListNode::GetData(void* dst, UI32* length) const {
    UI32 n = m_data ? m_data->GetLength() : 0;
    if (n) memcpy(dst, m_data->GetPointer(), n);
    if (length) *length = n;
    return n;
}

NList::~NList() { RemoveAll(); }

// The node must be in no list: its links are overwritten, and a former neighbour would still point
// at it.
void NList::AddHead(NListNode* node) {
    node->ClearLinks();
    node->SetNext(m_first);
    if (m_first)
        m_first->SetPrev(node);
    else
        m_last = node;
    m_first = node;
    ++m_count;
}

SI32 NList::AddTail(NListNode* node) {
    node->ClearLinks();
    node->SetPrev(m_last);
    if (m_last)
        m_last->SetNext(node);
    else
        m_first = node;
    m_last = node;
    return ++m_count;
}

bool NList::InsertAt(SI32 position, NListNode* node) {
    if (position < 0 || position > m_count) return false;
    if (position == 0) {
        AddHead(node);
        return true;
    }
    if (position == m_count) {
        AddTail(node);
        return true;
    }
    // Positions 0 and count are handled above, so both neighbours exist here and neither end
    // pointer changes. With A, B, C and position 2 the loop steps once, before is B, after is C,
    // and the node lands at index 2.
    NListNode* before = m_first;
    for (SI32 i = 1; i < position; ++i) before = before->GetNext();
    NListNode* after = before->GetNext();
    node->SetPrev(before);
    node->SetNext(after);
    before->SetNext(node);
    after->SetPrev(node);
    ++m_count;
    return true;
}

void NList::InsertBefore(NListNode* next, NListNode* node) {
    if (!next) {
        AddTail(node);
        return;
    }
    NListNode* prev = next->GetPrev();
    node->SetPrev(prev);
    node->SetNext(next);
    next->SetPrev(node);
    if (prev)
        prev->SetNext(node);
    else
        m_first = node;
    ++m_count;
}

NListNode* NList::RemoveHead() {
    NListNode* node = m_first;
    if (node) Remove(node);
    return node;
}

NListNode* NList::RemoveTail() {
    NListNode* node = m_last;
    if (node) Remove(node);
    return node;
}

// A missing neighbour means the node is at that end, so the list's own end pointer moves instead;
// removing a lone node sets both to null. The node is not deleted: the caller now holds it and may
// link it elsewhere.
void NList::Remove(NListNode* node) {
    NListNode* prev = node->GetPrev();
    NListNode* next = node->GetNext();
    if (prev)
        prev->SetNext(next);
    else
        m_first = next;
    if (next)
        next->SetPrev(prev);
    else
        m_last = prev;
    node->ClearLinks();
    --m_count;
}

void NList::AddNodes(SI32 n, UI32 size) {
    for (SI32 i = 0; i < n; ++i) AddTail(new NListNode(size));
}

void NList::RemoveAll() {
    while (NListNode* node = RemoveHead()) delete node;
}

NNodePool::NNodePool(bool recycle) : m_recycle(recycle) {}

void NNodePool::Fill(SI32 n, UI32 size) { m_free.AddNodes(n, size); }

void NNodePool::PutFree(NListNode* node) {
    std::lock_guard guard(m_lock);
    m_free.AddTail(node);
}

void NNodePool::PutFreeFront(NListNode* node) {
    std::lock_guard guard(m_lock);
    m_free.AddHead(node);
}

void NNodePool::PutUsed(NListNode* node) {
    std::lock_guard guard(m_lock);
    m_used.AddTail(node);
}

void NNodePool::PutUsedFront(NListNode* node) {
    std::lock_guard guard(m_lock);
    m_used.AddHead(node);
}

// Both lists change under one lock, so no other locked pool call sees the node in between. When
// from is empty and recycling is on, the node comes out of to and goes back into it at toEnd:
// GetFree with no free nodes and A, B, C in use hands out A and leaves B, C, A.
NListNode* NNodePool::Move(NList& from, End fromEnd, End otherEnd, NList& to, End toEnd) {
    std::lock_guard guard(m_lock);
    NListNode* node = fromEnd == End::Head ? from.RemoveHead() : from.RemoveTail();
    if (!node && m_recycle) node = otherEnd == End::Head ? to.RemoveHead() : to.RemoveTail();
    if (!node) return nullptr;
    if (toEnd == End::Head)
        to.AddHead(node);
    else
        to.AddTail(node);
    return node;
}

// In all eight moves otherEnd is opposite to toEnd, so a recycled node changes sides and repeated
// calls cycle through a list of several nodes instead of returning the same one.
NListNode* NNodePool::GetFree() { return Move(m_free, End::Head, End::Head, m_used, End::Tail); }
NListNode* NNodePool::FreeHeadToUsedHead() { return Move(m_free, End::Head, End::Tail, m_used, End::Head); }
NListNode* NNodePool::FreeTailToUsedHead() { return Move(m_free, End::Tail, End::Tail, m_used, End::Head); }
NListNode* NNodePool::FreeTailToUsedTail() { return Move(m_free, End::Tail, End::Head, m_used, End::Tail); }
NListNode* NNodePool::GetUsed() { return Move(m_used, End::Head, End::Head, m_free, End::Tail); }
NListNode* NNodePool::UsedHeadToFreeHead() { return Move(m_used, End::Head, End::Tail, m_free, End::Head); }
NListNode* NNodePool::UsedTailToFreeHead() { return Move(m_used, End::Tail, End::Tail, m_free, End::Head); }
NListNode* NNodePool::UsedTailToFreeTail() { return Move(m_used, End::Tail, End::Head, m_free, End::Tail); }

void NNodePool::ReleaseAll() {
    std::lock_guard guard(m_lock);
    while (NListNode* node = m_used.RemoveHead()) m_free.AddTail(node);
}

namespace {
sDataRecordNode* NewDataNode() {
    auto* node = new sDataRecordNode;
    // Plain new leaves the struct's fields unset; this zeroing is what gives the fields an add
    // does not take, a null item and dataLength their value of 0.
    memset(node, 0, sizeof(*node));
    return node;
}

void CopyItem(sRecordHeader& header, const void* item) {
    if (item) memcpy(header.item, item, kItemRecordSize);
}
}  // namespace

SI32 NDataRecordList::Add(SI16 value1, SI32 value2, const void* item) {
    sDataRecordNode* node = NewDataNode();
    node->header.siValue1 = value1;
    node->header.siValue2 = value2;
    CopyItem(node->header, item);
    return Append(node);
}

SI32 NDataRecordList::AddHeader3(SI16 value1, SI32 value2, SI32 value3) {
    sDataRecordNode* node = NewDataNode();
    node->header.siValue1 = value1;
    node->header.siValue2 = value2;
    node->header.siValue3 = value3;
    return Append(node);
}

SI32 NDataRecordList::AddHeader4(SI16 value1, SI32 value2, SI32 value3, SI16 value4, const void* item) {
    sDataRecordNode* node = NewDataNode();
    node->header.siValue1 = value1;
    node->header.siValue2 = value2;
    node->header.siValue3 = value3;
    node->header.siValue4 = value4;
    CopyItem(node->header, item);
    return Append(node);
}

SI32 NDataRecordList::AddData(const void* src, UI32 length) {
    if (length > kRecordDataSize) return 0;
    sDataRecordNode* node = NewDataNode();
    if (length) memcpy(node->data, src, length);
    node->dataLength = length;
    return Append(node);
}

// Takes the whole node, so any data bytes in it are dropped. PopData likewise drops the header,
// and the caller must know which kind of node is the oldest.
bool NDataRecordList::PopHeader(sRecordHeader* out) {
    sDataRecordNode* node = PopNode();
    if (!node) return false;
    memcpy(out, &node->header, sizeof(sRecordHeader));
    delete node;
    return true;
}

bool NDataRecordList::PopData(UI8 (&out)[kRecordDataSize], UI32* length) {
    sDataRecordNode* node = PopNode();
    if (!node) return false;
    memcpy(out, node->data, node->dataLength);
    if (length) *length = node->dataLength;
    delete node;
    return true;
}

SI32 NShortRecordList::Add(SI16 value1, const void* data, SI16 value2, UI8 value3) {
    auto* node = new sShortRecordNode;
    memset(node, 0, sizeof(*node));
    node->record.siValue1 = value1;
    if (data) memcpy(node->record.data, data, sizeof(node->record.data));
    node->record.siValue2 = value2;
    node->record.uiValue3 = value3;
    return Append(node);
}

bool NShortRecordList::Pop(sShortRecord* out) {
    sShortRecordNode* node = PopNode();
    if (!node) return false;
    memcpy(out, &node->record, sizeof(sShortRecord));
    delete node;
    return true;
}

void NLineHistory::AddLine(const char* name, const char* text) {
    // At 151 lines the oldest node is unlinked and refilled, so the count drops to 150 and Append
    // brings it back to 151.
    sLineNode* node = m_count < kMaxLines ? new sLineNode : PopNode();
    memset(node, 0, sizeof(*node));
    platform::CopyText(node->szName, sizeof(node->szName), name ? name : "");
    platform::CopyText(node->szText, sizeof(node->szText), text ? text : "");
    Append(node);
}

bool NLineHistory::GetLine(SI32 index, char* dst, size_t size) const {
    if (size) dst[0] = '\0';
    const sLineNode* node = At(index);
    if (!node) return false;
    if (size) snprintf(dst, size, "%s : %s", node->szName, node->szText);
    return true;
}
