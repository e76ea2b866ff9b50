#pragma once
// Game paths on Linux: the data name files with backslashes and in any case ("Item\Data\ItemTypeK.txt").
// Every reader and writer of the project goes through ResolvePath, so the rule lives in one place:
// '\' becomes '/', each part is matched case-insensitively (ASCII letters) against what exists, and a
// part that does not exist keeps the case it was given, so that creating it uses that name. As on
// Windows, blanks at the end of a part are dropped.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ResolvePath(std::string_view gamePath);

bool FileExists(std::string_view gamePath);   // a file or a folder
bool IsDirectory(std::string_view gamePath);
// Creates the last part only (its parent must exist); true when the folder exists afterwards.
bool MakeDirectory(std::string_view gamePath);
// Creates every missing part; true when the folder exists afterwards.
bool MakeDirectories(std::string_view gamePath);

// fopen through the resolver. Never creates folders.
FILE* OpenFile(std::string_view gamePath, const char* mode);
bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out, size_t maxBytes = 256u << 20);
// Writes to a temporary file beside the target, then renames it over the target. False with the
// system's error code of the first step that failed in *error (when given).
bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size, int* error = nullptr);
// The code says the disk (or the user's share of it) is full.
bool IsDiskFullError(int error);
bool RemoveFile(std::string_view gamePath);
bool RenameFile(std::string_view from, std::string_view to);
// The names of the plain files in a folder whose names end in `suffix` (any case), sorted. False with
// the system's error code in *error (when given) when the folder cannot be listed.
bool ListFiles(std::string_view gameFolder, std::string_view suffix, std::vector<std::string>& names,
               int* error = nullptr);

std::string GetExecutablePath();
std::string GetCurrentDirectory();
bool SetCurrentDirectory(std::string_view path);

// Drops the cached folder listings (they are also checked against the folder's change time).
void ForgetDirectoryCache();

}  // namespace platform
