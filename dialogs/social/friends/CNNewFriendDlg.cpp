/*
 * Builds and drives the friend list window: a tabbed list, a name box and the buttons that act on
 * the friend named there. Clicks reach OnEvent, which picks an action; the actions find the friend
 * by the typed name in the own friend record and send a request carrying the person id. Rows are
 * not edited locally: FillList rebuilds them from the record and the answer's body, and stores a
 * copy of the record. While the window is open, Action compares that copy with the live record and
 * asks for a new list when they differ. A group move takes two clicks, linked by m_siMovePending.
 */
#include "dialogs/social/friends/CNNewFriendDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/CountrySwitches.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "common/characters/cltCharClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg6000Community.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg6800FriendWarp.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltRankManager.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/FriendCommon.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "platform/CodePage.h"

using friends::Control;

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NNewFriend.ddf";
constexpr const char* kDialogEntry = "dialog_NNewFriend";
constexpr UI32 kActionInterval = 200;
constexpr SI16 kWarpQuestion = 0;
constexpr SI32 kWarpItem = 24000;
constexpr SI16 kWeightBold = 700;
constexpr SI16 kWeightNormal = 400;
constexpr SI16 kBlinkFrame = 12;
constexpr SI16 kOnlineFrame = 12;
constexpr SI16 kOfflineFrame = 11;
constexpr SI32 kSmallIcons = 0;  // the list box's 12 x 12 image sprite
constexpr size_t kNameBoxText = 256;

// The list body's arrays (offsets after the header).
constexpr UI32 kMapAt = 2500;
constexpr UI32 kLevelAt = 2900;
constexpr UI32 kHomeAt = 3300;
constexpr UI32 kKindAt = 3700;
constexpr UI32 kRankAt = 4100;
constexpr UI32 kRankKindAt = 4300;

enum : SI32 {
    QUEST_OPENFRIEND = 121,
    QUEST_MEMOCLICK = 169,
    QUEST_MOVETOGROUPCLICK = 170,
};
enum : SI32 {
    TEXT_SELF_TITLE = 2458,
    TEXT_SELF = 2459,
    TEXT_FREE_WARP_TITLE = 3189,
    TEXT_FREE_WARP = 3191,
    TEXT_ITEM_WARP_TITLE = 1418,
    TEXT_ITEM_WARP = 2461,
    TEXT_NO_WARP_TITLE = 1413,
    TEXT_NO_WARP = 2460,
    TEXT_KIND_NOTED = 6882,
    TEXT_KIND_OTHER = 6883,
};

// The map's name (at most 127 bytes); empty without a map record.
void MapName(cltCommonLogic* client, SI32 mapIndex, char (&out)[kListBoxTextSize]) {
    // Cleared first because FillList reuses one buffer: without this, a home with no map record
    // would show the level printed there just before.
    out[0] = 0;
    const auto* maps = client ? MainManager<cltMapManager>(client) : nullptr;
    const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
    if (info) platform::CopyText(out, sizeof out, info->szMapName);
}

}  // namespace

CNNewFriendDlg::CNNewFriendDlg() : m_pCopy(std::make_unique<cltFriendList>()) {}

CNNewFriendDlg::~CNNewFriendDlg() = default;

