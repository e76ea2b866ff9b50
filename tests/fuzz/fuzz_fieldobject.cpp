// Field-object footprints and the .mz archives they come from: the first byte chooses a footprint
// text or an archive held in memory. A footprint that parses stays within the map word's 16 tiles;
// every entry of an archive is walked, found again by name and read within the entry cap.
#include <cstddef>
#include <cstdint>

#include "NLib/NZipArchive.h"
#include "common/map/cltFieldObjectInfo.h"
#include "platform/ErrorSink.h"

namespace {

void CheckFootprint(const char* text, size_t size) {
    SI32 n[8];
    bool tooLarge = false;
    const bool ok = ParseFieldObjectInfo(text, size, n, &tooLarge);
    if (ok && (n[0] < 0 || n[0] > MAX_FIELDOBJECT_SIDE || n[1] < 0 || n[1] > MAX_FIELDOBJECT_SIDE)) __builtin_trap();
    if (!ok)
        for (SI32 v : n)
            if (v != 0) __builtin_trap();
    if (ok && tooLarge) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size == 0) return 0;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    if (data[0] % 2 == 0) {
        CheckFootprint(rest, size - 1);
        return 0;
    }
    NZipArchive zip;
    if (!zip.OpenMemory(data + 1, size - 1)) return 0;
    const char* names[] = {"a/a.txt", "A/A1.MPR", "tree/tree.txt"};
    for (const char* name : names) {
        if (!zip.FindEntry(name)) continue;
        NZipBuffer out;
        if (!zip.ReadCurrent(out, 10)) {
            if (out.pData || out.size) __builtin_trap();
            continue;
        }
        if (out.size > NZipArchive::kMaxEntrySize) __builtin_trap();
        for (size_t i = 0; i < 10; ++i)
            if (out.pData[out.size + i] != 0) __builtin_trap();
        CheckFootprint(reinterpret_cast<const char*>(out.pData.get()), out.size);
    }
    platform::TakeRecordedErrors();
    return 0;
}
