#pragma once
// Unpacking a patch archive over the game folder (the current directory) as one step: every entry
// is checked and unpacked into Download\Unpack first, then the files are moved over the game folder,
// the files they replace kept in Download\Backup until all are in place. A failure at any point
// puts back what was moved, so the game folder is as it was before the patch.
#include <string>

inline constexpr char kDownloadFolder[] = "Download";

// A name the archive may carry: relative, inside the game folder and outside Download: no leading
// '/' or '\', no drive letter or ':', no ".." or empty part, no control byte.
bool IsSafeEntryName(const std::string& name);

// False with the reason in *why; the game folder is then unchanged.
bool ApplyPatch(const std::string& zipPath, std::string* why);
