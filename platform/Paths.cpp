/*
 * Resolves game paths against what exists on disk and does the file and folder work on the result.
 * Normalise cleans the path; if that name exists it is used as it stands, otherwise ResolvePath
 * walks it part by part and asks FindInDir for a match in other letters. Folder listings are kept
 * in one map, guarded by a lock, and read again when the folder's modification time differs.
 * Functions that take a game path resolve it themselves.
 */
#include "platform/Paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>
#include <unordered_map>

#include "platform/CodePage.h"

namespace platform {
namespace {

struct DirListing {
    struct timespec mtime{};
    std::vector<std::string> names;  // sorted, so a choice between case twins is stable
};

std::mutex g_cacheLock;
std::unordered_map<std::string, DirListing> g_cache;

bool SameTime(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// The real name of `part` inside `dir`, or empty when nothing matches.
std::string FindInDir(const std::string& dir, std::string_view part) {
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    std::lock_guard<std::mutex> lock(g_cacheLock);
    auto it = g_cache.find(dir);
    // Adding, removing or renaming an entry changes the folder's modification time, so an equal
    // time lets the kept listing stand.
    if (it == g_cache.end() || !SameTime(it->second.mtime, st.st_mtim)) {
        DirListing listing;
        listing.mtime = st.st_mtim;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string_view n = e->d_name;
                if (n != "." && n != "..") listing.names.emplace_back(n);
            }
            closedir(d);
        }
        std::sort(listing.names.begin(), listing.names.end());
        // Clearing invalidates the iterator found above, so the next line has to take a new one
        // from the insert.
        if (g_cache.size() > 4096) g_cache.clear();
        it = g_cache.insert_or_assign(dir, std::move(listing)).first;
    }
    // Capitals sort first: with ITEM.TXT and item.txt both present, a request for Item.txt gets
    // ITEM.TXT.
    for (const std::string& n : it->second.names)
        if (EqualNoCaseAscii(n, part)) return n;
    return {};
}

// Windows drops the blanks at the end of each path part, and the data relies on it
// ("GImg\\PVP_WLD.SPR "); a part made only of blanks goes with them.
void DropTrailingBlanks(std::string& p, size_t partStart) {
    size_t end = p.size();
    while (end > partStart && p[end - 1] == ' ') --end;
    p.resize(end);
}

std::string Normalise(std::string_view gamePath) {
    std::string p;
    p.reserve(gamePath.size());
    size_t partStart = 0;
    for (char c : gamePath) {
        if (c == '\\') c = '/';
        if (c == '/') {
            DropTrailingBlanks(p, partStart);
            if (!p.empty() && p.back() == '/') continue;
            p.push_back(c);
            partStart = p.size();
            continue;
        }
        p.push_back(c);
    }
    DropTrailingBlanks(p, partStart);
    return p;
}

}  // namespace

std::string ResolvePath(std::string_view gamePath) {
    std::string norm = Normalise(gamePath);
    if (norm.empty()) return norm;
    struct stat st;
    // lstat does not follow links, so a link whose target is missing still counts as an existing
    // name.
    if (lstat(norm.c_str(), &st) == 0) return norm;  // the common case: already exact

    const bool absolute = norm[0] == '/';
    std::string out = absolute ? "/" : "";
    // Turns false at the first part without a match; the parts after it are copied as given, since
    // nothing can be looked up inside a missing folder.
    bool parentExists = true;
    size_t pos = absolute ? 1 : 0;
    while (pos <= norm.size()) {
        size_t slash = norm.find('/', pos);
        if (slash == std::string::npos) slash = norm.size();
        std::string_view part(norm.data() + pos, slash - pos);
        pos = slash + 1;
        if (part.empty()) continue;
        const std::string dir = out.empty() ? "." : out;
        std::string name(part);
        if (parentExists && part != "." && part != "..") {
            std::string candidate = out + name;
            if (lstat(candidate.c_str(), &st) != 0) {
                std::string found = FindInDir(dir, part);
                if (found.empty()) parentExists = false;
                else name = found;
            }
        }
        out += name;
        if (slash < norm.size()) out += '/';
    }
    return out;
}

bool FileExists(std::string_view gamePath) {
    struct stat st;
    return stat(ResolvePath(gamePath).c_str(), &st) == 0;
}

