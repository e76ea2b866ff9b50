/*
 * Lists the system NPCs in a combo box and, for the chosen one, fills the portrait, the
 * description and the places list. A selection event leads to ShowNPC, which either writes a fixed
 * place text at once or sends a request to the server; the answer's places then go in through
 * SetPlaces and AddPlaceText. m_siCurrentNPC keeps the shown kind minus 1, so that IsCurrentKind
 * can tell whether an answer belongs to the NPC on the page. Selecting a place stores its map
 * number in m_siPlaceMap, and Warp reads that number, so a place has to be selected before a warp
 * can be asked for.
 */
#include "dialogs/entry/infobook/CNResidentsInfoDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5200NPCPosition.h"
#include "common/protocol/SentBodies.h"
#include "common/records/KindConstants.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/entry/infobook/CNHuntmapInfoDlg.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/InfoPageParts.h"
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

constexpr const char* kLayout = "NInterface/Data/NResidentsInfoDlg/DLG_NResidentsInfo.ddf";
constexpr const char* kLayoutWithoutFind = "NInterface/Data/NResidentsInfoDlg/DLG_NResidentsInfo_J.ddf";
constexpr const char* kDialogEntry = "dialog_NResidentsInfo";
constexpr UI32 kOwnInterval = 400;
constexpr UI32 ATB_NONPCLIST_BIT = 0x1000;
constexpr SI32 kFirstNPCKind = 10;
constexpr SI32 kKindLimit = 400;

enum : SI32 {
    TEXT_PLACES_TITLE = 3335,
    TEXT_NO_PLACE = 1287,
    TEXT_WARP_TITLE = 1891,
    TEXT_NOT_A_VILLAGE = 2382,
    TEXT_NO_TICKET = 2381,
    TEXT_FREE_TITLE = 3189,
    TEXT_WARP_QUESTION = 1893,
};

// Without a client this gives 0, which would equal a kind of 0, so callers must rule out kind 0
// before they compare.
SI32 Hash(const char* name) { return pclClient ? pclClient->GetUniqueFromHash(name) : 0; }

// A kind the NPC list shows.
bool IsListedNPC(const cltKindInfoSet& kinds, SI32 kind) {
    const cltKindInfo* info = kinds.GetKindInfo(kind);
    // A missing record counts as not listed, which lets the callers use GetKindInfo(kind) without
    // a null check once this function has returned true.
    if (!info || !info->IsAtb(ATB_SYSTEMNPC) || info->IsAtb(ATB_NONPCLIST_BIT)) return false;
    const UI32 area = infobook::AreaBit();
    // An area of 0 switches the area filter off; otherwise the kind must carry the attribute of
    // that area.
    return area == 0 || info->IsServiceAreaAtb(area);
}

}  // namespace

CNResidentsInfoDlg::CNResidentsInfoDlg()
    : CNInfoPageDlg({kIndex, kLayout, kLayoutWithoutFind, kDialogEntry, CNInfoParentDlg::MSG_NPC_WARP}) {}

void CNResidentsInfoDlg::CreateControls(CInterfaceFactory& factory) {
    m_pLabel1 = AddStatic(factory, ID_LABEL1, "statictext_NONAME1", {10, 10, 80, 16});
    m_pLabel2 = AddStatic(factory, ID_LABEL2, "statictext_NONAME2", {10, 120, 80, 16});
    m_pNPCs = AddCombo(factory, ID_NPCS, "combobox_NONAME1", {90, 10, 150, 17});
    m_pPlaces = AddList(factory, ID_PLACES, "listbox_NONAME1", {10, 140, 200, 120});
    m_pWarp = AddButton(factory, ID_WARP, "button_NONAME1", {220, 140, 80, 20});
    m_pInfo = AddEdit(factory, ID_INFO, "editbox_NONAME1", {100, 40, 290, 70});
    m_pPortrait = AddImage(factory, ID_PORTRAIT, "imagestatic_Portrait", {10, 40, 80, 70});
    m_pPlaces->SetColumn(0, 100, GetTxtFromMgr(TEXT_PLACES_TITLE));
    m_pPlaces->SetBorder(true);
    m_pPlaces->SetBackground(true);
    CreateNameSearch(factory, {ID_AUTOLIST, ID_SEARCH_EDIT, ID_ACCEPT, ID_BACK});
    m_bActionTimer = true;
    m_uiActionInterval = kOwnInterval;
    if (!m_bListFilled) {
        if (const cltKindInfoSet* kinds = infobook::Kinds())
            for (SI32 kind = kFirstNPCKind; kind < kKindLimit; ++kind)
                if (IsListedNPC(*kinds, kind)) infobook::AddComboText(*m_pNPCs, kinds->GetKindInfo(kind)->GetName());
        m_bListFilled = true;
    }
    // the selection's notification shows the first NPC
    if (m_pNPCs->GetCount() > 0) m_pNPCs->SetCurSel(0, true);
    Show(false);
}

