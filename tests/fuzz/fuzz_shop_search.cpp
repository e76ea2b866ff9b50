// The shop search's answer reader and sort: whatever the bytes, a record is kept only from a whole
// body with a positive result; sorting keeps the head, puts every non-empty entry first in price
// order and leaves the rest empty; sorting again changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "dialogs/trade/make/ShopSearchList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    sShopSearchList list;
    if (!shopsearch::ReadAnswer(data, size, &list)) return 0;
    SI32 filled = 0;
    for (const cltItem& item : list.clItem)
        if (item.siUnique != 0) ++filled;
    const SI32 head[4] = {list.siHeader[0], list.siHeader[1], list.siHeader[2], list.siHeader[3]};
    shopsearch::Sort(list);
    if (std::memcmp(head, list.siHeader, sizeof head) != 0) __builtin_trap();
    const bool ascending = shopsearch::Mode(list) == shopsearch::kModeSell;
    for (SI32 i = 0; i < MAX_SHOP_SEARCH; ++i) {
        if ((list.clItem[i].siUnique != 0) != (i < filled)) __builtin_trap();
        if (i > 0 && i < filled &&
            (ascending ? list.siPrice[i] < list.siPrice[i - 1] : list.siPrice[i] > list.siPrice[i - 1]))
            __builtin_trap();
    }
    sShopSearchList again;
    again.Copy(&list);
    shopsearch::Sort(again);
    for (SI32 i = 0; i < filled; ++i)
        if (again.siPrice[i] != list.siPrice[i] || std::memcmp(again.szName[i], list.szName[i], MAX_PLAYER_NAME) != 0)
            __builtin_trap();
    return 0;
}
