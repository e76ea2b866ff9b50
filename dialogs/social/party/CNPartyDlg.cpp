/*
 * Keeps the player's party in member slots and shows it as a window with a list, chat, item mode
 * buttons and a small icon form. Changes to the party come in through methods such as
 * PartyCreated, AddMember and MemberLeft, which alter m_Members and then rebuild the list from it.
 * Clicks arrive in OnEvent, which sends a request at once or opens a message box whose answer
 * returns to RetMsgBox. Typed chat is not sent here: it waits in a queue until PopChat takes it.
 * Reset ends a party and hides the window.
 */
#include "dialogs/social/party/CNPartyDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg5800Party.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/social/IconPlaces.h"
#include "interface/CButton.h"
#include "interface/CChatEdit.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NParty.ddf";
constexpr const char* kDialogEntry = "dialog_Party";
constexpr const char* kFrameSprite = "ninterface/interface/interface_20x20_00_109.spr";
constexpr SI16 kWidth = 347;
constexpr SI16 kHeight = 416;
constexpr SI16 kIconSize = 34;
constexpr SI16 kIconStep = 45;
constexpr SI16 kIconY = 215;
// A queue node must be at least as large as the input buffer that QueueChat copies into it, here
// 200 bytes against 100. PopChat also sizes its local copy of a node by this constant.
constexpr UI32 kChatNodeSize = 200;
constexpr size_t kChatBufferSize = 500;
constexpr size_t kInputBufferSize = 100;
constexpr SI32 kFormatCentred = 37;
constexpr SI32 kSwitchItemGotInChat = 87;
constexpr SI32 kWarpItem = 24000;
// Each radio button's item mode, and the text naming each mode.
constexpr SI16 kRadioMode[4] = {1, 0, 2, 3};
// Both arrays are indexed by radio button, not by mode, so their entries must stay in step: mode 0
// stands at index 1, and its text is 5848.
constexpr SI32 kModeText[4] = {5845, 5848, 5846, 5847};

// Looked up again at each use, and null without the client logic or the character manager, so
// callers test the result before they read from it.
cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    auto* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

// The size is that of the whole buffer, end mark included. A failed format gives an empty string;
// otherwise the string is cut at its first null, so that its length matches its text.
std::string Format(SI32 text, std::initializer_list<cltDataTextArg> args, size_t size) {
    std::string out(size, '\0');
    if (!FormatDataText(out.data(), size, GetTxtFromMgr(text), args)) return {};
    out.resize(std::strlen(out.c_str()));
    return out;
}

void HeadChat(const char* text, UI32 color) {
    cltCommonLogic* c = ClientLogic();
    if (cltScreenMsg* head = c ? MainManager<cltScreenMsg>(c) : nullptr) head->SetMsg(text, nullptr, color, 0);
}

// Without the layout's entry a control is made in code, so that the party state still works.
void InCode(CButton& c, SI16 id) { c.Create(id, nullptr, nullptr, 0, false, 0, 0, 0, 60, 20, 60, 20); }
void InCode(CStaticText& c, SI16 id) { c.Create(id, nullptr, nullptr, 0, false, 0, 0, 0, 100, 16, 100, 16); }
void InCode(COutLine& c, SI16 id) { c.Create(id, nullptr, nullptr, 0, false, 0, 0, 0, 100, 100, 100, 100); }
void InCode(CImageStatic& c, SI16 id) { c.Create(id, nullptr, 0, false, 0, 0, 0, 34, 34, 34, 34); }
void InCode(CRadioButton& c, SI16 id) { c.Create(id, nullptr, nullptr, 0, false, 0, 0, 0, 60, 16, 60, 16, 0); }
void InCode(CListBox& c, SI16 id) {
    c.Create(id, nullptr, 0, false, 0, 10, 60, 330, 120, 330, 120, false, false, true, true, 18, false, 0);
}
void InCode(CEditBox& c, SI16 id) { c.Create(id, nullptr, nullptr, 0, false, 0, 10, 390, 300, 17, 300, 17, false, false); }
void InCode(CChatEdit& c, SI16 id) {
    c.Create(id, nullptr, nullptr, 0, true, 9, 10, 200, 330, 180, 330, 180, 14, true, 5, 5, -1, -1, -1, -1);
}

