// The stock biddings, the distribution's purchase notice, the public offering's draw (in arrival
// order, and shuffled with one address triple limited), the money back with its deposit cap, the
// subscriptions beyond the list refused, and the short records refused.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/systems/cltStockManager.h"
#include "platform/Random.h"
#include "tests/server/dbhandlers/StructureDBFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;

// Runs the stock bidding and public offering answers against a real stock manager installed in the
// server, and checks money, holdings, packets and requests. The static builders lay out one record
// type each, and Executions reads back the decisions of the draw. StockDraw adds an offering of 8
// stocks and three online subscribers. Subscriptions are collected one answer at a time, and
// nothing is decided until the one numbered -1 arrives, unless the list is already full.
class StockBidDB : public dbtest::StructureDBTest {
protected:
    void SetUp() override {
        StructureDBTest::SetUp();
        stocks = server->Install(MainManagerMember<cltStockManager>(),
                                 new cltStockManager(cm, PROGRAMMODE_SERVER, RANKTYPE_STOCK, ""));
    }
    void TearDown() override {
        // Drops scripted random numbers left over, so they cannot reach the next test.
        platform::ClearGameRandScript();
        StructureDBTest::TearDown();
    }
    static Record BidRecord(Record r, size_t at, SI32 village, SI64 price) {
        // An entry is 32 bytes long, which is why list entries are addressed as 16 + 32 * i.
        return r.Put<SI32>(at, village).Put<SI32>(at + 8, 40).Put<SI64>(at + 16, price);
    }
    static Record BuyBid(SI64 paid, SI64 stockPrice, UI8 kind = 0) {
        // After the buyer's payment come the part kept out (100) and the buyer's money afterwards
        // (700). The bidding entry at 48 ends at 80, where the city hall's new money follows.
        Record r = Record(1335, 88, 4).Put<UI8>(8, kind).Put<SI32>(16, 1).Put<SI32>(20, 3).Put<SI64>(24, paid)
                       .Put<SI64>(32, 100).Put<SI64>(40, 700);
        return BidRecord(r, 48, kVillage, stockPrice).Put<SI64>(80, 55000);
    }
    static Record Subscription(SI32 number, SI32 person, SI32 stocks, const char* ip) {
        // The money paid is always 10 per stock, so a refund can be worked out from the stock
        // count.
        Record r = Record(1347, 96).Put<SI32>(8, number).Put<SI32>(12, person).Put<SI32>(16, stocks).Put<SI64>(24, stocks * 10);
        for (size_t i = 0; ip[i]; ++i) r.Put<char>(32 + i, ip[i]);
        return r;
    }
    // The draw's 1348 requests: person id and kind.
    std::vector<std::pair<SI32, SI32>> Executions() const {
        std::vector<std::pair<SI32, SI32>> out;
        for (const Bytes& b : Sent(1348)) out.push_back({At<SI32>(b, 16), At<SI32>(b, 8)});
        return out;
    }
    cltStockManager* stocks = nullptr;
};

TEST_F(StockBidDB, BiddingsAreReadUpTo100AndBiddersUpTo20) {
    // A count of 0 leaves the changed flag alone.
    Db(Record(1313, 3216).Put<SI32>(8, 0));
    EXPECT_FALSE(stocks->bBidRecordsChanged);
    // The count claims 150, but the record has room for (3216 - 16) / 32 = 100 entries, and
    // reading must stop there.
    Record list = Record(1313, 3216).Put<SI32>(8, 150);
    // Entry 99 is the last one that fits, so its price shows that the list was read to the end.
    list = BidRecord(list, 16 + 32 * 99, 42, 900);
    list = BidRecord(list, 16 + 32 * 5, 120, 900);  // outside the villages: skipped
    Db(list);
    EXPECT_TRUE(stocks->bBidRecordsChanged);
    EXPECT_EQ(stocks->clBidRecord[42].siPrice, 900);

    // Here 30 bidders are claimed while (976 - 16) / 48 = 20 fit.
    Record bidders = Record(1317, 976).Put<SI32>(8, kVillage).Put<UI16>(12, 30);
    for (SI32 i = 0; i < 20; ++i) bidders.Put<SI32>(16 + 48 * i, 1000 + i);
    Db(bidders);
    EXPECT_EQ(stocks->GetBidders(kVillage)[19].clPerson.GetPersonID(), 1019);
}

