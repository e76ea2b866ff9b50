// Arbitrary ServerIP.dat files through its reader: the first byte's high bit wraps the rest in a
// container, its low bits pick the size of the caller's buffer. The word read is terminated, within
// the buffer and the word limit, and holds no blank.
#include <stdlib.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "NLib/NNCRFile.h"
#include "NLib/NStartupFiles.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

bool Setup() {
    std::string templ = (std::filesystem::temp_directory_path() / "vardun-fuzz-serverip-XXXXXX").string();
    if (!mkdtemp(templ.data())) return false;
    g_folder = templ;
    atexit(RemoveFolder);
    return chdir(templ.c_str()) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready || size == 0) return 0;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    if (data[0] & 0x80) {
        WriteNCRFile(kServerIPFile, body, length);
    } else if (FILE* f = std::fopen(kServerIPFile, "wb")) {
        if (length) std::fwrite(body, 1, length, f);
        std::fclose(f);
    }
    // the launcher's and the client's buffer, or a smaller one; a guard byte after it
    const size_t room = (data[0] & 0x40) ? kServerIPWordMax + 1 : (data[0] & 0x3F) + 1;
    std::vector<char> word(room + 1, '#');
    if (!ReadServerIPWord(word.data(), room)) return 0;
    if (word[room] != '#') __builtin_trap();
    const size_t n = strnlen(word.data(), room);
    if (n == room || n > kServerIPWordMax) __builtin_trap();
    for (size_t i = 0; i < n; ++i)
        if (std::isspace(static_cast<unsigned char>(word[i]))) __builtin_trap();
    return 0;
}
