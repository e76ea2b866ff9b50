// The horse market's answers: orders loaded, placed, bought with the seller's fee, cancelled and
// repriced, and the market's fee.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "NLib/NString.h"
#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "server/dbhandlers/MarketDBShared.h"
#include "server/dbhandlers/StructureDBShared.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

// Reads the complete fee, changes the rate and writes it back, so the other fee fields keep their
// values. The rate is in thousandths: 20 is 2 %.
void SetFeeRate(cltStrUnit& unit, SI32 rate) {
    cltFee fee = UnitFee(*unit.GetStrInfo());
    fee.siFeeRate = rate;
    SetUnitFee(*unit.GetStrInfo(), fee);
}

using dbtest::Record;

// Gives the server one horse market, in kVillage, with a fee of 2 %. Answers come in through Db,
// and the tests look at the order table, the persons, the messages to the database and the
// server's statistics. kOther has no market and stands for the missing one.
class HorseMarketDB : public dbtest::StructureDBTest {
protected:
    static constexpr SI32 kSeller = 600, kBuyer = 700;
    void SetUp() override {
        StructureDBTest::SetUp();
        market = server->Install(MainManagerMember<cltHorseMarketManager>(),
                                 new cltHorseMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_HORSEMARKET, ""));
        market->MakeUnit(kVillage);
        SetFeeRate(*market->GetUnit(kVillage), 20);  // 2 %
    }
    static cltHorseMarketOrder Order(SI32 id, SI64 price, const char* name = "Star") {
        cltHorseMarketOrder o{};
        o.siIndex = id;
        o.siPersonID = kSeller;
        o.siPrice = price;
        o.clHorse.siHorseType = 2;
        CopyStringN(o.clHorse.szName, name, MAX_HORSE_NAME);
        return o;
    }
    // Writes all 50 rows whatever the count says, since 16 + 50 * 120 fills the record's 6016
    // bytes. A count above 50 therefore claims rows that do not exist. The order numbers are 100
    // to 149 in each record.
    static Record Many(SI32 count) {
        Record r(1901, 6016);
        r.Put<SI32>(8, 1).Put<UI16>(12, static_cast<UI16>(count));
        for (SI32 i = 0; i < 50; ++i) r.Put(16 + i * 120, Order(100 + i, 1000));
        return r;
    }
    // The buyer's new balance of 5000 is at 16 and the price of 10000 at 32. Order 100 is the
    // first one that Many loads, and the horse is meant for slot 1.
    static Record Buy(SI32 result, SI32 village = kVillage) {
        cltHorse horse;
        horse.siHorseType = 2;
        return Record(1905, 152, 4).Put<SI32>(8, result).Put<SI32>(12, kBuyer).Put<SI64>(16, 5000).Put<SI32>(24, village)
            .Put<SI32>(28, 100).Put<SI64>(32, 10000).Put(40, horse).Put<SI16>(140, 1).Put<SI32>(144, kSeller);
    }
    SI32 Orders() const { return market->pclTable->GetUsedCount(); }
    cltHorseMarketManager* market = nullptr;
};

TEST_F(HorseMarketDB, AtMostFiftyOrdersAreLoadedAndAFullTableKeepsTheRestOut) {
    // The count of 70 has to be cut to the 50 rows that the record can hold, or the loop would
    // read past its end.
    Db(Many(70));
    EXPECT_EQ(Orders(), 50);
    // The same order numbers arrive again and again and each one takes a new row: 50 + 199 * 50 =
    // 10000, the size of the table. Loading does not look for duplicates.
    for (SI32 i = 0; i < 199; ++i) Db(Many(50));
    EXPECT_EQ(Orders(), 10000);
    Db(Many(1));  // the 10,001st: out of memory only
    EXPECT_EQ(Orders(), 10000);
}

