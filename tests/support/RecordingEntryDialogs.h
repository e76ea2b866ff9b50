#pragma once
// A recording double of the login road's dialogs (cltEntryDialogs) for the client core's tests. Alone
// it answers as its script below says. Over another implementation (the program's entry dialogs, for
// the road against the peer) it passes every call on and gives that one's answers, except a login result
// the test sets. Either way it records what the client asked. A test installs it in place of the
// client's entry dialogs (InstallRecordingEntryDialogs). Header only: the support library links no
// client.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NWorldList.h"
#include "client/cltClient.h"
#include "client/dialogtable/EntryDialogs.h"
#include "platform/CodePage.h"

namespace testsupport {

class RecordingEntryDialogs : public cltEntryDialogs {
public:
    explicit RecordingEntryDialogs(cltClient& client, std::unique_ptr<cltEntryDialogs> inner = nullptr)
        : m_client(client), m_pInner(std::move(inner)) {
        if (m_pInner) siLoginResult = 0;  // the inner one's results, until the test submits
    }

    // ---- the login dialog ----
    void ShowLogin() override {
        bLoginShown = true;
        if (m_pInner) m_pInner->ShowLogin();
    }
    void HideLogin() override {
        bLoginShown = false;
        if (m_pInner) m_pInner->HideLogin();
    }
    bool IsLoginShown() const override { return m_pInner ? m_pInner->IsLoginShown() : bLoginShown; }
    // As the face says: shown unless a publisher login mode is on.
    void SetLoginStatus(const char* text) override {
        const bool shown = !m_client.IsPublisherLoginOn();
        clStatus.push_back({text ? text : "", shown});
        if (shown) bLoginShown = true;
        if (m_pInner) m_pInner->SetLoginStatus(text);
    }
    SI32 TakeLoginResult() override {
        if (m_pInner && siLoginResult == 0) return m_pInner->TakeLoginResult();
        const SI32 result = siLoginResult;
        if (result == 1) siLoginResult = 0;
        return result;
    }
    void GetLoginAccount(char* out) const override {
        if (m_pInner) m_pInner->GetLoginAccount(out);
        else platform::CopyText(out, kLoginTextSize, szAccount);
    }
    void GetLoginPassword(char* out) const override {
        if (m_pInner) m_pInner->GetLoginPassword(out);
        else platform::CopyText(out, kLoginTextSize, szPassword);
    }
    void SetLoginAccountBox(const char* text) override {
        strAccountBox = text ? text : "";
        if (m_pInner) m_pInner->SetLoginAccountBox(text);
    }
    void SetLoginPasswordBox(const char* text) override {
        strPasswordBox = text ? text : "";
        if (m_pInner) m_pInner->SetLoginPasswordBox(text);
    }

    // ---- the world list ----
    bool WorldListExists() const override { return m_pInner ? m_pInner->WorldListExists() : bWorldListExists; }
    bool IsWorldListShown() const override { return m_pInner ? m_pInner->IsWorldListShown() : bWorldListShown; }
    // Alone: enters the scripted world through cltClient::SetChosenWorld and hides itself; with no
    // such world it stays shown.
    void ShowWorldList() override {
        ++siWorldListShows;
        if (m_pInner) return m_pInner->ShowWorldList();
        bWorldListShown = true;
        sWorldInfo world;
        if (!m_client.clWorldList.GetByIndex(siScriptedWorld, &world)) return;
        m_client.SetChosenWorld(world);
        bWorldListShown = false;
    }
    void OpenOpeningBanner() override {
        ++siBannerOpened;
        if (m_pInner) m_pInner->OpenOpeningBanner();
    }

    // ---- the character select ----
    bool CharSelectExists() const override { return m_pInner ? m_pInner->CharSelectExists() : bCharSelectExists; }
    void CreateCharSelect() override {
        ++siCharSelectCreated;
        if (m_pInner) return m_pInner->CreateCharSelect();
        bCharSelectExists = true;
        bCharSelectDeleteQueued = false;
    }
    // Alone its enter flag is never set: the game is entered once the dialog is gone.
    bool TakeCharSelectEnter() override { return m_pInner && m_pInner->TakeCharSelectEnter(); }
    void CloseRoadDialogs() override {
        ++siRoadDialogsClosed;
        if (m_pInner) return m_pInner->CloseRoadDialogs();
        bWorldListShown = false;
        bCharSelectExists = false;
    }

