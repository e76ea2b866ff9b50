/*
 * Turns the rows of the area file into two lists that share one index, the combo box items and
 * m_areaKeys, and works out the rest of the page from that index. A picked area's key selects the
 * maps whose parent map equals it, and a picked map name is looked up again by number to fill the
 * monsters, the text and the picture frame. OnEvent drives these steps after CreateControls has
 * made the controls, and m_siMode tells DrawBack which of the two sprites to paint. Warp and the
 * monster links only choose a target here; the base class asks the question and reaches the second
 * book.
 */
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NLog.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/systems/cltNPCGroupManager.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
#include "dialogs/entry/infobook/CNMonsterInfoDlg.h"
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NHuntmapInfo/DLG_HuntmapInfo.ddf";
constexpr const char* kLayoutWithoutFind = "NInterface/Data/NHuntmapInfo/DLG_HuntmapInfo_J.ddf";
constexpr const char* kDialogEntry = "dialog_HuntmapInfo";
constexpr UI32 kOwnInterval = 400;
constexpr SI32 kMapNameSize = 256;
constexpr SI32 kMapTextSize = 1024;
constexpr SI32 kAreaTextSize = 128;
constexpr SI32 kCodeSize = 256;

// Numbers for GetTxtFromMgr. ShowMap formats 3333 with the area name alone and 3334 with the area
// name and a level, so a changed text has to fit the arguments passed there.
enum : SI32 {
    TEXT_MONSTER_COLUMN = 3299,
    TEXT_LEVEL_COLUMN = 3300,
    TEXT_MAP_COLUMN = 3301,
    TEXT_ENTRANCE_ONLY = 3229,
    TEXT_MAP_AREA = 3333,
    TEXT_MAP_AREA_LEVEL = 3334,
    TEXT_FREE_TITLE = 3189,
    TEXT_FREE_QUESTION = 3760,
    TEXT_WARP_TITLE = 3326,
    TEXT_NO_TICKET = 3756,
    TEXT_WARP_QUESTION = 3332,
};

}  // namespace

// Hands the base class the layout names and the message number of the warp question; RetMsgBox
// compares an answer with that number. No control of the layout exists until Create calls
// CreateControls.
CNHuntmapInfoDlg::CNHuntmapInfoDlg()
    : CNInfoPageDlg({kIndex, kLayout, kLayoutWithoutFind, kDialogEntry, CNInfoParentDlg::MSG_HUNT_WARP}) {}

// Runs once the dialog itself exists. The order matters: the controls come first, then the areas,
// then the maps of the selected area, because each step reads what the one before it stored.
void CNHuntmapInfoDlg::CreateControls(CInterfaceFactory& factory) {
    m_pLabel1 = AddStatic(factory, ID_LABEL1, "statictext_NONAME1", {10, 10, 120, 16});
    m_pLabel3 = AddStatic(factory, ID_LABEL3, "statictext_NONAME3", {10, 60, 120, 16});
    m_pWarp = AddButton(factory, ID_WARP, "button_NONAME1", {320, 10, 60, 20});
    m_pMonsters = AddList(factory, ID_MONSTERS, "listbox_NONAME2", {10, 300, 380, 120});
    m_pMaps = AddList(factory, ID_MAPS, "listbox_NONAME1", {10, 80, 160, 120});
    m_pAreas = AddCombo(factory, ID_AREAS, "combobox_NONAME1", {130, 10, 150, 17});
    m_pMapText = AddEdit(factory, ID_MAP_TEXT, "editbox_NONAME1", {180, 80, 210, 120});
    m_pMapText->m_siFontHeight = 12;
    m_pMapText->m_siFontWidth = 0;
    m_pMapText->m_siFontWeight = 0;
    m_pMapText->SetReadOnly(true);

    m_pMonsters->SetColumn(0, 173, GetTxtFromMgr(TEXT_MONSTER_COLUMN));
    m_pMonsters->SetColumn(1, 173, GetTxtFromMgr(TEXT_LEVEL_COLUMN));
    m_pMonsters->SetColumn(2, 108, nullptr);
    m_pMaps->SetColumn(0, 147, GetTxtFromMgr(TEXT_MAP_COLUMN));
    for (CListBox* l : {m_pMonsters, m_pMaps}) {
        l->SetBorder(true);
        l->SetBackground(true);
    }

    LoadAreas();
    if (m_pAreas->GetCount() > 0) m_pAreas->SetCurSel(0, true);
    m_siSelectedArea = m_pAreas->m_siSelected;
    // The name is null without a selected area, for example when the area file could not be read.
    // FillMapList then returns at once and the map list stays empty.
    const char* areaName = m_siSelectedArea >= 0 ? m_pAreas->GetItemText(static_cast<SI16>(m_siSelectedArea)) : nullptr;
    FillMapList(m_siSelectedArea, areaName);
    m_siMode = MODE_AREA;
    m_siSelectedMapRow = 0;
    // ShowMap runs here for the picture frame it stores; the text and monsters it also fills are
    // blanked again below, so the page starts on the area view with no map details.
    if (m_pMaps->GetRowCount() > 0) ShowMap(m_pMaps->GetText(0, 0));
    CreateNameSearch(factory, {ID_AUTOLIST, ID_SEARCH_EDIT, ID_ACCEPT, ID_BACK});
    m_bActionTimer = true;
    m_uiActionInterval = kOwnInterval;
    m_pMapText->SetText("");
    m_pMonsters->Clear();
    m_pMonsters->Refresh();
    // The page starts hidden, so it holds no sprites. OpenPage loads both and ClosePage frees them
    // again.
    g_Graphics.FreeSpr(&m_clGateway);
    g_Graphics.FreeSpr(&m_clPicture);
    Show(false);
}