TEST_F(HorseMarketDB, APurchaseGivesTheBuyerTheHorseAndChargesTheSellersFee) {
    Db(Many(1));
    servertest::OnlinePerson& buyer = Online(4, kBuyer);
    // The fee is 10000 * 20 / 1000 = 200, charged to the seller and not to the buyer. The seller
    // is offline, so the letter goes through the database with the same 200 in it.
    Db(Buy(1));
    EXPECT_EQ(Orders(), 0);
    EXPECT_EQ(buyer.character.GetPersonInfo()->clHorseInfo.clHorse[1].siHorseType, 2);
    EXPECT_EQ(buyer.character.GetPersonInfo()->clIP.siMoney, 5000);
    auto sent = buyer.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2109}));
    EXPECT_EQ(sent[0].size(), 113u);
    EXPECT_EQ(Sent(5858).size(), 1u);
    const auto fee = Sent(5312);
    ASSERT_EQ(fee.size(), 1u);
    EXPECT_EQ(At<SI32>(fee[0], 8), kSeller);
    EXPECT_EQ(At<SI32>(fee[0], 16), RANKTYPE_HORSEMARKET);
    EXPECT_EQ(At<SI32>(fee[0], 20), 300);
    EXPECT_EQ(At<SI64>(fee[0], 24), 200);
    EXPECT_EQ(server->clMoneyFlow.Get(1), 200);
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(At<SI16>(letters[0], 12), 20);
    EXPECT_EQ(At<SI64>(letters[0], 12 + 16), 200);
    EXPECT_EQ(server->clServerStatistics.siHorseMarketCount, 1);
    // The statistics count the full price, before the fee.
    EXPECT_EQ(server->clServerStatistics.siHorseMarketMoney, 10000);
}

TEST_F(HorseMarketDB, AGoneOrderIsOnlyRemovedAndAMissingMarketEndsBeforeTheFee) {
    Db(Many(1));
    // Result 2 leaves the order where it is, while result 3 takes it out of the table and does
    // nothing else: no fee, no letter, no message to the database.
    Db(Buy(2));
    EXPECT_EQ(Orders(), 1);
    Db(Buy(3));
    EXPECT_EQ(Orders(), 0);
    EXPECT_TRUE(server->dbSent.empty());
    Db(Many(1));
    // The order is removed before the market is looked up, so it is gone even though the purchase
    // ends there. Fee, letter and statistics come after that lookup.
    Db(Buy(1, kOther));  // no market in that village
    EXPECT_EQ(Orders(), 0);
    EXPECT_TRUE(Sent(5312).empty());
    EXPECT_TRUE(Letters().empty());
    EXPECT_EQ(server->clServerStatistics.siHorseMarketCount, 0);
}

TEST_F(HorseMarketDB, ARepricedOrderIsLetteredWithAtMostElevenCharactersOfTheName) {
    Db(Many(1));
    // The order is found by its number, 100, and leaves the table, and its owner is written to.
    // The twelve-letter name loses its last letter, so that the end mark still fits into the
    // letter.
    Db(Record(1913, 136).Put<SI32>(8, 1).Put<SI32>(12, 0).Put(16, Order(100, 0, "ABCDEFGHIJKL")));
    EXPECT_EQ(Orders(), 0);
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(At<SI16>(letters[0], 12), 21);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 12 + 4)), "ABCDEFGHIJK");
    EXPECT_EQ(At<SI64>(letters[0], 12 + 16), 0);
}

