// The stock answers: the book loaded, the trade chain (the next match at the average price, the rest
// placed, a refusal ending the chain), letters and the seller's fee, orders placed and cancelled,
// prices, the stock fee, full person lists and the short records refused.
#include <gtest/gtest.h>

#include "common/protocol/DbMsg1300StockTrade.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltStrInfo.h"
#include "server/dbhandlers/StockDBHandlers.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Drives the stock order book through database answers and checks the book, the persons' own order
// lists, accounts, letters and fees. A trade answer brings both orders as the database left them;
// the server stores them and then either asks for the next match, places the open rest, or is done
// because the order is used up. Holdings and deposits are taken from the answer, not computed.
// Letters to offline persons go out as database requests, so TradeLetters shows those, while
// online persons are checked through their own data. Each test starts with a stock unit in one
// village, a fee rate of 20 per mille and an empty request list.
constexpr SI32 kSeller = 500, kBuyer = 600, kThird = 700;

cltTradeOrder Order(SI16 index, SI32 person, SI64 price, SI32 amount, SI32 village = 3) {
    // Starts from zeros so that fields not set here hold no chance values when the order is copied
    // byte by byte into a record.
    cltTradeOrder o{};
    o.siIndex = index;
    o.siKind = TRADEORDER_KIND_STOCK;
    o.siPersonID = person;
    o.siPrice = price;
    o.siAmount = amount;
    o.siVillageUnique = village;
    return o;
}

class StockDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        stocks = server->Install(MainManagerMember<cltStockManager>(),
                                 new cltStockManager(cm, PROGRAMMODE_SERVER, RANKTYPE_STOCK, ""));
        // The village's stock unit must exist before SetRate, which writes into it. Letters and
        // fees depend on it too, as the test without a unit shows.
        stocks->MakeUnit(kVillage);
        SetRate(20);
        // Drops whatever the set-up sent, so tests can count requests from zero.
        server->dbSent.clear();
    }
    void SetRate(SI32 rate) {
        cltFee fee;
        fee.siFeeRate = rate;
        // Replaces the unit's whole fee record, so fields other than the rate go back to their
        // defaults.
        SetUnitFee(*stocks->GetStrUnit(kVillage), fee);
    }
    cltTradeOrderManager& Book() { return *stocks->GetOrderBook(); }
    static Record Put(Record r, size_t at, const cltTradeOrder& o) {
        // Copies the order byte by byte to any offset, without needing alignment there.
        for (size_t i = 0; i < sizeof o; ++i) r.Put<UI8>(at + i, reinterpret_cast<const UI8*>(&o)[i]);
        return r;
    }
    // 1303 for the requester's order (mode) against the opposite order, as the database left them.
    static Record Trade(SI32 result, SI32 mode, SI64 price, SI16 traded, const cltTradeOrder& mine,
                        const cltTradeOrder& other, UI16 charId = 4) {
        // The traded amount is followed by the requester's holding and deposit after the trade (11
        // and 9000), then those of the opposite side (22 and 8000).
        Record r = Record(1303, 296, charId).Put<SI32>(8, result).Put<SI8>(12, static_cast<SI8>(mode)).Put<SI8>(13, 3)
                       .Put<SI64>(16, price).Put<SI16>(24, traded).Put<SI32>(28, 11).Put<SI64>(32, 9000)
                       .Put<SI32>(40, 22).Put<SI64>(48, 8000);
        // An order is 120 bytes, so the two fill 56 to 176 and 176 to 296, the end of the record.
        return Put(Put(r, 56, mine), 176, other);
    }
    static cltTradeOrderManager::sMyOrder MyOrder(const cltPersonInfo& p, SI32 i) {
        cltTradeOrderManager::sMyOrder e;
        // The person's list stores its entries under another type, so the bytes are copied into
        // the order book's own entry type to be read.
        std::memcpy(&e, &p.clStockOrder[i], sizeof e);
        return e;
    }
    // The letters of kind 5 kept for offline persons: person, receiver's mode, holding, value, fee.
    struct Letter {
        SI32 person;
        SI16 mode;
        SI32 holding;
        SI64 value, fee;
        // Memberwise comparison lets whole lists of letters be compared at once.
        bool operator==(const Letter&) const = default;
    };
    std::vector<Letter> TradeLetters() const {
        std::vector<Letter> out;
        // The same request type can carry other letters, so only kind 5 is taken. The letter
        // itself starts at 12, behind the person id.
        for (const Bytes& b : Sent(5100))
            if (At<UI16>(b, 12) == 5)
                out.push_back({At<SI32>(b, 8), At<SI16>(b, 12 + 6), At<SI32>(b, 12 + 12), At<SI64>(b, 12 + 16),
                               At<SI64>(b, 12 + 24)});
        return out;
    }
    // An entry of the person's own orders, as an earlier answer left it.
    static void StoreOrder(servertest::OnlinePerson& p, SI32 mode, const cltTradeOrder& o) {
        cltPersonInfo& info = *p.character.GetPersonInfo();
        for (cltStockOrder& entry : info.clStockOrder) {
            cltTradeOrderManager::sMyOrder e;
            std::memcpy(&e, &entry, sizeof e);
            // A key of 0 marks a free entry. The first free one is used, and a full list is left
            // as it is.
            if (e.siKey != 0) continue;
            e.siKey = mode;
            e.clOrder = o;
            std::memcpy(&entry, &e, sizeof e);
            return;
        }
    }
    cltStockManager* stocks = nullptr;
};

