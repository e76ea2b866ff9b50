/*
 * Shows one item at a time: its picture and texts, the materials it is made from, the monsters
 * that drop it and the products that use it. A choice in the type box fills the name box, and a
 * choice there leads to ShowItem, which looks the item up by name and fills the page. m_siRefresh
 * ties the steps together: opening and selecting set it, ShowItem rebuilds the lists while it is
 * set, and Action clears it, after which the timer renews the texts and leaves the lists alone. A
 * click in a list opens the entry in the second book.
 */
#include "dialogs/entry/infobook/CNItemInfoDlg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NItemInfo.ddf";
constexpr const char* kLayoutWithoutFind = "NInterface/Data/DLG_NItemInfo_J.ddf";
constexpr const char* kDialogEntry = "dialog_ITEMINFO";
// Bytes of each text buffer in ShowItem, terminator included.
constexpr SI32 kTextSize = 1024;
constexpr SI32 kMaterialRows = 100;
// The information word's bit of the items the lists show.
constexpr UI32 kInfoListed = 0x8;
constexpr SI16 kQuestFrame = 72;
constexpr SI16 kMaterialIcon = 0;
// Frames of the icon in a material's row, chosen in FillMaterials by comparing the held count with
// the needed one.
constexpr SI16 kFrameNoneHeld = 10;
constexpr SI16 kFrameFewerHeld = 8;
constexpr SI16 kFrameEnoughHeld = 9;
// The picture's offset from the page's corner; without the find switch it sits 107 - 83 = 24
// pixels higher.
constexpr SI32 kPictureX = 27;
constexpr SI32 kPictureY = 107;
constexpr SI32 kPictureYWithoutFind = 83;

enum : SI32 {
    TEXT_MAKE_RATE = 1228,
    TEXT_NO_MATERIALS = 1229,
    TEXT_CANNOT_MAKE = 1230,
};

// Null when there is no player or the player has no person. Callers then count held items as 0 and
// pass null for the skills and items.
const cltPersonInfo* PlayerPerson() {
    const cltCharClient* me = infobook::Player();
    return me ? me->GetPersonInfo() : nullptr;
}

// Whether a quest with the condition is going and its first parameter is the value.
bool QuestGoingOn(SI32 condition, SI32 value) {
    const cltCharClient* me = infobook::Player();
    if (!me || !me->GetPersonInfo()) return false;
    cltQuestGoing going;
    // The parameter is read only after the query has answered yes, since && stops before it
    // otherwise.
    return MainService<cltQuestQueries>().IsQuestGoing(me->GetId(), condition, &going) && going.siPara1 == value;
}

// One trailing CR LF off a text longer than two bytes.
void DropTrailingLine(char* text) {
    // Cutting at the CR removes both bytes: ab with CR LF has length 4 and gets its terminator at
    // 2. A text of nothing but CR LF stays as it is.
    const size_t n = std::strlen(text);
    if (n > 2 && text[n - 2] == '\r' && text[n - 1] == '\n') text[n - 2] = 0;
}

void AppendText(char* out, size_t size, const char* text) {
    // The buffer must already be terminated. The test asks for room for one more character and the
    // terminator, so with size 1024 a text of 1023 bytes is left alone; a null text adds nothing.
    const size_t used = std::strlen(out);
    if (text && used + 1 < size) platform::CopyText(out + used, size - used, text);
}

}  // namespace

// The layout's warp message number keeps its default 0, so this page has no warp confirmation.
CNItemInfoDlg::CNItemInfoDlg() : CNInfoPageDlg({kIndex, kLayout, kLayoutWithoutFind, kDialogEntry}) {}