// The controls report through this static function; the cast finds the object again and drops
// events from a dialog of another type.
void CNNewFriendDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNewFriendDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Runs once; later calls return at once. Each control comes from the layout file or, if the layout
// has no usable entry for it, from the coordinates given here, so the window can be built without
// the file. The window ends up hidden and closed until Toggle opens it.
void CNNewFriendDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    // The three steps depend on each other and stop at the first failure; any failure leads to the
    // plain dialog built in code.
    if (!(factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)) &&
          factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 100, 100, 520, 330, true, true,
                     true, 0);
    m_pList = Control<CListBox>(this, factory, ID_LIST, "listbox_friend", [](CListBox& c) {
        c.Create(ID_LIST, nullptr, 0, false, 0, 10, 50, 500, 200, 500, 200, false, false, true, true, 18, false, 0);
    });
    m_pNameLabel = Control<CStaticText>(this, factory, ID_NAME_LABEL, "statictext_friend_name", [](CStaticText& c) {
        c.Create(ID_NAME_LABEL, nullptr, nullptr, 0, false, 0, 10, 258, 60, 18, 60, 18);
    });
    m_pName = Control<CEditBox>(this, factory, ID_NAME, "editbox_friend_name", [](CEditBox& c) {
        c.Create(ID_NAME, nullptr, nullptr, 0, false, 0, 75, 258, 140, 18, 140, 18, false, false, 14, kNameBoxText);
    });
    // The seven action buttons, the group tabs and the two group tools share this fallback size,
    // so only id, name and position vary.
    auto button = [&factory, this](SI16 id, const char* name, SI16 x, SI16 y) {
        return Control<CButton>(this, factory, id, name,
                                [id, x, y](CButton& c) { c.Create(id, nullptr, nullptr, 0, false, 1, x, y, 60, 20, 60, 20); });
    };
    m_pDelete = button(ID_DELETE, "button_friend_del", 10, 285);
    m_pWhisper = button(ID_WHISPER, "button_friend_whisper_chat", 75, 285);
    m_pAdd = button(ID_ADD, "button_friend_add", 140, 285);
    m_pMiniHome = button(ID_MINIHOME, "button_friend_minhome", 205, 285);
    m_pWarp = button(ID_WARP, "button_friend_warp", 270, 285);
    m_pMemo = button(ID_MEMO, "button_friend_memo", 335, 285);
    m_pAutoAnswer = button(ID_AUTOANSWER, "button_autoanswer", 400, 285);
    static const char* const kGroupNames[kGroups] = {"button_friend_groupall", "button_friend_group1",
                                                     "button_friend_group2", "button_friend_group3",
                                                     "button_friend_group4"};
    // Ids and positions follow from the index: tab 2 gets id 1014 and x = 10 + 65 * 2 = 140. The
    // last tab sits at 270, which leaves 335 free for the move button. OnEvent turns an id back
    // into a group by the same offset, so the tab ids must stay consecutive.
    for (SI32 g = 0; g < kGroups; ++g)
        m_pGroup[g] = button(static_cast<SI16>(ID_GROUP_ALL + g), kGroupNames[g], static_cast<SI16>(10 + 65 * g), 25);
    m_pMove = button(ID_MOVE, "button_friend_movegroup", 335, 25);
    m_pGroupNames = button(ID_GROUPNAMES, "button_friend_changegroupname", 400, 25);

    // The column order is the one FillList writes by number: 0 name, 1 map, 2 level, 3 home, 4
    // kind, 5 rank. Texts, widths and those numbers have to change together.
    static const SI32 kColumnTexts[6] = {1556, 1611, 1506, 3101, 6881, 4030};
    static const SI16 kColumnWidths[6] = {128, 100, 36, 80, 30, 90};
    for (SI16 i = 0; i < 6; ++i) m_pList->SetColumn(i, kColumnWidths[i], GetTxtFromMgr(kColumnTexts[i]));
    m_pList->SetBorder(true);
    m_pList->SetBackground(true);
    m_pList->m_bGrid = true;
    m_pList->Refresh();
    // Matches the initial m_siSelectedGroup of 0; SelectGroup moves the bold weight from here on.
    m_pGroup[0]->m_siFontWeight = kWeightBold;
    m_pGroup[0]->Refresh();
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = false;
    cltCommonLogic* c = ClientLogic();
    // The mini-home button is shown only where the country switch is on; without a client it is
    // hidden too.
    if (!(c && c->IsCountrySwitch(Switch_Puchikomi))) m_pMiniHome->Show(false);
    m_bOpen = false;
    m_siMovePending = 0;
    Show(false);
}

void CNNewFriendDlg::RequestFriendList() { friends::SendFriendListRequest(ClientLogic()); }

