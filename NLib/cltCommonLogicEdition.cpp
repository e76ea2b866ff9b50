// The editions: service-area constants, the version under the edition's key, the launcher
// self-update and the developer region.
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/NLog.h"
#include "NLib/NRegistry.h"
#include "NLib/cltCommonLogic.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

// Ties each service area to its version number, registry key and launcher names, and acts on that
// at start-up. Free functions look up one constant table and give a fallback for an area it lacks;
// the window class name comes from a separate switch. The main object's methods read its service
// area, run mode and version, so those must be set before the version is written to the registry
// or a launcher copy is moved. The developer region is independent of the table and comes from a
// small text file.
struct sEdition {
    UI32 area;
    char letter;
    SI32 version;
    const char* key;
    const char* newLauncher;
    const char* launcher;
};

// A new edition needs a row here and its own case in GetWindowClassName, which does not read this
// table. Areas must be unique, since the first match wins.
constexpr sEdition kEditions[] = {
    {ConstServiceArea_Korea, 'K', 460, "Software\\Tevrak\\VardunS", "VardunRun1.exe", "VardunRun.exe"},
    {ConstServiceArea_China, 'C', 149, "Software\\Tevrak\\ZAZUVADEZAV", "VardunRun1.exe", "VardunRun.exe"},
    {ConstServiceArea_Japan, 'J', 275, "Software\\Lindrop\\Brisel Online", "BriselRun1.exe", "BriselRun.exe"},
    {ConstServiceArea_English, 'E', 357, "Software\\Tevrak\\VardunEng", "VardunRun1.exe", "VardunRun.exe"},
    {ConstServiceArea_Taiwan, 'T', 505, "Software\\Tevrak\\VardunTaiwan", "VardunRun1.exe", "VardunRun.exe"},
    {ConstServiceArea_USA, 'U', 538, "Software\\Tevrak\\Solmarin", "SolmarinRun1.exe", "SolmarinRun.exe"},
    {ConstServiceArea_QZTChina, 'C', 612, "Software\\Tevrak\\VardunC", "VardunRun1.exe", "VardunRun.exe"},
    // Europe has no version of its own
    {ConstServiceArea_Europe, 'G', 100, "Software\\Tevrak\\VardunEUROPE", "SolmarinRun1.exe", "SolmarinRun.exe"},
};

// Compares for equality, not by mask as IsWhereServiceArea does, so a value combining two areas
// finds no row. The result points into the constant table and stays valid for the whole run.
const sEdition* FindEdition(UI32 area) {
    for (const sEdition& e : kEditions)
        if (e.area == area) return &e;
    return nullptr;
}

constexpr size_t kKeyChars = 127;

}  // namespace

// Does not identify an edition by itself: China and QZTChina both give 'C'. An unknown area gives
// the zero character.
char GetServiceAreaLetter(UI32 serviceArea) {
    const sEdition* e = FindEdition(serviceArea);
    return e ? e->letter : 0;
}

// A result of 100 does not prove the area is unknown, because the Europe row holds 100 too.
SI32 GetServiceAreaVersion(UI32 serviceArea) {
    const sEdition* e = FindEdition(serviceArea);
    return e ? e->version : 100;
}

const char* GetEditionRegistryKey(UI32 serviceArea) {
    const sEdition* e = FindEdition(serviceArea);
    return e ? e->key : "";
}

// Keeps the run modes' registry values apart. Mode 4, the main object's initial value, falls to
// the default and uses the plain key.
const char* GetRunModeKeySuffix(SI32 runMode) {
    switch (runMode) {
        case 1: return "_debug";
        case 2: return "_test";
        case 3: return "_beta";
        case 5: return "_inside";
        default: return "";
    }
}

// The fallback must stay paired with the one in GetNewLauncherFileName, as MoveNewLauncher renames
// one onto the other even for an unknown area.
const char* GetLauncherFileName(UI32 serviceArea) {
    const sEdition* e = FindEdition(serviceArea);
    return e ? e->launcher : "VardunRun.exe";
}

