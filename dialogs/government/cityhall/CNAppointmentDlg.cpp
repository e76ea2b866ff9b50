/*
 * Runs two side dialogs that work by request and polling. Create builds the controls, sends a list
 * request and starts the action timer; the answer reaches the dialog through the city hall
 * manager, which holds the records and a changed flag. Action finds the flag raised, lowers it and
 * fills the list box from those records. OnEvent turns a button press into a request carrying a
 * person id and the hall's village. The appointment dialog closes after its request, while the
 * residency dialog stays open for the next applicant.
 */
#include "dialogs/government/cityhall/CNAppointmentDlg.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallChiefDlg.h"
#include "dialogs/government/cityhall/CNCityhallGuardianDlgs.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"

namespace {

// The structure picked in the chief's page of the open city hall; null when none.
const char* PickedStructure() {
    // Every step can come back null: no client, no open city hall, or a page that is not the
    // chief's. All of these end as "no pick".
    cltCommonLogic* client = ClientLogic();
    auto* window = client ? DialogHost().GetDialogAs<CNCityhallDlg>(DLG_CITYHALL) : nullptr;
    auto* chief = window ? dynamic_cast<CNCityhallChiefDlg*>(window->GetPage(CNCityhallDlg::CHIEF_CHIEF, 1)) : nullptr;
    return chief ? chief->GetPickedStructName() : nullptr;
}

}  // namespace

// ---- the appointment dialog ----

CNAppointmentDlg::~CNAppointmentDlg() { m_controls.Clear(); }

// The cast drops events for a dialog of another type, and a null dialog too.
void CNAppointmentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNAppointmentDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNAppointmentDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenSide(this, f, kLayoutFile, kDialogName, kIndex, &Callback)) return;
    // A plain title first, so that the dialog has one even when the return below ends the setup;
    // with a pick it is replaced by the title naming the structure.
    SetTitle(GetTxtFromMgr(3683), kDialogTitleColor, 13, 0, 0);
    const char* picked = PickedStructure();
    if (!picked) return;
    // Copied into the dialog, cut to 31 characters, so a later pick in the chief's page does not
    // change the post being served. The lookup of the rank type below uses this copy.
    std::snprintf(m_szStructName, sizeof m_szStructName, "%s", picked);
    char title[256] = {};
    ministry::FormatText(title, sizeof title, 1503, {static_cast<const char*>(m_szStructName)});
    SetTitle(title, kDialogTitleColor, 13, 0, 0);

    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_candidate");
    list->SetColumn(0, 175, GetTxtFromMgr(1473));
    list->SetColumn(1, 22, "");
    list->Refresh();
    m_controls.Make<CButton>(f, this, ID_APPOINT, "button_appointment");
    m_controls.SetText(ID_APPOINT, GetTxtFromMgr(3683));
    m_controls.Make<CButton>(f, this, ID_DELALL, "button_delall");
    m_controls.SetText(ID_DELALL, GetTxtFromMgr(3684));

    const cltCityHallManager* hall = cityhall::Hall();
    m_siRankType = hall ? hall->GetRankTypeByName(m_szStructName) : 0;
    // Rank type 0 means no known post: nothing is requested, the list stays empty and OnEvent
    // ignores both buttons.
    if (m_siRankType != 0) cityhall::SendRank(cityhall::kCandidateList, m_siRankType, cityhall::HallVillage());
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNAppointmentDlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    // the candidate flag is the one the structure-chief answer raises for the posts 2 to 18
    if (!hall || !hall->bStrChiefChanged) return;
    // Lowered before the refill, so one answer fills the list once and not at every tick.
    hall->bStrChiefChanged = false;
    RefreshList();
}

