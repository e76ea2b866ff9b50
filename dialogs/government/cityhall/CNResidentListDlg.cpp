/*
 * Lets a village chief list the residents, look one up by name, set that resident's score or expel
 * them. Requests go out without waiting: the answers land in cltCityHallManager, which holds the
 * records and the change flags, and Action polls those flags on a timer and redraws what changed.
 * Score and expulsion act on the manager's looked-up record, not on the selected row, so a picked
 * name goes through the info request first. Expulsion also needs a message box, whose answer comes
 * to RetMsgBox.
 */
#include "dialogs/government/cityhall/CNResidentListDlg.h"

#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg6000Community.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/base/side/SidePlacement.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace {

constexpr SI32 kFirstSortText = 1647;
constexpr SI32 kFoundText = 1588;
constexpr SI32 kNotFoundText = 1589;
constexpr SI32 kExpelTitle = 1590;
constexpr SI32 kExpelQuestion = 1591;
constexpr SI32 kNoneFoundText = 1656;
constexpr SI32 kRowDateText = 1508;

// A resident record of the list and of the look-up: the person, two values and two dates.
struct sResidentRecord {
    sPersonIdName clPerson;
    SI32 siValueA;  // the score
    SI32 siValueB;
    SI32 siDateA;
    SI32 siDateB;
};
// The record is laid over raw 40-byte answers, so its size must stay equal to theirs: 24 bytes of
// person and four values of 4 bytes.
static_assert(sizeof(sResidentRecord) == 40);

// Copies the bytes instead of casting the pointer, so the source needs no alignment. The last byte
// of the name is forced to zero, which keeps a name that fills its whole field from being read
// past its end.
sResidentRecord ReadRecord(const UI8 (&bytes)[40]) {
    sResidentRecord r;
    std::memcpy(static_cast<void*>(&r), bytes, sizeof r);
    r.clPerson.szName[sizeof r.clPerson.szName - 1] = 0;
    return r;
}

void DateText(char* out, size_t size, SI32 word) {
    cltDate d;
    d.MakeFromWord(static_cast<UI32>(word));
    ministry::FormatText(out, size, kRowDateText, {static_cast<SI32>(d.uiYear), static_cast<SI32>(d.uiMonth),
                                                   static_cast<SI32>(d.uiDay)});
}

// The flag is dropped before the request leaves, so a list already waiting in the manager is not
// drawn in place of the new one. Without a manager the request still goes out.
void AskList(SI32 order) {
    if (cltCityHallManager* hall = cityhall::Hall()) hall->bResidentsChanged = false;
    const sResidentListRequest request{cityhall::HallVillage(), order};
    DialogHost().SendBytes(GAMEMSG_REQUEST_RESIDENTLIST, &request, sizeof request);
}

}  // namespace

CNResidentListDlg::~CNResidentListDlg() { m_controls.Clear(); }

void CNResidentListDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNResidentListDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNResidentListDlg::Create() {
    CInterfaceFactory f;
    // OpenSide returns false when the dialog was already open and has just been closed, so no
    // control may be made after that.
    if (!cityhall::OpenSide(this, f, kLayoutFile, kDialogName, kIndex, &Callback)) return;
    for (auto [id, name] : {std::pair<SI16, const char*>{ID_SEARCH_LABEL, "statictext_resident_search"},
                            {ID_ID_LABEL, "statictext_id"},
                            {ID_INFO_LABEL, "statictext_resident_info"},
                            {ID_SCORE_LABEL, "statictext_score"}})
        m_controls.Make<CStaticText>(f, this, id, name);
    for (auto [id, name] : {std::pair<SI16, const char*>{ID_LIST_BUTTON, "button_residentlist"},
                            {ID_INFO_BUTTON, "button_residentinfo"},
                            {ID_MINIHOME, "button_openminihome"},
                            {ID_EXPEL, "button_expulsion_resident"},
                            {ID_SETSCORE, "button_setscore"}})
        m_controls.Make<CButton>(f, this, id, name);
    auto* name = m_controls.Make<CEditBox>(f, this, ID_NAME, "editbox_name");
    m_controls.Make<CEditBox>(f, this, ID_INFO, "editbox_residentinfo");
    m_controls.Make<CEditBox>(f, this, ID_SCORE, "editbox_score")->SetDigitsOnly(true);
    auto* list = m_controls.Make<CListBox>(f, this, ID_LIST, "listbox_resident");
    auto* sort = m_controls.Make<CComboBox>(f, this, ID_SORT, "combobox_sort");
    for (auto [id, outline] : {std::pair<SI16, const char*>{ID_OUTLINE1, "outline_NONAME1"},
                               {ID_OUTLINE2, "outline_NONAME2"},
                               {ID_OUTLINE3, "outline_NONAME3"}})
        m_controls.Make<CStaticText>(f, this, id, outline);

    name->Clear();
    name->SetBufferSize(kNameBuffer);
    for (SI32 i = 0; i < kSortEntries; ++i) {
        sComboBoxItem item;
        item.Set(0, GetTxtFromMgr(kFirstSortText + i));
        sort->AddItem(&item);
    }
    sort->SetCurSel(0, false);
    // Width and title text of the five record columns; Action fills them in the same order: name,
    // two values, two dates. The counter runs on, so the untitled sixth column gets index 5.
    static constexpr std::pair<SI16, SI32> kColumns[] = {{125, 1473}, {30, 1506}, {45, 1586}, {84, 1587}, {85, 1655}};
    SI16 column = 0;
    for (auto [width, title] : kColumns) list->SetColumn(column++, width, GetTxtFromMgr(title));
    list->SetColumn(column, 18, "");
    list->Refresh();
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    if (!ministry::SwitchOn(Switch_Puchikomi)) m_controls.Show(ID_MINIHOME, false);
    AskList(0);
}

// The id is read from the manager's current record on each call, so it follows the latest look-up;
// 0 without a manager.
SI32 CNResidentListDlg::FoundPerson() const {
    const cltCityHallManager* hall = cityhall::Hall();
    return hall ? ReadRecord(hall->uiResident).clPerson.GetPersonID() : 0;
}

void CNResidentListDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCityHallManager* hall = cityhall::Hall();
    cltCommonLogic* client = ClientLogic();
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_LIST) {
        if (event != EVENT_LISTBOX_SELECTION) return;
        auto* list = m_controls.Get<CListBox>(ID_LIST);
        SI16 row = -1, column = -1;
        if (list) list->GetSelectedIndex(&row, &column);
        const char* text = list && row >= 0 ? list->GetText(row, 0) : nullptr;
        // No row, no text or an overlong name leaves the name box and the found resident as they
        // were.
        if (!text || std::strlen(text) >= kMaxRowName) return;
        m_controls.SetText(ID_NAME, text);
        // The name box now holds a name that has not been looked up, so the found resident no
        // longer counts: ID_EXPEL answers with the none-found box until the flag is set again.
        if (hall) hall->bResidentValid = false;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || !client) return;
    const SI32 village = cityhall::HallVillage();
    const char* typed = m_controls.Get(ID_NAME) ? m_controls.Get(ID_NAME)->GetText() : nullptr;
    switch (controlId) {
        case ID_LIST_BUTTON: {
            const auto* sort = m_controls.Get<CComboBox>(ID_SORT);
            SI32 n = sort ? sort->m_siSelected : 0;
            if (n < 0 || n >= kSortEntries) n = 0;
            // Entries and orders are paired crosswise: entry 0 asks for order 1, entry 1 for order
            // 0, entry 6 for 7 and entry 7 for 6. An index out of range counts as entry 0.
            AskList(n ^ 1);
            return;
        }
        case ID_INFO_BUTTON: {
            sResidentInfoRequest request{village, {}};
            // The request starts zeroed and the copy stops one byte short, so the name stays
            // terminated; a longer one is cut. No text sends an empty name.
            std::strncpy(request.szName, typed ? typed : "", sizeof request.szName - 1);
            DialogHost().SendBytes(GAMEMSG_REQUEST_RESIDENTINFO, &request, sizeof request);
            return;
        }
        case ID_MINIHOME: {
            sCommunityPageRequest request{0, {}};
            std::strncpy(request.szText, typed ? typed : "", sizeof request.szText - 1);
            DialogHost().SendBytes(GAMEMSG_REQUEST_COMMUNITYPAGE, &request, sizeof request);
            return;
        }
        case ID_EXPEL: {
            sMsgBox box{};
            // The box number decides what an OK does: MSG_EXPEL leads to the removal, while
            // RetMsgBox ignores MSG_NONE_FOUND.
            if (hall && hall->bResidentValid)
                box.Set(this, GetTxtFromMgr(kExpelTitle), GetTxtFromMgr(kExpelQuestion), 1, MSG_EXPEL);
            else
                box.Set(this, GetTxtFromMgr(kExpelTitle), GetTxtFromMgr(kNoneFoundText), 0, MSG_NONE_FOUND);
            DialogHost().PushMsgBox(&box, nullptr, 0);
            return;
        }
        case ID_SETSCORE: {
            const CControllerObj* box = m_controls.Get(ID_SCORE);
            const SI64 score = strpages::ReadInt64(box ? const_cast<CControllerObj*>(box)->GetText() : nullptr,
                                                   kScoreDigits);
            if (score <= 0) return;
            const sResidentScoreRequest request{village, FoundPerson(), static_cast<SI32>(score)};
            DialogHost().SendBytes(GAMEMSG_REQUEST_RESIDENTSCORE, &request, sizeof request);
            return;
        }
        default: return;
    }
}

void CNResidentListDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // The person is read when the answer comes, not kept from the moment of asking, so the removal
    // names whoever the manager's record holds at that time.
    if (ok && msgNumber == MSG_EXPEL) cityhall::SendPerson(cityhall::kResidentRemove, cityhall::HallVillage(), FoundPerson());
}

// The two flags are handled apart, and each is cleared as it is taken, so an answer is drawn once
// and a quiet tick costs two tests.
void CNResidentListDlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    if (!hall) return;
    if (hall->bResidentChanged) {
        hall->bResidentChanged = false;
        char text[256] = {};
        if (hall->bResidentValid) {
            const sResidentRecord r = ReadRecord(hall->uiResident);
            cltDate d;
            d.MakeFromWord(static_cast<UI32>(r.siDateA));
            ministry::FormatText(text, sizeof text, kFoundText,
                                 {r.clPerson.GetName(), r.siValueA, static_cast<SI32>(d.uiYear),
                                  static_cast<SI32>(d.uiMonth), static_cast<SI32>(d.uiDay)});
        } else {
            std::strncpy(text, GetTxtFromMgr(kNotFoundText), sizeof text - 1);
        }
        m_controls.SetText(ID_INFO, text);
    }
    if (hall->bResidentsChanged) {
        hall->bResidentsChanged = false;
        auto* list = m_controls.Get<CListBox>(ID_LIST);
        if (!list) return;
        list->Clear();
        for (const auto& bytes : hall->uiResidents) {
            const sResidentRecord r = ReadRecord(bytes);
            // An id of 0 marks the end of the used records: with 3 residents the fourth record
            // stops the loop, and anything behind it is not shown.
            if (r.clPerson.GetPersonID() == 0) break;
            sListBoxItem item;
            char text[128];
            item.SetTextAndValue(0, r.clPerson.GetName(), r.clPerson.GetPersonID());
            std::snprintf(text, sizeof text, "%d", static_cast<int>(r.siValueA));
            item.SetText(1, text);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(r.siValueB));
            item.SetText(2, text);
            DateText(text, sizeof text, r.siDateA);
            item.SetText(3, text);
            DateText(text, sizeof text, r.siDateB);
            item.SetText(4, text);
            list->AddItem(&item);
        }
        list->Refresh();
    }
}
