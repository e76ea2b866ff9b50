// The world money market and the trade-server orders: an order taken whole, a start-up page past the
// list's end, places out of range, an offline buyer and seller, the slot locks of the order steps,
// the settled order held while the trade server's link is down, messages 8 and 15 to the trade
// server, and the records one byte short.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

// The two sides of a trade. Records name a person by id and the slot he plays in by character id,
// and the tests make the two disagree to see that both are checked.
constexpr SI32 kBuyer = 70, kSeller = 80;
constexpr UI16 kBuyerChar = 4, kSellerChar = 5;

// A server whose trade link is up or down as the test says, recording what it is given.
class TradeLinkServer : public dbtest::PlacingServer {
public:
    bool IsTradeLinkUp() const override { return linkUp; }
    bool SendTradeMsg(const void* msg) override {
        // Returns false and records nothing while the link is down, so the caller has to keep the
        // message itself.
        if (!linkUp) return false;
        const UI8* b = static_cast<const UI8*>(msg);
        // Copies as many bytes as the packet's own size field says, so the record stays valid
        // after the sender's buffer is gone.
        trade.emplace_back(b, b + GetPacketSize(b));
        return true;
    }
    bool linkUp = false;
    std::vector<Bytes> trade;
};

// Adds the market and a switchable trade link to the structure fixture. Tests feed database
// answers through Db and compare the market's list, the characters, the letters and the messages
// that reached the trade link.
class WorldMoneyDB : public dbtest::StructureDBTest {
protected:
    // The base set-up gets its server from here, which is what makes the static_cast in SetUp
    // valid.
    std::unique_ptr<servertest::RecordingServer> MakeServer() override { return std::make_unique<TradeLinkServer>(); }
    void SetUp() override {
        StructureDBTest::SetUp();
        link = static_cast<TradeLinkServer*>(server.get());
        market = server->Install(MainManagerMember<cltWorldMoneyMarket>(), new cltWorldMoneyMarket());
    }
    // An answer to a purchase of 30 at price 7. What is left of the order is the parameter: zero
    // means the order was taken whole. The buyer's new world money, 222, is at 56 and the seller's
    // new bank money, 333, at 72.
    static Record BuyOrder(SI32 index, SI64 left) {
        return Record(507, sizeof(sDBResponse_WorldMoney_BuyOrder)).Put<SI32>(8, 1).Put<UI16>(12, kBuyerChar).Put<SI32>(16, kBuyer)
            .Put<SI32>(20, index).Put<SI64>(24, 30).Put<SI64>(32, left).Put<SI64>(40, 7).Put<SI64>(48, 111).Put<SI64>(56, 222)
            .Put<SI32>(64, kSeller).Put<SI64>(72, 333);
    }
    // Three of item 500 for 4500, the figures that come back in the log lines below.
    static cltTradeServerOrder Order(SI32 seller, SI32 index) {
        cltTradeServerOrder o;
        o.siPersonID = seller;
        o.clitem.siUnique = 500;
        o.clitem.siCount = 3;
        o.clitem.siPrice = 4500;
        o.siIndex = index;
        return o;
    }
    // Types 511 and 515 share one structure and 513 has its own. The order inside always belongs
    // to kSeller, while personId can differ, to act as an answer for someone who has left the
    // slot.
    static Record OrderStep(UI16 type, SI32 result, SI16 slot, SI32 personId = kSeller) {
        return Record(type, type == 513 ? sizeof(sDBResponse_TradeServer_Order) : sizeof(sDBResponse_TradeServer_OrderMoney))
            .Put<SI32>(8, result).Put<SI32>(12, kSellerChar).Put<SI32>(16, personId).Put(24, Order(kSeller, 3)).Put<SI16>(144, slot)
            .Put(148, dbtest::Item(500, 2));
    }
    // The order fills the 120 bytes from 72 to 192, the same block that later follows the
    // eight-byte head of message 8.
    static Record Sold(SI32 index) {
        return Record(517, sizeof(sDBResponse_TradeServer_SoldItem)).Put<SI32>(8, 1).Text(12, "Buyer").Put(72, Order(kSeller, index))
            .Put<SI64>(192, 9999);
    }
    TradeLinkServer* link = nullptr;
    cltWorldMoneyMarket* market = nullptr;
};

}  // namespace

