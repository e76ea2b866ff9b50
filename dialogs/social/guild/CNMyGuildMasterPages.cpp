// The my-guild window's member management, guild status and name-and-mark pages.
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"
#include "dialogs/social/guild/MyGuildParts.h"
#include "graphics/cltVillageMark.h"

namespace {

// The path comes back as a temporary string, so a c_str() taken from it lives until the end of the
// statement that uses it. Pass it straight into a call, as the CreatePage methods do, and never
// keep the pointer.
std::string Layout(const char* name) { return std::string(myguild::kFolder) + name; }

// Asked again on each ShowStatus, so the lock on the last two status lines follows the switch as
// it stands at that moment. Without client logic the answer is false and nothing is locked.
bool StatusFrozen() {
    cltCommonLogic* c = ClientLogic();
    return c && c->IsCountrySwitch(Switch_ManufactureRevitalize);
}

}  // namespace

// ---- CNMyGuildMasterManageDlg ----

CNMyGuildMasterManageDlg::CNMyGuildMasterManageDlg() = default;
CNMyGuildMasterManageDlg::~CNMyGuildMasterManageDlg() = default;

// The controller calls a plain function, so the dialog has to be recovered from the pointer it
// hands over. The cast yields null for a dialog of another type, and the event is then dropped.
// The other two pages use the same bridge.
void CNMyGuildMasterManageDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildMasterManageDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildMasterManageDlg::CreatePage(CNMyGuildBaseDlg* window) {
    // The window pointer doubles as the built flag: a second call returns here, before the Refresh
    // at the end, so reopening the page through this method does not refill the list.
    if (m_pWindow) return;
    m_pWindow = window;
    CInterfaceFactory factory;
    myguild::BuildPage(this, factory, Layout("DLG_MyGuildMasterManage.ddf").c_str(), "dialog_MyGuildMasterManage", kId,
                       &Callback, window, 80, 400, 300);
    m_pList = myguild::List(this, factory, ID_LIST, "listbox_NONAME1", 380, 220);
    static const char* const kNames[] = {"button_NONAME1", "button_NONAME2", "button_NONAME3", "button_NONAME5"};
    // The ids run on from ID_APPLICANTS, so the order of the names must match the enum. For
    // example i = 2 gives id 609 (ID_GRADE) with button_NONAME3 at x = 160. GetButton relies on
    // the same order.
    for (SI16 i = 0; i < 4; ++i)
        m_pButton[i] = myguild::Button(this, factory, static_cast<SI16>(ID_APPLICANTS + i), kNames[i],
                                       static_cast<SI16>(10 + 75 * i), 260);
    static constexpr struct {
        SI16 width;
        SI32 text;
    } kColumns[] = {{80, 5248}, {80, 5271}, {80, 6598}, {80, 6501}, {30, 6509}};
    for (SI16 i = 0; i < 5; ++i) m_pList->SetColumn(i, kColumns[i].width, GetTxtFromMgr(kColumns[i].text));
    m_pList->Refresh();
    // a sub-master expels and opens the applicants, nothing more
    if (guildinfo::OwnGuildGrade(ClientLogic()) != myguild::kGradeMaster) {
        GetButton(ID_GRADE)->Enable(false);
        GetButton(ID_HANDOVER)->Enable(false);
    }
    Refresh();
}

CButton* CNMyGuildMasterManageDlg::GetButton(SI16 id) const {
    // An id outside 607 to 610 gives null. The calls inside this class pass fixed ids from that
    // range and use the result without a check, so they need the buttons to be built first.
    return id >= ID_APPLICANTS && id <= ID_HANDOVER ? m_pButton[id - ID_APPLICANTS].get() : nullptr;
}