template <class T>
void Make(std::unique_ptr<T>& control, CDialogBase* parent, CInterfaceFactory& factory, SI16 id, const char* name) {
    // The overload of InCode is picked by the control's type, so a new type of control used here
    // needs an InCode of its own. Either way the pointer is set once this returns.
    control = std::make_unique<T>(parent);
    if (!factory.CreateController(control.get(), id, name, 0)) InCode(*control, id);
}

}  // namespace

CNPartyDlg::CNPartyDlg()
    : m_pChatBuffer(new char[kChatBufferSize]()), m_pInputBuffer(new char[kInputBufferSize]()) {
    // Two nodes mean that at most two typed lines can wait for PopChat at one time.
    m_ChatQueue.Fill(2, kChatNodeSize);
    ClearMembers();
    const UI32 colors[kPartySlots] = {InterfaceRGB(210, 15, 15), InterfaceRGB(255, 100, 10), InterfaceRGB(40, 150, 0),
                                      InterfaceRGB(0, 200, 210), InterfaceRGB(30, 30, 240),  InterfaceRGB(130, 20, 240)};
    std::memcpy(m_uiRowColor, colors, sizeof colors);
}

CNPartyDlg::~CNPartyDlg() {
    // the controls leave the dialog's list before the dialog goes
    for (auto& o : m_pOutline) o.reset();
    m_pView.reset();
    m_pInput.reset();
    m_pWarp.reset();
    m_pLeave.reset();
    m_pList.reset();
    for (auto& l : m_pLabel) l.reset();
    m_pCount.reset();
    for (auto& r : m_pRadio) r.reset();
    m_pIcon.reset();
    m_pMinimize.reset();
}

void CNPartyDlg::Create() {
    // One factory serves the frame and then all the controls, because it holds the layout that
    // BuildFrame loaded. It is needed only until Create ends.
    CInterfaceFactory factory;
    if (!BuildFrame(factory, {kIndex, kLayout, kDialogEntry, kFrameSprite, kWidth, kHeight, 620, 220, 554, 66})) return;
    // At (554, 66) the window, as wide as its four columns need, would run past the right edge of the
    // 800-pixel screen, its close mark with it: it stands at that edge instead.
    if (const cltCommonLogic* c = ClientLogic()) {
        const SI32 right = c->GetScreenXSize();  // the view's right edge, the back buffer's margin counted
        // With a right edge of 800 and a width of 347, 554 + 347 = 901 is too far, so x becomes
        // 800 - 347 = 453. The lower bound keeps a window wider than the view from starting left
        // of the margin.
        if (m_siX + m_siWidth > right)
            SetRect(static_cast<SI16>(std::max<SI32>(kClientViewMarginX, right - m_siWidth)), m_siY, m_siWidth, m_siHeight);
    }

    Make(m_pMinimize, this, factory, ID_MINIMIZE, "button_minimize");
    Make(m_pIcon, this, factory, ID_ICON, "imagestatic_minimize");
    char name[32];
    // The buttons take four consecutive ids from ID_RADIO1, and OnEvent subtracts ID_RADIO1 to get
    // the index back, so neither the ids nor this order can change alone.
    for (SI32 i = 0; i < 4; ++i) {
        std::snprintf(name, sizeof name, "radiobutton_NONAME%d", static_cast<int>(i + 1));
        Make(m_pRadio[i], this, factory, static_cast<SI16>(ID_RADIO1 + i), name);
    }
    Make(m_pCount, this, factory, ID_COUNT, "statictext_Party_User_Num");
    Make(m_pLabel[0], this, factory, ID_LABEL1, "statictext_NONAME1");
    Make(m_pLabel[1], this, factory, ID_LABEL2, "statictext_NONAME2");
    Make(m_pList, this, factory, ID_LIST, "listbox_Party_list");
    Make(m_pLeave, this, factory, ID_LEAVE, "button_Party_Leave");
    Make(m_pWarp, this, factory, ID_WARP, "button_NONAME1");
    Make(m_pInput, this, factory, ID_INPUT, "editbox_NONAME1");
    Make(m_pView, this, factory, ID_VIEW, "chatedit_NONAME1");
    Make(m_pOutline[0], this, factory, ID_OUTLINE, "outline_NONAME1");
    Make(m_pOutline[1], this, factory, ID_OUTLINE, "outline_NONAME2");

    m_pView->SetBorder(true);
    m_pView->m_bBackground = true;
    m_pView->Show(true);
    // Each pair is a column's width and the number of its heading text. The widths add up to 100 +
    // 30 + 100 + 100 = 330, the width of the list made in code.
    const SI32 columns[4][2] = {{100, 3413}, {30, 4008}, {100, 1985}, {100, 1611}};
    for (SI16 i = 0; i < 4; ++i) m_pList->SetColumn(i, static_cast<SI16>(columns[i][0]), GetTxtFromMgr(columns[i][1]));
    m_pList->SetBorder(true);
    m_pList->m_bBackground = true;
    m_pList->Refresh();

    // The first button stands for mode 1, the mode that ClearMembers sets. The buttons stay
    // disabled until the player leads a party.
    m_pRadio[0]->Select();
    m_pIcon->Show(false);
    EnableItemModes(false);

    // The window is built hidden; RestoreAndShow brings it up when a party is created or joined.
    Show(false);
    m_uiActionInterval = 200;
    m_bActionTimer = true;
}

