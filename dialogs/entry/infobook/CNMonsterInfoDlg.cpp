/*
 * Lists monsters in a combo box by name or by level and shows the chosen one's portrait, drops and
 * places. A choice in the box, a link handed to SetData and a call of SelectAndShow all end in
 * ShowMonster, which looks the name up in the kind table and rebuilds both lists. ListedMonster is
 * the common filter behind the combo box and the names from AutoCandidates. Clicks on list rows
 * travel through OnEvent to OpenLink, which fills a page of the second book before showing it.
 * CreateControls has to run first, because the other methods use the control pointers without
 * testing them.
 */
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NotBuilt.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/KindConstants.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltNPCGroupManager.h"
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNItemInfoDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NMonsterInfo.ddf";
constexpr const char* kLayoutWithoutFind = "NInterface/Data/DLG_NMonsterInfo_J.ddf";
constexpr const char* kDialogEntry = "dialog_nmonsterinfo";
// Sizes the array in ShowMonster, is passed to GetDropList as its limit and bounds the loop that
// reads the result, so the three change together.
constexpr SI32 kDropRows = 5;
constexpr SI32 kRadioGroup = 1;
// Upper end of the level pass in FillMonsterList and of LevelInRange; a monster of level 400
// appears in neither.
constexpr SI32 kLevelLimit = 399;

bool IsChina() { return pclClient && pclClient->uiServiceArea == ConstServiceArea_China; }

// Picks the column widths in CreateControls. Without a client the area counts as 0.
bool WideColumns() {
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    return area == ConstServiceArea_English || area == ConstServiceArea_QZTChina || area == ConstServiceArea_Europe;
}

// A kind of the table that the lists show: a monster but no war monster, of the edition's area.
const cltKindInfo* ListedMonster(const cltKindInfoSet& kinds, SI32 kind) {
    // Null means "leave this kind out", whether the kind is missing, is no monster, is a war
    // monster or belongs to another area. An area bit of 0 switches the area test off, so monsters
    // of all areas pass.
    const cltKindInfo* info = kinds.GetKindInfo(kind);
    if (!info || !info->IsAtb(ATB_MONSTER) || info->IsAtb(ATB_WARMONSTER)) return nullptr;
    const UI32 area = infobook::AreaBit();
    if (area != 0 && !info->IsServiceAreaAtb(area)) return nullptr;
    return info;
}

bool LevelInRange(SI32 level) { return level >= 1 && level <= kLevelLimit; }

void SetListLook(CListBox& list, UI8 headerStyle, UI32 gridColor) {
    list.m_siFontHeight = 12;
    list.m_siFontWidth = 0;
    list.m_siFontWeight = 0;
    list.SetBorder(true);
    list.SetBackground(true);
    list.m_uiHeaderStyle = headerStyle;
    list.m_bGrid = true;
    list.m_uiGridColor = gridColor;
}

}  // namespace

CNMonsterInfoDlg::CNMonsterInfoDlg() : CNInfoPageDlg({kIndex, kLayout, kLayoutWithoutFind, kDialogEntry}) {}

