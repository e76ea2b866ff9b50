/*
 * Checks share holdings, the issue and ending of share offerings, and bank fees. The holdings
 * tests work on a bare account, while the exchange tests build a stock manager, a city hall
 * manager and four villages around a test main object. There the requests meant for the database
 * are caught as raw bytes in a vector, and Sent picks them out by type. Time comes from the main
 * object's frame counter and game date, so a test moves both by hand before it calls Step.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/TagWriter.h"
#include "common/protocol/DbMsg1300StockIssue.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStockManager.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/ErrorSink.h"
#include "tests/support/TestMainObject.h"

namespace {

// Reads the entry at position i, whatever village it belongs to, whereas GetStockAmount searches
// by village. That lets a test see that the entries themselves are empty.
SI32 Holding(const cltStockAccount& a, SI32 i) {
    SI32 v, n;
    a.GetHolding(i, v, n);
    return n;
}

TEST(StockHoldingsTest, SetAddAndSubKeepTheEntries) {
    cltStockAccount a;
    a.Init();
    StockHoldings::SetStock(a, 3, 9);
    EXPECT_EQ(a.GetStockAmount(3), 9);
    // Taking 10 from 9 is refused as a whole: nothing is taken and the count stays 9.
    EXPECT_FALSE(StockHoldings::SubStock(a, 3, 10));
    EXPECT_EQ(a.GetStockAmount(3), 9);
    EXPECT_TRUE(StockHoldings::SubStock(a, 3, 4));
    EXPECT_EQ(a.GetStockAmount(3), 5);
    EXPECT_FALSE(StockHoldings::SubStock(a, 4, 1));
    EXPECT_TRUE(StockHoldings::AddStock(a, 3, 5));
    EXPECT_EQ(a.GetStockAmount(3), 10);
    // a count past the 32-bit top holds the top
    EXPECT_TRUE(StockHoldings::AddStock(a, 3, std::numeric_limits<SI32>::max()));
    EXPECT_EQ(a.GetStockAmount(3), std::numeric_limits<SI32>::max());
    StockHoldings::SetStock(a, 3, 10);
    StockHoldings::SetStock(a, 3, 0);  // emptied: the entry is free again
    EXPECT_EQ(a.GetStockAmount(3), 0);
    SI32 v, n;
    a.GetHolding(0, v, n);
    EXPECT_EQ(v, 0);
    StockHoldings::SetStock(a, 5, 0);  // nothing to hold
    // Village 0 marks a free entry, so no shares can be held under it.
    StockHoldings::SetStock(a, 0, 5);
    for (SI32 i = 0; i < 10; ++i) EXPECT_EQ(Holding(a, i), 0);
    // Villages 1 to 10 take all ten entries. An eleventh village then finds none free: AddStock
    // returns false, and SetStock drops the request without a word.
    for (SI32 i = 1; i <= 10; ++i) EXPECT_TRUE(StockHoldings::AddStock(a, i, i));
    EXPECT_FALSE(StockHoldings::AddStock(a, 11, 1));
    StockHoldings::SetStock(a, 11, 1);
    EXPECT_EQ(a.GetStockAmount(11), 0);
}

// The managers are installed first and then handed to the village system in a table, so the order
// in SetUp matters. The main object owns the clock and the database hook that the managers use.
class StockExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        stock = main.Install(MainManagerMember<cltStockManager>(), new cltStockManager(nullptr, PROGRAMMODE_SERVER, 3, ""));
        hall = main.Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(nullptr, PROGRAMMODE_SERVER, 1, ""));
        // The table is indexed by structure kind, here 1 for the stock exchange and 2 for the city
        // hall. The other places stay null.
        cltStrManager* managers[kStructureManagerCount] = {};
        managers[1] = stock;
        managers[2] = hall;
        villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageSystem(PROGRAMMODE_SERVER, managers));
        for (SI32 v = 1; v <= 4; ++v) villages->AddVillage(v, "V", 10 * v, 10, 0, 0, false, false);
        // The bytes are copied because the pointer belongs to the sender. Returning true tells the
        // caller that the request went out.
        main.onSendDBMsg = [this](SI32, const void* p, size_t n) {
            const UI8* b = static_cast<const UI8*>(p);
            db.emplace_back(b, b + n);
            return true;
        };
        cltDate today;
        today.Set(10, 5, 3, 0, 0);
        main.uiGameDate = today.GetWord();
    }
    // The value lies 28 bytes into the raw stock record. memcpy writes it without needing an
    // aligned SI32 there.
    void SetRecordValue(SI32 village, SI32 value) {
        std::memcpy(villages->GetVillage(village)->uiStockRecord + 28, &value, sizeof value);
    }
    template <class T>
    std::vector<T> Sent(UI16 type) const {
        std::vector<T> out;
        for (const auto& m : db) {
            T r;
            // The size check comes first, so memcpy never reads past a shorter message. Requests
            // of equal size are then told apart by the header's type.
            if (m.size() != sizeof r) continue;
            std::memcpy(&r, m.data(), sizeof r);
            if (r.clHeader.uiType == type) out.push_back(r);
        }
        return out;
    }

    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltStockManager* stock = nullptr;
    cltCityHallManager* hall = nullptr;
    cltVillageSystem* villages = nullptr;
    std::vector<std::vector<UI8>> db;
};

// Villages 1 and 2 qualify; 3 and 4 have a value too, but each is held back for its own reason. An
// issue price below 5000 is raised, so 1200 becomes 5000, while 8000 stands.
TEST_F(StockExchangeTest, SharesAreIssuedWhereNobodyOffersAny) {
    SetRecordValue(1, 100);
    SetRecordValue(2, 20000);
    SetRecordValue(3, 5000);  // an owner-less sell order offers its shares
    SetRecordValue(4, 5000);  // an offering runs
    // The braces zero all fields not set below, and that leaves the order without an owner.
    cltTradeOrder sell{};
    sell.siIndex = 7;
    sell.siKind = TRADEORDER_KIND_STOCK;
    sell.siPrice = 10;
    sell.siAmount = 5;
    sell.siVillageUnique = 3;
    ASSERT_TRUE(stock->GetOrderBook()->SetOrder(ORDERMODE_SELL, &sell));
    stock->SetOffering(4, {0, 1, 0, 0, 0, 0, 0});
    hall->GetCityHallUnit(1)->Record().siIssuePrice = 1200;
    hall->GetCityHallUnit(2)->Record().siIssuePrice = 8000;

    stock->IssueShares();
    const auto issued = Sent<sDBRequest_IssueStock>(DBMSG_REQUEST_ISSUESTOCK);
    ASSERT_EQ(issued.size(), 2u);
    EXPECT_EQ(issued[0].siVillage, 1);
    EXPECT_EQ(issued[0].siAmount, 20);
    EXPECT_EQ(issued[0].siPrice, 5000);
    EXPECT_EQ(hall->GetCityHallUnit(1)->Record().siIssuePrice, 5000);  // raised and kept
    EXPECT_EQ(issued[1].siVillage, 2);
    EXPECT_EQ(issued[1].siAmount, 500);
    EXPECT_EQ(issued[1].siPrice, 8000);
    cltDate today;
    today.MakeFromWord(main.uiGameDate);
    EXPECT_EQ(issued[0].siDate, today.GetDateVary());
    EXPECT_TRUE(stock->bOfferingSent);
}

TEST_F(StockExchangeTest, StepIssuesAndEndsOfferingsOnItsFrameClocks) {
    SetRecordValue(1, 400);
    cltDate start;
    // Today is 10/5/3, so an offering begun on 9/11/3 has run exactly six months and ends. The one
    // begun on 9/11/4 must go on.
    start.Set(9, 11, 3, 0, 0);  // six months before today
    stock->SetOffering(2, {0, 1, 0, 0, 0, static_cast<SI32>(start.GetWord()), 0});
    start.Set(9, 11, 4, 0, 0);  // a day short
    stock->SetOffering(3, {0, 1, 0, 0, 0, static_cast<SI32>(start.GetWord()), 0});

    main.uiFrame = 2400;
    stock->Step(1);
    EXPECT_TRUE(db.empty());  // the step values are not set
    // Both step values must be set, and Step must be called with 1; the calls before and after
    // this line each lack one of the two.
    stock->siStepValue[0] = stock->siStepValue[1] = 1;
    stock->Step(0);
    EXPECT_TRUE(db.empty());
    stock->Step(1);
    EXPECT_EQ(Sent<sDBRequest_IssueStock>(DBMSG_REQUEST_ISSUESTOCK).size(), 1u);
    const auto ended = Sent<sDBRequest_StockOfferingEnd>(DBMSG_REQUEST_STOCKOFFERINGEND);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].siVillage, 2);
    db.clear();
    // Frame 2519 is between two checks and sends nothing. At 2520, which is 120 frames after 2400,
    // the ending check is due again but the issue is not.
    main.uiFrame += 119;
    stock->Step(1);
    EXPECT_TRUE(db.empty());
    main.uiFrame += 1;
    stock->Step(1);
    // Step only asks for the ending and leaves the offering in place, so the same request goes out
    // again at the next check.
    EXPECT_EQ(Sent<sDBRequest_StockOfferingEnd>(DBMSG_REQUEST_STOCKOFFERINGEND).size(), 1u);
    EXPECT_TRUE(Sent<sDBRequest_IssueStock>(DBMSG_REQUEST_ISSUESTOCK).empty());
}

TEST(BankTest, FeeRaisesALowRateAndAccountsDumpTheirTags) {
    testsupport::TestMainObject main{PROGRAMMODE_SERVER};
    cltBankUnit unit(1);
    cltFee fee;
    fee.siFeeRate = 5;
    fee.siMaxFee = 10;  // not applied here
    EXPECT_EQ(unit.SetFee(&fee), 1);
    // The rate counts in thousandths: 5 is raised to 10, and 1,000,000 * 10 / 1000 gives 10,000.
    // The raised rate is also written back to the record, as the next check shows.
    EXPECT_EQ(unit.CalcFee(1000000), 10000);
    EXPECT_EQ(unit.Bank()->clFee.siFeeRate, 10);
    EXPECT_EQ(unit.CalcFee(-5), 0);
    fee.siFeeRate = 0;
    unit.SetFee(&fee);
    // No CalcFee has run since SetFee, so this shows SetFee's own lower bound of 1 and not the 10
    // seen above.
    EXPECT_EQ(unit.Bank()->clFee.siFeeRate, 1);
    // Pins the bank part's distance from the start of the structure record in bytes. A field added
    // or resized before it would move it.
    EXPECT_EQ(reinterpret_cast<UI8*>(unit.Bank()) - reinterpret_cast<UI8*>(unit.GetStrInfo()), 544);

    // The amount does not fit in 32 bits, so a narrowing anywhere in the dump would show in the
    // text.
    const cltBankAccount account{1234567890123LL, 7, 42};
    TagWriter w(256);
    ASSERT_TRUE(account.Dump(w));
    EXPECT_STREQ(w.Text(),
                 "<BankAccount><money>1234567890123</money><village>7</village><number>42</number></BankAccount>");
}

}  // namespace
