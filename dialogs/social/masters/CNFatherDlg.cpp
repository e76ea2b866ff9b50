/*
 * Builds the teacher window, holds up to 50 pupil records and turns clicks into requests. Create
 * asks for the pupil list; records come in through AddPupil, and once MarkListChanged has been
 * called the next Action sorts them and refills the list box. m_RowOrder joins the two sides: it
 * turns a list row into an index of m_Pupils, so SelectedPupil depends on the last sort. Removing
 * and inviting take two steps, a question pushed by AskToRemove or AskToInvite and a request sent
 * from RetMsgBox after a yes.
 */
#include "dialogs/social/masters/CNFatherDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/masters/MastersCommon.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NTeacherDlg/DLG_Father.ddf";
constexpr const char* kDialogEntry = "dialog_Father";
constexpr const char* kHelpTopic = "fatherhint";
constexpr SI32 kSwitchCommunity = 90;
constexpr SI32 kSwitchInvite = 149;
constexpr SI32 kQuestOpen = 177;
constexpr SI32 kQuestTeacherLevel = 189;
// Level from which a pupil is marked O instead of X and, outside Japan, from which opening the
// window reports kQuestTeacherLevel.
constexpr SI32 kAdultLevel = 50;
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr SI32 kFormatCentred = 37;
constexpr SI32 kFormatWrap = 20;
constexpr size_t kTeacherNameText = 128;  // the teacher line, at most 127 bytes
// Areas where Create replaces the text of the remove button. Japan is not among them; there the
// same button closes the window.
constexpr UI32 kRemoveTextAreas = ConstServiceArea_Korea | ConstServiceArea_China | ConstServiceArea_English |
                                  ConstServiceArea_Taiwan | ConstServiceArea_USA | ConstServiceArea_QZTChina |
                                  ConstServiceArea_Europe;

enum : SI32 {
    TEXT_EXPLAIN = 3347,
    TEXT_NO_TEACHER_LINE = 3348,
    TEXT_NO_TEACHER_WHISPER = 3349,
    TEXT_NO_TEACHER_PAGE = 3350,
    TEXT_TEACHER_LINE = 3351,
    TEXT_NO_TEACHER_TITLE = 3352,
    TEXT_NO_TEACHER = 3353,
    TEXT_REMOVE_TITLE = 6862,
    TEXT_REMOVE = 6863,
    TEXT_INVITE_TITLE = 5614,
    TEXT_INVITE = 8916,
};

// Gives 0 when the player's record is not available. Callers treat that like having no home
// village, so no invitation can be made.
SI32 HomeVillage() {
    const cltPersonInfo* me = masters::MyPerson();
    return me ? me->clBI.siHomeVillage : 0;
}

bool IsJapan() { return masters::IsArea(ConstServiceArea_Japan); }

}  // namespace

using masters::Name;
using masters::OwnTeacher;
using masters::OwnTeacherId;

// The header initialises the order to zeros, which would point every row at record 0. With -1,
// SelectedPupil returns null until the first sort.
CNFatherDlg::CNFatherDlg() { m_RowOrder.fill(-1); }

CNFatherDlg::~CNFatherDlg() {
    for (auto& b : m_pButtons) b.reset();
    m_pTeacher.reset();
    m_pExplain.reset();
    m_pLabel.reset();
    m_pList.reset();
}

void CNFatherDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNFatherDlg*>(dialog)) self->OnEvent(event, controlId);
}

// The button ids run without a gap from 186 to 195, so the id less 186 is the array index:
// ID_REMOVE, 194, gives 8. Other ids give null.
CButton* CNFatherDlg::GetButton(SI16 id) const {
    return id >= ID_TEACHER_WHISPER && id <= ID_INVITE ? m_pButtons[static_cast<size_t>(id - ID_TEACHER_WHISPER)].get()
                                                       : nullptr;
}

