/*
 * Runs the enchanting page: takes drops from the inventory, checks the chosen items and sends the
 * requests. OnDrop judges a drop and hands its slot to the inventory window, while SetOriginal and
 * the base's methods put items into the page. The choice is held twice, as copies in the page and
 * as items, slots and enchant type in the shared sMakingSelection, so clearing has to reach both.
 * OnEvent leads from the buttons to Start, UpdateMaterial or AskChangeElement; SendChangeElement
 * checks and sends the change that AskChangeElement puts as a question.
 */
#include "dialogs/trade/making/CNNewEnchantDlg.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltCharTable.h"
#include "common/items/cltItemRules.h"
#include "common/protocol/Msg0300Making.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexTrade.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NNewMakeItem/DLG_NewEnchant.ddf";
constexpr const char* kEntry = "dialog_Enchant";
constexpr SI32 kDropTitle = 5927;
constexpr SI32 kElementQuestKind = 92;
constexpr SI32 kEnchantOpenSetting = 15;  // the world setting answer 334 fills
constexpr SI32 kElementNameText = 5901;  // + the enchant type

// Type 39 passes beside 1 to 10. OnDrop asks this for the item and for the material.
bool EnchantableType(SI32 type) { return (type >= 1 && type <= 10) || type == 39; }

// Gives the text id of the skill name for Start's notice about a skill that is too low. Type 39
// passes EnchantableType but has no case here, so it takes the default 2854, the same text as type
// 1.
SI32 SkillNameText(SI32 type) {
    switch (type) {
        case 1: return 2854;
        case 2: return 2855;
        case 3: return 2856;
        case 4: return 2858;
        case 5: return 2859;
        case 6: return 2857;
        case 7: return 2853;
        case 8: return 2852;
        case 9: return 2862;
        case 10: return 2861;
        case 14: return 2874;
        case 15: return 2873;
        default: return 2854;
    }
}

void ClearMark(SI32 slot) {
    // The selection uses 0 for "no slot", so callers can pass an unset slot without checking it.
    if (slot <= 0) return;
    if (cltNewInventoryFace* inventory = making::Inventory()) inventory->SetCellFlag(slot, 0);
}

// The unique of the person's item in an inventory slot, 0 outside the slots.
SI32 SlotUnique(SI32 slot) {
    const cltPersonInfo* person = making::Person();
    // The range check guards the array index below; a missing person gives 0 as well.
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return 0;
    return person->clCharItem.clItem[slot].siUnique;
}

}  // namespace

// The loops here use one index for the base's m_clElement and for the selection's element arrays,
// so the two counts must agree.
static_assert(CNNewEnchantDlg::kElementCount == CNEnchantBaseDlg::kMaxElements);

// The ids of fire, wind and ground must directly follow ID_WATER, as the base and OnEvent both
// count the element buttons from it.
CNNewEnchantDlg::CNNewEnchantDlg()
    : CNEnchantBaseDlg({ID_ITEM, ID_MATERIAL, ID_ELEMENTS, ID_WATER, ID_START}) {}

CNNewEnchantDlg::~CNNewEnchantDlg() = default;

void CNNewEnchantDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // Events arrive through a static function, so the page is found by a cast; null or a
    // controller of another class is passed over.
    if (auto* page = dynamic_cast<CNNewEnchantDlg*>(dialog)) page->OnEvent(event, controlId);
}

CButton* CNNewEnchantDlg::GetButton(SI16 id) const {
    if (id == ID_HELP) return m_pHelp.get();
    if (id == ID_UPDATE) return m_pUpdate.get();
    return CNEnchantBaseDlg::GetButton(id);
}

