// The world-money, trade-server and MofuMofu answers: the level the buy window needs, the order
// table's pages, the event village and the event monster's counter.
#include "client/cltClient.h"
#include "tests/handlers/HandlerFixture.h"

#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"
#include "handlers/WorldMoneyHandlers.h"
#include "client/input/GameInput.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "common/protocol/Msg7700VillageEvent.h"
#include "common/systems/cltWorldMoneyMarket.h"
#include "dialogs/quest/trade/CNAcuTradeDlgs.h"
#include "dialogs/trade/worldmarket/CNSetWorldMoneyBuyDlg.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"

namespace testsupport {
namespace {

// Each test sends hand-built answers through Dispatch and reads the client's state back. Page and
// OrderValue must agree on where a record's number lies: its first four bytes.
class WorldMoney : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // The kind's name gets the number 77 here, so the counter test can use 77 as the matching
        // kind and 78 as a wrong one.
        MainManager<cltNameValueTable>(client)->Add("KIND_MAMARACCOON", 77);
        ClearNotBuiltReached();
    }
    // The client's second own slot as a character of the kind and identity (set again for each).
    void SetMonster(SI32 unique, SI32 kind, UI8 identity) {
        if (!monster) {
            monster = new FakeCharClient();
            ownOthers.emplace_back(monster);
            EXPECT_TRUE(cm->SetForeignChar(2, monster));
            cm->GetIDManager()->AddChar(2, 1, true, false);
        }
        cltPersonInfo person;
        person.clBI.SetKind(kind);
        sCharIdentity who;
        who.Set(identity, 0);
        monster->SetCharInfo(2, unique, 0, 0, 1, map, &who, &person, nullptr);
        // A message names the character by its unique, so without this link to id 2 the handler
        // would find nobody.
        SetCharIdOfUnique(unique, 2);
    }
    FakeCharClient* monster = nullptr;
    // Builds one page: fifty records of 120 bytes, each a number and 116 zeros, then a 40-byte
    // tail that starts with the page number. Record i carries firstValue + i, so a misplaced
    // record shows in its value.
    static MsgBuilder Page(SI32 page, SI32 firstValue) {
        MsgBuilder m(GAMEMSG_RESPONSE_TRADESERVER_LIST);
        for (SI32 i = 0; i < 50; ++i) m.I32(firstValue + i).Zeros(116);
        m.I32(page).U8(0).Zeros(35);
        return m;
    }
    SI32 OrderValue(SI32 index) const {
        SI32 v;
        std::memcpy(&v, client->pclTradeServerOrderArray->Get(index), sizeof v);
        return v;
    }
};

TEST_F(WorldMoney, TheBuyWindowWaitsForLevelTwenty) {
    // %I64d is the Microsoft form for a 64-bit number. The same text goes in all five language
    // columns, so the result does not depend on the language picked.
    const std::string offer = "%I64d each, %d and %d";
    WriteTable("TextMgr\\TextMgr.txt", "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n6150\t" + offer + "\t" + offer +
                                        "\t" + offer + "\t" + offer + "\t" + offer + "\n");
    client->LoadTexts();
    worldmarkettest::WriteWorldMoneyBuyLayout();
    auto distribution = [] {
        // The first value needs more than 32 bits: cut down to them, 5000000000 would show as
        // 705032704. The other three fill the explanation in order.
        return MsgBuilder(GAMEMSG_RESPONSE_WORLDMONEY_DISTRIBUTION).I64(5000000000LL).I64(30).I32(7).I32(-2);
    };
    Person().clIP.clCommon.siLevel = 19;
    Dispatch(distribution());
    EXPECT_EQ(client->GetDialog(DLG_SETWORLDMONEYBUY), nullptr);
    Person().clIP.clCommon.siLevel = 20;
    Dispatch(distribution());
    auto* window = DialogAs<CNSetWorldMoneyBuyDlg>(client.get(), DLG_SETWORLDMONEYBUY);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShownFlag());
    EXPECT_STREQ(window->GetAmount()->GetText(), "5000000000");
    EXPECT_STREQ(window->GetExplain()->GetText(), "30 each, 7 and -2");
}

TEST_F(WorldMoney, OrderPagesFillTheirFiftyWithinTheTable) {
    // Page 3 starts at 3 x 50 = 150 and ends at 199; slots 149 and 200 must stay 0, which catches
    // a page landing one off.
    Dispatch(Page(3, 1000));
    EXPECT_EQ(OrderValue(149), 0);
    EXPECT_EQ(OrderValue(150), 1000);
    EXPECT_EQ(OrderValue(199), 1049);
    EXPECT_EQ(OrderValue(200), 0);
    Dispatch(Page(29, 5000));
    EXPECT_EQ(OrderValue(1499), 5049);
    // Page 30 would begin at slot 1500 and page -1 at -50. Looking at every fiftieth slot is
    // enough, since 9000 is its page's first value and would land on a page start.
    for (SI32 page : {30, -1}) {
        Dispatch(Page(page, 9000));
        for (SI32 i = 0; i < cltClient::kTradeServerOrders; i += 50) ASSERT_NE(OrderValue(i), 9000) << page;
    }
}