// ---- The party state ----

bool CNPartyDlg::IsMember(SI32 charUnique) const { return m_bInParty && IsPartyMember(charUnique); }

// Looks at the slots alone, while IsMember also asks that the player be in a party. Ids of 0 and
// below are refused first, so they cannot match a slot that holds such a value.
bool CNPartyDlg::IsPartyMember(SI32 charUnique) const {
    if (charUnique <= 0) return false;
    for (const sPartyMember& m : m_Members)
        if (m.uiUsed == 1 && m.siCharUnique == charUnique) return true;
    return false;
}

// Either output may be null when the caller does not want it. On false neither is written.
bool CNPartyDlg::GetMemberSlot(SI32 slot, SI32* charUnique, sPartyPos* pos) const {
    if (slot < 0 || slot >= kPartySlots || !m_Members[slot].uiUsed) return false;
    if (charUnique) *charUnique = m_Members[slot].siCharUnique;
    if (pos) *pos = m_Members[slot].clPos;
    return true;
}

// The pointer goes straight into the slot, so later changes to the slot show through it. An unused
// slot also gives a pointer; GetMemberSlot is the one that tells whether the slot is used.
const sPartyPos* CNPartyDlg::GetMemberPos(SI32 slot) const {
    return slot >= 0 && slot < kPartySlots ? &m_Members[slot].clPos : nullptr;
}

bool CNPartyDlg::IsPlayer(SI32 charUnique) const {
    const cltCharClient* me = Player();
    return me && me->GetCharUnique() == charUnique;
}

void CNPartyDlg::SetOwnPartyIndex(SI32 partyIndex) {
    if (cltCharClient* me = Player()) me->siPartyIndex = static_cast<SI16>(partyIndex);
}

void CNPartyDlg::RestoreAndShow() {
    // The icon form is undone first, as Show alone would bring up the 34-pixel icon and not the
    // window.
    if (m_bMinimized) Minimize(false);
    Show(true);
    cltCommonLogic* c = ClientLogic();
    if (CInterfaceMgr* manager = c ? MainManager<CInterfaceMgr>(c) : nullptr)
        if (m_pInput) manager->SetFocusControl(this, m_pInput.get());
}

// ---- The server's changes ----

namespace {

// Writes all that a member message carries but leaves siExp as it was, since experience comes
// separately through SetMemberExp.
void FillMember(sPartyMember& slot, bool leader, SI32 charUnique, const char* name, SI32 level, const sPartyPos& pos) {
    slot.uiUsed = 1;
    slot.uiLeader = leader ? 1 : 0;
    slot.siCharUnique = charUnique;
    platform::CopyText(slot.szName, sizeof slot.szName, name ? name : "");
    slot.siLevel = level;
    slot.clPos = pos;
}

void FillFromBlock(sPartyMember& slot, bool leader, const sPartyMemberBlock& block) {
    // The zeroed array is one byte longer than a 20-byte name, so a name that fills such a field
    // still ends in a null.
    char name[21] = {};
    std::memcpy(name, block.szName, sizeof block.szName);
    FillMember(slot, leader, block.siCharUnique, name, block.siLevel, block.clPos);
    slot.siExp = 0;
}

}  // namespace

