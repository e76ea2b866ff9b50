/*
 * Checks the records of the trade server: the byte layout of an order, how orders and sell infos
 * are copied and cleared, lookup in the order array, and sorting by unit price. Layout tests
 * compare raw memory at fixed offsets, so moving or resizing a field breaks them on purpose. The
 * array tests tell two kinds of miss apart: Get hands out a scratch order for a bad position,
 * while FindByIndex returns null.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/records/TradeServerRecords.h"

namespace {

// Sets what the sort needs. The index serves as the order's identity, by which its place can be
// followed afterwards.
cltTradeServerOrder MakeOrder(SI32 index, SI16 count, SI64 price) {
    cltTradeServerOrder o;
    o.siIndex = index;
    o.clitem.siUnique = 100;
    o.clitem.siCount = count;
    o.clitem.siPrice = price;
    return o;
}

}  // namespace

// The order as it travels: byte positions of a hand-made record.
TEST(TradeServerRecords, OrderWireBytes) {
    cltTradeServerOrder o;
    std::strcpy(o.szAccountID, "acct");
    std::strcpy(o.szCharName, "seller");
    // Each byte of this number differs, so a wrong byte order or offset shows in the comparison.
    o.siPersonID = 0x01020304;
    o.siCountry = 2;
    o.clitem.siUnique = 0x1234;
    o.clitem.siCount = 3;
    o.clitem.siPrice = 0x0102030405060708LL;
    o.clitem.uiRareGrade = 5;
    o.clitem.uiValues[0] = 0xAA;
    o.siIndex = 1499;
    std::strcpy(o.szNation, "jpn");
    o.siServerNumber = 7;

    UI8 b[120];
    std::memcpy(b, &o, sizeof b);
    EXPECT_EQ(std::memcmp(b, "acct\0", 5), 0);
    EXPECT_EQ(std::memcmp(b + 20, "seller\0", 7), 0);
    // From offset 40: the person ID low byte first, the country up to offset 48, then the item's
    // unique at 48 and its count at 50.
    const UI8 person[] = {0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x00, 0x00, 0x34, 0x12, 0x03, 0x00};
    EXPECT_EQ(std::memcmp(b + 40, person, sizeof person), 0);
    // The price fills offsets 64 to 71, the rare grade is at 72 and the first of the values at 73.
    const UI8 price[] = {0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x05, 0xAA};
    EXPECT_EQ(std::memcmp(b + 64, price, sizeof price), 0);
    // 1499 is 0x05DB, stored as DB 05 at offset 104. The nation follows at 108 and the server
    // number at 112.
    const UI8 tail[] = {0xDB, 0x05, 0, 0, 'j', 'p', 'n', 0, 7, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(b + 104, tail, sizeof tail), 0);
}

TEST(TradeServerRecords, SetCopiesReservedItemBytesButNotPadding) {
    cltTradeServerOrder src = MakeOrder(42, 2, 500);
    std::strcpy(src.szCharName, "name");
    std::strcpy(src.szNation, "eng");
    src.siServerNumber = 3;
    // Reserved item bytes and padding get different fills. A Set that copied the whole memory
    // block would carry 0xEE into dst, and one that skipped the reserved bytes would lose 0x5A.
    std::memset(src.clitem.uiReserved, 0x5A, sizeof src.clitem.uiReserved);
    std::memset(src.uiPad1, 0xEE, sizeof src.uiPad1);
    std::memset(src.uiPad2, 0xEE, sizeof src.uiPad2);

    cltTradeServerOrder dst;
    dst.Set(src);
    EXPECT_STREQ(dst.szCharName, "name");
    EXPECT_STREQ(dst.szNation, "eng");
    EXPECT_EQ(dst.siServerNumber, 3);
    EXPECT_EQ(dst.siIndex, 42);
    for (UI8 r : dst.clitem.uiReserved) EXPECT_EQ(r, 0x5A);
    for (UI8 p : dst.uiPad1) EXPECT_EQ(p, 0);
    for (UI8 p : dst.uiPad2) EXPECT_EQ(p, 0);

    dst.Clear();
    EXPECT_EQ(dst.clitem.siUnique, 0);
    EXPECT_EQ(dst.clitem.uiReserved[0], 0);
    EXPECT_EQ(dst.szCharName[0], 0);
}

TEST(TradeServerRecords, SellInfoSetAndNullValues) {
    cltTradeServerSellInfo info;
    // The fill makes skipped fields visible: with a null values pointer Set has to write zeros
    // over the 0x77 bytes.
    std::memset(&info, 0x77, sizeof info);
    info.Set(900, 12, 5000, 1, 3, 4, 250, 2, nullptr);
    EXPECT_EQ(info.siPrice, 900);
    EXPECT_EQ(info.siIndex, 12);
    EXPECT_EQ(info.siUnique, 5000);
    EXPECT_EQ(info.siRank, 250);
    EXPECT_EQ(info.uiRareGrade, 2);
    for (UI8 v : info.uiValues) EXPECT_EQ(v, 0);

    UI8 values[24];
    for (int i = 0; i < 24; ++i) values[i] = static_cast<UI8>(i + 1);
    info.Set(1, 2, 3, 4, 5, 6, 7, 0, values);
    EXPECT_EQ(std::memcmp(info.uiValues, values, sizeof values), 0);
    info.Clear();
    // Comparing one run of 47 bytes also covers any gap between the fields.
    const UI8 zero[47] = {};
    EXPECT_EQ(std::memcmp(&info, zero, sizeof zero), 0);
}

TEST(TradeServerRecords, ArrayGetAndFindByIndex) {
    auto orders = std::make_unique<cltTradeServerOrderArray>();
    // Every order starts with index 0, so index 0 finds position 0, live or empty.
    EXPECT_EQ(orders->FindByIndex(0), orders->Get(0));
    orders->Get(0)->siIndex = 5;
    orders->Get(1499)->siIndex = 77;
    EXPECT_EQ(orders->FindByIndex(77), orders->Get(1499));
    // Position 0 now has index 5, so the search from the front stops at position 1, the first one
    // still holding 0.
    EXPECT_EQ(orders->FindByIndex(0), orders->Get(1));
    EXPECT_EQ(orders->FindByIndex(-3), nullptr);

    // Valid positions are 0 to 1499. Outside them Get returns a scratch order instead of null, so
    // callers may write to it, but what they write is gone at the next such call.
    for (SI32 bad : {1500, -1}) {
        cltTradeServerOrder* scratch = orders->Get(bad);
        ASSERT_NE(scratch, nullptr);
        EXPECT_EQ(scratch->siIndex, 0);
        scratch->siIndex = 77;
        scratch->clitem.siPrice = 9;
        EXPECT_EQ(orders->Get(bad)->siIndex, 0) << "zeroed again on every call";
    }
    // The scratch order was given index 77 too, yet the search still answers with position 1499,
    // since scratch is not part of the array.
    EXPECT_EQ(orders->FindByIndex(77), orders->Get(1499));

    orders->ClearAll();
    EXPECT_EQ(orders->Get(1499)->siIndex, 0);
}

TEST(TradeServerRecords, UnitPriceSortTreatsCountZeroAsOne) {
    std::vector<cltTradeServerOrder> list = {MakeOrder(1, 10, 1000), MakeOrder(2, 0, 50), MakeOrder(3, 1, 60),
                                             MakeOrder(4, 2, 20), MakeOrder(5, -1, 200)};
    // A count of 0 or -1 is taken as 1, which avoids a division by zero and a negative unit price.
    EXPECT_EQ(list[1].GetUnitPrice(), 50);
    EXPECT_EQ(list[4].GetUnitPrice(), 200);
    // The unit prices are 1000 / 10 = 100, 50, 60, 20 / 2 = 10 and 200, which sorts the indexes as
    // 4, 2, 3, 1, 5. Sorting by full price would put order 1 last.
    std::sort(list.begin(), list.end(), TradeServerUnitPriceLess);
    std::vector<SI32> got;
    for (const cltTradeServerOrder& o : list) got.push_back(o.siIndex);
    EXPECT_EQ(got, (std::vector<SI32>{4, 2, 3, 1, 5}));
}