TEST_F(StockDB, TheBookLoadsPageByPageAndAnEmptyAnswerStillMarksItsList) {
    // Result 0 with no orders still says which list it was for; here the buy list, whose flag has
    // index 1.
    Db(Record(1301, 12024).Put<SI32>(8, 0).Put<SI32>(12, ORDERMODE_BUY));
    EXPECT_TRUE(stocks->bOrderListLoaded[1]);
    EXPECT_FALSE(stocks->bOrderListLoaded[0]);
    // An old order is put in slot 1 so that the page has something to clear.
    const cltTradeOrder old = Order(1, kThird, 50, 5);
    Book().SetOrder(ORDERMODE_SELL, &old);
    Record page = Record(1301, 12024).Put<SI32>(8, 1).Put<SI32>(12, ORDERMODE_SELL);
    // Slot i lies at 24 + 120 * i, so a page of 12024 bytes holds 100 orders.
    page = Put(page, 24 + 120 * 7, Order(7, kSeller, 120, 3));
    page = Put(page, 24 + 120 * 1, Order(1, 0, 0, 0));  // an empty order clears its slot
    Db(page);
    EXPECT_TRUE(stocks->bOrderListLoaded[0]);
    EXPECT_EQ(Book().GetOrder(ORDERMODE_SELL, 7)->siPrice, 120);
    EXPECT_EQ(Book().GetOrder(ORDERMODE_SELL, 1)->siPersonID, 0);
}

