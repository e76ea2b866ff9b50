// The justice ministry's pages: settings, prison announcement, user and police, and the
// criminal-list window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"

using namespace ministry;

namespace {

constexpr const char* kFolder = "NInterface/Data/NHyungzoDlg/";
constexpr SI32 kLookPrison = 137;
constexpr size_t kNameChars = 19;
constexpr size_t kReasonChars = 49;

std::string Layout(const char* file) { return std::string(kFolder) + file; }

// At most count characters of a text (null for none) into a zeroed field.
template <size_t N>
void Take(char (&out)[N], const char* text, size_t count) {
    // Zeroing the whole field first gives the text its ending zero and keeps stale bytes out of
    // the records that are sent. A 30-character name with a count of 19 becomes 19 characters
    // followed by zeros.
    std::memset(out, 0, N);
    if (text) std::memcpy(out, text, strnlen(text, std::min(count, N - 1)));
}

// A field of an entry that may lack its zero, as a text.
template <size_t N>
std::string Field(const char (&field)[N]) {
    // The search for the end stops at the field size, so a name that fills its field completely is
    // still read within bounds.
    return std::string(field, strnlen(field, N));
}

// A missing control or a null text becomes an empty string, so callers may test the first
// character directly.
const char* BoxText(const cControls& controls, SI16 id) {
    CControllerObj* box = controls.Get(id);
    const char* text = box ? box->GetText() : nullptr;
    return text ? text : "";
}

// The row stays -1 when the list box is missing, which callers take as no selection.
SI16 SelectedRow(const cControls& controls, SI16 id) {
    SI16 row = -1, column = -1;
    if (auto* list = controls.Get<CListBox>(id)) list->GetSelectedIndex(&row, &column);
    return row;
}

}  // namespace

namespace hyungzo {

bool IsMinister() { return GovernmentRank() == kRank; }

// Both conditions are needed: the minister's rank and the prison item in its slot of the player's
// own items. Either failure shows the same notice here, so a caller only has to stop when this
// returns false.
bool MayImprison() {
    const cltPersonInfo* person = OwnPerson();
    if (IsMinister() && person && person->clCharItem.clItem[kPrisonItemSlot].siUnique == kPrisonItem) return true;
    Notice(2035, 2036);
    return false;
}

void SendPrison(SI32 minutes, const char* name, const char* reason) {
    // The record is zeroed, so the fields this request does not set, such as the day, go out as
    // zero.
    sHyungzoPrisonRecord record{};
    record.siSeconds = minutes;  // the request carries minutes where the record keeps seconds
    Take(record.szName, name, kNameChars);
    Take(record.szReason, reason, kReasonChars);
    DialogHost().SendRequest<GAMEMSG_REQUEST_HYUNGZO_PRISON>(record);
}

// Adding and removing share one request and differ only in uiAdd, 1 or 0. Take turns a null name
// or reason into an empty field.
void SendCriminal(const char* name, const char* reason, bool add) {
    sHyungzoSetCriminal request{};
    Take(request.szName, name, kNameChars);
    Take(request.szReason, reason, kReasonChars);
    request.uiAdd = add ? 1 : 0;
    DialogHost().SendRequest<GAMEMSG_REQUEST_HYUNGZO_SETCRIMINAL>(request);
}

}  // namespace hyungzo

// ---- the page base ----

CNHyungzoPageDlg::~CNHyungzoPageDlg() {
    for (auto& s : m_pStatics) s.reset();
    m_controls.Clear();
}

void CNHyungzoPageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    // One static callback serves every page: the cast finds the page and the virtual OnEvent picks
    // its handler. A dialog of another type is ignored.
    if (auto* self = dynamic_cast<CNHyungzoPageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNHyungzoPageDlg::Build(CDialogController* parent, CInterfaceFactory& f, const char* file, const char* entry,
                             SI16 index) {
    // The page is first created through the factory as a child of the office. If the file does not
    // load, the child creation is not tried, and after either failure BuildPage takes over with
    // the same arguments.
    const std::string layout = Layout(file);
    if (!(f.LoadFile(layout.c_str()) && f.CreateChildDialog(this, index, entry, &Callback, parent)))
        BuildPage(this, layout.c_str(), entry, index, &Callback, parent);
}

// These statics share one id, so a lookup by id could not tell them apart; they are held by
// position instead. Layout names count from 1, so index 0 is statictext_NONAME1. The limit of 9 is
// the size of m_pStatics and must change together with it.
void CNHyungzoPageDlg::MakeStatics(CInterfaceFactory& f, SI16 id, SI32 count) {
    char name[32];
    for (SI32 i = 0; i < count && i < 9; ++i) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", i + 1);
        auto s = std::make_unique<CStaticText>(this);
        f.CreateController(s.get(), id, name, 0);
        m_pStatics[i] = std::move(s);
    }
}

// ---- the settings page ----

void CNHyungzoMainDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    Build(parent, f, "DLG_Hyungzo_Main.ddf", "dialog_Hyungzo_Main", 85);
    MakeStatics(f, ID_STATIC, 9);
    // Indexes 3 and 8 are the fourth and ninth statics of the layout, the only two given a format
    // of their own here.
    for (SI32 i : {3, 8})
        if (m_pStatics[i]) m_pStatics[i]->m_uiTextFormat = 20;
    char name[32];
    // The three boxes take ids 2223 to 2225, directly below ID_EXPLAIN1 at 2226, so a fourth box
    // would collide with that button.
    for (SI16 n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, "editbox_NONAME%d", n);
        m_controls.Make<CEditBox>(f, this, static_cast<SI16>(ID_EDIT_FIRST + n - 1), name);
    }
    m_controls.Make<CButton>(f, this, ID_EXPLAIN1, "button_NONAME1");
    m_controls.Make<CButton>(f, this, ID_EXPLAIN2, "button_NONAME2");
    // The radio buttons take ids 2228 to 2232; the outline follows at 2233. Raising kRadios would
    // run into it.
    for (SI16 n = 1; n <= kRadios; ++n) {
        std::snprintf(name, sizeof name, "radiobutton_NONAME%d", n);
        m_controls.Make<CRadioButton>(f, this, static_cast<SI16>(ID_RADIO_FIRST + n - 1), name);
    }
    m_controls.Make<COutLine>(f, this, 2233, "outline_NONAME1");
}

// The array must hold four values: three for the edit boxes in order, and the fourth for the radio
// buttons.
void CNHyungzoMainDlg::SetInfo(const UI16* values) {
    char text[16];
    for (SI16 i = 0; i < 3; ++i) {
        std::snprintf(text, sizeof text, "%d", values[i]);
        m_controls.SetText(static_cast<SI16>(ID_EDIT_FIRST + i), text);
    }
    // a value that is no radio button's leaves none on and the value unchosen
    m_siValue4 = 0;
    for (SI32 n = 1; n <= kRadios; ++n)
        if (auto* radio = m_controls.Get<CRadioButton>(static_cast<SI16>(ID_RADIO_FIRST + n - 1))) radio->SetChecked(false);
    // Button n stands for the value 20 * n, so 60 turns on button 3 (id 2230). A value of 50
    // matches none, m_siValue4 stays 0, and ReadValues refuses until a button is chosen.
    for (SI32 n = 1; n <= kRadios; ++n)
        if (values[3] == 20 * n)
            if (auto* radio = m_controls.Get<CRadioButton>(static_cast<SI16>(ID_RADIO_FIRST + n - 1))) {
                radio->SetCheck(true, true);
                m_siValue4 = 20 * n;
            }
}

// The array needs room for four values and is filled while checking, so after a false return it
// may be partly written and must not be used.
bool CNHyungzoMainDlg::ReadValues(SI16* values) {
    struct sLimit {
        SI32 low, high, text;
    };
    // Each row holds the lowest and highest accepted value, both inclusive, and the text of the
    // refusal, in the order of the edit boxes. A 2 in the first box is below 3 and shows text
    // 2020; a 10 passes. The highest limit, 300, fits the SI16 it is stored in.
    static constexpr sLimit kLimits[3] = {{3, 10, 2020}, {20, 300, 2021}, {5, 60, 2022}};
    for (SI16 i = 0; i < 3; ++i) {
        const SI32 v = ReadValue(m_controls.Get(static_cast<SI16>(ID_EDIT_FIRST + i)), 7);
        if (v < kLimits[i].low || v > kLimits[i].high) {
            Notice(2019, kLimits[i].text);
            return false;
        }
        values[i] = static_cast<SI16>(v);
    }
    // This also catches the 0 that means no radio button is on.
    if (m_siValue4 < 20 || m_siValue4 > 100) {
        Notice(2019, 2023);
        return false;
    }
    values[3] = static_cast<SI16>(m_siValue4);
    return true;
}

