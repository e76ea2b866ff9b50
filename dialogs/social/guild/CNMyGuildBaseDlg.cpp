/*
 * Runs the own-guild window: a member page, or a bar of master buttons with one of three pages
 * under it. Create builds all five pages once, and from then on switching only shows and hides
 * them. The pages keep a pointer to the window, through which they change pages or ask a question.
 * Confirmed questions arrive in RetMsgBox, which picks the request by message number and reads its
 * values from raw bytes. Refresh spreads a newly received guild record over the pages.
 */
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/protocol/Msg2900MyGuildRequests.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/guild/MyGuildParts.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI32 kChatGiveMoney = 13;

// Asked afresh at every use, so the switch is tested again when the button is shown and when the
// question is answered. Without a client it counts as off.
bool ApplyMasterOn() {
    cltCommonLogic* c = ClientLogic();
    return c && c->IsCountrySwitch(Switch_Guild_GuildMaster_Change);
}

// Callers use c_str() on the returned temporary, which lives until the end of the full call.
// Keeping that pointer longer would leave it dangling.
std::string Layout(const char* name) { return std::string(myguild::kFolder) + name; }

}  // namespace

// ---- CNMyGuildBaseDlg ----

CNMyGuildBaseDlg::CNMyGuildBaseDlg() = default;
CNMyGuildBaseDlg::~CNMyGuildBaseDlg() = default;

void CNMyGuildBaseDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildBaseDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildBaseDlg::Create() {
    // A second Create works as a toggle and closes the window.
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, Layout("DLG_MyGuildBase.ddf").c_str(), "dialog_MyGuildBase", kIndex,
                           &Callback, 420, 400);
    m_pMemberButton = myguild::Button(this, factory, ID_MEMBERPAGE, "button_MyGuild", 10, 25);
    m_pMasterButton = myguild::Button(this, factory, ID_MASTERPAGE, "button_MyGuildMaster", 85, 25);
    const bool applyMaster = ApplyMasterOn();
    // With the switch off the button is never made, so m_pApplyMaster may be null and its users
    // test it.
    if (applyMaster) m_pApplyMaster = myguild::Button(this, factory, ID_APPLYMASTER, "button_ghangeguildmaster", 160, 25);

    // Other methods test one page pointer, m_pMember or m_pMaster, before using several pages.
    // That holds because all five are made together here.
    m_pMember = std::make_unique<CNMyGuildDlg>();
    m_pMaster = std::make_unique<CNMyGuildMasterDlg>();
    m_pManage = std::make_unique<CNMyGuildMasterManageDlg>();
    m_pStatus = std::make_unique<CNMyGuildMasterStatusDlg>();
    m_pMark = std::make_unique<CNMyGuildMasterMarkDlg>();
    m_pMember->CreatePage(this);
    m_pMaster->CreatePage(this);
    m_pManage->CreatePage(this);
    m_pStatus->CreatePage(this);
    m_pMark->CreatePage(this);

    // The window opens on the member page with the master bar and its three pages hidden.
    m_pMaster->Show(false);
    m_pMember->Show(true);
    m_pManage->Show(false);
    m_pStatus->Show(false);
    m_pMark->Show(false);
    ShowApplyMaster(applyMaster);
}

void CNMyGuildBaseDlg::ShowApplyMaster(bool show) {
    if (m_pApplyMaster && ApplyMasterOn()) m_pApplyMaster->Show(show);
}

void CNMyGuildBaseDlg::OnEvent(SI32, SI32 controlId) {
    // Events that arrive before Create has made the pages are dropped.
    if (!m_pMember) return;
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_MEMBERPAGE:
            if (m_pMember->IsShown()) return;
            // Leaving the master side hides the bar and whichever of its pages is open, and brings
            // the apply button back.
            if (m_pMaster->IsShown()) {
                m_pMaster->Show(false);
                m_pManage->Show(false);
                m_pStatus->Show(false);
                m_pMark->Show(false);
                ShowApplyMaster(true);
            }
            m_pMember->Show(true);
            return;
        case ID_MASTERPAGE: {
            const cltGuild* own = myguild::OwnGuild();
            const cltPersonInfo* person = guildinfo::OwnPerson(ClientLogic());
            // The held guild record must be that of the character's present guild; a record of
            // another guild opens nothing.
            if (!own || !person || own->siUnique != person->clBI.clGuild.siGuildUnique) return;
            const UI8 grade = guildinfo::OwnGuildGrade(ClientLogic());
            // Master and sub-master may enter. If the bar is already shown the click is ignored,
            // so the page open below it stays.
            if ((grade != myguild::kGradeMaster && grade != myguild::kGradeSubMaster) || m_pMaster->IsShown()) return;
            m_pMember->Show(false);
            m_pMaster->Show(true);
            // Entering the master side starts on the manage page, whichever page was open last
            // time.
            m_pManage->Show(true);
            m_pStatus->Show(false);
            m_pMark->Show(false);
            ShowApplyMaster(false);
            return;
        }
        case ID_APPLYMASTER:
            // Nothing is requested yet; the answer comes back to RetMsgBox with no data.
            if (m_pApplyMaster) myguild::Ask(this, 5614, GetTxtFromMgr(8691), MSG_APPLYMASTER, nullptr, 0);
            return;
        default: return;
    }
}

