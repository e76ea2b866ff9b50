// The houses' answers: terms, houses and applicants, the rent and the end of a contract, the storage
// with its expired items, and the stable.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/protocol/DbMsg1500House.h"
#include "common/systems/cltHouseManager.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Record;

// Feeds hand-built database answers to a server with a house manager installed, then checks the
// houses, the online person's record and the messages that went out. A helper builds a Record by
// writing values at fixed byte offsets, Db hands it to the server, and the test reads the effect
// back through Unit, House, Letters, Sent or TakeSent. What was sent piles up until it is cleared
// or taken, so tests with several steps empty it before the step they want to judge. An answer
// reaches an online person only if its ids match those given to Online, which is why character 4
// and the renter's id recur.
class HouseDB : public dbtest::StructureDBTest {
protected:
    // The person id that PayRent, EndContract and UnitAnswer write into their records; a test that
    // expects an effect on the online renter must pass the same id to Online.
    static constexpr SI32 kRenter = 500;
    // The base set-up has to run first, because the house manager and the items are installed into
    // the server it prepares. Units are made for two villages only, so an answer for another
    // village finds no house unit.
    void SetUp() override {
        StructureDBTest::SetUp();
        houses = server->Install(MainManagerMember<cltHouseManager>(),
                                 new cltHouseManager(cm, PROGRAMMODE_SERVER, RANKTYPE_HOUSE, ""));
        for (SI32 v : {kVillage, kOther}) houses->MakeUnit(v);
        items = testsupport::AddGiftItems(server.get(), {500, 24025});
    }
    // Dereferences the unit without a check, so the village must be one that SetUp made a unit
    // for.
    cltHouseUnit& Unit(SI32 village = kVillage) { return *houses->GetHouseUnit(village); }
    cltHouseRecord& House(SI32 index) { return Unit().clHouse[index]; }
    // Puts an owner straight into the house with a default contract and no database answer, so
    // nothing is sent and no statistic moves before the step under test.
    void Rent(SI32 index, SI32 personId) {
        sPersonIdName person;
        person.Set(personId, "Renter");
        cltRentContract contract;
        Unit().SetHouseOwner(index, &person, &contract);
    }
    static sPersonIdName Person(SI32 id, const char* name = "Applicant") {
        sPersonIdName p;
        p.Set(id, name);
        return p;
    }
    // 1523: the result, months not paid and the house unit's money after.
    static Record PayRent(SI32 result, SI32 months, UI16 charId = 0) {
        // The house is 4 in the test village, 777 is the renter's deposit afterwards and 9000 the
        // unit's money. With charId left at 0 the answer names no online character, so only the
        // offline effects show.
        return Record(1523, 64, charId).Put<SI32>(8, result).Put<SI32>(12, kRenter).Put<SI64>(16, 777).Put<SI64>(24, 100)
            .Put<SI32>(32, months).Put<SI32>(48, kVillage).Put<SI32>(52, 4).Put<SI64>(56, 9000);
    }
    static Record EndContract(SI32 kind) {
        // The kind at 16 decides who is told: the tests use 1 for an ended contract that is
        // lettered to the renter and 3 for one the renter gave up. The 1234 at 40 becomes an
        // online renter's money, and the text at 56 goes into the chief's letter.
        return Record(1525, 80).Put<SI32>(8, 1).Put<SI32>(12, kRenter).Put<SI32>(16, kind).Put<SI32>(20, kVillage)
            .Put<SI32>(24, 4).Put<SI64>(40, 1234).Text(56, "gone");
    }
    // The head of the storage and stable answers for the renter on character 4.
    static Record UnitAnswer(UI16 type, size_t size, SI32 house = 4) {
        // The character stands in the body at 12 and the person at 16, while the header's
        // character stays 0. A test appends the fields from 28 on itself, since they differ for
        // each type.
        return Record(type, size).Put<SI32>(8, 1).Put<SI32>(12, 4).Put<SI32>(16, kRenter).Put<SI32>(20, kVillage).Put<SI32>(24, house);
    }
    static cltHorse Horse(SI16 type) {
        cltHorse h;
        h.siHorseType = type;
        return h;
    }
    // The server's running count of ended contracts. It is not reset within a test, so
    // expectations build on the earlier steps.
    SI32 Ends() const { return server->clServerStatistics.siHouseContractEnds; }

    cltHouseManager* houses = nullptr;
    cltItemManager* items = nullptr;
};