    // ---- notices ----
    void ShowNotifyText(const char* title, const char* text) override {
        clNotify.push_back({title ? title : "", text ? text : ""});
        if (m_pInner) m_pInner->ShowNotifyText(title, text);
    }
    void ShowAdminNotice(const char* text) override {
        clAdminNotice.emplace_back(text ? text : "");
        if (m_pInner) m_pInner->ShowAdminNotice(text);
    }

    // ---- the panels of the game screen ----
    bool PanelExists(SI32 index) const override {
        return m_pInner ? m_pInner->PanelExists(index) : m_panels.count(index) != 0;
    }
    bool IsPanelShown(SI32 index) const override {
        if (m_pInner) return m_pInner->IsPanelShown(index);
        auto it = m_panels.find(index);
        return it != m_panels.end() && it->second;
    }
    void ShowPanel(SI32 index) override {
        if (m_pInner) return m_pInner->ShowPanel(index);
        auto it = m_panels.find(index);
        if (it != m_panels.end()) it->second = true;
    }

    // ---- the script ----
    // The player presses the login button (again): result 1, ahead of the inner one's.
    void SubmitLogin() { siLoginResult = 1; }
    // The interface manager's message pass over the double's own character select: the queued
    // deletion, then the scripted choice, which queues the dialog's deletion.
    void MessagePass() {
        if (bCharSelectDeleteQueued) {
            bCharSelectExists = false;
            bCharSelectDeleteQueued = false;
        }
        if (bCharSelectExists && siScriptedCharSlot >= 0 && siChosenCharSlot < 0) {
            siChosenCharSlot = siScriptedCharSlot;
            bCharSelectDeleteQueued = true;
        }
    }
    // A panel of the game screen, built and shown or hidden.
    void AddPanel(SI32 index, bool shown) { m_panels[index] = shown; }

    // Login dialog: the answers alone
    bool bLoginShown = false;
    SI32 siLoginResult = 1;  // 1 once at the start
    char szAccount[kLoginTextSize] = {};  // what the player "typed"
    char szPassword[kLoginTextSize] = {};
    // World list and character select: the answers alone
    bool bWorldListExists = true;
    bool bWorldListShown = false;
    SI32 siScriptedWorld = 1;  // position in the client's world list
    bool bCharSelectExists = false;
    SI32 siScriptedCharSlot = -1;  // chosen at the next message pass while the dialog exists
    SI32 siChosenCharSlot = -1;
    bool bCharSelectDeleteQueued = false;

    // ---- the record ----
    struct sStatus {
        std::string text;
        bool shown;  // false: the dialog ignored it
    };
    struct sNotify {
        std::string title;
        std::string text;
    };
    std::vector<sStatus> clStatus;
    std::string strAccountBox;
    std::string strPasswordBox;
    SI32 siWorldListShows = 0;
    SI32 siBannerOpened = 0;
    SI32 siCharSelectCreated = 0;
    SI32 siRoadDialogsClosed = 0;
    std::vector<sNotify> clNotify;
    std::vector<std::string> clAdminNotice;

    // The status texts that were shown, in order.
    std::vector<std::string> ShownStatus() const {
        std::vector<std::string> out;
        for (const sStatus& s : clStatus)
            if (s.shown) out.push_back(s.text);
        return out;
    }

private:
    cltClient& m_client;
    std::unique_ptr<cltEntryDialogs> m_pInner;
    std::map<SI32, bool> m_panels;  // index -> shown
};

// A double alone in place of the client's entry dialogs; the client owns it.
inline RecordingEntryDialogs& InstallRecordingEntryDialogs(cltClient& client) {
    auto dialogs = std::make_unique<RecordingEntryDialogs>(client);
    RecordingEntryDialogs& installed = *dialogs;
    client.SetEntryDialogs(std::move(dialogs));
    return installed;
}

// A double over the dialogs the installed maker gives (the program root's entry dialogs).
inline RecordingEntryDialogs& InstallRecordingOverEntryDialogs(cltClient& client) {
    auto dialogs = std::make_unique<RecordingEntryDialogs>(client, MakeEntryDialogs(client));
    RecordingEntryDialogs& installed = *dialogs;
    client.SetEntryDialogs(std::move(dialogs));
    return installed;
}

}  // namespace testsupport
