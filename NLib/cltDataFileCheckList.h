#pragma once
// The edition's data files with the size and checksum of each, built when the main object is
// created. The client can send the list to the game server (message 8063), whose handler compares
// each received entry with its own list.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"

constexpr SI32 MAX_DATAFILE_CHECK = 1000;
constexpr size_t DATAFILE_CHECK_PATH_SIZE = 128;
// The most entries one message 8063 carries: 136 x count must stay below this.
constexpr SI32 kDataFileCheckBodyLimit = 10993;

// One entry, as it travels in message 8063: the path (at most 127 characters, zero-padded), the
// checksum and the size.
struct sDataFileCheck {
    char szPath[DATAFILE_CHECK_PATH_SIZE];
    UI32 uiChecksum;
    UI32 uiSize;
};
static_assert(sizeof(sDataFileCheck) == 136);
static_assert(offsetof(sDataFileCheck, uiChecksum) == 128 && offsetof(sDataFileCheck, uiSize) == 132);
static_assert(std::is_trivially_copyable_v<sDataFileCheck>);

class cltDataFileCheckList {
public:
    // The file's checksum (the data-file table of NFileChecksum) and size. A file that cannot be
    // opened, or whose checksum or size is 0, is not added (0); so is any file once the list holds
    // 1,000 entries. Otherwise the entry's index (the first is 0 too).
    SI32 Add(const char* path);
    // An entry with the same path (exact, with case), checksum and size.
    bool Compare(const sDataFileCheck& entry) const;
    SI32 GetCount() const { return m_siCount; }
    const sDataFileCheck* Get(SI32 index) const;
    // Entries 0..count-1 one after another, for the message body.
    void CopyEntries(sDataFileCheck* out, SI32 capacity) const;

private:
    std::unique_ptr<sDataFileCheck> m_pclEntry[MAX_DATAFILE_CHECK];
    SI32 m_siCount = 0;
};

// The 68 names of an edition's list, with its letter in place of the Korean K; the QZT-China list
// names the English village file. Null (count 0) for the editions without a list.
const char* const* GetDataFileCheckNames(UI32 serviceArea, SI32* count);
