/*
 * Covers the world money market, the small trade server and gift records, and the kind price
 * table. For the market it checks how the reference price moves with each hour's trades, how a
 * timed offer is sold in batches and how old orders get cheaper through database requests. The
 * market is fed its hour, clock and orders by the test, while order decay also takes the game date
 * from the main object and a switch from the server core. Requests to the database are caught by a
 * hook and compared field by field.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg0500WorldMoney.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltKindPriceTable.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/FakeServerCore.h"

namespace {

TEST(WorldMoneyTest, TheReferencePriceFollowsTradesWithinItsBounds) {
    struct Case {
        SI64 reference;
        SI64 amount;
        SI64 price;
        SI64 next;
    };
    // The new price is halfway between the reference and the trade price after that is held to 5 %
    // either side: from 1000, a price of 2000 counts as 1050 and gives 1025. Amounts of 0, 10 and
    // 301 and a price of 0 change nothing. Without a reference the amount itself becomes the
    // price, held to 100..5000, so 7000 gives 5000.
    const Case cases[] = {
        {1000, 50, 2000, 1025},  // the price is held to 105 %
        {1000, 50, 100, 975},    // and to 95 %
        {1000, 10, 2000, 1000},  {1000, 301, 2000, 1000}, {1000, 0, 2000, 1000}, {1000, 50, 0, 1000},
        {0, 7000, 1, 5000},      {0, 50, 1, 100},         {0, 300, 1, 300},
        {100, 50, 1, 100},  // never below 100
        {10, 50, 1000, 100},
    };
    for (const Case& c : cases) {
        cltWorldMoneyMarket m;
        m.SetPrice(c.reference);
        EXPECT_EQ(m.NextPriceAtHour(c.amount, c.price, 3), c.next) << c.reference << " " << c.amount << " " << c.price;
    }

    cltWorldMoneyMarket m;
    m.SetPrice(1000);
    // The bounds are fixed once for the hour, at 1200 on top for a start of 1000, so repeated
    // trades can't climb past them. In hour 6 the price counts as 1260, and halfway from 1200 is
    // 1230.
    for (SI32 i = 0; i < 20; ++i) m.SetPrice(m.NextPriceAtHour(100, 1000000, 5));
    EXPECT_EQ(m.GetPrice(), 1200);  // the hour's upper bound
    m.SetPrice(m.NextPriceAtHour(100, 1000000, 6));  // new bounds 960..1,440
    EXPECT_EQ(m.GetPrice(), 1230);
}

// A reference price at the 64-bit top, as a database may give: the next price and the decayed
// orders stay within their bounds, with no arithmetic past 64 bits.
TEST(WorldMoneyTest, AReferencePriceAtTheTopGivesAPriceWithinItsBounds) {
    constexpr SI64 kTop = std::numeric_limits<SI64>::max();
    for (const SI64 price : {SI64{1}, kTop}) {
        cltWorldMoneyMarket m;
        m.SetPrice(kTop);
        const SI64 next = m.NextPriceAtHour(50, price, 3);
        EXPECT_LE(next, kTop) << price;
        // Dividing before multiplying keeps the lower bound of 80 % inside 64 bits; kTop * 80
        // would overflow.
        EXPECT_GE(next, kTop / 100 * 80) << price;
    }
}

TEST(WorldMoneyTest, TheOfferRunsForItsTimeAndGivesWholeBatches) {
    cltWorldMoneyMarket m;
    EXPECT_FALSE(m.IsOfferOpen(0));
    m.OpenOffer(10, 500, 25, 1000, 600000);
    EXPECT_TRUE(m.IsOfferOpen(1000 + 599999));
    EXPECT_FALSE(m.TakeOffer(5, 500, 2000));    // not the batch
    EXPECT_FALSE(m.TakeOffer(10, 499, 2000));   // not the price
    EXPECT_TRUE(m.TakeOffer(10, 500, 2000));
    EXPECT_TRUE(m.TakeOffer(10, 500, 2000));
    EXPECT_FALSE(m.TakeOffer(10, 500, 2000));  // 5 left
    EXPECT_EQ(m.GetOfferLeft(), 5);
    m.OpenOffer(10, 500, 25, 0xFFFFFF00u, 600000);  // across the clock's wrap
    EXPECT_TRUE(m.IsOfferOpen(1000));
    // Asking at the moment the time runs out also closes the offer, so the next check, back at the
    // start time, is false. The order of these three checks matters.
    EXPECT_FALSE(m.IsOfferOpen(0xFFFFFF00u + 600000));
    EXPECT_FALSE(m.IsOfferOpen(0xFFFFFF00u));  // switched off, not timed again
}

TEST(WorldMoneyTest, OrdersThatWaitedThirtyDaysAreOfferedCheaper) {
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    std::vector<sDBRequest_WorldMoneyReducePrice> sent;
    main.onSendDBMsg = [&](SI32, const void* p, size_t n) {
        EXPECT_EQ(n, 40u);
        sDBRequest_WorldMoneyReducePrice r;
        std::memcpy(&r, p, sizeof r);
        sent.push_back(r);
        return true;
    };
    cltDate today;
    today.Set(3, 2, 1, 0, 0);
    main.uiGameDate = today.GetWord();
    const SI32 days = today.GetDateVary();
    // An order lists amount, price, seller and date. Order 0 would fall from 101 to about 90 and
    // is held at 100; order 499 loses a tenth, 5000 to 4500. Order 2 is already at 100, so no
    // request is sent for it. A request carries today's date, not the order's old one.
    cltWorldMoneyMarket m;
    *m.GetOrder(0) = {7, 101, 11, days - 30};
    *m.GetOrder(1) = {7, 5000, 12, days - 29};  // a day short
    *m.GetOrder(2) = {7, 100, 13, days - 90};   // at the floor
    *m.GetOrder(3) = {7, 5000, 0, days - 90};   // no seller
    *m.GetOrder(499) = {9, 5000, 14, days - 31};
    m.DecayOrders(true);
    EXPECT_TRUE(sent.empty());  // the server's flag is not set
    testsupport::FakeServerCore core;
    core.worldMoneyDecay = true;
    m.DecayOrders(false);
    EXPECT_TRUE(sent.empty());
    m.DecayOrders(true);
    ASSERT_EQ(sent.size(), 2u);
    const UI16 type = sent[0].clHeader.uiType;  // a packed field: read by value
    EXPECT_EQ(type, 522);
    EXPECT_EQ(sent[0].siOrderIndex, 0);
    EXPECT_EQ(sent[0].siPrice, 100);
    EXPECT_EQ(sent[0].siDate, days);
    EXPECT_EQ(sent[0].siPersonID, 11);
    EXPECT_EQ(sent[0].siAmount, 7);
    EXPECT_EQ(sent[1].siOrderIndex, 499);
    EXPECT_EQ(sent[1].siPrice, 4500);
}

TEST(TradeServerRecordsTest, NamesOrdersAndDateTexts) {
    EXPECT_TRUE(IsAlphaNumericName("Abc09z"));
    EXPECT_TRUE(IsAlphaNumericName((std::string(31, 'a') + "!").c_str()));  // only 31 characters are looked at
    // The last literal is split in two because a hex escape takes in every hex digit that follows,
    // and the letter a is one.
    for (const char* bad : {"", "ab c", "ab_c", "\xB0\xA1" "a"}) EXPECT_FALSE(IsAlphaNumericName(bad)) << bad;
    EXPECT_FALSE(IsAlphaNumericName(nullptr));

    cltTradeServerOrderInfo info{};
    info.Set("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3, 40);
    EXPECT_STREQ(info.szName, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_TRUE(info.IsValid());
    cltTradeServerOrderInfo copy{};
    copy.Copy(&info);
    EXPECT_EQ(copy.siPrice, 40);
    copy.siCount = 0;
    EXPECT_FALSE(copy.IsValid());

    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    g_clTextMgr.Init();
    const std::string texts = testsupport::TableBytes("1644\t%d-%d-%d\n");
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(texts.data(), texts.size(), 1));
    char buffer[128] = "x";
    // Years count 360 days and months 30. The 1144 days are 3 years, 2 months and 4 days, and
    // month and day are printed from one, which gives 3-3-5. A buffer size of 0 leaves the text
    // untouched.
    MakeDayCountText(3 * 360 + 2 * 30 + 4, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "3-3-5");
    MakeDayCountText(0, buffer, 0);
    EXPECT_STREQ(buffer, "3-3-5");
    g_clTextMgr.Init();
}

TEST(KindPriceTest, KindsAreCountedInEightyEntries) {
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltKindPriceTable t;
    t.Add(5);
    t.Add(5);
    EXPECT_EQ(t.GetEntry(0).siKind, 5);
    EXPECT_EQ(t.GetEntry(0).siCount, 2);
    EXPECT_EQ(t.GetEntry(1).siKind, 0);
    EXPECT_EQ(t.GetTotal(), 2);
    EXPECT_EQ(t.GetPrice(5), 20000);  // no kind table: the value 0 and the least extra
    t.Add(6);
    t.Remove(6);
    EXPECT_EQ(t.GetEntry(1).siKind, 0);
    EXPECT_EQ(t.GetPrice(6), 0);
    EXPECT_EQ(t.GetTotal(), 2);
    for (SI32 k = 100; k < 179; ++k) t.Add(k);
    EXPECT_EQ(t.GetEntry(1).siKind, 100);  // the freed entry taken again
    EXPECT_EQ(t.GetEntry(79).siKind, 178);
    // Kind 5 and the 79 kinds from 100 to 178 fill the 80 entries. Kind 500 finds none free and
    // isn't counted: the total of 81 is 2 for kind 5 plus 79.
    t.Add(500);  // the 81st kind
    EXPECT_EQ(t.GetPrice(500), 0);
    EXPECT_EQ(t.GetTotal(), 81);
    t.Add(0);
    EXPECT_EQ(t.GetTotal(), 81);
}

TEST(RewardRecordTest, SetKeepsThePaddingAndCutsTheText) {
    sGiveItemInfo source;
    source.Init();
    source.siIndex = 9;
    source.clGiveTime.wYear = 2026;
    source.clLimitTime.wDay = 30;
    source.siMoney = 1234;
    source.clItem.siUnique = 5000;
    std::memset(source.szText, 'x', sizeof source.szText);  // 260 characters, no terminator
    sGiveItemInfo row;
    row.Init();
    // The marker bytes show that Set leaves the row's own padding alone while it copies the other
    // fields.
    std::memset(row.uiPad36, 0xAB, sizeof row.uiPad36);
    row.Set(&source);
    EXPECT_EQ(row.siIndex, 9);
    EXPECT_EQ(row.clGiveTime.wYear, 2026);
    EXPECT_EQ(row.clLimitTime.wDay, 30);
    EXPECT_EQ(row.siMoney, 1234);
    EXPECT_EQ(row.clItem.siUnique, 5000);
    EXPECT_EQ(std::string(row.szText), std::string(255, 'x'));
    EXPECT_EQ(row.uiPad36[0], 0xAB);
    EXPECT_EQ(row.uiPad36[3], 0xAB);
    EXPECT_FALSE(row.IsEmpty());
    row.clItem.siUnique = 0;
    EXPECT_FALSE(row.IsEmpty());  // money alone fills a row
    row.siMoney = 0;
    EXPECT_TRUE(row.IsEmpty());
}

}  // namespace
