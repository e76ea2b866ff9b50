/*
 * Runs the chat bar: typed lines go out through a queue, and lines from the server are filtered,
 * coloured and put into the view above. Control events reach OnEvent through Callback; Enter leads
 * through EnterLine, AddHistory and SendInput to QueueRequest, and PopRequest hands the actions
 * out in order. Action docks the window and enables, drops or shows tabs from the player's record
 * and party. It shares m_bSelfClick with TabClicked, to tell the window's own tab clicks from the
 * player's. Create must come first, since it builds the controls that the rest works on.
 */
#include "dialogs/social/chat/CNChatDlg.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <cstring>
#include <span>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTimeUtil.h"
#include "NLib/NTrace.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg0100Person.h"
#include "platform/Terminal.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"

namespace {

constexpr SI32 kPlayerId = 1;
constexpr SI16 kInputBuffer = 98;
// 99 characters and a terminator fill the 100 bytes of m_szInput, which is why copies pass
// kCopyMax + 1 as the size.
constexpr size_t kCopyMax = 99;
constexpr SI16 kWidth = 344;
constexpr SI16 kHeight = 26;
constexpr SI32 kSwitchChatEditFilter = 95;
constexpr SI32 kSwitchCharOption = 120;
// Compared with m_siRepeat, which is 0 for a line's first entry: six equal lines in a row are sent
// and the seventh is refused, unless the player's level is at least kFreeLevel.
constexpr SI32 kRepeatLimit = 5;
constexpr SI32 kFreeLevel = 100;
constexpr SI32 kDockDistance = 15;
constexpr SI32 kDressSlot = 12;
constexpr SI32 kDresses[] = {23500, 23505};
constexpr SI64 kTicksPerMinute = 600000000;  // 100-ns ticks
constexpr SI32 kMegaphoneDataSize = 134;
constexpr size_t kMegaphoneTextSize = 128;

enum : SI32 {
    TEXT_REPEAT = 5943,
    TEXT_SIZE_TIP = 3414,
    TEXT_SIZE_TIP_LARGE = 5095,
    TEXT_MEGAPHONE_TITLE = 1856,
    TEXT_MEGAPHONE_ASK = 1857,
    TEXT_MUTE_TITLE = 5614,
    TEXT_MUTE = 9626,
    TEXT_PRICE_UNIT = 611,
    TEXT_MADE_PRICED = 2393,
    TEXT_MADE = 2394,
    TEXT_GUILD_PREFIX = 5561,
    TEXT_VILLAGE_PREFIX = 1217,
    TEXT_LEVEL_NOTICE = 7226,
    TEXT_SKILL_NOTICE = 7227,
};

// The refusal bytes of the person record, in this order of line kinds.
constexpr UI16 kRefusalKinds[] = {CHATLINE_KIND_NORMAL, CHATLINE_KIND_VILLAGE, CHATLINE_KIND_GUILD,
                                  CHATLINE_KIND_PARTY, CHATLINE_KIND_NOTICE};

// Null while the logic or the character manager is missing, so callers test the result.
cltCharClient* Player() {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    return chars ? chars->GetCharClient(kPlayerId) : nullptr;
}

const cltPersonInfo* Person() {
    const cltCharClient* me = Player();
    return me ? me->GetPersonInfo() : nullptr;
}

SI16 DockX() { return DialogHost().IsFullScreen() ? 112 : 80; }

// The megaphone's return data.
struct sMegaphoneData {
    UI16 uiMode;
    UI8 uiPad[2];
    SI32 siValue;
    char szText[kMegaphoneTextSize];
};
// The fields before the text take 2 + 2 + 4 = 8 bytes, so the 134 carried bytes hold the first 126
// of the text's 128.
static_assert(sizeof(sMegaphoneData) == 136);  // the box carries its first 134 bytes

// Fits when shorter than size bytes.
bool Fits(const char* text, size_t size) { return text && std::strlen(text) < size; }

}  // namespace

