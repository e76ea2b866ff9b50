// The market answers: goods put up for sale (the order fee only from one who can pay it), purchases
// (a sold-out order leaving its type's list, the seller's fee, letter and deposit, the system's
// purchases), the learned prices' last page, the market fee and the short records refused.
#include <gtest/gtest.h>

#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/systems/cltMarketManager.h"
#include "common/systems/cltMinisterMgr.h"
#include "server/dbhandlers/StockDBHandlers.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

// SetUp registers both items, but the price page built below lists the sword alone. The cap
// therefore stands for an item whose price the page does not give.
constexpr SI16 kSword = 6000, kCap = 6001;
// These are person IDs. The small numbers passed to Online (4, 9) are character slots, and the
// handlers are tested on both: a slot may be taken by another person.
constexpr SI32 kSeller = 500, kBuyer = 600;

// The count goes into both siAmount and the item, so the two agree. With price, unique and count
// all 0 the result is the sold-out form of an order that still names its seller.
cltTradeOrder ItemOrder(SI16 index, SI32 person, SI64 price, SI16 unique, SI16 count) {
    cltTradeOrder o{};
    o.siIndex = index;
    o.siKind = TRADEORDER_KIND_ITEM;
    o.siPersonID = person;
    o.siPrice = price;
    o.siAmount = count;
    o.clItem = Item(unique, count);
    return o;
}

// Tests build an answer as raw bytes with Placed or Bought, pass it through Db, then compare the
// order book, the online characters and the sent messages. Village kVillage has a market unit with
// a fee, and the unit is what the sale handler needs to get past the order book.
class MarketDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kCap}, 11);
        // Both items are registered by now; the last-page test reads a price entry for each of
        // them.
        items->CreatePriceTables();
        market = server->Install(MainManagerMember<cltMarketManager>(),
                                 new cltMarketManager(cm, PROGRAMMODE_SERVER, RANKTYPE_MARKET, ""));
        market->MakeUnit(kVillage);
        cltFee fee;
        // The rate is in thousandths: a sale of 300 at rate 50 costs 300 x 50 / 1000 = 15.
        fee.siFeeRate = 50;
        SetUnitFee(*market->GetStrUnit(kVillage), fee);
        // The order fee is booked as tax of one of these ministers, so the manager has to exist
        // before an order is placed.
        ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
    }
    // Copies the order's bytes into the record from offset `at`. The record is taken by value, so
    // the caller's own stays as it was and the filled copy must be used.
    static Record Put(Record r, size_t at, const cltTradeOrder& o) {
        for (size_t i = 0; i < sizeof o; ++i) r.Put<UI8>(at + i, reinterpret_cast<const UI8*>(&o)[i]);
        return r;
    }
    // The order lies at 16, the inventory slot (12) at 136, that slot's new content at 140 and the
    // fee at 224. The default charId 4 matches the slot the tests put the seller in.
    static Record Placed(const cltTradeOrder& o, SI64 fee, SI32 result = 1, UI16 charId = 4) {
        return Put(Record(1403, 232, charId).Put<SI32>(8, result).Put<SI32>(12, ORDERMODE_SELL), 16, o)
            .Put<SI16>(136, 12).Put(140, Item(kSword, 1)).Put<SI64>(224, fee);
    }
    // 1405: the buyer bought `bought` at 100 from the order as it is now, in the village.
    static Record Bought(const cltTradeOrder& after, SI32 bought, UI16 charId = 9, SI32 result = 1, SI32 village = 3) {
        // Offset 16 is the buyer's money afterwards, 152 the unit price, 160 the inventory slot,
        // 256 the seller's new balance and 264 the count bought. The price travels apart from the
        // order because a sold-out order carries price 0.
        return Put(Record(1405, 352, charId).Put<SI32>(8, result).Put<SI32>(12, kBuyer).Put<SI64>(16, 4000)
                       .Put<SI32>(24, village), 32, after)
            .Put<SI64>(152, 100).Put<SI16>(160, 30).Put(164, Item(kSword, static_cast<SI16>(bought)))
            .Put<SI32>(248, kSeller).Put<SI64>(256, 7777).Put<SI32>(264, bought).Put(268, Item(kSword, static_cast<SI16>(bought)));
    }
    // The book and the type's list are separate, so a stored order needs both calls. Without
    // IndexOrder the type count would start at 0 and a sale that empties it would prove nothing.
    void Store(const cltTradeOrder& o) {
        market->GetOrderBook()->SetOrder(ORDERMODE_SELL, &o);
        market->IndexOrder(&o);
    }
    SI32 SwordType() const { return items->GetItemType(kSword); }
    cltItemManager* items = nullptr;
    cltMarketManager* market = nullptr;
    cltMinisterMgr* ministers = nullptr;
};

