// The foreign merchant's dialogs: the quoting seller's merchant choice, wanted list, quote request and
// queued sales taken by the logic pass; the older seller's type request, refusal and sale; the
// chooser.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/records/DialogIndexTrade.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemType.h"
#include "common/records/cltForeignMerchantManager.h"
#include "dialogs/trade/merchants/CNForeignMerchantDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/ListRows.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"

namespace npctradetest {
namespace {

// Passed to Open as the merchant's character and expected back as a 32-bit field of the quote
// request.
constexpr SI32 kMerchantChar = 700;
// Serves both as the combo row and as the key of the manager's entry: choosing row 3 sends 3, and
// the entry set under 3 is the one shown.
constexpr SI16 kMerchantNumber = 3;
// Both 1100 and 1101 are healing items, while 1200 is a sword. Type filtering therefore keeps two
// of the three, and a test can offer an item of the right type that is still not on the wanted
// list.
constexpr SI32 kWanted = 1100;
constexpr SI32 kOther = 1101;
constexpr SI32 kSword = 1200;

class ForeignMerchantTest : public NPCTradeFixture {
protected:
    // The layout files and texts have to be in place before a test asks for a dialog, because the
    // dialogs are created on demand by Seller and OldSeller. Clearing the recorded errors and the
    // sent messages comes last, so that a test sees nothing left over from the set-up.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        merchantstest::WriteForeignSellLayout();
        merchantstest::WriteForeignChooserLayout();
        // One column for the key and five for the languages. All five get the same text, such as
        // "t2472", so the expected strings do not depend on the language the client runs in.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (int key : {2472, 2473, 2474, 1860, 1867, 1868, 3388, 3389, 3226})
            texts += std::to_string(key) + "\tt" + std::to_string(key) + "\tt" + std::to_string(key) + "\tt" +
                     std::to_string(key) + "\tt" + std::to_string(key) + "\tt" + std::to_string(key) + "\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Installed only when the fixture has not already provided a manager, so an existing one
        // is not replaced.
        if (!MainManager<cltForeignMerchantManager>(client))
            client->Install(MainManagerMember<cltForeignMerchantManager>(), new cltForeignMerchantManager());
        AddItem(kWanted, ITEMTYPE_HEAL);
        AddItem(kOther, ITEMTYPE_HEAL);
        AddItem(kSword, ITEMTYPE_SWORD);
        // The first number is the inventory slot, which comes back in the requests: selecting slot
        // 16 puts 16 in the message. The stack of 5 lets the sale tests tell "one piece" from "the
        // whole stack".
        PutItem(16, kWanted, 5);
        PutItem(17, kOther, 2);
        PutItem(18, kSword, 1);
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        client->sent.clear();
    }
    CNForeignMerchantNormal2Dlg* Seller() { return Dlg<CNForeignMerchantNormal2Dlg>(DLG_FOREIGNMERCHANTNORMAL2); }
    CNForeignMerchantNormalDlg* OldSeller() { return Dlg<CNForeignMerchantNormalDlg>(DLG_FOREIGNMERCHANTNORMAL); }
    // Files the entry under the healing type. The count is taken from uniques alone, so prices
    // must be at least as long. The vectors are taken by value because Set is handed pointers to
    // their data.
    void SetEntry(SI16 number, std::vector<SI32> uniques, std::vector<SI32> prices) {
        MainManager<cltForeignMerchantManager>(client)->Set(number, ITEMTYPE_HEAL, uniques.data(), prices.data(),
                                                                static_cast<SI32>(uniques.size()));
    }
    // Writes the selection straight into the combo and then raises the event that a user's choice
    // would raise. The index has to be set first, since the handler reads it.
    void Choose(CNForeignMerchantSellBaseDlg* d, SI16 index) {
        d->GetCombo()->m_siSelected = index;
        d->OnEvent(EVENT_COMBOBOX_SELECTION_CHANGED, CNForeignMerchantSellBaseDlg::ID_COMBO);
    }
    // Takes an inventory slot, not a row of the filtered list: 16 stands for the item put in slot
    // 16, even though the list shows just two or three items.
    void SelectSlot(CNForeignMerchantSellBaseDlg* d, SI32 slot) {
        d->GetInventory()->m_siSelectedSlot = static_cast<SI16>(slot);
        d->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, CNForeignMerchantSellBaseDlg::ID_INVENTORY);
    }
    // Views the body after the packet header as 16-bit words; an odd last byte is dropped. The
    // message must be at least as long as the header, or the subtraction wraps to a huge size, so
    // the tests assert the size before calling this.
    static std::vector<SI16> Words(const std::vector<UI8>& m) {
        std::vector<SI16> w((m.size() - kPacketHeaderSize) / 2);
        std::memcpy(w.data(), m.data() + kPacketHeaderSize, w.size() * 2);
        return w;
    }
};