TEST_F(HorseMarketDB, PlacingAndCancellingMoveTheHorseAndTheFeeIsStored) {
    servertest::OnlinePerson& seller = Online(4, kSeller);
    seller.character.GetPersonInfo()->clHorseInfo.clHorse[2].siHorseType = 2;
    // The answer holds two sums: 77 becomes the market's money and 400 the seller's. The horse
    // leaves slot 2 in the same step that adds the order.
    Db(Record(1903, 168, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put<SI16>(16, 2).Put(24, Order(100, 900))
           .Put<SI64>(152, 77).Put<SI64>(160, 400));
    EXPECT_EQ(seller.character.GetPersonInfo()->clHorseInfo.clHorse[2].siHorseType, 0);
    EXPECT_EQ(Orders(), 1);
    EXPECT_EQ(seller.character.GetPersonInfo()->clIP.siMoney, 400);
    EXPECT_EQ(market->GetStrUnit(kVillage)->clMoney.itMoney, 77);
    cltHorse back;
    // The order was placed with a horse of type 2. Type 5 shows that the returned horse is taken
    // from the answer and not from the order in the table.
    back.siHorseType = 5;
    Db(Record(1909, 124, 4).Put<SI32>(8, 1).Put<SI32>(16, 100).Put(20, back).Put<SI16>(120, 2));
    EXPECT_EQ(Orders(), 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clHorseInfo.clHorse[2].siHorseType, 5);
    auto sent = seller.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2107, 2101}));
    EXPECT_EQ(sent[0].size(), 133u);
    EXPECT_EQ(sent[1].size(), 109u);

    cltFee fee;
    // A rate of 0 is raised to 1 when it is stored, while the maximum of 900 is kept as sent. This
    // answer has no result set at 8 and is carried out all the same.
    fee.siFeeRate = 0;
    fee.siMaxFee = 900;
    Db(Record(1911, 48, 4).Put<SI32>(12, kSeller).Put<SI32>(16, kVillage).Put(24, fee));
    EXPECT_EQ(UnitFee(*market->GetUnit(kVillage)->GetStrInfo()).siFeeRate, 1);
    EXPECT_EQ(UnitFee(*market->GetUnit(kVillage)->GetStrInfo()).siMaxFee, 900);
}

TEST_F(HorseMarketDB, EachAnswerOneByteShortIsDropped) {
    const std::pair<UI16, size_t> sizes[] = {{1901, 6016}, {1903, 168}, {1905, 152}, {1907, 136},
                                             {1909, 124},  {1911, 48},  {1913, 136}};
    // The result is set to 1, so the missing byte is the only thing that can stop these answers.
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
}

}  // namespace

namespace {

using dbtest::Record;

// The market is in kVillage but the house for sale is in kOther, so a handler that mixed up the
// two village numbers would fail here. House 3 belongs to the seller and has a rent fee of 44, by
// which the tests recognise its contract after the sale.
class RealEstateDB : public dbtest::StructureDBTest {
protected:
    static constexpr SI32 kSeller = 600, kBuyer = 700;
    void SetUp() override {
        StructureDBTest::SetUp();
        market = server->Install(MainManagerMember<cltRealEstateMarketManager>(),
                                 new cltRealEstateMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_REALESTATEMARKET, ""));
        houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, 5, ""));
        market->MakeUnit(kVillage);
        houses->MakeUnit(kOther);
        SetFeeRate(*market->GetUnit(kVillage), 10);  // 1 %
        sPersonIdName seller;
        seller.Set(kSeller, "Seller");
        cltRentContract contract;
        contract.siRentFee = 44;
        houses->GetHouseUnit(kOther)->SetHouseOwner(3, &seller, &contract);
    }
    static cltRealEstateOrder Order(SI32 id, SI64 price = 5000) {
        cltRealEstateOrder o{};
        o.siIndex = id, o.siPersonID = kSeller, o.siPrice = price, o.siVillage = kOther, o.siHouseIndex = 3;
        return o;
    }
    // The number of rows written and the count that is announced are separate, so a test can claim
    // more orders than the record holds. Rows are 32 bytes long: 50 of them need 1616 bytes and 10
    // need 336.
    static Record Orders(UI16 type, size_t size, SI32 orders, SI32 count) {
        Record r(type, size, 4);
        r.Put<SI32>(8, 1).Put<UI16>(12, static_cast<UI16>(count));
        for (SI32 i = 0; i < orders; ++i) r.Put(16 + i * 32, Order(100 + i));
        return r;
    }
    // Two villages are in the record: the market's at 48 and the house's at 64. The name has 20
    // letters, one more than the house keeps of it.
    static Record Buy(SI32 result, SI32 houseVillage = kOther, SI32 house = 3) {
        return Record(2005, 80, 4).Put<SI32>(8, result).Put<SI32>(12, kBuyer).Text(16, "ABCDEFGHIJKLMNOPQRST")
            .Put<SI64>(40, 900).Put<SI32>(48, kVillage).Put<SI32>(52, 100).Put<SI64>(56, 10000)
            .Put<SI32>(64, houseVillage).Put<SI32>(68, house).Put<SI32>(72, kSeller);
    }
    // Returns the live record, so each call shows the state after the latest answer.
    cltHouseRecord& House() { return houses->GetHouseUnit(kOther)->clHouse[3]; }
    SI32 Count() const { return market->pclTable->GetUsedCount(); }
    cltRealEstateMarketManager* market = nullptr;
    cltHouseManager* houses = nullptr;
};

