/*
 * Drives the real making windows from the inventory side and records what comes out. A test puts
 * items into the person's slots and calls an add operation on the inventory double; the double
 * copies the slot into its selection and passes the list to the window, and the test reads the
 * page, the queue and the sent packets. Classes, texts, layouts and items are all set up before a
 * dialog is opened, because dialogs are created on first use and read them then. The window and
 * the tests work on one shared selection, held by the double, so the inventory has to exist before
 * the window.
 */
#pragma once
// The client in game with the real making window (203) and enchant-other window (206) registered
// over the recording doubles, a main inventory window double (197) that keeps the making selection
// and fills it as the real one does, the layouts of the windows, and the items the tests use.
#include <cstring>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "client/requests/DialogActionPump.h"
#include "common/items/cltItemInfo.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/CNNewEnchantDlg.h"
#include "dialogs/trade/making/CNNewItemDlg.h"
#include "dialogs/trade/making/CNNewMakeItemDlg.h"
#include "dialogs/trade/making/MakingDialogs.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/making/MakingLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace makingtest {

// The main inventory window as the making window sees it: the selection, the add operations (they
// copy the person's slot into the selection and hand the list to the making window), the cell marks,
// the redraws, the queue and the making button.
class TestInventory : public testsupport::RecordingPanel, public cltNewInventoryFace {
public:
    TestInventory() : RecordingPanel(DLG_NEWINVENTORY0) {}
    bool PopOperation(sItemAction* action) override { return clQueue.Pop(action); }
    void UseItem(SI32) override {}
    void OnDoubleClick(SI32) override {}
    bool IsEquipItem(SI32) const override { return false; }
    void DropOutside(const cltItem&, SI32) override {}
    void Open() override {}
    void HideAllWindows() override {}
    // The window gets a pointer to the double's own selection and changes it in place, which is
    // why tests can read the outcome from Selection().
    sMakingSelection* GetMakingSelection() override { return &clSelection; }
    // The call is recorded first, so it appears in clAdded even if no entry is free. The slot then
    // takes the first free entry; adding the same slot twice fills two entries.
    void AddMaterial(SI32 slot) override {
        clAdded.push_back("material " + std::to_string(slot));
        for (SI32 i = 0; i < sMakingSelection::kMaterialCount; ++i)
            if (clSelection.siMaterialPos[i] == 0) {
                // Position 0 marks a free entry, so tests use slots from 1 up. The window's and
                // the character's slot numbers are set together here and can part later, when the
                // page removes an item.
                clSelection.siMaterialPos[i] = clSelection.siCharMaterial[i] = slot;
                clSelection.clMaterial[i] = PersonItem(slot);
                break;
            }
        // The whole list is handed over, not just the new entry. With no window open, the
        // selection is still filled and nothing is shown.
        if (auto* w = Window()) w->SetMaterials(clSelection.clMaterial);
    }
    // Works like AddMaterial() on the tool entries, with its own free-entry search, so materials
    // and tools do not use up each other's room.
    void AddTool(SI32 slot) override {
        clAdded.push_back("tool " + std::to_string(slot));
        for (SI32 i = 0; i < sMakingSelection::kToolCount; ++i)
            if (clSelection.siToolPos[i] == 0) {
                clSelection.siToolPos[i] = clSelection.siCharTool[i] = slot;
                clSelection.clTool[i] = PersonItem(slot);
                break;
            }
        if (auto* w = Window()) w->SetTools(clSelection.clTool);
    }
    // There is one place for the item to enchant, so a second call replaces the first without
    // asking.
    void AddEnchantItem(SI32 slot) override {
        clAdded.push_back("item " + std::to_string(slot));
        clSelection.siEnchantItemSlot = static_cast<SI16>(slot);
        clSelection.clEnchantItem = PersonItem(slot);
        if (auto* w = Window()) w->SetOriginal(clSelection.clEnchantItem);
    }
    void AddEnchantMaterial(SI32 slot) override {
        clAdded.push_back("material item " + std::to_string(slot));
        clSelection.siEnchantMaterialSlot = static_cast<SI16>(slot);
        clSelection.clEnchantMaterial = PersonItem(slot);
        if (auto* w = Window()) w->SetMaterial(clSelection.clEnchantMaterial);
    }
    // Elements fill the first entry whose slot is 0, as materials do; once all are taken, a
    // further element is recorded but not stored.
    void AddElement(SI32 slot) override {
        clAdded.push_back("element " + std::to_string(slot));
        for (SI32 i = 0; i < sMakingSelection::kElementCount; ++i)
            if (clSelection.siElementSlot[i] == 0) {
                clSelection.siElementSlot[i] = static_cast<SI16>(slot);
                clSelection.clElement[i] = PersonItem(slot);
                break;
            }
        if (auto* w = Window()) w->SetElements(clSelection.clElement);
    }
    // Marks are kept as text in call order, such as "15=0" for slot 15 with its mark removed.
    void SetCellFlag(SI32 slot, UI8 flag) override { clFlags.push_back(std::to_string(slot) + "=" + std::to_string(flag)); }
    void RefreshCells() override { ++siRefreshes; }
    // The queue's Push() returns a number; above zero counts as accepted.
    bool PushOperation(const sItemAction& action) override { return clQueue.Push(action) > 0; }
    void EnableMakeButton() override { bMakeEnabled = true; }

