/*
 * Runs two windows built on the same country table: one sets the player's own country and whether
 * it is shown, the other lists the players of a chosen country and acts on the selected one. Both
 * fill a country box from the continent chosen, and turn the selected name back into a code
 * through the table. In Japan's service area the city table replaces the country table and the
 * continent box is hidden. The list window keeps person ids beside its rows, so rows and ids have
 * to be cleared and filled together. A warp is asked for in a message box first and sent only from
 * its answer.
 */
#include "dialogs/trade/merchants/CNCountryDlgs.h"

#include <cstring>
#include <iterator>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/cltManagerSet.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/TradeHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/protocol/Msg7600Country.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltCountryInfo.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

using namespace npcdialogs;

namespace {

constexpr const char* kSetLayout = "NInterface/Data/NSetCountryDlg/DLG_NSetCountry.ddf";
constexpr const char* kListLayout = "NInterface/Data/NUserListByCountry/Dlg_NUserListByCountry.ddf";
constexpr const char* kCityFlags = "GImg/JapanCity_flag.SPR";
constexpr const char* kCountryFlags = "GImg/National_flag.SPR";
// The order matters: the text at index i names continent i + 1, the number that the table's
// entries are compared with.
constexpr SI32 kContinentTexts[] = {6280, 6281, 6282, 6283, 6284, 6285};
// The player's own land is not offered as a choice: Japan among the cities, the home country else.
constexpr SI32 kOwnCityCode = 47;
constexpr SI32 kOwnCountryCode = 76;
// Number given to the warp question's box and tested in RetMsgBox to recognise its answer.
constexpr SI16 kWarpQuestion = 0;
// Item the player must carry to warp when the character may not warp free.
constexpr SI32 kWarpItem = 24000;
// A bit mask tested against the character's status, not a value to compare with.
constexpr SI32 kBlockedState = 0x20;
constexpr SI32 kGMOnlyMap = 329;
constexpr SI32 kGMLevelOfMap = 100;
// One less than the 20-byte name buffers, which leaves room for the closing zero.
constexpr size_t kNameChars = 19;

bool InJapan() {
    cltCommonLogic* client = ClientLogic();
    return client && client->IsWhereServiceArea(ConstServiceArea_Japan);
}

// Null without a client. Both windows keep the result from Create on, and the helpers below accept
// a null table.
const cltCountryInfo* TableInUse() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return nullptr;
    return InJapan() ? client->Managers().pclJapanCountryInfo : client->Managers().pclCountryInfo;
}

cltCharCommon* Me() {
    cltCommonLogic* client = ClientLogic();
    cltCharManager* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    return chars ? chars->GetChar(PLAYER_CHAR_ID) : nullptr;
}

// The copy is bounded by the entry's text field, and a null text becomes an empty one. The number
// goes into siData, though SelectedCode finds its code by the name.
void AddEntry(CComboBox* combo, const char* text, SI32 data) {
    sComboBoxItem entry{};
    CopyStringN(entry.szText, text ? text : "", sizeof entry.szText);
    entry.siData = data;
    combo->AddItem(&entry);
}

void FillContinents(CComboBox* combo) {
    combo->Clear();
    for (SI32 i = 0; i < static_cast<SI32>(std::size(kContinentTexts)); ++i)
        AddEntry(combo, GetTxtFromMgr(kContinentTexts[i]), i + 1);
}

// The countries of the continent in table order, leaving out the code given (-1 leaves none out).
void FillContinentCountries(CComboBox* combo, const cltCountryInfo* table, SI32 continent, SI32 leftOut) {
    combo->Clear();
    // A null table leaves the box empty, since the old entries are already gone.
    for (SI32 i = 0; table && i < cltCountryInfo::kMaxEntries; ++i) {
        const SI32 code = table->GetCodeAt(i);
        // A code of -1 marks a slot without a country; the loop goes on past it because used slots
        // may follow.
        if (code == -1 || code == leftOut || table->GetNumberAt(i) != continent) continue;
        AddEntry(combo, table->GetNameAt(i), code);
    }
}

