/*
 * Lays callers' values out as fixed byte records and queues them for a dialog to take oldest
 * first. The record queues append through PushBytes, which zeroes whatever a form leaves
 * unwritten, while letters are copied into a fixed set of pool nodes, so a burst of letters costs
 * old ones rather than more memory.
 */
#include "client/requests/RecordQueues.h"

#include "platform/CodePage.h"

SI32 CRecordQueue96::Push(const SI32 (&values)[kValueCount]) { return PushBytes(values, sizeof values); }

SI32 CRecordQueue120::Push(SI16 kind, SI32 value1, SI32 value2, SI32 value3, SI32 value4, const void* item) {
    UI8 record[kRecordSize] = {};
    std::memcpy(record, &kind, sizeof kind);
    const SI32 values[] = {value1, value2, value3, value4};
    std::memcpy(record + kValuesOffset, values, sizeof values);
    // Without an item, bytes 20 to 103 stay zero; bytes 104 to 119 are zero in this form either
    // way.
    if (item) std::memcpy(record + kItemOffset, item, kItemSize);
    return PushBytes(record, sizeof record);
}

SI32 CRecordQueue120::Push(const SI32 (&values)[7]) { return PushBytes(values, sizeof values); }

// Fills bytes 0 to 99; the last 20 stay zero.
SI32 CRecordQueue120::Push(const SI32 (&values)[25]) { return PushBytes(values, sizeof values); }

CLetterQueue::CLetterQueue() { m_pool.Fill(kNodeCount, kNodeSize); }

bool CLetterQueue::Push(const char* text, SI32 value) {
    if (!text || !text[0]) return false;
    NListNode* node = m_pool.GetFree();  // the oldest letter's node when none is free
    if (!node) return false;
    sLetterRecord letter = {};
    letter.siKind = sLetterRecord::kKind;
    letter.siSize = static_cast<SI16>(sizeof letter);
    // A 1,000-byte text keeps 923 bytes, or 922 if the cut would split a double-byte character;
    // the zeroed record supplies the terminator.
    const size_t length = platform::SafeCutLength(text, std::strlen(text), sLetterRecord::kTextSize - 1);
    std::memcpy(letter.szText, text, length);
    letter.siValue = value;
    return node->SetData(&letter, sizeof letter);
}

bool CLetterQueue::Pop(sLetterRecord* letter) {
    // with recycling an empty used list would hand out a free node
    if (!letter || m_pool.GetUsedCount() == 0) return false;
    NListNode* node = m_pool.GetUsed();
    if (!node) return false;
    const NNodeData* data = node->GetNodeData();
    if (!data || data->GetLength() != sizeof *letter) return false;
    std::memcpy(letter, node->GetDataPointer(), sizeof *letter);
    return true;
}

bool CLetterQueue::Read(SI32 position, sLetterRecord* letter) {
    if (!letter || position < 0 || position >= m_pool.GetUsedCount()) return false;
    NListNode* node = m_pool.GetUsedList()->GetFirst();
    // Position 2 takes two steps from the oldest letter.
    for (SI32 i = 0; node && i < position; ++i) node = node->GetNext();
    const NNodeData* data = node ? node->GetNodeData() : nullptr;
    if (!data || data->GetLength() != sizeof *letter) return false;
    std::memcpy(letter, node->GetDataPointer(), sizeof *letter);
    return true;
}
