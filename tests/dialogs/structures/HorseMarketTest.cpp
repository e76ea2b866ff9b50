// The horse market: its window, the sell tab's refusals, question and requests, and the buy tab's
// type combo, price bands, queries, list and purchase.
#include <gtest/gtest.h>

#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2100HorseMarket.h"
#include "interface/CComboBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace structurestest {
namespace {

using Sell = CNHorseMarketUserDlg;
using Buy = CNHorseMarketBuyDlg;

// Runs the horse market window with its sell and buy tabs against a player with one horse and a
// market list filled by hand. A sale goes from the sell button to a question box, from there
// through the window's RetMsgBox to a request, and the server's answer then changes both the
// player's horse and the tab's texts. The buy tab works by ticks: a changed filter or a refresh is
// only noted, and the next Action sends the query. Requests are compared as bytes, with a header
// of five bytes before the body.
class HorseMarketTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        // the player stands on his own horse (not riding it), slot 2
        Person().clHorseInfo.uiRiding = 0;
        // The horse is set up before the window opens, since the first test reads its name from
        // the sell tab without a tick of its own.
        Person().clHorseInfo.siCurrentHorseIndex = 2;
        Person().clHorseInfo.clHorse[2].siHorseType = 1;
        std::memcpy(Person().clHorseInfo.clHorse[2].szName, "Rex", 3);
        window = Open<CNHorseMarketDlg>();
        ASSERT_NE(window, nullptr);
        sell = PageOf<Sell>(window, 0);
        buy = PageOf<Buy>(window, 1);
        ASSERT_NE(sell, nullptr);
        ASSERT_NE(buy, nullptr);
    }
    // Old requests are dropped first, so what is in the sent list afterwards comes from this
    // click. A price that passes leaves a question box open, which the caller has to answer or
    // remove.
    void TrySell(const char* price) {
        ClearSent();
        Type(sell, Sell::MAP_SELLPRICE, price);
        Click(sell, Sell::MAP_SELL);
    }
    // An order of the list: index, seller, price, a horse of type 1 with the name.
    void PutOrder(SI32 place, SI32 index, SI32 seller, SI64 price, const char* name) {
        auto& o = horse->clList[place];
        o = cltHorseMarketManager::sOrder{};
        o.siValue[0] = index;
        o.siValue[1] = seller;
        // The price is 64 bits wide and fills the words from siValue[2] on, so it is copied as
        // bytes instead of being assigned to one word.
        std::memcpy(&o.siValue[2], &price, sizeof price);
        o.clHorse.siHorseType = 1;
        std::memcpy(o.clHorse.szName, name, std::min<size_t>(std::strlen(name), MAX_HORSE_NAME));
        // The count only grows to cover the highest place used, so writing a place again does not
        // count it twice.
        horse->siListCount = std::max(horse->siListCount, place + 1);
    }
    CListBox* List() { return dynamic_cast<CListBox*>(buy->GetMapped(Buy::MAP_LIST)); }

    CNHorseMarketDlg* window = nullptr;
    Sell* sell = nullptr;
    Buy* buy = nullptr;
};

TEST_F(HorseMarketTest, TheWindowHasItsTabsAndAsksForTheOwnOrder) {
    // The second tab starts at 95 in the user's set and at 72 in the chief's, whose tabs are
    // narrower.
    EXPECT_EQ(window->GetTabButton(1, 0)->m_siX, 5 + 90);
    EXPECT_EQ(window->GetTabButton(1, 1)->m_siX, 5 + 67);
    EXPECT_STREQ(window->GetTabButton(0, 0)->GetText(), "t3478");
    const auto asked = SentOf(GAMEMSG_REQUEST_HORSEMARKET_MYORDER);
    ASSERT_EQ(asked.size(), 1u);
    // Nine bytes are the five of the header and a body of four.
    EXPECT_EQ(asked[0].size(), 9u);
    EXPECT_EQ(Text(sell, Sell::MAP_MYHORSE), "horse Rex");
    EXPECT_EQ(Text(sell, Sell::MAP_MYORDER), "t1765");
    window->ShowDefaultExplain();
    EXPECT_EQ(Explain(window), "t1766");
}

