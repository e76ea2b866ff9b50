// The production answers: rent paid for land and mines with the work's pace, produced and caught
// items with their statistics, the rent times and several items at once.
#include <gtest/gtest.h>

#include "NLib/NStatistics.h"
#include "common/characters/cltRentList.h"
#include "common/protocol/DbMsg1500Gathering.h"
#include "common/systems/cltRentalManagers.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Record;

// Sends the production answers, types 1563 to 1573, as records filled by byte offset, and checks
// the village units' money, the person's inventory and rent list, the statistics and the messages
// that go out. SetUp puts a land unit and a mine unit into the same village together with the
// structure codes 130 and 160, which paid rent depends on. Worker brings person 500 online in
// character slot 4 with a rent list of its own; until a test calls it, the answers meet an absent
// person. TakeSent empties the queue, so each check sees what came since the last one.
class ProductionDB : public dbtest::StructureDBTest {
protected:
    static constexpr SI32 kPerson = 500;
    void SetUp() override {
        StructureDBTest::SetUp();
        lands = server->Install(MainManagerMember<cltLandManager>(), new cltLandManager(cm, PROGRAMMODE_SERVER, RANKTYPE_LAND, ""));
        mines = server->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MINE, ""));
        statistics = server->Install(MainManagerMember<NStatistics>(), new NStatistics());
        items = testsupport::AddGiftItems(server.get(), {500, 501});
        lands->MakeUnit(kVillage);
        mines->MakeUnit(kVillage);
        // Code 130 goes with the land rent of rank type 13 and code 160 with the mine rent of rank
        // type 16. The second argument is the place in the slots, by which a test later removes
        // code 130.
        villages->GetVillage(kVillage)->clStrSlots.Add(130, 0);
        villages->GetVillage(kVillage)->clStrSlots.Add(160, 1);
    }
    // Slot 4 is the number the records carry at offset 16, beside the person's id at 12. The rent
    // list has to exist before the answer arrives, as the paid time is written into it.
    servertest::OnlinePerson& Worker() {
        servertest::OnlinePerson& p = Online(4, kPerson);
        p.character.pclEventData = std::make_unique<cltRentList>();
        return p;
    }
    // The 300 at offset 24 is added to the unit's money, while the 4700 at 32 is the person's
    // balance after paying. Offset 40 names the item to be worked for and 44 the time up to which
    // the rent is paid.
    static Record Pay(SI32 result, SI16 rankType, SI16 village = kVillage) {
        return Record(1565, 48).Put<SI32>(8, result).Put<SI32>(12, kPerson).Put<SI32>(16, 4).Put<SI16>(20, village)
            .Put<SI16>(22, rankType).Put<SI64>(24, 300).Put<SI64>(32, 4700).Put<SI16>(40, 501).Put<SI32>(44, 100000);
    }
    SI64 Money(cltStrManager* m) { return m->GetStrUnit(kVillage)->clMoney.itMoney; }

    cltLandManager* lands = nullptr;
    cltMineManager* mines = nullptr;
    NStatistics* statistics = nullptr;
    cltItemManager* items = nullptr;
};