// Reads the whole file into rows, including those whose map code is unknown, and leaves the
// filtering to the caller. The rows vector is emptied first, so after a failure it holds nothing
// from an earlier call.
bool CNHuntmapInfoDlg::ReadAreaRows(std::vector<sAreaRow>& rows) const {
    rows.clear();
    SI32 text = 0, key = 0;
    char code[kCodeSize] = {};
    // The table writes each row straight into these three locals, so they must outlive the reading
    // loop, and the sizes given here must match them.
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &text, 4},
                                       {TEXTTABLE_TEXT, code, sizeof code},
                                       {TEXTTABLE_INT32, &key, 4},
                                       {TEXTTABLE_END, nullptr, 0}};
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(kAreaFile) : table.LoadFile(kAreaFile))) {
        // once per page: the auto-complete step reads the file again at every new text
        if (!m_bAreaFileReported) ReportError("Not LoadFromFile HuntmapInfo", "Error");
        m_bAreaFileReported = true;
        return false;
    }
    table.SetColumns(columns);
    cltCommonLogic* c = ClientLogic();
    const cltNameValueTable* names = c ? MainManager<cltNameValueTable>(c) : nullptr;
    while (!table.IsEnd()) {
        // Cleared before each row, so a cell that is not filled cannot carry over the value of the
        // row before.
        text = 0, key = 0, code[0] = 0;
        if (!table.ReadRow()) continue;
        SI32 map = 0;
        // Only whether the code is found matters; the map number it resolves to is dropped. The
        // number used later is the row's own key.
        const bool resolved = code[0] && names && names->Find(code, &map);
        rows.push_back({text, resolved, key});
    }
    return true;
}

// Rebuilds the combo box and m_areaKeys together. Both get exactly one entry per accepted row, so
// a combo index is also an index into the keys; adding to one without the other would list the
// wrong maps.
bool CNHuntmapInfoDlg::LoadAreas() {
    m_areaKeys.clear();
    m_pAreas->Clear();
    std::vector<sAreaRow> rows;
    if (!ReadAreaRows(rows)) return false;
    for (const sAreaRow& row : rows) {
        // Skipped rows take no index. If the second of three rows does not resolve, the third
        // becomes area 1, not area 2.
        if (!row.bResolved || static_cast<SI32>(m_areaKeys.size()) >= kMaxAreas) continue;
        m_areaKeys.push_back(row.siKey);
        sComboBoxItem item{};
        platform::CopyText(item.szText, sizeof item.szText, GetTxtFromMgr(row.siText));
        m_pAreas->AddItem(&item);
    }
    return true;
}

// An index outside the loaded areas gives 0 instead of reading past the vector.
SI32 CNHuntmapInfoDlg::GetAreaKey(SI32 area) const {
    return area >= 0 && area < static_cast<SI32>(m_areaKeys.size()) ? m_areaKeys[static_cast<size_t>(area)] : 0;
}

