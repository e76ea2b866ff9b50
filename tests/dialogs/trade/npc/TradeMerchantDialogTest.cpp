// The trade merchant and the potter: the offer and its arithmetic, the items listed, the sell
// requests, the potter's quote and confirmation, and the answers' slots kept to the 80 slots.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"

namespace npctradetest {
namespace {

// The id is the character's place in the client's table; the unique is what the request to the
// server carries.
constexpr SI32 kTraderId = 2;
constexpr SI32 kTraderUnique = 900;
// The offers ask for kWanted. kOther is the item that must stay out of the merchant's list, and it
// is what the potter's tests sell.
constexpr SI32 kWanted = 1100;
constexpr SI32 kOther = 1110;

// Copies the record's memory as it lies, padding included, so T must be trivially copyable. The
// result is a message body without a header, as the Take functions expect it.
template <class T>
std::vector<UI8> BytesOf(const T& record) {
    std::vector<UI8> b(sizeof record);
    std::memcpy(b.data(), &record, sizeof record);
    return b;
}

class TradeMerchantTest : public NPCTradeFixture {
protected:
    // The base comes first, because it prepares the client that the items and the merchant are
    // added to. The wanted item lies in slots 16 and 30 with another item in 17, so a right
    // listing has exactly two rows.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        WriteTradeMerchantLayout();
        AddItem(kWanted, ITEMTYPE_HEAL);
        AddItem(kOther, ITEMTYPE_SWORD);
        PutItem(16, kWanted, 5);
        PutItem(17, kOther, 1);
        PutItem(30, kWanted, 2);
        AddMerchant(kTraderId, kTraderUnique, KIND_JAPANTRADER);
    }
    CNTradeMerchantDlg* Merchant() { return Dlg<CNTradeMerchantDlg>(CNTradeMerchantDlg::kIndex); }
    CNTradeMerchantPotterDlg* Potter() { return Dlg<CNTradeMerchantPotterDlg>(CNTradeMerchantPotterDlg::kIndex); }
    // The merchant value 3 is arbitrary but must come back as the first field of the sell request.
    static sMsgTradeMerchantOffer Offer(SI16 unique, SI64 price, SI64 left, SI64 tax) {
        sMsgTradeMerchantOffer o{};
        o.siMerchantValue = 3;
        o.siItemUnique = unique;
        o.siPrice = price;
        o.siMoneyLeft = left;
        o.siTaxRate = tax;
        return o;
    }
    // The slot is set before the event, so that the handler finds the new selection. The list view
    // is the fifth control of TradeMerchantLayout, hence firstId + 4; callers pass ID_PORTRAIT as
    // the first id.
    static void Select(CNTradeMerchantBaseDlg* d, SI16 firstId, SI32 slot) {
        d->GetList()->m_siSelectedSlot = static_cast<SI16>(slot);
        d->OnEvent(EVENT_LISTVIEW_LBUTTONUP, firstId + 4);
    }
    // Null when no box is open, as dynamic_cast passes a null through. The pointer leads into the
    // box and is good only while the box lives.
    const sMsgBox* ShownBox() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? &box->GetRequest() : nullptr;
    }
    // The offset counts from the start of the body. Copying avoids a misaligned read, since a
    // field may lie at any byte of the message.
    static SI32 At32(const std::vector<UI8>& m, size_t offset) {
        SI32 v;
        std::memcpy(&v, m.data() + kPacketHeaderSize + offset, sizeof v);
        return v;
    }
    static SI16 At16(const std::vector<UI8>& m, size_t offset) {
        SI16 v;
        std::memcpy(&v, m.data() + kPacketHeaderSize + offset, sizeof v);
        return v;
    }
};

TEST_F(TradeMerchantTest, OpeningAsksForTheOfferWhichListsMatchingItemsWithItsArithmetic) {
    CNTradeMerchantDlg* d = Merchant();
    ASSERT_NE(d, nullptr);
    d->OpenForNPC(kTraderId);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTINFO);
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_EQ(At32(sent, 0), kTraderUnique);
    EXPECT_EQ(At32(sent, 4), KIND_JAPANTRADER);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2002");
    // "KIND_JAPANTRATER" names no kind here: the waiting man's portrait
    EXPECT_EQ(d->GetPortrait()->m_siImageFrame, KIND_WAITINGMAN - 1);

    // A price of 1000 at rate 10 gives a tax of 100 and leaves 900 to pay. The 25 is the money
    // left, 25000, over the full price of 1000; over 900 it would be 27.
    const std::vector<UI8> body = BytesOf(Offer(kWanted, 1000, 25000, 10));
    ASSERT_TRUE(CNTradeMerchantDlg::TakeOffer(body.data(), body.size()));
    EXPECT_STREQ(d->GetMessage()->GetText(), "Item tax 10 = 100, pays 900, 25 / 100000");
    EXPECT_EQ(d->GetList()->GetItemCount(), 2);
    // Rows are looked up by inventory slot, not by their position in the list.
    EXPECT_NE(d->GetList()->GetItem(16), nullptr);
    EXPECT_NE(d->GetList()->GetItem(30), nullptr);
    EXPECT_STREQ(d->GetItemImage()->m_szImageFile, "GImg/ItemImg01.spr");
    // A body one byte short is refused.
    EXPECT_FALSE(CNTradeMerchantDlg::TakeOffer(body.data(), body.size() - 1));
}

