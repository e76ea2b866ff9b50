/*
 * Checks that the post office keeps item parcels while its dialog is open and finds their items
 * again by parcel id, using raw parcel records and a fake client core.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/systems/cltPostOfficeManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/TestMainObject.h"
#include "common/records/DialogIndexStructures.h"

namespace {

// An item parcel of 116 bytes: id, sender, the item, stamp.
void ItemParcel(UI8* record, SI32 id, SI16 unique) {
    std::memset(record, 0, cltPostOfficeManager::kItemParcelSize);
    std::memcpy(record, &id, 4);
    std::memcpy(record + 8, "Ann", 3);
    cltItem item{};
    item.siUnique = unique;
    item.siItemNum = 1;
    std::memcpy(record + 28, &item, sizeof item);
}

class PostOfficeTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetErrorEcho(false); }
    void TearDown() override { platform::TakeRecordedErrors(); }
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    testsupport::FakeClientCore core;
    cltPostOfficeManager post{nullptr, PROGRAMMODE_CLIENT, RANKTYPE_POSTOFFICE, ""};
    bool open = true;
};

TEST_F(PostOfficeTest, KeptItemParcelsAreFoundByTheirIdOnlyWhileListed) {
    // The lambda reads the fixture's open flag at each call, so changing the flag later closes the
    // dialog.
    core.hasDialog = [this](SI32 index) { return open && index == DLG_POSTOFFICE; };
    UI8 record[cltPostOfficeManager::kItemParcelSize];
    ItemParcel(record, 0x50007, 444);
    ASSERT_TRUE(post.AddItemParcel(record));
    // The key keeps the low 16 bits of the parcel id, 7, and has 0x10000 in place of the upper
    // part. That is why the lookup below uses 7 and the removal uses 0x10007.
    EXPECT_EQ(post.clEntry[0].siKey, 0x10007);
    ItemParcel(record, 8, 0);  // a parcel whose item is gone
    ASSERT_TRUE(post.AddItemParcel(record));
    const cltItem* found = post.FindParcelItem(7);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->siUnique, 444);
    // Parcel 8 was added, but its item has unique 0 and so counts as none.
    EXPECT_EQ(post.FindParcelItem(8), nullptr);
    EXPECT_EQ(post.FindParcelItem(9), nullptr);

    open = false;
    ItemParcel(record, 10, 445);
    EXPECT_FALSE(post.AddItemParcel(record));
    EXPECT_EQ(post.FindParcelItem(10), nullptr);
    post.bReceived[0] = true;
    post.RemoveEntry(0x10007);
    EXPECT_EQ(post.FindParcelItem(7), nullptr);
}

}  // namespace