CNChatDlg::CNChatDlg() = default;

CNChatDlg::~CNChatDlg() = default;

// Events arrive for a CDialogController; the cast drops those whose dialog is not a CNChatDlg.
void CNChatDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* chat = dynamic_cast<CNChatDlg*>(dialog)) chat->OnEvent(event, controlId);
}

void CNChatDlg::Create() {
    // A second call would replace the controls and reset the tabs, so it returns at once.
    if (m_bBuilt) return;
    m_bBuilt = true;
    cltCommonLogic* c = ClientLogic();
    const bool option = Switch(kSwitchCharOption);
    const SI16 y = static_cast<SI16>((c ? DialogHost().GetScreenYSize() : 600) - 55);
    CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &CNChatDlg::Callback, nullptr,
                 option ? "NInterface/Interface/INTERFACE_344X26_00_000.SPR" : "NInterface/Interface/INTERFACE_344x42_CHAT.SPR",
                 0, true, 3, DockX(), y, kWidth, kHeight, true, false, false, 1);

    // With the option switch on, the input is 20 narrower to make room for one more button: 27 +
    // 240 = 267 clears the emoticon button at 275, which ends at 297 where the option button
    // starts, and that one ends at 316, before the size button at 318.
    m_pInput = std::make_unique<CEditBox>(this);
    m_pInput->Create(ID_INPUT, nullptr, nullptr, 0, false, 0, 27, 6, option ? 240 : 260, 17, option ? 240 : 260, 17,
                     false, false, 14, kInputBuffer, 0, 3, 3);
    m_pInput->SetBufferSize(kInputBuffer);

    auto button = [this](std::unique_ptr<CButton>& b, SI16 id, const char* sprite, SI16 x, SI16 w) {
        b = std::make_unique<CButton>(this);
        b->Create(id, nullptr, sprite, 0, false, 1, x, 5, w, 18, w, 18);
    };
    button(m_pEmoticonButton, ID_EMOTICON, "NInterface/Button/Button_22x18_00_000.SPR", option ? 275 : 294, 22);
    if (option) button(m_pChatOption, ID_CHATOPTION, "NInterface/Button/Button_19x18_00_001.SPR", 297, 19);
    button(m_pSizeButton, ID_SIZE, "NInterface/Button/Button_16x18_00_000.SPR", 318, 16);
    button(m_pLanguage, ID_LANGUAGE, "NInterface/Button/BUTTON_18x18_00_000.SPR", 10, 18);

    for (SI32 i = 0; i < kTabs; ++i) {
        m_pTab[i] = std::make_unique<CTabButton>(this);
        m_pTab[i]->Create(static_cast<SI16>(ID_TAB0 + i), nullptr, "NInterface/Button/BUTTON_48X18_CHATBARTAB.SPR",
                          static_cast<SI16>(4 * i), false, 1, static_cast<SI16>(50 * i + 27), 0, 48, 18, 48, 18);
    }
    m_pTab[6]->Show(false);
    m_pTab[0]->m_siSelected = 1;
    m_uiTab = 0;
    m_bTab6Shown = false;
    // Makes the first Action treat the selection of tab 0 as the window's own, so that it goes to
    // the kept tab if the setting asks for it.
    m_bSelfClick = true;

    m_pView = std::make_unique<CChatEdit>(this);
    m_pView->Create(ID_VIEW, nullptr, "NInterface/Interface/INTERFACE_344X160_CHATEDIT.SPR", 0, true, 9, 0, -160, kWidth,
                    150, kWidth, 150, 14, true, 5, 5, -1, -1, -1, -1);

    // Replaces the size the view was just created with, so it has to follow the creation of the
    // view and the size button; without a view only the mode would be stored.
    SetSize(1);
    SetTopMost(false);
    m_uiActionInterval = 100;
    m_bActionTimer = true;
    m_uiCursor = m_History.size();
}

void CNChatDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case ID_INPUT:
            switch (event) {
                case 16: EnterLine(); break;
                case 19: HistoryBack(); break;
                case 20: HistoryForward(); break;
                case 21:
                    // These events stop at the ends, 0 and 3, while the size button below wraps
                    // from 3 to 0.
                    if (m_uiSizeMode < 3) SetSize(static_cast<UI16>(m_uiSizeMode + 1));
                    break;
                case 18:
                case 22:
                    if (m_uiSizeMode > 0) SetSize(static_cast<UI16>(m_uiSizeMode - 1));
                    break;
                default: break;
            }
            return;
        case ID_SIZE: SetSize(static_cast<UI16>((m_uiSizeMode + 1) % 4)); return;
        case ID_EMOTICON:
            if (ClientLogic())
                if (CDialogBase* picker = DialogHost().GetDialog(DLG_EMOTICON)) picker->Show(true);
            return;
        case ID_CHATOPTION:
            if (ClientLogic()) DialogHost().CreateInterface(DLG_SETCHAT, false);
            return;
        default:
            // Tab ids start at 70, so 72 becomes tab 2. TabClicked indexes its filter table with
            // the result and relies on this range test.
            if (controlId >= ID_TAB0 && controlId < ID_TAB0 + kTabs) TabClicked(controlId - ID_TAB0);
            return;
    }
}

void CNChatDlg::EnterLine() {
    const char* text = m_pInput ? m_pInput->GetText() : nullptr;
    if (!text || !text[0]) {
        if (m_pInput) m_pInput->ClearText();
        return;
    }
    platform::CopyText(m_szInput, kCopyMax + 1, text);
    // Comes before the test below, because AddHistory is what updates m_siRepeat for this line.
    AddHistory(m_szInput);
    const cltCharClient* me = Player();
    if (m_siRepeat <= kRepeatLimit || (me && me->GetLevel() >= kFreeLevel)) {
        SendInput();
    } else if (cltCommonLogic* c = ClientLogic()) {
        if (cltScreenMsg* head = MainManager<cltScreenMsg>(c))
            head->SetMsg(GetTxtFromMgr(TEXT_REPEAT), nullptr, InterfaceRGB(230, 70, 70), 0);
    }
    // A refused line is cleared too; it is still the newest line of the history and can be fetched
    // back from there.
    if (m_pInput) m_pInput->ClearText();
}

// Takes the action kind from the current tab, or from a leading channel character that belongs to
// another of the first four tabs. On tab 0, "@hi" is queued as a village action with the text
// "hi"; on tab 1 the "@" is the tab's own and stays in the text. Tabs 4 to 6 do not look at the
// first character.
void CNChatDlg::SendInput() {
    // The channel character of each of the first four tabs, and the tabs' own kinds.
    static constexpr char kPrefix[4] = {'!', '@', '#', '$'};
    static constexpr SI16 kKinds[kTabs] = {CHATACTION_NORMAL,      CHATACTION_VILLAGE, CHATACTION_GUILD,
                                           CHATACTION_PARTY,       CHATACTION_WHOLESERVER, CHATACTION_MODE12,
                                           CHATACTION_MODE11};
    const SI32 tab = m_uiTab < kTabs ? m_uiTab : 0;
    SI16 kind = kKinds[tab];
    if (tab < 4) {
        for (SI32 p = 0; p < 4; ++p) {
            if (p == tab || m_szInput[0] != kPrefix[p]) continue;
            kind = kKinds[p];
            // The shift goes through a second buffer because source and target overlap inside
            // m_szInput.
            char rest[sizeof m_szInput] = {};
            platform::CopyText(rest, kCopyMax + 1, m_szInput + 1);
            std::memcpy(m_szInput, rest, sizeof m_szInput);
            break;
        }
    }
    QueueRequest(kind, m_szInput);
}

// Returns the queue's length after adding. A null text is queued as an empty one.
SI32 CNChatDlg::QueueRequest(SI16 code, const char* text) {
    sChatAction action = {};
    action.siCode = code;
    platform::CopyText(action.szText, kCopyMax + 1, text ? text : "");
    m_Queue.push_back(action);
    return static_cast<SI32>(m_Queue.size());
}