void CNMyGuildBaseDlg::ShowMasterPage(SI32 page) {
    // Pages under the bar can be switched only while the bar itself is shown. Showing one hides
    // the other two, and an unknown page number changes nothing.
    if (!m_pMaster || !m_pMaster->IsShown()) return;
    switch (page) {
        case CNMyGuildMasterManageDlg::kId:
            m_pManage->Show(true);
            m_pStatus->Show(false);
            m_pMark->Show(false);
            return;
        case CNMyGuildMasterStatusDlg::kId:
            m_pManage->Show(false);
            m_pStatus->Show(true);
            m_pMark->Show(false);
            return;
        case CNMyGuildMasterMarkDlg::kId:
            m_pManage->Show(false);
            m_pStatus->Show(false);
            m_pMark->Show(true);
            return;
        default: return;
    }
}

void CNMyGuildBaseDlg::Refresh(const UI8* guildRecord) {
    if (!m_pMember || !guildRecord) return;
    // a copy: the member page sorts the own-guild record, which may be the record passed
    cltGuild record;
    // The caller must pass at least sizeof(cltGuild) bytes.
    std::memcpy(&record, guildRecord, sizeof record);
    // The member page alone is handed the record; the other three are refreshed without arguments.
    m_pMember->Refresh(&record);
    m_pManage->Refresh();
    m_pStatus->ShowStatus();
    m_pMark->Refresh();
}

// Sends the request that belongs to a confirmed question. A refusal ends at once, and data too
// short for its message sends nothing.
void CNMyGuildBaseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    cltCommonLogic* c = ClientLogic();
    // Handled ahead of the data check because this question is asked with null data and length 0.
    if (msgNumber == MSG_APPLYMASTER) {
        if (!ApplyMasterOn()) return;
        // Someone who is already master gets a notice instead of a request.
        if (guildinfo::OwnGuildGrade(c) == myguild::kGradeMaster) {
            guildinfo::Notify(c, 404, 8689);
            if (CDialogBase* notify = c ? DialogHost().GetDialog(DLG_NOTIFYMSG) : nullptr) notify->SetTopMost(true);
            return;
        }
        const sGuildApplyMasterRequest body{kGuildApplyMasterValue};
        if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_APPLYMASTER>(body);
        return;
    }
    // every other answer carries the data it needs, whole
    if (!data || dataLength < 1) return;
    const auto length = static_cast<size_t>(dataLength);
    SI32 id = 0;
    // Read ahead for the messages that carry a number. A three-byte new name leaves hasId false,
    // and MSG_RENAME still works because it does not look at it.
    const bool hasId = length >= sizeof id;
    if (hasId) std::memcpy(&id, data, sizeof id);
    switch (msgNumber) {
        case MSG_GIVEMONEY: {
            SI64 amount = 0;
            // The amount is a full SI64, so the four bytes that suffice for an id are refused
            // here.
            if (length < sizeof amount) return;
            std::memcpy(&amount, data, sizeof amount);
            GiveMoney(amount);
            return;
        }
        case MSG_EXPEL:
            if (hasId) {
                const sGuildConfirmMemberRequest body{0, id};
                if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CONFIRMMEMBER>(body);
            }
            return;
        // Both messages use the same request; uiAppoint is 1 for appointing and 0 for demoting.
        case MSG_DEMOTE:
        case MSG_APPOINT:
            if (hasId) {
                sGuildSetSubMasterRequest body{};
                body.siPersonId = id;
                body.uiAppoint = msgNumber == MSG_APPOINT ? 1 : 0;
                if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_SETSUBMASTER>(body);
            }
            return;
        case MSG_RENAME: {
            sGuildChangeNameRequest body{};
            // The name comes without need of a terminator: its length is the data's length, cut at
            // kGuildNewNameMax. The zeroed body leaves zeros behind a shorter name.
            std::memcpy(body.szName, data, std::min<size_t>(length, kGuildNewNameMax));
            if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CHANGENAME>(body);
            return;
        }
        case MSG_MARK:
            if (hasId) {
                const sGuildValueRequest body{id};
                if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CHANGEMARK>(body);
            }
            return;
        case MSG_HANDOVER:
            if (hasId) {
                const sGuildValueRequest body{id};
                if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CHANGEMASTER>(body);
            }
            return;
        default: return;
    }
}

