/*
 * Builds and checks the dated header of a backup, reads a backup back with a size limit, and
 * writes text files.
 */
#include "common/items/ItemBackupFile.h"

#include <cstdio>
#include <cstring>

#include "platform/Paths.h"

void MakeItemBackupHeader(UI8 (&header)[ITEM_BACKUP_HEADER_SIZE], const platform::SYSTEMTIME& date) {
    std::memset(header, 0, sizeof header);
    char tag[ITEM_BACKUP_TAG_SIZE] = {};
    // A four-digit year makes 18 characters, so 14 zero bytes fill the tag.
    std::snprintf(tag, sizeof tag, "Statistics%04d%02d%02d", date.wYear, date.wMonth, date.wDay);
    std::memcpy(header, tag, sizeof tag);
    const SI32 version = ITEM_BACKUP_VERSION;
    std::memcpy(header + ITEM_BACKUP_TAG_SIZE, &version, sizeof version);
}

bool IsItemBackupHeader(const UI8* bytes, size_t size, const platform::SYSTEMTIME& date) {
    if (!bytes || size < ITEM_BACKUP_HEADER_SIZE) return false;
    UI8 expected[ITEM_BACKUP_HEADER_SIZE];
    MakeItemBackupHeader(expected, date);
    char tag[ITEM_BACKUP_TAG_SIZE];
    std::memcpy(tag, bytes, ITEM_BACKUP_TAG_SIZE - 1);
    // The forced terminator stops strcmp inside the tag even when the file's 32 bytes hold none.
    tag[ITEM_BACKUP_TAG_SIZE - 1] = 0;
    if (std::strcmp(tag, reinterpret_cast<const char*>(expected)) != 0) return false;
    SI32 version;
    std::memcpy(&version, bytes + ITEM_BACKUP_TAG_SIZE, sizeof version);
    return version == ITEM_BACKUP_VERSION;
}

bool ReadItemBackupFile(const char* path, size_t maxSize, std::vector<UI8>& out) {
    out.clear();
    if (!path) return false;
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    out.resize(maxSize + 1);
    const size_t n = std::fread(out.data(), 1, out.size(), f);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    // An empty file gives true with no bytes; a read error drops what was read.
    out.resize(ok ? n : 0);
    return ok;
}

bool WriteItemTextFile(const char* path, const std::string& text) {
    if (!path) return false;
    FILE* f = platform::OpenFile(path, "w");
    if (!f) return false;
    bool ok = text.empty() || std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closing flushes the buffered text, so a full disk may show only here; fclose stands first so
    // that it also runs after a short write.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}
