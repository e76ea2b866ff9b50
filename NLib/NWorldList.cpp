/*
 * Fills a fixed table of world records from received messages or single-record setters, answers
 * lookups with copies, and writes the table back out as messages. Both loaders pass the message
 * through one size and count check before copying, and both builders share one header writer. The
 * public methods take the lock themselves; the private searches expect it held, because the mutex
 * is not recursive. A status message carries no keys, so its entries belong to worlds by position
 * and mean something only after the matching list is loaded.
 */
#include "NLib/NWorldList.h"

#include <cstring>

#include "NLib/NPacket.h"

namespace {
// Count of a list or status message, refused beyond what the total size holds; of more than 100
// entries the first 100 are taken and the others ignored.
bool EntryCount(const UI8* msg, size_t entrySize, SI32* count) {
    // The header's size field bounds all that follows, so it is checked before the count is read.
    // The caller must really have that many bytes in memory.
    UI16 size = GetPacketSize(msg);
    if (size < NWorldList::kListHeaderSize) return false;
    UI16 n;
    memcpy(&n, msg + kPacketHeaderSize, 2);
    // The count as sent is tested, not the capped one: a list stating 120 worlds needs 7 + 120 *
    // 428 = 51367 bytes, although only 100 are taken.
    if (NWorldList::kListHeaderSize + n * entrySize > size) return false;
    *count = n < NWorldList::kMaxWorlds ? n : NWorldList::kMaxWorlds;
    return true;
}

// Does no bounds check of its own; the builders compare the capacity first. The largest total, 7 +
// 100 * 428 = 42807, fits the 16-bit size field.
size_t WriteHeader(void* out, UI16 type, SI32 count, size_t entrySize) {
    size_t total = NWorldList::kListHeaderSize + count * entrySize;
    UI8* p = static_cast<UI8*>(out);
    SetPacketSize(p, static_cast<UI16>(total));
    SetPacketType(p, type);
    UI16 n = static_cast<UI16>(count);
    memcpy(p + kPacketHeaderSize, &n, 2);
    return total;
}
}  // namespace

void NWorldList::Clear() {
    // Only the count drops. Old records stay in the array but are out of reach, since lookups stop
    // at the count.
    std::lock_guard guard(m_lock);
    m_count = 0;
}

SI32 NWorldList::GetCount() const {
    std::lock_guard guard(m_lock);
    return m_count;
}

bool NWorldList::LoadList(const void* msg) {
    const UI8* p = static_cast<const UI8*>(msg);
    std::lock_guard guard(m_lock);
    SI32 n;
    if (!EntryCount(p, sizeof(sWorldInfo), &n)) return false;
    // The check has capped n at 100, so the copy cannot run past the table. The count is set after
    // it, still under the same lock.
    memcpy(m_worlds, p + kListHeaderSize, n * sizeof(sWorldInfo));
    m_count = n;
    return true;
}

bool NWorldList::LoadStatus(const void* msg) {
    const UI8* p = static_cast<const UI8*>(msg);
    std::lock_guard guard(m_lock);
    SI32 n;
    if (!EntryCount(p, sizeof(sWorldStatus), &n)) return false;
    // Statuses beyond the loaded worlds are ignored, and worlds beyond the message keep their old
    // figures: 3 entries against 5 worlds change the first 3.
    for (SI32 i = 0; i < n && i < m_count; ++i)
        memcpy(&m_worlds[i].stStatus, p + kListHeaderSize + i * sizeof(sWorldStatus), sizeof(sWorldStatus));
    return true;
}

bool NWorldList::GetByIndex(SI32 position, sWorldInfo* out) const {
    std::lock_guard guard(m_lock);
    if (position < 1 || position > m_count) return false;
    *out = m_worlds[position - 1];
    return true;
}

SI32 NWorldList::FindName(const char* name) const {
    if (!name) return -1;
    size_t len = strlen(name);
    for (SI32 i = 0; i < m_count; ++i) {
        const char* field = m_worlds[i].szName;
        // The name field has no terminator when all 22 bytes are used, so its length is bounded by
        // the field. Comparing lengths first keeps a prefix from matching; a name longer than 22
        // never matches.
        if (strnlen(field, sizeof(m_worlds[i].szName)) == len && memcmp(field, name, len) == 0) return i;
    }
    return -1;
}

SI32 NWorldList::FindKey(UI32 id) const {
    for (SI32 i = 0; i < m_count; ++i)
        if (m_worlds[i].uiWorldKey == id) return i;
    return -1;
}

bool NWorldList::FindByName(const char* name, sWorldInfo* out) const {
    std::lock_guard guard(m_lock);
    SI32 i = FindName(name);
    if (i < 0) return false;
    *out = m_worlds[i];
    return true;
}

bool NWorldList::FindById(UI32 id, sWorldInfo* out) const {
    std::lock_guard guard(m_lock);
    SI32 i = FindKey(id);
    if (i < 0) return false;
    *out = m_worlds[i];
    return true;
}

bool NWorldList::GetStatusByName(const char* name, sWorldStatus* out) const {
    std::lock_guard guard(m_lock);
    SI32 i = FindName(name);
    if (i < 0) return false;
    *out = m_worlds[i].stStatus;
    return true;
}

bool NWorldList::GetStatusById(UI32 id, sWorldStatus* out) const {
    std::lock_guard guard(m_lock);
    SI32 i = FindKey(id);
    if (i < 0) return false;
    *out = m_worlds[i].stStatus;
    return true;
}

void NWorldList::SetRecord(SI32 position, const sWorldInfo& record) {
    std::lock_guard guard(m_lock);
    // With 100 worlds, position 101 equals count + 1 but is still refused by the table's limit.
    // Refusing gaps keeps positions 1 to count filled.
    if (position < 1 || position > m_count + 1 || position > kMaxWorlds) return;
    m_worlds[position - 1] = record;
    if (position > m_count) m_count = position;
}

void NWorldList::SetStatus(SI32 position, const sWorldStatus& status) {
    std::lock_guard guard(m_lock);
    if (position < 1 || position > m_count) return;
    m_worlds[position - 1].stStatus = status;
}

size_t NWorldList::BuildList(UI16 type, void* out, size_t capacity) const {
    std::lock_guard guard(m_lock);
    // The capacity is tested before the first byte is written, so a refusal leaves the output
    // untouched.
    if (capacity < kListHeaderSize + m_count * sizeof(sWorldInfo)) return 0;
    size_t total = WriteHeader(out, type, m_count, sizeof(sWorldInfo));
    memcpy(static_cast<UI8*>(out) + kListHeaderSize, m_worlds, m_count * sizeof(sWorldInfo));
    return total;
}

size_t NWorldList::BuildStatus(UI16 type, void* out, size_t capacity) const {
    std::lock_guard guard(m_lock);
    if (capacity < kListHeaderSize + m_count * sizeof(sWorldStatus)) return 0;
    size_t total = WriteHeader(out, type, m_count, sizeof(sWorldStatus));
    UI8* p = static_cast<UI8*>(out) + kListHeaderSize;
    // The statuses lie inside 428-byte records, so they are gathered one by one into a packed
    // array with a 6-byte step.
    for (SI32 i = 0; i < m_count; ++i) memcpy(p + i * sizeof(sWorldStatus), &m_worlds[i].stStatus, sizeof(sWorldStatus));
    return total;
}
