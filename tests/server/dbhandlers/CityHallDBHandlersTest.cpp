// The city hall's money and structures: a structure built (its durability, the map type's notice),
// the mine torn down, money moved between villages and the pot payout's money-list entry.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg1100Money.h"
#include "common/protocol/DbMsg1100VillageAnswers.h"
#include "common/protocol/DbMsg5300StructureIncome.h"
#include "common/systems/cltRentalManagers.h"
#include "tests/server/dbhandlers/VillageDBFixture.h"

namespace {

using dbtest::Record;
using dbtest::Types;
using villagetest::Person;

// City hall answers are applied to village units, and the tests compare the units with the
// requests the server sends back to the database. One answer often has several effects: a balance,
// a rank post, a log line, a notice to players, a money-list entry. Unit references are taken
// before the answer and read after it, so a handler has to change the unit in place. Sent requests
// pile up in dbSent, which is why tests with several steps clear it between them.
constexpr SI32 kVillage = 5;

class CityHallDB : public villagetest::VillageDBTest {
protected:
    void SetUp() override {
        VillageDBTest::SetUp();
        // The structure kinds must be built before any answer arrives: the durability request
        // depends on the rank type found for the kind.
        server->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        // the village's map shares the test map's type
        MainManager<cltMapManager>(server.get())->LoadMapFile(kVillage, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
    }
    // 123456 is the village's money after the building, and the 30 at offset 44 goes on to another
    // request with its sign turned.
    static Record Build(SI32 kind, UI16 slot) {
        return Record(DBMSG_RESPONSE_BUILDSTRUCTURE, sizeof(sDBResponse_BuildStructure)).Put<SI32>(8, 1).Put<SI32>(12, kVillage)
            .Put<UI16>(16, slot).Put<UI16>(20, static_cast<UI16>(kind)).Put<SI64>(32, 123456).Put<SI32>(44, 30);
    }
    // The order of sending is kept, so an index names the first or second entry; callers check the
    // count before they index.
    static std::vector<sDBRequest_InOutMoney> Entries(const std::vector<std::vector<UI8>>& sent) {
        std::vector<sDBRequest_InOutMoney> out;
        for (const auto& b : sent) out.push_back(As<sDBRequest_InOutMoney>(b));
        return out;
    }
};

}  // namespace

TEST_F(CityHallDB, ABuildingGetsItsDurabilityAndIsToldToTheVillagesMapType) {
    // The watcher stands on the test map, not in village 5, and is told because both maps have the
    // same type.
    servertest::OnlinePerson& watcher = Online(3, 10);
    cltCityHallUnit& hall = LookedUp(kVillage);
    Db(Build(60, 3));
    EXPECT_EQ(hall.clStrInfo.clMoney.itMoney, 123456);
    const auto durability = DbSent(DBMSG_REQUEST_SETSTRDURABILITY);
    ASSERT_EQ(durability.size(), 1u);
    const auto d = As<sDBRequest_SetStrDurability>(durability[0]);
    EXPECT_EQ(d.siVillage, kVillage);
    // Kind 60 leads to this rank type; kind 61 below has none and so gets no durability request.
    EXPECT_EQ(d.siRankType, RANKTYPE_HUNT);
    EXPECT_EQ(d.siDurability, 10000);
    const auto value = DbSent(DBMSG_REQUEST_MONSTERATTACK_WIN);
    ASSERT_EQ(value.size(), 1u);
    // The answer's 30 is sent on as a deduction.
    EXPECT_EQ(requesttest::At<SI32>(value[0], 16), -30);
    const auto told = watcher.TakeSent();
    ASSERT_EQ(Types(told), std::vector<UI16>{GAMEMSG_RESPONSE_BUILDSTRUCTURE});
    // In the notice's body the structure's slot is at offset 4 and its kind at offset 8.
    EXPECT_EQ(requesttest::At<UI16>(told[0], kPacketHeaderSize + 4), 3);
    EXPECT_EQ(requesttest::At<SI32>(told[0], kPacketHeaderSize + 8), 60);
    // a kind without a rank type asks no durability
    server->dbSent.clear();
    Db(Build(61, 4));
    EXPECT_TRUE(DbSent(DBMSG_REQUEST_SETSTRDURABILITY).empty());
    // a village outside 1..99 changes nothing
    server->dbSent.clear();
    // This Put overwrites the village 5 that Build wrote; 100 is the first number above the range.
    Db(Build(60, 3).Put<SI32>(12, 100));
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(CityHallDB, TearingDownTheMineEmptiesItsPlacesAndItsChiefsPost) {
    auto* mines = server->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MINE, ""));
    mines->MakeUnit(kVillage);
    // GetUnit gives a more general type, and the places are reached only through the rental unit;
    // the assert below stops the test before a null is used.
    auto* mine = dynamic_cast<cltRentalUnit*>(mines->GetUnit(kVillage));
    ASSERT_NE(mine, nullptr);
    const sPersonIdName renter = Person(90, "Renter"), chief = Person(91, "Chief");
    mine->clPlace[0].clPerson.Set(&renter);
    // The record gives 50 places at offset 20, so indexes 0 and 49 are the first and last that
    // must be emptied.
    mine->clPlace[49].clPerson.Set(&renter);
    sBytePair post;
    post.Set(RANKTYPE_MINE, kVillage);
    // The post is found by rank type and village together, and the chief's id 91 is the one the
    // record carries at offset 28.
    ranks->SetRank(&post, &chief);
    cltCityHallUnit& hall = LookedUp(kVillage);
    Db(Record(DBMSG_RESPONSE_DESTROYSTRUCTURE, sizeof(sDBResponse_DestroyStructure)).Put<SI32>(8, 1).Put<SI32>(12, kVillage)
           .Put<UI16>(16, 2).Put<SI32>(20, 50).Put<SI32>(24, RANKTYPE_MINE).Put<SI32>(28, 91).Put<SI32>(32, 44));
    EXPECT_EQ(mine->clPlace[0].clPerson.siPersonID, 0);
    EXPECT_EQ(mine->clPlace[49].clPerson.siPersonID, 0);
    EXPECT_EQ(ranks->GetRank(RANKTYPE_MINE, kVillage)->clPerson.siPersonID, 0);
    const auto lines = servertest::LogLines(kResignLogFile);
    ASSERT_EQ(lines.size(), 2u);
    // rfind with position 0 matches only at the start of the line, so the rest of the line is left
    // open.
    EXPECT_EQ(lines[0].rfind("DeleteRank0 Person[Chief 91]", 0), 0u);
    EXPECT_EQ(hall.siTornDownValue, 44);
}