// Also drops a pending move, so a tab click after reopening just changes the tab. The selected
// group and the typed name are left alone.
void CNNewFriendDlg::Hide() {
    m_bActionTimer = false;
    m_bOpen = false;
    m_siMovePending = 0;
    Show(false);
}

// Opening asks for a fresh list before showing, so the old rows may stand until FillList runs. The
// quest condition is reported on opening, not on closing.
void CNNewFriendDlg::Toggle() {
    if (m_bOpen) {
        Hide();
        return;
    }
    RequestFriendList();
    m_bOpen = true;
    m_bActionTimer = true;
    Show(true);
    if (cltCharClient* me = friends::Me(ClientLogic())) me->ReportQuestCondition(QUEST_OPENFRIEND);
}

// Compares the raw bytes of both objects, so a changed online mark, group or group name counts as
// much as a new friend. FillList brings the copy level again.
bool CNNewFriendDlg::IsFriendInfoChanged() const {
    const cltFriendList* record = friends::Record(ClientLogic());
    return record && std::memcmp(m_pCopy.get(), record, sizeof *record) != 0;
}

// Two periodic jobs: keeping the list current and blinking the tabs. As long as copy and record
// differ, each run sends another request; the answer ends this through FillList.
void CNNewFriendDlg::Action() {
    if (!friends::Record(ClientLogic())) return;
    if (IsFriendInfoChanged()) RequestFriendList();
    SI16 frame = 0;
    // The first tab's frame is the blink state for the whole row: while a move is pending it goes
    // 0, 12, 0, 12. Once the move is over, the frame stays 0 and the next run resets the tabs.
    if (m_siMovePending && m_pGroup[0]) frame = m_pGroup[0]->m_siImageFrame == 0 ? kBlinkFrame : 0;
    for (auto& b : m_pGroup)
        if (b) b->m_siImageFrame = frame;
}

// Changes only the tab weights and the stored group. The rows still show the former group until a
// new list arrives, so ClickGroup follows this with a request.
void CNNewFriendDlg::SelectGroup(SI32 group) {
    for (SI32 g = 0; g < kGroups; ++g) {
        if (!m_pGroup[g]) continue;
        m_pGroup[g]->m_siFontWeight = g == group ? kWeightBold : kWeightNormal;
        m_pGroup[g]->Refresh();
    }
    m_siSelectedGroup = group;
}

void CNNewFriendDlg::ShowGroupNames() {
    const cltFriendList* record = friends::Record(ClientLogic());
    if (!record) return;
    // Starts at 1 because the all tab has no name of its own in use here. An empty stored name
    // leaves the button's present caption.
    for (SI32 g = 1; g < kGroups; ++g) {
        // One byte longer than the field and zeroed, so a name that fills the field still ends in
        // a zero.
        char name[MAX_FRIEND_GROUPNAME + 1] = {};
        std::memcpy(name, record->szGroupName[g], MAX_FRIEND_GROUPNAME);
        if (!name[0] || !m_pGroup[g]) continue;
        m_pGroup[g]->SetText(name, TEXTFORMAT_KEEP);
        m_pGroup[g]->Refresh();
    }
}