// Other players still see the values, but the boxes are read-only and the radio buttons disabled,
// so only the minister can alter what ReadValues returns.
void CNHyungzoMainDlg::SetEditable(bool minister) {
    for (SI16 i = 0; i < 3; ++i)
        if (auto* box = m_controls.Get<CEditBox>(static_cast<SI16>(ID_EDIT_FIRST + i))) {
            box->SetReadOnly(!minister);
            box->m_uiTextFormat = minister ? 4 : 6;
            box->Refresh();
        }
    for (SI16 n = 0; n < kRadios; ++n)
        if (CControllerObj* radio = m_controls.Get(static_cast<SI16>(ID_RADIO_FIRST + n))) radio->Enable(minister);
}

void CNHyungzoMainDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event == EVENT_RADIOBUTTON_CHANGED) {
        // The id is turned back into a button number: 2230 gives 3 and so the value 60. Ids
        // outside the five buttons are dropped before the lookup.
        const SI32 n = controlId - ID_RADIO_FIRST + 1;
        auto* radio = n >= 1 && n <= kRadios ? m_controls.Get<CRadioButton>(static_cast<SI16>(controlId)) : nullptr;
        // Only a button that is on sets the value, so a change event from a button going off
        // cannot overwrite the choice.
        if (radio && radio->IsChecked()) m_siValue4 = 20 * n;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_EXPLAIN1) Notice(2026, 2025);
    else if (controlId == ID_EXPLAIN2) Notice(2028, 2027);
}

// ---- the announcement page ----

void CNHyungzoAnnouncementDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    Build(parent, f, "DLG_Hyungzo_Announcement.ddf", "dialog_Hyungzo_Announcement", 84);
    m_controls.Make<CStaticText>(f, this, ID_STATIC, "statictext_NONAME1");
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_NONAME1");
    list->SetColumn(0, 85, GetTxtFromMgr(1564));
    list->SetColumn(1, 80, GetTxtFromMgr(2042));
    list->SetColumn(2, 115, GetTxtFromMgr(2043));
}

void CNHyungzoAnnouncementDlg::SetList(const sHyungzoPrisonRecord* records) {
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    if (!list || !records) return;
    // Each answer replaces the whole list; nothing from the previous one is kept.
    list->Clear();
    for (SI32 i = 0; i < HYUNGZO_PRISON_RECORDS; ++i) {
        const sHyungzoPrisonRecord& r = records[i];
        // A record counts as used only when both its day and its term are above zero; the others
        // are skipped as empty slots.
        if (r.siDay <= 0 || r.siSeconds <= 0) continue;
        char date[64], minutes[64];
        // The day count is split on a calendar of 360 days a year and 30 days a month, with months
        // and days counted from 1. Day 800 gives 800 / 360 = 2, then 80 / 30 + 1 = 3 and 800 % 30
        // + 1 = 21.
        FormatText(date, sizeof date, 1644, {r.siDay / 360, (r.siDay % 360) / 30 + 1, r.siDay % 30 + 1});
        // The record keeps seconds and the division drops the remainder, so a term of 90 seconds
        // is shown as 1 minute.
        FormatText(minutes, sizeof minutes, 1252, {r.siSeconds / 60});
        sListBoxItem item;
        item.SetText(0, date);
        item.SetText(1, Field(r.szName).c_str());
        item.SetText(2, minutes);
        item.SetText(3, Field(r.szReason).c_str());
        list->AddItem(&item);
    }
    list->Refresh();
}

// ---- the user page ----

void CNHyungzoUserDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    Build(parent, f, "DLG_Hyungzo_User.ddf", "dialog_Hyungzo_User", 86);
    MakeStatics(f, ID_STATIC, 9);
    char name[32];
    // The boxes take ids 2235 to 2238 in the order accused, prisoner, reason, minutes. SetEditable
    // walks the same range, so the ids must stay consecutive.
    for (SI16 n = 1; n <= 4; ++n) {
        std::snprintf(name, sizeof name, "editbox_NONAME%d", n);
        m_controls.Make<CEditBox>(f, this, static_cast<SI16>(ID_ACCUSED + n - 1), name);
    }
    for (SI16 n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, "button_NONAME%d", n);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_HELP + n - 1), name);
    }
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
    Show(false);
    // The service area changes two buttons: in China the accuse button is disabled, and in Korea
    // the help button is hidden.
    if (InServiceArea(ConstServiceArea_China))
        if (CControllerObj* accuse = m_controls.Get(ID_ACCUSE)) accuse->Enable(false);
    if (InServiceArea(ConstServiceArea_Korea)) m_controls.Show(ID_HELP, false);
}

// The two branches touch different controls. The minister gets all four boxes opened for typing;
// other players only lose the imprison button, and their boxes stay as the layout made them.
void CNHyungzoUserDlg::SetEditable(bool minister) {
    if (minister) {
        for (SI16 id = ID_ACCUSED; id <= ID_MINUTES; ++id)
            if (auto* box = m_controls.Get<CEditBox>(id)) box->SetReadOnly(false);
    } else {
        m_controls.Grey(ID_IMPRISON);
    }
}

void CNHyungzoUserDlg::ClearAccused() { m_controls.SetText(ID_ACCUSED, ""); }

void CNHyungzoUserDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case ID_HELP:
            DialogHost().ShowHelp("accusation");
            break;
        case ID_ACCUSE: Accuse(); break;
        case ID_IMPRISON: Imprison(); break;
        default: break;
    }
}

// Checks the level and the name, then only asks for confirmation; the report itself is sent by the
// office's RetMsgBox. Level 20 may accuse, level 19 gets the notice, and so does a player whose
// own record is not available.
void CNHyungzoUserDlg::Accuse() {
    const cltPersonInfo* person = OwnPerson();
    if (!person || person->clIP.clCommon.siLevel < kAccuseLevel) {
        Notice(2037, 2038);
        return;
    }
    char name[CNHyungzoBaseDlg::kNameSize];
    Take(name, BoxText(m_controls, ID_ACCUSED), kNameChars);
    if (!name[0]) {
        Notice(567, 2039);
        return;
    }
    char title[128], text[512];
    FormatText(title, sizeof title, 2040, {static_cast<const char*>(name)});
    // The template text takes its values as pairs: "user" is replaced by the name and "min" by 5.
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(2041), "user", static_cast<const char*>(name), "min", "5");
    sMsgBox request{};
    // The office is named as the owner of the box and kAccuseBox as its number, which is what
    // RetMsgBox compares before it reports anyone.
    request.Set(GetParent(), title, text, MSGBOX_KIND_OKCANCEL, CNHyungzoBaseDlg::kAccuseBox);
    // The name travels with the box, so the report uses the name shown in the question and not
    // whatever the edit box holds by then.
    DialogHost().PushMsgBox(&request, reinterpret_cast<const UI8*>(name), sizeof name);
}

// Name, reason and minutes are checked in that order, each with its own notice, and the first
// refusal ends the attempt. The rank and the prison item are checked last, just before sending.
void CNHyungzoUserDlg::Imprison() {
    char name[CNHyungzoBaseDlg::kNameSize];
    Take(name, BoxText(m_controls, ID_PRISONER), kNameChars);
    if (!name[0]) {
        Notice(2029, 2030);
        return;
    }
    char reason[50];
    Take(reason, BoxText(m_controls, ID_REASON), kReasonChars);
    if (!reason[0]) {
        Notice(2031, 2032, {25});
        return;
    }
    const SI32 minutes = ReadValue(m_controls.Get(ID_MINUTES), 15);
    // Terms from 1 to 30 minutes pass, both ends included; 0 and 31 are refused, and the notice is
    // given the upper limit.
    if (minutes < 1 || minutes > hyungzo::kPrisonMinutes) {
        Notice(2033, 2034, {hyungzo::kPrisonMinutes});
        return;
    }
    if (hyungzo::MayImprison()) hyungzo::SendPrison(minutes, name, reason);
}

