/*
 * Handles three small friend windows: answering incoming friend requests, renaming the four friend
 * groups and editing the memo about one friend. Requests wait in a node pool; a timed Action moves
 * one at a time into m_clCurrent and shows it, and the answer sends that record back before the
 * window hides again. The other two windows are filled by their caller after Create, check the
 * typed text and send it as a request. They don't change the client's own friend record. All three
 * try a layout file first and fall back to a frame and controls placed in code.
 */
#include "dialogs/social/friends/CNFriendSmallDlgs.h"

#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "dialogs/social/friends/FriendCommon.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "platform/CodePage.h"

using friends::Control;

namespace {

// Room for one queued request. It must be at least sizeof(sFriendAddRequest), because whole
// records are copied into and out of a node.
constexpr UI32 kNodeSize = 128;
constexpr size_t kRequestTextSize = 256;
constexpr size_t kMemoTitleSize = 64;
constexpr SI16 kTitleFontHeight = 13;

enum : SI32 {
    TEXT_ACCEPT_TITLE = 4427,
    TEXT_REQUEST = 3355,
    TEXT_GROUP_DEFAULT = 6868,  // 6868..6871 for groups 1..4
    TEXT_MEMO_TITLE = 6778,
    TEXT_MEMO_NAME = 6779,
    // Shared by the group names and the memo: it takes two numbers, which each caller supplies for
    // its own field.
    TEXT_NAME_LIMITS = 6782,
};

// False means that some step failed and no dialog came from the layout; the caller must then
// create the frame itself before it adds controls.
bool InitialisedLayout(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, const char* entry, SI16 id,
                       DialogCallback callback) {
    return factory.LoadFile(file) && factory.GetEntry(factory.FindEntry(entry)) &&
           factory.CreateDialog(dialog, id, entry, callback, true);
}

template <class T>
void MakeButton(T& c, SI16 id, SI16 x, SI16 y) {
    c.Create(id, nullptr, nullptr, 0, false, 1, x, y, 60, 20, 60, 20);
}

}  // namespace

// ---- CNFriendAddAcceptDlg ----

CNFriendAddAcceptDlg::CNFriendAddAcceptDlg() : m_clQueue(false) { m_clQueue.Fill(kQueueSize, kNodeSize); }

CNFriendAddAcceptDlg::~CNFriendAddAcceptDlg() = default;

void CNFriendAddAcceptDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNFriendAddAcceptDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Builds the window hidden. It stays alive between requests, and Close only hides it.
void CNFriendAddAcceptDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    // Modes 2 and 4 put the window at x 720, the others at 554. Without client logic the host
    // isn't asked and 554 is used.
    const bool wide = c && (DialogHost().GetScreenMode() == 2 || DialogHost().GetScreenMode() == 4);
    const SI16 x = wide ? 720 : 554, y = 66;
    CInterfaceFactory factory;
    if (!InitialisedLayout(this, factory, "NInterface/Data/DLG_NFriendAddAccept.ddf", "dialog_friendaddaccept", kIndex,
                           &Callback))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, x, y, 230, 130, true, true, true, 0);
    // Set for both paths: the layout is never given x and y, so without these lines only the
    // fallback frame would take the position chosen above.
    m_siX = x;
    m_siY = y;
    m_pText = Control<CEditBox>(this, factory, ID_TEXT, "editbox_friendaddexplain", [](CEditBox& e) {
        e.Create(ID_TEXT, nullptr, nullptr, 0, false, 0, 10, 25, 210, 60, 210, 60, true, true, 14, kRequestTextSize);
    });
    m_pAccept = Control<CButton>(this, factory, ID_ACCEPT, "button_friendaddaccept",
                                 [](CButton& b) { MakeButton(b, ID_ACCEPT, 40, 95); });
    m_pRefuse = Control<CButton>(this, factory, ID_REFUSE, "button_friendaddrefuse",
                                 [](CButton& b) { MakeButton(b, ID_REFUSE, 130, 95); });
    SetTitle(GetTxtFromMgr(TEXT_ACCEPT_TITLE), kDialogTitleColor, kTitleFontHeight, 0, 0);
    // The queue depends on this timer: Action is what takes the next waiting request here, and
    // QueueRequest itself shows nothing.
    m_bActionTimer = true;
    m_uiActionInterval = kInterval;
    m_clCurrent = sFriendAddRequest{};
    m_bShowing = false;
    Show(false);
}