// Covers the wait between request and answer. The choice sends a request at once, and the dialog
// then finds the entry by looking in the manager during Action, not through a call made when the
// entry is stored.
TEST_F(ForeignMerchantTest, ChoosingAMerchantAsksForItsListAndShowsWhatItBuysOrThatNothingArrived) {
    CNForeignMerchantNormal2Dlg* d = Seller();
    ASSERT_NE(d, nullptr);
    d->Open(kMerchantChar);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2472");
    EXPECT_EQ(d->GetCombo()->GetCount(), CNForeignMerchantNormal2Dlg::kMerchantNumbers);

    Choose(d, kMerchantNumber);
    std::vector<UI8> sent = TakeSent(5301);
    // Five bytes of header and one 16-bit merchant number.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(Words(sent), std::vector<SI16>{kMerchantNumber});
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2473");
    EXPECT_EQ(d->GetWanted()->GetRowCount(), 0);

    // the entry arrives: the next pass shows it, with grouped prices, and lists the wanted type
    SetEntry(kMerchantNumber, {kWanted, kOther}, {1234567, 50});
    // Nothing tells the dialog about the new entry. Without this pass it would still show "t2473"
    // and an empty list.
    d->Action();
    EXPECT_STREQ(d->GetMessage()->GetText(), "t2474");
    ASSERT_EQ(d->GetWanted()->GetRowCount(), 2);
    EXPECT_STREQ(d->GetWanted()->GetText(0, 1), "1,234,567");
    EXPECT_STREQ(d->GetWanted()->GetText(1, 1), "50");
    EXPECT_EQ(d->GetInventory()->GetItemCount(), 2);  // the two heal items, not the sword

    // an inventory change rebuilds the list on the next pass
    PutItem(20, kWanted, 1);
    // The item in slot 20 is a third healing item, so the count goes from 2 to 3 without the
    // merchant being chosen again.
    d->Action();
    EXPECT_EQ(d->GetInventory()->GetItemCount(), 3);
}

// Follows a sale through both halves: the click sends a quote request, and a confirmed message box
// adds a sale to a queue that the action pump empties one message at a time.
TEST_F(ForeignMerchantTest, SellAsksForAQuoteAndEachConfirmedSaleIsQueuedForOnePassEach) {
    SetEntry(kMerchantNumber, {kWanted}, {900});
    CNForeignMerchantNormal2Dlg* d = Seller();
    d->Open(kMerchantChar);
    Choose(d, kMerchantNumber);
    // Drops the list request sent by the choice, so that what follows comes from the sale alone.
    client->sent.clear();
    SelectSlot(d, 16);
    EXPECT_TRUE(d->GetSell()->IsEnabled());

    d->OnEvent(EVENT_BUTTON_CLICKED, CNForeignMerchantSellBaseDlg::ID_SELL);
    std::vector<UI8> quote = TakeSent(7229);
    // Five bytes of header and a 16-byte body: four 16-bit words, the 32-bit merchant character at
    // body offset 8, and four bytes not checked here.
    ASSERT_EQ(quote.size(), 21u);
    const std::vector<SI16> w = Words(quote);
    EXPECT_EQ(w[0], kMerchantNumber);
    EXPECT_EQ(w[1], 16);
    EXPECT_EQ(w[2], 1);  // count
    EXPECT_EQ(w[3], kWanted);
    SI32 merchant;
    // Copied instead of read through a cast pointer, because the field starts at byte 13 of the
    // buffer and need not be aligned for a 32-bit read.
    std::memcpy(&merchant, quote.data() + kPacketHeaderSize + 8, 4);
    EXPECT_EQ(merchant, kMerchantChar);
    // The button goes off once the quote is requested, so another click cannot follow while the
    // question is open.
    EXPECT_FALSE(d->GetSell()->IsEnabled());

    // The answers are given directly, without a message box on screen. Two confirmations and one
    // refusal must leave two queued sales.
    d->RetMsgBox(true, 0, nullptr, 0);
    d->RetMsgBox(true, 0, nullptr, 0);
    d->RetMsgBox(false, 0, nullptr, 0);  // cancelled
    EXPECT_EQ(d->GetQueuedCount(), 2);
    // Three passes for two sales: the first two send one message each, and the third shows that
    // the queue is empty and nothing is sent twice.
    for (int pass = 0; pass < 3; ++pass) {
        RunDialogActionPump(client.get());
        if (pass < 2) {
            const std::vector<UI8> sale = TakeSent(5300);
            ASSERT_EQ(sale.size(), 21u);
            EXPECT_EQ(Words(sale)[1], 16);
        } else {
            EXPECT_TRUE(client->sent.empty());
        }
    }
}