// The months at 32 decide between a letter and the end of the contract, and the result decides
// only whether a letter goes out. Three months with result 1 give letter 4, four months give an
// end request with either result, and three months with result -1 send nothing at all.
TEST_F(HouseDB, RentIsLetteredUpToThreeUnpaidMonthsAndEndsTheContractAfter) {
    Db(PayRent(1, 3));
    EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{kRenter, 4}}));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_HOUSE_CONTRACTEND).empty());
    EXPECT_EQ(Unit().GetStrInfo()->clMoney.itMoney, 9000);
    // Without this the letter of the first answer would still be found by the check that the
    // second one sends none.
    server->dbSent.clear();
    Db(PayRent(1, 4));  // paid, yet four months behind
    EXPECT_TRUE(Letters().empty());
    auto end = Sent(DBMSG_REQUEST_HOUSE_CONTRACTEND);
    ASSERT_EQ(end.size(), 1u);
    // The end request carries the renter, kind 1, the village and the house, which are the values
    // the later 1525 answer is built around.
    EXPECT_EQ(At<SI32>(end[0], 8), kRenter);
    EXPECT_EQ(At<SI32>(end[0], 12), 1);
    EXPECT_EQ(At<SI32>(end[0], 16), kVillage);
    EXPECT_EQ(At<SI32>(end[0], 20), 4);
    server->dbSent.clear();
    Db(PayRent(-1, 3));
    EXPECT_TRUE(server->dbSent.empty());
    Db(PayRent(-1, 4));
    EXPECT_EQ(Sent(DBMSG_REQUEST_HOUSE_CONTRACTEND).size(), 1u);
}

// Here the record names character 4, so the deposit is written to the online person: 777 from
// offset 16, with update switch 4 raised.
TEST_F(HouseDB, PaidRentSetsTheOnlineRentersDeposit) {
    servertest::OnlinePerson& renter = Online(4, kRenter);
    Db(PayRent(1, 1, 4));
    EXPECT_EQ(renter.character.GetPersonInfo()->clBankMoney.itMoney, 777);
    EXPECT_EQ(renter.character.GetUpdateSwitch(4).uiOn, 1);
}

// Runs the same answer through its cases in one go, so the order matters: the count of ends goes
// 0, 1, 2 and 3, and each step relies on the state the one before it left.
TEST_F(HouseDB, AnEndedContractClearsTheHouseAndTellsTheRenter) {
    Rent(4, kRenter);
    Db(EndContract(3));  // given up by an offline renter: only the house
    EXPECT_EQ(House(4).clOwner.siPersonID, 0);
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(Ends(), 0);

    // The first answer emptied the house, so it has to be rented again before clearing it can be
    // seen a second time.
    Rent(4, kRenter);
    Db(EndContract(1));
    EXPECT_EQ(House(4).clOwner.siPersonID, 0);
    EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{kRenter, 3}}));
    EXPECT_EQ(Ends(), 1);

    // given up by an online renter: money, list, and the house chief's letter with the text
    server->dbSent.clear();
    // The letter about a renter who gives up goes to the house chief of the village, so a chief
    // must be set before the answer arrives.
    SetChief(RANKTYPE_HOUSE, kVillage, 900);
    servertest::OnlinePerson& renter = Online(4, kRenter);
    cltRentContract contract;
    // The entry takes the first place of the renter's list. FindFree returning 0 after the answer
    // therefore proves that exactly this entry was removed.
    renter.character.GetPersonInfo()->clRentHouse.Set(1, kVillage, 4, &contract);
    // House 4 is already empty from the step before, so this answer shows the renter's side: money
    // 1234, the list entry gone, update switch 9 and the letter.
    Db(EndContract(3));
    EXPECT_EQ(renter.character.GetPersonInfo()->clIP.siMoney, 1234);
    EXPECT_EQ(renter.character.GetPersonInfo()->clRentHouse.FindFree(), 0);
    EXPECT_EQ(renter.character.GetUpdateSwitch(9).uiOn, 1);
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    // The receiver's id is at 8, and the letter's text starts 28 bytes into the message.
    EXPECT_EQ(At<SI32>(letters[0], 8), 900);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 12 + 16)), "gone");
    EXPECT_EQ(Ends(), 2);
    // village 0 or house 100: nothing
    Rent(4, kRenter);
    Db(EndContract(1).Put<SI32>(20, 0));
    Db(EndContract(1).Put<SI32>(24, 100));
    EXPECT_EQ(House(4).clOwner.siPersonID, kRenter);
    // a village whose house unit is gone: the renter is still told and loses the entry
    renter.character.GetPersonInfo()->clRentHouse.Set(1, 50, 4, &contract);
    server->dbSent.clear();
    Db(EndContract(1).Put<SI32>(20, 50));
    EXPECT_EQ(renter.character.GetPersonInfo()->clRentHouse.FindFree(), 0);
    // The count moves from 2 to 3 for this answer alone, which also shows that the two ignored
    // answers above were not counted.
    EXPECT_EQ(Ends(), 3);
}

