/*
 * Edits and inspects backslash-separated paths held in the caller's buffers, walking forward by
 * whole characters to find the separators between parts. Small helpers step over characters,
 * recognise drives and roots, and measure the whole parts two paths share; the public functions
 * build on them. Joining runs from PathAppendA through PathCombineA to PathCanonicalizeA, which
 * splits the text into parts and rebuilds it. Cutting back to a root alternates PathIsRootA with
 * PathRemoveFileSpecA. No state is kept between calls.
 */
#include "platform/ShellPath.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace platform {
namespace {

// A lead byte directly before the terminator counts as one byte, so a walk cannot jump over the
// end. Callers must not step from the terminator itself.
const char* Next(const char* p) {
    return (IsLeadByte(static_cast<unsigned char>(*p)) && p[1]) ? p + 2 : p + 1;
}
char* Next(char* p) { return const_cast<char*>(Next(static_cast<const char*>(p))); }

// The start of the last character of s; s itself when it is empty.
const char* LastChar(const char* s) {
    const char* last = s;
    // The walk starts at the front because a byte seen from the end could be either a character of
    // its own or a trail byte.
    for (const char* p = s; *p; p = Next(p)) last = p;
    return last;
}
char* LastChar(char* s) { return const_cast<char*>(LastChar(static_cast<const char*>(s))); }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Any single byte before ':' passes, not just a letter; testing p[0] first keeps p[1] within an
// empty string.
bool HasDrive(const char* p) {
    return p[0] && !IsLeadByte(static_cast<unsigned char>(p[0])) && p[1] == ':';
}

// Past the root ("X:\" or "\\server\share\"), null when there is none.
const char* SkipRoot(const char* p) {
    if (p[0] == '\\' && p[1] == '\\') {
        // The root ends after the second separator past the "\\", so "\\srv\share\a" gives the
        // address of "a", while "\\srv\share" has no such separator and gives null.
        const char* s = FindChar(p + 2, '\\');
        if (s) s = FindChar(s + 1, '\\');
        return s ? s + 1 : nullptr;
    }
    if (HasDrive(p) && p[2] == '\\') return p + 3;
    return nullptr;
}

// Returns a length measured in a, counting the leading "\\" of a UNC name. When the result is 0,
// out is left untouched.
int CommonPrefix(const char* a, const char* b, char* out) {
    if (!a || !b) return 0;
    const char* i1 = a;
    const char* i2 = b;
    if (PathIsUNCA(a)) {
        if (!PathIsUNCA(b)) return 0;
        i1 += 2;
        i2 += 2;
    } else if (PathIsUNCA(b)) {
        return 0;
    }
    size_t len = 0;
    while (true) {
        // Length is recorded only where both paths stand at the end of a part. "C:\Game\a" and
        // "C:\Game\b" record 2, then 7, and stop at the differing letters; "C:\Game" and
        // "C:\Gamma" record only 2, which becomes 3 below.
        if ((!*i1 || *i1 == '\\') && (!*i2 || *i2 == '\\')) len = static_cast<size_t>(i1 - a);
        if (!*i1) break;
        const char* n1 = Next(i1);
        if (n1 - i1 == 1) {
            // Case is folded for A to Z only, and double-byte characters must match exactly. If b
            // ends first, its terminator differs from the byte in a, so i2 does not run past it.
            if (Lower(*i1) != Lower(*i2)) break;
        } else if (i1[0] != i2[0] || i1[1] != i2[1]) {
            break;
        }
        i2 += n1 - i1;
        i1 = n1;
    }
    if (len == 2 && HasDrive(a) && a[2] == '\\') len = 3;  // a shared drive keeps its root "X:\"
    if (len >= MAX_PATH) return 0;
    if (len && out) {
        std::memcpy(out, a, len);
        out[len] = 0;
    }
    return static_cast<int>(len);
}

// Splits at the backslashes that start a character.
std::vector<std::string> SplitParts(const char* s) {
    // There is at least one part, even for "". A trailing '\' leaves an empty last part, which
    // brings the separator back when the parts are joined.
    std::vector<std::string> parts(1);
    for (const char* p = s; *p;) {
        const char* n = Next(p);
        if (*p == '\\') parts.emplace_back();
        else parts.back().append(p, static_cast<size_t>(n - p));
        p = n;
    }
    return parts;
}

}  // namespace

