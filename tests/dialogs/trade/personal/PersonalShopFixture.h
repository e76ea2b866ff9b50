/*
 * Builds a client in which the shop dialog can be opened, filled and clicked without a server or a
 * screen. SetUp writes the text table before the client loads it, and both layouts before any test
 * opens the dialog. A test then calls Open, which stores the dialog in w, and OwnShop or VisitShop
 * to choose the side; nearly all later helpers go through w and need that first. Items and shop
 * entries are written straight into the character and the dialog's record, past the dialog's own
 * checks, so a test may need Action or SetRecord before the controls show them. What the dialog
 * does is read back from its controls, the recorded sounds, the message box double and the sent
 * packets.
 */
#pragma once
// The client in game of the personal shop tests: the trade family registered over the recording
// doubles, the shop's two layouts, the texts it shows ("t<n>", formats where a value is filled in),
// named items of a few types, a shop owner (char unique 200) beside the player (char unique 100)
// and the global price limit.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/cltGlobalValueTable.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltIDManager.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/trade/personal/CNPersonalShopNewDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/personal/PersonalShopLayouts.h"
#include "common/records/DialogIndexCore.h"

namespace pshoptest {

using ShopDlg = CNPersonalShopNewDlg;

// The message box (dialog 0): the last request.
class ShopMsgBox : public testsupport::RecordingPanel, public CMsgBoxTarget {
public:
    ShopMsgBox() : RecordingPanel(DLG_MSGBOX0) {}
    // Keeps the latest request and counts the calls. Nothing here answers the question: a test
    // does that itself by calling RetMsgBox on the shop dialog.
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        clRequest = request;
        ++siShown;
    }
    sMsgBox clRequest = {};
    SI32 siShown = 0;
};

// Gives the class table a plain function pointer that makes a T; the caller receives the new
// object.
template <class T>
CDialogBase* MakeDialog() {
    return new T();
}

class PersonalShopFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI32 kMyUnique = 100;
    // The owner has three numbers: 2 is its place in the character manager, 200 the char unique
    // that shop messages carry, and 4242 its person number. The player's place is 1.
    static constexpr SI32 kOwnerId = 2;
    static constexpr SI32 kOwnerUnique = 200;
    static constexpr SI32 kOwnerPerson = 4242;
    // This limit acts when a price edit reports a change. Registration has a larger limit of its
    // own: the trading tests register 100000000000 by setting the text without that event.
    static constexpr SI64 kTypedLimit = 5000000;
    // items: a potion and an apple (stack), a sword (object), the tickets, and one each of a quest
    // type and a hidden type
    static constexpr SI32 kPotion = 3000, kApple = 3005, kSword = 5010, kQuestItem = 6000, kHiddenItem = 6005;

    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        DialogClasses().Set(DLG_MSGBOX0, {&MakeDialog<ShopMsgBox>, nullptr, nullptr});
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        AddShopTexts(texts);
        // The table has to be on disk before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        auto* values = new cltGlobalValueTable();
        client->Install(MainManagerMember<cltGlobalValueTable>(), values);
        values->Set("GV_PersonalShopMoneyLimit", kTypedLimit);
        // These type bits make the letter a quest item and the ore a hidden one. The shift by 33
        // needs the 64-bit 1LL, as a plain int has too few bits.
        items->pclItemTypeInfo[ITEMTYPE_BOX]->siatb |= 1LL << 1;
        items->pclItemTypeInfo[ITEMTYPE_MINERAL]->siatb |= 1LL << 33;
        Register(kPotion, "Potion", ITEMTYPE_HEAL);
        Register(kApple, "Apple", ITEMTYPE_FOOD);
        Register(kSword, "Sword", ITEMTYPE_SWORD);
        Register(kQuestItem, "Letter", ITEMTYPE_BOX);
        Register(kHiddenItem, "Ore", ITEMTYPE_MINERAL);
        Register(ShopDlg::kShopTicket, "ShopTicket", ITEMTYPE_TICKET);
        Register(ShopDlg::kPremiumTicket, "PremiumTicket", ITEMTYPE_TICKET);
        Register(ShopDlg::kSealedPremiumTicket, "SealedTicket", ITEMTYPE_TICKET);
        // The unique table is reached through free functions and does not belong to the fixture
        // object, so it is emptied here and in TearDown; otherwise one test's owner could be found
        // by the next.
        ResetCharUniqueTable();
        SetCharIdOfUnique(kMyUnique, 1);
        SetShopArea(true);
        WriteLayout(true);
        WriteLayout(false);
        // The trading tests are built around this sum: 1000 pieces at 1001 cost 1001000 and are
        // just too dear.
        Person().clIP.siMoney = 1000000;
    }
    // The player's map allows shops, or does not.
    void SetShopArea(bool allowed) {
        // The columns start at zero, so the map row differs between the two cases in siShopArea
        // alone.
        sMapInfoColumns columns = {};
        columns.siMapType = 1;
        columns.siShopArea = allowed ? 1 : 0;
        maps->SetMapInfo(kMapIndex, columns);
    }
    void TearDown() override {
        ResetCharUniqueTable();
        ActionFixture::TearDown();
    }

    void Register(SI32 unique, const char* name, SI32 type) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false,
                           0);
        items->GetItemInfo(unique)->uiAtb |= 8;  // a buy order may name it
    }
    // Replaces whatever the slot held and returns the item, so a test can add a mark or a date.
    // Init clears the fields of the earlier item first.
    cltItem& Put(SI32 slot, SI32 unique, SI32 count) {
        cltItem& item = Person().clCharItem.clItem[slot];
        item.Init();
        item.siUnique = static_cast<SI16>(unique);
        item.SetItemNum(count);
        return item;
    }
    // The shop owner on the map.
    cltCharClient* AddOwner() {
        // ownOthers holds on to the character, while the manager is handed the bare pointer.
        auto* other = new testsupport::FakeCharClient();
        ownOthers.emplace_back(other);
        // An ASSERT cannot stand here: it returns without a value, and this function returns a
        // pointer.
        EXPECT_TRUE(cm->SetForeignChar(kOwnerId, other));
        cltPersonInfo person;
        person.clBI.SetKind(6);
        person.clBI.clPerson.Set(kOwnerPerson, "Trader");
        other->SetCharInfo(kOwnerId, kOwnerUnique, 0, 0, 6, map, nullptr, &person, nullptr);
        cm->GetIDManager()->AddChar(kOwnerId, 1, true, false);
        // Ties char unique 200 to place 2. Without it the dialog could not get from the shop's
        // unique to the character.
        SetCharIdOfUnique(kOwnerUnique, kOwnerId);
        return other;
    }

    ShopDlg* Open(bool newLayout = false) {
        // The switch must be set before the dialog is created, because the layout is chosen from
        // it. An already open dialog is reused, so a test that changes the layout has to delete it
        // first.
        client->SetCountrySwitch(Switch_SpecialPersonShop, newLayout);
        if (!client->GetDialog(ShopDlg::kIndex)) client->CreateInterface(ShopDlg::kIndex, false);
        w = dynamic_cast<ShopDlg*>(client->GetDialog(ShopDlg::kIndex));
        return w;
    }
    // The player's own shop in a mode.
    void OwnShop(SI32 mode, bool running = false) { w->ShowShop(kMyUnique, 7, mode, "Hero", "", running); }
    // The owner's shop seen by the player, its record filled first.
    void VisitShop(SI32 mode) {
        // Later visits reuse the owner, so one test can visit in several modes.
        if (!cm->GetCharClient(kOwnerId)) AddOwner();
        w->ShowShop(kOwnerUnique, kOwnerPerson, mode, "Trader", "", true);
    }
    // Fills an entry without the registration checks, which lets a test set up counts and prices
    // the dialog would refuse. siItemValue, the entry's inventory slot, is left as it was.
    void Entry(SI32 index, SI32 unique, SI32 count, SI64 price) {
        cltItem& item = w->Record().clItem[index];
        item.Init();
        item.siUnique = static_cast<SI16>(unique);
        item.SetItemNum(count);
        w->Record().siPrice[index] = price;
    }
    // No change event follows, so the typed price limit is not applied unless the test raises the
    // event.
    void Type(SI16 id, const std::string& text) { w->Get<CEditBox>(id)->SetText(text.c_str()); }
    void Click(SI16 id) { w->OnEvent(EVENT_BUTTON_CLICKED, id); }
    std::string Message() { return w->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText(); }
    bool Shown(SI16 id) { return w->GetControl(id)->IsShown(); }
    bool Enabled(SI16 id) { return w->GetControl(id)->IsEnabled(); }
    void SelectInventory(SI32 slot) {
        // The view counts from the first bag slot, so slot 20 becomes index 5. The selection is
        // set before the event because the handler works on the selected slot.
        w->Get<CListView>(ShopDlg::ID_INVENTORY)->m_siSelectedSlot = static_cast<SI16>(slot - ShopDlg::kFirstInventorySlot);
        w->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, ShopDlg::ID_INVENTORY);
    }
    void SelectRow(SI16 row) {
        w->Get<CListBox>(ShopDlg::ID_SHOWCASE)->SetSelectIndex(row);
        w->OnEvent(EVENT_LISTBOX_SELECTION, ShopDlg::ID_SHOWCASE);
    }
    // Looks through the sounds since the last clear, not just the newest one; clear client->sounds
    // between steps that are judged separately.
    bool Failed() const {
        for (SI32 s : client->sounds)
            if (s == kFailureSound) return true;
        return false;
    }
    // Empties the record of sent messages, so the next call returns only what was sent in between.
    std::vector<std::vector<UI8>> TakeSent() {
        auto out = client->sent;
        client->sent.clear();
        return out;
    }
    // The message must be at least as long as the header, or the range would start past its end.
    std::vector<UI8> Body(const std::vector<UI8>& msg) const { return {msg.begin() + kPacketHeaderSize, msg.end()}; }

    // Null until the dialog has asked a question, which the tests use to show that a start was
    // refused before the question.
    ShopMsgBox* Box() { return dynamic_cast<ShopMsgBox*>(client->GetDialog(DLG_MSGBOX0)); }
    std::string BoxText() {
        return Box() ? std::string(Box()->clRequest.szTitle) + "/" + Box()->clRequest.szText : "";
    }

    // Set by Open. Once the dialog is deleted and the deletes are processed it must not be used
    // until the next Open.
    ShopDlg* w = nullptr;
};

}  // namespace pshoptest