TEST_F(StockBidDB, ABiddingPurchaseThatTheBuyerCannotPayChangesNothing) {
    servertest::OnlinePerson& p = Online(4, 500);
    // One less than the 1000 the record says was paid.
    p.character.GetPersonInfo()->clIP.siMoney = 999;
    Db(BuyBid(1000, 1000));
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 999);
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_TRUE(server->dbSent.empty());
}

TEST_F(StockBidDB, ABiddingPurchasePaysTheCityHallAndAnnouncesEightTenthsOfThePrice) {
    servertest::OnlinePerson& p = Online(4, 500);
    p.character.GetPersonInfo()->clIP.siMoney = 5000;
    Db(BuyBid(1000, 1000));
    // The money is set to the figure in the record; it is not 5000 - 1000.
    EXPECT_EQ(p.character.GetPersonInfo()->clIP.siMoney, 700);
    EXPECT_EQ(p.character.GetPersonInfo()->clStockAccount.GetStockAmount(kVillage), 3);
    const auto sent = p.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), (std::vector<UI16>{259, 5321, 1307, 1114}));
    // 1000 * 8 / 10 = 800, read from behind the packet's five-byte header.
    EXPECT_EQ(At<SI64>(sent[1], 5 + 8), 800);
    EXPECT_EQ(At<UI16>(sent[2], 5), 1);  // one bidding: the one just bought from
    EXPECT_EQ(Info(halls).clMoney.itMoney, 55000);
    EXPECT_EQ(Hall().siTotalStock, 3);
    EXPECT_EQ(server->clStockBidKeptMoney.itMoney, 100);
    const auto saved = Sent(1136);
    ASSERT_EQ(saved.size(), 1u);
    // 1000 - 100 = 900.
    EXPECT_EQ(At<SI64>(saved[0], 24), 900);  // paid less the part kept out
    EXPECT_EQ(Sent(1100).size(), 1u);
    // The first purchase left 700, too little to pay 1000 a second time.
    p.character.GetPersonInfo()->clIP.siMoney = 5000;
    Db(BuyBid(1000, 1000, 1));
    const auto again = p.TakeSent();
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(At<SI64>(again[1], 5 + 8), 1000);  // kind 1: the price itself
}

class StockDraw : public StockBidDB {
protected:
    void SetUp() override {
        StockBidDB::SetUp();
        stocks->siDrawVillage = kVillage;
        stocks->clOfferingRecord[kVillage].siStocks = 8;
        // The character ids become 11, 13 and 14; 502 is left offline on purpose.
        for (SI32 person : {501, 503, 504}) Online(static_cast<SI32>(person - 490), person);
    }
};

TEST_F(StockDraw, InArrivalOrderUntilTheStocksAreGivenOfflinePersonsRefused) {
    Db(Subscription(1, 501, 5, "1.1.1.1"));
    Db(Subscription(2, 502, 5, "1.1.1.2"));  // offline
    Db(Subscription(3, 503, 5, "1.1.1.3"));  // takes the total past 8
    Db(Subscription(4, 504, 5, "1.1.1.4"));
    Db(Subscription(-1, 0, 0, ""));
    // 501 brings the total to 5. 502 is refused and adds nothing, so 503 still finds 5 of 8 given
    // and gets all its 5, making 10. Then 504 is refused. A subscription is never split.
    EXPECT_EQ(Executions(), (std::vector<std::pair<SI32, SI32>>{{501, 1}, {502, 2}, {503, 1}, {504, 2}}));
    EXPECT_TRUE(stocks->clSubscriptions.empty());
    const auto tail = Sent(1350);
    ASSERT_EQ(tail.size(), 1u);
    EXPECT_EQ(At<SI32>(tail[0], 8), kVillage);
    EXPECT_EQ(Sent(5302).size(), 1u);
    EXPECT_EQ(LogLines("Config\\StockLog.log").back(), "ORDERLIST..(last) 4");
}

