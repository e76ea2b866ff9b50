/*
 * Runs one whisper window: it builds the controls from a layout file or, failing that, in code,
 * then passes lines between the player, the whisper store and the view. Callback hands control
 * events to OnEvent, which sends, rejects, minimises, restores or deletes. Create(index) has to
 * run first, because the controls are null until then, and SetPartner supplies the id and name
 * that sending, logging and the whisper answer rely on. SetMinimized swaps the full window for a
 * small icon and back, using the saved rectangle and title.
 */
#include "dialogs/social/chat/CNPrivateChatDlg.h"

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <iterator>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/SocialHost.h"
#include "client/requests/cltPrivateChatManager.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100WhisperAnswer.h"
#include "common/protocol/SentBodies.h"
#include "dialogs/social/IconPlaces.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/SystemTime.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NPrivateChatDlg/DLG_NPrivateChat.ddf";
constexpr const char* kDialogEntry = "dialog_PrivateChat";
constexpr const char* kFrameSprite = "ninterface/interface/interface_44x44_00_109.spr";
constexpr const char* kLogFolder = "ChatLog";
constexpr SI16 kIconSize = 34;
constexpr SI16 kIconY = 215;
constexpr SI32 kFormatLeft = 36;
constexpr SI16 kWidth = 260;
constexpr SI16 kHeight = 250;

enum : SI32 {
    TEXT_SAVELOG = 5955,
    TEXT_FILTER_TITLE = 1853,
    TEXT_FILTER = 1854,
    TEXT_ABSENT = 6088,
    TEXT_ABSENT_NONAME = 6089,
    TEXT_GM = 599,
    TEXT_SYSTEM = 244,
};

// Character 1 of the manager is taken as the player's own. A missing client, manager, character or
// name gives an empty string, so the result can be printed or used in a file name without a null
// test.
const char* OwnName() {
    cltCommonLogic* c = ClientLogic();
    auto* chars = c ? MainManager<cltCharManager>(c) : nullptr;
    const cltCharCommon* me = chars ? chars->GetChar(1) : nullptr;
    return me && me->GetName() ? me->GetName() : "";
}

// The layout's control, or one built in code where the layout has none.
template <class T, class Build>
std::unique_ptr<T> Control(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name,
                           Build build) {
    auto control = std::make_unique<T>(dialog);
    // The code-built version runs only when the factory reports failure, so a layout entry wins
    // over the coordinates given in Create.
    if (!factory.CreateController(control.get(), id, name, 0)) build(*control);
    return control;
}

}  // namespace

CNPrivateChatDlg::CNPrivateChatDlg() = default;

CNPrivateChatDlg::~CNPrivateChatDlg() {
    // the controls leave the dialog's list before the dialog goes
    m_pView.reset();
    m_pInput.reset();
    m_pSend.reset();
    m_pReject.reset();
    m_pRejectList.reset();
    m_pMinimize.reset();
    m_pLabel.reset();
    m_pIcon.reset();
    m_pSaveLog.reset();
}

// Static entry point for the dialog system. The cast gives null for a null dialog or one of
// another class, and the event is then dropped.
void CNPrivateChatDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* window = dynamic_cast<CNPrivateChatDlg*>(dialog)) window->OnEvent(event, controlId);
}