// The code of the name selected in the box; -1 without a selection or a name the table lacks.
SI32 SelectedCode(const CComboBox* combo, const cltCountryInfo* table) {
    // The selection is tested before the text is asked for, so a box with nothing selected never
    // passes a negative index.
    const char* name = combo && combo->m_siSelected >= 0 ? combo->GetItemText(combo->m_siSelected) : nullptr;
    return name && table ? table->FindCode(name) : -1;
}

// The control is created from the layout that the factory holds, so CreateFromLayout has to run on
// the same factory first.
template <class T>
T* Make(CInterfaceFactory& factory, std::unique_ptr<T>& slot, CDialogController* parent, SI16 id, const char* name) {
    slot = std::make_unique<T>(parent);
    factory.CreateController(slot.get(), id, name, 0);
    return slot.get();
}

}  // namespace

// ---- The country setting ----

CNSetCountryDlg::CNSetCountryDlg() = default;
CNSetCountryDlg::~CNSetCountryDlg() = default;

void CNSetCountryDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNSetCountryDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Controls come first, then the table, then the filling, because FillCountries reads both the
// table and the boxes. The area decides how much is filled at once: Japan's gets its cities, the
// English one the player's own continent if a country is stored, and the rest wait for a choice of
// continent.
void CNSetCountryDlg::Create() {
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, kSetLayout, "dialog_setcountry", kIndex, nullptr, &Callback, 300, 320);
    Make(factory, m_pSubject, this, ID_SUBJECT, "statictext_subject");
    Make(factory, m_pContinentLabel, this, ID_CONTINENT_LABEL, "statictext_continent");
    Make(factory, m_pContinent, this, ID_CONTINENT, "combobox_continent");
    Make(factory, m_pCountryLabel, this, ID_COUNTRY_LABEL, "statictext_country");
    Make(factory, m_pCountry, this, ID_COUNTRY, "combobox_country");
    Make(factory, m_pFlag, this, ID_FLAG, "imagestatic_flag");
    Make(factory, m_pSetting, this, ID_SETTING, "statictext_setting");
    Make(factory, m_pOutline, this, ID_OUTLINE, "outline_setting");
    Make(factory, m_pShowLabel, this, ID_SHOW_LABEL, "statictext_showcountry");
    Make(factory, m_pShowOn, this, ID_SHOW_ON, "radiobutton_showon");
    Make(factory, m_pShowOff, this, ID_SHOW_OFF, "radiobutton_showoff");
    Make(factory, m_pExplain1, this, ID_EXPLAIN1, "statictext_explain1");
    Make(factory, m_pExplain2, this, ID_EXPLAIN2, "statictext_explain2");
    Make(factory, m_pSubmit, this, ID_SUBMIT, "button_submit");
    // The default for a player without a stored country; FillCountries replaces it with the stored
    // setting when there is one.
    m_pShowOff->Select();
    const bool japan = InJapan();
    m_pTable = TableInUse();
    SetControlFileName(m_pFlag.get(), japan ? kCityFlags : kCountryFlags);
    // A first picture for the control; ShowFlag changes it once a country is selected.
    m_pFlag->m_siImageFrame = kFirstFlagFrame;
    FillContinents(m_pContinent.get());
    if (japan) {
        // The cities are all taken under number 1, so there is no continent to choose and its
        // controls are hidden and disabled.
        m_pContinentLabel->Show(false);
        m_pContinent->Enable(false);
        m_pContinent->Show(false);
        FillCountries();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    const cltPersonInfo* person = Person();
    // A stored code of -1 means no country has been set, and then nothing is preselected.
    if (client && client->IsWhereServiceArea(ConstServiceArea_English) && person && m_pTable &&
        person->clBI.siCountryCode != -1) {
        const SI32 continent = m_pTable->GetNumber(person->clBI.siCountryCode);
        // Continents count from 1 and box rows from 0, so continent 3 selects row 2. A number
        // below 1 would give a negative row and is left out.
        if (continent >= 1 && m_pContinent->SetCurSel(static_cast<SI16>(continent - 1), false)) FillCountries();
    }
}

