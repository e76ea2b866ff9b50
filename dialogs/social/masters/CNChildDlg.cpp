/*
 * Shows the player's current teacher and lets the player pick another from a list. Create builds
 * the controls and requests the list; SetTeacherList only stores the records and raises a flag,
 * and the next Action sorts them into rows. A selected row is used directly as an index into
 * m_Teachers, so rows and records must keep the same order. Taking a teacher goes through a
 * question box, and the request is sent from RetMsgBox once the player agrees.
 */
#include "dialogs/social/masters/CNChildDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/masters/MastersCommon.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NTeacherDlg/DLG_Child.ddf";
constexpr const char* kDialogEntry = "dialog_Child";
constexpr const char* kHelpTopic = "fatherhint";
constexpr SI32 kSwitchCommunity = 90;
constexpr SI32 kQuestOpen = 177;
constexpr SI32 kQuestTeacher = 189;
constexpr UI32 kLightGrey = InterfaceRGB(225, 225, 225);
constexpr SI32 kFormatLeft = 36;

enum : SI32 {
    TEXT_EXPLAIN = 3137,
    TEXT_MARKED = 3139,
    TEXT_NO_TEACHER_TITLE = 3140,
    TEXT_NO_TEACHER_WHISPER = 3141,
    TEXT_NO_TEACHER_PAGE = 3142,
    TEXT_CHANGE_TITLE = 3143,
    TEXT_CHANGE = 3144,
    TEXT_SAME_TITLE = 3145,
    TEXT_SAME = 3146,
    TEXT_TAKE_TITLE = 3147,
    TEXT_TAKE = 3148,
    TEXT_NO_SELECTION_TITLE = 3149,
    TEXT_NO_SELECTION = 3150,
    TEXT_NO_TEACHER_LINE = 3152,
    TEXT_TEACHER_LINE = 3153,
};

}  // namespace

using masters::Name;
using masters::OwnTeacher;
using masters::OwnTeacherId;

CNChildDlg::CNChildDlg() = default;

// Frees the controls in a fixed order that doesn't depend on how the members are declared; the
// pointers are null afterwards, so the automatic destruction of the members has nothing left to
// free.
CNChildDlg::~CNChildDlg() {
    m_pExplain.reset();
    m_pHelp.reset();
    m_pTeacherWhisper.reset();
    m_pTeacherPage.reset();
    m_pTake.reset();
    m_pWhisper.reset();
    m_pLabel1.reset();
    m_pTeacher.reset();
    m_pLabel3.reset();
    m_pLabel4.reset();
    m_pList.reset();
}

// A static function has no dialog of its own, so the object comes from the argument; the cast
// gives null for a null pointer or a dialog of another class, and the event is then dropped.
void CNChildDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNChildDlg*>(dialog)) self->OnEvent(event, controlId);
}

CButton* CNChildDlg::GetButton(SI16 id) const {
    switch (id) {
        case ID_HELP: return m_pHelp.get();
        case ID_TEACHER_WHISPER: return m_pTeacherWhisper.get();
        case ID_TEACHER_PAGE: return m_pTeacherPage.get();
        case ID_TAKE: return m_pTake.get();
        case ID_WHISPER: return m_pWhisper.get();
        default: return nullptr;
    }
}

