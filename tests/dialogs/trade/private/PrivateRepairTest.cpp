// The private repair window: the repairable items it lists, the one damaged item it offers at a
// time, the accept wait counted in frames, its answers and its queue through the action pump.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/requests/DialogActionPump.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/trade/private/CNPrivateRepairDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"
#include "tests/dialogs/trade/private/RepairLayouts.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::Bytes;

constexpr SI16 kMantle = 5030;  // its type carries the repair attribute
constexpr SI16 kSword = 5010;   // its type does not
constexpr SI32 kMe = 1;

// SetUp creates the window without naming a partner. Tests that need a running repair call Start()
// themselves, and the pump test relies on its absence.
class PrivateRepairTest : public PrivateTradeFixture {
protected:
    void SetUp() override {
        PrivateTradeFixture::SetUp();
        repairtest::WritePrivateRepairLayout();
        AddItem(kMantle, ITEMTYPE_MANTLE)->siImageIndex = 0;
        AddItem(kSword, ITEMTYPE_SWORD)->siImageIndex = 0;
        client->CreateInterface(CNPrivateRepairDlg::kIndex, false);
        w = dynamic_cast<CNPrivateRepairDlg*>(client->GetDialog(CNPrivateRepairDlg::kIndex));
        ASSERT_NE(w, nullptr);
        platform::TakeRecordedErrors();
    }
    // Writes the item straight into the person record, past the window, so a test calls Action()
    // before it expects the view to show it. 40 of 100 counts as damaged, 100 of 100 as whole.
    void Put(SI32 slot, SI16 unique, UI32 durability, UI32 maxDurability) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(unique);
        item.SetItemNum(1);
        item.SetDurabilityBits(durability);
        item.SetMaxDurabilityBits(maxDurability);
    }
    // The view counts its cells from 0 and the inventory from kFirstSlot, so slot 20 is cell 5.
    // The cell is set before the event because the handler is given only the control's id.
    void SelectSlot(SI32 slot) {
        w->GetItemView()->m_siSelectedSlot = static_cast<SI16>(slot - CNPrivateRepairDlg::kFirstSlot);
        w->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, CNPrivateRepairDlg::ID_ITEMS);
    }
    void Click(SI16 id) { w->OnEvent(EVENT_BUTTON_CLICKED, id); }
    bool Enabled(SI16 id) { return w->GetButton(id)->IsEnabled(); }
    // Draining empties the window's queue, so each call returns just what was queued since the one
    // before. An empty result therefore speaks for the last click alone.
    std::vector<sPrivateTradeAction> Queued() {
        std::vector<sPrivateTradeAction> out;
        sPrivateTradeAction a;
        while (w->PopPendingRequest(&a)) out.push_back(a);
        return out;
    }
    std::vector<std::string> TakeNotices() {
        std::vector<std::string> out = Notices();
        if (auto* n = Notify()) n->clTexts.clear();
        return out;
    }
    void Start() { w->StartRepair(kPartner, 30, "Bob", "bob@x", 3, 9); }

    CNPrivateRepairDlg* w = nullptr;
};

// A cell keeps its place even when its item is left out: slot 15 is cell 0, the sword of slot 16
// leaves cell 1 empty, and slot 79 is cell 79 - 15 = 64. The mantle in slot 79 is whole and still
// listed, since damage is judged only when it is added.
TEST_F(PrivateRepairTest, OnlyRepairableItemsOfSlots15To79AreListed) {
    Put(2, kMantle, 10, 100);  // worn: not offered here
    Put(15, kMantle, 10, 100);
    Put(16, kSword, 10, 100);
    Put(79, kMantle, 100, 100);
    w->Action();
    CListView* view = w->GetItemView();
    EXPECT_EQ(view->GetItemCount(), 2);
    EXPECT_NE(view->GetItem(0), nullptr);
    EXPECT_EQ(view->GetItem(1), nullptr);
    EXPECT_NE(view->GetItem(64), nullptr);
    EXPECT_STREQ(w->GetNoticeBox()->GetText(), "t3411");
}