TEST_F(StockDraw, WithTheSwitchTheListIsShuffledAndOneAddressIsGivenOnlyTheLimitsTimes) {
    server->SetCountrySwitch(Switch_LotteryStockRandom, true);
    // Enough stocks for everyone, so a refusal can only come from the address limit.
    stocks->clOfferingRecord[kVillage].siStocks = 100;
    Db(Subscription(1, 501, 1, "9.9.9.9"));
    Db(Subscription(2, 503, 1, "9.9.9.9"));
    Db(Subscription(3, 504, 1, "7.7.7.7"));
    // swaps (0, 1) and (1, 2), then none: 503, 504, 501
    platform::ScriptGameRand({0, 0, 1, 0, 2, 2});
    Db(Subscription(-1, 0, 0, ""));
    // 503 now comes before 501 and uses up the turn of their shared address. Kind 1 is given and
    // kind 2 refused.
    EXPECT_EQ(Executions(), (std::vector<std::pair<SI32, SI32>>{{503, 1}, {504, 1}, {501, 2}}));
}

TEST_F(StockDraw, SubscriptionsBeyondTheListAreRefusedAtOnce) {
    // Fills the list exactly; an accepted subscription gets no request before the draw.
    for (SI32 i = 0; i < cltStockManager::kMaxSubscriptions; ++i) Db(Subscription(i + 1, 501, 1, ""));
    EXPECT_TRUE(Sent(1348).empty());
    // This one is refused without waiting for the closing answer.
    Db(Subscription(2001, 503, 1, "5.5.5.5"));
    EXPECT_EQ(Executions(), (std::vector<std::pair<SI32, SI32>>{{503, 2}}));
    EXPECT_EQ(At<SI64>(Sent(1348)[0], 24), 10);  // the money paid goes back
    EXPECT_EQ(stocks->clSubscriptions.size(), 2000u);
}

TEST_F(StockBidDB, MoneyBackStopsAtTheDepositCapButTheLetterStillGoes) {
    servertest::OnlinePerson& p = Online(4, 500);
    // 500 more would make 1000000300, past the cap of 1000000000, and nothing of it is deposited,
    // not even the 200 that would fit. The later 200 reaches the cap exactly and is accepted.
    p.character.GetPersonInfo()->clBankMoney.Set(999999800);
    const Record back = Record(1349, 104, 4).Put<SI32>(8, 1).Put<SI32>(12, 2).Put<SI32>(16, kVillage).Put<SI32>(20, 500)
                            .Put<SI64>(32, 500);
    Db(back);
    EXPECT_EQ(p.character.GetPersonInfo()->clBankMoney.itMoney, 999999800);
    EXPECT_EQ(dbtest::Types(p.TakeSent()), (std::vector<UI16>{116}));
    Db(Record(back).Put<SI64>(32, 200));
    EXPECT_EQ(p.character.GetPersonInfo()->clBankMoney.itMoney, 1000000000);
    p.TakeSent();
    // Result 0 sends the person nothing and leaves only a log line.
    Db(Record(back).Put<SI32>(8, 0));
    EXPECT_TRUE(p.TakeSent().empty());
    EXPECT_EQ(LogLines("Config\\StockLog.log").back(), "excute result 0, type 2, personid 500, IP:(), MAC:");
}

TEST_F(StockBidDB, EachAnswerShortByOneByteIsDropped) {
    for (auto [type, size] : std::vector<std::pair<UI16, size_t>>{
             {1313, 3216}, {1317, 976}, {1319, 48}, {1323, 16}, {1327, 56}, {1329, 40}, {1335, 88}, {1337, 184},
             {1339, 32}, {1341, 32}, {1343, 12}, {1345, 32}, {1347, 96}, {1349, 104}, {1351, 16}, {1353, 32}, {1355, 28}})
        DbShort(size > 12 ? Record(type, size - 1).Put<SI32>(8, 1) : Record(type, size - 1), size);
    EXPECT_TRUE(server->dbSent.empty());
}

}  // namespace
