// The land's and the mine's rental answers (one table over both kinds) and the direct house rental.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/protocol/DbMsg2300Land.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltRentalManagers.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Record;

// One row of per-kind values, so that a test body can run once for the land and once for the mine.
// The mine's message types are the land's plus 300, as in 2315 + 300 = 2615.
struct Kind {
    UI16 offset;  // added to the land's types
    SI32 rankType, estateKind;
    SI16 letterRent, letterRecall;
    // A whole message type, not added to the offset: 2316 for the land, 2616 for the mine.
    UI16 recall;
};
const Kind kLand{0, 13, 2, 35, 36, 2316};
const Kind kMine{300, 16, 3, 46, 47, 2616};

// Fixture with a land, a mine and a house manager, each holding one unit for kVillage. A test
// feeds a built record through Db() and then reads the unit, the letters and the messages sent on.
class LandMineDB : public dbtest::StructureDBTest {
protected:
    static constexpr SI32 kTenant = 500;
    // The base set-up runs first because the installs below use its server and cm. The units are
    // made last, and Unit() dereferences GetUnit(kVillage), so they must exist before a test body
    // calls it.
    void SetUp() override {
        StructureDBTest::SetUp();
        lands = server->Install(MainManagerMember<cltLandManager>(), new cltLandManager(cm, PROGRAMMODE_SERVER, 13, ""));
        mines = server->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_SERVER, 16, ""));
        houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, 5, ""));
        lands->MakeUnit(kVillage);
        mines->MakeUnit(kVillage);
        houses->MakeUnit(kVillage);
    }
    // Rank type 13 picks the lands and another value picks the mines. The cast to cltStrManager
    // gives both branches of the conditional one pointer type; the outer static_cast is unchecked
    // and relies on both managers making rental units.
    cltRentalUnit& Unit(const Kind& k) {
        return *static_cast<cltRentalUnit*>((k.rankType == 13 ? static_cast<cltStrManager*>(lands) : mines)->GetUnit(kVillage));
    }
    static sPersonIdName Person(SI32 id) {
        sPersonIdName p;
        p.Set(id, "Tenant");
        return p;
    }
    // Puts the application straight into the unit, without a record. In a fresh unit the first
    // applicant lands in entry 0, which is the entry the tests read back.
    void AddApplicant(const Kind& k, SI32 id) {
        const sPersonIdName p = Person(id);
        const cltRentContract c;
        Unit(k).AddApplicant(&p, &c);
    }
    // The unpaid months lie at 32, the tenant's new bank money (55) at 16 and the village's new
    // money (8000) at 56. With charId left at 0 the tenant counts as offline.
    static Record PayRent(const Kind& k, SI32 months, UI16 charId = 0) {
        return Record(2315 + k.offset, 64, charId).Put<SI32>(8, 1).Put<SI32>(12, kTenant).Put<SI64>(16, 55).Put<SI32>(32, months)
            .Put<SI32>(48, kVillage).Put<SI32>(52, 6).Put<SI64>(56, 8000);
    }
    // Plot and village are parameters so that a test can name one out of range; the fee of 70 at
    // 48 shows up later in the plot's contract.
    static Record Rent(const Kind& k, SI32 result, SI32 plot = 6, SI32 village = kVillage, UI16 charId = 0) {
        return Record(2313 + k.offset, 64, charId).Put<SI32>(8, result).Put(12, Person(kTenant)).Put<SI32>(36, village)
            .Put<SI32>(40, plot).Put<SI64>(48, 70);
    }
    cltLandManager* lands = nullptr;
    cltMineManager* mines = nullptr;
    cltHouseManager* houses = nullptr;
};

TEST_F(LandMineDB, RentIsLetteredUpToThreeUnpaidMonthsThenThePlotIsRecalled) {
    for (const Kind* k : {&kLand, &kMine}) {
        SCOPED_TRACE(k->rankType);
        // Without this the land's messages would still be counted in the mine's round.
        server->dbSent.clear();
        Db(PayRent(*k, 3));  // an offline tenant, character id 0
        EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{kTenant, k->letterRent}}));
        EXPECT_EQ(Unit(*k).GetStrInfo()->clMoney.itMoney, 8000);
        server->dbSent.clear();
        // Four months is the first count past the limit: three gave a letter and no recall was
        // looked for, four gives a recall and no letter.
        Db(PayRent(*k, 4));
        EXPECT_TRUE(Letters().empty());
        auto recall = Sent(k->recall);
        ASSERT_EQ(recall.size(), 1u);
        // The request carries the tenant at 8, the value 1 at 12 and the plot at 20.
        EXPECT_EQ(recall[0].size(), 24u);
        EXPECT_EQ(At<SI32>(recall[0], 8), kTenant);
        EXPECT_EQ(At<SI32>(recall[0], 12), 1);
        EXPECT_EQ(At<SI32>(recall[0], 20), 6);
        server->dbSent.clear();
        // The second Put overwrites the result 1 that PayRent wrote. With -1 and four months the
        // recall still goes out.
        Db(PayRent(*k, 4).Put<SI32>(8, -1));
        EXPECT_EQ(Sent(k->recall).size(), 1u);
    }
    // Character id 4 now belongs to the tenant, so the 55 in the record reaches the bank money of
    // a live character.
    servertest::OnlinePerson& tenant = Online(4, kTenant);
    Db(PayRent(kLand, 1, 4));
    EXPECT_EQ(tenant.character.GetPersonInfo()->clBankMoney.itMoney, 55);
}

