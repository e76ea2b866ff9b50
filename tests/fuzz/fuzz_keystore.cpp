// The key store reads value files that any program or person may have written. It reads only from
// its folders, so each input is written as the value file of a key under the temporary folder.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/KeyStore.h"

namespace {

std::string g_file;
std::string g_folder;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

bool Setup() {
    std::string templ = (std::filesystem::temp_directory_path() / "vardun-fuzz-keystore-XXXXXX").string();
    if (!mkdtemp(templ.data())) return false;
    g_folder = templ;
    atexit(RemoveFolder);
    setenv("XDG_CONFIG_HOME", templ.c_str(), 1);
    platform::StoreKey key;
    if (!key.Create(platform::KeyRoot::CurrentUser, "Software\\Fuzz", nullptr)) return false;
    g_file = key.Folder() + "/values.reg";
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready) return 0;
    if (FILE* f = std::fopen(g_file.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    platform::StoreKey key;
    if (!key.Create(platform::KeyRoot::CurrentUser, "Software\\Fuzz", nullptr)) return 0;
    platform::KeyValueType type;
    std::vector<uint8_t> value;
    for (const char* name : {"VERSION", "PATH", "a", "\t"}) key.Read(name, type, value);
    // what survives a rewrite reads back the same
    const uint32_t n = 0x12345678;
    if (key.Write("Added", platform::KeyValueType::Dword, &n, 4)) {
        if (!key.Read("Added", type, value) || value.size() != 4 || type != platform::KeyValueType::Dword)
            __builtin_trap();
    }
    return 0;
}