// One item is on offer at a time. Adding it closes both the add and the accept button, and the
// removal click opens add again without waiting for an answer.
TEST_F(PrivateRepairTest, ADamagedItemIsAddedOnceAndAddComesBackWithARemoval) {
    Start();
    Put(20, kMantle, 40, 100);
    w->Action();
    SelectSlot(20);
    EXPECT_EQ(w->GetSelectedSlot(), 20);
    Click(CNPrivateRepairDlg::ID_ADD);
    EXPECT_FALSE(Enabled(CNPrivateRepairDlg::ID_ADD));
    EXPECT_FALSE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5001);
    EXPECT_EQ(q[0].siPartner, kPartner);
    EXPECT_EQ(q[0].siPosition, 20);
    EXPECT_EQ(q[0].siCount, 1);
    cltItem sent;
    // The record carries the item as raw bytes, so it is copied into a cltItem before its fields
    // are read.
    std::memcpy(&sent, q[0].uiItem, sizeof sent);
    EXPECT_EQ(sent.siUnique, kMantle);

    // the server puts it in the own offer; removing it queues 5002 and opens the add button
    cltItem offered = Person().clCharItem.clItem[20];
    // The body is the owner, a two-byte position, two zero bytes and then the whole item from
    // offset 8.
    const Bytes item = Bytes().Put(kMe).Put(SI16{0}).Zero(2).Raw(&offered, sizeof offered);
    w->OnItemSet(item.v.data(), item.v.size());
    ASSERT_EQ(w->GetList(CNPrivateRepairDlg::SIDE_OWN)->GetRowCount(), 1);
    // Removal acts on the selected row of the own list, so the row has to be chosen before the
    // click.
    w->GetList(CNPrivateRepairDlg::SIDE_OWN)->SetSelectIndex(0);
    Click(CNPrivateRepairDlg::ID_REMOVE);
    q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5002);
    EXPECT_EQ(q[0].siPosition, 1);
    EXPECT_EQ(q[0].siValueE, 0);
    EXPECT_TRUE(Enabled(CNPrivateRepairDlg::ID_ADD));
}

// The two refusals have separate notices: slot 20 has the attribute but no damage, slot 21 has
// damage but not the attribute. The sword gets no entry in the view, yet its cell can be selected,
// so the add button checks the attribute itself. A refusal queues nothing and leaves add open for
// another try.
TEST_F(PrivateRepairTest, AnItemWithoutDamageOrWithoutTheRepairAttributeIsRefused) {
    Start();
    Put(20, kMantle, 100, 100);
    Put(21, kSword, 10, 100);
    w->Action();
    const struct {
        SI32 slot;
        const char* notice;
    } cases[] = {{20, "t2349"}, {21, "t2348"}};
    for (const auto& c : cases) {
        SelectSlot(c.slot);
        Click(CNPrivateRepairDlg::ID_ADD);
        EXPECT_STREQ(w->GetNoticeBox()->GetText(), c.notice);
        EXPECT_TRUE(Queued().empty());
        EXPECT_TRUE(Enabled(CNPrivateRepairDlg::ID_ADD));
    }
}

