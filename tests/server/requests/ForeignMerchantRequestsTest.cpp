// The foreign merchants: the sale's checks, its price by the item's own grade and the switch, the
// daily limit counting what a sale pays in all, the quote, and the cash items' value limits.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300Merchant.h"
#include "common/records/cltBuyCashItemInfo.h"
#include "common/records/cltForeignMerchantManager.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/ForeignMerchantRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kNPC = 6;
constexpr SI16 kHerb = 5000, kGem = 7000;

// The seller holds 50 herbs in slot 20, and merchant 0 buys the herb at 2000. The item's own price
// is set to 1000, so taking the wrong one of the two would show in the recorded sale.
class ForeignMerchant : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kHerb, kGem});
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kHerb, 1000, 1, true);
        merchants = MainManager<cltForeignMerchantManager>(server.get());
        if (!merchants) merchants = server->Install(MainManagerMember<cltForeignMerchantManager>(), new cltForeignMerchantManager());
        const SI32 uniques[] = {kHerb};
        const SI32 prices[] = {2000};
        merchants->Set(0, 7, uniques, prices, 1);
        p = &Sender(kId, 501, "Seller", {{20, kHerb, 50}});
        Sender(kNPC, 502, "Merchant");
        server->SetCountrySwitch(Switch_SellToForeignMerchant, true);
    }
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // The grade at 12 is what the request claims; the grade the item really has is set through
    // Slot().
    Bytes Body(SI16 merchant, SI16 count, SI16 grade = 0, SI16 pos = 20, SI16 unique = kHerb) {
        return BodyBuilder(14).Put<SI16>(0, merchant).Put<SI16>(2, pos).Put<SI16>(4, count).Put<SI16>(6, unique)
            .Put<SI32>(8, kNPC).Put<SI16>(12, grade).bytes;
    }
    // The sales the database got: the count and the price of one item of each.
    std::vector<std::pair<SI16, SI64>> Sales() {
        // Keeps the records of type 314 and throws the others away with them, so a second call
        // tells just what was sold since the first. A test that wants the daily limit's record
        // must read dbSent before calling this.
        std::vector<std::pair<SI16, SI64>> out;
        for (const auto& s : Server().dbSent)
            if (GetPacketType(s.bytes.data()) == 314) out.emplace_back(At<SI16>(s.bytes, 16 + 2), At<SI64>(s.bytes, 104));
        Server().dbSent.clear();
        return out;
    }
    void Sell(SI16 merchant, SI16 count, SI16 grade = 0) { Send(kId, MSG_MERCHANT_SELL, Body(merchant, count, grade)); }

    cltItemManager* items = nullptr;
    cltForeignMerchantManager* merchants = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

// Five refusals are gathered and checked at once: three counts, merchant 19 and the item bound to
// its owner. The good sale afterwards shows that the slot itself could be sold from.
TEST_F(ForeignMerchant, ASaleOutsideItsLimitsIsDropped) {
    Sell(0, 1001);
    Sell(0, 0);
    Sell(0, -1);
    Sell(19, 1);
    Slot(20).uiDurabilityWord = 1u << 25;  // may not leave its owner
    Sell(0, 1);
    EXPECT_TRUE(Sales().empty());
    Slot(20).uiDurabilityWord = 0;
    Sell(0, 3);
    EXPECT_EQ(Sales(), (std::vector<std::pair<SI16, SI64>>{{3, 2000}}));
}

// A sale to merchant 19 is dropped, yet a quote from the same number is answered, even with a
// count of 0.
TEST_F(ForeignMerchant, AQuoteNeedsNoMerchantNumberInRange) {
    const SI32 uniques[] = {kHerb};
    const SI32 prices[] = {700};
    merchants->EnsureMerchant(19, 7);
    merchants->Set(19, 7, uniques, prices, 1);
    Send(kId, GAMEMSG_REQUEST_FOREIGNMERCHANT_PRICE, Body(19, 0));
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // A header of 5 bytes and a body of 24, with the price at 8 in the body.
    ASSERT_EQ(sent[0].size(), 29u);
    EXPECT_EQ(At<SI64>(sent[0], kPacketHeaderSize + 8), 700);
}

// The listed 2000 becomes 3000 at grade 2 with the switch off and 5000 with it on. The request
// then claims grade 5, but the sale is still recorded at 5000.
TEST_F(ForeignMerchant, TheGradeTheItemHasSetsThePriceWhateverTheRequestSays) {
    Slot(20).SetRareGrade(2);
    server->SetCountrySwitch(Switch_SellToForeignMerchant, false);
    EXPECT_EQ(ForeignMerchantPrice(server.get(), *merchants->GetForeignMerchantNPCInfo(0), kHerb, 2), 3000);
    server->SetCountrySwitch(Switch_SellToForeignMerchant, true);
    EXPECT_EQ(ForeignMerchantPrice(server.get(), *merchants->GetForeignMerchantNPCInfo(0), kHerb, 2), 5000);
    Sell(0, 1, 5);
    EXPECT_EQ(Sales(), (std::vector<std::pair<SI16, SI64>>{{1, 5000}}));
}