void CNChildDlg::Create() {
    // Calling Create on a built dialog closes it, so one call serves as a toggle. The return
    // matters: going on would build a second set of controls in a dialog being deleted.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    masters::Build(factory, this, kIndex, kLayout, kDialogEntry, &Callback, 380, 400);
    using masters::Control;
    m_pExplain = Control<CEditBox>(this, factory, ID_EXPLAIN, "editbox_NONAME1", [](CEditBox& c) {
        c.Create(ID_EXPLAIN, nullptr, nullptr, 0, false, 0, 10, 25, 360, 70, 360, 70, true, true, 14, 1024);
    });
    m_pHelp = masters::MakeButton(this, factory, ID_HELP, "button_NONAME1", 10, 370);
    m_pTeacherWhisper = masters::MakeButton(this, factory, ID_TEACHER_WHISPER, "button_NONAME2", 220, 100);
    m_pTeacherPage = masters::MakeButton(this, factory, ID_TEACHER_PAGE, "button_NONAME4", 290, 100);
    m_pTake = masters::MakeButton(this, factory, ID_TAKE, "button_NONAME5", 220, 370);
    m_pWhisper = masters::MakeButton(this, factory, ID_WHISPER, "button_NONAME6", 290, 370);
    // Captures the factory by reference, which is sound because the lambda is used only within
    // Create, while the factory lives.
    auto label = [&factory, this](SI16 id, const char* name, SI16 y) {
        auto text = Control<CStaticText>(this, factory, id, name, [id, y](CStaticText& c) {
            c.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 200, 18, 200, 18);
        });
        text->SetBackground(true);
        text->SetBorder(true);
        text->Refresh();
        return text;
    };
    m_pLabel1 = label(ID_LABEL1, "statictext_NONAME1", 100);
    m_pTeacher = label(ID_TEACHER, "statictext_NONAME2", 120);
    m_pLabel3 = label(ID_LABEL3, "statictext_NONAME3", 145);
    m_pLabel4 = label(ID_LABEL4, "statictext_NONAME4", 345);
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_NONAME1", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 165, 360, 175, 360, 175, false, false, true, true, 18, false, 0);
    });
    // The widths add up to 336 of the 360 the list gets when made in code. RefillList fills
    // columns 0 to 3; the fifth has neither a title nor text.
    m_pList->SetColumn(0, 130, GetTxtFromMgr(3299));
    m_pList->SetColumn(1, 50, GetTxtFromMgr(3300));
    m_pList->SetColumn(2, 50, GetTxtFromMgr(3138));
    m_pList->SetColumn(3, 80, GetTxtFromMgr(TEXT_MARKED));
    m_pList->SetColumn(4, 26, "");
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    m_pList->Refresh();

    // Sent once the list control exists. The list stays empty until SetTeacherList has stored the
    // records and Action has run.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TEACHERLIST, SI16>(masters::MyCharUnique());

    const cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* me = masters::MyPerson();
    // These two levels only fill the explanation: the first is 20 in the Japanese area and 50
    // elsewhere, the second comes from the social host, or is 0 without a client. Both strings are
    // named variables so that their c_str() pointers stay valid during the call below.
    const std::string level = masters::IsArea(ConstServiceArea_Japan) ? "20" : "50";
    const std::string teacherLevel = std::to_string(c ? SocialHost().GetPupilLevelLimit() : 0);
    char explanation[1024];
    FillTextTemplate(explanation, sizeof explanation, GetTxtFromMgr(TEXT_EXPLAIN), "user",
                     me ? me->clBI.clPerson.GetName() : "", "level", level.c_str(), "teacherlevel",
                     teacherLevel.c_str());
    m_pExplain->m_uiTextColor = 0;
    m_pExplain->m_siFontHeight = 12;
    m_pExplain->m_siFontWeight = 0;
    m_pExplain->SetText(explanation);

    // Hidden rather than left out, so m_pTeacherPage still points to a control and UpdateTeacher
    // can set its state whatever the switch says.
    if (!Switch(kSwitchCommunity)) m_pTeacherPage->Show(false);
    if (masters::IsArea(ConstServiceArea_Korea)) m_pHelp->Show(false);
    // Action depends on this timer: without it the teacher line would not follow changes and a
    // received list would never become rows.
    m_bActionTimer = true;
    m_uiActionInterval = 1000;
    masters::ReportQuest(kQuestOpen);
}

// The teacher line is renewed on each run, because nothing here signals a change of teacher. The
// list is rebuilt only after new records came in, which spares clearing and refilling it each
// time.
void CNChildDlg::Action() {
    UpdateTeacher();
    if (m_bListChanged) {
        RefillList();
        m_bListChanged = false;
    }
}

// A teacher counts only with a link, a non-zero person id and a non-empty name. The line and both
// teacher buttons change together, so the buttons are enabled only while a name is there to show.
void CNChildDlg::UpdateTeacher() {
    if (!m_pTeacher) return;
    const cltTeacherLink* t = OwnTeacher();
    const std::string name = t ? Name(t->szName, sizeof t->szName) : std::string();
    if (t && t->siPersonID != 0 && !name.empty()) {
        char line[256];
        // If the format fails, the line is cut to an empty string, since the buffer was never
        // initialised.
        if (!FormatDataText(line, sizeof line, GetTxtFromMgr(TEXT_TEACHER_LINE), {name.c_str()})) line[0] = 0;
        m_pTeacher->SetText(line, kFormatLeft);
        masters::SetButtonState(m_pTeacherWhisper.get(), true, 0);
        masters::SetButtonState(m_pTeacherPage.get(), true, 0);
    } else {
        m_pTeacher->SetText(GetTxtFromMgr(TEXT_NO_TEACHER_LINE), kFormatLeft);
        masters::SetButtonState(m_pTeacherWhisper.get(), false, kLightGrey);
        masters::SetButtonState(m_pTeacherPage.get(), false, kLightGrey);
    }
}

