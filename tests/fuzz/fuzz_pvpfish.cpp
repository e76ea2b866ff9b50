// The league's arena and grade tables and the fish kind table from memory: the first byte picks the
// reader, the rest is the text. Whatever the bytes, the rows stay in their tables and every fish
// kind's lists and name stay within their sizes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/systems/cltFishKindManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const uint8_t which = data[0] % 4;
    ++data, --size;
    if (which < 2) {
        cltPVPLeagueManager league;
        if (which == 0) league.LoadMapInfoBuffer(data, size);
        else league.LoadGradeInfoBuffer(data, size);
        const SI32 last = league.GetLastGradeIndex();
        if (last < 0 || last >= cltPVPLeagueManager::kMaxGrade) __builtin_trap();
        for (SI32 g = -1; g <= 50; ++g) league.GetNextGrade(g, 5, 1 + (g & 1));
    } else {
        cltFishKindManager fish;
        fish.LoadBuffer(data, size, which == 3);
        for (SI32 i = 0; i < cltFishKindManager::kMaxKinds; ++i) {
            const cltFishKindInfo* k = fish.GetKind(i);
            if (!k) continue;
            if (std::memchr(k->szName, 0, sizeof k->szName) == nullptr) __builtin_trap();
            k->Cast(k->siMinSkill, 50000, 10);
            k->GetChance(100, k->siBait[0]);
        }
        SI16 uniques[cltFishKindManager::kMaxKinds], chances[cltFishKindManager::kMaxKinds];
        if (fish.ListFishHere(50, 900, 10, 20, uniques, chances) > cltFishKindManager::kMaxKinds) __builtin_trap();
    }
    platform::TakeRecordedErrors();
    return 0;
}
