// The trade answers through their handlers: the private trade handshake and its window, the end and
// the cancel, the NPC shop's results and goods, the merchants' buy lists and sales.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexTrade.h"
#include "handlers/TradeHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DateMoney.h"
#include "common/records/cltForeignMerchantManager.h"
#include "dialogs/quest/quest/CNStockDistributionDlg.h"
#include "interface/CEditBox.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/systems/cltQuestManager.h"
#include "NLib/NotBuilt.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"
#include "tests/support/MsgBuilder.h"
#include "dialogs/trade/private/CNPrivateRepairDlg.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::MsgBuilder;

constexpr SI32 kAsker = 7;

class TradeHandlersTest : public PrivateTradeFixture {
protected:
    void SetUp() override {
        PrivateTradeFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {2329, 3897, 3902, 5757, 5758, 6039}) text(key, "t" + std::to_string(key));
        text(2328, "%s (%d)");
        text(5754, "%s asks to trade");
        text(5755, "%s refused");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(TradeHandlerRows());
        FillClientHandlerTable(client.get());
        client->sent.clear();
    }
    void TearDown() override {
        ClientHandlerFamilies().Clear();
        PrivateTradeFixture::TearDown();
    }
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
        EndPass();
    }
    static MsgBuilder Ask(SI16 code) {
        MsgBuilder m(GAMEMSG_RESPONSE_PRIVATETRADE_ASK);
        m.I32(kAsker).I16(code).I16(12).Text("Ann", 20).Text("ann@x", 20);
        return m;
    }
    static MsgBuilder Start(SI16 index, SI16 mode, const char* account) {
        MsgBuilder m(GAMEMSG_RESPONSE_PRIVATETRADE);
        m.I32(kPartner).I16(index).I16(9).I16(mode).I16(30).Text("Bob", 20).Text(account, 20);
        return m;
    }
    std::vector<std::string> HeadTexts() const {
        std::vector<std::string> out;
        for (SI32 i = 0; i < MainManager<cltScreenMsg>(client)->GetMsgCount(); ++i)
            out.emplace_back(MainManager<cltScreenMsg>(client)->GetMsg(i));
        return out;
    }
    // A whole 13-byte ask or open request.
    static std::vector<UI8> Request(UI16 type, SI32 who, SI16 value) {
        return testsupport::Message(type, testsupport::Bytes().Put(who).Put(value).Zero(2));
    }
    CMsgBoxDlg* Box() { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX11)); }
    static void RegisterPanel(SI16 index) {
        DialogClasses().Set(index, {&testsupport::recordingdetail::MakeAt<testsupport::RecordingPanel, DLG_MSGBOX0>, nullptr,
                                    nullptr});
    }
};

