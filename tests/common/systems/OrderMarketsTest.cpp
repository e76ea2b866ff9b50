/*
 * Checks the order markets for horses, real estate, summons and summon heroes: how their tables
 * store orders, how prices fall with age and which requests go to the database. The fixture's main
 * object hands outgoing database messages to a callback that copies them into a list, and the
 * tests compare those copies byte for byte with images built by hand. A monthly step reads today's
 * date from the main object, compares it with the dates of the stored orders and sends requests.
 * The table itself waits for the database's answer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "common/protocol/DbMsg1900HorseMarket.h"
#include "common/records/cltPersonInfo.h"
#include "common/protocol/DbMsg2000RealEstateMarket.h"
#include "common/protocol/DbMsg2500SummonHeroMarket.h"
#include "common/systems/cltOrderMarkets.h"
#include "platform/ErrorSink.h"
#include "tests/support/TestMainObject.h"

namespace {

// A byte image built by hand: values written little-endian at their offsets.
struct Bytes {
    // The image starts as zeros, so a field that a test does not write is expected to be zero in
    // the message too.
    explicit Bytes(size_t size) : b(size, 0) {}
    // Copies the value at a byte offset that need not be aligned and returns the image so that
    // calls can be chained. The offset is not checked: offset plus value size must stay within the
    // size given at construction.
    template <class T>
    Bytes& At(size_t offset, T value) {
        std::memcpy(b.data() + offset, &value, sizeof value);
        return *this;
    }
    std::vector<UI8> b;
};

// Writes the part that the messages share: the total size at offset 0 and the type at offset 3.
// Byte 2 stays zero, and the fields of a message begin at offset 8.
Bytes Header(UI16 size, UI16 type) {
    Bytes bytes(size);
    bytes.At<UI16>(0, size).At<UI16>(3, type);
    return bytes;
}

// Goes through the day count, so the result is right across the start of a month or year.
cltDate DaysAgo(const cltDate& today, SI32 days) {
    cltDate d;
    d.SetFromDays(today.GetDateVary() - days);
    return d;
}

// Renters are the test's; the real-estate market asks them of the house manager otherwise.
class TestRealEstate : public cltRealEstateMarketManager {
public:
    TestRealEstate() : cltRealEstateMarketManager(nullptr, PROGRAMMODE_SERVER, RANKTYPE_REALESTATEMARKET, "") {}
    std::map<std::pair<SI32, SI32>, SI32> renters;

protected:
    // Answers 0 for a house without an entry, which matches no seller used here. A seller whose
    // house has another renter loses the order at the next monthly step.
    SI32 GetRenter(SI32 village, SI32 index) override {
        auto it = renters.find({village, index});
        return it == renters.end() ? 0 : it->second;
    }
};

class OrderMarketsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Copies the bytes, because the test reads them after the call that sent them has
        // returned. Returning true reports the send as successful.
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            sent.emplace_back(b, b + n);
            return true;
        };
        today.Set(7, 5, 20, 0, 0);
        // The markets take the current date from here, so it must be set before a monthly step
        // runs.
        main.uiGameDate = today.GetWord();
    }
    // Empties the error sink so that reports from one test do not reach the next.
    void TearDown() override { platform::TakeRecordedErrors(); }
    static UI16 TypeOf(const std::vector<UI8>& m) {
        UI16 t;
        std::memcpy(&t, m.data() + 3, sizeof t);
        return t;
    }
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltDate today;
    std::vector<std::vector<UI8>> sent;
};

// Both functions take a price down one step, but their floors differ. The horse price 4,755
// already becomes 0, while the other markets keep 3,000 and drop 2,970.
TEST(OrderPrice, EachMarketStepsItsPriceAndDropsCheapOrdersToZero) {
    struct Case {
        SI64 price;
        SI32 percent;  // -1: the markets' nine tenths
        SI64 stepped;
    } cases[] = {
        {100000, 5, 95000}, {5005, 5, 0},  // 250 off leaves 4,755
        {10000, 0, 9990},                  // at least 10 off
        {399, 1, 0},                       // a reduction of 3 takes 10
        {100000, -1, 90000}, {3300, -1, 0},  // 2,970 is below 3,000
        {3334, -1, 3000},
    };
    for (const Case& c : cases) {
        // A percent of -1 picks the nine-tenths rule. For 3,334 that gives 3,000.6, cut to 3,000,
        // which is just enough to stay.
        const SI64 got = c.percent < 0 ? StepOrderPrice(c.price) : StepHorseOrderPrice(c.price, c.percent);
        EXPECT_EQ(got, c.stepped) << c.price << " " << c.percent;
    }
}

// Places and order indexes are separate numbers that happen to agree here, because orders 0, 1 and
// 2 go into an empty table in turn.
TEST_F(OrderMarketsTest, TheTableTakesTheLowestFreePlaceAndDeletesOnlyAnIndexItHolds) {
    cltSummonMarketManager market(nullptr, PROGRAMMODE_SERVER, RANKTYPE_SUMMONMARKET, "");
    ASSERT_NE(market.pclTable, nullptr);
    for (SI32 i = 0; i < 3; ++i) {
        cltSummonMarketOrder order{};
        order.siIndex = i;
        order.siPersonID = 50 + i;
        ASSERT_TRUE(market.AddOrder(&order));
    }
    EXPECT_EQ(market.pclTable->GetUsedCount(), 3);
    EXPECT_EQ(market.pclTable->GetLowestFree(), 3);
    // An unknown index must change neither the used count nor the lowest free place.
    EXPECT_FALSE(market.DeleteOrder(77));
    EXPECT_EQ(market.pclTable->GetUsedCount(), 3);
    EXPECT_EQ(market.pclTable->GetLowestFree(), 3);
    EXPECT_EQ(market.pclTable->Get(1)->siPersonID, 51);

    EXPECT_TRUE(market.DeleteOrder(1));
    EXPECT_EQ(market.pclTable->GetUsedCount(), 2);
    // Deleting from the middle moves the lowest free place back from 3 to 1, and the next order
    // goes there while orders 0 and 2 stay where they are.
    EXPECT_EQ(market.pclTable->GetLowestFree(), 1);
    EXPECT_EQ(market.pclTable->Get(1)->siPersonID, 0);
    cltSummonMarketOrder again{};
    again.siIndex = 1;
    again.siPersonID = 60;
    ASSERT_TRUE(market.AddOrder(&again));
    EXPECT_EQ(market.pclTable->Get(1)->siPersonID, 60);

    // the client form keeps no table
    cltSummonMarketManager client(nullptr, PROGRAMMODE_CLIENT, RANKTYPE_SUMMONMARKET, "");
    EXPECT_EQ(client.pclTable, nullptr);
    EXPECT_FALSE(client.AddOrder(&again));
}

// An update names a place and carries a whole order. It is refused unless both the order index and
// the house agree with what the place holds, so a late answer cannot overwrite a different order.
TEST_F(OrderMarketsTest, AnUpdateReplacesPriceAndDateOnlyForTheSameIndexAndGoods) {
    cltRealEstateMarketManager market(nullptr, PROGRAMMODE_SERVER, RANKTYPE_REALESTATEMARKET, "");
    cltRealEstateOrder order{};
    order.siIndex = 0;
    order.siPersonID = 8;
    order.siPrice = 1000;
    order.siVillage = 2;
    order.siHouseIndex = 4;
    ASSERT_TRUE(market.AddOrder(&order));
    EXPECT_TRUE(market.HasOrder(8, 2, 4));
    EXPECT_FALSE(market.HasOrder(8, 2, 5));
    cltRealEstateOrder update = order;
    update.siPrice = 900;
    update.siHouseIndex = 5;
    EXPECT_FALSE(market.UpdateOrder(0, &update));
    // The house is right again but the index is now wrong, so each condition is seen to refuse
    // alone.
    update.siHouseIndex = 4;
    update.siIndex = 3;
    EXPECT_FALSE(market.UpdateOrder(0, &update));
    update.siIndex = 0;
    EXPECT_TRUE(market.UpdateOrder(0, &update));
    EXPECT_EQ(market.pclTable->Get(0)->siPrice, 900);
}

// The age limit includes the thirtieth day: the order of 29 days is left alone and the one of 30
// days is stepped. With 5 percent off, 100,000 becomes 95,000.
TEST_F(OrderMarketsTest, AnOrderStepsAfterThirtyDaysWithTheHorseMarketsPercentage) {
    cltHorseMarketManager market(nullptr, PROGRAMMODE_SERVER, RANKTYPE_HORSEMARKET, "");
    market.siPricePercent = 5;
    cltHorseMarketOrder young{}, old{};
    young.siIndex = 0;
    young.siPersonID = 21;
    young.siPrice = 100000;
    young.clDate = DaysAgo(today, 29);
    old = young;
    old.siIndex = 1;
    old.siPersonID = 22;
    old.clDate = DaysAgo(today, 30);
    old.clHorse.siHorseType = 4;
    // Five bytes take in the terminating zero. The horse is compared as raw bytes, so the whole
    // record has to have known contents.
    std::memcpy(old.clHorse.szName, "Star", 5);
    ASSERT_TRUE(market.AddOrder(&young));
    ASSERT_TRUE(market.AddOrder(&old));

    // With false the step sends nothing, even though one order is old enough.
    market.MonthlyStep(false);
    EXPECT_TRUE(sent.empty());
    market.MonthlyStep(true);
    ASSERT_EQ(sent.size(), 1u);
    // 1912: place, the order with today's date and its new price, the horse
    Bytes want = Header(136, DBMSG_REQUEST_HORSEMARKET_UPDATEORDER);
    cltDate stamped;
    // The date is rebuilt from the day count, as in the request, so that the two date words can be
    // compared.
    stamped.SetFromDays(today.GetDateVary());
    want.At<SI32>(8, 1).At<SI32>(16, 1).At<SI32>(20, 22).At<SI64>(24, 95000).At<UI32>(32, stamped.GetWord());
    std::memcpy(want.b.data() + 36, &old.clHorse, sizeof old.clHorse);
    EXPECT_EQ(sent[0], want.b);
    // the table changes with the database's answer
    EXPECT_EQ(market.pclTable->Get(1)->siPrice, 100000);
}

// The renter check comes before age matters: an order one day old is cancelled because 99 rents
// its house, while the order of 31 days with the right renter is stepped to 45,000.
TEST_F(OrderMarketsTest, ARealEstateOrderWhoseHouseChangedRenterIsCancelledEvenWhenYoung) {
    TestRealEstate market;
    market.renters[{2, 4}] = 8;
    market.renters[{3, 1}] = 99;  // the seller 9 moved out
    cltRealEstateOrder kept{}, moved{};
    kept.siIndex = 0;
    kept.siPersonID = 8;
    kept.siPrice = 50000;
    kept.clDate = DaysAgo(today, 31);
    kept.siVillage = 2;
    kept.siHouseIndex = 4;
    // This value does not appear in the expected update, whose last four bytes stay zero after the
    // village and house.
    kept.siValue = 123;
    moved = kept;
    moved.siIndex = 1;
    moved.siPersonID = 9;
    moved.clDate = DaysAgo(today, 1);
    moved.siVillage = 3;
    moved.siHouseIndex = 1;
    ASSERT_TRUE(market.AddOrder(&kept));
    ASSERT_TRUE(market.AddOrder(&moved));
    market.MonthlyStep(true);
    ASSERT_EQ(sent.size(), 2u);
    cltDate stamped;
    stamped.SetFromDays(today.GetDateVary());
    Bytes update = Header(48, DBMSG_REQUEST_REALESTATEMARKET_UPDATEORDER);
    update.At<SI32>(8, 0).At<SI32>(16, 0).At<SI32>(20, 8).At<SI64>(24, 45000).At<UI32>(32, stamped.GetWord());
    update.At<SI32>(36, 2).At<SI32>(40, 4);
    EXPECT_EQ(sent[0], update.b);
    // A cancel request is short: the order's number and the seller follow the header, with no
    // price or date.
    Bytes cancel = Header(16, DBMSG_REQUEST_REALESTATEMARKET_CANCELORDER);
    cancel.At<SI32>(8, 1).At<SI32>(12, 9);
    EXPECT_EQ(sent[1], cancel.b);
}

// Both managers build the same 136-byte form and differ in the message type. The price 3,300 steps
// to 2,970, below the floor, so the request goes out with a price of 0.
TEST_F(OrderMarketsTest, TheSummonMarketsSendTheirOwnUpdatesInOneForm) {
    cltSummonMarketManager summons(nullptr, PROGRAMMODE_SERVER, RANKTYPE_SUMMONMARKET, "");
    cltSummonHeroMarketManager heroes(nullptr, PROGRAMMODE_SERVER, RANKTYPE_SUMMONHEROMARKET, "");
    cltSummonMarketOrder order{};
    order.siIndex = 6;
    order.siPersonID = 31;
    order.siPrice = 3300;
    order.clDate = DaysAgo(today, 40);
    order.clSummon.siKind = 12;
    order.clSummon.siSummonID = 4444;
    order.siReservedPersonID = 32;
    ASSERT_TRUE(summons.AddOrder(&order));
    ASSERT_TRUE(heroes.AddOrder(&order));
    summons.MonthlyStep(true);
    heroes.MonthlyStep(true);
    ASSERT_EQ(sent.size(), 2u);
    cltDate stamped;
    stamped.SetFromDays(today.GetDateVary());
    for (UI16 type : {DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER, DBMSG_REQUEST_SUMMONHEROMARKET_UPDATEORDER}) {
        Bytes want = Header(136, type);
        // The place 0 and the order index 6 differ here, which shows that offset 8 carries the
        // place and offset 16 the index.
        want.At<SI32>(8, 0).At<SI32>(16, 6).At<SI32>(20, 31).At<SI64>(24, 0).At<UI32>(32, stamped.GetWord());
        // The summon begins at offset 40, four bytes later than the horse does in its message.
        std::memcpy(want.b.data() + 40, &order.clSummon, sizeof order.clSummon);
        want.At<SI32>(128, 32);
        EXPECT_EQ(sent[type == DBMSG_REQUEST_SUMMONMARKET_UPDATEORDER ? 0 : 1], want.b) << type;
    }
}

// Entries whose first key is 1 are rented houses; the second key is the village and the third the
// house. They are packed from slot 0, so entry 2 lands in slot 0 and entry 4, with key 2, leaves
// slot 1 empty.
TEST_F(OrderMarketsTest, TheRealEstateClientListsThePlayersRentedHouses) {
    cltRealEstateMarketManager market(nullptr, PROGRAMMODE_CLIENT, RANKTYPE_REALESTATEMARKET, "");
    auto person = std::make_unique<cltPersonInfo>();
    cltRentContract contract;
    contract.siRentFee = 70;
    person->clRentHouse.clEntry[2].siKey1 = 1;
    person->clRentHouse.clEntry[2].siKey2 = 5;
    person->clRentHouse.clEntry[2].siKey3 = 9;
    person->clRentHouse.clEntry[2].clContract = contract;
    person->clRentHouse.clEntry[4].siKey1 = 2;  // not a rented house
    market.RebuildRentedHouses(person.get());
    EXPECT_EQ(market.clRentedHouse[0].siVillage, 5);
    EXPECT_EQ(market.clRentedHouse[0].siHouseIndex, 9);
    EXPECT_EQ(market.clRentedHouse[0].clContract.siRentFee, 70);
    EXPECT_EQ(market.clRentedHouse[1].siVillage, 0);
}

}  // namespace