const char* GetWindowClassName(UI32 serviceArea, SI32 programMode) {
    switch (serviceArea) {
        // The space also ends the last hex escape; a hex digit placed directly after it would be
        // read as part of that escape.
        case ConstServiceArea_Korea: return "\xB9\xD9\xB8\xA3\xB5\xD0 Special";  // code page 949
        case ConstServiceArea_China: return programMode == PROGRAMMODE_CLIENT ? "Haulmere" : "ZazuvaDezav";
        case ConstServiceArea_Japan: return "Orlevan";
        case ConstServiceArea_English:
        case ConstServiceArea_QZTChina: return "Vardun";
        case ConstServiceArea_Taiwan: return "Vardun-Taiwan";
        case ConstServiceArea_USA:
        case ConstServiceArea_Europe: return "Solmarin";
        default: return "";
    }
}

const char* GetNewLauncherFileName(UI32 serviceArea) {
    const sEdition* e = FindEdition(serviceArea);
    return e ? e->newLauncher : "VardunRun1.exe";
}

void cltCommonLogic::WriteRegistryVersion() {
    // an area outside the table would leave only the suffix, which names no edition: nothing is written
    const sEdition* e = FindEdition(uiServiceArea);
    if (!e) return;
    std::string key = e->key;
    key += GetRunModeKeySuffix(siRunMode);
    // Caps the key at 127 characters after the suffix is added, so an overlong key would lose its
    // suffix first.
    if (key.size() > kKeyChars) key.resize(kKeyChars);
    NRegistry registry;
    if (!registry.Create(platform::KeyRoot::CurrentUser, key.c_str(), NREGISTRY_KEY_ALL_ACCESS)) return;
    registry.WriteDword("VERSION", static_cast<UI32>(siVersion));
    registry.Close();
}

bool cltCommonLogic::GetNationCode(char* buffer, SI32 size) const {
    // On every false return the buffer is left untouched, so the caller must not read it then.
    if (!buffer || size < 1) return false;
    const char* code = nullptr;
    if (uiServiceArea == ConstServiceArea_English) code = "eng";
    else if (uiServiceArea == ConstServiceArea_Japan) code = "jpn";
    if (!code) return false;
    platform::CopyText(buffer, static_cast<size_t>(size), code);
    return true;
}

bool cltCommonLogic::MoveNewLauncher() {
    const char* newCopy = GetNewLauncherFileName(uiServiceArea);
    const char* launcher = GetLauncherFileName(uiServiceArea);
    if (!platform::FileExists(newCopy) || platform::IsDirectory(newCopy)) return false;
    // one rename in the game folder: the launcher is replaced whole or not at all
    // a failed rename is no update: nothing to restart for, and the copy is tried again next start
    if (!platform::RenameFile(newCopy, launcher)) {
        platform::MakeDirectory("Config");
        cltLog log;
        log.Write("Config\\ErrorLog.log", "The new launcher %s could not replace %s; both are kept", newCopy, launcher);
        return false;
    }
    return true;
}

void cltCommonLogic::ReadMasterRegion() {
    char line[256] = {};
    if (FILE* f = platform::OpenFile("Config/master.dat", "r")) {
        // A failed read can leave the buffer's contents undefined, so it is emptied and matches no
        // word.
        if (!std::fgets(line, sizeof line, f)) line[0] = 0;
        std::fclose(f);
    }
    static const struct {
        const char* word;
        SI32 region;
    } kRegions[] = {{"korea", DEVREGION_KOREA},
                    {"japan", DEVREGION_JAPAN},
                    {"taiwan", DEVREGION_TAIWAN},
                    {"usa", DEVREGION_USA},
                    {"global", DEVREGION_GLOBAL}};
    // Reset before the search, so a missing file or unknown word also clears a region set earlier.
    siDevRegion = DEVREGION_NONE;
    for (const auto& r : kRegions) {
        if (std::strcmp(line, r.word) == 0) {
            siDevRegion = r.region;
            return;
        }
    }
}