void CNPrivateChatDlg::Create(SI16 index) {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    // Set before any building, so that the next call takes the delete branch above even if the
    // layout could not be loaded.
    m_bBuilt = true;
    CInterfaceFactory factory;
    bool built = false;
    // File, entry and dialog have to succeed in this order. A failure at any step leaves built
    // false and the fixed-size window below is made instead; the controls then go through the same
    // choice one by one.
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, index, kDialogEntry, &Callback, false);
    if (!built)
        CreateDialog(index, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameSprite, 0, true, 9, 0, 0, kWidth, kHeight,
                     true, true, true, 0);
    m_pView = Control<CChatEdit>(this, factory, ID_VIEW, "chatedit_PrivateChat", [](CChatEdit& c) {
        c.Create(ID_VIEW, nullptr, nullptr, 0, false, 0, 10, 25, 240, 160, 240, 160, 14, true, 5, 5, -1, -1, -1, -1);
    });
    m_pInput = Control<CEditBox>(this, factory, ID_INPUT, "editbox_PrivateChatInputEdit", [](CEditBox& c) {
        c.Create(ID_INPUT, nullptr, nullptr, 0, false, 0, 10, 190, 180, 17, 180, 17, false, false, 14, 98);
    });
    // Shared builder for the text buttons. The inner lambda copies id, position and width, and 50
    // is the width unless the caller gives another, as the 18 wide minimise button does.
    auto button = [&factory, this](SI16 id, const char* name, SI16 x, SI16 y, SI16 w = 50) {
        return Control<CButton>(this, factory, id, name, [id, x, y, w](CButton& c) {
            c.Create(id, nullptr, nullptr, 0, false, 1, x, y, w, 18, w, 18);
        });
    };
    m_pSend = button(ID_SEND, "button_SendChat", 195, 190);
    m_pReject = button(ID_REJECT, "button_Reject", 10, 215);
    m_pRejectList = button(ID_REJECTLIST, "button_RejectList", 65, 215);
    // left of the close button
    m_pMinimize = button(ID_MINIMIZE, "button_minimize", 220, 2, 18);
    m_pLabel = Control<CStaticText>(this, factory, ID_LABEL, "statictext_NONAME1", [](CStaticText& c) {
        c.Create(ID_LABEL, nullptr, nullptr, 0, false, 0, 120, 215, 60, 18, 60, 18);
    });
    m_pIcon = Control<CButton>(this, factory, ID_ICON, "button_imageminimized", [](CButton& c) {
        c.Create(ID_ICON, nullptr, nullptr, 0, false, 1, 0, 0, kIconSize, kIconSize, kIconSize, kIconSize);
    });
    m_pSaveLog = Control<CCheckBox>(this, factory, ID_SAVELOG, "checkbox_SaveLog", [](CCheckBox& c) {
        c.Create(ID_SAVELOG, nullptr, nullptr, 0, false, 0, 180, 215, 70, 18, 70, 18);
    });

    // The window starts in its full form. SetMinimized(0) would not hide the icon here, since
    // m_siMinimized is already 0 and that call returns at once.
    m_pIcon->Show(false);
    cltCommonLogic* c = ClientLogic();
    if (c) c->PlaySoundEffect(c->GetUniqueFromHash("SOUND_EFFECT_WHISPERCHAT"), 0, 0);
    m_pSaveLog->SetText(GetTxtFromMgr(TEXT_SAVELOG), kFormatLeft);
    if (CButton* close = GetCloseButton()) close->MoveBy(0, 7);
    const SI32 screenWidth = c ? c->GetScreenXSize() : 800, screenHeight = c ? DialogHost().GetScreenYSize() : 600;
    // Centred, then shifted 40 to the right. With the code-built 260 x 250 window on an 800 x 600
    // screen, x is 270 + 40 = 310 and y is 175.
    SetRect(static_cast<SI16>((screenWidth - m_siWidth) / 2 + 40), static_cast<SI16>((screenHeight - m_siHeight) / 2),
            m_siWidth, m_siHeight);
}

void CNPrivateChatDlg::OnEvent(SI32 event, SI32 controlId) {
    cltCommonLogic* c = ClientLogic();
    switch (controlId) {
        case 0: DeleteDialog(); return;
        case ID_INPUT:
            // Of the input's events only 16 sends; the others leave the text as it is.
            if (event == 16) Send();
            return;
        case ID_SEND: Send(); return;
        case ID_REJECT:
            if (c && SocialHost().GetPrivateChats()) SocialHost().GetPrivateChats()->AddReject(m_szPartnerName);
            return;
        case ID_REJECTLIST:
            if (c) DialogHost().CreateInterface(DLG_PRIVATECHATREJECT, false);
            return;
        case ID_MINIMIZE:
            if (event == 0) SetMinimized(1);
            return;
        case ID_ICON:
            if (event != 0) return;
            SetMinimized(0);
            // This window is restored first and the store is then told to restore them all. Should
            // the store call back into this window, the equal-mode test in SetMinimized ends that
            // call without effect.
            if (c && SocialHost().GetPrivateChats()) SocialHost().GetPrivateChats()->SetMinimizedAll(0);
            return;
        default: return;
    }
}

