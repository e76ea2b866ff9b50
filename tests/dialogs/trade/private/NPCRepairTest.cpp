// The NPC repair dialog: the repairable items it lists, the price it asks once per slot, the price
// answer, the repair request with its money warning, the refusals, and a dialog built by index only.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/protocol/Msg0300NPCRepair.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/trade/npc/CNNPCRepairDlg.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"
#include "tests/dialogs/trade/private/RepairLayouts.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::Bytes;

constexpr SI16 kMantle = 5030;  // repairable
constexpr SI16 kSword = 5010;   // not repairable
constexpr SI32 kNPC = 77;

class NPCRepairTest : public PrivateTradeFixture {
protected:
    // The layout is written before any test opens the dialog. The dialog is only created by index
    // here, so it has no status text yet; tests that need its controls call Open first.
    void SetUp() override {
        PrivateTradeFixture::SetUp();
        repairtest::WriteNPCRepairLayout();
        AddItem(kMantle, ITEMTYPE_MANTLE)->siImageIndex = 0;
        AddItem(kSword, ITEMTYPE_SWORD)->siImageIndex = 0;
        // Slot 32 is the most damaged of the four, 10 of 100, so its absence from the list can
        // only come from its item type. Slot 31 has the right type but nothing to repair.
        Put(2, kMantle, 30, 100);   // worn
        Put(30, kMantle, 50, 100);  // damaged
        Put(31, kMantle, 100, 100); // whole
        Put(32, kSword, 10, 100);
        client->CreateInterface(CNNPCRepairDlg::kIndex, false);
        d = dynamic_cast<CNNPCRepairDlg*>(client->GetDialog(CNNPCRepairDlg::kIndex));
        ASSERT_NE(d, nullptr);
        platform::TakeRecordedErrors();
    }
    // Writes straight into the character's inventory and tells the dialog nothing, so an open
    // dialog learns of a change only when it next handles an event.
    void Put(SI32 slot, SI16 unique, UI32 durability, UI32 maxDurability) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.InitUnique(unique);
        item.SetItemNum(1);
        item.SetDurabilityBits(durability);
        item.SetMaxDurabilityBits(maxDurability);
    }
    // Sets the slot in the view first, because the button-up event carries only the control's id.
    // This also allows a slot that is not in the list, such as 32.
    void Select(SI16 slot) {
        d->GetItemView()->m_siSelectedSlot = slot;
        d->OnEvent(EVENT_LISTVIEW_LBUTTONUP, CNNPCRepairDlg::ID_ITEMS);
    }
    // Needs an opened dialog: before Open the status control is null, and the test of the dialog
    // built by index checks GetStatus itself instead.
    const char* Status() { return d->GetStatus()->GetText(); }
    // Empties the list as it reads it, so each call returns only what was sent since the last one.
    std::vector<std::vector<UI8>> TakeSent() {
        auto out = client->sent;
        client->sent.clear();
        return out;
    }
    std::vector<std::string> TakeNotices() {
        std::vector<std::string> out = Notices();
        if (auto* n = Notify()) n->clTexts.clear();
        return out;
    }

    // Borrowed from the client, which deletes the dialog after the close button. The pointer must
    // not be used after that.
    CNNPCRepairDlg* d = nullptr;
};

TEST_F(NPCRepairTest, OpeningListsRepairableItemsWornEquipmentToo) {
    d->Open(kNPC);
    EXPECT_EQ(d->GetNPC(), kNPC);
    EXPECT_STREQ(Status(), "t1425");
    CListView* view = d->GetItemView();
    // Three of the four items: the whole mantle in slot 31 is listed as well, and it is turned
    // down only when selected or repaired.
    EXPECT_EQ(view->GetItemCount(), 3);
    EXPECT_NE(view->GetItem(2), nullptr);
    EXPECT_NE(view->GetItem(30), nullptr);
    EXPECT_NE(view->GetItem(31), nullptr);
    EXPECT_EQ(view->GetItem(32), nullptr);
    // a change of the inventory shows at the next event
    Person().clCharItem.clItem[2].Init();
    // A click on the label has no link to the list, which shows that the list is refreshed on an
    // event that does not concern it.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCRepairDlg::ID_LABEL);
    EXPECT_EQ(view->GetItem(2), nullptr);
}