void CNPartyDlg::PartyCreated(SI32 partyIndex, bool playerLeads, const sPartyMemberBlock& leader,
                              const sPartyMemberBlock& second) {
    m_siSelectedRow = -1;
    if (m_pList) m_pList->Clear();
    m_siPartyIndex = partyIndex;
    m_bInParty = true;
    m_bLeader = playerLeads;
    if (playerLeads) EnableItemModes(true);
    AddSystemLine(GetTxtFromMgr(playerLeads ? 1990 : 1991));
    FillFromBlock(m_Members[0], true, leader);
    FillFromBlock(m_Members[1], false, second);
    // Set outright, because a new party starts with exactly the leader in slot 0 and the second
    // member in slot 1.
    m_siMemberCount = 2;
    RefreshList();
    ShowMemberCount();
    SetOwnPartyIndex(partyIndex);
    RestoreAndShow();
}

void CNPartyDlg::PartyJoined(SI32 partyIndex, SI16 itemMode) {
    m_siSelectedRow = -1;
    if (m_pList) m_pList->Clear();
    m_siPartyIndex = partyIndex;
    m_bInParty = true;
    m_bLeader = false;
    // The members are not known yet. The count starts at 0, the list is requested below, and
    // AddMember counts the used slots again for each member it is given.
    m_siMemberCount = 0;
    AddSystemLine(GetTxtFromMgr(1992));
    const SI32 body = partyIndex;
    DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_MEMBERLIST>(body);
    SetOwnPartyIndex(partyIndex);
    SetItemMode(itemMode);
    RestoreAndShow();
}

void CNPartyDlg::AddMember(bool leader, SI32 charUnique, const char* name, SI16 slot, SI32 level,
                           const sPartyPos& pos) {
    if (slot < 0 || slot >= kPartySlots) return;
    // A used slot is overwritten, so a repeated message refreshes the member in place.
    FillMember(m_Members[slot], leader, charUnique, name, level, pos);
    AddSystemLine(Format(1995, {name ? name : ""}, 1024).c_str());
    // the count of used slots, so that a second message for one slot does not count it twice
    m_siMemberCount = 0;
    for (const sPartyMember& m : m_Members) m_siMemberCount = static_cast<SI16>(m_siMemberCount + (m.uiUsed ? 1 : 0));
    RefreshList();
    ShowMemberCount();
}

void CNPartyDlg::ClearSlot(SI32 slot) { m_Members[slot] = sPartyMember{}; }

void CNPartyDlg::MemberLeft(SI32 charUnique, SI16 slot) {
    // The id must match the one in the slot, so a message about someone who no longer holds that
    // slot changes nothing.
    if (slot < 0 || slot >= kPartySlots || m_Members[slot].siCharUnique != charUnique) return;
    // When the player himself leaves, the whole party state goes and the window closes. For
    // another member only his slot is emptied.
    if (IsPlayer(charUnique)) {
        m_siSelectedRow = -1;
        if (m_pList) m_pList->Clear();
        ClearSlot(slot);
        --m_siMemberCount;
        Reset();
        return;
    }
    // The line is made before the slot is cleared, because the name comes from the slot.
    AddSystemLine(Format(1996, {m_Members[slot].szName}, 1024).c_str());
    ClearSlot(slot);
    --m_siMemberCount;
    RefreshList();
    if (m_siMemberCount < 1) Reset();
    ShowMemberCount();
}

void CNPartyDlg::MemberKicked(SI32 charUnique, SI16 slot) {
    if (slot < 0 || slot >= kPartySlots || m_Members[slot].siCharUnique != charUnique) return;
    if (IsPlayer(charUnique)) {
        m_siSelectedRow = -1;
        if (m_pList) m_pList->Clear();
        Reset();
        // Being put out is told in a notify window, since Reset has just hidden this one and its
        // chat.
        if (ClientLogic()) DialogHost().ShowNotifyText(1997, GetTxtFromMgr(1998));
        return;
    }
    AddSystemLine(Format(1999, {m_Members[slot].szName}, 1024).c_str());
    ClearSlot(slot);
    --m_siMemberCount;
    RefreshList();
    ShowMemberCount();
}