TEST_F(MarketDB, AnOrderPlacedTakesTheFeeOnlyFromOneWhoCanPay) {
    servertest::OnlinePerson& p = Online(4, kSeller);
    // One less than the fee of 1000, the highest amount that must still be refused.
    p.character.GetPersonInfo()->clIP.siMoney = 999;
    Db(Placed(ItemOrder(8, kSeller, 300, kSword, 2), 1000));
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 8)->siPrice, 300);  // the order stays placed
    EXPECT_EQ(market->GetTypeCount(SwordType()), 1);
    EXPECT_EQ(p.character.GetPersonInfo()->clCharItem.clItem[12].siUnique, kSword);
    EXPECT_TRUE(Sent(46).empty());
    // A fee that was not taken must not be counted as income either.
    EXPECT_EQ(server->clMarketOrderFeeMoney.itMoney, 0);

    // Money equal to the fee is enough, which fixes the comparison at "at least the fee".
    p.character.GetPersonInfo()->clIP.siMoney = 1000;
    Db(Placed(ItemOrder(9, kSeller, 300, kSword, 2), 1000));
    const auto pay = Sent(46);
    ASSERT_EQ(pay.size(), 1u);
    EXPECT_EQ(server->dbSent.back().session, 2);
    EXPECT_EQ(At<SI16>(pay[0], 14), 15);
    // The fee goes out as a change of -1000, not as the money left.
    EXPECT_EQ(At<SI64>(pay[0], 16), -1000);
    EXPECT_EQ(ministers->GetMinister(7)->GetTax(), 1000);
    EXPECT_EQ(server->clMarketOrderFeeMoney.itMoney, 1000);
    EXPECT_EQ(server->clMoneyFlow.Get(6), 1000);
}

TEST_F(MarketDB, OnlyItemOrdersArePlacedAndAPersonGoneChangesOnlyTheBook) {
    // Everything but the kind and village matches a valid item order, so the kind decides that the
    // book stays empty.
    cltTradeOrder stock = ItemOrder(8, kSeller, 300, kSword, 2);
    stock.siKind = TRADEORDER_KIND_STOCK;
    stock.siVillageUnique = kVillage;
    Db(Placed(stock, 1000));
    EXPECT_EQ(market->GetOrderBook()->CountOrders(ORDERMODE_SELL), 0);

    servertest::OnlinePerson& other = Online(4, kBuyer);  // the slot now holds someone else
    Db(Placed(ItemOrder(8, kSeller, 300, kSword, 2), 1000));
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 8)->siPrice, 300);
    // The slot number matches but the person is 600, not 500. The item must not land in a
    // stranger's inventory, nor the fee be charged to them.
    EXPECT_TRUE(other.character.GetPersonInfo()->clCharItem.clItem[12].IsEmpty());
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(other.TakeSent().empty());
}

TEST_F(MarketDB, APurchaseThatSellsOutEmptiesTheSlotAndPaysTheSellersFee) {
    Store(ItemOrder(8, kSeller, 100, kSword, 3));
    servertest::OnlinePerson& buyer = Online(9, kBuyer);
    servertest::OnlinePerson& seller = Online(4, kSeller);
    // This order no longer names an item, so the type whose list shrinks has to be found from
    // something other than this order.
    cltTradeOrder soldOut = ItemOrder(8, kSeller, 0, 0, 0);
    Db(Bought(soldOut, 3));
    // The answer's order still names the seller; a person ID of 0 shows the slot was cleared and
    // not overwritten with that order.
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 8)->siPersonID, 0);
    EXPECT_EQ(market->GetTypeCount(SwordType()), 0);
    EXPECT_EQ(buyer.character.GetPersonInfo()->clIP.siMoney, 4000);
    EXPECT_EQ(buyer.character.GetPersonInfo()->clCharItem.clItem[30].siItemNum, 3);
    EXPECT_EQ(Sent(1412).size(), 1u);
    // 300 x 50 / 1000 = 15, paid by the seller online
    const auto fee = Sent(5312);
    ASSERT_EQ(fee.size(), 1u);
    // The fee request carries the seller's character slot 4, not the buyer's 9.
    EXPECT_EQ(At<UI16>(fee[0], 6), 4);
    EXPECT_EQ(At<SI32>(fee[0], 16), RANKTYPE_MARKET);
    EXPECT_EQ(At<SI32>(fee[0], 20), 300);
    EXPECT_EQ(At<SI64>(fee[0], 24), 15);
    // The balance is the answer's figure as it stands; the 15 is not subtracted from it here.
    EXPECT_EQ(seller.character.GetPersonInfo()->clBankMoney.itMoney, 7777);
    EXPECT_EQ(dbtest::Types(seller.TakeSent()), (std::vector<UI16>{116}));
    EXPECT_EQ(server->clSystemBuy.siCount, 0);
}

TEST_F(MarketDB, WithoutTheMarketUnitThePurchaseEndsBeforeTheFeeTheLetterAndTheDeposit) {
    Store(ItemOrder(8, kSeller, 100, kSword, 3));
    servertest::OnlinePerson& seller = Online(4, kSeller);
    // Village kOther has no market unit. Character 0 is nobody online, so without the early end
    // this purchase would count as the system's.
    Db(Bought(ItemOrder(8, kSeller, 100, kSword, 1), 2, 0, 1, kOther));
    // The book went from 3 to 1, so it is updated before the unit is looked up.
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 8)->siAmount, 1);
    EXPECT_TRUE(Sent(5312).empty());
    EXPECT_TRUE(seller.TakeSent().empty());
    EXPECT_EQ(seller.character.GetPersonInfo()->clBankMoney.itMoney, 0);
    EXPECT_EQ(server->clSystemBuy.siCount, 0);  // the handler ended early
}

