// A sale in the village market against the scripted test peer over 127.0.0.1: the sell page's
// order goes out on the game link, the peer's result value comes back through the handler table
// and the market window shows its text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client/cltClient.h"
#include "common/systems/cltMarketManager.h"
#include "dialogs/structures/market/CNMarketDlg.h"
#include "dialogs/structures/market/CNMarketPages.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/peer/PeerProcess.h"

namespace structurestest {
namespace {

using Sell = CNMarketUserSellDlg;

// Any number works as long as the item, the inventory slot and the order use the same one.
constexpr SI32 kFood = 3001;
constexpr SI32 kSoldValue = 400;      // the market's result value of a sale
constexpr SI32 kSoldText = 15000 + 260;  // its structure text

// Connects the client to a real peer process, so the order and its answer pass through the network
// code instead of being compared in memory alone.
class MarketPeerTest : public StructuresFixture {
protected:
    void SetUp() override {
        StructuresFixture::SetUp();
        // Only the first language column carries readable texts; the others are filled with "x",
        // so a text read from the wrong column would show at once.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (int key : {1667, 10168, 3389, 2207, 3455, 3442, 3443, 3444, 3445, 3900, 3901, 8783, 1287, kSoldText})
            texts += std::to_string(key) + "\tt" + std::to_string(key) + "\tx\tx\tx\tx\n";
        texts += "611\t won\tx\tx\tx\tx\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        market = client->Install(MainManagerMember<cltMarketManager>(),
                                 new cltMarketManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_MARKET, ""));
        WriteMarketLayouts();
        AddItem(kFood, ITEMTYPE_FOOD)->bMarket = 1;
        // The sell page needs an account; without one it offers to open one instead of sending the
        // order.
        Person().clBankAccount.Set(1, 7);
        Person().clCharItem.clItem[15].InitUnique(kFood);
        Person().clCharItem.clItem[15].siItemNum = 10;
    }
    // One step of the client's network work: the clock advances, the pool is updated, and then the
    // game link handles what has arrived.
    void GamePass() {
        client->CurrentClock += 1;
        client->Whole().GetNetPool().Update();
        client->Whole().GameLinkPass();
    }
    bool PumpGameUntil(const std::function<bool()>& done) { return peer.PumpUntil(done, [&] { GamePass(); }, 5000); }

    cltMarketManager* market = nullptr;
    peer::PeerProcess peer;
};

TEST_F(MarketPeerTest, ASaleGoesOutAndItsResultIsShownInTheMarketWindow) {
    // The peer greets the client, answers order 1403 with message 1108 carrying 400, and checks
    // that the order has 125 bytes. That check is the third line of the script, hence the later
    // wait for "STEP 3 OK".
    const std::string script = "send game 1 d:4321 b:90 b:195 w:460\n"
                               "on game 1403 reply 1108 w:4 w:" + std::to_string(kSoldValue) + " w:0 w:0\n"
                               "expect game 1403 size:125 within:8000\n"
                               "wait 500\n";
    ASSERT_TRUE(peer.Start(VARDUN_PEER_PATH, script, 0));
    client->InitNetwork();
    client->Whole().StartNetLinks();
    std::strcpy(client->Whole().szGameServerIP, "127.0.0.1");
    client->Whole().uiGameServerPort = peer.GamePort();
    // The state is set by hand to the point where the link is being made; the passes that follow
    // bring it to connected.
    client->clUserState = cltClient::USERSTATE_GAME_CONNECTING;
    ASSERT_TRUE(PumpGameUntil([&] { return client->clUserState == cltClient::USERSTATE_GAME_CONNECTED; }));
    // Being connected is not enough: the order waits until the link's coder is ready too.
    ASSERT_TRUE(PumpGameUntil([&] { return client->Whole().uiGameCoderReady == 1; }));

    client->CreateInterface(CNMarketDlg::kIndex, false);
    CNMarketDlg* window = client->GetDialogAs<CNMarketDlg>(CNMarketDlg::kIndex);
    ASSERT_NE(window, nullptr);
    Sell* sell = window->GetSellPage();
    auto* view = dynamic_cast<CListView*>(sell->GetMapped(Sell::MAP_INVENTORY));
    // Position 0 of the view is inventory slot 15, where SetUp put the ten items.
    view->m_siSelectedSlot = 0;
    Click(sell, Sell::MAP_INVENTORY, EVENT_LISTVIEW_LBUTTONDOWN);
    Type(sell, Sell::MAP_AMOUNT, "10");
    Type(sell, Sell::MAP_PRICE, "300");
    // Switched on just before the sale, so that this order goes out on the link as well as into
    // the recorded list.
    client->bSendOnLinks = true;
    Click(sell, Sell::MAP_SELL);
    ASSERT_EQ(SentTypes().back(), 1403);

    ASSERT_TRUE(PumpGameUntil([&] { return peer.HasLine("STEP 3 OK"); })) << peer.Lines().back();
    // The peer's confirmation covers only the order. Its answer must also have reached the market
    // manager before the window is ticked.
    ASSERT_TRUE(PumpGameUntil([&] { return market->GetPendingReturnValue() == kSoldValue; }));
    // the window shows the pending value on its third tick
    for (int i = 0; i < 3; ++i) window->Action();
    EXPECT_EQ(Explain(window), "t" + std::to_string(kSoldText));
    // Showing the value uses it up, so the same result is not shown again.
    EXPECT_EQ(market->GetPendingReturnValue(), 0);
}

}  // namespace
}  // namespace structurestest
