// The evening merchants: the trade merchant's hours and the tired seller's price, the horse
// merchant's price by type and its status bar, and the potter's grades.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5400TradeMerchant.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/records/HorseRecord.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltMinisterMgr.h"
#include "platform/SystemTime.h"
#include "server/requests/TradeMerchantRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5, kNPC = 6;
constexpr SI32 kTrader = 1, kHorseMerchant = 300;
constexpr SI16 kSword = 700, kVase = 5100;

// The fixture gives the tests a server with one trade merchant in entry 0 of the table and a
// seller holding one sword in slot 20. Requests go in through Send; what comes out is read either
// from the messages sent to the seller or from those queued for the database.
class TradeMerchant : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kVase});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        // The price tables are built only when the item manager has none yet, and before the
        // vase's price of 1000 is written, from which the potter's quotes follow.
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kVase, 1000, 1, true);
        MainManager<cltNameValueTable>(server.get())->Add("KIND_MERCHANTHORSE", kHorseMerchant);
        p = &Sender(kId, 501, "Seller", {{20, kSword, 1}});
        Sender(kNPC, 502, "Trader");  // a person of kind 1 stands in for the trader
        cltTradeMerchantNPC& m = server->clTradeMerchantNPCMgr.clMerchant[0];
        // The purse holds ten times the price, so it covers both sales of the tired seller's test.
        m.uiSet = 1, m.siKind = kTrader, m.siItemUnique = kSword, m.siPrice = 10000, m.siPurse = 100000;
        ministers = MainManager<cltMinisterMgr>(server.get());
        if (!ministers) ministers = server->Install(MainManagerMember<cltMinisterMgr>(), new cltMinisterMgr());
        // 18:00 is the first open minute, so a test that leaves the clock alone runs within the
        // merchant's hours.
        Clock(18, 0);
    }
    void TearDown() override {
        // The fake time is set through the platform functions and not on the fixture, so left in
        // place it would carry over into tests that run later in the same process.
        platform::ClearFakeLocalTime();
        RequestTest::TearDown();
    }
    static void Clock(UI16 hour, UI16 minute) { platform::SetFakeLocalTime({2026, 6, 1, 1, hour, minute, 0, 0}); }
    cltPersonInfo& Person() { return *p->character.GetPersonInfo(); }
    // An offer is exactly one message of 45 bytes to the seller; no message, several, or another
    // size reads as closed.
    bool Offered() {
        Send(kId, GAMEMSG_REQUEST_TRADEMERCHANTINFO, BodyBuilder(8).Put<SI32>(0, kNPC).Put<SI32>(4, kTrader).bytes);
        const auto sent = p->TakeSent();
        return sent.size() == 1 && sent[0].size() == 45u;
    }
    // The money for the seller of each sale the database got.
    std::vector<SI64> Sold() {
        // The whole database queue is emptied after the count, so each call reports only the sales
        // since the one before.
        std::vector<SI64> out;
        for (const auto& s : Server().dbSent)
            if (GetPacketType(s.bytes.data()) == DBMSG_REQUEST_TRADEMERCHANTBUYITEMFROMPERSON) out.push_back(At<SI64>(s.bytes, 112));
        Server().dbSent.clear();
        return out;
    }
    // The request carries the slot number and a copy of the item as it lies there at that moment,
    // so a test that alters slot 20 first sends the altered item.
    void SellSword() {
        Send(kId, GAMEMSG_REQUEST_TRADEMERCHANTSELL,
             BodyBuilder(92).Put<SI32>(0, kTrader).Put<SI16>(4, 20).Put(8, Person().clCharItem.clItem[20]).bytes);
    }
    // The other three values and the shown value add up to 7,000, so siStr alone decides which
    // side of 9,000 the horse falls on. The horse becomes the current one and is not being ridden.
    void GiveHorse(SI16 type, SI16 str) {
        cltHorse& h = Person().clHorseInfo.clHorse[0];
        h.siHorseType = type;
        h.siStr = str;
        h.siDex = h.siMag = h.siSpeed = 1000;
        h.siShownValue = 4000;
        Person().clHorseInfo.siCurrentHorseIndex = 0;
        Person().clHorseInfo.uiRiding = 0;
    }
    // -1 stands for no single answer, which keeps a refusal apart from a quoted price of 0.
    SI64 HorseQuote() {
        Send(kId, GAMEMSG_REQUEST_TRADEMERCHANTHORSEINFO, BodyBuilder(4).Put<SI32>(0, kHorseMerchant).bytes);
        const auto sent = p->TakeSent();
        return sent.size() == 1 ? At<SI64>(sent[0], kPacketHeaderSize + 8) : -1;
    }
    bool HorseSold() {
        Send(kId, GAMEMSG_REQUEST_TRADEMERCHANTHORSESELL, {});
        const bool sold = !Server().dbSent.empty();
        Server().dbSent.clear();
        return sold;
    }

    cltItemManager* items = nullptr;
    cltMinisterMgr* ministers = nullptr;
    servertest::OnlinePerson* p = nullptr;
};

