// The enchant-other window: the deal it opens for, the owner's item and the element it shows, the fee
// held to the paying side's money, the start and the cancel records the client core sends.
#include <gtest/gtest.h>

#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg5400PrivateTrade.h"
#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/making/MakingFixture.h"

namespace makingtest {
namespace {

using testsupport::Bytes;

class EnchantOtherTest : public MakingFixture {
protected:
    // Wider than 16 bits on purpose of the test on message 304: cut to SI16 it becomes 0x1234, so
    // a cut and an uncut id can be told apart.
    static constexpr SI32 kPartner = 0x00071234;

    // The records are cleared last, so what the setup itself sends or notes does not count in the
    // tests.
    void SetUp() override {
        MakingFixture::SetUp();
        me->SetName("Hero");  // the player's own name: the window shows only when it is known
        Inventory();
        ClearRecords();
    }
    // Looks the window up on each call and also works after DestroyInterface. Do not keep the
    // pointer across a destroy, and use client->GetDialog to test whether the window exists.
    CNNewEnchantOtherDlg* Other() { return Dlg<CNNewEnchantOtherDlg>(CNNewEnchantOtherDlg::kIndex); }
    // The 3 and the 44 come back as the two SI16 after the partner in the cancel message; the 30
    // is the level in the title.
    void OpenDeal() { Other()->Open(kPartner, 3, 44, 30, "Bob", "bob01"); }
    // One character per button in id order, which relies on the ids from ID_WATER to ID_START
    // being consecutive. The first four are the elements, so substr(0, 4) reads "1000" when only
    // water is enabled.
    std::string Enabled() {
        std::string out;
        for (SI16 id = CNNewEnchantOtherDlg::ID_WATER; id <= CNNewEnchantOtherDlg::ID_START; ++id)
            out += Other()->GetButton(id)->IsEnabled() ? '1' : '0';
        return out;
    }
};

TEST_F(EnchantOtherTest, OpenTakesOnlyARealDealOutsideWatchMode) {
    struct Case {
        const char* what;
        SI32 partner;
        SI16 index;
        bool watch;
    };
    // Each case has one thing wrong and the rest valid, so a refusal can be laid to that one
    // thing.
    for (const Case& c : {Case{"no trade index", kPartner, 0, false}, Case{"no partner", 0, 3, false},
                          Case{"watch mode", kPartner, 3, true}}) {
        SCOPED_TRACE(c.what);
        client->bWatchMode = c.watch;
        Other()->Open(c.partner, c.index, 44, 30, "Bob", "bob01");
        EXPECT_FALSE(Other()->IsShown());
        // A refused deal leaves no partner behind, unlike the empty account below, where the id is
        // kept though the window stays hidden.
        EXPECT_EQ(Other()->GetPartnerId(), 0);
    }
    // The last case leaves watch mode on, and the valid deal would be refused with it.
    client->bWatchMode = false;
    OpenDeal();
    EXPECT_TRUE(Other()->IsShown());
    EXPECT_EQ(Other()->GetPartnerId(), kPartner);
    EXPECT_STREQ(Other()->m_szTitle, "Bob level 30");
    EXPECT_STREQ(Other()->GetPartnerName(), "Bob");
    EXPECT_EQ(Other()->m_uiActionInterval, 200u);
    EXPECT_FALSE(Other()->GetButton(CNNewEnchantOtherDlg::ID_START)->IsEnabled());
}

TEST_F(EnchantOtherTest, AnEmptyNameKeepsTheLayoutTitleAndAnEmptyAccountDoesNotShow) {
    Other()->Open(kPartner, 3, 44, 30, "", "bob01");
    EXPECT_TRUE(Other()->IsShown());
    EXPECT_STREQ(Other()->m_szTitle, "Deal");
    // The first deal left the window shown, so it is destroyed; otherwise the hidden state after
    // the second Open would prove nothing.
    client->DestroyInterface(Other());
    Other()->Open(kPartner, 3, 44, 30, "Bob", "");
    EXPECT_FALSE(Other()->IsShown());
    EXPECT_EQ(Other()->GetPartnerId(), kPartner);
}

TEST_F(EnchantOtherTest, TheOwnersItemIsToldToTheServerAndShowsItsElement) {
    OpenDeal();
    PutItem(20, kSword, 1);
    // Types 3 and 4 are both water. The selection takes the lower of the pair, so 4 is expected
    // back as 3.
    Slot(20).uiEnchantType = 4;
    Other()->SetOriginal(Slot(20));
    EXPECT_EQ(Bodies(MSG_ENCHANTOTHER_ORIGINAL), std::vector<std::vector<UI8>>{Bytes().Put<SI32>(kSword).v});
    EXPECT_EQ(client->sent[0].size(), 9u);
    EXPECT_EQ(Enabled().substr(0, 4), "1000");
    EXPECT_EQ(Selection().siEnchantType, 3);
    EXPECT_NE(Other()->GetList(CNNewEnchantOtherDlg::ID_ITEM)->GetItem(0), nullptr);
    // an item without element sets no button and the type -1
    Slot(20).uiEnchantType = 0;
    Other()->SetOriginal(Slot(20));
    // The "1000" is left from the first item; only the type of -1 tells that this one has no
    // element.
    EXPECT_EQ(Enabled().substr(0, 4), "1000");
    EXPECT_EQ(Selection().siEnchantType, -1);
}

TEST_F(EnchantOtherTest, TheFeeIsHeldToTheMoneyOfTheSideThatPays) {
    OpenDeal();
    Person().clIP.siMoney = 1000;
    // The fee is a twentieth of the argument: 20000 / 20 = 1000, equal to the money and so
    // accepted, while 20020 / 20 = 1001 is one too many.
    Other()->SetFee(20000);  // a fee of 1,000: just affordable
    EXPECT_STREQ(Other()->GetFeeText()->GetText(), "fee 1000");
    EXPECT_TRUE(Notices().empty());
    sPrivateTradeAction record;
    // TakeQueued removes the record it hands over and returns false when the queue is empty.
    EXPECT_FALSE(Other()->TakeQueued(&record));
    Other()->EnableStart(true);
    Other()->SetFee(20020);  // 1,001, but this side's start is enabled: not checked
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(Other()->TakeQueued(&record));
    Other()->EnableStart(false);
    Other()->SetFee(20020);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1260/t5925"});
    ASSERT_TRUE(Other()->TakeQueued(&record));
    EXPECT_EQ(record.siCode, 5000);
    EXPECT_EQ(record.siSize, 12);
}

TEST_F(EnchantOtherTest, AnItemChangeThatEndsTheDealQueuesTheCancelOnTheNextAction) {
    OpenDeal();
    sPrivateTradeAction record;
    Other()->Action();
    EXPECT_FALSE(Other()->TakeQueued(&record));
    // The mark is used up by one Action: the pass before it queues nothing, the next queues one
    // record, and the one after that nothing again.
    client->MarkDialogDirty(CNNewEnchantOtherDlg::kIndex);
    Other()->Action();
    EXPECT_TRUE(Other()->TakeQueued(&record));
    Other()->Action();
    EXPECT_FALSE(Other()->TakeQueued(&record));
}

TEST_F(EnchantOtherTest, EachCloseQueuesACancelThatGoesOutAs5404) {
    OpenDeal();
    Other()->OnEvent(EVENT_BUTTON_CLICKED, 0);
    Other()->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_NE(client->GetDialog(CNNewEnchantOtherDlg::kIndex), nullptr);  // the window waits for the answer
    RunDialogActionPump(client.get());
    RunDialogActionPump(client.get());
    // Three runs for two records: the total stays at two messages, so a record that went out is
    // not sent again.
    RunDialogActionPump(client.get());
    // An SI32 and two SI16 make 8 bytes, 13 with the header.
    const std::vector<UI8> cancel = Bytes().Put<SI32>(kPartner).Put<SI16>(3).Put<SI16>(44).v;
    EXPECT_EQ(Bodies(GAMEMSG_REQUEST_PRIVATETRADE_CANCEL), (std::vector<std::vector<UI8>>{cancel, cancel}));
    for (const auto& m : client->sent) EXPECT_EQ(m.size(), 13u);
    // thirty records fit; a thirty-first is dropped
    for (SI32 i = 0; i < 31; ++i) Other()->QueueCancel();
    // The pump runs above emptied the queue, so the full room is measured: 31 go in and 30 come
    // out.
    SI32 taken = 0;
    sPrivateTradeAction record;
    while (Other()->TakeQueued(&record)) ++taken;
    EXPECT_EQ(taken, 30);
}

TEST_F(EnchantOtherTest, StartRefusesTheHighestGradeElseQueuesTheEnchantWithThePartner) {
    OpenDeal();
    PutItem(20, kSword, 1);
    Slot(20).siEnchantLevel = 10;
    Other()->SetOriginal(Slot(20));
    // The start is disabled when the deal opens, so it is enabled by hand here.
    Other()->EnableStart(true);
    ClearRecords();
    Other()->OnEvent(EVENT_BUTTON_CLICKED, CNNewEnchantOtherDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5912/t5933"});
    EXPECT_TRUE(Queued().empty());
    Slot(20).siEnchantLevel = 2;
    // The window is given the item again after its grade changed; the press then passes with grade
    // 2.
    Other()->SetOriginal(Slot(20));
    Other()->OnEvent(EVENT_BUTTON_CLICKED, CNNewEnchantOtherDlg::ID_START);
    // A start that went through disables its button, so the same enchant is not offered twice.
    EXPECT_FALSE(Other()->GetButton(CNNewEnchantOtherDlg::ID_START)->IsEnabled());
    EXPECT_EQ(Queued(), std::vector<std::string>{"20010 13000 1"});
    // the pump's 304 carries the partner cut to 16 bits
    Other()->OnEvent(EVENT_BUTTON_CLICKED, CNNewEnchantOtherDlg::ID_START);
    ClearRecords();
    RunDialogActionPump(client.get());
    const auto sent = Bodies(MSG_USEITEM_SPECIAL2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::vector<UI8>(sent[0].begin(), sent[0].begin() + 6),
              Bytes().Put<SI16>(kSword).Put<SI16>(1).Put<SI16>(0x1234).v);
}

}  // namespace
}  // namespace makingtest
