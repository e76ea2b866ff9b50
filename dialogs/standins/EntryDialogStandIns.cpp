#include "dialogs/standins/EntryDialogStandIns.h"

#include <cstring>

#include "NLib/NWorldList.h"
#include "client/cltClient.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"

namespace {
constexpr SI16 kLoginDialog = 47;
constexpr SI16 kWorldListDialog = 42;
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
    bLoginShown = true;
    ++siLoginShows;
    ShowTableDialog(kLoginDialog, true);
}

void cltEntryDialogStandIns::HideLogin() {
    bLoginShown = false;
    ShowTableDialog(kLoginDialog, false);
}

void cltEntryDialogStandIns::SetLoginStatus(const char* text) {
    const bool shown = !m_client.HoldsLoginCredentials();
    clStatus.push_back({text ? text : "", shown});
    if (shown) {
        bLoginShown = true;
        ShowTableDialog(kLoginDialog, true);
    }
}

SI32 cltEntryDialogStandIns::TakeLoginResult() {
    const SI32 result = siLoginResult;
    if (result == 1) siLoginResult = 0;
    return result;
}

void cltEntryDialogStandIns::GetLoginAccount(char* out) const {
    platform::CopyText(out, kLoginTextSize, szAccount);
}

void cltEntryDialogStandIns::GetLoginPassword(char* out) const {
    platform::CopyText(out, kLoginTextSize, szPassword);
}

void cltEntryDialogStandIns::ShowWorldList() {
    bWorldListShown = true;
    ++siWorldListShows;
    ShowTableDialog(kWorldListDialog, true);
    sWorldInfo world;
    if (!m_client.clWorldList.GetByIndex(siScriptedWorld, &world)) return;
    m_client.SetChosenWorld(world);
    bWorldListShown = false;
    ShowTableDialog(kWorldListDialog, false);
}

void cltEntryDialogStandIns::CreateCharSelect() {
    bCharSelectExists = true;
    bCharSelectDeleteQueued = false;
    ++siCharSelectCreated;
    m_client.CreateInterface(kCharSelectDialog, false);
}

bool cltEntryDialogStandIns::TakeCharSelectEnter() { return false; }

void cltEntryDialogStandIns::ChooseCharacter(SI32 slot) {
    if (!bCharSelectExists) return;
    siChosenCharSlot = slot;
    bCharSelectDeleteQueued = true;
    if (CDialogBase* dialog = m_client.GetDialog(kCharSelectDialog)) dialog->DeleteDialog();
}

void cltEntryDialogStandIns::MessagePass() {
    if (bCharSelectDeleteQueued) {
        bCharSelectExists = false;
        bCharSelectDeleteQueued = false;
        m_client.DestroyInterface(m_client.GetDialog(kCharSelectDialog));
    }
    if (bCharSelectExists && siScriptedCharSlot >= 0 && siChosenCharSlot < 0) ChooseCharacter(siScriptedCharSlot);
}

void cltEntryDialogStandIns::ShowNotifyText(const char* title, const char* text) {
    clNotify.push_back({title ? title : "", text ? text : ""});
    m_client.CreateInterface(kNotifyDialog, false);
}

void cltEntryDialogStandIns::ShowAdminNotice(const char* text) {
    bAdminNoticeExists = true;
    clAdminNotice.emplace_back(text ? text : "");
}

bool cltEntryDialogStandIns::IsPanelShown(SI32 index) const {
    auto it = m_panels.find(index);
    return it != m_panels.end() && it->second;
}

void cltEntryDialogStandIns::ShowPanel(SI32 index) {
    auto it = m_panels.find(index);
    if (it != m_panels.end()) it->second = true;
}

std::vector<std::string> cltEntryDialogStandIns::ShownStatus() const {
    std::vector<std::string> out;
    for (const sStatus& s : clStatus)
        if (s.shown) out.push_back(s.text);
    return out;
}
