/*
 * Runs the window of the home village's residents: their list, the village chat and the way to
 * move there. Toggle asks the server for the list and SetResidentList fills the rows when the
 * answer comes; the detail and whisper buttons work on the row that Selected finds. m_Residents
 * and m_RowResident have to change together with the list box, since a row number is turned into a
 * resident through them. MoveToVillage only checks and asks, and RetMsgBox sends the warp request
 * once the player agrees.
 */
#include "dialogs/social/chat/CNResidentsDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltRankManager.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NResidentsDlg/DLG_NResidents.ddf";
constexpr const char* kDialogEntry = "dialog_NResidents";
constexpr SI32 kWarpItem = 24000;
constexpr SI16 kMoveQuestion = 0;
constexpr SI16 kFormatCentred = 37;
constexpr size_t kHeadLineSize = 130;  // "[%s]:%s", at most 129 bytes

enum : SI32 {
    TEXT_TITLE = 4602,
    // Used twice: as the first entry of the channel box and as the rank text of a resident without
    // one.
    TEXT_NO_POST = 1216,
    TEXT_CHANNEL_RANK = 1218,
    TEXT_NO_VILLAGE_TITLE = 2457,
    TEXT_NO_VILLAGE = 2452,
    TEXT_MOVE_NO_VILLAGE_TITLE = 2451,
    TEXT_IN_VILLAGE_TITLE = 2453,
    TEXT_IN_VILLAGE = 2454,
    TEXT_FREE_MOVE_TITLE = 3189,
    TEXT_FREE_MOVE = 1893,
    TEXT_NO_ITEM_TITLE = 1413,
    TEXT_NO_ITEM = 1414,
    TEXT_ITEM_MOVE_TITLE = 1418,
    TEXT_ITEM_MOVE = 1417,
    TEXT_SELF_TITLE = 2449,
    TEXT_SELF = 2450,
    TEXT_VILLAGE_NAME = 5734,
};
enum : SI16 { CHATREQUEST_VILLAGE = 26550, CHATREQUEST_RANK2 = 26531 };

// Null when the client or the character manager is missing, so callers test the result. A non-null
// result also proves that c is not null, which RetMsgBox relies on.
cltCharClient* Me(cltCommonLogic* c) {
    auto* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(1) : nullptr;
}

// Gives 0 when the character or its person record is missing, the same as having no village;
// Toggle and MoveToVillage treat everything below 1 that way.
SI32 HomeVillage(cltCommonLogic* c) {
    const cltCharClient* me = Me(c);
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    return person ? person->clBI.siHomeVillage : 0;
}

// The title goes on as a text id, while the body is looked up here.
void ShowNotice(cltCommonLogic* c, SI32 title, SI32 text) {
    if (c) DialogHost().ShowNotifyText(title, GetTxtFromMgr(text));
}

template <class T, class Make>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

}  // namespace

CNResidentsDlg::CNResidentsDlg() = default;

// The controls were built with a pointer to this dialog, so they are released while it is still
// whole.
CNResidentsDlg::~CNResidentsDlg() {
    m_pView.reset();
    m_pInput.reset();
    m_pChannel.reset();
    m_pList.reset();
    m_pClose.reset();
    m_pRefresh.reset();
    m_pMove.reset();
    m_pDetail.reset();
    m_pWhisper.reset();
    m_pName.reset();
}

void CNResidentsDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNResidentsDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNResidentsDlg::Create() {
    // Builds once; later calls change nothing. The window ends up hidden and is opened through
    // Toggle.
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    if (!(factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)) &&
          factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 100, 320, 400, true, true,
                     true, 0);
    m_pView = Control<CChatEdit>(this, factory, ID_VIEW, "chatedit_ResidentsChat", [](CChatEdit& c) {
        c.Create(ID_VIEW, nullptr, nullptr, 0, false, 0, 10, 230, 300, 120, 300, 120, 14, true, 5, 5, -1, -1, -1, -1);
    });
    m_pInput = Control<CEditBox>(this, factory, ID_INPUT, "editbox_InputChatData", [](CEditBox& c) {
        c.Create(ID_INPUT, nullptr, nullptr, 0, false, 0, 90, 355, 220, 17, 220, 17, false, false, 14, 98);
    });
    m_pChannel = Control<CComboBox>(this, factory, ID_CHANNEL, "combobox_ResidnetsChat", [](CComboBox& c) {
        c.Create(ID_CHANNEL, nullptr, 0, false, 0, 10, 355, 75, 17, 75, 17, 40, 0, 0);
    });
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_ResidentsList", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 25, 300, 150, 300, 150, false, false, true, true, 18, false, 0);
    });
    auto button = [&factory, this](SI16 id, const char* name, SI16 x, SI16 y) {
        return Control<CButton>(this, factory, id, name,
                                [id, x, y](CButton& c) { c.Create(id, nullptr, nullptr, 0, false, 1, x, y, 55, 20, 55, 20); });
    };
    m_pClose = button(ID_CLOSE, "button_Close", 255, 378);
    m_pRefresh = button(ID_REFRESH, "button_ResidentsListRefresh", 10, 200);
    m_pMove = button(ID_MOVE, "button_MoveToVillage", 70, 200);
    m_pDetail = button(ID_DETAIL, "button_DetailInfo", 130, 200);
    m_pWhisper = button(ID_WHISPER, "button_SendWhisper", 190, 200);
    m_pName = Control<CStaticText>(this, factory, ID_NAME, "statictext_ResidentsName", [](CStaticText& c) {
        c.Create(ID_NAME, nullptr, nullptr, 0, false, 0, 10, 178, 300, 18, 300, 18);
    });

    // The column numbers are the ones SetResidentList fills: name, first value, rank, second
    // value. The widths add up to 288, which fits the code-built list's 300.
    m_pList->SetColumn(0, 100, GetTxtFromMgr(1984));
    m_pList->SetColumn(1, 38, GetTxtFromMgr(1506));
    m_pList->SetColumn(2, 100, GetTxtFromMgr(2447));
    m_pList->SetColumn(3, 50, GetTxtFromMgr(8353));
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    SetTitle(GetTxtFromMgr(TEXT_TITLE), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    if (CButton* close = GetCloseButton()) close->MoveBy(0, 7);
    // The order matters: OnEvent compares the selected index with 1 to choose the request code, so
    // the rank channel must stay second.
    for (SI32 text : {TEXT_NO_POST, TEXT_CHANNEL_RANK}) {
        sComboBoxItem item{};
        platform::CopyText(item.szText, sizeof item.szText, GetTxtFromMgr(text));
        m_pChannel->AddItem(&item);
    }
    m_pChannel->SetCurSel(0, true);
    Hide();
}

// The rows and both tables are emptied together, so Selected finds nothing afterwards. The chat
// view keeps its lines.
void CNResidentsDlg::Hide() {
    Show(false);
    if (m_pList) m_pList->Clear();
    m_Residents.clear();
    m_RowResident.clear();
}

void CNResidentsDlg::Toggle() {
    cltCommonLogic* c = ClientLogic();
    const SI32 village = HomeVillage(c);
    if (village < 1) {
        ShowNotice(c, TEXT_NO_VILLAGE_TITLE, TEXT_NO_VILLAGE);
        return;
    }
    if (IsShown()) {
        Hide();
        return;
    }
    // The window opens with an empty list, because Hide cleared it, and stays so until the answer
    // reaches SetResidentList.
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ONLINERESIDENTLIST, SI32>(village);
    Show(true);
}

// Turns the selected row into a resident by way of m_RowResident, since skipped entries make row
// and entry numbers differ. The pointer points into m_Residents and is good only until the next
// Hide or SetResidentList.
const sResidentInfo* CNResidentsDlg::Selected() const {
    SI16 row = -1, column = -1;
    if (m_pList) m_pList->GetSelectedIndex(&row, &column);
    if (row < 0 || static_cast<size_t>(row) >= m_RowResident.size()) return nullptr;
    return &m_Residents[static_cast<size_t>(m_RowResident[static_cast<size_t>(row)])];
}

void CNResidentsDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    switch (controlId) {
        case 0:
        case ID_CLOSE: Hide(); return;
        case ID_INPUT: {
            const char* text = m_pInput->GetText();
            if (event != 16 || !text || !text[0]) return;
            // Index 1 selects the rank channel; any other selection goes to the village.
            const SI16 code = m_pChannel->m_siSelected == 1 ? CHATREQUEST_RANK2 : CHATREQUEST_VILLAGE;
            if (auto* chat = c ? dynamic_cast<CNChatDlg*>(DialogHost().GetDialog(CNChatDlg::kIndex)) : nullptr)
                chat->QueueRequest(code, text);
            m_pInput->SetText("");
            return;
        }
        case ID_LIST:
            if (event != 24) return;
            if (const sResidentInfo* r = Selected()) {
                // One byte more than the field and zeroed, so that a name filling the whole field
                // still ends in a terminator.
                char name[sizeof r->szName + 1] = {};
                std::memcpy(name, r->szName, sizeof r->szName);
                m_pName->SetText(name, kFormatCentred);
            }
            return;
        case ID_REFRESH: if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_ONLINERESIDENTLIST, SI32>(HomeVillage(c)); return;
        case ID_MOVE: MoveToVillage(); return;
        case ID_DETAIL:
            if (const sResidentInfo* r = Selected(); r && r->siPersonId >= 1)
                if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_PERSONALINFO, SI32>(r->siPersonId);
            return;
        case ID_WHISPER: {
            const sResidentInfo* r = Selected();
            if (!r || r->siPersonId <= 0 || !c) return;
            const cltCharClient* me = Me(c);
            const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
            // The player's own row brings up a notice instead of a whisper request.
            if (person && person->clBI.clPerson.GetPersonID() == r->siPersonId) ShowNotice(c, TEXT_SELF_TITLE, TEXT_SELF);
            else SocialHost().SendWhisperRequest(r->siPersonId, nullptr);
            return;
        }
        default: return;
    }
}

// Checks from the cheapest refusal on: no home village, already there, unable to act, no free warp
// and no item. Passing them leads only to a question; no request is sent here.
void CNResidentsDlg::MoveToVillage() {
    cltCommonLogic* c = ClientLogic();
    const SI32 village = HomeVillage(c);
    if (village < 1) {
        ShowNotice(c, TEXT_MOVE_NO_VILLAGE_TITLE, TEXT_NO_VILLAGE);
        return;
    }
    cltCharClient* me = Me(c);
    if (!me) return;
    const auto* maps = MainManager<cltMapManager>(c);
    // The current map's type number is compared directly with the village number, so both must
    // come from the same numbering.
    if (maps && maps->GetMapTypeUnique(me->GetMapIndex()) == village) {
        ShowNotice(c, TEXT_IN_VILLAGE_TITLE, TEXT_IN_VILLAGE);
        return;
    }
    const auto* villages = MainManager<cltVillageManager>(c);
    const char* name = villages ? villages->GetName(village) : nullptr;
    if (!name || !me->CanAct()) return;
    SI32 title = TEXT_FREE_MOVE_TITLE, text = TEXT_FREE_MOVE;
    // A free warp needs no item. Otherwise a negative position for kWarpItem means the player does
    // not carry one, and the question text changes to the one for the item move.
    if (!me->CanWarpFree(village)) {
        const cltPersonInfo* person = me->GetPersonInfo();
        if (!person || person->clCharItem.GetItemPos(kWarpItem) < 0) {
            ShowNotice(c, TEXT_NO_ITEM_TITLE, TEXT_NO_ITEM);
            return;
        }
        title = TEXT_ITEM_MOVE_TITLE;
        text = TEXT_ITEM_MOVE;
    }
    char question[256];
    // If formatting fails the box appears with an empty question instead of unset bytes.
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(text), {name})) question[0] = 0;
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(title), question, 1, kMoveQuestion);
    UI8 data[sizeof(SI32)];
    // The village number travels with the box as raw bytes and comes back in RetMsgBox, so the
    // item move goes to the village that was asked about.
    std::memcpy(data, &village, sizeof village);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

void CNResidentsDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refusal, another question's number or missing data ends here with nothing sent.
    if (msgNumber != kMoveQuestion || !data || dataLength < 1 || !ok) return;
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = Me(c);
    if (!me) return;
    const SI32 village = HomeVillage(c);
    // Tested again because the state may have changed while the box was open. The free path uses
    // the home village as it is now, the item path the number packed with the question.
    if (me->CanWarpFree(village)) {
        sMsgPaidWarp warp{};
        warp.siMapIndex = village;
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_PAID_WARP>(warp);
        c->SendMsg(msg);
        return;
    }
    c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_FANPRIEST_WARP"), 0, 0);
    SI32 target = 0;
    // Copies no more bytes than were handed over; target starts at 0, so bytes that did not come
    // stay 0.
    std::memcpy(&target, data, std::min<size_t>(sizeof target, static_cast<size_t>(dataLength)));
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_VILLAGEWARP, SI32>(target);
}