// ---- the police page ----

void CNHyungzoPoliceDlg::Create(CDialogController* parent) {
    CInterfaceFactory f;
    Build(parent, f, "DLG_Hyungzo_Police.ddf", "dialog_Hyungzo_Police", 87);
    char name[32];
    // The three groups built here rely on consecutive ids: boxes from 2247, buttons from 2251 and
    // statics from 2255 to 2259, just below the criminal list's 2260.
    for (SI16 n = 1; n <= 3; ++n) {
        std::snprintf(name, sizeof name, "editbox_NONAME%d", n);
        m_controls.Make<CEditBox>(f, this, static_cast<SI16>(ID_OFFICER + n - 1), name);
    }
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_NONAME1");
    list->SetColumn(0, 100, GetTxtFromMgr(1556));
    list->SetColumn(1, 80, GetTxtFromMgr(1506));
    for (SI16 n = 1; n <= 4; ++n) {
        std::snprintf(name, sizeof name, "button_NONAME%d", n);
        m_controls.Make<CButton>(f, this, static_cast<SI16>(ID_APPOINT + n - 1), name);
    }
    for (SI16 n = 1; n <= 5; ++n) {
        std::snprintf(name, sizeof name, "statictext_NONAME%d", n);
        m_controls.Make<CStaticText>(f, this, static_cast<SI16>(ID_STATIC_FIRST + n - 1), name);
    }
    m_controls.Make<COutLine>(f, this, ID_OUTLINE, "outline_NONAME1");
}

// The entries must not be null; the office's SetPoliceList checks that before calling.
void CNHyungzoPoliceDlg::SetList(const sHyungzoPoliceEntry* entries) {
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    if (!list) return;
    list->Clear();
    // The old row number means nothing in the new list, so the selection is dropped and a
    // dismissal needs a fresh choice.
    m_siSelected = -1;
    for (SI32 i = 0; i < HYUNGZO_POLICE_ENTRIES; ++i) {
        const sHyungzoPoliceEntry& e = entries[i];
        const std::string name = Field(e.szName);
        // An entry lacking either value, its text or its name is skipped. Row numbers can
        // therefore differ from entry indexes, which is why a dismissal takes the name from the
        // list row and not from the entries.
        if (e.siValueB <= 0 || e.siValueA <= 0 || Field(e.szText).empty() || name.empty()) continue;
        char value[16];
        std::snprintf(value, sizeof value, "%d", e.siValueB);
        sListBoxItem item;
        item.SetText(0, name.c_str());
        item.SetText(1, value);
        list->AddItem(&item);
    }
    list->Refresh();
}

void CNHyungzoPoliceDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        const SI16 row = SelectedRow(m_controls, ID_LIST);
        // An event without a selected row keeps the earlier choice.
        if (row >= 0) m_siSelected = row;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* client = ClientLogic();
    // Appointing and dismissing share this request and differ only in the flag. Nothing is sent
    // without a client.
    auto setPolice = [client](const char* name, bool appoint) {
        sHyungzoSetPolice request{};
        Take(request.szName, name, kNameChars);
        request.uiAppoint = appoint ? 1 : 0;
        if (client) DialogHost().SendRequest<GAMEMSG_REQUEST_HYUNGZO_SETPOLICE>(request);
    };
    switch (controlId) {
        case ID_APPOINT:
            if (BoxText(m_controls, ID_OFFICER)[0] && hyungzo::IsMinister()) setPolice(BoxText(m_controls, ID_OFFICER), true);
            break;
        // The name comes from the first column of the selected row. With no selection or no text
        // there is nothing to dismiss, and only the minister's click is sent.
        case ID_DISMISS: {
            auto* list = m_controls.Get<CListBox>(ID_LIST);
            const char* name = list && m_siSelected >= 0 ? list->GetText(m_siSelected, 0) : nullptr;
            if (name && hyungzo::IsMinister()) setPolice(name, false);
            break;
        }
        // This click opens nothing by itself; the criminal-list window appears when the answer
        // reaches its SetList.
        case ID_CRIMINALS: DialogHost().SendBytes(GAMEMSG_REQUEST_HYUNGZO_LIST2, nullptr, 0); break;
        case ID_ADD:
            // anyone may name a criminal
            if (BoxText(m_controls, ID_CRIMINAL)[0] && BoxText(m_controls, ID_REASON)[0])
                hyungzo::SendCriminal(BoxText(m_controls, ID_CRIMINAL), BoxText(m_controls, ID_REASON), true);
            break;
        default: break;
    }
}

