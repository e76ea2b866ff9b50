/*
 * Shows the village's general meeting and sends the player's part in it to the server. The tab and
 * the vote dialog read one meeting record, held by the city hall manager, and never write to it:
 * the tab rereads it every few ticks, the vote dialog refills its lists when the manager's change
 * flag is set. The tab decides whether a player joins the meeting or only watches, and opens the
 * vote dialog itself for the watcher. The letter window stands apart, with its own village list,
 * and answers an invitation with yes or no.
 */
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100CityHallPages.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DateMoney.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "dialogs/government/cityhall/CityhallRequests.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"

namespace cityhall {

// The record belongs to the manager, so the pointer is not to be kept or freed. Null without a
// manager, which callers must test.
cltGeneralMeeting* Meeting() {
    cltCityHallManager* hall = Hall();
    return hall ? &hall->Meeting() : nullptr;
}

// The field is 20 bytes and need not end in a zero, so the 21st byte is set here. Taking the array
// by reference makes the compiler refuse a buffer of another size.
void CandidateName(const cltGeneralMeeting& meeting, char (&out)[21]) {
    std::memcpy(out, meeting.uiValue28, 20);
    out[20] = 0;
}

}  // namespace cityhall

namespace {

constexpr SI32 kRefreshTicks = 3;
constexpr SI32 kNobodyText = 1561;
constexpr SI32 kNotOpenText = 1549;
constexpr SI32 kNotAcceptedText = 1553;
constexpr SI32 kAcceptedText = 1555;

// The meeting's record fields as the pages read them.
constexpr SI32 kNoMeeting = 0;
constexpr SI32 kProposal = 1;
SI32 State(const cltGeneralMeeting& m) { return m.siStatus; }
// Tells the two halves of a proposal apart: a count of 1 means it was accepted, and other values
// mean it still waits. The callers here test it together with kProposal.
bool Accepted(const cltGeneralMeeting& m) { return m.siCount == 1; }
SI32 Value(const cltGeneralMeeting& m) { return m.siValue8; }

// The record keeps its dates packed in one word; this unpacks year, month, day and hour for the
// pages.
cltDate DateOf(SI32 word) {
    cltDate date;
    date.MakeFromWord(static_cast<UI32>(word));
    return date;
}

// Takes the game's date, not the computer's clock. Without client logic the date stays as its
// constructor left it.
cltDate Now() {
    cltDate date;
    if (cltCommonLogic* client = ClientLogic()) date.MakeFromWord(client->uiGameDate);
    return date;
}

void Text(char* out, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args) {
    ministry::FormatText(out, size, number, args);
}

// Gives an empty string instead of null for a negative or unknown village, so the result can go
// straight into a text format.
const char* VillageName(SI32 village) {
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const cltVillageInfo* info = villages && village >= 0 ? villages->GetVillage(village) : nullptr;
    return info ? info->szName : "";
}

}  // namespace

// ---- the tab ----

void CNCityhallGeneralMeetingDlg::InitDlg() {
    static constexpr const char* kNames[] = {"button_suggest",  "button_accept", "editbox_explain",
                                             "editbox_NONAME1", "editbox_date",  "button_vote"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) SetControlMap(n, kNames[n]);
    // Shows the record as it is now, so the page is not blank while the request below is under
    // way; Action picks up later changes.
    ShowState();
    DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGINFO, nullptr, 0);
}

// Three cases have a text: no meeting, a proposal accepted and a proposal still waiting. In
// another state the text stays empty and the box is cleared.
void CNCityhallGeneralMeetingDlg::ShowState() {
    const cltGeneralMeeting* meeting = cityhall::Meeting();
    if (!meeting) return;
    char name[21];
    cityhall::CandidateName(*meeting, name);
    char text[512] = {};
    if (State(*meeting) == kNoMeeting) std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(1557));
    else if (State(*meeting) == kProposal && Accepted(*meeting)) Text(text, sizeof text, 1558, {name});
    else if (State(*meeting) == kProposal) Text(text, sizeof text, 1559, {name, name});
    SetControlText(MAP_EXPLAIN, text);
}