void CNMonsterInfoDlg::CreateControls(CInterfaceFactory& factory) {
    m_pSelectLabel = AddStatic(factory, ID_SELECT_LABEL, "statictext_monster_select", {10, 10, 80, 16});
    m_pMonsters = AddCombo(factory, ID_MONSTERS, "combobox_monster_select", {90, 10, 150, 17});
    // Both buttons share kRadioGroup and differ only in id, name and x position, which makes them
    // alternatives of one choice.
    auto radio = [&](SI16 id, const char* name, SI16 x) {
        return AddControl<CRadioButton>(factory, id, name, [id, x](CRadioButton& c) {
            c.Create(id, nullptr, nullptr, 0, false, 0, x, 30, 70, 16, 70, 16, kRadioGroup);
        });
    };
    m_pNameSort = radio(ID_NAME_SORT, "radiobutton_namesort", 90);
    m_pLevelSort = radio(ID_LEVEL_SORT, "radiobutton_levelsort", 170);
    m_pSearchDetail = AddButton(factory, ID_SEARCH_DETAIL, "button_search_detail", {250, 10, 60, 20});
    m_pPortrait = AddImage(factory, ID_PORTRAIT, "imagestatic_monster_portrait", {10, 50, 80, 80});
    m_pInfo = AddEdit(factory, ID_INFO, "editbox_monster_info", {100, 50, 290, 80});
    m_pItemLabel = AddStatic(factory, ID_ITEM_LABEL, "statictext_monster_item", {10, 140, 80, 16});
    m_pItems = AddList(factory, ID_ITEMS, "listbox_monster_item", {10, 160, 380, 90});
    m_pPlaceLabel = AddStatic(factory, ID_PLACE_LABEL, "statictext_regen_pos", {10, 260, 80, 16});
    m_pPlaces = AddList(factory, ID_PLACES, "listbox_regen_pos", {10, 280, 380, 90});

    // Both width sets add up to the same total, so the lists keep their overall size: the items
    // take 132+108+88+16 or 112+108+108+16, the places 125+75+128+16 or 112+88+128+16, 344 each
    // time. A change to one column needs a matching change in another.
    const bool wide = WideColumns();
    m_pItems->SetColumn(0, wide ? 132 : 112, GetTxtFromMgr(1831));
    m_pItems->SetColumn(1, 108, GetTxtFromMgr(1832));
    m_pItems->SetColumn(2, wide ? 88 : 108, GetTxtFromMgr(2362));
    m_pItems->SetColumn(3, 16, nullptr);
    SetListLook(*m_pItems, 6, InterfaceRGB(117, 172, 117));
    m_pPlaces->SetColumn(0, wide ? 125 : 112, GetTxtFromMgr(1611));
    m_pPlaces->SetColumn(1, wide ? 75 : 88, GetTxtFromMgr(2364));
    m_pPlaces->SetColumn(2, 128, GetTxtFromMgr(2365));
    m_pPlaces->SetColumn(3, 16, nullptr);
    SetListLook(*m_pPlaces, 12, InterfaceRGB(172, 117, 117));

    CreateNameSearch(factory, {ID_AUTOLIST, ID_SEARCH_EDIT, ID_ACCEPT, ID_BACK});
    m_pSearchDetail->Show(false);
    m_bActionTimer = false;  // the book drives Action
    m_uiActionInterval = 400;
    m_pNameSort->SetCheck(true, true);
    // Needs m_pMonsters, created above, and comes before the selection below, which is made only
    // if the list got a row.
    FillMonsterList();
    if (m_pMonsters->GetCount() > 0) m_pMonsters->SetCurSel(0, true);
}

// Rebuilds the combo box from nothing in the order of m_siSortMode. It returns true on each path,
// even without a kind table, when the box is left empty; m_siFillCount counts the calls.
bool CNMonsterInfoDlg::FillMonsterList() {
    m_pMonsters->Clear();
    ++m_siFillCount;
    const cltKindInfoSet* kinds = infobook::Kinds();
    if (!kinds) return true;
    if (m_siSortMode == SORT_NAME) {
        SI32 order[kKindCount];
        for (SI32 kind = 0; kind < kKindCount; ++kind) {
            order[kind] = kind;
            // Emptied first, so a kind that the filter skips keeps no name from an earlier fill;
            // an empty name is the mark for "not listed" further down.
            m_szNames[kind][0] = 0;
            const cltKindInfo* info = ListedMonster(*kinds, kind);
            // Only the name order needs this level test, since the level order below visits no
            // level outside 1 to kLevelLimit anyway.
            if (!info || (IsChina() && !LevelInRange(kinds->GetEtcValue(kind)))) continue;
            platform::CopyText(m_szNames[kind], kNameSize, info->GetName());
        }
        // Sorts the indices and leaves the names in place. With "", "Wolf" and "Bear" at kinds 0
        // to 2, order goes from 0,1,2 to 0,2,1. strcmp compares bytes, so upper and lower case
        // sort apart, and empty names gather at the front, where the next loop passes over them.
        for (SI32 i = 0; i < kKindCount; ++i)
            for (SI32 j = i + 1; j < kKindCount; ++j)
                if (std::strcmp(m_szNames[order[j]], m_szNames[order[i]]) < 0) std::swap(order[i], order[j]);
        for (SI32 i = 0; i < kKindCount; ++i)
            if (m_szNames[order[i]][0]) infobook::AddComboText(*m_pMonsters, m_szNames[order[i]]);
        return true;
    }
    // Walks the levels upward and takes the first listed kind from 10 on that has the level; the
    // break then moves on to the next level. Two monsters of level 7 thus give one row, that of
    // the lower kind, and the list has at most 399 rows.
    for (SI32 level = 1; level <= kLevelLimit; ++level)
        for (SI32 kind = 10; kind < kKindCount; ++kind) {
            const cltKindInfo* info = ListedMonster(*kinds, kind);
            if (!info || kinds->GetEtcValue(kind) != level) continue;
            char name[kNameSize];
            platform::CopyText(name, sizeof name, info->GetName());
            infobook::AddComboText(*m_pMonsters, name);
            break;
        }
    return true;
}