// Each half breaks one condition of a sale. The first offers a wanted item but opens with
// character 0; the second has a character but offers kOther, which the entry does not list.
TEST_F(ForeignMerchantTest, NoSaleIsQueuedWithoutAMerchantCharacterOrForAnUnwantedItem) {
    SetEntry(kMerchantNumber, {kWanted}, {900});
    CNForeignMerchantNormal2Dlg* d = Seller();
    d->Open(0);
    Choose(d, kMerchantNumber);
    SelectSlot(d, 16);
    d->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(d->GetQueuedCount(), 0);

    d->Open(kMerchantChar);
    SelectSlot(d, 17);  // of the type, but not on the list
    d->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(d->GetQueuedCount(), 0);
}

// This seller works without the manager: the type request goes out as a 32-bit value, and the
// answer is handed in through SetList as parallel 16-bit arrays.
TEST_F(ForeignMerchantTest, OldSellerAsksForATypeRefusesAnUnwantedItemAndSellsOnePiece) {
    CNForeignMerchantNormalDlg* d = OldSeller();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetMessage()->GetText(), "t1860");
    sComboBoxItem heal{};
    std::strcpy(heal.szText, "Heal");
    // The request carries this value, not the row index: row 0 is chosen and ITEMTYPE_HEAL is
    // sent.
    heal.siData = ITEMTYPE_HEAL;
    d->GetCombo()->AddItem(&heal);
    Choose(d, 0);
    std::vector<UI8> asked = TakeSent(5303);
    ASSERT_EQ(asked.size(), 9u);
    SI32 type;
    std::memcpy(&type, asked.data() + kPacketHeaderSize, 4);
    EXPECT_EQ(type, ITEMTYPE_HEAL);
    // The inventory is filtered by type as soon as the choice is made, before any list has arrived
    // and without an Action pass.
    EXPECT_EQ(d->GetInventory()->GetItemCount(), 2);

    const SI16 uniques[] = {static_cast<SI16>(kWanted)};
    const UI16 prices[] = {60000};
    d->SetList(uniques, prices, 1);
    ASSERT_EQ(d->GetWanted()->GetRowCount(), 1);
    // Read as a signed 16-bit number, 60000 would show as -5536. Unlike the quoting seller's list,
    // this one does not group the digits.
    EXPECT_STREQ(d->GetWanted()->GetText(0, 1), "60000");  // unsigned

    SelectSlot(d, 17);
    // Empties the record first, so that the single box found after the click must come from the
    // refusal.
    platform::TakeRecordedErrors();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNForeignMerchantSellBaseDlg::ID_SELL);
    EXPECT_TRUE(client->sent.empty());
    const std::vector<platform::ErrorRecord> boxes = platform::TakeRecordedErrors();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "t1868");
    EXPECT_EQ(boxes[0].text, "t1867");

    SelectSlot(d, 16);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNForeignMerchantSellBaseDlg::ID_SELL);
    std::vector<UI8> sale = TakeSent(5305);
    // Five bytes of header and an 88-byte body that opens with the slot and a zero word, followed
    // by the item itself from body offset 4.
    ASSERT_EQ(sale.size(), 93u);
    EXPECT_EQ(Words(sale)[0], 16);
    EXPECT_EQ(Words(sale)[1], 0);
    cltItem item;
    std::memcpy(&item, sale.data() + kPacketHeaderSize + 4, sizeof item);
    EXPECT_EQ(item.siUnique, kWanted);
    // Slot 16 holds five, but the item sent has its count set to one.
    EXPECT_EQ(item.siItemNum, 1);
}