// The click and the button have different limits. After the change in frame 1000, a click is
// refused at 1059 (59 frames) and taken at 1060 (60), while the button opens at 1061 (61). Click()
// calls the handler directly, which is why the click at 1060 works with the button still disabled.
TEST_F(PrivateRepairTest, AcceptWaitsSixtyFramesAfterAChange) {
    Start();
    client->uiFrame = 1000;
    const Bytes money = Bytes().Put(kPartner).Zero(4).Put(SI64{500});
    w->OnMoneySet(money.v.data(), money.v.size());
    EXPECT_FALSE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    client->uiFrame = 1059;  // the click needs 60 frames: 1.5 s at 40 frames a second, 3 s at 20
    Click(CNPrivateRepairDlg::ID_ACCEPT);
    EXPECT_TRUE(Queued().empty());
    client->uiFrame = 1060;
    w->Action();  // the button opens only after more than 60
    EXPECT_FALSE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    Click(CNPrivateRepairDlg::ID_ACCEPT);
    auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5050);
    client->uiFrame = 1061;
    w->Action();
    EXPECT_TRUE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    // Once the own accept is confirmed, the same button queues 5055 in place of 5050, so it now
    // takes the accept back.
    w->OnAccepted();
    Click(CNPrivateRepairDlg::ID_ACCEPT);
    q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5055);
}

// The limit is 100000000, so 100000001 is the smallest refused amount. It is turned away whole,
// not cut down to the limit as on the trade window's money page.
TEST_F(PrivateRepairTest, MoneyAboveTheLimitGetsTheTradeWindowsNoticeAndAnAmountIsQueued) {
    Start();
    w->GetMoneyBox()->SetText("100000001");
    Click(CNPrivateRepairDlg::ID_MONEY_BUTTON);
    EXPECT_TRUE(Queued().empty());
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t2358/at most 100000000"});
    w->GetMoneyBox()->SetText("700");
    Click(CNPrivateRepairDlg::ID_MONEY_BUTTON);
    const auto q = Queued();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, 5004);
    SI64 amount = 0;
    // The amount is read as eight bytes starting at siValueF.
    std::memcpy(&amount, &q[0].siValueF, sizeof amount);
    EXPECT_EQ(amount, 700);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"t2359/t2360"});
}

TEST_F(PrivateRepairTest, AcceptAnswersSetTheirTextsAndTheEndLeavesThePersonRecord) {
    Start();
    client->uiFrame = 500;
    w->OnAcceptCancelled();
    EXPECT_EQ(w->GetAcceptCounter(), 1);
    // The change time is the frame number, here 500, the same unit the accept wait is counted in.
    EXPECT_EQ(w->GetChangeTime(), 500);
    EXPECT_FALSE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    EXPECT_STREQ(w->GetStatusLine()->GetText(), "t3412");
    w->OnPartnerAccepted();
    EXPECT_STREQ(w->GetStatusLine()->GetText(), "t2347");
    // The partner's cancel opens the accept button at once, though the frame is still 500 and no
    // wait has passed since the own cancel closed it.
    w->OnPartnerAcceptCancelled();
    EXPECT_TRUE(Enabled(CNPrivateRepairDlg::ID_ACCEPT));
    EXPECT_EQ(w->GetAcceptCounter(), 3);

    // The whole record is compared byte by byte: the end of a repair must not change items, money
    // or anything else of the person from inside the window.
    const cltPersonInfo before = Person();
    w->OnTradeDone();
    // The window only asks to go and is deleted here, so w must not be used after this line.
    EndPass();
    EXPECT_EQ(client->GetDialog(CNPrivateRepairDlg::kIndex), nullptr);
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
}

// Start() is left out on purpose: the queued add then goes out with partner 0.
TEST_F(PrivateRepairTest, TheActionPumpSendsItsRecordsAndAWindowBuiltByIndexNamesNoPartner) {
    Put(20, kMantle, 40, 100);
    w->Action();
    SelectSlot(20);
    Click(CNPrivateRepairDlg::ID_ADD);
    client->sent.clear();
    RunDialogActionPump(client.get());
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent.front();
    EXPECT_EQ(GetPacketType(m.data()), 5406);
    // Starts at -1 so that the expected 0 can only come from the packet, where the partner stands
    // at byte 5.
    SI32 partner = -1;
    std::memcpy(&partner, m.data() + 5, sizeof partner);
    EXPECT_EQ(partner, 0);
    EXPECT_EQ(w->PopPendingRequest(nullptr), false);
}

}  // namespace
