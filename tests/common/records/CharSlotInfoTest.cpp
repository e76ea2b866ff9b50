// The 2,168-byte character-slot record against a hand-made byte image.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/records/CharSlotInfo.h"

namespace {

// Copies through memcpy, so the offset needs no alignment. The bytes are laid down in the order of
// the machine running the test.
void Put16(std::vector<UI8>& b, size_t at, UI16 v) { std::memcpy(b.data() + at, &v, 2); }

TEST(CharSlotInfo, FieldsSitWhereTheWireRecordHasThem) {
    std::vector<UI8> bytes(2168, 0);
    bytes[24] = 2;                        // slot index
    Put16(bytes, 26, 17);                 // kind
    std::memcpy(bytes.data() + 80, "Hero", 5);
    Put16(bytes, 852, 45);                // level
    // Items are 84 bytes each from offset 888. Index 14 starts at 2064, and its end, 2148, is
    // where the deletion time begins.
    Put16(bytes, 888 + 84 * 14, 5010);    // unique of the last equipped item
    Put16(bytes, 2148, 2024);             // deletion requested in 2024
    sCharSlotInfo info;
    // Overlays the whole image on the record, which requires the record to be 2,168 bytes long; a
    // field that moved would read a zero or a neighbour's value.
    std::memcpy(static_cast<void*>(&info), bytes.data(), bytes.size());
    EXPECT_EQ(info.GetSlotIndex(), 2);
    EXPECT_EQ(info.clBI.GetKind(), 17);
    EXPECT_FALSE(info.IsEmpty());
    EXPECT_STREQ(info.clBI.GetName(), "Hero");
    EXPECT_EQ(info.clIP.GetLevel(), 45);
    EXPECT_EQ(info.clCharItem[14].siUnique, 5010);
    EXPECT_EQ(info.stDelTime.wYear, 2024);
}

TEST(CharSlotInfo, ANewRecordIsAnEmptySlotWithANewPerson) {
    sCharSlotInfo info;
    EXPECT_TRUE(info.IsEmpty());
    EXPECT_STREQ(info.clBI.GetName(), "NOPERSONNAME");
    EXPECT_EQ(info.stDelTime.wYear, 0);
    // An empty slot still holds item objects, each of them empty.
    for (const cltItem& item : info.clCharItem) EXPECT_TRUE(item.IsEmpty());
}

}  // namespace