bool IsDirectory(std::string_view gamePath) {
    struct stat st;
    return stat(ResolvePath(gamePath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectory(std::string_view gamePath) {
    std::string p = ResolvePath(gamePath);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p.empty()) return false;
    if (mkdir(p.c_str(), 0755) == 0) return true;
    return errno == EEXIST && IsDirectory(p);
}

bool MakeDirectories(std::string_view gamePath) {
    std::string p = ResolvePath(gamePath);
    if (p.empty()) return false;
    // Takes each prefix that ends before a slash or at the end: "a/b/c" gives "a", "a/b" and
    // "a/b/c". Starting at 1 keeps an absolute path from giving an empty prefix.
    for (size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            std::string head = p.substr(0, i);
            struct stat st;
            if (stat(head.c_str(), &st) == 0) {
                if (!S_ISDIR(st.st_mode)) return false;
                continue;
            }
            if (mkdir(head.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

FILE* OpenFile(std::string_view gamePath, const char* mode) {
    std::string p = ResolvePath(gamePath);
    if (p.empty() || !mode) return nullptr;
    return std::fopen(p.c_str(), mode);
}

bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    FILE* f = OpenFile(gamePath, "rb");
    if (!f) return false;
    bool ok = true;
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // A file of exactly maxBytes passes; a longer one fails and leaves out empty rather than
        // cut short.
        if (out.size() + n > maxBytes) { ok = false; break; }
        out.insert(out.end(), buf, buf + n);
    }
    if (std::ferror(f)) ok = false;
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size, int* error) {
    int first = 0;
    // Saves the first failed step's errno before later calls can overwrite it; EIO replaces a
    // zero, so a failure is not reported as 0.
    auto step = [&first](bool done) {
        if (!done && first == 0) first = errno ? errno : EIO;
        return done;
    };
    if (error) *error = 0;
    std::string target = ResolvePath(gamePath);
    if (target.empty()) {
        if (error) *error = ENOENT;
        return false;
    }
    // Lying in the target's folder keeps the rename within one file system; the process id keeps
    // two processes from sharing the name.
    std::string tmp = target + ".tmp" + std::to_string(getpid());
    errno = 0;
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!step(f != nullptr)) {
        if (error) *error = first;
        return false;
    }
    bool ok = step(size == 0 || std::fwrite(data, 1, size, f) == size);
    // step stands left of && so that it runs even after a failure; the fclose below depends on
    // this to release the file.
    ok = step(std::fflush(f) == 0) && ok;
    // fflush has handed the data to the system; fsync sends it to the disk before the rename gives
    // it the target's name.
    ok = step(fsync(fileno(f)) == 0) && ok;
    ok = step(std::fclose(f) == 0) && ok;
    if (ok && step(std::rename(tmp.c_str(), target.c_str()) == 0)) return true;
    std::remove(tmp.c_str());
    if (error) *error = first;
    return false;
}

bool IsDiskFullError(int error) { return error == ENOSPC || error == EDQUOT; }

bool RemoveFile(std::string_view gamePath) {
    return std::remove(ResolvePath(gamePath).c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

bool ListFiles(std::string_view gameFolder, std::string_view suffix, std::vector<std::string>& names, int* error) {
    names.clear();
    const std::string dir = ResolvePath(gameFolder);
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) {
        if (error) *error = errno;
        return false;
    }
    while (dirent* e = readdir(d)) {
        std::string_view n = e->d_name;
        // The length is checked first because the subtraction would wrap round for a name shorter
        // than the suffix.
        if (n.size() < suffix.size() || !EqualNoCaseAscii(n.substr(n.size() - suffix.size()), suffix)) continue;
        struct stat st;
        const std::string full = (dir.empty() ? std::string(".") : dir) + "/" + std::string(n);
        if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.emplace_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end());
    if (error) *error = 0;
    return true;
}

std::string GetExecutablePath() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    // readlink writes no terminating zero, so the string is built from the returned length.
    return std::string(buf, static_cast<size_t>(n));
}

std::string GetCurrentDirectory() {
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool SetCurrentDirectory(std::string_view path) {
    return chdir(ResolvePath(path).c_str()) == 0;
}

void ForgetDirectoryCache() {
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_cache.clear();
}

}  // namespace platform