void CNCityhallGeneralMeetingDlg::ShowDates() {
    const cltGeneralMeeting* meeting = cityhall::Meeting();
    if (!meeting) return;
    const cltDate start = DateOf(meeting->siStartDate);
    char startText[128];
    Text(startText, sizeof startText, 1644, {static_cast<SI32>(start.uiYear), static_cast<SI32>(start.uiMonth), static_cast<SI32>(start.uiDay)});
    // Once m_bEnded is set further down, later calls take this branch and stop counting.
    if (State(*meeting) == kNoMeeting || m_bEnded) {
        SetControlText(MAP_START, startText);
        SetControlText(MAP_REMAINING, GetTxtFromMgr(kNobodyText));
        return;
    }
    const cltDate now = Now();
    const cltDate end = DateOf(meeting->siEndDate);
    // Year and month are joined into one number that sorts by time: month 12 of year 3 gives 312,
    // month 1 of year 4 gives 401, so the comparison holds across the turn of the year.
    const SI32 endMonth = static_cast<SI32>(end.uiYear) * 100 + static_cast<SI32>(end.uiMonth);
    const SI32 nowMonth = static_cast<SI32>(now.uiYear) * 100 + static_cast<SI32>(now.uiMonth);
    if (endMonth < nowMonth && now.IsLaterThan(end)) return;
    cltDate left;
    left.SetDiff(end, now);
    // Less than an hour is left. This call still writes the remaining time as zero days and hours;
    // the next one shows the closed text.
    if (left.uiMonth == 0 && left.uiDay == 0 && left.uiHour == 0) m_bEnded = true;
    char remaining[128];
    // The two largest useful units are shown: 2 months and 5 days use the first text, while 5 days
    // and 7 hours, with no month left, use the second.
    if (left.uiMonth != 0) Text(remaining, sizeof remaining, 1563, {static_cast<SI32>(left.uiMonth), static_cast<SI32>(left.uiDay)});
    else Text(remaining, sizeof remaining, 1562, {static_cast<SI32>(left.uiDay), static_cast<SI32>(left.uiHour)});
    SetControlText(MAP_REMAINING, remaining);
    SetControlText(MAP_START, startText);
}

void CNCityhallGeneralMeetingDlg::Action() {
    // Lets every third tick through, by the window's own counter. Without a frame there is no
    // counter and each tick refreshes.
    if (GetFrame() && GetFrame()->GetActionCounter() % kRefreshTicks != 0) return;
    ShowState();
    ShowDates();
}

void CNCityhallGeneralMeetingDlg::Show() {
    CDialogController::Show(true);
    // The cast gives null for a missing character as well as for one of another class, and then no
    // quest condition is reported.
    if (auto* me = dynamic_cast<cltCharClient*>(strpages::OwnChar())) me->ReportQuestCondition(kQuestCondition);
}

void CNCityhallGeneralMeetingDlg::NotifyEvent(SI32, SI32 controlId, CControllerObj*) {
    cltCommonLogic* client = ClientLogic();
    cltGeneralMeeting* meeting = cityhall::Meeting();
    if (controlId == 0 || !client || !meeting) return;
    if (controlId == GetMappedId(MAP_SUGGEST)) {
        DialogHost().CreateInterface(DLG_CITYHALLSUGGEST, false);
    } else if (controlId == GetMappedId(MAP_ACCEPT)) {
        if (State(*meeting) == kNoMeeting) {
            SetMainExplain(GetTxtFromMgr(kNotOpenText));
        } else if (State(*meeting) == kProposal && Accepted(*meeting)) {
            SetMainExplain(GetTxtFromMgr(kAcceptedText));
        } else {
            // The accept goes first and the info request second, so the record asked for is the
            // one after the accept.
            DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGACCEPT, nullptr, 0);
            DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGINFO, nullptr, 0);
        }
    } else if (controlId == GetMappedId(MAP_VOTE)) {
        if (State(*meeting) == kNoMeeting) {
            SetMainExplain(GetTxtFromMgr(kNotOpenText));
            return;
        }
        // Voting opens only after acceptance, so a waiting proposal stops here with its own
        // message.
        if (State(*meeting) == kProposal && !Accepted(*meeting)) {
            SetMainExplain(GetTxtFromMgr(kNotAcceptedText));
            return;
        }
        const cltPersonInfo* person = strpages::OwnPerson();
        // A player already among the voters may join whatever their level; others need kJoinLevel.
        // Without a person record both tests fail and the player only watches.
        const bool voter = person && meeting->FindVoter(person->clBI.clPerson.GetPersonID()) != nullptr;
        if (voter || (person && person->clIP.clCommon.siLevel >= kJoinLevel)) {
            DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGJOIN, nullptr, 0);
        } else if (!DialogHost().GetDialog(DLG_CITYHALLGENERALMEETING2)) {
            // Reached only when no vote dialog is open, so SetViewOnly meets a fresh window and
            // shrinks it once. A player who may join gets no window here, only the request.
            auto* vote = DialogHost().OpenDialogAs<CNCityhallGeneralMeeting2Dlg>(DLG_CITYHALLGENERALMEETING2);
            if (vote) vote->SetViewOnly(true);
        }
    }
}