void CNFatherDlg::Create() {
    // The return keeps the controls from being built a second time over the existing ones.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    masters::Build(factory, this, kIndex, kLayout, kDialogEntry, &Callback, 380, 420);
    using masters::Control;
    static constexpr const char* kButtonNames[] = {"button_NONAME1", "button_NONAME2", "button_NONAME3",
                                                   "button_NONAME4", "button_NONAME5", "button_NONAME6",
                                                   "button_NONAME7", "button_NONAME8", "button_NONAME9",
                                                   "button_resident_invite"};
    // kButtonNames has to stay in id order, as name i goes to id 186 + i. The computed positions
    // form two rows of five: i = 7 gives x = 10 + 70 * 2 = 150 and y = 340 + 25 = 365.
    for (size_t i = 0; i < m_pButtons.size(); ++i) {
        const SI16 id = static_cast<SI16>(ID_TEACHER_WHISPER + i);
        m_pButtons[i] = masters::MakeButton(this, factory, id, kButtonNames[i], static_cast<SI16>(10 + 70 * (i % 5)),
                                            static_cast<SI16>(340 + 25 * (i / 5)));
    }
    auto label = [&factory, this](SI16 id, const char* name, SI16 y, SI16 height) {
        auto text = Control<CStaticText>(this, factory, id, name, [id, y, height](CStaticText& c) {
            c.Create(id, nullptr, nullptr, 0, false, 0, 10, y, 360, height, 360, height);
        });
        text->SetBackground(true);
        text->SetBorder(true);
        text->Refresh();
        return text;
    };
    m_pTeacher = label(ID_TEACHER, "statictext_NONAME1", 25, 18);
    m_pExplain = label(ID_EXPLAIN, "statictext_NONAME2", 48, 60);
    m_pLabel = label(ID_LABEL, "statictext_NONAME3", 112, 18);
    m_pExplain->SetText(GetTxtFromMgr(TEXT_EXPLAIN), kFormatWrap);
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_NONAME1", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 135, 360, 195, 360, 195, false, false, true, true, 18, false, 0);
    });
    // Both layouts add up to 336: 230 + 80 + 26 in Japan, 200 + 80 + 30 + 26 elsewhere. Column 2
    // outside Japan holds the X or O mark, so Action has to make the same area test when it fills
    // the rows.
    if (IsJapan()) {
        m_pList->SetColumn(0, 230, GetTxtFromMgr(3299));
        m_pList->SetColumn(1, 80, GetTxtFromMgr(3300));
        m_pList->SetColumn(2, 26, "");
    } else {
        m_pList->SetColumn(0, 200, GetTxtFromMgr(3299));
        m_pList->SetColumn(1, 80, GetTxtFromMgr(3300));
        m_pList->SetColumn(2, 30, GetTxtFromMgr(6876));
        m_pList->SetColumn(3, 26, "");
    }
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    m_pList->Refresh();

    const cltTeacherLink* t = OwnTeacher();
    const std::string teacher = t ? Name(t->szName, sizeof t->szName) : std::string();
    // A link with a person ID but an empty name is treated as no teacher, so the teacher line is
    // never formatted with an empty name.
    if (t && t->siPersonID != 0 && !teacher.empty()) {
        char line[kTeacherNameText];
        if (!FormatDataText(line, sizeof line, GetTxtFromMgr(TEXT_TEACHER_LINE), {teacher.c_str()})) line[0] = 0;
        m_pTeacher->SetText(line, kFormatCentred);
    } else {
        m_pTeacher->SetText(GetTxtFromMgr(TEXT_NO_TEACHER_LINE), kFormatCentred);
        CButton* whisper = GetButton(ID_TEACHER_WHISPER);
        whisper->SetText(GetTxtFromMgr(TEXT_NO_TEACHER_WHISPER), TEXTFORMAT_KEEP);
        masters::SetButtonState(whisper, false, kWhite);
        // In Korea the page button keeps its text and state at this point; the community switch
        // below can still hide it.
        if (!masters::IsArea(ConstServiceArea_Korea)) {
            CButton* page = GetButton(ID_TEACHER_PAGE);
            page->SetText(GetTxtFromMgr(TEXT_NO_TEACHER_PAGE), TEXTFORMAT_KEEP);
            masters::SetButtonState(page, false, kWhite);
        }
    }

    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_PUPILLIST, SI16>(masters::MyCharUnique());
    if (masters::IsArea(kRemoveTextAreas)) GetButton(ID_REMOVE)->SetText(GetTxtFromMgr(TEXT_REMOVE_TITLE), TEXTFORMAT_KEEP);
    if (!Switch(kSwitchCommunity)) {
        GetButton(ID_TEACHER_PAGE)->Show(false);
        GetButton(ID_PAGE)->Show(false);
    }
    // With the switch on, the button is visible but disabled while the home village is 0; with it
    // off, the button is hidden.
    if (Switch(kSwitchInvite))
        GetButton(ID_INVITE)->Enable(HomeVillage() > 0);
    else
        GetButton(ID_INVITE)->Show(false);
    if (masters::IsArea(ConstServiceArea_Korea)) GetButton(ID_HELP)->Show(false);

    // The timer drives Action. Without it, pupils arriving after the window opened would stay out
    // of the list box.
    m_bActionTimer = true;
    m_uiActionInterval = 1000;
    masters::ReportQuest(kQuestOpen);
    const cltPersonInfo* me = masters::MyPerson();
    if (me && me->clIP.GetLevel() >= (IsJapan() ? 20 : kAdultLevel)) masters::ReportQuest(kQuestTeacherLevel);
}