// Builds the page inside parent once. A later call returns at BeginBuild and neither resets the
// page nor sends anything.
void CNNewEnchantDlg::CreatePage(CDialogController* parent) {
    if (!BeginBuild()) return;
    cltCommonLogic* c = ClientLogic();
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, kLayout, kEntry, kDialogId, parent, &Callback, 300, 340);
    MakeControls(factory);
    making::NewControl(factory, m_pHelp, this, ID_HELP, "button_WhatEnchant");
    making::NewControl(factory, m_pExplain, this, ID_EXPLAIN, "statictext_enchant");
    making::NewControl(factory, m_pUpdate, this, ID_UPDATE, "button_UpdateMaterial");
    if (c && c->uiServiceArea == ConstServiceArea_China) m_pExplain->Show(false);
    if (c && c->uiServiceArea == ConstServiceArea_Korea) {
        m_pStart->SetRect(6, 309, 106, 24, 108, 26);
        m_pUpdate->SetRect(117, 309, 63, 24, 65, 26);
    }
    // Reset has to follow the creation of the controls, because it clears the lists and enables
    // the buttons. The empty selection is sent after it, when the page holds nothing either.
    Reset();
    DialogHost().SendBody(MSG_ENCHANT_SELECT, sMsgEnchantSelect{});
    DialogHost().SendBody(MSG_ENCHANT_OPEN_ASK, sMsgMakingFlag{1});
}

bool CNNewEnchantDlg::HasItem() const {
    const sMakingSelection* selection = making::Selection();
    // Without a selection the page's copy alone decides; with one, the item must also have a slot
    // above 0.
    return m_clItem.siUnique != 0 && (!selection || selection->siEnchantItemSlot > 0);
}

// TakeItem must run first, since ElementKind reads the copy it makes. An item of kind 6 gives
// button 2, so only wind stays enabled; a kind outside 1 to 8 leaves the buttons as they are.
void CNNewEnchantDlg::SetOriginal(const cltItem& item) {
    TakeItem(item);
    const SI32 kind = ElementKind();
    if (sMakingSelection* selection = making::Selection())
        if (selection->siEnchantType % 2 == 0) selection->siEnchantType = static_cast<SI16>(kind - 1);
    switch (ButtonOfKind(kind)) {
        case 0: SelectElement(true, false, false, false); break;
        case 1: SelectElement(false, true, false, false); break;
        case 2: SelectElement(false, false, true, false); break;
        case 3: SelectElement(false, false, false, true); break;
        default: break;
    }
}

// Empties the page and the shared selection together, and enables the start and update buttons
// that LimitElementButtons may have disabled.
void CNNewEnchantDlg::Reset() {
    m_clItem.Init();
    m_clMaterial.Init();
    for (cltItem& e : m_clElement) e.Init();
    m_siItemUnique = m_siMaterialUnique = 0;
    m_siPartner = 0;
    if (sMakingSelection* selection = making::Selection()) {
        selection->clEnchantItem.Init();
        selection->clEnchantMaterial.Init();
        // The marks are cleared before the slots are set to 0, because ClearMark needs the old
        // slot numbers to find the cells.
        ClearMark(selection->siEnchantItemSlot);
        ClearMark(selection->siEnchantMaterialSlot);
        selection->siEnchantItemSlot = selection->siEnchantMaterialSlot = 0;
        for (SI32 i = 0; i < kElementCount; ++i) {
            selection->clElement[i].Init();
            ClearMark(selection->siElementSlot[i]);
            selection->siElementSlot[i] = 0;
        }
    }
    for (CListView* view : {m_pItemList.get(), m_pMaterialList.get(), m_pElementList.get()})
        if (view) view->Clear();
    SelectElement(true, true, true, true);
    if (m_pStart) m_pStart->Enable(true);
    if (m_pUpdate) m_pUpdate->Enable(true);
}

// Takes out the second item only, from selection, inventory mark, copy and list; the item to
// enchant and the elements stay.
void CNNewEnchantDlg::ClearMaterial() {
    if (sMakingSelection* selection = making::Selection()) {
        selection->clEnchantMaterial.Init();
        ClearMark(selection->siEnchantMaterialSlot);
        selection->siEnchantMaterialSlot = 0;
    }
    m_clMaterial.Init();
    m_siMaterialUnique = 0;
    if (m_pMaterialList) m_pMaterialList->RemoveItem(0);
}

// n indexes the arrays unchecked, so the caller must keep it from 0 to kElementCount - 1, as
// OnEvent does.
void CNNewEnchantDlg::ClearElement(SI32 n) {
    if (sMakingSelection* selection = making::Selection()) {
        selection->clElement[n].Init();
        ClearMark(selection->siElementSlot[n]);
        selection->siElementSlot[n] = 0;
    }
    m_clElement[n].Init();
    if (m_pElementList) m_pElementList->RemoveItem(static_cast<SI16>(n));
}