// ---- the vote dialog ----

CNCityhallGeneralMeeting2Dlg::~CNCityhallGeneralMeeting2Dlg() { m_controls.Clear(); }

// A plain function for the interface, which hands over the dialog; the cast finds the object and
// ignores a dialog of another class.
void CNCityhallGeneralMeeting2Dlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNCityhallGeneralMeeting2Dlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNCityhallGeneralMeeting2Dlg::Create() {
    CInterfaceFactory f;
    // A failed open leaves the window without controls, title or timer.
    if (!cityhall::OpenAt(this, f, kLayoutFile, kDialogName, kIndex, &Callback, kX, kY)) return;
    struct sStatic {
        SI16 id;
        const char* name;
    };
    static constexpr sStatic kStatics[] = {{ID_FRAME, "statictext_NONAME1"},  {ID_CANDIDATE, "statictext_NONAME0"},
                                           {ID_LABEL12, "statictext_NONAME12"}, {ID_LABEL13, "statictext_NONAME13"},
                                           {ID_LABEL22, "statictext_NONAME22"}};
    for (const sStatic& s : kStatics) m_controls.Make<CStaticText>(f, this, s.id, s.name);
    m_controls.Make<CButton>(f, this, ID_AGREE, "button_agreement");
    m_controls.Make<CButton>(f, this, ID_OPPOSE, "button_opposition");
    m_controls.Make<CButton>(f, this, ID_REFRESH, "button_refresh");
    for (SI16 id : {ID_AGREE_LIST, ID_OPPOSE_LIST}) {
        auto* list = m_controls.Make<CListBox>(f, this, id, id == ID_AGREE_LIST ? "listbox_agreement" : "listbox_opposition");
        list->SetColumn(0, 90, GetTxtFromMgr(1556));
        list->SetColumn(1, 68, GetTxtFromMgr(1475));
        list->Refresh();
    }
    m_controls.Make<CEditBox>(f, this, ID_AGREE_COUNT, "editbox_agreement");
    m_controls.Make<CEditBox>(f, this, ID_OPPOSE_COUNT, "editbox_opposition");
    m_controls.Make<CChatEdit>(f, this, ID_CHAT, "editbox_chat");
    m_controls.Make<CEditBox>(f, this, ID_CHAT_INPUT, "editbox_chatinput");
    // Must come after the controls are made: FillLists returns at once if a list is missing, and
    // it also writes the two count boxes.
    FillLists();

    char text[512] = {};
    Text(text, sizeof text, 5860, {VillageName(cityhall::HallVillage())});
    SetTitle(text, kDialogTitleColor, 13, 0, 0);
    // Without a meeting the candidate label keeps the text from its layout.
    if (const cltGeneralMeeting* meeting = cityhall::Meeting()) {
        char name[21];
        cityhall::CandidateName(*meeting, name);
        Text(text, sizeof text, 5861, {name});
        ministry::SetControlText(m_controls.Get(ID_CANDIDATE), text);
    }
    m_bActionTimer = true;
}

// The flag is shared through the manager and cleared here, so one change causes one refill.
// Without this test the lists would be rebuilt at every tick.
void CNCityhallGeneralMeeting2Dlg::Action() {
    cltCityHallManager* hall = cityhall::Hall();
    if (!hall || !hall->bGeneralMeetingChanged) return;
    hall->bGeneralMeetingChanged = false;
    FillLists();
}