std::vector<std::string> CNHuntmapInfoDlg::AutoCandidates() const {
    std::vector<std::string> out;
    std::vector<sAreaRow> rows;
    if (!ReadAreaRows(rows)) return out;
    for (const sAreaRow& row : rows) out.emplace_back(GetTxtFromMgr(row.siText));
    return out;
}

// Lists the maps whose parent map is the area's key. A negative area or an empty name returns
// before the list is cleared, so a caller that wants the old rows gone must clear the list itself,
// as OnEvent does.
void CNHuntmapInfoDlg::FillMapList(SI32 area, const char* name) {
    if (area < 0 || !name || !name[0]) return;
    m_pMaps->Clear();
    const SI32 key = GetAreaKey(area);
    const cltMapManager* maps = infobook::Maps();
    cltCommonLogic* c = ClientLogic();
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    std::vector<std::string> names;
    for (SI32 map = 0; maps && map < MAX_MAPINFO_NUMBER; ++map) {
        if (maps->GetParentMap(map) != key) continue;
        char mapName[kMapNameSize] = {};
        if (const char* n = infobook::MapName(map)) platform::CopyText(mapName, sizeof mapName, n);
        // Unnamed maps and the placeholder name are left out, and so are maps that bear a
        // village's name.
        if (!mapName[0] || std::strcmp(mapName, "NoName") == 0) continue;
        if (villages && villages->GetVillageUnique(mapName) > 0) continue;
        names.emplace_back(mapName);
    }
    // the exchange order of the list's own sort: adjacent rows, byte order
    const size_t rows = names.size();
    // A bubble sort in byte order, upper case before lower case: C, A, B becomes A, C, B and then
    // A, B, C in the first pass. Writing i + 1 < rows keeps an empty list out of the loop, where
    // rows - 1 would wrap round to a huge unsigned number.
    for (size_t i = 0; i + 1 < rows; ++i)
        for (size_t j = 1; j < rows - i; ++j)
            if (std::strcmp(names[j - 1].c_str(), names[j].c_str()) > 0) std::swap(names[j - 1], names[j]);
    for (const std::string& n : names) infobook::AddRow(*m_pMaps, n.c_str());
    m_pMaps->Refresh();
}

// Finds the map by name, then fills the monster list, the picture frame and the text. Of several
// maps with the same name the lowest number counts, and a name that is not found leaves map 0. It
// does not touch m_siMode; the caller sets that.
void CNHuntmapInfoDlg::ShowMap(const char* name) {
    const cltMapManager* maps = infobook::Maps();
    SI32 map = 0;
    for (SI32 m = 0; name && maps && m < MAX_MAPINFO_NUMBER; ++m) {
        const char* n = infobook::MapName(m);
        if (n && std::strcmp(n, name) == 0) {
            map = m;
            break;
        }
    }

    cltCommonLogic* c = ClientLogic();
    const cltNPCGroupManager* groups = c ? MainManager<cltNPCGroupManager>(c) : nullptr;
    const cltKindInfoSet* kinds = c ? MainManager<cltKindInfoSet>(c) : nullptr;
    SI32 kindOf[kMonsterRows] = {}, levelOf[kMonsterRows] = {};
    const SI32 found = groups ? groups->CollectKindsOfMap(map, kindOf, levelOf, kMonsterRows) : 0;
    m_pMonsters->Clear();
    for (SI32 i = 0; i < found && i < kMonsterRows; ++i) {
        // The arrays start zeroed, so the first entry without a kind or a level ends the list.
        if (kindOf[i] <= 0 || levelOf[i] <= 0) break;
        const char* kindName = kinds ? kinds->GetName(kindOf[i]) : nullptr;
        char level[32];
        std::snprintf(level, sizeof level, "Lv. %d", static_cast<int>(levelOf[i]));
        infobook::AddRow(*m_pMonsters, kindName ? kindName : "", level);
    }
    m_pMonsters->Refresh();

    SI32 x = 0, y = 0;
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    // The gate leading to the map's parent gives the position, and that position gives the area
    // name shown in the text. Without a gate manager x and y stay 0.
    if (gates) gates->FindGateToMap(maps->GetParentMap(map), x, y);
    char area[kAreaTextSize] = {};
    if (c) ClientCore()->GetAreaName(0, x, y, area, sizeof area);

    const SI32 picture = maps ? maps->GetMapTypeUnique(map) : 0;
    // Picture types count from 1 and sprite frames from 0, so type 5 is drawn from frame 4. A map
    // without a type keeps the previous frame and text. Passing this test also proves that maps is
    // not null, which the level lookup below relies on.
    if (picture < 1) return;
    m_siPictureFrame = picture - 1;
    char text[kMapTextSize] = {};
    // A map whose name contains the entrance-only text gets the area name without a level.
    if (name && platform::FindText(name, GetTxtFromMgr(TEXT_ENTRANCE_ONLY)))
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_MAP_AREA), {area});
    else
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_MAP_AREA_LEVEL), {area, maps->GetMinLevel(map)});
    m_pMapText->SetText(text);
}