// Walks the same range with the same filter as the filling of the combo box, so that a suggested
// name is also one SelectByName can find. Change both loops together.
std::vector<std::string> CNResidentsInfoDlg::AutoCandidates() const {
    std::vector<std::string> out;
    if (const cltKindInfoSet* kinds = infobook::Kinds())
        for (SI32 kind = kFirstNPCKind; kind < kKindLimit; ++kind)
            if (IsListedNPC(*kinds, kind)) out.emplace_back(kinds->GetKindInfo(kind)->GetName());
    return out;
}

void CNResidentsInfoDlg::ShowFace(SI32 kind) {
    char file[256] = {};
    SI32 frame = 0;
    // Without a valid kind or an icon the portrait keeps its former picture, while the description
    // below is replaced in any case.
    if (kind > 0 && GetPortraitIcon(kind, file, sizeof file, &frame)) {
        SetControlFileName(m_pPortrait, file);
        m_pPortrait->m_siImageFrame = static_cast<SI16>(frame);
    }
    // The buffer is emptied before the call and again when the call fails, so that nothing of the
    // former NPC's text remains. The last byte is zeroed afterwards to end a text that fills the
    // whole buffer.
    m_szDescription[0] = 0;
    if (kind > 0 && !GetNPCQuestInfoText(kind, m_szDescription, kDescriptionSize)) m_szDescription[0] = 0;
    m_szDescription[kDescriptionSize - 1] = 0;
    m_pInfo->SetText(m_szDescription);
}

SI32 CNResidentsInfoDlg::FixedPlaceText(SI32 kind, bool full) const {
    // Needed before the table: without a client Hash gives 0 for the codes, so a kind of 0 would
    // match the first row and get its text.
    if (kind <= 0) return 0;
    struct sRow {
        const char* code;
        SI32 text;
        bool shortTable;
    };
    static constexpr sRow kRows[] = {
        {"KIND_WAITINGMAN2", 2383, true},   {"KIND_SUMMONMERCHANT", 300, true},  {"KIND_BATTLEZONE", 5497, true},
        {"KIND_MERCHANTPOTTER", 518, true}, {"KIND_JAPANTRADER", 518, true},     {"KIND_PRISONER", 2386, true},
        {"KIND_MERCHANTHORSE", 299, true},  {SYSTEMNPC_OUTLAW_KIND_NAME, 2385, true},
        {"KIND_HONGILDONG", 5235, true},    {"KIND_ZORRORACCOON_NPC", 7559, false},
        {"KIND_KINDBLOOM_NPC1", 994, false}, {"KIND_KINDBLOOM_NPC2", 7157, false}, {"KIND_SOPHIA", 7157, false},
        {"KIND_KINDBLOOM_NPC3", 7158, false}, {"KIND_SPARKY", 7158, false},      {"KIND_MERIEL", 7710, false},
        {"KIND_BRAI", 7711, false},         {"KIND_BELITA", 7734, false},        {"KIND_HINEAS", 7734, false},
        {"KIND_KELAN", 7735, false},        {"KIND_JEFFREY", 7895, false},       {"KIND_MOLDA", 8220, false},
        {"KIND_SEBRINO", 8221, false},      {"KIND_ELIANA", 8222, false},        {"KIND_ANNIVERSARY", 5497, false},
        {"KIND_ELIXIRNPC", 9782, false},    {"KIND_ALEX", 9852, false}};
    // The first matching row wins. KIND_BRAI, whose shortTable is false, gives 7711 to ShowNPC but
    // 0 to ShowNPCKind, which then asks the server; KIND_PRISONER gives 2386 to both.
    for (const sRow& row : kRows)
        if ((full || row.shortTable) && Hash(row.code) == kind) return row.text;
    // This kind has a fixed text only in the Korean service area and only for the full table;
    // elsewhere it falls through to 0 and the server is asked.
    if (full && Hash("KIND_TITLENPC") == kind && pclClient && pclClient->uiServiceArea == ConstServiceArea_Korea)
        return 8809;
    return 0;
}

