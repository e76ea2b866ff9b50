/*
 * Runs the login window. The constructor reads the remember flag, Create builds the hidden
 * controls for the service area, and ShowLogin brings them up with a message or the saved account.
 * Enter in a box or the login button leads through LogIn to SetAccount, which fills m_szBlock, and
 * then m_siAction is set for the caller to poll with GetAction. The caller must take the account
 * id before the password, since TakePassword wipes the whole block. Empty input goes to Refuse,
 * which shows the window again with a text.
 */
#include "dialogs/entry/CNLoginDlg.h"

#include <cstdio>
#include <cstring>

#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/DialogClient.h"
#include "client/faces/EntryHost.h"
#include "client/net/FrontProtocol.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "dialogs/entry/EntryDialogLayout.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"
#include "platform/UrlOpener.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/DLG_NLogin.ddf";
constexpr const char* kDialogEntry = "dialog_Login";
constexpr const char* kCheckLogFile = "./Config/CheckLog.dat";
constexpr const char* kLogFile = "./Log.Dat";
// The editions laid out alike: every known one but Taiwan (16), which takes the other place and colours.
constexpr UI32 kKnownAreas = 0xFF & ~ConstServiceArea_Taiwan;
constexpr SI32 kRefusalText = 3378;
constexpr UI32 kBoxColor = InterfaceRGB(24, 42, 89);
constexpr UI32 kWhite = InterfaceRGB(255, 255, 255);
constexpr UI32 kFormatLeft = 36;
constexpr UI32 kFormatCentre = 37;
constexpr UI32 kFormatRight = 38;

// Lower-cases the single-byte letters of a code-page text; double-byte characters stay as they are.
void LowerCaseText(char* text) {
    // Double-byte characters are skipped as pairs because a trail byte can have the value of a
    // capital letter: in code page 936 the pair 0x81 0x41 would become 0x81 0x61, another
    // character. A lead byte with nothing after it is stepped over singly, so the scan cannot pass
    // the terminator.
    for (size_t i = 0; text[i];) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (platform::IsLeadByte(c) && text[i + 1]) {
            i += 2;
            continue;
        }
        if (c >= 'A' && c <= 'Z') text[i] = static_cast<char>(c - 'A' + 'a');
        ++i;
    }
}

void WriteRememberFlag(bool on) {
    // Writes the single digit that the constructor reads back. If the file cannot be opened, the
    // choice lasts just as long as this dialog object.
    if (FILE* f = std::fopen(kCheckLogFile, "wt")) {
        std::fprintf(f, "%d", on ? 1 : 0);
        std::fclose(f);
    }
}

}  // namespace

sLoginSignUpPages& LoginSignUpPages() {
    // One shared set, built on the first call and returned by reference, so what is written to it
    // here is what LoginSignUpAddress reads.
    static sLoginSignUpPages pages;
    return pages;
}

std::string LoginSignUpAddress(UI32 serviceArea, const char* clientAccount) {
    const sLoginSignUpPages& p = LoginSignUpPages();
    switch (serviceArea) {
        case ConstServiceArea_Korea:
            return p.strKorea;
        case ConstServiceArea_China:
            return p.strChina;
        case ConstServiceArea_Japan:
            return p.strJapan;
        case ConstServiceArea_English: {
            char account[32] = {};
            platform::CopyText(account, sizeof account, clientAccount ? clientAccount : "");
            // An account containing "@qz" gets the USA page although the area is English.
            if (std::strstr(account, "@qz")) return p.strUSA;
            // An empty host has to give an empty result: the bare path would pass the check in
            // OpenSignUpPage and be opened.
            return p.strEnglish.empty() ? std::string() : p.strEnglish + "/center/default.asp";
        }
        case ConstServiceArea_Taiwan:
            return p.strTaiwan;
        case ConstServiceArea_USA:
            return p.strUSA;
        case ConstServiceArea_QZTChina:
            return p.strQZT;
        case ConstServiceArea_Europe:
            return p.strEurope.empty() ? std::string() : p.strEurope + "/index.php?q=user/register";
        default:
            return {};
    }
}