// Taking an item out of the storage first puts it into the inventory and only then looks at its
// date. The slot still holds item 500 afterwards, because using it up is a request (308) to the
// database and not a local removal.
TEST_F(HouseDB, AnItemTakenPastItsDateIsUsedUpAndTheDaysTold) {
    server->sTime.wYear = 2010, server->sTime.wMonth = 3, server->sTime.wDay = 10;
    servertest::OnlinePerson& renter = Online(4, kRenter);
    cltItem dated = dbtest::Item(500, 1);
    // The year is counted from 2000. March 1 plus 7 days of use is March 8, and with the server at
    // March 10 the days left are 8 - 10 = -2, the number expected in the 7228 message.
    dated.uiDateYear = 10, dated.uiDateMonth = 3, dated.uiDateDay = 1, dated.uiDateUseDay = 7;  // ended two days ago
    const auto take = [&](const cltItem& item) {
        return Record(1515, 200, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 4).Put<SI32>(20, 2)
            .Put<SI32>(108, kRenter).Put<SI16>(112, 20).Put(116, item);
    };
    Db(take(dated));
    EXPECT_EQ(renter.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, 500);
    auto sent = renter.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{7210, 1517, 7228}));
    EXPECT_EQ(sent[1].size(), 101u);
    EXPECT_EQ(sent[2].size(), 13u);
    EXPECT_EQ(At<SI32>(sent[2], 5), 500);
    EXPECT_EQ(At<SI32>(sent[2], 9), -2);
    const auto use = Sent(308);
    ASSERT_EQ(use.size(), 1u);
    // The request asks for one piece to be used.
    EXPECT_EQ(At<SI16>(use[0], 100), 1);
    // a grade-5 item never expires; an inventory slot of 80 changes nothing
    server->dbSent.clear();
    dated.SetRareGrade(5);
    Db(take(dated));
    EXPECT_TRUE(Sent(308).empty());
    // Drains the messages of the grade-5 item, so that the next check sees only what the answer
    // for slot 80 caused.
    renter.TakeSent();
    Db(take(dated).Put<SI16>(112, 80));
    EXPECT_TRUE(renter.TakeSent().empty());
}

// Covers three answers on the same table: the whole list (1505), a single application (1507) and a
// removal (1521). The village and the index are each checked before the table is touched.
TEST_F(HouseDB, ApplicantsAreSetWithinTheirVillagesAndRemovedByTheChief) {
    Record list(1505, 2016);
    list.Put<SI32>(8, 1).Put<SI32>(12, 85).Put(16, Person(61));
    Db(list);  // village 85: nothing
    EXPECT_EQ(Unit().clApplicant[0].clPerson.siPersonID, 0);
    // Put writes over the old village in the same record, so the list that was just ignored is now
    // taken with nothing else changed.
    Db(list.Put<SI32>(12, kVillage));
    EXPECT_EQ(Unit().clApplicant[0].clPerson.siPersonID, 61);

    const auto apply = [](SI32 result, SI32 index) {
        return Record(1507, 64).Put<SI32>(8, result).Put<SI32>(12, kVillage).Put<SI32>(16, index).Put(20, Person(62));
    };
    Db(apply(-1, 2));
    // Index 50 lies outside the table and is ignored like the refused application before it.
    Db(apply(1, 50));
    EXPECT_EQ(Unit().clApplicant[2].clPerson.siPersonID, 0);
    Db(apply(1, 2));
    EXPECT_EQ(Unit().clApplicant[2].clPerson.siPersonID, 62);

    servertest::OnlinePerson& chief = Online(4, 900);
    const auto remove = [](SI32 index) {
        return Record(1521, 24, 4).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(20, index);
    };
    // Index 50 removes nobody, yet the chief is still answered with a 1511 that carries the index
    // back.
    Db(remove(50));
    EXPECT_EQ(Unit().clApplicant[2].clPerson.siPersonID, 62);
    auto sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{1511}));
    EXPECT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(At<SI32>(sent[0], 5), 50);
    Db(remove(2));
    EXPECT_EQ(Unit().clApplicant[2].clPerson.siPersonID, 0);
    Db(remove(51));
    // Nothing was taken between removing 2 and removing 51, so this covers both: together they
    // produce a single 1511.
    EXPECT_TRUE(dbtest::Types(chief.TakeSent()) == (std::vector<UI16>{1511}));
}