// Applies the same tests as the name order of FillMonsterList, but returns the names in table
// order and whatever the sort mode is. Without a kind table the result is empty.
std::vector<std::string> CNMonsterInfoDlg::AutoCandidates() const {
    std::vector<std::string> out;
    const cltKindInfoSet* kinds = infobook::Kinds();
    for (SI32 kind = 0; kinds && kind < kKindCount; ++kind) {
        const cltKindInfo* info = ListedMonster(*kinds, kind);
        if (!info || (IsChina() && !LevelInRange(kinds->GetEtcValue(kind)))) continue;
        char name[kNameSize];
        platform::CopyText(name, sizeof name, info->GetName());
        out.emplace_back(name);
    }
    return out;
}

// Kind 0 stands for "no monster": a null name or a missing table leads to it, and the portrait,
// the places and the quest report are then skipped. Both lists are still cleared, so no rows of
// the previous monster remain. The combo box selection is not touched here.
void CNMonsterInfoDlg::ShowMonster(const char* name) {
    const cltKindInfoSet* kinds = infobook::Kinds();
    const SI32 kind = kinds && name ? kinds->FindKindFromName(name) : 0;
    // the kind table keeps no description texts: the description stays empty
    NotBuilt("cltKindInfoSet::GetInfoText");
    m_pInfo->SetText("");

    char file[256] = {};
    SI32 frame = 0;
    if (kind > 0 && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait, file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }

    m_pItems->Clear();
    sKindDropListing drops[kDropRows];
    SI32 count = 0;
    if (kinds && kinds->GetDropList(kind, drops, kDropRows, count)) {
        // Bounded by the array as well as by count, so a count above kDropRows cannot lead past
        // the end.
        for (SI32 i = 0; i < count && i < kDropRows; ++i) {
            sListBoxItem row;
            row.SetText(0, drops[i].szName);
            row.SetText(1, drops[i].szCountText);
            row.SetText(2, drops[i].szRateText);
            m_pItems->AddItem(&row);
        }
    }
    m_pItems->Refresh();

    m_pPlaces->Clear();
    cltClient* c = ClientObject();
    const cltNPCGroupManager* groups = c ? MainManager<cltNPCGroupManager>() : nullptr;
    if (groups && kind > 0) {
        std::vector<sNPCGroupEntry> places(kPlaceRows);
        const SI32 n = groups->GetNPCGroupList(kind, places.data(), kPlaceRows);
        for (SI32 i = 0; i < n && i < kPlaceRows; ++i) {
            sListBoxItem row;
            for (SI32 t = 0; t < 3; ++t) {
                // Ends the text within its buffer before SetText reads it, whatever the group
                // manager wrote there.
                places[static_cast<size_t>(i)].szText[t][kNameSize - 1] = 0;
                row.SetText(static_cast<SI16>(t), places[static_cast<size_t>(i)].szText[t]);
            }
            m_pPlaces->AddItem(&row);
        }
    }
    m_pPlaces->Refresh();

    // Reported for a known monster on every showing, including one that comes through a link.
    if (kind > 0) ReportQuestCondition(QUEST_CLEAR_SEARCHMONSTERINFO, true, kind);
}

// A name that the box does not hold in its present order changes nothing, neither the selection
// nor the details. SelectByName moves the selection without calling ShowMonster itself.
void CNMonsterInfoDlg::SelectAndShow(const char* name) {
    const SI16 at = m_pMonsters->FindItem(name);
    if (at < 0) return;
    m_pMonsters->SetCurSel(at, true);
    ShowMonster(name);
}