void CNPartyDlg::ChangeLeader(SI32 charUnique, SI16 slot) {
    if (slot < 0 || slot >= kPartySlots || m_Members[slot].siCharUnique != charUnique) return;
    m_Members[slot].uiLeader = 1;
    // The leader's record belongs in slot 0. A member promoted from slot 3 is copied over slot 0
    // and slot 3 is emptied, so he is not listed twice.
    if (slot != 0) {
        m_Members[0] = m_Members[slot];
        ClearSlot(slot);
    }
    if (m_Members[0].uiUsed && IsPlayer(m_Members[0].siCharUnique)) {
        // Leading is what lets the player change the item mode and put members out, so the buttons
        // are enabled together with the flag.
        m_bLeader = true;
        EnableItemModes(true);
    }
    RefreshList();
}

void CNPartyDlg::SetMemberExp(SI32 charUnique, SI16 slot, SI32 exp) {
    // An amount of 0 or less is ignored and the last one shown stays.
    if (slot < 0 || slot >= kPartySlots || m_Members[slot].siCharUnique != charUnique || exp <= 0) return;
    m_Members[slot].siExp = exp;
    RefreshList();
}

void CNPartyDlg::SetItemMode(SI16 mode) {
    // The mode is stored before its button is selected, so an event for that button finds the two
    // modes equal and OnEvent sends no request back. Mode 2 selects the button at index 2 and
    // shows text 5846.
    m_siItemMode = mode;
    std::string text;  // a mode the window does not know is kept, with an empty line
    for (SI32 i = 0; i < 4; ++i)
        if (kRadioMode[i] == mode) {
            if (m_pRadio[i]) m_pRadio[i]->Select();
            text = Format(5850, {GetTxtFromMgr(kModeText[i])}, 256);
        }
    HeadChat(text.c_str(), InterfaceRGB(170, 255, 170));
}

void CNPartyDlg::ShowItemGot(SI32 charUnique, const cltItem& item) {
    const sPartyMember* member = nullptr;
    for (const sPartyMember& m : m_Members)
        if (m.uiUsed && m.siCharUnique == charUnique) {
            member = &m;
            break;
        }
    // Items got by someone who is not in a used slot are passed over without a message.
    if (!member) return;
    char itemName[128] = {};
    cltCommonLogic* c = ClientLogic();
    item.GetFullName(c ? MainManager<cltItemManager>(c) : nullptr, itemName, sizeof itemName);
    const std::string text =
        Format(5855, {member->szName, itemName, static_cast<SI32>(static_cast<SI16>(item.GetItemNum()))}, 256);
    // The switch decides where the line goes: into the party chat when it is on, otherwise to the
    // screen message.
    if (Switch(kSwitchItemGotInChat)) AddSystemLine(text.c_str());
    else HeadChat(text.c_str(), InterfaceRGB(220, 220, 220));
}

void CNPartyDlg::SetMemberPos(SI32 charUnique, const sPartyPos& pos) {
    for (sPartyMember& m : m_Members)
        if (m.uiUsed && m.siCharUnique == charUnique) {
            // The list shows the map's name but no coordinates, so only a change of map rebuilds
            // it. Rebuilding on each step would also drop the selected row, as RefreshList clears
            // it.
            const bool moved = m.clPos.siMapIndex != pos.siMapIndex;
            m.clPos = pos;
            if (moved) RefreshList();
            return;
        }
}

void CNPartyDlg::SetMemberLevel(SI32 charUnique, SI32 level) {
    for (sPartyMember& m : m_Members)
        if (m.uiUsed && m.siCharUnique == charUnique) {
            m.siLevel = level;
            RefreshList();
            return;
        }
}

// ---- Chat ----

void CNPartyDlg::AddChatLine(const char* name, const char* text) {
    if (!m_pView) return;
    sChatEditData line;
    // The name is held to 31 bytes and the text below to 256, or to the field's own size where
    // that is smaller. A null name, as AddSystemLine passes, becomes an empty one.
    platform::CopyText(line.szName, 31 < sizeof line.szName ? 31 : sizeof line.szName, name ? name : "");
    std::memset(m_pChatBuffer.get(), 0, kChatBufferSize);
    platform::CopyText(m_pChatBuffer.get(), kChatBufferSize, text ? text : "");
    platform::CopyText(line.szText, 256 < sizeof line.szText ? 256 : sizeof line.szText, m_pChatBuffer.get());
    line.siNameColor = 5;
    line.siTextColor = 1;
    m_pView->AddLine(&line);
}