TEST_F(WorldMoney, TheEventVillageEndsAtZero) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MOFUMOFU_START).I32(7));
    EXPECT_EQ(client->GetGameInput().siEventVillage, 7);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MOFUMOFU_END));
    EXPECT_EQ(client->GetGameInput().siEventVillage, 0);
}

TEST_F(WorldMoney, TheNoticeIsTheHeadChatsTimedSlotWithItsFourValues) {
    client->CurrentClock = 7000;
    // The second 16-bit value is sent as 0 and shown as 1, while the others appear as sent; -5
    // shows that the sign survives.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MOFUMOFU_NOTICE).I32(12).I16(3).I16(0).I16(4).I16(-5));
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    EXPECT_STREQ(head->GetSlotText(SCREENSLOT_D), "mofu 12 3 1 4 -5");
    EXPECT_EQ(head->GetSlotTime(SCREENSLOT_D), 7000u);
}

TEST_F(WorldMoney, OnlyTheMamaRaccoonEventMonsterTakesTheCounter) {
    struct Case {
        SI32 kind;
        UI8 identity;
        size_t reached;
    };
    // Kind and identity must both match: the first case has the wrong identity, the second the
    // wrong kind. The matching case comes last because the check after the loop needs its 35 still
    // in place.
    for (const Case& c : {Case{77, 4, 0}, Case{78, 9, 0}, Case{77, 9, 1}}) {
        SetMonster(4001, c.kind, c.identity);
        monster->siEventCounter = 0;
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MOFUMOFU_MONSTER).I32(4001).I32(35));
        EXPECT_EQ(monster->siEventCounter, c.reached ? 35 : 0) << c.kind << " " << int(c.identity);
    }
    // a unique without a character
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MOFUMOFU_MONSTER).I32(4999).I32(1));
    EXPECT_EQ(monster->siEventCounter, 35);
}

TEST_F(WorldMoney, OfferPagesStopAtTheFiveHundredOfferTable) {
    auto page = [](SI32 number, SI32 value) {
        // Fifty offers of six 32-bit words, then a 16-byte tail with the page number. Every word
        // of an offer holds the same value, so a 64-bit field reads it twice: 5 becomes
        // 0x0000000500000005.
        MsgBuilder m(GAMEMSG_RESPONSE_WORLDMONEY_LIST);
        for (SI32 i = 0; i < 50 * 6; ++i) m.I32(value);
        m.I32(number).U8(0).Zeros(11);
        return m;
    };
    Dispatch(page(9, 5));
    EXPECT_EQ(client->pclWorldMoneyOffers[450].siAmount, 0x0000000500000005LL);
    EXPECT_EQ(client->pclWorldMoneyOffers[499].siReserved, 5);
    // Page 10 would start at 500, just past the table; 29 is a good page for the trade orders but
    // not for this shorter table.
    for (SI32 number : {10, 29, -1}) {
        Dispatch(page(number, 8));
        for (SI32 i = 0; i < cltClient::kWorldMoneyOffers; ++i)
            ASSERT_NE(client->pclWorldMoneyOffers[i].siPersonID, 8) << number;
    }
}

TEST_F(WorldMoney, ASlotOutsideTheInventoryDropsTheWholeAnswer) {
    Dispatch(Page(0, 1));
    Person().clWorldMoney.siWorldMoney = 50;
    for (SI16 slot : {SI16{80}, SI16{-1}}) {
        MsgBuilder buy(GAMEMSG_RESPONSE_TRADESERVER_BUY);
        // The slot lies at byte 4 + 108 + 4 + 12 = 128, after the order index 7; the set-order
        // answer below reaches the same offset with 4 + 124. The last number is the new money.
        buy.I32(1).Zeros(108).I32(7).Zeros(12).I16(slot).Zeros(2).Zeros(sizeof(cltItem)).I64(321);
        Dispatch(buy);
        // Order 7 keeps its 1 + 7 = 8 and the money its 50, so the slot has to be checked before
        // anything is written.
        EXPECT_EQ(OrderValue(7), 8) << slot;
        EXPECT_EQ(Person().clWorldMoney.siWorldMoney, 50) << slot;
        MsgBuilder set(GAMEMSG_RESPONSE_TRADESERVER_SETORDER);
        set.I32(1).Zeros(124).I16(slot).Zeros(2).Zeros(sizeof(cltItem)).I64(999);
        Dispatch(set);
        EXPECT_EQ(Person().clWorldMoney.siWorldMoney, 50) << slot;
    }
}

