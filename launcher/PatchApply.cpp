#include "launcher/PatchApply.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "NLib/NZipArchive.h"
#include "platform/Paths.h"

namespace {

const std::string kUnpack = std::string(kDownloadFolder) + "\\Unpack\\";
const std::string kBackup = std::string(kDownloadFolder) + "\\Backup\\";
constexpr char kJournalHead[] = "vardun patch move 1";

std::string GamePath(const std::string& name) {
    std::string p = name;
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

std::string ParentOf(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void RemoveTree(const std::string& gamePath) {
    std::error_code ec;
    std::filesystem::remove_all(platform::ResolvePath(gamePath), ec);
    platform::ForgetDirectoryCache();
}

bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return i == a.size() && !b[i];
}

std::string LowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The folders of path that do not exist yet, outermost first.
std::vector<std::string> MissingFolders(const std::string& folder) {
    std::vector<std::string> missing;
    size_t start = 0;
    while (start <= folder.size() && !folder.empty()) {
        const size_t cut = folder.find_first_of("\\/", start);
        const std::string at = folder.substr(0, cut);
        if (!platform::FileExists(at)) missing.push_back(at);
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return missing;
}

std::string SystemReason(int error) {
    if (platform::IsDiskFullError(error)) return "the disk is full";
    return error ? std::generic_category().message(error) : std::string("an unknown error");
}

// One move: the files in the game folder's own spelling, whether each replaces a file, the folders
// the move makes, and how far it came.
struct MoveJournal {
    enum class State { Moving, Placed };
    struct File {
        std::string target;
        bool replaces = false;
        std::string Staged() const { return kUnpack + target; }
        std::string Backup() const { return kBackup + target; }
    };
    SI32 version = 0;
    State state = State::Moving;
    std::vector<std::string> folders;
    std::vector<File> files;

    bool Write() const {
        std::string text = std::string(kJournalHead) + "\nversion " + std::to_string(version) + "\nstate " +
                           (state == State::Moving ? "moving" : "placed") + "\n";
        for (const std::string& f : folders) text += "folder " + f + "\n";
        for (const File& f : files) text += std::string(f.replaces ? "replace " : "new ") + f.target + "\n";
        text += "end\n";
        return platform::WriteFileAtomic(kMoveJournal, text.data(), text.size());
    }

    // False for a journal that is not whole.
    bool Read(const std::string& text) {
        std::istringstream in(text);
        std::string line;
        if (!std::getline(in, line) || line != kJournalHead) return false;
        bool haveVersion = false, haveState = false;
        while (std::getline(in, line)) {
            const size_t space = line.find(' ');
            const std::string word = line.substr(0, space);
            const std::string rest = space == std::string::npos ? std::string() : line.substr(space + 1);
            if (word == "end") return haveVersion && haveState;
            if (rest.empty()) return false;
            if (word == "version") {
                char* end = nullptr;
                const long v = std::strtol(rest.c_str(), &end, 10);
                if (*end || v < 0 || v > 0x7FFFFFFF) return false;
                version = static_cast<SI32>(v);
                haveVersion = true;
            } else if (word == "state") {
                if (rest == "moving") state = State::Moving;
                else if (rest == "placed") state = State::Placed;
                else return false;
                haveState = true;
            } else if (word == "folder") {
                folders.push_back(rest);
            } else if (word == "new" || word == "replace") {
                files.push_back({rest, word == "replace"});
            } else {
                return false;
            }
        }
        return false;
    }
};

// Once the folder is whole again the journal goes first: a staging or backup left by a stop after
// it no longer belongs to a move, and the next patch clears it.
void DropMove() {
    platform::RemoveFile(kMoveJournal);
    platform::ForgetDirectoryCache();
    RemoveTree(kUnpack);
    RemoveTree(kBackup);
}

// Undoes a move from any point, in reverse: each file that went in goes back to the staging and its
// original comes back from the backup; then the folders the move made go. Every step is one rename,
// so a stop during this leaves a state that is read the same way the next time. *lost counts the
// originals that are nowhere.
bool PutBack(const MoveJournal& journal, std::string* why, size_t* lost) {
    for (auto it = journal.files.rbegin(); it != journal.files.rend(); ++it) {
        const MoveJournal::File& f = *it;
        // a replacing file is the new one only once its original is in the backup; without that it
        // is the original itself and stays
        const bool newIn = !platform::FileExists(f.Staged()) && platform::FileExists(f.target) &&
                           (!f.replaces || platform::FileExists(f.Backup()));
        if (newIn && !platform::RenameFile(f.target, f.Staged())) {
            if (why) *why = f.target + " could not be taken out again";
            return false;
        }
        if (!f.replaces || platform::FileExists(f.target)) continue;
        if (!platform::FileExists(f.Backup())) {
            ++*lost;
            continue;
        }
        if (!platform::RenameFile(f.Backup(), f.target)) {
            if (why) *why = f.target + " could not be put back";
            return false;
        }
    }
    for (auto it = journal.folders.rbegin(); it != journal.folders.rend(); ++it) {
        std::error_code ec;
        const std::string path = platform::ResolvePath(*it);
        if (std::filesystem::is_directory(path, ec) && std::filesystem::is_empty(path, ec))
            std::filesystem::remove(path, ec);
    }
    DropMove();
    return true;
}

}  // namespace

sPatchApplySeams& PatchApplySeams() {
    static sPatchApplySeams seams;
    return seams;
}

bool IsSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\') return false;
    std::string body = name;
    if (body.back() == '/' || body.back() == '\\') body.pop_back();  // a folder entry
    if (body.empty()) return false;
    size_t start = 0;
    bool first = true;
    for (;;) {
        const size_t cut = body.find_first_of("/\\", start);
        std::string part = body.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        for (unsigned char c : part)
            if (c < 0x20 || c == ':' || c == 0x7F) return false;
        // the resolver drops blanks at the end of a part, so ".. " would climb as ".." does
        while (!part.empty() && part.back() == ' ') part.pop_back();
        if (part.empty() || part == ".." || part == ".") return false;
        if (first && EqualsNoCase(part, kDownloadFolder)) return false;
        first = false;
        if (cut == std::string::npos) return true;
        start = cut + 1;
    }
}

PatchRecovery RecoverPatchMove(const PatchCommit& commit, std::string* line) {
    auto say = [line](const std::string& text) {
        if (line) *line = text;
    };
    if (!platform::FileExists(kMoveJournal)) return PatchRecovery::None;
    std::vector<uint8_t> bytes;
    MoveJournal journal;
    if (!platform::ReadWholeFile(kMoveJournal, bytes, 64u << 20) ||
        !journal.Read(std::string(bytes.begin(), bytes.end()))) {
        say(std::string("An interrupted update left ") + kMoveJournal +
            ", which cannot be read; the backup beside it is kept.");
        return PatchRecovery::Failed;
    }
    const std::string patch = "patch " + std::to_string(journal.version);
    if (journal.state == MoveJournal::State::Placed) {
        std::string why;
        if (commit && !commit(journal.version, &why)) {
            say("An interrupted update of " + patch + " had every file in place, but " + why +
                "; it is tried again at the next start.");
            return PatchRecovery::Failed;
        }
        DropMove();
        say("An interrupted update of " + patch + " had every file in place: it is finished, " + patch +
            " is installed.");
        return PatchRecovery::Finished;
    }
    std::string why;
    size_t lost = 0;
    if (!PutBack(journal, &why, &lost)) {
        say("An interrupted update of " + patch + " could not be undone: " + why +
            "; the backup is kept for the next start.");
        return PatchRecovery::Failed;
    }
    std::string text = "An interrupted update of " + patch + " was undone: the files it had replaced are back.";
    if (lost) text += " " + std::to_string(lost) + " of them were missing from the backup.";
    say(text);
    return PatchRecovery::PutBack;
}

bool ApplyPatch(const std::string& zipPath, SI32 version, const PatchCommit& commit, std::string* why) {
    auto fail = [why](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    // a move left unfinished needs its backup: it is settled first
    std::string recovery;
    if (RecoverPatchMove(commit, &recovery) == PatchRecovery::Failed) return fail(recovery);
    RemoveTree(kUnpack);
    RemoveTree(kBackup);
    const sPatchApplySeams& seams = PatchApplySeams();

    // 1. check and unpack every entry into the staging folder
    NZipArchive zip;
    if (!zip.Open(zipPath.c_str())) return fail("the patch archive cannot be opened");
    std::vector<std::pair<std::string, NZipEntryPos>> entries;
    std::string badName;
    const bool walked = zip.ForEachEntry([&](const char* name, const NZipEntryPos& pos) {
        if (!IsSafeEntryName(name)) {
            badName = name;
            return false;
        }
        entries.emplace_back(name, pos);
        return true;
    });
    if (!badName.empty()) return fail("the patch archive names a file outside the game folder: " + badName);
    if (!walked) return fail("the patch archive is damaged");
    std::vector<std::string> names;
    for (const auto& [name, pos] : entries) {
        const char end = name.back();
        if (end == '/' || end == '\\') continue;  // a folder: made with its files
        NZipBuffer data;
        UI64 stated = 0;
        if (zip.GoToEntry(pos) && zip.GetCurrentSize(&stated) && stated > NZipArchive::kMaxEntrySize) {
            RemoveTree(kUnpack);
            return fail("the patch archive's file " + name + " is too large (" + std::to_string(stated) +
                        " bytes; at most " + std::to_string(NZipArchive::kMaxEntrySize) + ")");
        }
        if (!zip.GoToEntry(pos) || !zip.ReadCurrent(data)) {
            RemoveTree(kUnpack);
            return fail("the patch archive is damaged at " + name);
        }
        const std::string staged = kUnpack + GamePath(name);
        int error = 0;
        const bool written =
            platform::MakeDirectories(ParentOf(staged)) &&
            (seams.write ? seams.write(staged, data.pData.get(), data.size, &error)
                         : platform::WriteFileAtomic(staged, data.pData.get(), data.size, &error));
        if (!written) {
            RemoveTree(kUnpack);
            std::string text = "the patch could not be unpacked into the download folder";
            if (error) text += ": " + SystemReason(error);
            return fail(text);
        }
        names.push_back(GamePath(name));
    }
    zip.Close();

    // 2. the journal: each file in the spelling the game folder gives it, once (names that differ
    // only in case are one file), and the folders the move will make
    MoveJournal journal;
    journal.version = version;
    std::set<std::string> seen;
    std::set<std::string> folderSeen;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        const std::string target = platform::ResolvePath(*it);
        if (!seen.insert(LowerCase(target)).second) continue;
        journal.files.push_back({target, platform::FileExists(target)});
    }
    std::reverse(journal.files.begin(), journal.files.end());
    for (const MoveJournal::File& f : journal.files)
        for (std::string& folder : MissingFolders(ParentOf(f.target)))
            if (folderSeen.insert(LowerCase(folder)).second) journal.folders.push_back(std::move(folder));
    if (!platform::MakeDirectories(kDownloadFolder) || !journal.Write()) {
        RemoveTree(kUnpack);
        return fail("the journal of the move could not be written into the download folder");
    }

    // 3. the move, the originals kept in the backup; a failure puts everything back
    auto undo = [&](const std::string& text) {
        std::string putBackWhy;
        size_t lost = 0;
        if (!PutBack(journal, &putBackWhy, &lost))
            return fail(text + "; putting the files back failed too (" + putBackWhy +
                        "): the next start tries again");
        return fail(text);
    };
    for (size_t i = 0; i < journal.files.size(); ++i) {
        const MoveJournal::File& f = journal.files[i];
        if (f.replaces) {
            if (seams.stopAt && seams.stopAt(i, MoveStep::BackUp)) return fail("stopped");
            if (!platform::MakeDirectories(ParentOf(f.Backup())) || !platform::RenameFile(f.target, f.Backup()))
                return undo(f.target + " could not be replaced");
        }
        if (seams.stopAt && seams.stopAt(i, MoveStep::MoveIn)) return fail("stopped");
        const std::string parent = ParentOf(f.target);
        if (!parent.empty() && !platform::MakeDirectories(parent)) return undo("the folder of " + f.target + " could not be made");
        if (!platform::RenameFile(f.Staged(), f.target)) return undo(f.target + " could not be replaced");
    }
    journal.state = MoveJournal::State::Placed;
    if (!journal.Write()) return undo("the journal of the move could not be written into the download folder");
    if (seams.stopAt && seams.stopAt(journal.files.size(), MoveStep::Placed)) return fail("stopped");

    // 4. the version, then the originals go
    std::string commitWhy;
    if (commit && !commit(version, &commitWhy)) {
        // a journal still saying "placed" would have the next start finish the patch
        journal.state = MoveJournal::State::Moving;
        if (!journal.Write()) return fail(commitWhy + "; the next start tries again");
        return undo(commitWhy);
    }
    DropMove();
    return true;
}