// Person ID 0 marks a free record, so IDs below 1 are refused. The list flag is not set here: the
// caller has to call MarkListChanged, or the new pupil stays unseen.
bool CNFatherDlg::AddPupil(const sPersonIdName2& pupil) {
    const SI32 id = pupil.clPerson.GetPersonID();
    if (id <= 0) return false;
    // The whole array is searched for the same person before a free record is taken, so a pupil
    // sent again by a later answer does not fill a second place.
    for (const sPersonIdName2& p : m_Pupils)
        if (p.clPerson.GetPersonID() == id) return false;
    for (sPersonIdName2& p : m_Pupils)
        if (p.clPerson.GetPersonID() == 0) {
            p.Copy(&pupil);
            return true;
        }
    return false;
}

// Writes record indices into m_RowOrder from the highest siValue down. Free records get key -1 and
// are passed over. The comparison is strict, so equal levels keep their record order: values 12,
// 40, 40 in records 0 to 2 give 1, 2, 0.
void CNFatherDlg::SortPupilsByLevel() {
    std::array<SI32, kPupils> key{};
    for (size_t i = 0; i < m_Pupils.size(); ++i)
        key[i] = m_Pupils[i].clPerson.GetPersonID() > 0 ? m_Pupils[i].siValue : -1;
    m_RowOrder.fill(-1);
    std::array<bool, kPupils> taken{};
    size_t rows = 0;
    for (SI32 pass = 0; pass < kPupils; ++pass) {
        SI32 best = -1;
        for (size_t i = 0; i < m_Pupils.size(); ++i)
            if (!taken[i] && key[i] > -1 && (best < 0 || key[i] > key[static_cast<size_t>(best)])) best = static_cast<SI32>(i);
        // Nothing is left to place; the remaining rows keep the -1 that ends the list for Action.
        if (best < 0) break;
        taken[static_cast<size_t>(best)] = true;
        m_RowOrder[rows++] = best;
    }
}

