/*
 * Runs three linked guild dialogs: the guilds of a village, the members of the own guild, and a
 * short message to one recipient. The guild list opens the message dialog with the selected
 * guild's master as recipient, and the member list can open the guild list. Requests go out
 * through the hosts, and the Set functions turn the answers into rows. The member dialog keeps
 * person ids and online flags in arrays parallel to its rows, asks for a fresh list at intervals,
 * and sends a warp request only after a confirmation box returns.
 */
#include "dialogs/social/guild/CNGuildInfoDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/guild/GuildInfoParts.h"
#include "interface/CButton.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

using guildinfo::Control;

namespace {

constexpr const char* kInfoLayout = "NInterface/Data/NGuildInfo/DLG_NGuildInfo.ddf";
constexpr const char* kMemberLayout = "NInterface/Data/NGuildInfo/DLG_NGuildMember.ddf";
constexpr const char* kSendLayout = "NInterface/Data/NGuildInfo/DLG_NGuildSendMsg.ddf";
// Looked up among the player's items when no free warp is available.
constexpr SI32 kWarpItem = 24000;
constexpr SI32 kMasterWorldMap = 329;  // MAPINDEX_MASTERWORLD
constexpr SI32 kMasterWorldLevel = 100;
// A bit mask: it is tested against the player's status with &, so other bits may be set at the
// same time.
constexpr SI32 kBlockedState = 0x20;
constexpr SI16 kWarpQuestion = 0;
constexpr SI32 kFormatLeft = 36;
constexpr SI16 kOnlineFrame = 12, kOfflineFrame = 11;

enum : SI32 {
    TEXT_HEADING = 6745,
    TEXT_FREE_WARP_TITLE = 3189,
    TEXT_FREE_WARP = 3191,
    TEXT_NO_WARP_TITLE = 1413,
    TEXT_NO_WARP_ITEM = 2460,
    TEXT_BLOCKED = 2259,
    TEXT_ITEM_WARP_TITLE = 1418,
    TEXT_ITEM_WARP = 2461,
};

// The message type is a runtime argument here, so one helper serves both the village list and the
// member list request. The body is a four-byte zero.
void SendZero(UI16 type) {
    const SI32 zero = 0;
    DialogHost().SendBody(type, zero);
}

std::unique_ptr<CButton> MakeButton(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                    SI16 x, SI16 y) {
    return Control<CButton>(dialog, factory, id, name, [id, x, y](CButton& b) {
        b.Create(id, nullptr, nullptr, 0, false, 1, x, y, 70, 20, 70, 20);
    });
}

// Both lists start at 10, 50 and differ in size only. The guild list ends at 50 + 200 = 250, above
// its button at 270; the member list ends at 280, above its buttons at 300.
std::unique_ptr<CListBox> MakeList(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                                   SI16 width, SI16 height) {
    auto list = Control<CListBox>(dialog, factory, id, name, [id, width, height](CListBox& l) {
        l.Create(id, nullptr, 0, false, 0, 10, 50, width, height, width, height, false, false, true, true, 18, false, 0);
    });
    guildinfo::FrameList(list.get());
    return list;
}

}  // namespace

// ---- CNGuildInfoDlg ----

CNGuildInfoDlg::CNGuildInfoDlg() = default;
// The control classes are complete in this file, which the unique_ptr members need for deletion.
CNGuildInfoDlg::~CNGuildInfoDlg() = default;

void CNGuildInfoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildInfoDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGuildInfoDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kInfoLayout, "dialog_GuildInfo", kIndex, &Callback, 340, 300);
    m_pVillage = Control<CComboBox>(this, factory, ID_VILLAGE, "combobox_VillageName", [](CComboBox& c) {
        c.Create(ID_VILLAGE, nullptr, 0, false, 0, 10, 25, 120, 17, 120, 17, 100, 0, 0);
    });
    m_pList = MakeList(this, factory, ID_LIST, "listbox_NONAME1", 320, 200);
    m_pWrite = MakeButton(this, factory, ID_WRITE, "button_NONAME1", 260, 270);
    // The order fixes what each column number means elsewhere: SetGuildList fills these five, and
    // WriteToMaster reads column 3 for the master's name. Reordering them means changing those
    // functions as well.
    static constexpr struct {
        SI16 width;
        SI32 title;
    } kColumns[] = {{20, 1695}, {80, 6548}, {30, 6550}, {70, 6540}, {100, 6499}};
    for (SI16 i = 0; i < 5; ++i) m_pList->SetColumn(i, kColumns[i].width, GetTxtFromMgr(kColumns[i].title));
    SendZero(GAMEMSG_REQUEST_GUILD_VILLAGELIST);
    // Selects the first village only if the box already has rows at this point; an empty box is
    // left without a selection.
    if (m_pVillage->GetCount() > 0) m_pVillage->SetCurSel(0, true);
    // Grades 1 and 4 keep the button for writing to a master. For others it is hidden, not just
    // disabled.
    const UI8 grade = guildinfo::OwnGuildGrade(ClientLogic());
    if (grade != 1 && grade != 4) m_pWrite->Show(false);
}

void CNGuildInfoDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
            if (event == 0) DeleteDialog();
            return;
        case ID_VILLAGE:
            if (event == 3) ChooseVillage();
            return;
        case ID_WRITE:
            if (event == 0) WriteToMaster();
            return;
        default: return;
    }
}

// A village gets a row when the answer flags a guild there and the village manager knows both the
// village and its name. Flags for slots 2 and 5 alone would give rows 0 and 1, so a row number is
// not a village number.
void CNGuildInfoDlg::SetVillageList(const UI8* body, UI32 size) {
    const sGuildVillageListAnswer flags = ReadBody<sGuildVillageListAnswer>(body, size);
    m_pVillage->Clear();
    const cltVillageManager* villages = MainManager<cltVillageManager>(ClientLogic());
    for (SI32 unique = 0; villages && unique < kGuildVillageSlots; ++unique) {
        const char* name = villages->GetVillage(unique) ? villages->GetName(unique) : nullptr;
        if (!flags.uiHasGuild[unique] || !name) continue;
        sComboBoxItem item{};
        platform::CopyText(item.szText, sizeof item.szText, name);
        m_pVillage->AddItem(&item);
    }
    m_pVillage->Refresh();
}

void CNGuildInfoDlg::ChooseVillage() {
    // Cleared before any of the early returns, so guilds of the previous village do not remain
    // under a new choice while the answer is pending or when no request is sent.
    m_pList->Clear();
    const SI16 chosen = m_pVillage->m_siSelected;
    const cltVillageManager* villages = MainManager<cltVillageManager>(ClientLogic());
    const char* name = chosen >= 0 ? m_pVillage->GetItemText(chosen) : nullptr;
    if (!villages || !name) return;
    // The rows carry no village number, so it is found again from the displayed name. This relies
    // on SetVillageList having written the name as the manager gives it.
    const SI32 unique = villages->FindVillageUnique(name);
    if (unique < 0) return;
    const sGuildListAsk ask{unique, kGuildRequesterInfo};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_LIST>(ask);
}