void CNMyGuildMasterManageDlg::Refresh() {
    const cltGuild* own = myguild::OwnGuild();
    // The list is null until CreatePage has made it, which makes an early call from the window
    // harmless. Without a guild record the old rows stay.
    if (!own || !m_pList) return;
    m_pList->Clear();
    for (const sGuildMember& m : own->clMember) {
        // Unused slots are skipped, so a row number is not a slot number: with slots 0 and 2
        // taken, the second member stands in row 1 but lives in slot 2. Select therefore finds the
        // slot by name.
        if (m.siPersonID == 0) continue;
        sListBoxItem row;
        char name[GUILD_MEMBER_NAME_SIZE + 1];
        myguild::MemberName(name, m.szName);
        row.SetText(0, name);
        row.SetText(1, myguild::GradeText(m.uiGrade));
        row.SetText(2, std::to_string(m.siValue40).c_str());
        row.SetText(3, std::to_string(m.siValue32).c_str());
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// Turns the highlighted row into a slot of the own-guild record, remembers the person and slot for
// the later questions, and sets the expel and grade buttons to fit that member's grade.
void CNMyGuildMasterManageDlg::Select() {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    const cltGuild* own = myguild::OwnGuild();
    // With no cell picked or no guild record, the earlier selection and the button states stay as
    // they were.
    if (row == -1 || column == -1 || !own) return;
    m_siSelectedRow = row;
    const char* text = m_pList->GetText(row, 0);
    if (!text) return;
    // The names in the record pass through the same MemberName as the ones Refresh put in the
    // list, so both sides of the comparison have the same form. The first equal name ends the
    // search.
    for (SI32 i = 0; i < MAX_GUILD_MEMBER_NUM; ++i) {
        char name[GUILD_MEMBER_NAME_SIZE + 1];
        myguild::MemberName(name, own->clMember[i].szName);
        if (std::strcmp(name, text) != 0) continue;
        // The id is stored before it is tested on purpose of the later check: a slot without a
        // person leaves an id of 0 or less behind, and Selected then returns null whatever slot
        // index is still stored.
        m_siSelectedPersonId = own->clMember[i].siPersonID;
        if (m_siSelectedPersonId <= 0) return;
        m_siSelectedIndex = i;
        const UI8 grade = own->clMember[i].uiGrade;
        CButton* grading = GetButton(ID_GRADE);
        // The master can be neither expelled nor regraded from this page, so both buttons go off
        // and the grade button falls back to its appointing caption.
        if (grade == myguild::kGradeMaster) {
            GetButton(ID_EXPEL)->Enable(false);
            grading->SetText(GetTxtFromMgr(6512), TEXTFORMAT_KEEP);
            grading->Enable(false);
        } else {
            // One button serves both directions: text 6552 for a sub-master, 6512 for the rest.
            // The caption is only display; OnEvent reads the grade from the record again when the
            // button is pressed.
            grading->SetText(GetTxtFromMgr(grade == myguild::kGradeSubMaster ? 6552 : 6512), TEXTFORMAT_KEEP);
            if (grade != myguild::kGradeSubMaster) GetButton(ID_EXPEL)->Enable(true);
            grading->Enable(true);
        }
        return;
    }
}

// Gives a pointer into the guild record itself, so the grade read through it is the one held now,
// not the one seen when the row was picked. The starting values, index -1 and id 0, give null, and
// the index range is tested before the slot is touched.
const sGuildMember* CNMyGuildMasterManageDlg::Selected() const {
    const cltGuild* own = myguild::OwnGuild();
    if (!own || m_siSelectedIndex < 0 || m_siSelectedIndex >= MAX_GUILD_MEMBER_NUM || m_siSelectedPersonId <= 0)
        return nullptr;
    return &own->clMember[m_siSelectedIndex];
}

void CNMyGuildMasterManageDlg::Ask(SI32 title, SI32 text, SI16 msgNumber, const sGuildMember& member) const {
    char name[GUILD_MEMBER_NAME_SIZE + 1];
    myguild::MemberName(name, member.szName);
    char question[512];
    // If the text cannot be formatted the question becomes an empty string, so the box is still
    // opened but without leftover buffer contents.
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(text), {static_cast<const char*>(name)}))
        question[0] = 0;
    // The box carries the person id rather than the slot index, so the confirmed request names the
    // person and does not depend on the order of the slots.
    const SI32 personId = m_siSelectedPersonId;
    myguild::Ask(m_pWindow, title, question, msgNumber, &personId, sizeof personId);
}

