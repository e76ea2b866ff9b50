// The hero-image readers: the first byte picks the action-code table, one of the part tables, a
// .Min layer file or a .sz archive held in memory. Tables stay within their stated rows and field
// widths; a layer file keeps at most five rows with 8 as every read row's last code; every indexed
// archive entry is read within the entry cap and loaded as a sprite, or refused with nothing kept.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NZipArchive.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltHeroPartTable.h"
#include "common/characters/cltMinList.h"
#include "graphics/CGraphics.h"
#include "platform/ErrorSink.h"

namespace {

void Terminated(const char* field, size_t size) {
    if (std::memchr(field, 0, size) == nullptr) __builtin_trap();
}

void CheckTables(UI8 pick, const char* text, size_t size) {
    cltHeroPartTable table;
    if (pick == 0) {
        const bool ok = table.ReadActionCodes(text, size);
        if (!ok && table.GetActionCodeCount() != 0) __builtin_trap();
        if (table.GetActionCodeCount() > MAX_HERO_TABLE_ROWS) __builtin_trap();
        for (SI32 i = 0; i < table.GetActionCodeCount(); ++i) {
            const sHeroActionCode* row = table.GetActionCode(i);
            Terminated(row->szCode, sizeof row->szCode);
            Terminated(row->szName, sizeof row->szName);
        }
        return;
    }
    const SI32 kind = HEROPART_HELMET + (pick - 1) % 4;  // helmet, weapon, mantle, horse
    table.ReadPartRows(kind, text, size);
    const UI32 count = table.GetPartCount(kind);
    if (count > static_cast<UI32>(MAX_HERO_TABLE_ROWS)) __builtin_trap();
    for (SI32 i = 0; i < 128 && static_cast<UI32>(i) < count; ++i) {
        const char* code = table.GetPartCode(kind, static_cast<SI8>(i));
        if (!code) __builtin_trap();
        Terminated(code, 8);
    }
    SI16 action = 77;
    table.GetWeaponStance("KOR01", &action);
}

void CheckMin(const char* text, size_t size) {
    sMinRecord record;
    record.Read(text, size);
    if (record.siRowCount < 0 || record.siRowCount > MIN_ROWS) __builtin_trap();
    Terminated(record.szWord2, sizeof record.szWord2);
    for (SI32 r = 0; r < MIN_ROWS; ++r)
        if (record.siLayer[r][MIN_LAYERS - 1] != 0 && record.siLayer[r][MIN_LAYERS - 1] != 8) __builtin_trap();
    // the file's own bytes as a path name
    char path[64];
    const size_t n = size < sizeof path - 1 ? size : sizeof path - 1;
    std::memcpy(path, text, n);
    path[n] = 0;
    record.SetNameFromPath(path);
    if (std::strlen(record.szName) > MIN_NAME_CHARS) __builtin_trap();
    record.bLoaded = true;
    cltMinList list;
    list.Add(new sMinRecord(record));
    if (list.FindByName(record.szName) == nullptr && record.szName[0]) __builtin_trap();
    list.FindDelay(record.siImageNumber, record.siBaseType);
}

void CheckArchive(const uint8_t* data, size_t size) {
    NZipArchive zip;
    if (!zip.OpenMemory(data, size)) return;
    CHeroSprCache::ArchiveIndex index;
    CHeroSprCache::IndexArchive(zip, index);
    for (const auto& [name, pos] : index) {
        (void)pos;
        NZipBuffer out;
        bool found = false;
        if (!CHeroSprCache::ReadIndexedEntry(zip, index, name.c_str(), out, &found)) {
            if (!found || out.pData || out.size) __builtin_trap();
            continue;
        }
        if (out.size > NZipArchive::kMaxEntrySize) __builtin_trap();
        CSprFile spr;
        if (g_Graphics.LoadSprFromMemory(out.pData.get(), out.size, &spr) && spr.GetXSize() <= 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const UI8 pick = data[0] % 7;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    if (pick <= 4) CheckTables(pick, rest, size - 1);
    else if (pick == 5) CheckMin(rest, size - 1);
    else CheckArchive(data + 1, size - 1);
    platform::TakeRecordedErrors();
    return 0;
}