char* PathAddBackslashA(char* path) {
    if (!path) return nullptr;
    size_t len = std::strlen(path);
    if (len >= MAX_PATH) return nullptr;
    if (len && *LastChar(path) != '\\') {
        if (len + 1 >= MAX_PATH) return nullptr;
        path[len++] = '\\';
        path[len] = 0;
    }
    return path + len;
}

bool PathAddExtensionA(char* path, const char* ext) {
    // A path without an extension yields its terminator here, so a non-zero byte means one is
    // already present.
    if (!path || *PathFindExtensionA(path)) return false;
    if (!ext || !*ext) ext = ".exe";
    size_t len = std::strlen(path), extLen = std::strlen(ext);
    if (len + extLen >= MAX_PATH) return false;
    std::memcpy(path + len, ext, extLen + 1);
    return true;
}

bool PathCanonicalizeA(char* dest, const char* path) {
    if (!dest) return false;
    // dest is emptied before path is read, so the two must be separate buffers.
    dest[0] = 0;
    if (!path || std::strlen(path) >= MAX_PATH) return false;
    if (!*path) {
        std::strcpy(dest, "\\");
        return true;
    }
    // The root is kept whole; ".." never climbs above it.
    std::string root;
    const char* rest = path;
    if (PathIsUNCA(path)) {
        const char* s = FindChar(path + 2, '\\');
        if (s) s = FindChar(s + 1, '\\');
        size_t n = s ? static_cast<size_t>(s - path) : std::strlen(path);
        root.assign(path, n);
        rest = path + n;
        if (*rest == '\\') {
            root += '\\';
            ++rest;
        }
    } else if (path[0] == '\\') {
        root = "\\";
        rest = path + 1;
    } else if (HasDrive(path)) {
        root.assign(path, path[2] == '\\' ? 3 : 2);
        rest = path + root.size();
    }
    std::vector<std::string> kept;
    for (const std::string& part : SplitParts(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            // With nothing left to remove, ".." is simply dropped: "C:\..\x" gives "C:\x", and
            // "C:\a\.\b\..\c" gives "C:\a\c".
            if (!kept.empty()) kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    if (kept.size() == 1 && kept[0].empty()) kept.clear();  // nothing after the root
    std::string out = root;
    for (size_t i = 0; i < kept.size(); ++i) {
        if (i) out += '\\';
        out += kept[i];
    }
    // A bare drive such as "C:" comes out as its root, "C:\".
    if (out.size() == 2 && HasDrive(out.c_str())) out += '\\';
    if (out.size() >= MAX_PATH) return false;
    std::memcpy(dest, out.c_str(), out.size() + 1);
    return true;
}

char* PathCombineA(char* dest, const char* dir, const char* file) {
    if (!dest) return nullptr;
    if (!dir && !file) {
        dest[0] = 0;
        return nullptr;
    }
    // The joined text is gathered here before dest is written, so dest may be the same buffer as
    // dir or file.
    std::string tmp;
    if ((!file || !*file) && dir) {
        tmp = dir;
    } else if (!dir || !*dir || !PathIsRelativeA(file)) {
        if (!dir || !*dir || *file != '\\' || PathIsUNCA(file)) {
            tmp = file;
        } else {
            // "\name" goes under the root of dir
            char root[MAX_PATH];
            if (std::strlen(dir) >= MAX_PATH) {
                dest[0] = 0;
                return nullptr;
            }
            std::strcpy(root, dir);
            // With dir "C:\Game\data" and file "\save", root becomes "C:\" and the result
            // "C:\save". A dir without a root contributes nothing.
            if (!PathStripToRootA(root)) root[0] = 0;
            tmp = root;
            // A UNC root such as "\\srv\share" comes back without a final separator, unlike "C:\".
            if (!tmp.empty() && *LastChar(tmp.c_str()) != '\\') tmp += '\\';
            tmp += file + 1;
        }
    } else {
        tmp = dir;
        if (*LastChar(tmp.c_str()) != '\\') tmp += '\\';
        tmp += file;
    }
    if (tmp.size() >= MAX_PATH || !PathCanonicalizeA(dest, tmp.c_str())) {
        dest[0] = 0;
        return nullptr;
    }
    return dest;
}

bool PathAppendA(char* path, const char* more) {
    if (!path || !more) return false;
    // Without this, PathCombineA would put "\name" under the root of path instead of under path
    // itself.
    if (!PathIsUNCA(more))
        while (*more == '\\') ++more;
    // Combining into a local buffer leaves path unchanged on failure.
    char buf[MAX_PATH];
    if (!PathCombineA(buf, path, more)) return false;
    std::strcpy(path, buf);
    return true;
}

bool PathIsDirectoryA(const char* path) { return path && *path && IsDirectory(path); }
bool PathFileExistsA(const char* path) { return path && *path && FileExists(path); }

bool PathIsRelativeA(const char* path) {
    if (!path || !*path) return true;
    // After a lead byte, path[1] belongs to the same character and says nothing about a drive.
    if (IsLeadByte(static_cast<unsigned char>(path[0]))) return true;
    return !(path[0] == '\\' || path[1] == ':');
}

bool PathIsRootA(const char* path) {
    if (!path || !*path) return false;
    if (path[0] == '\\') {
        if (!path[1]) return true;
        if (path[1] != '\\') return false;
        bool seenSlash = false;
        for (const char* p = path + 2; *p; p = Next(p)) {
            if (*p != '\\') continue;
            // A UNC root has at most one separator after its "\\", so "\\srv\share\" is not a
            // root.
            if (seenSlash) return false;
            seenSlash = true;
        }
        return true;
    }
    return HasDrive(path) && path[2] == '\\' && path[3] == 0;
}

bool PathIsSameRootA(const char* path1, const char* path2) {
    if (!path1 || !path2) return false;
    const char* start = SkipRoot(path1);
    if (!start) return false;
    // SkipRoot counts the separator after the share and CommonPrefix does not, hence the + 1: for
    // "\\srv\share\a" and "\\srv\share\b" the test is 12 <= 11 + 1.
    return start - path1 <= CommonPrefix(path1, path2, nullptr) + 1;
}

bool PathIsUNCA(const char* path) { return path && path[0] == '\\' && path[1] == '\\'; }

bool PathIsPrefixA(const char* path, const char* prefix) {
    if (!path || !prefix) return false;
    // "C:\Game" matches "C:\Game\a" as 7 == 7, but "C:\Gam" shares only 3 of its 6 bytes.
    return CommonPrefix(path, prefix, nullptr) == static_cast<int>(std::strlen(prefix));
}

const char* PathFindExtensionA(const char* path) {
    if (!path) return nullptr;
    const char* dot = nullptr;
    const char* p = path;
    for (; *p; p = Next(p)) {
        if (*p == '\\' || *p == ' ') dot = nullptr;
        else if (*p == '.') dot = p;
    }
    // The result is non-null for a non-null path, so callers can read or write through it
    // directly.
    return dot ? dot : p;
}
char* PathFindExtensionA(char* path) {
    return const_cast<char*>(PathFindExtensionA(static_cast<const char*>(path)));
}

const char* PathFindFileNameA(const char* path) {
    if (!path) return nullptr;
    const char* name = path;
    for (const char* p = path; *p; p = Next(p)) {
        // A separator counts only when a name follows, so "C:\Game\" yields "Game\".
        if ((*p == '\\' || *p == '/' || *p == ':') && p[1] && p[1] != '\\' && p[1] != '/') name = p + 1;
    }
    return name;
}
char* PathFindFileNameA(char* path) {
    return const_cast<char*>(PathFindFileNameA(static_cast<const char*>(path)));
}

char* PathRemoveBackslashA(char* path) {
    if (!path) return nullptr;
    char* last = LastChar(path);
    if (*last == '\\' && !PathIsRootA(path)) *last = 0;
    return last;
}

void PathRemoveArgsA(char* path) {
    if (!path) return;
    bool quoted = false;
    char* p = path;
    for (; *p; p = Next(p)) {
        if (*p == ' ' && !quoted) {
            *p = 0;
            return;
        }
        if (*p == '"') quoted = !quoted;
    }
    // Reached only when no space lay outside quotes, so a space found here sits inside a quote
    // left open.
    char* last = LastChar(path);
    if (*last == ' ') *last = 0;
}

void PathRemoveBlanksA(char* path) {
    if (!path || !*path) return;
    char* from = path;
    while (*from == ' ') ++from;
    size_t len = std::strlen(from);
    // The ranges overlap, hence memmove; len + 1 carries the terminator along.
    std::memmove(path, from, len + 1);
    while (len > 0 && path[len - 1] == ' ') path[--len] = 0;
}

bool PathRemoveFileSpecA(char* path) {
    if (!path) return false;
    char* cut = path;
    char* p = path;
    if (*p == '\\') cut = ++p;  // a root "\" or the "\\" of a UNC name
    if (*p == '\\') cut = ++p;
    while (*p) {
        if (*p == '\\') {
            cut = p;
        } else if (*p == ':') {
            // Placing cut after the root's '\' makes "C:\Game" shrink to "C:\", and a second call
            // then finds nothing to remove and returns false.
            cut = ++p;  // keep the drive, and its '\'
            if (*p == '\\') ++cut;
            // Stops at a bare "C:", where Next would step past the terminator.
            if (!*p) break;
        }
        p = Next(p);
    }
    if (!*cut) return false;
    *cut = 0;
    return true;
}

bool PathRenameExtensionA(char* path, const char* ext) {
    if (!path || !ext) return false;
    char* dot = PathFindExtensionA(path);
    size_t extLen = std::strlen(ext);
    if (static_cast<size_t>(dot - path) + extLen >= MAX_PATH) return false;
    // With no extension dot is the terminator, so the same copy appends ext. No '.' is added: ext
    // must bring its own.
    std::memcpy(dot, ext, extLen + 1);
    return true;
}

bool PathStripToRootA(char* path) {
    if (!path) return false;
    // Each pass shortens the path or returns, so the loop ends: "C:\Game\a", "C:\Game", "C:\".
    while (!PathIsRootA(path))
        if (!PathRemoveFileSpecA(path)) return false;
    return true;
}

void PathRemoveExtensionA(char* path) {
    if (path) *PathFindExtensionA(path) = 0;
}

void PathStripPathA(char* path) {
    if (!path) return;
    char* name = PathFindFileNameA(path);
    if (name != path) std::memmove(path, name, std::strlen(name) + 1);
}

int PathGetDriveNumberA(const char* path) {
    if (!path || !HasDrive(path)) return -1;
    char c = Lower(path[0]);
    // HasDrive accepts any single byte, so "1:" is turned away here.
    return (c >= 'a' && c <= 'z') ? c - 'a' : -1;
}

int PathCommonPrefixA(const char* path1, const char* path2, char* common) {
    if (!common) return 0;
    // CommonPrefix does not write on a 0 result, so the output is emptied first; it must not share
    // a buffer with either path.
    common[0] = 0;
    return CommonPrefix(path1, path2, common);
}

bool PathQuoteSpacesA(char* path) {
    if (!path || !FindChar(path, ' ')) return false;
    // len includes the terminator. For "a b" it is 4: the text moves to bytes 1 to 3, the closing
    // quote takes byte 4 and the new terminator byte 5.
    size_t len = std::strlen(path) + 1;
    if (len + 2 >= MAX_PATH) return false;
    std::memmove(path + 1, path, len);
    path[0] = '"';
    path[len] = '"';
    path[len + 1] = 0;
    return true;
}

void PathUnquoteSpacesA(char* path) {
    if (!path || path[0] != '"') return;
    size_t len = std::strlen(path);
    // A lone quote is one byte long and would otherwise serve as both the opening and the closing
    // one.
    if (len < 2 || path[len - 1] != '"') return;
    path[len - 1] = 0;
    std::memmove(path, path + 1, len - 1);
}

}  // namespace platform