// Builds both lists and totals afresh from the voters in the record. With no meeting the lists are
// emptied and the count boxes keep their text.
void CNCityhallGeneralMeeting2Dlg::FillLists() {
    auto* agree = m_controls.Get<CListBox>(ID_AGREE_LIST);
    auto* oppose = m_controls.Get<CListBox>(ID_OPPOSE_LIST);
    const cltGeneralMeeting* meeting = cityhall::Meeting();
    if (!agree || !oppose || !meeting) return;
    agree->Clear();
    oppose->Clear();
    if (State(*meeting) == kNoMeeting) {
        agree->Refresh();
        oppose->Refresh();
        return;
    }
    SI32 voters[2] = {};
    SI64 shares[2] = {};
    for (const sMeetingVote& v : meeting->clVoter) {
        // An entry with person ID 0 is an empty slot. A vote other than 1 or 2 belongs to neither
        // side and must not pass, as it would index outside the two-element arrays.
        if (v.clPerson.GetPersonID() == 0 || (v.siVote != 1 && v.siVote != 2)) continue;
        // Vote 1 becomes side 0, agree, and vote 2 side 1, oppose. Votes of 1 with 30 shares, 1
        // with 20 and 2 with 15 give voters 2 and 1, shares 50 and 15.
        const SI32 side = v.siVote - 1;
        char name[sizeof v.clPerson.szName + 1] = {};
        std::memcpy(name, v.clPerson.szName, sizeof v.clPerson.szName);
        char count[32];
        std::snprintf(count, sizeof count, "%d", v.siShares);
        sListBoxItem item;
        item.SetText(0, name);
        item.SetText(1, count);
        (side == 0 ? agree : oppose)->AddItem(&item);
        ++voters[side];
        shares[side] += v.siShares;
    }
    agree->Refresh();
    oppose->Refresh();
    char text[256];
    for (SI32 side = 0; side < 2; ++side) {
        Text(text, sizeof text, 1560, {voters[side], shares[side]});
        // The total is first passed as a 64-bit value; if the format yields no text, it is tried
        // again with a 32-bit one.
        if (!text[0]) Text(text, sizeof text, 1560, {voters[side], static_cast<SI32>(shares[side])});
        m_controls.SetText(side == 0 ? ID_AGREE_COUNT : ID_OPPOSE_COUNT, text);
    }
}

// The number passed in comes back in RetMsgBox and tells which button asked. The value is divided
// as a whole number, so 299 is shown as 2.
void CNCityhallGeneralMeeting2Dlg::Ask(SI32 textNumber, SI16 number) {
    cltCommonLogic* client = ClientLogic();
    const cltGeneralMeeting* meeting = cityhall::Meeting();
    if (!client || !meeting) return;
    char text[512] = {};
    Text(text, sizeof text, textNumber, {Value(*meeting) / 100});
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(1552), text, 1, number);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNCityhallGeneralMeeting2Dlg::SendChat() {
    auto* input = m_controls.Get<CEditBox>(ID_CHAT_INPUT);
    cltCommonLogic* client = ClientLogic();
    if (!input || !client) return;
    const char* line = input->GetText();
    if (line && line[0]) {
        // the length, then the line and four more bytes of its 128-byte field
        char field[kMeetingChatField] = {};
        // Copies at most kMeetingChatMaxLine bytes into a zeroed field, which keeps the end zero
        // as long as that limit is below the field size. The limit plus 4 must also fit the field,
        // because four bytes past the line are copied below.
        std::strncpy(field, line, kMeetingChatMaxLine);
        const SI32 length = static_cast<SI32>(std::strlen(field));
        UI8 body[sizeof length + kMeetingChatField] = {};
        std::memcpy(body, &length, sizeof length);
        std::memcpy(body + sizeof length, field, static_cast<size_t>(length) + 4);
        // Only the used part is sent, not the whole field: "hello" has length 5 and makes 4 + 5 +
        // 4 = 13 bytes.
        DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGCHAT, body, sizeof length + static_cast<size_t>(length) + 4);
    }
    // Done for an empty line too, so Enter leaves the box blank either way.
    input->Clear();
}

void CNCityhallGeneralMeeting2Dlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        // Control 0 closes the window; the return follows at once so that no member is used after
        // the deletion.
        DeleteDialog();
        return;
    }
    if (controlId == ID_CHAT_INPUT) {
        // The input box is handled before the click test below, which would drop its Enter event.
        if (event == EVENT_EDITBOX_ENTER) SendChat();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    if (controlId == ID_AGREE) Ask(1551, MSG_AGREE);
    else if (controlId == ID_OPPOSE) Ask(1554, MSG_OPPOSE);
    else if (controlId == ID_REFRESH) {
        // This request carries one zero byte, unlike the tab's info request, which has no body.
        const UI8 reserved = 0;
        DialogHost().SendBytes(GAMEMSG_REQUEST_GENERALMEETINGREFRESH, &reserved, 1);
    }
}