TEST_F(TradeMerchant, DealsFromSixToNineInTheEvening) {
    ASSERT_NE(ministers, nullptr);
    ASSERT_NE(ministers->GetIzo(), nullptr);
    // The cases sit on both sides of each limit: 18:00 and 20:59 are open, 17:59 and 21:00 are
    // not. The offer and the sale are both tried at each time.
    const std::pair<std::pair<UI16, UI16>, bool> cases[] = {{{17, 59}, false}, {{18, 0}, true}, {{20, 59}, true}, {{21, 0}, false}};
    for (const auto& [time, open] : cases) {
        Clock(time.first, time.second);
        EXPECT_EQ(Offered(), open) << time.first << ":" << time.second;
        SellSword();
        EXPECT_EQ(Sold().size(), open ? 1u : 0u) << time.first << ":" << time.second;
    }
}

TEST_F(TradeMerchant, ATiredSellerGetsHalfAndTheNextSellerTheFullPrice) {
    const SI64 rate = ministers->GetIzo()->GetMerchantTaxRate();
    p->character.uiTiredState = 1;
    SellSword();
    p->character.uiTiredState = 0;
    SellSword();
    // The tax is a percentage taken from the price actually paid. At a rate of 10 the tired seller
    // would get 5000 - 500 = 4500 and the next one 10000 - 1000 = 9000.
    EXPECT_EQ(Sold(), (std::vector<SI64>{5000 - rate * 50, 10000 - rate * 100}));
    // The halving belongs to the one sale; the merchant's stored price must not change.
    EXPECT_EQ(server->clTradeMerchantNPCMgr.clMerchant[0].siPrice, 10000);
}

TEST_F(TradeMerchant, AnItemThatMayNotLeaveItsOwnerIsNotSold) {
    // The bit is set on the item in the slot and SellSword copies that item, so request and slot
    // still agree and a mismatch cannot be the reason for the refusal.
    Person().clCharItem.clItem[20].uiDurabilityWord = 1u << 25;
    SellSword();
    EXPECT_TRUE(Sold().empty());
}

TEST_F(TradeMerchant, TheHorsePriceFollowsTheTypeAndTheStatusBar) {
    server->clCurrentHorsePrice = 1000000;
    GiveHorse(4, 2000);  // 9,000 in all
    EXPECT_EQ(HorseQuote(), 1900000);
    EXPECT_TRUE(HorseSold());
    // One point less makes 8,999, which stops both the quote and the sale.
    GiveHorse(4, 1999);
    EXPECT_EQ(HorseQuote(), -1);
    EXPECT_FALSE(HorseSold());
    // This horse meets the status bar, but its type has a price of 0, and then no quote is sent.
    GiveHorse(10, 2000);
    EXPECT_EQ(HorseQuote(), -1);
    // The listed types with a price climb by 30 percent of the base at each step: 1000000,
    // 1300000, 1600000 and so on. Types 0 and 10 give 0.
    const std::pair<SI32, SI64> prices[] = {{1, 1000000}, {2, 1300000}, {3, 1600000}, {8, 1900000}, {9, 2200000}, {0, 0}, {10, 0}};
    for (const auto& [type, price] : prices) EXPECT_EQ(HorseMerchantPrice(type, 1000000), price) << type;
}