// Takes the input through the word filter, then the store, then view and log. Empty input does
// nothing; otherwise the input box is emptied at the end, whether the line was taken or refused.
void CNPrivateChatDlg::Send() {
    const char* input = m_pInput ? m_pInput->GetText() : nullptr;
    if (!input || !input[0]) return;
    // Filter gets a local buffer rather than the edit box's own text, and the same buffer is what
    // is later queued, shown and logged.
    char text[100];
    platform::CopyText(text, sizeof text, input);
    cltCommonLogic* c = ClientLogic();
    const CWordFilter* filter = c ? MainManager<CWordFilter>(c) : nullptr;
    // A missing filter counts as a refusal, so no line goes out unfiltered.
    if (!filter || !filter->Filter(text)) {
        if (c) DialogHost().ShowNotifyText(TEXT_FILTER_TITLE, GetTxtFromMgr(TEXT_FILTER));
    } else {
        // the store refuses the player's lines while the auto answer is on: such a line is neither
        // shown nor logged
        cltPrivateChatManager* store = c ? SocialHost().GetPrivateChats() : nullptr;
        // Without a store the line is still shown and logged locally. With one, QueueMessage
        // decides, and its refusal skips both steps.
        if (!store || store->QueueMessage(MakeWhisperLine(m_siPartnerId, m_szPartnerName, text), false)) {
            AddLine(OwnName(), text);
            WriteLog(OwnName(), m_szPartnerName, text);
        }
    }
    m_pInput->SetText("");
}

// Handles the player's answer to the whisper question. The message number and data are ignored, so
// every box that names this window as its receiver is treated as that question.
void CNPrivateChatDlg::RetMsgBox(bool ok, SI16, UI8*, SI16) {
    m_bAccepted = ok;
    if (ok) Show(true);
    sMsgWhisperAnswer answer{};
    answer.siPartner = static_cast<SI16>(m_siPartnerId & 0xFFFF);
    platform::CopyText(answer.szName, sizeof answer.szName, m_szPartnerName);
    answer.uiAnswer = ok ? 1 : 0;
    if (cltCommonLogic* c = ClientLogic()) {
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_WHISPERANSWER>(answer);
        c->SendMsg(msg);
    }
    // Has to stay last: the answer above is built from the partner id and name held in this
    // window.
    if (!ok) DeleteDialog();
}

// A null name asks for a match by id alone. A given name must also match byte for byte, and an
// empty name on either side is no match: for partner 7 "Ann", (7, null) is true while (7, "") and
// (7, "ann") are false.
bool CNPrivateChatDlg::IsPartner(SI32 id, const char* name) const {
    if (id != m_siPartnerId) return false;
    if (!name) return true;
    return name[0] && m_szPartnerName[0] && std::strcmp(name, m_szPartnerName) == 0;
}