// The cast is needed only to reach the list from a const method; nothing is changed. The request
// on show isn't counted, since its node has already left the list.
SI32 CNFriendAddAcceptDlg::GetQueuedCount() const { return const_cast<NNodePool&>(m_clQueue).GetUsedList()->GetCount(); }

// Drops a request silently in watch mode, without a name, or with an id below 1. A person already
// on show or waiting is dropped too, so each has at most one request pending.
void CNFriendAddAcceptDlg::QueueRequest(UI8 group, SI32 personId, SI32 charId, const char* name) {
    cltCommonLogic* c = ClientLogic();
    if ((c && c->IsWatchMode()) || !name || !name[0] || personId < 1 || charId < 1) return;
    // Close sets this id to 0, and ids below 1 were refused above, so an idle window never matches
    // here.
    if (personId == m_clCurrent.siPersonId) return;
    for (NListNode* n = m_clQueue.GetUsedList()->GetFirst(); n; n = n->GetNext()) {
        sFriendAddRequest queued{};
        std::memcpy(&queued, n->GetDataPointer(), sizeof queued);
        if (queued.siPersonId == personId) return;
    }
    // The node is taken only after every other check has passed, so no refused request leaves an
    // unfilled node in use.
    NListNode* node = m_clQueue.GetFree();
    if (!node) return;  // a full queue drops the request
    sFriendAddRequest req{};
    req.uiGroup = group;
    req.siPersonId = personId;
    req.siCharId = charId;
    // At most kFriendNameSize - 1 bytes are copied into a zeroed record, so a longer name is cut
    // and the terminator always remains.
    std::memcpy(req.szName, name, strnlen(name, kFriendNameSize - 1));
    node->SetData(&req, sizeof req);
}

void CNFriendAddAcceptDlg::Action() {
    // While a request is on show the queue waits, however long the player takes to answer.
    if (!m_bShowing) ShowNextRequest();
}

// Moves the first waiting request into m_clCurrent and shows it. An empty queue changes nothing.
void CNFriendAddAcceptDlg::ShowNextRequest() {
    NListNode* node = m_clQueue.GetUsedList()->GetFirst();
    if (!node) return;
    sFriendAddRequest req{};
    std::memcpy(&req, node->GetDataPointer(), sizeof req);
    char name[kFriendNameSize] = {};
    std::memcpy(name, req.szName, kFriendNameSize - 1);
    char text[kRequestTextSize];
    // A failed format leaves the box empty, but the request is still shown and can be answered.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_REQUEST), {name})) text[0] = 0;
    if (m_pText) m_pText->SetText(text);
    m_clCurrent = req;
    // Answer sends this whole record, so the name is rewritten from the terminated copy with zeros
    // behind it.
    std::memset(m_clCurrent.szName, 0, sizeof m_clCurrent.szName);
    std::memcpy(m_clCurrent.szName, name, sizeof name);
    m_bShowing = true;
    Show(true);
    // The node is unlinked before it returns to the pool. From here on the request exists only in
    // m_clCurrent, and its place in the queue is free again.
    m_clQueue.GetUsedList()->Remove(node);
    m_clQueue.PutFree(node);
}

// Sends the current record under either message type, then hides the window. Close clears the id
// and the name, so a second event for the same request fails the test and sends nothing.
void CNFriendAddAcceptDlg::Answer(UI16 type) {
    if (m_clCurrent.siPersonId >= 1 && m_clCurrent.szName[0])
        DialogHost().SendBody(type, m_clCurrent);
    Close();
}

void CNFriendAddAcceptDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_ACCEPT: Answer(GAMEMSG_REQUEST_FRIENDADDACCEPT); return;
        case ID_REFUSE:
            if (event == 0) Answer(GAMEMSG_REQUEST_FRIENDADDREFUSE);
            return;
        case 0:
            // Closing by id 0 sends neither answer. The request is gone, since its node was
            // released when it was shown, but the same person may be queued again.
            if (event == 0) Close();
            return;
        default: return;
    }
}

void CNFriendAddAcceptDlg::Close() {
    m_clCurrent.siPersonId = 0;
    m_clCurrent.siCharId = 0;
    std::memset(m_clCurrent.szName, 0, sizeof m_clCurrent.szName);
    // Clearing the flag lets the next Action show another waiting request.
    m_bShowing = false;
    Show(false);
}