TEST_F(ProductionDB, PaidRentSetsTheUnitsMoneyThePersonsRentAndThePaceByThePriceLevel) {
    struct Case {
        SI64 priceLevel;
        SI16 rankType;
        SI32 interval;
    };
    // A price level of 3,000,000 shortens the interval by 20,000 against level 0, for both kinds.
    // A mine takes 20,000 longer than land at the same level.
    const Case cases[] = {{3000000, 13, 20000}, {3000000, 16, 40000}, {0, 13, 40000}, {0, 16, 60000}};
    servertest::OnlinePerson& worker = Worker();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rankType);
        server->siPriceLevel = c.priceLevel;
        // The cast gives the conditional a common type; pointers to two unrelated derived classes
        // have none by themselves.
        cltStrManager* unit = c.rankType == 13 ? static_cast<cltStrManager*>(lands) : mines;
        // Read anew in each round because the units keep their money: each is paid twice, so the
        // second time it goes from 300 to 600.
        const SI64 before = Money(unit);
        Db(Pay(1, c.rankType));
        EXPECT_EQ(Money(unit), before + 300);
        // The balance is replaced, not added to, and so stays 4700 through the four rounds.
        EXPECT_EQ(worker.character.GetPersonInfo()->clIP.siMoney, 4700);
        EXPECT_EQ(worker.character.pclEventData->GetPaidUntil(kVillage), 100000);
        EXPECT_EQ(worker.character.pclEventData->siCurrentVillage, kVillage);
        EXPECT_EQ(c.rankType == 13 ? worker.character.siFarmItem : worker.character.siMineItem, 501);
        auto sent = worker.TakeSent();
        ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1805, 1804}));
        EXPECT_EQ(sent[0].size(), 29u);
        EXPECT_EQ(sent[1].size(), 21u);
        EXPECT_EQ(At<SI16>(sent[1], 5), 501);
        EXPECT_EQ(At<SI16>(sent[1], 7), 10);  // skill level 0 + 10
        EXPECT_EQ(At<SI16>(sent[1], 9), c.rankType);
        EXPECT_EQ(At<SI32>(sent[1], 13), c.interval);
    }
}

TEST_F(ProductionDB, RentWithoutTheStructureCodeOrOfAnotherKindChangesNothingAndOnlyOddResultsAreLogged) {
    servertest::OnlinePerson& worker = Worker();
    villages->GetVillage(kVillage)->clStrSlots.Remove(0);  // no code 130 any more
    const size_t lines = LogLines("Agriculture.txt").size();
    // Five answers, each wrong in its own way: land rent without code 130, a rank type that is
    // neither land nor mine, village 100, result -1 and item 30001. Code 160 is still in place, so
    // the mine answers fail by their own values.
    Db(Pay(1, 13));
    Db(Pay(1, 14));
    Db(Pay(1, 16, 100));
    Db(Pay(-1, 16));
    Db(Pay(1, 16).Put<SI16>(40, 30001));
    EXPECT_EQ(Money(lands), 0);
    EXPECT_EQ(Money(mines), 0);
    EXPECT_TRUE(worker.TakeSent().empty());
    EXPECT_EQ(LogLines("Agriculture.txt").size(), lines);
    // Result 2 is the odd one: it moves no money either, but leaves one line in the log, where -1
    // left none.
    Db(Pay(2, 16));
    const auto after = LogLines("Agriculture.txt");
    ASSERT_EQ(after.size(), lines + 1);
    EXPECT_NE(after.back().find("DoMsg_DBMSG_REQUEST_AGRICULTUREPAYMONEYFORRENTLAND pclMsg->siResult = 2"), std::string::npos);
    EXPECT_EQ(Money(mines), 0);
}