TEST_F(MarketDB, PurchasesOfNoOnlinePersonCountAsTheSystemsIn64Bits) {
    Store(ItemOrder(8, kSeller, 100, kSword, 3));
    Db(Bought(ItemOrder(8, kSeller, 100, kSword, 1), 2, 0));
    EXPECT_EQ(server->clSystemBuy.siCount, 1);
    EXPECT_EQ(server->clSystemBuy.siTotal, 200);
    // The later Put replaces the price of 100 at offset 152. 9000 x 2000000000 is 18000000000000,
    // far beyond 32 bits, and it is added to the 200 already counted. Result -3 still counts as a
    // purchase.
    Db(Bought(ItemOrder(8, kSeller, 100, kSword, 1), 9000, 0, -3).Put<SI64>(152, 2000000000));
    EXPECT_EQ(server->clSystemBuy.siCount, 2);
    EXPECT_EQ(server->clSystemBuy.siTotal, 200 + SI64{9000} * 2000000000);
    Db(Bought(ItemOrder(8, kSeller, 100, kSword, 1), 2, 0, -6));
    // Result -6 shows in the stored order as its flag set to 1.
    EXPECT_EQ(market->GetOrderBook()->GetOrder(ORDERMODE_SELL, 8)->uiFlag, 1);
}

TEST_F(MarketDB, TheLastPricePageGivesItemsWithoutAPrice20) {
    // The result -1 at offset 8 marks the last page. Its one entry has the item at 12, the average
    // price at 616 and a packed word at 1016.
    Record page = Record(1411, 1216).Put<SI32>(8, -1).Put<SI32>(12, kSword).Put<double>(616, 350.75).Put<SI32>(1016, 0x10007);
    Db(page);
    const cltItemPriceEntry* sword = items->pclItemPrice->GetEntry(kSword);
    // 350.75 becomes 350: the fraction is cut off, not rounded.
    EXPECT_EQ(sword->siPrice, 350);
    // 0x10007 is 65536 + 7, and the weight is its low 16 bits.
    EXPECT_EQ(sword->siWeight, 7);
    EXPECT_EQ(items->pclItemPrice->GetEntry(kCap)->siPrice, 20);
    EXPECT_DOUBLE_EQ(items->pclItemPrice->GetEntry(kCap)->fAverage, 20.0);
}

TEST_F(MarketDB, AMarketFeeOfAnotherResultIsReportedAndKeepsTheOldFee) {
    // Result 2 carries a new rate of 90, so a handler ignoring the result would show 90 where 50
    // is expected.
    Db(Record(1417, 48).Put<SI32>(8, 2).Put<SI32>(16, kVillage).Put<SI32>(24, 90));
    EXPECT_TRUE(HasLine("fdd:2", "Config\\MsgBoxError.log"));
    EXPECT_EQ(UnitFee(*market->GetStrUnit(kVillage)).siFeeRate, 50);
    Db(Record(1417, 48).Put<SI32>(8, 1).Put<SI32>(16, kVillage).Put<SI32>(24, 90));
    EXPECT_EQ(UnitFee(*market->GetStrUnit(kVillage)).siFeeRate, 90);
}

TEST_F(MarketDB, ANewPriceReachesTheOwnersAccountAndLetter) {
    servertest::OnlinePerson& p = Online(4, kSeller);
    // Offset 12 is the place in the owner's market account. Order 8 was never stored, so the type
    // count of 1 below comes from this answer alone.
    Db(Put(Record(1415, 136).Put<SI32>(8, 1).Put<SI16>(12, 2), 16, ItemOrder(8, kSeller, 450, kSword, 2)));
    EXPECT_EQ(market->GetTypeCount(SwordType()), 1);
    EXPECT_EQ(p.character.GetPersonInfo()->clMarketAccount.clPrice[2].itMoney, 450);
    EXPECT_EQ(p.character.GetPersonInfo()->clMarketAccount.clItem[2].siUnique, kSword);
    EXPECT_EQ(dbtest::Types(p.TakeSent()), (std::vector<UI16>{116}));
}

TEST_F(MarketDB, EachAnswerShortByOneByteIsDropped) {
    // The sizes are those of the full records. The result is 1, so the missing byte is what gets
    // the record refused.
    for (auto [type, size] : std::vector<std::pair<UI16, size_t>>{
             {1401, 6024}, {1403, 232}, {1405, 352}, {1407, 752}, {1409, 312}, {1411, 1216}, {1415, 136}, {1417, 48}})
        DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
    EXPECT_TRUE(server->dbSent.empty());
}

}  // namespace