// Replaces the map list with the one linked map, whatever area it belongs to, and switches to the
// map picture.
void CNHuntmapInfoDlg::ShowMapByLink(const char* name) {
    m_pMaps->Clear();
    m_pAreas->SetText(" ", static_cast<SI32>(COMBOBOX_FORMAT));  // the selection stays
    m_siMode = MODE_MAP;
    infobook::AddRow(*m_pMaps, name ? name : "");
    ShowMap(name);
    m_pMaps->Refresh();
}

// The sprites are loaded before the shown test, but the quest condition is reported only when the
// page goes from hidden to shown. SearchByName calls this on a page that is already open, and the
// early return keeps it from reporting again.
void CNHuntmapInfoDlg::OpenPage() {
    g_Graphics.LoadSpr(kGatewaySpr, &m_clGateway);
    g_Graphics.LoadSpr(kPictureSpr, &m_clPicture);
    if (IsShown()) return;
    Show(true);
    ReportQuestCondition(QUEST_CLEAR_HUNTMAPINFODLG, false, 0);
}

void CNHuntmapInfoDlg::ClosePage() {
    g_Graphics.FreeSpr(&m_clGateway);
    g_Graphics.FreeSpr(&m_clPicture);
    Show(false);
}

// A null name clears the stored area index, and then Warp and OpenMonsterLink do nothing.
void CNHuntmapInfoDlg::SelectByName(const char* name) {
    m_siSelectedArea = name ? m_pAreas->FindItem(name) : -1;
    if (m_siSelectedArea >= 0) m_pAreas->SetCurSel(static_cast<SI16>(m_siSelectedArea), true);
}

void CNHuntmapInfoDlg::Action() {
    if (IsShown()) UpdateAutoMakeList();
}

void CNHuntmapInfoDlg::DrawBack(SI16 x, SI16 y) {
    const SI32 left = m_siX + x + 10;
    // The picture sits 30 lower when the find switch is on. With m_siY at 44 and y at 0 its top is
    // 269 with the switch and 239 without.
    const SI32 top = m_siY + y + (FindSwitchOn() ? 225 : 195);
    if (m_siMode == MODE_AREA) {
        // The combo index is used directly as the gateway frame, so the frames of that sprite have
        // to follow the order of the accepted area rows.
        if (m_siSelectedArea >= 0 && m_clGateway.IsLoaded())
            g_Graphics.PutSpr(&m_clGateway, left, top, m_siSelectedArea, false);
    } else if (m_siPictureFrame >= 0 && m_clPicture.IsLoaded()) {
        g_Graphics.PutSpr(&m_clPicture, left, top, m_siPictureFrame, false);
    }
}

// Opens the selected row in the second book: system NPC kinds on the residents page, all others on
// the monster page.
void CNHuntmapInfoDlg::OpenMonsterLink() {
    SI16 row = -1, column = -1;
    m_pMonsters->GetSelectedIndex(&row, &column);
    if (row < 0 || m_siSelectedArea < 0) return;
    const char* text = m_pMonsters->GetText(row, 0);
    const cltKindInfoSet* kinds = infobook::Kinds();
    if (!text || !kinds) return;
    // Own copy of the name, so it does not depend on the list's text while the other book is
    // created and filled.
    const std::string name = text;
    const SI32 kind = kinds->FindKindFromName(name.c_str());
    const cltKindInfo* info = kinds->GetKindInfo(kind);
    if (info && info->IsAtb(ATB_SYSTEMNPC)) {
        // SecondBookPage comes first because it creates the second book if needed; ShowSecondBook
        // only shows a book that exists.
        if (auto* residents = dynamic_cast<CNResidentsInfoDlg*>(SecondBookPage(CNInfoParentDlg::TAB_NPC))) {
            residents->ShowNPCKind(kind, name.c_str());
            ShowSecondBook(CNInfoParentDlg::TAB_NPC);
        }
        return;
    }
    if (auto* monsters = dynamic_cast<CNMonsterInfoDlg*>(SecondBookPage(CNInfoParentDlg::TAB_MONSTER))) {
        monsters->SelectAndShow(name.c_str());
        ShowSecondBook(CNInfoParentDlg::TAB_MONSTER);
    }
}