TEST_F(RealEstateDB, AtMostFiftyOrdersAreLoadedAndTenListed) {
    // Both answers announce more than they can hold: 60 is cut to 50 for the table, and 12 to 10
    // for the client's list.
    Db(Orders(2001, 1616, 50, 60));
    EXPECT_EQ(Count(), 50);
    servertest::OnlinePerson& p = Online(4, kSeller);
    Db(Orders(2007, 336, 10, 12));
    auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2203}));
    EXPECT_EQ(sent[0].size(), 333u);
    EXPECT_EQ(At<SI32>(sent[0], 5), 10);
}

TEST_F(RealEstateDB, ABuyerOfflineStillTakesTheHouseAndTheSellerIsPaidByLetter) {
    Online(4, 999);  // the asking slot now holds somebody else
    servertest::OnlinePerson& seller = Online(5, kSeller);
    cltRentContract contract;
    // Gives the seller an entry for the house, as an owner would have, so that the sale has
    // something to take from the person as well.
    seller.character.GetPersonInfo()->clRentHouse.Set(1, kOther, 3, &contract);
    Db(Orders(2001, 1616, 1, 1));
    // The person now at character 4 is not the buyer, so no contract or money may go there. The
    // house itself still changes its owner, and its contract with the rent fee of 44 stays.
    Db(Buy(1));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(House().clOwner.siPersonID, kBuyer);
    EXPECT_EQ(std::string(House().clOwner.szName), "ABCDEFGHIJKLMNOPQRS");  // cut to 19 characters
    EXPECT_EQ(House().clContract.siRentFee, 44);
    const auto fee = Sent(5312);
    ASSERT_EQ(fee.size(), 1u);
    // 10000 at 10 thousandths is 100. The seller is online here, so the fee request also carries
    // that character's number, 5.
    EXPECT_EQ(At<SI64>(fee[0], 24), 100);
    EXPECT_EQ(At<UI16>(fee[0], 6), 5);
    EXPECT_EQ(server->clServerStatistics.siRealEstateCount, 1);
    EXPECT_EQ(seller.character.GetPersonInfo()->clRentHouse.FindFree(), 0);
    auto sent = seller.TakeSent();
    ASSERT_GE(sent.size(), 2u);  // the letter, then the list
    EXPECT_EQ(GetPacketType(sent.back().data()), 5000);
    EXPECT_EQ(sent.back().size(), 325u);
}

TEST_F(RealEstateDB, ABuyerOnlineGetsTheContractAndTheMoney) {
    servertest::OnlinePerson& buyer = Online(4, kBuyer);
    // No order was loaded, so there is nothing to take out of the table, and the purchase is
    // completed all the same.
    Db(Buy(1));
    EXPECT_EQ(buyer.character.GetPersonInfo()->clIP.siMoney, 900);
    const cltRentHouse* entry = buyer.character.GetPersonInfo()->clRentHouse.Find(kOther, 1, 3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clContract.siRentFee, 44);
    EXPECT_EQ(buyer.character.GetUpdateSwitch(9).uiOn, 0);
    auto sent = buyer.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2209}));
    EXPECT_EQ(sent[0].size(), 37u);
}

TEST_F(RealEstateDB, APurchaseEndsEarlyForABadVillageAGoneHouseOrAMissingMarket) {
    Online(4, kBuyer);
    Db(Orders(2001, 1616, 1, 1));
    // Village 120 is refused before anything changes, so the order is still in the table. The next
    // answer gets past that check and fails only at the house, after the order was removed.
    Db(Buy(1, 120));
    EXPECT_EQ(Count(), 1);
    Db(Buy(1, kOther, 100));  // the house no longer exists: the order goes, nothing else
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_EQ(server->clServerStatistics.siRealEstateCount, 0);
    // Overwrites the market's village that Buy has set. The house is handed over before the market
    // is looked up, which is why the new owner stays while fee and letter are left out.
    Db(Buy(1).Put<SI32>(48, kOther));  // no market unit there: the buyer's changes only
    EXPECT_EQ(House().clOwner.siPersonID, kBuyer);
    EXPECT_TRUE(Sent(5312).empty());
    EXPECT_TRUE(Letters().empty());
}