void CNGuildInfoDlg::SetGuildList(const UI8* body, UI32 size) {
    const sGuildListAnswer list = ReadBody<sGuildListAnswer>(body, size);
    m_pList->Clear();
    cltCommonLogic* c = ClientLogic();
    SI32 number = 1;
    for (SI32 i = 0; i < kGuildListCount; ++i) {
        // Empty slots are skipped without using up a number: ids 7, 0, 9 give two rows numbered 1
        // and 2.
        if (list.siUnique[i] <= 0) continue;
        sListBoxItem row;
        char text[32];
        std::snprintf(text, sizeof text, "%d", static_cast<int>(number++));
        row.SetText(0, text);
        guildinfo::CopyField(text, sizeof text, list.szName[i], sizeof list.szName[i]);
        row.SetText(1, text);
        std::snprintf(text, sizeof text, "%d", static_cast<int>(list.siLevel[i]));
        row.SetText(2, text);
        guildinfo::CopyField(text, sizeof text, list.szMaster[i], sizeof list.szMaster[i]);
        row.SetText(3, text);
        row.SetText(4, guildinfo::MapName(c, list.siMapIndex[i]));
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// Does nothing without a selected guild. The name is copied into a local buffer before the message
// dialog is opened, and the recipient is set only if that dialog was obtained.
void CNGuildInfoDlg::WriteToMaster() {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    if (row < 0) return;
    char master[CNGuildSendMsgDlg::kNameSize];
    platform::CopyText(master, sizeof master, m_pList->GetText(row, 3));
    if (auto* send = guildinfo::OpenDialog<CNGuildSendMsgDlg>(ClientLogic(), CNGuildSendMsgDlg::kIndex))
        send->SetRecipient(master);
}

// ---- CNGuildMemberDlg ----

CNGuildMemberDlg::CNGuildMemberDlg() = default;
CNGuildMemberDlg::~CNGuildMemberDlg() = default;

void CNGuildMemberDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildMemberDlg*>(dialog)) self->OnEvent(event, controlId);
}

// The warp button starts disabled, because it depends on the member selected later; OnEvent
// switches it. The list control is created before RequestList is called, as SetMemberList writes
// into it.
void CNGuildMemberDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kMemberLayout, "dialog_guildmember", kIndex, &Callback, 340, 330);
    m_pHeading = Control<CStaticText>(this, factory, ID_HEADING, "statictext_guildname", [](CStaticText& s) {
        s.Create(ID_HEADING, nullptr, nullptr, 0, false, 0, 10, 25, 320, 18, 320, 18);
    });
    m_pList = MakeList(this, factory, ID_LIST, "listbox_memberlist", 320, 230);
    m_pGuildInfo = MakeButton(this, factory, ID_GUILDINFO, "button_guildinfo", 10, 300);
    m_pWhisper = MakeButton(this, factory, ID_WHISPER, "button_whisper", 90, 300);
    m_pWarp = MakeButton(this, factory, ID_WARP, "button_warp", 170, 300);
    m_pCommunity = MakeButton(this, factory, ID_COMMUNITY, "button_Velmo", 250, 300);
    m_pList->SetColumn(0, 160, GetTxtFromMgr(3299));
    m_pList->SetColumn(1, 150, GetTxtFromMgr(1611));

    cltCommonLogic* c = ClientLogic();
    const cltPersonInfo* person = guildinfo::OwnPerson(c);
    char name[MAX_GUILD_NAME + 1] = {};
    // Without an own person record the name stays empty, and the heading is formatted with that
    // empty name.
    if (person) guildinfo::CopyField(name, sizeof name, person->clBI.clGuild.szGuildName, MAX_GUILD_NAME);
    char heading[256];
    if (!FormatDataText(heading, sizeof heading, GetTxtFromMgr(TEXT_HEADING), {name})) heading[0] = 0;
    m_pHeading->SetText(heading, kFormatLeft);
    RequestList();
    m_pWarp->Enable(false);
    // Hidden unless the client logic exists and this country switch is on.
    if (!c || !c->IsCountrySwitch(Switch_Puchikomi)) m_pCommunity->Show(false);
}

void CNGuildMemberDlg::RequestList() {
    SendZero(GAMEMSG_REQUEST_GUILD_MEMBERLIST);
    // The time is taken when asking, not when the answer arrives, so Action does not send again on
    // every call while an answer is still on its way.
    if (cltCommonLogic* c = ClientLogic()) m_uiLastRequest = c->CurrentClock;
}

// Asks again once the last request is older than kRefreshInterval; an age exactly equal to it
// still waits.
void CNGuildMemberDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    if (c && c->CurrentClock - m_uiLastRequest > kRefreshInterval) RequestList();
}

