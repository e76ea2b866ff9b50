/*
 * Opens a zip archive from disk or from memory through minizip and unpacks single entries into
 * owned buffers. Both ways of opening end in the same handle, on which the walk, the positioning
 * and the reading work alike. The handle carries a current entry: finding or going to an entry
 * sets it, and reading or asking its size uses it, so one of the former must come first. An
 * archive in memory is served by callbacks over a small stream object that lives as long as the
 * handle.
 */
#include "NLib/NZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "NLib/NLog.h"
#include "platform/Paths.h"

namespace {

// Only A to Z are folded, so other bytes, including those above 127, must match exactly. The
// terminator is compared like any character, which makes \"ab\" and \"abc\" differ before either
// is read past its end.
bool SameNameNoCase(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z') ca = static_cast<char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z') cb = static_cast<char>(cb - 'A' + 'a');
        if (ca != cb) return false;
        if (ca == 0) return true;
    }
}

}  // namespace

bool NZipArchive::Open(const char* gamePath) {
    // Whatever was open is closed first, so a failed open leaves the object closed, not on the
    // previous archive.
    Close();
    if (!gamePath) return false;
    const std::string path = platform::ResolvePath(gamePath);
    m_zip = unzOpen64(path.c_str());
    return m_zip != nullptr;
}

bool NZipArchive::OpenMemory(const void* data, size_t size) {
    Close();
    if (!data && size) return false;
    // The stream sits on the heap because minizip keeps its address in the handle and passes it to
    // the callbacks long after this method returns. The archive bytes themselves are not copied.
    m_memory = std::make_unique<MemoryStream>();
    m_memory->data = static_cast<const UI8*>(data);
    m_memory->size = size;

    zlib_filefunc_def io{};
    io.opaque = m_memory.get();
    io.zopen_file = [](voidpf opaque, const char*, int) -> voidpf { return opaque; };
    io.zread_file = [](voidpf, voidpf stream, void* buf, uLong size) -> uLong {
        auto* m = static_cast<MemoryStream*>(stream);
        // A read past the end is shortened, down to 0 bytes, which minizip sees as a short read.
        const size_t n = m->pos < m->size ? std::min<size_t>(size, m->size - m->pos) : 0;
        if (n) std::memcpy(buf, m->data + m->pos, n);
        m->pos += n;
        return static_cast<uLong>(n);
    };
    io.zwrite_file = [](voidpf, voidpf, const void*, uLong) -> uLong { return 0; };
    io.ztell_file = [](voidpf, voidpf stream) -> long { return static_cast<long>(static_cast<MemoryStream*>(stream)->pos); };
    io.zseek_file = [](voidpf, voidpf stream, uLong offset, int origin) -> long {
        auto* m = static_cast<MemoryStream*>(stream);
        size_t base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) base = m->pos;
        else if (origin == ZLIB_FILEFUNC_SEEK_END) base = m->size;
        else if (origin != ZLIB_FILEFUNC_SEEK_SET) return -1;
        // Both tests are arranged so that no sum can overflow. With a size of 100 and a position
        // of 60, an offset of 50 from the current position fails because 60 > 100 - 50; an offset
        // of 40 lands exactly on the end and is allowed.
        if (offset > m->size || base > m->size - offset) return -1;
        m->pos = base + offset;
        return 0;
    };
    io.zclose_file = [](voidpf, voidpf) -> int { return 0; };
    io.zerror_file = [](voidpf, voidpf) -> int { return 0; };
    // The name is only a label, since the open callback ignores it and hands back the stream.
    m_zip = unzOpen2("memory", &io);
    if (!m_zip) m_memory.reset();
    return m_zip != nullptr;
}

void NZipArchive::Close() {
    // The handle refers to the memory stream, so it goes before the stream is released. Closing
    // twice does nothing more.
    if (m_zip) unzClose(static_cast<unzFile>(m_zip));
    m_zip = nullptr;
    m_memory.reset();
}

bool NZipArchive::FindEntry(const char* name) {
    if (!name) return false;
    // the walk stops on the entry found, which stays current
    bool found = false;
    // Of several entries with the same name the first wins. An unreadable directory and a missing
    // name both give false.
    ForEachEntry([&](const char* entry, const NZipEntryPos&) {
        found = SameNameNoCase(entry, name);
        return !found;
    });
    return found;
}

