#include "launcher/PatchApply.h"

#include <filesystem>
#include <vector>

#include "NLib/NZipArchive.h"
#include "platform/Paths.h"

namespace {

const std::string kUnpack = std::string(kDownloadFolder) + "\\Unpack\\";
const std::string kBackup = std::string(kDownloadFolder) + "\\Backup\\";

std::string GamePath(const std::string& name) {
    std::string p = name;
    for (char& c : p)
        if (c == '/') c = '\\';
    return p;
}

std::string ParentOf(const std::string& path) {
    const size_t cut = path.rfind('\\');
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

// The folders of path that do not exist yet, outermost first.
std::vector<std::string> MissingFolders(const std::string& folder) {
    std::vector<std::string> missing;
    std::string at;
    size_t start = 0;
    while (start <= folder.size() && !folder.empty()) {
        const size_t cut = folder.find('\\', start);
        at = folder.substr(0, cut);
        if (!platform::FileExists(at)) missing.push_back(at);
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return missing;
}

struct Moved {
    std::string target;  // the file as the game folder spells it
    std::string backup;  // empty when nothing was replaced
};

}  // namespace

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

bool ApplyPatch(const std::string& zipPath, std::string* why) {
    auto fail = [why](const std::string& text) {
        if (why) *why = text;
        return false;
    };
    RemoveTree(kUnpack);
    RemoveTree(kBackup);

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
    std::vector<std::string> files;
    for (const auto& [name, pos] : entries) {
        const char end = name.back();
        if (end == '/' || end == '\\') continue;  // a folder: made with its files
        NZipBuffer data;
        if (!zip.GoToEntry(pos) || !zip.ReadCurrent(data)) {
            RemoveTree(kUnpack);
            return fail("the patch archive is damaged at " + name);
        }
        const std::string staged = kUnpack + GamePath(name);
        if (!platform::MakeDirectories(ParentOf(staged)) ||
            !platform::WriteFileAtomic(staged, data.pData.get(), data.size)) {
            RemoveTree(kUnpack);
            return fail("the patch could not be unpacked into the download folder");
        }
        files.push_back(GamePath(name));
    }
    zip.Close();

    // 2. move the files over the game folder, keeping what they replace until all are in place
    std::vector<Moved> moved;
    std::vector<std::string> madeFolders;
    auto rollBack = [&] {
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            platform::RemoveFile(it->target);
            if (!it->backup.empty()) platform::RenameFile(it->backup, it->target);
        }
        for (auto it = madeFolders.rbegin(); it != madeFolders.rend(); ++it) {
            std::error_code ec;
            std::filesystem::remove(platform::ResolvePath(*it), ec);
        }
        platform::ForgetDirectoryCache();
        RemoveTree(kUnpack);
        RemoveTree(kBackup);
    };
    for (const std::string& name : files) {
        const std::string parent = ParentOf(name);
        for (std::string& folder : MissingFolders(parent)) madeFolders.push_back(std::move(folder));
        if (!parent.empty() && !platform::MakeDirectories(parent)) {
            rollBack();
            return fail("the folder of " + name + " could not be made");
        }
        // a file that exists keeps the spelling the game folder gives it
        Moved m{platform::FileExists(name) ? platform::ResolvePath(name) : name, ""};
        if (platform::FileExists(m.target)) {
            m.backup = kBackup + name;
            if (!platform::MakeDirectories(ParentOf(m.backup)) || !platform::RenameFile(m.target, m.backup)) {
                rollBack();
                return fail(name + " could not be replaced");
            }
        }
        moved.push_back(m);
        if (!platform::RenameFile(kUnpack + name, m.target)) {
            rollBack();
            return fail(name + " could not be replaced");
        }
    }
    RemoveTree(kUnpack);
    RemoveTree(kBackup);
    return true;
}
