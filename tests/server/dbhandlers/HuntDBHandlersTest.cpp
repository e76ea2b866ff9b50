// The hunting grounds' answers: monster entries set and cleared, dolls moved between the chief's
// inventory and the storage with the error file's lines, and the storage list.
#include <gtest/gtest.h>

#include "common/items/cltItemInfo.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Record;

// Sends the hunting-ground answers to a server with one chief online and compares the monster
// entries, the doll storage, the chief's inventory slot and the error file. Head writes the fields
// the 17xx answers on monsters and moves share, Move adds the two sides of a doll's move, and Db
// delivers the record. Hunt and Slot read the state back, while Lines reads the log, which grows
// over a whole test and is therefore compared once at its end.
class HuntDB : public dbtest::StructureDBTest {
protected:
    // The value set on 500 and 501 makes them dolls. Item 600 is left without it on purpose, as
    // the item that exists but may not be moved as a doll.
    void SetUp() override {
        StructureDBTest::SetUp();
        cltItemManager* items = testsupport::AddGiftItems(server.get(), {500, 501, 600});
        items->GetItemInfo(500)->siUseValue8 = 1;
        items->GetItemInfo(501)->siUseValue8 = 1;
    }
    cltHuntPart& Hunt() { return *static_cast<cltHuntUnit*>(hunts->GetUnit(kVillage))->Hunt(); }
    // Result 1, person 500, character 4 and the village. The tests put the chief online with the
    // same two ids, otherwise the answer would not find him.
    static Record Head(UI16 type, size_t size) {
        return Record(type, size).Put<SI32>(8, 1).Put<SI32>(12, 500).Put<SI32>(16, 4).Put<SI32>(20, kVillage);
    }
    // 1705 (inventory slot, its unique and count now, storage entry, unique, count) or 1707 (the
    // storage side first).
    static Record Move(UI16 type, SI16 a, SI16 aUnique, SI16 aCount, SI16 b, SI16 bUnique, SI16 bCount) {
        return Head(type, 36).Put<SI16>(24, a).Put<SI16>(26, aUnique).Put<SI16>(28, aCount).Put<SI16>(30, b).Put<SI16>(32, bUnique).Put<SI16>(34, bCount);
    }
    static std::vector<std::string> Lines() { return LogLines("HuntError.txt"); }
    cltItem& Slot(servertest::OnlinePerson& p, SI32 slot) { return p.character.GetPersonInfo()->clCharItem.clItem[slot]; }
};

// Entry 3 is set and then cleared, and the chief is told each time. The bad answers come last,
// when the table is empty, so a single loop can show that none of them wrote anything.
TEST_F(HuntDB, AMonsterEntryIsSetToldAndCleared) {
    servertest::OnlinePerson& chief = Online(4, 500);
    Db(Head(1701, 32).Put<SI16>(24, 3).Put<SI16>(26, 77).Put<SI16>(28, 5).Put<UI16>(30, 40));
    EXPECT_EQ(Hunt().clMonster[3].siKind, 77);
    EXPECT_EQ(Hunt().clMonster[3].siLevel, 40);
    auto sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1902}));
    EXPECT_EQ(sent[0].size(), 21u);
    // The kind is 8 bytes into the body, after the 5-byte packet header.
    EXPECT_EQ(At<SI32>(sent[0], 5 + 8), 77);
    Db(Head(1703, 28).Put<SI16>(24, 3));
    EXPECT_EQ(Hunt().clMonster[3].siKind, 0);
    sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1904}));
    EXPECT_EQ(sent[0].size(), 13u);
    // an entry out of range changes nothing
    Db(Head(1701, 32).Put<SI16>(24, 10).Put<SI16>(26, 77));
    Db(Head(1701, 32).Put<SI16>(24, -1).Put<SI16>(26, 77));
    Db(Head(1701, 32).Put<SI16>(24, 3).Put<SI16>(26, 77).Put<UI16>(30, 40000));  // a level the table cannot keep
    for (const sHuntMonster& m : Hunt().clMonster) EXPECT_EQ(m.siKind, 0);
}