void CNPrivateChatDlg::SetPartner(SI32 id, const char* name, SI32 level) {
    m_siPartnerId = id;
    // The old conversation is cleared even when no name is given; in that case the stored name and
    // title stay as they were.
    if (m_pView) m_pView->Clear();
    if (!name) return;
    platform::CopyText(m_szPartnerName, sizeof m_szPartnerName, name);
    // The title is kept in a member because minimising blanks the displayed one and restoring has
    // to set it again. "Ann" at level 12 gives nine spaces and then "Ann ( Lv.12 )".
    std::snprintf(m_szTitle, sizeof m_szTitle, "         %s ( Lv.%d )", m_szPartnerName, static_cast<int>(level));
    SetTitle(m_szTitle, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
}

void CNPrivateChatDlg::AddLine(const char* speaker, const char* text) {
    if (!m_pView) return;
    sChatEditData line;
    platform::CopyText(line.szName, 20, speaker ? speaker : "");
    platform::CopyText(line.szText, 100, text ? text : "");
    line.siNameColor = 5;
    // Special speakers are recognised by comparing with the text table's own names for them, so
    // callers must pass exactly those strings. Their text gets colour 5, that of the name, instead
    // of 1.
    const bool special = speaker && (std::strcmp(speaker, GetTxtFromMgr(TEXT_GM)) == 0 ||
                                     std::strcmp(speaker, GetTxtFromMgr(TEXT_SYSTEM)) == 0);
    line.siTextColor = special ? 5 : 1;
    m_pView->AddLine(&line);
}

void CNPrivateChatDlg::AddAbsentLine() {
    if (!m_pView) return;
    sChatEditData line;
    line.siTextColor = 5;
    // The wording with a name needs a known partner and a successful format; otherwise the
    // nameless text is used, so the line is not left blank.
    if (!m_szPartnerName[0] || !FormatDataText(line.szText, 100, GetTxtFromMgr(TEXT_ABSENT), {static_cast<const char*>(m_szPartnerName)}))
        platform::CopyText(line.szText, 100, GetTxtFromMgr(TEXT_ABSENT_NONAME));
    m_pView->AddLine(&line);
}

std::string CNPrivateChatDlg::LogFileName(const char* ownName) {
    // the name is the server's: it never leaves the folder or names a hidden file
    std::string name = ownName ? ownName : "";
    for (size_t i = 0; i < name.size(); ++i) {
        // The unsigned cast matters where char is signed: bytes from 0x80 up would be negative
        // there and fall under the 0x20 test. A name such as ".a/b" becomes "_a_b", while a dot
        // further in is kept.
        const unsigned char b = static_cast<unsigned char>(name[i]);
        if (b == '/' || b == '\\' || b < 0x20 || b == 0x7F || (i == 0 && b == '.')) name[i] = '_';
    }
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    char file[260];
    std::snprintf(file, sizeof file, "%s/%s_%d%02d%02d.txt", kLogFolder, name.c_str(), now.wYear, now.wMonth,
                  now.wDay);
    return file;
}

// The file is named after the own character whoever speaks, so both sides of a talk share one
// file, as do several whisper windows; the speaker and listener columns tell them apart. Opening
// and closing per line starts a new file when the day changes. A failed open drops the line
// silently.
void CNPrivateChatDlg::WriteLog(const char* speaker, const char* listener, const char* text) {
    if (!m_pSaveLog || !m_pSaveLog->IsChecked()) return;
    if (!platform::IsDirectory(kLogFolder)) platform::MakeDirectory(kLogFolder);
    const std::string file = LogFileName(OwnName());
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    FILE* f = platform::OpenFile(file, "a");
    if (!f) return;
    std::fprintf(f, "[%02d:%02d:%02d]\t%s\t%s\t%s\n", now.wHour, now.wMinute, now.wSecond, speaker ? speaker : "",
                 listener ? listener : "", text ? text : "");
    std::fclose(f);
}

void CNPrivateChatDlg::ShowControls(bool show) {
    for (CControllerObj* control : {static_cast<CControllerObj*>(m_pView.get()), static_cast<CControllerObj*>(m_pInput.get()),
                                    static_cast<CControllerObj*>(m_pSend.get()), static_cast<CControllerObj*>(m_pReject.get()),
                                    static_cast<CControllerObj*>(m_pRejectList.get()),
                                    static_cast<CControllerObj*>(m_pMinimize.get()), static_cast<CControllerObj*>(m_pLabel.get()),
                                    static_cast<CControllerObj*>(m_pSaveLog.get())})
        if (control) control->Show(show);
    // The icon is shown exactly when the other controls are hidden, so the two forms do not
    // overlap.
    if (m_pIcon) m_pIcon->Show(!show);
}

void CNPrivateChatDlg::SetMinimized(SI32 mode) {
    // Guards the saved rectangle: a second minimise would otherwise store the icon's position and
    // size, and restoring would bring back a 34 x 34 window.
    if (mode == m_siMinimized) return;
    m_siMinimized = mode;
    cltCommonLogic* c = ClientLogic();
    cltPrivateChatManager* store = c ? SocialHost().GetPrivateChats() : nullptr;
    if (mode == 1) {
        m_siSavedX = m_siX;
        m_siSavedY = m_siY;
        m_siSavedWidth = m_siWidth;
        m_siSavedHeight = m_siHeight;
        m_bMovable = false;
        SetFrameSprite("");
        SetTitle("", kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        // all four taken: the shared place stays as it was
        if (const SI16 free = FirstFreeIconPlace(c, eIconHolder::Whisper); free && store) store->SetIconPlace(free);
        const SI16 place = store ? store->GetIconPlace() : 0;
        const SI32 screenWidth = c ? c->GetScreenXSize() : 800;
        // Places run leftwards in steps of 45. On an 800 wide screen place 1 gives x = 760, so the
        // icon ends at 794, and place 2 gives 715.
        SetRect(static_cast<SI16>(screenWidth + 5 - 45 * place), kIconY, kIconSize, kIconSize);
        ShowControls(false);
        return;
    }
    SetRect(m_siSavedX, m_siSavedY, static_cast<SI16>(m_siSavedWidth), static_cast<SI16>(m_siSavedHeight));
    m_bMovable = true;
    SetFrameSprite(kFrameSprite);
    // Empty until SetPartner has been given a name, and then there is no title to put back.
    if (m_szTitle[0]) SetTitle(m_szTitle, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    ShowControls(true);
}