TEST_F(ForeignMerchant, TheDailyLimitCountsWhatASalePaysInAll) {
    Sell(0, 3);
    EXPECT_EQ(server->clForeignMerchantNowMoney, 6000);
    // The first sale's records are cleared so that the first record read below belongs to the next
    // sale.
    Server().dbSent.clear();
    server->clForeignMerchantBuyLimit = 10000;
    // From 9,500 a sale of 2000 would reach 11,500. It still goes through, and the total is held
    // at the limit of 10,000; the sale after it, begun with the limit reached, is dropped.
    server->clForeignMerchantNowMoney = 9500;
    Sell(0, 1);
    EXPECT_EQ(server->clForeignMerchantNowMoney, 10000);
    const auto db = Server().dbSent;
    ASSERT_FALSE(db.empty());
    EXPECT_EQ(GetPacketType(db[0].bytes.data()), DBMSG_REQUEST_SETFOREIGNMERCHANTNOWMONEY);
    EXPECT_EQ(At<SI64>(db[0].bytes, 8), 10000);
    EXPECT_EQ(Sales().size(), 1u);
    Sell(0, 1);
    EXPECT_TRUE(Sales().empty());
}

// The slot holds five and five are asked for, but one is sold: the count is lowered and the sale
// is not refused.
TEST_F(ForeignMerchant, AnItemThatDoesNotPileIsSoldOneAtATime) {
    testsupport::AddGiftItems(server.get(), {800}, ITEMTYPE_SWORD);
    const SI32 uniques[] = {800};
    const SI32 prices[] = {100};
    merchants->Set(0, 7, uniques, prices, 1);
    Slot(21).InitUnique(800);
    Slot(21).SetItemNum(5);
    Send(kId, MSG_MERCHANT_SELL, Body(0, 5, 0, 21, 800));
    EXPECT_EQ(Sales(), (std::vector<std::pair<SI16, SI64>>{{1, 100}}));
}

// The bead's value of 29 serves to pass the limit by one, as 2069 beads make 60,001, while three
// gems of 20,000 meet it exactly.
TEST_F(ForeignMerchant, ACashSaleIsWorthAtMostSixtyThousand) {
    testsupport::AddGiftItems(server.get(), {7001});
    server->uiServiceArea = ConstServiceArea_Korea;
    testsupport::WriteTable("Item/Data/CashItemBuyInfoK.txt",
                            "<data>\nunique\tname\tcategory\tvalue\n7000\tGem\tA\t20000\n7001\tBead\tA\t29\n<end>\n",
                            testsupport::FileForm::Container);
    auto* table = MainManager<cltBuyCashItemInfo>(server.get());
    if (!table) table = server->Install(MainManagerMember<cltBuyCashItemInfo>(), new cltBuyCashItemInfo());
    ASSERT_TRUE(table->LoadBuyCashItemInfo());
    Slot(22).InitUnique(kGem);
    Slot(22).SetItemNum(4);
    Slot(23).InitUnique(7001);
    // With 3000 beads in the slot, a lack of stock cannot be the reason for refusing 2069.
    Slot(23).SetItemNum(3000);
    const auto sell = [&](SI16 pos, SI16 count) {
        // The request carries the whole item with the count to sell, so a copy is changed and the
        // slot keeps its own count.
        cltItem item = Slot(pos);
        item.siItemNum = count;
        Advance(1000);
        Send(kId, GAMEMSG_REQUEST_FOREIGNMERCHANT_SELLCASHITEM, BodyBuilder(88).Put<SI16>(0, pos).Put(4, item).bytes);
        std::vector<SI16> totals;
        for (const auto& s : Server().dbSent) totals.push_back(At<SI16>(s.bytes, 136));
        Server().dbSent.clear();
        return totals;
    };
    EXPECT_TRUE(sell(23, 2069).empty());  // 60,001
    EXPECT_TRUE(sell(22, 4).empty());     // 80,000
    EXPECT_EQ(sell(22, 3), (std::vector<SI16>{-5536}));  // 60,000 in the record's 16 bits
    // The statistic keeps the full 60,000, though the record's signed 16 bits turn it into 60,000
    // - 65,536 = -5,536.
    EXPECT_EQ(server->clServerStatistics.siCashItemValue, 60000);
}

}  // namespace
