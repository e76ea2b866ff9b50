/*
 * Drives the making page, where materials and tools are turned into a new item. The page keeps its
 * own copies of both lists beside the shared making selection, and RefreshMakeList asks the item
 * manager what can be made from them, or from the bag when Switch_AutoMakeItem is on. The combo
 * box offers the results, OnSelectItem turns the picked row into an index into m_pMakeable, and
 * Process checks the typed count against that entry before pushing the operation to the inventory.
 * Each rebuild replaces m_pMakeable, so no reference into it may be kept across RefreshMakeList.
 */
#include "dialogs/trade/making/CNNewItemDlg.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltCharTable.h"
#include "common/protocol/Msg0300Making.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"

namespace {

constexpr const char* kLayoutKorea = "NInterface/Data/NNewMakeItem/DLG_NewItem_k.ddf";
constexpr const char* kLayout = "NInterface/Data/NNewMakeItem/DLG_NewItem.ddf";
constexpr const char* kEntry = "dialog_make";
constexpr SI32 kComboText = 676;
constexpr SI32 kMaterialQuestKind = 86;
constexpr SI32 kMaterialQuestItems[] = {5030, 5020, 7000, 6110};
// Both ends are included: 78 - 15 + 1 = 64 bag slots are offered as candidates.
constexpr SI32 kInventoryFirst = 15;
constexpr SI32 kInventoryLast = 78;
// Counts of one making: the server's counts are 16-bit.
constexpr SI64 kMaxCount = 32767;

// The index counts the materials first and the tools after them, so tool 0 is sent as
// kMaterialCount. Slot 0 means that nothing is chosen there.
void SendSelect(SI32 index, SI32 slot) { DialogHost().SendBody(MSG_MAKING_SELECT, sMsgMakingSelect{index, slot}); }

}  // namespace

CNNewItemDlg::CNNewItemDlg() = default;

CNNewItemDlg::~CNNewItemDlg() = default;

void CNNewItemDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* page = dynamic_cast<CNNewItemDlg*>(dialog)) page->OnEvent(event, controlId);
}

void CNNewItemDlg::CreatePage(CDialogController* parent) {
    // A second call changes nothing, so entries already put in survive it.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, making::AreaLayout(kLayout, kLayoutKorea), kEntry, kDialogId, parent, &Callback,
                             300, 340);
    making::NewControl(factory, m_pProcess, this, ID_PROCESS, "button_Process");
    making::NewControl(factory, m_pMaterials, this, ID_MATERIALS, "listview_material");
    making::NewControl(factory, m_pTools, this, ID_TOOLS, "listview_tool");
    making::NewControl(factory, m_pKind, this, ID_KIND, "combobox_itemKind");
    making::NewControl(factory, m_pCount, this, ID_COUNT, "editbox_ItemNum");
    m_bActionTimer = true;
    m_uiActionInterval = 1000;

    sMakingSelection* selection = making::Selection();
    if (selection) {
        for (SI32 i = 0; i < kToolCount; ++i) {
            selection->clTool[i].Init();
            selection->siToolPos[i] = 0;
        }
        for (SI32 i = 0; i < kMaterialCount; ++i) {
            selection->clMaterial[i].Init();
            selection->siMaterialPos[i] = 0;
        }
    }
    // Clears the character's chosen slots and sends an empty choice for each one. The messages go
    // out even when there is no selection to clear.
    for (SI32 i = 0; i < kMaterialCount + kToolCount; ++i) {
        if (selection) {
            if (i < kMaterialCount) selection->siCharMaterial[i] = 0;
            else selection->siCharTool[i - kMaterialCount] = 0;
        }
        SendSelect(i, 0);
    }
    RefreshMakeList();
}