TEST_F(StockDB, TheChainGoesOnAtTheAveragePriceThenSettlesTheVillagePriceAndTheSellersFee) {
    // the requester sells 10 at 100; the book holds two buys of others at 121 and 130
    const cltTradeOrder b1 = Order(2, kBuyer, 130, 4), b2 = Order(5, kThird, 121, 20);
    Book().SetOrder(ORDERMODE_BUY, &b1);
    Book().SetOrder(ORDERMODE_BUY, &b2);
    servertest::OnlinePerson& buyer = Online(9, kBuyer);
    StoreOrder(buyer, ORDERMODE_BUY, b1);

    // 4 traded at 115: the first buy used up, 6 of the sell still open
    Db(Trade(1, ORDERMODE_SELL, 115, 4, Order(0, kSeller, 100, 6), Order(2, kBuyer, 130, 0)));
    // An order with amount 0 counts as used up.
    EXPECT_EQ(Book().GetOrder(ORDERMODE_BUY, 2)->siPersonID, 0);  // used up: its slot empties
    EXPECT_EQ(MyOrder(*buyer.character.GetPersonInfo(), 0).siKey, 0);  // and it leaves its owner's list
    const auto next = Sent(1302);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(At<SI32>(next[0], 8), ORDERMODE_SELL);
    // Slot 5 is the other buy. At 121 it still covers the asking price of 100, and the first one
    // at 130 is gone.
    EXPECT_EQ(At<SI32>(next[0], 136), 5);
    EXPECT_EQ(At<SI64>(next[0], 144), (100 + 121) / 2);  // 110, rounded toward zero
    // The rest is not placed while there is another match to try.
    EXPECT_TRUE(Sent(1304).empty());
    // fee 4 x 115 x 20 / 1000 = 9: both get the letter, the seller (offline) pays it
    EXPECT_EQ(TradeLetters(), (std::vector<Letter>{{kSeller, 1, 11, 460, 9}}));
    // The online buyer's holding and deposit are set to the figures in the answer, and no letter
    // request is made for this person.
    EXPECT_EQ(buyer.character.GetPersonInfo()->clStockAccount.GetStockAmount(kVillage), 22);
    EXPECT_EQ(buyer.character.GetPersonInfo()->clBankMoney.itMoney, 8000);
    const auto fees = Sent(5312);
    ASSERT_EQ(fees.size(), 1u);
    EXPECT_EQ(At<UI16>(fees[0], 6), 0);  // the payer is offline
    EXPECT_EQ(At<SI32>(fees[0], 8), kSeller);
    EXPECT_EQ(At<SI32>(fees[0], 12), kVillage);
    EXPECT_EQ(At<SI32>(fees[0], 16), RANKTYPE_STOCK);
    EXPECT_EQ(At<SI32>(fees[0], 20), 200);
    // The fee again: 4 * 115 = 460, and 460 * 20 / 1000 = 9.2, cut to 9.
    EXPECT_EQ(At<SI64>(fees[0], 24), 9);
    EXPECT_EQ(server->clMoneyFlow.Get(1), 9);
    // This counter holds the 4 stocks traded here, not the 460 they cost.
    EXPECT_EQ(server->clServerStatistics.siStockTradeMoney, 4);
    EXPECT_EQ(villages->GetVillage(kVillage)->siCurrentStockPrice, 0);  // not before the order is used up

    // the rest traded: no further request, the village's price becomes the trade price
    server->dbSent.clear();
    SetRate(0);  // raised to 10 per mille: 6 x 110 x 10 / 1000 = 6
    // The buy drops from 20 to 14 and stays in the book, while the sell reaches 0 and ends the
    // chain.
    Db(Trade(1, ORDERMODE_SELL, 110, 6, Order(0, kSeller, 100, 0), Order(5, kThird, 121, 14)));
    EXPECT_TRUE(Sent(1302).empty());
    EXPECT_TRUE(Sent(1304).empty());
    EXPECT_EQ(villages->GetVillage(kVillage)->siCurrentStockPrice, 110);
    EXPECT_EQ(Book().GetOrder(ORDERMODE_BUY, 5)->siAmount, 14);
    // Both sides are offline this time, so both letters appear. The buyer's letter names the fee
    // as well, although only the seller is charged.
    EXPECT_EQ(TradeLetters(), (std::vector<Letter>{{kSeller, 1, 11, 660, 6}, {kThird, 2, 22, 660, 6}}));
    ASSERT_EQ(Sent(5312).size(), 1u);
}

TEST_F(StockDB, TheBuyerPaysNoFeeAndAFeeOfZeroAsksNothing) {
    stocks->MakeUnit(kOther);  // no fee record: the rate counts as 10, 1 x 50 x 10 / 1000 = 0
    Db(Trade(1, ORDERMODE_BUY, 50, 1, Order(0, kBuyer, 50, 0, kOther), Order(3, kSeller, 50, 2, kOther))
           .Put<SI8>(13, static_cast<SI8>(kOther)));
    // Letters go out even when the fee comes to 0; only the fee request is left out.
    EXPECT_EQ(TradeLetters().size(), 2u);
    EXPECT_TRUE(Sent(5312).empty());
    EXPECT_EQ(server->clMoneyFlow.Get(1), 0);
    // the seller is the opposite side when the requester buys
    Db(Trade(1, ORDERMODE_BUY, 1000, 1, Order(0, kBuyer, 1000, 0), Order(3, kSeller, 1000, 2)));
    const auto fees = Sent(5312);
    ASSERT_EQ(fees.size(), 1u);
    // The fee follows the seller and not the requester: 1 * 1000 * 20 / 1000 = 20.
    EXPECT_EQ(At<SI32>(fees[0], 8), kSeller);
    EXPECT_EQ(At<SI64>(fees[0], 24), 20);
}

