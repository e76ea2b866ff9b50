// Arbitrary names of a patch archive's entries through the launcher's check. A name it takes must
// resolve, as the game's paths do, inside the game folder and outside Download.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>

#include "launcher/PatchApply.h"
#include "platform/Paths.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

// An empty game folder as the current one, so that the resolver finds nothing to match.
bool Setup() {
    std::string templ = (std::filesystem::temp_directory_path() / "vardun-fuzz-patchentry-XXXXXX").string();
    if (!mkdtemp(templ.data())) return false;
    g_folder = templ;
    atexit(RemoveFolder);
    return chdir(templ.c_str()) == 0;
}

// The resolved path stays below the folder: relative, no "." or ".." or empty part (one closing
// '/' of a folder entry aside), no drive or control byte, and its first part is not Download.
bool Contained(const std::string& path) {
    if (path.empty() || path[0] == '/') return false;
    size_t start = 0;
    for (bool first = true;; first = false) {
        const size_t cut = path.find('/', start);
        const std::string part = path.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (part.empty()) return cut == std::string::npos && !first;
        if (part == "." || part == "..") return false;
        std::string lower;
        for (unsigned char c : part) {
            if (c < 0x20 || c == 0x7F || c == ':') return false;
            lower += static_cast<char>(std::tolower(c));
        }
        if (first && lower == "download") return false;
        if (cut == std::string::npos) return true;
        start = cut + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready) return 0;
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (IsSafeEntryName(name) && !Contained(platform::ResolvePath(name))) __builtin_trap();
    return 0;
}