// Hands out the oldest action first. The output is zeroed before the empty test, so a false return
// with a valid pointer leaves no earlier action in it.
bool CNChatDlg::PopRequest(sChatAction* out) {
    if (!out) return false;
    *out = {};
    if (m_Queue.empty()) return false;
    *out = m_Queue.front();
    m_Queue.pop_front();
    return true;
}

// A line equal to the newest one is counted instead of stored again, and a different line resets
// the count. Either way the cursor goes back behind the newest line.
void CNChatDlg::AddHistory(const char* text) {
    if (!text) return;
    if (!m_History.empty() && m_History.back() == text) {
        // Counting stops at 7, which is already past kRepeatLimit, so the counter cannot overflow
        // however often a line is repeated.
        if (m_siRepeat <= 6) ++m_siRepeat;
        m_uiCursor = m_History.size();
        return;
    }
    // The oldest line makes room, so the history holds at most kHistoryMax lines.
    if (m_History.size() >= kHistoryMax) m_History.pop_front();
    char line[256] = {};
    platform::CopyText(line, sizeof line, text);
    m_History.emplace_back(line);
    m_siRepeat = 0;
    m_uiCursor = m_History.size();
}

// m_uiCursor runs from 0, the oldest line, to size(), which means that no line is picked. With
// three lines it starts at 3, so the first step back shows index 2, the newest; at 0 the oldest
// line is shown again.
void CNChatDlg::HistoryBack() {
    if (m_History.empty()) return;
    if (m_uiCursor > 0) --m_uiCursor;
    if (m_pInput) m_pInput->SetText(m_History[m_uiCursor].c_str());
}

// Stepping past the newest line empties the input and puts the cursor back at size(), from where
// further steps do nothing.
void CNChatDlg::HistoryForward() {
    if (m_History.empty() || m_uiCursor >= m_History.size()) return;
    if (m_uiCursor + 1 == m_History.size()) {
        if (m_pInput) m_pInput->ClearText();
        m_uiCursor = m_History.size();
        return;
    }
    ++m_uiCursor;
    if (m_pInput) m_pInput->SetText(m_History[m_uiCursor].c_str());
}

// Mode 0 hides the view and modes 1 to 3 show it in growing heights. In those three rows y + h is
// -10, as in -90 + 80 or -510 + 500, so the view grows upwards from a fixed lower edge.
void CNChatDlg::SetSize(UI16 mode) {
    m_uiSizeMode = mode;
    if (!m_pView) return;
    struct sSize {
        const char* sprite;
        SI16 y;
        SI16 h;
        SI32 tip;
    };
    static constexpr sSize kSizes[4] = {
        {nullptr, 0, 0, TEXT_SIZE_TIP},
        {"NInterface/Interface/INTERFACE_344X90_CHATEDIT.SPR", -90, 80, TEXT_SIZE_TIP},
        {"NInterface/Interface/INTERFACE_344X160_CHATEDIT.SPR", -160, 150, TEXT_SIZE_TIP},
        {"NInterface/Interface/INTERFACE_344X510_CHATEDIT.SPR", -510, 500, TEXT_SIZE_TIP_LARGE},
    };
    const sSize& s = kSizes[mode < 4 ? mode : 0];
    if (s.sprite) {
        m_pView->SetRect(0, s.y, kWidth, s.h, kWidth, s.h);
        SetControlFileName(m_pView.get(), s.sprite);
        m_pView->Show(true);
        m_pView->Relayout();
    } else {
        m_pView->Show(false);
    }
    if (m_pSizeButton) m_pSizeButton->SetToolTip(GetTxtFromMgr(s.tip));
    // Each tab keeps its own x, so the spacing set by MoveTabs survives a change of size.
    for (auto& tab : m_pTab)
        if (tab) tab->SetPos(tab->m_siX, -15);
}