TEST_F(WorldMoneyDB, AnOrderTakenWholeFreesItsPlaceAndTheSellersOrder) {
    servertest::OnlinePerson& seller = Online(kSellerChar, kSeller);
    // The seller's own copy of his order, 30 at price 7, has to change together with the place in
    // the list.
    seller.character.GetPersonInfo()->clWorldMoney = {1, 30, 7};
    *market->GetOrder(12) = {30, 7, kSeller, 5};
    Db(BuyOrder(12, 10));  // the buyer is offline: the list still changes
    // With 10 left the place keeps its date, and the seller's values stay until the order is used
    // up.
    EXPECT_EQ(market->GetOrder(12)->siAmount, 10);
    EXPECT_EQ(market->GetOrder(12)->siDate, 5);
    EXPECT_EQ(seller.character.GetPersonInfo()->clWorldMoney.siTradeValue2, 7);
    // Nothing left: the place is emptied, and so are the seller's two trade values.
    Db(BuyOrder(12, 0));
    EXPECT_EQ(market->GetOrder(12)->siAmount, 0);
    EXPECT_EQ(market->GetOrder(12)->siPersonID, 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clWorldMoney.siTradeValue1, 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clWorldMoney.siTradeValue2, 0);
    EXPECT_EQ(seller.character.GetPersonInfo()->clBankMoney.itMoney, 333);
    // One request for each of the two purchases, the partial one included.
    EXPECT_EQ(Sent(520).size(), 2u);
    // index 500 changes nothing and asks nothing
    server->dbSent.clear();
    // Places run from 0 to 499, so 500 is the first index outside the list.
    Db(BuyOrder(500, 0));
    EXPECT_TRUE(Sent(520).empty());
    // an online buyer gets his money and 7408
    servertest::OnlinePerson& buyer = Online(kBuyerChar, kBuyer);
    *market->GetOrder(1) = {30, 7, kSeller, 5};
    Db(BuyOrder(1, 0));
    // The value from byte 56 of the record becomes the buyer's balance; it is not added to the old
    // one.
    EXPECT_EQ(buyer.character.GetPersonInfo()->clWorldMoney.siWorldMoney, 222);
    const auto sent = buyer.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{7408});
    EXPECT_EQ(sent[0].size(), 37u);
}

// A sale's worth in the seller's letter is held at the 64-bit top however large the database's
// count and price.
TEST_F(WorldMoneyDB, TheSellersLetterHoldsAnOverlargeWorthAtTheTop) {
    constexpr SI64 kTop = std::numeric_limits<SI64>::max();
    *market->GetOrder(2) = {30, 7, kSeller, 5};
    // These Puts overwrite the builder's amount and price. Half the top value times 25 does not
    // fit into 64 signed bits, so the product has to be limited before it is formed.
    Db(BuyOrder(2, 0).Put<SI64>(24, kTop / 2).Put<SI64>(40, 25));
    const auto letters = Sent(DBMSG_REQUEST_PUSHLETTER);
    ASSERT_EQ(letters.size(), 1u);
    // The letter starts at byte 12 of the request. The amount is passed on unchanged; only the
    // total is held at the top.
    EXPECT_EQ(At<SI64>(letters[0], 12 + offsetof(sLetterWorldMoneySold, siAmount)), kTop / 2);
    EXPECT_EQ(At<SI64>(letters[0], 12 + offsetof(sLetterWorldMoneySold, siTotal)), kTop);
}