TEST_F(StockDB, ARefusalStoresBothOrdersSendsNoLetterAndEndsTheChain) {
    const cltTradeOrder buy = Order(2, kBuyer, 130, 4);
    Book().SetOrder(ORDERMODE_BUY, &buy);
    // Two different negative results must lead to the same outcome.
    for (SI32 result : {-1, -6}) {
        // Cleared in each round, otherwise the second result would count the first one's requests.
        server->dbSent.clear();
        Db(Trade(result, ORDERMODE_SELL, 115, 0, Order(0, kSeller, 100, 6), buy));
        EXPECT_EQ(Book().GetOrder(ORDERMODE_BUY, 2)->siAmount, 4);
        EXPECT_TRUE(Sent(1302).empty()) << result;  // the same pair would be found again
        // The open sell is placed in the book instead of being matched again.
        const auto place = Sent(1304);
        ASSERT_EQ(place.size(), 1u);
        EXPECT_EQ(At<SI32>(place[0], 8), ORDERMODE_SELL);
        EXPECT_EQ(At<SI32>(place[0], 16 + 16), 6);  // the open rest
        EXPECT_TRUE(Sent(5100).empty());
        EXPECT_TRUE(Sent(5312).empty());
    }
}

TEST_F(StockDB, AnOpenRestWithoutAMatchIsPlacedAndUnknownResultsAreReported) {
    // At 200 it would cover the asking price of 100, so only the same person id rules it out.
    const cltTradeOrder own = Order(2, kSeller, 200, 4);  // the requester's own buy does not match
    Book().SetOrder(ORDERMODE_BUY, &own);
    Db(Trade(1, ORDERMODE_SELL, 115, 1, Order(0, kSeller, 100, 6), Order(4, kBuyer, 115, 0)));
    EXPECT_TRUE(Sent(1302).empty());
    EXPECT_EQ(Sent(1304).size(), 1u);

    server->dbSent.clear();
    // Discards errors recorded earlier, so the line looked for below comes from this test.
    platform::TakeRecordedErrors();
    // Result 0 and the unknown result 7 both send nothing on, even with 6 of the order open.
    Db(Trade(0, ORDERMODE_SELL, 115, 1, Order(0, kSeller, 100, 6), Order(4, kBuyer, 115, 0)));
    Db(Trade(7, ORDERMODE_SELL, 115, 1, Order(0, kSeller, 100, 6), Order(4, kBuyer, 115, 0)));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(HasLine("11fld9j:7", "Config\\MsgBoxError.log"));
}

TEST_F(StockDB, WithoutTheVillagesStockUnitTheBookChangesButNoLetterOrFeeFollows) {
    Db(Trade(1, ORDERMODE_SELL, 50, 2, Order(0, kSeller, 50, 0, kOther), Order(3, kBuyer, 50, 0, kOther))
           .Put<SI8>(13, static_cast<SI8>(kOther)));
    // The price still follows the trade, because it belongs to the village and not to its stock
    // unit.
    EXPECT_EQ(villages->GetVillage(kOther)->siCurrentStockPrice, 50);
    EXPECT_TRUE(Sent(5100).empty());
    EXPECT_TRUE(Sent(5312).empty());
}

TEST_F(StockDB, OrdersPlacedAndCancelledReachTheBookAndTheOwnersList) {
    servertest::OnlinePerson& p = Online(4, kSeller);
    // One answer updates the shared book and, as the owner is online, the owner's own list too.
    Db(Put(Record(1305, 136, 4).Put<SI32>(8, 1).Put<SI32>(12, ORDERMODE_SELL), 16, Order(9, kSeller, 70, 3)));
    EXPECT_EQ(Book().GetOrder(ORDERMODE_SELL, 9)->siPrice, 70);
    EXPECT_EQ(MyOrder(*p.character.GetPersonInfo(), 0).siKey, ORDERMODE_SELL);
    // The entry keeps the slot number, which together with the mode identifies the order later.
    EXPECT_EQ(MyOrder(*p.character.GetPersonInfo(), 0).clOrder.siIndex, 9);
    EXPECT_EQ(p.character.GetUpdateSwitch(6).uiOn, 1);
    // the same mode and slot replace the entry
    Db(Put(Record(1305, 136, 4).Put<SI32>(8, 1).Put<SI32>(12, ORDERMODE_SELL), 16, Order(9, kSeller, 70, 1)));
    EXPECT_EQ(MyOrder(*p.character.GetPersonInfo(), 0).clOrder.siAmount, 1);
    // A second entry here would mean the order was added twice instead of replaced.
    EXPECT_EQ(MyOrder(*p.character.GetPersonInfo(), 1).siKey, 0);

    // The cancellation names only the person; the slot is found from the order itself, and both
    // the book and the owner's list lose it.
    Db(Record(1307, 16, 4).Put<SI32>(8, 1).Put<SI32>(12, kSeller));
    EXPECT_EQ(Book().GetOrder(ORDERMODE_SELL, 9)->siPersonID, 0);
    EXPECT_EQ(MyOrder(*p.character.GetPersonInfo(), 0).siKey, 0);
}

