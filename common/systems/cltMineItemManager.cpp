/*
 * Parses the mine table from text into owned records and answers lookups by scanning them in table
 * order. The constructor runs LoadFile, which passes the bytes to LoadBuffer; both clear the table
 * first, so a failed load leaves it empty. Records fill the slots from 0 without gaps, and
 * GetRandomItem relies on this when it falls back to the first. The gathering list is separate:
 * its constructor fills it, and nothing changes it afterwards.
 */
#include "common/systems/cltMineItemManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr size_t kMaxFileBytes = 1u << 20;
constexpr SI32 kNumbersPerLine = 2 + MAX_MINE_ITEMS;

// Whole numbers from the start of a line, in the C locale, up to the first that does not parse; the
// count read.
SI32 ReadNumbers(const std::string& line, long* out, SI32 capacity) {
    const char* p = line.c_str();
    SI32 n = 0;
    while (n < capacity) {
        char* end = nullptr;
        // strtol sets errno on overflow but does not reset it on success, so an old value would
        // spoil the test below.
        errno = 0;
        const long v = std::strtol(p, &end, 10);
        if (end == p) break;
        // A number too large for long becomes 0 but still takes its column, so the ones after it
        // stay in place.
        out[n++] = errno == ERANGE ? 0 : v;
        p = end;
    }
    return n;
}

// Out of range gives 0, not a wrapped value: 40000 would otherwise become -25536.
SI16 ToSI16(long v) { return v < -32768 || v > 32767 ? 0 : static_cast<SI16>(v); }

}  // namespace

cltMineItemManager::cltMineItemManager() { LoadFile(kFile); }

cltMineItemManager::~cltMineItemManager() = default;

void cltMineItemManager::Clear() {
    for (auto& record : pclRecord) record.reset();
}

bool cltMineItemManager::LoadFile(const char* fileName) {
    Clear();
    std::vector<uint8_t> bytes;
    if (!fileName || !platform::ReadWholeFile(fileName, bytes, kMaxFileBytes)) return false;
    LoadBuffer(bytes.data(), bytes.size());
    return true;
}

void cltMineItemManager::LoadBuffer(const void* bytes, size_t length) {
    Clear();
    const char* p = static_cast<const char*>(bytes);
    // A null buffer counts as empty, whatever length says.
    const char* end = p + (bytes ? length : 0);
    SI32 lineNumber = 0, count = 0;
    while (p < end && count < MAX_MINE_RECORDS) {
        // as a 2,048-byte line buffer reads it: up to the line feed or 2,047 characters
        std::string line;
        while (p < end && line.size() < kMaxLine) {
            const char c = *p++;
            line.push_back(c);
            if (c == '\n') break;
        }
        // The line ends at its first zero byte, as a C string would.
        if (line.find('\0') != std::string::npos) line.resize(line.find('\0'));
        // Pieces are counted, not lines of the file: an overlong heading split in two uses up two
        // of the six.
        if (++lineNumber <= kSkippedLines) continue;
        // Columns the line lacks stay 0. "5 100 200" makes mine 5 with two items and field object
        // 0.
        long v[kNumbersPerLine] = {};
        if (ReadNumbers(line, v, kNumbersPerLine) == 0) continue;
        auto record = std::make_unique<cltMineItemInfo>();
        std::memset(record.get(), 0, sizeof *record);
        record->siMineID = ToSI16(v[0]);
        // an item outside the 16-bit uniques ends the list like a 0
        for (SI32 i = 0; i < MAX_MINE_ITEMS && v[1 + i] > 0 && v[1 + i] <= 32767; ++i)
            record->siItemUnique[i] = static_cast<SI16>(v[1 + i]);
        record->siFieldObject = ToSI16(v[kNumbersPerLine - 1]);
        pclRecord[count++] = std::move(record);
    }
}

SI32 cltMineItemManager::GetCount() const {
    SI32 n = 0;
    for (const auto& record : pclRecord) n += record ? 1 : 0;
    return n;
}

const cltMineItemInfo* cltMineItemManager::GetRecord(SI32 slot) const {
    return slot >= 0 && slot < MAX_MINE_RECORDS ? pclRecord[slot].get() : nullptr;
}

bool cltMineItemManager::IsMineObject(SI32 fieldObject) const {
    for (const auto& record : pclRecord)
        if (record && record->siFieldObject == fieldObject) return true;
    return false;
}

bool cltMineItemManager::IsMineItem(SI32 itemUnique) const {
    // Empty item slots hold 0, so without this test a query for 0 would match them.
    if (itemUnique <= 0) return false;
    for (const auto& record : pclRecord)
        if (record)
            for (SI16 item : record->siItemUnique)
                if (item == itemUnique) return true;
    return false;
}

SI32 cltMineItemManager::GetFirstItem(SI32 mineId) const {
    if (mineId <= 0) return 0;
    // The first record with the id decides, even when its first slot is empty and the answer is 0.
    for (const auto& record : pclRecord)
        if (record && record->siMineID == mineId) return record->siItemUnique[0];
    return 0;
}

SI32 cltMineItemManager::ItemOfDraw(const cltMineItemInfo& record, SI32 draw) {
    SI32 i = draw / 11;
    if (i < 0) i = 0;
    // Draw 99 gives index 9, one past the last slot. Pulling it back to 8 gives the ninth slot 12
    // draws in 100 and the others 11 each.
    if (i >= MAX_MINE_ITEMS) i = MAX_MINE_ITEMS - 1;
    return record.siItemUnique[i];
}

SI32 cltMineItemManager::GetRandomItem(SI32 mineId) const {
    const cltMineItemInfo* found = nullptr;
    for (const auto& record : pclRecord)
        if (record && record->siMineID == mineId) {
            found = record.get();
            break;
        }
    // Slot 0 is null only when the table is empty.
    if (!found) found = pclRecord[0].get();
    if (!found) return 0;
    return ItemOfDraw(*found, platform::GameRand() % 100);
}

SI32 cltMineItemManager::ListAllItems(SI16* out) const {
    if (!out) return 0;
    // Clears the full 128 values, so the caller's array must have room for them all however few
    // records exist.
    std::memset(out, 0, sizeof(SI16) * MAX_MINE_ITEM_LIST);
    SI32 n = 0;
    for (const auto& record : pclRecord) {
        if (!record) continue;
        // Fourteen records fill 126 places, so a fifteenth adds only its first two items.
        for (SI32 i = 0; i < MAX_MINE_ITEMS && n < MAX_MINE_ITEM_LIST; ++i) out[n++] = record->siItemUnique[i];
        if (n >= MAX_MINE_ITEM_LIST) break;
    }
    return n;
}

cltGatherItemList::cltGatherItemList() {
    siItem[siCount++] = 3600;
    // Adds 13 values to the one above, which fills the array's 14 places exactly.
    for (SI32 unique = 3605; unique <= 3665 && siCount < kMaxItems; unique += 5) siItem[siCount++] = unique;
}

bool cltGatherItemList::Contains(SI32 itemUnique) const {
    for (SI32 i = 0; i < siCount; ++i)
        if (siItem[i] == itemUnique) return true;
    return false;
}