void CNAppointmentDlg::RefreshList() {
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    const cltCityHallManager* hall = cityhall::Hall();
    if (!list) return;
    list->Clear();
    // The rank type indexes clStrChief, so it must lie from 1 to kChiefKinds - 1. Otherwise the
    // list has already been cleared and stays empty.
    if (hall && m_siRankType > 0 && m_siRankType < cltCityHallManager::kChiefKinds)
        for (SI32 i = 0; i < kCandidates; ++i) {
            const sPersonIdName& candidate = hall->clStrChief[m_siRankType][i];
            // Empty places are skipped, not taken as the end: ids 7, 0, 9 give two rows.
            if (candidate.GetPersonID() == 0) continue;
            // One byte longer than the field and zeroed, so a name that fills the whole field
            // still ends in a zero.
            char name[sizeof candidate.szName + 1] = {};
            std::memcpy(name, candidate.szName, sizeof candidate.szName);
            sListBoxItem item;
            // The person id travels as the value of column 0; OnEvent reads it back from there
            // when appointing.
            item.SetTextAndValue(0, name, candidate.GetPersonID());
            list->AddItem(&item);
        }
    list->Refresh();
}

void CNAppointmentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || m_siRankType == 0) return;
    const SI32 village = cityhall::HallVillage();
    if (controlId == ID_APPOINT) {
        const auto* list = m_controls.Get<CListBox>(ID_LIST);
        // Row -1 stands for no selection; it leads to person 0, and then nothing is sent and the
        // dialog stays open.
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        const SI32 person = list && row >= 0 ? list->GetItemData(row, 0) : 0;
        if (person <= 0) return;
        sAppointRank body{};
        body.clRank.Set(m_siRankType, village);
        body.clPerson.siPersonID = person;
        std::memset(body.clPerson.szName, 0, sizeof body.clPerson.szName);  // sent empty
        DialogHost().SendBody(cityhall::kAppointRank, body);
        DeleteDialog();
    } else if (controlId == ID_DELALL) {
        // Needs no selected row, since the request names only the post and the village.
        cityhall::SendRank(cityhall::kClearCandidates, m_siRankType, village);
        DeleteDialog();
    }
}

// ---- the residency admission dialog ----

namespace {

// The layout of one 32-byte applicant record as the manager keeps it; the order and size of the
// fields must match those bytes.
struct sApplicant {
    sPersonIdName clPerson;
    SI32 siValue;
    SI32 siDate;
};
// ReadApplicant copies sizeof a bytes out of a 32-byte array, so a larger struct would read past
// its end.
static_assert(sizeof(sApplicant) == 32);

sApplicant ReadApplicant(const UI8 (&bytes)[32]) {
    sApplicant a;
    std::memcpy(static_cast<void*>(&a), bytes, sizeof a);
    // Ends the name even when the bytes fill the field, because GetName's text is later compared
    // with strcmp. The last byte of the field is given up for it.
    a.clPerson.szName[sizeof a.clPerson.szName - 1] = 0;
    return a;
}

}  // namespace

CNBeResidentDlg::~CNBeResidentDlg() { m_controls.Clear(); }

void CNBeResidentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNBeResidentDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNBeResidentDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenSide(this, f, kLayoutFile, kDialogName, kIndex, &Callback)) return;
    m_controls.Make<CButton>(f, this, ID_ADMIT, "button_resident");
    m_controls.SetText(ID_ADMIT, GetTxtFromMgr(3704));
    m_controls.Make<CButton>(f, this, ID_REFUSE, "button_delresident");
    m_controls.SetText(ID_REFUSE, GetTxtFromMgr(3705));
    m_controls.Make<CEditBox>(f, this, ID_NAME, "editbox_name");
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_resident");
    list->SetColumn(0, 92, GetTxtFromMgr(1473));
    list->SetColumn(1, 60, GetTxtFromMgr(1506));
    list->SetColumn(2, 100, GetTxtFromMgr(1507));
    list->SetColumn(3, 18, "");
    list->Refresh();
    SetTitle(GetTxtFromMgr(3703), kDialogTitleColor, 13, 0, 0);
    // Lowered before the request, so a flag left from an earlier answer does not fill the list
    // with old applicants.
    if (cltCityHallManager* hall = cityhall::Hall()) hall->bApplicantsChanged = false;
    cityhall::SendVillage(cityhall::kApplicantList, cityhall::HallVillage());
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
}

void CNBeResidentDlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    if (!hall || !list || !hall->bApplicantsChanged) return;
    hall->bApplicantsChanged = false;
    list->Clear();
    for (const auto& bytes : hall->uiApplicants) {
        const sApplicant a = ReadApplicant(bytes);
        // Here the first id 0 ends the list, unlike the candidates above: ids 7, 0, 9 give one
        // row.
        if (a.clPerson.GetPersonID() == 0) break;
        sListBoxItem item;
        char text[128];
        item.SetTextAndValue(0, a.clPerson.GetName(), a.clPerson.GetPersonID());
        std::snprintf(text, sizeof text, "%d", static_cast<int>(a.siValue));
        item.SetText(1, text);
        cltDate d;
        // The date comes packed in one number and is unpacked into year, month and day for the
        // text.
        d.MakeFromWord(static_cast<UI32>(a.siDate));
        ministry::FormatText(text, sizeof text, 1508,
                             {static_cast<SI32>(d.uiYear), static_cast<SI32>(d.uiMonth), static_cast<SI32>(d.uiDay)});
        item.SetText(2, text);
        list->AddItem(&item);
    }
    list->Refresh();
}

// Compares the whole name, letter case included, with at most 31 typed characters. The first
// matching record wins. An empty box can match an unused record, whose id 0 the caller turns away.
SI32 CNBeResidentDlg::FindTyped() const {
    const cltCityHallManager* hall = cityhall::Hall();
    CControllerObj* box = m_controls.Get(ID_NAME);
    const char* typed = box ? box->GetText() : nullptr;
    if (!hall || !typed) return 0;
    char name[32] = {};
    std::strncpy(name, typed, sizeof name - 1);
    for (const auto& bytes : hall->uiApplicants) {
        const sApplicant a = ReadApplicant(bytes);
        if (std::strcmp(a.clPerson.GetName(), name) == 0) return a.clPerson.GetPersonID();
    }
    return 0;
}

void CNBeResidentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    // Selecting a row only copies its name into the box. The buttons read the box and not the
    // list, so a typed name works just like a selected one.
    if (controlId == ID_LIST) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        const auto* list = m_controls.Get<CListBox>(ID_LIST);
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        const char* text = list && row >= 0 ? list->GetText(row, 0) : nullptr;
        if (!text) return;
        char name[32] = {};
        std::strncpy(name, text, sizeof name - 1);
        m_controls.SetText(ID_NAME, name);
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || (controlId != ID_ADMIT && controlId != ID_REFUSE)) return;
    const SI32 person = FindTyped();
    if (person <= 0) return;
    cityhall::SendPerson(controlId == ID_ADMIT ? cityhall::kResidentAdmit : cityhall::kResidentRemove,
                         cityhall::HallVillage(), person);
}

void CNBeResidentDlg::RemoveApplicant(SI32 personId) {
    const cltCityHallManager* hall = cityhall::Hall();
    auto* list = m_controls.Get<CListBox>(ID_LIST);
    // Id 0 is refused because unused records carry it and would match.
    if (!hall || !list || personId == 0) return;
    const char* name = nullptr;
    // Declared outside the loop, and left at the match by the break, because the name taken from
    // it is still used below.
    sApplicant found{};
    for (const auto& bytes : hall->uiApplicants) {
        found = ReadApplicant(bytes);
        if (found.clPerson.GetPersonID() == personId) {
            name = found.clPerson.GetName();
            break;
        }
    }
    if (!name) return;
    // The list is rebuilt without the person: the remaining items are copied first, since Clear
    // empties the list they come from. Rows A, B, C without B become A, C. Rows are matched by
    // name, so every row showing that name goes. The manager's own records are left as they are.
    std::vector<sListBoxItem> kept;
    for (SI16 row = 0; row < list->GetRowCount(); ++row) {
        const char* text = list->GetText(row, 0);
        if (text && std::strcmp(text, name) == 0) continue;
        if (const sListBoxItem* item = list->GetItem(row, 0)) kept.push_back(*item);
    }
    list->Clear();
    if (auto* box = m_controls.Get<CEditBox>(ID_NAME)) box->Clear();
    for (const sListBoxItem& item : kept) list->AddItem(&item);
    list->Refresh();
}
