#pragma once
// The client in game of the action tests with the menus family's inventory windows and count input
// registered over the recording doubles, built from the small layouts; items of a few types, texts
// "t<n>" and the formats the windows fill.
#include <cstring>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/MakingFaces.h"
#include "common/items/cltItemInfo.h"
#include "dialogs/menus/CNNewInventoryDlg.h"
#include "dialogs/menus/CNSelectItemCountDlg.h"
#include "dialogs/menus/MenusFamily.h"
#include "interface/CListView.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/MenusLayouts.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexTrade.h"

namespace menustest {

// The making window as the inventory sees it: what it was handed, by call.
class RecordingMaking : public testsupport::RecordingPanel, public cltMakingWindowFace {
public:
    RecordingMaking() : RecordingPanel(DLG_NEWMAKEITEM) {}
    void SetMaterials(const cltItem (&materials)[kMaterialCount]) override {
        calls.push_back("materials");
        std::memcpy(static_cast<void*>(clMaterials), materials, sizeof clMaterials);
    }
    void SetTools(const cltItem (&)[kToolCount]) override { calls.push_back("tools"); }
    void SetOriginal(const cltItem& item) override { calls.push_back("original " + std::to_string(item.siUnique)); }
    void SetMaterial(const cltItem& item) override { calls.push_back("material " + std::to_string(item.siUnique)); }
    void SetElements(const cltItem (&)[kElementCount]) override { calls.push_back("elements"); }
    void LimitElementButtons(SI32 kind) override { calls.push_back("limit " + std::to_string(kind)); }
    void ShowEnchantPage() override { calls.push_back("enchant page"); }
    void ResetEnchantPage() override { calls.push_back("reset enchant page"); }
    std::vector<std::string> calls;
    cltItem clMaterials[kMaterialCount];
};

class MenusFixture : public testsupport::ActionFixture {
protected:
    // Uniques of the items the tests use, by type.
    enum : SI32 {
        kSword = 100,   // type 1
        kHelmet = 101,  // 7
        kAxe = 102,     // 3
        kBelt = 103,    // 9
        kRing = 104,    // 12
        kBag = 105,     // 13
        kFood = 106,    // 17, stacks
        kBook = 107,    // 19
        kBox = 108,     // 20
        kScroll = 109,  // 37
        kPaper = 110,   // 27, a tool
        kSword2 = 111,  // 1
    };

    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        // the notify window stays the recording one, as in the other action tests
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_NEWMAKEITEM, {[]() -> CDialogBase* { return new RecordingMaking(); }, nullptr, nullptr});
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {512, 1056, 1057, 1142, 1143, 1165, 1166, 1167, 1168, 1891, 10038, 4381, 4661, 5067, 5261, 5262,
                        5614, 5660, 5661, 5662, 5663, 5899, 5927, 5928, 5929, 5930, 5931, 5932, 6023, 6024, 6349,
                        6350, 6351, 6424, 6425, 6634, 7863, 7864, 7865, 7914, 7940, 7949, 8769, 8785, 8797, 10157})
            text(key, std::string("t").append(std::to_string(key)));
        text(1158, "%.1f/%.1f");
        text(6919, "use %s?");
        text(8571, "drop #itemname# x#num#?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        WriteInventoryLayout();
        WriteCountLayout();
        const std::pair<SI32, SI32> kinds[] = {{kSword, 1},  {kHelmet, 7}, {kAxe, 3},    {kBelt, 9},
                                               {kRing, 12},  {kBag, 13},   {kFood, 17},  {kBook, 19},
                                               {kBox, 20},   {kScroll, 37}, {kPaper, 27}, {kSword2, 1}};
        for (const auto& [unique, type] : kinds) AddItem(unique, type);
        for (SI16 index : {197, 238, 239, 240}) client->CreateInterface(index, true);
        client->sent.clear();
    }

    CNNewInventoryDlg* Inv(SI16 index = 197) { return dynamic_cast<CNNewInventoryDlg*>(client->GetDialog(index)); }
    CNSelectItemCountDlg* Count() { return dynamic_cast<CNSelectItemCountDlg*>(client->GetDialog(DLG_SELECTITEMCOUNT)); }
    RecordingMaking* Making() { return Dlg<RecordingMaking>(DLG_NEWMAKEITEM); }
    CMsgBoxDlg* Box() { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }

    // An item of the unique; object items get a start date (unsealed) unless sealed is asked.
    cltItem Item(SI32 unique, SI32 count = 1, bool sealed = false) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = static_cast<SI16>(count);
        if (!sealed) item.uiDateYear = 9, item.uiDateMonth = 1, item.uiDateDay = 1;
        return item;
    }
    // Puts the item into the person's slot and lets the windows copy it.
    void Put(SI32 slot, const cltItem& item, bool refresh = true) {
        Person().clCharItem.clItem[slot] = item;
        if (!refresh) return;
        for (SI16 index : {197, 238, 239, 240})
            if (Inv(index)) Inv(index)->Refresh();
    }
    // The queued operations of a window as "code value v8 v12 unique".
    std::vector<std::string> Ops(SI16 index = 197) {
        std::vector<std::string> out;
        sItemAction a;
        while (Inv(index)->PopOperation(&a)) {
            cltItem item;
            std::memcpy(static_cast<void*>(&item), a.uiItem, sizeof item);
            out.push_back(std::to_string(a.siCode) + " " + std::to_string(a.siValue) + " " + std::to_string(a.siValue8) +
                          " " + std::to_string(a.siValue12) + " " + std::to_string(item.siUnique));
        }
        return out;
    }
    static std::string Move(SI32 code, SI32 from, SI32 to, SI32 unique) {
        return std::to_string(code) + " " + std::to_string((from & 0xFFFF) | (to << 16)) + " 0 0 " + std::to_string(unique);
    }
    // The cell of the window's list under the mouse.
    void Hover(SI32 slot, SI16 index = 197) {
        CListView* list = Inv(index)->GetList();
        list->m_siHitSlot = static_cast<SI16>(slot - list->m_siIndexBase);
    }
    void Event(SI32 event, SI16 index = 197) { Inv(index)->OnEvent(event, CNNewInventoryDlg::ID_LIST); }
    // The mouse over a point of the drawing screen (the interface's coordinates).
    void MouseAt(SI32 x, SI32 y) {
        client->siMouseX = x - 80;
        client->siMouseY = y - 40;
    }
    // The mouse over a control of a dialog.
    void MouseOver(const CDialogController* dialog, const CControllerObj* control) {
        MouseAt(dialog->m_siX + control->m_siX + 2, dialog->m_siY + control->m_siY + 2);
    }
    void SetSwitch(SI32 number, bool on) { client->SetCountrySwitch(number, on); }
};

}  // namespace menustest