void CNItemInfoDlg::CreateControls(CInterfaceFactory& factory) {
    // These members only borrow the controls: AddControl keeps them in the base, which frees them
    // with the page. The places in braces serve a control that the layout lacks.
    m_pType = AddCombo(factory, ID_TYPE, "combobox_TYPE", {10, 10, 150, 17});
    m_pName = AddCombo(factory, ID_NAME, "combobox_NAME", {170, 10, 150, 17});
    // Looks for statictext_NONAME1 to statictext_NONAME7. Labels made in code stand 18 pixels
    // apart, so the last is at y 40 + 6 * 18 = 148.
    for (SI32 i = 0; i < 7; ++i) {
        const std::string name = "statictext_NONAME" + std::to_string(i + 1);
        m_pLabels[i] = AddStatic(factory, static_cast<SI16>(ID_LABEL1 + i), name.c_str(),
                                 {10, static_cast<SI16>(40 + i * 18), 80, 16});
    }
    m_pDescription = AddEdit(factory, ID_DESCRIPTION, "editbox_NONAME1", {120, 40, 270, 60});
    m_pExplain = AddEdit(factory, ID_EXPLAIN, "editbox_NONAME2", {120, 104, 270, 60});
    m_pRequirements = AddEdit(factory, ID_REQUIREMENTS, "editbox_NONAME3", {120, 168, 270, 60});
    m_pMaterials = AddList(factory, ID_MATERIALS, "listbox_NONAME1", {10, 232, 190, 70});
    m_pMonsters = AddList(factory, ID_MONSTERS, "listbox_NONAME2", {10, 306, 190, 70});
    m_pProducts = AddList(factory, ID_PRODUCTS, "listbox_NONAME3", {10, 380, 190, 70});
    m_pPictureFrame = AddImage(factory, ID_PICTURE_FRAME, "imagestatic_NONAME1", {20, 100, 60, 60});
    m_pInfoButton = AddButton(factory, ID_INFO_BUTTON, "button_NONAME1", {210, 410, 80, 20});
    m_pPropertyButton = AddButton(factory, ID_PROPERTY_BUTTON, "button_NONAME2", {300, 410, 80, 20});

    // The columns must match what FillMaterials writes: name, needed count, held count. The last
    // column of each of the three lists has no title, and the fill code puts no text in it.
    m_pMaterials->SetColumn(0, 104, GetTxtFromMgr(3288));
    m_pMaterials->SetColumn(1, 36, GetTxtFromMgr(3289));
    m_pMaterials->SetColumn(2, 36, GetTxtFromMgr(3290));
    m_pMaterials->SetColumn(3, 16, nullptr);
    m_pMonsters->SetColumn(0, 89, GetTxtFromMgr(3291));
    m_pMonsters->SetColumn(1, 68, GetTxtFromMgr(3292));
    m_pMonsters->SetColumn(2, 16, nullptr);
    m_pProducts->SetColumn(0, 104, GetTxtFromMgr(3293));
    m_pProducts->SetColumn(1, 40, GetTxtFromMgr(3294));
    m_pProducts->SetColumn(2, 16, nullptr);
    for (CListBox* l : {m_pMaterials, m_pMonsters, m_pProducts}) {
        l->SetBorder(true);
        l->SetBackground(true);
    }
    m_pMonsters->m_uiHeaderStyle = 12;
    m_pMonsters->m_bGrid = true;
    m_pMonsters->m_uiGridColor = InterfaceRGB(172, 117, 117);
    m_pProducts->m_uiHeaderStyle = 6;
    m_pProducts->m_bGrid = true;
    m_pProducts->m_uiGridColor = InterfaceRGB(117, 172, 117);

    // The order matters from here: the types first, then a selection in each box, then the item of
    // the resulting name. The argument true keeps the quest types in the box.
    FillTypeList(true);
    m_pType->SetCurSel(0, true);
    m_pName->SetCurSel(0, true);
    m_pInfoButton->Show(false);
    // Without the flag ShowItem would fill the texts and leave all three lists empty.
    m_siRefresh = 1;
    ShowItem(m_pName->GetItemText(m_siCurrentName));
    // GetAutoList answers null until this call, and after it too when the find switch is off, so
    // code that uses the list tests HasNameSearch first.
    CreateNameSearch(factory, {ID_AUTOLIST, ID_SEARCH_EDIT, ID_ACCEPT, ID_BACK});
    m_bActionTimer = true;
    m_uiActionInterval = kOwnInterval;
}

void CNItemInfoDlg::OpenPage() {
    m_bActionTimer = true;
    m_uiActionInterval = kOpenInterval;
    ReportQuestCondition(QUEST_CLEAR_ITEMINFODLG, false, 0);
    // Makes the next Action read the materials again, so held counts that changed while the page
    // was closed come out right.
    m_siRefresh = 1;
    if (!IsShown()) Show(true);
}