TEST_F(WorldMoneyDB, AStartUpPageFillsOnlyThePlacesBelow500) {
    Record page(503, sizeof(sDBResponse_WorldMoney_TradeList));
    // Fifty entries from place 480 would reach 529, so only the first twenty fit.
    page.Put<SI32>(8, 1).Put<SI32>(12, 480);
    for (SI32 i = 0; i < 50; ++i) page.Put<SI32>(16 + 4 * i, 1000 + i).Put<SI64>(216 + 8 * i, 5 + i);
    Db(page);
    EXPECT_EQ(market->GetOrder(480)->siPersonID, 1000);
    // Place 499 takes entry 19, whose amount is 5 + 19 = 24.
    EXPECT_EQ(market->GetOrder(499)->siAmount, 24);
    Db(page.Put<SI32>(12, 500));
    // With start -1, entry 1 would land in place 0 with amount 6. The zero expected next shows
    // that the whole page is refused, not just its first entry.
    Db(page.Put<SI32>(12, -1));
    EXPECT_EQ(market->GetOrder(0)->siAmount, 0);
}

TEST_F(WorldMoneyDB, TheOrderStepsReleaseTheirSlotLocks) {
    servertest::OnlinePerson& p = Online(kSellerChar, kSeller);
    cltCharServer& c = p.character;
    // Set anew before the steps, because a step that succeeds or is refused takes the locks away.
    const auto lockAll = [&] {
        c.SetSlotValue(20, 77);
        c.uiTradeServerBusy = 1;
    };
    // 515 refused: the lock and the busy flag go, nothing else changes
    lockAll();
    // A refusal must still release both, or the character could not start another order.
    Db(OrderStep(515, 0, 20));
    EXPECT_EQ(c.GetSlotValue(20), 0);
    EXPECT_EQ(c.uiTradeServerBusy, 0);
    EXPECT_EQ(c.GetPersonInfo()->clCharItem.clItem[20].siUnique, 0);
    EXPECT_TRUE(p.TakeSent().empty());
    // slot 80 changes nothing for any of the three
    for (UI16 type : {511, 513, 515}) {
        lockAll();
        Db(OrderStep(type, 1, 80));
        // The slot number is checked before anything is released, so an index beyond the slots
        // leaves even the busy flag alone.
        EXPECT_EQ(c.uiTradeServerBusy, 1) << type;
    }
    // 511 refused for a character now held by another person leaves the lock
    lockAll();
    // The answer is for person 81 while 80 is in the character slot, so it must not release a lock
    // that belongs to 80.
    Db(OrderStep(511, 0, 20, kSeller + 1));
    EXPECT_EQ(c.GetSlotValue(20), 77);
    Db(OrderStep(511, 0, 20));
    EXPECT_EQ(c.GetSlotValue(20), 0);
    // 511 done: the slot, the world money and 7501 of 229 bytes
    lockAll();
    // Byte 232 carries the new world money. The slot receives what is left of the item, the 2 from
    // the record's item field.
    Db(OrderStep(511, 1, 20).Put<SI64>(232, 640));
    EXPECT_EQ(c.GetPersonInfo()->clCharItem.clItem[20].siItemNum, 2);
    EXPECT_EQ(c.GetPersonInfo()->clWorldMoney.siWorldMoney, 640);
    const auto sent = p.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{7501});
    EXPECT_EQ(sent[0].size(), 229u);
}

