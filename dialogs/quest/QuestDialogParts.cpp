/*
 * Free helpers for the quest dialogs: they reach the own character through the client's managers,
 * fill item cells and pictures, and create dialogs, child pages and controls. The creation helpers
 * try the layout through the interface factory first and fall back to fixed arguments in code when
 * that fails, so a window can come up without its layout. The character and item helpers answer
 * null or false when a link is missing, so callers must test the result. Nothing is kept here
 * between calls; the flag used by ClosedByToggle belongs to the caller.
 */
#include "dialogs/quest/QuestDialogParts.h"

#include <cstdio>
#include <span>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/QuestHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CCheckBox.h"
#include "interface/CStaticText.h"

namespace questdialogs {

// A null client is accepted and gives null, as does a client without a character manager.
cltCharClient* Me(cltCommonLogic* client) {
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// Builds on Me, so the one null test covers a missing client, manager and character alike.
cltPersonInfo* Person(cltCommonLogic* client) {
    cltCharClient* me = Me(client);
    return me ? me->GetPersonInfo() : nullptr;
}

// The flag is set before anything has been built, so a Create calls this first, builds only on
// false and returns at once on true, when DeleteDialog has already been called. The flag is not
// reset here.
bool ClosedByToggle(CDialogBase* dialog, bool& built) {
    if (!built) {
        built = true;
        return false;
    }
    dialog->DeleteDialog();
    return true;
}

bool ShowItemCell(CListView* view, const cltItem& item, SI32 count) {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = c && item.siUnique > 0 ? MainManager<cltItemManager>(c) : nullptr;
    const char* name = items ? items->GetName(item.siUnique) : nullptr;
    SI32 file = -1, frame = -1;
    // The lookups that can fail are made before Clear, which is what leaves the old cell in place
    // on false. A null name also stands for a missing client or manager and for a unique of 0 or
    // less, so items is not used when null.
    if (!view || !name || !items->GetItemGImgNum(item.siUnique, file, frame)) return false;
    view->Clear();
    char explain[512] = {};
    // The span is one byte shorter than the zeroed buffer: the explanation may fill 511 bytes and
    // the last one still ends the text.
    items->GetExplain(&item, std::span<char>(explain, sizeof explain - 1), 1, false, false, 0, true);
    sListViewItem cell;
    // The count is narrowed to UI16 here, so callers have to keep it within that type's range.
    cell.Set(static_cast<SI16>(file), static_cast<SI16>(frame), 0, static_cast<UI16>(count), name, explain, 0, 0);
    view->AddItem(&cell);
    view->Refresh();
    return true;
}

bool ShowItemPicture(CControllerObj* control, SI32 itemUnique) {
    cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c && itemUnique > 0 ? MainManager<cltItemManager>(c) : nullptr;
    SI32 file = -1, frame = -1;
    if (!control || !items || !items->GetItemGImgNum(itemUnique, file, frame)) return false;
    // the item image files 155 to 161 are "GImg/ItemImg01.spr" to "GImg/ItemImg07.spr"
    char name[64];
    // For example, file 158 gives 158 - 154 = 4, which %02d pads to "GImg/ItemImg04.spr".
    std::snprintf(name, sizeof name, "GImg/ItemImg%02d.spr", static_cast<int>(file - 154));
    SetControlFileName(control, name);
    control->m_siImageFrame = static_cast<SI16>(frame);
    return true;
}

bool EventRuns(const char* name) {
    const cltCommonLogic* client = ClientLogic();
    return client && QuestHost().IsEventRunning(name);
}

void CreateFromLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, SI16 index, const char* entry,
                      DialogCallback callback, SI16 x, SI16 y, SI16 width, SI16 height) {
    // Both steps must succeed. A file that loads but whose entry cannot be created also ends in
    // the fallback below, so the rectangle matters even where a layout file exists.
    if (factory.LoadFile(file) && factory.CreateDialog(dialog, index, entry, callback, true)) return;
    dialog->CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, x, y, width, height, true, true,
                         true, 0);
}

