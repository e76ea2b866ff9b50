/*
 * Checks how a mine list text becomes records and how the game then asks about them. MineFile puts
 * the heading before the record lines, LoadBuffer or the constructor parses the text, and the
 * lookups, draws and item list read the stored records. The last test covers the separate list of
 * gather items.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltMineItemManager.h"
#include "platform/Random.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// Six heading lines, then the records.
std::string MineFile(const std::string& records) {
    // The blank second line is one of the six, so without it the first record would be taken for
    // heading.
    return "Mine list\n\nid i1 i2 i3 i4 i5 i6 i7 i8 i9 object\n-\n-\n-\n" + records;
}

// Ids and field objects rise by one per line while the nine items repeat. The CRLF ends must not
// spoil the last number.
std::string Lines(SI32 count, SI32 firstId) {
    std::string text;
    for (SI32 i = 0; i < count; ++i)
        text += std::to_string(firstId + i) + " 4000 4001 4002 4003 4004 4005 4006 4007 4008 " +
                std::to_string(500 + i) + "\r\n";
    return text;
}

TEST(MineItems, ALineMakesAMineWhoseItemsEndAtTheFirstZero) {
    cltMineItemManager mines;
    // The blank line between the records makes no mine, and a tab separates values as a space
    // does.
    const std::string text = MineFile("5 3000 3001 0 3002 0 0 0 0 0 77\n\n6\t3100 -1 3101 0 0 0 0 0 0 78\n");
    mines.LoadBuffer(text.data(), text.size());
    ASSERT_EQ(mines.GetCount(), 2);
    const cltMineItemInfo* five = mines.GetRecord(0);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->siMineID, 5);
    EXPECT_EQ(five->siItemUnique[0], 3000);
    EXPECT_EQ(five->siItemUnique[1], 3001);
    EXPECT_EQ(five->siItemUnique[2], 0);
    EXPECT_EQ(five->siItemUnique[3], 0);  // 3002 comes after the end
    EXPECT_EQ(five->siFieldObject, 77);
    EXPECT_EQ(mines.GetRecord(1)->siItemUnique[1], 0);  // a negative value ends the list too

    EXPECT_TRUE(mines.IsMineObject(77));
    EXPECT_FALSE(mines.IsMineObject(79));
    EXPECT_TRUE(mines.IsMineItem(3001));
    EXPECT_FALSE(mines.IsMineItem(3002));
    EXPECT_EQ(mines.GetFirstItem(6), 3100);
    EXPECT_EQ(mines.GetFirstItem(0), 0);
    EXPECT_EQ(mines.GetFirstItem(9), 0);
}

TEST(MineItems, DrawsPickByElevenInAHundredAndAnUnknownMineUsesTheFirstSlot) {
    cltMineItemManager mines;
    const std::string text = MineFile("5 3000 3001 0 0 0 0 0 0 0 77\n7 1 2 3 4 5 6 7 8 9 80\n");
    mines.LoadBuffer(text.data(), text.size());
    SI32 none = 0, second = 0;
    for (SI32 r = 0; r < 100; ++r) {
        const SI32 item = cltMineItemManager::ItemOfDraw(*mines.GetRecord(0), r);
        none += item == 0;
        second += item == 3001;
    }
    // Two items own 11 draws each, 22 together, and the other 78 fall on empty slots.
    EXPECT_EQ(none, 78);
    EXPECT_EQ(second, 11);
    SI32 ninth = 0;
    for (SI32 r = 0; r < 100; ++r) ninth += cltMineItemManager::ItemOfDraw(*mines.GetRecord(1), r) == 9;
    // Eight slots of 11 take the draws 0 to 87, which leaves 88 to 99 for the ninth.
    EXPECT_EQ(ninth, 12);

    // the draw is the game random number modulo 100; an unknown mine draws from the first record
    platform::ScriptGameRand({110, 211, 250, 388});
    // 110 becomes 10, slot 0. 211 becomes 11, slot 1. 250 becomes 50, slot 4, which is empty here.
    // 388 becomes 88, the ninth slot.
    EXPECT_EQ(mines.GetRandomItem(5), 3000);
    EXPECT_EQ(mines.GetRandomItem(5), 3001);
    EXPECT_EQ(mines.GetRandomItem(5), 0);
    EXPECT_EQ(mines.GetRandomItem(99), 0);  // the first record's ninth item, not mine 7's 9
    platform::ClearGameRandScript();

    cltMineItemManager empty;
    empty.Clear();
    EXPECT_EQ(empty.GetRandomItem(3), 0);
}

TEST(MineItems, The129thLineIsDroppedAndTheItemListStopsAt128Values) {
    cltMineItemManager mines;
    const std::string text = MineFile(Lines(129, 1));
    mines.LoadBuffer(text.data(), text.size());
    EXPECT_EQ(mines.GetCount(), 128);
    EXPECT_TRUE(mines.IsMineObject(500 + 127));
    EXPECT_FALSE(mines.IsMineObject(500 + 128));

    // The four extra places keep -7 unless something writes past the limit.
    SI16 list[MAX_MINE_ITEM_LIST + 4];
    for (SI16& v : list) v = -7;
    EXPECT_EQ(mines.ListAllItems(list), 128);
    EXPECT_EQ(list[0], 4000);
    // Repeated items are kept: index 127 is the second item of the fifteenth record, since 127 % 9
    // is 1, so 4001.
    EXPECT_EQ(list[127], 4000 + 127 % 9);
    EXPECT_EQ(list[128], -7);  // nothing past the list

    const std::string two = MineFile("1 10 0 0 0 0 0 0 0 0 5\n");
    mines.LoadBuffer(two.data(), two.size());
    // The second load replaces the 128 mines. Empty slots count as items here, and the rest of the
    // list is zeroed: index 9 still held 4000 from the first call.
    EXPECT_EQ(mines.ListAllItems(list), 9);
    EXPECT_EQ(list[0], 10);
    EXPECT_EQ(list[1], 0);
    EXPECT_EQ(list[9], 0);
}

TEST(MineItems, TheFileIsReadFromTheGameFolderAndAMissingOneLeavesNoMines) {
    testsupport::TempGameFolder dir;
    {
        cltMineItemManager none;
        EXPECT_EQ(none.GetCount(), 0);
    }
    // The constructor reads the file, so it has to be written before the next manager is made.
    testsupport::WriteGameFile(cltMineItemManager::kFile, MineFile("5 3000 0 0 0 0 0 0 0 0 77\n"));
    cltMineItemManager mines;
    EXPECT_EQ(mines.GetCount(), 1);
    EXPECT_TRUE(mines.IsMineObject(77));
}

TEST(MineItems, TheClientKnowsAMineByTheFieldObjectOfTheMainObjectsList) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT);
    // The hall is built before the list is installed, so HasMine has to look the list up when it
    // is called.
    cltCityHallManager hall(nullptr, PROGRAMMODE_CLIENT, 1, "");
    EXPECT_FALSE(hall.HasMine(77));  // no list
    auto* mines = main.Install(MainManagerMember<cltMineItemManager>(), new cltMineItemManager());
    const std::string text = MineFile("5 3000 0 0 0 0 0 0 0 0 77\n");
    mines->LoadBuffer(text.data(), text.size());
    EXPECT_TRUE(hall.HasMine(77));
    EXPECT_FALSE(hall.HasMine(78));
}

TEST(GatherItems, TheListHolds3600And3605To3665InStepsOfFive) {
    cltGatherItemList list;
    ASSERT_EQ(list.GetCount(), 14);
    EXPECT_EQ(list.GetItem(0), 3600);
    for (SI32 i = 1; i < 14; ++i) EXPECT_EQ(list.GetItem(i), 3600 + 5 * i);
    EXPECT_TRUE(list.Contains(3665));
    EXPECT_FALSE(list.Contains(3602));
    // 3670 would be the next step after the last value.
    EXPECT_FALSE(list.Contains(3670));
}

}  // namespace