// Chooses the destination and the place name for the question. With the in-map switch and a
// selected row it is that map, with flag 1; otherwise it is the parent map of the listed maps,
// with flag 0 and the area's name.
void CNHuntmapInfoDlg::Warp() {
    if (m_siSelectedArea < 0 || m_siSelectedMapRow < 0) return;
    cltCharClient* player = infobook::Player();
    const cltMapManager* maps = infobook::Maps();
    if (!player || !maps || !player->CanAct()) return;
    SI32 destination = 0;
    UI8 flag = 0;
    std::string shown;
    SI16 row = -1, column = -1;
    // The row is read from the list again, because m_siSelectedMapRow is set to 0 after an area
    // change even though no row was clicked. It serves only as the entry test above.
    m_pMaps->GetSelectedIndex(&row, &column);
    if (pclClient->IsCountrySwitch(Switch_WarpInHuntMap) && row >= 0) {
        const char* text = m_pMaps->GetText(row, 0);
        shown = text ? text : "";
        destination = maps->FindMapByName(shown.c_str());
        flag = 1;
    } else {
        if (m_pMaps->GetRowCount() < 1) return;
        const char* first = m_pMaps->GetText(0, 0);
        // The first row is enough here, since FillMapList puts only maps with the same parent in
        // the list.
        destination = maps->GetParentMap(first ? maps->FindMapByName(first) : -1);
        if (destination < 0) return;
        const char* area = m_pAreas->GetItemText(static_cast<SI16>(m_siSelectedArea));
        shown = area ? area : "";
    }
    // Map 0, negative results of the lookups and numbers above 400 end here, before a question is
    // shown.
    if (destination < 1 || destination > kMaxDestination) return;
    AskWarp(destination, flag, shown.c_str(),
            {TEXT_WARP_TITLE, TEXT_NO_TICKET, TEXT_FREE_TITLE, TEXT_WARP_TITLE, TEXT_FREE_QUESTION, TEXT_WARP_QUESTION});
}

// The name search sees each event first, and what it takes goes no further. Control 0 closes the
// page.
void CNHuntmapInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (OnNameSearchEvent(event, controlId)) return;
    switch (controlId) {
        case 0: ClosePage(); return;
        case ID_AREAS: {
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
            m_siSelectedArea = m_pAreas->m_siSelected;
            // The stored index is already negative at this point, which also disables warping and
            // monster links.
            if (m_siSelectedArea < 0) return;
            m_siMode = MODE_AREA;
            m_pMaps->Clear();
            FillMapList(m_siSelectedArea, m_pAreas->GetItemText(static_cast<SI16>(m_siSelectedArea)));
            m_pMapText->SetText("");
            m_pMonsters->Clear();
            m_pMonsters->Refresh();
            // Row 0 stands for the new area's list, so the warp button works before a map is
            // clicked.
            m_siSelectedMapRow = 0;
            return;
        }
        case ID_MAPS: {
            if (event != EVENT_LISTBOX_SELECTION) return;
            SI16 row = -1, column = -1;
            m_pMaps->GetSelectedIndex(&row, &column);
            m_siSelectedMapRow = row;
            if (row < 0) return;
            m_siMode = MODE_MAP;
            const char* text = m_pMaps->GetText(row, 0);
            const std::string name = text ? text : "";
            ShowMap(name.c_str());
            return;
        }
        case ID_MONSTERS:
            // Links lead from the first book to the second; a page already in the second book, or
            // in no book, ignores the click.
            if (event == EVENT_LISTBOX_SELECTION && GetBook() && !IsInSecondBook()) OpenMonsterLink();
            return;
        case ID_WARP:
            if (event == EVENT_BUTTON_CLICKED) Warp();
            return;
        default: return;
    }
}