void CNResidentsInfoDlg::RequestPlaces(SI32 kind) const {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // The message carries the kind in 16 bits; the kinds of the combo box stay below kKindLimit
    // and fit.
    const sMsgNPCPositionRequest body{static_cast<SI16>(kind)};
    cltMsg msg = RequestMsg<GAMEMSG_REQUEST_NPCPOSITION>(body);
    c->SendMsg(msg);
}

void CNResidentsInfoDlg::ShowNPC(SI32 entry) {
    const char* name = m_pNPCs->GetItemText(static_cast<SI16>(entry));
    const cltKindInfoSet* kinds = infobook::Kinds();
    // The combo box rows hold names only, so the kind is looked up again from the row's text. A
    // missing row or record set gives 0.
    const SI32 kind = name && kinds ? kinds->FindKindFromName(name) : 0;
    // Kind 57 is stored as 56, and a failed lookup with kind 0 as -1, the value for no NPC.
    m_siCurrentNPC = kind - 1;
    ShowFace(kind);
    if (kind <= 0) return;
    if (const SI32 text = FixedPlaceText(kind, true)) {
        SetPlaceText(GetTxtFromMgr(text));
        // The quest condition is reported for this kind alone, and only on this path: ShowNPCKind
        // does not report it.
        if (kind == Hash("KIND_BRAI")) ReportQuestCondition(QUEST_CLEAR_NPCINFO, true, kind);
        return;
    }
    RequestPlaces(kind);  // the list keeps its rows until the answer
}

void CNResidentsInfoDlg::ShowNPCKind(SI32 kind, const char* name) {
    m_siCurrentNPC = kind - 1;
    ShowFace(kind);
    m_pNPCs->SetText(name ? name : "", static_cast<SI32>(COMBOBOX_FORMAT));
    // Without a valid kind the places list keeps its rows, though the description has been emptied
    // and the name replaced.
    if (kind <= 0) return;
    if (const SI32 text = FixedPlaceText(kind, false)) SetPlaceText(GetTxtFromMgr(text));
    else RequestPlaces(kind);
}

// Replaces all rows by a single one; a null or empty text turns into the text for no known place,
// so the list does not end up blank.
void CNResidentsInfoDlg::SetPlaceText(const char* text) {
    m_pPlaces->Clear();
    infobook::AddRow(*m_pPlaces, text && text[0] ? text : GetTxtFromMgr(TEXT_NO_PLACE));
    m_pPlaces->Refresh();
}

// The test against 0 matters: with -1 for no NPC the sum would be 0, and a kind of 0 would count
// as shown.
bool CNResidentsInfoDlg::IsCurrentKind(SI32 kind) const { return m_siCurrentNPC >= 0 && kind == m_siCurrentNPC + 1; }

void CNResidentsInfoDlg::SetPlaces(const UI8* places, SI32 count) {
    m_pPlaces->Clear();
    cltCommonLogic* c = ClientLogic();
    const cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    // The bytes 3, 0, 158 add the name of village 3, nothing, and the name of map 158. Null places
    // or a count of 0 leave the list empty, without the no-place text of SetPlaceText.
    for (SI32 i = 0; places && i < count; ++i) {
        const SI32 place = places[i];
        if (place == 0) continue;
        const char* name =
            place <= kVillagePlaces ? (villages ? villages->GetName(place) : nullptr) : infobook::MapName(place);
        if (name && name[0]) infobook::AddRow(*m_pPlaces, name);
    }
    m_pPlaces->Refresh();
}

