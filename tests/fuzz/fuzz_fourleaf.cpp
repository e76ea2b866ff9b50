// The four-leaf product list from memory: whatever the bytes, at most a hundred entries are kept,
// every one above 0, and the first-ten question agrees with them.
#include <cstddef>
#include <cstdint>

#include "common/logic/StandInManagers.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    cltFourLeafManager list;
    list.LoadBuffer(data, size);
    const SI32 count = list.GetItemCount();
    if (count < 0 || count > cltFourLeafManager::kMaxItems) __builtin_trap();
    for (SI32 i = 0; i < count; ++i) {
        const SI32 unique = list.GetItemUnique(i);
        if (unique <= 0) __builtin_trap();
        if (i < cltFourLeafManager::kFirstItems && !list.IsFirstTenItem(unique)) __builtin_trap();
    }
    if (list.GetItemUnique(count) != 0 || list.IsFirstTenItem(0)) __builtin_trap();
    platform::TakeRecordedErrors();
    return 0;
}