TEST_F(TradeHandlersTest, AnAskIsAnsweredBusyAtOnceOrAskedInABoxOrShownByItsCode) {
    // a trade window open: busy, nothing shown
    ASSERT_NE(OpenTrade(), nullptr);
    Dispatch(Ask(PRIVATETRADE_ASK_TRADE));
    EXPECT_EQ(TakeSent(), (std::vector<std::vector<UI8>>{Request(GAMEMSG_REQUEST_PRIVATETRADE_ASK, kAsker, 3)}));
    EXPECT_EQ(Box(), nullptr);
    Window()->DeleteDialog();
    EndPass();

    // the enchant-other window open: the enchant busy answer
    RegisterPanel(206);
    client->CreateInterface(DLG_NEWENCHANTOTHER, false);
    ASSERT_NE(client->GetDialog(DLG_NEWENCHANTOTHER), nullptr);
    Dispatch(Ask(PRIVATETRADE_ASK_TRADE));
    EXPECT_EQ(TakeSent(), (std::vector<std::vector<UI8>>{Request(GAMEMSG_REQUEST_PRIVATETRADE_ASK, kAsker, 6)}));
    client->GetDialog(DLG_NEWENCHANTOTHER)->DeleteDialog();
    EndPass();

    // free: the box asks, holding the first 48 bytes of the body
    Dispatch(Ask(PRIVATETRADE_ASK_TRADE));
    ASSERT_NE(Box(), nullptr);
    EXPECT_STREQ(Box()->GetRequest().szTitle, "t2329");
    EXPECT_STREQ(Box()->GetRequest().szText, "Ann asks to trade");
    EXPECT_EQ(Box()->GetRequest().siKind, MSGBOX_KIND_OKCANCEL);
    EXPECT_EQ(Box()->GetDataLength(), 48);
    EXPECT_TRUE(TakeSent().empty());

    // an accepted enchant opens the deal; a refusal shows in grey over the head; 9 is no code
    Dispatch(Ask(PRIVATETRADE_ASK_ENCHANT_ACCEPTED));
    EXPECT_EQ(TakeSent(), (std::vector<std::vector<UI8>>{Request(GAMEMSG_REQUEST_PRIVATETRADE, kAsker, 1)}));
    Dispatch(Ask(PRIVATETRADE_ASK_REFUSED));
    Dispatch(Ask(9));
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"Ann refused"});
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TradeHandlersTest, TheStartOpensTheWindowOnlyForAUsableTrade) {
    struct Case {
        const char* name;
        SI16 index;
        const char* account;
        bool watch;
        bool open;
    };
    const Case cases[] = {
        {"index 0", 0, "bob@x", false, false},
        {"no account", 3, "", false, false},
        {"watching", 3, "bob@x", true, false},
        {"usable", 3, "bob@x", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->bWatchMode = c.watch;
        Dispatch(Start(c.index, PRIVATETRADE_MODE_TRADE, c.account));
        EXPECT_EQ(Window() && Window()->IsOpen(), c.open);
        EXPECT_EQ(Window() ? Window()->GetTradeIndex() : 0, c.open ? 3 : 0);
        if (Window()) Window()->DeleteDialog();
        EndPass();
    }
    client->bWatchMode = false;
    Dispatch(Start(3, 2, "bob@x"));  // no such mode
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(TradeHandlersTest, OfferChangesReachTheOpenWindowAndUnusableOnesChangeNothing) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE).I32(kPartner).Zeros(4).I64(500));  // no window
    CNPrivateTradeDlg* w = OpenTrade();
    ASSERT_NE(w, nullptr);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE).I32(kPartner).Zeros(4).I64(500));
    EXPECT_EQ(w->Side(CNPrivateTradeDlg::SIDE_PARTNER).siMoney, 500);
    EXPECT_EQ(w->Side(CNPrivateTradeDlg::SIDE_OWN).siMoney, 0);

    cltItem item;
    item.InitUnique(1234);
    item.siItemNum = 1;
    const cltPrivateTradeSide before = w->Side(CNPrivateTradeDlg::SIDE_OWN);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM).I32(1).I16(MAX_PRIVATETRADE_ITEM).Zeros(2).Raw(&item, sizeof item));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDITEM).I32(1).I16(-1).Zeros(2).Raw(&item, sizeof item));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK).I32(1).I32(77).I32(10));  // a village without name
    EXPECT_EQ(std::memcmp(&before, &w->Side(CNPrivateTradeDlg::SIDE_OWN), sizeof before), 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK).I32(1).I32(5).I32(10));
    EXPECT_EQ(w->Side(CNPrivateTradeDlg::SIDE_OWN).siStockVillage, 5);
    EXPECT_EQ(w->Side(CNPrivateTradeDlg::SIDE_OWN).siStockAmount, 10);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT));
    EXPECT_TRUE(w->IsAccepted());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER));
    EXPECT_FALSE(w->IsAccepted());
}

class TradeEndTest : public TradeHandlersTest {
protected:
    void SetHolding(SI32 i, SI32 village, SI32 amount) {
        std::memcpy(Person().clStockAccount.uiHoldings + 16 * i, &village, 4);
        std::memcpy(Person().clStockAccount.uiHoldings + 16 * i + 4, &amount, 4);
    }
    static MsgBuilder End(SI32 inVillage, SI32 inCount) {
        MsgBuilder m(GAMEMSG_RESPONSE_PRIVATETRADE_END);
        m.I16(1).Zeros(2).I32(inVillage).I32(inCount).Zeros(44).I16(-1).Zeros(2 + 100);
        return m;
    }
};

TEST_F(TradeEndTest, StockReceivedNeedsACountAndAFreeEntryAndTheEndIsShown) {
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) SetHolding(i, 20 + i, 1);
    const cltStockAccount before = Person().clStockAccount;
    ASSERT_NE(OpenTrade(), nullptr);
    Dispatch(End(5, 50));  // no free entry
    EXPECT_EQ(std::memcmp(&before, &Person().clStockAccount, sizeof before), 0);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"t5757"});

    SetHolding(3, 0, 0);
    const cltStockAccount freed = Person().clStockAccount;
    ASSERT_NE(OpenTrade(), nullptr);
    Dispatch(End(5, 0));  // nothing received
    EXPECT_EQ(std::memcmp(&freed, &Person().clStockAccount, sizeof freed), 0);
    ASSERT_NE(OpenTrade(), nullptr);
    Dispatch(End(5, 50));
    SI32 village = 0, amount = 0;
    Person().clStockAccount.GetHolding(3, village, amount);
    EXPECT_EQ(village, 5);
    EXPECT_EQ(amount, 50);
}