TEST_F(CityHallDB, ATransferWritesBothSidesWithTheirCounters) {
    cltCityHallUnit& receiver = LookedUp(4);
    cltCityHallUnit& payer = LookedUp(6);
    // The 11000 and 9000 are the new balances of receiver 4 and payer 6 and replace the old ones;
    // the 1000 at offset 40 is the amount moved and is used for the entries.
    Db(Record(DBMSG_RESPONSE_VILLAGEMONEYTRANSFER, sizeof(sDBResponse_VillageMoneyTransfer)).Put<SI32>(8, 1).Put<SI32>(12, 4)
           .Put<SI32>(16, 6).Put<SI64>(24, 11000).Put<SI64>(32, 9000).Put<SI64>(40, 1000).Put<SI16>(48, 12).Put<UI8>(50, 3)
           .Put<UI8>(51, 9));
    const auto entries = Entries(DbSent(DBMSG_REQUEST_INOUTMONEY));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].siValue1, 4);
    EXPECT_EQ(entries[0].siValue3, 20);
    EXPECT_EQ(entries[0].clMoney1.itMoney, 1000);
    EXPECT_EQ(entries[1].siValue1, 6);
    EXPECT_EQ(entries[1].siValue3, 20);
    // The payer's entry is the same amount negated, so the two entries cancel out to 0.
    EXPECT_EQ(entries[1].clMoney1.itMoney, -1000);
    EXPECT_EQ(receiver.clStrInfo.clMoney.itMoney, 11000);
    EXPECT_EQ(payer.clStrInfo.clMoney.itMoney, 9000);
    // The two sides count in different places: the receiver in siValues[0], the payer in
    // siValues[1].
    EXPECT_EQ(receiver.Record().siValues[0], 1);
    EXPECT_EQ(payer.Record().siValues[1], 1);
    EXPECT_EQ(payer.Record().uiPayDate[2], 3);
    EXPECT_EQ(GetAccountBook(&receiver.Record())->siCount, 1);

    // an amount beyond any account is refused whole, not booked negated
    server->dbSent.clear();
    // INT64_MIN has no positive counterpart in 64 bits, so it cannot be negated for the payer's
    // entry. The balances of 1 would show if the answer were applied in part.
    Db(Record(DBMSG_RESPONSE_VILLAGEMONEYTRANSFER, sizeof(sDBResponse_VillageMoneyTransfer)).Put<SI32>(8, 1).Put<SI32>(12, 4)
           .Put<SI32>(16, 6).Put<SI64>(24, 1).Put<SI64>(32, 1).Put<SI64>(40, INT64_MIN));
    EXPECT_TRUE(DbSent(DBMSG_REQUEST_INOUTMONEY).empty());
    EXPECT_EQ(payer.clStrInfo.clMoney.itMoney, 9000);
    // The counter still holds the 1 from the first transfer.
    EXPECT_EQ(payer.Record().siValues[1], 1);
}

