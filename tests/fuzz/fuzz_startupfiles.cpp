// The small files of the game folder that start-up reads (GameMode.dat plain or as a container,
// ServiceArea.txt, Version.dat, FullScreen.txt, Config/SoundConfig.dat). The first byte picks the
// file (its high bit wraps the rest in a container); the rest is written as that file in a temporary
// game folder and read back through its reader.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "NLib/NClientSettings.h"
#include "NLib/NNCRFile.h"
#include "NLib/NStartupFiles.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(g_folder, ec);
}

bool Setup() {
    std::string templ = (std::filesystem::temp_directory_path() / "vardun-fuzz-startup-XXXXXX").string();
    if (!mkdtemp(templ.data())) return false;
    g_folder = templ;
    atexit(RemoveFolder);
    if (chdir(templ.c_str()) != 0) return false;
    std::filesystem::create_directory(templ + "/Config");
    return true;
}

void WriteFile(const char* name, const uint8_t* data, size_t size, bool container) {
    if (container) {
        WriteNCRFile(name, data, size);
        return;
    }
    if (FILE* f = std::fopen(name, "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = Setup();
    if (!ready || size == 0) return 0;
    const bool container = (data[0] & 0x80) != 0;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    switch ((data[0] & 0x7F) % 5) {
        case 0: {
            WriteFile("GameMode.dat", body, length, container);
            SI32 p = 0, s = 0, f = 0, x = 0, r = 0;
            ReadGameMode(p, s, f, x, r);
            break;
        }
        case 1: {
            WriteFile("ServiceArea.txt", body, length, false);
            UI32 area = 0;
            if (ReadServiceArea(area, 1) && ServiceAreaFromName("SERVICEAREA_KOREA") != 1) __builtin_trap();
            break;
        }
        case 2:
            WriteFile("Version.dat", body, length, container);
            (void)ReadVersion();
            break;
        case 3: {
            WriteFile("FullScreen.txt", body, length, false);
            SI32 flag = 0;
            ReadFullScreen(flag);
            break;
        }
        default: {
            WriteFile("Config/SoundConfig.dat", body, length, false);
            g_clClientSettings.Load();
            const sClientSettings& c = g_clClientSettings;
            if (c.siSubtitleMode < -1 || c.siSubtitleMode > 2 || c.siLevel17 < 0 || c.siLevel17 > 4 ||
                c.siLevel18 < 0 || c.siLevel18 > 4 || c.bRefuseWhisper || c.bRefuseParty)
                __builtin_trap();
            break;
        }
    }
    return 0;
}
