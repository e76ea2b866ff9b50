// The market's two page readers: the first byte picks the order list (even) or the offer list
// (odd), the rest is the page's body. Whatever the bytes, a page is stored whole at its place or not
// at all, nothing outside its fifty records changes, and the unit-price order over the stored
// orders holds.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "common/records/TradeServerRecords.h"

namespace {

void CheckOrders(const uint8_t* body, size_t size) {
    static auto array = std::make_unique<cltTradeServerOrderArray>();
    array->ClearAll();
    SI32 page = -1;
    const bool stored = array->StorePage(body, static_cast<UI32>(size), &page);
    const size_t pageBytes = kTradeServerPageOrders * sizeof(cltTradeServerOrder);
    if (stored && (page < 0 || page >= 30 || size < pageBytes + 4)) __builtin_trap();
    const cltTradeServerOrder empty;
    for (SI32 i = 0; i < cltTradeServerOrderArray::kOrders; ++i) {
        const bool inPage = stored && i / kTradeServerPageOrders == page;
        const void* expected = inPage ? body + (i % kTradeServerPageOrders) * sizeof(cltTradeServerOrder)
                                      : static_cast<const void*>(&empty);
        if (std::memcmp(array->Get(i), expected, sizeof(cltTradeServerOrder)) != 0) __builtin_trap();
    }
    std::vector<cltTradeServerOrder> sorted(array->Get(0), array->Get(0) + cltTradeServerOrderArray::kOrders);
    std::sort(sorted.begin(), sorted.end(), &TradeServerUnitPriceLess);
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].GetUnitPrice() < sorted[i - 1].GetUnitPrice()) __builtin_trap();
}

void CheckOffers(const uint8_t* body, size_t size) {
    static sWorldMoneyOffer table[kWorldMoneyOfferCount];
    std::memset(static_cast<void*>(table), 0, sizeof table);
    SI32 page = -1;
    const bool stored = StoreWorldMoneyOfferPage(table, body, static_cast<UI32>(size), &page);
    const size_t pageBytes = kWorldMoneyPageOffers * sizeof(sWorldMoneyOffer);
    if (stored && (page < 0 || page >= 10 || size < pageBytes + 4)) __builtin_trap();
    const sWorldMoneyOffer empty{};
    for (SI32 i = 0; i < kWorldMoneyOfferCount; ++i) {
        const bool inPage = stored && i / kWorldMoneyPageOffers == page;
        const void* expected =
            inPage ? body + (i % kWorldMoneyPageOffers) * sizeof(sWorldMoneyOffer) : static_cast<const void*>(&empty);
        if (std::memcmp(&table[i], expected, sizeof(sWorldMoneyOffer)) != 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 14)) return 0;
    if (data[0] % 2 == 0) CheckOrders(data + 1, size - 1);
    else CheckOffers(data + 1, size - 1);
    return 0;
}