TEST_F(TradeHandlersTest, TheCancelClosesTheTradeAndTheEnchantOtherWindow) {
    ASSERT_NE(OpenTrade(), nullptr);
    RegisterPanel(206);
    client->CreateInterface(DLG_NEWENCHANTOTHER, false);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL));
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(client->GetDialog(DLG_NEWENCHANTOTHER), nullptr);
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"t5758"});
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_CANCEL));  // nothing open
    EXPECT_EQ(HeadTexts().size(), 1u);
}

// A going shop quest reports its condition after every shop result.
class ShopQuests : public cltQuestManager {
public:
    bool IsQuestGoing(SI32, SI32 kind, cltQuestGoing* going) override {
        if (kind != 11) return false;
        *going = {};
        going->siQuestType = 3;
        going->siQuestUnique = 30;
        going->siPara1 = 5010;
        going->siPara2 = 2;
        return true;
    }
};

TEST_F(TradeHandlersTest, AShopResultReportsTheGoingShopQuestWithOrWithoutTheShop) {
    Dispatch(MsgBuilder(5201).I32(3));
    EXPECT_TRUE(TakeSent().empty());
    client->Install(MainManagerMember<cltQuestManager>(), new ShopQuests());
    Dispatch(MsgBuilder(5203).I32(7));
    const std::vector<std::vector<UI8>> sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 15u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_QUEST_PROGRESS);
    const SI16 expected[5] = {3, 30, 11, 5010, 2};
    EXPECT_EQ(std::memcmp(sent[0].data() + kPacketHeaderSize, expected, sizeof expected), 0);
}

TEST_F(TradeHandlersTest, ABuyListFillsItsMerchantsRecordAndAThirtyFirstKindChangesNothing) {
    auto* merchants = client->Install(MainManagerMember<cltForeignMerchantManager>(), new cltForeignMerchantManager());
    auto list = [](SI16 kind, SI16 count) {
        MsgBuilder m(5302);
        m.I16(kind).U16(2);
        for (SI16 i = 0; i < 50; ++i) m.I16(static_cast<SI16>(5000 + i));
        for (SI16 i = 0; i < 50; ++i) m.I64(SI64{3000000000} + i);
        m.I16(count);
        return m;
    };
    Dispatch(list(1, 3));
    const sForeignMerchantNPC* first = merchants->GetForeignMerchantNPC(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->clBuyInfo.siItemCount, 3);
    EXPECT_EQ(first->clBuyInfo.siItemUnique[2], 5002);
    EXPECT_EQ(first->clBuyInfo.siPrice[2], SI64{3000000002});  // 64-bit prices kept whole
    for (SI16 kind = 2; kind <= MAX_FOREIGN_MERCHANT_NPC; ++kind) Dispatch(list(kind, 1));
    Dispatch(list(MAX_FOREIGN_MERCHANT_NPC + 1, 5));
    EXPECT_EQ(merchants->GetForeignMerchantNPC(MAX_FOREIGN_MERCHANT_NPC + 1), nullptr);
    for (const sForeignMerchantNPC& record : merchants->clNPC) {
        SCOPED_TRACE(record.siMerchantKind);
        EXPECT_GE(record.siMerchantKind, 1);
        EXPECT_LE(record.siMerchantKind, MAX_FOREIGN_MERCHANT_NPC);
        EXPECT_EQ(record.clBuyInfo.siItemCount, record.siMerchantKind == 1 ? 3 : 1);
    }
}

TEST_F(TradeHandlersTest, SharesBoughtShowTheirSixtyFourBitTotalFromLevelTwentyInAnOpenNoticeWindow) {
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    texts += "849\t%s %d %I64d\t%s %d %I64d\t%s %d %I64d\t%s %d %I64d\t%s %d %I64d\n";
    texts += "850\tt850\tt850\tt850\tt850\tt850\n";
    testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    auto shares = [] { return MsgBuilder(5321).I32(5).I32(3).I64(1000000000); };
    Person().clIP.clCommon.siLevel = 20;
    Dispatch(shares());
    EXPECT_EQ(Notify(), nullptr) << "a closed notice window is not opened for it";
    client->CreateInterface(DLG_NOTIFYMSG, false);
    Person().clIP.clCommon.siLevel = 19;
    Dispatch(shares());
    auto* notify = Notify();
    ASSERT_NE(notify, nullptr);
    EXPECT_TRUE(notify->clTexts.empty());
    Person().clIP.clCommon.siLevel = 20;
    Dispatch(shares());
    ASSERT_EQ(notify->clTexts.size(), 1u);
    EXPECT_EQ(notify->clTexts[0].title, "t850");
    EXPECT_EQ(notify->clTexts[0].text, "Ham 3 3000000000");
    for (SI64 price : {INT64_MAX / 2, cltMoney::kMaxMoney}) {
        Dispatch(MsgBuilder(5321).I32(5).I32(3).I64(price));
        EXPECT_EQ(Notify()->clTexts.size(), 1u) << price;
    }
}