TEST_F(HorseMarketTest, TheSellButtonRefusesInOrder) {
    auto* oak = villages->GetVillage(1);
    ASSERT_NE(oak, nullptr);
    // A refusal shows up either in the explain text or as a notice: a null notice means none may
    // appear, and an empty explain means the text must stay empty.
    struct Case {
        const char* what;
        SI16 type;
        bool riding, bags, bank, account;
        const char* price;
        const char* explain;
        const char* notice;
    };
    // The price limits are tested one step outside, at 4,999 and 5,000,000,001. The last two rows
    // use the limits themselves, 5,000 and 5,000,000,000, which pass the price check and are
    // stopped by the bags and the missing account.
    const Case cases[] = {
        {"type 6", 6, false, false, false, true, "100000", "", "t512/t7043"},
        {"type 9", 9, false, false, false, true, "100000", "", "t512/t7043"},
        {"type 12", 12, false, false, false, true, "100000", "", "t512/t7043"},
        {"type 19", 19, false, false, false, true, "100000", "", "t512/t7043"},
        {"riding", 1, true, false, false, true, "100000", "", "t372/t7209"},
        {"zero", 1, false, false, false, true, "0", "t1758", nullptr},
        {"4,999", 1, false, false, false, true, "4999", "t1759", nullptr},
        {"over the most", 1, false, false, false, true, "5000000001", "at most #money#", nullptr},
        {"bags", 1, false, true, false, true, "5000", "t1761", nullptr},
        {"no account", 1, false, false, true, false, "5000000000", "t1669", nullptr},
    };
    for (const Case& c : cases) {
        // Each case sets the type, riding, bag, bank and account afresh, so nothing carries over
        // from the row before and the rows can be reordered.
        Person().clHorseInfo.clHorse[2].siHorseType = c.type;
        Person().clHorseInfo.uiRiding = c.riding ? 1 : 0;
        Person().clCharItem.clItem[PERSONITEM_HORSE0].InitUnique(c.bags ? 3001 : 0);
        Person().clCharItem.clItem[PERSONITEM_HORSE0].siItemNum = c.bags ? 1 : 0;
        oak->clStrSlots.siRankTypeFlag[RANKTYPE_BANK] = c.bank ? 1 : 0;
        if (c.account) Person().clBankAccount.Set(1, 7);
        else Person().clBankAccount.Set(0, 0);
        window->SetExplainText("");
        client->sounds.clear();
        // The notify dialog may not exist yet, so its old notices are cleared only if it does.
        if (Notify()) Notify()->clTexts.clear();
        TrySell(c.price);
        EXPECT_EQ(Explain(window), c.explain) << c.what;
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.what;
        EXPECT_EQ(ShownBox(), nullptr) << c.what;
        EXPECT_TRUE(client->sent.empty()) << c.what;
        // The failure sound is expected only in the row that sets the village's bank flag; the
        // other refusals are silent.
        EXPECT_EQ(client->sounds, c.bank ? std::vector<SI32>{kFailureSound} : std::vector<SI32>{}) << c.what;
    }
}

TEST_F(HorseMarketTest, ASaleAsksWithTheHundredthAndSendsOnlyAWholeAnswer) {
    TrySell("5000");
    ASSERT_NE(ShownBox(), nullptr);  // 5,000 passes
    // The first box is deleted and the deletes processed, so the next ShownBox can only be the
    // question for the second price.
    client->GetDialog(DLG_MSGBOX0)->DeleteDialog();
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    TrySell("1234567");
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    // The text names a hundredth of the price with the rest cut off: 1234567 / 100 gives 12345.
    EXPECT_STREQ(box->GetRequest().szText, "sell for 12345?");
    EXPECT_STREQ(box->GetRequest().szTitle, "t1763");
    EXPECT_EQ(box->GetRequest().siMsgNumber, 0);
    ASSERT_EQ(box->GetDataLength(), 12);
    // The answer is copied out of the box, so the same bytes can be sent back several times, whole
    // and one byte short.
    std::vector<UI8> data(box->GetData(), box->GetData() + 12);

    // a short answer, a cancel or another box number sends nothing
    window->RetMsgBox(true, 0, data.data(), 11);
    window->RetMsgBox(false, 0, data.data(), 12);
    window->RetMsgBox(true, 1, data.data(), 12);
    EXPECT_TRUE(client->sent.empty());
    window->RetMsgBox(true, 0, data.data(), 12);
    // golden: type 2106, slot 2, six unused bytes, the price
    const std::vector<UI8> golden = {21, 0, 0, 0x3A, 0x08, 2, 0, 0, 0, 0, 0, 0, 0, 0x87, 0xD6, 0x12, 0, 0, 0, 0, 0};
    ASSERT_EQ(client->sent.size(), 1u);
    std::vector<UI8> got = client->sent[0];
    got[2] = 0;  // the header's coder byte
    EXPECT_EQ(got, golden);
}

TEST_F(HorseMarketTest, CancelAsksToTakeTheOrderBack) {
    ClearSent();
    Click(sell, Sell::MAP_CANCELORDER);
    const auto body = OneBody(GAMEMSG_REQUEST_HORSEMARKET_CANCELORDER);
    // The request names no order: its body is four zero bytes.
    EXPECT_EQ(body, std::vector<UI8>(4, 0));
}