void CNMyGuildBaseDlg::GiveMoney(SI64 amount) const {
    cltCommonLogic* c = ClientLogic();
    const sGuildGiveMoneyRequest body{amount};
    // The request goes first and the chat line follows without waiting for a reply. Without a
    // person record the request is still sent, but no line is.
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_GIVEMONEY>(body);
    const cltPersonInfo* person = guildinfo::OwnPerson(c);
    if (!c || !person) return;
    Text128 line;
    line.Copy(GetTxtFromMgr(7933));
    // The text holds the marks #name# and #money#, which are replaced by the giver's name and the
    // plain decimal amount.
    line.Replace("#name#", person->clBI.GetName());
    line.Replace("#money#", std::to_string(amount).c_str());
    SocialHost().SendChat(kChatGiveMoney, line.Get());
}

// ---- CNMyGuildDlg ----

CNMyGuildDlg::CNMyGuildDlg() = default;
CNMyGuildDlg::~CNMyGuildDlg() = default;

void CNMyGuildDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildDlg::CreatePage(CNMyGuildBaseDlg* window) {
    // The stored window doubles as the built mark, so a second call adds no controls.
    if (m_pWindow) return;
    m_pWindow = window;
    CInterfaceFactory factory;
    myguild::BuildPage(this, factory, Layout("DLG_MyGuild.ddf").c_str(), "dialog_MyGuild", kId, &Callback, window,
                       50, 400, 340);
    static const char* const kLabels[] = {"statictext_NONAME1", "statictext_NONAME2", "statictext_NONAME3",
                                          "statictext_NONAME4"};
    static const char* const kEdits[] = {"editbox_NONAME1", "editbox_NONAME2", "editbox_NONAME3", "editbox_NONAME4"};
    // Four label and edit pairs stand 20 apart, at y 10, 30, 50 and 70. The labels share id 1 and
    // the edits id 11, so the code must reach them through the arrays, not by id.
    for (SI16 i = 0; i < 4; ++i) {
        const auto y = static_cast<SI16>(10 + 20 * i);
        m_pLabel[i] = myguild::Static(this, factory, 1, kLabels[i], 10, y);
        m_pEdit[i] = myguild::Edit(this, factory, 11, kEdits[i], 100, y, 150);
    }
    m_pList = myguild::List(this, factory, ID_LIST, "listbox_NONAME1", 380, 200);
    m_pGive = myguild::Button(this, factory, ID_GIVE, "button_Check", 260, 70);
    static constexpr struct {
        SI16 width;
        SI32 text;
    } kColumns[] = {{80, 5248}, {35, 6550}, {80, 5271}, {45, 6598}, {80, 6501}, {30, 6509}};
    for (SI16 i = 0; i < 6; ++i) m_pList->SetColumn(i, kColumns[i].width, GetTxtFromMgr(kColumns[i].text));
    m_pList->Refresh();
}

CEditBox* CNMyGuildDlg::GetEdit(SI16 id) const {
    // The id's distance from ID_LEVEL is the array index, so the ids up to ID_AMOUNT must follow
    // the order of m_pEdit. Ids outside that range give null.
    return id >= ID_LEVEL && id <= ID_AMOUNT ? m_pEdit[id - ID_LEVEL].get() : nullptr;
}

