// The horse merchant: the price request for the current horse, the picture by horse type, the refusals
// before a sale, the confirmation and the state after the sale.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/protocol/Msg5300TradeMerchantBodies.h"
#include "common/records/cltHorseManager.h"
#include "dialogs/trade/npc/CNTradeMerchantHorseDlg.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"

namespace npctradetest {
namespace {

class HorseMerchantTest : public NPCTradeFixture {
protected:
    // Tests start without a horse and on foot. A test that needs a horse when the dialog opens
    // calls GiveHorse before Open.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        WriteHorseMerchantLayout();
        Person().clHorseInfo.Init();
        Person().clHorseInfo.uiRiding = 0;  // not riding
    }
    // The current index and the entry it points to are set together: index 1 is made current and
    // entry 1 gets the type.
    void GiveHorse(SI16 type) {
        Person().clHorseInfo.siCurrentHorseIndex = 1;
        Person().clHorseInfo.clHorse[1].siHorseType = type;
    }
    // Gives null when the dialog was not made, so callers assert on it first. A second call while
    // the dialog is open closes it.
    CNTradeMerchantHorseDlg* Open() {
        client->CreateInterface(CNTradeMerchantHorseDlg::kIndex, false);
        return dynamic_cast<CNTradeMerchantHorseDlg*>(client->GetDialog(CNTradeMerchantHorseDlg::kIndex));
    }
    // Feeds a record straight to the dialog, past TakeAnswer and its length check. Kind 0 brings a
    // price and kind 1 the result of a sale.
    static void Record(CNTradeMerchantHorseDlg* d, SI16 kind, SI16 type, SI64 price) {
        sHorseMerchantRecord r{};
        r.siHorseType = type;
        r.siPrice = price;
        r.siKind = kind;
        UI8 bytes[sizeof r];
        std::memcpy(bytes, &r, sizeof r);
        d->OnRecord(bytes);
    }
    void Sell(CNTradeMerchantHorseDlg* d) { d->OnEvent(EVENT_BUTTON_CLICKED, CNTradeMerchantHorseDlg::ID_SELL); }
    // Null means that no message box is open, which is how the tests see that no question was
    // asked.
    const sMsgBox* ShownBox() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? &box->GetRequest() : nullptr;
    }
    static SI32 Body32(const std::vector<UI8>& m) {
        SI32 v = 0;
        std::memcpy(&v, m.data() + kPacketHeaderSize, sizeof v);
        return v;
    }
};

TEST_F(HorseMerchantTest, WithoutAHorseTheMerchantAsksNothing) {
    CNTradeMerchantHorseDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2114");
    EXPECT_TRUE(client->sent.empty());
    // The portrait's frame is one less than the merchant's kind.
    EXPECT_EQ(d->GetPortrait()->m_siImageFrame, KIND_MERCHANTHORSE - 1);
    EXPECT_EQ(d->GetPictureFrame(), CNTradeMerchantHorseDlg::kNoHorseFrame);
}

TEST_F(HorseMerchantTest, AHorseIsPricedShownAndSoldOnceConfirmed) {
    GiveHorse(4);
    CNTradeMerchantHorseDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2115");
    const std::vector<UI8> ask = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTHORSEINFO);
    // Nine bytes are the five of the header and the 32-bit merchant kind.
    EXPECT_EQ(ask.size(), 9u);
    EXPECT_EQ(Body32(ask), KIND_MERCHANTHORSE);
    EXPECT_EQ(d->GetPicture()->m_siImageFrame, 151);

    Sell(d);
    EXPECT_EQ(ShownBox(), nullptr);  // no price yet
    sMsgHorsePrice price{};
    price.siHorseType = 4;
    price.siValue = 123456;
    UI8 body[sizeof price];
    std::memcpy(body, &price, sizeof price);
    // A body one byte short is turned down. TakeAnswer is static, so with the whole body it has to
    // find the open dialog itself.
    EXPECT_FALSE(CNTradeMerchantHorseDlg::TakeAnswer(0, body, sizeof body - 1));
    ASSERT_TRUE(CNTradeMerchantHorseDlg::TakeAnswer(0, body, sizeof body));
    EXPECT_STREQ(d->GetMessage()->GetText(), " at 123456");  // no horse names registered here
    EXPECT_EQ(d->GetPrice(), 123456);
    Sell(d);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->szTitle, "t2113");
    EXPECT_STREQ(ShownBox()->szText, "sell for 123456?");
    // The answers are given to RetMsgBox directly. A no sends nothing, and the sale request goes
    // out on the yes.
    d->RetMsgBox(false, CNTradeMerchantHorseDlg::kMsgSell, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, CNTradeMerchantHorseDlg::kMsgSell, nullptr, 0);
    const std::vector<UI8> sell = TakeSent(GAMEMSG_REQUEST_TRADEMERCHANTHORSESELL);
    EXPECT_EQ(sell.size(), 9u);
    EXPECT_EQ(Body32(sell), KIND_MERCHANTHORSE);

    // The result of the sale clears the price and the horse's text and changes the picture. Both
    // the frame the dialog remembers and the one the image shows are checked.
    Record(d, 1, 0, 0);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2117");
    EXPECT_EQ(d->GetPrice(), 0);
    EXPECT_EQ(d->GetPictureFrame(), 2);
    EXPECT_EQ(d->GetPicture()->m_siImageFrame, 2);
    EXPECT_STREQ(d->GetHorseText()->GetText(), "");
}

TEST_F(HorseMerchantTest, RidingOrLoadedBagsRefuseTheSale) {
    GiveHorse(2);
    CNTradeMerchantHorseDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // A price is set first, so the refusals below come from the riding state and the bags and not
    // from an absent price.
    Record(d, 0, 2, 500);
    Person().clHorseInfo.uiRiding = 1;
    Sell(d);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2088");
    // Riding is taken back so that the item in slot 40 is the one reason left to refuse.
    Person().clHorseInfo.uiRiding = 0;
    PutItem(40, 1, 1);
    Sell(d);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2107");
    EXPECT_EQ(ShownBox(), nullptr);
}

TEST_F(HorseMerchantTest, PictureFramesByHorseType) {
    // Types 1 to 8 have their own frames; 9 and 19 lie outside that range and fall back to 56, the
    // frame of type 1.
    const std::pair<SI32, SI16> frames[] = {{1, 56}, {2, 111}, {3, 112}, {4, 151}, {5, 167},
                                            {6, 179}, {7, 189}, {8, 207}, {9, 56}, {19, 56}};
    for (const auto& [type, frame] : frames) EXPECT_EQ(CNTradeMerchantHorseDlg::PictureFrame(type), frame) << type;
}

TEST_F(HorseMerchantTest, ASecondFactoryRequestClosesTheDialog) {
    ASSERT_NE(Open(), nullptr);
    client->CreateInterface(CNTradeMerchantHorseDlg::kIndex, false);
    // Runs the pending deletions before the dialog is looked up.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNTradeMerchantHorseDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace npctradetest