// ---- CNFriendChangeGroupNameDlg ----

CNFriendChangeGroupNameDlg::CNFriendChangeGroupNameDlg() = default;

CNFriendChangeGroupNameDlg::~CNFriendChangeGroupNameDlg() = default;

void CNFriendChangeGroupNameDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNFriendChangeGroupNameDlg*>(dialog)) self->OnEvent(event, controlId);
}

namespace {
// The box capacity of a group name (its size less the terminator is what can be typed).
SI32 GroupNameBoxSize(const cltCommonLogic* c) {
    if (!c) return 20;
    // The order matters: these areas get 11, which leaves 10 bytes to type, before China (13) and
    // the rest (20) are decided.
    if (c->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_USA | ConstServiceArea_QZTChina |
                              ConstServiceArea_Europe))
        return 11;
    return c->IsWhereServiceArea(ConstServiceArea_China) ? 13 : 20;
}
// The limit counts the terminator: 13 admits names of up to 12 bytes, 20 of up to 19.
SI32 GroupNameLimit(const cltCommonLogic* c) { return c && c->IsWhereServiceArea(ConstServiceArea_China) ? 13 : 20; }
}  // namespace

// Leaves the boxes without names. FillNames uses them unchecked, so it must be called after
// Create.
void CNFriendChangeGroupNameDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    if (!InitialisedLayout(this, factory, "NInterface/Data/DLG_NFriendChangeGroupName.ddf",
                           "dialog_friendchangegroupname", kIndex, &Callback))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 300, 200, 200, 170, true, true,
                     true, 0);
    static const char* const kNames[kBoxes] = {"editbox_friendgroup1name", "editbox_friendgroup2name",
                                               "editbox_friendgroup3name", "editbox_friendgroup4name"};
    for (SI32 k = 0; k < kBoxes; ++k) {
        // Ids and heights follow k: k = 2 gives id 1003 at y 75. The last box has id 1004, right
        // below ID_OK, so a fifth box would need the ids moved.
        const SI16 id = static_cast<SI16>(ID_GROUP1 + k);
        m_pBox[k] = Control<CEditBox>(this, factory, id, kNames[k], [id, k](CEditBox& e) {
            e.Create(id, nullptr, nullptr, 0, false, 0, 20, static_cast<SI16>(25 + 25 * k), 160, 18, 160, 18, false,
                     false, 14, 20);
        });
    }
    m_pOk = Control<CButton>(this, factory, ID_OK, "button_friendok", [](CButton& b) { MakeButton(b, ID_OK, 30, 135); });
    m_pCancel = Control<CButton>(this, factory, ID_CANCEL, "button_friendcancel",
                                 [](CButton& b) { MakeButton(b, ID_CANCEL, 110, 135); });
    const SI32 size = GroupNameBoxSize(ClientLogic());
    // Set after creation so that boxes from the layout and boxes made in code get the same
    // capacity for the service area.
    for (auto& box : m_pBox) box->SetBufferSize(size);
}

void CNFriendChangeGroupNameDlg::FillNames() {
    const cltFriendList* record = friends::Record(ClientLogic());
    // Without a friend record the boxes keep what they show.
    if (!record) return;
    for (SI32 k = 1; k <= kBoxes; ++k) {
        // The extra byte ends a name that fills its whole field. The record counts groups from 1
        // and the boxes from 0, so group 3 goes to m_pBox[2], with 6868 + 2 = 6870 as its default
        // text.
        char name[MAX_FRIEND_GROUPNAME + 1] = {};
        std::memcpy(name, record->szGroupName[k], MAX_FRIEND_GROUPNAME);
        m_pBox[k - 1]->SetText(name[0] ? name : GetTxtFromMgr(TEXT_GROUP_DEFAULT + k - 1));
    }
}

void CNFriendChangeGroupNameDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || controlId == ID_CANCEL) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_OK && event == 0) Store();
}