TEST_F(TradeMerchant, AHorseWithItemsInItsBagsIsNotBought) {
    server->clCurrentHorsePrice = 1000000;
    GiveHorse(1, 2000);
    // An item in slot 40 counts as lying in the horse's bags; once the slot is emptied the same
    // horse is bought.
    Person().clCharItem.clItem[40].InitUnique(kVase);
    Person().clCharItem.clItem[40].SetItemNum(1);
    EXPECT_FALSE(HorseSold());
    Person().clCharItem.clItem[40].Init();
    EXPECT_TRUE(HorseSold());
}

TEST_F(TradeMerchant, ThePotterQuotesRareGradesOneAndTwoOnly) {
    cltItem& vase = Person().clCharItem.clItem[21];
    vase.InitUnique(kVase);
    vase.SetItemNum(1);
    // With the vase priced at 1000, grade 1 brings ten times and grade 2 five times that price.
    // The other grades get no answer, read here as -1.
    const std::pair<SI32, SI64> cases[] = {{1, 10000}, {2, 5000}, {5, -1}, {0, -1}};
    for (const auto& [grade, price] : cases) {
        vase.SetRareGrade(grade);
        Send(kId, GAMEMSG_REQUEST_TRADEMERCHANTPOTTERINFO, BodyBuilder(8).Put<SI16>(6, 21).bytes);
        const auto sent = p->TakeSent();
        EXPECT_EQ(sent.size() == 1 ? At<SI64>(sent[0], kPacketHeaderSize + 8) : -1, price) << grade;
    }
}

TEST_F(TradeMerchant, TheDayStepAsksNewTermsEachDayAndForASpentPurse) {
    MainManager<cltNameValueTable>(server.get())->Add("KIND_JAPANTRADER", 40);
    cltTradeMerchantNPCMgr& table = server->clTradeMerchantNPCMgr;
    // The entry made in SetUp is wiped, so the kind found after the start comes from the name
    // table.
    table.clMerchant[0] = {};
    StartTradeMerchants(server.get());
    EXPECT_EQ(table.clMerchant[0].siKind, 40);
    const auto choose = [](SI32, SI32* unique, SI64* amount) { return *unique = kSword, *amount = 30, true; };
    const auto asked = [this] {
        std::vector<SI32> kinds;
        for (const auto& s : Server().dbSent) {
            EXPECT_EQ(s.bytes.size(), 40u);
            EXPECT_EQ(At<SI64>(s.bytes, 16), 100000000);
            EXPECT_EQ(At<SI32>(s.bytes, 24), kSword);
            kinds.push_back(At<SI32>(s.bytes, 8));
        }
        Server().dbSent.clear();
        return kinds;
    };
    TradeMerchantDayStep(server.get(), 700, choose);
    EXPECT_EQ(asked(), std::vector<SI32>{40});
    cltTradeMerchantNPC& m = table.clMerchant[0];
    // The test fills in the terms itself. A purse equal to the price still buys one item, so no
    // new terms are asked; at 999 against 1000 they are.
    m.uiSet = 1, m.siPrice = 1000, m.siPurse = 1000;
    TradeMerchantDayStep(server.get(), 700, choose);  // the purse still pays for one
    EXPECT_TRUE(asked().empty());
    m.siPurse = 999;
    TradeMerchantDayStep(server.get(), 700, choose);
    EXPECT_EQ(asked(), std::vector<SI32>{40});
}

}  // namespace