    // Null until MakingFixture::Inventory() sets it; without a person, each slot reads as an empty
    // item.
    cltPersonInfo* pclPerson = nullptr;
    sMakingSelection clSelection;
    // Operations wait here until the action pump or Queued() pops them, and whichever comes first
    // takes them away from the other.
    cltActionQueue<sItemAction> clQueue;
    std::vector<std::string> clAdded;
    std::vector<std::string> clFlags;
    SI32 siRefreshes = 0;
    bool bMakeEnabled = false;

private:
    cltItem PersonItem(SI32 slot) const {
        // A slot outside the person's range gives an empty item instead of reading past the array.
        return pclPerson && slot >= 0 && slot < MAX_ITEM_PER_PERSON ? pclPerson->clCharItem.clItem[slot] : cltItem{};
    }
    cltMakingWindowFace* Window() const {
        // The window is looked up on each call and not kept, since tests close and reopen it while
        // the inventory lives on.
        return DialogHost().GetDialogFace<cltMakingWindowFace>(DLG_NEWMAKEITEM);
    }
};

// The message box (dialog 0): the last request and its data.
class TestMsgBox : public testsupport::RecordingPanel, public CMsgBoxTarget {
public:
    TestMsgBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        clRequest = request;
        // The bytes are copied, so a test can read them after the caller's buffer is gone. A
        // length of zero or less leaves the data empty.
        clData.assign(data, data + (length > 0 ? length : 0));
        ++siShown;
    }
    sMsgBox clRequest = {};
    std::vector<UI8> clData;
    SI32 siShown = 0;
};