// Two of the refused moves write a line, for inventory slot 10 and for storage entry 10, while a
// storage count of 0 is refused silently.
TEST_F(HuntDB, PuttingADollIntoTheStorageChecksItsSlotEntryAndUnique) {
    servertest::OnlinePerson& chief = Online(4, 500);
    Slot(chief, 20) = dbtest::Item(500, 9);
    Db(Move(1705, 10, 500, 3, 2, 500, 6));
    Db(Move(1705, 20, 500, 3, 10, 500, 6));
    Db(Move(1705, 20, 500, 3, 2, 500, 0));
    EXPECT_EQ(Hunt().clDoll[2].siItemUnique, 0);
    EXPECT_EQ(Slot(chief, 20).siUnique, 500);
    EXPECT_TRUE(chief.TakeSent().empty());

    Db(Move(1705, 20, 501, 3, 2, 501, 6));
    EXPECT_EQ(Hunt().clDoll[2].siItemUnique, 501);
    EXPECT_EQ(Hunt().clDoll[2].siCount, 6);
    EXPECT_EQ(Slot(chief, 20).siUnique, 501);
    EXPECT_EQ(Slot(chief, 20).GetItemNum(), 3);
    const auto sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1906}));
    EXPECT_EQ(sent[0].size(), 105u);
    // a count of 0 empties the slot
    Db(Move(1705, 20, 501, 0, 2, 501, 9));
    EXPECT_TRUE(Slot(chief, 20).IsEmpty());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"1 InventoryItem Index = 10", "2 Hunt Storage Item Index = 10",
                                                 "3 Item Unique Wrong = 500, 501"}));
}

// The same checks run with the storage side first, and the numbers 4 to 6 in the log tell this
// direction from 1 to 3 of the other. The refused item 600 leaves no line.
TEST_F(HuntDB, TakingADollOutNeedsADollItemAndLogsItsOwnLines) {
    servertest::OnlinePerson& chief = Online(4, 500);
    Hunt().clDoll[1] = {500, 8};
    Slot(chief, 30) = dbtest::Item(501, 1);
    Db(Move(1707, 10, 500, 2, 30, 500, 6));
    Db(Move(1707, 1, 500, 2, 12, 500, 6));
    Db(Move(1707, 1, 600, 2, 30, 600, 6));  // 600 names no kind
    EXPECT_EQ(Hunt().clDoll[1].siCount, 8);
    EXPECT_TRUE(chief.TakeSent().empty());

    Db(Move(1707, 1, 500, 0, 30, 500, 6));
    EXPECT_EQ(Hunt().clDoll[1].siItemUnique, 0);
    EXPECT_EQ(Slot(chief, 30).siUnique, 500);
    EXPECT_EQ(Slot(chief, 30).GetItemNum(), 6);
    EXPECT_EQ(dbtest::Types(chief.TakeSent()), (std::vector<UI16>{1908}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{"4 Hunt Storage Item Index = 10", "5 InventoryItem Index = 12",
                                                 "6 Item Unique Wrong = 501, 500"}));
}

TEST_F(HuntDB, TheStorageListAndASingleEntryAreStored) {
    // Entry 1 needs monsters of its own, because an empty storage place is stored only when they
    // outnumber its count: here 4 against 2.
    Hunt().clMonster[1].siCount = 4;
    Record list = Record(1709, 76).Put<SI32>(8, 1).Put<SI32>(12, kVillage);
    // The list is three arrays of ten 16-bit values: uniques from 16, storage places from 36 and
    // counts from 56. Entry i starts out naming place i, and the lines below change single
    // entries.
    for (SI16 i = 0; i < 10; ++i) list.Put<SI16>(36 + 2 * i, i);
    list.Put<SI16>(16, 500).Put<SI16>(56, 7);      // entry 0: a doll
    list.Put<SI16>(18, 0).Put<SI16>(58, 2);        // entry 1: empty, its monsters need more than 2
    list.Put<SI16>(20 + 0, 0).Put<SI16>(36 + 4, 12);  // entry 2 names no storage place
    // Entry 3 of the list stays at unique 0 and count 0, and no monsters need the place, so this
    // doll must survive the list.
    Hunt().clDoll[3] = {600, 1};
    Db(list);
    EXPECT_EQ(Hunt().clDoll[0].siItemUnique, 500);
    EXPECT_EQ(Hunt().clDoll[0].siCount, 7);
    EXPECT_EQ(Hunt().clDoll[1].siCount, 2);
    EXPECT_EQ(Hunt().clDoll[3].siItemUnique, 600);  // empty and not needed: kept as it was
    // A single entry names its place at 16, and 9 is the last of the ten.
    Db(Record(1711, 24).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI16>(16, 9).Put<SI16>(18, 501).Put<SI16>(20, 3));
    EXPECT_EQ(Hunt().clDoll[9].siItemUnique, 501);
    Db(Record(1711, 24).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI16>(16, 10).Put<SI16>(18, 501).Put<SI16>(20, 3));
}

// Each record is one byte below the size its type needs, and that size is passed on as the
// expected one.
TEST_F(HuntDB, ShortRecordsAreDropped) {
    const std::pair<UI16, size_t> sizes[] = {{1701, 32}, {1703, 28}, {1705, 36}, {1707, 36}, {1709, 76}, {1711, 24}};
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1), size);
}

}  // namespace