// The applicant is entered at 5 beforehand so that both outcomes show. A refused answer leaves him
// there and the house empty, while an accepted one moves him into house 7 and frees the entry.
TEST_F(HouseDB, ARentedHouseTakesItsRenterAndTellsHim) {
    const sPersonIdName asking = Person(kRenter);
    const cltRentContract terms;
    Unit().SetApplicant(5, &asking, &terms);
    const auto rent = [](SI32 result) {
        // House 7 is at 40, the fee of 300 at 48 and the applicant's index 5 at 64.
        return Record(1511, 112).Put<SI32>(8, result).Put<SI32>(12, kVillage).Put(16, Person(kRenter, "Renter"))
            .Put<SI32>(40, 7).Put<SI64>(48, 300).Put<SI32>(64, 5).Put(72, Person(0));
    };
    Db(rent(-1));
    EXPECT_EQ(House(7).clOwner.siPersonID, 0);
    EXPECT_EQ(Unit().clApplicant[5].clPerson.siPersonID, kRenter);
    EXPECT_TRUE(Letters().empty());
    servertest::OnlinePerson& renter = Online(4, kRenter, "Renter");
    Db(rent(1));
    EXPECT_EQ(House(7).clOwner.siPersonID, kRenter);
    EXPECT_EQ(House(7).clContract.siRentFee, 300);
    EXPECT_EQ(Unit().clApplicant[5].clPerson.siPersonID, 0);
    // Looks the entry up by village, kind and house, so it is found only if all three were stored
    // in the renter's own list.
    const cltRentHouse* entry = renter.character.GetPersonInfo()->clRentHouse.Find(kVillage, 1, 7);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(renter.character.GetUpdateSwitch(9).uiOn, 1);
    EXPECT_FALSE(renter.TakeSent().empty());  // the letter reached the online renter
}

// The fee of 5000 at 16 ends up in the unit's contract, and the chief who asked gets the house
// information back: a 5-byte packet header and a 568-byte body that starts with the rank type.
TEST_F(HouseDB, TermsSetSendTheHousesInformation) {
    servertest::OnlinePerson& chief = Online(4, 900);
    Db(Record(1501, 32, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI64>(16, 5000).Put<SI32>(24, 3));
    EXPECT_EQ(Unit().House()->clContract.siRentFee, 5000);
    auto sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{5101}));
    EXPECT_EQ(sent[0].size(), 5u + 568u);
    EXPECT_EQ(At<SI32>(sent[0], 5), RANKTYPE_HOUSE);
}

// One answer carries 20 house records, 3072 bytes apart from offset 24, each starting with its
// owner's id. From index 90 the first ten fill houses 90 to 99 with owners 1000 to 1009, and the
// other ten would fall on 100 to 109 and are left out.
TEST_F(HouseDB, TwentyHousesAreSetFromTheFirstIndexWithinTheUnit) {
    Record many(1503, sizeof(sDBResponse_ManyHouseUnit));
    many.Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, 90);
    for (SI32 i = 0; i < 20; ++i) many.Put<SI32>(24 + i * 3072, 1000 + i);
    Db(many);
    EXPECT_EQ(House(90).clOwner.siPersonID, 1000);
    EXPECT_EQ(House(99).clOwner.siPersonID, 1009);
    // Adding 16 to 0x7FFFFFF0 already passes the largest signed 32-bit number, so the last four of
    // the 20 indexes cannot be formed in 32 bits. A sum that wrapped to a negative index would
    // slip past a check of the upper bound alone.
    Db(many.Put<SI32>(16, 0x7FFFFFF0));  // indexes past the table and past 32 bits: nothing, no overflow
    EXPECT_EQ(House(0).clOwner.siPersonID, 0);
}

