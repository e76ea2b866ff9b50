// The world-money purchase window: the offer it shows, the checks of the typed amount against the
// offer and the player's money, request 7401, and the factory's second build closing it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/protocol/Msg7400WorldMoney.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/trade/worldmarket/CNSetWorldMoneyBuyDlg.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/worldmarket/WorldMarketLayouts.h"

namespace {

using BuyDlg = CNSetWorldMoneyBuyDlg;

// Stands on ActionFixture directly, because this window needs neither the market's items nor its
// layouts, and no server answer is dispatched to it.
class WorldMoneyBuyTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1260, 2462, 2463, 2464}) text(key, "t" + std::to_string(key));
        // Filled with the price of one unit and the two other numbers given to Open, so 30, 7 and
        // 8 read "30 each, 7 and 8".
        text(6150, "%I64d each, %d and %d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        worldmarkettest::WriteWorldMoneyBuyLayout();
        // Texts and layout have to be in place by now, as the window is built here. It starts
        // hidden and is shown by Open.
        d = Dlg<BuyDlg>(BuyDlg::kIndex);
        ASSERT_NE(d, nullptr);
    }
    // Carries out pending deletes; until then a closed window can still be found under its index.
    void EndPass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    void Type(const char* amount) { d->GetAmount()->SetText(amount); }
    void Press() { d->OnEvent(EVENT_BUTTON_CLICKED, BuyDlg::ID_BUY); }

    BuyDlg* d = nullptr;
};

TEST_F(WorldMoneyBuyTest, OpenShowsTheOfferAtItsPlace) {
    EXPECT_FALSE(d->IsShownFlag());
    // the layout entry is 420 wide, against the small screen's right edge without the options
    // dialog's large placement
    EXPECT_EQ(d->m_siX, 880 - 420);
    EXPECT_EQ(d->m_siY, 100);
    d->Open(5000000000LL, 30, 7, 8);
    EXPECT_TRUE(d->IsShownFlag());
    EXPECT_STREQ(d->GetExplain()->GetText(), "30 each, 7 and 8");
    // The amount box starts with the whole offer, here a number beyond 32 bits. An offer of -1
    // leaves it empty.
    EXPECT_STREQ(d->GetAmount()->GetText(), "5000000000");
    d->Open(-1, 30, 7, 8);
    EXPECT_STREQ(d->GetAmount()->GetText(), "");
}

TEST_F(WorldMoneyBuyTest, TheAmountIsCheckedAgainstOfferAndMoney) {
    // Every row offers 100 units at 30 each. All of them cost 3000, so 3000 in money is just
    // enough and 2999 is not. Zero, an empty box and a number too large for 64 bits are ignored
    // without a notice.
    struct Case {
        const char* typed;
        SI64 money;
        std::vector<std::string> notices;
        bool sent;
    } cases[] = {
        {"100", 3000, {}, true},                         // the whole offer for all the money
        {"101", 1000000, {"t2462/t2463"}, false},        // more than offered
        {"100", 2999, {"t1260/t2464"}, false},           // a unit short
        {"0", 1000000, {}, false},                       // not positive: nothing
        {"", 1000000, {}, false},
        {"99999999999999999999", 1000000, {}, false},    // no 64-bit number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Fetched again for each row, because a purchase that was sent deletes the window and d
        // would be left pointing at it.
        d = Dlg<BuyDlg>(BuyDlg::kIndex);
        ASSERT_NE(d, nullptr);
        d->Open(100, 30, 0, 0);
        Person().clIP.siMoney = c.money;
        client->sent.clear();
        if (Notify()) Notify()->clTexts.clear();
        Type(c.typed);
        Press();
        EXPECT_EQ(Notices(), c.notices);
        // Runs before both outcomes are checked, so a window that wrongly closed on a refused
        // amount would be noticed too.
        EndPass();
        if (!c.sent) {
            EXPECT_TRUE(client->sent.empty());
            EXPECT_NE(client->GetDialog(BuyDlg::kIndex), nullptr) << "the window stays";
            continue;
        }
        ASSERT_EQ(client->sent.size(), 1u);
        const std::vector<UI8>& m = client->sent[0];
        // The body is two 64-bit values, the amount and then the unit price. The price is sent
        // along with the amount, not just the total.
        ASSERT_EQ(m.size(), 21u);
        EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_REQUEST_WORLDMONEY_BUY);
        SI64 amount = 0, price = 0;
        std::memcpy(&amount, m.data() + kPacketHeaderSize, 8);
        std::memcpy(&price, m.data() + kPacketHeaderSize + 8, 8);
        EXPECT_EQ(amount, 100);
        EXPECT_EQ(price, 30);
        EXPECT_EQ(client->GetDialog(BuyDlg::kIndex), nullptr);
    }
}

TEST_F(WorldMoneyBuyTest, AHugePriceIsNotAffordable) {
    // The price is 2 to the power of 62, so four units cost 2 to the power of 64, which wraps to 0
    // in 64 bits. A plain comparison of the product with the money would let the purchase through.
    // Four is within the offer of 1000, so the money check is the one that must refuse.
    d->Open(1000, 0x4000000000000000LL, 0, 0);
    Person().clIP.siMoney = 0x7FFFFFFFFFFFFFFFLL;
    Type("4");
    Press();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1260/t2464"}));
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(WorldMoneyBuyTest, RefuseCloseAndASecondBuildDeleteIt) {
    // Control 0 closes the window just as the reject button does.
    for (SI32 control : {SI32{BuyDlg::ID_REJECT}, SI32{0}}) {
        d = Dlg<BuyDlg>(BuyDlg::kIndex);
        d->OnEvent(EVENT_BUTTON_CLICKED, control);
        EndPass();
        EXPECT_EQ(client->GetDialog(BuyDlg::kIndex), nullptr) << control;
    }
    d = Dlg<BuyDlg>(BuyDlg::kIndex);
    // The factory treats a request for the open window as a request to close it.
    client->CreateInterface(BuyDlg::kIndex, false);
    EndPass();
    EXPECT_EQ(client->GetDialog(BuyDlg::kIndex), nullptr);
}

}  // namespace