void CNChildDlg::RefillList() {
    m_pList->Clear();
    // The records are rewritten in place in a new order, so the loops below must read from a copy;
    // reading m_Teachers itself would find it already cleared.
    const std::array<sTwoNames, kTeacherListEntries> old = m_Teachers;
    for (sTwoNames& t : m_Teachers) t.Clear();
    // marked records first, then the others, each group in its received order; empty ones last
    size_t next = 0;
    // Two passes over the copy keep the received order within each group, and siValue1 of 0 means
    // an empty record. Received A unmarked, B marked, an empty one and C marked, the result is B,
    // C, A with next at 3, and the remaining entries stay cleared.
    for (const bool marked : {true, false})
        for (const sTwoNames& t : old)
            if (t.siValue1 != 0 && (t.uiValue5 != 0) == marked) m_Teachers[next++].Copy(&t);
    // Row r is made from m_Teachers[r] and the empty records get no row, which is what lets
    // SelectedRecord use the row number as an index.
    for (size_t r = 0; r < next; ++r) {
        const sTwoNames& t = m_Teachers[r];
        sListBoxItem row;
        char number[16];
        row.SetText(0, Name(t.szName2, sizeof t.szName2).c_str());
        std::snprintf(number, sizeof number, "%d", static_cast<int>(t.siValue3));
        row.SetText(1, number);
        std::snprintf(number, sizeof number, "%d", static_cast<int>(t.siValue4));
        row.SetText(2, number);
        row.SetText(3, t.uiValue5 != 0 ? GetTxtFromMgr(TEXT_MARKED) : "");
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// The records are taken over byte for byte, so they must have the layout of sTwoNames. A buffer
// shorter than the full table is refused and changes nothing; bytes beyond the table are ignored.
// True means stored, not yet shown.
bool CNChildDlg::SetTeacherList(const UI8* records, UI32 size) {
    if (!records || size < sizeof m_Teachers) return false;
    std::memcpy(static_cast<void*>(m_Teachers.data()), records, sizeof m_Teachers);
    m_bListChanged = true;
    return true;
}

// The limit is the size of the table, not the number of rows shown, so the result can be an
// emptied record. That is why callers also test siValue2, the person id, for being above 0.
const sTwoNames* CNChildDlg::SelectedRecord() const {
    if (m_siSelectedRow < 0 || m_siSelectedRow >= kTeacherListEntries) return nullptr;
    return &m_Teachers[static_cast<size_t>(m_siSelectedRow)];
}

void CNChildDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    // List events are handled before the filter for button clicks, which would otherwise discard
    // them. The row is remembered here because the take and whisper buttons act on it later.
    if (controlId == ID_LIST) {
        if (event != 24) return;
        SI16 row = -1, column = -1;
        m_pList->GetSelectedIndex(&row, &column);
        m_siSelectedRow = row;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_HELP:
            if (c) DialogHost().ShowHelp(kHelpTopic);
            return;
        case ID_TEACHER_WHISPER:
            if (OwnTeacherId() > 0) {
                if (c) SocialHost().SendWhisperRequest(OwnTeacherId(), nullptr);
            } else {
                masters::Notify(TEXT_NO_TEACHER_TITLE, TEXT_NO_TEACHER_WHISPER);
            }
            return;
        case ID_TEACHER_PAGE:
            if (OwnTeacherId() > 0)
                masters::SendCommunityPage(Name(OwnTeacher()->szName, sizeof OwnTeacher()->szName).c_str());
            else
                masters::Notify(TEXT_NO_TEACHER_TITLE, TEXT_NO_TEACHER_PAGE);
            return;
        case ID_TAKE: AskToTake(); return;
        case ID_WHISPER: {
            const sTwoNames* t = SelectedRecord();
            if (t && t->siValue2 > 0) {
                if (c) SocialHost().SendWhisperRequest(t->siValue2, nullptr);
                // Drops the remembered row, so a second click on whisper without a new selection
                // brings up the no-selection notice instead of another request.
                m_siSelectedRow = -1;
            } else {
                masters::Notify(TEXT_NO_SELECTION_TITLE, TEXT_NO_SELECTION);
            }
            return;
        }
        default: return;
    }
}

// Without a usable selection this ends silently, unlike the whisper button. Picking the present
// teacher gives a notice and no question, so no request is sent for a change that changes nothing.
void CNChildDlg::AskToTake() {
    cltCommonLogic* c = ClientLogic();
    // With no rows there is nobody to pick and RetMsgBox can't be reached, so the quest step is
    // reported here instead.
    if (m_pList->GetRowCount() == 0) masters::ReportQuest(kQuestTeacher);
    const sTwoNames* t = SelectedRecord();
    if (!t || t->siValue2 <= 0 || !c) return;
    const SI32 teacher = OwnTeacherId();
    if (t->siValue2 == teacher) {
        masters::Notify(TEXT_SAME_TITLE, TEXT_SAME);
        return;
    }
    // Chooses the wording: with an own teacher id of 0 the box uses texts 3147 and 3148; with own
    // teacher 12 and record 34 picked it uses 3143 and 3144.
    const bool hasTeacher = teacher > 0;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(hasTeacher ? TEXT_CHANGE_TITLE : TEXT_TAKE_TITLE),
            GetTxtFromMgr(hasTeacher ? TEXT_CHANGE : TEXT_TAKE), 1, kTakeQuestion);
    // The question carries the person id itself, not the row, so the answer still means the
    // teacher that was asked about if the list is re-sorted while the box is open.
    UI8 data[sizeof(SI32)];
    std::memcpy(data, &t->siValue2, sizeof data);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

void CNChildDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // the answer carries the person id: nothing shorter is read
    if (!ok || msgNumber != kTakeQuestion || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    sMsgSetTeacher take{};
    // Copied as bytes because data is a plain byte pointer with no promise of alignment for an
    // SI32.
    std::memcpy(&take.siPersonID, data, sizeof take.siPersonID);
    take.uiFlag = masters::IsArea(ConstServiceArea_Japan) ? 0 : 1;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SETTEACHER>(take);
    // Reported as soon as the player agrees, without waiting for a reply to the request.
    masters::ReportQuest(kQuestTeacher);
}