void CNMyGuildMasterManageDlg::OnEvent(SI32 event, SI32 controlId) {
    // Events can be delivered to a page that has not been built; the list stands for all controls
    // here, since CreatePage makes them together.
    if (!m_pList) return;
    cltCommonLogic* c = ClientLogic();
    const sGuildMember* member = nullptr;
    switch (controlId) {
        case ID_LIST:
            // Only event 24 of the list changes the selection; its other events are swallowed.
            if (event == 24) Select();
            return;
        case ID_APPLICANTS:
            if (c) DialogHost().CreateInterface(DLG_BEGUILDMEMBER, false);
            return;
        case ID_EXPEL:
            if ((member = Selected())) Ask(6527, 6553, CNMyGuildBaseDlg::MSG_EXPEL, *member);
            return;
        case ID_GRADE:
            if (!(member = Selected())) return;
            // The current grade picks the question: a sub-master is asked about demotion, an
            // ordinary member about appointment, and with any other grade the press does nothing.
            if (member->uiGrade == myguild::kGradeSubMaster) {
                Ask(6547, 6555, CNMyGuildBaseDlg::MSG_DEMOTE, *member);
            } else if (member->uiGrade == myguild::kGradeMember) {
                // No null test is needed here, because Selected has just returned a member and can
                // do so only when the record exists.
                const cltGuild* own = myguild::OwnGuild();
                // A guild that already has a deputy gets a notice instead of the question, so the
                // present one has to be demoted before another member can be appointed.
                if (own->HasDeputy()) guildinfo::Notify(c, 6541, 6635);
                else Ask(6547, 6554, CNMyGuildBaseDlg::MSG_APPOINT, *member);
            }
            return;
        case ID_HANDOVER:
            // The guild cannot be handed to the member who is already its master; such a press is
            // ignored without a message.
            if ((member = Selected()) && member->uiGrade != myguild::kGradeMaster)
                Ask(6547, 6650, CNMyGuildBaseDlg::MSG_HANDOVER, *member);
            return;
        default: return;
    }
}

// ---- CNMyGuildMasterStatusDlg ----

CNMyGuildMasterStatusDlg::CNMyGuildMasterStatusDlg() = default;
CNMyGuildMasterStatusDlg::~CNMyGuildMasterStatusDlg() = default;

void CNMyGuildMasterStatusDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildMasterStatusDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildMasterStatusDlg::CreatePage(CNMyGuildBaseDlg* window) {
    // Controls are built once and then kept. ShowStatus and OnEvent test this flag before they
    // touch the edit boxes and buttons.
    if (!m_bBuilt) {
        m_bBuilt = true;
        m_pWindow = window;
        CInterfaceFactory factory;
        myguild::BuildPage(this, factory, Layout("DLG_MyGuildMasterStatus.ddf").c_str(), "dialog_MyGuildMasterStatus",
                           kId, &Callback, window, 80, 400, 300);
        auto named = [](const char* stem, SI32 n) { return std::string(stem) + std::to_string(n); };
        for (SI32 i = 0; i < 7; ++i) {
            const auto y = static_cast<SI16>(10 + 25 * i);
            m_pLabel[i] = myguild::Static(this, factory, static_cast<SI16>(ID_FIRST_LABEL + i),
                                          named("statictext_NONAME", i + 1).c_str(), 10, y);
            m_pEdit[i] = myguild::Edit(this, factory, static_cast<SI16>(ID_FIRST_EDIT + i),
                                       named("editbox_NONAME", i + 1).c_str(), 100, y, 60);
        }
        for (SI32 i = 0; i < kLines; ++i) {
            const auto y = static_cast<SI16>(10 + 25 * i);
            m_pPlus[i] = myguild::Button(this, factory, static_cast<SI16>(ID_FIRST_PLUS + i),
                                         named("button_plus", i + 1).c_str(), 170, y);
            m_pMinus[i] = myguild::Button(this, factory, static_cast<SI16>(ID_FIRST_MINUS + i),
                                          named("button_minus", i + 1).c_str(), 245, y);
        }
        m_pCancel = myguild::Button(this, factory, ID_CANCEL, "button_cancel", 170, 200);
        m_pAccept = myguild::Button(this, factory, ID_ACCEPT, "button_accept", 245, 200);
        m_pOutline = myguild::Any(this, factory, ID_OUTLINE, "outline_NONAME1");
        m_pPlus[4]->Enable(false);
        m_pPlus[5]->Enable(false);
    }
    // This only refreshes the two copies in memory; the numbers reach the edit boxes through a
    // separate ShowStatus call.
    Reload();
}