void CNPartyDlg::AddSystemLine(const char* text) { AddChatLine(nullptr, text); }

void CNPartyDlg::QueueChat() {
    // the free node moves to the waiting end
    NListNode* node = m_ChatQueue.GetFree();
    if (!node) return;  // both wait: the line is lost
    // The whole input buffer is stored, zeros included, so nothing of an earlier line in the node
    // shows behind a shorter one.
    node->SetData(m_pInputBuffer.get(), kInputBufferSize);
}

// The caller's buffer must hold kInputBufferSize bytes, as that many are copied whatever the
// line's length. The last of them is forced to null first.
bool CNPartyDlg::PopChat(char* buffer) {
    NListNode* node = m_ChatQueue.GetUsed();  // back to the free list, its data kept
    if (!node) return false;
    char line[kChatNodeSize] = {};
    node->GetData(line, nullptr);
    line[kInputBufferSize - 1] = 0;
    std::memcpy(buffer, line, kInputBufferSize);
    return true;
}

bool CNPartyDlg::PopChat(char* text, size_t size) {
    char line[kInputBufferSize] = {};
    // The line leaves the queue here, even when the caller then gives no buffer for its text.
    if (!PopChat(line)) return false;
    if (text && size > 0) platform::CopyText(text, size, line);
    return true;
}

// ---- Internal operations ----

void CNPartyDlg::ClearMembers() {
    m_bInParty = false;
    m_bLeader = false;
    m_siIconPlace = 0;
    m_siItemMode = 1;
    for (sPartyMember& m : m_Members) m = sPartyMember{};
}

// Clears the party, the list, both text buffers and the selection, and then hides the window. The
// icon form is left as it is; RestoreAndShow undoes it when the next party begins.
void CNPartyDlg::Reset() {
    ClearMembers();
    EnableItemModes(false);
    if (m_pRadio[0]) m_pRadio[0]->Select();
    m_siMemberCount = 0;
    m_bInParty = false;
    m_bLeader = false;
    if (m_pList) m_pList->Clear();
    std::memset(m_pChatBuffer.get(), 0, kChatBufferSize);
    std::memset(m_pInputBuffer.get(), 0, kInputBufferSize);
    m_siSelectedRow = -1;
    if (m_pCount) m_pCount->SetText(GetTxtFromMgr(1989), kFormatCentred);
    Show(false);
}

void CNPartyDlg::RefreshList() {
    // Rows are numbered afresh with each rebuild, so an old selection could point at another
    // member.
    m_siSelectedRow = -1;
    if (!m_pList) return;
    m_pList->Clear();
    cltCommonLogic* c = ClientLogic();
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    const cltCharClient* me = Player();
    SI32 row = 0;
    for (const sPartyMember& m : m_Members) {
        // Empty slots take no row, so a row number is not a slot number: with slots 0, 2 and 3
        // used, row 1 is slot 2. That is why the clicks find the member by the name in the row.
        if (!m.uiUsed) continue;
        sListBoxItem item;
        item.SetText(0, m.szName);
        item.SetText(1, std::to_string(m.siLevel).c_str());
        item.SetText(2, std::to_string(m.siExp).c_str());
        // The player's own map comes from his character, which is current here; for the others the
        // last reported position is used.
        const SI32 mapIndex = me && me->GetCharUnique() == m.siCharUnique ? me->GetMapIndex() : m.clPos.siMapIndex;
        const sMapInfo* info = maps ? maps->GetMapInfo(mapIndex) : nullptr;
        item.SetText(3, info ? info->szMapName : "");
        // The colour goes by row and not by slot, so members below a freed slot move up a colour.
        for (SI32 col = 0; col < 4; ++col) item.clrText[col] = m_uiRowColor[row];
        m_pList->AddItem(&item);
        ++row;
    }
    m_pList->Refresh();
}

void CNPartyDlg::ShowMemberCount() {
    if (m_pCount) m_pCount->SetText(Format(2000, {static_cast<SI32>(m_siMemberCount), 6}, 256).c_str(), kFormatCentred);
}

void CNPartyDlg::EnableItemModes(bool enable) {
    for (auto& r : m_pRadio)
        if (r) r->Enable(enable);
}

