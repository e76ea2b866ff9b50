#pragma once
// The dated binary backups of the item manager's counters: a 36-byte header (the text
// "Statistics%04d%02d%02d" in 32 zero-padded bytes, then the SI32 version 100) before the counters.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "platform/SystemTime.h"

constexpr size_t ITEM_BACKUP_TAG_SIZE = 32;
constexpr size_t ITEM_BACKUP_HEADER_SIZE = 36;
constexpr SI32 ITEM_BACKUP_VERSION = 100;

// The 36 header bytes for the date.
void MakeItemBackupHeader(UI8 (&header)[ITEM_BACKUP_HEADER_SIZE], const platform::SYSTEMTIME& date);
// True when the bytes start with the header of that date (the tag read as a text of at most 31
// characters) and version 100.
bool IsItemBackupHeader(const UI8* bytes, size_t size, const platform::SYSTEMTIME& date);

// Reads at most maxSize + 1 bytes of the file, so that a longer file shows as such; false when the
// file cannot be opened or read.
bool ReadItemBackupFile(const char* path, size_t maxSize, std::vector<UI8>& out);

// Writes a text file whole; false when it cannot be created or written.
bool WriteItemTextFile(const char* path, const std::string& text);