TEST_F(ProductionDB, ProducedAndCaughtItemsAreCountedEvenForAnAbsentPerson) {
    // The number made, 3 at offset 22, differs from the item's own number 9. The statistics must
    // count the 3 and the inventory slot must show the 9.
    const auto produced = [](SI16 slot) {
        return Record(1563, 120).Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, 4).Put<SI16>(20, slot)
            .Put<SI16>(22, 3).Put(24, dbtest::Item(500, 9)).Put<SI32>(108, 77);
    };
    // The same idea with other places: slot at 104, number caught at 106, item at 108.
    const auto caught = [](SI16 slot) {
        return Record(1573, 208).Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, 4).Put<SI16>(104, slot)
            .Put<SI16>(106, 2).Put(108, dbtest::Item(501, 5));
    };
    // No one is online yet, so the counting must not depend on finding the person.
    Db(produced(20));
    Db(caught(21));
    EXPECT_EQ(statistics->GetValue("Item", 500, "ProductionNum"), 3);
    EXPECT_EQ(statistics->GetValue("Item", 501, "ProductionNum"), 2);
    servertest::OnlinePerson& worker = Worker();
    Db(produced(20));
    Db(caught(0));  // slot 0 stays as it is, the messages still go
    // Result 2 is neither counted nor announced, which the single 1802 message and the total below
    // confirm.
    Db(produced(20).Put<SI32>(8, 2));
    EXPECT_EQ(worker.character.GetPersonInfo()->clCharItem.clItem[20].GetItemNum(), 9);
    EXPECT_EQ(worker.character.GetPersonInfo()->clCharItem.clItem[0].siUnique, 0);
    auto sent = worker.TakeSent();
    std::vector<UI16> own;
    // Other messages may lie between these two kinds, so they are filtered out before the order is
    // compared.
    for (const auto& m : sent)
        if (GetPacketType(m.data()) == 1802 || GetPacketType(m.data()) == 1810) own.push_back(GetPacketType(m.data()));
    EXPECT_EQ(own, (std::vector<UI16>{1802, 1810}));
    for (const auto& m : sent) {
        if (GetPacketType(m.data()) == 1802) { EXPECT_EQ(m.size(), 105u); }
        if (GetPacketType(m.data()) == 1810) { EXPECT_EQ(m.size(), 101u); }
    }
    // 3 from the answer to the absent person and 3 from the one to the present person.
    EXPECT_EQ(statistics->GetValue("Item", 500, "ProductionNum"), 6);
}

TEST_F(ProductionDB, SeveralItemsFillOnlyTheSlotsOneToSeventyNine) {
    servertest::OnlinePerson& worker = Worker();
    Record r(1571, 900);
    r.Put<SI32>(8, 1).Put<SI32>(12, kPerson).Put<SI32>(16, 4);
    const SI16 slots[] = {0, 15, 80};
    // Entries are 88 bytes long from offset 20, with the slot at +84. Entry 1 has its item at 108
    // and its slot at 192; ten entries fill the 900 bytes.
    for (SI32 i = 0; i < 3; ++i) r.Put(20 + i * 88, dbtest::Item(500, 1)).Put<SI16>(20 + i * 88 + 84, slots[i]);
    Db(r);
    const cltItem* inventory = worker.character.GetPersonInfo()->clCharItem.clItem;
    EXPECT_EQ(inventory[0].siUnique, 0);
    EXPECT_EQ(inventory[15].siUnique, 500);
    auto sent = worker.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1809}));
    // The message has its full size although slots 0 and 80 were refused.
    EXPECT_EQ(sent[0].size(), 885u);
}

TEST_F(ProductionDB, RentTimesAreSetForVillagesOneToEightyEight) {
    servertest::OnlinePerson& worker = Worker();
    // Villages are 16-bit values from offset 16 and their times 32-bit values from 36, paired by
    // position: 88 with 500, 89 with 600, 0 with 700. A result of 0 does not stop the times from
    // being taken.
    Db(Record(1567, 76).Put<SI32>(8, 0).Put<SI32>(12, kPerson).Put<SI16>(16, 88).Put<SI16>(18, 89).Put<SI16>(20, 0)
           .Put<SI32>(36, 500).Put<SI32>(40, 600).Put<SI32>(44, 700));
    EXPECT_EQ(worker.character.pclEventData->GetPaidUntil(88), 500);
    // -1 means that village 89 got no entry at all, rather than one with a time of zero.
    EXPECT_EQ(worker.character.pclEventData->IndexOf(89), -1);
}

TEST_F(ProductionDB, EachAnswerOneByteShortIsDropped) {
    // Each pair holds a type and its full length; the record is built one byte shorter and the
    // full length is passed on as the expected one.
    const std::pair<UI16, size_t> sizes[] = {{1563, 120}, {1565, 48}, {1567, 76}, {1569, 16}, {1571, 900}, {1573, 208}};
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
}

}  // namespace