// The held messages are bounded: past the bound one is refused with one line, the held ones still
// go out in order once the link is up, and the next episode is logged again.
TEST_F(WorldMoneyDB, TheHeldTradeMessagesAreBoundedAndLogOnceAnEpisode) {
    // Large messages reach the bound in few steps, and 60000 still fits the 16-bit size field.
    Bytes big(60000, 0);
    SetPacketSize(big.data(), 60000);
    SetPacketType(big.data(), 8);
    // Whole messages only: the division drops the remainder, so one more must go past the bound.
    const size_t fit = cltServer::kHeldTradeBytes / big.size();
    for (size_t i = 0; i < fit; ++i) {
        // Byte 8 is the first after the head; numbering the messages there lets the sending order
        // be checked later.
        big[8] = static_cast<UI8>(i);
        ASSERT_TRUE(server->HoldTradeMsg(big.data())) << i;
    }
    EXPECT_FALSE(server->HoldTradeMsg(big.data()));
    // The second refusal in a row must not add another log line.
    EXPECT_FALSE(server->HoldTradeMsg(big.data()));
    auto refusals = [&] {
        int n = 0;
        // rfind with position 0 only matches at the start, so this counts lines that begin with
        // the prefix.
        for (const std::string& line : servertest::LogLines())
            n += line.rfind("TradeOutbox: ", 0) == 0;
        return n;
    };
    EXPECT_EQ(refusals(), 1);
    link->linkUp = true;
    // Raising the link alone sends nothing; the held messages leave when this is called.
    server->SendHeldTradeMsgs();
    ASSERT_EQ(link->trade.size(), fit);
    for (size_t i = 0; i < fit; ++i) EXPECT_EQ(link->trade[i][8], static_cast<UI8>(i)) << i;
    // Sending has emptied the store, so a message of the same size is accepted again.
    EXPECT_TRUE(server->HoldTradeMsg(big.data()));
}

TEST_F(WorldMoneyDB, ASaleWithTheLinkDownIsHeldAndSentOnceTheLinkIsUp) {
    // Two things follow from one sale: a letter to the seller and a message to the trade server.
    // Neither may be lost because its receiver is away.
    Db(Sold(17));  // the seller offline: the letter is kept
    const auto letters = Sent(5100);
    ASSERT_EQ(letters.size(), 1u);
    EXPECT_EQ(At<SI32>(letters[0], 8), kSeller);
    EXPECT_EQ(At<UI16>(letters[0], 12), 57);
    EXPECT_EQ(At<SI16>(letters[0], 16), 500);
    // The letter starts at byte 12 of the request, and the buyer's name 16 bytes into it.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(letters[0].data() + 12 + 16)), "Buyer");
    EXPECT_TRUE(HasLine("Session NULL : ID[80] Item[] Num[3] Price[4500]", "Config\\TradeServerSellError.log"));
    EXPECT_EQ(server->HeldTradeMsgCount(), 1u);
    EXPECT_TRUE(link->trade.empty());
    link->linkUp = true;
    server->SendHeldTradeMsgs();
    EXPECT_EQ(server->HeldTradeMsgCount(), 0u);
    ASSERT_EQ(link->trade.size(), 1u);
    // message 8: size 128, type 8, the order at 8
    const Bytes& settled = link->trade[0];
    ASSERT_EQ(settled.size(), 128u);
    EXPECT_EQ(At<UI16>(settled, 0), 128);
    EXPECT_EQ(At<UI16>(settled, 2), 8);
    // Inside the order the seller is at 40 and the list index at 104; the 17 shows which listing
    // was settled.
    EXPECT_EQ(At<SI32>(settled, 8 + 40), kSeller);
    EXPECT_EQ(At<SI32>(settled, 8 + 104), 17);
    // a negative list index is logged and never sent
    Db(Sold(-1));
    // The link is up by now, so the unchanged count means the message was dropped and is not just
    // waiting.
    EXPECT_EQ(link->trade.size(), 1u);
    EXPECT_TRUE(HasLine("List Error : Index[-1] ID[80] Item[] Num[3] Price[4500]", "Config\\TradeServerSellIndexError.log"));
}

