#pragma once
// Checksums of data files with their sizes: the client reports those of its item data files, the
// server compares them with its own. Both sides use the one table in NFileChecksum.cpp.
#include <cstddef>
#include <cstdio>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"

constexpr size_t FILECHECKSUM_PATH_SIZE = 260;

// The file's checksum, read from its start in 65,536-byte blocks; the file position is restored.
// The size (when asked for) gets the bytes read. A read error gives 0 and size 0.
UI32 ChecksumOfFile(FILE* file, UI32* size);
// Opens a game path for reading raw bytes; 0 (and size 0) when it cannot be opened.
UI32 ChecksumOfPath(const char* path, UI32* size);

struct sFileChecksum {
    char szPath[FILECHECKSUM_PATH_SIZE] = {};
    UI32 uiChecksum = 0;
    UI32 uiSize = 0;

    sFileChecksum() = default;
    explicit sFileChecksum(const char* path) { Fill(path); }

    // False when the file cannot be opened, or when its checksum or size is 0 (the size is then
    // 0); otherwise the path (at most 259 characters) and the checksum are stored.
    bool Fill(const char* path);
    UI32 GetChecksum() const { return uiChecksum; }
    UI32 GetSize() const { return uiSize; }
    // -1 other path, -2 other size, -3 other checksum, 1 the same.
    SI8 Compare(const sFileChecksum& other) const;
};
static_assert(sizeof(sFileChecksum) == 268);
static_assert(offsetof(sFileChecksum, uiChecksum) == 260);
static_assert(offsetof(sFileChecksum, uiSize) == 264);
static_assert(std::is_trivially_copyable_v<sFileChecksum>);

class NFileChecksumList {
public:
    static constexpr SI32 MAX_COUNT = 255;

    // Fills count records from count paths; a file that cannot be read leaves its record with size
    // 0. False for a count outside 1..255 or no paths.
    bool Create(const char (*paths)[FILECHECKSUM_PATH_SIZE], SI32 count);
    const sFileChecksum* Get(SI32 index) const;  // null outside 0..count-1
    SI32 GetCount() const { return static_cast<SI32>(m_records.size()); }
    // The same count, and at each position the same path, size and checksum.
    bool Equals(const sFileChecksum* records, SI32 count) const;
    void Destroy();

private:
    std::vector<sFileChecksum> m_records;
};