// Shows the choice by leaving only the chosen button enabled and stores its type in the selection.
// All four enabled means that no element is chosen, which is what Start tests for. With an item of
// kind 0 and only fire enabled, another call for fire enables all four and stores type 0.
void CNNewEnchantDlg::SelectElement(bool water, bool fire, bool wind, bool ground) {
    const bool flags[4] = {water, fire, wind, ground};
    sMakingSelection* selection = making::Selection();
    bool same = true;
    // A missing button makes this false, so the choice can only be taken back when all four exist.
    for (SI32 i = 0; i < 4; ++i) same = same && m_pElement[i] && m_pElement[i]->IsEnabled() == flags[i];
    if (ElementKind() == 0 && same) {
        // the chosen element pressed again: none is chosen
        for (auto& button : m_pElement)
            if (button) button->Enable(true);
        if (selection) selection->siEnchantType = 0;
        return;
    }
    for (SI32 i = 0; i < 4; ++i)
        if (m_pElement[i]) m_pElement[i]->Enable(flags[i]);
    SI32 type = 0;
    cltItemManager* items = making::Items();
    // An item of type 12 keeps its exact kind whichever button is given, while others get the odd
    // number of the button's element. With kind 4 and water, type 12 gives 4 and any other type
    // gives 3.
    if (ElementKind() != 0 && items && items->GetItemType(m_clItem.siUnique) == 12) {
        type = ElementKind();
    } else {
        static constexpr SI32 kTypeOfButton[4] = {3, 1, 5, 7};
        for (SI32 i = 0; i < 4 && type == 0; ++i)
            if (flags[i]) type = kTypeOfButton[i];
    }
    if (selection) selection->siEnchantType = static_cast<SI16>(type);
    making::ReportQuest(kElementQuestKind);
}

// Prepares the page for changing the item's element: its own button is disabled because the new
// element must differ, and start and update are blocked. For kind 3 that leaves fire, wind and
// ground to press. A kind outside 1 to 8 changes nothing.
void CNNewEnchantDlg::LimitElementButtons(SI32 kind) {
    const SI32 own = ButtonOfKind(kind);
    if (own < 0) return;
    for (SI32 i = 0; i < 4; ++i)
        if (m_pElement[i]) m_pElement[i]->Enable(i != own);
    if (m_pStart) m_pStart->Enable(false);
    if (m_pUpdate) m_pUpdate->Enable(false);
}

