/*
 * Clears, copies and compares market orders, looks them up in the order array, and takes received
 * pages of orders and money offers into their tables. Both page functions hand the body to PageOf,
 * which reads the page number behind the records and checks it, and they copy the records only
 * when it accepts. The caller gets the page number even for a refused page, or -1 when the body
 * was null or too short to hold one.
 */
#include "common/records/TradeServerRecords.h"

#include <cstring>

#include "NLib/NLog.h"

void cltTradeServerOrder::Clear() {
    std::memset(szAccountID, 0, sizeof szAccountID);
    std::memset(szCharName, 0, sizeof szCharName);
    siPersonID = 0;
    siCountry = 0;
    clitem.Clear();
    siIndex = 0;
    std::memset(szNation, 0, sizeof szNation);
    siServerNumber = 0;
}

void cltTradeServerOrder::Set(const cltTradeServerOrder& other) {
    // memcpy must not be given overlapping ranges, so a copy onto itself ends here.
    if (this == &other) return;
    // One copy of 40 bytes covers both names, which depends on szCharName lying directly behind
    // szAccountID.
    std::memcpy(szAccountID, other.szAccountID, sizeof szAccountID + sizeof szCharName);
    siPersonID = other.siPersonID;
    siCountry = other.siCountry;
    clitem.Set(other.clitem);
    siIndex = other.siIndex;
    std::memcpy(szNation, other.szNation, sizeof szNation);
    siServerNumber = other.siServerNumber;
}

namespace {
// Ends at the first shared zero or after size bytes, so leftovers behind a terminator do not count
// and a full field needs none.
bool SameText(const char* a, const char* b, size_t size) { return std::strncmp(a, b, size) == 0; }
}  // namespace

bool cltTradeServerOrder::IsSame(const cltTradeServerOrder& other) const {
    const cltTradeServerItem& a = clitem;
    const cltTradeServerItem& b = other.clitem;
    // The first 16 of the 24 value bytes are compared as text: 5, 0, 7 equals 5, 0, 9 because the
    // comparison ends at the zero.
    const char* va = reinterpret_cast<const char*>(a.uiValues);
    const char* vb = reinterpret_cast<const char*>(b.uiValues);
    return SameText(szAccountID, other.szAccountID, sizeof szAccountID) &&
           SameText(szCharName, other.szCharName, sizeof szCharName) && siCountry == other.siCountry &&
           siPersonID == other.siPersonID && siIndex == other.siIndex && a.siCount == b.siCount &&
           a.siValue16 == b.siValue16 && a.siPrice == b.siPrice && a.siRank == b.siRank &&
           a.uiRareGrade == b.uiRareGrade && a.siValue8 == b.siValue8 && a.siUnique == b.siUnique &&
           SameText(va, vb, 16) && SameText(szNation, other.szNation, sizeof szNation) &&
           siServerNumber == other.siServerNumber;
}

cltTradeServerOrderArray::cltTradeServerOrderArray() {
    ClearAll();
    for (cltTradeServerOrder& o : clOrder) o.Clear();
}

cltTradeServerOrder* cltTradeServerOrderArray::Get(SI32 n) {
    if (n >= 0 && n < kOrders) return &clOrder[n];
    ReportError("cltTradeServerOrderArray", "order position %d out of range", n);
    // Every out-of-range call returns this same order, so a later one wipes what was written
    // through an earlier pointer.
    ZeroRecord(&clScratch);
    return &clScratch;
}

cltTradeServerOrder* cltTradeServerOrderArray::FindByIndex(SI32 index) {
    for (cltTradeServerOrder& o : clOrder)
        if (o.siIndex == index) return &o;
    return nullptr;
}

void cltTradeServerOrderArray::ClearAll() {
    for (cltTradeServerOrder& o : clOrder) ZeroRecord(&o);
}

// values must point to 24 bytes or be null, which zeroes the field.
void cltTradeServerSellInfo::Set(SI64 price, SI32 index, SI16 unique, SI16 count, SI16 value8, SI16 value16,
                                 SI16 rank, UI8 rareGrade, const UI8* values) {
    siPrice = price;
    siIndex = index;
    siUnique = unique;
    siCount = count;
    siValue8 = value8;
    siValue16 = value16;
    siRank = rank;
    uiRareGrade = rareGrade;
    if (values)
        std::memcpy(uiValues, values, sizeof uiValues);
    else
        std::memset(uiValues, 0, sizeof uiValues);
}

void sWorldMoneyOffer::Set(SI32 amountLow, SI32 amountHigh, SI32 priceLow, SI32 priceHigh, SI32 personId, SI32 last) {
    auto join = [](SI32 low, SI32 high) {
        // low goes through UI32 so that its sign does not spread over the high half: low -1 with
        // high 1 gives 8,589,934,591.
        return static_cast<SI64>((static_cast<UI64>(static_cast<UI32>(high)) << 32) | static_cast<UI32>(low));
    };
    siAmount = join(amountLow, amountHigh);
    siPrice = join(priceLow, priceHigh);
    siPersonID = personId;
    siReserved = last;
}

namespace {

// The page number after the records, and whether the page's records fit the table.
bool PageOf(const UI8* body, UI32 size, UI32 recordBytes, SI32 perPage, SI32 tableSize, SI32* page) {
    SI32 number = -1;
    // memcpy is used because the number may lie unaligned in the body. Bytes after it are ignored.
    if (body && size >= recordBytes + sizeof number) std::memcpy(&number, body + recordBytes, sizeof number);
    if (page) *page = number;
    if (!body || size < recordBytes + sizeof number) return false;
    // Keeps the callers' table index in range: 1,500 orders at 50 a page allow pages 0 to 29, and
    // page 29 fills positions 1,450 to 1,499.
    return number >= 0 && number < tableSize / perPage;
}

}  // namespace

bool cltTradeServerOrderArray::StorePage(const UI8* body, UI32 size, SI32* page) {
    constexpr UI32 bytes = kTradeServerPageOrders * sizeof(cltTradeServerOrder);
    SI32 number = -1;
    const bool fits = PageOf(body, size, bytes, kTradeServerPageOrders, kOrders, &number);
    if (page) *page = number;
    if (!fits) return false;
    std::memcpy(static_cast<void*>(&clOrder[number * kTradeServerPageOrders]), body, bytes);
    return true;
}

// table must have room for kWorldMoneyOfferCount entries, since the page number is checked against
// that count. A null table is refused, but the page number is still reported.
bool StoreWorldMoneyOfferPage(sWorldMoneyOffer* table, const UI8* body, UI32 size, SI32* page) {
    constexpr UI32 bytes = kWorldMoneyPageOffers * sizeof(sWorldMoneyOffer);
    SI32 number = -1;
    const bool fits = PageOf(body, size, bytes, kWorldMoneyPageOffers, kWorldMoneyOfferCount, &number);
    if (page) *page = number;
    if (!fits || !table) return false;
    std::memcpy(static_cast<void*>(&table[number * kWorldMoneyPageOffers]), body, bytes);
    return true;
}