// All four names are checked before anything is sent, so one bad name holds back the whole
// request.
void CNFriendChangeGroupNameDlg::Store() {
    cltCommonLogic* c = ClientLogic();
    const SI32 limit = GroupNameLimit(c);
    char names[kBoxes][MAX_FRIEND_GROUPNAME + 1] = {};
    bool valid = true;
    for (SI32 k = 0; k < kBoxes; ++k) {
        const char* text = m_pBox[k]->GetText();
        platform::CopyText(names[k], sizeof names[k], text ? text : "");
        // The filter works on the copy before it is measured, so the length test applies to the
        // text that would be sent.
        if (const CWordFilter* filter = c ? MainManager<CWordFilter>(c) : nullptr) filter->Filter(names[k]);
        const size_t length = std::strlen(names[k]);
        if (length < 1 || length > static_cast<size_t>(limit - 1)) valid = false;
    }
    if (!valid) {
        char text[256];
        // With a limit of 13 the message gets 6 and 12, with 20 it gets 9 and 19.
        if (!FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_NAME_LIMITS), {(limit - 1) / 2, limit - 1}))
            text[0] = 0;
        friends::NotifyTitled(c, "", text);
        // Puts the stored names back into all four boxes, so the valid entries are lost too. The
        // window stays open for another try.
        FillNames();
        return;
    }
    sFriendGroupNames req{};
    // Box k goes to group k + 1, and slot 0 stays zero. Only the text's bytes are copied, since
    // the request is already zeroed.
    for (SI32 k = 0; k < kBoxes; ++k) std::memcpy(req.szGroupName[k + 1], names[k], std::strlen(names[k]));
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDGROUPNAME>(req);
    DeleteDialog();
}

// ---- CNFriendMemoDlg ----

CNFriendMemoDlg::CNFriendMemoDlg() = default;

CNFriendMemoDlg::~CNFriendMemoDlg() = default;

void CNFriendMemoDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNFriendMemoDlg*>(dialog)) self->OnEvent(event, controlId);
}

// Builds the window empty. The caller supplies the friend's id, name and memo through the setters,
// and Save sends nothing until the id is at least 1.
void CNFriendMemoDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    if (!InitialisedLayout(this, factory, "NInterface/Data/DLG_NFriendMemo.ddf", "dialog_friendmemo", kIndex, &Callback))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 300, 150, 260, 200, true, true,
                     true, 0);
    m_pMemo = Control<CEditBox>(this, factory, ID_MEMO, "editbox_memo", [](CEditBox& e) {
        e.Create(ID_MEMO, nullptr, nullptr, 0, false, 0, 10, 25, 240, 130, 240, 130, true, false, 14, 256);
    });
    m_pSave = Control<CButton>(this, factory, ID_SAVE, "button_save", [](CButton& b) { MakeButton(b, ID_SAVE, 100, 165); });
}

void CNFriendMemoDlg::SetFriendName(const char* name) {
    char title[kMemoTitleSize];
    // A null name is formatted as an empty one, and a failed format gives an empty title.
    if (!FormatDataText(title, sizeof title, GetTxtFromMgr(TEXT_MEMO_NAME), {name ? name : ""})) title[0] = 0;
    SetTitle(title, kDialogTitleColor, kTitleFontHeight, 0, 0);
}

// The memo field has no room for a terminator: at most 201 bytes are taken.
void CNFriendMemoDlg::SetMemo(const char* text) {
    // One byte more than the field holds, so a memo that fills it completely still ends in a zero
    // here.
    char memo[kFriendMemoSize + 1] = {};
    if (text) std::memcpy(memo, text, strnlen(text, kFriendMemoSize));
    if (m_pMemo) m_pMemo->SetText(memo);
}

void CNFriendMemoDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (controlId == ID_SAVE && event == 0) Save();
}

void CNFriendMemoDlg::Save() {
    cltCommonLogic* c = ClientLogic();
    const char* text = m_pMemo ? m_pMemo->GetText() : nullptr;
    const size_t length = text ? std::strlen(text) : 0;
    // A missing box or null text counts as length 0 and stops here. The box made in code allows
    // more than the memo field, so this test is what keeps the copy below within bounds.
    if (length < 1 || length > kFriendMemoSize) {
        char message[256];
        if (!FormatDataText(message, sizeof message, GetTxtFromMgr(TEXT_NAME_LIMITS), {100, 200})) message[0] = 0;
        friends::Notify(c, TEXT_MEMO_TITLE, message);
        return;
    }
    if (m_siPersonId < 1) return;
    sFriendMemoSet req{};
    req.siPersonId = m_siPersonId;
    // A memo of the full kFriendMemoSize fills the field without a terminator; shorter ones are
    // followed by zeros. The window stays open after sending.
    std::memcpy(req.szMemo, text, length);
    if (c) DialogHost().SendRequest<GAMEMSG_REQUEST_FRIENDMEMOSET>(req);
}