TEST_F(LandMineDB, AnApplicantRemovalWithoutItsAskerActsForLandOnly) {
    for (const Kind* k : {&kLand, &kMine}) {
        AddApplicant(*k, 61);
        // Nobody is online at id 9. The index 0 at offset 20 names the entry added just above, so
        // the land's entry is emptied and the mine's stays.
        Db(Record(2311 + k->offset, 24, 9).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(20, 0));
    }
    EXPECT_EQ(Unit(kLand).clApplicant[0].clPerson.siPersonID, 0);
    EXPECT_EQ(Unit(kMine).clApplicant[0].clPerson.siPersonID, 61);
    servertest::OnlinePerson& chief = Online(4, 900);
    // 2611 is 2311 + 300, the mine's type, this time with an asker online at id 4.
    Db(Record(2611, 24, 4).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(20, 51));  // index 51: nothing
    EXPECT_EQ(Unit(kMine).clApplicant[0].clPerson.siPersonID, 61);
    EXPECT_TRUE(chief.TakeSent().empty());
    Db(Record(2611, 24, 4).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(20, 0));
    EXPECT_EQ(Unit(kMine).clApplicant[0].clPerson.siPersonID, 0);
    auto sent = chief.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2814}));
    // Nine bytes are the 5-byte header and a 4-byte body.
    EXPECT_EQ(sent[0].size(), 9u);
}

TEST_F(LandMineDB, ARefusedRentalStillRemovesTheApplicationAndARentedPlotIsLettered) {
    AddApplicant(kMine, kTenant);
    Db(Rent(kMine, -2));  // the mine acts without an asker
    // The refusal takes the application away, while plot 6 stays without a tenant.
    EXPECT_EQ(Unit(kMine).clApplicant[0].clPerson.siPersonID, 0);
    EXPECT_EQ(Unit(kMine).clPlace[6].clPerson.siPersonID, 0);
    AddApplicant(kLand, kTenant);
    Db(Rent(kLand, 1));  // the land needs one
    EXPECT_EQ(Unit(kLand).clApplicant[0].clPerson.siPersonID, kTenant);
    servertest::OnlinePerson& tenant = Online(4, kTenant);
    // Plot 50 and village 100 are each tried with the tenant online, so the place is what stops
    // them. The application must survive both, because the valid record below still has to find
    // it.
    Db(Rent(kLand, 1, 50, kVillage, 4));
    Db(Rent(kLand, 1, 6, 100, 4));
    EXPECT_EQ(Unit(kLand).clApplicant[0].clPerson.siPersonID, kTenant);
    Db(Rent(kLand, 1, 6, kVillage, 4));
    EXPECT_EQ(Unit(kLand).clApplicant[0].clPerson.siPersonID, 0);
    EXPECT_EQ(Unit(kLand).clPlace[6].clPerson.siPersonID, kTenant);
    EXPECT_EQ(Unit(kLand).clPlace[6].clContract.siRentFee, 70);
    // Find takes the village before the kind: village, kind 2, plot 6.
    EXPECT_NE(tenant.character.GetPersonInfo()->clRentHouse.Find(kVillage, 2, 6), nullptr);
    EXPECT_EQ(tenant.character.GetUpdateSwitch(9).uiOn, 1);
    EXPECT_FALSE(tenant.TakeSent().empty());  // letter 34
}