// Combines two sources under one index: who the friends are, their group and online mark come from
// the record, the details of those online from the body. The list is emptied and rebuilt in record
// order, and the tab captions are renewed at the end.
void CNNewFriendDlg::FillList(const UI8* body, UI32 size) {
    cltCommonLogic* c = ClientLogic();
    const cltFriendList* record = friends::Record(c);
    if (!record) return;
    const MsgView view(body, size);
    if (m_pList) m_pList->Clear();
    // Taken from the same record the rows are built from; without it IsFriendInfoChanged would
    // stay true and Action would keep asking for lists.
    m_pCopy->Copy(record);
    for (SI32 i = 0; i < MAX_FRIEND_NUMBER; ++i) {
        // Unused entries may lie between used ones, so the loop skips them instead of stopping.
        // The index i must stay the record's index, not the row's, since the body's arrays are
        // addressed by it.
        if (record->clFriend[i].siPersonID <= 0) continue;
        sListBoxItem row;
        row.Init();
        const bool online = record->uiByte[i] != 0;
        row.siImageKind[0] = kSmallIcons;
        row.siImageFrame[0] = online ? kOnlineFrame : kOfflineFrame;
        // For an offline friend the body is not read, and the columns after the name get no text.
        if (online) {
            const UI32 at = static_cast<UI32>(i);
            char text[kListBoxTextSize];
            MapName(c, view.Get<SI32>(kMapAt + 4 * at), text);
            row.SetText(1, text);
            std::snprintf(text, sizeof text, "%d", static_cast<int>(view.Get<SI32>(kLevelAt + 4 * at)));
            row.SetText(2, text);
            const SI32 home = view.Get<SI32>(kHomeAt + 4 * at);
            // Zero or less means no home to show, and the column stays empty.
            if (home > 0) {
                MapName(c, home, text);
                row.SetText(3, text);
            }
            const SI32 kind = view.Get<SI32>(kKindAt + 4 * at);
            // Kinds 5 and 7 share one text; the remaining values, 0 included, get the other.
            row.SetText(4, GetTxtFromMgr(kind == 5 || kind == 7 ? TEXT_KIND_NOTED : TEXT_KIND_OTHER));
            sBytePair rank;
            rank.uiFirst = view.Get<UI8>(kRankAt + 2 * at);
            rank.uiSecond = view.Get<UI8>(kRankAt + 2 * at + 1);
            char rankText[kListBoxTextSize] = {};
            if (GetRankNameText(&rank, rankText, sizeof rankText, view.Get<UI8>(kRankKindAt + at))) row.SetText(5, rankText);
        }
        char name[kFriendNameSize + 1] = {};
        std::memcpy(name, record->clFriend[i].szName, kFriendNameSize);
        if (!name[0]) continue;
        row.SetText(0, name);
        // The all tab (0) takes every named friend; another tab takes only entries whose group
        // number equals its own.
        if (m_pList && (m_siSelectedGroup == 0 || record->uiGroup[i] == m_siSelectedGroup)) m_pList->AddItem(&row);
    }
    if (m_pList) m_pList->Refresh();
    ShowGroupNames();
}

// A text with no zero in its first kFriendNameSize bytes is refused, not cut, so a long input
// can't match a friend by its beginning. The pointer belongs to the name box and is valid only as
// long as the box keeps that text.
const char* CNNewFriendDlg::TypedName() const {
    const char* text = m_pName ? m_pName->GetText() : nullptr;
    if (!text || !text[0] || strnlen(text, kFriendNameSize) >= kFriendNameSize) return nullptr;
    return text;
}

// A result of 0 or more proves that the record exists and TypedName is not null; the callers rely
// on this when they use both without checking again. The index is looked up anew for each action,
// because entries can change between clicks.
SI32 CNNewFriendDlg::TypedFriend() const {
    const cltFriendList* record = friends::Record(ClientLogic());
    const char* name = TypedName();
    return record && name ? friends::FindByName(*record, name) : -1;
}