void CNNewItemDlg::SetMaterials(const cltItem (&materials)[kMaterialCount]) {
    std::memcpy(static_cast<void*>(m_clMaterial), materials, sizeof m_clMaterial);
    making::FillList(m_pMaterials.get(), m_clMaterial, kMaterialCount);
    cltCommonLogic* c = ClientLogic();
    // With the switch on, the makeable list comes from the bag and not from these entries, so a
    // change here does not call for a rebuild.
    if (!(c && c->IsCountrySwitch(Switch_AutoMakeItem))) RefreshMakeList();
}

void CNNewItemDlg::SetTools(const cltItem (&tools)[kToolCount]) {
    std::memcpy(static_cast<void*>(m_clTool), tools, sizeof m_clTool);
    making::FillList(m_pTools.get(), m_clTool, kToolCount);
    cltCommonLogic* c = ClientLogic();
    if (!(c && c->IsCountrySwitch(Switch_AutoMakeItem))) RefreshMakeList();
}

// Takes one entry out of the selection, the page's copy and the list view, and unmarks its bag
// cell. It neither checks n nor tells the server; both are left to the callers.
void CNNewItemDlg::ClearEntry(bool tool, SI32 n) {
    if (sMakingSelection* selection = making::Selection()) {
        // A reference, so the reset below writes to the selection itself. The cell has to be
        // unmarked before that, while the position is still known.
        SI32& pos = tool ? selection->siToolPos[n] : selection->siMaterialPos[n];
        (tool ? selection->clTool[n] : selection->clMaterial[n]).Init();
        // Position 0 stands for no bag cell, so there is nothing to unmark.
        if (pos > 0)
            if (cltNewInventoryFace* inventory = making::Inventory()) inventory->SetCellFlag(pos, 0);
        pos = 0;
    }
    (tool ? m_clTool[n] : m_clMaterial[n]).Init();
    if (CListView* view = tool ? m_pTools.get() : m_pMaterials.get()) view->RemoveItem(static_cast<SI16>(n));
}

void CNNewItemDlg::RemoveMaterial(SI32 event) {
    if (event != EVENT_LISTVIEW_RBUTTONUP || !m_pMaterials) return;
    const SI32 n = m_pMaterials->GetSelectedIndex();
    // Also covers a click with no row selected, provided the index is then negative.
    if (n < 0 || n >= kMaterialCount) return;
    ClearEntry(false, n);
    if (making::Inventory()) {
        if (sMakingSelection* selection = making::Selection()) selection->siCharMaterial[n] = 0;
        SendSelect(n, 0);
    }
}

void CNNewItemDlg::RemoveTool(SI32 event) {
    if (event != EVENT_LISTVIEW_RBUTTONUP || !m_pTools) return;
    const SI32 n = m_pTools->GetSelectedIndex();
    if (n < 0 || n >= kToolCount) return;
    // the server and the character keep the tool's slot: no request is sent for a tool
    ClearEntry(true, n);
}

// Rebuilds the makeable list and the combo box from nothing. If the client logic, the items or the
// person are missing, both end up empty.
void CNNewItemDlg::RefreshMakeList() {
    // The old array is freed and the count set to zero together, so an index kept from before
    // fails the range checks until new results arrive.
    m_pMakeable.reset();
    m_siMakeableCount = 0;
    if (m_pKind) m_pKind->Clear();
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = making::Items();
    cltPersonInfo* person = making::Person();
    if (!c || !items || !person) {
        if (m_pKind) m_pKind->Refresh();
        return;
    }
    constexpr SI32 kCandidates = kInventoryLast - kInventoryFirst + 1;
    // All candidates start zeroed, because without the switch just the first kMaterialCount +
    // kToolCount are filled while the full size is still passed on.
    cltItem candidates[kCandidates] = {};
    if (c->IsCountrySwitch(Switch_AutoMakeItem)) {
        for (SI32 i = 0; i < kCandidates; ++i) candidates[i] = person->clCharItem.clItem[kInventoryFirst + i];
    } else {
        for (SI32 i = 0; i < kMaterialCount; ++i) candidates[i] = m_clMaterial[i];
        for (SI32 i = 0; i < kToolCount; ++i) candidates[kMaterialCount + i] = m_clTool[i];
    }
    SI32 count = 0;
    items->GetMakeableList(c->pclCharTable, PLAYER_CHAR_ID, &person->clCharItem, &person->clIP.clCommon.clBA,
                           kCandidates, candidates, &count, m_pMakeable, false);
    // The count is used only when an array came with it, so a count above zero means that
    // m_pMakeable can be read.
    m_siMakeableCount = m_pMakeable ? count : 0;
    for (SI32 i = 0; m_pKind && i < m_siMakeableCount; ++i) {
        const char* name = items->GetName(m_pMakeable[i].siUnique);
        if (!name) continue;
        sComboBoxItem entry = {};
        FormatDataText(entry.szText, sizeof entry.szText, GetTxtFromMgr(kComboText), {name, m_pMakeable[i].siNum});
        // Rows and array indexes can drift apart, since nameless entries are skipped. If entry 1
        // of three has no name, row 1 carries index 2.
        entry.siData = i;
        m_pKind->AddItem(&entry);
    }
    if (m_pKind) m_pKind->Refresh();
}