// Stops the page's own timer as well as hiding the page; OpenPage starts it again.
void CNItemInfoDlg::ClosePage() {
    m_bActionTimer = false;
    Show(false);
}

// The type box leaves some types out, so its rows and the type numbers drift apart, and
// m_siTypePos keeps the type of each row. If types 0 and 2 are listed and 1 is hidden, row 1
// stands for type 2. The box and the count are therefore reset together.
void CNItemInfoDlg::FillTypeList(bool all) {
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return;
    m_pType->Clear();
    m_siTypeEntries = 0;
    for (SI32 type = 0; type < kTypeCount; ++type) {
        const cltItemType* info = items->GetItemTypeInfo(type);
        if (!info) continue;
        if (!all && info->IsAtb(ITEMATB_QUEST)) continue;
        if (info->IsAtb(ITEMATB_HIDELIST)) continue;
        if (m_siTypeEntries >= kTypeCount) break;
        infobook::AddComboText(*m_pType, info->GetName());
        m_siTypePos[m_siTypeEntries++] = type;
    }
}

// Only adds rows, so callers clear the name box first. An unknown type adds nothing.
void CNItemInfoDlg::FillNameList(SI32 typeIndex) {
    const cltItemManager* items = MainManager<cltItemManager>();
    const cltItemType* type = items ? items->GetItemTypeInfo(typeIndex) : nullptr;
    if (!type) return;
    // The type goes to its name and back to a number, so if two types share a name, the items come
    // from the one this lookup answers.
    const SI32 resolved = items->FindItemTypeFromName(type->GetName());
    if (resolved < 0) return;
    for (const cltItemInfo* info : items->pclItemInfo)
        if (info && info->siType == resolved && (info->uiAtb & kInfoListed)) infobook::AddComboText(*m_pName, info->GetName());
}

// Applies the same listing bit as the name box but goes through the items of every type, in the
// order of the item table.
std::vector<std::string> CNItemInfoDlg::AutoCandidates() const {
    std::vector<std::string> out;
    if (const cltItemManager* items = MainManager<cltItemManager>())
        for (const cltItemInfo* info : items->pclItemInfo)
            if (info && (info->uiAtb & kInfoListed)) out.emplace_back(info->GetName());
    return out;
}

// Adds rows without clearing, so a caller that skips the Clear gets them twice. At most 100 rows
// are taken, and when the row query fails the list stays as the caller left it.
void CNItemInfoDlg::FillMaterials(SI32 unique) {
    const cltItemManager* items = MainManager<cltItemManager>();
    if (!items) return;
    cltMakeMaterialRow rows[kMaterialRows];
    SI32 count = 0;
    if (!GetMakeMaterialRows(items, unique, rows, kMaterialRows, &count)) return;
    const cltPersonInfo* person = PlayerPerson();
    for (SI32 i = 0; i < count; ++i) {
        const cltMakeMaterialRow& r = rows[i];
        sListBoxItem row;
        row.SetText(0, r.szName);
        row.SetText(1, r.szCount);
        // A row with number 0 stands for no single item, so it shows neither a held count nor an
        // icon. A row whose name contains === still gets the count but no icon.
        if (r.siUnique != 0) {
            const SI32 held = person ? person->clCharItem.GetItemNum(r.siUnique) : 0;
            char number[16];
            std::snprintf(number, sizeof number, "%d", static_cast<int>(held));
            row.SetText(2, number);
            if (!std::strstr(r.szName, "===")) {
                const SI32 need = std::atoi(r.szCount);
                row.siImageKind[0] = kMaterialIcon;
                // With 5 needed, 0 held gives frame 10, 3 held gives frame 8 and 5 held gives
                // frame 9. The zero test comes first, so a needed count of 0, which atoi also
                // gives for text without a number, still shows frame 10 when nothing is held.
                row.siImageFrame[0] = held <= 0 ? kFrameNoneHeld : held < need ? kFrameFewerHeld : kFrameEnoughHeld;
            }
        }
        m_pMaterials->AddItem(&row);
    }
}

