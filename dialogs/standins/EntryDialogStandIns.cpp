#include "dialogs/standins/EntryDialogStandIns.h"

#include "client/cltClient.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"

namespace {
constexpr SI16 kLoginDialog = 47;
constexpr SI16 kCharSelectDialog = 49;
constexpr SI16 kNotifyDialog = 16;
}  // namespace

std::unique_ptr<cltEntryDialogs> MakeEntryDialogStandIns(cltClient& client) {
    return std::make_unique<cltEntryDialogStandIns>(client);
}

void cltEntryDialogStandIns::ShowTableDialog(SI16 index, bool show) {
    if (show) m_client.CreateInterface(index, true);
    if (CDialogBase* dialog = m_client.GetDialog(index)) dialog->Show(show);
}

void cltEntryDialogStandIns::ShowLogin() {
    m_bLoginShown = true;
    ShowTableDialog(kLoginDialog, true);
}

void cltEntryDialogStandIns::HideLogin() {
    m_bLoginShown = false;
    ShowTableDialog(kLoginDialog, false);
}

void cltEntryDialogStandIns::SetLoginStatus(const char*) {
    if (m_client.HoldsLoginCredentials()) return;
    m_bLoginShown = true;
    ShowTableDialog(kLoginDialog, true);
}

SI32 cltEntryDialogStandIns::TakeLoginResult() {
    const SI32 result = m_siLoginResult;
    if (result == 1) m_siLoginResult = 0;
    return result;
}

void cltEntryDialogStandIns::GetLoginAccount(char* out) const {
    platform::CopyText(out, kLoginTextSize, m_szAccountBox);
}

void cltEntryDialogStandIns::GetLoginPassword(char* out) const {
    platform::CopyText(out, kLoginTextSize, m_szPasswordBox);
}

void cltEntryDialogStandIns::SetLoginAccountBox(const char* text) {
    platform::CopyText(m_szAccountBox, sizeof m_szAccountBox, text ? text : "");
}

void cltEntryDialogStandIns::SetLoginPasswordBox(const char* text) {
    platform::CopyText(m_szPasswordBox, sizeof m_szPasswordBox, text ? text : "");
}

void cltEntryDialogStandIns::CreateCharSelect() {
    m_bCharSelectExists = true;
    m_client.CreateInterface(kCharSelectDialog, false);
}

void cltEntryDialogStandIns::ShowNotifyText(const char* title, const char* text) {
    m_strNotifyTitle = title ? title : "";
    m_strNotifyText = text ? text : "";
    m_client.CreateInterface(kNotifyDialog, false);
}