// Changes the selection only. The view's filter and the kept tab are handled in TabClicked, so
// NextTab and PrevTab, which call this directly, leave both as they are.
void CNChatDlg::SelectTab(SI32 tab) {
    if (tab < 0 || tab >= kTabs) return;
    for (auto& t : m_pTab)
        if (t) t->m_siSelected = 0;
    if (m_pTab[tab]) m_pTab[tab]->m_siSelected = 1;
    m_uiTab = static_cast<UI16>(tab);
}

void CNChatDlg::TabClicked(SI32 tab) {
    SelectTab(tab);
    if (Switch(kSwitchChatEditFilter) && m_pView) {
        static constexpr SI32 kFilter[kTabs] = {0, CHATLINE_KIND_VILLAGE, CHATLINE_KIND_GUILD, CHATLINE_KIND_PARTY, 0, 0, 0};
        m_pView->SetLineKindFilter(kFilter[tab]);
        m_pView->Refresh();
    }
    // Only the player's clicks are remembered. Without the m_bSelfClick test, dropping a tab would
    // overwrite the kept tab with 0.
    if (g_clClientSettings.bChatTabFixed && !m_bSelfClick) {
        g_clClientSettings.siChatTab = static_cast<SI16>(tab);
        if (ClientLogic())
            if (auto* options = DialogHost().GetDialogFace<cltSoundOnOffFace>(DLG_SOUNDONOFF))
                options->KeepChatTab(static_cast<SI16>(tab));
    }
}

// Disabled tabs are skipped. The search ends at tab 5, so tab 6 is never reached this way, and
// from 5 or 6 the selection goes to tab 0.
void CNChatDlg::NextTab() {
    for (SI32 i = m_uiTab + 1; i <= 5; ++i)
        if (m_pTab[i] && m_pTab[i]->IsEnabled()) {
            SelectTab(i);
            return;
        }
    if (m_uiTab != 0) SelectTab(0);
}

// Goes down and wraps from 0 to 5; six tries cover tabs 0 to 5 once each. Starting on tab 6, the
// first try is tab 5.
void CNChatDlg::PrevTab() {
    SI32 i = m_uiTab;
    for (SI32 tries = 0; tries < 6; ++tries) {
        i = i - 1 < 0 ? 5 : i - 1;
        if (m_pTab[i] && m_pTab[i]->IsEnabled()) {
            SelectTab(i);
            return;
        }
    }
    SelectTab(0);
}

// Action calls this on each pass while the tab's condition holds, so an enabled tab is left
// untouched.
void CNChatDlg::EnableTab(SI32 tab) {
    if (!m_pTab[tab]->IsEnabled()) m_pTab[tab]->Enable(true);
}

void CNChatDlg::DropTab(SI32 tab) {
    m_pTab[tab]->Enable(false);
    // Has to be set before the click, since TabClicked reads it; it also lets the last step of
    // Action go back to the kept tab.
    m_bSelfClick = true;
    Notify(0, 0, m_pTab[0].get());
}

void CNChatDlg::MoveTabs(SI32 step, SI32 left) {
    for (SI32 i = 0; i < kTabs; ++i)
        if (m_pTab[i]) m_pTab[i]->SetPos(static_cast<SI16>(step * i + left), m_pTab[i]->m_siY);
}