// Fills the page for the item of this name; a null name, as from an empty selection, changes
// nothing. It reads m_siRefresh but never resets it, so calls before the next Action rebuild the
// lists each time.
void CNItemInfoDlg::ShowItem(const char* name) {
    if (!name) return;
    // Clearing hangs on the same flag as filling further down, so a repeated call neither doubles
    // the rows nor empties lists it will not fill again.
    if (m_siRefresh) {
        m_pMaterials->Clear();
        m_pMonsters->Clear();
        m_pProducts->Clear();
    }
    cltItemManager* items = MainManager<cltItemManager>();
    const SI32 unique = items ? items->FindUniqueFromName(name) : 0;
    // An unknown name ends here: lists cleared above stay empty, while the picture, the texts and
    // m_siShownUnique remain those of the last item.
    if (unique == 0) return;
    SI32 file = 0, frame = -1;
    // The answers go into locals first, so a failed lookup leaves the current picture in place.
    if (!items->GetItemGImgNum(unique, file, frame)) return;
    m_siPictureFile = file;
    m_siPictureFrame = frame;
    m_siShownUnique = unique;
    const cltPersonInfo* person = PlayerPerson();
    const bool materials = items->HasMaterial(unique);

    char text[kTextSize] = {};
    const cltItemInfo* info = items->GetItemInfo(unique);
    if (info && info->siExplainTextNum != 0) {
        AppendText(text, sizeof text, GetTxtFromMgr(info->siExplainTextNum));
        AppendText(text, sizeof text, "\r\n");
    }
    char line[kTextSize] = {};
    // One of three lines ends the description: the item is not of the kind that can be made, it
    // has no materials, or it has a rate. The order counts, because the rate is asked only for an
    // item that passed both tests.
    if (!(items->GetItemAtb(unique) & ITEMATB_OBJECT)) {
        platform::CopyText(line, sizeof line, GetTxtFromMgr(TEXT_CANNOT_MAKE));
    } else if (!materials) {
        platform::CopyText(line, sizeof line, GetTxtFromMgr(TEXT_NO_MATERIALS));
    } else {
        SI32 levels = 0;
        const SI32 rate = items->GetMakeRate(unique, pclClient ? pclClient->pclCharTable : nullptr, 1, &levels);
        // The two percent signs are passed as character values after the rate. If formatting
        // fails, the line is emptied so that no half-built text is appended.
        if (!FormatDataText(line, sizeof line, GetTxtFromMgr(TEXT_MAKE_RATE), {rate, '%', '%'})) line[0] = 0;
    }
    AppendText(text, sizeof text, line);
    m_pDescription->SetText(text);

    char explain[kTextSize] = {};
    // Crystals have an explanation call of their own; other types share the general one. Both
    // write into the same buffer, and one trailing line end is cut off before it is shown.
    const bool explained = items->GetItemType(unique) == ITEMTYPE_CRYSTAL
                               ? items->GetCrystalExplain(unique, std::span<char>(explain, sizeof explain))
                               : GetExplainByUnique(items, unique, std::span<char>(explain, sizeof explain)) != 0;
    if (explained) {
        DropTrailingLine(explain);
        m_pExplain->SetText(explain);
    }

    if (materials) {
        char cond[kTextSize] = {};
        // Skills and items come from the player's person, so this text can change while the page
        // is open; Action calls ShowItem again at each step and picks that up.
        if (items->GetMakeInfoText(unique, person ? &person->clCharSkill : nullptr,
                                   person ? &person->clCharItem : nullptr, cond, sizeof cond)) {
            DropTrailingLine(cond);
            m_pRequirements->SetText(cond);
        }
    } else {
        m_pRequirements->SetText(GetTxtFromMgr(TEXT_NO_MATERIALS));
    }

    if (m_siRefresh) {
        FillMaterials(unique);
        m_pMaterials->Refresh();
    }
    // count goes in as the room in the array and comes back as the number of rows to add.
    if (m_siRefresh == 1) {
        if (const auto* kinds = MainManager<cltKindInfoSet>()) {
            sKindDropListing drops[kListRows];
            SI32 count = kListRows;
            if (kinds->GetDroppingKinds(unique, drops, count))
                for (SI32 i = 0; i < count; ++i) infobook::AddRow(*m_pMonsters, drops[i].szName, drops[i].szCountText);
        }
        cltItemUsedInRow products[kListRows];
        SI32 count = kListRows;
        if (items->GetUsedInList(unique, products, count))
            for (SI32 i = 0; i < count; ++i) infobook::AddRow(*m_pProducts, products[i].szName, products[i].szCount);
    }
    m_pMonsters->Refresh();
    m_pProducts->Refresh();
    // Looking at the item is itself a quest condition, reported at each call, but only for a quest
    // whose first parameter is this item's number.
    ReportQuestCondition(QUEST_CLEAR_ITEMINFO, true, unique);
}