// Event 0 is a button click and event 24 a selection in the list; others have no effect. Without a
// friend record, only closing the window and picking a row still work.
void CNNewFriendDlg::OnEvent(SI32 event, SI32 controlId) {
    // Remembered before the reset below, since the move button and the tabs need to know the state
    // from before this click.
    const bool moveWasPending = m_siMovePending != 0;
    // Any click or row selection ends a pending move. Move, then a tab, carries it out; Move, then
    // a row or another button, cancels it.
    if (event == 0 || event == 24) m_siMovePending = 0;
    cltCommonLogic* c = ClientLogic();
    if (controlId == ID_LIST) {
        if (event != 24 || !m_pList || !m_pName) return;
        SI16 row = -1, column = -1;
        m_pList->GetSelectedIndex(&row, &column);
        const sListBoxItem* item = row >= 0 ? m_pList->GetItem(row, 0) : nullptr;
        if (!item) return;
        char name[256] = {};
        platform::CopyText(name, sizeof name, item->szText[0]);
        // Picking a row only copies its name into the box. The actions read the box, so a typed
        // name and a picked one work alike.
        m_pName->SetText(name);
        return;
    }
    if (event != 0) return;
    if (!friends::Record(c)) {
        if (controlId == 0) Hide();
        return;
    }
    switch (controlId) {
        case 0: Hide(); return;
        case ID_DELETE: Delete(); return;
        case ID_WHISPER: Whisper(); return;
        case ID_ADD: Add(); return;
        case ID_MINIHOME: MiniHome(); return;
        case ID_WARP: Warp(); return;
        case ID_MEMO:
            OpenMemo();
            if (cltCharClient* me = friends::Me(c)) me->ReportQuestCondition(QUEST_MEMOCLICK);
            return;
        case ID_AUTOANSWER:
            if (c) DialogHost().CreateInterface(DLG_AUTOANSWER, false);
            return;
        case ID_MOVE:
            if (cltCharClient* me = friends::Me(c)) me->ReportQuestCondition(QUEST_MOVETOGROUPCLICK);
            // A second click on Move cancels the first, as the flag was cleared above and is not
            // set again. With an empty name box no move starts.
            if (!moveWasPending && m_pName && m_pName->GetText() && m_pName->GetText()[0]) m_siMovePending = 1;
            return;
        case ID_GROUPNAMES: OpenChangeGroupName(); return;
        default:
            if (controlId >= ID_GROUP_ALL && controlId < ID_GROUP_ALL + kGroups)
                ClickGroup(controlId - ID_GROUP_ALL, moveWasPending);
            return;
    }
}

// Sends the person id and leaves the row in place; it goes when the record changes and Action asks
// for a new list.
void CNNewFriendDlg::Delete() {
    const SI32 i = TypedFriend();
    if (i < 0) return;
    sFriendPersonRequest req{friends::Record(ClientLogic())->clFriend[i].siPersonID};
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDDEL>(req);
}

// Unlike the other friend actions, this goes on when the typed name is no friend's; the person id
// is then 0.
void CNNewFriendDlg::Whisper() {
    cltCommonLogic* c = ClientLogic();
    if (!c || !TypedName()) return;
    const SI32 i = TypedFriend();
    SocialHost().SendWhisperRequest(i >= 0 ? friends::Record(c)->clFriend[i].siPersonID : 0, nullptr);
}

void CNNewFriendDlg::Add() {
    cltCommonLogic* c = ClientLogic();
    const char* name = TypedName();
    if (!name) return;
    const cltCharClient* me = friends::Me(c);
    const char* own = me ? me->GetName() : nullptr;
    // The own name is answered with a notice and nothing is sent. The comparison is exact,
    // including case.
    if (own && std::strcmp(own, name) == 0) {
        friends::Notify(c, TEXT_SELF_TITLE, GetTxtFromMgr(TEXT_SELF));
        return;
    }
    sFriendAdd req;
    // The selected tab goes along as the group: 0 from the all tab, 1 to 4 from the others.
    req.Set(static_cast<UI8>(m_siSelectedGroup), name);
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDADD>(req);
}

void CNNewFriendDlg::MiniHome() {
    const SI32 i = TypedFriend();
    if (i < 0) return;
    sCommunityPageRequest req{};
    req.siCharUnique = 0;
    std::memcpy(req.szText, friends::Record(ClientLogic())->clFriend[i].szName, sizeof req.szText);
    // The copy takes the whole field, so the last byte is set to zero to end the text in any case.
    req.szText[sizeof req.szText - 1] = 0;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_COMMUNITYPAGE>(req);
}