CNLoginDlg::CNLoginDlg() {
    if (FILE* f = std::fopen(kCheckLogFile, "rt")) {
        int value = 0;
        // Remembering is on just for a readable value of 1; a missing file, other text or another
        // number leaves it off.
        if (std::fscanf(f, "%d", &value) == 1 && value == 1) m_bRemember = true;
        std::fclose(f);
    }
}

CNLoginDlg::~CNLoginDlg() {
    // Account and password are overwritten before the memory is released.
    WipeBlock();
    // the controls leave the dialog's list before the dialog goes
    m_pRemember.reset();
    m_pPwLabel.reset();
    m_pIdLabel.reset();
    m_pMessage.reset();
    m_pSignUp.reset();
    m_pExit.reset();
    m_pLogin.reset();
    m_pPassword.reset();
    m_pAccount.reset();
}

void CNLoginDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNLoginDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

void CNLoginDlg::Create() {
    if (m_bCreated) return;
    // The mask is 0xFF without 16, that is 0xEF. Without a client known is false and area is 0, so
    // the dialog takes the same place and box colour as for Taiwan.
    const bool known = pclClient && pclClient->IsWhereServiceArea(kKnownAreas);
    const UI32 area = pclClient ? pclClient->uiServiceArea : 0;
    const bool fullScreen = g_clClientSettings.bFullScreen;

    CInterfaceFactory factory;
    CreateEntryDialog(this, factory, kLayout, kDialogEntry, kIndex, &Callback, 400, 300);
    // For the known areas the windowed position lies 32 left of and 48 above the full-screen one:
    // 341 becomes 309 and 40 becomes -8.
    if (known) SetRect(fullScreen ? 341 : 309, fullScreen ? 40 : -8, m_siWidth, m_siHeight);
    else SetRect(fullScreen ? 440 : 400, fullScreen ? 300 : 270, m_siWidth, m_siHeight);

    m_pAccount = std::make_unique<CEditBox>(this);
    m_pPassword = std::make_unique<CEditBox>(this);
    m_pLogin = std::make_unique<CButton>(this);
    m_pExit = std::make_unique<CButton>(this);
    m_pSignUp = std::make_unique<CButton>(this);
    m_pMessage = std::make_unique<CStaticText>(this);
    m_pIdLabel = std::make_unique<CStaticText>(this);
    m_pPwLabel = std::make_unique<CStaticText>(this);
    m_pRemember = std::make_unique<CCheckBox>(this);
    factory.CreateController(m_pAccount.get(), ID_ACCOUNT, "editbox_NONAME1", 0);
    factory.CreateController(m_pPassword.get(), ID_PASSWORD, "editbox_NONAME2", 0);
    factory.CreateController(m_pLogin.get(), ID_LOGIN, "button_NONAME1", 0);
    factory.CreateController(m_pExit.get(), ID_EXIT, "button_NONAME2", 0);
    factory.CreateController(m_pSignUp.get(), ID_SIGNUP, "button_NONAME3", 0);
    factory.CreateController(m_pMessage.get(), ID_MESSAGE, "statictext_NONAME1", 0);
    // Both labels share the message line's id. OnEvent has no case for that id, so it does not
    // need to tell the three apart.
    factory.CreateController(m_pIdLabel.get(), ID_MESSAGE, "statictext_ID", 0);
    factory.CreateController(m_pPwLabel.get(), ID_MESSAGE, "statictext_PW", 0);
    factory.CreateController(m_pRemember.get(), ID_REMEMBER, "checkbox_NONAME1", 0);

    const UI32 boxColor = known ? kBoxColor : kWhite;
    for (CEditBox* box : {m_pAccount.get(), m_pPassword.get()}) {
        box->m_uiTextColor = boxColor;
        // The box size equals the size of a field in m_szBlock; change the two together, or
        // SetAccount will cut what the player could type.
        box->SetBufferSize(static_cast<SI32>(kFieldSize));
        box->SetSendTab(true);
        box->m_uiTextFormat = kFormatLeft;
    }
    m_pPassword->SetPassword(true);
    m_pMessage->m_uiTextColor = boxColor;
    for (CButton* button : {m_pLogin.get(), m_pExit.get(), m_pSignUp.get()}) button->m_uiTextColor = kWhite;
    if (area == ConstServiceArea_Taiwan) {
        m_pLogin->SetText(GetTxtFromMgr(4101));
        m_pExit->SetText(GetTxtFromMgr(4419));
        m_pSignUp->SetText(GetTxtFromMgr(5247));
    }
    m_pMessage->m_uiTextFormat = kFormatCentre;
    const std::pair<CStaticText*, SI32> labels[] = {{m_pIdLabel.get(), 5245}, {m_pPwLabel.get(), 5246}};
    for (const auto& [label, text] : labels) {
        label->m_uiTextColor = kBoxColor;
        label->m_siFontWeight = 700;
        label->SetText(GetTxtFromMgr(text), static_cast<SI32>(kFormatRight));
    }
    if (known) m_pRemember->SetText(GetTxtFromMgr(5252));
    // Shows the flag that the constructor read from the file.
    if (m_bRemember) m_pRemember->SetCheck(true, m_pRemember->m_siKind, true);
    if (area == ConstServiceArea_QZTChina) m_pSignUp->Show(false);
    Show(false);
}

