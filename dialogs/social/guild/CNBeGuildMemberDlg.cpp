/*
 * Holds two guild dialogs. The first lists the applicants in the own guild's record, asks before
 * admitting or refusing the selected one, and sends the decision when the message box returns a
 * yes. The second requests a list of recommended guilds when built, shows the rows handed to
 * SetList, and passes the chosen guild's name to the war page of the guild house. Both act on the
 * row selected in their list and reach the server through guildhouse::SendOwn.
 */
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"

#include <cstring>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarListDlg.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "dialogs/social/guild/MyGuildParts.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI32 kDrawLeft = 36;

std::string Layout(const char* name) { return std::string(myguild::kFolder) + name; }

}  // namespace

// ---- CNBeGuildMemberDlg ----

CNBeGuildMemberDlg::CNBeGuildMemberDlg() = default;
CNBeGuildMemberDlg::~CNBeGuildMemberDlg() = default;

void CNBeGuildMemberDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNBeGuildMemberDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Works as a switch: called on a dialog already built, it closes it instead of building again.
void CNBeGuildMemberDlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, Layout("DLG_BeGuildMember.ddf").c_str(), "dialog_beGuildMember", kIndex,
                           &Callback, 300, 300);
    m_pAdmit = myguild::Button(this, factory, ID_ADMIT, "button_GuildMember", 140, 270);
    m_pRefuse = myguild::Button(this, factory, ID_REFUSE, "button_Clear", 215, 270);
    m_pName = myguild::Edit(this, factory, ID_NAME, "editbox_name", 10, 270, 120);
    m_pList = myguild::List(this, factory, ID_LIST, "listbox_GuildMember", 280, 230);
    m_pList->m_uiTextFormat = kDrawLeft;
    m_pList->SetColumn(0, 250, GetTxtFromMgr(1473));
    m_pList->SetColumn(1, 18, "");
    m_pList->Refresh();
    // Comes last, as the rows need the list and its columns.
    Refresh();
}

// Rebuilds the rows from the guild record. Without an own guild the list is left empty.
void CNBeGuildMemberDlg::Refresh() {
    const cltGuild* own = myguild::OwnGuild();
    if (!m_pList) return;
    m_pList->Clear();
    for (SI32 i = 0; own && i < MAX_GUILD_APPLICANT_NUM; ++i) {
        const sGuildApplicant& a = own->clApplicant[i];
        // Person id 0 marks a free slot. Used slots can follow it, so the loop goes on.
        if (a.siPersonID == 0) continue;
        sListBoxItem row;
        char name[GUILD_MEMBER_NAME_SIZE + 1];
        myguild::MemberName(name, a.szName);
        row.SetText(0, name);
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// Rows carry no person id, and free slots are skipped, so a row number is no slot number:
// applicants in slots 0 and 2 appear as rows 0 and 1. The id is therefore found by comparing
// names. True means only that a row is selected; personId stays 0 if the applicant has left the
// record since the list was filled, and callers must check it.
bool CNBeGuildMemberDlg::SelectedApplicant(char (&name)[33], SI32& personId) const {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    if (row == -1 || column == -1) return false;
    guildinfo::CopyField(name, sizeof name, m_pList->GetText(row, 0), sizeof name - 1);
    personId = 0;
    const cltGuild* own = myguild::OwnGuild();
    for (SI32 i = 0; own && i < MAX_GUILD_APPLICANT_NUM; ++i) {
        char applicant[GUILD_MEMBER_NAME_SIZE + 1];
        myguild::MemberName(applicant, own->clApplicant[i].szName);
        if (std::strcmp(applicant, name) == 0) {
            personId = own->clApplicant[i].siPersonID;
            break;
        }
    }
    return true;
}

void CNBeGuildMemberDlg::Admit() {
    char name[33];
    SI32 personId = 0;
    if (!SelectedApplicant(name, personId)) return;
    const cltGuild* own = myguild::OwnGuild();
    // A full guild, say 30 members of at most 30, gets a notice with its level and limit, and no
    // question is asked. This is tested before the person id, so the notice comes even for an
    // applicant who is gone.
    if (own && own->GetMemberCount() >= own->GetMaxMemberCount()) {
        char text[256];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(6574), {own->siLevel, own->GetMaxMemberCount()}))
            if (ClientLogic())
                if (auto* notify = DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG)) notify->ShowText(GetTxtFromMgr(6573), text);
        return;
    }
    if (personId == 0) return;
    char question[512];
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(6534), {static_cast<const char*>(name)}))
        question[0] = 0;
    // The person id goes with the question and comes back in RetMsgBox, so a selection changed in
    // between doesn't alter who is admitted.
    myguild::Ask(this, 6524, question, MSG_ADMIT, &personId, sizeof personId);
}

