// The village table from memory: whatever the bytes, every village kept has a unique of 1..99 and a
// terminated name of at most 29 bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/systems/cltStrManager.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    cltStrManager* const none[kStructureManagerCount] = {};
    cltVillageSystem villages(0, none);
    villages.LoadVillageInfoBuffer(data, size);
    for (SI32 v = 0; v < MAX_VILLAGE_NUMBER; ++v) {
        const cltVillageInfo* info = villages.GetVillage(v);
        if (!info) continue;
        if (info->siVillageUnique != v || v < 1) __builtin_trap();
        if (::strnlen(info->szName, sizeof info->szName) >= sizeof info->szName) __builtin_trap();
    }
    platform::TakeRecordedErrors();
    return 0;
}