void CNNewItemDlg::OnSelectItem() {
    if (!m_pKind) return;
    const SI16 pick = m_pKind->m_siSelected;
    // Turns the combo box row back into the array index stored with it; no selection becomes -1,
    // which the next check turns away.
    m_siSelected = pick >= 0 ? static_cast<SI16>(m_pKind->GetItemData(pick)) : -1;
    if (m_siSelected < 0 || m_siSelected >= m_siMakeableCount) return;
    cltItemManager* items = making::Items();
    const cltItemInfo* info = items ? items->GetItemInfo(m_pMakeable[m_siSelected].siUnique) : nullptr;
    if (!info) return;
    if (m_pCount) {
        // An item that cannot pile is made one at a time, so its count is fixed at 1. For others
        // the box is emptied, and Process does nothing until a number is typed.
        const bool single = !info->clItem.CanPile(items);
        m_pCount->SetText(single ? "1" : "");
        m_pCount->SetReadOnly(single);
    }
    cltCommonLogic* c = ClientLogic();
    if (c && c->IsCountrySwitch(Switch_AutoMakeItem)) FillFromRecipe();
}

void CNNewItemDlg::FillFromRecipe() {
    // Cleared before any check, so the previous recipe's entries are gone even if the new one
    // cannot be filled in.
    ClearLists();
    if (m_siSelected < 0 || m_siSelected >= m_siMakeableCount) return;
    cltItemManager* items = making::Items();
    cltPersonInfo* person = making::Person();
    cltNewInventoryFace* inventory = making::Inventory();
    const cltItemInfo* info = items ? items->GetItemInfo(m_pMakeable[m_siSelected].siUnique) : nullptr;
    if (!info || !person || !inventory) return;
    for (SI32 i = 0; i < kRecipeMaterials; ++i) {
        const SI32 unique = info->clMaterial[i].siUnique;
        // An empty recipe place is passed over, and materials after it are still added.
        if (unique == 0) continue;
        const SI32 pos = person->clCharItem.FindItemPos(unique);
        // Materials added before this point stay in, and no tools are added.
        if (pos < 0) return;  // a missing material ends the whole fill
        inventory->AddMaterial(pos);
    }
    SI32 added = 0;
    for (SI32 i = 0; i < MAX_TOOL_NUMBER && added < kToolCount; ++i) {
        const SI32 unique = info->siToolUnique[i];
        // An empty tool place and a tool not found both give a negative position, and either one
        // ends the loop. Unlike with materials, a gap is not skipped.
        const SI32 pos = unique != 0 ? person->clCharItem.FindItemPos(unique) : -1;
        if (pos < 0) break;
        inventory->AddTool(pos);
        ++added;
    }
}