bool NZipArchive::ForEachEntry(const std::function<bool(const char*, const NZipEntryPos&)>& visit) {
    if (!m_zip) return false;
    unzFile zip = static_cast<unzFile>(m_zip);
    unz_global_info64 global;
    if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
    // An empty archive counts as a complete walk; going to a first entry that does not exist would
    // report an error.
    if (global.number_entry == 0) return true;
    char entry[kMaxNameSize];
    int err = unzGoToFirstFile(zip);
    for (; err == UNZ_OK; err = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        unz64_file_pos at;
        if (unzGetCurrentFileInfo64(zip, &info, entry, sizeof entry, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(zip, &at) != UNZ_OK)
            return false;
        // minizip writes no terminator when the name fills the buffer, so the last byte is forced
        // to zero.
        entry[sizeof entry - 1] = 0;
        NZipEntryPos pos;
        pos.uiDirectoryOffset = at.pos_in_zip_directory;
        pos.uiEntryNumber = at.num_of_file;
        // Returning here, before the step to the next entry, leaves the visited entry current;
        // FindEntry relies on it.
        if (!visit(entry, pos)) return true;
    }
    // Running off the end is the normal finish; any other code means the walk broke off early.
    return err == UNZ_END_OF_LIST_OF_FILE;
}

bool NZipArchive::GoToEntry(const NZipEntryPos& pos) {
    if (!m_zip) return false;
    unz64_file_pos at;
    at.pos_in_zip_directory = pos.uiDirectoryOffset;
    at.num_of_file = pos.uiEntryNumber;
    return unzGoToFilePos64(static_cast<unzFile>(m_zip), &at) == UNZ_OK;
}

bool NZipArchive::ReadCurrent(NZipBuffer& out, size_t padding) {
    // The output is emptied first and filled only after all checks pass, so no failure leaves
    // partial data in it.
    out.pData.reset();
    out.size = 0;
    if (!m_zip) return false;
    unzFile zip = static_cast<unzFile>(m_zip);
    unz_file_info64 info;
    char entry[kMaxNameSize];
    if (unzGetCurrentFileInfo64(zip, &info, entry, sizeof entry, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
    entry[sizeof entry - 1] = 0;
    // Limiting both numbers to 64 MiB also keeps size + padding, at most 128 MiB, from
    // overflowing.
    if (info.uncompressed_size > kMaxEntrySize || padding > kMaxEntrySize) {
        ReportError("NZipArchive", "Zip entry too large:%s", entry);
        return false;
    }
    const size_t size = static_cast<size_t>(info.uncompressed_size);
    // The trailing parentheses zero the whole block, which is what makes the padding zero.
    std::unique_ptr<UI8[]> data(new (std::nothrow) UI8[size + padding]());
    if (!data) return false;
    if (unzOpenCurrentFile(zip) != UNZ_OK) return false;
    size_t got = 0;
    // Data arrives in pieces of at most 1 MiB: an entry of 2.5 MiB takes at least three reads.
    // Zero (early end) or a negative code leaves the loop, and the size comparison below then
    // fails.
    while (got < size) {
        const int n = unzReadCurrentFile(zip, data.get() + got, static_cast<unsigned>(std::min<size_t>(size - got, 1u << 20)));
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    // the check of the entry's CRC runs at the close
    const bool crcOk = unzCloseCurrentFile(zip) == UNZ_OK;
    if (got != size || !crcOk) return false;
    out.pData = std::move(data);
    out.size = size;
    return true;
}

bool NZipArchive::GetCurrentSize(UI64* size) {
    if (!m_zip || !size) return false;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(static_cast<unzFile>(m_zip), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return false;
    *size = info.uncompressed_size;
    return true;
}

bool ReadZipEntry(const char* archivePath, const char* entryName, NZipBuffer& out, size_t padding) {
    // Cleared here too, because a failed open or find never reaches ReadCurrent. The buffer owns
    // its bytes, so it outlives the local archive.
    out.pData.reset();
    out.size = 0;
    NZipArchive zip;
    return zip.Open(archivePath) && zip.FindEntry(entryName) && zip.ReadCurrent(out, padding);
}