void CNMyGuildDlg::Refresh(const cltGuild* record) {
    cltGuild* own = myguild::OwnGuild();
    if (!own || !m_pList) return;
    // Sorts the shared own-guild record itself, highest siValue40 first, so other readers of it
    // see the new order too. Equal values keep their order: A 5, B 9, C 5 becomes B, A, C.
    std::stable_sort(std::begin(own->clMember), std::end(own->clMember),
                     [](const sGuildMember& a, const sGuildMember& b) { return a.siValue40 > b.siValue40; });
    m_pList->Clear();
    for (const sGuildMember& m : own->clMember) {
        // Person id 0 marks an empty seat. Sorting can leave such seats between members, so the
        // loop skips them rather than stopping.
        if (m.siPersonID == 0) continue;
        sListBoxItem row;
        // One byte more than the name size leaves room for a terminator.
        char name[GUILD_MEMBER_NAME_SIZE + 1];
        myguild::MemberName(name, m.szName);
        row.SetText(0, name);
        row.SetText(1, std::to_string(m.siValue44).c_str());
        row.SetText(2, myguild::GradeText(m.uiGrade));
        row.SetText(3, std::to_string(m.siValue40).c_str());
        row.SetText(4, std::to_string(m.siValue32).c_str());
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
    // Level and points come from the passed record, or from the own one if null is passed. The
    // member rows and the money are read from the own record in either case.
    const cltGuild& shown = record ? *record : *own;
    char text[64];
    // Level 3 with 1200 points reads "[3] Level([1200] GP)".
    std::snprintf(text, sizeof text, "[%d] Level([%d] GP)", static_cast<int>(shown.siLevel),
                  static_cast<int>(shown.siPoint));
    m_pEdit[0]->SetText(text);
    std::snprintf(text, sizeof text, "[%lld]", static_cast<long long>(own->siMoney));
    m_pEdit[2]->SetText(text);
}

void CNMyGuildDlg::OnEvent(SI32 event, SI32 controlId) {
    // Only event 0 of the give button counts; its other events do nothing.
    if (controlId == ID_GIVE && event == 0) GiveMoney();
}

void CNMyGuildDlg::GiveMoney() {
    const char* typed = m_pEdit[3] ? m_pEdit[3]->GetText() : nullptr;
    // Parsing stops at the first non-digit: "500x" gives 500 and "abc" gives 0. Zero, negative and
    // missing input ends below without a notice.
    const SI64 amount = typed ? std::strtoll(typed, nullptr, 10) : 0;
    if (amount <= 0) return;
    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = guildinfo::OwnPerson(c);
    if (!person) return;
    // Giving the whole sum is allowed; one more than the character holds brings the notice.
    if (amount > person->clIP.siMoney) {
        guildinfo::Notify(c, 1260, 1367);
        return;
    }
    char text[512];
    // If the text cannot be formatted, the question is still asked, with an empty text.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(6538), {amount})) text[0] = 0;
    // The window, not this page, is named as the asker, so the answer reaches its RetMsgBox, which
    // reads the amount back as the same SI64.
    myguild::Ask(m_pWindow, 6501, text, CNMyGuildBaseDlg::MSG_GIVEMONEY, &amount, sizeof amount);
}

// ---- CNMyGuildMasterDlg ----

CNMyGuildMasterDlg::CNMyGuildMasterDlg() = default;
CNMyGuildMasterDlg::~CNMyGuildMasterDlg() = default;

void CNMyGuildMasterDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMyGuildMasterDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMyGuildMasterDlg::CreatePage(CNMyGuildBaseDlg* window) {
    // As on the member page, a set window means the buttons are already built.
    if (m_pWindow) return;
    m_pWindow = window;
    CInterfaceFactory factory;
    myguild::BuildPage(this, factory, Layout("DLG_MyGuildMaster.ddf").c_str(), "dialog_MyGuildMaster", kId,
                       &Callback, window, 50, 400, 30);
    static const char* const kNames[] = {"button_NONAME1", "button_NONAME2", "button_NONAME3", "button_NONAME5"};
    // Ids count up from ID_MANAGE, so the ids OnEvent tests must be consecutive and in the order
    // of kNames. The buttons stand 75 apart: the third, i = 2, gets x 5 + 150 = 155.
    for (SI16 i = 0; i < 4; ++i)
        m_pButton[i] = myguild::Button(this, factory, static_cast<SI16>(ID_MANAGE + i), kNames[i],
                                       static_cast<SI16>(5 + 75 * i), 5);
}

void CNMyGuildMasterDlg::OnEvent(SI32, SI32 controlId) {
    // The bar switches no page itself; it passes a page number to the window, which must have been
    // set by CreatePage.
    if (!m_pWindow) return;
    switch (controlId) {
        case ID_MANAGE: m_pWindow->ShowMasterPage(CNMyGuildMasterManageDlg::kId); return;
        case ID_STATUS: m_pWindow->ShowMasterPage(CNMyGuildMasterStatusDlg::kId); return;
        case ID_NONE: m_pWindow->ShowMasterPage(255); return;
        case ID_MARK: m_pWindow->ShowMasterPage(CNMyGuildMasterMarkDlg::kId); return;
        default: return;
    }
}