TEST_F(CityHallDB, OnlyThePotPayoutWritesAMoneyListEntry) {
    cltCityHallUnit& hall = LookedUp(kVillage);
    // Kind 7 is the pot payout. Kind 3 sends the same amounts, so the kind alone decides whether
    // an entry is written.
    for (SI32 kind : {7, 3}) {
        server->dbSent.clear();
        Db(Record(DBMSG_RESPONSE_CHANGECITYHALLPROFIT, sizeof(sDBResponse_ChangeCityHallProfit)).Put<SI32>(8, 1).Put<SI32>(12, kind)
               .Put<SI32>(20, kVillage).Put<SI64>(24, 777).Put<SI64>(32, 55));
        EXPECT_EQ(hall.Record().clProfit.itMoney, 777);
        const auto entries = Entries(DbSent(DBMSG_REQUEST_INOUTMONEY));
        if (kind == 7) {
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].siValue2, 0);
            // The entry is marked 16 here, where both sides of a village transfer carry 20.
            EXPECT_EQ(entries[0].siValue3, 16);
            EXPECT_EQ(entries[0].clMoney1.itMoney, 55);
        } else {
            EXPECT_TRUE(entries.empty());
        }
    }
}

TEST_F(CityHallDB, EachAnswerOneByteShortIsDropped) {
    // The list also covers answers that have no test of their own above, such as the invest list
    // and the village values.
    ExpectShortDropped({{DBMSG_RESPONSE_INVESTLIST, sizeof(sDBResponse_InvestList)},
                        {DBMSG_RESPONSE_BUILDSTRUCTURE, sizeof(sDBResponse_BuildStructure)},
                        {DBMSG_RESPONSE_DESTROYSTRUCTURE, sizeof(sDBResponse_DestroyStructure)},
                        {DBMSG_RESPONSE_CHANGECITYHALLPROFIT, sizeof(sDBResponse_ChangeCityHallProfit)},
                        {DBMSG_RESPONSE_SETCITYHALLMONEY, sizeof(sDBResponse_SetCityHallMoney)},
                        {DBMSG_RESPONSE_VILLAGEMONEYTRANSFER, sizeof(sDBResponse_VillageMoneyTransfer)},
                        {DBMSG_RESPONSE_SETVILLAGEVALUE6, sizeof(sDBResponse_SetVillageValue6)},
                        {DBMSG_RESPONSE_SETALLVILLAGEVALUE6, sizeof(sDBResponse_SetAllVillageValue6)}});
}