void CNFatherDlg::Action() {
    // Before Create there is no list box. The flag then stays set, so pupils added early are shown
    // by the first tick after the window is built.
    if (!m_bListChanged || !m_pList) return;
    m_bListChanged = false;
    m_pList->Clear();
    SortPupilsByLevel();
    // Rows are added without gaps, so row n of the list box is m_RowOrder[n], which SelectedPupil
    // relies on.
    for (SI32 index : m_RowOrder) {
        if (index < 0) break;
        const sPersonIdName2& p = m_Pupils[static_cast<size_t>(index)];
        sListBoxItem row;
        char level[16];
        row.SetText(0, Name(p.clPerson.szName, sizeof p.clPerson.szName).c_str());
        std::snprintf(level, sizeof level, "%d", static_cast<int>(p.siValue));
        row.SetText(1, level);
        // A pupil at level 49 gets X, one at 50 gets O.
        if (!IsJapan()) row.SetText(2, p.siValue < kAdultLevel ? "X" : "O");
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// Leads from the stored row through m_RowOrder to the record. The order stays as it is until the
// next sort, so after a reload the record found may already be emptied, with person ID 0.
const sPersonIdName2* CNFatherDlg::SelectedPupil() const {
    if (m_siSelectedRow < 0 || m_siSelectedRow >= kPupils) return nullptr;
    const SI32 index = m_RowOrder[static_cast<size_t>(m_siSelectedRow)];
    return index >= 0 ? &m_Pupils[static_cast<size_t>(index)] : nullptr;
}

void CNFatherDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    if (controlId == ID_INVITE) {
        AskToInvite();
        return;
    }
    if (controlId == ID_LIST) {
        if (event != 24) return;
        SI16 row = -1, column = -1;
        m_pList->GetSelectedIndex(&row, &column);
        // The buttons read this row later. A reported row of -1 leaves the former choice in place.
        if (row >= 0) m_siSelectedRow = row;
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_TEACHER_WHISPER:
            if (OwnTeacherId() > 0) {
                if (c) SocialHost().SendWhisperRequest(OwnTeacherId(), nullptr);
            } else {
                masters::Notify(TEXT_NO_TEACHER_TITLE, TEXT_NO_TEACHER);
            }
            return;
        case ID_TEACHER_PAGE:
            if (OwnTeacherId() > 0)
                masters::SendCommunityPage(Name(OwnTeacher()->szName, sizeof OwnTeacher()->szName).c_str());
            else
                masters::Notify(TEXT_NO_TEACHER_TITLE, TEXT_NO_TEACHER);
            return;
        // Registering and withdrawing share one message: the player's own MyCharUnique value
        // registers, 0 withdraws.
        case ID_REGISTER: if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TEACHERREGISTER, SI16>(masters::MyCharUnique()); return;
        case ID_WITHDRAW: if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_TEACHERREGISTER, SI16>(0); return;
        case ID_HELP:
            if (c) DialogHost().ShowHelp(kHelpTopic);
            return;
        case ID_RELOAD:
            // AddPupil refuses persons already listed, so old records have to be emptied before
            // the new answer; otherwise changed levels would never be taken over.
            for (sPersonIdName2& p : m_Pupils) p.Init();
            if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_PUPILLIST, SI16>(masters::MyCharUnique());
            return;
        case ID_WHISPER:
            if (const sPersonIdName2* p = SelectedPupil(); p && c) SocialHost().SendWhisperRequest(p->clPerson.GetPersonID(), nullptr);
            return;
        case ID_PAGE:
            if (const sPersonIdName2* p = SelectedPupil(); p && p->clPerson.GetPersonID() > 0)
                masters::SendCommunityPage(Name(p->clPerson.szName, sizeof p->clPerson.szName).c_str());
            return;
        case ID_REMOVE:
            if (IsJapan())
                DeleteDialog();
            else
                AskToRemove();
            return;
        default: return;
    }
}

void CNFatherDlg::AskToRemove() {
    const sPersonIdName2* p = SelectedPupil();
    cltCommonLogic* c = ClientLogic();
    if (!p || p->clPerson.GetPersonID() <= 0 || !c) return;
    // The person ID is kept, not the row: a tick may sort the list again while the question is
    // open, and the answer still has to concern the pupil named in it.
    m_siPendingPupil = p->clPerson.GetPersonID();
    char text[512];
    const std::string name = Name(p->clPerson.szName, sizeof p->clPerson.szName);
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_REMOVE), {name.c_str()})) text[0] = 0;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(TEXT_REMOVE_TITLE), text, 1, kRemoveQuestion);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// Does nothing without a home village, a selected row or the client logic. The name comes from the
// list box, as the invitation is sent by name and not by person ID.
void CNFatherDlg::AskToInvite() {
    cltCommonLogic* c = ClientLogic();
    const SI32 village = HomeVillage();
    SI16 row = -1, column = -1;
    if (m_pList) m_pList->GetSelectedIndex(&row, &column);
    if (village <= 0 || row < 0 || !c) return;
    const char* name = m_pList->GetText(row, 0);
    const auto* villages = MainManager<cltVillageManager>(c);
    const char* villageName = villages ? villages->GetName(village) : nullptr;
    char text[512];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(TEXT_INVITE), "name", name ? name : "", "villagename",
                     villageName ? villageName : "");
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(TEXT_INVITE_TITLE), text, 1, kInviteQuestion);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

// Both questions end here, told apart by the number given to sMsgBox::Set: 0 for removing, 100 for
// inviting. A no sends nothing.
void CNFatherDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    if (!ok) return;
    if (msgNumber == kRemoveQuestion) {
        if (m_siPendingPupil < 1) return;
        const SI32 pupil = m_siPendingPupil;
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_REMOVEPUPIL>(pupil);
        // Cleared so that a further answer cannot send the same removal again.
        m_siPendingPupil = 0;
    } else if (msgNumber == kInviteQuestion) {
        SI16 row = -1, column = -1;
        if (m_pList) m_pList->GetSelectedIndex(&row, &column);
        const char* name = row >= 0 ? m_pList->GetText(row, 0) : nullptr;
        if (!name) return;
        sName20 invite;
        invite.Set(name);
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_INVITERESIDENT>(invite);
    }
}