CButton* CNMyGuildMasterStatusDlg::GetButton(SI16 id) const {
    if (id >= ID_FIRST_PLUS && id < ID_FIRST_PLUS + kLines) return m_pPlus[id - ID_FIRST_PLUS].get();
    if (id >= ID_FIRST_MINUS && id < ID_FIRST_MINUS + kLines) return m_pMinus[id - ID_FIRST_MINUS].get();
    if (id == ID_CANCEL) return m_pCancel.get();
    if (id == ID_ACCEPT) return m_pAccept.get();
    return nullptr;
}

CEditBox* CNMyGuildMasterStatusDlg::GetEdit(SI32 line) const {
    return line >= 1 && line <= 7 ? m_pEdit[line - 1].get() : nullptr;
}

// Lines 3 and 4 show the fourth and the third value.
SI32& CNMyGuildMasterStatusDlg::Line(sGuildStatus& status, SI32 line) {
    static constexpr SI32 kField[kLines] = {0, 1, 3, 2, 4, 5};
    // Any line outside 1 to 6 lands on the free points, so callers must keep to 1 to 7. A
    // reference is returned so that Change can alter the working copy through it.
    return line >= 1 && line <= kLines ? status.siAbility[kField[line - 1]] : status.siFreePoints;
}

// Throws away unsent changes by setting the working copy back to the loaded one. Without a guild
// record the loaded copy keeps its last values and the working copy returns to those.
void CNMyGuildMasterStatusDlg::Reload() {
    if (const cltGuild* own = myguild::OwnGuild()) std::memcpy(&m_clLoaded, &own->clStatus, sizeof m_clLoaded);
    std::memcpy(&m_clWorking, &m_clLoaded, sizeof m_clWorking);
}

void CNMyGuildMasterStatusDlg::ShowStatus() {
    if (!m_bBuilt) return;
    for (SI32 line = 1; line <= 7; ++line) {
        char text[16];
        // The longest SI32 has 11 characters with its sign; with the leading space and the closing
        // zero that makes 13, which fits the 16 bytes.
        std::snprintf(text, sizeof text, " %d", static_cast<int>(Line(m_clWorking, line)));
        m_pEdit[line - 1]->SetText(text);
    }
    const bool frozen = StatusFrozen();
    const bool hasFree = m_clWorking.siFreePoints > 0;
    for (SI32 i = 0; i < kLines; ++i) {
        const bool frozenLine = i >= 4 && frozen;
        m_pPlus[i]->Enable(hasFree && !frozenLine);
        m_pMinus[i]->Enable(!frozenLine && Line(m_clWorking, i + 1) > 0);
    }
}

void CNMyGuildMasterStatusDlg::Change(SI16 controlId, bool plus) {
    // Turns the button id into a line, for example 627 - 625 + 1 = 3 for a plus button. The range
    // test then guards against an id that does not belong to the given direction.
    const SI32 line = (plus ? controlId - ID_FIRST_PLUS : controlId - ID_FIRST_MINUS) + 1;
    if (line < 1 || line > kLines) return;
    SI32& value = Line(m_clWorking, line);
    // A point is only ever moved, so the sum of the six values and the pool stays the same: a
    // value of 2 with 5 free becomes 3 with 4 free. The tests keep both sides from dropping below
    // zero.
    if (plus && m_clWorking.siFreePoints > 0) {
        ++value;
        --m_clWorking.siFreePoints;
    } else if (!plus && value > 0) {
        --value;
        ++m_clWorking.siFreePoints;
    }
    ShowStatus();
}

// Sends all the values of the working copy, not the differences. Neither the loaded copy nor the
// guild record changes here, so a later Reload shows whatever the record holds by then.
void CNMyGuildMasterStatusDlg::Send() const {
    sGuildStatus body;
    body.Copy(m_clWorking);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_SETSTATUS>(body);
}

void CNMyGuildMasterStatusDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != 0 || !m_bBuilt) return;
    if (controlId >= ID_FIRST_PLUS && controlId < ID_FIRST_PLUS + kLines) {
        Change(static_cast<SI16>(controlId), true);
    } else if (controlId >= ID_FIRST_MINUS && controlId < ID_FIRST_MINUS + kLines) {
        Change(static_cast<SI16>(controlId), false);
    } else if (controlId == ID_CANCEL) {
        // Cancelling reads the guild record again, so the page returns to the record's present
        // values, which may differ from those at the time it was opened.
        Reload();
        ShowStatus();
    } else if (controlId == ID_ACCEPT) {
        Send();
    }
}

// ---- CNMyGuildMasterMarkDlg ----

CNMyGuildMasterMarkDlg::CNMyGuildMasterMarkDlg() = default;
CNMyGuildMasterMarkDlg::~CNMyGuildMasterMarkDlg() = default;

void CNMyGuildMasterMarkDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildMasterMarkDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildMasterMarkDlg::CreatePage(CNMyGuildBaseDlg* window) {
    if (!m_bBuilt) {
        m_bBuilt = true;
        m_pWindow = window;
        CInterfaceFactory factory;
        myguild::BuildPage(this, factory, Layout("DLG_MyGuildMasterMark.ddf").c_str(), "dialog_MyGuildMasterMark",
                           kId, &Callback, window, 80, 400, 300);
        // Labels take ids 646 to 651 and outlines 652 to 655, which run right up to ID_OLDNAME at
        // 656. Another label or outline would collide with the next block.
        for (SI32 i = 0; i < 6; ++i)
            m_pLabel[i] = myguild::Static(this, factory, static_cast<SI16>(646 + i),
                                          ("statictext_NONAME" + std::to_string(i + 1)).c_str(), 10,
                                          static_cast<SI16>(10 + 20 * i));
        for (SI32 i = 0; i < 4; ++i)
            m_pOutline[i] = myguild::Any(this, factory, static_cast<SI16>(652 + i),
                                         ("outline_NONAME" + std::to_string(i + 1)).c_str());
        m_pOldName = myguild::Edit(this, factory, ID_OLDNAME, "editbox_OldName", 100, 10, 120);
        m_pNewName = myguild::Edit(this, factory, ID_NEWNAME, "editbox_NewName", 100, 30, 120);
        m_pMarkName = myguild::Edit(this, factory, ID_MARKNAME, "editbox_MarkName", 100, 50, 120);
        static const char* const kNames[] = {"button_ChangeName", "button_Pre", "button_Next", "button_ChangeMark"};
        // The ids run from ID_RENAME to ID_TAKEMARK, so the names must stay in the order rename,
        // previous, next, take.
        for (SI16 i = 0; i < 4; ++i)
            m_pButton[i] = myguild::Button(this, factory, static_cast<SI16>(ID_RENAME + i), kNames[i],
                                           static_cast<SI16>(10 + 75 * i), 200);
        m_pOwnMark = myguild::Image(this, factory, ID_OWNMARK, "imagestatic_NONAME1", 240, 10);
        m_pBrowsedMark = myguild::Image(this, factory, ID_BROWSEDMARK, "imagestatic_NONAME2", 240, 60);
        // Cleared only when the page is built, so reopening the page does not wipe a name that was
        // typed before.
        m_pNewName->SetText("");
        m_pNewName->SetBufferSize(kNameBuffer);
    }
    if (const cltGuild* own = myguild::OwnGuild()) {
        // Browsing restarts at the guild's own mark each time the page is opened, so both images
        // show the same mark until the player moves on.
        m_siBrowsedMark = own->siMark;
        ShowMark(m_pOwnMark.get(), m_siBrowsedMark);
        ShowMark(m_pBrowsedMark.get(), m_siBrowsedMark);
    }
}

CEditBox* CNMyGuildMasterMarkDlg::GetEdit(SI16 id) const {
    switch (id) {
        case ID_OLDNAME: return m_pOldName.get();
        case ID_NEWNAME: return m_pNewName.get();
        case ID_MARKNAME: return m_pMarkName.get();
        default: return nullptr;
    }
}