// The combo is filled from the client's codes when the dialog is created, so the codes are written
// first. Empty, unknown and type 0 codes leave no row, and a gap does not end the search: the
// codes at 0 and 41 become rows 0 and 1.
TEST_F(ForeignMerchantTest, OldSellerOffersTheNamedTypesOfTheClientsTypeList) {
    const cltItemType* heal = items->GetItemTypeInfo(ITEMTYPE_HEAL);
    const cltItemType* sword = items->GetItemTypeInfo(ITEMTYPE_SWORD);
    const cltItemType* none = items->GetItemTypeInfo(0);
    ASSERT_TRUE(heal && sword);
    std::strcpy(client->szForeignMerchantTypeCodes[0], heal->GetCode());
    std::strcpy(client->szForeignMerchantTypeCodes[2], "NOSUCHTYPE");  // [1] stays empty
    // Type 0 may have no record in the table. Where it has one, its code is valid but must still
    // add no row.
    if (none) std::strcpy(client->szForeignMerchantTypeCodes[3], none->GetCode());
    std::strcpy(client->szForeignMerchantTypeCodes[41], sword->GetCode());
    CNForeignMerchantNormalDlg* d = OldSeller();
    ASSERT_EQ(d->GetCombo()->GetCount(), 2);
    EXPECT_STREQ(d->GetCombo()->GetItemText(0), heal->GetName());
    EXPECT_STREQ(d->GetCombo()->GetItemText(1), sword->GetName());
    // Row 1 must send the sword type, which shows that the row keeps its own type and does not
    // depend on the code's position, 41.
    Choose(d, 1);
    std::vector<UI8> asked = TakeSent(5303);
    SI32 type;
    std::memcpy(&type, asked.data() + kPacketHeaderSize, 4);
    EXPECT_EQ(type, ITEMTYPE_SWORD);
}

// The list holds 256 entries. With 300 offered, the last 44 are dropped, and the stored count and
// the visible rows must agree.
TEST_F(ForeignMerchantTest, AnAnswerOfMoreThan256EntriesFills256) {
    CNForeignMerchantNormalDlg* d = OldSeller();
    std::vector<SI16> uniques(300, static_cast<SI16>(kWanted));
    std::vector<UI16> prices(300, 7);
    d->SetList(uniques.data(), prices.data(), 300);
    EXPECT_EQ(d->GetWantedCount(), 256);
    EXPECT_EQ(d->GetWanted()->GetRowCount(), 256);
}

TEST_F(ForeignMerchantTest, ChooserOpensEitherSellerAndCloses) {
    auto* chooser = Dlg<CNForeignMerchantDlg>(DLG_FOREIGNMERCHANT);
    ASSERT_NE(chooser, nullptr);
    chooser->SetMerchantChar(kMerchantChar);
    chooser->OnEvent(EVENT_BUTTON_CLICKED, CNForeignMerchantDlg::ID_QUOTED);
    // Closing is deferred: the dialog is removed when the interface manager processes its deletes,
    // so the lookup below has to come after this call.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_FOREIGNMERCHANT), nullptr);
    ASSERT_NE(dynamic_cast<CNForeignMerchantNormal2Dlg*>(client->GetDialog(DLG_FOREIGNMERCHANTNORMAL2)), nullptr);

    // The first click closed the chooser, so Dlg makes a new one here for the second button.
    Dlg<CNForeignMerchantDlg>(DLG_FOREIGNMERCHANT)->OnEvent(EVENT_BUTTON_CLICKED, CNForeignMerchantDlg::ID_OLD);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_FOREIGNMERCHANT), nullptr);
    EXPECT_NE(dynamic_cast<CNForeignMerchantNormalDlg*>(client->GetDialog(DLG_FOREIGNMERCHANTNORMAL)), nullptr);
}

}  // namespace
}  // namespace npctradetest