void CNSetCountryDlg::FillCountries() {
    const bool japan = InJapan();
    // With no continent selected, -1 + 1 gives 0, a number that no row of the continent box stands
    // for.
    const SI32 continent = japan ? 1 : m_pContinent->m_siSelected + 1;
    FillContinentCountries(m_pCountry.get(), m_pTable, continent, japan ? kOwnCityCode : kOwnCountryCode);
    const cltPersonInfo* person = Person();
    // Without a stored country the box is left unselected and the show buttons keep their state.
    if (!person || person->clBI.siCountryCode == -1 || !m_pTable) return;
    // The own country is found by name among the rows just added. If it lies on another continent
    // or is the code left out, there is no such row and the flag is not changed.
    const SI16 own = m_pCountry->FindItem(m_pTable->GetCountryName(person->clBI.siCountryCode));
    if (own >= 0 && m_pCountry->SetCurSel(own, false)) ShowFlag();
    m_pCountry->Refresh();
    if (person->clBI.uiShowCountry) m_pShowOn->Select();
    else m_pShowOff->Select();
}

// The code itself is the frame number in the flag pictures: code 12 shows frame 12. The callers
// make sure that a row is selected.
void CNSetCountryDlg::ShowFlag() {
    m_pFlag->m_siImageFrame = static_cast<SI16>(SelectedCode(m_pCountry.get(), m_pTable));
    m_pFlag->Show(true);
}

// Reached from OnEvent only with a country selected. The player's own record is changed at once,
// without waiting for an answer, so reopening the window shows the new choice; then the request
// goes out and the window closes.
void CNSetCountryDlg::Submit() {
    sMsgSetCountry body{SelectedCode(m_pCountry.get(), m_pTable), m_pShowOn->IsChecked() ? 1 : 0};
    if (cltPersonInfo* person = Person()) {
        person->clBI.siCountryCode = body.siCountryCode;
        person->clBI.uiShowCountry = static_cast<UI8>(body.siShow);
    }
    if (cltCharCommon* me = Me()) {
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_SETCOUNTRY>(body);
        me->SendNetMsg(msg);
    }
    DeleteDialog();
}

// Control 0 closes the window whatever the event. A submit without a selected country is ignored,
// which keeps an unset code from being stored and sent.
void CNSetCountryDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_CONTINENT && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        FillCountries();
    } else if (controlId == ID_COUNTRY && event == EVENT_COMBOBOX_SELECTION_CHANGED && m_pCountry->m_siSelected >= 0) {
        ShowFlag();
    } else if (controlId == ID_SUBMIT && event == EVENT_BUTTON_CLICKED && m_pCountry->m_siSelected >= 0) {
        Submit();
    }
}

// ---- The players of a country ----

CNUserListByCountryDlg::CNUserListByCountryDlg() = default;
CNUserListByCountryDlg::~CNUserListByCountryDlg() = default;

void CNUserListByCountryDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNUserListByCountryDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNUserListByCountryDlg::Create() {
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, kListLayout, "dialog_userlistbycountry", kIndex, nullptr, &Callback, 360,
                             360);
    Make(factory, m_pContinentLabel, this, ID_CONTINENT_LABEL, "statictext_continent");
    Make(factory, m_pContinent, this, ID_CONTINENT, "combobox_continent");
    Make(factory, m_pCountryLabel, this, ID_COUNTRY_LABEL, "statictext_country");
    Make(factory, m_pCountry, this, ID_COUNTRY, "combobox_country");
    Make(factory, m_pList, this, ID_LIST, "listbox_userlist");
    Make(factory, m_pGreet, this, ID_GREET, "editbox_greet");
    Make(factory, m_pWhisper, this, ID_WHISPER, "button_whisper");
    Make(factory, m_pAddFriend, this, ID_ADDFRIEND, "button_addfriend");
    Make(factory, m_pWarp, this, ID_WARP, "button_warp");
    Make(factory, m_pChange, this, ID_CHANGE, "button_change");
    // The table has to be set before FillCountries, which in Japan's area is called a few lines
    // below.
    m_pTable = TableInUse();
    FillContinents(m_pContinent.get());
    if (InJapan()) {
        m_pContinentLabel->Show(false);
        m_pContinent->Enable(false);
        m_pContinent->Show(false);
        FillCountries();
    }
    // The column order is name, level and text; SetList fills them by the same numbers, and
    // Selected reads the name back from column 0.
    m_pList->SetColumn(0, 140, GetTxtFromMgr(1556));
    m_pList->SetColumn(1, 60, GetTxtFromMgr(1506));
    m_pList->SetColumn(2, 140, GetTxtFromMgr(3101));
    m_pList->SetHoverHighlight(1);
    m_pList->Refresh();
}

void CNUserListByCountryDlg::FillCountries() {
    const SI32 continent = InJapan() ? 1 : m_pContinent->m_siSelected + 1;
    // Unlike the setting window, -1 leaves no country out, so the players of the own land can be
    // listed too.
    FillContinentCountries(m_pCountry.get(), m_pTable, continent, -1);
}

// A row's number is the index into the ids, so both are emptied together; an id left behind could
// be taken for the player of a new row.
void CNUserListByCountryDlg::ClearUsers() {
    for (SI32& id : m_siUserId) id = 0;
    m_pList->Clear();
}

// Sends the selected code alone; SetList takes the list that comes back.
void CNUserListByCountryDlg::RequestList() {
    const SI32 code = SelectedCode(m_pCountry.get(), m_pTable);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_USERLISTBYCOUNTRY>(code);
}

void CNUserListByCountryDlg::SetList(const sMsgUserListByCountry& list) {
    ClearUsers();
    SI32 row = 0;
    for (SI32 i = 0; i < kUserListEntries; ++i) {
        // The message's fields may be filled to the last byte without a closing zero. The buffers
        // are one byte longer and zeroed, so the copies are terminated in any case.
        char name[sizeof list.szName[i] + 1] = {}, text[sizeof list.szText[i] + 1] = {};
        std::memcpy(name, list.szName[i], sizeof list.szName[i]);
        std::memcpy(text, list.szText[i], sizeof list.szText[i]);
        // Entries without a name are empty and get no row.
        if (!name[0]) continue;
        sListBoxItem item;
        item.SetText(0, name);
        item.SetText(1, std::to_string(list.siLevel[i]).c_str());
        item.SetText(2, text);
        m_pList->AddItem(&item);
        // row counts added rows, not entries: with names in entries 0 and 2 only, the id of entry
        // 2 is stored at 1, beside its row.
        m_siUserId[row++] = list.siPersonId[i];
    }
    m_pList->Refresh();
}

// On false neither name nor id is written, so callers must not use them then.
bool CNUserListByCountryDlg::Selected(char (&name)[20], SI32* id) const {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    const char* text = row >= 0 ? m_pList->GetText(row, 0) : nullptr;
    if (!text) return false;
    std::memset(name, 0, sizeof name);
    // At most 19 characters are copied into the zeroed 20 bytes, so a longer name is cut and still
    // terminated.
    std::memcpy(name, text, strnlen(text, kNameChars));
    *id = GetUserId(row);
    return true;
}