// Sets both boxes, the two current fields and the name list itself, so its result does not depend
// on the boxes' selection events. The page is shown even when the name turns out to be unknown.
void CNItemInfoDlg::SelectAndShow(const char* name) {
    if (!name) return;
    if (!IsShown()) Show(true);
    cltItemManager* items = MainManager<cltItemManager>();
    const SI32 unique = items ? items->FindUniqueFromName(name) : 0;
    // Item numbers run from 1 to 29999 here and need a record; with anything else the boxes and
    // the displayed item stay as they were.
    if (unique < 1 || unique > 29999 || !items->GetItemInfo(unique)) return;
    const cltItemType* type = items->GetItemTypeInfo(items->GetItemType(unique));
    if (!type) return;
    m_pType->SetCurSel(m_pType->FindItem(type->GetName()), true);
    m_siCurrentType = GetTypeOfEntry(m_pType->m_siSelected);
    const SI32 resolved = items->FindItemTypeFromName(type->GetName());
    if (resolved >= 0) {
        // FillNameList only adds, so the names of the previous type have to go first.
        m_pName->Clear();
        FillNameList(resolved);
    }
    m_pName->SetCurSel(m_pName->FindItem(name), true);
    m_siCurrentName = m_pName->m_siSelected;
    ShowItem(name);
}

// Moves the two selections only and leaves the display to their events in OnEvent. The type goes
// first because its event refills the name box, and FindItem can find the name only among the
// items of the right type.
void CNItemInfoDlg::SelectByName(const char* name) {
    cltItemManager* items = MainManager<cltItemManager>();
    const SI32 unique = items && name ? items->FindUniqueFromName(name) : 0;
    const cltItemType* type = unique ? items->GetItemTypeInfo(items->GetItemType(unique)) : nullptr;
    if (!type) return;
    m_pType->SetCurSel(m_pType->FindItem(type->GetName()), true);
    m_pName->SetCurSel(m_pName->FindItem(name), true);
}

// Opens the row's entry in the second book. The name is taken from column 0 whichever column was
// clicked, and lastColumn sets which clicks count: with 2 for the materials, a click in their
// untitled column 3 does nothing.
void CNItemInfoDlg::OpenLink(CListBox* list, SI16 tab, SI16 lastColumn) {
    if (IsInSecondBook()) return;
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    if (row < 0 || column < 0 || column > lastColumn) return;
    const char* text = list->GetText(row, 0);
    if (!text || !text[0]) return;
    const std::string name = text;  // the list may change under the link
    CNInfoPageDlg* page = SecondBookPage(tab);
    if (!page) return;
    if (tab == CNInfoParentDlg::TAB_ITEM) {
        if (auto* itemPage = dynamic_cast<CNItemInfoDlg*>(page)) {
            itemPage->ShowItem(name.c_str());
            itemPage->SelectAndShow(name.c_str());
        }
    } else {
        // The link points into the local string, so it is good only during this call.
        const sInfoPageLink link{name.c_str(), 1};
        page->SetData(&link);
    }
    // Comes last, so the page is filled before its book is shown.
    ShowSecondBook(tab);
}

void CNItemInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    // The search controls get the event first; whatever they take never reaches the switch.
    if (OnNameSearchEvent(event, controlId)) return;
    switch (controlId) {
        case 0:
            // The auto-complete list is hidden explicitly along with the page; it exists only with
            // the name search.
            if (HasNameSearch()) GetAutoList()->Show(false);
            m_bActionTimer = false;
            Show(false);
            return;
        case ID_TYPE: {
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
            m_siCurrentType = GetTypeOfEntry(m_pType->m_siSelected);
            // The names are cleared even when no type is selected, so the box does not keep items
            // of the former type.
            m_pName->Clear();
            if (m_siCurrentType != -1) FillNameList(m_siCurrentType);
            m_siRefresh = 1;
            ShowItem(m_pName->GetItemText(m_siCurrentName));
            return;
        }
        case ID_NAME:
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
            m_siCurrentName = m_pName->m_siSelected;
            // With nothing selected the page keeps the item it shows. Otherwise the flag must be
            // set before ShowItem, or the lists would still belong to the previous item.
            if (m_siCurrentName != -1) {
                m_siRefresh = 1;
                ShowItem(m_pName->GetItemText(m_siCurrentName));
            }
            return;
        case ID_MATERIALS:
            if (event == EVENT_LISTBOX_SELECTION) OpenLink(m_pMaterials, CNInfoParentDlg::TAB_ITEM, 2);
            return;
        case ID_MONSTERS:
            if (event == EVENT_LISTBOX_SELECTION) OpenLink(m_pMonsters, CNInfoParentDlg::TAB_MONSTER, 5);
            return;
        case ID_PRODUCTS:
            if (event == EVENT_LISTBOX_SELECTION) OpenLink(m_pProducts, CNInfoParentDlg::TAB_ITEM, 1);
            return;
        case ID_INFO_BUTTON:
            // m_siShownUnique is the item last shown in full, and the report goes out only if the
            // going quest asks for that one.
            if (event == EVENT_BUTTON_CLICKED) ReportQuestCondition(QUEST_CLEAR_CLICKITEMINFO, true, m_siShownUnique);
            return;
        case ID_PROPERTY_BUTTON:
            if (event == EVENT_BUTTON_CLICKED)
                ReportQuestCondition(QUEST_CLEAR_CLICKITEMPROPERTY, true, m_siShownUnique);
            return;
        default: return;
    }
}

void CNItemInfoDlg::Action() {
    // the page's own timer runs in a closed book too: nothing is looked at there
    if (const CNInfoParentDlg* book = GetBook(); book && !book->IsShown()) return;
    // While a quest asks for a click on this very item, the matching text box gets the quest frame
    // and its button appears; in later steps both go back once the quest no longer asks.
    const bool info = QuestGoingOn(QUEST_CLEAR_CLICKITEMINFO, m_siShownUnique);
    m_pRequirements->m_siImageFrame = info ? kQuestFrame : 0;
    m_pInfoButton->Show(info);
    const bool property = QuestGoingOn(QUEST_CLEAR_CLICKITEMPROPERTY, m_siShownUnique);
    m_pExplain->m_siImageFrame = property ? kQuestFrame : 0;
    m_pPropertyButton->Show(property);

    const SI16 selected = m_pName->m_siSelected;
    // Without a selected name neither the item nor the auto-complete list is updated in this step.
    if (selected == -1) return;
    const char* name = m_pName->GetItemText(selected);
    if (m_siRefresh) {
        // Reset before ShowItem runs below, so only the materials with their held counts are
        // rebuilt here; the monster and product lists keep their rows.
        m_siRefresh = 0;
        m_pMaterials->Clear();
        cltItemManager* items = MainManager<cltItemManager>();
        const SI32 unique = items && name ? items->FindUniqueFromName(name) : 0;
        if (unique) FillMaterials(unique);
        m_pMaterials->Refresh();
    }
    ShowItem(name);
    if (IsShown()) UpdateAutoMakeList();
}

// Gives the picture's place as the page's position plus the caller's offset plus the fixed one: a
// page at 10, 20 drawn with offset 100, 50 puts it at 137, 177, or at 137, 153 without the find
// switch. It answers false while the auto-complete list is open and before any item has given a
// frame. Either pointer may be null.
bool CNItemInfoDlg::GetPicturePlace(SI16 x, SI16 y, SI32* px, SI32* py) const {
    const bool find = FindSwitchOn();
    if (find && HasNameSearch() && GetAutoList()->IsShown()) return false;
    if (m_siPictureFrame < 0) return false;
    if (px) *px = m_siX + x + kPictureX;
    if (py) *py = m_siY + y + (find ? kPictureY : kPictureYWithoutFind);
    return true;
}

void CNItemInfoDlg::DrawFront(SI16 x, SI16 y) {
    SI32 px = 0, py = 0;
    if (!GetPicturePlace(x, y, &px, &py) || !pclClient) return;
    // The sprite is fetched by its file number at each draw, and a null one draws nothing.
    if (CSprFile* spr = pclClient->GetGlobalSpr(m_siPictureFile)) g_Graphics.PutSpr(spr, px, py, m_siPictureFrame, false);
}