TEST_F(HorseMarketTest, TheTypeComboHoldsTheAreasTypesForSaleAndTheSevenBands) {
    auto* types = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_KIND));
    auto* bands = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_PRICE));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->GetCount(), 2);
    EXPECT_STREQ(types->GetItemText(0), "Brown");
    EXPECT_STREQ(types->GetItemText(1), "Black");
    ASSERT_EQ(bands->GetCount(), 7);
    EXPECT_STREQ(bands->GetItemText(0), "t1745");
    EXPECT_STREQ(bands->GetItemText(6), "t1751");
}

TEST_F(HorseMarketTest, EachFilterChangeAsksOnTheNextTick) {
    window->ShowTab(1);
    ClearSent();
    buy->Action();  // the opening's query
    // The first type in the combo is asked for as 1 and the second as 2, while the price band goes
    // out as its position, 0 here and 4 below.
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST), (testsupport::Bytes().Put<SI32>(1).Put<SI32>(0).v));
    auto* types = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_KIND));
    auto* bands = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_PRICE));
    // Two filters change before one tick, and a single query with both new values must come of it.
    types->SetCurSel(1, true);
    bands->SetCurSel(4, true);
    ClearSent();
    buy->Action();
    const auto sent = SentOf(GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 13u);
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST), (testsupport::Bytes().Put<SI32>(2).Put<SI32>(4).v));
    ClearSent();
    // With nothing changed since the last query, a tick sends none; otherwise the window would ask
    // the server on every tick.
    buy->Action();
    EXPECT_TRUE(SentOf(GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST).empty());
    Click(buy, Buy::MAP_REFRESH);
    buy->Action();
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_HORSEMARKET_ORDERLIST).size(), 1u);
}

TEST_F(HorseMarketTest, TheListShowsNamesOrTheNamelessTextAndBuysFromLevelFifteen) {
    window->ShowTab(1);
    buy->Action();
    PutOrder(0, 41, 8, 7000, "");
    PutOrder(1, 42, 9, 6000, "Star");
    // PutOrder does not raise this flag, so the test does it to have the next tick fill the list
    // from the new orders.
    horse->bChanged = true;
    buy->Action();
    // A row's key is the order's place in clList, not its row: the order at 6,000 from place 1
    // stands above the one at 7,000 from place 0. Choosing row 0 therefore selects order 1.
    ASSERT_EQ(RowKeys(List()), (std::vector<SI32>{1, 0}));
    EXPECT_EQ(Cell(List(), 0, 0), "Star");
    EXPECT_EQ(Cell(List(), 1, 0), "t1754");
    EXPECT_EQ(Cell(List(), 1, 1), "7,000 won");
    Choose(buy, Buy::MAP_LIST, 0);
    EXPECT_EQ(horse->siSelectedOrder, 1);
    EXPECT_EQ(Text(buy, Buy::MAP_EXPLAIN), "horse Star");

    // Level 14 is refused without a request and level 15 buys. The request carries the order's
    // index 42 and its seller 9, but no price.
    SetLevel(14);
    ClearSent();
    Click(buy, Buy::MAP_BUY);
    EXPECT_EQ(Explain(window), "level 15 first");
    EXPECT_TRUE(client->sent.empty());
    SetLevel(15);
    Click(buy, Buy::MAP_BUY);
    const auto sent = SentOf(GAMEMSG_REQUEST_HORSEMARKET_BUY);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 13u);
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_HORSEMARKET_BUY), (testsupport::Bytes().Put<SI32>(42).Put<SI32>(9).v));
}

// A sale from end to end: the question, the request, the server's answer and the tab's views.
TEST_F(HorseMarketTest, AHorseSaleRunsThroughTheAnswer) {
    TrySell("80000");
    ASSERT_NE(ShownBox(), nullptr);
    std::vector<UI8> data(ShownBox()->GetData(), ShownBox()->GetData() + ShownBox()->GetDataLength());
    window->RetMsgBox(true, 0, data.data(), static_cast<SI16>(data.size()));
    ASSERT_EQ(SentOf(GAMEMSG_REQUEST_HORSEMARKET_SELL).size(), 1u);
    // 2107: the slot, the order's five words and the horse that went on sale
    cltHorse sold = Person().clHorseInfo.clHorse[2];
    Dispatch(testsupport::MsgBuilder(GAMEMSG_RESPONSE_HORSEMARKET_SELL)
                 .I16(2)
                 .Zeros(6)
                 .I32(5)
                 .I32(1)
                 .I64(80000)
                 .I32(0)
                 .Raw(&sold, sizeof sold));
    EXPECT_EQ(Person().clHorseInfo.clHorse[2].siHorseType, 0);
    // The texts are read after some ticks of the window. By then the slot shows t1764 in place of
    // a horse, and the order line, t1765 before the sale, names Rex.
    for (SI32 tick = 0; tick < 5; ++tick) window->Action();
    EXPECT_EQ(Text(sell, Sell::MAP_MYHORSE), "t1764");
    EXPECT_EQ(Text(sell, Sell::MAP_MYORDER), "horse Rex");
}

}  // namespace
}  // namespace structurestest