// Materials are also cleared for the character and the server. Tools are only taken off the page
// and out of the selection, as in RemoveTool.
void CNNewItemDlg::ClearLists() {
    sMakingSelection* selection = making::Selection();
    for (SI32 i = 0; i < kRecipeMaterials; ++i) {
        ClearEntry(false, i);
        if (selection) selection->siCharMaterial[i] = 0;
        SendSelect(i, 0);
    }
    for (SI32 i = 0; i < kToolCount; ++i) ClearEntry(true, i);
}

void CNNewItemDlg::Process() {
    const char* text = m_pCount ? m_pCount->GetText() : nullptr;
    if (!text || !text[0]) return;
    // the whole number: a count past the 16-bit range is refused, never taken modulo 65,536
    errno = 0;
    const long long parsed = std::strtoll(text, nullptr, 10);
    // An overflow becomes 0 and is refused by the next check, as is text without leading digits.
    // Parsing stops at the first other character, so "12x" counts as 12.
    const SI64 count = errno == ERANGE ? 0 : static_cast<SI64>(parsed);
    if (count < 1) return;
    if (m_siSelected < 0 || m_siSelected >= m_siMakeableCount || !m_pMakeable) return;
    const cltItemMaterial& entry = m_pMakeable[m_siSelected];
    // The entry's own number is the upper limit: with siNum 10, a count of 10 is pushed and 11 is
    // not.
    if (count <= kMaxCount && entry.siNum >= count) {
        if (cltNewInventoryFace* inventory = making::Inventory()) {
            sItemAction action = {};
            action.siCode = ITEMACTION_SPECIALUSE;
            action.siValue = entry.siUnique;
            action.siValue8 = static_cast<SI32>(count);
            inventory->PushOperation(action);
        }
    }
    // Runs after a refused count too. It frees the array that entry refers to, so entry must not
    // be used past this line.
    RefreshMakeList();
}

void CNNewItemDlg::CheckMaterialQuest() {
    if (!making::IsQuestGoing(kMaterialQuestKind)) return;
    // Without an inventory the result is false from the start, and the notice appears instead of
    // the report.
    bool all = making::Inventory() != nullptr;
    for (SI32 unique : kMaterialQuestItems) {
        bool found = false;
        // Looks at the entries put in on the page, not at the bag; their order and number do not
        // matter.
        for (const cltItem& m : m_clMaterial) found = found || m.siUnique == unique;
        all = all && found;
    }
    if (all) making::ReportQuest(kMaterialQuestKind);
    else making::Notice(6139, 6145);
}

// False leaves the drop to others. True means it was meant for one of the two lists, even if
// nothing was added.
bool CNNewItemDlg::OnDrop(sDragItem* item) {
    if (!making::IsInventoryDrop(item)) return false;
    if (item->siTargetControlId != ID_MATERIALS && item->siTargetControlId != ID_TOOLS) return false;
    cltNewInventoryFace* inventory = making::Inventory();
    if (!inventory) return true;
    if (item->siTargetControlId == ID_MATERIALS) {
        inventory->AddMaterial(item->siSourceSlot);
    } else if (item->clItem.IsNotEnchanted(making::Items())) {
        // Only tools are held to this check; the same item dropped on the materials goes straight
        // to AddMaterial.
        making::Notice(5662, 5663);
    } else {
        inventory->AddTool(item->siSourceSlot);
    }
    return true;
}

void CNNewItemDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_PROCESS: Process(); break;
        case ID_MATERIALS: RemoveMaterial(event); break;
        case ID_TOOLS: RemoveTool(event); break;
        case ID_KIND:
            if (event == EVENT_COMBOBOX_SELECTION_CHANGED) {
                OnSelectItem();
            } else if (event == EVENT_COMBOBOX_DROPDOWN) {
                // Rebuilt each time the box opens, because with the switch on SetMaterials and
                // SetTools do not do it and the bag may have changed.
                RefreshMakeList();
                CheckMaterialQuest();
            }
            break;
        default: break;
    }
}