void CNLoginDlg::ShowLogin(const char* text) {
    // Only a publisher login goes on without the dialog. While the client holds what the player
    // typed the dialog still shows the core's texts: a login that fails on the way must say why.
    cltCommonLogic* client = ClientLogic();
    if (client && EntryHost().IsPublisherLoginOn()) return;
    Show(true);
    // The controls exist only after Create, so before it there is nothing to fill or focus.
    if (!m_bCreated || !m_pAccount) return;
    if (text) {
        m_pMessage->SetText(text, static_cast<SI32>(kFormatCentre));
        SetFocusController(m_pPassword.get());
    }
    if (m_bRemember) {
        // When the saved account cannot be read, the focus stays on the password box if a text was
        // given, and is otherwise left as it was.
        if (!LoadSavedAccount()) return;
        // The block is read up to its first terminator, so the box receives the account id alone.
        m_pAccount->SetText(m_szBlock);
        SetFocusController(m_pPassword.get());
    } else {
        SetFocusController(m_pAccount.get());
    }
}

void CNLoginDlg::Hide() { Show(false); }

SI32 CNLoginDlg::GetAction() {
    const SI32 action = m_siAction;
    // A login is handed out once, so the next poll does not start it again. The exit and sign-up
    // actions stay until LogIn or Refuse replaces them.
    if (action == ACTION_LOGIN) m_siAction = ACTION_NONE;
    return action;
}

// The caller's buffer needs 40 bytes: the account id starts at 0, the password at 20.
void CNLoginDlg::GetAccount(char* out40) const { std::memcpy(out40, m_szBlock, sizeof m_szBlock); }

void CNLoginDlg::TakeAccountId(char* out20) const { platform::CopyText(out20, kFieldSize, m_szBlock); }

void CNLoginDlg::TakePassword(char* out20) {
    // The copy must precede the wipe, which clears the account id too; TakeAccountId therefore has
    // to be called first.
    platform::CopyText(out20, kFieldSize, m_szBlock + kFieldSize);
    // the core holds it now: nothing typed stays in the dialog
    WipeBlock();
}

void CNLoginDlg::WipeBlock() { WipeBytes(m_szBlock, sizeof m_szBlock); }

