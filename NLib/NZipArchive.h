#pragma once
// Entries of a zip archive (minizip over zlib's inflate) read whole into memory. The field objects'
// .mz archives and the hero images' .sz archives are read this way. Entry names compare without
// regard to ASCII case.
#include <cstddef>
#include <functional>
#include <memory>

#include "NLib/NDataTypes.h"

// Where an entry's record lies in the archive's directory, for going back to it without a walk.
struct NZipEntryPos {
    UI64 uiDirectoryOffset = 0;
    UI64 uiEntryNumber = 0;
};

// The bytes of one entry: `size` bytes as stored in the archive, followed by the zeroed padding the
// reader asked for.
struct NZipBuffer {
    std::unique_ptr<UI8[]> pData;
    size_t size = 0;
};

class NZipArchive {
public:
    // An entry stating more than this is refused: the size comes from the archive.
    static constexpr size_t kMaxEntrySize = size_t(64) << 20;
    static constexpr size_t kMaxNameSize = 260;

    NZipArchive() = default;
    ~NZipArchive() { Close(); }
    NZipArchive(const NZipArchive&) = delete;
    NZipArchive& operator=(const NZipArchive&) = delete;

    // A game path through the path resolver; false when it is missing or no zip archive.
    bool Open(const char* gamePath);
    // An archive held in memory, which must outlive the reader's use of it.
    bool OpenMemory(const void* data, size_t size);
    void Close();
    bool IsOpen() const { return m_zip != nullptr; }

    // Walks the entries from the first until one is named `name` (any case) and makes it current.
    bool FindEntry(const char* name);
    // Walks every entry in archive order, handing each one's name (cut to kMaxNameSize - 1 bytes) and
    // position to visit; a visit answering false ends the walk. False when the directory cannot be
    // read to its end (the entries visited so far stand).
    bool ForEachEntry(const std::function<bool(const char* name, const NZipEntryPos& pos)>& visit);
    // Makes the entry at a position that ForEachEntry gave for this archive current.
    bool GoToEntry(const NZipEntryPos& pos);
    // Reads the current entry whole. False, with an empty buffer, when its stated size is above the
    // cap (reported), the buffer cannot be had, the entry cannot be opened or fewer bytes than stated
    // could be read (a damaged entry).
    bool ReadCurrent(NZipBuffer& out, size_t padding = 0);
    // The size the current entry states for its unpacked bytes; false when its record cannot be read.
    bool GetCurrentSize(UI64* size);

private:
    struct MemoryStream {
        const UI8* data = nullptr;
        size_t size = 0;
        size_t pos = 0;
    };
    void* m_zip = nullptr;
    std::unique_ptr<MemoryStream> m_memory;
};

// Opens the archive, finds the entry and reads it: the whole walk, closing the archive in every case.
bool ReadZipEntry(const char* archivePath, const char* entryName, NZipBuffer& out, size_t padding = 0);