void CNPartyDlg::ShowSlotControls(bool show) {
    CControllerObj* controls[] = {m_pLabel[0].get(), m_pLabel[1].get(), m_pCount.get(),   m_pList.get(),
                                  m_pLeave.get(),    m_pWarp.get(),     m_pInput.get(),   m_pRadio[0].get(),
                                  m_pRadio[1].get(), m_pRadio[2].get(), m_pRadio[3].get(), m_pOutline[0].get(),
                                  m_pOutline[1].get()};
    for (CControllerObj* control : controls)
        if (control) control->Show(show);
    if (m_pView) m_pView->Show(show);
    // The icon is the reverse of the rest: it shows just when the window's controls are hidden.
    if (m_pIcon) m_pIcon->Show(!show);
}

void CNPartyDlg::Minimize(bool minimise) {
    // Without this test a second minimise would save the icon's place as the window's, and the
    // window would come back there.
    if (minimise == m_bMinimized) return;
    cltCommonLogic* c = ClientLogic();
    if (minimise) {
        m_siSavedX = m_siX;
        m_siSavedY = m_siY;
        m_bMovable = false;
        m_siIconPlace = FirstFreeIconPlace(c, eIconHolder::Party);
        const SI32 screenWidth = c ? c->GetScreenXSize() : 0;
        // Places count leftwards from the right edge in steps of 45 pixels. On a screen 800 wide,
        // place 1 gives 800 + 5 - 45 = 760 and place 2 gives 715.
        SetRect(static_cast<SI16>(screenWidth + 5 - kIconStep * m_siIconPlace), kIconY, kIconSize, kIconSize);
        SetFrameSprite(nullptr);
        SetTitle("", kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        ShowSlotControls(false);
    } else {
        // The position is the saved one but the size is the constants', so a layout of another
        // size comes back as 347 by 416.
        SetRect(m_siSavedX, m_siSavedY, kWidth, kHeight);
        m_bMovable = true;
        SetFrameSprite(kFrameSprite);
        SetTitle(GetTxtFromMgr(1221), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        ShowSlotControls(true);
        m_siIconPlace = 0;
    }
    m_bMinimized = minimise;
}

void CNPartyDlg::Action() {
    if (m_bMinimized || !m_pLeave) return;
    cltCommonLogic* c = ClientLogic();
    const cltMapManager* maps = c ? MainManager<cltMapManager>(c) : nullptr;
    const cltCharClient* me = Player();
    // On an instance map the leave button is disabled. If the map or the player cannot be found it
    // stays enabled.
    const bool instance = maps && me && maps->IsInstanceMap(me->GetMapIndex());
    m_pLeave->Enable(!instance);
}

// ---- Control events ----

void CNPartyDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId >= ID_RADIO1 && controlId <= ID_RADIO4) {
        const SI32 i = controlId - ID_RADIO1;
        CRadioButton* radio = m_pRadio[i].get();
        // Event 5 counts only from a button that is now checked and enabled.
        if (event != 5 || !radio || !radio->IsChecked() || !radio->IsEnabled()) return;
        // Only the leader may change the mode, and choosing the present one again sends nothing.
        if (kRadioMode[i] == m_siItemMode || !m_bLeader) return;
        m_siItemMode = kRadioMode[i];
        const SI16 body = m_siItemMode;
        DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_ITEMMODE>(body);
        return;
    }
    switch (controlId) {
        case ID_LIST:
            if (event == 24 && m_pList) {
                SI16 row = -1, column = -1;
                m_pList->GetSelectedIndex(&row, &column);
                // A click that hits no row keeps the earlier selection.
                if (row >= 0) m_siSelectedRow = row;
            }
            break;
        case ID_LEAVE:
            if (event == 0) ClickLeave();
            break;
        case ID_WARP:
            if (event == 0) ClickWarp();
            break;
        case ID_INPUT:
            if (event == 16 && m_pInput) {
                std::memset(m_pInputBuffer.get(), 0, kInputBufferSize);
                platform::CopyText(m_pInputBuffer.get(), kInputBufferSize, m_pInput->GetText() ? m_pInput->GetText() : "");
                // An empty line is neither queued nor cleared from the box.
                if (m_pInputBuffer[0] != 0) {
                    QueueChat();
                    m_pInput->ClearText();
                }
            }
            break;
        case ID_ICON:
            if (event == 10) Minimize(false);
            break;
        case ID_MINIMIZE:
            if (event == 0) Minimize(true);
            break;
        default: break;
    }
}