TEST_F(TradeHandlersTest, PlacesAndMerchantListsAreReadNoFurtherThanTheBodyHolds) {
    // 5 places stated, 3 present, one of them empty
    const std::vector<UI8> places = MsgBuilder(5207).I16(7).U16(5).U8(3).U8(0).U8(90).Bytes();
    EXPECT_EQ(ReadNPCPlaces(places.data()), (std::vector<UI8>{3, 90}));

    SI16 uniques[4] = {};
    UI16 prices[4] = {};
    const std::vector<UI8> list = MsgBuilder(5304).Zeros(4).I16(9).I16(5000).U16(70).I16(5001).U16(80).Bytes();
    EXPECT_EQ(ReadForeignMerchantList(list.data(), uniques, prices, 4), 2);
    EXPECT_EQ(uniques[1], 5001);
    EXPECT_EQ(prices[1], 80);
    MsgBuilder full(5304);
    full.Zeros(4).I16(6);
    for (SI16 i = 0; i < 6; ++i) full.I16(static_cast<SI16>(5000 + i)).U16(10);
    const std::vector<UI8> six = full.Bytes();
    EXPECT_EQ(ReadForeignMerchantList(six.data(), uniques, prices, 4), 4);  // the dialog's list is full
    EXPECT_EQ(ReadForeignMerchantList(MsgBuilder(5304).Zeros(4).I16(-3).Bytes().data(), uniques, prices, 4), 0);
}

TEST_F(TradeHandlersTest, AShareDistributionOpensNothingBelowLevelTwenty) {
    DialogClasses().Set(DLG_STOCKDISTRIBUTION, {&Construct<CNStockDistributionDlg>, nullptr, nullptr});
    auto* villages = MainManager<cltVillageManager>(client.get());
    if (!villages) villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(5, "Town", 1, 1, 0, 0, false, false);
    Person().clIP.clCommon.siLevel = 19;
    Dispatch(MsgBuilder(5319).I32(5).Zeros(4).I32(10).Zeros(4).I32(1).I32(2).I32(3));
    EXPECT_EQ(client->GetDialog(DLG_STOCKDISTRIBUTION), nullptr);
    Person().clIP.clCommon.siLevel = 20;
    Dispatch(MsgBuilder(5319).I32(5).Zeros(4).I32(10).Zeros(4).I32(1).I32(2).I32(3));
    auto* offer = client->GetDialogAs<CNStockDistributionDlg>(DLG_STOCKDISTRIBUTION);
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->IsShownOffer());
    EXPECT_STREQ(offer->GetAmount()->GetText(), "10");
    // the price's two halves make one 64-bit price, and the flag goes back with a purchase
    Person().clIP.siMoney = (SI64(2) << 32) + 1;
    client->sent.clear();
    offer->GetAmount()->SetText("1");
    offer->OnEvent(0, CNStockDistributionDlg::ID_BUY);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 17u);
    EXPECT_EQ(client->sent[0][13], 3);
}

TEST_F(TradeHandlersTest, ASaleToTheTradeMerchantKeepsTheSellersMoneyNotThePrice) {
    cltItem left;
    left.InitUnique(1234);
    left.siItemNum = 2;
    MsgBuilder sold(5310);
    sold.I16(20).Zeros(2).Raw(&left, sizeof left).I64(1000).I64(9000);  // price paid, then money now
    Dispatch(sold);
    EXPECT_EQ(Person().clCharItem.clItem[20].siItemNum, 2);
    EXPECT_EQ(Person().clIP.siMoney, 9000);
}

TEST_F(TradeHandlersTest, TheRepairWindowTakesTheItemMoneyAcceptAndEndAnswers) {
    client->CreateInterface(DLG_PRIVATEREPAIR, false);
    auto* repair = dynamic_cast<CNPrivateRepairDlg*>(client->GetDialog(DLG_PRIVATEREPAIR));
    ASSERT_NE(repair, nullptr);
    repair->StartRepair(kPartner, 30, "Bob", "bob@x", 3, 9);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDPRICE).I32(kPartner).Zeros(4).I64(500));
    EXPECT_EQ(repair->Side(CNPrivateRepairDlg::SIDE_PARTNER).siMoney, 500);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ADDSTOCK).I32(kPartner).I32(5).I32(10));  // not the repair's
    EXPECT_EQ(repair->Side(CNPrivateRepairDlg::SIDE_PARTNER).siStockVillage, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_ACCEPT));
    EXPECT_TRUE(repair->IsAccepted());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_CANCELACCEPT_OTHER));
    EXPECT_FALSE(repair->IsAccepted());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PRIVATETRADE_END).I16(1).Zeros(2 + 8 + 44).I16(-1).Zeros(2 + 100));
    EXPECT_EQ(client->GetDialog(DLG_PRIVATEREPAIR), nullptr);
}

}  // namespace