// ---- the criminal-list window ----

void CNHyungzoCriminalListDlg::Create() {
    CInterfaceFactory f;
    // Unlike the pages, this is a top window of its own, built without the office as parent. It
    // stays hidden until a list arrives.
    BuildTop(this, f, Layout("DLG_Hyungzo_CriminalList.ddf").c_str(), "dialog_CriminalList", 88, &Callback);
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_NONAME1");
    // China gets wider columns for the name and the reason: 160 and 250 instead of 100 each.
    const bool china = InServiceArea(ConstServiceArea_China);
    list->SetColumn(0, china ? 160 : 100, GetTxtFromMgr(1556));
    list->SetColumn(1, china ? 250 : 100, GetTxtFromMgr(5547));
    m_controls.Make<CButton>(f, this, ID_IMPRISON, "button_NONAME1");
    m_controls.Make<CButton>(f, this, ID_REMOVE, "button_NONAME2");
    Show(false);
}

void CNHyungzoCriminalListDlg::SetList(const sHyungzoCriminalEntry* entries) {
    // The window is shown before the entries are looked at, so an answer without a usable entry
    // still opens it, with an empty list.
    Show(true);
    ReportOpen(kLookPrison);
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    if (!list) return;
    list->Clear();
    m_siSelected = -1;
    for (SI32 i = 0; i < HYUNGZO_CRIMINAL_ENTRIES; ++i) {
        const sHyungzoCriminalEntry& e = entries[i];
        const std::string name = Field(e.szName), reason = Field(e.szReason);
        // Incomplete entries are skipped, so rows and entries need not line up; the buttons read
        // name and reason back from the row.
        if (e.siValue <= 0 || Field(e.szText).empty() || name.empty() || reason.empty()) continue;
        sListBoxItem item;
        item.SetText(0, name.c_str());
        item.SetText(1, reason.c_str());
        list->AddItem(&item);
    }
    list->Refresh();
}

void CNHyungzoCriminalListDlg::OnEvent(SI32 event, SI32 controlId) {
    // Closing only hides the window. It belongs to the office, and the next list answer shows it
    // again.
    if (controlId == 0) {
        Show(false);
        return;
    }
    if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        const SI16 row = SelectedRow(m_controls, ID_LIST);
        if (row >= 0) m_siSelected = row;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || (controlId != ID_IMPRISON && controlId != ID_REMOVE)) return;
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    // The stored row is checked against the current row count before the list is read, and both
    // buttons act for the minister alone.
    if (!list || m_siSelected < 0 || m_siSelected >= list->GetRowCount() || !hyungzo::IsMinister()) return;
    const char* name = list->GetText(m_siSelected, 0);
    const char* reason = list->GetText(m_siSelected, 1);
    // Removal sends the row's name and reason with the add flag off. It needs the rank but not the
    // prison item.
    if (controlId == ID_REMOVE) {
        hyungzo::SendCriminal(name, reason, false);
        return;
    }
    if (!name || !name[0]) {
        Notice(2029, 2030);
        return;
    }
    if (!reason || !reason[0]) {
        Notice(2031, 2032, {25});
        return;
    }
    // There is no minutes box here, so the term is the full 30 minutes, and the reason listed for
    // the criminal becomes the reason for the imprisonment.
    if (hyungzo::MayImprison()) hyungzo::SendPrison(hyungzo::kPrisonMinutes, name, reason);
}
