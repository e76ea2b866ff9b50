#pragma once
// Unpacking a patch archive over the game folder (the current directory) as one step: every entry
// is checked and unpacked into Download\Unpack first, then the files are moved over the game folder,
// the files they replace kept in Download\Backup until all are in place and the version is recorded.
// A failure at any point puts back what was moved, so the game folder is as it was before the patch.
// The move keeps a journal beside the backup, Download\Backup.journal: the patch's version, the
// folders the move makes and each file with whether it replaces one. A launcher stopped during the
// move (killed, the power gone) leaves it, and the next start settles it (RecoverPatchMove) before
// anything else; no backup a journal still needs is ever cleared.
#include <cstddef>
#include <functional>
#include <string>

#include "NLib/NDataTypes.h"

inline constexpr char kDownloadFolder[] = "Download";
inline constexpr char kMoveJournal[] = "Download\\Backup.journal";

// A name the archive may carry: relative, inside the game folder and outside Download: no leading
// '/' or '\', no drive letter or ':', no ".." or empty part, no control byte.
bool IsSafeEntryName(const std::string& name);

// Records the patch's version once every file is in place, before the kept originals go; false with
// the reason undoes the patch.
using PatchCommit = std::function<bool(SI32 version, std::string* why)>;

// False with the reason in *why; the game folder is then unchanged (or, when even putting back
// failed, the journal is kept for the next start to finish that).
bool ApplyPatch(const std::string& zipPath, SI32 version, const PatchCommit& commit, std::string* why);

enum class PatchRecovery {
    None,      // no move was left unfinished
    PutBack,   // the files the patch had replaced are back: the folder is the version before it
    Finished,  // every file was in place already: the patch's version is recorded now
    Failed,    // the journal and the backup are kept for the next start
};
// Settles a move a stopped launcher left; *line (when given) says what was done, for the log and
// the window.
PatchRecovery RecoverPatchMove(const PatchCommit& commit, std::string* line);

// What the tests put in the move's way; empty in the program.
enum class MoveStep {
    BackUp,  // file i's original is about to go to Download\Backup
    MoveIn,  // file i is about to go in place
    Placed,  // every file is in place (i is the count), the version not yet recorded
};
struct sPatchApplySeams {
    // True stops the move at once, leaving the folder as a launcher killed there would.
    std::function<bool(size_t file, MoveStep step)> stopAt;
    // Writes an unpacked file in place of platform::WriteFileAtomic (false with the system's code).
    std::function<bool(const std::string& gamePath, const void* data, size_t size, int* error)> write;
};
sPatchApplySeams& PatchApplySeams();