TEST_F(WorldMoneyDB, MoneyTakenTellsTheTradeServerWithMessage15) {
    servertest::OnlinePerson& p = Online(kSellerChar, kSeller);
    // Set as if a withdrawal were under way; the answer has to clear it.
    p.character.uiTradeServerBusy = 1;
    link->linkUp = true;
    Db(Record(519, sizeof(sDBResponse_TradeServer_GetMoney)).Put<SI32>(8, 1).Put<SI32>(12, kSeller).Put<UI16>(16, kSellerChar)
           .Put<SI64>(24, 50).Put<SI64>(40, 900).Put<SI32>(48, 123));
    ASSERT_EQ(link->trade.size(), 1u);
    // Size 12 and type 15 as 16-bit numbers, four zero bytes, then the 123 from byte 48 of the
    // record in 32 bits.
    const Bytes expected = {12, 0, 15, 0, 0, 0, 0, 0, 123, 0, 0, 0};
    EXPECT_EQ(link->trade[0], expected);
    EXPECT_EQ(p.character.uiTradeServerBusy, 0);
    EXPECT_EQ(p.character.GetPersonInfo()->clWorldMoney.siWorldMoney, 900);
    EXPECT_EQ(Types(p.TakeSent()), std::vector<UI16>{7514});
}

TEST_F(WorldMoneyDB, ARefusedAccountChangesNothing) {
    servertest::OnlinePerson& p = Online(kSellerChar, kSeller);
    // Only the result differs between the two calls, so the refused record carries the same values
    // that the accepted one stores.
    const auto account = [](SI32 result) {
        return Record(527, sizeof(sDBResponse_TradeServer_SetAccount)).Put<SI32>(8, result).Put<SI32>(12, kSeller).Text(20, "Acct")
            .Put<SI32>(40, 5).Put<SI32>(44, 6).Put<SI64>(56, 70);
    };
    Db(account(-1));
    EXPECT_EQ(p.character.GetPersonInfo()->clWorldMarketOrder.siValue[5], 0);
    EXPECT_TRUE(p.TakeSent().empty());
    Db(account(1));
    // The numbers at 40 and 44 of the record go to entries 5 and 6 of the person's market values.
    EXPECT_EQ(p.character.GetPersonInfo()->clWorldMarketOrder.siValue[5], 5);
    EXPECT_EQ(p.character.GetPersonInfo()->clWorldMarketOrder.siValue[6], 6);
    EXPECT_EQ(p.character.GetPersonInfo()->clWorldMoney.siWorldMoney, 70);
    const auto sent = p.TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{7551});
    EXPECT_EQ(sent[0].size(), 45u);
}

TEST_F(WorldMoneyDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const std::pair<UI16, size_t> types[] = {
        {501, sizeof(sDBResponse_WorldMoney_BuyFromSystem)}, {503, sizeof(sDBResponse_WorldMoney_TradeList)},
        {505, sizeof(sDBResponse_WorldMoney_SetOrder)},      {507, sizeof(sDBResponse_WorldMoney_BuyOrder)},
        {509, sizeof(sDBResponse_WorldMoney_CancelOrder)},   {511, sizeof(sDBResponse_TradeServer_OrderMoney)},
        {513, sizeof(sDBResponse_TradeServer_Order)},        {515, sizeof(sDBResponse_TradeServer_OrderMoney)},
        {517, sizeof(sDBResponse_TradeServer_SoldItem)},     {519, sizeof(sDBResponse_TradeServer_GetMoney)},
        {521, sizeof(sDBResponse_WorldMoney_SetPrice)},      {523, sizeof(sDBResponse_WorldMoney_ChangeOrderPrice)},
        {525, sizeof(sDBResponse_WorldMoney_Set)},           {527, sizeof(sDBResponse_TradeServer_SetAccount)},
        {529, sizeof(sDBResponse_TradeServer_SetAccountFlag)},
    };
    // Result 1 is set so that a record would be acted on if its length were not checked; only the
    // missing byte can stop it.
    for (const auto& [type, size] : types) DbShort(Record(type, size - 1).Put<SI32>(8, 1), size);
    // No letter and no request 520 either, so a short record is dropped before any follow-up is
    // sent.
    EXPECT_TRUE(Sent(5100).empty());
    EXPECT_TRUE(Sent(520).empty());
}