TEST_F(WorldMoney, TradeServerBuyTakesTheItemAndClearsItsOrder) {
    Dispatch(Page(0, 1));
    cltItem item;
    item.siUnique = 5;
    MsgBuilder buy(GAMEMSG_RESPONSE_TRADESERVER_BUY);
    buy.I32(1).Zeros(108).I32(7).Zeros(12).I16(20).Zeros(2).Raw(&item, sizeof item).I64(321);
    Dispatch(buy);
    EXPECT_EQ(OrderValue(7), 0);
    EXPECT_EQ(OrderValue(8), 9);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 5);
    EXPECT_EQ(Person().clWorldMoney.siWorldMoney, 321);
}

}  // namespace
}  // namespace testsupport

namespace testsupport {
namespace {

// The acu trade's answers with its window open: the last order page's rate, the saved acu and its
// sales (a short answer changes nothing), the withdrawal and the passport kept in the person record.
TEST_F(WorldMoney, TheAcuAnswersReachTheAcuTradeWindow) {
    client->SetCountrySwitch(Switch_Trade_Renewal, true);
    client->CreateInterface(DLG_ACUTRADEPARENT, false);
    auto* window = client->GetDialogAs<CNAcuTradeParentDlg>(DLG_ACUTRADEPARENT);
    ASSERT_NE(window, nullptr);
    auto shown = [&](CControllerObj* c) { return std::string(c && c->GetText() ? c->GetText() : ""); };
    CControllerObj* rate = window->Control<CControllerObj>(CNAcuTradeParentDlg::ID_RATE);

    MsgBuilder orders(GAMEMSG_RESPONSE_WORLDMONEY_LIST);
    // One offer of 24 bytes and 49 empty ones, page 0, then the byte 1 that marks the last page
    // and, after three bytes of padding, the rate.
    orders.I64(5).I64(100).I32(3).I32(0).Zeros(49 * 24).I32(0).U8(1).Zeros(3).I64(1'234);
    Dispatch(orders);
    EXPECT_EQ(shown(rate).rfind("1,234", 0), 0u) << shown(rate);
    EXPECT_EQ(window->GetBuyPage()->GetOrderIndex(0), 0);

    CNAcuTradeWithdrawDlg* withdraw = window->GetWithdrawPage();
    MsgBuilder saved(GAMEMSG_RESPONSE_ACUTRADE_LIST);
    saved.I64(40).I16(0).Zeros(6).I64(9).U8(7).U8(3).U8(9).U8(0).Zeros(4).Zeros(9 * 24);
    MsgBuilder cut(GAMEMSG_RESPONSE_ACUTRADE_LIST);
    // Only 108 bytes against the 248 of the full answer, which has 8 for the saved acu and ten
    // sales of 24. It goes first, while the saved acu is still 0, so a partial read would show as
    // 99.
    cut.I64(99).Zeros(100);
    Dispatch(cut);
    EXPECT_EQ(withdraw->GetSaved(), 0);
    Dispatch(saved);
    EXPECT_EQ(withdraw->GetSaved(), 40);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ACUTRADE_SELL).I64(70).I64(12));
    EXPECT_EQ(withdraw->GetSaved(), 12);
    EXPECT_EQ(Person().clWorldMoney.siWorldMoney, 70);
    EXPECT_EQ(shown(window->Control<CControllerObj>(CNAcuTradeParentDlg::ID_HAVE)), "70");
    EXPECT_EQ(shown(rate).rfind("1,234", 0), 0u);  // kept

    MsgBuilder passport(GAMEMSG_RESPONSE_ACUTRADE_PASSPORT);
    passport.Text("Hero", 20).I32(100).I32(1'000).Zeros(4).I64(65);
    Dispatch(passport);
    // Replaces the price and the money only; the name and count checked below are still those of
    // the passport answer before it.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ACUTRADE_WITHDRAW).I32(1'360).Zeros(4).I64(62));
    cltTradeServerOrderInfo kept{};
    std::memcpy(&kept, &Person().clWorldMarketOrder, sizeof kept);
    EXPECT_STREQ(kept.szName, "Hero");
    EXPECT_EQ(kept.siCount, 100);
    EXPECT_EQ(kept.siPrice, 1'360);
    EXPECT_EQ(Person().clWorldMoney.siWorldMoney, 62);
    EXPECT_EQ(shown(window->GetPassportPage()->Control<CControllerObj>(CNAcuTradePassportDlg::ID_NAME)), "Hero");
}

}  // namespace
}  // namespace testsupport