// Either a zero item or a zero price is enough for the refusal: the second offer names an item the
// player does hold.
TEST_F(TradeMerchantTest, AMerchantThatWantsNothingOrPaysNothingShowsItsRefusal) {
    CNTradeMerchantDlg* d = Merchant();
    ASSERT_NE(d, nullptr);
    d->OpenForNPC(kTraderId);
    d->SetOffer(Offer(0, 1000, 1000, 0));
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2004");
    EXPECT_EQ(d->GetList()->GetItemCount(), 0);
    d->SetOffer(Offer(kWanted, 0, 1000, 0));
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2004");
    EXPECT_EQ(d->GetItemImage()->m_szImageFile[0], '\0');
}

TEST_F(TradeMerchantTest, SellSendsTheSelectedSlotOnlyWithAnOffer) {
    CNTradeMerchantDlg* d = Merchant();
    ASSERT_NE(d, nullptr);
    d->OpenForNPC(kTraderId);
    // Drops the request that opening sent, so that the checks below see only what the sell button
    // sends.
    client->sent.clear();
    Select(d, CNTradeMerchantDlg::ID_PORTRAIT, 16);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNTradeMerchantDlg::ID_SELL);
    EXPECT_TRUE(client->sent.empty());  // no offer yet
    d->SetOffer(Offer(kWanted, 1000, 25000, 10));
    // Selected again, now that the offer has filled the list.
    Select(d, CNTradeMerchantDlg::ID_PORTRAIT, 16);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNTradeMerchantDlg::ID_SELL);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTSELL);
    ASSERT_EQ(sent.size(), 97u);
    EXPECT_EQ(At32(sent, 0), 3);
    EXPECT_EQ(At16(sent, 4), 16);
    EXPECT_EQ(At16(sent, 6), 0);
    // The whole item record travels with the request, from byte 13 of the message on, and must
    // match the slot byte for byte.
    EXPECT_EQ(std::memcmp(sent.data() + 13, &Person().clCharItem.clItem[16], sizeof(cltItem)), 0);
}

// The answer's money is the new total, not a sum to add.
TEST_F(TradeMerchantTest, TheSoldAnswerWritesTheSlotAndMoneyAndIgnoresASlotOutsideTheEighty) {
    CNTradeMerchantDlg* d = Merchant();
    ASSERT_NE(d, nullptr);
    sMsgTradeMerchantSold sold{};
    sold.siSlot = 16;
    sold.clItem.InitUnique(kWanted);
    sold.clItem.siItemNum = 1;
    sold.siMoney = 4500;
    std::vector<UI8> body = BytesOf(sold);
    ASSERT_TRUE(CNTradeMerchantDlg::TakeSold(body.data(), body.size()));
    EXPECT_EQ(Person().clCharItem.clItem[16].siItemNum, 1);
    EXPECT_EQ(Person().clIP.siMoney, 4500);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2005");
    // 80 is the first slot past the end and -1 the last before the start. The money of 1 differs
    // from the 4500 already there, so a refused answer that still wrote it would show.
    for (SI16 slot : {SI16{80}, SI16{-1}}) {
        sold.siSlot = slot;
        sold.siMoney = 1;
        body = BytesOf(sold);
        EXPECT_FALSE(CNTradeMerchantDlg::TakeSold(body.data(), body.size()));
        EXPECT_EQ(Person().clIP.siMoney, 4500);
    }
}

// The dialog is gone from the client's table once ProcessDeletes has run, so the check comes after
// it.
TEST_F(TradeMerchantTest, ASecondFactoryCallClosesTheMerchant) {
    ASSERT_NE(Merchant(), nullptr);
    client->CreateInterface(CNTradeMerchantDlg::kIndex, false);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNTradeMerchantDlg::kIndex), nullptr);
}

