// The NPC trade dialog's cash-item file: whatever the bytes, at most 256 uniques are kept, each 1 to
// 32,767 and found again; reading the same bytes twice gives the same list.
#include <cstddef>
#include <cstdint>

#include "dialogs/trade/npc/CashItemList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    cltCashItemList list;
    list.LoadFromText(data, size);
    const SI32 count = list.GetCount();
    if (count < 0 || count > cltCashItemList::kMaxItems) __builtin_trap();
    for (SI32 i = 0; i < count; ++i) {
        const SI16 unique = list.GetUnique(i);
        if (unique < 1 || !list.IsCashItem(unique)) __builtin_trap();
    }
    if (list.GetUnique(count) != 0 || list.IsCashItem(0)) __builtin_trap();
    cltCashItemList again;
    again.LoadFromText(data, size);
    if (again.GetCount() != count) __builtin_trap();
    for (SI32 i = 0; i < count; ++i)
        if (again.GetUnique(i) != list.GetUnique(i)) __builtin_trap();
    return 0;
}