void CNCityhallGeneralMeeting2Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // A no sends nothing, so the player can still vote later. Numbers other than the two questions
    // of this dialog are ignored.
    if (!ok || (msgNumber != MSG_AGREE && msgNumber != MSG_OPPOSE)) return;
    // These are the values FillLists sorts by: 1 agrees, 2 opposes.
    const SI32 vote = msgNumber == MSG_AGREE ? 1 : 2;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GENERALMEETINGVOTE>(vote);
}

// Works one way only: false changes nothing, and each call with true takes kViewOnlyShrink off the
// height again, so it should be called once per window.
void CNCityhallGeneralMeeting2Dlg::SetViewOnly(bool viewOnly) {
    if (!viewOnly) return;
    for (SI16 id : {ID_AGREE, ID_OPPOSE, ID_CHAT, ID_CHAT_INPUT, ID_LABEL22}) m_controls.Show(id, false);
    m_siHeight = static_cast<SI16>(m_siHeight - kViewOnlyShrink);
}

void CNCityhallGeneralMeeting2Dlg::AddChatLine(const char* name, const char* text) {
    auto* chat = m_controls.Get<CChatEdit>(ID_CHAT);
    if (!chat) return;
    sChatEditData line;
    // A null name or text becomes an empty string, and a longer one is cut to its field and still
    // ends in a zero.
    std::snprintf(line.szName, sizeof line.szName, "%s", name ? name : "");
    std::snprintf(line.szText, sizeof line.szText, "%s", text ? text : "");
    chat->AddLine(&line);
}

// ---- the invitation letter ----

CNGeneralMeetingLetterDlg::~CNGeneralMeetingLetterDlg() { m_controls.Clear(); }

void CNGeneralMeetingLetterDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGeneralMeetingLetterDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGeneralMeetingLetterDlg::Create() {
    CInterfaceFactory f;
    if (!cityhall::OpenAt(this, f, kLayoutFile, kDialogName, kIndex, &Callback, kX, kY)) return;
    m_controls.Make<CStaticText>(f, this, ID_QUESTION, "statictext_NONAME1");
    m_controls.Make<CStaticText>(f, this, ID_NOTE, "statictext_NONAME2");
    m_controls.Make<CButton>(f, this, ID_OK, "button_ok");
    m_controls.Make<CButton>(f, this, ID_CANCEL, "button_cancel");
}

void CNGeneralMeetingLetterDlg::Clear() {
    std::memset(m_siVillage, 0, sizeof m_siVillage);
    m_siCount = 0;
    m_siIndex = 0;
}

void CNGeneralMeetingLetterDlg::AddVillage(SI32 village) {
    // Villages beyond the limit are dropped without a message, which keeps the write below inside
    // the array.
    if (m_siCount >= kMaxVillages) return;
    m_siVillage[m_siCount++] = village;
}

void CNGeneralMeetingLetterDlg::ShowVillage() {
    const SI32 village = GetVillage(m_siIndex);
    // Village 0 stands for none, and the question then keeps its present text.
    if (village == 0) return;
    char text[512] = {};
    Text(text, sizeof text, 5839, {VillageName(village)});
    ministry::SetControlText(m_controls.Get(ID_QUESTION), text);
}

// Replaces the former list and shows the first village. Zeros are left out: 0, 7, 0, 12 is kept as
// 7, 12 and the letter asks about 7. A null pointer or a count of 0 leaves the list empty.
void CNGeneralMeetingLetterDlg::SetVillages(const SI32* villages, SI32 count) {
    Clear();
    for (SI32 i = 0; villages && i < count; ++i)
        if (villages[i] != 0) AddVillage(villages[i]);
    m_siIndex = 0;
    ShowVillage();
}

void CNGeneralMeetingLetterDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED || (controlId != ID_OK && controlId != ID_CANCEL)) return;
    // The answer names the village now shown, with 1 for OK and 2 for cancel, so a refusal is sent
    // to the server too. Closing by control 0 sends no answer.
    const sMeetingLetterAnswer answer{GetVillage(m_siIndex), controlId == ID_OK ? 1 : 2};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GENERALMEETINGLETTER>(answer);
}
