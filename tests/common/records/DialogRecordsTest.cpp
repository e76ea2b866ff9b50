// The request bodies and the item view that the trade, item-mall and inventory dialogs use: a
// missing item leaves zeros, out-of-range box indexes give an empty item, and the three messages
// come out byte for byte as a hand-made fixture says.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NLib/NPacket.h"
#include "common/records/DialogRecords.h"

namespace {

// An item whose bytes read 1, 2, ... 84, so every misplaced byte shows.
cltItem FixtureItem() {
    // The bytes are laid out in an array first and then copied over the whole object, so the
    // fixture does not depend on field names or their order. The values stop at 84, so they fit a
    // byte, and none is 0, so a byte that was dropped and left at zero shows as well.
    UI8 bytes[sizeof(cltItem)];
    for (size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<UI8>(i + 1);
    cltItem item;
    std::memcpy(static_cast<void*>(&item), bytes, sizeof item);
    return item;
}

// Must count exactly as FixtureItem does: it is the expected wire form of that item.
std::vector<UI8> ItemBytes() {
    std::vector<UI8> out;
    for (size_t i = 0; i < sizeof(cltItem); ++i) out.push_back(static_cast<UI8>(i + 1));
    return out;
}

// Reads the raw bytes of the object, so padding and reserved bytes must be zero too, not just the
// named fields.
template <class T>
bool AllZero(const T& record) {
    const auto* p = reinterpret_cast<const UI8*>(&record);
    for (size_t i = 0; i < sizeof record; ++i)
        if (p[i] != 0) return false;
    return true;
}

// GetSize covers the header as well as the body, so the result is the whole message from its first
// byte.
template <class T>
std::vector<UI8> Sent(UI16 type, const T& body) {
    cltMsg msg(type, sizeof body, &body);
    return std::vector<UI8>(msg.Bytes(), msg.Bytes() + msg.GetSize());
}

std::vector<UI8> Concat(std::initializer_list<std::vector<UI8>> parts) {
    std::vector<UI8> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(DialogRecords, ANullItemLeavesAZeroItemInEveryRequestOverWhatWasThere) {
    sRepairPriceRequest price;
    // The 0xAB fill stands for old contents: a byte that Set forgets to write stays 0xAB and fails
    // the check.
    std::memset(static_cast<void*>(&price), 0xAB, sizeof price);
    price.Set(nullptr);
    EXPECT_TRUE(AllZero(price));

    sRepairRequest repair;
    std::memset(static_cast<void*>(&repair), 0xAB, sizeof repair);
    repair.Set(7, 3, nullptr);
    EXPECT_EQ(repair.siNPC, 7);
    EXPECT_EQ(repair.siSlot, 3);
    EXPECT_TRUE(AllZero(repair.clItem));
    // The OR of the two pad bytes is 0 only when both are 0.
    EXPECT_EQ(repair.uiPad[0] | repair.uiPad[1], 0);

    sItemMallItemRequest mall;
    std::memset(static_cast<void*>(&mall), 0xAB, sizeof mall);
    mall.Set(1, 2, nullptr, {3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(AllZero(mall.clItem));
    EXPECT_EQ(mall.siValue[5], 8);
}

TEST(DialogRecords, TheBoxItemOutsideZeroToSevenIsAllZero) {
    cltItemMallBox box;
    std::memset(static_cast<void*>(&box), 0, sizeof box);
    box.clItem[7] = FixtureItem();
    // 8 is the first index past the eight items. Since out starts as a full item, a call that
    // returned early without clearing it would fail.
    for (SI32 i : {8, -1, 100}) {
        cltItem out = FixtureItem();
        GetEightItemListItem(&box, &out, i);
        EXPECT_TRUE(AllZero(out)) << i;
    }
    cltItem out;
    GetEightItemListItem(&box, &out, 7);
    EXPECT_EQ(std::memcmp(&out, &box.clItem[7], sizeof out), 0);
    out = FixtureItem();
    // Index 0 is valid here, so the zeros come from the null box alone.
    GetEightItemListItem(nullptr, &out, 0);
    EXPECT_TRUE(AllZero(out));
}

TEST(DialogRecords, TheThreeRequestsMatchTheirBytes) {
    const cltItem item = FixtureItem();

    sRepairPriceRequest price;
    price.Set(&item);
    // The leading 89 is 5 header bytes plus the 84 of the item, and 312 is 0x0138, sent low byte
    // first.
    EXPECT_EQ(Sent(312, price), Concat({{89, 0, 0, 0x38, 0x01}, ItemBytes()}));

    sRepairRequest repair;
    repair.Set(0x01020304, 79, &item);
    // 97 is 5 + 8 + 84; the slot and its two pad bytes together fill the second group of four.
    EXPECT_EQ(Sent(314, repair), Concat({{97, 0, 0, 0x3A, 0x01}, {4, 3, 2, 1, 79, 0, 0, 0}, ItemBytes()}));

    sItemMallItemRequest mall;
    cltItemMallBox box;
    std::memset(static_cast<void*>(&box), 0, sizeof box);
    box.clItem[2] = item;
    cltItem copy;
    GetEightItemListItem(&box, &copy, 2);
    mall.Set(-1, 2, &copy, {1, -2, 300, 0, 5, 32767});
    // 109 is 5 + 8 + 84 + 12, the last part being six values of two bytes: -2 goes out as FE FF
    // and 300 as 2C 01.
    EXPECT_EQ(Sent(6804, mall),
              Concat({{109, 0, 0, 0x94, 0x1A}, {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0}, ItemBytes(),
                      {1, 0, 0xFE, 0xFF, 0x2C, 0x01, 0, 0, 5, 0, 0xFF, 0x7F}}));
}

TEST(DialogRecords, TheItemViewStartsAndClearsToZeros) {
    sInventoryItemView view;
    EXPECT_TRUE(AllZero(view));
    // Entries past the first are dirtied in three different arrays, so a Clear that reached only
    // the start of each would fail.
    view.clSecond[24] = FixtureItem();
    view.siSecondValue[3] = 9;
    view.clFourth[3] = FixtureItem();
    view.Clear();
    EXPECT_TRUE(AllZero(view));
}

}  // namespace