TEST_F(LandMineDB, ARecalledPlotIsClearedAndItsTenantTold) {
    const sPersonIdName p = Person(kTenant);
    const cltRentContract c;
    Unit(kMine).SetHouseOwner(6, &p, &c);
    // The plot at 24 is left out here. Put changes the record it is called on, so each send below
    // works on its own copy.
    const Record recall = Record(2617, 28).Put<SI32>(8, 1).Put<SI32>(12, kTenant).Put<SI32>(16, 1).Put<SI32>(20, kVillage);
    Db(Record(recall).Put<SI32>(24, 50));
    EXPECT_EQ(Unit(kMine).clPlace[6].clPerson.siPersonID, kTenant);
    Db(Record(recall).Put<SI32>(24, 6));
    EXPECT_EQ(Unit(kMine).clPlace[6].clPerson.siPersonID, 0);
    // Two records were sent but one letter is expected: the recall of plot 50 left no letter.
    EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{kTenant, 47}}));
    servertest::OnlinePerson& tenant = Online(4, kTenant);
    // Set takes the kind first and the village second, the other way round from Find.
    tenant.character.GetPersonInfo()->clRentHouse.Set(2, kVillage, 6, &c);
    Db(Record(2317, 28).Put<SI32>(8, 1).Put<SI32>(12, kTenant).Put<SI32>(16, 1).Put<SI32>(20, kVillage).Put<SI32>(24, 6));
    // The rental had taken entry 0, so a first free entry of 0 shows that the recall emptied it.
    EXPECT_EQ(tenant.character.GetPersonInfo()->clRentHouse.FindFree(), 0);
    EXPECT_EQ(tenant.character.GetUpdateSwitch(9).uiOn, 1);
}

TEST_F(LandMineDB, TheInformationSetIsSentCutToItsKind) {
    servertest::OnlinePerson& chief = Online(4, 900);
    // The kind at 16 decides how much of the set goes to the client: kind 1 gives 5 + 2888 = 2893
    // bytes, kind 13 gives 5 + 568 = 573.
    for (const auto& [kind, size] : {std::pair<SI32, size_t>{1, 2888}, {13, 568}}) {
        Db(Record(2303, 5680, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI32>(16, kind).Put<SI64>(24, 4321));
        EXPECT_EQ(Unit(kLand).GetStrInfo()->clMoney.itMoney, 4321);
        auto sent = chief.TakeSent();
        ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{5101}));
        EXPECT_EQ(sent[0].size(), 5 + size);
    }
}

TEST_F(LandMineDB, ADirectHouseRentalNeedsItsConfirmation) {
    servertest::OnlinePerson& renter = Online(4, kTenant);
    // The confirmation lies at 40, house 8 at 44 and the renter's new bank money at 64. The
    // refused records come first in the test, since an accepted one fills house 8.
    const auto direct = [](SI32 confirmation) {
        return Record(5201, 72, 4).Put<SI32>(8, 1).Put(12, Person(kTenant)).Put<SI32>(36, kVillage)
            .Put<SI32>(40, confirmation).Put<SI32>(44, 8).Put<SI64>(48, 90).Put<SI64>(64, 1500);
    };
    const char* errors = "Config\\MsgBoxError.log";
    // The log may already hold lines, so the search below starts after this count.
    const size_t lines = LogLines(errors).size();
    Db(direct(2));
    EXPECT_EQ(houses->GetHouseUnit(kVillage)->clHouse[8].clOwner.siPersonID, 0);
    const auto after = LogLines(errors);
    ASSERT_GT(after.size(), lines);
    EXPECT_TRUE(std::any_of(after.begin() + lines, after.end(),
                            [](const std::string& l) { return l.find("fdfef:2") != std::string::npos; }));
    // The confirmation is now right and the result -2 alone refuses the rental.
    Db(direct(1).Put<SI32>(8, -2));
    EXPECT_EQ(houses->GetHouseUnit(kVillage)->clHouse[8].clOwner.siPersonID, 0);
    Db(direct(1));
    EXPECT_EQ(houses->GetHouseUnit(kVillage)->clHouse[8].clOwner.siPersonID, kTenant);
    EXPECT_NE(renter.character.GetPersonInfo()->clRentHouse.Find(kVillage, 1, 8), nullptr);
    EXPECT_EQ(renter.character.GetPersonInfo()->clBankMoney.itMoney, 1500);
}

TEST_F(LandMineDB, EachAnswerOneByteShortIsDropped) {
    // These are the land's types with their full sizes; the loop adds the kind's offset for the
    // mine. The result is 1 in each record, so the missing byte is the reason for the drop.
    const std::pair<UI16, size_t> sizes[] = {{2301, 2016}, {2303, 5680}, {2305, 64}, {2307, 20}, {2309, 2016},
                                             {2311, 24},   {2313, 64},   {2315, 64}, {2317, 28}};
    for (const Kind* k : {&kLand, &kMine})
        for (const auto& [type, size] : sizes) DbShort(Record(type + k->offset, size - 1).Put<SI32>(8, 1), size);
    // The direct house rental has one type for both rounds, so it stands outside the loop.
    DbShort(Record(5201, 71).Put<SI32>(8, 1), 72);
}

}  // namespace