TEST_F(RealEstateDB, EachAnswerOneByteShortIsDropped) {
    const std::pair<UI16, size_t> sizes[] = {{2001, 1616}, {2003, 72}, {2005, 80}, {2007, 336},
                                             {2009, 28},   {2011, 16}, {2013, 48}, {2015, 48}};
    for (const auto& [type, size] : sizes) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
}

}  // namespace

namespace {

using dbtest::Record;

// Describes the two summon markets, whose answers have the same layout, so that one test can run
// for both.
struct SummonKind {
    // Added to the message numbers of the summon market, for the database and for the client
    // alike: 2105 becomes 2505, and 2309 becomes 2709.
    UI16 offset;
    SI32 rankType;
    SI16 letterSold;
    bool logs;
};
const SummonKind kSummons{0, RANKTYPE_SUMMONMARKET, 28, true};
const SummonKind kHeroes{400, RANKTYPE_SUMMONHEROMARKET, 42, false};

// Makes both markets in kVillage so that a test can choose one through SummonKind. The fee rate is
// not set here; a test that expects a certain fee has to call SetFeeRate itself.
class SummonMarketDB : public dbtest::StructureDBTest {
protected:
    static constexpr SI32 kSeller = 600, kBuyer = 700;
    void SetUp() override {
        StructureDBTest::SetUp();
        summons = server->Install(MainManagerMember<cltSummonMarketManager>(),
                                  new cltSummonMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_SUMMONMARKET, ""));
        heroes = server->Install(MainManagerMember<cltSummonHeroMarketManager>(),
                                 new cltSummonHeroMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_SUMMONHEROMARKET, ""));
        summons->MakeUnit(kVillage);
        heroes->MakeUnit(kVillage);
    }
    static sSummon Summon(SI32 index, SI16 kind = 7) {
        sSummon s{};
        s.siKind = kind;
        // The slot of the summon is in the low bits of its number: index 2 gives 0x50002. The
        // answers name no slot of their own, so the handlers have to take it from here.
        s.siSummonID = 0x50000 | index;
        CopyStringN(s.szName, "Pet", MAX_SUMMON_NAME);
        return s;
    }
    static cltSummonMarketOrder Order(SI32 id, SI32 index, SI32 chosen = 0) {
        cltSummonMarketOrder o{};
        o.siIndex = id, o.siPersonID = kSeller, o.siPrice = 3000, o.clSummon = Summon(index), o.siReservedPersonID = chosen;
        return o;
    }
    // Slot 30 and the item at 164 are in the record for every order, but they take effect only
    // when the order names a chosen buyer.
    static Record Sell(const SummonKind& k, const cltSummonMarketOrder& order) {
        return Record(2103 + k.offset, 248, 4).Put<SI32>(8, 1).Put<SI32>(12, kVillage).Put(16, order).Put<SI64>(152, 250)
            .Put<SI16>(160, 30).Put(164, dbtest::Item(500, 1));
    }
    static Record Buy(const SummonKind& k) {
        return Record(2105 + k.offset, 136, 4).Put<SI32>(8, 1).Put<SI32>(12, kBuyer).Put<SI64>(16, 800).Put<SI32>(24, kVillage)
            .Put<SI32>(28, 100).Put<SI64>(32, 3000).Put(40, Summon(1)).Put<SI32>(128, kSeller);
    }
    cltSummonMarketBase& Market(const SummonKind& k) {
        // Both sides are cast to the base because the conditional operator needs one common type,
        // and two sibling classes have none.
        return k.offset ? static_cast<cltSummonMarketBase&>(*heroes) : static_cast<cltSummonMarketBase&>(*summons);
    }
    // The file may already hold lines from earlier tests, so compare its length with the length
    // before the answer and not with a fixed number.
    static std::vector<std::string> Log() { return LogLines("Config\\SummonMarket.log"); }
    cltSummonMarketManager* summons = nullptr;
    cltSummonHeroMarketManager* heroes = nullptr;
};