// Looks up the sprite file and the frame for a mark number and puts them on the image. If the
// client, the mark table, the image or the mark's file is missing, the image keeps what it showed
// before.
void CNMyGuildMasterMarkDlg::ShowMark(CImageStatic* image, SI32 mark) const {
    cltCommonLogic* c = ClientLogic();
    cltVillageMark* marks = c ? SocialHost().GetVillageMark() : nullptr;
    CSprFile* sprite = nullptr;
    SI32 frame = 0;
    const char* file = marks && image ? marks->GetMarkSpr(mark, &sprite, &frame) : nullptr;
    if (!file) return;
    SetControlFileName(image, file);
    image->m_siImageFrame = static_cast<SI16>(frame);
}

void CNMyGuildMasterMarkDlg::Refresh() {
    const cltGuild* own = myguild::OwnGuild();
    // The edit box exists only after CreatePage, so a refresh from the window before that does
    // nothing.
    if (!own || !m_pOldName) return;
    // The name field has a fixed size, so the buffer has one byte more for the closing zero when
    // the name fills the whole field.
    char name[GUILD_NAME_SIZE + 1];
    guildinfo::CopyField(name, sizeof name, own->szName, GUILD_NAME_SIZE);
    m_pOldName->SetText(name);
}

void CNMyGuildMasterMarkDlg::Rename() const {
    // OnEvent has already returned if there is no guild record, so the pointer is used below
    // without a test. A new caller must keep that condition.
    const cltGuild* own = myguild::OwnGuild();
    const char* typed = m_pNewName->GetText();
    char name[128];
    guildinfo::CopyField(name, sizeof name, typed, sizeof name - 1);
    cltCommonLogic* c = ClientLogic();
    if (const CWordFilter* filter = c ? MainManager<CWordFilter>(c) : nullptr) filter->Filter(name);
    // Tested after the filter has worked on the copy, so a name that is empty at that point, typed
    // so or left so, opens no question.
    if (!name[0]) return;
    char current[GUILD_NAME_SIZE + 1];
    guildinfo::CopyField(current, sizeof current, own->szName, GUILD_NAME_SIZE);
    char question[512];
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(6591),
                        {static_cast<const char*>(current), static_cast<const char*>(name)}))
        question[0] = 0;
    // The data is the name without its closing zero, so its length is the only mark of its end:
    // "ABC" travels as 3 bytes.
    myguild::Ask(m_pWindow, 6589, question, CNMyGuildBaseDlg::MSG_RENAME, name, static_cast<SI32>(std::strlen(name)));
}

void CNMyGuildMasterMarkDlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_bBuilt || !myguild::OwnGuild()) return;
    cltCommonLogic* c = ClientLogic();
    const cltVillageMark* marks = c ? SocialHost().GetVillageMark() : nullptr;
    const SI32 count = marks ? marks->GetMarkCount() : 0;
    switch (controlId) {
        case ID_RENAME: Rename(); return;
        case ID_PRE:
            if (event != 0) return;
            // Marks are numbered from 1 and browsing goes round: with 5 marks, one step back from
            // 1 gives 0 and so becomes 5, and one step forward from 5 becomes 1.
            if (--m_siBrowsedMark < 1) m_siBrowsedMark = count;
            ShowMark(m_pBrowsedMark.get(), m_siBrowsedMark);
            return;
        case ID_NEXT:
            if (event != 0) return;
            if (++m_siBrowsedMark > count) m_siBrowsedMark = 1;
            ShowMark(m_pBrowsedMark.get(), m_siBrowsedMark);
            return;
        case ID_TAKEMARK:
            if (event == 0) {
                // The question carries the browsed number. The guild's own mark and its image stay
                // as they are until the record changes and the page is opened again.
                const SI32 mark = m_siBrowsedMark;
                myguild::Ask(m_pWindow, 6592, GetTxtFromMgr(6593), CNMyGuildBaseDlg::MSG_MARK, &mark, sizeof mark);
            }
            return;
        default: return;
    }
}