// Each answer is sent first for house 100, one past the last, where it must neither charge the
// renter nor send him anything. Three of them are then repeated on house 4 to show that they do
// work there.
TEST_F(HouseDB, TheStableAndStorageAnswersWorkOnAnExistingHouseOnly) {
    servertest::OnlinePerson& renter = Online(4, kRenter);
    renter.character.GetPersonInfo()->clIP.siMoney = 1000;
    const Record answers[] = {
        UnitAnswer(1527, 48, 100).Put<SI64>(32, 300).Put<SI16>(40, 1),
        UnitAnswer(1529, 236, 100).Put<SI32>(28, 0).Put(32, Horse(3)).Put<SI16>(132, 1).Put(136, Horse(4)),
        UnitAnswer(1531, 236, 100).Put<SI32>(28, 1).Put(32, Horse(4)).Put<SI16>(132, 0).Put(136, Horse(3)),
        UnitAnswer(1533, 132, 100).Put<SI16>(28, 1).Put(32, Horse(4)),
        UnitAnswer(1535, 120, 100).Put<SI16>(28, 500).Put<SI16>(30, 1).Put<SI16>(32, 2).Put(36, dbtest::Item(500, 1)),
        UnitAnswer(1549, 116, 100).Put<SI16>(28, 20).Put(32, dbtest::Item(500, 1)),
    };
    for (const Record& r : answers) Db(r);
    EXPECT_TRUE(renter.TakeSent().empty());
    EXPECT_EQ(renter.character.GetPersonInfo()->clIP.siMoney, 1000);
    for (const cltHouseRecord& h : Unit().clHouse) EXPECT_EQ(h.clStorage.uiHorseFlag[1], 0);

    // The 300 at 32 is the price and the 1 at 40 the stable place: money falls from 1000 to 700
    // and flag 1 is set, while update switch 1 stays down.
    Db(UnitAnswer(1527, 48).Put<SI64>(32, 300).Put<SI16>(40, 1));
    EXPECT_EQ(House(4).clStorage.uiHorseFlag[1], 1);
    EXPECT_EQ(renter.character.GetPersonInfo()->clIP.siMoney, 700);
    EXPECT_EQ(renter.character.GetUpdateSwitch(1).uiOn, 0);
    // The stable place is filled from the horse at 136, which is why type 4 and not the type 0 at
    // 32 is expected there.
    Db(UnitAnswer(1529, 236).Put<SI32>(28, 0).Put(32, Horse(0)).Put<SI16>(132, 1).Put(136, Horse(4)));
    EXPECT_EQ(House(4).clStorage.clHorse[1].siHorseType, 4);
    Db(UnitAnswer(1549, 116).Put<SI16>(28, 20).Put(32, dbtest::Item(500, 3)));
    EXPECT_EQ(House(4).clStorage.uiFlag, 1);
    EXPECT_EQ(renter.character.GetPersonInfo()->clCharItem.clItem[20].GetItemNum(), 3);
    auto sent = renter.TakeSent();
    const auto types = dbtest::Types(sent);
    // Only the first message, the last one and the single 1521 are fixed. Others may stand between
    // them, so the total is a lower bound.
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(types.front(), 1519);
    EXPECT_EQ(sent.front().size(), 29u);
    EXPECT_EQ(types.back(), 1527);
    EXPECT_EQ(sent.back().size(), 101u);
    EXPECT_EQ(std::count(types.begin(), types.end(), 1521), 1);
    for (const auto& m : sent)
        if (GetPacketType(m.data()) == 1521) { EXPECT_EQ(m.size(), 221u); }
    EXPECT_EQ(renter.character.GetUpdateSwitch(12).uiOn, 1);
}

// Result 1 is written into each record, so the missing last byte is what has to get it dropped,
// not a refused result.
TEST_F(HouseDB, EachAnswerOneByteShortIsDropped) {
    const std::pair<UI16, size_t> sizes[] = {{1501, 32}, {1503, sizeof(sDBResponse_ManyHouseUnit)}, {1505, 2016},
                                             {1507, 64},  {1509, 64},  {1511, 112}, {1513, 200}, {1515, 200},
                                             {1519, 112}, {1521, 24},  {1523, 64},  {1525, 80},  {1527, 48},
                                             {1529, 236}, {1531, 236}, {1533, 132}, {1535, 120}, {1549, 116}};
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
}

}  // namespace
