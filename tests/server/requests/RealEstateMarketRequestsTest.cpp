// The real-estate market: a rented house's sale with its whole fee and the contents that stop it,
// the buyer's three houses, the list's 28-byte orders and a house's details.
#include <gtest/gtest.h>

#include "common/items/cltItemManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/Msg1300StockMarket.h"
#include "common/protocol/Msg2200RealEstateMarket.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/systems/cltHouseManager.h"
#include "common/systems/cltOrderMarkets.h"
#include "tests/server/requests/support/MarketHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kBuyer = 5, kSeller = 6, kHouse = 4;
constexpr SI16 kPlain = 5000, kBound = 5001;

// Sets up a buyer and a seller, where the seller rents house 4 of a single house unit. Sell and
// AddOrder lead to the two halves of the market: the first goes through the request, the second
// puts an order straight into the table.
class RealEstateMarketRequest : public requesttest::MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        market = server->Install(MainManagerMember<cltRealEstateMarketManager>(),
                                 new cltRealEstateMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_REALESTATEMARKET, ""));
        houses = server->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_SERVER, RANKTYPE_HOUSE, ""));
        // The unit has to exist before Unit() is first used, because that helper dereferences the
        // lookup without a check.
        houses->MakeUnit(kMapType);
        items = testsupport::AddGiftItems(server.get(), {kPlain, kBound}, ITEMTYPE_FOOD);
        // Adds the flag to the item's other attributes, which makes kBound the one item here that
        // may not be traded.
        items->GetItemInfo(kBound)->uiAtb |= ITEMINFOATB_NOTTRADE;
        buyer = &Person(kBuyer, 501);
        seller = &Person(kSeller, 601);
        sPersonIdName owner;
        owner.Set(601, "P6");
        cltRentContract contract;
        contract.siRentFee = 7000;
        contract.siRentPeriod = 2;
        // Makes person 601 the renter, which a sale requires. The contract's fee of 7000 and its
        // period of 2 come back in the details test.
        Unit().SetHouseOwner(kHouse, &owner, &contract);
        // A sale also needs an account at a bank; the sale test takes it away and puts it back.
        Info(*seller).clBankAccount.Set(kMapType, 12345);
    }
    cltHouseUnit& Unit() { return *houses->GetHouseUnit(kMapType); }
    // Takes the database messages out as it returns them, so each call shows only what its own
    // request caused.
    std::vector<Bytes> Sell(SI64 price) {
        Send(kSeller, GAMEMSG_REQUEST_REALESTATE_SELL,
             BodyBuilder(16).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).Put<SI64>(8, price).bytes);
        return TakeDB();
    }
    void AddOrder(SI32 personId, SI64 price) {
        cltRealEstateOrder o;
        ZeroRecord(&o);
        // Indexes start at 10 in an empty table, so a test's first order is 10 and its second 11;
        // the buying test asks for them by these numbers.
        o.siIndex = market->pclTable->GetLowestFree() + 10;
        o.siPersonID = personId;
        o.siPrice = price;
        o.siVillage = kMapType;
        o.siHouseIndex = kHouse;
        // A value other than zero, so that it would show if the list sent the order's last word;
        // the list test expects 0 there.
        o.siValue = -1;
        ASSERT_TRUE(market->AddOrder(&o));
    }
    cltRealEstateMarketManager* market = nullptr;
    cltHouseManager* houses = nullptr;
    cltItemManager* items = nullptr;
    servertest::OnlinePerson* buyer = nullptr;
    servertest::OnlinePerson* seller = nullptr;
};

// Sets up one obstacle at a time and removes it before the next, so each refusal has a single
// cause. The plain item and the horse of type 2 stay in the house, and the last sale goes through
// with them.
TEST_F(RealEstateMarketRequest, ASaleChargesAHundredthWholeAndStopsAtWhatCannotLeaveWithTheHouse) {
    cltHouseStorage& storage = Unit().GetHouse(kHouse)->clStorage;
    storage.clItem[3].siUnique = kBound;
    EXPECT_TRUE(Sell(1000000).empty());
    storage.clItem[3].siUnique = kPlain;
    storage.clHorse[1].siHorseType = 12;
    EXPECT_TRUE(Sell(1000000).empty());
    storage.clHorse[1].siHorseType = 2;
    Info(*seller).clBankAccount.Set(0, 0);
    EXPECT_TRUE(Sell(1000000).empty());  // no bank account
    Info(*seller).clBankAccount.Set(kMapType, 12345);
    Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_SELL, BodyBuilder(16).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).bytes);
    EXPECT_TRUE(TakeDB().empty());  // not the renter
    EXPECT_TRUE(Sell(0).empty());
    EXPECT_TRUE(Sell(-1000000).empty());  // its fee would be paid to the seller

    const auto db = Sell(300000000000LL);
    ASSERT_EQ(db.size(), 1u);
    ASSERT_EQ(db[0].size(), 56u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_REALESTATEMARKETORDERSELL);
    EXPECT_EQ(At<SI32>(db[0], 8), kMapType);
    EXPECT_EQ(At<SI32>(db[0], 20), 601);
    EXPECT_EQ(At<SI64>(db[0], 24), 300000000000LL);
    EXPECT_EQ(At<SI32>(db[0], 36), kMapType);
    EXPECT_EQ(At<SI32>(db[0], 40), kHouse);
    EXPECT_EQ(At<SI32>(db[0], 44), 0);
    // A hundredth of 300000000000 is 3000000000, which a signed 32-bit field could not hold.
    EXPECT_EQ(At<SI64>(db[0], 48), 3000000000LL);  // above 2^31, whole
    EXPECT_EQ(server->clMoneyFlow.Get(2), 3000000000LL);
}