void CNMonsterInfoDlg::SelectByName(const char* name) {
    const SI16 at = m_pMonsters->FindItem(name);
    if (at >= 0) m_pMonsters->SetCurSel(at, true);
}

// Mode 0 shows the monster even if the combo box lacks it; mode 1 also selects it and so needs it
// in the box. Other modes, a null link and a null name do nothing.
void CNMonsterInfoDlg::SetData(const sInfoPageLink* link) {
    if (!link || !link->pszName) return;
    if (link->siMode == 0) ShowMonster(link->pszName);
    else if (link->siMode == 1) SelectAndShow(link->pszName);
}

void CNMonsterInfoDlg::Action() {
    if (IsShown()) UpdateAutoMakeList();
}

// The type of the page decides how the name is handed over, with SelectByName for pages of other
// types. If the tab has no page, the second book is not brought up.
void CNMonsterInfoDlg::OpenLink(SI16 tab, const std::string& name) const {
    CNInfoPageDlg* page = SecondBookPage(tab);
    if (!page) return;
    if (auto* items = dynamic_cast<CNItemInfoDlg*>(page)) {
        items->ShowItem(name.c_str());
        items->SelectAndShow(name.c_str());
    } else if (auto* hunt = dynamic_cast<CNHuntmapInfoDlg*>(page)) {
        hunt->ShowMapByLink(name.c_str());
    } else {
        page->SelectByName(name.c_str());
    }
    ShowSecondBook(tab);
}

void CNMonsterInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    // The name search sees each event first; what it handles goes no further.
    if (OnNameSearchEvent(event, controlId)) return;
    // Row links work only from the main book. A page that itself sits in the second book ignores
    // row clicks and so does not replace its own book's page.
    const bool mainBook = GetBook() && !IsInSecondBook();
    switch (controlId) {
        // the book owns its pages for its whole life and deletes them with itself: a page's own
        // close only closes it, so that the book never holds a deleted page
        case 0: ClosePage(); return;
        case ID_MONSTERS: {
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED || m_pMonsters->m_siSelected < 0) return;
            char name[128];
            const char* text = m_pMonsters->GetItemText(m_pMonsters->m_siSelected);
            platform::CopyText(name, sizeof name, text ? text : "");
            ShowMonster(name);
            return;
        }
        case ID_NAME_SORT:
        case ID_LEVEL_SORT: {
            if (event != EVENT_RADIOBUTTON_CHANGED) return;
            const SI32 mode = controlId == ID_NAME_SORT ? SORT_NAME : SORT_LEVEL;
            const CRadioButton* button = controlId == ID_NAME_SORT ? m_pNameSort : m_pLevelSort;
            // Acts only on the button that is now checked, and only if the order really changes,
            // so the list is not rebuilt for nothing.
            if (!button->IsChecked() || m_siSortMode == mode) return;
            m_siSortMode = mode;
            FillMonsterList();
            return;
        }
        case ID_ITEMS: {
            if (event != EVENT_LISTBOX_SELECTION || !mainBook) return;
            SI16 row = -1, column = -1;
            m_pItems->GetSelectedIndex(&row, &column);
            // A click on any of the three text columns counts, but the narrow column 3 does not;
            // the item name is always read from column 0.
            if (row < 0 || column < 0 || column > 2) return;
            const char* text = m_pItems->GetText(row, 0);
            if (text && text[0]) OpenLink(CNInfoParentDlg::TAB_ITEM, text);
            return;
        }
        case ID_PLACES: {
            if (event != EVENT_LISTBOX_SELECTION || !mainBook) return;
            SI16 row = -1, column = -1;
            m_pPlaces->GetSelectedIndex(&row, &column);
            if (row < 0 || column != 0) return;
            const char* text = m_pPlaces->GetText(row, 0);
            cltClient* c = ClientObject();
            const cltMapManager* maps = c ? MainManager<cltMapManager>() : nullptr;
            // A place with the name of map 0 opens no page. Without a map manager there is nothing
            // to compare with, and the link opens for any text.
            const char* field = maps ? maps->GetMapName(0) : nullptr;
            if (!text || (field && std::strcmp(text, field) == 0)) return;
            OpenLink(CNInfoParentDlg::TAB_HUNT, text);
            return;
        }
        default: return;
    }
}