// With the ids at 0, whisper, warp and community page send nothing for a selected row until a new
// member list arrives. The zeroed request time counts as a very old request for Action.
void CNGuildMemberDlg::Clear() {
    std::memset(m_siPersonId, 0, sizeof m_siPersonId);
    std::memset(m_uiOnline, 0, sizeof m_uiOnline);
    m_uiLastRequest = 0;
}

void CNGuildMemberDlg::SetMemberList(const UI8* body, UI32 size) {
    const sGuildMemberListAnswer list = ReadBody<sGuildMemberListAnswer>(body, size);
    cltCommonLogic* c = ClientLogic();
    m_pList->Clear();
    // Wiped before filling, so a shorter list leaves no ids or flags of former members behind its
    // end.
    std::memset(m_siPersonId, 0, sizeof m_siPersonId);
    std::memset(m_uiOnline, 0, sizeof m_uiOnline);
    // Stops at the first id of 0 instead of skipping it, which keeps row i and array entry i the
    // same member. Ids 31, 47, 0, 52 give two rows, and 52 is not shown. Sorting or skipping rows
    // here would make the buttons act on the wrong person.
    for (SI32 i = 0; i < kMembers && list.siPersonId[i] != 0; ++i) {
        m_siPersonId[i] = list.siPersonId[i];
        m_uiOnline[i] = list.uiOnline[i];
        const bool online = list.uiOnline[i] != 0;
        sListBoxItem row;
        char name[MAX_PLAYER_NAME];
        guildinfo::CopyField(name, sizeof name, list.szName[i], sizeof list.szName[i]);
        row.SetText(0, name);
        row.siImageKind[0] = 0;
        row.siImageFrame[0] = online ? kOnlineFrame : kOfflineFrame;
        // An offline member's map column is left empty.
        if (online) row.SetText(1, guildinfo::MapName(c, list.siMapIndex[i]));
        m_pList->AddItem(&row);
    }
    m_pList->Refresh();
}

// Gives -1 for no selection and for a row past the arrays, so a result of 0 or more can index
// m_siPersonId and m_uiOnline directly.
SI32 CNGuildMemberDlg::SelectedRow() const {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    return row >= 0 && row < kMembers ? row : -1;
}

void CNGuildMemberDlg::OnEvent(SI32 event, SI32 controlId) {
    // Closing is handled before the selection is looked up, so it works with no row selected. The
    // controls handled below act only with a selected member.
    if (controlId == 0) {
        if (event == 0) DeleteDialog();
        return;
    }
    const SI32 r = SelectedRow();
    if (r < 0) return;
    cltCommonLogic* c = ClientLogic();
    const SI32 personId = m_siPersonId[r];
    switch (controlId) {
        case ID_LIST:
            // Selecting an online member enables the warp button, and selecting an offline one
            // disables it again.
            if (event == 24 && personId > 0) m_pWarp->Enable(m_uiOnline[r] != 0);
            return;
        case ID_GUILDINFO:
            if (event == 0 && c) DialogHost().CreateInterface(CNGuildInfoDlg::kIndex, false);
            return;
        case ID_WHISPER:
            if (event == 0 && personId != 0 && c) SocialHost().SendWhisperRequest(personId, nullptr);
            return;
        case ID_COMMUNITY:
            if (event == 0 && personId > 0) {
                sCommunityPageRequest page{};  // person id 0 and the name, zero-filled
                guildinfo::CopyField(page.szText, sizeof page.szText, m_pList->GetText(static_cast<SI16>(r), 0),
                                     sizeof page.szText - 1);
                if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(page);
            }
            return;
        case ID_WARP:
            if (event == 0) Warp();
            return;
        default: return;
    }
}