TEST_F(SummonMarketDB, AnOrderPlacedWhileTheSummonWalksTakesItAwayAndTellsTheOwner) {
    servertest::OnlinePerson& seller = Online(4, kSeller);
    servertest::OnlinePerson& pet = Online(5, 0, "Pet");
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = 4;
    who.siOwnerPersonID = kSeller;
    who.siSummonIndex = 2;
    // Turns character 5 into the walking summon of character 4, with summon index 2. The next line
    // sets the link from the owner's side; both are needed for the sale to find the summon and
    // take it off the map.
    pet.character.SetCharInfo(5, 5, 0, 0, 1, map, &who, pet.character.GetPersonInfo(), nullptr);
    seller.character.SetChildSummonUnique(5);
    const sSummon owned = Summon(2);
    seller.character.GetPersonInfo()->clSummonInfo.SetSummon(2, &owned);
    const size_t lines = Log().size();
    Db(Sell(kSummons, Order(100, 2)));
    EXPECT_FALSE(cm->IsValidCharId(5));
    // The link must be cleared together with the character, or the owner would go on pointing at a
    // number that somebody else may get.
    EXPECT_EQ(seller.character.GetChildSummonUnique(), 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clSummonInfo.GetSummon(2)->siKind, 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clIP.siMoney, 250);
    EXPECT_EQ(Market(kSummons).pclTable->GetUsedCount(), 1);
    auto sent = seller.TakeSent();
    // The order names no chosen buyer, so no item change is sent, although the record contains an
    // item.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{277, 2307}));
    EXPECT_EQ(sent[0].size(), 11u);
    EXPECT_EQ(sent[1].size(), 125u);
    ASSERT_EQ(Log().size(), lines + 1);
    EXPECT_NE(Log().back().find("[SUMMON_SELL] VillageUnique = 3, PersonID = 600"), std::string::npos);
}

TEST_F(SummonMarketDB, ASaleToAChosenBuyerUpdatesTheNamedSlot) {
    servertest::OnlinePerson& seller = Online(4, kSeller);
    // With a chosen buyer the item goes into slot 30, and the 7210 message for it comes before the
    // answer to the sale.
    Db(Sell(kHeroes, Order(100, 0, kBuyer)));
    EXPECT_EQ(seller.character.GetPersonInfo()->clCharItem.clItem[30].siUnique, 500);
    EXPECT_EQ(dbtest::Types(seller.TakeSent()), (std::vector<UI16>{7210, 2707}));
}

TEST_F(SummonMarketDB, APurchaseIsCountedByBothMarketsButLoggedByTheSummonMarketOnly) {
    servertest::OnlinePerson& buyer = Online(4, kBuyer);
    for (const SummonKind* k : {&kSummons, &kHeroes}) {
        SCOPED_TRACE(k->offset);
        // The first fee message and the full list of letters are read below, so those of the
        // previous market have to go first.
        server->dbSent.clear();
        SetFeeRate(*Market(*k).GetUnit(kVillage), 10);
        const size_t lines = Log().size();
        Db(Buy(*k));
        EXPECT_EQ(buyer.character.GetPersonInfo()->clSummonInfo.GetSummon(1)->siKind, 7);
        EXPECT_EQ(buyer.character.GetPersonInfo()->clIP.siMoney, 800);
        EXPECT_EQ(dbtest::Types(buyer.TakeSent()), (std::vector<UI16>{static_cast<UI16>(2309 + k->offset)}));
        // 3000 at 10 thousandths is 30, the same in both markets. The letter's kind differs, 28
        // for one and 42 for the other.
        EXPECT_EQ(At<SI64>(Sent(5312).at(0), 24), 30);
        EXPECT_EQ(Letters(), (std::vector<std::pair<SI32, SI16>>{{kSeller, k->letterSold}}));
        EXPECT_EQ(Log().size(), lines + (k->logs ? 1 : 0));
    }
    // Both markets add to the same counters: two purchases of 3000 each make 6000.
    EXPECT_EQ(server->clServerStatistics.siSummonMarketCount, 2);
    EXPECT_EQ(server->clServerStatistics.siSummonMarketMoney, 6000);
}