void CNChatDlg::Action() {
    // Create builds all tabs in one loop, so tab 0 stands for the others, which the steps below
    // use without a test of their own.
    if (!m_pTab[0]) return;
    cltCommonLogic* c = ClientLogic();
    // 1. Docking.
    const SI32 x0 = DockX();
    // For a height of 26 on a 600-high screen this is 600 - 24 - 26 = 550. A window at Create's
    // 600 - 55 = 545 is less than 15 away and snaps to it. x is pulled in only when y has docked.
    const SI32 y0 = (c ? DialogHost().GetScreenYSize() : 600) - 24 - m_siHeight;
    if (std::abs(m_siY - y0) < kDockDistance) {
        m_siY = static_cast<SI16>(y0);
        if (std::abs(m_siX - x0) < kDockDistance) m_siX = static_cast<SI16>(x0);
    }
    const cltPersonInfo* person = Person();
    // 2. The village tab.
    if (person && person->clBI.siHomeVillage != 0) EnableTab(1);
    else if (m_pTab[1]->IsEnabled()) DropTab(1);
    // 3. The guild tab.
    const UI8 grade = person ? person->clBI.clGuild.uiStatus : 0;
    const UI8 confirmed = person ? person->clBI.clGuild.uiGrade : 0;
    // grade holds uiStatus and confirmed holds uiGrade. Status 3, or another non-zero status with
    // uiGrade 0, leaves the tab as it is; status 0, which also stands for a missing person record,
    // drops it.
    if (grade != 0 && grade != 3 && confirmed != 0) EnableTab(2);
    else if (grade == 0 && m_pTab[2]->IsEnabled()) DropTab(2);
    // 4. The party tab.
    auto* party = c ? DialogHost().GetDialogFace<cltPartyFace>(DLG_PARTY) : nullptr;
    if (party && party->IsInParty()) EnableTab(3);
    else if (m_pTab[3]->IsEnabled()) DropTab(3);
    // 5. Tab 6 with the dress.
    const SI32 dress = person ? person->clCharItem.clItem[kDressSlot].siUnique : 0;
    const bool dressed = dress == kDresses[0] || dress == kDresses[1];
    // Showing the tab needs a dress and uiGRank 1, but only the loss of the dress hides it again.
    if (dressed && person->clBI.uiGRank == 1 && !m_bTab6Shown) {
        m_pTab[6]->Show(true);
        // Seven tabs 48 wide, set 50 apart from 27, would end at 27 + 300 + 48 = 375, beyond the
        // 344-wide window. Set 48 apart from 3 they end at 339.
        MoveTabs(48, 3);
        m_bTab6Shown = true;
    } else if (!dressed && m_bTab6Shown) {
        m_pTab[6]->Show(false);
        MoveTabs(50, 27);
        m_bSelfClick = true;
        Notify(0, 0, m_pTab[0].get());
        m_bTab6Shown = false;
    }
    // 6. The kept tab.
    if (g_clClientSettings.bChatTabFixed && m_bSelfClick) {
        m_bSelfClick = false;
        const SI16 kept = g_clClientSettings.siChatTab;
        // The number comes from the settings, so it is checked before it indexes the tab array.
        if (kept >= 0 && kept < kTabs) Notify(0, 0, m_pTab[kept].get());
    }
    // From here until the window next drops or hides a tab, a tab click counts as the player's.
    m_bSelfClick = false;
}

void CNChatDlg::DrawBack(SI16, SI16) {
    cltCommonLogic* c = ClientLogic();
    CInterfaceMgr* manager = c ? MainManager<CInterfaceMgr>(c) : nullptr;
    // Frame 0 is used only while GetImeOpen gives 1; without a manager the button shows frame 4.
    if (m_pLanguage) m_pLanguage->m_siImageFrame = manager && manager->GetImeOpen() == 1 ? 0 : 4;
}

bool CNChatDlg::IsInputFocused() const { return m_pInput && m_pInput->m_bFocus; }

void CNChatDlg::FocusInput() {
    cltCommonLogic* c = ClientLogic();
    if (CInterfaceMgr* manager = c ? MainManager<CInterfaceMgr>(c) : nullptr) manager->SetFocusControl(this, m_pInput.get());
}

// Sends nothing itself: mode, value and text go along with the box, and RetMsgBox builds the
// message once the player has agreed.
void CNChatDlg::ConfirmMegaphone(SI32 mode, SI32 value, const char* text) {
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    sMsgBox box = {};
    box.Set(this, GetTxtFromMgr(TEXT_MEGAPHONE_TITLE), GetTxtFromMgr(TEXT_MEGAPHONE_ASK), 1, 0);
    sMegaphoneData data = {};
    data.uiMode = static_cast<UI16>(mode);
    data.siValue = value;
    platform::CopyText(data.szText, sizeof data.szText, text ? text : "");
    DialogHost().PushMsgBox(&box, reinterpret_cast<const UI8*>(&data), kMegaphoneDataSize);
}

void CNChatDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    // The whole return data, not just a byte of it.
    if (!ok || msgNumber != 0 || !data || dataLength < kMegaphoneDataSize) return;
    cltCommonLogic* c = ClientLogic();
    const cltCharClient* me = Player();
    if (!c) return;
    sMegaphoneData answer = {};
    std::memcpy(&answer, data, kMegaphoneDataSize);
    // The terminator keeps the strlen below inside szText.
    answer.szText[sizeof answer.szText - 1] = 0;
    platform::SYSTEMTIME end = {};
    // An end time with year 0 counts as no mute.
    if (me && me->GetMuteEnd(&end) && end.wYear != 0) {
        platform::SYSTEMTIME now = {};
        DialogHost().GetServerTime(&now);
        const SI64 diff = GetTimeDiff(&end, &now);
        if (diff <= 0) return;
        std::string message = GetTxtFromMgr(TEXT_MUTE);
        const std::string key = "#minute#";
        // The placeholder becomes whole minutes, rounded down: 90 seconds are 900000000 ticks and
        // give 1.
        if (const size_t at = message.find(key); at != std::string::npos)
            message.replace(at, key.size(), std::to_string(diff / kTicksPerMinute));
        DialogHost().ShowNotifyText(TEXT_MUTE_TITLE, message.c_str());
        return;
    }
    sChatRequest body = {};
    const size_t length = std::strlen(answer.szText);
    std::memcpy(body.szText, answer.szText, length);
    // A text of 5 characters gives 14, which serves both as the size field and as the length of
    // the message.
    body.uiSize = static_cast<UI16>(length + 9);
    body.uiMode = answer.uiMode;
    body.siExtra = answer.siValue;
    cltMsg msg(kMsgChat, body.uiSize, &body);
    c->SendMsg(msg);
}

// ---- The lines ----

void CNChatDlg::AddViewLine(sChatEditData& line) {
    if (m_pView) m_pView->AddLine(&line);
}

// The position in kRefusalKinds is also the index into uiOption, so that table's order must not
// change. Kinds outside the table are shown at all times; listed ones are hidden while there is no
// person record.
bool CNChatDlg::IsLineKindShown(UI16 lineKind) const {
    const cltPersonInfo* person = Person();
    for (size_t i = 0; i < std::size(kRefusalKinds); ++i)
        if (kRefusalKinds[i] == lineKind) return person && person->clChatOption.uiOption[i] != 1;
    return true;
}

// Kind 1 reads byte 2, the guild's position in kRefusalKinds, and kind 2 reads byte 1, the
// village's. The byte must be 0 here, whereas IsLineKindShown refuses only on 1.
bool CNChatDlg::IsNoticeKindShown(UI16 kind) const {
    if (kind != 1 && kind != 2) return true;
    const cltPersonInfo* person = Person();
    return person && person->clChatOption.uiOption[kind == 1 ? 2 : 1] == 0;
}

void CNChatDlg::AddChat(const char* name, const char* text, bool gm, SI32 kind) {
    if (!Fits(name, kChatEditNameSize) || !Fits(text, kCopyMax + 1)) return;
    // a developer trace for the checks that run the real program, only when asked for
    const bool trace = TraceOn();
    // Comes before the refusal test, so lines the player has refused are traced too.
    if (trace) platform::PrintToTerminal(stderr, "[trace] chat %s: %s\n", name, text);
    static constexpr struct {
        UI16 line;
        SI16 colour;
    } kKinds[] = {{CHATLINE_KIND_NORMAL, 2}, {CHATLINE_KIND_VILLAGE, 9}, {CHATLINE_KIND_GUILD, 12}, {CHATLINE_KIND_PARTY, 11}};
    sChatEditData line;
    const bool known = kind >= 0 && kind < 4;
    // A kind outside 0 to 3 becomes a normal line in colour 10. A set gm flag gives colour 10
    // whatever the kind.
    line.key = known ? kKinds[kind].line : static_cast<UI16>(CHATLINE_KIND_NORMAL);
    line.siNameColor = 10;
    line.siTextColor = gm ? 10 : known ? kKinds[kind].colour : 10;
    platform::CopyText(line.szName, 20, name);
    platform::CopyText(line.szText, sizeof line.szText, text);
    if (IsLineKindShown(line.key)) AddViewLine(line);
}