class PotterTest : public TradeMerchantTest {
protected:
    // Slot 40 + grade holds an item of that rare grade, 0 to 3, so the accepted grades 1 and 2
    // have a refused neighbour on each side. The grade is set after PutItem, which initializes the
    // item anew.
    void SetUp() override {
        TradeMerchantTest::SetUp();
        for (SI32 grade = 0; grade <= 3; ++grade) {
            PutItem(40 + grade, kOther, 1);
            Person().clCharItem.clItem[40 + grade].SetRareGrade(grade);
        }
    }
    // The result of TakePrice is dropped; the tests judge a quote by the price and message the
    // dialog then shows.
    void Quote(SI32 kind, SI64 price) {
        sMsgPotterPrice quote{};
        quote.siKind = kind;
        quote.siItemUnique = static_cast<SI16>(kOther);
        quote.siPrice = price;
        const std::vector<UI8> body = BytesOf(quote);
        CNTradeMerchantPotterDlg::TakePrice(body.data(), body.size());
    }
};

TEST_F(PotterTest, ListsRareGradesOneAndTwoAndAsksThePriceOfTheSelection) {
    CNTradeMerchantPotterDlg* d = Potter();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2120");
    EXPECT_EQ(d->GetPortrait()->m_siImageFrame, KIND_MERCHANTHORSE - 1);
    EXPECT_EQ(d->GetList()->GetItemCount(), 2);
    EXPECT_NE(d->GetList()->GetItem(41), nullptr);
    EXPECT_NE(d->GetList()->GetItem(42), nullptr);
    // Selecting a row is enough to ask for its price; no button is pressed.
    Select(d, CNTradeMerchantPotterDlg::ID_PORTRAIT, 41);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTPOTTERINFO);
    ASSERT_EQ(sent.size(), 13u);
    EXPECT_EQ(At32(sent, 0), KIND_MERCHANTPOTTER);
    EXPECT_EQ(At16(sent, 4), kOther);
    EXPECT_EQ(At16(sent, 6), 41);
}

// Follows one sale through its states: selected without a price, quoted, confirmed, sold. Each
// step relies on the one before.
TEST_F(PotterTest, AQuoteIsKeptUntilTheConfirmedSaleEndsIt) {
    CNTradeMerchantPotterDlg* d = Potter();
    ASSERT_NE(d, nullptr);
    Select(d, CNTradeMerchantPotterDlg::ID_PORTRAIT, 42);
    client->sent.clear();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNTradeMerchantPotterDlg::ID_SELL);
    EXPECT_EQ(ShownBox(), nullptr);  // no price yet
    Quote(KIND_WAITINGMAN, 700);
    EXPECT_EQ(d->GetPrice(), 0);  // another kind's quote
    Quote(KIND_MERCHANTPOTTER, 700);
    EXPECT_STREQ(d->GetMessage()->GetText(), "Item for 700");
    EXPECT_EQ(d->GetPrice(), 700);

    // With a price the button only opens the confirmation; the request goes out when the box is
    // answered.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNTradeMerchantPotterDlg::ID_SELL);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_EQ(ShownBox()->pOwner, d);
    EXPECT_STREQ(ShownBox()->szTitle, "t2119");
    EXPECT_STREQ(ShownBox()->szText, "sell for 700?");
    // Stands in for the player's yes. The slot sent is still 42, the one selected before the
    // quote.
    d->RetMsgBox(true, CNTradeMerchantPotterDlg::kMsgSell, nullptr, 0);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTPOTTERSELL);
    EXPECT_EQ(sent.size(), 13u);
    EXPECT_EQ(At16(sent, 6), 42);
    // The item image is cleared as soon as the request is sent, before the server's answer.
    EXPECT_EQ(d->GetItemImage()->m_szImageFile[0], '\0');

    // the server's bytes: the slot emptied, the sold item's unique at 92, the price at 96
    sharedlayouts::sPotterSold fixture;
    fixture.siKind = KIND_MERCHANTPOTTER, fixture.siSlot = 42, fixture.siSold = static_cast<SI16>(kOther);
    fixture.siMoney = 9700;
    std::vector<UI8> body = sharedlayouts::PotterSold(fixture);
    ASSERT_TRUE(CNTradeMerchantPotterDlg::TakeSold(body.data(), body.size()));
    EXPECT_STREQ(d->GetMessage()->GetText(), "sold Item");
    // The sale uses up the quote, so the price is back to 0, the state in which the sell button
    // opened no box.
    EXPECT_EQ(d->GetPrice(), 0);
    EXPECT_EQ(Person().clCharItem.clItem[42].siUnique, 0);
    EXPECT_EQ(Person().clIP.siMoney, 9700);

    sMsgPotterSold sold{};
    sold.siKind = KIND_MERCHANTPOTTER;
    sold.siSlot = 200;  // outside the 80 slots: nothing written
    sold.siMoney = 1;
    body = BytesOf(sold);
    EXPECT_FALSE(CNTradeMerchantPotterDlg::TakeSold(body.data(), body.size()));
    EXPECT_EQ(Person().clIP.siMoney, 9700);
}

}  // namespace
}  // namespace npctradetest