TEST_F(SummonMarketDB, ThePurchaseMoneyCountStopsAtTheTopOfItsRange) {
    Online(4, kBuyer);
    SetFeeRate(*Market(kSummons).GetUnit(kVillage), 10);
    // Only 1000 is left below the largest value, so adding the 3000 would overflow, which is
    // undefined for signed numbers. The sum stays at the maximum, and the number of purchases
    // still goes up.
    server->clServerStatistics.siSummonMarketMoney = std::numeric_limits<SI64>::max() - 1000;
    Db(Buy(kSummons));
    EXPECT_EQ(server->clServerStatistics.siSummonMarketMoney, std::numeric_limits<SI64>::max());
    EXPECT_EQ(server->clServerStatistics.siSummonMarketCount, 1);
}

TEST_F(SummonMarketDB, TheOwnOrdersListHoldsAtMostThreeAndNoneForResultZero) {
    servertest::OnlinePerson& p = Online(4, kSeller);
    Record list(2107, 376, 4);
    // The record has room for three orders, 16 + 3 * 120 = 376 bytes, but announces five. The
    // count has to be cut before it is used for copying.
    list.Put<SI32>(8, 1).Put<UI16>(12, 5);
    for (SI32 i = 0; i < 3; ++i) list.Put(16 + i * 120, Order(100 + i, i));
    Db(list);
    // Works on a copy that still holds the three orders. The client must get a count of 0 and an
    // empty first row, so result 0 has to keep the rows out as well.
    Db(Record(list).Put<SI32>(8, 0));
    auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{2303, 2303}));
    EXPECT_EQ(sent[0].size(), 373u);
    EXPECT_EQ(At<SI32>(sent[0], 5), 3);
    EXPECT_EQ(At<SI32>(sent[1], 5), 0);
    EXPECT_EQ(At<SI32>(sent[1], 5 + 8), 0);
}

TEST_F(SummonMarketDB, EachAnswerOneByteShortIsDropped) {
    const std::pair<UI16, size_t> sizes[] = {{2101, 6016}, {2103, 248}, {2105, 136}, {2107, 376},
                                             {2109, 112},  {2111, 48},  {2113, 136}};
    for (const SummonKind* k : {&kSummons, &kHeroes})
        for (const auto& [type, size] : sizes) DbShort(Record(type + k->offset, size - 1).Put<SI32>(8, 1), size);
}

}  // namespace

TEST_F(SummonMarketDB, ARepricedOrderWhoseNameFillsItsFieldIsLetteredCutAndTerminated) {
    cltSummonMarketOrder order = Order(100, 0);
    // Fills the name up to its last byte and leaves no room for an end mark, as a record from the
    // database may have it.
    std::memset(order.clSummon.szName, 'A', sizeof order.clSummon.szName);
    constexpr size_t kOrderAt = offsetof(sDBResponse_SummonMarketReducePrice, clOrder);
    Record r(2113, sizeof(sDBResponse_SummonMarketReducePrice));
    r.Put<SI32>(8, 1).Put(kOrderAt, order);
    // nothing after the name ends it either
    for (size_t i = kOrderAt + offsetof(cltSummonMarketOrder, clSummon) + offsetof(sSummon, szName) + MAX_SUMMON_NAME;
         i < r.bytes.size(); ++i)
        r.bytes[i] = 'B';
    Db(r);
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    constexpr size_t kNameSize = sizeof(sLetterSummonRepriced::szName);
    const char* name = reinterpret_cast<const char*>(letters[0].data() + 12 + offsetof(sLetterSummonRepriced, szName));
    // The length is measured within the field only, so a name without an end mark fails the
    // comparison and is not read beyond the field. One byte of the smaller of the two sizes is
    // kept for the end mark.
    EXPECT_EQ(std::string(name, strnlen(name, kNameSize)), std::string(std::min<size_t>(kNameSize, MAX_SUMMON_NAME) - 1, 'A'));
}
