/*
 * Reads a search answer into a list record and orders its entries by price. ReadAnswer fills the
 * whole record, and the header it brings gives Sort the mode that decides the direction.
 */
#include "dialogs/trade/make/ShopSearchList.h"

#include <cstring>

#include "common/protocol/Msg7000ShopSearch.h"

namespace shopsearch {

SI64 PriceCondition(const sShopSearchList& list) {
    SI64 price = 0;
    // The price spans the 8 bytes from siHeader[2] on, so it is copied out bytewise instead of
    // being read through a cast pointer.
    std::memcpy(&price, &list.siHeader[2], sizeof price);
    return price;
}

bool ReadAnswer(const UI8* body, size_t size, sShopSearchList* out) {
    if (!body || !out || size < kShopSearchAnswerRecordAt + sizeof(sShopSearchList)) return false;
    SI16 result = 0;
    std::memcpy(&result, body, sizeof result);
    if (result < 1) return false;
    std::memcpy(static_cast<void*>(out), body + kShopSearchAnswerRecordAt, sizeof *out);
    return true;
}

void Sort(sShopSearchList& list) {
    sShopSearchList work;
    work.Copy(&list);
    const sShopSearchList head = [&] {
        sShopSearchList h;
        h.CopyHeader(&list);
        return h;
    }();
    list.Copy(&head);
    const bool ascending = Mode(list) == kModeSell;
    for (SI32 pos = 0; pos < MAX_SHOP_SEARCH; ++pos) {
        SI32 best = -1;
        for (SI32 i = 0; i < MAX_SHOP_SEARCH; ++i) {
            if (work.clItem[i].siUnique == 0) continue;
            // strictly better only, so equal prices keep the lower index
            if (best < 0 || (ascending ? work.siPrice[i] < work.siPrice[best] : work.siPrice[i] > work.siPrice[best]))
                best = i;
        }
        if (best < 0) break;
        // The next pass needs this entry gone from work: left there, it would be the best again at
        // each later pos.
        list.MoveEntry(pos, &work, best);
    }
}

}  // namespace shopsearch