void CNUserListByCountryDlg::Whisper() {
    char name[20];
    SI32 id = 0;
    cltCommonLogic* client = ClientLogic();
    // The request goes by id; the name is fetched only because Selected delivers both.
    if (client && Selected(name, &id)) TradeHost().SendWhisperRequest(id, nullptr);
}

void CNUserListByCountryDlg::AddFriend() {
    char name[20];
    SI32 id = 0;
    cltCommonLogic* client = ClientLogic();
    if (!client || !Selected(name, &id) || !name[0]) return;
    const cltPersonInfo* person = Person();
    // Names are compared to catch players choosing themselves, who get a notice instead of a
    // request.
    if (person && std::strcmp(person->clBI.GetName(), name) == 0) {
        DialogHost().ShowNotifyText(2458, GetTxtFromMgr(2459));
        return;
    }
    sFriendAdd request;
    // Here the name identifies the player, unlike whisper and warp, which go by id.
    request.Set(0, name);
    DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDADD>(request);
}

// Checks what would forbid the warp before asking, in order: a selected player with a valid id,
// the right to warp free or the item for it, the status bit, and the map. Nothing is sent here;
// the request follows from RetMsgBox.
void CNUserListByCountryDlg::AskWarp() {
    char name[20];
    SI32 id = 0;
    cltCommonLogic* client = ClientLogic();
    cltCharCommon* me = Me();
    if (!client || !me || !Selected(name, &id) || id < 1) return;
    // the character's free-warp rule, as the friends and guild windows apply it
    if (!me->CanWarpFree(0)) {
        const cltPersonInfo* person = me->GetPersonInfo();
        // A negative position means the item is not carried. It is only looked for here, not
        // taken.
        if (!person || person->clCharItem.GetItemPos(kWarpItem) < 0) {
            DialogHost().ShowNotifyText(1413, GetTxtFromMgr(2460));
            return;
        }
    }
    if (me->clStatus.siStatus & kBlockedState) {
        DialogHost().ShowNotifyText(1413, GetTxtFromMgr(2259));
        return;
    }
    // On this map a level below 100 ends the call without a notice.
    if (me->GetMapIndex() == kGMOnlyMap && me->GetGMLevel() < kGMLevelOfMap) return;
    char question[512];
    FormatText(question, sizeof question, 2461, {static_cast<const char*>(name)});
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(1418), question, 1, kWarpQuestion);
    UI8 data[sizeof id];
    // The id travels with the box as raw bytes and comes back in the answer, so the warp goes to
    // the player named in the question even if the selection or the list changes meanwhile.
    std::memcpy(data, &id, sizeof id);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

void CNUserListByCountryDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal, another box's number or data too short for an id ends here, before the copy reads
    // four bytes.
    if (msgNumber != kWarpQuestion || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    sWarpToPerson warp{};
    std::memcpy(&warp.siPersonId, data, sizeof warp.siPersonId);
    warp.siMode = kWarpToPersonFriend;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WARPTOPERSON>(warp);
}

void CNUserListByCountryDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
    } else if (controlId == ID_CONTINENT && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        FillCountries();
    } else if (controlId == ID_COUNTRY && event == EVENT_COMBOBOX_SELECTION_CHANGED) {
        if (m_pCountry->m_siSelected < 0) return;
        // The old players go before the request is sent, so they do not stand under the new
        // country while the answer is on its way.
        ClearUsers();
        RequestList();
    } else if (event == EVENT_BUTTON_CLICKED) {
        cltCommonLogic* client = ClientLogic();
        switch (controlId) {
            case ID_WHISPER: Whisper(); break;
            case ID_ADDFRIEND: AddFriend(); break;
            case ID_WARP: AskWarp(); break;
            case ID_CHANGE:
                // The setting window is created only when it is not already there, so a second
                // click does not build another.
                if (client && !DialogHost().GetDialog(CNSetCountryDlg::kIndex))
                    DialogHost().CreateInterface(CNSetCountryDlg::kIndex, false);
                break;
            default: break;
        }
    }
}