TEST_F(RealEstateMarketRequest, ABuyerWithThreeHousesOrTheSellerHimselfIsRefused) {
    AddOrder(601, 80000);
    AddOrder(501, 80000);
    cltPersonInfo& info = Info(*buyer);
    // A key other than zero marks an entry as a rented house, so all three places are taken.
    for (SI32 i = 0; i < 3; ++i) info.clRentHouse.clEntry[i].siKey1 = i + 1;
    const auto buy = [&](SI32 index) {
        Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_BUY, BodyBuilder(12).Put<SI32>(0, index).bytes);
        return TakeDB();
    };
    EXPECT_TRUE(buy(10).empty());
    // Frees the third place. The next refusal then comes from the order being his own, and order
    // 10, refused before, goes through.
    info.clRentHouse.clEntry[2].siKey1 = 0;
    EXPECT_TRUE(buy(11).empty());  // his own order
    const auto db = buy(10);
    ASSERT_EQ(db.size(), 1u);
    // Low bytes come first: 0xF5, 1 is the buyer's 501 and 0x80, 0x38, 1 is the price, 0x13880 =
    // 80000.
    const Bytes golden = {40, 0, 0, 0xD4, 7, 0, kBuyer, 0, 0xF5, 1, 0, 0, kMapType, 0, 0, 0, 10, 0, 0, 0, kMapType, 0, 0, 0,
                          kHouse, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x38, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(db[0], golden);
}

TEST_F(RealEstateMarketRequest, TheListSendsEachOrdersFirst28BytesAndTheDetailsCountStoreAndStables) {
    AddOrder(601, 80000);
    Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_ORDERLIST, {});
    auto list = Received(*buyer, GAMEMSG_RESPONSE_REALESTATE_ORDERLIST);
    ASSERT_EQ(list.size(), 1u);
    // 13 bytes stand before the entries, and each entry takes 32 bytes although only its first 28
    // are filled.
    ASSERT_EQ(list[0].size(), 13u + 32u);
    EXPECT_EQ(At<UI16>(list[0], 5), 1u);
    EXPECT_EQ(At<SI64>(list[0], 13 + 8), 80000);
    EXPECT_EQ(At<SI32>(list[0], 13 + 28), 0);  // the last word is not listed

    // Gives the unit's own contract another fee than the house's, so the reply shows which is
    // which: the unit's 9000 at 8, the renter's 7000 at 16.
    Unit().House()->clContract.siRentFee = 9000;
    cltHouseStorage& storage = Unit().GetHouse(kHouse)->clStorage;
    storage.clItem[0].siUnique = kPlain;
    storage.clItem[29].siUnique = kPlain;
    // Two stables are flagged but only one holds a horse, so the 1 in the reply counts horses and
    // not flags.
    storage.uiHorseFlag[0] = storage.uiHorseFlag[1] = 1;
    storage.clHorse[1].siHorseType = 3;
    Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_INFO, BodyBuilder(8).Put<SI32>(0, kMapType).Put<SI32>(4, kHouse).bytes);
    const auto detail = Received(*buyer, GAMEMSG_RESPONSE_REALESTATE_INFO);
    ASSERT_EQ(detail.size(), 1u);
    ASSERT_EQ(detail[0].size(), 53u);
    EXPECT_EQ(At<SI64>(detail[0], 5 + 8), 9000);
    EXPECT_EQ(At<SI64>(detail[0], 5 + 16), 7000);
    EXPECT_EQ(At<SI32>(detail[0], 5 + 32), 2);
    EXPECT_EQ(At<SI32>(detail[0], 5 + 36), 2);
    EXPECT_EQ(At<SI32>(detail[0], 5 + 40), 1);
    // Neither a house number outside the unit nor a map without a house unit gets an answer, not
    // even an empty one.
    Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_INFO, BodyBuilder(8).Put<SI32>(0, kMapType).Put<SI32>(4, 100).bytes);
    Send(kBuyer, GAMEMSG_REQUEST_REALESTATE_INFO, BodyBuilder(8).Put<SI32>(0, kMapType + 1).Put<SI32>(4, kHouse).bytes);
    EXPECT_TRUE(buyer->TakeSent().empty());
}

}  // namespace