// Returns quietly when no STONE_CHANGE lies among the elements, so OnEvent can call it after every
// choice of an element button.
void CNNewEnchantDlg::AskChangeElement(SI32 type) {
    SI32 stoneIndex = -1;
    for (SI32 i = 0; i < kElementCount && stoneIndex < 0; ++i)
        if (m_clElement[i].siUnique == STONE_CHANGE) stoneIndex = i;
    cltCommonLogic* c = ClientLogic();
    if (stoneIndex < 0 || !GetParent() || !c) return;
    // type is the odd number of the pressed element, and the new type keeps the parity of the
    // item's kind. Pressing fire (1) gives 2 for an item of kind 4 and 1 for one of kind 3; the
    // name shown for 2 is text 5901 + 2 = 5903.
    const SI32 chosen = ElementKind() % 2 == 0 ? type + 1 : type;
    if (sMakingSelection* selection = making::Selection()) selection->siEnchantType = static_cast<SI16>(chosen);
    Text512 text;
    text.Copy(GetTxtFromMgr(7950));
    text.Replace("#enchanttype#", GetTxtFromMgr(kElementNameText + chosen));
    sMsgBox box = {};
    box.Set(GetParent(), GetTxtFromMgr(7940), text.Get(), 1, 0);
    // The box carries the item's unique in bytes 0 and 1, the stone's index in 2 and 3 and the
    // item's kind in byte 4; byte 5 stays 0. Whatever reads this data back depends on that layout.
    UI8 data[6] = {};
    const SI16 unique = m_clItem.siUnique;
    const SI16 index = static_cast<SI16>(stoneIndex);
    std::memcpy(data, &unique, 2);
    std::memcpy(data + 2, &index, 2);
    data[4] = static_cast<UI8>(ElementKind());
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// Compares its arguments with the page as it is now: if the item is another one, or the stone is
// no longer at index, nothing is sent.
void CNNewEnchantDlg::SendChangeElement(SI16 unique, SI16 index) {
    sMakingSelection* selection = making::Selection();
    if (unique != m_clItem.siUnique || unique == 0 || index < 0 || index >= kElementCount) return;
    if (m_clElement[index].siUnique != STONE_CHANGE || !selection || selection->siEnchantItemSlot <= 0) return;
    // The item already has the chosen type, so there is nothing to change.
    if (selection->siEnchantType == ElementKind()) return;
    for (SI32 i = 0; i < kElementCount; ++i) {
        const SI16 slot = selection->siElementSlot[i];
        // The message needs an inventory slot, not an index in the page. Each chosen slot is
        // looked up in the person's items, and the first that really holds a STONE_CHANGE is used.
        if (slot <= 0 || SlotUnique(slot) != STONE_CHANGE) continue;
        if (ClientLogic())
            DialogHost().SendBody(MSG_ENCHANT_CHANGEELEMENT,
                        sMsgChangeElement{unique, selection->siEnchantItemSlot, selection->siEnchantType, slot});
        return;
    }
}

// Runs its checks in order and stops at the first that fails: item, top grade, skill, chosen
// element, the other enchant window, the world setting and the materials. Nothing is sent or
// queued before all have passed.
void CNNewEnchantDlg::Start() {
    if (!HasItem()) return;
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = making::Items();
    if (!c || !items || !BelowTopGrade(*items)) return;
    if (!items->CheckEnchantSkill(m_clItem, c->pclCharTable, PLAYER_CHAR_ID)) {
        // The need is fetched here only for the skill level that the notice names.
        cltEnchantParam need;
        items->GetEnchantParam(m_clItem, &need, 0, false, false);
        char text[512];
        const SI32 type = items->GetItemType(m_clItem.siUnique);
        FormatDataText(text, sizeof text, GetTxtFromMgr(5911), {GetTxtFromMgr(SkillNameText(type)), need.siRequiredSkillLevel});
        making::NoticeText(kStartTitle, text);
        return;
    }
    bool none = true;
    // All four buttons enabled is how SelectElement leaves the page when no element is chosen.
    for (auto& button : m_pElement) none = none && button && button->IsEnabled();
    if (none) {
        making::Notice(kStartTitle, 5913);
        return;
    }
    if (DialogHost().GetDialog(DLG_NEWENCHANTOTHER)) {
        making::Notice(kStartTitle, 5914);
        return;
    }
    if (c->uiWorldSetting[kEnchantOpenSetting] == 0) {
        making::NoticeText(kStartTitle, "ENCHANT_COMMING_SOON");
        if (m_pStart) m_pStart->Enable(false);
        return;
    }
    if (m_pStart) m_pStart->Enable(true);
    if (!CheckMaterials()) return;
    sMakingSelection* selection = making::Selection();
    if (!selection) return;
    sMsgEnchantSelect select{selection->siEnchantItemSlot, selection->siEnchantMaterialSlot, {}, selection->siEnchantType};
    for (SI32 i = 0; i < kElementCount; ++i) select.siElementSlot[i] = selection->siElementSlot[i];
    // The selection goes out before the operation is queued, because PushEnchant passes on only
    // the item's unique; the slots and the enchant type travel in this message.
    DialogHost().SendBody(MSG_ENCHANT_SELECT, select);
    PushEnchant();
}

// Compares the page's material and elements with what the item needs for its next grade. The first
// shortage shows a notice and gives false; missing client logic or item manager gives false
// without one.
bool CNNewEnchantDlg::CheckMaterials() {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = making::Items();
    if (!c || !items) return false;
    SI32 anyStone = -1;
    bool unsealed = false;
    // The elements are scanned before GetEnchantParam because the presence of STONE_ANY or
    // STONE_UNSEALED is part of what it is asked.
    for (SI32 i = 0; i < kElementCount; ++i) {
        if (m_clElement[i].siUnique == STONE_ANY) anyStone = i;
        if (m_clElement[i].siUnique == STONE_UNSEALED) unsealed = true;
    }
    cltEnchantParam need;
    items->GetEnchantParam(m_clItem, &need, 0, anyStone >= 0, unsealed);
    // Unless the country switch lifts the rule, an item that IsNotEnchanted denies can only go on
    // with a STONE_UNSEALED among the elements.
    if (!c->IsCountrySwitch(Switch_EnchantNoSealing) && !unsealed && !m_clItem.IsNotEnchanted(items)) {
        making::Notice(kStartTitle, 5940);
        return false;
    }
    if (anyStone >= 0) {
        // values 4 to 7 of the need and their counts 9 to 12
        const SI32 uniques[4] = {need.siItemUnique, need.siElementUnique, need.siStoneUnique, need.siBonusUnique};
        const SI32 counts[4] = {need.siOne, need.siElementNum, need.siStoneNum, need.siBonusNum};
        for (SI32 i = 0; i < 4; ++i) {
            if (uniques[i] != STONE_ANY) continue;
            // Only the first need that asks for STONE_ANY is compared. If it wants 3 and the stack
            // holds 2, the notice names 3 and the start is refused.
            if (m_clElement[anyStone].siItemNum < counts[i]) {
                char text[512];
                FormatDataText(text, sizeof text, GetTxtFromMgr(6608), {counts[i]});
                making::NoticeText(kStartTitle, text);
                return false;
            }
            break;
        }
    }
    const SI32 grade = m_clItem.siEnchantLevel;
    bool pass = false;
    // Grade 0 needs the right material alone, while grades 1 to 9 need a fitting element stack
    // too. Any other grade leaves pass false. The test for 0 keeps an empty need from matching an
    // empty material.
    if (grade == 0) {
        pass = need.siItemUnique != 0 && need.siItemUnique == m_clMaterial.siUnique;
    } else if (grade >= 1 && grade <= 9 && need.siItemUnique != 0 && need.siElementUnique != 0 &&
               m_clMaterial.siUnique == need.siItemUnique) {
        for (const cltItem& e : m_clElement)
            pass = pass || (e.siUnique == need.siElementUnique && e.siItemNum >= need.siElementNum);
    }
    if (pass) return true;
    char text[512];
    // Both texts name the grade aimed at, so an item of grade 3 shows 4. The one with the stone's
    // name is used only when the need has an element with a name and a number above 0.
    const char* stone = need.siElementUnique > 0 ? items->GetName(need.siElementUnique) : nullptr;
    if (stone && need.siElementNum > 0)
        FormatDataText(text, sizeof text, GetTxtFromMgr(6179), {grade + 1, stone, need.siElementNum});
    else
        FormatDataText(text, sizeof text, GetTxtFromMgr(6185), {grade + 1});
    making::NoticeText(kStartTitle, text);
    return false;
}

// Asks for the item's material update, for which a STONE_UPDATE must be among the chosen elements;
// without one, or without an item, it returns with no notice.
void CNNewEnchantDlg::UpdateMaterial() {
    sMakingSelection* selection = making::Selection();
    cltItemManager* items = making::Items();
    const cltPersonInfo* person = making::Person();
    if (!selection || !items || !person || selection->siEnchantItemSlot <= 0 || m_clItem.siUnique == 0) return;
    SI16 stoneSlot = 0;
    // The stone is looked for in the person's inventory through the chosen slots, not in the
    // page's copies, and the first match ends the search.
    for (SI32 i = 0; i < kElementCount && stoneSlot == 0; ++i)
        if (selection->siElementSlot[i] > 0 && SlotUnique(selection->siElementSlot[i]) == STONE_UPDATE)
            stoneSlot = selection->siElementSlot[i];
    if (stoneSlot == 0) return;
    const SI32 itemSlot = selection->siEnchantItemSlot;
    if (itemSlot >= MAX_ITEM_PER_PERSON) return;
    // The item is likewise judged as the inventory holds it now, and its unique is taken from
    // there for the message.
    const cltItem& held = person->clCharItem.clItem[itemSlot];
    if (items->CanUpdateMaterial(held)) {
        DialogHost().SendBody(MSG_ENCHANT_UPDATEMATERIAL, sMsgUpdateMaterial{held.siUnique, itemSlot, stoneSlot});
        return;
    }
    cltCommonLogic* c = ClientLogic();
    making::Notice(kStartTitle, c && c->IsCountrySwitch(Switch_UseDayPlusRevitalize) ? 8075 : 7080);
}

// An element's stone fits the two kinds of that element, so STONE_WATER fits 3 and 4 but not 5.
// The five stones listed together fit every kind, including 0, and other items are refused.
bool CNNewEnchantDlg::StoneFits(SI32 stone, SI32 elementKind) {
    switch (stone) {
        case STONE_FIRE: return elementKind == 1 || elementKind == 2;
        case STONE_WATER: return elementKind == 3 || elementKind == 4;
        case STONE_WIND: return elementKind == 5 || elementKind == 6;
        case STONE_GROUND: return elementKind == 7 || elementKind == 8;
        case STONE_ANY:
        case STONE_UPDATE:
        case STONE_CHANGE:
        case STONE_BONUS:
        case STONE_UNSEALED: return true;
        default: return false;
    }
}

// True means that the drop was meant for one of this page's lists, even if a notice refused it;
// false leaves it to others. An accepted item is only handed on by its source slot, and no list is
// filled here.
bool CNNewEnchantDlg::OnDrop(sDragItem* item) {
    if (!making::IsInventoryDrop(item)) return false;
    const SI32 target = item->siTargetControlId;
    if (target != ID_ITEM && target != ID_MATERIAL && target != ID_ELEMENTS) return false;
    cltItemManager* items = making::Items();
    cltNewInventoryFace* inventory = making::Inventory();
    const sMakingSelection* selection = making::Selection();
    if (!items || !inventory) return true;
    const SI32 type = items->GetItemType(item->clItem.siUnique);
    if (target == ID_ITEM) {
        if (!EnchantableType(type)) making::Notice(kDropTitle, 5928);
        else inventory->AddEnchantItem(item->siSourceSlot);
        return true;
    }
    // Material and elements are judged against the item to enchant, so that one has to be in place
    // first.
    if (!HasItem()) {
        making::Notice(kDropTitle, 5929);
        return true;
    }
    if (target == ID_MATERIAL) {
        // The material must be a second item of the same unique; the slot comparison keeps the
        // item from serving as its own material.
        if (selection && item->siSourceSlot == selection->siEnchantItemSlot) making::Notice(kDropTitle, 5930);
        else if (!EnchantableType(type)) making::Notice(kDropTitle, 5928);
        else if (item->clItem.siUnique != m_clItem.siUnique) making::Notice(kDropTitle, 5931);
        else inventory->AddEnchantMaterial(item->siSourceSlot);
        return true;
    }
    if (!StoneFits(item->clItem.siUnique, ElementKind())) {
        making::Notice(kDropTitle, 5932);
        return true;
    }
    if (item->clItem.siUnique == STONE_CHANGE) {
        making::Notice(7940, 7949);
        // From here the element buttons choose the new element, and a press leads through OnEvent
        // to AskChangeElement.
        LimitElementButtons(ElementKind());
    }
    inventory->AddElement(item->siSourceSlot);
    return true;
}

// Routes control events to their actions. A right click on a list takes things out: on the item it
// resets the whole page, since material and elements depend on it, and on the other lists it
// clears just that entry, apart from a STONE_CHANGE.
void CNNewEnchantDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_ITEM:
            if (event == EVENT_LISTVIEW_RBUTTONUP) Reset();
            break;
        case ID_MATERIAL:
            if (event == EVENT_LISTVIEW_RBUTTONUP) ClearMaterial();
            break;
        case ID_ELEMENTS:
            if (event == EVENT_LISTVIEW_RBUTTONUP && m_pElementList) {
                const SI32 n = m_pElementList->GetSelectedIndex();
                if (n < 0 || n >= kElementCount) break;
                // ClearElement would leave the buttons as LimitElementButtons set them, with start
                // and update disabled, so taking out this stone resets the page.
                if (m_clElement[n].siUnique == STONE_CHANGE) Reset();
                else ClearElement(n);
            }
            break;
        case ID_WATER:
        case ID_FIRE:
        case ID_WIND:
        case ID_GROUND: {
            if (!HasItem()) break;
            const SI32 i = controlId - ID_WATER;
            // The order matters: SelectElement stores a type of its own, and AskChangeElement then
            // replaces it with the one that keeps the parity of the item's kind.
            SelectElement(i == 0, i == 1, i == 2, i == 3);
            static constexpr SI32 kTypeOfButton[4] = {3, 1, 5, 7};
            AskChangeElement(kTypeOfButton[i]);
            break;
        }
        case ID_START: Start(); break;
        case ID_HELP:
            if (event == EVENT_BUTTON_CLICKED)
                if (ClientLogic()) DialogHost().ShowHelp("enchant");
            break;
        case ID_UPDATE: UpdateMaterial(); break;
        default: break;
    }
}