TEST_F(NPCRepairTest, SelectingASlotAsksItsPriceOnceAndAWholeItemIsNotAsked) {
    d->Open(kNPC);
    client->sent.clear();
    Select(30);
    Select(30);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_NPCREPAIR_PRICE);
    // The 89 bytes are 5 of header and 84 of body, where the item is sent byte for byte as it lies
    // in the inventory.
    ASSERT_EQ(sent[0].size(), 89u);
    EXPECT_EQ(std::memcmp(sent[0].data() + 5, &Person().clCharItem.clItem[30], sizeof(cltItem)), 0);
    Select(31);
    EXPECT_STREQ(Status(), "t1427");
    Select(32);  // not repairable
    EXPECT_STREQ(Status(), "t1426");
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(NPCRepairTest, ThePriceAnswerShowsThePriceAndANamelessUniqueIsIgnored) {
    d->Open(kNPC);
    // The body is 16 bytes: the unique in 2, 6 unused, and the price in 8. No name is known for
    // 4999, so the whole answer is dropped and the price stays 0.
    const Bytes nameless = Bytes().Put(SI16{4999}).Zero(6).Put(SI64{800});
    d->OnPrice(nameless.v.data(), nameless.v.size());
    EXPECT_STREQ(Status(), "t1425");
    EXPECT_EQ(d->GetQuotedPrice(), 0);
    const Bytes price = Bytes().Put(SI16{kMantle}).Zero(6).Put(SI64{1500});
    d->OnPrice(price.v.data(), price.v.size() - 1);  // short: ignored
    EXPECT_EQ(d->GetQuotedPrice(), 0);
    d->OnPrice(price.v.data(), price.v.size());
    EXPECT_STREQ(Status(), "Item for 1500");
    EXPECT_EQ(d->GetQuotedPrice(), 1500);
}

TEST_F(NPCRepairTest, RepairSendsTheRequestAndWarnsWhenThePriceExceedsTheMoney) {
    d->Open(kNPC);
    Select(30);
    // Sets the quote directly, without a server answer. It must stay in place after the first
    // repair click, since both rows below compare their money with it.
    d->ShowPrice(kMantle, 1500);
    client->sent.clear();
    // Money of 1499 against 1500 is one short and warns; exactly 1500 does not. The warning stops
    // nothing: the request goes out in both rows.
    const struct {
        SI64 money;
        size_t notices;
    } cases[] = {{1499, 1}, {1500, 0}};
    for (const auto& c : cases) {
        Person().clIP.siMoney = c.money;
        d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCRepairDlg::ID_REPAIR);
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u);
        // Eight bytes more than the price request, because the NPC and the slot travel with the
        // item.
        ASSERT_EQ(sent[0].size(), 97u);
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_NPCREPAIR);
        sRepairRequest body;
        std::memcpy(&body, sent[0].data() + 5, sizeof body);
        EXPECT_EQ(body.siNPC, kNPC);
        EXPECT_EQ(body.siSlot, 30);
        EXPECT_EQ(std::memcmp(&body.clItem, &Person().clCharItem.clItem[30], sizeof(cltItem)), 0);
        const auto notices = TakeNotices();
        ASSERT_EQ(notices.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(notices[0], "t1429/t1430");
        }
    }
    // The whole item is refused on the repair click too, with its own status text and no request.
    Select(31);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCRepairDlg::ID_REPAIR);
    EXPECT_STREQ(Status(), "t1428");
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(NPCRepairTest, WithoutAnNPCNothingIsSent) {
    d->Open(0);
    Select(30);
    // Drops whatever the selection may have sent, so that only the repair click is judged.
    client->sent.clear();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCRepairDlg::ID_REPAIR);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(NPCRepairTest, ADialogBuiltByIndexTakesTheAnswersWithoutAVisibleChange) {
    EXPECT_EQ(d->GetStatus(), nullptr);
    // With no controls built, the price is still stored, as the 900 read back below shows; only
    // the display is left out.
    d->ShowPrice(kMantle, 900);
    const Bytes paid = Bytes().Put(SI64{100}).Put(SI64{-900}).Put(SI32{PAID_SERVICE_REPAIR});
    d->OnPaidService(paid.v.data(), paid.v.size());
    EXPECT_EQ(d->GetStatus(), nullptr);
    EXPECT_EQ(d->GetQuotedPrice(), 900);

    d->Open(kNPC);
    // Differs from the repair answer only in its last field, the service kind. With 7 there the
    // status must stay as Open left it.
    const Bytes other = Bytes().Put(SI64{100}).Put(SI64{-900}).Put(SI32{7});
    d->OnPaidService(other.v.data(), other.v.size());
    EXPECT_STREQ(Status(), "t1425");
    d->OnPaidService(paid.v.data(), paid.v.size());
    EXPECT_STREQ(Status(), "t1306");
}

TEST_F(NPCRepairTest, TheCloseButtonDeletesTheDialog) {
    d->Open(kNPC);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNNPCRepairDlg::ID_CLOSE);
    // The dialog is looked up only after the pass has ended, and through the client, since d may
    // no longer be valid.
    EndPass();
    EXPECT_EQ(client->GetDialog(CNNPCRepairDlg::kIndex), nullptr);
}

}  // namespace