// Only asks; the warp request is sent by RetMsgBox after a yes. A character that can warp free
// gets one question, one that holds kWarpItem another, and one with neither gets a notice and no
// question.
void CNNewFriendDlg::Warp() {
    cltCommonLogic* c = ClientLogic();
    const SI32 i = TypedFriend();
    cltCharClient* me = friends::Me(c);
    if (i < 0 || !me || !me->CanAct()) return;
    const SI32 personId = friends::Record(c)->clFriend[i].siPersonID;
    SI32 title = TEXT_FREE_WARP_TITLE, text = TEXT_FREE_WARP;
    if (!me->CanWarpFree(0)) {
        const cltPersonInfo* person = me->GetPersonInfo();
        if (!person || person->clCharItem.GetItemPos(kWarpItem) < 0) {
            friends::Notify(c, TEXT_NO_WARP_TITLE, GetTxtFromMgr(TEXT_NO_WARP));
            return;
        }
        title = TEXT_ITEM_WARP_TITLE;
        text = TEXT_ITEM_WARP;
    }
    char question[512];
    // If the name can't be put into the text, the question is shown with the unformatted text
    // rather than left empty.
    if (!FormatDataText(question, sizeof question, GetTxtFromMgr(text), {TypedName()}))
        platform::CopyText(question, sizeof question, GetTxtFromMgr(text));
    sMsgBox box{};
    box.Set(this, GetTxtFromMgr(title), question, 1, kWarpQuestion);
    // The id travels with the question, so the answer applies to the friend asked about even if
    // the name box or the record has changed meanwhile.
    UI8 data[sizeof personId];
    std::memcpy(data, &personId, sizeof personId);
    DialogHost().PushMsgBox(&box, data, sizeof data);
}

// The answer carries the person id the question was asked for: four bytes, not one.
void CNNewFriendDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != kWarpQuestion || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    if (!friends::Record(ClientLogic())) return;
    sWarpToPerson req{};
    // Copied bytewise, because a UI8 pointer gives no promise of SI32 alignment. The length check
    // above makes sure four bytes are there.
    std::memcpy(&req.siPersonId, data, sizeof req.siPersonId);
    req.siMode = kWarpToPersonFriend;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_WARPTOPERSON>(req);
}

void CNNewFriendDlg::OpenMemo() {
    cltCommonLogic* c = ClientLogic();
    const SI32 i = TypedFriend();
    if (i < 0 || !c) return;
    const cltFriendList* record = friends::Record(c);
    const SI32 personId = record->clFriend[i].siPersonID;
    char name[kFriendNameSize + 1] = {};
    std::memcpy(name, record->clFriend[i].szName, kFriendNameSize);
    // The memo dialog is created on first use. It gets person and name before the request is sent,
    // so it is already set to this friend when an answer comes.
    if (!DialogHost().GetDialog(CNFriendMemoDlg::kIndex)) DialogHost().CreateInterface(CNFriendMemoDlg::kIndex, false);
    if (auto* memo = dynamic_cast<CNFriendMemoDlg*>(DialogHost().GetDialog(CNFriendMemoDlg::kIndex))) {
        memo->SetPersonID(personId);
        memo->SetFriendName(name);
    }
    sFriendPersonRequest req{personId};
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDMEMO>(req);
}

void CNNewFriendDlg::OpenChangeGroupName() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    if (!DialogHost().GetDialog(CNFriendChangeGroupNameDlg::kIndex)) DialogHost().CreateInterface(CNFriendChangeGroupNameDlg::kIndex, false);
    if (auto* names = dynamic_cast<CNFriendChangeGroupNameDlg*>(DialogHost().GetDialog(CNFriendChangeGroupNameDlg::kIndex))) {
        // Names are filled in on each opening, so the dialog starts from the current ones even
        // when it already existed.
        names->FillNames();
        names->Show(true);
    }
}

// A plain click switches the tab. With a move pending, the typed friend is sent to the clicked
// group first, and the view then follows to that tab. An empty or too long name stops everything;
// a name that is no friend's skips the move but still switches.
void CNNewFriendDlg::ClickGroup(SI32 group, bool moveWasPending) {
    if (moveWasPending) {
        if (!TypedName()) return;
        const SI32 i = TypedFriend();
        if (i >= 0) {
            sFriendMoveGroup req{};
            req.uiGroup = static_cast<UI8>(group);
            req.siPersonId = friends::Record(ClientLogic())->clFriend[i].siPersonID;
            if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDMOVEGROUP>(req);
        }
    }
    SelectGroup(group);
    RequestFriendList();
}
