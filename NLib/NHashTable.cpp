#include "NLib/NHashTable.h"

#include <algorithm>

#include "platform/CodePage.h"

UI32 NHashTextPositional(const char* key, size_t len) {
    UI32 sum = 0;
    for (size_t i = 0; i < len; ++i)
        sum += static_cast<UI32>(i + 1) * static_cast<UI32>(static_cast<SI32>(static_cast<SI8>(key[i])));
    return sum;
}

UI32 NHashTextMixed(const char* key, size_t len) {
    UI32 h = 2166136261u;
    for (size_t i = 0; i < len; ++i) {
        h ^= static_cast<UI8>(key[i]);
        h *= 16777619u;
    }
    return h;
}

UI32 NHashTextWords(const char* key, size_t len) {
    constexpr UI64 kMul = 0x9E3779B97F4A7C15ull;
    UI64 h = len * kMul;
    size_t i = 0;
    for (; i + 8 <= len; i += 8) {
        UI64 word;
        std::memcpy(&word, key + i, sizeof word);
        h = (h ^ word) * kMul;
        h ^= h >> 29;
    }
    if (i < len) {
        UI64 word = 0;
        std::memcpy(&word, key + i, len - i);
        h = (h ^ word) * kMul;
    }
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return static_cast<UI32>(h ^ (h >> 32));
}

// ---------------------------------------------------------------------------------------------------

bool cltNameHashTable::Create(SI32 bucketCount, SI32 capacity) {
    m_text.reset();
    m_siCapacity = m_siUsedBytes = 0;
    if (capacity <= 0 || !m_table.Build(bucketCount, capacity, NHashIdentity)) return false;
    m_text.reset(new char[static_cast<size_t>(capacity) * kNameSize]());
    m_siCapacity = capacity;
    return true;
}

bool cltNameHashTable::Insert(SI32 id, const char* name) {
    if (!name || !m_text) return false;
    char* slot = nullptr;
    if (m_table.Find(id, &slot)) {
        platform::CopyText(slot, kNameSize, name);
        return true;
    }
    if (m_siUsedBytes / kNameSize >= m_siCapacity) return false;
    slot = m_text.get() + m_siUsedBytes;
    platform::CopyText(slot, kNameSize, name);
    if (!m_table.Insert(id, slot)) return false;
    m_siUsedBytes += kNameSize;
    return true;
}

bool cltNameHashTable::Find(SI32 id, char* dst, size_t dstSize) const {
    char* slot = nullptr;
    if (!m_table.Find(id, &slot)) return false;
    if (dst && dstSize > 0) platform::CopyText(dst, std::min<size_t>(dstSize, 256), slot);
    return true;
}

// ---------------------------------------------------------------------------------------------------

bool cltPersonHashTable::Create(SI32 bucketCount, SI32 capacity) {
    m_records.reset();
    m_siCapacity = m_siUsed = 0;
    if (capacity <= 0 || !m_table.Build(bucketCount, capacity, NHashIdentity)) return false;
    m_records.reset(new cltPersonHashRecord[static_cast<size_t>(capacity)]());
    m_siCapacity = capacity;
    return true;
}

bool cltPersonHashTable::Insert(SI32 id, const cltPersonHashRecord& record) {
    if (!m_records) return false;
    cltPersonHashRecord* slot = nullptr;
    if (!m_table.Find(id, &slot)) {
        if (m_siUsed >= m_siCapacity) return false;
        slot = &m_records[static_cast<size_t>(m_siUsed)];
        if (!m_table.Insert(id, slot)) return false;
        ++m_siUsed;
    }
    slot->siValue = record.siValue;
    std::memcpy(slot->szName, record.szName, sizeof slot->szName);
    slot->szName[sizeof slot->szName - 1] = 0;
    return true;
}

bool cltPersonHashTable::Find(SI32 id, cltPersonHashRecord* dst) const {
    cltPersonHashRecord* slot = nullptr;
    if (!m_table.Find(id, &slot)) return false;
    if (dst) {
        dst->siValue = slot->siValue;
        platform::CopyText(dst->szName, sizeof dst->szName, slot->szName);
    }
    return true;
}