void CreateChildFromLayout(CDialogBase* page, CInterfaceFactory& factory, const char* file, SI16 index,
                           const char* entry, DialogCallback callback, CDialogController* parent, SI16 x, SI16 y,
                           SI16 width, SI16 height) {
    // Both ways hand over the same parent, so the page belongs to its window whichever one
    // succeeds.
    if (factory.LoadFile(file) && factory.CreateChildDialog(page, index, entry, callback, parent)) return;
    page->CreateDialog(index, DIALOG_KIND_CHILD, parent, callback, "", "", 0, true, 9, x, y, width, height, false, true,
                       false, 0);
}

// Numbers of 0 or less stand for no text and do not reach the text manager, which is asked with
// the number as a string: 8090 becomes "8090".
const char* TextIfAny(SI32 number) {
    return number > 0 ? g_clTextMgr.GetText(std::to_string(number).c_str()) : nullptr;
}

// A control of the layout's kind, from its entry or, without one, in code at the row's place.
std::unique_ptr<CControllerObj> MakeControl(CDialogController* parent, CInterfaceFactory& factory,
                                            const sControlRow& row, SI16 y) {
    const std::string kind = row.kind;
    const SI16 id = row.id;
    std::unique_ptr<CControllerObj> control;
    // Generic so that one lambda serves every control class: typed keeps the concrete type for its
    // own Create, while control owns the object through the base. Ownership is taken first, so the
    // object is not leaked if a later step throws.
    auto make = [&](auto* typed, auto&& create) {
        control.reset(typed);
        if (!factory.CreateController(typed, id, row.name, 0)) create(*typed);
    };
    // The kind is compared as exact, case-sensitive text. One that matches no branch ends in the
    // last else as static text, so the result is not null even for a misspelt kind, but the
    // control is then of another class than the row meant.
    if (kind == "button")
        make(new CButton(parent), [&](CButton& b) { b.Create(id, "", nullptr, 0, false, 0, 8, y, 80, 18, 80, 18); });
    else if (kind == "editbox")
        make(new CEditBox(parent), [&](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 8, y, 200, 18, 200, 18, true, true, 14, 512);
        });
    else if (kind == "combobox")
        make(new CComboBox(parent), [&](CComboBox& b) { b.Create(id, nullptr, 0, false, 0, 8, y, 120, 18, 120, 18, 80, 0, 0); });
    else if (kind == "radiobutton")
        make(new CRadioButton(parent), [&](CRadioButton& r) {
            r.Create(id, "", nullptr, 0, false, 0, 8, y, 100, 18, 100, 18, 13);
        });
    else if (kind == "listbox")
        make(new CListBox(parent), [&](CListBox& l) {
            l.Create(id, nullptr, 0, false, 0, 8, y, 140, 60, 140, 60, false, false, false, false, 16, false, 0);
        });
    else if (kind == "listview")
        make(new CListView(parent), [&](CListView& v) {
            v.Create(id, nullptr, 0, false, 0, 8, y, 40, 40, 40, 40, 0, 0, 0, 0, 36, 36, false, true, false, 0, 0);
        });
    else if (kind == "checkbox")
        make(new CCheckBox(parent), [&](CCheckBox& b) { b.Create(id, "", nullptr, 0, false, 0, 8, y, 120, 18, 120, 18); });
    else if (kind == "imagestatic")
        make(new CImageStatic(parent), [&](CImageStatic& s) { s.Create(id, nullptr, 0, false, 0, 8, y, 40, 40, 40, 40); });
    else if (kind == "outline")
        make(new COutLine(parent), [&](COutLine& o) { o.Create(id, "", nullptr, 0, false, 0, 4, y, 40, 18, 40, 18); });
    else
        make(new CStaticText(parent), [&](CStaticText& s) { s.Create(id, "", nullptr, 0, false, 0, 8, y, 120, 18, 120, 18); });
    return control;
}

}  // namespace questdialogs