void CNLoginDlg::SetAccount(const char* account, const char* password) {
    if (!account) account = "";
    if (!password) password = "";
    if (m_bRemember) {
        // Opening with "wt" replaces the account saved before. A failed open is ignored and the
        // login goes on.
        if (FILE* f = std::fopen(kLogFile, "wt")) {
            std::fprintf(f, "%s", account);
            std::fclose(f);
        }
    }
    platform::CopyText(m_szBlock, kFieldSize, account);
    // The password field starts at byte 20, right behind the account id, and its 20 bytes include
    // the terminator.
    char* field = m_szBlock + kFieldSize;
    platform::CopyText(field, kFieldSize, password);
    // For China the password is lower-cased, while the account id stays as typed.
    if (pclClient && pclClient->uiServiceArea == ConstServiceArea_China) LowerCaseText(field);
}

bool CNLoginDlg::LoadSavedAccount() {
    FILE* f = std::fopen(kLogFile, "rt");
    if (!f) return false;
    // a longer word is cut to the field
    char word[kFieldSize] = {};
    // The width 19 leaves one of the 20 bytes for the terminator and must follow kFieldSize.
    // Reading stops at white space, so a saved "my name" comes back as "my". An empty file gives
    // an empty account and still returns true.
    if (std::fscanf(f, "%19s", word) != 1) word[0] = '\0';
    std::fclose(f);
    platform::CopyText(m_szBlock, kFieldSize, word);
    return true;
}

void CNLoginDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    switch (controlId) {
        case ID_ACCOUNT:
        case ID_PASSWORD:
            // Enter in either box logs in; Tab moves the focus to the other box.
            if (event == EVENT_EDITBOX_ENTER) LogIn();
            else if (event == EVENT_EDITBOX_TAB)
                SetFocusController(controlId == ID_ACCOUNT ? m_pPassword.get() : m_pAccount.get());
            break;
        case ID_LOGIN:
            if (event == EVENT_BUTTON_CLICKED) LogIn();
            break;
        case ID_EXIT:
            if (event == EVENT_BUTTON_CLICKED) {
                m_siAction = ACTION_EXIT;
                Hide();
            }
            break;
        case ID_SIGNUP:
            if (event == EVENT_BUTTON_CLICKED) {
                // The action is set even when the area has no page to open.
                m_siAction = ACTION_SIGNUP;
                OpenSignUpPage();
            }
            break;
        case ID_REMEMBER:
            if (event == EVENT_CHECKBOX_CHANGED && m_pRemember) {
                // The flag is written at once, but the account itself is saved at the next login,
                // in SetAccount.
                m_bRemember = m_pRemember->IsChecked();
                WriteRememberFlag(m_bRemember);
            }
            break;
        default:
            break;
    }
}

void CNLoginDlg::LogIn() {
    if (!m_pAccount || !m_pPassword) return;
    const char* account = m_pAccount->GetText();
    const char* password = m_pPassword->GetText();
    if (!account || !account[0] || !password || !password[0]) {
        Refuse();
        return;
    }
    // The texts come from the boxes, so they are stored before the boxes are cleared.
    SetAccount(account, password);
    m_pAccount->Clear();
    m_pPassword->Clear();
    // The action is set last, so a caller that sees a login finds the block filled.
    m_siAction = ACTION_LOGIN;
}

void CNLoginDlg::Refuse() {
    // Clearing comes before ShowLogin, because with the remember flag on ShowLogin puts the saved
    // account back into its box.
    m_pAccount->Clear();
    m_pPassword->Clear();
    ShowLogin(GetTxtFromMgr(kRefusalText));
    // Also drops an earlier action that was still waiting, such as a sign-up.
    m_siAction = ACTION_NONE;
}

void CNLoginDlg::OpenSignUpPage() {
    cltCommonLogic* client = ClientLogic();
    const std::string address =
        LoginSignUpAddress(pclClient ? pclClient->uiServiceArea : 0, client ? EntryHost().GetAccount() : "");
    if (!address.empty()) platform::GetUrlOpener().Open(address.c_str());
}