TEST_F(StockDB, FullHoldingsAndOrderListsStayAsTheyAre) {
    servertest::OnlinePerson& p = Online(4, kSeller);
    cltPersonInfo& info = *p.character.GetPersonInfo();
    // Ten holdings in villages 10 to 19 fill the account, so there is no room for the stock of the
    // traded village.
    for (SI32 v = 10; v < 20; ++v) StockHoldings::SetStock(info.clStockAccount, v, 1);
    for (SI16 i = 0; i < MAX_STOCK_ORDER; ++i) StoreOrder(p, ORDERMODE_BUY, Order(static_cast<SI16>(20 + i), kSeller, 5, 1));
    // A full copy taken before the answers, so that any changed byte shows in the comparisons
    // below.
    const cltPersonInfo before = info;
    Db(Put(Record(1305, 136, 4).Put<SI32>(8, 1).Put<SI32>(12, ORDERMODE_SELL), 16, Order(9, kSeller, 70, 3)));
    // The record carries a holding of 11 for this person, which finds no free place and is
    // dropped.
    Db(Trade(1, ORDERMODE_SELL, 50, 1, Order(9, kSeller, 50, 0), Order(3, kBuyer, 50, 0)));
    EXPECT_EQ(std::memcmp(&before.clStockAccount, &info.clStockAccount, sizeof info.clStockAccount), 0);
    EXPECT_EQ(std::memcmp(&before.clStockOrder, &info.clStockOrder, sizeof info.clStockOrder), 0);
    EXPECT_EQ(info.clBankMoney.itMoney, 9000);  // the deposit is still set
}

TEST_F(StockDB, PricesAndTheStockFee) {
    // Prices start at 16 with eight bytes per village number, so 816 bytes cover 100 villages.
    Record prices = Record(1309, 816).Put<SI32>(8, 1).Put<SI64>(16 + 8 * kVillage, 4321).Put<SI64>(16 + 8 * 50, 9);
    Db(prices);
    EXPECT_EQ(villages->GetVillage(kVillage)->siCurrentStockPrice, 4321);

    servertest::OnlinePerson& here = Online(4, kSeller);  // on the test map, of village 7
    stocks->MakeUnit(kOther);
    platform::TakeRecordedErrors();
    // Result 2 is reported as an error, yet the fee in the same record is applied, as the next
    // checks show.
    Db(Record(1311, 48, 4).Put<SI32>(8, 2).Put<SI32>(16, kOther).Put<SI32>(24, 0).Put<SI64>(32, 77));
    EXPECT_TRUE(HasLine("fdd:2", "Config\\MsgBoxError.log"));
    const cltFee fee = UnitFee(*stocks->GetStrUnit(kOther));
    EXPECT_EQ(fee.siFeeRate, 1);  // raised from 0
    EXPECT_EQ(fee.siMinFee, 77);
    const auto sent = here.TakeSent();
    // The online person is told of the new fee without having asked for it.
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{5101}));
    EXPECT_EQ(sent[0].size(), 5u + 568u);
    // With result 0 the rate of 50 is ignored and the 1 from before stays.
    Db(Record(1311, 48, 4).Put<SI32>(8, 0).Put<SI32>(16, kOther).Put<SI32>(24, 50));
    EXPECT_EQ(UnitFee(*stocks->GetStrUnit(kOther)).siFeeRate, 1);
}

TEST_F(StockDB, AnOrderSlotOutOfRangeIsLoggedAndChangesNothing) {
    // The record names no character, so only the book is involved.
    Db(Put(Record(1305, 136).Put<SI32>(8, 1).Put<SI32>(12, ORDERMODE_SELL), 16, Order(5000, kSeller, 70, 3)));
    EXPECT_TRUE(HasLine("SetOrder():0 ordermode:1 index:5000 type:1 villageunique:3 price:70"));
    // The count shows that the order was not moved to some other slot either.
    EXPECT_EQ(Book().CountOrders(ORDERMODE_SELL), 0);
}

TEST_F(StockDB, EachAnswerShortByOneByteIsDropped) {
    for (auto [type, size] : std::vector<std::pair<UI16, size_t>>{
             {1301, 12024}, {1303, 296}, {1305, 136}, {1307, 16}, {1309, 816}, {1311, 48}})
        DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
    EXPECT_TRUE(server->dbSent.empty());
}

}  // namespace
