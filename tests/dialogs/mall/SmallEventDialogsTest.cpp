// The Kindbloom window's quest check and ask, and the auction result's frames and texts.
#include <gtest/gtest.h>

#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "interface/CInterfaceMgr.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using malltest::MallFixture;

class SmallEventDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(CNKindbloomDlg::Layout());
        malltest::WriteMallLayout(CNAuctionEventDlg::Layout());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(223, "t223");
        text(7146, "held 100%");
        for (int key = 7566; key <= 7571; ++key) text(key, "t" + std::to_string(key));
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        client->LoadTexts();
        client->uiServiceArea = area;
    }
    template <class Dialog>
    Dialog* Open() {
        client->CreateInterface(Dialog::kIndex, false);
        return client->GetDialogAs<Dialog>(Dialog::kIndex);
    }
    std::vector<std::vector<UI8>> Sent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    void Pump() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    cltPersonInfo& Person() {
        return *MainManager<cltCharManager>(client)->GetCharClient(PLAYER_CHAR_ID)->GetPersonInfo();
    }
};

TEST_F(SmallEventDialogsTest, KindbloomRefusesWhileItsQuestIsHeldElseAsksAndCloses) {
    Person().clQuestInfo.clQuest[CNKindbloomDlg::kQuestType].siCurQuestUnique = 5;
    auto* d = Open<CNKindbloomDlg>();
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNKindbloomDlg::ID_ACCEPT);
    Pump();
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_KINDBLOOM_DONATE).empty());
    EXPECT_EQ(client->GetDialog(CNKindbloomDlg::kIndex), d);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t223/held 100%"});  // a "%" of the text prints as it stands

    Person().clQuestInfo.clQuest[CNKindbloomDlg::kQuestType].siCurQuestUnique = 0;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNKindbloomDlg::ID_ACCEPT);
    Pump();
    EXPECT_EQ(client->GetDialog(CNKindbloomDlg::kIndex), nullptr);
    const auto sent = Sent(GAMEMSG_REQUEST_KINDBLOOM_DONATE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0xDC, 0x1E, 21, 0, 0, 0, 10, 0, 0, 0}));
}

TEST_F(SmallEventDialogsTest, AuctionKindsSetTheirFrameAndTextAndOthersKeepBoth) {
    auto* d = Open<CNAuctionEventDlg>();
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d->GetControl(CNAuctionEventDlg::ID_IMAGE), nullptr);
    EXPECT_FALSE(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_bShow);
    const SI16 frames[6] = {4, 9, 6, 0, 1, 2};
    for (SI32 kind = 0; kind < 6; ++kind) {
        d->SetResult(kind);
        EXPECT_EQ(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_siImageFrame, frames[kind]) << kind;
        EXPECT_EQ(d->TextOf(CNAuctionEventDlg::ID_CONGRA), "t" + std::to_string(7566 + kind)) << kind;
    }
    d->SetResult(6);
    EXPECT_EQ(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_siImageFrame, 2);
    EXPECT_EQ(d->TextOf(CNAuctionEventDlg::ID_CONGRA), "t7571");
    EXPECT_TRUE(d->GetControl(CNAuctionEventDlg::ID_IMAGE)->m_bShow);
}

}  // namespace