// Checks whether the player may warp to the selected member and then asks for confirmation; the
// request itself is sent by RetMsgBox. A free warp is preferred, otherwise the warp item must be
// among the player's items. The item is only looked for here, not used up.
void CNGuildMemberDlg::Warp() {
    const SI32 r = SelectedRow();
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = guildinfo::Me(c);
    if (r < 0 || !me) return;
    const SI32 personId = m_siPersonId[r];
    if (personId <= 0) return;
    SI32 title = TEXT_FREE_WARP_TITLE, text = TEXT_FREE_WARP;
    if (!me->CanWarpFree(0)) {
        const cltPersonInfo* person = me->GetPersonInfo();
        if (!person || person->clCharItem.GetItemPos(kWarpItem) < 0) {
            guildinfo::Notify(c, TEXT_NO_WARP_TITLE, TEXT_NO_WARP_ITEM);
            return;
        }
        title = TEXT_ITEM_WARP_TITLE;
        text = TEXT_ITEM_WARP;
    }
    char question[512];
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(text), {m_pList->GetText(static_cast<SI16>(r), 0)}))
        platform::CopyText(question, sizeof question, GetTxtFromMgr(text));
    // Comes after the item check, so a blocked player with neither a free warp nor the item is
    // told about the item.
    if (me->clStatus.siStatus & kBlockedState) {
        guildinfo::Notify(c, TEXT_NO_WARP_TITLE, TEXT_BLOCKED);
        return;
    }
    // On this map a player of level 99 gets no question and no notice, while one of level 100 goes
    // on.
    if (me->GetMapIndex() == kMasterWorldMap && me->GetLevel() < kMasterWorldLevel) return;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(title), question, 1, kWarpQuestion);
    // The box keeps the person id and not the row. Action may refresh the list while the question
    // is open, and the same row could then belong to someone else.
    UI8 data[sizeof personId];
    std::memcpy(data, &personId, sizeof personId);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// The answer carries the person id the question was asked for: four bytes, not one.
void CNGuildMemberDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal, another question's number or fewer than four bytes of data ends here without a
    // request.
    if (msgNumber != kWarpQuestion || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    sWarpToPerson warp{};
    std::memcpy(&warp.siPersonId, data, sizeof warp.siPersonId);
    // Tells the server which kind of warp this is; the other fields keep the zeros from the
    // initialisation.
    warp.siMode = kWarpToPersonGuildMember;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WARPTOPERSON>(warp);
}

// ---- CNGuildSendMsgDlg ----

CNGuildSendMsgDlg::CNGuildSendMsgDlg() = default;
CNGuildSendMsgDlg::~CNGuildSendMsgDlg() = default;

void CNGuildSendMsgDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNGuildSendMsgDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNGuildSendMsgDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    guildinfo::BuildDialog(this, factory, kSendLayout, "dialog_guildsendmsg", kIndex, &Callback, 300, 90);
    m_pText = Control<CEditBox>(this, factory, ID_TEXT, "editbox_msg", [](CEditBox& e) {
        e.Create(ID_TEXT, nullptr, nullptr, 0, false, 0, 10, 30, 210, 18, 210, 18, false, false, 14, 128);
    });
    m_pSend = MakeButton(this, factory, ID_SEND, "button_send", 225, 29);
}

void CNGuildSendMsgDlg::OnEvent(SI32 event, SI32 controlId) {
    // Event 0 is the only one used, for closing as well as for sending.
    if (event != 0) return;
    if (controlId == 0) DeleteDialog();
    else if (controlId == ID_SEND) Send();
}

void CNGuildSendMsgDlg::SetRecipient(const char* name) {
    // A null name leaves the earlier recipient in place. The copy is limited by the buffer and by
    // kNameSize - 1 characters of the source.
    if (name) guildinfo::CopyField(m_szRecipient, sizeof m_szRecipient, name, kNameSize - 1);
}

// An empty text sends nothing, but the dialog closes either way. Closing comes last, after the
// recipient and the edit box's text have been used for the message.
void CNGuildSendMsgDlg::Send() {
    const char* text = m_pText ? m_pText->GetText() : nullptr;
    if (text && text[0]) {
        sPostMsg post{};
        post.Set(m_szRecipient, text, 0);
        if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_POSTOFFICE_SENDMSG>(post);
    }
    DeleteDialog();
}