void CNResidentsDlg::SetResidentList(const UI8* entries, UI32 size, SI32 count) {
    // never more than the answer's hundred, nor than its body holds
    const SI32 held = entries ? static_cast<SI32>(size / sizeof(sResidentInfo)) : 0;
    // The smallest of the three limits wins and a negative count becomes 0. A count of 5 with a
    // body of three and a half entries gives 3, as the division drops the partial one.
    const SI32 n = std::max(0, std::min({count, held, kMaxResidentListEntries}));
    if (m_pName) m_pName->SetText("", kFormatCentred);
    if (m_pList) m_pList->Clear();
    m_Residents.assign(static_cast<size_t>(n), sResidentInfo{});
    m_RowResident.clear();
    // Skipped for an empty list, where entries may be null.
    if (n > 0) std::memcpy(m_Residents.data(), entries, static_cast<size_t>(n) * sizeof(sResidentInfo));
    for (SI32 i = 0; i < n && m_pList; ++i) {
        const sResidentInfo& r = m_Residents[static_cast<size_t>(i)];
        // Entries without a valid person get no row. With ids 5, 0, 9 the list shows two rows and
        // m_RowResident holds 0 and 2.
        if (r.siPersonId <= 0) continue;
        char name[sizeof r.szName + 1] = {}, value[16], rank[128] = {};
        std::memcpy(name, r.szName, sizeof r.szName);
        sListBoxItem row;
        row.SetText(0, name);
        std::snprintf(value, sizeof value, "%d", static_cast<int>(r.siValueA));
        row.SetText(1, value);
        // The rank name is used only when uiSecond is above 0 and the lookup succeeds.
        if (!(r.clRank.uiSecond > 0 && GetRankNameText(&r.clRank, rank, sizeof rank, 0)))
            platform::CopyText(rank, sizeof rank, GetTxtFromMgr(TEXT_NO_POST));
        row.SetText(2, rank);
        std::snprintf(value, sizeof value, "%d", static_cast<int>(r.siValueB));
        row.SetText(3, value);
        m_pList->AddItem(&row);
        // Pushed right after the row is added, so both keep the same length; Selected depends on
        // this.
        m_RowResident.push_back(i);
    }
    if (m_pList) m_pList->Refresh();
}

void CNResidentsDlg::AddChat(const char* name, const char* text) {
    // Overlong input is dropped whole, not cut: a name of 30 bytes or a text of 100 is already too
    // long.
    if (!name || std::strlen(name) > 29 || !text || std::strlen(text) > 99) return;
    sChatEditData line;
    if (!FormatDataText(line.szName, sizeof line.szName, GetTxtFromMgr(TEXT_VILLAGE_NAME), {name}))
        platform::CopyText(line.szName, sizeof line.szName, name);
    platform::CopyText(line.szText, sizeof line.szText, text);
    line.key = CHATLINE_KIND_VILLAGE;
    line.siNameColor = 5;
    line.siTextColor = 1;
    if (m_pView) m_pView->AddLine(&line);
    // With the window open the chat view is enough. When it is hidden, the line also goes to the
    // on-screen message, so the player still sees it.
    if (IsShown()) return;
    char head[kHeadLineSize];
    std::snprintf(head, sizeof head, "[%s]:%s", name, text);
    if (cltCommonLogic* c = ClientLogic())
        if (auto* screen = MainManager<cltScreenMsg>(c)) screen->SetTextI(head);
}

// Unlike AddChat this accepts null, shown as empty, and writes to the view alone, so a notice that
// comes while the window is hidden waits there.
void CNResidentsDlg::AddNotice(const char* name, const char* text) {
    if (!m_pView) return;
    sChatEditData line;
    line.key = CHATLINE_KIND_NOTICE;
    platform::CopyText(line.szName, sizeof line.szName, name ? name : "");
    platform::CopyText(line.szText, sizeof line.szText, text ? text : "");
    line.siNameColor = 5;
    line.siTextColor = 1;
    m_pView->AddLine(&line);
}