void CNPartyDlg::ClickLeave() {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // Slot 0 doubles as nothing found, which works because slot 0 is the leader's: with no row
    // selected, or with his own, he is asked about leaving himself.
    SI32 found = 0;
    const char* name = m_siSelectedRow >= 0 && m_pList ? m_pList->GetText(static_cast<SI16>(m_siSelectedRow), 0) : nullptr;
    if (name && *name)
        for (SI32 i = 0; i < kPartySlots; ++i)
            if (std::strcmp(m_Members[i].szName, name) == 0) {
                found = i;
                break;
            }
    sMsgBox box = {};
    // Only a leader who selected another member gets the question about putting him out. Anyone
    // else is asked whether to leave, whatever row is selected.
    if (m_bLeader && found > 0) {
        box.Set(this, GetTxtFromMgr(1987), Format(1986, {m_Members[found].szName}, 512).c_str(), 1, MSG_PUT_OUT);
        // The ids are fixed when the box opens, so a selection changed before the answer does not
        // change who is meant. RetMsgBox reads them back in this order.
        const SI32 data[2] = {m_siPartyIndex, m_Members[found].siCharUnique};
        DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(data), sizeof data);
    } else {
        box.Set(this, GetTxtFromMgr(1987), GetTxtFromMgr(1988), 1, MSG_LEAVE);
        const SI32 data = m_siPartyIndex;
        DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&data), sizeof data);
    }
}

void CNPartyDlg::ClickWarp() {
    cltCommonLogic* c = ClientLogic();
    cltCharClient* me = Player();
    if (!c || !me || m_siSelectedRow < 0 || !m_pList) return;
    const char* name = m_pList->GetText(static_cast<SI16>(m_siSelectedRow), 0);
    // The player cannot warp to himself, so his own row ends the click without a message.
    if (!name || !*name || std::strcmp(name, me->GetName()) == 0) return;
    const sPartyMember* member = nullptr;
    for (const sPartyMember& m : m_Members)
        if (std::strcmp(m.szName, name) == 0) {
            member = &m;
            break;
        }
    if (!member || !me->CanAct()) return;
    std::string text;
    const cltPersonInfo* person = me->GetPersonInfo();
    // A free warp is tried first, so the item is looked for only when there is none. The two cases
    // differ in the question asked; the request sent later is the same.
    if (me->CanWarpFree(0)) text = Format(5185, {member->szName}, 512);
    else if (person && person->clCharItem.GetItemNum(kWarpItem) >= 1) text = Format(5184, {member->szName}, 512);
    else {
        DialogHost().ShowNotifyText(3326, GetTxtFromMgr(3756));
        return;
    }
    sMsgBox box = {};
    box.Set(this, GetTxtFromMgr(5183), text.c_str(), 1, MSG_WARP);
    char data[20] = {};
    platform::CopyText(data, sizeof data, member->szName);
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(data), sizeof data);
}

void CNPartyDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // A refused box, or one without data, does nothing for any of the three questions.
    if (!ok || !data) return;
    switch (msgNumber) {
        case MSG_PUT_OUT: {
            // both words of the data, not just a byte of it
            if (dataLength < 8) return;
            SI32 body[2];
            std::memcpy(body, data, sizeof body);
            DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_FORCELEAVE>(body);
            break;
        }
        case MSG_LEAVE: {
            // The body is one four-byte party index, and shorter data is dropped before it is
            // read.
            if (dataLength < 4) return;
            SI32 body;
            std::memcpy(&body, data, sizeof body);
            DialogHost().SendRequest<GAMEMSG_REQUEST_PARTY_LEAVE>(body);
            // The window is emptied at once, without waiting for the server's answer.
            Reset();
            break;
        }
        case MSG_WARP: {
            char name[20] = {};
            std::memcpy(name, data, dataLength < 20 ? static_cast<size_t>(dataLength) : sizeof name);
            // The last byte is forced to null, so at most 19 characters of the name go out and the
            // text always ends inside the field.
            name[19] = 0;
            DialogHost().SendRequest<GAMEMSG_REQUEST_WARPTOPARTYMEMBER>(name);
            break;
        }
        default: break;
    }
}
