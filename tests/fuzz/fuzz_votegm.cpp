// The vote file and the GM command table from memory, the first byte choosing which: whatever the
// bytes, the vote keeps at most twenty candidates with terminated names, descriptions and title, and
// every command found has a terminated name in slots 1..199.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/systems/cltGMInfoManager.h"
#include "common/systems/cltVoteManager.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const uint8_t* bytes = data + 1;
    const size_t length = size - 1;
    if (data[0] % 2 == 0) {
        static sVoteFile file;
        file.Parse(bytes, length);
        if (file.siCount < 0 || file.siCount > MAX_VOTE_CANDIDATE) __builtin_trap();
        if (::strnlen(file.szTitle, sizeof file.szTitle) > static_cast<size_t>(VOTE_TITLE_LENGTH)) __builtin_trap();
        for (SI32 i = 0; i < file.siCount; ++i) {
            if (::strnlen(file.clCandidate[i].szName, VOTE_NAME_SIZE) >= VOTE_NAME_SIZE) __builtin_trap();
            if (::strnlen(file.clCandidate[i].szDescription, VOTE_DESCRIPTION_SIZE) >= VOTE_DESCRIPTION_SIZE)
                __builtin_trap();
        }
        return 0;
    }
    cltGMInfoManager gm{cltGMInfoManager::NoFile{}};
    gm.LoadFromBuffer(bytes, length);
    for (SI32 slot = 1; slot < MAX_GMINFO_NUMBER; ++slot) {
        const sGMCommandInfo* c = gm.GetCommand(slot);
        if (!c) continue;
        if (::strnlen(c->szName, GMINFO_NAME_SIZE) >= static_cast<size_t>(GMINFO_NAME_SIZE)) __builtin_trap();
        if (gm.FindCommand(c->szName) < 1) __builtin_trap();
    }
    platform::TakeRecordedErrors();
    return 0;
}