// Appends without clearing, so it has to come after SetPlaces or SetPlaceText, which would wipe
// the row again.
void CNResidentsInfoDlg::AddPlaceText(const char* text) {
    if (!text || !text[0]) return;
    infobook::AddRow(*m_pPlaces, text);
    m_pPlaces->Refresh();
}

void CNResidentsInfoDlg::SelectByName(const char* name) {
    const SI16 at = m_pNPCs->FindItem(name);
    // The true argument asks for the notification, so a found name goes through OnEvent to ShowNPC
    // as if the player had picked it; an unknown name changes nothing.
    if (at >= 0) m_pNPCs->SetCurSel(at, true);
}

void CNResidentsInfoDlg::Action() {
    if (IsShown()) UpdateAutoMakeList();
}

void CNResidentsInfoDlg::Warp() {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* player = infobook::Player();
    if (!c || !player || !player->CanAct()) return;
    // m_siPlaceMap is -1 until a place row matches a map, so a warp without a selection ends here
    // as well as one to a map above 88. From 1 to 88 the map number serves directly as the village
    // number.
    if (m_siPlaceMap < 1 || m_siPlaceMap > kVillagePlaces) {
        DialogHost().ShowNotifyText(TEXT_WARP_TITLE, GetTxtFromMgr(TEXT_NOT_A_VILLAGE));
        return;
    }
    const cltVillageManager* villages = MainManager<cltVillageManager>(c);
    // free or not, the same title and question
    AskWarp(m_siPlaceMap, 0, villages ? villages->GetName(m_siPlaceMap) : nullptr,
            {TEXT_WARP_TITLE, TEXT_NO_TICKET, TEXT_FREE_TITLE, TEXT_FREE_TITLE, TEXT_WARP_QUESTION, TEXT_WARP_QUESTION});
}

void CNResidentsInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    // The name search gets the event first; the switch sees only what it did not consume.
    if (OnNameSearchEvent(event, controlId)) return;
    switch (controlId) {
        case 0: Show(false); return;
        case ID_NPCS:
            if (event != EVENT_COMBOBOX_SELECTION_CHANGED) return;
            m_siSelected = m_pNPCs->m_siSelected;
            if (m_siSelected >= 0) ShowNPC(m_siSelected);
            return;
        case ID_PLACES: {
            if (event != EVENT_LISTBOX_SELECTION) return;
            SI16 row = -1, column = -1;
            m_pPlaces->GetSelectedIndex(&row, &column);
            if (row < 0) return;
            const char* text = m_pPlaces->GetText(row, 0);
            // Reset before the search, so that a row matching no map, such as a fixed place text,
            // leaves -1 and does not keep the map of an earlier selection.
            m_siPlaceMap = -1;
            // The rows carry no map number, so the map is found by comparing names; when two maps
            // share a name the lower number wins.
            for (SI32 map = 0; text && map < MAX_MAPINFO_NUMBER; ++map) {
                const char* name = infobook::MapName(map);
                if (name && std::strcmp(name, text) == 0) {
                    m_siPlaceMap = map;
                    break;
                }
            }
            if (m_siPlaceMap != kLinkedHuntMap) return;
            // The text cannot be null here: a null text skips the loop, leaves -1 and returns on
            // the line above.
            const std::string name = text;
            // The cast gives null when the second book has no such page, and then no book is
            // opened.
            if (auto* hunt = dynamic_cast<CNHuntmapInfoDlg*>(SecondBookPage(CNInfoParentDlg::TAB_HUNT))) {
                hunt->ShowMapByLink(name.c_str());
                ShowSecondBook(CNInfoParentDlg::TAB_HUNT);
            }
            return;
        }
        case ID_WARP:
            if (event == EVENT_BUTTON_CLICKED) Warp();
            return;
        default: return;
    }
}