void CNChatDlg::AddNotice(const char* name, const char* text) {
    if (!Fits(name, kChatEditNameSize) || !Fits(text, kCopyMax + 1)) return;
    // A refused notice ends here and so does not reach the residents dialog either.
    if (!IsLineKindShown(CHATLINE_KIND_NOTICE)) return;
    sChatEditData line;
    line.key = CHATLINE_KIND_NOTICE;
    line.siNameColor = 10;
    line.siTextColor = 10;
    platform::CopyText(line.szName, sizeof line.szName, name);
    platform::CopyText(line.szText, sizeof line.szText, text);
    AddViewLine(line);
    if (ClientLogic())
        if (auto* residents = DialogHost().GetDialogFace<cltResidentsFace>(DLG_RESIDENTS)) residents->AddNotice(name, text);
}

// A price of 0 or less picks the text without a price. The line gets no sender name and passes no
// refusal test.
void CNChatDlg::AddMakeItemNotice(const char* itemName, SI16 count, SI64 price) {
    if (!Fits(itemName, kCopyMax + 1)) return;
    char text[96] = {};
    if (price > 0) {
        char priceText[32] = {};
        FormatNumberWithCommas(price, priceText, sizeof priceText, GetTxtFromMgr(TEXT_PRICE_UNIT));
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_MADE_PRICED), {itemName, static_cast<SI32>(count), priceText});
    } else {
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_MADE), {itemName, static_cast<SI32>(count)});
    }
    sChatEditData line;
    line.key = CHATLINE_KIND_NORMAL;
    line.siNameColor = 9;
    line.siTextColor = 9;
    platform::CopyText(line.szText, sizeof line.szText, text);
    AddViewLine(line);
}

// Reports a level or a skill, never both: a level of 21 or more gives the level text, otherwise a
// skill level of 31 or more gives the skill text. Level 20 with skill level 30 adds nothing, and
// neither does a skill whose name is not found.
void CNChatDlg::AddLevelNotice(const char* name, SI32 level, SI32 skillLevel, SI32 skill, UI16 kind) {
    if (!Fits(name, kChatEditNameSize) || (kind != 1 && kind != 2) || !IsNoticeKindShown(kind)) return;
    const char* prefix = GetTxtFromMgr(kind == 1 ? TEXT_GUILD_PREFIX : TEXT_VILLAGE_PREFIX);
    char text[1024] = {};
    if (level > 20) {
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_LEVEL_NOTICE), {prefix, name, level});
    } else {
        char skillName[60] = {};
        cltCommonLogic* c = ClientLogic();
        const cltSkillManager* skills = c ? MainManager<cltSkillManager>(c) : nullptr;
        if (skillLevel <= 30 || !skills || !skills->GetSkillName(skill, std::span<char>(skillName))) return;
        FormatDataText(text, sizeof text, GetTxtFromMgr(TEXT_SKILL_NOTICE), {prefix, name, skillName, skillLevel});
    }
    sChatEditData line;
    line.key = kind == 1 ? CHATLINE_KIND_GUILD : CHATLINE_KIND_VILLAGE;
    line.siNameColor = 10;
    line.siTextColor = kind == 1 ? 12 : 9;
    platform::CopyText(line.szText, kCopyMax + 1, text);
    AddViewLine(line);
}