// Needs no check for room in the guild; otherwise it takes the same path as Admit, with its own
// question and message number.
void CNBeGuildMemberDlg::Refuse() {
    char name[33];
    SI32 personId = 0;
    if (!SelectedApplicant(name, personId) || personId == 0) return;
    char question[512];
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(6535), {static_cast<const char*>(name)}))
        question[0] = 0;
    myguild::Ask(this, 6524, question, MSG_REFUSE, &personId, sizeof personId);
}

void CNBeGuildMemberDlg::OnEvent(SI32 event, SI32 controlId) {
    if (!m_pList) return;
    switch (controlId) {
        // Control 0 closes the dialog whatever the event, while the buttons react to event 0
        // alone.
        case 0: DeleteDialog(); return;
        case ID_ADMIT:
            if (event == 0) Admit();
            return;
        case ID_REFUSE:
            if (event == 0) Refuse();
            return;
        case ID_LIST:
            // Selecting a row copies the name into the edit box for display. Admit and Refuse read
            // the list's selection, not this box.
            if (event == 24) {
                SI16 row = -1, column = -1;
                m_pList->GetSelectedIndex(&row, &column);
                if (row == -1 || column == -1) return;
                char name[33];
                guildinfo::CopyField(name, sizeof name, m_pList->GetText(row, 0), sizeof name - 1);
                m_pName->SetText(name);
            }
            return;
        default: return;
    }
}

// The answer carries the applicant's person id: four bytes, not one.
void CNBeGuildMemberDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    // Only the two questions asked here are accepted; the message number then decides between
    // admitting (1) and refusing (0) in one and the same request.
    if (msgNumber != MSG_ADMIT && msgNumber != MSG_REFUSE) return;
    sGuildConfirmMemberRequest body{};
    body.siAdmit = msgNumber == MSG_ADMIT ? 1 : 0;
    std::memcpy(&body.siPersonId, data, sizeof body.siPersonId);
    guildhouse::SendOwn(GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER, &body, sizeof body);
}

// ---- CNGuildWarRecommandDlg ----

CNGuildWarRecommandDlg::CNGuildWarRecommandDlg() = default;
CNGuildWarRecommandDlg::~CNGuildWarRecommandDlg() = default;

void CNGuildWarRecommandDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildWarRecommandDlg*>(dialog)) self->OnEvent(event, controlId);
}

// A repeated call changes nothing and sends no second request, unlike the applicant dialog, which
// closes.
void CNGuildWarRecommandDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, Layout("DLG_GuildWarRecommand.ddf").c_str(), "dialog_recommandguild", kIndex,
                           &Callback, 280, 300);
    m_pList = myguild::List(this, factory, ID_LIST, "listbox_guildlist", 260, 230);
    m_pInput = myguild::Button(this, factory, ID_INPUT, "button_input", 100, 270);
    static constexpr struct {
        SI16 width;
        SI32 text;
    } kColumns[] = {{100, 6548}, {80, 6549}, {35, 6550}, {35, 6551}};
    for (SI16 i = 0; i < 4; ++i) m_pList->SetColumn(i, kColumns[i].width, GetTxtFromMgr(kColumns[i].text));
    m_pList->Refresh();
    const sGuildValueRequest body{0};
    // Sent after the list is built, so SetList has somewhere to put the rows when they arrive.
    guildhouse::SendOwn(GAMEMSG_REQUEST_GUILDWAR_RECOMMANDLIST, &body, sizeof body);
}

// Replaces the whole content. Null rows or a count of 0 leave an empty list.
void CNGuildWarRecommandDlg::SetList(const sGuildRow* rows, SI32 count) {
    if (!m_pList) return;
    m_pList->Clear();
    for (SI32 i = 0; rows && i < count; ++i) {
        sListBoxItem row;
        // Relies on the four texts of a row being in the order of the columns set in Create; Input
        // later takes column 0 as the guild's name.
        for (SI16 column = 0; column < 4; ++column) row.SetText(column, rows[i].szText[column]);
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

void CNGuildWarRecommandDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) DeleteDialog();
    else if (controlId == ID_INPUT && event == 0) Input();
}

void CNGuildWarRecommandDlg::Input() {
    if (!m_pList) return;
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    if (row == -1 || column == -1) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // If the guild house is closed, it is opened on the war tab. If it is already open, its
    // current tab stays, and the name is still put into the war page below.
    if (!DialogHost().GetDialog(kGuildHouse)) {
        DialogHost().CreateInterface(kGuildHouse, false);
        if (auto* house = dynamic_cast<CNStrBaseDlg*>(DialogHost().GetDialog(kGuildHouse))) house->ShowTab(CNGuildStrDlg::kWarTab);
    }
    if (auto* house = dynamic_cast<CNStrBaseDlg*>(DialogHost().GetDialog(kGuildHouse)))
        if (auto* war = dynamic_cast<CNGuildWarListDlg*>(house->GetPage(CNGuildStrDlg::kWarTab, 0)))
            war->SetEnemyName(m_pList->GetText(row, 0));
    // Must stay last: the name handed over above is read from this dialog's own list.
    DeleteDialog();
}