// Adds the making windows, their texts and two basic items to the action fixture, and gives tests
// short ways to reach the dialogs and the records.
class MakingFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI32 kSword = 13000;  // item type 1: enchantable, not stackable
    static constexpr SI32 kIron = 5030;    // item type 20: a stackable material

    void SetUp() override {
        // The base set-up comes first, because the lines below already use the client and the item
        // table.
        ActionFixture::SetUp();
        DialogClasses().Set(DLG_NEWINVENTORY0, {&Make<TestInventory>, nullptr, nullptr});
        DialogClasses().Set(DLG_MSGBOX0, {&Make<TestMsgBox>, nullptr, nullptr});
        RegisterMakingDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // One text is written into all five language columns, so notices read the same whichever
        // language the client uses.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Each key becomes its own text, so a notice such as "t5893/t8416" names the two text keys
        // it was built from.
        for (int key : {5662, 5663, 5893, 8415, 8416, 5912, 5913, 5914, 5920, 5922, 5927, 5928, 5929, 5930,
                        5931, 5932, 5933, 5940, 6139, 6145, 7080, 7940, 7949, 8075, 1260,
                        5925, 6044, 2854, 2855, 7006, 7007})
            text(key, std::string("t").append(std::to_string(key)));
        // Keys 5901 to 5909 become "e0" to "e8", numbered from the first key.
        for (int key = 5901; key <= 5909; ++key) text(key, std::string("e").append(std::to_string(key - 5901)));
        text(676, "%s (%d)");
        text(5921, "#item# #element# #grade#");
        text(7081, "%s sealed");
        text(7951, "#itemname# to #enchanttype#");
        text(5911, "skill %s %d");
        text(6179, "grade %d needs %s x%d");
        text(6185, "grade %d refused");
        text(6608, "stones %d");
        text(7950, "change to #enchanttype#?");
        text(6042, "%s level %d");
        // %I64d is the Microsoft runtime's format for a 64-bit integer.
        text(6043, "fee %I64d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        // The table must be on disk by now, since this call reads it into the client.
        client->LoadTexts();
        WriteWindowLayout();
        WriteMakeLayout();
        WriteEnchantLayout();
        WriteEnchantOtherLayout();
        AddItem(kSword, 1)->siValue2 = 10;
        AddItem(kIron, 20);
        client->uiWorldSetting[15] = 1;  // enchanting open
    }

    // Turns a test class into the plain creation function that the dialog class table expects.
    template <class T>
    static CDialogBase* Make() {
        return new T();
    }

    TestInventory* Inventory() {
        auto* inventory = Dlg<TestInventory>(DLG_NEWINVENTORY0);
        // The person is set on each access, so the double has it from the moment a test first
        // touches it.
        if (inventory) inventory->pclPerson = &Person();
        return inventory;
    }
    sMakingSelection& Selection() { return Inventory()->clSelection; }
    CNNewMakeItemDlg* Window() {
        // The inventory is created first, because the window clears the selection kept there as it
        // opens.
        Inventory();
        return Dlg<CNNewMakeItemDlg>(CNNewMakeItemDlg::kIndex);
    }
    // Opens the window if needed and goes straight through its pointer, so tests check Window()
    // for null first.
    CNNewItemDlg* MakePage() { return Window()->GetMakePage(); }
    CNNewEnchantDlg* EnchantPage() { return Window()->GetEnchantPage(); }

    cltItem& Slot(SI32 slot) { return Person().clCharItem.clItem[slot]; }
    void PutItem(SI32 slot, SI32 unique, SI32 count) {
        // The slot is reset before it is filled, so no date or other value of an earlier item
        // stays behind. The item number and count are narrowed to 16 bits and must not exceed
        // 32767.
        Slot(slot).Init();
        Slot(slot).siUnique = static_cast<SI16>(unique);
        Slot(slot).siItemNum = static_cast<SI16>(count);
    }

    // The sent requests of one type, their bodies.
    std::vector<std::vector<UI8>> Bodies(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        // Messages keep the order in which they were sent, and the header is left out so that
        // tests compare the body alone.
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.emplace_back(m.begin() + kPacketHeaderSize, m.end());
        return out;
    }
    // The operations queued in the inventory, as "code unique count".
    std::vector<std::string> Queued() {
        std::vector<std::string> out;
        sItemAction a;
        // Reading empties the queue, so a second call gives an empty list unless something was
        // queued in between.
        while (Inventory()->clQueue.Pop(&a))
            out.push_back(std::to_string(a.siCode) + " " + std::to_string(a.siValue) + " " + std::to_string(a.siValue8));
        return out;
    }
    void ClearRecords() {
        client->sent.clear();
        // There may be no notice window yet. The double's add operations, cell marks and redraw
        // count are not reset here.
        if (auto* n = Notify()) n->clTexts.clear();
    }
    // A drop of a person's slot from the main inventory window onto a list of a page.
    static sDragItem Drop(SI32 slot, const cltItem& item, SI32 targetDialog, SI32 targetControl) {
        // Fields not set below stay zero. Changing the source dialog from 197 afterwards makes a
        // drop that the page turns away.
        sDragItem drag = {};
        drag.siKind = DRAGITEM_KIND_ITEM;
        drag.siSourceDialogId = 197;
        drag.siTargetDialogId = targetDialog;
        drag.siTargetControlId = targetControl;
        drag.siSourceSlot = slot;
        drag.clItem = item;
        return drag;
    }
};

}  // namespace makingtest
